#include "settings/SettingInput.h"
#include "tests/settings/PanelFixture.h"

#include <algorithm>

namespace {

// Settings read from one panel and put back on a fresh one, as the host keeps them per patient.
class SettingRestoreTest : public PanelFixture {
protected:
    // Tells a form the level counts of its material, as the loader does (5 expression, 4
    // sentence and 6 verb levels unless given).
    static void loadLevels(TTavikPanelForm& panel, int expressions = 5, int sentences = 4, int verbs = 6)
    {
        panel.setLevelCount(0, expressions);
        panel.setLevelCount(1, sentences);
        panel.setLevelCount(2, verbs);
        panel.setLevelMaximum(expressions + sentences + verbs);
    }

    void set(TTavikPanelForm& panel, const SettingList& settings)
    {
        std::string error;
        ASSERT_TRUE(applySettings(panel, settings, &error)) << error;
    }

    std::unique_ptr<TTavikPanelForm> freshForm(int expressions = 5, int sentences = 4, int verbs = 6)
    {
        auto fresh = std::make_unique<TTavikPanelForm>(nullptr);
        fresh->show();
        loadLevels(*fresh, expressions, sentences, verbs);
        return fresh;
    }
};

TEST_F(SettingRestoreTest, ASetPanelComesBackWholeOnAFreshOneWhateverTheStoredOrder)
{
    loadLevels(*form);
    // Given in an order the panel would refuse one by one: the level before its kind, the
    // kind before the mode, the reaction time before the check box that enables it.
    set(*form,
        { { "UDPoziomMaterial", "3" }, { "RBZdania", "1" }, { "CkZestawy", "1" }, { "ECzasReakcji", "4" },
            { "CkCzasReakcji", "1" }, { "UDNoElements", "6" }, { "CBSzybkosc", "2" }, { "CkPodpis", "0" },
            { "RBUzupelnianie", "1" } });
    const SettingList stored = readSettings(*form);
    SettingList reversed(stored.rbegin(), stored.rend());

    auto restored = freshForm();
    EXPECT_TRUE(restoreSettings(*restored, reversed).empty());
    EXPECT_EQ(readSettings(*restored), stored);
    EXPECT_EQ(restored->settingsText(), form->settingsText());
    EXPECT_EQ(restored->EPoziomMaterial->text(), "3");
    EXPECT_TRUE(restored->RBZdania->checked());
}

TEST_F(SettingRestoreTest, OnlyWhatAUserCanSetIsRead)
{
    loadLevels(*form);
    const SettingList read = readSettings(*form);
    auto has = [&](const std::string& name) {
        return std::any_of(read.begin(), read.end(), [&](const auto& s) { return s.first == "Tavik" + name; });
    };
    EXPECT_TRUE(has("UDPoziom")) << "its edit is read-only, so the up-down holds the level";
    EXPECT_FALSE(has("EPoziom"));
    EXPECT_TRUE(has("UDOpoznienie")) << "its edit's number lies in its range: the up-down holds it";
    EXPECT_FALSE(has("EOpoznienie"));
    EXPECT_TRUE(has("RBZnikanie"));
    EXPECT_FALSE(has("RBUzupelnianie")) << "not the checked one of its group";
    EXPECT_FALSE(has("RBCzasownik")) << "the kinds are disabled in level mode";
    EXPECT_FALSE(has("ECzasownik")) << "hidden";
    EXPECT_FALSE(has("CkCzasTreningu")) << "hidden";
}

TEST_F(SettingRestoreTest, AValueThePanelRefusesKeepsThePanelsOwnAndIsNamed)
{
    loadLevels(*form, 5, 8, 6);
    set(*form, { { "CkZestawy", "1" }, { "RBZdania", "1" }, { "EPoziomMaterial", "7" }, { "CkPodpis", "0" } });
    SettingList stored = readSettings(*form);
    stored.emplace_back("TavikCkNieMa", "1"); // a control an older panel had

    auto fewer = freshForm(5, 3, 6); // the material now has three sentence levels
    std::vector<std::string> refused = restoreSettings(*fewer, stored);
    EXPECT_EQ(refused, (std::vector<std::string> { "TavikUDPoziomMaterial", "TavikCkNieMa" }));
    EXPECT_EQ(fewer->EPoziomMaterial->text(), "3") << "the level stops at the material's last";
    EXPECT_TRUE(fewer->RBZdania->checked()) << "the other settings are taken";
    EXPECT_FALSE(fewer->CkPodpis->checked());
    EXPECT_EQ(settingCaption(*fewer, "TavikUDPoziomMaterial"), "Poziom trudności");
    EXPECT_EQ(settingCaption(*fewer, "CkPodpis"), "Podpisy zdjęć");
    EXPECT_EQ(settingCaption(*fewer, "TavikCkNieMa"), "CkNieMa");
}

} // namespace
