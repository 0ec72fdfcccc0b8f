/*
 * Puts the program's path in front of its arguments and hands the captured output on.
 */
#include "tests/tools/RunProgram.h"

#include "tests/common/RunCommand.h"

#include <cstdlib>

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args)
{
    const char* bin = std::getenv("TAVIK_BIN");
    // An empty TAVIK_BIN counts as unset, else the path would start at "/".
    std::vector<std::string> argv { std::string(bin && *bin ? bin : TAVIK_PROGRAM_FOLDER) + "/" + program };
    argv.insert(argv.end(), args.begin(), args.end());
    CommandResult run = runCommand(std::move(argv));
    return { run.exitCode, std::move(run.out), std::move(run.err) };
}
