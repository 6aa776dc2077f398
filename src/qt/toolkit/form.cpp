// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/form.h"

#include "qt/toolkit/error_box.h"
#include "qt/toolkit/key_gate.h"
#include "qt/toolkit/placement.h"
#include "qt/toolkit/taskbar.h"
#include "qt/toolkit/typed_characters.h"
#include "qt/toolkit/windows1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <stdexcept>

namespace vorla::qt {

namespace {

// One error box at a time for failed paints: the box itself makes the form repaint.
bool paintErrorPending = false;

// Makes `window` QApplication's active window when the platform will not report the change: a
// platform that still counts a hidden form as its focus window (Qt's offscreen one) reports
// nothing when that form, or its owner, becomes active again. Qt keeps this call, deprecated
// since 6.5, for platforms' own event handlers; there is no other way to say it.
void TakeForActive(QWidget* window) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

// Program-wide event filter that gives every form the first look at Enter and Esc, before the
// focused control (a line edit would otherwise take Enter for itself). One instance serves all
// forms; it lives while at least one form exists.
class TDialogKeyRouter : public QObject {
public:
    // Installs the router on the application for one more form.
    static void Acquire() {
        if (users++ == 0) {
            router = new TDialogKeyRouter;
            QCoreApplication::instance()->installEventFilter(router);
        }
    }

    // One form fewer; the last one removes the router.
    static void Release() {
        if (--users == 0) {
            delete router; // removes itself from the application's filters
            router = nullptr;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* receiver = static_cast<QWidget*>(watched);
        auto* form = qobject_cast<TForm*>(receiver->window());
        return form != nullptr && form->HandleDialogKey(*static_cast<QKeyEvent*>(event), receiver);
    }

private:
    static inline TDialogKeyRouter* router = nullptr;
    static inline int users = 0;
};

} // namespace

TForm::TForm()
    : QWidget(nullptr, Qt::Window) {
    TDialogKeyRouter::Acquire();
    TKeyGate::Acquire();
}

TForm::~TForm() {
    TKeyGate::Release();
    TDialogKeyRouter::Release();
}

void TForm::RunOnCreate() {
    if (created_) {
        return;
    }
    created_ = true;
    if (OnCreate) {
        RunHandler(OnCreate);
    }
}

void TForm::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    if (fontWhenShown_) {
        setFont(*fontWhenShown_);
        fontWhenShown_.reset();
    }
    if (OnShow) {
        RunHandler(OnShow);
    }
    if (!placed_) {
        placed_ = true;
        move(CentredOnPlayersMonitor(size(), owner_ != nullptr ? owner_.data()
                                                               : QApplication::activeWindow()));
    }
    PrepareTopLevel(*this, owner_);
    QWidget::setVisible(true);
    ConfirmOwner(*this);
    raise();
    activateWindow();
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this) {
        TakeForActive(this);
    }
}

TModalResult TForm::ShowModal() {
    if (isVisible() || loop_ != nullptr) {
        throw std::logic_error("a visible form cannot be shown modally");
    }
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // Owned by the window it interrupts: kept above it, and no taskbar entry of its own.
    owner_ = previouslyActive;
    show();
    owner_ = nullptr;

    QEventLoop loop;
    loop_ = &loop;
    while (modalResult_ == mrNone) {
        loopExitRequested_ = false;
        loop.exec(QEventLoop::DialogExec);
        if (!loopExitRequested_) {
            // The application is quitting (or the form is being destroyed): the form closes
            // as cancelled.
            modalResult_ = mrCancel;
        }
    }
    loop_ = nullptr;

    hide();
    setWindowModality(Qt::NonModal);
    if (previouslyActive != nullptr && previouslyActive->isVisible()) {
        previouslyActive->activateWindow();
        if (QGuiApplication::focusWindow() == windowHandle()) {
            TakeForActive(previouslyActive);
        }
    }
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (result != mrNone && loop_ != nullptr) {
        loopExitRequested_ = true;
        loop_->exit(); // takes effect once control is back in this form's loop
    }
}

void TForm::SetBorder(TBorderStyle style, TBorderIcons icons) {
    Qt::WindowFlags flags;
    if (style == TBorderStyle::None) {
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    } else {
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons.SystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        }
        if (icons.Minimize) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (icons.Maximize) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    setWindowFlags(flags);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::SetColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TForm::SetCaption(std::string_view caption) {
    setWindowTitle(FromWin1252(caption));
}

void TForm::SetFontWhenShown(const QFont& font) {
    if (isVisible()) {
        setFont(font);
    } else {
        fontWhenShown_ = font;
    }
}

void TForm::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ != nullptr) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (button != nullptr) {
        button->setDefault(true); // drawn as the default button
    }
}

void TForm::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void TForm::SetButtonModalResult(QAbstractButton* button, TModalResult result) {
    connect(button, &QAbstractButton::clicked, this, [this, result] { SetModalResult(result); });
}

bool TForm::Clickable(const QPushButton* button) {
    return button != nullptr && button->isVisible() && button->isEnabled();
}

bool TForm::HandleDialogKey(const QKeyEvent& event, QWidget* receiver) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape) {
        return false;
    }
    const auto held = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                           Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::NoModifier) {
        return true; // neither types a character: the key does nothing
    }
    QPushButton* target = cancelButton_;
    if (enter) {
        target = qobject_cast<QPushButton*>(receiver);
        if (target == nullptr) {
            target = qobject_cast<QPushButton*>(focusWidget());
        }
        if (target == nullptr) {
            target = defaultButton_;
        }
    }
    if (Clickable(target)) {
        target->click();
    }
    return true;
}

void TForm::closeEvent(QCloseEvent* event) {
    if (loop_ != nullptr) {
        event->ignore(); // the modal loop hides the form
        SetModalResult(mrCancel);
        return;
    }
    event->accept();
    emit Closed();
}

void TForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!OnPaint) {
        return;
    }
    QPainter painter(this);
    try {
        OnPaint(painter);
    } catch (...) {
        // No modal box inside a paint event: show it once the painting is over.
        painter.end();
        if (!paintErrorPending) {
            paintErrorPending = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [error = std::current_exception()] {
                    ShowException(error);
                    paintErrorPending = false;
                },
                Qt::QueuedConnection);
        }
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Only keys typed while no control of the form has the focus: a key that a control left
    // unused and passed up to the form was already handled there.
    const QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this && isAncestorOf(focused)) {
        event->ignore();
        return;
    }
    const TTypedCharacters typed = TypedCharacters(*event);
    if (!typed.IsTyping) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (OnKeyPress) {
        for (const char code : typed.Codes) {
            char key = code;
            RunHandler([&] { OnKeyPress(key); });
        }
    }
    event->accept();
}

} // namespace vorla::qt
