// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorla::testing {

// Reads little-endian values from a byte buffer, checking every read against its end.
// Throws std::runtime_error with the offset when a read would run past it.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes)
        : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint16_t PeekU16() const;
    std::uint32_t ReadU32();
    std::string_view ReadBytes(std::size_t count);
    // A NUL-terminated UTF-16 string; characters above 0x7F become '?'.
    std::string ReadUtf16z();
    void Skip(std::size_t count);
    void Seek(std::size_t position);
    // Moves forward to the next multiple of `alignment` counted from `origin`, or to the end.
    void AlignTo(std::size_t alignment, std::size_t origin);

private:
    void Need(std::size_t count) const;

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace vorla::testing
