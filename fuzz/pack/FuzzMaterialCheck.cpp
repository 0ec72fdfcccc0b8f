// Feeds the checks of tavik-pack three lists made from the input, as a material author's
// folder: the bytes up to the first 0xFF are the expressions list, up to the second 0xFF the
// sentences list, the rest the verbs list. The folder is scanned and checked with the texts
// taken as stored and as UTF-8. Besides the sanitizers it checks that every finding names a
// file and a line that exist.
#include "tools/pack/MaterialCheck.h"
#include "tools/pack/TreePacker.h"

#include "material/LoadMaterial.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The scratch folder of this process, removed when the fuzzer exits.
struct Scratch {
    fs::path path = "/dev/shm/tavik-fuzz-pack-" + std::to_string(::getpid());
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& folder()
{
    static const Scratch scratch;
    return scratch.path;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

size_t lineCount(std::string_view text)
{
    return size_t(std::count(text.begin(), text.end(), '\n')) + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view lists[3];
    for (int k = 0; k < 2; ++k) {
        size_t cut = std::min(input.find('\xFF'), input.size());
        lists[k] = input.substr(0, cut);
        input.remove_prefix(std::min(cut + 1, input.size()));
    }
    lists[2] = input;
    fs::create_directories(folder());
    for (int k = 0; k < 3; ++k)
        std::ofstream(folder() / kMaterialListNames[k], std::ios::binary) << lists[k];
    for (TreePacker::TextContents text : { TreePacker::TextContents::AsStored, TreePacker::TextContents::Utf8 }) {
        TreePacker tree({ text, {}, nullptr, Progress::Mode::Never });
        Findings findings;
        tree.scan(folder(), findings);
        if (!findings.hasErrors())
            MaterialCheck(tree, findings, nullptr, Progress::Mode::Never).run();
        for (const Findings::Finding& f : findings.all()) {
            check(!f.text.empty() && !f.file.empty());
            for (int k = 0; k < 3; ++k)
                if (f.file == (folder() / kMaterialListNames[k]).string())
                    check(f.line <= lineCount(lists[k]));
        }
    }
    return 0;
}
