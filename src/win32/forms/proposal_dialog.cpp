// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/proposal_dialog.h"

#include "rules/handlers.h"
#include "rules/key_filters.h"
#include "win32/forms/form_builder.h"
#include "win32/toolkit/message_boxes.h"

namespace vorla::win32 {

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : TForm(FrameOf(layout::ProposalDialog))
    , controls_(*this, layout::ProposalDialog) {
    Label1 = controls_.Find<TLabel>("Label1");
    Shape1 = controls_.Find<TShape>("Shape1");
    Shape2 = controls_.Find<TShape>("Shape2");
    Shape3 = controls_.Find<TShape>("Shape3");
    Shape4 = controls_.Find<TShape>("Shape4");
    Edit1 = controls_.Find<TEdit>("Edit1");
    BitBtn1 = controls_.Find<TBitBtn>("BitBtn1");
    BitBtn2 = controls_.Find<TBitBtn>("BitBtn2");

    OnShow = [this] {
        FormShow();
    };
    Edit1->OnKeyPress = [this](char& key) {
        Edit1KeyPress(key);
    };
    Edit1->OnPaste = [](std::string& text) {
        text = FilterProposalText(text);
    };
    BitBtn1->OnClick = [this] {
        BitBtn1Click();
    };
}

void TForm3::FormShow() {
    Edit1->SetText("");
    Edit1->SetFocus();
}

void TForm3::Edit1KeyPress(char& Key) {
    Key = FilterProposalKey(Key);
}

void TForm3::BitBtn1Click() {
    if (!AcceptProposal(Edit1->Text())) {
        MessageDlg(BlankProposalMessage, TMessageKind::Error);
        return;
    }
    SetModalResult(mrOk);
}

} // namespace vorla::win32
