// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/key_gate.h"

#include "win32/toolkit/controls.h"

#include <map>

namespace vorla::win32 {
namespace {

HHOOK hook = nullptr;
int users = 0;
// The last key that went down was VK_PACKET: a character injected by an assistive tool or an
// on-screen keyboard (SendInput with KEYEVENTF_UNICODE), each its own press with that one
// virtual key. Its character follows it (TranslateMessage posts it, and posted messages come
// before input).
bool injectedPress = false;

// The keys that are down, each with the top-level window in which it went down.
std::map<WPARAM, HWND>& HeldKeys() {
    static std::map<WPARAM, HWND> held;
    return held;
}

bool Repeated(LPARAM lParam) {
    return (static_cast<DWORD>(lParam) & (DWORD{KF_REPEAT} << 16)) != 0;
}

HWND TopLevel(HWND window) {
    const HWND root = GetAncestor(window, GA_ROOT);
    return root != nullptr ? root : window;
}

// Holding a key in a text field types it again; Enter and Esc press buttons, once.
bool RepeatsInto(HWND window, WPARAM key) {
    if (key == VK_RETURN || key == VK_ESCAPE) {
        return false;
    }
    return dynamic_cast<const TEdit*>(TWinControl::FromHandle(window)) != nullptr;
}

LRESULT CALLBACK WatchQueue(int code, WPARAM wParam, LPARAM lParam) {
    // Only a message taken off the queue counts: a look that leaves it there changes nothing.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        auto& message = *reinterpret_cast<MSG*>(lParam);
        // No error crosses the system's loop: a key the gate could not record goes on.
        try {
            if (!TKeyGate::Admit(message)) {
                message.message = WM_NULL;
            }
        } catch (...) {
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void TKeyGate::Acquire() {
    if (users++ == 0) {
        hook = SetWindowsHookExW(WH_GETMESSAGE, WatchQueue, nullptr, GetCurrentThreadId());
    }
}

void TKeyGate::Release() {
    if (--users == 0) {
        if (hook != nullptr) {
            UnhookWindowsHookEx(hook);
            hook = nullptr;
        }
        HeldKeys().clear();
        injectedPress = false;
    }
}

bool TKeyGate::Admit(const MSG& message) {
    if (message.hwnd == nullptr) {
        return true;
    }
    auto& held = HeldKeys();
    const HWND window = TopLevel(message.hwnd);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // Injected characters are never held: two in a row, or one pressed before the last one's
        // release, are two presses, whatever the previous-state bit says.
        injectedPress = message.wParam == VK_PACKET;
        if (injectedPress) {
            return true;
        }
        if (!Repeated(message.lParam)) {
            held[message.wParam] = window; // a new press: it acts
            return true;
        }
        // A repeat of a press seen nowhere in the program acts nowhere.
        const auto key = held.find(message.wParam);
        return key != held.end() && key->second == window && message.message == WM_KEYDOWN &&
               RepeatsInto(message.hwnd, message.wParam);
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        if (message.wParam == VK_PACKET) {
            return true;
        }
        const auto key = held.find(message.wParam);
        if (key == held.end()) {
            return false;
        }
        const bool ownPress = key->second == window;
        held.erase(key);
        return ownPress;
    }
    case WM_CHAR:
        // A repeated character comes from a repeated key, which the gate has let through only
        // into a text field of the window it went down in.
        if (!Repeated(message.lParam) || injectedPress) {
            return true;
        }
        if (!RepeatsInto(message.hwnd, 0)) {
            return false;
        }
        for (const auto& [key, where] : held) {
            if (where == window && key != VK_RETURN && key != VK_ESCAPE) {
                return true;
            }
        }
        return false;
    default:
        return true;
    }
}

} // namespace vorla::win32
