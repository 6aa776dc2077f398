// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/proposal.h"

namespace vorla {

std::string Proposal;

} // namespace vorla
