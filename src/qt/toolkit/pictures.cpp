// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/pictures.h"

#include "runtime/bitmap_file.h"
#include "runtime/exceptions.h"
#include "runtime/little_endian.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace vorla::qt {
namespace {

ResourceBytes Bytes(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// Windows keeps bitmap resources without the 14-byte file header that Qt's BMP reader wants;
// rebuild it from the info header when it is missing.
QByteArray WithBitmapFileHeader(const QByteArray& dib) {
    if (dib.startsWith("BM")) {
        return dib;
    }
    const auto header = BitmapFileHeader(Bytes(dib));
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

// One image of an icon file: a bitmap without its file header, twice as high as the icon, its
// colours below a 1-bit mask whose set bits are transparent. Null when it is another kind.
QImage DecodeIconImage(QByteArray dib) {
    constexpr qsizetype InfoHeader = 40;
    if (dib.size() < InfoHeader || ReadLE(Bytes(dib), 0, 4) != InfoHeader) {
        return {};
    }
    const auto width = static_cast<qint32>(ReadLE(Bytes(dib), 4, 4));
    const auto doubleHeight = static_cast<qint32>(ReadLE(Bytes(dib), 8, 4));
    const auto bits = static_cast<int>(ReadLE(Bytes(dib), 14, 2));
    const bool uncompressed = ReadLE(Bytes(dib), 16, 4) == 0;
    if (width < 1 || width > 256 || doubleHeight < 2 || doubleHeight > 512 ||
        doubleHeight % 2 != 0 || bits < 1 || bits > 24 || !uncompressed) {
        return {};
    }
    const qint32 height = doubleHeight / 2;
    for (int i = 0; i < 4; ++i) { // the colours alone, for the bitmap reader
        dib[8 + i] = static_cast<char>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    const QByteArray file = WithBitmapFileHeader(dib);
    if (file.size() == dib.size()) {
        return {}; // no header could be made from it
    }
    const qsizetype colourStart =
        qsizetype{ReadLE(Bytes(file), 10, 4)} - (file.size() - dib.size());
    const qsizetype maskStart = colourStart + (qsizetype{width} * bits + 31) / 32 * 4 * height;
    const qsizetype maskStride = (qsizetype{width} + 31) / 32 * 4;
    if (maskStart + maskStride * height > dib.size()) {
        return {};
    }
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
    constexpr std::size_t Directory = 6;
    constexpr std::size_t Entry = 16;
    const ResourceBytes bytes = Bytes(data);
    if (bytes.size() < Directory || ReadLE(bytes, 0, 2) != 0 || ReadLE(bytes, 2, 2) != 1) {
        return {};
    }
    const std::size_t count = ReadLE(bytes, 4, 2);
    std::vector<QImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = Directory + Entry * i;
        if (entry + Entry > bytes.size()) {
            return {};
        }
        const std::size_t size = ReadLE(bytes, entry + 8, 4);
        const std::size_t offset = ReadLE(bytes, entry + 12, 4);
        if (offset > bytes.size() || size > bytes.size() - offset) {
            return {};
        }
        QImage image =
            DecodeIconImage(data.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(size)));
        if (image.isNull()) {
            return {};
        }
        images.push_back(std::move(image));
    }
    return images;
}

// The images of an icon file, one per size it holds.
std::vector<QImage> DecodeIcon(const QByteArray& data) {
    const std::vector<QImage> images = DecodeIconFile(data);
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

} // namespace vorla::qt
