// The screen backend's reading of the X resource text for the desktop's text resolution.

#include "widgets/sdl/X11Desktop.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string resources(reinterpret_cast<const char*>(data), size);
    int dpi = X11Desktop::parseXftDpi(resources.c_str());
    if (dpi != 0 && (dpi < 48 || dpi > 480))
        __builtin_trap();
    return 0;
}
