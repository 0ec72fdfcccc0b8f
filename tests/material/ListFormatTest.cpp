// How the lines of the three lists become levels and sets, case by case, through real archives.
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "tests/material/MaterialFixture.h"

namespace {

struct Loaded {
    bool ok = false;
    CVektorPoziomow material;
    LevelCounts counts;
};

// The three lists (UTF-8 in the test, Windows-1250 in the archive) loaded from an archive.
Loaded load(const std::string& expressions, const std::string& sentences, const std::string& verbs)
{
    TempDir dir;
    RESDATFILE archive(writeMaterialArchive(dir, cp(expressions), cp(sentences), cp(verbs)));
    Loaded l;
    l.ok = loadMaterial(archive, l.material, l.counts, nullptr);
    return l;
}

// The count is also the number of the level a following line lands in: markers(5) puts the next
// line into the fifth level of the file, real index 4.
std::string markers(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "POZIOM " + std::to_string(i + 1) + "\n";
    return text;
}

// Element 0 of the only set of the last level.
CElement onlyElement(const Loaded& l)
{
    EXPECT_TRUE(l.ok);
    // Stands between a failed load and back() on an empty list or a missing set, so one bad case
    // reports a failure and the table goes on.
    if (l.material.levels.empty() || l.material.levels.back().sets.size() != 1) {
        ADD_FAILURE() << "expected one set in the last level";
        return CElement();
    }
    return l.material.levels.back().sets[0].elements[0];
}

void expectElement(const CElement& got, const CElement& want, const std::string& line)
{
    const char* names[] = { "text", "verb", "before", "after", "bracket", "picture", "sound", "answer", "tag" };
    // The element read holds Windows-1250 bytes and the expected one the UTF-8 of the source, so
    // the expected text is converted. names must run in the order of Field.
    for (int f = 0; f < CElement::FieldCount; ++f)
        EXPECT_EQ(got.field(CElement::Field(f)), cp(want.field(CElement::Field(f)))) << names[f] << " of " << line;
}

} // namespace

TEST(ListFormat, ExpressionLinesByLevelOfTheFile)
{
    // The level decides how a line is split. In levels 1, 2 and 4 the first word goes to before
    // and the rest to verb, and the picture swaps them: "kot pije mleko" gives "pije mleko kot".
    // In 5, 6, 7, 9, 10 and 13 the first word, with a following "się ", is the verb and the rest
    // goes to after, with picture and sound alike. In 14 and 20 just text and tag are filled.
    struct Case {
        int level;
        // The number is cut at the first full stop whatever stands before it: "a.b. c" leaves "b.
        // c", and a line without one is kept whole.
        std::string line;
        // A line of one word leaves one half empty but the joining blank stays: level 1 gives
        // picture "jabłko " and sound " jabłko", level 10 gives " spać" for both. In level 1 the
        // word counts as the verb, in level 10 as after.
        CElement want;
    } cases[] = {
        { 2, "7. pies szczeka",
            { .text = "pies szczeka",
                .verb = "szczeka",
                .before = "pies",
                .picture = "szczeka pies",
                .sound = "pies szczeka",
                .tag = "1" } },
        { 1, "1.jabłko", { .text = "jabłko", .verb = "jabłko", .picture = "jabłko ", .sound = " jabłko", .tag = "1" } },
        { 4, "  12.  kot pije mleko \r",
            { .text = "kot pije mleko",
                .verb = "pije mleko",
                .before = "kot",
                .picture = "pije mleko kot",
                .sound = "kot pije mleko",
                .tag = "1" } },
        { 5, "4. czytać gazetę",
            { .text = "czytać gazetę",
                .verb = "czytać",
                .after = "gazetę",
                .picture = "czytać gazetę",
                .sound = "czytać gazetę",
                .tag = "1" } },
        { 6, "3. bawić się lalką",
            { .text = "bawić się lalką",
                .verb = "bawić się",
                .after = "lalką",
                .picture = "bawić się lalką",
                .sound = "bawić się lalką",
                .tag = "1" } },
        { 9, "kąpać się w wannie",
            { .text = "kąpać się w wannie",
                .verb = "kąpać się",
                .after = "w wannie",
                .picture = "kąpać się w wannie",
                .sound = "kąpać się w wannie",
                .tag = "1" } },
        { 7, "1. uczyć sięgać",
            { .text = "uczyć sięgać",
                .verb = "uczyć",
                .after = "sięgać",
                .picture = "uczyć sięgać",
                .sound = "uczyć sięgać",
                .tag = "1" } },
        // "się" as the last word has no blank behind it, so it is not taken into the verb.
        { 13, "2. myć się",
            { .text = "myć się",
                .verb = "myć",
                .after = "się",
                .picture = "myć się",
                .sound = "myć się",
                .tag = "1" } },
        { 10, "5. spać", { .text = "spać", .after = "spać", .picture = " spać", .sound = " spać", .tag = "1" } },
        { 5, "a.b. c", { .text = "b. c", .verb = "b.", .after = "c", .picture = "b. c", .sound = "b. c", .tag = "1" } },
        { 14, "1. biegać szybko", { .text = "biegać szybko", .tag = "1" } },
        { 20, "1. bawić się lalką", { .text = "bawić się lalką", .tag = "1" } },
    };
    for (const Case& c : cases)
        expectElement(onlyElement(load(markers(c.level) + c.line, "", "")), c.want, c.line);
}

TEST(ListFormat, SentenceLines)
{
    // The angle brackets give text and verb, blanks inside them included, and the parts around
    // them are trimmed. The name is the body up to "[" without the angle brackets. The sound joins
    // before, verb and after, drops full stops, question and exclamation marks and closes the
    // blank before a comma: "Ola , <je> zupę , kotku ." becomes "Ola, je zupę, kotku".
    struct Case {
        // A complete pair of curly brackets ends the picture and fills the answer; a blank or
        // absent answer becomes "< brak >". Without the pair the picture runs to the end of the
        // line, so "e {f #g" keeps the "#g" that also gives the tag g.
        std::string line;
        // With "[" ahead of the angle brackets, the picture is what follows "]" with the angle
        // brackets taken out: "[x] <b> c" gives "b c".
        CElement want;
        std::string name;
    } cases[] = {
        { "5. Chłopiec <kopie> piłkę ? [obraz] kopie_pilke {kopie} #12",
            { .text = "kopie",
                .verb = "kopie",
                .before = "Chłopiec",
                .after = "piłkę ?",
                .bracket = "obraz",
                .picture = "kopie_pilke",
                .sound = "Chłopiec kopie piłkę",
                .answer = "kopie",
                .tag = "12" },
            "Chłopiec kopie piłkę ?" },
        { "1. Mama <gotuje> obiad. [kuchnia] gotuje_obiad",
            { .text = "gotuje",
                .verb = "gotuje",
                .before = "Mama",
                .after = "obiad.",
                .bracket = "kuchnia",
                .picture = "gotuje_obiad",
                .sound = "Mama gotuje obiad",
                .answer = "< brak >" },
            "Mama gotuje obiad." },
        { "2. Dziecko < płacze > głośno ! [ płacz ] placze {  } # 3 ",
            { .text = " płacze ",
                .verb = " płacze ",
                .before = "Dziecko",
                .after = "głośno !",
                .bracket = " płacz ",
                .picture = "placze",
                .sound = "Dziecko  płacze  głośno",
                .answer = "< brak >",
                .tag = "3" },
            "Dziecko  płacze  głośno !" },
        { "3. Ola , <je> zupę , kotku . [x] je_zupe",
            { .text = "je",
                .verb = "je",
                .before = "Ola ,",
                .after = "zupę , kotku .",
                .bracket = "x",
                .picture = "je_zupe",
                .sound = "Ola, je zupę, kotku",
                .answer = "< brak >" },
            "Ola , je zupę , kotku ." },
        // No angle brackets: verb, before and after stay empty, the rest is still taken.
        { "4. Pada deszcz [deszcz] pada {pada}", { .bracket = "deszcz", .picture = "pada", .answer = "pada" },
            "Pada deszcz" },
        // A "{" without "}" is no answer and stays in the body.
        { "6. A <b> c [d] e {f #g",
            { .text = "b",
                .verb = "b",
                .before = "A",
                .after = "c",
                .bracket = "d",
                .picture = "e {f #g",
                .sound = "A b c",
                .answer = "< brak >",
                .tag = "g" },
            "A b c" },
        // Delimiters the wrong way round make no pair.
        { "7. A >b< c ]d[ e", { .answer = "< brak >" }, "carried" },
        // "[" before ">": after is empty; "[" at the very start gives an empty name.
        { "8. [x] <b> c",
            { .text = "b",
                .verb = "b",
                .before = "[x]",
                .bracket = "x",
                .picture = "b c",
                .sound = "[x] b",
                .answer = "< brak >" },
            "" },
        { "9. ?[x] y", { .bracket = "x", .picture = "y", .answer = "< brak >" }, "?" },
        { "10. Kot <śpi>", { .text = "śpi", .verb = "śpi", .before = "Kot", .sound = "Kot śpi", .answer = "< brak >" },
            "carried" },
        // Full stops go first, so "., " leaves a blank before a comma that is then dropped; the
        // question mark goes last, so the blank it stood behind stays.
        { "11. Tak ., <je> zupę ?, już [x] y",
            { .text = "je",
                .verb = "je",
                .before = "Tak .,",
                .after = "zupę ?, już",
                .bracket = "x",
                .picture = "y",
                .sound = "Tak, je zupę , już",
                .answer = "< brak >" },
            "Tak ., je zupę ?, już" },
    };
    for (const Case& c : cases) {
        // A first line with a known name goes ahead, so a name that carries over can be told from
        // an empty one. The case itself is therefore set 1.
        Loaded l = load("", "POZIOM\n1. Pies <je> [a] b\n" + c.line + "\n", "");
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.material.levels.size(), 1u) << c.line;
        ASSERT_EQ(l.material.levels[0].sets.size(), 2u) << c.line;
        const CZestaw& set = l.material.levels[0].sets[1];
        expectElement(set.elements[0], c.want, c.line);
        // "carried": the line has no bracket pair and keeps the name of the line before.
        EXPECT_EQ(set.name, cp(c.name == "carried" ? "Pies je" : c.name)) << c.line;
    }
}

TEST(ListFormat, SentenceNameCarriesAcrossLevelsButStartsEmpty)
{
    // The first sentence has no square brackets and nothing before it, so its name is empty. The
    // second sets "Ala ma kota", and the marker doesn't reset it, so it reaches the third in the
    // next level.
    Loaded l = load("", "POZIOM\n1. Kot <śpi>\n2. Ala <ma> kota [x] y\nPOZIOM\n3. Ola <je>\n", "");
    ASSERT_EQ(l.material.levels.size(), 2u);
    EXPECT_EQ(l.material.levels[0].sets[0].name, "");
    EXPECT_EQ(l.material.levels[0].sets[1].name, "Ala ma kota");
    EXPECT_EQ(l.material.levels[1].sets[0].name, "Ala ma kota");
}

TEST(ListFormat, VerbLines)
{
    // The line is split at the first "/": "a/b/c" gives a and the picture "b/c". The part in round
    // brackets moves to after and is cut from the verb, and the sound is the verb alone. With
    // nothing behind the slash, or no slash, the picture is verb, blank and after, trimmed at the
    // ends.
    struct Case {
        std::string line;
        // Blanks inside survive: "myć ( zęby ) ręce" leaves two between "myć" and "ręce", and the
        // picture gets two before "zęby", one for joining and one from the brackets. Brackets the
        // wrong way round stay in the verb.
        CElement want;
    } cases[] = {
        { "2. pisać (list) / pisze_list",
            { .text = "pisać (list) ",
                .verb = "pisać",
                .after = "list",
                .picture = "pisze_list",
                .sound = "pisać",
                .tag = "1" } },
        { "3. biegać", { .text = "biegać", .verb = "biegać", .picture = "biegać", .sound = "biegać", .tag = "1" } },
        { "czytać (gazetę)",
            { .text = "czytać (gazetę)",
                .verb = "czytać",
                .after = "gazetę",
                .picture = "czytać gazetę",
                .sound = "czytać",
                .tag = "1" } },
        { "4. spać /  ", { .text = "spać ", .verb = "spać", .picture = "spać", .sound = "spać", .tag = "1" } },
        { "5. a/b/c", { .text = "a", .verb = "a", .picture = "b/c", .sound = "a", .tag = "1" } },
        { "6. myć ( zęby ) ręce",
            { .text = "myć ( zęby ) ręce",
                .verb = "myć  ręce",
                .after = " zęby ",
                .picture = "myć  ręce  zęby",
                .sound = "myć  ręce",
                .tag = "1" } },
        { "7. jeść )x( / jem",
            { .text = "jeść )x( ", .verb = "jeść )x(", .picture = "jem", .sound = "jeść )x(", .tag = "1" } },
        { "8. / tylko_obraz", { .picture = "tylko_obraz", .tag = "1" } },
    };
    for (const Case& c : cases)
        expectElement(onlyElement(load("", "", "POZIOM\n" + c.line)), c.want, c.line);
}

TEST(ListFormat, GroupNumbersRunInSixesAndRestartAtEveryMarker)
{
    auto lines = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += std::to_string(i + 1) + ". a b\n";
        return text;
    };
    // Joins the tags with a blank behind each, so an empty tag still shows as one blank.
    auto tags = [](const CPoziom& level) {
        std::string out;
        for (const CZestaw& s : level.sets)
            out += s.elements[0].tag + " ";
        return out;
    };
    // Sentences take their tag from "#" and never count.
    Loaded l = load("POZIOM\n" + lines(2) + "POZIOM\n" + lines(14), "POZIOM\n" + lines(7),
        "POZIOM\n" + lines(7) + "POZIOM\n" + lines(3));
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.material.levels.size(), 5u);
    EXPECT_EQ(tags(l.material.levels[0]), "1 1 ");
    // With k counted from 0 the tag is k / 6 + 1: set 5 has 5 / 6 + 1 = 1, set 6 has 2 and set 13
    // has 3.
    EXPECT_EQ(tags(l.material.levels[1]), "1 1 1 1 1 1 2 2 2 2 2 2 3 3 ");
    EXPECT_EQ(tags(l.material.levels[2]), std::string(7, ' '));
    EXPECT_EQ(tags(l.material.levels[3]), "1 1 1 1 1 1 2 ");
    EXPECT_EQ(tags(l.material.levels[4]), "1 1 1 ");
}

TEST(ListFormat, LevelMarkersAndSkippedLines)
{
    // A marker is the word POZIOM in capitals at the start of a line, behind blanks or control
    // characters if there are some. A blank, tab, carriage return or the line's end must follow,
    // so a colon, a letter or a \x01 there makes it an ordinary line. A line of nothing but blanks
    // and control characters is skipped, while "." or "12." still makes a set.
    struct Case {
        std::string line;
        size_t levels, setsInFirst; // after "POZIOM\n" + line
    } cases[] = {
        { "  POZIOM 7", 2, 0 },
        { "POZIOM", 2, 0 },
        { "\tPOZIOM\tdrugi", 2, 0 },
        { "POZIOM\r", 2, 0 },
        { "POZIOM\rx", 2, 0 },
        { "\x01POZIOM", 2, 0 },
        { "Poziom", 1, 1 },
        { "POZIOM:", 1, 1 },
        { "POZIOMY", 1, 1 },
        { "1. POZIOM", 1, 1 },
        { "POZIOM\x01", 1, 1 },
        { "", 1, 0 },
        { "   \t \r", 1, 0 },
        { "\r", 1, 0 },
        { std::string(1, '\0'), 1, 0 },
        { "\x1F\x05", 1, 0 },
        { ".", 1, 1 },
        { "12.", 1, 1 },
    };
    for (const Case& c : cases) {
        TempDir dir;
        RESDATFILE archive(writeMaterialArchive(dir, "POZIOM\n" + c.line + "\n", "", ""));
        CVektorPoziomow m;
        LevelCounts counts;
        ASSERT_TRUE(loadMaterial(archive, m, counts, nullptr));
        EXPECT_EQ(m.levels.size(), c.levels) << c.line;
        EXPECT_EQ(m.setCount(0), int32_t(c.setsInFirst)) << c.line;
        EXPECT_EQ(counts.expressionLevels, int32_t(c.levels)) << c.line;
    }
}

TEST(ListFormat, LineEndsZeroBytesAndLongLines)
{
    // Lines end at a line feed only: CRLF loads like LF, a lone carriage return is part of
    // the line, a zero byte is an ordinary character and the last line needs no line feed. A
    // line is cut after 998 characters (a carriage return before the line feed not counted),
    // and the cut is logged once for the list.
    LogCapture log;
    // Cutting at 998 counts the "4. " in front, which leaves 998 - 3 = 995 characters of the body.
    // The line with atTheLimit is exactly 998 long and stays whole; its carriage return would make
    // 999 if it counted.
    std::string longBody(2000, 'x');
    longBody[1000] = ' ';
    std::string atTheLimit(995, 'y');
    std::string verbs = "POZIOM\r\n1. pisa\xE6\r\n\r\n2. a\rb\n3. c" + std::string(1, '\0') + "d\n"
        + std::string(1, '\0') + "\n4. " + longBody + "\n5. " + atTheLimit + "\r\n6. " + longBody + "\r\n7. ostatni";
    RESDATFILE archive(writeMaterialArchive(log.dir(), "", "", verbs));
    CVektorPoziomow m;
    LevelCounts counts;
    ASSERT_TRUE(loadMaterial(archive, m, counts, nullptr));
    ASSERT_EQ(m.levels.size(), 1u);
    std::vector<std::string> texts;
    for (const CZestaw& s : m.levels[0].sets)
        texts.push_back(s.elements[0].text);
    std::string cut = longBody.substr(0, 995);
    EXPECT_EQ(texts,
        (std::vector<std::string> { cp("pisać"), "a\rb", std::string("c\0d", 3), cut, atTheLimit, cut, "ostatni" }));
    std::vector<std::string> entries = log.entries();
    // Line numbers count from 1 and include skipped lines: the empty line is 3 and the lone zero
    // byte 6, so the first long line is 7. The line at the exact limit isn't counted, which leaves
    // two.
    EXPECT_EQ(std::count(entries.begin(), entries.end(),
                  "Wiersze dłuższe niż 998 znaków skrócone (Czasowniki): 2, pierwszy w wierszu 7."),
        1);

    // Old Mac line ends make the whole list one line: here a single level marker.
    RESDATFILE macArchive(writeMaterialArchive(log.dir(), "", "", "POZIOM\r1. a\r2. b\r"));
    CVektorPoziomow mac;
    ASSERT_TRUE(loadMaterial(macArchive, mac, counts, nullptr));
    ASSERT_EQ(mac.levels.size(), 1u);
    // The rest of a marker line is ignored, so the elements "a" and "b" behind the carriage
    // returns make no sets.
    EXPECT_EQ(mac.setCount(0), 0);
}

TEST(ListFormat, ElementLinesBeforeTheFirstMarkerAreDroppedInEveryList)
{
    Loaded l = load("1. pies szczeka\nPOZIOM\n2. kot miauczy\n", "1. Ala <ma> kota [x] y\nPOZIOM\n2. Ola <je>\n",
        "1. biegać\nPOZIOM\n2. pisać\n");
    ASSERT_TRUE(l.ok);
    // One level per list, in the order expressions, sentences, verbs.
    ASSERT_EQ(l.material.levels.size(), 3u);
    for (const CPoziom& level : l.material.levels)
        ASSERT_EQ(level.sets.size(), 1u);
    EXPECT_EQ(l.material.levels[0].sets[0].elements[0].text, cp("kot miauczy"));
    EXPECT_EQ(l.material.levels[1].sets[0].elements[0].text, cp("je"));
    EXPECT_EQ(l.material.levels[1].sets[0].name, "") << "a dropped line passes on no name";
    EXPECT_EQ(l.material.levels[2].sets[0].elements[0].text, cp("pisać"));
    EXPECT_EQ(l.material.levels[2].sets[0].elements[0].tag, "1");
}
