// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/proposal_dialog.h"

#include "qt/toolkit/bit_button.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/message_boxes.h"
#include "qt/toolkit/pictures.h"
#include "qt/toolkit/shape.h"
#include "qt/toolkit/windows1252.h"
#include "rules/handlers.h"
#include "rules/key_filters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace vorla {

TForm3* Form3 = nullptr;

namespace {

constexpr QColor Yellow(255, 255, 0);
constexpr QColor Red(255, 0, 0);

platform::TShape* MakeBand(QWidget* parent, int left, int top, int width, int height) {
    auto* band = new platform::TShape(parent);
    band->SetBrushColor(Red);
    band->SetPenColor(Red);
    band->SetPenWidth(1);
    band->setGeometry(left, top, width, height);
    return band;
}

QPushButton* MakeButton(QWidget* parent, int left, int top, const char* caption,
                        const char* glyph) {
    auto* button = new platform::TBitBtn(QString::fromLatin1(caption), parent);
    button->setGeometry(left, top, 83, 33);
    button->setAutoDefault(false);
    // A missing or unreadable glyph leaves a button with its caption only.
    const QIcon icon = platform::LoadGlyph(glyph);
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setIconSize(QSize(18, 18));
    }
    return button;
}

} // namespace

TForm3::TForm3() {
    SetBorder(platform::TBorderStyle::None);
    SetClientSize(358, 184);
    SetColor(Yellow);
    SetCaption("Form3");
    // The dialog is first shown long after start-up: its field need not load the font then.
    SetFontWhenShown(platform::WindowFont());

    // The label and the bands are painted on the dialog's surface, the label first; the field
    // and the buttons lie above them. The right and bottom bands reach past the dialog's edge.
    Label1 = platform::MakeLabel(this, 16, 24, "Proposition", platform::WindowFont(),
                                 QApplication::palette().color(QPalette::WindowText));
    Shape1 = MakeBand(this, 0, 0, 361, 9);
    Shape2 = MakeBand(this, 0, 0, 9, 185);
    Shape3 = MakeBand(this, 0, 176, 361, 9);
    Shape4 = MakeBand(this, 348, 0, 30, 185);

    // The field starts empty rather than with its stored text, "Edit1": each showing of the
    // dialog clears it before the player sees it, and a line edit lays its text out at once,
    // which would load a font at start-up for nothing.
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(24, 64, 209, 21);
    Edit1->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
    BitBtn1 = MakeButton(this, 152, 120, "OK", "BBOK");
    BitBtn2 = MakeButton(this, 248, 120, "Annuler", "BBCANCEL");
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    SetDefaultButton(BitBtn1);
    SetCancelButton(BitBtn2);
    SetButtonModalResult(BitBtn2, platform::mrCancel);

    OnShow = [this] {
        FormShow();
    };
    platform::SetOnKeyPress(Edit1, [this](char& key) { Edit1KeyPress(key); });
    platform::SetOnPaste(Edit1, [](std::string& text) { text = FilterProposalText(text); });
    platform::SetOnClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm3::FormShow() {
    Edit1->clear();
    Edit1->setFocus();
}

void TForm3::Edit1KeyPress(char& Key) {
    Key = FilterProposalKey(Key);
}

void TForm3::BitBtn1Click() {
    if (!AcceptProposal(platform::ToWin1252(Edit1->text()))) {
        platform::MessageDlg(BlankProposalMessage, platform::TMessageKind::Error);
        return;
    }
    SetModalResult(platform::mrOk);
}

} // namespace vorla
