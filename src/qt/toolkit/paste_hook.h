// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/toolkit/events.h"

#include <QClipboard>
#include <QObject>

class QLineEdit;

namespace vorla::qt {

// Routes every text that reaches one line edit other than by typing through its paste handler
// (see SetOnPaste in events.h): Shift+Insert, the context menu's Paste, the middle button's paste
// of the selection, a drop from elsewhere. A child of the field, watching it as an event filter.
class TPasteHook : public QObject {
    Q_OBJECT
public:
    TPasteHook(QLineEdit* edit, TPasteHandler handler);

    void SetHandler(TPasteHandler handler) { handler_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inserts `text` at the caret, replacing the selection, once the handler has seen it.
    void Insert(const QString& text);
    void Paste(QClipboard::Mode mode);

    QLineEdit* edit_;
    TPasteHandler handler_;
};

} // namespace vorla::qt
