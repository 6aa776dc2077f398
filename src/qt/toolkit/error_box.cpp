// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/error_box.h"

#include "qt/toolkit/application_title.h"
#include "qt/toolkit/message_boxes.h"
#include "runtime/exceptions.h"

#include <QApplication>
#include <cstdio>

namespace vorla::qt {

void ShowException(std::exception_ptr error) noexcept {
    try {
        const std::string text = ExceptionText(std::move(error));
        if (QApplication::instance() == nullptr) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
        ShowMessageBox(ApplicationTitle(), text, TMessageIcon::Stop);
    } catch (...) {
        // Showing the box failed (out of memory): nothing better is left than to go on.
        std::fputs("Vorla: an error could not be shown\n", stderr);
    }
}

} // namespace vorla::qt
