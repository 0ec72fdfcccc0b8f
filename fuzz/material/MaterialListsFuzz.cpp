// Feeds the material loader and the resource audit three lists made from the input: the bytes
// up to the first 0xFF are the expressions list, up to the second 0xFF the sentences list, the
// rest the verbs list. Besides the sanitizers it checks what a load must always leave behind.
#include "material/AuditResources.h"
#include "material/LevelCountsReceiver.h"
#include "material/LoadMaterial.h"
#include "material/ScreenCapacity.h"
#include "resources/Resdatfile.h"
#include "tools/archive/ArchiveWriter.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

const std::string& archivePath()
{
    static const std::string path = "/dev/shm/tavik-fuzz-material-" + std::to_string(::getpid()) + ".dat";
    return path;
}

// Writes the archive in place, without the writer's sync and rename: the file is scratch.
bool writeArchive(const ArchiveWriter& writer)
{
    std::vector<unsigned char> bytes = writer.bytes();
    int fd = ::open(archivePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return written;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Checks the loader's calls on the settings form: the maximum grows by one level at a time and
// the count of a kind follows right after it.
class CheckingForm : public LevelCountsReceiver {
public:
    void setLevelMaximum(int32_t maximum) override
    {
        check(maximum == m_maximum + 1);
        m_maximum = maximum;
    }
    void setLevelCount(int32_t kind, int32_t count) override
    {
        check(kind >= 0 && kind < 3 && count == m_counts[kind] + 1);
        m_counts[kind] = count;
    }
    int32_t maximum() const { return m_maximum; }

private:
    int32_t m_maximum = 0;
    int32_t m_counts[3] = { 0, 0, 0 };
};

void checkLoaded(const CVektorPoziomow& m, const LevelCounts& counts)
{
    check(counts.total() == static_cast<int32_t>(m.levels.size()));
    check(m.map.size() == m.levels.size());
    for (size_t v = 0; v < m.map.size(); ++v) {
        int32_t r = m.realLevel(static_cast<int32_t>(v));
        check(counts.kindOfLevel(r) == m.map[v].kind);
        check(m.virtualLevel(r) == static_cast<int32_t>(v));
    }
    for (size_t r = 0; r < m.levels.size(); ++r) {
        for (const CZestaw& s : m.levels[r].sets)
            check(s.elementCount == 1 && s.kindCode == counts.kindOfLevel(static_cast<int32_t>(r)) + 1);
    }
}

// What generation can make of each level: never more photos than the level has sets, and a
// finding for every level that cannot fill a screen of six.
void checkCapacities(const CVektorPoziomow& m, const LevelCounts& counts)
{
    size_t unusable = 0;
    for (size_t r = 0; r < m.levels.size(); ++r) {
        int32_t kind = counts.kindOfLevel(static_cast<int32_t>(r));
        auto sets = static_cast<int32_t>(m.levels[r].sets.size());
        for (bool exclusion : { false, true })
            check(screenCapacity(m.levels[r], kind, exclusion) <= sets);
        unusable += screenCapacity(m.levels[r], kind, true) < 6 ? 1 : 0;
    }
    std::vector<std::string> found = findUnusableMaterial(m, counts);
    check(found.size() >= unusable);
    for (const std::string& f : found)
        check(f.rfind("Poziom ", 0) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view lists[3];
    for (int k = 0; k < 2; ++k) {
        size_t marker = input.find('\xFF');
        lists[k] = input.substr(0, marker);
        input = marker == std::string_view::npos ? std::string_view() : input.substr(marker + 1);
    }
    lists[2] = input;
    ArchiveWriter writer;
    for (int k = 0; k < 3; ++k)
        writer.add(kMaterialListNames[k], lists[k]);
    if (!writeArchive(writer))
        return 0;
    RESDATFILE archive(archivePath());
    CVektorPoziomow material;
    LevelCounts counts;
    CheckingForm form;
    check(loadMaterial(archive, material, counts, &form));
    check(form.maximum() == counts.total());
    checkLoaded(material, counts);
    auditResources(archive, material);
    std::vector<MissingResource> missing = findMissingResources(archive, material);
    check(missingListText(missing).size() >= missing.size());
    checkCapacities(material, counts);
    return 0;
}
