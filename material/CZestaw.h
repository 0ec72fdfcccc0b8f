#pragma once

#include "material/ElementArray.h"

#include <cstdint>
#include <string>

// A set: the unit task generation draws. As loaded only element 0 holds material.
struct CZestaw {
    static constexpr int kElements = 6;

    ElementArray elements;    // as loaded, only element 0 holds material
    std::string name;         // sentences: the sentence as printed on screen; else empty
    int32_t elementCount = 0; // 1 for every loaded set
    int32_t reserved = -1;    // never changed
    int32_t kindCode = 0;     // 1 expression, 2 sentence, 3 verb
};
