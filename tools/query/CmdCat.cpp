// tavik-inspect cat ARCHIVE NAME: the bytes of the entry NAME (UTF-8 here, looked up in
// Windows-1250) on stdout, exactly as stored; nothing and exit code 1 when there is none.
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/Subcommand.h"

#include <cstdio>

namespace {

constexpr const char* kName = "cat";
constexpr const char* kArguments = "ARCHIWUM NAZWA";

int run(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageOf(kName, kArguments);
    auto archive = openArchive(args[0]);
    if (!archive)
        return 1;
    std::string name;
    int32_t index = argumentToCp1250(args[1], name) ? archive->FindEntry(name) : -1;
    if (index < 0)
        return failWith("w „" + args[0] + "” nie ma pozycji „" + args[1] + "”");
    std::vector<unsigned char> bytes;
    if (!archive->ReadEntry(index, bytes))
        return failWith("nie udało się odczytać w całości pozycji „" + args[1] + "” z „" + args[0] + "”");
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0)
        return failWith("nie można pisać na standardowe wyjście");
    return 0;
}

Subcommand::Registrar reg({ kName, kArguments, run });

} // namespace
