// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vorla {

// The bytes of the resource `name` of kind `type` embedded in this program: the bytes of the
// file it was made from (for a Bitmap the whole .bmp file, for an Icon the whole .ico file),
// valid for as long as the program runs; the tests of the built program may replace it or leave
// it out (runtime/test_environment.h). Names are matched exactly.
// Throws EResNotFound ("Ressource <name> non trouvée") when the program has no such resource.
ResourceBytes FindResource(std::string_view name, ResourceType type);

// Whether `bytes`, as FindResource gave them, are the program's own, which last as long as it
// runs, rather than bytes a ScopedResource put in place, which last only while it lives.
bool IsProgramResource(ResourceBytes bytes);

// Puts `bytes` under `name` for as long as the object lives, shadowing any embedded resource of
// the same name and type; the bytes must outlive it. Lets tests give the program another word
// list or a broken picture without a second build.
class ScopedResource {
public:
    ScopedResource(std::string name, ResourceType type, ResourceBytes bytes);
    ScopedResource(std::string name, ResourceType type, std::string_view bytes);
    ~ScopedResource();

    ScopedResource(const ScopedResource&) = delete;
    ScopedResource& operator=(const ScopedResource&) = delete;

private:
    std::size_t id_;
};

// Hides the resource `name` (makes FindResource fail) while it lives.
class ScopedMissingResource {
public:
    ScopedMissingResource(std::string name, ResourceType type);
    ~ScopedMissingResource();

    ScopedMissingResource(const ScopedMissingResource&) = delete;
    ScopedMissingResource& operator=(const ScopedMissingResource&) = delete;

private:
    std::size_t id_;
};

} // namespace vorla
