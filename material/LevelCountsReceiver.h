#pragma once

#include <cstdint>

// What the material loader tells the settings form about the levels it finds. At every level
// marker it calls setLevelMaximum, then setLevelCount, in that order.
class LevelCountsReceiver {
public:
    virtual ~LevelCountsReceiver() = default;

    // The maximum of the global level up-down: the number of levels loaded so far.
    virtual void setLevelMaximum(int32_t maximum) = 0;
    // The number of levels of one kind (0 expressions, 1 sentences, 2 verbs) so far.
    virtual void setLevelCount(int32_t kind, int32_t count) = 0;
};
