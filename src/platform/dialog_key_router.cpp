// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialog_key_router.h"

#include "platform/form.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vorla::platform {
namespace {

TDialogKeyRouter* router = nullptr;
// Acquire calls not yet matched by a Release; the router exists only while this is above zero.
int users = 0;

} // namespace

void TDialogKeyRouter::Acquire() {
    if (users++ == 0) {
        router = new TDialogKeyRouter;
        // The application object must exist before the first Acquire.
        QCoreApplication::instance()->installEventFilter(router);
    }
}

void TDialogKeyRouter::Release() {
    if (--users == 0) {
        delete router; // removes itself from the application's filters
        router = nullptr;
    }
}

bool TDialogKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    // Qt may offer a key to the native window object first; skipping non-widgets avoids handling
    // it twice and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<TForm*>(receiver->window());
    // True swallows the key; windows that are not a TForm keep their own key handling.
    return form != nullptr && form->HandleDialogKey(*static_cast<QKeyEvent*>(event), receiver);
}

} // namespace vorla::platform
