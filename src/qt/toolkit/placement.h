// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where a window first appears: centred on the monitor the player is looking at, in its work
// area (the monitor less the desktop's panels), so that with two monitors a window never opens
// on the other one, nor under a panel.
namespace vorla::qt {

// The top-left corner that centres a window of `size` on the player's monitor: the one showing
// `inFront`, the program's window in front when there is one; else the one under the pointer,
// where the player started the program; else the primary monitor.
QPoint CentredOnPlayersMonitor(QSize size, const QWidget* inFront);

// Makes Qt keep the panels' room out of each monitor's work area on an X11 desktop of several
// monitors too, where by itself it takes every monitor whole: the window manager announces one
// work area for the whole desktop (_NET_WORKAREA), and a panel along one monitor's edge narrows
// it on the others as well; a window a little off the middle of such a monitor is better than
// one under a panel. Call it before the QApplication is made.
void KeepPanelsOutOfWorkAreas();

} // namespace vorla::qt
