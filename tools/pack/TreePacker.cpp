/*
 * Gathers a folder into a sorted list of archive entries and writes them out as one archive.
 * scan() collects and sorts the files, checks names and sizes, and only then reads the texts into
 * memory, converting them when they are in UTF-8. find() and the duplicate check rely on that
 * sorting. write() first announces every name, size and type to ArchiveWriter and then supplies
 * the data in the same order, so File::size must match what copyData will deliver.
 */
#include "tools/pack/TreePacker.h"

#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "tools/pack/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

bool readWhole(const fs::path& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    contents.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// An empty b stands for no file at all. equivalent compares the files themselves, so a differently
// spelled path to the same file still matches, and an error counts as no match.
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ignored;
    return !b.empty() && fs::equivalent(a, b, ignored);
}

// Calls check(line, number) for each line of text, numbered from 1.
template <typename Check> void forEachLine(std::string_view text, Check check)
{
    size_t number = 1;
    for (size_t at = 0; at < text.size(); ++number) {
        size_t end = std::min(text.find('\n', at), text.size());
        check(text.substr(at, end - at), number);
        at = end + 1;
    }
}

// Takes a value from 0 to 255: for 131 the high half is 8 and the low half 3, giving "0x83".
std::string hexByte(int byte)
{
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

} // namespace

void TreePacker::scan(const fs::path& source, Findings& findings)
{
    m_files.clear();
    m_source = source;
    // The order matters: checkUnique compares neighbours and needs the sorting done in collect,
    // and the size check spares reading a tree that is too large. If one of them fails, no text is
    // read.
    if (!collect(source, findings) || !checkUnique(findings) || !checkSizes(source, findings))
        return;
    for (File& file : m_files)
        if (file.isText)
            readText(file, findings);
}

// A binary search, valid only while m_files is sorted by lowerName. The pointer leads into
// m_files, so the next scan makes it invalid.
const TreePacker::File* TreePacker::find(const std::string& cp1250Name) const
{
    std::string lower = cp1250::toLower(cp1250Name);
    auto it = std::lower_bound(
        m_files.begin(), m_files.end(), lower, [](const File& f, const std::string& key) { return f.lowerName < key; });
    return it != m_files.end() && it->lowerName == lower ? &*it : nullptr;
}

bool TreePacker::collect(const fs::path& source, Findings& findings)
{
    std::error_code failure;
    if (!fs::is_directory(source, failure)) {
        findings.error(source.string(), 0, "to nie jest folder (albo nie istnieje)");
        return false;
    }
    fs::path last = source; // the folder being listed when a listing fails
    fs::recursive_directory_iterator it(source, fs::directory_options::none, failure);
    // increment with an error code stops the walk at a folder that cannot be read, where the plain
    // ++ would throw. last then still holds the item reached before the failure, for the message.
    for (; !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
        last = it->path();
        admit(*it, source, findings);
    }
    if (failure) {
        findings.error(last.string(), 0, "nie można odczytać zawartości folderu: " + failure.message());
        return false;
    }
    // The second key, the exact name, puts names that differ only in case in a fixed order, so the
    // same folder gives the same messages and the same archive each time.
    std::sort(m_files.begin(), m_files.end(), [](const File& a, const File& b) {
        return a.lowerName != b.lowerName ? a.lowerName < b.lowerName : a.name < b.name;
    });
    // Tests all the findings, so errors from admit end the scan here, and so would any that the
    // caller had recorded earlier.
    return !findings.hasErrors();
}

// Takes one item of the listing: folders are walked into (symbolic links to folders are not,
// so a link cannot make the walk loop), regular files and links to them are packed, anything
// else is skipped with a warning.
void TreePacker::admit(const fs::directory_entry& item, const fs::path& source, Findings& findings)
{
    std::error_code ignored;
    std::string shown = item.path().string();
    if (item.is_directory(ignored) && !item.is_symlink(ignored))
        return;
    // A link to a folder was not taken for a folder above, so it ends up here with the warning, as
    // does a link whose target is gone.
    if (!item.is_regular_file(ignored)) {
        findings.warning(shown, 0, "pominięty: to nie jest zwykły plik");
        return;
    }
    if (sameFile(item.path(), m_options.skip))
        return;
    File file { item.path(), shown, {}, {}, 255, 0, false, {} };
    // Builds the entry name from the path below source, one part at a time: "a/kot.jpg" becomes
    // "a\kot.jpg". A part that cannot be converted or holds a backslash of its own ends the work
    // before the file reaches m_files.
    for (const fs::path& part : item.path().lexically_relative(source)) {
        std::string component = part.string();
        bool lossy = false;
        std::string converted = cp1250::fromUtf8(component, &lossy);
        if (lossy) {
            findings.error(shown, 0, "nazwa zawiera znaki spoza Windows-1250");
            return;
        }
        if (component.find('\\') != std::string::npos) {
            findings.error(shown, 0, "nazwa zawiera ukośnik wsteczny „\\”, który w archiwum oddziela foldery");
            return;
        }
        file.name += (file.name.empty() ? "" : "\\") + converted;
    }
    file.lowerName = cp1250::toLower(file.name);
    // Taken from the lower-case name, so the case of the extension makes no difference. Type 1 is
    // text and kept in memory; MaterialCheck decodes type 2 as JPEG and parses type 3 as WAVE.
    file.type = typeFromName(file.lowerName);
    file.isText = file.type == 1;
    uintmax_t size = item.file_size(ignored);
    // file_size reports an error as the largest uintmax_t value; it is stored as 0, so that it
    // cannot turn into a negative size in the sums of checkSizes.
    file.size = size == static_cast<uintmax_t>(-1) ? 0 : static_cast<int64_t>(size);
    m_files.push_back(std::move(file));
}

// Two names that differ only in letter case would be one name to the module's lookup.
bool TreePacker::checkUnique(Findings& findings) const
{
    bool unique = true;
    // Equal names are neighbours after the sorting, so one comparison per file is enough. Three
    // names that differ only in case give two errors, each naming the one before.
    for (size_t i = 1; i < m_files.size(); ++i) {
        if (m_files[i].lowerName == m_files[i - 1].lowerName) {
            findings.error(m_files[i].shown, 0,
                "różni się od „" + m_files[i - 1].shown + "” tylko wielkością liter; moduł nie odróżni tych plików");
            unique = false;
        }
    }
    return unique;
}

// The reader takes the directory from one window at the start of the file and addresses the
// data with 32-bit offsets; both are checked from the sizes listed, before any file is read.
bool TreePacker::checkSizes(const fs::path& source, Findings& findings) const
{
    int64_t directory = 4;
    int64_t total = 0;
    for (const File& file : m_files) {
        // Each entry costs its name in Windows-1250 bytes plus 17: a single file with a name of 10
        // bytes makes 4 + 10 + 17 = 31.
        directory += static_cast<int64_t>(file.name.size()) + 17;
        total += file.size;
    }
    if (directory > RESDATFILE::kDirectoryWindow) {
        findings.error(source.string(), 0,
            "spis " + std::to_string(m_files.size()) + " plików zajmuje " + std::to_string(directory)
                + " bajtów, więcej niż " + std::to_string(RESDATFILE::kDirectoryWindow)
                + " bajtów, które moduł czyta na początku archiwum; spakuj mniej plików albo skróć nazwy");
        return false;
    }
    // The data lies behind the directory, so the directory counts towards the limit too.
    total += directory;
    if (total > m_options.sizeLimit) {
        findings.error(source.string(), 0,
            "archiwum miałoby " + std::to_string(total) + " bajtów, więcej niż " + std::to_string(m_options.sizeLimit)
                + " (2 GiB), które moduł potrafi zaadresować; zmniejsz zdjęcia i nagrania");
        return false;
    }
    return true;
}

void TreePacker::readText(File& file, Findings& findings) const
{
    if (!readWhole(file.path, file.text)) {
        findings.error(file.shown, 0, std::string("nie można odczytać pliku: ") + std::strerror(errno));
        return;
    }
    // A byte order mark, as some editors write one, is no part of the text; left in, it
    // would hide the first level marker of a list.
    if (file.text.rfind(kBom, 0) == 0) {
        file.text.erase(0, 3);
        findings.warning(file.shown, 1, "znacznik BOM na początku pliku usunięto");
    }
    if (m_options.text == TextContents::AsStored) {
        // The mark may just have been removed, so the listed size could be three bytes too large.
        // It is corrected before the encoding checks, whose early returns would otherwise skip it.
        file.size = static_cast<int64_t>(file.text.size());
        if (!m_options.checkEncoding)
            return;
        if (textencoding::looksLikeUtf8(file.text)) {
            // The first line that holds UTF-8 beyond ASCII, for the message. One exists whenever
            // the whole text qualifies, as a line feed cannot occur inside a multi-byte character.
            size_t first = 0;
            forEachLine(file.text, [&](std::string_view line, size_t number) {
                if (first == 0 && textencoding::looksLikeUtf8(line))
                    first = number;
            });
            findings.error(file.shown, first,
                "tekst zapisany w UTF-8: pakuj z opcją --text-utf8, inaczej polskie litery na ekranie będą "
                "zniekształcone");
            return;
        }
        forEachLine(file.text, [&](std::string_view line, size_t number) {
            // Reports the first such byte of each line, so one line gives at most one finding.
            int byte = textencoding::firstUndefinedCp1250Byte(line);
            if (byte >= 0)
                findings.error(file.shown, number, "bajt " + hexByte(byte) + " nie jest znakiem Windows-1250");
        });
        return;
    }
    // Every line is examined before anything is converted, so all the bad lines are reported in
    // one run. If there was one, the text stays unconverted and the size stays as listed.
    bool clean = true;
    forEachLine(file.text, [&](std::string_view line, size_t number) {
        std::string bad = textencoding::firstCharacterOutsideCp1250(line);
        if (bad.empty())
            return;
        clean = false;
        if (!textencoding::isUtf8(line))
            findings.error(file.shown, number,
                "to nie jest tekst UTF-8 (plik zapisany w Windows-1250 pakuje się bez opcji --text-utf8)");
        else
            findings.error(file.shown, number, "znak „" + bad + "” spoza Windows-1250");
    });
    if (!clean)
        return;
    file.text = cp1250::fromUtf8(file.text);
    file.size = static_cast<int64_t>(file.text.size());
}

bool TreePacker::copyData(const File& file, std::FILE* out, std::string& error) const
{
    // Texts come from memory, because the mark may have been removed and the encoding changed
    // since the file was read; copying from disk would not match the announced size.
    if (file.isText) {
        if (std::fwrite(file.text.data(), 1, file.text.size(), out) == file.text.size())
            return true;
        error = std::strerror(errno);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.path.c_str(), "rb"), std::fclose);
    if (!in) {
        error = "nie można odczytać „" + file.shown + "”: " + std::strerror(errno);
        return false;
    }
    std::vector<char> buffer(1 << 20);
    int64_t copied = 0;
    // copied grows only after a block has been written whole, since break skips the increment. A
    // failed write or a file that has become shorter thus leaves it below file.size. The size test
    // stands before fwrite, so no more than the announced bytes go out.
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0; copied += int64_t(got)) {
        if (copied + int64_t(got) > file.size || std::fwrite(buffer.data(), 1, got, out) != got)
            break;
    }
    if (std::ferror(in.get()) || copied != file.size) {
        error = "„" + file.shown + "” zmienił się w czasie pakowania albo nie daje się odczytać";
        return false;
    }
    return true;
}

// Expects a scan that recorded no error, as readText may otherwise have stopped before bringing
// text and size into line.
bool TreePacker::write(const std::string& out, Findings& findings) const
{
    std::vector<ArchiveWriter::Announced> entries;
    entries.reserve(m_files.size());
    for (const File& file : m_files)
        entries.push_back({ file.name, file.size, file.type });
    Progress progress(m_options.diagnostics, m_options.progress, "pakowanie", m_files.size());
    uintmax_t bytes = 0;
    // Filled by the callback when copyData fails and also handed to writeStreamed, so one message
    // covers both sources of failure.
    std::string failure;
    bool written = ArchiveWriter::writeStreamed(
        out, entries,
        [&](size_t index, std::FILE* to, std::string& error) {
            // index counts through entries, which were built from m_files in the same order, so it
            // serves for both. m_files must not change until the writing is over.
            if (!copyData(m_files[index], to, error)) {
                failure = error;
                return false;
            }
            bytes += uintmax_t(m_files[index].size);
            progress.advance(index + 1, bytes);
            return true;
        },
        &failure);
    if (!written)
        findings.error(out, 0, "archiwum nie zostało zapisane: " + failure);
    return written;
}
