// tavik-inspect find ARCHIVE NAME: the index the module's lookup gives for NAME (UTF-8 here,
// looked up in Windows-1250), -1 when there is no such entry.
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/Subcommand.h"

namespace {

constexpr const char* kName = "find";
constexpr const char* kArguments = "ARCHIWUM NAZWA";

int run(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageOf(kName, kArguments);
    auto archive = openArchive(args[0]);
    if (!archive)
        return 1;
    std::string name;
    int32_t index = -1;
    // A name the code page cannot hold is in no archive; its "?" stand-ins must not match one.
    if (argumentToCp1250(args[1], name))
        index = archive->FindEntry(name);
    printRecord({ std::to_string(index) });
    return 0;
}

Subcommand::Registrar reg({ kName, kArguments, run });

} // namespace
