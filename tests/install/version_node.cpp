// SPDX-License-Identifier: GPL-2.0-or-later
#include "version_node.h"

#include "byte_reader.h"

#include <algorithm>
#include <stdexcept>

namespace vorla::testing {

namespace {

// Reads a version resource as a tree of blocks that share one layout: three 16-bit fields, a key,
// a value and child blocks. ParseNode calls itself for the children and passes its own end as
// their limit, so a child that claims to reach past its parent is refused. Values stay raw until
// Text or Fixed decodes them.
constexpr std::uint32_t FixedFileInfoSignature = 0xFEEF04BD;
constexpr std::size_t FixedFileInfoSize = 13 * sizeof(std::uint32_t);

VersionNode ParseNode(ByteReader& in, std::size_t limit) {
    const std::size_t start = in.Position();
    VersionNode node;
    const std::uint16_t length = in.ReadU16();
    const std::uint16_t valueLength = in.ReadU16();
    node.type = in.ReadU16();
    const std::size_t end = start + length;
    // The three fields alone take 6 bytes. A length of 0 would make the last seek return to the
    // block's start, and the parent's loop would never advance.
    if (length < 6 || end > limit) {
        throw std::runtime_error("version block at offset " + std::to_string(start) + " claims " +
                                 std::to_string(length) + " bytes");
    }
    node.key = in.ReadUtf16z();
    in.AlignTo(4, 0);
    // Text values count UTF-16 characters, binary values bytes.
    const std::size_t valueBytes = node.type == 1 ? 2u * valueLength : valueLength;
    // The value is cut at the block's end: a text length of 10 asks for 20 bytes but gets no more
    // than are left. The comparison avoids an unsigned wrap when the padding has already passed
    // the end.
    const std::size_t available = end > in.Position() ? end - in.Position() : 0;
    node.value = std::string(in.ReadBytes(std::min(valueBytes, available)));
    in.AlignTo(4, 0);
    while (in.Position() < end) {
        node.children.push_back(ParseNode(in, end));
        in.AlignTo(4, 0);
    }
    // Padding may have gone past the block; the parent aligns from the stated end to find the next
    // sibling.
    in.Seek(std::min(end, limit));
    return node;
}

} // namespace

VersionNode VersionNode::Parse(std::string_view bytes) {
    ByteReader in(bytes);
    return ParseNode(in, bytes.size());
}

const VersionNode* VersionNode::Child(std::string_view childKey) const {
    const auto found =
        std::find_if(children.begin(), children.end(),
                     [&](const VersionNode& child) { return child.key == childKey; });
    return found == children.end() ? nullptr : &*found;
}

std::string VersionNode::Text() const {
    ByteReader in(value);
    std::string text;
    while (in.Remaining() >= 2) {
        const std::uint16_t c = in.ReadU16();
        if (c == 0) {
            break;
        }
        text += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return text;
}

FixedFileInfo VersionNode::Fixed() const {
    if (value.size() != FixedFileInfoSize) {
        throw std::runtime_error("the fixed part holds " + std::to_string(value.size()) +
                                 " bytes, not " + std::to_string(FixedFileInfoSize));
    }
    ByteReader in(value);
    FixedFileInfo info;
    // The list gives the order in which the values are stored, so it must not be rearranged.
    for (std::uint32_t* field :
         {&info.signature, &info.structVersion, &info.fileVersionMS, &info.fileVersionLS,
          &info.productVersionMS, &info.productVersionLS, &info.fileFlagsMask, &info.fileFlags,
          &info.fileOS, &info.fileType, &info.fileSubtype, &info.fileDateMS, &info.fileDateLS}) {
        *field = in.ReadU32();
    }
    if (info.signature != FixedFileInfoSignature) {
        throw std::runtime_error("the fixed part has not the signature FEEF04BD");
    }
    return info;
}

} // namespace vorla::testing
