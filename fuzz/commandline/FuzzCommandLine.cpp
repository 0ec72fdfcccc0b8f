// The input is a command line: arguments separated by zero bytes. Parsing any of them ends
// in options and operands or an exit status, and the value parsers take any text; nothing
// crashes, and what was parsed stays within what was given.

#include "support/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const CommandLine& commandLine(bool polish)
{
    static const std::vector<CommandLine::Option> options
        = { { "headless", CommandLine::Argument::None, "", "no window", 0 },
              { "answers", CommandLine::Argument::Required, "N", "answers", 'n' },
              { "size", CommandLine::Argument::Required, "WxH", "window size", 's' },
              { "set", CommandLine::Argument::Required, "NAZWA=WARTOŚĆ", "ustawienie", 0 },
              { "database", CommandLine::Argument::Required, {}, "the caseload", 'd' } };
    static const CommandLine english("lexoria", "lexoria [OPTION]... [PATIENT]", options, "Therapist's program.");
    static const CommandLine polishLine("lexoria", "lexoria [OPCJA]... [PACJENT]\nlexoria --set NAZWA=WARTOŚĆ", options,
        "Program terapeuty.", CommandLine::Language::Polish);
    return polish ? polishLine : english;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    static std::FILE* sink = std::fopen("/dev/null", "w");
    // The low bits of the size choose the mode: operands ending the options, and the language.
    CommandLine::Result result = commandLine(size % 4 >= 2).parse(args, sink, sink, size % 2 == 1);
    if (result.options.size() + result.operands.size() > args.size())
        __builtin_trap();
    for (const CommandLine::Given& given : result.options) {
        if (given.name == "answers")
            (void)parseWholeNumber(given.value, 0, 1000);
        if (given.name == "size")
            (void)parseSize(given.value, 1, 10000);
    }
    (void)result.value("set", "none");
    return 0;
}
