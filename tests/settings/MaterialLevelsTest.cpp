/*
 * Checks how the settings form behaves once loadMaterial has given it the number of levels of each
 * kind. The fixture writes an archive of three lists, loads it with the form passed in, and the
 * tests then click and type through PanelFixture. The level field runs through the levels of the
 * three kinds in one row, while the material level field counts within the chosen kind, so the two
 * have different limits.
 */
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "tests/common/TempDir.h"
#include "tests/settings/PanelFixture.h"
#include "tools/archive/ArchiveWriter.h"

namespace {

// Level markers without any elements, which is enough for the loader to count the levels.
std::string levels(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += "POZIOM\n";
    return list;
}

// The form with material of 5 expression, 4 sentence and 6 verb levels loaded into it by the
// material loader. In the user's numbering the verbs come first (1-6), then the expressions
// (7-11), then the sentences (12-15).
class MaterialLevelsTest : public PanelFixture {
protected:
    MaterialLevelsTest()
    {
        ArchiveWriter writer;
        writer.add("lxr_Tav_ik_Wyrazenia.txt", levels(5));
        writer.add("lxr_Tav_ik_Zdania.txt", levels(4));
        writer.add("lxr_Tav_ik_Czasowniki.txt", levels(6));
        // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(writer.writeFile(m_dir.file("lxr_Tavik.dat")));
        RESDATFILE archive(m_dir.file("lxr_Tavik.dat"));
        CVektorPoziomow material;
        LevelCounts counts;
        EXPECT_TRUE(loadMaterial(archive, material, counts, form.get()));
    }

private:
    TempDir m_dir;
};

TEST_F(MaterialLevelsTest, LevelFieldsShowTheirUpDownsOnceLoaded)
{
    EXPECT_EQ(form->expressionLevels, 5);
    EXPECT_EQ(form->sentenceLevels, 4);
    EXPECT_EQ(form->verbLevels, 6);
    EXPECT_EQ(form->EPoziom->text(), "1");
    EXPECT_EQ(form->UDPoziom->position(), 1);
    EXPECT_EQ(form->EPoziomMaterial->text(), "1");
    EXPECT_EQ(form->UDPoziomMaterial->position(), 1);
}

TEST_F(MaterialLevelsTest, DesignatorExclusionIsOfferedAtTheSentenceLevels)
{
    // Sentences start at 6 + 5 + 1 = 12. The state is checked before each click, and the click at
    // 15 must leave the field at the last level.
    for (int level = 1; level <= 15; ++level) {
        EXPECT_EQ(form->UDPoziom->position(), level);
        EXPECT_EQ(form->CkWykluczenia->isEnabled(), level >= 12) << "level " << level;
        clickArrow(*form->UDPoziom, TUDBtnType::btNext);
    }
    EXPECT_EQ(form->EPoziom->text(), "15");
    clickArrow(*form->UDPoziom, TUDBtnType::btPrev, 4);
    EXPECT_EQ(form->EPoziom->text(), "11");
    EXPECT_FALSE(form->CkWykluczenia->isEnabled());

    // With sets switched on, the chosen kind decides in place of the level, and verbs are chosen
    // at the start.
    click(*form->CkZestawy);
    EXPECT_FALSE(form->CkWykluczenia->isEnabled()); // verbs
    click(*form->RBZdania);
    EXPECT_TRUE(form->CkWykluczenia->isEnabled());
    click(*form->RBWyrazenia);
    EXPECT_FALSE(form->CkWykluczenia->isEnabled());
}

TEST_F(MaterialLevelsTest, MaterialLevelRangeFollowsTheKind)
{
    click(*form->CkZestawy);
    const std::pair<TRadioButton*, int> kinds[]
        = { { form->RBCzasownik, 6 }, { form->RBWyrazenia, 5 }, { form->RBZdania, 4 } };
    for (const auto& [kind, count] : kinds) {
        click(*kind);
        EXPECT_EQ(form->UDPoziomMaterial->max(), count) << kind->name();
        // Ten steps are more than the largest kind has, so the field must stop at its maximum.
        clickArrow(*form->UDPoziomMaterial, TUDBtnType::btNext, 10);
        EXPECT_EQ(form->EPoziomMaterial->text(), std::to_string(count)) << kind->name();
    }
}

TEST_F(MaterialLevelsTest, EachKindRemembersItsMaterialLevel)
{
    click(*form->CkZestawy);
    clickArrow(*form->UDPoziomMaterial, TUDBtnType::btNext, 2);
    EXPECT_EQ(form->EPoziomMaterial->text(), "3");
    click(*form->RBWyrazenia);
    EXPECT_EQ(form->EPoziomMaterial->text(), "1");
    click(*form->RBCzasownik);
    EXPECT_EQ(form->EPoziomMaterial->text(), "3");
    // Typed, not stepped: shown but not remembered.
    enter(*form->EPoziomMaterial, "5");
    // Level 5 is valid for the 6 verb levels, so coming back to 3 shows that the typed value was
    // not stored, rather than cut to the range.
    click(*form->RBWyrazenia);
    click(*form->RBCzasownik);
    EXPECT_EQ(form->EPoziomMaterial->text(), "3");
}

TEST_F(MaterialLevelsTest, TypedMaterialLevelIsBroughtIntoRangeSilently)
{
    click(*form->CkZestawy);
    // enter also moves the focus away, and the text is read after that: 99 becomes 6, the number
    // of verb levels, and 0 becomes 1.
    enter(*form->EPoziomMaterial, "99");
    EXPECT_EQ(form->EPoziomMaterial->text(), "6");
    enter(*form->EPoziomMaterial, "0");
    EXPECT_EQ(form->EPoziomMaterial->text(), "1");
    EXPECT_TRUE(messages().empty());

    // No number at all: the conversion error is shown by the application, the text stays.
    enter(*form->EPoziomMaterial, "abc");
    EXPECT_EQ(form->EPoziomMaterial->text(), "abc");
    EXPECT_EQ(application.exceptionsShown(), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("'abc'"), std::string::npos);
}

} // namespace
