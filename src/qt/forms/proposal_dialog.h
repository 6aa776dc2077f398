// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/forms/form_builder.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/form.h"
#include "rules/handlers.h"

class QLineEdit;
class QPushButton;

namespace vorla::qt {
class TShape;
}

namespace vorla::qt {

// The proposal dialog: a borderless yellow box with a red frame in which the player types a whole
// word for the current question. Shown modally by the game window; closes with mrOk once a
// non-blank text has been accepted into Proposal (rules/handlers.h), or with mrCancel
// ("Annuler", Esc, a close request). Typed characters pass FilterProposalKey and pasted text
// FilterProposalText, so the field only ever holds "A" to "Z".
class TForm3 : public TForm {
    Q_OBJECT
public:
    TForm3();

    // The controls as made from the window's description, by name.
    const TBuiltControls& Controls() const { return controls_; }

    // Shown by the error box when OK is pressed with a blank field.
    static constexpr const char* BlankProposalMessage = ::vorla::BlankProposalMessage;

    TLabel* Label1;       // the prompt "Proposition"
    TShape* Shape1;       // top band of the red frame
    TShape* Shape2;       // left band
    TShape* Shape3;       // bottom band
    TShape* Shape4;       // right band
    QLineEdit* Edit1;     // the field in which the word is typed
    QPushButton* BitBtn1; // "OK"
    QPushButton* BitBtn2; // "Annuler"

    // Every showing starts with an empty field that has the keyboard focus.
    void FormShow();
    // Typed characters become what FilterProposalKey makes of them; 0 swallows them.
    void Edit1KeyPress(char& Key);
    // Accepts a non-blank text into Proposal and closes with mrOk; refuses a blank one with the
    // error box and leaves everything as it was.
    void BitBtn1Click();

private:
    TBuiltControls controls_;
};

// The program's one proposal dialog, created at start-up.
extern TForm3* Form3;

} // namespace vorla::qt
