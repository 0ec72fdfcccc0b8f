// Every decoder of outside data in the widget layer must turn any bytes into a picture, a
// sound description or a clean error: never a crash, never a read outside the input.

#include "widgets/Bitmap.h"
#include "widgets/GraphicError.h"
#include "widgets/JpegImage.h"
#include "widgets/WaveFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        TBitmap bitmap;
        bitmap.loadFromMemory(data, size);
    } catch (const EInvalidGraphic&) {
    }
    try {
        TJPEGImage jpeg;
        jpeg.setTargetSize(size % 2 ? 230 : 0, size % 2 ? 230 : 0);
        jpeg.loadFromMemory(data, size);
        PixelBuffer screen(64, 64);
        jpeg.draw(screen, screen.rect(), screen.rect());
    } catch (const EInvalidGraphic&) {
    }
    if (auto wave = WaveFormat::parse(data, size)) {
        volatile int64_t duration = wave->durationMs();
        (void)duration;
        if (wave->dataOffset + wave->dataSize > size)
            __builtin_trap();
    }
    return 0;
}
