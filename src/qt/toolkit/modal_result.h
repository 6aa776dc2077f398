// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace vorla::platform {

// How a modal form or box was closed. 0 while it is open.
using TModalResult = int;

inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

} // namespace vorla::platform
