#pragma once

#include <string>
#include <vector>

// One subcommand of tavik-inspect. Each lives in its own Cmd*.cpp file and registers itself
// with a static Subcommand::Registrar, so adding one touches no other file.
struct Subcommand {
    using Run = int (*)(const std::vector<std::string>& args); // args after the subcommand name

    const char* name;
    const char* usage; // the arguments, for the help text
    Run run;
    bool ownHelp = false; // answers --help itself; otherwise "NAME --help" prints the usage line

    struct Registrar {
        explicit Registrar(Subcommand command);
    };
};

const std::vector<Subcommand>& subcommands();
