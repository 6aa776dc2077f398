// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/message_boxes.h"

#include "platform/application_title.h"
#include "platform/windows1252.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace vorla::platform {
namespace {

// Qt's message box, centred on the screen rather than on whichever window is active.
class TCentredMessageBox : public QMessageBox {
public:
    // Owned by `owner` when there is one: kept above it, and no taskbar entry of its own.
    explicit TCentredMessageBox(QWidget* owner) {
        if (owner != nullptr && owner->windowHandle() != nullptr) {
            create();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // lays the box out at its final size
        if (const QScreen* shownOn = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(shownOn->geometry().center());
            move(frame.topLeft());
        }
    }
};

QMessageBox::Icon QtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Stop:
        return QMessageBox::Critical;
    case TMessageIcon::Warning:
        return QMessageBox::Warning;
    case TMessageIcon::Information:
        return QMessageBox::Information;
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
        box.setWindowTitle(FromWin1252(caption));
        box.setIcon(QtIcon(icon));
        box.setTextFormat(Qt::PlainText);
        box.setText(FromWin1252(text));
        // A button of our own rather than a standard one, so that no translation of Qt's texts
        // can turn "OK" into anything else.
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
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
    switch (kind) {
    case TMessageKind::Error:
        ShowMessageBox("Erreur", text, TMessageIcon::Stop);
        break;
    case TMessageKind::Warning:
        ShowMessageBox("Avertissement", text, TMessageIcon::Warning);
        break;
    case TMessageKind::Information:
        ShowMessageBox("Information", text, TMessageIcon::Information);
        break;
    }
    return mrOk;
}

} // namespace vorla::platform
