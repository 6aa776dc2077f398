// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/guarded_application.h"

#include "platform/error_box.h"

namespace vorla::platform {

TGuardedApplication::TGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

// Qt delivers events through here, so a handler's exception becomes a message instead of unwinding
// through Qt's event loop; false reports the event as unhandled.
bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

} // namespace vorla::platform
