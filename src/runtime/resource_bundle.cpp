// SPDX-License-Identifier: GPL-2.0-or-later
// The embedded resources of a build whose executable has no resource section of its own: the
// files that vorla_embed_resources() puts into the program, registered by name and kind while
// static objects are constructed.
#include "runtime/resource_bundle.h"

#include "runtime/embedded_resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vorla {
namespace {

struct Entry {
    std::string name;
    ResourceType type;
    ResourceBytes bytes;
};

// A function-local table, so that registrations made while static objects are constructed
// never run before it exists.
std::vector<Entry>& Bundle() {
    static std::vector<Entry> bundle;
    return bundle;
}

} // namespace

ResourceRegistrar::ResourceRegistrar(const char* name, ResourceType type,
                                     const unsigned char* begin, const unsigned char* end) {
    Bundle().push_back(Entry{name, type, ResourceBytes(begin, end)});
}

std::optional<ResourceBytes> FindEmbeddedResource(std::string_view name, ResourceType type) {
    const auto& bundle = Bundle();
    const auto found = std::find_if(bundle.rbegin(), bundle.rend(), [&](const Entry& e) {
        return e.type == type && e.name == name;
    });
    if (found == bundle.rend()) {
        return std::nullopt;
    }
    return found->bytes;
}

} // namespace vorla
