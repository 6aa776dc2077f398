// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/error_box.h"

#include "win32/toolkit/message_boxes.h"
#include "win32/toolkit/owner_window.h"

#include <cstdio>

namespace vorla::win32 {

void ShowException(std::exception_ptr error) noexcept {
    try {
        ShowMessageBox(TOwnerWindow::Title(), ExceptionText(std::move(error)), TMessageIcon::Stop);
    } catch (...) {
        // Showing the box failed (out of memory): nothing better is left than to go on.
        std::fputs("Vorla: an error could not be shown\n", stderr);
    }
}

} // namespace vorla::win32
