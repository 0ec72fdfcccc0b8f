// tavik-inspect: looks into archives and what the module makes of them, for material authors
// and for tests. Each subcommand is a Cmd*.cpp file of this folder.
#include "tools/query/Subcommand.h"

#include "support/CommandLine.h"
#include "support/Log.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

std::vector<Subcommand>& registry()
{
    static std::vector<Subcommand> commands;
    return commands;
}

CommandLine commandLine()
{
    std::string synopsis = "tavik-inspect PODPOLECENIE ARGUMENTY...";
    for (const Subcommand& c : registry())
        synopsis += std::string("\ntavik-inspect ") + c.name + " " + c.usage;
    return CommandLine("tavik-inspect", synopsis, {},
        "Zagląda do archiwum i pokazuje, co robi z nim moduł.\n\n"
        "kod wyjścia: 0 gotowe, 1 nie udało się odczytać archiwum lub jego materiału (albo nie ma\n"
        "tego, czego szukano), 2 błędne argumenty",
        CommandLine::Language::Polish);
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
    // The subcommands run the module's code on headless backends; their entries carry the real
    // date and time, and the clean-up of old log files never sees a virtual date.
    LogSetMode(LogMode::systemClock);
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv, stdout, stderr, true);
    if (r.exitCode)
        return *r.exitCode;
    if (r.operands.empty())
        return line.usageError("nie podano podpolecenia");
    for (const Subcommand& c : registry()) {
        if (r.operands.front() != c.name)
            continue;
        std::vector<std::string> args(r.operands.begin() + 1, r.operands.end());
        if (!c.ownHelp && args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            std::printf("użycie: tavik-inspect %s %s\n", c.name, c.usage);
            return 0;
        }
        return c.run(args);
    }
    return line.usageError("nieznane podpolecenie „" + r.operands.front() + "”");
}
