#pragma once

#include "material/CElement.h"

#include <array>
#include <cstddef>
#include <memory>

// The six elements of a set, indexed 0 to 5 like a fixed array. Loaded material fills element
// 0 only, so elements 1 to 5 take no memory until something asks to change one of them; until
// then they read as empty elements. A set is copied whenever task generation draws it, and
// keeping it small is what makes loading thousands of them cheap.
class ElementArray {
public:
    static constexpr size_t kSize = 6;

    ElementArray() = default;
    ElementArray(const ElementArray& other);
    ElementArray& operator=(const ElementArray& other);
    ElementArray(ElementArray&&) noexcept = default;
    ElementArray& operator=(ElementArray&&) noexcept = default;

    // Element i; throws std::out_of_range for i of 6 or more.
    const CElement& operator[](size_t i) const
    {
        if (i == 0)
            return m_first;
        if (i < kSize)
            return m_rest ? (*m_rest)[i - 1] : s_empty;
        return emptyOrThrow(i);
    }
    CElement& operator[](size_t i);

    static constexpr size_t size() { return kSize; }

    class const_iterator {
    public:
        const_iterator(const ElementArray* owner, size_t index)
            : m_owner(owner)
            , m_index(index)
        {
        }
        const CElement& operator*() const { return (*m_owner)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        const ElementArray* m_owner;
        size_t m_index;
    };
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, kSize }; }

private:
    static const CElement& emptyOrThrow(size_t i);
    static inline const CElement s_empty {};

    using Rest = std::array<CElement, kSize - 1>;

    CElement m_first;
    std::unique_ptr<Rest> m_rest; // elements 1 to 5, made on the first request to change one
};
