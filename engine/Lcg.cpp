/*
 * Advances a 32-bit state that wraps, and cuts each draw from it.
 */
#include "engine/Lcg.h"

int32_t Lcg::draw()
{
    m_state = m_state * 22695477u + 1u;
    return static_cast<int32_t>((m_state >> 16) & 0x7FFF);
}

int32_t Lcg::index(int32_t count)
{
    if (count < 1)
        return 0;
    return draw() % count;
}
