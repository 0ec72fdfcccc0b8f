/*
 * Measures how many different pictures one screen can draw from a level and words the shortfalls
 * against a full screen of six. The kind picks the measure in screenCapacity: the largest tag
 * group for expressions and verbs, a bipartite matching for sentences with the exclusion, a plain
 * count of distinct pictures otherwise. findUnusableMaterial collects what findInLevel reports for
 * the levels, and logUnusableMaterial joins that into one entry. The material is only read.
 */
#include "material/ScreenCapacity.h"

#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"
#include "material/MaterialKind.h"
#include "support/Cp1250.h"
#include "support/Log.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The largest screen of a kind's levels the panel offers.
constexpr int32_t kFullScreen = 6;

const CElement& elementOf(const CZestaw& set)
{
    return set.elements[0];
}

bool isUsedIn(const CPoziom& level, int32_t k)
{
    return std::find(level.used.begin(), level.used.end(), k) != level.used.end();
}

using GroupPictures = std::vector<std::pair<std::string, std::set<std::string>>>;

// Expressions and verbs: the distinct pictures of each group, the groups in order of appearance.
GroupPictures picturesByGroup(const CPoziom& level)
{
    GroupPictures groups;
    for (const CZestaw& set : level.sets) {
        const CElement& e = elementOf(set);
        // A linear search in a vector keeps the order of first appearance, which a map sorted by
        // tag would lose ("10" before "2").
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == e.tag; });
        if (group == groups.end())
            group = groups.insert(groups.end(), { e.tag, {} });
        group->second.insert(e.picture);
    }
    return groups;
}

// The maximum, not the sum, since a screen stays within one group: 14 lines numbered in sixes give
// groups of 6, 6 and 2, so at most 6.
int32_t largestGroup(const CPoziom& level)
{
    size_t largest = 0;
    for (const auto& [tag, pictures] : picturesByGroup(level))
        largest = std::max(largest, pictures.size());
    return static_cast<int32_t>(largest);
}

// Sentences with the exclusion: the most sets of pairwise distinct pictures and designators,
// a maximum matching of designators to pictures (every empty designator a node of its own).
class DesignatorMatching {
public:
    explicit DesignatorMatching(const CPoziom& level)
    {
        std::map<std::string, int32_t> designators;
        std::map<std::string, int32_t> pictures;
        for (const CZestaw& set : level.sets) {
            const CElement& e = elementOf(set);
            // d starts as the next free node. A known designator gets its old number back, a new
            // or empty one keeps d and opens a list: tags A, empty, A give 0, 1, 0.
            auto d = static_cast<int32_t>(m_edges.size());
            if (!e.tag.empty())
                d = designators.try_emplace(e.tag, d).first->second;
            if (d == static_cast<int32_t>(m_edges.size()))
                m_edges.emplace_back();
            auto picture = pictures.try_emplace(e.picture, static_cast<int32_t>(pictures.size())).first->second;
            m_edges[d].push_back(picture);
        }
        m_pictureOwner.assign(pictures.size(), -1);
    }

    // One attempt per designator is enough, as augmenting never frees a matched one. The visited
    // marks are cleared before each attempt; the owners stay, so an object serves a single call.
    int32_t size()
    {
        int32_t matched = 0;
        for (size_t d = 0; d < m_edges.size(); ++d) {
            m_visited.assign(m_pictureOwner.size(), false);
            matched += augment(static_cast<int32_t>(d)) ? 1 : 0;
        }
        return matched;
    }

private:
    // Takes a free picture for d or makes the owner move to another. With A on p0 and p1 and B on
    // p0, A first takes p0; B then asks A, which skips the visited p0 and moves to p1, so both
    // match. Marking before the recursion keeps it from running in circles.
    bool augment(int32_t d)
    {
        for (int32_t p : m_edges[d]) {
            if (m_visited[p])
                continue;
            m_visited[p] = true;
            if (m_pictureOwner[p] < 0 || augment(m_pictureOwner[p])) {
                m_pictureOwner[p] = d;
                return true;
            }
        }
        return false;
    }

    std::vector<std::vector<int32_t>> m_edges; // designator -> its pictures
    std::vector<int32_t> m_pictureOwner;       // picture -> designator, -1 free
    std::vector<bool> m_visited;
};

int32_t distinctPictures(const CPoziom& level)
{
    std::set<std::string> pictures;
    for (const CZestaw& set : level.sets)
        pictures.insert(elementOf(set).picture);
    return static_cast<int32_t>(pictures.size());
}

std::string levelText(size_t r)
{
    return "Poziom " + std::to_string(r + 1);
}

// ": za mało <what> na ekran 6 zdjęć (<counted>: <have>)"
std::string tooFew(const char* what, const char* counted, int32_t have)
{
    return cp1250::fromUtf8(std::string(": za mało ") + what + " na ekran " + std::to_string(kFullScreen) + " zdjęć ("
        + counted + ": " + std::to_string(have) + ")");
}

void findInLevel(const CPoziom& level, size_t r, int32_t kind, std::vector<std::string>& found)
{
    auto sets = static_cast<int32_t>(level.sets.size());
    if (sets == 0) {
        found.push_back(levelText(r) + cp1250::fromUtf8(": pusty poziom, trening go pomija"));
        return;
    }
    // Under six sets neither six designators nor a group of six can exist, so this one finding
    // covers the rest.
    if (sets < kFullScreen) {
        found.push_back(levelText(r) + tooFew("zestawów", "zestawów", sets));
        return;
    }
    if (kind == MaterialKind::Sentences) {
        // Counted by the matching, not by tags: six different designators that share one picture
        // still give 1.
        int32_t designators = screenCapacity(level, kind, true);
        if (designators < kFullScreen)
            found.push_back(levelText(r) + tooFew("różnych oznaczeń zdań", "oznaczeń", designators));
        return;
    }
    // A short group is reported even when another fills a screen: of 14 lines, group 3 is named
    // with at most 2 pictures.
    for (const auto& [tag, pictures] : picturesByGroup(level)) {
        auto size = static_cast<int32_t>(pictures.size());
        if (size < kFullScreen)
            found.push_back(levelText(r) + ", grupa " + tag + tooFew("zestawów", "różnych zdjęć", size));
    }
}

} // namespace

int32_t screenCapacity(const CPoziom& level, int32_t kind, bool exclusion)
{
    if (level.sets.empty())
        return 0;
    if (kind == MaterialKind::Expressions || kind == MaterialKind::Verbs)
        return largestGroup(level);
    if (kind == MaterialKind::Sentences && exclusion)
        return DesignatorMatching(level).size();
    return distinctPictures(level);
}

// Pictures are not compared, so this can exceed what a screen can show: unused tags A, A and two
// empty ones give 1 + 2 = 3.
int32_t countFreeDesignators(const CPoziom& level)
{
    std::set<std::string> designators;
    int32_t empty = 0;
    for (size_t i = 0; i < level.sets.size(); ++i) {
        if (isUsedIn(level, static_cast<int32_t>(i)))
            continue;
        const std::string& tag = elementOf(level.sets[i]).tag;
        if (tag.empty())
            ++empty;
        else
            designators.insert(tag);
    }
    return static_cast<int32_t>(designators.size()) + empty;
}

std::vector<std::string> findUnusableMaterial(const CVektorPoziomow& material, const LevelCounts& counts)
{
    std::vector<std::string> found;
    for (size_t r = 0; r < material.levels.size(); ++r)
        findInLevel(material.levels[r], r, counts.kindOfLevel(static_cast<int32_t>(r)), found);
    return found;
}

void logUnusableMaterial(const CVektorPoziomow& material, const LevelCounts& counts)
{
    std::vector<std::string> found = findUnusableMaterial(material, counts);
    if (found.empty())
        return;
    // Only the heading is converted here; the findings are already Windows-1250 and must not pass
    // through fromUtf8 again.
    std::string entry = cp1250::fromUtf8("Materiał, którego trening nie wykorzysta w pełni:");
    for (const std::string& f : found)
        entry += "\n" + f;
    LogWrite("lxr_Tavik", std::move(entry));
}
