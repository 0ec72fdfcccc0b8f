// tavik-inspect screens ARCHIVE --seed S [--screens K] [--set NAME=VALUE ...]: what the
// generator makes of the archive under the given settings, screen by screen, without answers.
#include "CTavik.h"
#include "Convert.h"
#include "Cp1250.h"
#include "Log.h"
#include "OpenArchive.h"
#include "Output.h"
#include "ProcessInfo.h"
#include "SettingsControls.h"
#include "Subcommand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const char* const kUsage = "ARCHIVE --seed S [--screens K] [--set NAME=VALUE ...]";

struct Options {
    std::string archive;
    uint32_t seed = 0;
    int32_t screens = 10;
    std::vector<std::pair<std::string, std::string>> settings; // Windows-1250
};

// FIXME: a table of the settings panel's initial values stands in for the panel itself until
// the settings form is available here; it applies none of the panel's rules.
class InitialPanel : public SettingsControls {
public:
    std::optional<std::string> text(std::string_view name) const override
    {
        auto it = m_values.find(std::string(name));
        return it == m_values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool isChecked(std::string_view name) const override { return text(name).value_or("0") == "1"; }
    int32_t itemIndex(std::string_view name) const override { return tryStrToInt(text(name).value_or("")).value_or(-1); }
    int32_t position(std::string_view name) const override
    {
        return tryStrToInt(text("E" + std::string(name.substr(2))).value_or("")).value_or(0);
    }
    void setText(std::string_view name, const std::string& value) override { m_values[std::string(name)] = value; }
    void setPosition(std::string_view name, int32_t value) override
    {
        m_values["E" + std::string(name.substr(2))] = std::to_string(value);
    }
    void selectItem(std::string_view name, int32_t index) override { setText(name, std::to_string(index)); }
    void capture(LPAR&) const override { }
    void showMessage(const std::string& message) override
    {
        std::fprintf(stderr, "tavik-inspect: %s\n", cp1250::toUtf8(message).c_str());
    }

    // NAME=VALUE as the settings subcommand takes it: an up-down's position goes into its edit,
    // a radio button turns off the others of its group.
    bool set(const std::string& name, const std::string& value)
    {
        if (name.size() < 3)
            return false;
        if (name.rfind("UD", 0) == 0) {
            setPosition(name, tryStrToInt(value).value_or(0));
            return true;
        }
        for (const auto& group : kRadioGroups) {
            if (std::find(group.begin(), group.end(), name) != group.end() && value == "1") {
                for (const std::string& other : group)
                    m_values[other] = "0";
            }
        }
        m_values[name] = value;
        return true;
    }

private:
    inline static const std::vector<std::vector<std::string>> kRadioGroups {
        {"RBCzasownik", "RBWyrazenia", "RBZdania"}, {"RBZnikanie", "RBUzupelnianie"}, {"RBDetekcja", "RBAnaliza"}};
    std::map<std::string, std::string> m_values {{"EPoziom", "1"}, {"ECzasTreningu", "30"}, {"ECzasReakcji", "30"},
        {"ELiczbaPoprawek", "0"}, {"EPoziomWyzszy", "80"}, {"EPoziomNizszy", "60"}, {"ELiczbaPowtPrez", "2"},
        {"EOpoznienie", "10"}, {"EPoziomMaterial", "1"}, {"ENoElements", "4"}, {"CkPoziom", "1"},
        {"CkCzasTreningu", "1"}, {"CkLiczbaPoprawek", "1"}, {"CkLiczbaPowtPrez", "1"}, {"CkPodpis", "1"},
        {"CkPonownaPrez", "1"}, {"RBCzasownik", "1"}, {"CkWykluczenia", "1"}, {"RBZnikanie", "1"},
        {"CkKlawiatura", "1"}, {"CkMysz", "1"}, {"CkInformacjaWzrokowa", "1"}, {"RBDetekcja", "1"},
        {"CBInfoPanel", "1"}, {"CBSzybkosc", "1"}};
};

bool parse(const std::vector<std::string>& args, Options& options)
{
    bool haveSeed = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue) {
            const std::string& text = args[++i];
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            haveSeed = error == std::errc() && end == text.data() + text.size() && !text.empty();
        } else if (a == "--screens" && hasValue) {
            std::optional<int> n = tryStrToInt(args[++i]);
            if (!n || *n < 0)
                return false;
            options.screens = *n;
        } else if (a == "--set" && hasValue) {
            std::string setting;
            size_t equals = args[i + 1].find('=');
            if (equals == std::string::npos || !argumentToCp1250(args[++i], setting))
                return false;
            options.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
        } else if (options.archive.empty() && a.rfind("--", 0) != 0) {
            options.archive = a;
        } else {
            return false;
        }
    }
    return haveSeed && !options.archive.empty();
}

void printScreen(const CTavik& engine)
{
    const CCwiczenie& task = engine.task;
    std::string sets;
    for (int32_t s = 0; s < task.count; ++s)
        sets += (s ? "," : "") + std::to_string(task.setIndex[s]);
    printRecord({"screen", std::to_string(engine.props.Poziom), std::to_string(task.count), sets,
        std::to_string(task.target), task.sentence});
}

int runScreens(CTavik& engine, const Options& options)
{
    engine.onLevelDecision = [&engine] {
        const CProperties& p = engine.props;
        printRecord({"decision", std::string(1, engine.levelDecision),
            std::to_string((p.Zestawy ? p.PoziomMat : p.PoziomWirt) + 1)});
    };
    for (int32_t screen = 0; screen < options.screens; ++screen) {
        engine.newScreenTask();
        bool ended = engine.task.state == CCwiczenie::kStateEnding;
        if (ended)
            printRecord({"end"});
        // The window draws the target of a new screen straight from the generator.
        engine.task.target = engine.random().index(engine.props.Obrazkow);
        printScreen(engine);
        if (ended)
            break;
    }
    return 0;
}

int run(const std::vector<std::string>& args)
{
    Options options;
    if (!parse(args, options))
        return usageOf("screens", kUsage);
    if (!openArchive(options.archive))
        return 1;
    if (!environmentValue("APPDATA").empty())
        LogCreateFolders("lxr_Tavik");
    InitialPanel panel;
    for (const auto& [name, value] : options.settings) {
        if (!panel.set(name, value))
            return failWith("no setting '" + cp1250::toUtf8(name) + "'");
    }
    CTavik engine(options.archive);
    engine.connect(&panel, nullptr);
    if (!engine.loadMaterial(nullptr))
        return failWith("the material of '" + options.archive + "' cannot be loaded");
    engine.random().seed(options.seed);
    if (!engine.readSettings())
        return 1;
    engine.startTraining();
    return runScreens(engine, options);
}

Subcommand::Registrar reg({"screens", kUsage, run});

} // namespace
