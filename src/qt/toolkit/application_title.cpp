// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/application_title.h"

#include "layout/vocabulary.h"

namespace vorla::qt {
namespace {

// Holds the title in a function-local static, built on first use, so callers need not care about
// initialisation order between files.
std::string& TitleText() {
    static std::string title = vorla::ApplicationTitle;
    return title;
}

} // namespace

const std::string& ApplicationTitle() {
    return TitleText();
}

void SetApplicationTitle(std::string_view title) {
    TitleText() = std::string(title);
}

} // namespace vorla::qt
