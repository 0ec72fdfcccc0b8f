#include "LoadMaterial.h"

#include "LevelCountsReceiver.h"
#include "ListLine.h"
#include "Log.h"
#include "MaterialKind.h"
#include "Memistream.h"
#include "Resdatfile.h"

#include <exception>

const char* const kMaterialListNames[3] = {
    "lxr_Tav_ik_Wyrazenia.txt", "lxr_Tav_ik_Zdania.txt", "lxr_Tav_ik_Czasowniki.txt"};

namespace {

const char* const kModule = "lxr_Tavik";
const char* const kKindNames[3] = {"Wyra\xBF" "enia", "Zdania", "Czasowniki"};
const char* const kLoadError = "Wyst\xB9pi\xB3 b\xB3\xB9" "d przy \xB3" "adowaniu zasob\xF3w";

std::string startMessage(int32_t kind)
{
    return std::string("Rozpocz\xEA" "cie \xB3" "adowania zasob\xF3w (") + kKindNames[kind] + ").";
}

std::string doneMessage(int32_t kind)
{
    return std::string("\xA3" "adowanie zasob\xF3w zako\xF1" "czone pomy\x9Clnie (") + kKindNames[kind] + ").";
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

// The state of one load: what it appends to and what carries from line to line.
class ListLoader {
public:
    ListLoader(CVektorPoziomow& material, LevelCounts& counts, LevelCountsReceiver* form)
        : m_material(material), m_counts(counts), m_form(form)
    {
    }

    void readList(std::istream& in, int32_t kind);

private:
    void startLevel(int32_t kind);
    void addElementLine(const std::string& line, int32_t kind);
    CElement element(const std::string& body, int32_t kind);

    CVektorPoziomow& m_material;
    LevelCounts& m_counts;
    LevelCountsReceiver* m_form;
    int32_t m_globalLevel = -1;
    int32_t m_fileLevel = -1;
    GroupCounter m_groups;
    CZestaw m_set;  // the working set; its name carries from sentence to sentence
};

void ListLoader::readList(std::istream& in, int32_t kind)
{
    m_fileLevel = -1;
    std::string line;
    // getline hands over the last line also without a final line feed; a carriage return
    // alone ends no line, and a zero byte is a character like any other.
    while (std::getline(in, line)) {
        if (listline::trim(line).empty())
            continue;
        if (listline::isLevelMarker(line))
            startLevel(kind);
        else
            addElementLine(line, kind);
    }
}

void ListLoader::startLevel(int32_t kind)
{
    ++m_fileLevel;
    ++m_globalLevel;
    m_material.addLevel(CPoziom());
    m_counts.setCount(kind, m_fileLevel + 1);
    if (m_form) {
        m_form->setLevelMaximum(m_counts.total());
        m_form->setLevelCount(kind, m_counts.count(kind));
    }
    m_material.addMapEntry(m_globalLevel, kind);
    m_groups.reset();
}

void ListLoader::addElementLine(const std::string& line, int32_t kind)
{
    // Before the first marker a line belongs to no level. Left alone, a sentence or verb
    // line would land in the last level of the list before it.
    if (m_fileLevel < 0)
        return;
    m_set.elements[0] = element(listline::body(line), kind);
    m_set.elementCount = 1;
    m_set.kindCode = kind + 1;
    if (kind == MaterialKind::Verbs)
        m_set.name.clear();
    m_material.addSet(m_counts.realIndex(kind, m_fileLevel), m_set);
}

CElement ListLoader::element(const std::string& body, int32_t kind)
{
    switch (kind) {
    case MaterialKind::Expressions: return listline::expressionElement(body, m_fileLevel + 1, m_groups.next());
    case MaterialKind::Sentences: return listline::sentenceElement(body, m_set.name);
    default: return listline::verbElement(body, m_groups.next());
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

bool loadMaterial(const RESDATFILE& dataFile, CVektorPoziomow& material, LevelCounts& counts,
    LevelCountsReceiver* form, std::string* failure)
{
    for (const char* name : kMaterialListNames) {
        if (dataFile.FindEntry(name) < 0)
            return fail(std::string(kLoadError) + ".", failure);
    }
    ListLoader loader(material, counts, form);
    for (int32_t kind = 0; kind < MaterialKind::Count; ++kind) {
        LogWrite(kModule, startMessage(kind));
        try {
            memistream list(dataFile, kMaterialListNames[kind]);
            loader.readList(*list.stream, kind);
        } catch (const std::exception&) {
            return fail(std::string(kLoadError) + " (" + kKindNames[kind] + ").", failure);
        }
        LogWrite(kModule, doneMessage(kind));
    }
    material.setKindOrder("2; 0; 1;");
    material.orderMap();
    return true;
}
