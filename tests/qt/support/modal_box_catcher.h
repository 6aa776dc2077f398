// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace vorla::testing {

// What a test saw of a modal message box.
struct CaughtBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;   // texts of the box's buttons, in layout order
    QString DefaultButton; // text of the default button, empty if none
    QString EscapeButton;  // text of the button that Esc and the close box press, empty if none
    QRect Geometry;        // frame geometry on the screen
    QFont TextFont;        // the font the text is drawn in
    QFont ButtonFont;      // the font of the first button's caption
};

// How the catcher dismisses a box.
enum class BoxAnswer {
    Click,  // a mouse click on the default button (else the first button)
    Enter,  // the Enter key
    Escape, // the Esc key
    Close,  // the box's close box (a close request)
    Leave,  // none: the box stays up until Answer is called
};

// While it lives, records every modal message box that comes up (QApplication's active modal
// widget being a QMessageBox) and dismisses it, so a test can drive code that shows boxes
// without hanging. Polls on a timer, which also runs inside the boxes' own modal loops.
class ModalBoxCatcher : public QObject {
    Q_OBJECT
public:
    explicit ModalBoxCatcher(BoxAnswer answer = BoxAnswer::Click);

    const std::vector<CaughtBox>& Boxes() const { return boxes_; }
    void SetAnswer(BoxAnswer answer) { answer_ = answer; }

    // The box up now, recorded if it was not yet; null when none is up.
    const CaughtBox* Up();
    // Dismisses the box up now in the given way; false when none is up.
    bool Answer(BoxAnswer answer);

private:
    void Poll();
    QMessageBox* Shown() const;

    BoxAnswer answer_;
    bool answering_ = false;
    QPointer<QMessageBox> recorded_; // the last box recorded, while it lives
    QTimer timer_;
    std::vector<CaughtBox> boxes_;
};

// Checks that `catcher` caught one box only, the error box of an exception: captioned with the
// application title "Vorla", the stop icon, `text` and one "OK" button.
void ExpectOneErrorBox(const ModalBoxCatcher& catcher, const QString& text);

} // namespace vorla::testing
