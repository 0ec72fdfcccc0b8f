/*
 * Feeds argument lists to the command line parser and compares the exit code, both output streams
 * and the parsed options with exact expectations. One English and one Polish program, both
 * constants, are shared by the tests, while the streams are made anew for each group of checks. A
 * result that holds an exit code means the program should stop, with 0 after help or version and 2
 * after a usage mistake. A result without one carries the options and operands to work with. The
 * last test calls the number and size parsers directly.
 */
#include "support/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Captures what the parser writes to its two streams.
struct Streams {
    // tmpfile gives a file that is deleted when closed, so the destructor leaves nothing on disk.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ~Streams()
    {
        std::fclose(out);
        std::fclose(err);
    }
    static std::string read(std::FILE* f)
    {
        std::string text;
        // The parser's writes leave the position at the end. Rewinding goes back to the start and
        // is also the step C requires between writing and reading the same stream.
        std::rewind(f);
        // An int holds EOF apart from the byte 0xFF; a char could confuse the two.
        for (int c; (c = std::fgetc(f)) != EOF;)
            text += char(c);
        return text;
    }
};

// Help and version are not declared here, yet the tests use them: the parser adds them itself.
const CommandLine kProgram("prog", "prog [--size WxH] [--set NAME=VALUE ...] FILE",
    {
        { "size", CommandLine::Argument::Required, "WxH", "the window's size" },
        { "set", CommandLine::Argument::Required, "NAME=VALUE", "a setting", 's' },
        { "headless", CommandLine::Argument::None, {}, "no display" },
    });

TEST(CommandLineTest, HelpAndVersionGoToStandardOutputWithStatusZero)
{
    for (const char* option : { "--help", "-h", "--version" }) {
        Streams s;
        // The unknown option comes last on purpose. Status 0 and an empty error stream show that
        // parsing ends at help or version and never reaches it.
        CommandLine::Result r = kProgram.parse({ "a", option, "--bogus" }, s.out, s.err);
        ASSERT_TRUE(r.exitCode) << option;
        EXPECT_EQ(*r.exitCode, 0) << option;
        EXPECT_EQ(Streams::read(s.err), "") << option;
        std::string out = Streams::read(s.out);
        if (std::string(option) == "--version")
            EXPECT_EQ(out, std::string("prog ") + projectVersion() + "\n");
        else {
            // Searching backwards from position 0 can match only there, so this tests how the text
            // starts.
            EXPECT_EQ(out.rfind("usage: prog [--size WxH]", 0), 0u) << out;
            EXPECT_NE(out.find("  -s, --set NAME=VALUE"), std::string::npos) << out;
            EXPECT_NE(out.find("--version"), std::string::npos) << out;
        }
    }
}

// The same program speaking Polish, as the therapist's programs do.
const CommandLine kPolish("prog", "prog [--size SZERxWYS] FILE\nprog --set NAZWA=WARTOŚĆ",
    {
        { "size", CommandLine::Argument::Required, "SZERxWYS", "rozmiar okna" },
        { "set", CommandLine::Argument::Required, "NAZWA=WARTOŚĆ", "ustawienie", 's' },
        { "value", CommandLine::Argument::Required, {}, "wartość" },
        { "out", CommandLine::Argument::Required, "PLIK",
            "plik, do którego program zapisuje wynik; istniejący zastępuje w całości dopiero wtedy, gdy nowy jest "
            "gotowy" },
        { "reaction", CommandLine::Argument::Required, "MEDIANA[,ROZRZUT]", "czas reakcji w sekundach" },
    },
    "kod wyjścia: 0 gotowe", CommandLine::Language::Polish);

// The help's lines end by column 79 with the option's help continued below its start.
TEST(CommandLineTest, PolishHelpIsAlignedAndWrappedByCharactersNotBytes)
{
    Streams s;
    CommandLine::Result r = kPolish.parse({ "--help" }, s.out, s.err);
    ASSERT_TRUE(r.exitCode);
    EXPECT_EQ(*r.exitCode, 0);
    // Help texts start after 28 characters. "  -s, --set NAZWA=WARTOŚĆ" is 25 characters but 27
    // bytes, so it gets 3 blanks. The --reaction entry takes 34, passes the column and is followed
    // by two blanks instead. The option declared without a placeholder shows WARTOŚĆ.
    EXPECT_EQ(Streams::read(s.out),
        "użycie: prog [--size SZERxWYS] FILE\n"
        "        prog --set NAZWA=WARTOŚĆ\n"
        "\n"
        "opcje:\n"
        "      --size SZERxWYS       rozmiar okna\n"
        "  -s, --set NAZWA=WARTOŚĆ   ustawienie\n"
        "      --value WARTOŚĆ       wartość\n"
        "      --out PLIK            plik, do którego program zapisuje wynik; istniejący\n"
        "                            zastępuje w całości dopiero wtedy, gdy nowy jest\n"
        "                            gotowy\n"
        "      --reaction MEDIANA[,ROZRZUT]  czas reakcji w sekundach\n"
        "  -h, --help                wypisuje tę pomoc i kończy\n"
        "      --version             wypisuje wersję i kończy\n"
        "\n"
        "kod wyjścia: 0 gotowe\n");
}

TEST(CommandLineTest, ProblemsNameTheOptionAndExitWithTwo)
{
    struct Case {
        const CommandLine& line;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string english = "Try 'prog --help' for more information.\n", polish = "Pomoc: „prog --help”.\n";
    // An unknown option is named without its "=1". A missing value is reported under the spelling
    // that was typed, so -s is not turned into --set.
    const Case cases[] = {
        { kProgram, { "--bogus" }, "prog: unknown option '--bogus'\n" + english },
        { kProgram, { "--bogus=1" }, "prog: unknown option '--bogus'\n" + english },
        { kProgram, { "-x" }, "prog: unknown option '-x'\n" + english },
        { kProgram, { "--size" }, "prog: --size: needs a value\n" + english },
        { kProgram, { "-s" }, "prog: -s: needs a value\n" + english },
        { kPolish, { "--bogus=1" }, "prog: nieznana opcja „--bogus”\n" + polish },
        { kPolish, { "-x" }, "prog: nieznana opcja „-x”\n" + polish },
        { kPolish, { "--size" }, "prog: --size: wymaga wartości\n" + polish },
        { kPolish, { "-s" }, "prog: -s: wymaga wartości\n" + polish },
    };
    for (const Case& c : cases) {
        Streams s;
        CommandLine::Result r = c.line.parse(c.args, s.out, s.err);
        ASSERT_TRUE(r.exitCode) << c.args[0];
        EXPECT_EQ(*r.exitCode, 2);
        EXPECT_EQ(Streams::read(s.err), c.message);
        EXPECT_EQ(Streams::read(s.out), "");
    }
    Streams s;
    // Both calls serve mistakes found after parsing: they write the message with the help hint and
    // return the status to exit with.
    EXPECT_EQ(kProgram.reject("--size", "expected WIDTHxHEIGHT, got '7'", s.err), 2);
    EXPECT_EQ(Streams::read(s.err), "prog: --size: expected WIDTHxHEIGHT, got '7'\n" + english);
    Streams p;
    EXPECT_EQ(kPolish.usageError("brak pliku", p.err), 2);
    EXPECT_EQ(Streams::read(p.err), "prog: brak pliku\n" + polish);
}

TEST(CommandLineTest, OptionsAndOperandsInAnyOrder)
{
    Streams s;
    // An operand does not end the options, a value may follow "=" or be the next argument, and
    // after "--" even "--x" is an operand.
    CommandLine::Result r = kProgram.parse(
        { "in.dat", "--size=800x600", "-s", "A=1", "--set", "B=2", "--headless", "--", "--x" }, s.out, s.err);
    ASSERT_FALSE(r.exitCode);
    EXPECT_EQ(r.value("size"), "800x600");
    // A repeated option keeps its values in order, and the short -s is filed under the long name.
    EXPECT_EQ(r.values("set"), (std::vector<std::string> { "A=1", "B=2" }));
    EXPECT_TRUE(r.has("headless"));
    EXPECT_FALSE(r.has("help"));
    EXPECT_EQ(r.operands, (std::vector<std::string> { "in.dat", "--x" }));

    // With the last argument true, parsing stops at the first operand, so the options after "cmd"
    // stay unparsed for a subcommand.
    CommandLine::Result sub = kProgram.parse({ "--headless", "cmd", "--size", "1x1" }, s.out, s.err, true);
    ASSERT_FALSE(sub.exitCode);
    EXPECT_EQ(sub.operands, (std::vector<std::string> { "cmd", "--size", "1x1" }));
}

TEST(CommandLineTest, NumbersAndSizes)
{
    EXPECT_EQ(parseWholeNumber("42", 0, 100), 42);
    EXPECT_EQ(parseWholeNumber("-3", -5, 5), -3);
    // Refused are missing digits, stray characters, a plus sign, 101 as above the limit and a
    // number too long for any integer type.
    for (const char* bad : { "", "-", "4x", " 4", "101", "99999999999999999999", "+4" })
        EXPECT_FALSE(parseWholeNumber(bad, 0, 100)) << bad;
    EXPECT_EQ(parseSize("1024x768", 1, 8192), std::make_pair(1024, 768));
    // The limits hold for each side: 0x10 fails on its width 0, 10x9000 on its height above 8192.
    // The separator must be a small x.
    for (const char* bad : { "1024", "x768", "1024x", "0x10", "10x9000", "10X10" })
        EXPECT_FALSE(parseSize(bad, 1, 8192)) << bad;
}

} // namespace
