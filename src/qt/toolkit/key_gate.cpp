// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/key_gate.h"

#include "qt/toolkit/x11_desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vorla::qt {
namespace {

TKeyGate* gate = nullptr;
int users = 0;

// A key held longer than any auto-repeat waits between two presses has been released
// somewhere the program did not see (in another program's window).
constexpr unsigned long ForgottenAfterMs = 2000;

unsigned KeyId(const QKeyEvent& event) {
    // The physical key where the desktop says which it is: the repeats of a key carry the
    // scan code of its first press whatever the modifiers did meanwhile.
    const quint32 scanCode = event.nativeScanCode();
    return scanCode != 0 ? scanCode : 0x80000000u | static_cast<unsigned>(event.key());
}

} // namespace

void TKeyGate::Acquire() {
    if (users++ == 0) {
        gate = new TKeyGate;
        QCoreApplication::instance()->installEventFilter(gate);
        RequestKeyPressesOnlyWhileRepeating();
        WatchKeyReleases(
            [](unsigned keycode, unsigned long time) { gate->ReleasedOnDesktop(keycode, time); });
    }
}

void TKeyGate::Release() {
    if (--users == 0) {
        StopWatchingKeyReleases();
        delete gate; // removes itself from the application's filters
        gate = nullptr;
    }
}

bool TKeyGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) {
        return false;
    }
    auto& window = *static_cast<QWindow*>(watched);
    const auto& key = *static_cast<const QKeyEvent*>(event);
    return type == QEvent::KeyPress ? KeyDown(window, key) : KeyUp(window, key);
}

bool TKeyGate::KeyDown(QWindow& window, const QKeyEvent& event) {
    const unsigned id = KeyId(event);
    const unsigned long time = event.timestamp();
    auto held = held_.find(id);
    const auto released = lastRelease_.find(id);
    const bool pairedWithRelease =
        released != lastRelease_.end() && time != 0 && released->second == time;
    // Released since its last press, where no window saw it (the desktop said so), or long ago.
    const bool releasedUnseen = released != lastRelease_.end() && !pairedWithRelease &&
                                held != held_.end() && released->second >= held->second.lastSeen;
    if (held != held_.end() &&
        (releasedUnseen || time - held->second.lastSeen > ForgottenAfterMs)) {
        held_.erase(held);
        held = held_.end();
    }
    if (held == held_.end() && !event.isAutoRepeat() && !pairedWithRelease) {
        held_[id] = THeldKey{&window, time};
        return false; // a new press: it acts
    }
    if (held == held_.end()) {
        // A repeat of a press whose release was already delivered as if the key had come up:
        // the press has acted, in whatever window it went down.
        held = held_.emplace(id, THeldKey{nullptr, time}).first;
    }
    held->second.lastSeen = time;
    return !(held->second.window == &window && RepeatsInto(window, event));
}

bool TKeyGate::KeyUp(QWindow& window, const QKeyEvent& event) {
    const unsigned id = KeyId(event);
    const unsigned long time = event.timestamp();
    const auto held = held_.find(id);
    const bool ownPress = held != held_.end() && held->second.window == &window;
    if (event.isAutoRepeat()) {
        if (held == held_.end()) {
            held_.emplace(id, THeldKey{nullptr, time});
            return true;
        }
        held->second.lastSeen = time;
        return !(ownPress && RepeatsInto(window, event));
    }
    lastRelease_[id] = time;
    if (held != held_.end()) {
        held_.erase(held);
    }
    return !ownPress;
}

void TKeyGate::ReleasedOnDesktop(unsigned id, unsigned long time) {
    lastRelease_[id] = time;
}

bool TKeyGate::RepeatsInto(const QWindow& window, const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false; // they press buttons
    default:
        break;
    }
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window()->windowHandle() == &window &&
           focused->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace vorla::qt
