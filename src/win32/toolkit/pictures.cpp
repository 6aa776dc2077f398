// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/pictures.h"

#include "runtime/exceptions.h"
#include "win32/toolkit/com_scope.h"

#include <cstring>
#include <objbase.h>
#include <string>
#include <utility>
#include <wincodec.h>

// <windows.h> names its own FindResource; the program's lookup is the one meant here.
#undef FindResource

namespace vorla::win32 {
namespace {

// One reference to a COM object, released with the holder.
template <class Interface> class TComRef {
public:
    TComRef() = default;
    ~TComRef() { Reset(); }
    TComRef(const TComRef&) = delete;
    TComRef& operator=(const TComRef&) = delete;

    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }
    // Hands out the raw pointer for a creating call to fill. The holder must be empty at that
    // moment, since a reference already held would be overwritten without being released;
    // OpenDecoder calls Reset() between its two attempts for this reason.
    Interface** Put() { return &object_; }
    void Reset() {
        if (object_ != nullptr) {
            object_->Release();
            object_ = nullptr;
        }
    }

private:
    Interface* object_ = nullptr;
};

bool IsJpeg(ResourceBytes bytes) {
    // The size is tested first, so shorter or empty input is turned down before a byte is read.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The decoder of the picture in `stream`. Left to itself, WIC finds it by reading the description
// of every decoder installed, which under Wine costs several times the decoding of a window
// picture; a JPEG file, as the window pictures are, goes to the system's JPEG decoder at once.
// Anything else, or bytes that decoder turns down, goes through WIC's search.
bool OpenDecoder(IWICImagingFactory& factory, IWICStream& stream, ResourceBytes bytes,
                 TComRef<IWICBitmapDecoder>& decoder) {
    if (IsJpeg(bytes)) {
        if (SUCCEEDED(CoCreateInstance(CLSID_WICJpegDecoder, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IWICBitmapDecoder,
                                       reinterpret_cast<void**>(decoder.Put()))) &&
            SUCCEEDED(decoder->Initialize(&stream, WICDecodeMetadataCacheOnDemand))) {
            return true;
        }
        // The decoder may have been created and then have refused the bytes. Its reference goes
        // before Put() is used again below, and the stream returns to its start because the failed
        // attempt may have read part of it.
        decoder.Reset();
        if (FAILED(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr))) {
            return false;
        }
    }
    return SUCCEEDED(factory.CreateDecoderFromStream(
        &stream, nullptr, WICDecodeMetadataCacheOnDemand, decoder.Put()));
}

// The pixels of a decoded picture, or a null bitmap when WIC cannot read the bytes.
TBitmap Decode(ResourceBytes bytes) {
    // Declared ahead of the COM references, so destroyed after them: each interface is released
    // while this scope still stands, on the early returns too.
    const TComScope com;
    TComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Put())))) {
        return {};
    }
    TComRef<IWICStream> stream;
    TComRef<IWICBitmapDecoder> decoder;
    TComRef<IWICBitmapFrameDecode> frame;
    // Made at once rather than through WICConvertBitmapSource, which first reads the
    // description of every converter installed; the conversion is the same.
    TComRef<IWICFormatConverter> converted;
    UINT width = 0;
    UINT height = 0;
    // The chain stops at the first failure, so each step may use the references filled by the
    // steps before it. The stream reads the caller's memory in place, which must therefore last
    // until the pixels are copied. The limit of 0x4000 (16384) a side keeps the largest picture at
    // 16384 * 16384 * 4 = 1073741824 bytes, which fits the 32-bit sizes used below.
    if (FAILED(factory->CreateStream(stream.Put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                            static_cast<DWORD>(bytes.size()))) ||
        !OpenDecoder(*factory.Get(), *stream.Get(), bytes, decoder) ||
        FAILED(decoder->GetFrame(0, frame.Put())) ||
        FAILED(factory->CreateFormatConverter(converted.Put())) ||
        FAILED(converted->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converted->GetSize(&width, &height)) || width == 0 || height == 0 ||
        width > 0x4000 || height > 0x4000) {
        return {};
    }
    const BITMAPINFO info = TopDown32(static_cast<int>(width), static_cast<int>(height));
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return {};
    }
    // The picture takes over the bitmap before the pixels are copied, so the failure return below
    // frees it. `bits` points into the bitmap's own memory and is not freed separately.
    TBitmap picture(bitmap, static_cast<int>(width), static_cast<int>(height));
    // Rows of 32-bit pixels need no padding: a width of 100 gives 400 bytes.
    const UINT stride = width * 4;
    if (FAILED(converted->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        return {};
    }
    return picture;
}

} // namespace

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, the order in which WIC's CopyPixels
    // writes the rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

TBitmap::~TBitmap() {
    if (handle_ != nullptr) {
        DeleteObject(handle_);
    }
}

// The source is left with a null handle, so its destructor frees nothing and the bitmap keeps a
// single owner.
TBitmap::TBitmap(TBitmap&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr))
    , width_(other.width_)
    , height_(other.height_) {}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    // Without this test, assigning a picture to itself would delete its bitmap and then keep the
    // dead handle.
    if (this != &other) {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
        handle_ = std::exchange(other.handle_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void TBitmap::Draw(HDC dc, int x, int y) const {
    if (handle_ == nullptr) {
        return;
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, handle_);
    BitBlt(dc, x, y, width_, height_, source, 0, 0, SRCCOPY);
    // The bitmap must leave the device context before that goes: GDI does not delete a bitmap that
    // is still selected, as ~TBitmap() will want to do.
    SelectObject(source, old);
    DeleteDC(source);
}

void TBitmap::Draw(HDC dc, int x, int y, int width, int height) const {
    // At its own size the picture takes the plain copy, which leaves the pixels unsmoothed and the
    // stretch mode of `dc` untouched.
    if (width == width_ && height == height_) {
        Draw(dc, x, y);
        return;
    }
    if (handle_ == nullptr) {
        return;
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, handle_);
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    POINT oldOrigin{};
    SetBrushOrgEx(dc, 0, 0, &oldOrigin); // as HALFTONE asks
    StretchBlt(dc, x, y, width, height, source, 0, 0, width_, height_, SRCCOPY);
    // The caller's brush origin and stretch mode are put back, so later drawing on `dc` is not
    // affected.
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    SetStretchBltMode(dc, oldMode);
    SelectObject(source, old);
    DeleteDC(source);
}

TBitmap LoadPicture(std::string_view name) {
    TBitmap picture = Decode(FindResource(name, ResourceType::RCData));
    if (picture.Empty()) {
        throw Exception("Image " + std::string(name) + " illisible");
    }
    return picture;
}

HBITMAP BitmapOfBytes(ResourceBytes bytes) {
    std::size_t offset = 0;
    // A bare bitmap starts with its header's size instead, 40 for the plain header, so its first
    // bytes are 0x28 and 0x00.
    if (bytes.size() >= sizeof(BITMAPFILEHEADER) && bytes[0] == 'B' && bytes[1] == 'M') {
        offset = sizeof(BITMAPFILEHEADER);
    }
    if (bytes.size() < offset + sizeof(BITMAPINFOHEADER)) {
        return nullptr;
    }
    BITMAPINFOHEADER header{};
    // Copied out because the header may lie unaligned in the bytes, for instance 14 bytes in,
    // after a file header.
    std::memcpy(&header, bytes.data() + offset, sizeof header);
    // A negative height (rows stored top first) is accepted. The bounds on both sides make it safe
    // to negate and keep the size computed below from overflowing.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biWidth > 0x4000 || header.biHeight > 0x4000 || header.biHeight < -0x4000 ||
        header.biPlanes != 1 || header.biCompression != BI_RGB ||
        (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8 &&
         header.biBitCount != 24 && header.biBitCount != 32)) {
        return nullptr;
    }
    // Palette entries: a `biClrUsed` of 0 means the full palette, 16 colours at 4 bits or 256 at
    // 8. The 24-bit and 32-bit forms count none.
    const std::size_t colours =
        header.biBitCount <= 8
            ? (header.biClrUsed != 0 ? header.biClrUsed : (std::size_t{1} << header.biBitCount))
            : 0;
    // Each row is padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 units, so 32 bytes rather than 30.
    const std::size_t rowBytes =
        ((static_cast<std::size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    const auto rows =
        static_cast<std::size_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    // The pixels are taken to follow the palette directly: in a BMP file with a plain header and
    // 256 colours, at 14 + 40 + 1024 = 1078.
    const std::size_t bitsAt = offset + header.biSize + colours * sizeof(RGBQUAD);
    // The size is compared with `bitsAt` before the subtraction, which would otherwise wrap around
    // on short input.
    if (colours > 256 || bytes.size() < bitsAt || bytes.size() - bitsAt < rowBytes * rows) {
        return nullptr;
    }
    // The header and palette are handed over as a BITMAPINFO of their own (aligned).
    std::string info(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(bitsAt));
    reinterpret_cast<BITMAPINFOHEADER*>(info.data())->biSize = sizeof(BITMAPINFOHEADER);
    // A longer header is cut to its first 40 bytes and the palette moved up behind it, where the
    // size just written says it begins. `header` still holds the original size, which locates the
    // palette in the source.
    std::string headerOnly = info.substr(0, sizeof(BITMAPINFOHEADER)) +
                             info.substr(header.biSize, colours * sizeof(RGBQUAD));
    const HDC screen = GetDC(nullptr);
    // Made for the screen's device context, so the bitmap takes the screen's colour format
    // whatever the depth of the bytes. The caller owns it and frees it with DeleteObject.
    const HBITMAP bitmap =
        CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(headerOnly.data()),
                       CBM_INIT, bytes.data() + bitsAt,
                       reinterpret_cast<const BITMAPINFO*>(headerOnly.data()), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

namespace {

// `strip` scaled, smoothed, to `width` x `height`; `strip` itself is freed.
HBITMAP ScaledStrip(HBITMAP strip, int width, int height) {
    BITMAP info{};
    GetObjectW(strip, sizeof info, &info);
    const HDC screen = GetDC(nullptr);
    // Made from the screen's context, because a fresh memory context holds a monochrome bitmap and
    // would yield a monochrome copy.
    const HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HDC from = CreateCompatibleDC(nullptr);
    const HDC to = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFrom = SelectObject(from, strip);
    const HGDIOBJ oldTo = SelectObject(to, scaled);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    DeleteObject(strip);
    return scaled;
}

} // namespace

TGlyph::TGlyph(std::string_view name, int count, int dpi) {
    HBITMAP strip = nullptr;
    try {
        strip = BitmapOfBytes(FindResource(name, ResourceType::Bitmap));
    } catch (const Exception&) {
        return; // no glyph: the button shows its caption only
    }
    if (strip == nullptr || count < 1) {
        return;
    }
    BITMAP info{};
    GetObjectW(strip, sizeof info, &info);
    // The division drops a remainder: a strip 37 wide with 2 images gives images 18 wide.
    width_ = info.bmWidth / count;
    height_ = info.bmHeight;
    if (dpi != 96 && width_ > 0) {
        // One image is scaled first and the strip is then made `count` times that width, so the
        // images still meet on whole pixels. At 144 dpi, two images of 16 x 16 become 24 x 24
        // each, in a strip of 48 x 24.
        width_ = MulDiv(width_, dpi, 96);
        height_ = MulDiv(height_, dpi, 96);
        strip = ScaledStrip(strip, width_ * count, height_);
    }
    if (width_ > 0) {
        // The ground is the colour of the bottom-left pixel.
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, strip);
        // Read after any scaling, so that the colour is one the strip now holds; y counts down
        // from the top, hence `height_ - 1`.
        const COLORREF ground = GetPixel(dc, 0, height_ - 1);
        // The strip must be out of the device context before the image list reads it and before it
        // is deleted.
        SelectObject(dc, old);
        DeleteDC(dc);
        images_ = ImageList_Create(width_, height_, ILC_COLOR24 | ILC_MASK, count, 0);
        if (images_ != nullptr && ImageList_AddMasked(images_, strip, ground) < 0) {
            ImageList_Destroy(images_);
            // A null list is what makes Empty() true and Draw() do nothing; the width and height
            // keep their values.
            images_ = nullptr;
        }
    }
    // The image list holds its own copy of the images, so the strip is no longer needed.
    DeleteObject(strip);
}

TGlyph::~TGlyph() {
    if (images_ != nullptr) {
        ImageList_Destroy(images_);
    }
}

void TGlyph::Draw(HDC dc, int index, int x, int y) const {
    if (images_ != nullptr) {
        ImageList_Draw(images_, index, dc, x, y, ILD_TRANSPARENT);
    }
}

} // namespace vorla::win32
