/*
 * Keeps the sets of each level, the marks of drawn sets and the map from the user's level numbers
 * to positions in levels. Levels and map entries are appended separately; orderMap must run after
 * the entries and the kind order are in place. The marks are set indices, so they stay right only
 * while new sets go to the end.
 */
#include "material/CVektorPoziomow.h"

#include "material/ListLine.h"
#include "support/Convert.h"

#include <algorithm>

int32_t CVektorPoziomow::setCount(int32_t r) const
{
    return isLevel(r) ? static_cast<int32_t>(levels[r].sets.size()) : 0;
}

int32_t CVektorPoziomow::remainingCount(int32_t r) const
{
    if (!isLevel(r))
        return 0;
    // Both sizes are made signed before subtracting: 3 sets with 4 marks, one of them repeated,
    // give -1 and not a huge unsigned number.
    return static_cast<int32_t>(levels[r].sets.size()) - static_cast<int32_t>(levels[r].used.size());
}

// The set index comes first here but second in markUsed and getSet; both are int32_t, so a swap
// compiles unnoticed.
bool CVektorPoziomow::isUsed(int32_t k, int32_t r) const
{
    if (!isLevel(r))
        return false;
    const std::vector<int32_t>& used = levels[r].used;
    return std::find(used.begin(), used.end(), k) != used.end();
}

void CVektorPoziomow::markUsed(int32_t r, int32_t k)
{
    if (isLevel(r))
        levels[r].used.push_back(k);
}

void CVektorPoziomow::clearUsed(int32_t r)
{
    if (isLevel(r))
        levels[r].used.clear();
}

CZestaw CVektorPoziomow::getSet(int32_t r, int32_t k) const
{
    if (!isLevel(r) || levels[r].sets.empty())
        return CZestaw();
    const std::vector<CZestaw>& sets = levels[r].sets;
    if (k < 0 || k >= static_cast<int32_t>(sets.size()))
        k = 0;
    return sets[k];
}

CPoziom CVektorPoziomow::getLevel(int32_t r) const
{
    if (levels.empty())
        return CPoziom();
    return levels[isLevel(r) ? r : 0];
}

int32_t CVektorPoziomow::countFreeTags(CPoziom& level)
{
    return countTags(level, true);
}

int32_t CVektorPoziomow::countAllTags(CPoziom& level)
{
    return countTags(level, false);
}

int32_t CVektorPoziomow::countTags(CPoziom& level, bool skipUsed)
{
    level.tags.clear();
    for (size_t i = 0; i < level.sets.size(); ++i) {
        auto index = static_cast<int32_t>(i);
        if (skipUsed && std::find(level.used.begin(), level.used.end(), index) != level.used.end())
            continue;
        const std::string& tag = level.sets[i].elements[0].tag;
        // The linear search keeps tags in order of first appearance: sets tagged A, B, A yield A,
        // B and a count of 2.
        if (std::find(level.tags.begin(), level.tags.end(), tag) == level.tags.end())
            level.tags.push_back(tag);
    }
    return static_cast<int32_t>(level.tags.size());
}

bool CVektorPoziomow::addSet(int32_t r, const CZestaw& set)
{
    if (!isLevel(r))
        return false;
    levels[r].sets.push_back(set);
    return true;
}

bool CVektorPoziomow::addSet(int32_t r, CZestaw&& set)
{
    // set is moved from only after this check, so a refused set stays intact with the caller.
    if (!isLevel(r))
        return false;
    levels[r].sets.push_back(std::move(set));
    return true;
}

CZestaw* CVektorPoziomow::appendNewSet(int32_t r)
{
    // The pointer lasts only until another set is added to this level, since the vector may then
    // move its sets.
    return isLevel(r) ? &levels[r].sets.emplace_back() : nullptr;
}

void CVektorPoziomow::addLevel(const CPoziom& level)
{
    levels.push_back(level);
}

void CVektorPoziomow::addMapEntry(int32_t realIndex, int32_t kind)
{
    map.push_back({ realIndex, kind });
}

void CVektorPoziomow::setKindOrder(std::string_view text)
{
    std::string rest = listline::trim(text);
    // "2; 0; 1" becomes "2; 0; 1;", so the loop can cut each number at its semicolon, the last one
    // included.
    if (rest.empty() || rest.back() != ';')
        rest += ';';
    kindOrder.clear();
    while (!listline::trim(rest).empty()) {
        size_t semicolon = rest.find(';');
        if (semicolon == std::string::npos) // the text always ends in ";", so only blanks are left
            break;
        kindOrder.push_back(StrToInt(listline::trim(std::string_view(rest).substr(0, semicolon))));
        rest.erase(0, semicolon + 1);
    }
}

void CVektorPoziomow::orderMap()
{
    std::vector<CMapowania> ordered;
    ordered.reserve(map.size());
    // Entries of kinds 0, 0, 1, 2 under the order 2, 0, 1 come out as old positions 3, 0, 1, 2. A
    // kind listed twice gets its entries twice.
    for (int32_t kind : kindOrder) {
        for (const CMapowania& entry : map) {
            if (entry.kind == kind)
                ordered.push_back(entry);
        }
    }
    map = std::move(ordered);
}

int32_t CVektorPoziomow::realLevel(int32_t v) const
{
    if (v < 0 || v >= static_cast<int32_t>(map.size()))
        return -1;
    return map[v].level;
}

int32_t CVektorPoziomow::virtualLevel(int32_t r) const
{
    for (size_t v = 0; v < map.size(); ++v) {
        if (map[v].level == r)
            return static_cast<int32_t>(v);
    }
    return 0;
}
