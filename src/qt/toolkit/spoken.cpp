// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/spoken.h"

#include "qt/toolkit/windows1252.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace vorla::qt {
namespace {

QAccessibleInterface* AnnouncerAccessible(const QString& /*className*/, QObject* object) {
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

// Once, and once the application exists: Qt asks the factories installed last first, and the
// application installs its own for every widget class.
void InstallAnnouncerFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerAccessible);
        return true;
    }();
    (void)installed;
}

// An empty label of no size at the window's corner.
void MakeInvisible(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setGeometry(0, 0, 0, 0);
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

TSpokenPart::TSpokenPart(QWidget* parent)
    : QLabel(parent) {
    MakeInvisible(*this);
}

void TSpokenPart::SetSpokenText(std::string_view text) {
    setAccessibleName(FromWin1252(text));
}

TAnnouncer::TAnnouncer(QWidget* parent)
    : QLabel(parent) {
    InstallAnnouncerFactory();
    MakeInvisible(*this);
    hide();
    window()->installEventFilter(this);
}

void TAnnouncer::Say(std::string_view text) {
    setAccessibleName(FromWin1252(text));
    pending_ = !window()->isVisible();
    if (!pending_) {
        ShowAgain();
    }
}

void TAnnouncer::ShowAgain() {
    // The showing is what the screen reader speaks.
    hide();
    show();
}

bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (pending_ && watched == window() && event->type() == QEvent::Show) {
        pending_ = false;
        // Once the window is on the screen, after what the screen reader says of it.
        QTimer::singleShot(0, this, [this] { ShowAgain(); });
    }
    return QLabel::eventFilter(watched, event);
}

void SetSpokenName(QWidget* widget, std::string_view name) {
    widget->setAccessibleName(FromWin1252(name));
}

} // namespace vorla::qt
