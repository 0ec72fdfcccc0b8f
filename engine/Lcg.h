#pragma once

#include <cstdint>

// The random generator of the training: the classic linear congruential one of the C library
// (state * 22695477 + 1 modulo 2^32, each draw bits 16 to 30 of the new state). It lives in
// the engine rather than in global state, so a test or a tool can seed it and replay a training.
class Lcg {
public:
    static constexpr int32_t kMax = 32767;

    void seed(uint32_t state) { m_state = state; } // as srand does
    uint32_t state() const { return m_state; }

    int32_t draw(); // 0 to kMax
    // A draw modulo count: the random index of the module; 0 for a count below 1, without a draw.
    int32_t index(int32_t count);

private:
    uint32_t m_state = 1;
};
