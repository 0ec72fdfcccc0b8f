/*
 * Turns a program's option table into both its help text and its getopt_long parser, so the two
 * cannot disagree. The constructor adds help and version to the caller's options; parse then
 * builds getopt's tables from the list, collects options and operands in a Result, and stops early
 * with an exit code for help, version or an error. Callers should look at exitCode before using
 * the rest. The texts come from one table per language, and parsing goes through getopt's global
 * variables, so two parses must not run at the same time.
 */
#include "support/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <getopt.h>

#ifndef TAVIK_VERSION
// Used when the build defines no version of its own.
#define TAVIK_VERSION "0.0.0"
#endif

namespace {

// getopt_long's answer for a long option is its index shifted past every character code, so
// that it never meets a short option's letter.
constexpr int kLongBase = 256;

// The command line's own texts in one language.
struct Texts {
    const char* usage;      // before the first synopsis line, with its space
    const char* options;    // the heading of the options
    const char* valueName;  // an option's value when it names none
    const char* help;       // --help's line
    const char* version;    // --version's line
    const char* unknown;    // an unknown option, %s its name
    const char* needsValue; // an option given without its value
    const char* hint;       // the hint at --help, %s the program
};

const Texts& textsFor(CommandLine::Language language)
{
    static const Texts english { "usage: ", "options:", "VALUE", "print this help and exit",
        "print the version and exit", "unknown option '%s'", "needs a value", "Try '%s --help' for more information." };
    // Polish quotes: „…”.
    static const Texts polish { "użycie: ", "opcje:", "WARTOŚĆ", "wypisuje tę pomoc i kończy",
        "wypisuje wersję i kończy", "nieznana opcja „%s”", "wymaga wartości", "Pomoc: „%s --help”." };
    return language == CommandLine::Language::Polish ? polish : english;
}

// Replaces the first %s only and inserts the value as plain text, so a percent sign in an option
// the user typed is never read as a format.
std::string format(const char* pattern, const std::string& value)
{
    std::string text = pattern;
    size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The columns a UTF-8 text takes on a terminal: one for each character (the project's texts
// hold no wide ones).
size_t columnsOf(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the two bytes of
    // "ż" count as one column.
    return size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Where an option's help starts, and the width the help keeps to, as a terminal of 80 columns.
constexpr size_t kHelpColumn = 28;
constexpr size_t kHelpWidth = 79;

// text broken at spaces into lines that end by kHelpWidth, its first line starting at column
// first, the others indented to kHelpColumn; a word longer than a line stays whole.
std::string wrapped(const std::string& text, size_t first)
{
    std::string result;
    size_t at = first;
    bool lineEmpty = true;
    // The last word ends at text.size(), which moves start one past it and ends the loop. An empty
    // text makes one pass with an empty word and gives an empty result.
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        start = end + 1;
        // Runs of spaces yield empty words, so they shrink to a single space.
        if (word.empty())
            continue;
        size_t width = columnsOf(word);
        // The 1 is the space in front of the word. At column 70 a word of 8 columns ends exactly
        // at 79 and stays, while one of 9 moves to the next line. The first word on a line is not
        // tested, which is why an overlong word cannot loop or leave a blank line.
        if (!lineEmpty && at + 1 + width > kHelpWidth) {
            result += "\n" + std::string(kHelpColumn, ' ');
            at = kHelpColumn;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += ' ';
            ++at;
        }
        result += word;
        at += width;
        lineEmpty = false;
    }
    return result;
}

// The help's left column: "  -x, --name VALUE".
std::string optionColumn(const CommandLine::Option& o, const Texts& texts)
{
    // Six spaces take the place of "  -x, ", so long names line up whether or not there is a short
    // one.
    std::string column = o.shortName ? std::string("  -") + o.shortName + ", " : std::string("      ");
    column += "--" + o.name;
    if (o.argument == CommandLine::Argument::Required)
        column += " " + (o.valueName.empty() ? std::string(texts.valueName) : o.valueName);
    return column;
}

} // namespace

const char* projectVersion()
{
    return TAVIK_VERSION;
}

CommandLine::CommandLine(
    std::string program, std::string synopsis, std::vector<Option> options, std::string about, Language language)
    : m_program(std::move(program))
    , m_synopsis(std::move(synopsis))
    , m_options(std::move(options))
    , m_about(std::move(about))
    , m_language(language)
{
    const Texts& texts = textsFor(m_language);
    // Added after the caller's options, so they come last in the help. parse recognises both by
    // name, so a caller's option must not use either name.
    m_options.push_back({ "help", Argument::None, {}, texts.help, 'h' });
    m_options.push_back({ "version", Argument::None, {}, texts.version, 0 });
}

bool CommandLine::Result::has(const std::string& name) const
{
    for (const Given& g : options)
        if (g.name == name)
            return true;
    return false;
}

std::string CommandLine::Result::value(const std::string& name, const std::string& fallback) const
{
    std::string found = fallback;
    // No early exit: each match overwrites the one before, so the last one given wins over earlier
    // ones and over the fallback.
    for (const Given& g : options)
        if (g.name == name)
            found = g.value;
    return found;
}

std::vector<std::string> CommandLine::Result::values(const std::string& name) const
{
    std::vector<std::string> found;
    for (const Given& g : options)
        if (g.name == name)
            found.push_back(g.value);
    return found;
}

std::string CommandLine::help() const
{
    const Texts& texts = textsFor(m_language);
    std::string text;
    std::string prefix = texts.usage;
    size_t start = 0;
    while (start <= m_synopsis.size()) {
        size_t end = m_synopsis.find('\n', start);
        if (end == std::string::npos)
            end = m_synopsis.size();
        text += prefix + m_synopsis.substr(start, end - start) + "\n";
        // Later synopsis lines are indented by the columns of the usage word, not its bytes:
        // "użycie: " takes 8 columns but 9 bytes.
        prefix = std::string(columnsOf(texts.usage), ' ');
        start = end + 1;
    }
    text += std::string("\n") + texts.options + "\n";
    for (const Option& o : m_options) {
        std::string column = optionColumn(o, texts);
        // Pads to column 28 but leaves at least two spaces. A column of 14 gets 14 more; one of 27
        // gets 2, so its help starts at 29. The inner min keeps the unsigned subtraction from
        // wrapping when the column is already wider than 28.
        column.append(std::max<size_t>(2, kHelpColumn - std::min(kHelpColumn, columnsOf(column))), ' ');
        text += column + wrapped(o.help, columnsOf(column)) + "\n";
    }
    if (!m_about.empty())
        text += "\n" + m_about + (m_about.back() == '\n' ? "" : "\n");
    return text;
}

int CommandLine::reject(const std::string& option, const std::string& reason, std::FILE* err) const
{
    std::string hint = format(textsFor(m_language).hint, m_program);
    std::fprintf(err, "%s: %s: %s\n%s\n", m_program.c_str(), option.c_str(), reason.c_str(), hint.c_str());
    return 2;
}

int CommandLine::usageError(const std::string& reason, std::FILE* err) const
{
    std::string hint = format(textsFor(m_language).hint, m_program);
    std::fprintf(err, "%s: %s\n%s\n", m_program.c_str(), reason.c_str(), hint.c_str());
    return 2;
}

CommandLine::Result CommandLine::parse(int argc, char** argv, std::FILE* out, std::FILE* err, bool stopAtOperand) const
{
    // With an argc of 0 there is no program name to skip, and the range is empty.
    return parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), out, err, stopAtOperand);
}

CommandLine::Result CommandLine::parse(
    const std::vector<std::string>& args, std::FILE* out, std::FILE* err, bool stopAtOperand) const
{
    // getopt_long wants a writable argv with the program's name first and may reorder its
    // pointers, so it works on copies and args stays untouched. The pointers are taken only after
    // storage is complete, since growing the vector could move the strings.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(m_program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // ':' first: a missing value is told apart from an unknown option; '+' keeps the operands
    // in place for a subcommand's own options.
    std::string shortOptions = stopAtOperand ? "+:" : ":";
    std::vector<option> longOptions;
    for (size_t i = 0; i < m_options.size(); ++i) {
        const Option& o = m_options[i];
        int has = o.argument == Argument::Required ? required_argument : no_argument;
        // The value returned for a long option carries its index in m_options: the third option
        // gives 258, and subtracting kLongBase leads back to it.
        longOptions.push_back({ o.name.c_str(), has, nullptr, kLongBase + int(i) });
        if (o.shortName)
            shortOptions += std::string(1, o.shortName) + (has == required_argument ? ":" : "");
    }
    // getopt_long finds the end of the table by this all-zero entry.
    longOptions.push_back({ nullptr, 0, nullptr, 0 });

    Result result;
    int argc = int(storage.size());
    optind = 0; // a full new start of getopt's own state
    // Silences getopt's own messages; the errors below go to err in the command line's language.
    opterr = 0;
    int longIndex = -1;
    for (;;) {
        longIndex = -1;
        int c = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &longIndex);
        if (c == -1)
            break;
        std::string given = optind > 0 && optind <= argc ? argv[optind - 1] : std::string();
        if (c == '?') {
            std::string name = optopt ? std::string("-") + char(optopt) : given.substr(0, given.find('='));
            result.exitCode = usageError(format(textsFor(m_language).unknown, name), err);
            return result;
        }
        if (c == ':') {
            // A short option is named by its letter. A long one has a value from kLongBase up in
            // optopt, so the argument itself, just passed by optind, supplies the name.
            std::string name = optopt && optopt < kLongBase ? std::string("-") + char(optopt) : given;
            result.exitCode = reject(name, textsFor(m_language).needsValue, err);
            return result;
        }
        const Option* o = nullptr;
        if (c >= kLongBase)
            o = &m_options[size_t(c - kLongBase)];
        else
            for (const Option& candidate : m_options)
                if (candidate.shortName == c)
                    o = &candidate;
        if (!o)
            continue;
        // Answered as soon as it is met: an error earlier on the line wins, and whatever follows
        // is not looked at.
        if (o->name == "help") {
            std::fputs(help().c_str(), out);
            result.exitCode = 0;
            return result;
        }
        if (o->name == "version") {
            std::fprintf(out, "%s %s\n", m_program.c_str(), projectVersion());
            result.exitCode = 0;
            return result;
        }
        // Stores the full name from the table, because getopt_long also accepts unambiguous
        // abbreviations and Result looks options up by exact name. An option without an argument
        // gets an empty value.
        result.options.push_back({ o->name, optarg ? std::string(optarg) : std::string() });
    }
    // By now getopt_long has moved the operands behind the options, or has stopped at the first
    // operand when asked to, so everything from optind on is an operand.
    for (int i = optind; i < argc; ++i)
        result.operands.push_back(argv[size_t(i)]);
    return result;
}

std::optional<long> parseWholeNumber(const std::string& text, long min, long max)
{
    // Eighteen characters always fit a 64-bit long, so strtol cannot overflow there. Longer texts
    // are refused even if they are only padded with zeros.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    // Checked by hand because strtol alone would accept leading spaces, a plus sign and trailing
    // text. "-5" passes; "-", "+5" and "5a" do not.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(text[i])) || (i == 0 && text[i] == '-' && text.size() > 1)))
            return std::nullopt;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> parseSize(const std::string& text, int min, int max)
{
    // Splits at the first lower-case x. In "640x480x2" the second part is "480x2", which
    // parseWholeNumber refuses, and so is the empty part of "640x".
    size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    auto width = parseWholeNumber(text.substr(0, x), min, max);
    auto height = parseWholeNumber(text.substr(x + 1), min, max);
    if (!width || !height)
        return std::nullopt;
    return std::pair<int, int>(int(*width), int(*height));
}
