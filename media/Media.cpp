/*
 * Moves pictures and sounds from archive entries into image controls and the sound output. The
 * functions taking a name look up the index, answer -1 when there is none, and hand over to their
 * counterparts taking an index. Photos pass through the shared PhotoCache, looked up by block and
 * target size, and are decoded only on a miss, in LoadJpegsAt on several workers. Sounds play
 * straight from the archive's own buffer, so playback has to stop before that buffer changes or
 * goes away.
 */
#include "media/Media.h"

#include "media/PhotoCache.h"

#include "support/WorkerPool.h"
#include "widgets/Backend.h"
#include "widgets/Bitmap.h"
#include "widgets/GraphicError.h"
#include "widgets/Image.h"
#include "widgets/JpegImage.h"
#include "widgets/SoundDevice.h"

#include <algorithm>
#include <vector>

namespace {

// An archive going away while an asynchronous sound still plays from its buffer stops the
// sound first, so the output never reads freed memory.
void stopIfPlayingFrom(const std::vector<unsigned char>& buffer)
{
    // An empty buffer is ruled out first: its data() may be null and identifies no sound.
    if (!buffer.empty() && backend().sound().playingFrom() == buffer.data())
        playSound(nullptr, 0, SND_SYNC);
}

// The global object installs the hook during static initialisation, so no caller has to, and
// withdraws it at program end.
struct ReleaseHook {
    ReleaseHook() { RESDATFILE::setSoundBufferRelease(&stopIfPlayingFrom); }
    ~ReleaseHook() { RESDATFILE::setSoundBufferRelease(nullptr); }
} g_releaseHook;

std::vector<unsigned char> readBlock(const RESDATFILE& file, int32_t index)
{
    std::vector<unsigned char> block;
    file.ReadEntry(index, block); // sized to the entry (0 below 0); a short read is zero-filled
    return block;
}

// The decoding of block for jpeg's target size: the one kept from an earlier screen, or a new
// one, which is then kept.
SharedJpeg decodedFor(std::vector<unsigned char> block, const TJPEGImage& jpeg)
{
    PhotoCache& cache = PhotoCache::shared();
    if (std::optional<SharedJpeg> kept = cache.find(block, jpeg.targetWidth(), jpeg.targetHeight()))
        return *kept;
    DecodedJpeg decoded = TJPEGImage::decodeFor(block.data(), block.size(), jpeg.targetWidth(), jpeg.targetHeight());
    // The block is moved only after decodeFor has read it. A failed decoding travels on inside the
    // result and is raised later, by adopt.
    SharedJpeg shared = SharedJpeg::from(std::move(block), std::move(decoded));
    cache.keep(shared, jpeg.targetWidth(), jpeg.targetHeight());
    return shared;
}

// The target size has to be set before the cache is asked, since it is part of the lookup. The
// earlier picture is already replaced here, so a failed load does not bring it back.
TJPEGImage& newJpegFor(TImage& image)
{
    TJPEGImage& jpeg = image.picture().replaceWith<TJPEGImage>();
    if (image.stretch())
        jpeg.setTargetSize(image.width(), image.height());
    return jpeg;
}

} // namespace

int32_t LoadJpegAt(const RESDATFILE& file, int32_t index, TImage& image)
{
    TJPEGImage& jpeg = newJpegFor(image);
    jpeg.adopt(decodedFor(readBlock(file, index), jpeg)); // raises the decoding error
    image.picture().changed();
    return 1;
}

// Runs in three stages: the calling thread reads the blocks and asks the cache, the workers decode
// the misses, and the calling thread keeps and adopts the results. An undecodable photo is noted
// in its own load with result 0 and the error text, and the others go on; LoadJpegAt lets the same
// error out.
void LoadJpegsAt(const RESDATFILE& file, std::vector<JpegLoad>& loads)
{
    struct Work {
        std::vector<unsigned char> block;
        TJPEGImage* jpeg = nullptr;
        std::optional<SharedJpeg> kept;
        DecodedJpeg decoded;
    };
    PhotoCache& cache = PhotoCache::shared();
    std::vector<Work> work(loads.size());
    // Maps job numbers to loads: with misses at loads 1 and 4, job 0 works on load 1 and job 1 on
    // load 4.
    std::vector<size_t> toDecode;
    for (size_t i = 0; i < loads.size(); ++i) {
        Work& w = work[i];
        w.block = readBlock(file, loads[i].index);
        w.jpeg = &newJpegFor(*loads[i].image);
        w.kept = cache.find(w.block, w.jpeg->targetWidth(), w.jpeg->targetHeight());
        if (!w.kept)
            toDecode.push_back(i);
    }
    // Only the decoding runs on the workers: it touches nothing but its own block and pixels.
    WorkerPool::shared().run(toDecode.size(), [&work, &toDecode](size_t k) {
        Work& w = work[toDecode[k]];
        w.decoded
            = TJPEGImage::decodeFor(w.block.data(), w.block.size(), w.jpeg->targetWidth(), w.jpeg->targetHeight());
    });
    for (size_t i = 0; i < loads.size(); ++i) {
        Work& w = work[i];
        if (!w.kept) {
            w.kept = SharedJpeg::from(std::move(w.block), std::move(w.decoded));
            cache.keep(*w.kept, w.jpeg->targetWidth(), w.jpeg->targetHeight());
        }
        try {
            w.jpeg->adopt(*w.kept);
            loads[i].image->picture().changed();
            loads[i].result = 1;
        } catch (const EInvalidGraphic& e) {
            loads[i].result = 0;
            loads[i].error = e.what();
        }
    }
}

int32_t LoadJpeg(const RESDATFILE& file, const std::string& name, TImage& image)
{
    int32_t index = file.FindEntry(name);
    return index < 0 ? -1 : LoadJpegAt(file, index, image);
}

int32_t LoadBitmapAt(const RESDATFILE& file, int32_t index, TImage& image)
{
    std::vector<unsigned char> block = readBlock(file, index);
    // The old picture is gone before the new data is tried, so a result of 0 does not leave it in
    // place; changed() is called on success alone.
    TBitmap& bitmap = image.picture().replaceWith<TBitmap>();
    try {
        bitmap.loadFromMemory(block.data(), block.size());
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    image.picture().changed();
    return 1;
}

int32_t LoadBitmap(const RESDATFILE& file, const std::string& name, TImage& image)
{
    int32_t index = file.FindEntry(name);
    return index < 0 ? -1 : LoadBitmapAt(file, index, image);
}

int32_t PlayWaveAt(RESDATFILE& file, int32_t index, uint32_t flags)
{
    // The sound that may still play from the buffer is stopped before the buffer changes.
    playSound(nullptr, 0, SND_SYNC);
    if (!file.soundStream)
        return 0;
    // A reference, not a copy: with an asynchronous flag the output goes on reading these bytes
    // after the return.
    std::vector<unsigned char>& buffer = *file.soundStream;
    file.ReadEntry(index, buffer);
    // Static for the same reason, as its address may be in use after the call ends.
    static const unsigned char empty = 0;
    const unsigned char* data = buffer.empty() ? &empty : buffer.data(); // an empty sound, not a stop
    return playSound(data, buffer.size(), flags | SND_MEMORY);
}

int32_t PlayWave(RESDATFILE& file, const std::string& name, uint32_t flags)
{
    int32_t index = file.FindEntry(name);
    return index < 0 ? -1 : PlayWaveAt(file, index, flags);
}

// The answer at position i belongs to indexes[i]. Going in batches bounds the memory: 70 indexes
// are handled as 32, 32 and 6.
std::vector<std::string> undecodableJpegs(const RESDATFILE& file, const std::vector<int32_t>& indexes)
{
    constexpr size_t kBatch = 32; // photos read into memory at once
    std::vector<std::string> errors(indexes.size());
    std::vector<std::vector<unsigned char>> blocks(kBatch);
    for (size_t first = 0; first < indexes.size(); first += kBatch) {
        size_t count = std::min(kBatch, indexes.size() - first);
        for (size_t i = 0; i < count; ++i)
            blocks[i] = readBlock(file, indexes[first + i]);
        // Each job reads its own block and writes its own slot of errors, so no lock is needed.
        // The run has to be complete before the next batch overwrites blocks.
        WorkerPool::shared().run(
            count, [&](size_t i) { errors[first + i] = TJPEGImage::decodeAt(blocks[i].data(), blocks[i].size(), 1); });
    }
    return errors;
}
