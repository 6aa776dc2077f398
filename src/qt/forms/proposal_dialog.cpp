// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/proposal_dialog.h"

#include "qt/forms/form_builder.h"
#include "qt/toolkit/message_boxes.h"
#include "qt/toolkit/shape.h"
#include "qt/toolkit/windows1252.h"
#include "rules/handlers.h"
#include "rules/key_filters.h"

#include <QLineEdit>
#include <QPushButton>

namespace vorla::qt {

// Lets the player type a word and hands it to the rules. The constructor finds the controls by
// name and wires them to the handlers. Typed keys and pasted text take separate filters, and OK
// passes the field's text to AcceptProposal as Windows-1252.
TForm3* Form3 = nullptr;

// The dialog is first shown long after start-up: its field need not load the font then.
TForm3::TForm3()
    : controls_(*this, layout::ProposalDialog, TFontTime::WhenShown) {
    Label1 = controls_.Find<TLabel>("Label1");
    Shape1 = controls_.Find<TShape>("Shape1");
    Shape2 = controls_.Find<TShape>("Shape2");
    Shape3 = controls_.Find<TShape>("Shape3");
    Shape4 = controls_.Find<TShape>("Shape4");
    Edit1 = controls_.Find<QLineEdit>("Edit1");
    BitBtn1 = controls_.Find<QPushButton>("BitBtn1");
    BitBtn2 = controls_.Find<QPushButton>("BitBtn2");

    OnShow = [this] {
        FormShow();
    };
    SetOnKeyPress(Edit1, [this](char& key) { Edit1KeyPress(key); });
    SetOnPaste(Edit1, [](std::string& text) { text = FilterProposalText(text); });
    SetOnClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm3::FormShow() {
    // The same form object serves every showing, so the last word typed would still be there
    // without this.
    Edit1->clear();
    Edit1->setFocus();
}

void TForm3::Edit1KeyPress(char& Key) {
    Key = FilterProposalKey(Key);
}

void TForm3::BitBtn1Click() {
    // On refusal the modal result stays mrNone, so ShowModal keeps looping and the text remains
    // for correction.
    if (!AcceptProposal(ToWin1252(Edit1->text()))) {
        MessageDlg(BlankProposalMessage, TMessageKind::Error);
        return;
    }
    SetModalResult(mrOk);
}

} // namespace vorla::qt
