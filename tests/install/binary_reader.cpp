// SPDX-License-Identifier: GPL-2.0-or-later
#include "binary_reader.h"

#include <algorithm>
#include <stdexcept>

namespace vorla::testing {

// Decodes little-endian data from a byte view through one moving position. The 16-bit and 32-bit
// reads build on PeekU16, and Need is called before bytes are taken, so a failed check throws
// before the position passes the end. The position stays at or below the buffer size; Remaining
// relies on that, since its unsigned subtraction would otherwise wrap.
void BinaryReader::Need(std::size_t count) const {
    if (count > Remaining()) {
        throw std::runtime_error("need " + std::to_string(count) + " bytes at offset " +
                                 std::to_string(position_) + ", only " +
                                 std::to_string(Remaining()) + " left");
    }
}

std::uint8_t BinaryReader::ReadU8() {
    Need(1);
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::uint16_t BinaryReader::ReadU16() {
    const std::uint16_t value = PeekU16();
    position_ += 2;
    return value;
}

std::uint16_t BinaryReader::PeekU16() const {
    Need(2);
    const auto low = static_cast<std::uint8_t>(bytes_[position_]);
    const auto high = static_cast<std::uint8_t>(bytes_[position_ + 1]);
    return static_cast<std::uint16_t>(low | (high << 8));
}

std::uint32_t BinaryReader::ReadU32() {
    const std::uint32_t low = ReadU16();
    // Separate statements fix the order, low half first. Bytes 78 56 34 12 give 0x5678, then
    // 0x1234, thus 0x12345678.
    const std::uint32_t high = ReadU16();
    return low | (high << 16);
}

std::string_view BinaryReader::ReadBytes(std::size_t count) {
    Need(count);
    // The result is a view into the caller's buffer, which must outlive it.
    const std::string_view bytes = bytes_.substr(position_, count);
    position_ += count;
    return bytes;
}

std::string BinaryReader::ReadUtf16z() {
    std::string text;
    for (std::uint16_t c = ReadU16(); c != 0; c = ReadU16()) {
        text += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return text;
}

void BinaryReader::Skip(std::size_t count) {
    Need(count);
    position_ += count;
}

void BinaryReader::Seek(std::size_t position) {
    if (position > bytes_.size()) {
        throw std::runtime_error("offset " + std::to_string(position) + " is past the end (" +
                                 std::to_string(bytes_.size()) + " bytes)");
    }
    position_ = position;
}

void BinaryReader::AlignTo(std::size_t alignment, std::size_t origin) {
    // The alignment must not be zero. At position 10 with origin 3 and alignment 4, the offset is
    // 7 % 4 = 3, so the position moves by 1 to 11.
    const std::size_t offset = (position_ - origin) % alignment;
    if (offset != 0) {
        position_ = std::min(bytes_.size(), position_ + alignment - offset);
    }
}

} // namespace vorla::testing
