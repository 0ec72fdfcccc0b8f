#pragma once

#include <string>
#include <vector>

// Runs one of the project's programs (from the folder in $TAVIK_BIN, else the build's program
// folder) without a shell and collects what it printed.
struct ProgramResult {
    int exitCode = -1; // -1 when the program could not be started or did not exit normally
    std::string out;
    std::string err;
};

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args);
