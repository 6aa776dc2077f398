// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/application_title.h"

namespace vorla::platform {
namespace {

std::string& TitleText() {
    static std::string title = "Vorla";
    return title;
}

} // namespace

const std::string& ApplicationTitle() {
    return TitleText();
}

void SetApplicationTitle(std::string_view title) {
    TitleText() = std::string(title);
}

} // namespace vorla::platform
