/*
 * Loads photos and bitmaps and plays waves from a small archive with good, damaged and empty
 * entries, against a headless backend that records the sound calls. A missing entry gives -1 and
 * leaves picture and sound alone; a picture entry that is found replaces the image's graphic even
 * when decoding fails. A damaged bitmap then gives 0, a single JPEG throws, and a JPEG in a batch
 * reports the error in its own record. Waves play straight from the archive's buffer, so the
 * archive's lifetime matters to the sound.
 */
#include "media/Media.h"
#include "tools/archive/WaveImage.h"

#include "tests/common/TempDir.h"
#include "tools/archive/ArchiveWriter.h"
#include "widgets/Bitmap.h"
#include "widgets/GraphicError.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Image.h"
#include "widgets/JpegEncoder.h"
#include "widgets/JpegImage.h"
#include "widgets/SoundDevice.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::vector<unsigned char> wave(int milliseconds, unsigned char fill)
{
    return makeWaveImage(milliseconds, fill);
}

PixelBuffer picture(int w, int h)
{
    PixelBuffer p(w, h);
    // Red follows x and blue follows y, so a shifted picture gives other pixels: (37, 21) is
    // 0xFF250015.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, 0xFF000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256));
    return p;
}

class MediaTest : public ::testing::Test {
protected:
    MediaTest()
        : m_scope(headless)
    {
        ArchiveWriter writer;
        writer.add("fot\\kot.jpg", encodeJpeg(picture(800, 600)));
        writer.add("fot\\zepsute.jpg", std::string_view("not a jpeg at all"));
        writer.add("fot\\puste.jpg", std::string_view(""));
        TBitmap bmp;
        bmp.setPixels(picture(20, 10));
        writer.add("std\\_glosnik.bmp", bmp.saveToMemory());
        writer.add("std\\zepsuty.bmp", std::string_view("BM but nothing else"));
        writer.add("_ping_dobrze.wav", wave(500, 0x80));
        // Long enough to be still playing when the next call comes, and filled with another value
        // than the ping, so the bytes tell them apart.
        writer.add("dlugi.wav", wave(3000, 0x81));
        writer.add("pusty.wav", std::string_view(""));
        writer.writeFile(dir.file("lxr_Tavik.dat"));
        file = std::make_unique<RESDATFILE>(dir.file("lxr_Tavik.dat"));
        image.setBounds(0, 0, 230, 230);
        image.setStretch(true);
    }

    // The order matters: members are destroyed from last to first, so m_scope goes before the
    // backend it was given, and the archive before its folder.
    HeadlessBackend headless;
    TempDir dir;
    std::unique_ptr<RESDATFILE> file;
    TImage image { nullptr };

private:
    BackendScope m_scope;
};

TEST_F(MediaTest, MissingEntriesGiveMinusOneAndChangeNothing)
{
    // Gives the image a graphic whose pointer can be compared below.
    LoadBitmap(*file, "std\\_glosnik.bmp", image);
    TGraphic* before = image.picture().graphic();
    EXPECT_EQ(LoadJpeg(*file, "fot\\brak.jpg", image), -1);
    EXPECT_EQ(LoadBitmap(*file, "std\\brak.bmp", image), -1);
    EXPECT_EQ(image.picture().graphic(), before);
    EXPECT_EQ(PlayWave(*file, "brak.wav", SND_ASYNC), -1);
    EXPECT_TRUE(headless.recorder().calls().empty()); // nothing stopped, nothing played
}

TEST_F(MediaTest, JpegLoadsScaledToCoverTheImage)
{
    EXPECT_EQ(LoadJpeg(*file, "FOT\\Kot.JPG", image), 1); // names ignore letter case
    auto* jpeg = dynamic_cast<TJPEGImage*>(image.picture().graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->width(), 800);
    // 4/8 gives 400 x 300, which covers 230 x 230, while 3/8 would give 300 x 225, too low by 5.
    // width() still reports the full size.
    EXPECT_EQ(jpeg->scaleEighths(), 4);
    image.setStretch(false);
    EXPECT_EQ(LoadJpegAt(*file, file->FindEntry("fot\\kot.jpg"), image), 1);
    EXPECT_EQ(dynamic_cast<TJPEGImage*>(image.picture().graphic())->scaleEighths(), 8);
}

TEST_F(MediaTest, JpegDecodingErrorsReachTheCallerAfterTheGraphicWasReplaced)
{
    for (const char* name : { "fot\\zepsute.jpg", "fot\\puste.jpg" }) {
        // Puts a bitmap back in each pass, so the JPEG found below can only come from the failed
        // call.
        LoadBitmap(*file, "std\\_glosnik.bmp", image);
        EXPECT_THROW(LoadJpeg(*file, name, image), EInvalidGraphic) << name;
        auto* jpeg = dynamic_cast<TJPEGImage*>(image.picture().graphic());
        ASSERT_NE(jpeg, nullptr);
        EXPECT_TRUE(jpeg->isEmpty());
    }
}

// A batch decodes on the worker pool what one call at a time would decode, and a bad photo
// among good ones fails alone, raising nothing.
TEST_F(MediaTest, ABatchOfJpegsDecodesLikeSingleCallsAndFailsPhotoByPhoto)
{
    // Held by pointer, so the addresses kept in loads stay valid while the vector grows.
    std::vector<std::unique_ptr<TImage>> images;
    std::vector<JpegLoad> loads;
    const char* names[] = { "fot\\kot.jpg", "fot\\zepsute.jpg", "fot\\kot.jpg", "fot\\puste.jpg", "fot\\kot.jpg" };
    for (const char* name : names) {
        images.push_back(std::make_unique<TImage>(nullptr));
        // size() already counts the new image, so the sides run from 100 to 500 and the three good
        // photos differ in size.
        images.back()->setBounds(0, 0, 100 * int(images.size()), 100 * int(images.size()));
        images.back()->setStretch(true);
        loads.push_back({ file->FindEntry(name), images.back().get() });
    }
    int64_t reads = file->readCount();
    LoadJpegsAt(*file, loads);
    // One read for each entry of the batch, repeated and damaged ones too.
    EXPECT_EQ(file->readCount() - reads, 5);
    for (size_t i = 0; i < loads.size(); ++i) {
        auto* jpeg = dynamic_cast<TJPEGImage*>(images[i]->picture().graphic());
        ASSERT_NE(jpeg, nullptr);
        bool good = i % 2 == 0;
        EXPECT_EQ(loads[i].result, good ? 1 : 0) << names[i];
        EXPECT_EQ(loads[i].error.find("JPEG") != std::string::npos, !good) << loads[i].error;
        if (!good) {
            EXPECT_TRUE(jpeg->isEmpty());
            continue;
        }
        // The same photo loaded alone at the same size is the reference.
        TImage single(nullptr);
        single.setBounds(0, 0, images[i]->width(), images[i]->height());
        single.setStretch(true);
        LoadJpegAt(*file, loads[i].index, single);
        auto* expected = dynamic_cast<TJPEGImage*>(single.picture().graphic());
        EXPECT_EQ(jpeg->scaleEighths(), expected->scaleEighths());
        EXPECT_EQ(jpeg->decoded().width(), expected->decoded().width());
        EXPECT_EQ(jpeg->decoded().pixel(37, 21), expected->decoded().pixel(37, 21));
    }
}

TEST_F(MediaTest, BitmapDecodingFailureIsZeroAndAnEmptyBitmap)
{
    EXPECT_EQ(LoadBitmap(*file, "std\\_glosnik.bmp", image), 1);
    EXPECT_EQ(image.picture().width(), 20);
    EXPECT_EQ(LoadBitmap(*file, "std\\zepsuty.bmp", image), 0);
    auto* bmp = dynamic_cast<TBitmap*>(image.picture().graphic());
    ASSERT_NE(bmp, nullptr);
    EXPECT_TRUE(bmp->isEmpty());
    // The call decides the format, not the name: this .jpg entry is tried as a bitmap.
    EXPECT_EQ(LoadBitmap(*file, "fot\\puste.jpg", image), 0); // an empty block
}

TEST_F(MediaTest, EveryCallReadsTheEntryAnew)
{
    int64_t before = file->readCount();
    LoadJpeg(*file, "fot\\kot.jpg", image);
    LoadJpeg(*file, "fot\\kot.jpg", image);
    PlayWave(*file, "_ping_dobrze.wav", SND_ASYNC);
    // Showing a photo again may save the decoding but not the read, as the cache knows photos by
    // their data.
    EXPECT_EQ(file->readCount() - before, 3);
}

TEST_F(MediaTest, SynchronousWaveBlocksForItsDuration)
{
    EXPECT_NE(PlayWave(*file, "_ping_dobrze.wav", SND_SYNC), 0);
    EXPECT_EQ(headless.ticks(), 500);
    auto calls = headless.recorder().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "stop");
    // PlayWave() adds SND_MEMORY itself; SND_SYNC is 0 and leaves no trace.
    EXPECT_EQ(calls[1].flags, SND_MEMORY);
    EXPECT_EQ(calls[1].bytes, wave(500, 0x80));
}

TEST_F(MediaTest, ANewWaveStopsTheOneStillPlayingAMissingOneDoesNot)
{
    ASSERT_NE(PlayWave(*file, "dlugi.wav", SND_ASYNC), 0);
    EXPECT_EQ(headless.sound().playingFrom(), file->soundStream->data());
    // A third of the 3000 ms, so the wave is still sounding.
    headless.advance(1000);
    EXPECT_EQ(PlayWave(*file, "brak.wav", SND_ASYNC), -1);
    EXPECT_TRUE(headless.sound().isPlaying()); // plays on
    ASSERT_NE(PlayWave(*file, "_ping_dobrze.wav", SND_ASYNC), 0);
    auto calls = headless.recorder().calls();
    // Stop and play for each of the two waves found; the missing one adds nothing.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].name, "stop");
    EXPECT_EQ(calls[3].bytes, wave(500, 0x80));
    EXPECT_EQ(calls[3].flags, SND_ASYNC | SND_MEMORY);
    EXPECT_TRUE(headless.sound().isPlaying());
}

TEST_F(MediaTest, AnEmptyWaveFailsAsTheOutputFailsOnEmptyInput)
{
    // 0 and not -1: the entry exists, and the play call is made with no bytes.
    EXPECT_EQ(PlayWave(*file, "pusty.wav", SND_SYNC), 0);
    EXPECT_EQ(headless.recorder().calls().back().name, "play");
    EXPECT_TRUE(headless.recorder().calls().back().bytes.empty());
}

TEST_F(MediaTest, DestroyingTheArchiveStopsTheSoundPlayingFromItsBuffer)
{
    ASSERT_NE(PlayWave(*file, "dlugi.wav", SND_ASYNC), 0);
    RESDATFILE other(dir.file("lxr_Tavik.dat"));
    // Stops the first archive's wave, so from here the output reads the buffer of other.
    ASSERT_NE(PlayWave(other, "dlugi.wav", SND_ASYNC), 0);
    file.reset(); // not the buffer that plays: the sound goes on
    EXPECT_TRUE(headless.sound().isPlaying());
    size_t callsBefore = headless.recorder().calls().size();
    {
        RESDATFILE moved(dir.file("lxr_Tavik.dat"));
        ASSERT_NE(PlayWave(moved, "dlugi.wav", SND_ASYNC), 0);
    }
    EXPECT_FALSE(headless.sound().isPlaying());
    EXPECT_EQ(headless.recorder().calls().back().name, "stop");
    // Stop and play when the wave starts, then the stop from the destruction of moved.
    EXPECT_EQ(headless.recorder().calls().size(), callsBefore + 3);
}

TEST_F(MediaTest, AnArchiveThatFailedToOpenHasNothing)
{
    // An archive that cannot be opened answers like one without the entry, with no exception.
    RESDATFILE missing(dir.file("nie_ma.dat"));
    EXPECT_EQ(LoadJpeg(missing, "fot\\kot.jpg", image), -1);
    EXPECT_EQ(LoadBitmap(missing, "std\\_glosnik.bmp", image), -1);
    EXPECT_EQ(PlayWave(missing, "dlugi.wav", SND_SYNC), -1);
}

} // namespace
