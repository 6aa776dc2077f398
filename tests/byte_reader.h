// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorla::testing {

// The tests' one reader of the integers that pictures, icons and resource files are made of:
// little-endian (and, for JPEG, big-endian) values read at an offset or one after another from a
// current position. Every read is checked against the end, so that truncated bytes fail their
// test instead of being read past: a read that would run past it throws std::runtime_error
// naming the offset.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : bytes_(bytes) {}
    explicit ByteReader(std::span<const unsigned char> bytes)
        : bytes_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

    std::size_t size() const { return bytes_.size(); }

    // At an offset.
    std::uint8_t U8(std::size_t at) const {
        Need(at, 1);
        return Byte(at);
    }
    std::uint16_t U16LE(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8);
    }
    std::uint16_t U16BE(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(Byte(at) << 8 | Byte(at + 1));
    }
    std::uint32_t U32LE(std::size_t at) const {
        return static_cast<std::uint32_t>(U16LE(at)) | static_cast<std::uint32_t>(U16LE(at + 2))
                                                           << 16;
    }
    std::int32_t S32LE(std::size_t at) const { return static_cast<std::int32_t>(U32LE(at)); }
    std::string Text(std::size_t at, std::size_t count) const {
        Need(at, count);
        return std::string(bytes_.substr(at, count));
    }

    // One after another, little-endian, from the current position.
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

    std::uint8_t ReadU8() { return Advance(U8(position_), 1); }
    std::uint16_t ReadU16() { return Advance(PeekU16(), 2); }
    std::uint16_t PeekU16() const { return U16LE(position_); }
    std::uint32_t ReadU32() { return Advance(U32LE(position_), 4); }
    std::string_view ReadBytes(std::size_t count) {
        Need(position_, count);
        return Advance(bytes_.substr(position_, count), count);
    }
    // A NUL-terminated UTF-16 string; characters above 0x7F become '?'.
    std::string ReadUtf16z() {
        std::string text;
        for (std::uint16_t c = ReadU16(); c != 0; c = ReadU16()) {
            text += c < 0x80 ? static_cast<char>(c) : '?';
        }
        return text;
    }
    void Skip(std::size_t count) { static_cast<void>(ReadBytes(count)); }
    void Seek(std::size_t position) {
        if (position > bytes_.size()) {
            throw std::runtime_error("offset " + std::to_string(position) + " is past the end (" +
                                     std::to_string(bytes_.size()) + " bytes)");
        }
        position_ = position;
    }
    // Moves forward to the next multiple of `alignment` counted from `origin`, or to the end.
    void AlignTo(std::size_t alignment, std::size_t origin) {
        const std::size_t offset = (position_ - origin) % alignment;
        if (offset != 0) {
            position_ = std::min(bytes_.size(), position_ + alignment - offset);
        }
    }

private:
    std::uint8_t Byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }

    void Need(std::size_t at, std::size_t count) const {
        if (at > bytes_.size() || count > bytes_.size() - at) {
            throw std::runtime_error("need " + std::to_string(count) + " bytes at offset " +
                                     std::to_string(at) + " of " + std::to_string(bytes_.size()));
        }
    }

    template <class Value> Value Advance(Value value, std::size_t count) {
        position_ += count;
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace vorla::testing
