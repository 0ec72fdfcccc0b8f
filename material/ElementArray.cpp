/*
 * Copies a set's elements in depth, so copies share nothing, and creates the block for elements 1
 * to 5 on demand.
 */
#include "material/ElementArray.h"

#include <stdexcept>

namespace {

void checkIndex(size_t i)
{
    if (i >= ElementArray::kSize)
        throw std::out_of_range("element index " + std::to_string(i) + " of a set of 6");
}

} // namespace

ElementArray::ElementArray(const ElementArray& other)
    : m_first(other.m_first)
    , m_rest(other.m_rest ? std::make_unique<Rest>(*other.m_rest) : nullptr)
{
}

ElementArray& ElementArray::operator=(const ElementArray& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_rest = other.m_rest ? std::make_unique<Rest>(*other.m_rest) : nullptr;
    }
    return *this;
}

const CElement& ElementArray::emptyOrThrow(size_t i)
{
    checkIndex(i);
    return s_empty;
}

CElement& ElementArray::operator[](size_t i)
{
    checkIndex(i);
    if (i == 0)
        return m_first;
    // Non-const indexing makes the block even for a mere read; go through a const reference to
    // keep sets small.
    if (!m_rest)
        m_rest = std::make_unique<Rest>();
    return (*m_rest)[i - 1];
}
