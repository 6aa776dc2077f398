// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/resources.h"

#include "runtime/exceptions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorla {
namespace {

struct Entry {
    std::size_t id;
    std::string name;
    ResourceType type;
    std::optional<ResourceBytes> bytes; // empty: hidden
};

// A function-local table, so that registrations made while static objects are constructed
// never run before it exists.
std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

std::size_t Add(std::string name, ResourceType type, std::optional<ResourceBytes> bytes) {
    static std::size_t nextId = 0;
    Table().push_back(Entry{nextId, std::move(name), type, bytes});
    return nextId++;
}

void Remove(std::size_t id) {
    auto& table = Table();
    std::erase_if(table, [id](const Entry& e) { return e.id == id; });
}

} // namespace

ResourceBytes FindResource(std::string_view name, ResourceType type) {
    const auto& table = Table();
    // The newest registration wins, so scoped overrides shadow the embedded bytes.
    const auto found = std::find_if(table.rbegin(), table.rend(), [&](const Entry& e) {
        return e.type == type && e.name == name;
    });
    if (found == table.rend() || !found->bytes) {
        throw EResNotFound(std::string(name));
    }
    return *found->bytes;
}

ResourceRegistrar::ResourceRegistrar(const char* name, ResourceType type,
                                     const unsigned char* begin, const unsigned char* end) {
    Add(name, type, ResourceBytes(begin, end));
}

ScopedResource::ScopedResource(std::string name, ResourceType type, ResourceBytes bytes)
    : id_(Add(std::move(name), type, bytes)) {}

ScopedResource::ScopedResource(std::string name, ResourceType type, std::string_view bytes)
    : ScopedResource(
          std::move(name), type,
          ResourceBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {}

ScopedResource::~ScopedResource() {
    Remove(id_);
}

ScopedMissingResource::ScopedMissingResource(std::string name, ResourceType type)
    : id_(Add(std::move(name), type, std::nullopt)) {}

ScopedMissingResource::~ScopedMissingResource() {
    Remove(id_);
}

} // namespace vorla
