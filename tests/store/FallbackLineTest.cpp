// A line of the fallback file carries the patient's name and every field of the record, and a
// line that is not one of ours is refused as a whole rather than read in part.
#include "host/store/FallbackFile.h"
#include "tests/store/StoreFixture.h"

#include <nlohmann/json.hpp>

namespace {

TEST(FallbackLine, EveryFieldAndAnyTextSurviveALine)
{
    fallback::Entry entry { "Zażółć \"gęślą\" jaźń \\", sampleRecord() };
    entry.record.Props = "a\tb\x01 ż \"q\" \\ ";
    entry.record.workSeconds = 0.1 + 0.2; // needs every digit
    std::string line = fallback::formatLine(entry);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::optional<fallback::Entry> back = fallback::parseLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->patientName, entry.patientName);
    EXPECT_EQ(back->record, entry.record);
}

TEST(FallbackLine, ALineWithAFieldMissingOrWrongIsRefused)
{
    const nlohmann::json good = nlohmann::json::parse(fallback::formatLine({ "Anna", sampleRecord() }));
    struct Change {
        const char* key;
        nlohmann::json value; // null removes the key
    };
    const Change changes[] = {
        { "patient", nullptr },
        { "patient", "   " },
        { "patient", "Anna\nK." },
        { "patient", 5 },
        { "recordKey", "" },
        { "format", 2 },
        { "Correct", 1.5 },
        { "Correct", "17" },
        { "Total", 3'000'000'000LL },
        { "LevelStop", -3'000'000'000LL },
        { "score", "high" },
        { "UsrBreak", 1 },
        { "Props", nullptr },
        { "programVersion", nlohmann::json::array() },
    };
    for (const Change& change : changes) {
        nlohmann::json line = good;
        if (change.value.is_null())
            line.erase(change.key);
        else
            line[change.key] = change.value;
        EXPECT_FALSE(fallback::parseLine(line.dump())) << line.dump();
    }
    for (const char* text : { "", "[]", "null", "{", "{\"format\":1}", "\xff\xfe" })
        EXPECT_FALSE(fallback::parseLine(text)) << text;
    EXPECT_TRUE(fallback::parseLine(good.dump()));
}

} // namespace
