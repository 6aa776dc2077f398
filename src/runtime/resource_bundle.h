// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

namespace vorla {

// Registers one resource of the bundle for the lifetime of the program. Instances are made by the
// sources that vorla_embed_resources() generates; a later registration of the same name and type
// shadows an earlier one.
class ResourceRegistrar {
public:
    ResourceRegistrar(const char* name, ResourceType type, const unsigned char* begin,
                      const unsigned char* end);
};

} // namespace vorla
