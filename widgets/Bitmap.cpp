/*
 * Decodes BMP data into 32-bit pixels and writes pixels back as a 24-bit BMP. Loading runs in a
 * fixed order: readHeader extracts the fields, checkHeader rejects unsupported ones and fills in
 * defaults, and readPalette builds the colour table. Run-length data then goes through decodeRle,
 * other data through pixelAt row by row. The decoders rely on the limits checkHeader has enforced,
 * so it must run before them.
 */
#include "widgets/Bitmap.h"

#include "widgets/GraphicError.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kMaxPixels = 32LL * 1024 * 1024; // 128 MB of pixels: larger pictures are refused

uint32_t u16(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t u32(const unsigned char* p)
{
    return u16(p) | u16(p + 2) << 16;
}

// Header fields in one form for both header sizes. paletteCount and masks are final only after
// checkHeader has applied the defaults.
struct Header {
    int64_t width = 0;
    int64_t height = 0; // positive
    bool topDown = false;
    int bpp = 0;
    uint32_t compression = 0;
    uint32_t masks[3] = { 0, 0, 0 };
    size_t paletteOffset = 0;
    size_t paletteEntrySize = 4;
    size_t paletteCount = 0;
    size_t dataOffset = 0;
};

// Extracts the channel of a bit-field mask, scaled to 0..255.
uint8_t channel(uint32_t value, uint32_t mask)
{
    // Besides giving 0 for an absent channel, this keeps the shift loop below from running forever
    // on an empty mask.
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    // For mask 0x7C00 the shift is 10 and max is 31, so a stored 16 becomes 16 * 255 / 31 = 131
    // and 31 becomes 255.
    uint32_t max = mask >> shift;
    return uint8_t(((value & mask) >> shift) * 255 / max);
}

Header readHeader(const unsigned char* d, size_t size)
{
    // 26 bytes are the 14-byte file header plus the smallest info header, 12 bytes, so the reads
    // in that branch stay inside the data.
    if (size < 26 || d[0] != 'B' || d[1] != 'M')
        throw EInvalidGraphic("Bitmap image is not valid");
    Header h;
    h.dataOffset = u32(d + 10);
    uint32_t infoSize = u32(d + 14);
    if (infoSize == 12) {
        // The 12-byte header has 16-bit dimensions, three-byte palette entries and no compression
        // field, so compression keeps its default 0.
        h.width = u16(d + 18);
        h.height = int16_t(u16(d + 20));
        h.bpp = int(u16(d + 24));
        h.paletteEntrySize = 3;
    } else if (infoSize >= 40 && size >= 14 + 40) {
        h.width = int32_t(u32(d + 18));
        h.height = int32_t(u32(d + 22));
        h.bpp = int(u16(d + 28));
        h.compression = u32(d + 30);
        h.paletteCount = u32(d + 46);
        if (h.compression == 3 && size >= 14 + 40 + 12) // the masks follow the 40-byte header
            for (int i = 0; i < 3; ++i)
                h.masks[i] = u32(d + 54 + 4 * i);
    } else {
        throw EInvalidGraphic("Bitmap image is not valid");
    }
    h.paletteOffset = 14 + infoSize;
    if (h.height < 0) {
        h.topDown = true;
        // The field has 64 bits, so even the lowest 32-bit height can be negated without overflow.
        h.height = -h.height;
    }
    return h;
}

void checkHeader(Header& h, size_t size)
{
    bool depthOk = h.bpp == 1 || h.bpp == 4 || h.bpp == 8 || h.bpp == 16 || h.bpp == 24 || h.bpp == 32;
    // Both sizes are known to be positive before they are multiplied, and the 64-bit product of
    // two 32-bit values cannot overflow.
    if (!depthOk || h.width <= 0 || h.height <= 0 || h.width * h.height > kMaxPixels)
        throw EInvalidGraphic("Bitmap image is not valid");
    bool rle = (h.compression == 1 && h.bpp == 8) || (h.compression == 2 && h.bpp == 4);
    if (h.compression != 0 && !rle && !(h.compression == 3 && (h.bpp == 16 || h.bpp == 32)))
        throw EInvalidGraphic("Unsupported bitmap compression");
    // decodeRle assumes bottom-up rows, so a top-down picture is refused here.
    if (rle && h.topDown)
        throw EInvalidGraphic("Bitmap image is not valid");
    if (h.compression == 0 && h.bpp == 16) {
        // Uncompressed 16-bit pixels carry no masks, so five bits per channel are assumed and
        // pixelAt can treat both kinds alike.
        h.masks[0] = 0x7C00;
        h.masks[1] = 0x03E0;
        h.masks[2] = 0x001F;
    }
    if (h.bpp > 8)
        h.paletteCount = 0; // a colour table beside true colour pixels is not used
    else if (h.paletteCount == 0 || h.paletteCount > (1u << h.bpp))
        h.paletteCount = size_t(1) << h.bpp;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    int64_t stride = ((h.width * h.bpp + 31) / 32) * 4;
    // The length of run-length data is not known beforehand, so two bytes suffice here and
    // decodeRle checks its own reads. For other data this test is what keeps the row reads in
    // loadFromMemory inside the input.
    int64_t needed = rle ? 2 : stride * h.height;
    // The offset is compared first because the unsigned subtraction would wrap if it were larger
    // than size.
    if (h.dataOffset > size || int64_t(size - h.dataOffset) < needed)
        throw EInvalidGraphic("Bitmap image is truncated");
}

// Run-length encoded 8- or 4-bit pixels into palette indexes, bottom row first. Pixels the
// data never reaches keep index 0; data that runs past the picture is cut off.
std::vector<uint8_t> decodeRle(const unsigned char* d, size_t size, const Header& h)
{
    const int64_t w = h.width, ht = h.height;
    std::vector<uint8_t> index(size_t(w * ht), 0);
    int64_t x = 0, y = 0;
    // Stores at the flipped row, so the result has its top row first. x advances even past the
    // right edge, where the value is dropped instead of wrapping to the next row.
    auto put = [&](uint8_t value) {
        if (x < w && y < ht)
            index[size_t((ht - 1 - y) * w + x)] = value;
        ++x;
    };
    const bool four = h.bpp == 4;
    for (size_t at = h.dataOffset; at + 1 < size && y < ht;) {
        uint8_t count = d[at], value = d[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(four ? uint8_t(i % 2 ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) {
            // A zero count introduces an escape: 0 ends the row, 1 ends the picture, 2 moves the
            // position by the next two bytes, and larger values announce that many literal pixels.
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 1 >= size)
                break;
            x += d[at];
            y += d[at + 1];
            at += 2;
        } else {
            size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > size)
                break;
            for (int i = 0; i < value; ++i)
                put(four ? uint8_t(i % 2 ? d[at + size_t(i / 2)] & 0x0F : d[at + size_t(i / 2)] >> 4)
                         : d[at + size_t(i)]);
            // Literal data is padded to an even length: five 4-bit pixels take 3 bytes, and at
            // moves by 4.
            at += bytes + (bytes & 1);
        }
    }
    return index;
}

std::array<uint32_t, 256> readPalette(const unsigned char* d, size_t size, const Header& h)
{
    std::array<uint32_t, 256> palette {};
    // Entries the data does not supply stay opaque black, so an index without a colour is still
    // valid.
    palette.fill(0xFF000000);
    for (size_t i = 0; i < h.paletteCount; ++i) {
        size_t at = h.paletteOffset + i * h.paletteEntrySize;
        if (at + 3 > size)
            break;
        // The file stores blue, green, red; the result has alpha on top, then red, green and blue.
        palette[i] = 0xFF000000u | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 1]) << 8 | d[at];
    }
    return palette;
}

uint32_t pixelAt(const unsigned char* row, int64_t x, const Header& h, const std::array<uint32_t, 256>& palette)
{
    switch (h.bpp) {
    case 1:
        // The leftmost pixel is in the highest bit: x = 10 reads byte 1 shifted right by 5.
        return palette[(row[x / 8] >> (7 - x % 8)) & 1];
    case 4:
        return palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F];
    case 8:
        return palette[row[x]];
    case 24:
        return 0xFF000000u | uint32_t(row[x * 3 + 2]) << 16 | uint32_t(row[x * 3 + 1]) << 8 | row[x * 3];
    case 16: {
        uint32_t v = u16(row + x * 2);
        return 0xFF000000u | uint32_t(channel(v, h.masks[0])) << 16 | uint32_t(channel(v, h.masks[1])) << 8
            | channel(v, h.masks[2]);
    }
    default: {
        uint32_t v = u32(row + x * 4);
        // Without masks the fourth byte is ignored and the pixel is made opaque.
        if (h.compression != 3)
            return 0xFF000000u | (v & 0xFFFFFF);
        return 0xFF000000u | uint32_t(channel(v, h.masks[0])) << 16 | uint32_t(channel(v, h.masks[1])) << 8
            | channel(v, h.masks[2]);
    }
    }
}

} // namespace

void TBitmap::loadFromMemory(const unsigned char* data, size_t size)
{
    // Cleared before parsing, so a load that throws leaves an empty bitmap, not the previous
    // picture.
    m_pixels = PixelBuffer();
    m_cache = PixelBuffer();
    if (!data)
        throw EInvalidGraphic("Bitmap image is not valid");
    Header h = readHeader(data, size);
    checkHeader(h, size);
    std::array<uint32_t, 256> palette = readPalette(data, size, h);
    if (h.compression == 1 || h.compression == 2) {
        std::vector<uint8_t> index = decodeRle(data, size, h);
        PixelBuffer out(int(h.width), int(h.height));
        // decodeRle has already flipped the rows, so they are copied straight.
        for (int64_t y = 0; y < h.height; ++y)
            for (int64_t x = 0; x < h.width; ++x)
                out.setPixel(int(x), int(y), palette[index[size_t(y * h.width + x)]]);
        m_pixels = std::move(out);
        return;
    }
    int64_t stride = ((h.width * h.bpp + 31) / 32) * 4;
    PixelBuffer out(int(h.width), int(h.height));
    for (int64_t y = 0; y < h.height; ++y) {
        // Bottom-up files store the last row first: with height 3, y = 0 reads stored row 2.
        const unsigned char* row = data + h.dataOffset + size_t(stride * (h.topDown ? y : h.height - 1 - y));
        uint32_t* dest = out.row(int(y));
        for (int64_t x = 0; x < h.width; ++x)
            dest[x] = pixelAt(row, x, h, palette);
    }
    m_pixels = std::move(out);
}

void TBitmap::setPixels(PixelBuffer pixels)
{
    m_pixels = std::move(pixels);
    // draw() hands the cache to stretchPixels together with the pixels, so it is reset whenever
    // they change.
    m_cache = PixelBuffer();
}

void TBitmap::draw(PixelBuffer& buffer, const TRect& dest, const TRect& clip) const
{
    stretchPixels(m_pixels, m_cache, buffer, dest, clip);
}

std::vector<unsigned char> TBitmap::saveToMemory() const
{
    const int w = m_pixels.width(), h = m_pixels.height();
    const size_t stride = (size_t(w) * 3 + 3) / 4 * 4;
    // The zero fill supplies the row padding and the header fields not set below, among them
    // compression 0.
    std::vector<unsigned char> out(54 + stride * size_t(h), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + size_t(i)] = (unsigned char)(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    // A positive height marks the rows as bottom-up, which matches the order of the loop below.
    put32(22, uint32_t(h));
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < h; ++y) {
        unsigned char* row = out.data() + 54 + stride * size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint32_t p = m_pixels.pixel(x, y);
            // Writes blue, green, red and drops the alpha byte, so transparency does not survive
            // saving.
            row[x * 3] = (unsigned char)p;
            row[x * 3 + 1] = (unsigned char)(p >> 8);
            row[x * 3 + 2] = (unsigned char)(p >> 16);
        }
    }
    return out;
}
