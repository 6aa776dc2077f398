// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorla::qt {

// The application title (Windows-1252), "Vorla" unless set otherwise: the caption of the notices
// and of the error box. It never appears in the windows' own captions (it is not Qt's application
// display name, which Qt would append to them). It lives outside any application object, so that
// notices and the error box have their caption even where none exists (window tests).
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string_view title);

} // namespace vorla::qt
