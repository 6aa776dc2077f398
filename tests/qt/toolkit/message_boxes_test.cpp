// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_box_catcher.h"
#include "qt/toolkit/application_title.h"
#include "qt/toolkit/message_boxes.h"
#include "row_name.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace vorla::qt {
namespace {

using vorla::testing::BoxAnswer;
using vorla::testing::CaughtBox;
using vorla::testing::ModalBoxCatcher;
using vorla::testing::PrintTo; // GoogleTest prints a row as its name

TEST(ShowMessage, IsCaptionedWithTheTitleWithoutIconWithOneOkButton) {
    // The catcher has to exist before the box opens, because the call that shows the box returns
    // only once it has been dismissed and nothing else here would do that.
    ModalBoxCatcher catcher;
    // The toolkit takes Windows-1252 text, so \xE9 is "é". The expected text below is Unicode and
    // so checks the conversion too.
    ShowMessage("Perdu !\n\nLe mot \xE9tait : ARBRE");
    // An ASSERT, since the next line takes element 0 and must not run on an empty list.
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const auto& box = catcher.Boxes()[0];
    EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
    EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.Text, QStringLiteral("Perdu !\n\nLe mot était : ARBRE"));
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    // The only button answers both Enter and Escape.
    EXPECT_EQ(box.DefaultButton, QStringLiteral("OK"));
    EXPECT_EQ(box.EscapeButton, QStringLiteral("OK"));
}

TEST(ShowMessage, ShowsMarkupAsPlainText) {
    ModalBoxCatcher catcher;
    // Left to detect the format itself, a Qt message box would take this for rich text and show a
    // bold A without the tags.
    ShowMessage("<b>A</b> & B");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(catcher.Boxes()[0].Text, QStringLiteral("<b>A</b> & B"));
}

TEST(ShowMessage, IsCentredOnTheScreen) {
    ModalBoxCatcher catcher;
    ShowMessage("Score final : 12/20");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    // The centre is that of the whole screen, not of the area left free by panels.
    const QPoint centre = QApplication::primaryScreen()->geometry().center();
    const QPoint boxCentre = catcher.Boxes()[0].Geometry.center();
    // The distance is the horizontal and vertical offsets added together, so one pixel off in each
    // direction still passes. QRect::center() rounds to whole pixels, which can cost that much
    // when a side is even.
    EXPECT_LE((boxCentre - centre).manhattanLength(), 2)
        << "box centre " << boxCentre.x() << "," << boxCentre.y();
}

// The boxes' face is the program's own, whatever face the desktop gives applications: a box
// looks the same on every system that has the program's packages.
TEST(ShowMessage, BoxesAreInTheirOwnFaceWhateverTheApplicationFont) {
    // The application font is shared by every test in the process, so it is saved here and put
    // back before the first ASSERT, which could leave the test early.
    const QFont applicationFont = QApplication::font();
    // Both the family and the size differ from those expected below, so a box that inherited the
    // application font would fail.
    QApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 14));
    ModalBoxCatcher catcher;
    ShowMessage("Gagn\xE9 !");
    MessageDlg("Erreur !", TMessageKind::Error);
    QApplication::setFont(applicationFont);
    ASSERT_EQ(catcher.Boxes().size(), 2u);
    for (const CaughtBox& box : catcher.Boxes()) {
        for (const QFont& font : {box.TextFont, box.ButtonFont}) {
            // QFontInfo describes the font actually drawn, not the one asked for. If DejaVu Sans
            // is not installed, the family check fails even though the box requested it.
            const QFontInfo drawn(font);
            EXPECT_EQ(drawn.family(), QStringLiteral("DejaVu Sans")) << box.Caption.toStdString();
            EXPECT_EQ(drawn.pointSize(), 9) << box.Caption.toStdString();
            EXPECT_EQ(drawn.weight(), QFont::Normal) << box.Caption.toStdString();
            EXPECT_FALSE(drawn.italic()) << box.Caption.toStdString();
        }
    }
}

// Where a box's text and button lie in it, read while it is up.
struct BoxLayout {
    // Stays 0 if no box was ever measured, which is why the tests assert a positive width before
    // they use the rest.
    int Width = 0;
    QRect Text;   // the text's lines, in the box
    QRect Button; // the "OK" button, in the box
};

// Opens a box through `show` and measures it from within. `show` blocks in the box's own event
// loop, which keeps the timer running; the first tick that finds the box visible fills in the
// layout and clicks "OK", and that lets `show` return. The box has to be a QMessageBox, because
// any other modal window is neither measured nor closed.
BoxLayout MeasureBox(const std::function<void()>& show) {
    BoxLayout layout;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Early ticks may come before the box is up. Returning leaves the timer running, so the
        // next tick tries again.
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // Stopped before the click, so that no later tick measures or clicks a second time.
        poll.stop();
        // This is the object name Qt itself gives the label holding a message box's text.
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The lines' extent as the label draws them, from its left or centred in it.
        const QRect lines = text->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000),
                                                             Qt::AlignLeft, text->text());
        // contentsRect() is in the label's own coordinates, so it is shifted by the label's
        // position in the box.
        const QRect cell = text->contentsRect().translated(text->mapTo(box, QPoint(0, 0)));
        const int left = (text->alignment() & Qt::AlignHCenter) != 0
                             ? cell.left() + (cell.width() - lines.width()) / 2
                             : cell.left();
        layout.Width = box->width();
        // Only the horizontal extent is that of the lines. Top and height are those of the whole
        // label.
        layout.Text = QRect(left, cell.top(), lines.width(), cell.height());
        QAbstractButton* ok = box->buttons().front();
        layout.Button = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
        // This has to come last, because it closes the box whose geometry was just read.
        ok->click();
    });
    poll.start();
    show();
    return layout;
}

// As the desktop's own message boxes: a notice's text centred in the box above its centred
// button.
TEST(MessageBoxLayout, NoticeTextAndButtonAreCentred) {
    // The three texts give narrow and wide boxes, one of them with several lines. The first
    // literal is split because a hex escape takes in every hex digit that follows, so "\xE9e"
    // would be read as one escape.
    for (const char* text :
         {"Lettre d\xE9j\xE0 propos\xE9"
          "e !",
          "Gagn\xE9 !", "Perdu !\n\nLe mot \xE9tait : ANTICONSTITUTIONNELLEMENT"}) {
        SCOPED_TRACE(text);
        const BoxLayout box = MeasureBox([&] { ShowMessage(text); });
        ASSERT_GT(box.Width, 0);
        const int leftMargin = box.Text.left();
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a box 200
        // wide, text 120 wide starting at 40 ends at 159, leaving 200 - 159 - 1 = 40 on the right.
        const int rightMargin = box.Width - box.Text.right() - 1;
        // An odd number of spare pixels can't be shared equally, so the margins may differ by one.
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1)
            << "text margins " << leftMargin << " and " << rightMargin;
        const int buttonLeft = box.Button.left();
        const int buttonRight = box.Width - box.Button.right() - 1;
        EXPECT_LE(std::abs(buttonLeft - buttonRight), 1)
            << "button margins " << buttonLeft << " and " << buttonRight;
    }
}

TEST(MessageBoxLayout, ErrorBoxButtonIsCentred) {
    const BoxLayout box = MeasureBox([] {
        MessageDlg("Erreur ! Vous devez saisir une proposition avant d'appuyer sur OK !",
                   TMessageKind::Error);
    });
    ASSERT_GT(box.Width, 0);
    // The same margin sum as for the notices, but for the button alone: where an error's text lies
    // is not checked.
    EXPECT_LE(std::abs(box.Button.left() - (box.Width - box.Button.right() - 1)), 1);
}

// Turns every "OK" of Qt's own texts into another word.
class RenamingTranslator : public QTranslator {
public:
    // A null string tells Qt that this translator has no entry, so every text other than "OK" is
    // looked up elsewhere or stays as it is.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QString::fromLatin1(sourceText) == QStringLiteral("OK") ? QStringLiteral("Valider")
                                                                       : QString();
    }
    // QTranslator counts itself empty while no translation file is loaded. The words here come
    // from code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

TEST(ShowMessage, ButtonSaysOkWhateverTheTranslations) {
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ModalBoxCatcher catcher;
    ShowMessage("Gagn\xE9 !");
    MessageDlg("Erreur !", TMessageKind::Error);
    // Removed before the assertions, since a failing ASSERT leaves the test and the other tests
    // expect Qt's own texts.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(catcher.Boxes().size(), 2u);
    EXPECT_EQ(catcher.Boxes()[0].Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(catcher.Boxes()[1].Buttons, QStringList{QStringLiteral("OK")});
}

TEST(ShowMessage, CaptionFollowsTheApplicationTitle) {
    SetApplicationTitle("Autre titre");
    ModalBoxCatcher catcher;
    ShowMessage("x");
    // The title is shared by the whole process and other tests expect "Vorla" as the caption, so
    // it is put back before the ASSERT can return.
    SetApplicationTitle("Vorla");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(catcher.Boxes()[0].Caption, QStringLiteral("Autre titre"));
}

struct AnswerRow {
    std::string name;
    BoxAnswer answer;
};

class ShowMessageDismissal : public ::testing::TestWithParam<AnswerRow> {};

// Runs once for each row below. That the call returns shows the answer ended the box, and the last
// check shows no modal window was left behind.
TEST_P(ShowMessageDismissal, AnyWayOfDismissingReturns) {
    ModalBoxCatcher catcher(GetParam().answer);
    ShowMessage("Question suivante");
    EXPECT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, ShowMessageDismissal,
                         ::testing::Values(AnswerRow{"Click", BoxAnswer::Click},
                                           AnswerRow{"Enter", BoxAnswer::Enter},
                                           AnswerRow{"Escape", BoxAnswer::Escape},
                                           AnswerRow{"CloseBox", BoxAnswer::Close}),
                         vorla::testing::RowName());

TEST(MessageDlg, ErrorBoxIsCaptionedErreurWithTheErrorIcon) {
    ModalBoxCatcher catcher;
    // Closing the box by its only button makes the call return mrOk.
    EXPECT_EQ(MessageDlg("Erreur ! Rien \xE0 voir", TMessageKind::Error), mrOk);
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const auto& box = catcher.Boxes()[0];
    // An error box has a caption of its own, not the application title that ShowMessage uses.
    EXPECT_EQ(box.Caption, QStringLiteral("Erreur"));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Text, QStringLiteral("Erreur ! Rien à voir"));
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.EscapeButton, QStringLiteral("OK"));
}

} // namespace
} // namespace vorla::qt
