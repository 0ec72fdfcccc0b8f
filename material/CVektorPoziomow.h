#pragma once

#include "material/CMapowania.h"
#include "material/CPoziom.h"

#include <cstdint>
#include <string_view>
#include <vector>

// All the material: every level of every kind, and the level map that orders them for the
// user.
//
// Two numberings meet here. The real level index is the position in levels (the loader
// appends expressions, then sentences, then verbs). The virtual level, the one the user sets
// and sees, is the position in map; with the kind order 2, 0, 1 it runs through the verb
// levels first, then the expressions, then the sentences.
//
// A level argument r is always a real index. Every operation is safe for any r: an index
// outside the levels gives the empty answer documented at each operation and changes nothing.
class CVektorPoziomow {
public:
    std::vector<CPoziom> levels;
    std::vector<CMapowania> map;
    std::vector<int32_t> kindOrder { 2, 0, 1 };

    int32_t setCount(int32_t r) const;       // 0 outside the levels
    int32_t remainingCount(int32_t r) const; // sets minus used entries (may be negative); 0 outside
    bool isUsed(int32_t k, int32_t r) const; // false outside the levels
    void markUsed(int32_t r, int32_t k);     // appends k; nothing outside the levels
    void clearUsed(int32_t r);               // nothing outside the levels

    // A copy of set k of level r, set 0 for a k out of range; an empty new set when r is
    // outside the levels or the level has no sets.
    CZestaw getSet(int32_t r, int32_t k) const;
    // A copy of level r, level 0 for an r out of range; an empty level when there are none.
    CPoziom getLevel(int32_t r) const;

    // Rebuild level.tags with the distinct element-0 tags, in set order, of the sets not in
    // level.used (countFreeTags) or of all sets (countAllTags); return how many there are.
    static int32_t countFreeTags(CPoziom& level);
    static int32_t countAllTags(CPoziom& level);

    bool addSet(int32_t r, const CZestaw& set); // false, nothing added, outside the levels
    bool addSet(int32_t r, CZestaw&& set);
    // Appends a new set to level r and returns it to be filled in place; nullptr outside the
    // levels. Saves the loader a copy of every set it reads.
    CZestaw* appendNewSet(int32_t r);
    void addLevel(const CPoziom& level);
    void addMapEntry(int32_t realIndex, int32_t kind);

    // Replaces kindOrder with the numbers of a text such as "2; 0; 1;" (the final ";" may be
    // left out). Throws EConvertError when a piece is not a number.
    void setKindOrder(std::string_view text);
    // Reorders map by kindOrder, keeping the relative order within a kind; entries of a kind
    // not in kindOrder are dropped.
    void orderMap();

    // map[v].level; -1 for a v outside the map.
    int32_t realLevel(int32_t v) const;
    // The position of the first map entry for real level r; 0 when there is none.
    int32_t virtualLevel(int32_t r) const;

private:
    bool isLevel(int32_t r) const { return r >= 0 && r < static_cast<int32_t>(levels.size()); }
    static int32_t countTags(CPoziom& level, bool skipUsed);
};
