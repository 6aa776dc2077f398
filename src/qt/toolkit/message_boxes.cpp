// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/message_boxes.h"

#include "qt/toolkit/application_title.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/placement.h"
#include "qt/toolkit/taskbar.h"
#include "qt/toolkit/windows1252.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

namespace vorla::qt {
namespace {

// Qt's message box, centred on the player's monitor rather than on whichever window is active,
// and laid out as the desktop's own message boxes are: the buttons centred under the text, and a
// text without an icon centred in the box (Qt indents it as if for an icon).
class TCentredMessageBox : public QMessageBox {
public:
    // Owned by `owner` when there is one: kept above it, and no taskbar entry of its own.
    explicit TCentredMessageBox(QWidget* owner)
        : owner_(owner) {
        PrepareTopLevel(*this, owner);
    }

    // Once the icon, the text and the buttons are set.
    void CentreContents() {
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            buttons->setCenterButtons(true);
        }
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (icon() != QMessageBox::NoIcon || grid == nullptr || text == nullptr) {
            return;
        }
        // The text as one block over the whole width, its lines aligned on their left.
        grid->removeWidget(text);
        grid->addWidget(text, 0, 0, 1, grid->columnCount(), Qt::AlignHCenter | Qt::AlignVCenter);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // lays the box out at its final size
        // A window is moved by its frame, which it has once shown.
        move(CentredOnPlayersMonitor(frameGeometry().size(), owner_));
    }

private:
    QPointer<QWidget> owner_; // the window in front when the box was asked for
};

QMessageBox::Icon QtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Stop:
        return QMessageBox::Critical;
    case TMessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    {
        TCentredMessageBox box(previouslyActive);
        box.setFont(MessageFont());
        box.setWindowTitle(FromWin1252(caption));
        box.setIcon(QtIcon(icon));
        box.setTextFormat(Qt::PlainText);
        box.setText(FromWin1252(text));
        // A button of our own rather than a standard one, so that no translation of Qt's texts
        // can turn "OK" into anything else.
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.CentreContents();
        box.exec();
    }
    if (previouslyActive != nullptr && previouslyActive->isVisible()) {
        previouslyActive->activateWindow(); // the window the box interrupted goes on
    }
}

void ShowMessage(std::string_view text) {
    ShowMessageBox(ApplicationTitle(), text, TMessageIcon::None);
}

TModalResult MessageDlg(std::string_view text, TMessageKind kind) {
    const TMessageLook look = MessageLook(kind);
    ShowMessageBox(look.Caption, text, look.Icon);
    return mrOk;
}

} // namespace vorla::qt
