#pragma once

#include <cstdint>

// The fixed codes of the three kinds of material, used by the level map, the settings and
// task generation alike.
struct MaterialKind {
    static constexpr int32_t None = -1;
    static constexpr int32_t Expressions = 0;
    static constexpr int32_t Sentences = 1;
    static constexpr int32_t Verbs = 2;
    static constexpr int32_t Count = 3;
};
