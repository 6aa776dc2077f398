// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>
#include <string_view>

class QWidget;

namespace vorla::qt {

// What a screen reader is told of a window beyond what it shows. Through AT-SPI, screen readers
// such as Orca speak an object of role Notification when it is shown, whatever has the focus;
// they speak a label's new text only when the label has the focus, which a label never has.

// A part of a window that shows nothing of its own and is read by a screen reader: a drawing,
// say, described in words. No pixels: it is 0 by 0.
class TSpokenPart : public QLabel {
public:
    explicit TSpokenPart(QWidget* parent);
    // `text` in Windows-1252.
    void SetSpokenText(std::string_view text);
};

// Where a window says what happens in it: each Say shows a notification that a screen reader
// speaks without moving the focus. No pixels either. Said while the window is hidden, the text
// waits for the window to show.
class TAnnouncer : public QLabel {
public:
    explicit TAnnouncer(QWidget* parent);
    // `text` in Windows-1252.
    void Say(std::string_view text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAgain();
    bool pending_ = false;
};

// Gives `widget` the name a screen reader reads for it (Windows-1252), in place of its text.
void SetSpokenName(QWidget* widget, std::string_view name);

} // namespace vorla::qt
