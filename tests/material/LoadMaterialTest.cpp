// The loading of the three lists as a whole: levels, map, counts, the settings form, the log
// and the failure paths.
#include "material/LoadMaterial.h"
#include "material/LevelCountsReceiver.h"
#include "resources/Resdatfile.h"
#include "tests/material/MaterialFixture.h"

#include <stdexcept>

namespace {

// Records the loader's calls in order; throws at the call numbered throwAt (from 1).
class RecordingForm : public LevelCountsReceiver {
public:
    void setLevelMaximum(int32_t maximum) override { record("max " + std::to_string(maximum)); }
    void setLevelCount(int32_t kind, int32_t count) override
    {
        record("count " + std::to_string(kind) + " " + std::to_string(count));
    }

    std::vector<std::string> calls;
    // Zero never throws: record() compares the size after adding the call, when it is at least 1.
    // The call that throws is therefore recorded too.
    size_t throwAt = 0;

private:
    void record(std::string call)
    {
        calls.push_back(std::move(call));
        if (calls.size() == throwAt)
            throw std::runtime_error("form failed");
    }
};

std::string levels(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "POZIOM\n" + line + " " + std::to_string(i) + "\n";
    return text;
}

const std::string kExpressions = levels(3, "1. pies szczeka");
// The index added by levels() follows ma_kota, so it ends the picture field here; in the other two
// lists it ends the text.
const std::string kSentences = levels(2, "1. Ala <ma> kota [x] ma_kota");
const std::string kVerbs = levels(4, "1. biega\xE6");

// Indexed by kind: 0 expressions, 1 sentences, 2 verbs, which is also the loading order.
const char* const kStart[] = { "Rozpoczęcie ładowania zasobów (Wyrażenia).", "Rozpoczęcie ładowania zasobów (Zdania).",
    "Rozpoczęcie ładowania zasobów (Czasowniki)." };
const char* const kDone[] = { "Ładowanie zasobów zakończone pomyślnie (Wyrażenia).",
    "Ładowanie zasobów zakończone pomyślnie (Zdania).", "Ładowanie zasobów zakończone pomyślnie (Czasowniki)." };

} // namespace

TEST(LoadMaterial, BuildsLevelsMapCountsAndTellsTheForm)
{
    LogCapture log;
    RESDATFILE archive(writeMaterialArchive(log.dir(), kExpressions, kSentences, kVerbs));
    CVektorPoziomow m;
    LevelCounts counts;
    RecordingForm form;
    std::string failure = "untouched";
    ASSERT_TRUE(loadMaterial(archive, m, counts, &form, &failure));
    EXPECT_EQ(failure, "untouched");

    EXPECT_EQ(counts.expressionLevels, 3);
    EXPECT_EQ(counts.sentenceLevels, 2);
    EXPECT_EQ(counts.verbLevels, 4);
    ASSERT_EQ(m.levels.size(), 9u);
    // Two calls for each level: the maximum is the running total over the kinds, while the count
    // starts again in each kind. The first sentence level follows three expression levels, hence
    // max 4 with count 1 1.
    std::vector<std::string> expectedCalls { "max 1", "count 0 1", "max 2", "count 0 2", "max 3", "count 0 3", "max 4",
        "count 1 1", "max 5", "count 1 2", "max 6", "count 2 1", "max 7", "count 2 2", "max 8", "count 2 3", "max 9",
        "count 2 4" };
    EXPECT_EQ(form.calls, expectedCalls);

    // Verbs first, then expressions, then sentences.
    std::vector<std::pair<int32_t, int32_t>> map;
    for (const CMapowania& e : m.map)
        map.push_back({ e.level, e.kind });
    // Real level numbers keep the loading order: 0 to 2 expressions, 3 and 4 sentences, 5 to 8
    // verbs. Only the map is reordered, so its first entry points at level 5.
    EXPECT_EQ(map,
        (std::vector<std::pair<int32_t, int32_t>> {
            { 5, 2 }, { 6, 2 }, { 7, 2 }, { 8, 2 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 1 }, { 4, 1 } }));
    EXPECT_EQ(m.kindOrder, (std::vector<int32_t> { 2, 0, 1 }));

    // Each line lands in its own level as one set of its kind.
    for (int32_t r = 0; r < 9; ++r) {
        ASSERT_EQ(m.setCount(r), 1) << r;
        const CZestaw& s = m.levels[r].sets[0];
        int32_t kind = counts.kindOfLevel(r);
        EXPECT_EQ(s.kindCode, kind + 1) << r;
        EXPECT_EQ(s.elementCount, 1) << r;
        EXPECT_EQ(s.reserved, -1) << r;
        // Only sentences get a name: the sentence without its angle brackets.
        EXPECT_EQ(s.name, kind == 1 ? "Ala ma kota" : "") << r;
        // Turns the real level back into its place in its own list. Level 6 is a verb and verbs
        // start at 5, so this gives 1 and the text must end in '1'.
        int levelInFile = r - counts.realIndex(kind, 0);
        const std::string& numbered = kind == 1 ? s.elements[0].picture : s.elements[0].text;
        EXPECT_EQ(numbered.back(), '0' + levelInFile) << r;
        for (int e = 1; e < CZestaw::kElements; ++e)
            EXPECT_TRUE(s.elements[e].text.empty() && s.elements[e].picture.empty()) << r;
    }
    EXPECT_EQ(
        log.entries(), (std::vector<std::string> { kStart[0], kDone[0], kStart[1], kDone[1], kStart[2], kDone[2] }));
}

TEST(LoadMaterial, ListsWithoutMarkersLeaveTheirKindEmptyAndTheLogSaysSo)
{
    LogCapture log;
    // Neither list has a marker: the first is empty, and Poziom in mixed case does not count as
    // POZIOM, so the set line under it belongs to no level. The load still succeeds.
    RESDATFILE archive(writeMaterialArchive(log.dir(), "", "Poziom 1\n1. Ala <ma> kota\n", kVerbs));
    CVektorPoziomow m;
    LevelCounts counts;
    RecordingForm form;
    ASSERT_TRUE(loadMaterial(archive, m, counts, &form));
    EXPECT_EQ(counts.total(), 4);
    EXPECT_EQ(counts.verbLevels, 4);
    EXPECT_EQ(counts.kindOfLevel(0), 2);
    EXPECT_EQ(m.realLevel(0), 0);
    EXPECT_EQ(form.calls.front(), "max 1");
    EXPECT_EQ(form.calls.back(), "count 2 4");
    // An empty kind gets the notice in place of its success entry.
    EXPECT_EQ(log.entries(),
        (std::vector<std::string> { kStart[0],
            "Nie wczytano żadnego poziomu z lxr_Tav_ik_Wyrazenia.txt: żaden wiersz nie zaczyna się słowem POZIOM "
            "(Wyrażenia).",
            kStart[1],
            "Nie wczytano żadnego poziomu z lxr_Tav_ik_Zdania.txt: żaden wiersz nie zaczyna się słowem POZIOM "
            "(Zdania).",
            kStart[2], kDone[2] }));
}

TEST(LoadMaterial, AMissingListLoadsNothing)
{
    for (int missing = 0; missing < 3; ++missing) {
        LogCapture log;
        ArchiveWriter w;
        const std::string lists[] = { kExpressions, kSentences, kVerbs };
        for (int k = 0; k < 3; ++k) {
            if (k != missing)
                w.add(kMaterialListNames[k], lists[k]);
        }
        std::string path = log.dir().file("partial.dat");
        ASSERT_TRUE(w.writeFile(path));
        RESDATFILE archive(path);
        CVektorPoziomow m;
        LevelCounts counts;
        RecordingForm form;
        std::string failure;
        EXPECT_FALSE(loadMaterial(archive, m, counts, &form, &failure)) << missing;
        // The failure text is in Windows-1250 and the log entries are read as UTF-8, so only this
        // one goes through cp().
        EXPECT_EQ(failure, cp("Wystąpił błąd przy ładowaniu zasobów.")) << missing;
        EXPECT_TRUE(m.levels.empty() && m.map.empty() && form.calls.empty()) << missing;
        EXPECT_EQ(counts.total(), 0) << missing;
        // All three lists are looked up before any is read: with only the last one missing, the
        // first two are not loaded either.
        EXPECT_EQ(archive.readCount(), 0) << missing;
        std::vector<std::string> expected { std::string("Brak listy ") + kMaterialListNames[missing] + " w archiwum.",
            "Wystąpił błąd przy ładowaniu zasobów." };
        EXPECT_EQ(log.entries(), expected) << missing;
    }
}

TEST(LoadMaterial, AnUnreadableArchiveFailsAtTheFirstLookup)
{
    LogCapture log;
    RESDATFILE archive(log.dir().file("none.dat"));
    CVektorPoziomow m;
    LevelCounts counts;
    EXPECT_FALSE(loadMaterial(archive, m, counts, nullptr));
    // Only one list is named although none can be found: the search stops at the first.
    EXPECT_EQ(log.entries(),
        (std::vector<std::string> {
            "Brak listy lxr_Tav_ik_Wyrazenia.txt w archiwum.", "Wystąpił błąd przy ładowaniu zasobów." }));
}

TEST(LoadMaterial, AnErrorWhileReadingAListKeepsWhatWasAppendedAndStops)
{
    struct Case {
        // Counted over all calls, two for each level: 4 is the count call of the second level, and
        // 9 the maximum call of the fifth, after six calls for expressions and two for the first
        // sentence level.
        size_t throwAt;
        const char* kindName;
        const char* list;
        // The level is added and its count raised before the first call, the map entry after the
        // second, so a throw in either call leaves one level more than map entries.
        size_t levels, mapEntries;
        int32_t expressionLevels, sentenceLevels;
    } cases[] = {
        // The second call for the second expression level: that level exists, its map entry not.
        { 4, "Wyrażenia", "lxr_Tav_ik_Wyrazenia.txt", 2, 1, 2, 0 },
        // The first call for the second sentence level.
        { 9, "Zdania", "lxr_Tav_ik_Zdania.txt", 5, 4, 3, 2 },
    };
    for (const Case& c : cases) {
        LogCapture log;
        RESDATFILE archive(writeMaterialArchive(log.dir(), kExpressions, kSentences, kVerbs));
        CVektorPoziomow m;
        LevelCounts counts;
        RecordingForm form;
        form.throwAt = c.throwAt;
        std::string failure;
        EXPECT_FALSE(loadMaterial(archive, m, counts, &form, &failure));
        std::string message = std::string("Wystąpił błąd przy ładowaniu zasobów (") + c.kindName + ").";
        EXPECT_EQ(failure, cp(message));
        EXPECT_EQ(m.levels.size(), c.levels);
        EXPECT_EQ(m.map.size(), c.mapEntries);
        EXPECT_EQ(counts.expressionLevels, c.expressionLevels);
        EXPECT_EQ(counts.sentenceLevels, c.sentenceLevels);
        EXPECT_EQ(counts.verbLevels, 0);
        // The map keeps its loading order: it was not reordered.
        for (size_t i = 0; i < m.map.size(); ++i)
            EXPECT_EQ(m.map[i].level, int32_t(i));
        std::vector<std::string> expected { kStart[0] };
        // In the second case the expressions were loaded in full, so their success entry and the
        // start of the sentences come first.
        if (c.sentenceLevels > 0)
            expected.insert(expected.end(), { kDone[0], kStart[1] });
        expected.push_back(std::string("Błąd w ") + c.list + ", wiersz 3: form failed.");
        expected.push_back(message);
        EXPECT_EQ(log.entries(), expected);
    }
}
