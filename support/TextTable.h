#pragma once

#include "support/Cp1250.h"

#include <array>
#include <cstddef>
#include <string>

// A layer's table of user-facing texts: each written once in UTF-8, as the user reads it, and
// handed out in Windows-1250 like every text of the module, converted once when the table is
// made. Id is an enum class whose values count from 0 to N - 1.
template <typename Id, std::size_t N> class TextTable {
public:
    explicit TextTable(const std::array<const char*, N>& utf8)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_texts[i] = cp1250::fromUtf8(utf8[i]);
    }

    const std::string& operator[](Id id) const { return m_texts[static_cast<std::size_t>(id)]; }

private:
    std::array<std::string, N> m_texts;
};
