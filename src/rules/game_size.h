// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace vorla {

// How long a game lasts: twenty questions, each word lost at the eleventh wrong letter, which
// draws the last of the gallows figure's eleven strokes.
inline constexpr std::int32_t QuestionCount = 20;
inline constexpr std::int32_t StrokeCount = 11;

} // namespace vorla
