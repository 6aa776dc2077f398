// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QApplication>

namespace vorla::qt {

// The program's QApplication, with the last-resort guard: an exception that escapes the
// delivery of any event (a handler outside the layer's own guards, a Qt slot) is shown in the
// error box instead of crossing Qt's event loop, and the program goes on.
class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vorla::qt
