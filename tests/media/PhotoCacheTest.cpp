#include "media/PhotoCache.h"
#include "media/Media.h"

#include "tests/common/TempDir.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/GraphicError.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Image.h"
#include "widgets/JpegEncoder.h"
#include "widgets/JpegImage.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::vector<unsigned char> jpegOf(uint32_t color, int w = 200, int h = 150)
{
    return encodeJpeg(PixelBuffer(w, h, 0xFF000000u | color));
}

const TJPEGImage& jpegIn(TImage& image)
{
    return dynamic_cast<const TJPEGImage&>(*image.picture().graphic());
}

class PhotoCacheTest : public ::testing::Test {
protected:
    PhotoCacheTest()
        : m_scope(headless)
    {
        PhotoCache::shared().clear();
    }
    ~PhotoCacheTest() override { PhotoCache::shared().clear(); }

    // An archive at path with one photo of that colour and a broken one.
    void writeArchive(const std::string& path, uint32_t color)
    {
        ArchiveWriter writer;
        writer.add("fot\\kot.jpg", jpegOf(color));
        writer.add("fot\\zepsute.jpg", std::string_view("not a jpeg at all"));
        writer.add("fot\\puste.jpg", std::string_view(""));
        writer.writeFile(path);
    }

    std::unique_ptr<TImage> image(int size)
    {
        auto result = std::make_unique<TImage>(nullptr);
        result->setBounds(0, 0, size, size);
        result->setStretch(true);
        return result;
    }

    HeadlessBackend headless;
    TempDir dir;

private:
    BackendScope m_scope;
};

// A photo shown again at the same size shares the pixels decoded the first time, in single
// and batch loads alike; at another size it is decoded for that size.
TEST_F(PhotoCacheTest, APhotoShownAgainIsNotDecodedAgain)
{
    writeArchive(dir.file("a.dat"), 0x3366CC);
    RESDATFILE file(dir.file("a.dat"));
    int32_t kot = file.FindEntry("fot\\kot.jpg");
    auto first = image(60), again = image(60), batch = image(60), larger = image(150);
    int64_t hits = PhotoCache::shared().hits();
    ASSERT_EQ(LoadJpegAt(file, kot, *first), 1);
    ASSERT_EQ(LoadJpegAt(file, kot, *again), 1);
    std::vector<JpegLoad> loads { { kot, batch.get() }, { kot, larger.get() } };
    LoadJpegsAt(file, loads);
    EXPECT_EQ(loads[0].result, 1);
    EXPECT_EQ(loads[1].result, 1);

    EXPECT_EQ(&jpegIn(*again).decoded(), &jpegIn(*first).decoded());
    EXPECT_EQ(&jpegIn(*batch).decoded(), &jpegIn(*first).decoded());
    EXPECT_NE(&jpegIn(*larger).decoded(), &jpegIn(*first).decoded());
    EXPECT_EQ(jpegIn(*first).scaleEighths(), 4);
    EXPECT_EQ(jpegIn(*larger).scaleEighths(), 8);
    EXPECT_EQ(PhotoCache::shared().hits() - hits, 2);
    EXPECT_EQ(PhotoCache::shared().count(), 2u);
}

// Photos are known by their data: an archive rewritten under the same name and entry shows
// its new picture, and a photo that does not decode (an empty one too) fails each time it is
// loaded.
TEST_F(PhotoCacheTest, ARewrittenArchiveShowsItsNewPhotoAndABrokenOneFailsEveryTime)
{
    std::string path = dir.file("a.dat");
    uint32_t shown[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
        writeArchive(path, pass == 0 ? 0x0000FF : 0xFF0000);
        RESDATFILE file(path);
        auto photo = image(60);
        ASSERT_EQ(LoadJpeg(file, "fot\\kot.jpg", *photo), 1);
        shown[pass] = jpegIn(*photo).decoded().pixel(10, 10) & 0xFFFFFF;
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto broken = image(60), empty = image(60);
            EXPECT_THROW(LoadJpeg(file, "fot\\puste.jpg", *empty), EInvalidGraphic);
            EXPECT_THROW(LoadJpeg(file, "fot\\zepsute.jpg", *broken), EInvalidGraphic);
            EXPECT_TRUE(broken->picture().graphic()->isEmpty());
            std::vector<JpegLoad> loads { { file.FindEntry("fot\\zepsute.jpg"), broken.get() } };
            LoadJpegsAt(file, loads);
            EXPECT_EQ(loads[0].result, 0);
            EXPECT_NE(loads[0].error.find("JPEG"), std::string::npos) << loads[0].error;
        }
    }
    EXPECT_GT(shown[0] & 0xFF, 0xE0u) << std::hex << shown[0];
    EXPECT_GT(shown[1] >> 16, 0xE0u) << std::hex << shown[1];
}

// Past its limit the cache lets go of the photos used longest ago; a photo larger than the
// whole limit is not kept at all.
TEST(PhotoCacheLimit, DropsTheLeastRecentlyUsedAndNeverHoldsMoreThanItsLimit)
{
    auto decoded = [](uint32_t color, int w) {
        std::vector<unsigned char> data = jpegOf(color, w, w);
        return SharedJpeg::from(data, TJPEGImage::decodeFor(data.data(), data.size(), 0, 0));
    };
    SharedJpeg a = decoded(0x111111, 100), b = decoded(0x222222, 100), c = decoded(0x333333, 100);
    SharedJpeg huge = decoded(0x444444, 400);
    PhotoCache cache(100 * 100 * 4 * 2 + 10000); // two photos and their data
    cache.keep(a, 0, 0);
    cache.keep(b, 0, 0);
    ASSERT_TRUE(cache.find(*a.data, 0, 0)); // a is now the most recent
    EXPECT_FALSE(cache.find(*a.data, 50, 50));
    cache.keep(c, 0, 0);
    EXPECT_TRUE(cache.find(*a.data, 0, 0));
    EXPECT_FALSE(cache.find(*b.data, 0, 0));
    EXPECT_TRUE(cache.find(*c.data, 0, 0));
    cache.keep(huge, 0, 0);
    EXPECT_FALSE(cache.find(*huge.data, 0, 0));
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_LE(cache.bytes(), size_t(100 * 100 * 4 * 2 + 10000));
}

} // namespace
