#pragma once

#include <list>
#include <string>

// One parameter: a name and its value, Windows-1250 text, either may be empty.
struct PARAM {
    std::string name;
    std::string value;
};

// An ordered list of parameters that keeps the order pairs are added or arranged in and allows
// duplicates. It has no lookup: it is filled, arranged and written out.
//
// Strings compare byte by byte as unsigned values, the shorter first when one is a prefix of
// the other; no case folding, no locale.
class LPAR {
public:
    using const_iterator = std::list<PARAM>::const_iterator;

    void Clear();
    void Append(const PARAM& pair); // a copy at the end

    // Moves every pair of other into this list the way two sorted lists merge: walking both
    // from the front, a pair of other goes in front of the current pair of this list when it
    // is smaller (smaller name, or the same name and a smaller value); what is left of other
    // goes to the end. Neither list is sorted first; other ends empty.
    void Merge(LPAR& other);

    // Sorts by name alone, values playing no part (pairs of one name keep their order).
    void sortByName();

    bool empty() const { return m_pairs.empty(); }
    size_t size() const { return m_pairs.size(); }
    const_iterator begin() const { return m_pairs.begin(); }
    const_iterator end() const { return m_pairs.end(); }

private:
    std::list<PARAM> m_pairs;
};

// Sorts list by name in place and sets text to name + "=" + value + "; " for each pair in the
// new order; empty for an empty list. Nothing is escaped: the text always ends with "; " after
// the last pair, which is what the results record writes its next key behind.
void ParamsToString(LPAR& list, std::string& text);
