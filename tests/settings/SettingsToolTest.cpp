// tavik-inspect settings, run as a material author or a tester runs it.
#include "support/Cp1250.h"
#include "tests/common/TempDir.h"
#include "tests/settings/PanelFixture.h"
#include "tests/tools/RunProgram.h"
#include "tools/archive/ArchiveWriter.h"

namespace {

class InspectSettingsTest : public PanelFixture {
protected:
    InspectSettingsTest()
    {
        ArchiveWriter writer;
        writer.add("lxr_Tav_ik_Wyrazenia.txt", "POZIOM\nPOZIOM\nPOZIOM\nPOZIOM\nPOZIOM\n");
        writer.add("lxr_Tav_ik_Zdania.txt", "POZIOM\nPOZIOM\nPOZIOM\nPOZIOM\n");
        writer.add("lxr_Tav_ik_Czasowniki.txt", "POZIOM\nPOZIOM\nPOZIOM\nPOZIOM\nPOZIOM\nPOZIOM\n");
        archive = dir.file("lxr_Tavik.dat");
        EXPECT_TRUE(writer.writeFile(archive));
    }

    static ProgramResult settings(std::vector<std::string> args)
    {
        args.insert(args.begin(), "settings");
        return runProgram("tavik-inspect", args);
    }
    // The line the tool prints for this fixture's form as it stands.
    std::string line() const { return cp1250::toUtf8(form->settingsText()) + "\n"; }

    TempDir dir;
    std::string archive;
};

TEST_F(InspectSettingsTest, FreshPanelGivesTheInitialSettingsText)
{
    ProgramResult r = settings({});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, line());
    EXPECT_EQ(r.err, "");
}

// Loaded material, then a sets-mode choice, an up-down stepped past its end, a wrong value
// with its message on stderr, a list pick and a typed threshold that pushes the other one.
TEST_F(InspectSettingsTest, SettingsActOnTheControlsAsAUserWould)
{
    ProgramResult r = settings({ archive, "--set", "CkZestawy=1", "--set", "RBZdania=1", "--set", "UDPoziomMaterial=9",
        "--set", "ECzasTreningu=0", "--set", "CBSzybkosc=2", "--set", "TavikEPoziomWyzszy= 20" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(
        r.err, "message: " + cp1250::toUtf8(pl("Wartość poza zakresem: 0.")) + "\\nDopuszczalny zakres to: 5 - 60.\n");
    EXPECT_NE(r.out.find("TavikUDPoziomMaterial=4; "), std::string::npos) << r.out; // 4 sentence levels
    EXPECT_NE(r.out.find("TavikECzasTreningu=30; "), std::string::npos);
    EXPECT_NE(r.out.find("TavikCBSzybkosc=szybkie; "), std::string::npos);
    EXPECT_NE(r.out.find("TavikEPoziomNizszy=5; "), std::string::npos);
    EXPECT_NE(r.out.find("TavikCkWykluczenia=1; "), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

TEST_F(InspectSettingsTest, WhatAUserCannotDoIsAnError)
{
    const std::pair<std::vector<std::string>, int> cases[] = {
        { { "--set", "Nothing=1" }, 1 },
        { { "--set", "CkCzasTreningu=0" }, 1 }, // hidden
        { { "--set", "RBZdania=1" }, 1 },       // disabled in level mode
        { { "--set", "RBCzasownik=0" }, 1 },    // a radio button is not unchecked by a click
        { { "--set", "CkPodpis=yes" }, 1 },
        { { "--set", "CBSzybkosc=3" }, 1 },
        { { "--set", "CkPodpis" }, 2 },
        { { archive, "extra" }, 2 },
        { { dir.file("missing.dat") }, 1 },
    };
    for (const auto& [args, code] : cases) {
        ProgramResult r = settings(args);
        EXPECT_EQ(r.exitCode, code) << args.back() << ": " << r.err;
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err, "") << args.back();
    }
}

} // namespace
