#include "material/LoadMaterial.h"

#include "material/LevelCountsReceiver.h"
#include "material/ListLine.h"
#include "material/MaterialKind.h"
#include "resources/Memistream.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "support/Log.h"

#include <algorithm>
#include <exception>

const char* const kMaterialListNames[3]
    = { "lxr_Tav_ik_Wyrazenia.txt", "lxr_Tav_ik_Zdania.txt", "lxr_Tav_ik_Czasowniki.txt" };

namespace {

const char* const kModule = "lxr_Tavik";
const char* const kKindNames[3] = { ("Wyra\xBF"
                                     "enia"),
    "Zdania", "Czasowniki" };
const char* const kLoadError = "Wyst\xB9pi\xB3 b\xB3\xB9"
                               "d przy \xB3"
                               "adowaniu zasob\xF3w";

std::string startMessage(int32_t kind)
{
    return std::string("Rozpocz\xEA"
                       "cie \xB3"
                       "adowania zasob\xF3w (")
        + kKindNames[kind] + ").";
}

// Written in place of the done message when a list gave no level: a header spelled otherwise
// ("Poziom 1") leaves every line an item of no level.
std::string noLevelMessage(int32_t kind)
{
    return cp1250::fromUtf8("Nie wczytano żadnego poziomu z ") + kMaterialListNames[kind]
        + cp1250::fromUtf8(": żaden wiersz nie zaczyna się słowem POZIOM (") + kKindNames[kind] + ").";
}

std::string missingListMessage(const char* name)
{
    return cp1250::fromUtf8("Brak listy ") + name + " w archiwum.";
}

std::string failedLineMessage(int32_t kind, size_t line, const char* what)
{
    return cp1250::fromUtf8("Błąd w ") + kMaterialListNames[kind] + ", wiersz " + std::to_string(line) + ": "
        + cp1250::fromUtf8(what) + ".";
}

std::string cutLinesMessage(int32_t kind, size_t lines, size_t firstLine)
{
    return cp1250::fromUtf8("Wiersze dłuższe niż 998 znaków skrócone (") + kKindNames[kind]
        + "): " + std::to_string(lines) + ", pierwszy w wierszu " + std::to_string(firstLine) + ".";
}

std::string doneMessage(int32_t kind)
{
    return std::string("\xA3"
                       "adowanie zasob\xF3w zako\xF1"
                       "czone pomy\x9Clnie (")
        + kKindNames[kind] + ").";
}

// Numbers the element lines of a level in groups of six: "1" for the first six, "2" for the
// next six, and so on.
class GroupCounter {
public:
    void reset() { m_linesInLevel = m_group = 0; }
    std::string next()
    {
        if (m_linesInLevel % 6 == 0)
            ++m_group;
        ++m_linesInLevel;
        return std::to_string(m_group);
    }

private:
    int m_linesInLevel = 0;
    int m_group = 0;
};

// The lines of one list, split at line feeds. The last line counts also without a final line
// feed; a carriage return alone ends no line, and a zero byte is a character like any other.
// A line longer than the lists allow is cut at the limit: what lies beyond can only be
// damage, and kept whole it would be copied into every field and every name derived from it.
class LineCursor {
public:
    static constexpr size_t kMaxLength = 998; // characters before the line feed (and its carriage return)

    explicit LineCursor(std::string_view bytes)
        : m_rest(bytes)
    {
    }

    bool next(std::string_view& line)
    {
        if (m_rest.empty())
            return false;
        size_t end = std::min(m_rest.find('\n'), m_rest.size());
        size_t length = end > 0 && m_rest[end - 1] == '\r' ? end - 1 : end;
        line = m_rest.substr(0, length > kMaxLength ? kMaxLength : end);
        m_rest = m_rest.substr(std::min(end + 1, m_rest.size()));
        ++m_number;
        if (length > kMaxLength && m_cut++ == 0)
            m_firstCut = m_number;
        return true;
    }

    size_t cutLines() const { return m_cut; }
    size_t firstCutLine() const { return m_firstCut; } // counted from 1

private:
    std::string_view m_rest;
    size_t m_number = 0;
    size_t m_cut = 0;
    size_t m_firstCut = 0;
};

bool isElementLine(std::string_view line)
{
    return !listline::trimmedView(line).empty() && !listline::isLevelMarker(line);
}

// The element lines from the cursor's position up to the next level marker.
size_t elementLinesAhead(LineCursor cursor)
{
    size_t count = 0;
    for (std::string_view line; cursor.next(line) && !listline::isLevelMarker(line);)
        count += isElementLine(line) ? 1 : 0;
    return count;
}

// The state of one load: what it appends to and what carries from line to line.
class ListLoader {
public:
    ListLoader(CVektorPoziomow& material, LevelCounts& counts, LevelCountsReceiver* form)
        : m_material(material)
        , m_counts(counts)
        , m_form(form)
    {
    }

    void readList(std::string_view bytes, int32_t kind);
    size_t lineNumber() const { return m_lineNumber; } // of the line being read, from 1
    bool listHadLevels() const { return m_fileLevel >= 0; }
    // The cursor at the end of the last list read, which knows the lines it cut.
    const LineCursor& lastList() const { return m_lastList; }

private:
    void startLevel(int32_t kind, size_t setsAhead);
    void addElementLine(std::string_view line, int32_t kind);
    void fillElement(CElement& e, std::string_view body, int32_t kind);

    CVektorPoziomow& m_material;
    LevelCounts& m_counts;
    LevelCountsReceiver* m_form;
    int32_t m_globalLevel = -1;
    int32_t m_fileLevel = -1;
    size_t m_lineNumber = 0;
    GroupCounter m_groups;
    std::string m_setName; // carries from sentence to sentence
    LineCursor m_lastList { std::string_view() };
};

void ListLoader::readList(std::string_view bytes, int32_t kind)
{
    m_fileLevel = -1;
    m_lineNumber = 0;
    LineCursor lines(bytes);
    for (std::string_view line; lines.next(line);) {
        ++m_lineNumber;
        if (listline::trimmedView(line).empty())
            continue;
        if (listline::isLevelMarker(line))
            startLevel(kind, elementLinesAhead(lines));
        else
            addElementLine(line, kind);
    }
    m_lastList = lines;
}

void ListLoader::startLevel(int32_t kind, size_t setsAhead)
{
    ++m_fileLevel;
    ++m_globalLevel;
    m_material.addLevel(CPoziom());
    // The level's sets are counted ahead so that they are placed once, never moved.
    m_material.levels.back().sets.reserve(setsAhead);
    m_counts.setCount(kind, m_fileLevel + 1);
    if (m_form) {
        m_form->setLevelMaximum(m_counts.realIndex(kind, m_fileLevel) + 1); // levels loaded so far
        m_form->setLevelCount(kind, m_counts.count(kind));
    }
    m_material.addMapEntry(m_globalLevel, kind);
    m_groups.reset();
}

void ListLoader::addElementLine(std::string_view line, int32_t kind)
{
    // Before the first marker a line belongs to no level. Left alone, a sentence or verb
    // line would land in the last level of the list before it.
    if (m_fileLevel < 0)
        return;
    CZestaw* set = m_material.appendNewSet(m_counts.realIndex(kind, m_fileLevel));
    if (!set) {
        CElement unplaced; // read all the same, for the sentence name it passes on
        fillElement(unplaced, listline::body(line), kind);
        return;
    }
    fillElement(set->elements[0], listline::body(line), kind);
    set->elementCount = 1;
    set->kindCode = kind + 1;
    // Expressions come first and never set a name, so theirs stays empty; verbs clear it.
    if (kind == MaterialKind::Verbs)
        m_setName.clear();
    set->name = m_setName;
}

void ListLoader::fillElement(CElement& e, std::string_view body, int32_t kind)
{
    switch (kind) {
    case MaterialKind::Expressions:
        listline::fillExpression(e, body, m_fileLevel + 1, m_groups.next());
        break;
    case MaterialKind::Sentences:
        listline::fillSentence(e, body, m_setName);
        break;
    default:
        listline::fillVerb(e, body, m_groups.next());
        break;
    }
}

bool fail(std::string message, std::string* failure)
{
    LogWrite(kModule, message);
    if (failure)
        *failure = std::move(message);
    return false;
}

} // namespace

bool loadMaterial(const RESDATFILE& dataFile, CVektorPoziomow& material, LevelCounts& counts, LevelCountsReceiver* form,
    std::string* failure)
{
    for (const char* name : kMaterialListNames) {
        if (dataFile.FindEntry(name) < 0) {
            LogWrite(kModule, missingListMessage(name));
            return fail(std::string(kLoadError) + ".", failure);
        }
    }
    ListLoader loader(material, counts, form);
    for (int32_t kind = 0; kind < MaterialKind::Count; ++kind) {
        LogWrite(kModule, startMessage(kind));
        try {
            memistream list(dataFile, kMaterialListNames[kind]);
            loader.readList(std::string_view(list.buffer.get(), static_cast<size_t>(list.size)), kind);
            if (loader.lastList().cutLines() > 0)
                LogWrite(
                    kModule, cutLinesMessage(kind, loader.lastList().cutLines(), loader.lastList().firstCutLine()));
        } catch (const std::exception& e) {
            LogWrite(kModule, failedLineMessage(kind, loader.lineNumber(), e.what()));
            return fail(std::string(kLoadError) + " (" + kKindNames[kind] + ").", failure);
        }
        LogWrite(kModule, loader.listHadLevels() ? doneMessage(kind) : noLevelMessage(kind));
    }
    material.setKindOrder("2; 0; 1;");
    material.orderMap();
    return true;
}
