// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <string_view>

class QShowEvent;
class QWidget;

// Small helpers for the controls of the windows; all texts are Windows-1252.
namespace vorla::qt {

// A label sized to its text. Measuring text loads the font, one of the dearest steps of the
// start-up, so a label whose window is hidden takes its size when it is next shown, before it
// is painted: the windows created hidden at start-up cost no font until they are opened.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    // Replaces the text (Windows-1252) and sizes the label to it, growing to the right of its
    // left edge.
    void SetCaption(std::string_view caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool sizePending_ = false;
};

// A label at (left, top) on `parent` that shows `caption` as plain text (never as markup) on
// its parent's surface (no background of its own), in `font` and `color`, sized to its text.
TLabel* MakeLabel(QWidget* parent, int left, int top, std::string_view caption, const QFont& font,
                  const QColor& color);

} // namespace vorla::qt
