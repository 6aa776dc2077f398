// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"
#include "qt/toolkit/events.h"

#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

class QAbstractButton;
class QEventLoop;

namespace vorla::qt {

// A top-level window of the program. Each form is created once and hidden between uses.
//
// Events: a derived form sets these in its constructor, usually to its named handlers
// (OnShow = [this] { FormShow(); }). Every handler runs guarded: an exception that escapes it is
// shown in the error box and the form goes on.
//  - OnCreate runs once, when the form's creator calls RunOnCreate() right after construction
//    (TApplication::CreateForm does), so it can use the finished form.
//  - OnShow runs at every showing, before the form becomes visible, however it is shown (Qt's
//    show() or setVisible(true), ShowModal()).
//  - OnPaint runs whenever the form's surface is painted, with a painter on it; the controls are
//    painted over it afterwards.
//  - OnKeyPress gets the characters typed while the form itself has the focus (no control of it
//    does); the controls' own key presses are attached with SetOnKeyPress() of events.h.
//
// Keyboard, handled by the form before any control sees the key: Enter (without Shift, Ctrl or
// Alt) clicks the focused push button, or else the default button; Esc (same condition) clicks
// the cancel button; with no such button they do nothing. Neither ever types a character. Tab
// and Shift+Tab move the focus through the controls in their tab order.
//
// Closing: a modal form closes once ModalResult becomes non-zero (after the handler that set it
// has returned) or when the system asks it to close (its close box, Alt+F4), which gives
// mrCancel. A form that is not modal is hidden by a close request and emits Closed().
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override; // never while the form is modal

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(QPainter&)> OnPaint;
    TKeyPressHandler OnKeyPress;

    // Runs OnCreate, once in the form's life; later calls do nothing.
    void RunOnCreate();

    // Showing, by Qt's show() as by ShowModal(): OnShow runs, the form is centred on the player's
    // monitor the first time it is shown (and shown where it was afterwards), then it becomes
    // visible, in front and active.
    void setVisible(bool visible) override;

    // Shows the form modally and returns how it was closed (mrOk, mrCancel, ...). While it is
    // open, the other windows of the program take no input but are still repainted; the window
    // that was active owns it (the form stays above it and has no taskbar entry of its own) and
    // is active again once it closes.
    // Returns mrCancel when the application quits meanwhile. Throws std::logic_error when the
    // form is already visible.
    TModalResult ShowModal();

    bool IsModal() const { return loop_ != nullptr; }

    TModalResult ModalResult() const { return modalResult_; }
    // Setting a non-zero result while the form is modal closes it once the running handler
    // has returned.
    void SetModalResult(TModalResult result);

    // Window dressing.
    void SetBorder(TBorderStyle style, TBorderIcons icons = {});
    void SetClientSize(int width, int height); // fixed: the user cannot resize the form
    void SetColor(const QColor& color);
    void SetCaption(std::string_view caption); // Windows-1252
    // Gives the form `font` when it is next shown, before OnShow (at once if it is visible). A
    // line edit lays its text out in its font as soon as it gets one, and the first text laid
    // out in a face and size loads it: a form hidden at start-up need not pay for that then.
    void SetFontWhenShown(const QFont& font);

    // The buttons that Enter and Esc click (see above); null for none.
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button);
    QPushButton* DefaultButton() const { return defaultButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    // Clicking `button` sets the form's ModalResult to `result`.
    void SetButtonModalResult(QAbstractButton* button, TModalResult result);

    // Enter and Esc for a key event sent to `receiver`, a widget of this form: true when the
    // form took the key. Called by the program-wide key router before any control sees a key.
    bool HandleDialogKey(const QKeyEvent& event, QWidget* receiver);

signals:
    // A close request hid the form while it was not modal.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool Clickable(const QPushButton* button);

    TModalResult modalResult_ = mrNone;
    QEventLoop* loop_ = nullptr;
    bool loopExitRequested_ = false;
    bool created_ = false;
    bool placed_ = false;
    std::optional<QFont> fontWhenShown_;
    QPointer<QWidget> owner_; // the window a form being shown modally belongs to
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

} // namespace vorla::qt
