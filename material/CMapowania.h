#pragma once

#include <cstdint>

// One entry of the level map: the real level index behind a virtual level, and its kind.
struct CMapowania {
    int32_t level = 0;
    int32_t kind = 0;
};
