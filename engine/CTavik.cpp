/*
 * Sets the engine up, turns the settings panel into props and starts a training. readSettings runs
 * in stages that build on one another: the number fields, then the choices, which may replace the
 * level just read, then the switches, the check that some cue remains, and the log entry. Values
 * go straight into props, so a refusal part way leaves the earlier ones changed. startTraining
 * reads no settings itself; it clears the counters and the used marks.
 */
#include "engine/CTavik.h"

#include "engine/SettingsControls.h"
#include "material/AuditResources.h"
#include "material/LoadMaterial.h"
#include "material/MaterialKind.h"
#include "material/ScreenCapacity.h"
#include "support/Clock.h"
#include "support/Convert.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "support/ProcessInfo.h"

#include <cmath>

namespace {

const char* const kModule = "lxr_Tavik";
// "Błąd w funkcji Tavik::SetPropertiesFormForm()."
const char* const kSettingsError = "B\xB3\xB9"
                                   "d w funkcji Tavik::SetPropertiesFormForm().";

const char* const kNoCue = "Trening nie może się rozpocząć: pacjent nie usłyszy nagrania ani nie zobaczy tekstu "
                           "zadania.\nUstaw „Dod. prez. słuch.” powyżej 0 albo zaznacz „Tekst prezentacji słuch.”.";

// Date-time values count days, so what is left after floor is the time of day in [0, 1): 18:00
// gives 0.75.
double timeOfDay()
{
    double now = Now();
    return now - std::floor(now);
}

std::string keyValue(const char* key, int32_t value)
{
    return std::string(key) + std::to_string(value) + ";";
}

} // namespace

// The archive reader is built before the body runs. The trainingStart set here holds only until
// startTraining takes the clock again.
CTavik::CTavik(const std::string& dataFilePath)
    : dataFile(dataFilePath)
{
    resetTask();
    trainingStart = Now();
    resetResults();
    LogCreateFolders(kModule);
    LogDeleteOld(kModule);
}

std::string CTavik::defaultDataFilePath()
{
    return executableFolder() + "/lxr_Tavik.dat";
}

void CTavik::seedRandom()
{
    // Seconds since 1970-01-01 of the module's clock: the date-time value counts from 1899-12-30.
    double seconds = std::floor((Now() - 25569.0) * 86400.0);
    // Goes through int64_t because converting a double outside the range of uint32_t directly is
    // undefined. Two calls within the same second give the same seed.
    m_random.seed(static_cast<uint32_t>(static_cast<int64_t>(seconds)));
}

void CTavik::connect(SettingsControls* settings, EngineWindow* window)
{
    m_settings = settings;
    m_window = window;
}

bool CTavik::loadMaterial(LevelCountsReceiver* form)
{
    // The leading :: reaches the free function; the plain name would find this member instead.
    if (!::loadMaterial(dataFile, material, levelCounts, form))
        return false;
    logUnusableMaterial(material, levelCounts);
    return true;
}

void CTavik::auditResources() const
{
    ::auditResources(dataFile, material);
}

bool CTavik::readSettings()
{
    if (!m_settings || !m_settings->checkFocusedField())
        return false;
    // readNumbers must come first: readChoices copies Poziom into PoziomWirt and in sets mode may
    // overwrite it.
    if (!readNumbers() || !readChoices()) {
        m_settings->showMessage(kSettingsError);
        return false;
    }
    readSwitches();
    // Without a recording and without the text nothing tells the patient which photo to find.
    if (props.LiczbaPowtPrez <= 0 && !props.PrezSluchowa) {
        m_settings->showMessage(cp1250::fromUtf8(kNoCue));
        return false;
    }
    logProperties();
    return true;
}

// The number fields, each stored as soon as it is read, then what their check boxes switch off.
bool CTavik::readNumbers()
{
    // A missing control and a text that is no number both give false and leave the field as it
    // was. The offset turns the user's count into an index: level 4 with offset -1 is stored as 3.
    auto read = [this](const char* edit, int32_t& field, int32_t offset) {
        std::optional<int> value;
        if (std::optional<std::string> text = m_settings->text(edit))
            value = tryStrToInt(*text);
        if (value)
            field = *value + offset;
        return value.has_value();
    };
    if (!read("EPoziom", props.Poziom, -1) || !read("ECzasTreningu", props.CzasTreningu, 0)
        || !read("ECzasReakcji", props.CzasReakcji, 0) || !read("ELiczbaPoprawek", props.LiczbaPoprawek, 0))
        return false;
    // Without this control the value already in props stays; a control that is present must hold a
    // number.
    if (m_settings->text("EMinLiczbaZadan") && !read("EMinLiczbaZadan", props.MinLiczbaZadan, 0))
        return false;
    if (!read("EPoziomWyzszy", props.PoziomWyzszy, 0) || !read("EPoziomNizszy", props.PoziomNizszy, 0)
        || !read("ELiczbaPowtPrez", props.LiczbaPowtPrez, 0))
        return false;
    // The check boxes act after the fields are read, so a switched-off field must still hold a
    // number. With 30 entered and its box clear, CzasTreningu ends as 1380.
    if (!m_settings->isChecked("CkLiczbaPowtPrez"))
        props.LiczbaPowtPrez = 0;
    if (!m_settings->isChecked("CkCzasTreningu"))
        props.CzasTreningu = 1380;
    if (!m_settings->isChecked("CkCzasReakcji"))
        props.CzasReakcji = 1380;
    if (!m_settings->isChecked("CkLiczbaPoprawek"))
        props.LiczbaPoprawek = 0;
    return true;
}

// The screen options and the choice of material. The delay and the material level are number
// fields too: a text that is no number stops the reading like one of the first eight.
bool CTavik::readChoices()
{
    const SettingsControls& s = *m_settings;
    props.Obrazkow = s.position("UDNoElements");
    props.Podpisy = s.isChecked("CkPodpis");
    props.PrezSluchowa = s.isChecked("CkTextPrezentacji");
    props.Wykluczenia = s.isChecked("CkWykluczenia");
    props.Uzupelnianie = s.isChecked("RBUzupelnianie");
    props.PonownaPrez = s.isChecked("CkPonownaPrez");
    std::optional<int> delay = tryStrToInt(s.text("EOpoznienie").value_or(""));
    if (!delay)
        return false;
    props.Opoznienie = *delay;
    props.Zestawy = s.isChecked("CkZestawy");
    std::optional<int> materialLevel = tryStrToInt(s.text("EPoziomMaterial").value_or(""));
    if (!materialLevel)
        return false;
    props.PoziomMat = *materialLevel - 1;
    // With no kind selected RodzajMat keeps its earlier value, and Poziom stays the one read from
    // EPoziom even in sets mode.
    bool kindChosen = true;
    if (s.isChecked("RBWyrazenia"))
        props.RodzajMat = MaterialKind::Expressions;
    else if (s.isChecked("RBZdania"))
        props.RodzajMat = MaterialKind::Sentences;
    else if (s.isChecked("RBCzasownik"))
        props.RodzajMat = MaterialKind::Verbs;
    else
        kindChosen = false;
    // Needs RodzajMat and PoziomMat stored first, and must precede the copy below so that
    // PoziomWirt receives the real index too.
    if (props.Zestawy && kindChosen)
        props.Poziom = levelCounts.realIndex(props.RodzajMat, props.PoziomMat);
    props.PoziomWirt = props.Poziom;
    return true;
}

void CTavik::readSwitches()
{
    const SettingsControls& s = *m_settings;
    props.Analiza = s.isChecked("RBAnaliza");
    props.Detekcja = !props.Analiza;
    props.Klawiatura = s.isChecked("CkKlawiatura");
    props.Panel = s.isChecked("CkPanel");
    props.Mysz = s.isChecked("CkMysz");
    props.Ekran = s.isChecked("CkEkran");
    if (props.Ekran)
        props.Mysz = true;
    props.InformacjaWzrokowa = s.isChecked("CkInformacjaWzrokowa");
    props.InformacjaSluchowa = s.isChecked("CkInformacjaSluchowa");
    props.InformacjaZmianyPoziomu = s.isChecked("CkInformacjaZmianyPoziomu");
    props.InfoPanelMode = s.itemIndex("CBInfoPanel");
    props.Szybkosc = s.itemIndex("CBSzybkosc") + 1;
}

// Levels are logged as the user counts them, index 3 as 4, and switches as 0 or 1. The literal is
// split because a hex escape swallows any hex digits after it, such as the a following \xB3.
void CTavik::logProperties() const
{
    // "Właściwości: "
    std::string text = "W\xB3"
                       "a\x9C"
                       "ciwo\x9C"
                       "ci: ";
    text += keyValue("Poziom=", props.Poziom + 1);
    text += keyValue("CzasTreningu=", props.CzasTreningu);
    text += keyValue("CzasReakcji=", props.CzasReakcji);
    text += keyValue("Obrazkow=", props.Obrazkow);
    text += keyValue("Podpisy=", props.Podpisy);
    text += keyValue("PrezSluchowa=", props.PrezSluchowa);
    text += keyValue("PonownaPrez=", props.PonownaPrez);
    text += keyValue("Opoznienie=", props.Opoznienie);
    text += keyValue("Zestawy=", props.Zestawy);
    text += keyValue("RodzajMat=", props.RodzajMat);
    text += keyValue("PoziomMat=", props.PoziomMat + 1);
    text += keyValue("Analiza=", props.Analiza);
    LogWrite(kModule, text);
}

// Clearing the used marks makes every set drawable again. With the decision back at None,
// moveToUsableLevel searches upwards first and then downwards.
void CTavik::startTraining()
{
    pauseTotal = 0;
    trainingStart = Now();
    resetTask();
    taskCounter = 0;
    for (CPoziom& level : material.levels)
        level.used.clear();
    levelDecision = LevelDecision::None;
}

void CTavik::resetTask()
{
    task.reset(timeOfDay());
}

// The counter wraps only after passing the set count: with 3 sets it runs 1, 2, 3, 0, 1. With a
// count of 0 it stays at 0.
void CTavik::nextTaskNumber()
{
    int32_t level = props.Zestawy ? levelCounts.realIndex(props.RodzajMat, props.PoziomMat) : props.Poziom;
    if (++taskCounter > material.setCount(level))
        taskCounter = 0;
}
