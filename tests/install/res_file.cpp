// SPDX-License-Identifier: GPL-2.0-or-later
#include "res_file.h"

#include "byte_reader.h"

#include <stdexcept>
#include <utility>

namespace vorla::testing {

namespace {

// Reads a .res file as a run of entries, each a header of variable length and its data, and finds
// resources by type and name. ReadId peeks before it reads: 0xFFFF announces a number in the next
// 16 bits, while anything else is already the string's first character and must stay unread.
// ResFile::Parse calls it for the type and then the name.
ResId ReadId(ByteReader& in) {
    if (in.PeekU16() == 0xFFFF) {
        in.Skip(2);
        return ResId::Number(in.ReadU16());
    }
    return ResId::Text(in.ReadUtf16z());
}

} // namespace

std::string ResId::ToString() const {
    return isNumber ? std::to_string(number) : '"' + text + '"';
}

ResFile ResFile::Parse(std::string_view bytes) {
    ResFile file;
    ByteReader in(bytes);
    bool first = true;
    while (!in.AtEnd()) {
        const std::size_t start = in.Position();
        const std::uint32_t dataSize = in.ReadU32();
        const std::uint32_t headerSize = in.ReadU32();
        ResEntry entry;
        entry.type = ReadId(in);
        entry.name = ReadId(in);
        in.AlignTo(4, start);
        in.Skip(4 + 2); // data version, memory flags
        entry.language = in.ReadU16();
        in.Skip(4 + 4); // version, characteristics
        // With two numbered ids the header is 32 bytes: 8 for the sizes, 4 for each id and 16 for
        // the rest.
        if (in.Position() - start != headerSize) {
            throw std::runtime_error("resource header at offset " + std::to_string(start) +
                                     " says " + std::to_string(headerSize) + " bytes, holds " +
                                     std::to_string(in.Position() - start));
        }
        entry.data = std::string(in.ReadBytes(dataSize));
        in.AlignTo(4, 0);
        // A 32-bit .res file opens with an empty entry that marks its format.
        if (first) {
            first = false;
            if (dataSize != 0 || entry.type != ResId::Number(0)) {
                throw std::runtime_error("not a 32-bit resource file: no empty first entry");
            }
            continue;
        }
        file.entries_.push_back(std::move(entry));
    }
    return file;
}

ResFile ResFile::FromEntries(std::vector<ResEntry> entries) {
    ResFile file;
    file.entries_ = std::move(entries);
    return file;
}

// The search goes in entry order and ignores the language, so the first match wins. The pointer
// refers into entries_ and lasts no longer than this ResFile's list.
const ResEntry* ResFile::Find(const ResId& type, const ResId& name) const {
    for (const ResEntry& entry : entries_) {
        if (entry.type == type && entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace vorla::testing
