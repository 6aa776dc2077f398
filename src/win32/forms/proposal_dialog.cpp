// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/proposal_dialog.h"

#include "rules/handlers.h"
#include "rules/key_filters.h"
#include "win32/toolkit/message_boxes.h"

namespace vorla::win32 {

TForm3* Form3 = nullptr;

namespace {

constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Red = RGB(255, 0, 0);

} // namespace

TForm3::TForm3()
    : TForm({.Border = TBorderStyle::None, .ClientWidth = 358, .ClientHeight = 184}) {
    SetColor(Yellow);
    SetCaption("Form3");

    // The label and the bands are painted on the dialog's surface, the label first; the field
    // and the buttons lie above them. The right and bottom bands reach past the dialog's edge.
    Label1 = Add<TLabel>(16, 24, "Proposition", Font(), GetSysColor(COLOR_WINDOWTEXT));
    Shape1 = Add<TShape>(0, 0, 361, 9, Red, Red, 1);
    Shape2 = Add<TShape>(0, 0, 9, 185, Red, Red, 1);
    Shape3 = Add<TShape>(0, 176, 361, 9, Red, Red, 1);
    Shape4 = Add<TShape>(348, 0, 30, 185, Red, Red, 1);
    Edit1 = Add<TEdit>(24, 64, 209, 21, "Edit1");
    BitBtn1 = Add<TBitBtn>(152, 120, 83, 33, "OK", "BBOK");
    BitBtn1->SetDefault(true);
    BitBtn2 = Add<TBitBtn>(248, 120, 83, 33, "Annuler", "BBCANCEL");
    BitBtn2->Cancel = true;
    BitBtn2->ModalResult = mrCancel;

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
