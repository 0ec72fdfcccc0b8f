#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of every program of the project, in the conventions of the system's own
// tools: GNU long options through getopt_long ("--name VALUE" or "--name=VALUE", options and
// operands in any order, "--" ends the options), --help printed to standard output with exit
// status 0, --version likewise, and an unknown or rejected option named with the reason on
// standard error with exit status 2. The texts of its own (the help's headings, the lines of
// --help and --version, the errors and the hint at --help) are English or Polish; the programs
// a therapist uses speak Polish, the developer tools English.
class CommandLine {
public:
    enum class Argument { None, Required };
    enum class Language { English, Polish };

    struct Option {
        std::string name; // the long name without "--"
        Argument argument = Argument::None;
        std::string valueName; // shown in the help, e.g. "N" or "WxH"
        std::string help;      // one line
        char shortName = 0;    // a one-letter alias, 0 for none
    };

    // One option as given, in the order of the command line.
    struct Given {
        std::string name;
        std::string value;
    };

    struct Result {
        std::optional<int> exitCode; // set when the program should end now with this status
        std::vector<Given> options;
        std::vector<std::string> operands;

        bool has(const std::string& name) const;
        std::string value(const std::string& name, const std::string& fallback = {}) const; // the last one given
        std::vector<std::string> values(const std::string& name) const;                     // all, in order
    };

    // program: the name in messages; synopsis: the usage lines after "usage: " (one per line,
    // each starting with the program's name); about: a paragraph printed after the options;
    // language: that of the texts of the command line itself (the options' help is the caller's).
    CommandLine(std::string program, std::string synopsis, std::vector<Option> options, std::string about = {},
        Language language = Language::English);

    // Parses the arguments after the program's name. --help and --version are answered here
    // (text to out, exit status 0); a problem is reported to err (exit status 2).
    // stopAtOperand: the first operand ends the options (for a subcommand's own arguments).
    Result parse(const std::vector<std::string>& args, std::FILE* out = stdout, std::FILE* err = stderr,
        bool stopAtOperand = false) const;
    Result parse(
        int argc, char** argv, std::FILE* out = stdout, std::FILE* err = stderr, bool stopAtOperand = false) const;

    std::string help() const;
    // "PROGRAM: --option: reason" and a hint at --help on err; returns 2, the status to exit with.
    // reason is in the command line's language.
    int reject(const std::string& option, const std::string& reason, std::FILE* err = stderr) const;
    // The same for a problem that is no single option's (a missing operand, too many of them).
    int usageError(const std::string& reason, std::FILE* err = stderr) const;

    const std::string& program() const { return m_program; }
    Language language() const { return m_language; }

private:
    std::string m_program;
    std::string m_synopsis;
    std::vector<Option> m_options;
    std::string m_about;
    Language m_language;
};

// The project's version, as the build sets it ("0.1.0").
const char* projectVersion();

// A whole number from min to max written in decimal, nothing else around it.
std::optional<long> parseWholeNumber(const std::string& text, long min, long max);
// "WIDTHxHEIGHT" with both from min to max.
std::optional<std::pair<int, int>> parseSize(const std::string& text, int min, int max);
