// SPDX-License-Identifier: GPL-2.0-or-later
#include "icon_directory.h"

#include "byte_reader.h"

#include <stdexcept>

namespace vorla::testing {

namespace {

// Turns the directory of an .ico file or of an icon group into a list of images, in directory
// order. Both parsers take the six-byte header and the first twelve bytes of each entry through
// the same helpers. They part at the entry's end: a file entry closes with a 32-bit offset to its
// image data, a group entry with a 16-bit resource id.
constexpr std::uint16_t IconKind = 1;

std::uint16_t ReadHeader(ByteReader& in) {
    const std::uint16_t reserved = in.ReadU16();
    const std::uint16_t kind = in.ReadU16();
    if (reserved != 0 || kind != IconKind) {
        throw std::runtime_error("not an icon directory");
    }
    return in.ReadU16();
}

IconDirectory::Image ReadEntryStart(ByteReader& in) {
    IconDirectory::Image image;
    image.width = in.ReadU8();
    image.height = in.ReadU8();
    image.colorCount = in.ReadU8();
    in.Skip(1);
    image.planes = in.ReadU16();
    image.bitCount = in.ReadU16();
    image.bytes = in.ReadU32();
    return image;
}

} // namespace

IconDirectory IconDirectory::ParseIcoFile(std::string_view bytes) {
    ByteReader in(bytes);
    IconDirectory directory;
    const std::uint16_t count = ReadHeader(in);
    for (std::uint16_t i = 0; i < count; ++i) {
        Image image = ReadEntryStart(in);
        const std::uint32_t offset = in.ReadU32();
        // A second reader fetches the image, so that `in` stays at the next directory entry. The
        // offset counts from the start of the file.
        ByteReader data(bytes);
        data.Seek(offset);
        image.data = std::string(data.ReadBytes(image.bytes));
        directory.images.push_back(std::move(image));
    }
    return directory;
}

IconDirectory IconDirectory::ParseGroup(std::string_view bytes) {
    ByteReader in(bytes);
    IconDirectory directory;
    const std::uint16_t count = ReadHeader(in);
    for (std::uint16_t i = 0; i < count; ++i) {
        Image image = ReadEntryStart(in);
        image.resourceId = in.ReadU16();
        directory.images.push_back(std::move(image));
    }
    // With n entries a group is exactly 6 + 14 * n bytes long, so one image makes 20.
    if (!in.AtEnd()) {
        throw std::runtime_error("icon group has bytes after its last entry");
    }
    return directory;
}

} // namespace vorla::testing
