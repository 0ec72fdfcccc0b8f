// tavik-inspect material ARCHIVE: every level in real order with its sets, as the module
// loads them, then the level counts.
#include "material/MaterialKind.h"
#include "tools/query/LoadedMaterial.h"
#include "tools/query/Output.h"
#include "tools/query/Subcommand.h"

namespace {

void printSet(int32_t r, size_t index, const CZestaw& set)
{
    // The first element alone supplies the text, picture, sound and answer fields of the record;
    // only the last field, the name, belongs to the set itself.
    const CElement& e = set.elements[0];
    printRecord({ "set", std::to_string(r), std::to_string(index), e.text, e.verb, e.before, e.after, e.bracket,
        e.picture, e.sound, e.answer, e.tag, set.name });
}

int run(const std::vector<std::string>& args)
{
    LoadedMaterial loaded;
    int exitCode = 0;
    // On failure load has put the exit status into exitCode, and loaded must not be used.
    if (!loaded.load(args, "material", exitCode))
        return exitCode;
    const LevelCounts& counts = loaded.counts;
    for (size_t i = 0; i < loaded.material.levels.size(); ++i) {
        auto r = static_cast<int32_t>(i);
        int32_t kind = counts.kindOfLevel(r);
        // Position among the levels of the same kind, counted from 1. If the kind's first level
        // has real index 5, level 7 gives 7 - 5 + 1 = 3. A level without a kind has no such start
        // and gets 0.
        int32_t inFile = kind == MaterialKind::None ? 0 : r - counts.realIndex(kind, 0) + 1;
        // The real level is printed from 0, the virtual one from 1.
        printRecord({ "level", std::to_string(r), std::to_string(loaded.material.virtualLevel(r) + 1),
            std::to_string(kind), std::to_string(inFile) });
        const std::vector<CZestaw>& sets = loaded.material.levels[i].sets;
        for (size_t k = 0; k < sets.size(); ++k)
            printSet(r, k, sets[k]);
    }
    printRecord({ "counts", std::to_string(counts.expressionLevels), std::to_string(counts.sentenceLevels),
        std::to_string(counts.verbLevels) });
    return 0;
}

Subcommand::Registrar reg({ "material", "ARCHIWUM", run });

} // namespace
