#include "windows/proposal.h"

namespace vorla {

std::string Proposal;

} // namespace vorla
