// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/toolkit/events.h"

#include <QObject>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace vorla::qt {

// Routes the typed characters of one control to its key-press handler (see SetOnKeyPress in
// events.h). A child of the control, watching it as an event filter.
class TKeyPressHook : public QObject {
    Q_OBJECT
public:
    TKeyPressHook(QWidget* control, TKeyPressHandler handler);

    void SetHandler(TKeyPressHandler handler) { handler_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The character the control receives once the handler has seen `code`: 0 for none.
    char Filter(char code) const;
    bool KeyPress(QKeyEvent& event);
    bool InputMethod(QLineEdit& edit, const QInputMethodEvent& event);
    static void Deliver(QLineEdit& edit, char code);

    QWidget* control_;
    TKeyPressHandler handler_;
};

} // namespace vorla::qt
