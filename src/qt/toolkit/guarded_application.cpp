// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/guarded_application.h"

#include "qt/toolkit/error_box.h"

namespace vorla::qt {

// Delivers events through Qt inside a catch-all, so an exception ends at notify(), which after
// showing it reports the event as not handled.
TGuardedApplication::TGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

} // namespace vorla::qt
