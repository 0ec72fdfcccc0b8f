/*
 * Turns a training record into one line of JSON and back, and puts such lines durably on disk.
 * append tries the candidate places in turn; for each, appendTo takes the file lock and writeLine
 * adds the line and syncs it, and the first success ends the search. Reading goes through
 * parseLine, which accepts a line only when every field formatLine writes is there with a fitting
 * type. A field added to one of the two therefore has to be added to the other.
 */
#include "host/store/FallbackFile.h"

#include "host/store/FileLock.h"
#include "host/store/Patient.h"
#include "host/store/Store.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace fallback {

namespace {

// Written into each line and compared for equality on reading, so raising it makes parseLine
// refuse the lines already on disk; the import then keeps them in their file instead of storing
// them.
constexpr int kFormat = 1;
// A line longer than this is not one of ours; reading it would only cost memory.
constexpr size_t kMaxLineBytes = 4 << 20;

// Leaves out untouched when the key is missing or holds another type. Nothing is converted: the
// number 5 is not taken for the text "5".
bool isText(const json& object, const char* key, std::string& out)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

bool isNumber(const json& object, const char* key, double& out)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return false;
    out = it->get<double>();
    return std::isfinite(out);
}

bool isInteger(const json& object, const char* key, int32_t& out)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return false;
    // The parser keeps non-negative integers as unsigned 64-bit. Without the cap,
    // 18446744073709551615 would become -1 in the cast and pass the range check below; capped to
    // INT64_MAX, it fails.
    int64_t value = it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                                             : it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool isFlag(const json& object, const char* key, bool& out)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean())
        return false;
    out = it->get<bool>();
    return true;
}

bool hasText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\v\f") != std::string::npos;
}

// Writes all of data at the end of the open file; on a failure the file is cut back to where
// it was, so that no half line is left for the next append to run into.
bool writeLine(int fd, const std::string& data)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return false;
    std::string line = data + "\n";
    // A last byte other than a newline means an earlier append was cut short. The added newline
    // leaves that remnant on a line of its own, so the new entry stays readable.
    if (info.st_size > 0) {
        char last = 0;
        if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
            line.insert(line.begin(), '\n');
    }
    size_t done = 0;
    // write may take only part of the line, so the loop goes on from done; a call interrupted by a
    // signal is simply repeated.
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            [[maybe_unused]] int ignored = ::ftruncate(fd, info.st_size);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Syncing a file does not by itself make its name in the folder durable, so a newly created file
// needs this as well.
void syncFolder(const std::string& file)
{
    fs::path folder = fs::path(file).parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::vector<std::string> fallbackPaths(const std::string& databasePath)
{
    std::vector<std::string> paths;
    auto add = [&](const std::string& path) {
        // A path listed twice would make importFallback wait for a lock it already holds itself,
        // since it keeps every file locked until the end.
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    };
    if (!databasePath.empty())
        add(databasePath + ".fallback.jsonl");
    std::string defaultDb = Store::defaultDatabasePath();
    if (!defaultDb.empty())
        add((fs::path(defaultDb).parent_path() / "lexoria-fallback.jsonl").string());
    const char* home = std::getenv("HOME");
    // A relative HOME is passed over, as the file's place would then depend on the working
    // directory.
    if (home && home[0] == '/')
        add((fs::path(home) / "lexoria-fallback.jsonl").string());
    return paths;
}

bool appendTo(const std::string& file, const Entry& entry)
{
    std::string line = formatLine(entry);
    FileLock lock;
    // O_RDWR because writeLine reads back the last byte, O_APPEND so that each write lands at the
    // end. The lock lasts until this function returns, which keeps the size writeLine measures
    // valid for cutting the file back.
    if (!lock.openAndLock(file, O_RDWR | O_APPEND | O_CREAT))
        return false;
    // A file of ours is private; one made elsewhere with wider permissions is narrowed.
    struct stat info { };
    // For example, 0644 & 077 is 044, so the file is narrowed to 0600; 0600 & 077 is 0 and nothing
    // changes.
    if (::fstat(lock.fd(), &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 077) != 0)
        ::fchmod(lock.fd(), 0600);
    bool isNew = info.st_size == 0;
    if (!writeLine(lock.fd(), line))
        return false;
    if (isNew)
        syncFolder(file);
    return true;
}

std::string append(const std::string& databasePath, const Entry& entry)
{
    std::vector<std::string> paths = fallbackPaths(databasePath);
    for (size_t i = 0; i < paths.size(); ++i) {
        // The database's own folder is never created here: it missing is one of the failures.
        if (i > 0) {
            std::error_code error;
            // create_directories returns true only when it made the folder, so one that existed
            // keeps its permissions. An error is not checked here: appendTo then fails to open the
            // file and the next place is tried.
            if (fs::create_directories(fs::path(paths[i]).parent_path(), error))
                fs::permissions(fs::path(paths[i]).parent_path(), fs::perms::owner_all, error);
        }
        if (appendTo(paths[i], entry))
            return paths[i];
    }
    return "";
}

std::string formatLine(const Entry& entry)
{
    const TrainingRecord& r = entry.record;
    json line = {
        { "format", kFormat },
        { "patient", entry.patientName },
        { "recordKey", r.recordKey },
        { "startedAt", r.startedAt },
        { "workSeconds", r.workSeconds },
        { "pauseSeconds", r.pauseSeconds },
        { "hostValue1", r.hostValue1 },
        { "hostValue2", r.hostValue2 },
        { "LevelStart", r.LevelStart },
        { "LevelStop", r.LevelStop },
        { "Correct", r.Correct },
        { "Incorrect", r.Incorrect },
        { "Total", r.Total },
        { "TimeExp", r.TimeExp },
        { "Pauses", r.Pauses },
        { "RepetUsed", r.RepetUsed },
        { "CorrectionUsed", r.CorrectionUsed },
        { "score", r.score },
        { "minReaction", r.minReaction },
        { "maxReaction", r.maxReaction },
        { "avgReaction", r.avgReaction },
        { "Script", r.Script },
        { "Props", r.Props },
        { "Percent", r.Percent },
        { "UsrBreak", r.UsrBreak },
        { "moduleCode", r.producer.moduleCode },
        { "moduleVersion", r.producer.moduleVersion },
        { "programVersion", r.producer.programVersion },
    };
    // Without indentation the dump stays on one line, and a newline inside a text is escaped, so
    // one entry is one line. Invalid UTF-8 becomes the replacement character; the default handler
    // would throw and the record would not be written.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Entry> parseLine(std::string_view text)
{
    if (text.size() > kMaxLineBytes)
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json line = json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object())
        return std::nullopt;
    int32_t format = 0;
    if (!isInteger(line, "format", format) || format != kFormat)
        return std::nullopt;
    Entry e;
    TrainingRecord& r = e.record;
    // The chain stops at the first field that fails, leaving e half filled, which is why e is
    // returned only when all of them passed. The name is trimmed just for the check; the entry
    // keeps it as read.
    bool ok = isText(line, "patient", e.patientName) && isValidPatientName(trimmedName(e.patientName))
        && isText(line, "recordKey", r.recordKey) && hasText(r.recordKey) && isText(line, "startedAt", r.startedAt)
        && isNumber(line, "workSeconds", r.workSeconds) && isNumber(line, "pauseSeconds", r.pauseSeconds)
        && isInteger(line, "hostValue1", r.hostValue1) && isInteger(line, "hostValue2", r.hostValue2)
        && isInteger(line, "LevelStart", r.LevelStart) && isInteger(line, "LevelStop", r.LevelStop)
        && isInteger(line, "Correct", r.Correct) && isInteger(line, "Incorrect", r.Incorrect)
        && isInteger(line, "Total", r.Total) && isInteger(line, "TimeExp", r.TimeExp)
        && isInteger(line, "Pauses", r.Pauses) && isInteger(line, "RepetUsed", r.RepetUsed)
        && isInteger(line, "CorrectionUsed", r.CorrectionUsed) && isNumber(line, "score", r.score)
        && isNumber(line, "minReaction", r.minReaction) && isNumber(line, "maxReaction", r.maxReaction)
        && isNumber(line, "avgReaction", r.avgReaction) && isText(line, "Script", r.Script)
        && isText(line, "Props", r.Props) && isNumber(line, "Percent", r.Percent)
        && isFlag(line, "UsrBreak", r.UsrBreak) && isText(line, "moduleCode", r.producer.moduleCode)
        && isText(line, "moduleVersion", r.producer.moduleVersion)
        && isText(line, "programVersion", r.producer.programVersion);
    if (!ok)
        return std::nullopt;
    return e;
}

} // namespace fallback
