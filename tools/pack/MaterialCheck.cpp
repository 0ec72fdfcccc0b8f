/*
 * Checks a scanned material tree and records the results in Findings, without changing a file.
 * run() reads the three lists line by line: a level header closes the level before it and opens
 * the next, other lines go to checkItem, and the pictures and sounds they name are looked up in
 * the tree. A lookup that succeeds in present() also marks the file in m_referenced, so the pass
 * for unused files has to come last. Names that are not found gather in two lists, from which
 * Skeleton.cpp creates its placeholder files.
 */
#include "tools/pack/MaterialCheck.h"

#include "material/ListLine.h"
#include "material/LoadMaterial.h"
#include "material/MaterialKind.h"
#include "support/Cp1250.h"
#include "tools/pack/EntryNames.h"
#include "widgets/JpegImage.h"
#include "widgets/WaveFormat.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

// Indexed by the kind that run() counts through, so the order has to follow that of
// kMaterialListNames.
const char* const kKindNames[3] = { "wyrażenia", "zdania", "czasowniki" };
constexpr int kFirstExpressionLevelWithoutPicture = 14;

std::string lowerFirstWord(std::string_view line)
{
    std::string_view trimmed = listline::trimmedView(line);
    // With no white space after the word, end is npos and substr takes the whole line.
    size_t end = trimmed.find_first_of(" \t\r\n");
    return cp1250::toLower(trimmed.substr(0, end));
}

// A line meant as a level header but not one to the module: "Poziom 1", "POZIOM:", "poziom2".
bool looksLikeLevelHeader(std::string_view line)
{
    // Asked only after isLevelMarker has refused the line. "Poziom 1" gives the word "poziom" and
    // "poziom2" has only digits after its sixth letter, so both count; "poziomy" has a "y" there
    // and stays an ordinary item.
    std::string word = lowerFirstWord(line);
    while (!word.empty() && (word.back() == ':' || word.back() == '.'))
        word.pop_back();
    if (word.rfind("poziom", 0) != 0)
        return false;
    return word.find_first_not_of("0123456789", 6) == std::string::npos;
}

// The number written after "POZIOM", -1 when there is none.
long headerNumber(std::string_view line)
{
    // substr throws when the trimmed line is shorter than six characters, so call this only for a
    // line that passed isLevelMarker.
    std::string_view rest = listline::trimmedView(line).substr(6);
    std::string digits = listline::trim(rest);
    // At most six digits are accepted, which keeps std::stol well within the range of long.
    // "POZIOM 1a" yields -1, and the caller then makes no comparison.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
        return -1;
    return std::stol(digits);
}

// The item's number: the digits before the line's first ".", -1 when it has none.
long itemNumber(std::string_view line)
{
    size_t dot = line.find('.');
    if (dot == std::string_view::npos)
        return -1;
    // "12. krowa je" gives 12. Text before the dot that is not purely digits, as in "pies. 3",
    // gives -1, and so does a number of seven digits.
    std::string label = listline::trim(line.substr(0, dot));
    if (label.empty() || label.size() > 6 || label.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(label);
}

// Replaces what bytes held before, so one buffer can serve many files. An unopened file also
// leaves bytes empty, which is why is_open() is asked as well: it tells that case from a file of
// no length.
bool readBytes(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad() && bool(in.is_open());
}

std::string quotedEntry(const std::string& cp1250EntryName)
{
    return "„" + entrynames::pathOf(cp1250EntryName) + "”";
}

// Searches a vector instead of using a set, because the names must keep the order in which the
// lists first mention them. Several items may share one picture or recording.
void addOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

} // namespace

// What checkItem gathers about one level for finishLevel to judge. A number of 0 means that no
// header has been met yet; checkList and checkItem both test for it.
struct MaterialCheck::Level {
    size_t headerLine = 0;
    long number = 0; // its place in the file, from 1
    size_t items = 0;
    std::map<long, size_t> numbers;    // item number -> line
    std::set<std::string> designators; // of sentences; an empty one counts on its own
    size_t undesignated = 0;
};

// Keeps references to tree and findings, so both must outlive this object. The tree may still be
// empty here, but it has to be scanned before run().
MaterialCheck::MaterialCheck(
    const TreePacker& tree, Findings& findings, std::FILE* diagnostics, Progress::Mode progress)
    : m_tree(tree)
    , m_findings(findings)
    , m_diagnostics(diagnostics)
    , m_progress(progress)
{
}

void MaterialCheck::run()
{
    // The lists, the fixed files and the two names in checkReferenced() add to m_referenced. Any
    // new check that looks files up belongs before checkReferenced(), or its files will be
    // reported as unused.
    for (int kind = 0; kind < MaterialKind::Count; ++kind)
        checkList(kind, kMaterialListNames[kind]);
    checkFixed();
    checkMedia();
    checkReferenced();
}

// Use this rather than m_tree.find when a file counts as used, since asking is what marks it. The
// tree's own lowerName is stored, so the later comparison does not depend on how a list spelled
// the name.
bool MaterialCheck::present(const std::string& cp1250Name)
{
    const TreePacker::File* file = m_tree.find(cp1250Name);
    if (file)
        m_referenced.insert(file->lowerName);
    return file != nullptr;
}

void MaterialCheck::checkList(int kind, const char* name)
{
    const TreePacker::File* list = m_tree.find(name);
    if (!list) {
        m_findings.error(m_tree.shownPath(name), 0,
            std::string("brak listy (") + kKindNames[kind] + "); bez niej moduł nie wczyta żadnego materiału");
        return;
    }
    m_referenced.insert(list->lowerName);
    Level level;
    // Declared outside Level and passed by reference to every sentence, so its value carries over
    // from item to item and is not reset at a level header.
    std::string setName;
    std::string_view text = list->text;
    size_t number = 1;
    for (size_t at = 0; at < text.size(); ++number) {
        // The last line may lack a line feed: find then returns npos and min brings it back to the
        // end of the text. Blank lines are skipped below but still counted, so the numbers match
        // what an editor shows.
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (listline::trimmedView(line).empty())
            continue;
        if (listline::isLevelMarker(line)) {
            // The counts of the level just ended are judged before level is overwritten. The last
            // level has no header after it and is finished below the loop.
            if (level.number > 0)
                finishLevel(kind, list->shown, level);
            level = Level { number, level.number + 1, 0, {}, {}, 0 };
            long written = headerNumber(line);
            // The level's number comes from its place, not from its header. If the second header
            // reads "POZIOM 3", written is 3 and level.number is 2, so the warning appears and the
            // items are still checked as level 2.
            if (written >= 0 && written != level.number)
                m_findings.warning(list->shown, number,
                    "to " + std::to_string(level.number) + ". poziom w pliku, choć nagłówek mówi „"
                        + std::to_string(written) + "”; moduł liczy poziomy po kolei");
        } else if (looksLikeLevelHeader(line)) {
            // Such a line neither opens a level nor counts as an item, so the lines after it are
            // added to the level before, or are reported as standing before the first level.
            m_findings.error(list->shown, number,
                "„" + cp1250::toUtf8(listline::trim(line))
                    + "” nie zaczyna poziomu: nagłówek to słowo POZIOM wielkimi literami, spacja i numer, np. "
                      "„POZIOM 1”");
        } else {
            checkItem(kind, line, number, level, setName);
        }
    }
    if (level.number > 0)
        finishLevel(kind, list->shown, level);
    else
        m_findings.error(list->shown, 0,
            "nie znaleziono żadnego poziomu: każdy poziom zaczyna wiersz „POZIOM 1”, „POZIOM 2”… (wielkimi "
            "literami); moduł nie wczyta z tej listy nic");
}

void MaterialCheck::checkItem(int kind, std::string_view line, size_t number, Level& level, std::string& setName)
{
    const std::string& shown = m_tree.find(kMaterialListNames[kind])->shown;
    if (level.number == 0) {
        m_findings.warning(shown, number,
            "pozycja przed pierwszym wierszem „POZIOM” nie należy do żadnego poziomu; "
            "moduł ją pominie");
        return;
    }
    // Counted before the other checks, so an item with a missing number or picture still fills a
    // place in its group of six.
    ++level.items;
    long item = itemNumber(line);
    if (item < 0) {
        // On a repeated number, emplace leaves the map unchanged, so it->second is still the line
        // of the first use and later repeats all point back to it.
        m_findings.warning(shown, number, "pozycja bez numeru; pozycje zaczyna się numerem i kropką, np. „3. …”");
    } else if (auto [it, added] = level.numbers.emplace(item, number); !added) {
        m_findings.warning(shown, number,
            "numer " + std::to_string(item) + " powtarza się (pierwszy raz w wierszu " + std::to_string(it->second)
                + ")");
    }
    std::string_view body = listline::body(line);
    CElement e;
    if (kind == MaterialKind::Expressions)
        e = listline::expressionElement(body, int(level.number), "");
    else if (kind == MaterialKind::Sentences)
        e = listline::sentenceElement(body, setName);
    else
        e = listline::verbElement(body, "");
    // The designators are recorded before the picture is checked, because the early returns below
    // must not keep a sentence out of the level's count.
    if (kind == MaterialKind::Sentences) {
        if (e.tag.empty())
            ++level.undesignated;
        else
            level.designators.insert(e.tag);
    }
    // From this level on an expression needs no picture. Returning here skips the check of its
    // sound too.
    if (kind == MaterialKind::Expressions && level.number >= kFirstExpressionLevelWithoutPicture)
        return;
    if (kind == MaterialKind::Sentences
        && (body.find('<') == std::string_view::npos || body.find('>') == std::string_view::npos))
        m_findings.warning(shown, number, "czasownik w zdaniu nie jest zaznaczony znakami „<” i „>”");
    if (e.picture.empty()) {
        // Without a picture name there is nothing to look up, and the item's sound is not checked
        // either.
        m_findings.error(shown, number, "brak nazwy zdjęcia (w zdaniu podaje się ją po nawiasie „[…]”)");
        return;
    }
    checkPicture(shown, number, e.picture);
    checkSound(shown, number, e.sound);
}

void MaterialCheck::checkPicture(const std::string& shown, size_t line, const std::string& picture)
{
    // Either spelling of the entry name will do. The second is tried only when the first is
    // absent, so when both files exist just the first is marked as used here.
    if (present(entrynames::photo(picture)) || present(entrynames::photoUnderscored(picture)))
        return;
    // The underscored spelling is the one reported and remembered, and so the one under which
    // Skeleton.cpp writes its placeholder.
    std::string name = entrynames::photoUnderscored(picture);
    addOnce(m_missingPhotos, name);
    m_findings.error(shown, line, "brak zdjęcia " + quotedEntry(name));
}

void MaterialCheck::checkSound(const std::string& shown, size_t line, const std::string& sound)
{
    // An empty sound is accepted without a finding, unlike an empty picture.
    if (sound.empty() || present(entrynames::recording(sound)))
        return;
    std::string name = entrynames::recording(sound);
    addOnce(m_missingRecordings, name);
    m_findings.error(shown, line, "brak nagrania " + quotedEntry(name));
}

// Gives at most one warning about the size of the level, then a separate one about gaps in the
// numbering. Both point at the level's header line.
void MaterialCheck::finishLevel(int kind, const std::string& shown, const Level& level)
{
    std::string which = "poziom " + std::to_string(level.number);
    size_t six = kItemsForSixPhotos;
    size_t lastGroup = level.items % six;
    // Each sentence without a designator counts as different from all others. Seven sentences
    // tagged A, A, B, B and three untagged make 2 + 3 = 5, fewer than six, although there are
    // enough items.
    size_t designators = level.designators.size() + level.undesignated;
    if (level.items < six)
        m_findings.warning(shown, level.headerLine,
            which + " ma pozycji: " + std::to_string(level.items) + "; ekran z 6 zdjęciami potrzebuje co najmniej 6");
    else if (kind != MaterialKind::Sentences && lastGroup != 0)
        // The photos of one screen come from one group of six consecutive items.
        m_findings.warning(shown, level.headerLine,
            which + ": ostatnia grupa ma pozycji: " + std::to_string(lastGroup)
                + "; ekran z 6 zdjęciami bierze je z jednej grupy 6 kolejnych pozycji, więc poziom powinien mieć 6, "
                  "12, 18… pozycji");
    else if (kind == MaterialKind::Sentences && designators < six)
        m_findings.warning(shown, level.headerLine,
            which + ": różnych oznaczeń „#” jest " + std::to_string(designators)
                + "; ekran z 6 zdjęciami potrzebuje 6 zdań o różnych oznaczeniach");
    // rbegin() below must not be dereferenced on an empty map, which is what a level with no
    // numbered item has.
    if (level.numbers.empty())
        return;
    std::string missing;
    size_t count = 0;
    // Looks for gaps below the highest number only. At most ten are named: with items 1 and 15,
    // the numbers 2 to 11 are listed, 12 becomes "…" and the loop ends, so one mistyped huge
    // number cannot flood the message.
    for (long n = 1; n < level.numbers.rbegin()->first && count <= 10; ++n) {
        if (level.numbers.count(n))
            continue;
        missing += (missing.empty() ? "" : ", ") + (++count > 10 ? std::string("…") : std::to_string(n));
    }
    if (!missing.empty())
        m_findings.warning(shown, level.headerLine, which + ": brak pozycji o numerach " + missing);
}

void MaterialCheck::checkFixed()
{
    for (const entrynames::Fixed& fixed : entrynames::kFixed) {
        // The tree is searched by Windows-1250 names, while the table holds UTF-8, which the
        // messages can use as it is.
        std::string name = cp1250::fromUtf8(fixed.utf8Name);
        if (present(name))
            continue;
        std::string text = std::string("brak pliku „") + fixed.utf8Name + "” (" + fixed.purpose + ")";
        if (fixed.required)
            m_findings.error(m_tree.shownPath(fixed.utf8Name), 0, text);
        else
            m_findings.warning(m_tree.shownPath(fixed.utf8Name), 0, text);
    }
}

// Every photo must decode and every recording must be one the module plays, whether a list
// names it or not: a file of the archive may be asked for under another name's rule.
void MaterialCheck::checkMedia()
{
    // Counts with the same condition as the loop below. The two have to agree, because Progress
    // recognises the final step by its file number being equal to this total.
    size_t total = 0;
    for (const TreePacker::File& file : m_tree.files())
        total += file.type == 2 || file.type == 3 ? 1 : 0;
    Progress progress(m_diagnostics, m_progress, "sprawdzanie", total);
    size_t done = 0;
    uintmax_t bytesDone = 0;
    std::string bytes;
    for (const TreePacker::File& file : m_tree.files()) {
        if (file.type != 2 && file.type != 3)
            continue;
        if (!readBytes(file.path, bytes)) {
            m_findings.error(file.shown, 0, "nie można odczytać pliku");
        } else if (file.type == 2) {
            // The decoded picture is thrown away; only whether decode throws matters. Catching
            // inside the loop lets one bad photo be reported and the rest still be checked.
            try {
                TJPEGImage::decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 1);
            } catch (const std::exception& e) {
                m_findings.error(
                    file.shown, 0, std::string("zdjęcie nie daje się odczytać jako JPEG (") + e.what() + ")");
            }
        } else if (!WaveFormat::parse(bytes.data(), bytes.size())) {
            m_findings.error(file.shown, 0,
                "moduł nie odtworzy tego nagrania: potrzebny plik WAVE z dźwiękiem PCM "
                "(8, 16, 24 lub 32 bity)");
        }
        bytesDone += bytes.size();
        progress.advance(++done, bytesDone);
    }
}

void MaterialCheck::checkReferenced()
{
    // Called only to mark these two files as used. The result is dropped, so their absence is no
    // finding.
    for (const char* name : { "ListaObrazkow.txt", "ListaDzwiekow.txt" })
        present(name);
    for (const TreePacker::File& file : m_tree.files()) {
        // The control bar's pictures are looked up by names of its own.
        if (file.lowerName.rfind("std\\", 0) == 0 || m_referenced.count(file.lowerName))
            continue;
        m_findings.warning(file.shown, 0, "plik nie jest używany przez żaden materiał");
    }
}
