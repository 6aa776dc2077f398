// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/taskbar.h"

#include "qt/toolkit/application_title.h"
#include "qt/toolkit/windows1252.h"
#include "qt/toolkit/x11_desktop.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace vorla::qt {
namespace {

// Keeps the entry's window in a static QPointer, which turns null by itself when that window is
// destroyed. PrepareTopLevel chooses an owner, records it as the native window's transient parent
// and sets the taskbar hints to match; ConfirmOwner later reads that transient parent back, so it
// depends on PrepareTopLevel having run first.
QPointer<QWidget>& EntryWindow() {
    static QPointer<QWidget> window;
    return window;
}

bool CanOwn(const QWidget* owner, const QWidget& window) {
    return owner != nullptr && owner != &window && owner->isVisible();
}

} // namespace

void SetTaskbarWindow(QWidget* window) {
    EntryWindow() = window;
}

QWidget* TaskbarWindow() {
    return EntryWindow();
}

void PrepareTopLevel(QWidget& window, QWidget* owner) {
    if (&window != TaskbarWindow()) {
        for (QWidget* candidate : {owner, QApplication::activeWindow(), TaskbarWindow()}) {
            if (CanOwn(candidate, window)) {
                // The candidate may be a child widget; its top-level window is the one whose
                // handle can serve as transient parent.
                owner = candidate->window();
                break;
            }
        }
    }
    // When no candidate qualified, `owner` still holds the caller's argument, perhaps a hidden
    // window, and is dropped here.
    if (&window == TaskbarWindow() || !CanOwn(owner, window)) {
        owner = nullptr;
    }
    window.winId(); // the native window, to which the hints below belong
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return;
    }
    handle->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
    SetSkipTaskbar(window, owner != nullptr);
    if (owner == nullptr) {
        SetTaskbarName(window, FromWin1252(ApplicationTitle()));
    }
}

void ConfirmOwner(QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        SetTransientFor(window, handle->transientParent());
    }
}

} // namespace vorla::qt
