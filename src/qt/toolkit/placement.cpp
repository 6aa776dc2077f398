// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/placement.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace vorla::qt {
namespace {

QScreen* PlayersMonitor(const QWidget* inFront) {
    if (inFront != nullptr && inFront->isVisible() && !inFront->isMinimized()) {
        // By the window's middle rather than its screen(), which follows the window only once
        // the window system has said where it is.
        if (QScreen* shown = QGuiApplication::screenAt(inFront->frameGeometry().center())) {
            return shown;
        }
    }
    if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos())) {
        return pointed;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint CentredOnPlayersMonitor(QSize size, const QWidget* inFront) {
    const QScreen* monitor = PlayersMonitor(inFront);
    if (monitor == nullptr) {
        return {}; // no screen at all (a platform without one): where the window system puts it
    }
    QRect area(QPoint(), size);
    area.moveCenter(monitor->availableGeometry().center());
    return area.topLeft();
}

void KeepPanelsOutOfWorkAreas() {
    if (!qEnvironmentVariableIsSet("QT_RELY_ON_NET_WORKAREA_ATOM")) {
        qputenv("QT_RELY_ON_NET_WORKAREA_ATOM", "1"); // read by Qt's X11 platform
    }
}

} // namespace vorla::qt
