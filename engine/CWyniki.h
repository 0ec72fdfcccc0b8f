#pragma once

#include <cstdint>

// The record of one answered task, appended by the exercise window when it has judged an answer.
struct CWyniki {
    int32_t pauses = 0;
    int32_t corrections = 0; // at most LiczbaPoprawek
    double pauseTime = 0;    // days
    double reactionTime = 0; // days from the start of this target (its recording heard), pauses taken off
    bool correct = false;
    int32_t timeExceeded = 0; // 0 or 1
    int32_t level = 0;        // the virtual level as the user counts it (1-based)
    int32_t repetitions = 0;
};
