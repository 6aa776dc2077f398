// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/paste_hook.h"

#include "qt/toolkit/error_box.h"
#include "qt/toolkit/windows1252.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace vorla::qt {

// Takes over pasting and dropping of text into a line edit: by the paste key, the field's menu, a
// middle click or a drag. Each route ends in Insert(), which gives the handler the whole text at
// once and puts what it leaves at the caret. An event handled here is consumed, so the field does
// not insert the text a second time.
TPasteHook::TPasteHook(QLineEdit* edit, TPasteHandler handler)
    : QObject(edit)
    , edit_(edit)
    , handler_(std::move(handler)) {
    edit->installEventFilter(this);
}

bool TPasteHook::eventFilter(QObject* watched, QEvent* event) {
    // Without a handler, or while the field is read-only, Qt's own behaviour stays in force.
    if (watched != edit_ || !handler_ || edit_->isReadOnly()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Ctrl+V is a typing key (typed_characters.h), which pastes nothing.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) && (key->modifiers() & Qt::ControlModifier) == 0) {
            Paste(QClipboard::Clipboard);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        // The field's own menu, whose Paste (the action that pastes into the field) goes through
        // the handler instead.
        QMenu* menu = edit_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // Connected by name or by member, depending on the version of Qt.
            const bool byName =
                QObject::disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste()));
            // disconnect() succeeds only where the connection existed, which picks out Paste
            // whatever the menu's language. Both forms are tried on each action, so neither kind
            // of connection is left to paste unfiltered.
            if (QObject::disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste) ||
                byName) {
                connect(action, &QAction::triggered, this,
                        [this] { Paste(QClipboard::Clipboard); });
            }
        }
        // popup() returns at once, so the menu must outlive this call and frees itself when
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            edit_->deselect(); // the selection is what gets pasted, at the caret
            Paste(QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == edit_ || !drop->mimeData()->hasText()) {
            return false; // moved inside the field: it holds nothing unfiltered
        }
        edit_->deselect();
        // insert() works at the caret, so the caret goes to the drop point first.
        edit_->setCursorPosition(edit_->cursorPositionAt(drop->position().toPoint()));
        Insert(drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void TPasteHook::Paste(QClipboard::Mode mode) {
    Insert(QGuiApplication::clipboard()->text(mode));
}

void TPasteHook::Insert(const QString& text) {
    std::string codes;
    for (const char32_t c : text.toUcs4()) {
        if (const auto code = CodeOfUnicode(c)) {
            codes += static_cast<char>(*code);
        }
    }
    // The second empty check sees the handler's edits to codes. Returning here keeps the selected
    // text, which QLineEdit::insert() would delete even for an empty string.
    if (codes.empty() || !RunHandler([&] { handler_(codes); }) || codes.empty()) {
        return;
    }
    edit_->insert(FromWin1252(codes));
}

void SetOnPaste(QLineEdit* edit, TPasteHandler handler) {
    // Reuses the field's hook, so the latest handler replaces the one before.
    if (auto* hook = edit->findChild<TPasteHook*>(QString(), Qt::FindDirectChildrenOnly)) {
        hook->SetHandler(std::move(handler));
        return;
    }
    new TPasteHook(edit, std::move(handler));
}

} // namespace vorla::qt
