#include "support/Parlist.h"

namespace {

// std::string compares through char_traits<char>, which orders bytes as unsigned values.
bool lessPair(const PARAM& a, const PARAM& b)
{
    int byName = a.name.compare(b.name);
    return byName < 0 || (byName == 0 && a.value < b.value);
}

} // namespace

void LPAR::Clear()
{
    m_pairs.clear();
}

void LPAR::Append(const PARAM& pair)
{
    m_pairs.push_back(pair);
}

void LPAR::Merge(LPAR& other)
{
    auto here = m_pairs.begin();
    while (here != m_pairs.end() && !other.m_pairs.empty()) {
        if (lessPair(other.m_pairs.front(), *here))
            m_pairs.splice(here, other.m_pairs, other.m_pairs.begin());
        else
            ++here;
    }
    m_pairs.splice(m_pairs.end(), other.m_pairs);
}

void LPAR::sortByName()
{
    m_pairs.sort([](const PARAM& a, const PARAM& b) { return a.name < b.name; });
}

void ParamsToString(LPAR& list, std::string& text)
{
    list.sortByName();
    text.clear();
    for (const PARAM& pair : list)
        text += pair.name + "=" + pair.value + "; ";
}
