// SPDX-License-Identifier: GPL-2.0-or-later
#include "pe_file.h"

#include "byte_reader.h"

#include <stdexcept>
#include <utility>

namespace vorla::testing {
namespace {

// Reads a PE file's headers, section table and resource tree straight from its bytes.
// PeFile::Parse fills the section list before it builds a ResourceTree, because the tree needs the
// sections to turn virtual addresses into file offsets. The tree is walked depth first, and each
// leaf becomes one ResEntry with its own copy of the data.
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint32_t ResourceDirectoryIndex = 2;
// In a directory entry this bit is a flag: in the id it marks a string, in the target a
// subdirectory. When it is set, the other 31 bits are an offset from the start of the resource
// table.
constexpr std::uint32_t HighBit = 0x80000000u;
constexpr int MaxDepth = 3; // type, name, language

// Reads the resource directory tree from the bytes of the section that holds it.
class ResourceTree {
public:
    ResourceTree(std::string_view fileBytes, const PeFile& file, std::uint32_t tableAddress)
        : fileBytes_(fileBytes)
        , file_(file)
        , table_(Slice(tableAddress)) {}

    std::vector<ResEntry> Entries() {
        std::vector<ResEntry> entries;
        ResEntry path;
        Walk(0, 0, path, entries);
        return entries;
    }

private:
    // The file's bytes from the relative virtual address `rva` to the end of its section.
    std::string_view Slice(std::uint32_t rva) const {
        for (const PeFile::Section& s : file_.sections) {
            // The first test keeps the unsigned subtraction from wrapping. For a section at 0x3000
            // with 0x200 raw bytes, 0x3010 lies 0x10 past rawOffset and 0x3200 is outside. The raw
            // size is the bound because only those bytes are in the file.
            if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize) {
                const std::size_t offset = std::size_t{s.rawOffset} + (rva - s.virtualAddress);
                const std::size_t end = std::size_t{s.rawOffset} + s.rawSize;
                if (end > fileBytes_.size()) {
                    throw std::runtime_error("section " + s.name +
                                             " runs past the end of the file");
                }
                return fileBytes_.substr(offset, end - offset);
            }
        }
        throw std::runtime_error("address " + std::to_string(rva) + " is in no section");
    }

    ResId ReadId(std::uint32_t field) const {
        if ((field & HighBit) == 0) {
            return ResId::Number(static_cast<std::uint16_t>(field));
        }
        ByteReader in(table_);
        in.Seek(field & ~HighBit);
        // The string is a 16-bit length and that many UTF-16 units, with no NUL to stop at.
        const std::uint16_t length = in.ReadU16();
        std::string text;
        for (std::uint16_t i = 0; i < length; ++i) {
            const std::uint16_t c = in.ReadU16();
            text += c < 0x80 ? static_cast<char>(c) : '?';
        }
        return ResId::Text(text);
    }

    // The whole walk shares `path`: each level overwrites its own part before going down, so at a
    // leaf it holds the type, name and language that lead there.
    void Walk(std::uint32_t offset, int depth, ResEntry& path, std::vector<ResEntry>& out) {
        ByteReader in(table_);
        in.Seek(offset);
        in.Skip(12); // characteristics, time stamp, version
        const std::size_t count = std::size_t{in.ReadU16()} + in.ReadU16(); // named, numbered
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t id = in.ReadU32();
            const std::uint32_t target = in.ReadU32();
            const bool isDirectory = (target & HighBit) != 0;
            // Depths 0 and 1 must hold subdirectories and depth 2 must hold leaves, so the
            // recursion ends even if the offsets form a loop.
            if (isDirectory != (depth < MaxDepth - 1)) {
                throw std::runtime_error("resource directory at offset " + std::to_string(offset) +
                                         " is not three levels deep");
            }
            if (depth == 0) {
                path.type = ReadId(id);
            } else if (depth == 1) {
                path.name = ReadId(id);
            } else {
                path.language = static_cast<std::uint16_t>(id);
            }
            if (isDirectory) {
                Walk(target & ~HighBit, depth + 1, path, out);
                continue;
            }
            ByteReader data(table_);
            data.Seek(target);
            const std::uint32_t rva = data.ReadU32();
            const std::uint32_t size = data.ReadU32();
            // Copied, not moved: the next siblings still need the type and name in `path`.
            ResEntry entry = path;
            // The leaf record is found by its offset in the table, but the data address inside it
            // is a relative virtual address and has to go through Slice.
            ByteReader bytes(Slice(rva));
            entry.data = std::string(bytes.ReadBytes(size));
            out.push_back(std::move(entry));
        }
    }

    // The order of these members matters: table_ is initialised by Slice, which reads the two
    // before it.
    std::string_view fileBytes_;
    const PeFile& file_;
    std::string_view table_;
};

} // namespace

PeFile PeFile::Parse(std::string_view bytes) {
    PeFile file;
    ByteReader in(bytes);
    if (in.ReadBytes(2) != "MZ") {
        throw std::runtime_error("no MZ header");
    }
    in.Seek(0x3C);
    // The 32-bit value stored at 0x3C is the file offset of the PE signature.
    in.Seek(in.ReadU32());
    // The explicit length keeps the two NULs, which would otherwise end the literal after "PE".
    if (in.ReadBytes(4) != std::string_view("PE\0\0", 4)) {
        throw std::runtime_error("no PE signature");
    }
    file.machine = in.ReadU16();
    const std::uint16_t sectionCount = in.ReadU16();
    in.Skip(12); // time stamp, symbol table, symbol count
    const std::uint16_t optionalSize = in.ReadU16();
    in.Skip(2); // characteristics
    const std::size_t optional = in.Position();
    const std::uint16_t magic = in.ReadU16();
    if (magic != Pe32Magic && magic != Pe32PlusMagic) {
        throw std::runtime_error("unknown optional header magic " + std::to_string(magic));
    }
    file.is64Bit = magic == Pe32PlusMagic;
    // The directory count lies 92 bytes into a PE32 optional header and 108 into a PE32+ one,
    // which has wider fields before it.
    in.Seek(optional + (file.is64Bit ? 108 : 92));
    const std::uint32_t directoryCount = in.ReadU32();
    if (directoryCount > ResourceDirectoryIndex) {
        in.Skip(std::size_t{8} * ResourceDirectoryIndex); // the directories before it
        file.resourceTableAddress = in.ReadU32();
        file.resourceTableSize = in.ReadU32();
    }
    // The section table starts where the optional header ends by its stated size, however many
    // data directories were read.
    in.Seek(optional + optionalSize);
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        Section section;
        const std::string_view name = in.ReadBytes(8);
        // A name of eight characters has no NUL; find then gives npos and substr keeps all eight.
        section.name = std::string(name.substr(0, name.find('\0')));
        section.virtualSize = in.ReadU32();
        section.virtualAddress = in.ReadU32();
        section.rawSize = in.ReadU32();
        section.rawOffset = in.ReadU32();
        in.Skip(16); // relocations, line numbers, their counts, characteristics
        file.sections.push_back(std::move(section));
    }
    if (file.resourceTableSize != 0) {
        file.resources =
            ResFile::FromEntries(ResourceTree(bytes, file, file.resourceTableAddress).Entries());
    }
    return file;
}

} // namespace vorla::testing
