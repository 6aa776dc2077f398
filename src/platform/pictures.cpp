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
        image = Largest(DecodeAll(data, "ico"));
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
        for (const QImage& image : DecodeAll(ResourceData(name, ResourceType::Icon), "ico")) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    } catch (const vorla::Exception&) {
        return {};
    }
    return icon;
}

} // namespace vorla::platform
