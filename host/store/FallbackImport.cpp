#include "host/store/FallbackFile.h"
#include "host/store/FileLock.h"
#include "host/store/Statement.h"
#include "host/store/Store.h"
#include "host/store/StoreTexts.h"

#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One fallback file held locked from its reading until it is removed or rewritten.
struct HeldFile {
    std::string path;
    FileLock lock;
    std::vector<fallback::Entry> entries;
    std::vector<std::string> unreadable;
};

std::string readAll(int fd)
{
    std::string data;
    char buffer[65536];
    ssize_t n;
    while ((n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(data.size()))) > 0)
        data.append(buffer, static_cast<size_t>(n));
    return data;
}

void parse(HeldFile& file)
{
    std::string data = readAll(file.lock.fd());
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        std::string_view line(data.data() + start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            if (auto entry = fallback::parseLine(line))
                file.entries.push_back(std::move(*entry));
            else
                file.unreadable.emplace_back(line);
        }
        start = end + 1;
    }
}

// Keeps only the lines that could not be read: written to a new file, synced, then put in the
// old one's place, so that a failure on the way leaves the whole old file.
void keepUnreadable(const HeldFile& file)
{
    std::string temporary = file.path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::string data;
    for (const std::string& line : file.unreadable)
        data += line + "\n";
    bool ok = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), file.path.c_str()) != 0)
        ::unlink(temporary.c_str());
}

} // namespace

std::string ImportReport::message() const
{
    std::string text;
    auto add = [&](const std::string& sentence) { text += (text.empty() ? "" : " ") + sentence; };
    if (imported > 0)
        add(storetext::imported(imported, static_cast<int>(filesRead.size())));
    if (patientsCreated > 0)
        add(storetext::importPatientsCreated(patientsCreated));
    if (unreadableLines > 0) {
        std::string names;
        for (const std::string& file : filesKept)
            names += (names.empty() ? "" : ", ") + file;
        add(storetext::importUnreadable(unreadableLines, names));
    }
    return text;
}

ImportReport Store::importFallback()
{
    return importFallback(fallback::fallbackPaths(m_path));
}

ImportReport Store::importFallback(const std::vector<std::string>& files)
{
    ImportReport report;
    std::vector<HeldFile> held;
    for (const std::string& path : files) {
        HeldFile file;
        file.path = path;
        if (!file.lock.openAndLock(path, O_RDONLY))
            continue;
        parse(file);
        report.filesRead.push_back(path);
        held.push_back(std::move(file));
    }
    if (held.empty())
        return report;

    Transaction transaction(m_db);
    for (const HeldFile& file : held) {
        for (const fallback::Entry& entry : file.entries) {
            // A record imported before (the program ended before the file went) is skipped
            // before its patient is looked for: the patient may have been renamed since.
            if (isStoredKey(entry.record.recordKey)) {
                ++report.alreadyStored;
                continue;
            }
            std::optional<Patient> owner = findPatient(entry.patientName);
            int64_t patientId = 0;
            if (owner) {
                patientId = owner->id;
            } else {
                patientId = insertPatient(validName(entry.patientName, 0), "");
                ++report.patientsCreated;
            }
            bool isNew = false;
            insertTraining(patientId, entry.record, &isNew);
            ++(isNew ? report.imported : report.alreadyStored); // a key twice in the files
        }
    }
    transaction.commit();

    // Only now, with the records committed, do the files go. Dying before this point leaves
    // them for the next start, whose import skips the keys stored already.
    for (HeldFile& file : held) {
        report.unreadableLines += static_cast<int>(file.unreadable.size());
        if (file.unreadable.empty()) {
            ::unlink(file.path.c_str());
        } else {
            keepUnreadable(file);
            report.filesKept.push_back(file.path);
        }
        file.lock.close();
    }
    return report;
}
