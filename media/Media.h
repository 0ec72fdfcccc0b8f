#pragma once

#include "resources/Resdatfile.h"

#include <cstdint>
#include <string>
#include <vector>

class TImage;

// Pictures and sounds straight from the archive into an image control or the sound output.
// Every result is 32-bit signed; -1 always means that no entry has that name (and nothing
// else happened).

// Replaces the image's graphic with a new JPEG image and decodes the entry into it. 1; a
// decoding error is raised (EInvalidGraphic) after the graphic was replaced by the empty one.
// An image that shows the picture stretched decodes it at the smallest scale that covers it.
int32_t LoadJpeg(const RESDATFILE& file, const std::string& name, TImage& image);
int32_t LoadJpegAt(const RESDATFILE& file, int32_t index, TImage& image);

// One photo of a batch for LoadJpegsAt: the entry and the image it goes into.
struct JpegLoad {
    int32_t index = -1;
    TImage* image = nullptr;
    int32_t result = 0; // 1 when decoded, 0 when not (error says why)
    std::string error;
};

// LoadJpegAt for several photos at once, the decoding spread over the worker pool. The
// entries are read, the graphics replaced and the images told on the calling thread, in the
// order of loads; a photo that does not decode leaves its image with the empty JPEG image
// and result 0, and raises nothing.
void LoadJpegsAt(const RESDATFILE& file, std::vector<JpegLoad>& loads);

// The same with a new bitmap and BMP decoding: 1 when decoded, 0 when decoding failed (the
// image then shows the empty bitmap); nothing is raised.
int32_t LoadBitmap(const RESDATFILE& file, const std::string& name, TImage& image);
int32_t LoadBitmapAt(const RESDATFILE& file, int32_t index, TImage& image);

// Stops whatever sound plays, reads the entry into the archive's sound buffer and plays it
// with flags + SND_MEMORY (SND_SYNC waits for the end, SND_ASYNC returns at once). The result
// of the sound output: non-zero when it played (or started), 0 when it could not.
int32_t PlayWave(RESDATFILE& file, const std::string& name, uint32_t flags);
int32_t PlayWaveAt(RESDATFILE& file, int32_t index, uint32_t flags);

// For each entry, why its JPEG does not decode (at 1/8, the scale every photo can be shown at
// within the size limit), or "" when it does; decoded on the worker pool a batch at a time.
std::vector<std::string> undecodableJpegs(const RESDATFILE& file, const std::vector<int32_t>& indexes);
