// SPDX-License-Identifier: GPL-2.0-or-later
// The embedded resources of a Windows build: the executable's own resource section, compiled from
// resources/windows/vorla.rc, read with the system's resource functions on the module that
// started the process (instance handle 0). The word list and the pictures come back as they are;
// a bitmap gets back the file header that the resource compiler took off, and an icon is put
// together again as an .ico file from its group and images, so that every build of the program
// sees the same bytes for a resource.
#include "runtime/bitmap_file.h"
#include "runtime/embedded_resources.h"
#include "runtime/little_endian.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace vorla {
namespace {

// The resource compiler folds names to capitals and the system's lookup folds the name asked
// for; a name that is not already in capitals can therefore never be an exact match.
bool IsResourceName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

std::optional<ResourceBytes> Load(const wchar_t* name, const wchar_t* kind) {
    const HMODULE program = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(program, name, kind);
    if (found == nullptr) {
        return std::nullopt;
    }
    const HGLOBAL loaded = ::LoadResource(program, found);
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    // Resource data is mapped with the executable and needs no freeing.
    return ResourceBytes(static_cast<const unsigned char*>(bytes),
                         ::SizeofResource(program, found));
}

void AppendLE(std::vector<unsigned char>& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// An .ico file from an icon group (6-byte header, then 14-byte entries naming RT_ICON resources
// by number) and the images it names (16-byte entries giving each image's offset in the file).
std::optional<std::vector<unsigned char>> IconFile(ResourceBytes group) {
    constexpr std::size_t Header = 6, GroupEntry = 14, FileEntry = 16;
    if (group.size() < Header) {
        return std::nullopt;
    }
    const std::size_t count = ReadLE(group, 4, 2);
    if (group.size() < Header + count * GroupEntry) {
        return std::nullopt;
    }
    std::vector<ResourceBytes> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t id = ReadLE(group, Header + i * GroupEntry + 12, 2);
        const std::optional<ResourceBytes> image =
            Load(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        if (!image) {
            return std::nullopt;
        }
        images.push_back(*image);
    }
    std::vector<unsigned char> file(group.begin(), group.begin() + Header);
    std::size_t offset = Header + count * FileEntry;
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = group.subspan(Header + i * GroupEntry, GroupEntry);
        file.insert(file.end(), entry.begin(), entry.begin() + 8); // size, colours, planes, bits
        AppendLE(file, static_cast<std::uint32_t>(images[i].size()), 4);
        AppendLE(file, static_cast<std::uint32_t>(offset), 4);
        offset += images[i].size();
    }
    for (const ResourceBytes image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

std::optional<std::vector<unsigned char>> BitmapFile(ResourceBytes dib) {
    const auto header = BitmapFileHeader(dib);
    if (!header) {
        return std::nullopt;
    }
    std::vector<unsigned char> file(header->begin(), header->end());
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// A file rebuilt from the resource of that name and kind, made the first time it is asked for
// and kept for the rest of the run, since callers hold on to its bytes. Only the user-interface
// thread asks for resources.
std::optional<ResourceBytes>
Rebuilt(const std::wstring& name, const wchar_t* kind,
        std::optional<std::vector<unsigned char>> (*rebuild)(ResourceBytes)) {
    static std::map<std::pair<std::wstring, const wchar_t*>, std::vector<unsigned char>> files;
    const std::pair key{name, kind};
    auto kept = files.find(key);
    if (kept == files.end()) {
        const std::optional<ResourceBytes> stored = Load(name.c_str(), kind);
        auto file = stored ? rebuild(*stored) : std::nullopt;
        if (!file) {
            return std::nullopt;
        }
        kept = files.emplace(key, std::move(*file)).first;
    }
    return ResourceBytes(kept->second.data(), kept->second.size());
}

} // namespace

std::optional<ResourceBytes> FindEmbeddedResource(std::string_view name, ResourceType type) {
    if (!IsResourceName(name)) {
        return std::nullopt;
    }
    const std::wstring wideName(name.begin(), name.end()); // capitals, digits and '_' only
    switch (type) {
    case ResourceType::RCData:
        return Load(wideName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    case ResourceType::Bitmap:
        return Rebuilt(wideName, MAKEINTRESOURCEW(2), BitmapFile); // RT_BITMAP
    case ResourceType::Icon:
        return Rebuilt(wideName, MAKEINTRESOURCEW(14), IconFile); // RT_GROUP_ICON
    }
    return std::nullopt;
}

} // namespace vorla
