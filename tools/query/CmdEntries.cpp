// tavik-inspect entries ARCHIVE: the sorted directory, one line per entry with its index,
// name, offset, size and type code.
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/Subcommand.h"

namespace {

constexpr const char* kName = "entries";
constexpr const char* kArguments = "ARCHIWUM";

int run(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usageOf(kName, kArguments);
    auto archive = openArchive(args[0]);
    if (!archive)
        return 1;
    for (size_t i = 0; i < archive->header.size(); ++i) {
        const FILEENTRY& e = archive->header[i];
        printRecord(
            { std::to_string(i), e.name, std::to_string(e.offset), std::to_string(e.size), std::to_string(e.type) });
    }
    return 0;
}

Subcommand::Registrar reg({ kName, kArguments, run });

} // namespace
