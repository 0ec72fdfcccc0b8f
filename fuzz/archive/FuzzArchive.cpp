// Feeds arbitrary bytes to the archive reader as a whole archive file: the directory is read,
// every entry it keeps is found by its name and read whole, and a text stream over each entry
// is read to its end. Any crash, sanitizer report or broken promise of the reader is a finding.
#include "resources/Memistream.h"
#include "resources/Resdatfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// One in-memory file, rewritten for every input and opened by its /proc path, so the reader
// goes through its real open, fstat and pread calls without touching the disk.
const std::string& inputPath(const uint8_t* data, size_t size)
{
    static const int fd = ::memfd_create("tavik-fuzz-archive", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0)
        std::abort();
    size_t done = 0;
    while (done < size) {
        ssize_t wrote = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (wrote <= 0)
            std::abort();
        done += static_cast<size_t>(wrote);
    }
    return path;
}

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkEntry(const RESDATFILE& archive, size_t index)
{
    const FILEENTRY& entry = archive.header[index];
    int32_t found = archive.FindEntry(entry.name);
    check(found >= 0 && archive.header[static_cast<size_t>(found)].name == entry.name);

    std::vector<unsigned char> bytes;
    check(archive.ReadEntry(static_cast<int32_t>(index), bytes));
    check(bytes.size() == static_cast<size_t>(entry.size < 0 ? 0 : entry.size));

    memistream text(archive, entry.name);
    std::string read(std::istreambuf_iterator<char>(*text.stream), {});
    check(read.size() == static_cast<size_t>(text.size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RESDATFILE archive(inputPath(data, size));
    check(archive.error == 0 && archive.soundStream != nullptr);
    for (size_t i = 1; i < archive.header.size(); ++i)
        check(!(archive.header[i].name < archive.header[i - 1].name));
    for (size_t i = 0; i < archive.header.size(); ++i)
        checkEntry(archive, i);
    // No stored name holds a zero byte, so this name is never found.
    const std::string missing("no\0such", 7);
    check(archive.FindEntry(missing) == -1);
    memistream absent(archive, missing);
    check(absent.size == 1 && absent.stream->get() == 0 && absent.stream->get() == EOF);
    return 0;
}
