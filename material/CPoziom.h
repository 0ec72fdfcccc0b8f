#pragma once

#include "material/CZestaw.h"

#include <cstdint>
#include <string>
#include <vector>

// One difficulty level of one kind.
struct CPoziom {
    std::vector<CZestaw> sets;     // in file order; the position is the set index
    std::vector<int32_t> used;     // set indices drawn in the current pass (repeats possible)
    std::vector<std::string> tags; // scratch list of the tag-counting operations
};
