// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

#include <optional>
#include <string_view>

// Where FindResource (runtime/resources.h) finds what the program carries, once the tests' scoped
// overrides have had their say. Two implementations, one per kind of build, chosen by the build
// files: resource_bundle.cpp reads the bundle that vorla_embed_resources() links in;
// resources_win32.cpp reads the executable's own resource section.
namespace vorla {

// The bytes of the embedded resource, or nothing when the program has none of that name and
// kind. The bytes stay valid for as long as the program runs.
std::optional<ResourceBytes> FindEmbeddedResource(std::string_view name, ResourceType type);

} // namespace vorla
