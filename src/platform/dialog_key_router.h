// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

namespace vorla::platform {

// Program-wide event filter that gives every form the first look at Enter and Esc, before the
// focused control (a line edit would otherwise take Enter for itself). One instance serves all
// forms; it lives while at least one form exists.
class TDialogKeyRouter : public QObject {
    Q_OBJECT
public:
    // Installs the router on the application for one more form.
    static void Acquire();
    // One form fewer; the last one removes the router.
    static void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vorla::platform
