#include "tests/widgets/HeadlessFixture.h"

#include "widgets/GraphicError.h"
#include "widgets/JpegEncoder.h"

namespace {

PixelBuffer gradient(int w, int h)
{
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, 0xFF000000u | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | 0x40);
    return p;
}

TEST(JpegImageTest, DecodesWhatWasEncoded)
{
    std::vector<unsigned char> data = encodeJpeg(gradient(64, 48), 95);
    TJPEGImage jpeg;
    jpeg.loadFromMemory(data.data(), data.size());
    EXPECT_EQ(jpeg.width(), 64);
    EXPECT_EQ(jpeg.height(), 48);
    uint32_t p = jpeg.decoded().pixel(60, 2);
    EXPECT_GT(int(p >> 16 & 0xFF), 200);
    EXPECT_LT(int(p >> 8 & 0xFF), 40);
}

TEST(JpegImageTest, DecodesAtTheSmallestFastScaleThatCoversTheTarget)
{
    struct Case {
        int w, h, tw, th, scale;
    };
    for (Case c : { Case { 1600, 1200, 230, 230, 2 }, Case { 1600, 1200, 200, 150, 1 },
             Case { 1600, 1200, 201, 150, 2 }, Case { 1600, 1200, 401, 300, 4 }, Case { 1600, 1200, 801, 600, 8 },
             Case { 300, 300, 300, 300, 8 }, Case { 300, 300, 600, 600, 8 }, Case { 800, 600, 0, 0, 8 } })
        EXPECT_EQ(TJPEGImage::scaleFor(c.w, c.h, c.tw, c.th), c.scale) << c.w << "x" << c.h << " to " << c.tw;
    std::vector<unsigned char> data = encodeJpeg(gradient(800, 600));
    TJPEGImage jpeg;
    jpeg.setTargetSize(230, 230);
    jpeg.loadFromMemory(data.data(), data.size());
    EXPECT_EQ(jpeg.scaleEighths(), 4); // 2/8 would be 200 x 150, too low
    EXPECT_EQ(jpeg.decoded().width(), 400);
    // Drawn larger later, it decodes again finer.
    PixelBuffer screen(800, 600);
    jpeg.draw(screen, Rect(0, 0, 700, 500), screen.rect());
    EXPECT_EQ(jpeg.scaleEighths(), 8);
}

TEST(JpegImageTest, DamagedOrCutOffDataRaisesAClearErrorAndNeverAborts)
{
    std::vector<unsigned char> good = encodeJpeg(gradient(32, 32));
    std::vector<unsigned char> big = encodeJpeg(gradient(400, 400));
    std::vector<std::vector<unsigned char>> bad = {
        {}, { 0xFF, 0xD8 }, std::vector<unsigned char>(good.begin(), good.begin() + 20), { 'B', 'M', 0, 0 },
        std::vector<unsigned char>(big.begin(), big.begin() + long(big.size() / 2)), // cut in the middle of the scans
        std::vector<unsigned char>(big.begin(), big.end() - 2),                      // only the end marker missing
    };
    for (const auto& data : bad) {
        TJPEGImage jpeg;
        try {
            jpeg.loadFromMemory(data.data(), data.size());
            ADD_FAILURE() << "no error for " << data.size() << " bytes";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos);
            EXPECT_TRUE(jpeg.isEmpty());
        }
    }
}

// The size limit counts the decoded pixels: a photo above it decodes at a scale below it, and
// drawing it larger keeps the coarser pixels rather than passing the limit.
TEST(JpegImageTest, TheSizeLimitAppliesToTheDecodedSize)
{
    std::vector<unsigned char> huge = encodeFlatJpeg(8200, 4100, 0xFF336699, 50); // 33.6 Mpx
    TJPEGImage full;
    EXPECT_THROW(full.loadFromMemory(huge.data(), huge.size()), EInvalidGraphic);
    TJPEGImage small;
    small.setTargetSize(1000, 500);
    ASSERT_NO_THROW(small.loadFromMemory(huge.data(), huge.size()));
    EXPECT_EQ(small.scaleEighths(), 1);
    EXPECT_EQ(small.width(), 8200);
    PixelBuffer screen(200, 200);
    small.draw(screen, Rect(0, 0, 4200, 2100), screen.rect());
    EXPECT_EQ(small.scaleEighths(), 4); // 4100 x 2050; 8/8 would pass the limit
    EXPECT_EQ(screen.pixel(100, 100) & 0xFFF0F0F0u, 0xFF306090u);
}

TEST(BitmapTest, RoundTripsAndReadsPalettedBitmaps)
{
    TBitmap original;
    original.setPixels(gradient(7, 5));
    std::vector<unsigned char> file = original.saveToMemory();
    TBitmap copy;
    copy.loadFromMemory(file.data(), file.size());
    ASSERT_EQ(copy.width(), 7);
    EXPECT_EQ(copy.pixels().pixel(6, 4), original.pixels().pixel(6, 4));

    // A 2 x 2 one-bit bitmap, top-down, palette black and red.
    std::vector<unsigned char> mono(62 + 8, 0);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            mono[at + size_t(i)] = (unsigned char)(v >> (8 * i));
    };
    mono[0] = 'B';
    mono[1] = 'M';
    put(10, 62);
    put(14, 40);
    put(18, 2);
    put(22, uint32_t(-2));
    mono[26] = 1;
    mono[28] = 1;
    put(58, 0x00FF0000); // palette entry 1: red (B, G, R, 0)
    mono[62] = 0x80;     // row 0: red, black
    mono[66] = 0x40;     // row 1: black, red
    TBitmap bmp;
    bmp.loadFromMemory(mono.data(), mono.size());
    EXPECT_EQ(bmp.pixels().colorAt(0, 0), clRed);
    EXPECT_EQ(bmp.pixels().colorAt(1, 0), clBlack);
    EXPECT_EQ(bmp.pixels().colorAt(1, 1), clRed);
}

TEST(BitmapTest, RunLengthEncodedBitmaps)
{
    // 4 x 2, eight bits, palette 0 black, 1 red, 2 blue. Bottom row: a run of three reds and
    // a blue; top row: literally blue, red, blue, then the end of the picture (the rest stays 0).
    std::vector<unsigned char> file(54 + 12, 0);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + size_t(i)] = (unsigned char)(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(10, 66);
    put(14, 40);
    put(18, 4);
    put(22, 2);
    file[26] = 1;
    file[28] = 8;
    put(30, 1);
    put(46, 3);
    put(58, 0x00FF0000); // red
    put(62, 0x000000FF); // blue
    const unsigned char pixels[] = { 3, 1, 1, 2, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1 };
    file.insert(file.end(), std::begin(pixels), std::end(pixels));
    put(10, 54 + 12);
    TBitmap bmp;
    bmp.loadFromMemory(file.data(), file.size());
    EXPECT_EQ(bmp.pixels().colorAt(0, 1), clRed);
    EXPECT_EQ(bmp.pixels().colorAt(3, 1), clBlue);
    EXPECT_EQ(bmp.pixels().colorAt(0, 0), clBlue);
    EXPECT_EQ(bmp.pixels().colorAt(1, 0), clRed);
    EXPECT_EQ(bmp.pixels().colorAt(2, 0), clBlue);
    EXPECT_EQ(bmp.pixels().colorAt(3, 0), clBlack);
    // A run past the end of its row is cut off, not written elsewhere.
    file[file.size() - 14] = 200;
    EXPECT_NO_THROW(bmp.loadFromMemory(file.data(), file.size()));
}

TEST(BitmapTest, DamagedBitmapsRaiseInvalidGraphic)
{
    TBitmap good;
    good.setPixels(gradient(16, 16));
    std::vector<unsigned char> file = good.saveToMemory();
    std::vector<unsigned char> truncated(file.begin(), file.begin() + 100);
    std::vector<unsigned char> hugeSize = file;
    hugeSize[18] = 0xFF;
    hugeSize[19] = 0xFF;
    hugeSize[20] = 0xFF;
    std::vector<unsigned char> rle = file; // run-length encoding claimed for 24-bit pixels
    rle[30] = 1;
    std::vector<unsigned char> depth = file;
    depth[28] = 7;
    std::vector<unsigned char> hugePalette = file; // true colour with a colour count claimed
    hugePalette[46] = 0xFF;
    hugePalette[47] = 0xFF;
    TBitmap survivor;
    EXPECT_NO_THROW(survivor.loadFromMemory(hugePalette.data(), hugePalette.size()));
    for (const auto& data :
        { std::vector<unsigned char> {}, truncated, hugeSize, rle, depth, std::vector<unsigned char> { 'B', 'M' } }) {
        TBitmap bmp;
        EXPECT_THROW(bmp.loadFromMemory(data.data(), data.size()), EInvalidGraphic);
        EXPECT_TRUE(bmp.isEmpty());
    }
}

TEST(ImageTest, StretchedAndCentredPlacement)
{
    TImage image(nullptr);
    image.setBounds(0, 0, 200, 100);
    auto& bmp = image.picture().replaceWith<TBitmap>();
    bmp.setPixels(gradient(50, 50));
    EXPECT_EQ(image.destRect(), Bounds(0, 0, 50, 50));
    image.setCenter(true);
    EXPECT_EQ(image.destRect(), Bounds(75, 25, 50, 50));
    image.setStretch(true);
    EXPECT_EQ(image.destRect(), Bounds(0, 0, 200, 100));
    image.setProportional(true);
    EXPECT_EQ(image.destRect(), Bounds(50, 0, 100, 100));
}

} // namespace
