#include "tools/pack/TreePacker.h"

#include "resources/Resdatfile.h"
#include "support/Cp1250.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The file's path for messages, as the user typed it (UTF-8 on this platform).
std::string shown(const fs::path& path)
{
    return "'" + path.string() + "'";
}

bool readWhole(const fs::path& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    contents.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// The 1-based line of the first byte that the conversion from UTF-8 could not take.
size_t firstBadLine(const std::string& utf8)
{
    size_t line = 1;
    for (size_t at = 0; at < utf8.size();) {
        size_t next = utf8.find('\n', at);
        size_t end = next == std::string::npos ? utf8.size() : next + 1;
        bool lossy = false;
        cp1250::fromUtf8(std::string_view(utf8).substr(at, end - at), &lossy);
        if (lossy)
            return line;
        at = end;
        ++line;
    }
    return line;
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ignored;
    return !b.empty() && fs::equivalent(a, b, ignored);
}

} // namespace

bool TreePacker::pack(const fs::path& source, ArchiveWriter& writer, std::string& error)
{
    if (!collect(source, error) || !checkUnique(error) || !checkDirectorySize(error))
        return false;
    uintmax_t bytes = 0;
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (!read(m_files[i], writer, error))
            return false;
        bytes += writer.entries().back().data.size();
        showProgress(i + 1, bytes);
    }
    return true;
}

bool TreePacker::collect(const fs::path& source, std::string& error)
{
    std::error_code failure;
    if (!fs::is_directory(source, failure)) {
        error = shown(source) + " is not a folder";
        return false;
    }
    fs::path last = source; // the folder being listed when a listing fails
    fs::recursive_directory_iterator it(source, fs::directory_options::none, failure);
    for (; !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
        last = it->path();
        if (!admit(*it, source, error))
            return false;
    }
    if (failure) {
        error = "cannot list " + shown(last) + ": " + failure.message();
        return false;
    }
    std::sort(m_files.begin(), m_files.end(), [](const File& a, const File& b) {
        return a.lowerName != b.lowerName ? a.lowerName < b.lowerName : a.name < b.name;
    });
    return true;
}

// Takes one item of the listing: folders are walked into (symbolic links to folders are not,
// so a link cannot make the walk loop), regular files and links to them are packed, anything
// else is skipped with a warning.
bool TreePacker::admit(const fs::directory_entry& item, const fs::path& source, std::string& error)
{
    std::error_code ignored;
    if (item.is_directory(ignored) && !item.is_symlink(ignored))
        return true;
    if (!item.is_regular_file(ignored)) {
        warn("skipping " + shown(item.path()) + ": not a regular file");
        return true;
    }
    if (sameFile(item.path(), m_options.skip))
        return true;
    File file { item.path(), {}, {} };
    for (const fs::path& part : item.path().lexically_relative(source)) {
        std::string component = part.string();
        bool lossy = false;
        std::string converted = cp1250::fromUtf8(component, &lossy);
        if (lossy) {
            error = shown(item.path()) + ": the name holds characters that Windows-1250 cannot hold";
            return false;
        }
        if (component.find('\\') != std::string::npos) {
            error = shown(item.path()) + ": the name holds a backslash, which the archive keeps between folders";
            return false;
        }
        file.name += (file.name.empty() ? "" : "\\") + converted;
    }
    file.lowerName = cp1250::toLower(file.name);
    uintmax_t size = item.file_size(ignored);
    m_totalBytes += size == static_cast<uintmax_t>(-1) ? 0 : size;
    m_files.push_back(std::move(file));
    return true;
}

// Two names that differ only in letter case would be one name to the module's lookup.
bool TreePacker::checkUnique(std::string& error)
{
    for (size_t i = 1; i < m_files.size(); ++i) {
        if (m_files[i].lowerName == m_files[i - 1].lowerName) {
            error = shown(m_files[i - 1].path) + " and " + shown(m_files[i].path)
                + " differ only in letter case, so the archive could not tell them apart";
            return false;
        }
    }
    return true;
}

// The reader takes the directory from one window at the start of the file; checked before any
// file is read, so a tree that cannot be packed fails at once.
bool TreePacker::checkDirectorySize(std::string& error) const
{
    int64_t size = 4;
    for (const File& file : m_files)
        size += static_cast<int64_t>(file.name.size()) + 17;
    if (size <= RESDATFILE::kDirectoryWindow)
        return true;
    error = "the directory of " + std::to_string(m_files.size()) + " entries takes " + std::to_string(size)
        + " bytes, more than the " + std::to_string(RESDATFILE::kDirectoryWindow)
        + " bytes the reader takes at the start of the archive; pack fewer files or shorter names";
    return false;
}

bool TreePacker::read(const File& file, ArchiveWriter& writer, std::string& error) const
{
    std::string contents;
    if (!readWhole(file.path, contents)) {
        error = "cannot read " + shown(file.path);
        return false;
    }
    uint8_t type = typeFromName(file.lowerName);
    if (m_options.text == TextContents::Utf8 && type == 1) {
        // A byte order mark, as some editors write one, is no part of the text.
        if (contents.rfind("\xEF\xBB\xBF", 0) == 0)
            contents.erase(0, 3);
        bool lossy = false;
        std::string converted = cp1250::fromUtf8(contents, &lossy);
        if (lossy) {
            error = shown(file.path) + " line " + std::to_string(firstBadLine(contents))
                + ": not UTF-8, or a character that Windows-1250 cannot hold";
            return false;
        }
        contents = std::move(converted);
    }
    writer.add(file.name, contents, type);
    return true;
}

void TreePacker::showProgress(size_t done, uintmax_t bytes) const
{
    size_t total = m_files.size();
    bool large = total >= m_options.progressFiles || m_totalBytes >= m_options.progressBytes;
    if (!large || !m_options.diagnostics)
        return;
    size_t step = std::max<size_t>(total / 20, 1);
    if (done % step != 0 && done != total)
        return;
    std::fprintf(m_options.diagnostics, "tavik-pack: %zu of %zu files read (%ju KiB)\n", done, total, bytes / 1024);
}

void TreePacker::warn(const std::string& text) const
{
    if (m_options.diagnostics)
        std::fprintf(m_options.diagnostics, "tavik-pack: warning: %s\n", text.c_str());
}
