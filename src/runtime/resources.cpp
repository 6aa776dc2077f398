// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/resources.h"

#include "runtime/embedded_resources.h"
#include "runtime/exceptions.h"
#include "runtime/test_environment.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorla {
namespace {

// A resource put in place or hidden by a ScopedResource or a ScopedMissingResource.
struct Override {
    // Identifies the entry for removal, since several overrides may share a name and type.
    std::size_t id;
    std::string name;
    ResourceType type;
    std::optional<ResourceBytes> bytes; // empty: hidden
};

std::vector<Override>& Overrides() {
    static std::vector<Override> overrides;
    return overrides;
}

// Appends at the end, which is what makes the newest override the first one found by the backward
// search. The number returned is the owner's key for Remove.
std::size_t Add(std::string name, ResourceType type, std::optional<ResourceBytes> bytes) {
    static std::size_t nextId = 0;
    Overrides().push_back(Override{nextId, std::move(name), type, bytes});
    return nextId++;
}

// Removing by id leaves the other overrides in their order, so scoped objects may end in any order
// and an older override of the same name shows again.
void Remove(std::size_t id) {
    std::erase_if(Overrides(), [id](const Override& o) { return o.id == id; });
}

} // namespace

ResourceBytes FindResource(std::string_view name, ResourceType type) {
    const auto& overrides = Overrides();
    // The newest override wins, and any override shadows what the program carries.
    const auto found = std::find_if(overrides.rbegin(), overrides.rend(), [&](const Override& o) {
        return o.type == type && o.name == name;
    });
    std::optional<ResourceBytes> bytes;
    if (found != overrides.rend()) {
        // A hiding override leaves bytes empty here, and the later sources are not tried, so the
        // lookup ends in the exception below.
        bytes = found->bytes;
    } else if (const auto given = TTestEnvironment::Current().Resource(name)) {
        // The test environment is asked by name alone, without the type, and comes before the
        // embedded resource.
        bytes = *given;
    } else {
        bytes = FindEmbeddedResource(name, type);
    }
    if (!bytes) {
        throw EResNotFound(std::string(name));
    }
    return *bytes;
}

// Compares address and length, not content, with the overrides in place now. It must therefore be
// asked while the override that gave the bytes still lives; bytes from the test environment count
// as the program's own.
bool IsProgramResource(ResourceBytes bytes) {
    return std::none_of(Overrides().begin(), Overrides().end(), [&](const Override& o) {
        return o.bytes && o.bytes->data() == bytes.data() && o.bytes->size() == bytes.size();
    });
}

ScopedResource::ScopedResource(std::string name, ResourceType type, ResourceBytes bytes)
    : id_(Add(std::move(name), type, bytes)) {}

// Only views the characters as unsigned bytes, without copying, so the text behind the view must
// outlive this object.
ScopedResource::ScopedResource(std::string name, ResourceType type, std::string_view bytes)
    : ScopedResource(
          std::move(name), type,
          ResourceBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {}

ScopedResource::~ScopedResource() {
    Remove(id_);
}

// Registers an entry without bytes, which FindResource treats as found but absent.
ScopedMissingResource::ScopedMissingResource(std::string name, ResourceType type)
    : id_(Add(std::move(name), type, std::nullopt)) {}

ScopedMissingResource::~ScopedMissingResource() {
    Remove(id_);
}

} // namespace vorla
