// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <map>

class QKeyEvent;

namespace vorla::qt {

// Program-wide rule that one key press, held or not, acts once.
//
// Every key event the desktop delivers to a window of the program passes here first. A key's
// auto-repeat reaches nothing but a text field of the window in which the key went down
// (holding a letter there types it again, as fields do; holding Enter or Esc presses nothing
// twice); a window never sees the repeats or the release of a key that went down in another
// window, such as the window that the key itself opened. A push button clicks on Space's
// release, so a release whose press a window never saw clicks nothing.
//
// A repeat is recognised whatever the desktop sends for it: a press flagged as auto-repeated, a
// second press of a key that has not been released, or a press that the X server stamped with
// the same time as the release before it (the pairs it synthesises for clients that have not
// asked for presses only). On X11 the gate asks the server for presses only, and also watches
// the releases that Qt drops because a modal window blocks the window they were sent to (the
// release of the Enter that opened that modal window).
//
// Events sent straight to a widget (not through its window) do not pass here.
class TKeyGate : public QObject {
    Q_OBJECT
public:
    // Installs the gate on the application for one more user; the first one creates it.
    static void Acquire();
    // One user fewer; the last one removes the gate.
    static void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key that is down, as far as the program knows.
    struct THeldKey {
        QPointer<QWindow> window;   // where it went down and acted; null: a window that is gone,
                                    // or a press seen only as a repeat
        unsigned long lastSeen = 0; // time of its last press
    };

    bool KeyDown(QWindow& window, const QKeyEvent& event);
    bool KeyUp(QWindow& window, const QKeyEvent& event);
    void ReleasedOnDesktop(unsigned id, unsigned long time);
    static bool RepeatsInto(const QWindow& window, const QKeyEvent& event);

    std::map<unsigned, THeldKey> held_;
    std::map<unsigned, unsigned long> lastRelease_;
};

} // namespace vorla::qt
