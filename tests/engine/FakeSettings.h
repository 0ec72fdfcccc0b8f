/*
 * Stands in for the settings panel in engine tests by answering from maps keyed by control name.
 * Reading an unknown name gives a default and adds nothing, while writing adds the entry or
 * replaces it. The maps are public, so a test can set a value before the engine reads it and look
 * at the result afterwards.
 */
#pragma once

#include "engine/SettingsControls.h"

#include <map>
#include <string>
#include <vector>

// The settings panel as a table of control values, starting from the panel's initial state.
// Writes land in the same table, so a test reads back what the engine wrote.
class FakeSettings : public SettingsControls {
public:
    // The transparent std::less<> lets find take a string_view directly, without building a string
    // for each lookup.
    std::map<std::string, std::string, std::less<>> texts { { "EPoziom", "1" }, { "ECzasTreningu", "30" },
        { "ECzasReakcji", "30" }, { "ELiczbaPoprawek", "0" }, { "EPoziomWyzszy", "80" }, { "EPoziomNizszy", "60" },
        { "ELiczbaPowtPrez", "2" }, { "EOpoznienie", "10" }, { "EPoziomMaterial", "1" } };
    std::map<std::string, bool, std::less<>> checks { { "CkPoziom", true }, { "CkCzasTreningu", true },
        { "CkLiczbaPoprawek", true }, { "CkLiczbaPowtPrez", true }, { "CkPodpis", true }, { "CkPonownaPrez", true },
        { "RBCzasownik", true }, { "CkWykluczenia", true }, { "RBZnikanie", true }, { "CkKlawiatura", true },
        { "CkMysz", true }, { "CkInformacjaWzrokowa", true }, { "RBDetekcja", true } };
    // Positions and texts are separate tables: setPosition on UDPoziom leaves the text of EPoziom
    // as it was.
    std::map<std::string, int32_t, std::less<>> positions { { "UDNoElements", 4 }, { "UDPoziom", 1 },
        { "UDPoziomMaterial", 1 } };
    std::map<std::string, int32_t, std::less<>> items { { "CBInfoPanel", 1 }, { "CBSzybkosc", 1 } };
    std::vector<std::string> messages;
    LPAR captured;

    std::optional<std::string> text(std::string_view name) const override
    {
        auto it = texts.find(name);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool isChecked(std::string_view name) const override
    {
        auto it = checks.find(name);
        return it != checks.end() && it->second;
    }
    int32_t itemIndex(std::string_view name) const override
    {
        auto it = items.find(name);
        // An unknown list reports -1, not 0, because 0 is a valid first item.
        return it == items.end() ? -1 : it->second;
    }
    int32_t position(std::string_view name) const override
    {
        auto it = positions.find(name);
        return it == positions.end() ? 0 : it->second;
    }
    void setText(std::string_view name, const std::string& value) override { texts[std::string(name)] = value; }
    void setPosition(std::string_view name, int32_t value) override { positions[std::string(name)] = value; }
    void selectItem(std::string_view name, int32_t index) override { items[std::string(name)] = index; }
    // Hands out whatever the test has put in captured.
    void capture(LPAR& list) const override { list = captured; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
};
