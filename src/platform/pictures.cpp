// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures.h"

#include "runtime/bitmap_file.h"
#include "runtime/exceptions.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace vorla::platform {
namespace {

// Windows keeps bitmap resources without the 14-byte file header that Qt's BMP reader wants;
// rebuild it from the info header when it is missing.
QByteArray WithBitmapFileHeader(const QByteArray& dib) {
    if (dib.startsWith("BM")) {
        return dib;
    }
    const auto header =
        BitmapFileHeader(ResourceBytes(reinterpret_cast<const unsigned char*>(dib.constData()),
                                       static_cast<std::size_t>(dib.size())));
    if (!header) {
        return dib;
    }
    QByteArray file(reinterpret_cast<const char*>(header->data()),
                    static_cast<qsizetype>(header->size()));
    file.append(dib);
    return file;
}

QByteArray ResourceData(std::string_view name, ResourceType type) {
    const ResourceBytes bytes = FindResource(name, type);
    // The resource bytes live as long as the program: no copy needed.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()));
}

// The format of a picture resource, named from its first bytes when they are the signature of a
// format Qt reads: the reader then loads that format's plug-in alone, instead of loading every
// image plug-in to ask each whether it knows the bytes. Null: let the reader find out.
const char* FormatFromSignature(const QByteArray& data) {
    if (data.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (data.startsWith("BM")) {
        return "bmp";
    }
    if (data.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    return nullptr;
}

// Every image of `data`; for an icon file, one per size it holds.
std::vector<QImage> DecodeAll(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A named format is read by its own reader alone; otherwise Qt would load every image
    // plug-in in turn to ask whether it reads that format.
    reader.setAutoDetectImageFormat(format == nullptr);
    reader.setDecideFormatFromContent(format == nullptr);
    std::vector<QImage> images;
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) {
            break;
        }
        QImage image = reader.read();
        if (!image.isNull()) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

// The unsigned little-endian number of `count` bytes at `at`, which the caller has checked.
std::uint32_t ReadLE(const void* at, int count) {
    const auto* bytes = static_cast<const unsigned char*>(at);
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// One image of an icon file: a bitmap without its file header, twice as high as the icon, its
// colours below a 1-bit mask whose set bits are transparent. Null when it is another kind.
QImage DecodeIconImage(QByteArray dib) {
    constexpr qsizetype InfoHeader = 40;
    if (dib.size() < InfoHeader || ReadLE(dib.constData(), 4) != InfoHeader) {
        return {};
    }
    const auto width = static_cast<qint32>(ReadLE(dib.constData() + 4, 4));
    const auto doubleHeight = static_cast<qint32>(ReadLE(dib.constData() + 8, 4));
    const auto bits = static_cast<int>(ReadLE(dib.constData() + 14, 2));
    const bool uncompressed = ReadLE(dib.constData() + 16, 4) == 0;
    if (width < 1 || width > 256 || doubleHeight < 2 || doubleHeight > 512 ||
        doubleHeight % 2 != 0 || bits < 1 || bits > 24 || !uncompressed) {
        return {};
    }
    const qint32 height = doubleHeight / 2;
    for (int i = 0; i < 4; ++i) { // the colours alone, for the bitmap reader
        dib[8 + i] = static_cast<char>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    const auto header =
        BitmapFileHeader(ResourceBytes(reinterpret_cast<const unsigned char*>(dib.constData()),
                                       static_cast<std::size_t>(dib.size())));
    if (!header) {
        return {};
    }
    const qsizetype colourStart = qsizetype{ReadLE(header->data() + 10, 4)} - 14;
    const qsizetype maskStart = colourStart + (qsizetype{width} * bits + 31) / 32 * 4 * height;
    const qsizetype maskStride = (qsizetype{width} + 31) / 32 * 4;
    if (maskStart + maskStride * height > dib.size()) {
        return {};
    }
    QByteArray file(reinterpret_cast<const char*>(header->data()),
                    static_cast<qsizetype>(header->size()));
    file.append(dib);
    const std::vector<QImage> colours = DecodeAll(file, "bmp");
    if (colours.empty() || colours.front().size() != QSize(width, height)) {
        return {};
    }
    // Transparent pixels are transparent black, as Qt's icon reader leaves them.
    QImage image = colours.front().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (qint32 y = 0; y < height; ++y) {
        const qsizetype row = maskStart + maskStride * (height - 1 - y); // bottom row first
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x) {
            if ((static_cast<unsigned char>(dib[row + x / 8]) & (0x80U >> (x % 8))) != 0) {
                line[x] = 0;
            }
        }
    }
    return image;
}

// The images of an icon file, read with Qt's own bitmap reader: the program's icon is read at
// start-up, which would otherwise load Qt's icon plug-in for one small image. Empty when the
// file holds an image of another kind (a PNG, or colours with their own transparency), which
// is then left to that plug-in.
std::vector<QImage> DecodeIconFile(const QByteArray& data) {
    constexpr qsizetype Directory = 6;
    constexpr qsizetype Entry = 16;
    if (data.size() < Directory || ReadLE(data.constData(), 2) != 0 ||
        ReadLE(data.constData() + 2, 2) != 1) {
        return {};
    }
    const qsizetype count = ReadLE(data.constData() + 4, 2);
    std::vector<QImage> images;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = Directory + Entry * i;
        if (entry + Entry > data.size()) {
            return {};
        }
        const qsizetype size = ReadLE(data.constData() + entry + 8, 4);
        const qsizetype offset = ReadLE(data.constData() + entry + 12, 4);
        if (offset > data.size() || size > data.size() - offset) {
            return {};
        }
        QImage image = DecodeIconImage(data.mid(offset, size));
        if (image.isNull()) {
            return {};
        }
        images.push_back(std::move(image));
    }
    return images;
}

// The images of an icon file, one per size it holds.
std::vector<QImage> DecodeIcon(const QByteArray& data) {
    std::vector<QImage> images = DecodeIconFile(data);
    return images.empty() ? DecodeAll(data, "ico") : images;
}

QImage Largest(const std::vector<QImage>& images) {
    QImage best;
    for (const QImage& image : images) {
        if (image.width() * image.height() > best.width() * best.height()) {
            best = image;
        }
    }
    return best;
}

} // namespace

QImage LoadPicture(std::string_view name, ResourceType type) {
    const QByteArray data = ResourceData(name, type);
    QImage image;
    switch (type) {
    case ResourceType::Bitmap:
        image = Largest(DecodeAll(WithBitmapFileHeader(data), "bmp"));
        break;
    case ResourceType::Icon:
        image = Largest(DecodeIcon(data));
        break;
    case ResourceType::RCData:
        image = Largest(DecodeAll(data, FormatFromSignature(data)));
        break;
    }
    if (image.isNull()) {
        throw vorla::Exception("Image " + std::string(name) + " illisible");
    }
    return image;
}

QImage GlyphImage(const QImage& strip, int count, int index) {
    if (strip.isNull() || count < 1 || index < 0 || index >= count) {
        return {};
    }
    const int width = strip.width() / count;
    QImage glyph =
        strip.copy(index * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = strip.pixel(0, strip.height() - 1) | 0xFF000000u;
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if ((line[x] | 0xFF000000u) == ground) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return glyph;
}

QIcon LoadGlyph(std::string_view name, int count) {
    QImage strip;
    try {
        strip = LoadPicture(name, ResourceType::Bitmap);
    } catch (const vorla::Exception&) {
        return {};
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(GlyphImage(strip, count, 0)), QIcon::Normal);
    if (count > 1) {
        icon.addPixmap(QPixmap::fromImage(GlyphImage(strip, count, 1)), QIcon::Disabled);
    }
    return icon;
}

QIcon LoadIcon(std::string_view name) {
    QIcon icon;
    try {
        for (const QImage& image : DecodeIcon(ResourceData(name, ResourceType::Icon))) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    } catch (const vorla::Exception&) {
        return {};
    }
    return icon;
}

} // namespace vorla::platform
