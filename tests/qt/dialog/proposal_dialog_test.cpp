// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/proposal.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/support/layout_checks.h"
#include "qt/support/modal_run.h"
#include "qt/support/picture_files.h"
#include "qt/support/pixels.h"
#include "qt/support/typing.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/windows1252.h"
#include "runtime/resources.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

// What the dialog does with the player's keys, clicks and pastes is played by the behaviour
// scenarios (tests/behaviour) on both front ends; here, where it shows and how it looks, and the
// paste of the field's own context menu.

using testing::ModalRun;
using testing::PressKey;
using testing::TypeText;

const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

class ProposalDialogTest : public ::testing::Test {
protected:
    void SetUp() override { Proposal = "EARLIER"; }

    ModalRun Show(const std::function<void()>& whileShown) {
        return testing::RunModal(dialog, whileShown);
    }

    qt::TForm3 dialog;
};

// ---- Showing ----

TEST_F(ProposalDialogTest, IsCentredTheFirstTimeThenShownWhereItWas) {
    QRect first;
    Show([&] {
        first = dialog.frameGeometry();
        dialog.move(dialog.pos() + QPoint(30, -20));
    });
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_EQ(first.size(),
              QSize(layout::ProposalDialog.ClientWidth, layout::ProposalDialog.ClientHeight));
    EXPECT_LE((first.center() - screen.center()).manhattanLength(), 1);
    QRect second;
    Show([&] { second = dialog.frameGeometry(); });
    EXPECT_EQ(second.topLeft(), first.topLeft() + QPoint(30, -20));
}

TEST_F(ProposalDialogTest, LayoutIsAsDesigned) {
    testing::SizeLabels(dialog.Controls(), layout::ProposalDialog);
    testing::ExpectLaidOut(dialog, dialog.Controls(), layout::ProposalDialog);
    // The font is the dialog's, and its controls', from its first showing on.
    Show([&] { testing::ExpectLaidOut(dialog, dialog.Controls(), layout::ProposalDialog); });
    EXPECT_EQ(dialog.font(), qt::WindowFont());
}

// A screen reader calls the dialog, which shows no caption, for what it is, and the field by
// the label beside it.
TEST_F(ProposalDialogTest, IsNamedForWhatItIsAndItsFieldByItsLabel) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(qt::ToWin1252(accessible->text(QAccessible::Name)), "Proposer un mot");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Form3"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.Edit1);
    ASSERT_NE(field, nullptr);
    std::vector<std::string> labels;
    for (const auto& [label, relation] : field->relations(QAccessible::Label)) {
        labels.push_back(qt::ToWin1252(label->text(QAccessible::Name)));
    }
    EXPECT_EQ(labels, std::vector<std::string>{"Proposition"});
}

TEST_F(ProposalDialogTest, FrameIsRedAroundAYellowInside) {
    QImage image;
    Show([&] { image = testing::GrabImage(&dialog); });
    ASSERT_EQ(image.size(), QSize(358, 184));
    QString why;
    EXPECT_TRUE(testing::AllPixels(image, 0, 0, 358, 9, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 0, 176, 358, 8, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 0, 0, 9, 184, Red, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 348, 0, 10, 184, Red, &why)) << why.toStdString();
    // The inside is yellow right up to the bands, where no control lies.
    EXPECT_TRUE(testing::AllPixels(image, 9, 9, 339, 12, Yellow, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 9, 160, 339, 16, Yellow, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 9, 9, 6, 167, Yellow, &why)) << why.toStdString();
    EXPECT_TRUE(testing::AllPixels(image, 336, 9, 12, 167, Yellow, &why)) << why.toStdString();
}

// ---- The context menu's Paste ----

// Pastes the clipboard into the field through its context menu, as the player's right click
// and "Paste" do.
void PasteByMenu(QLineEdit* field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        paste = action->text().startsWith(QStringLiteral("&Paste")) ? action : paste;
    }
    menu->close();
    ASSERT_NE(paste, nullptr);
    paste->trigger();
}

// The context menu's Paste is the Qt field's own (Shift+Insert is the behaviour scenarios'); the
// text has a letter without a Windows-1252 code, which those scenarios cannot paste.
TEST_F(ProposalDialogTest, ContextMenuPasteKeepsWhatTypingTheTextWouldHaveKept) {
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0151 d\u00E9j\u00E0-vu 2 \u20AC\r\n"));
    std::string field;
    const auto run = Show([&] {
        TypeText(QStringLiteral("zo"));
        PasteByMenu(dialog.Edit1);
        field = qt::ToWin1252(dialog.Edit1->text());
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(field, "ZODEJVU");
    EXPECT_EQ(run.Result, mrOk);
    EXPECT_EQ(Proposal, "ZODEJVU");
}

// ---- Glyphs ----

TEST(ProposalDialogGlyphs, ButtonsShowTheirGlyphsLeftOfTheirCaptions) {
    const QRgb green = qRgb(0, 160, 0);
    const QByteArray ok = testing::GlyphStrip(green, qRgb(192, 192, 192));
    const QByteArray cancel = testing::GlyphStrip(qRgb(200, 0, 0), qRgb(192, 192, 192), false);
    const ScopedResource okGlyph(
        "BBOK", ResourceType::Bitmap,
        std::string_view(ok.constData(), static_cast<std::size_t>(ok.size())));
    const ScopedResource cancelGlyph(
        "BBCANCEL", ResourceType::Bitmap,
        std::string_view(cancel.constData(), static_cast<std::size_t>(cancel.size())));
    qt::TForm3 dialog;
    ASSERT_FALSE(dialog.BitBtn1->icon().isNull());
    ASSERT_FALSE(dialog.BitBtn2->icon().isNull());
    EXPECT_EQ(dialog.BitBtn1->iconSize(), QSize(18, 18));

    QImage button;
    testing::RunModal(dialog, [&] { button = testing::GrabImage(dialog.BitBtn1); });
    // The glyph's green square lies in the left half of the button, and its olive ground is
    // nowhere to be seen.
    int greenLeft = -1;
    bool olive = false;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            const QRgb pixel = button.pixel(x, y) | 0xFF000000u;
            if (pixel == (green | 0xFF000000u) && (greenLeft < 0 || x < greenLeft)) {
                greenLeft = x;
            }
            olive = olive || pixel == (qRgb(128, 128, 0) | 0xFF000000u);
        }
    }
    EXPECT_GE(greenLeft, 0);
    EXPECT_LT(greenLeft, 83 / 2);
    EXPECT_FALSE(olive);
}

// Each glyph 4 pixels left of its caption's ink, the pair centred in the button, read from the
// pixels: the test glyph's square lies 6 pixels into its 18-pixel box.
TEST(ProposalDialogGlyphs, GlyphSitsFourPixelsLeftOfTheCaptionThePairCentred) {
    const QRgb green = qRgb(0, 160, 0);
    const QByteArray strip = testing::GlyphStrip(green, qRgb(192, 192, 192));
    const ScopedResource okGlyph(
        "BBOK", ResourceType::Bitmap,
        std::string_view(strip.constData(), static_cast<std::size_t>(strip.size())));
    const ScopedResource cancelGlyph(
        "BBCANCEL", ResourceType::Bitmap,
        std::string_view(strip.constData(), static_cast<std::size_t>(strip.size())));
    qt::TForm3 dialog;
    std::vector<QImage> buttons;
    testing::RunModal(dialog, [&] {
        buttons = {testing::GrabImage(dialog.BitBtn1), testing::GrabImage(dialog.BitBtn2)};
    });
    ASSERT_EQ(buttons.size(), 2u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QImage& button = buttons[i];
        SCOPED_TRACE(i == 0 ? "OK" : "Annuler");
        int squareLeft = -1;
        int inkLeft = -1;
        int inkRight = -1;
        for (int x = 3; x < button.width() - 3; ++x) {
            for (int y = 3; y < button.height() - 3; ++y) {
                const QRgb pixel = button.pixel(x, y);
                const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
                const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
                const bool grey = high - low <= 60 && high < 170;
                if ((pixel | 0xFF000000u) == (green | 0xFF000000u) && squareLeft < 0) {
                    squareLeft = x;
                }
                if (grey && squareLeft >= 0 && x > squareLeft + 11) {
                    inkLeft = inkLeft < 0 ? x : inkLeft;
                    inkRight = x;
                }
            }
        }
        ASSERT_GE(squareLeft, 0);
        ASSERT_GE(inkLeft, 0);
        const int boxLeft = squareLeft - 6;
        const int boxRight = boxLeft + 17;
        EXPECT_NEAR(inkLeft - boxRight - 1, 4, 1) << "glyph box to caption ink";
        EXPECT_NEAR(boxLeft, button.width() - 1 - inkRight, 1) << "margins of the pair";
    }
}

TEST(ProposalDialogGlyphs, MissingGlyphsGiveButtonsWithoutGlyphs) {
    const ScopedMissingResource noOk("BBOK", ResourceType::Bitmap);
    const ScopedMissingResource noCancel("BBCANCEL", ResourceType::Bitmap);
    qt::TForm3 dialog;
    EXPECT_TRUE(dialog.BitBtn1->icon().isNull());
    EXPECT_TRUE(dialog.BitBtn2->icon().isNull());
    const auto run = testing::RunModal(dialog, [&] {
        TypeText(QStringLiteral("ok"));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(run.Result, mrOk);
}

} // namespace
} // namespace vorla
