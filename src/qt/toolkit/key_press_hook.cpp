// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/key_press_hook.h"

#include "qt/toolkit/error_box.h"
#include "qt/toolkit/typed_characters.h"
#include "qt/toolkit/windows1252.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorla::qt {

// Passes what is typed into a control through a handler, one Windows-1252 code at a time. The
// event filter takes key presses and, for a line edit, input-method commits; Filter() lets the
// handler change or drop each code, and Deliver() writes the outcome into a line edit in place of
// Qt's own insertion. For other controls nothing is written, so there the handler only observes.
TKeyPressHook::TKeyPressHook(QWidget* control, TKeyPressHandler handler)
    : QObject(control)
    , control_(control)
    , handler_(std::move(handler)) {
    control->installEventFilter(this);
}

bool TKeyPressHook::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        return KeyPress(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::InputMethod) {
        if (auto* edit = qobject_cast<QLineEdit*>(control_)) {
            return InputMethod(*edit, *static_cast<QInputMethodEvent*>(event));
        }
    }
    return false;
}

char TKeyPressHook::Filter(char code) const {
    if (!handler_) {
        return code;
    }
    char key = code;
    // A handler that fails swallows its key.
    return RunHandler([&] { handler_(key); }) ? key : '\0';
}

bool TKeyPressHook::KeyPress(QKeyEvent& event) {
    const TTypedCharacters typed = TypedCharacters(event);
    if (!typed.IsTyping) {
        return false; // editing and navigation keys keep their own effect
    }
    auto* edit = qobject_cast<QLineEdit*>(control_);
    for (const char code : typed.Codes) {
        const char key = Filter(code);
        if (edit != nullptr) {
            Deliver(*edit, key);
        }
    }
    // The key is taken even if no code was delivered; otherwise QLineEdit would go on to insert
    // the character itself, unfiltered.
    if (edit != nullptr) {
        event.accept();
        return true;
    }
    return false; // a button still presses on the space bar
}

bool TKeyPressHook::InputMethod(QLineEdit& edit, const QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) {
        return false; // composition in progress: shown by the field, not yet typed
    }
    for (const char32_t c : event.commitString().toUcs4()) {
        if (const auto code = CodeOfUnicode(c)) {
            Deliver(edit, Filter(static_cast<char>(*code)));
        }
    }
    // Let the field end (or go on with) the composition, without the committed text.
    QInputMethodEvent rest(event.preeditString(), event.attributes());
    // This event passes through the same filter again, but its commit string is empty, so
    // InputMethod() returns false and the field gets it.
    QCoreApplication::sendEvent(&edit, &rest);
    return true;
}

void TKeyPressHook::Deliver(QLineEdit& edit, char code) {
    // Compared as unsigned: where char is signed, 0xE9 would be -23 and fail the test against 0x20
    // below. Codes under 0x20 other than backspace are dropped.
    const auto c = static_cast<unsigned char>(code);
    if (c == 0 || edit.isReadOnly()) {
        return;
    }
    if (c == 0x08) {
        edit.backspace();
    } else if (c >= 0x20) {
        edit.insert(FromWin1252(std::string_view(&code, 1)));
    }
}

void SetOnKeyPress(QWidget* control, TKeyPressHandler handler) {
    // One hook per control: a later call replaces the handler rather than stacking a second
    // filter.
    if (auto* hook = control->findChild<TKeyPressHook*>(QString(), Qt::FindDirectChildrenOnly)) {
        hook->SetHandler(std::move(handler));
        return;
    }
    new TKeyPressHook(control, std::move(handler));
}

void SetOnClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

} // namespace vorla::qt
