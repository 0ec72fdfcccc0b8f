// tavik-inspect: looks into archives and what the module makes of them, for material authors
// and for tests. Each subcommand is a Cmd*.cpp file of this folder.
#include "tools/query/Subcommand.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

std::vector<Subcommand>& registry()
{
    static std::vector<Subcommand> commands;
    return commands;
}

void printUsage(std::FILE* to)
{
    std::fprintf(to, "usage: tavik-inspect SUBCOMMAND ARGS...\n");
    for (const Subcommand& c : registry())
        std::fprintf(to, "  tavik-inspect %s %s\n", c.name, c.usage);
}

} // namespace

Subcommand::Registrar::Registrar(Subcommand command)
{
    registry().push_back(command);
}

const std::vector<Subcommand>& subcommands()
{
    return registry();
}

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    for (const Subcommand& c : registry()) {
        if (std::strcmp(c.name, argv[1]) == 0)
            return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tavik-inspect: unknown subcommand '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}
