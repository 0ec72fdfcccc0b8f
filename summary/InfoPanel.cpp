/*
 * Lays out the training summary once, in the constructor, and refills its labels on each
 * ShowSummary call. The builders create captions and value labels at fixed pixel positions and
 * keep pointers to the value labels, which start with a placeholder. ShowSummary turns the results
 * into Windows-1250 text, works out the percentages from the three answer counts and shows the
 * panel last, when its values are complete.
 */
#include "summary/InfoPanel.h"

#include "engine/TRN_RESULTS.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"

#include <clocale>

namespace {

constexpr int kWidth = 457;
constexpr int kHeight = 230;
constexpr int kLabelHeight = 13;
constexpr int kValueWidth = 28;
const char* const kPlaceholder = "Data";

// The panel's texts are written here in UTF-8 and used as Windows-1250.
std::string pl(const char* utf8)
{
    return cp1250::fromUtf8(utf8);
}

TFont summaryFont(bool bold)
{
    TFont f;
    f.setName("MS Sans Serif");
    // A negative height measures the characters without the internal leading: 8 points at 96 dots
    // per inch is 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    f.setHeight(-11);
    f.setColor(clWindowText);
    f.setBold(bold);
    return f;
}

// The locale's texts come in its encoding, UTF-8 on this platform.
std::string localeText(const char* text)
{
    return text ? cp1250::fromUtf8(text) : std::string();
}

// total must not be zero; ShowSummary sees to that. The product is taken in 64 bits so that a
// large count cannot overflow, and the division drops the fraction: 2 of 3 gives 200 / 3 = 66. The
// three percentages can therefore add up to less than 100.
std::string percentOf(int count, int total)
{
    return InfoPanel::formatPercent(int(static_cast<long long>(count) * 100 / total));
}

} // namespace

InfoPanel::InfoPanel()
    : TPanel(nullptr)
{
    setFont(summaryFont(false));
    setParentFont(false);
    int screenWidth = Screen().width();
    int screenHeight = Screen().height();
    // Centred across, and raised from the bottom edge by 13% of the screen height. On a 1024 x 768
    // screen left is (1024 - 457) / 2 = 283 and top is 538 - 99.84, cut to 438.
    setBounds((screenWidth - kWidth) / 2, int((screenHeight - kHeight) - 0.13 * screenHeight), kWidth, kHeight);

    addLabel(this, 8, 8, 122, pl("Trening - podsumowanie"), LabelKind::title);
    addLabel(this, 32, 40, 23, pl("Zatrzymanie"), LabelKind::caption);
    LZatrzymanie = addLabel(this, 128, 40, kValueWidth, kPlaceholder, LabelKind::value);
    addLabel(this, 32, 64, 60, pl("Czas treningu"), LabelKind::caption);
    LCzasTreningu = addLabel(this, 128, 64, kValueWidth, kPlaceholder, LabelKind::value);
    addLabel(this, 232, 64, 60, pl("Czas do końca"), LabelKind::caption);
    LCzasDoKonca = addLabel(this, 328, 64, kValueWidth, kPlaceholder, LabelKind::value);
    buildLevels();
    buildAnswers();
    addLabel(this, 30, 208, 222, pl("Liczba prezentacji dźwiękowych"), LabelKind::caption);
    LPrezentacji = addLabel(this, 260, 208, kValueWidth, kPlaceholder, LabelKind::value);
}

void InfoPanel::buildLevels()
{
    // The group has to exist before its labels, which take it as their parent and are placed
    // relative to it.
    GBPoziom = addGroup(24, 88, 185, 57, pl("Poziom"), 1);
    addLabel(GBPoziom, 8, 16, 57, pl("początkowy"), LabelKind::caption);
    LPoziomPoczatkowy = addLabel(GBPoziom, 104, 16, kValueWidth, kPlaceholder, LabelKind::value);
    addLabel(GBPoziom, 8, 36, 43, pl("aktualny"), LabelKind::caption);
    LPoziomAktualny = addLabel(GBPoziom, 104, 36, kValueWidth, kPlaceholder, LabelKind::value);
}

void InfoPanel::buildAnswers()
{
    GBOdpowiedzi = addGroup(232, 88, 205, 105, pl("Odpowiedzi"), 2);
    // Each call returns the count label and hands back the percentage label through the reference
    // argument, so one row fills two members.
    LPrawidlowe = addAnswerRow(16, pl("prawidłowe"), LPrawidloweProcent);
    LBledne = addAnswerRow(32, pl("błędne"), LBledneProcent);
    LOpoznione = addAnswerRow(48, pl("opóźnione"), LOpoznioneProcent);
    addLabel(GBOdpowiedzi, 8, 80, 81, pl("Poprawek"), LabelKind::caption);
    LPoprawek = addLabel(GBOdpowiedzi, 96, 80, kValueWidth, kPlaceholder, LabelKind::value);
}

// One row of the answers group: caption, count, "(", percentage, "%)".
TLabel* InfoPanel::addAnswerRow(int top, const std::string& text, TLabel*& percent)
{
    const int captionWidths[] = { 55, 34, 63 };
    // The row's top selects its caption width: 16, 32 and 48 give the indexes 0, 1 and 2. Another
    // top would need a change here, since the array has just these three entries.
    addLabel(GBOdpowiedzi, 8, top, captionWidths[(top - 16) / 16], text, LabelKind::caption);
    TLabel* count = addLabel(GBOdpowiedzi, 88, top, kValueWidth, kPlaceholder, LabelKind::value);
    addLabel(GBOdpowiedzi, 120, top, 3, "(", LabelKind::caption);
    percent = addLabel(GBOdpowiedzi, 126, top, kValueWidth, kPlaceholder, LabelKind::value);
    addLabel(GBOdpowiedzi, 170, top, 11, "%)", LabelKind::caption);
    return count;
}

TLabel* InfoPanel::addLabel(TWinControl* parent, int left, int top, int width, const std::string& text, LabelKind kind)
{
    // The panel owns the label even when a group box is its parent.
    auto* label = new TLabel(this);
    label->setParent(parent);
    // Titles and values are bold, captions are not.
    label->setFont(summaryFont(kind != LabelKind::caption));
    label->setParentFont(false);
    label->setBounds(left, top, width, kLabelHeight);
    label->setCaption(text);
    return label;
}

TGroupBox* InfoPanel::addGroup(int left, int top, int width, int height, const std::string& text, int tabOrder)
{
    auto* group = new TGroupBox(this);
    group->setParent(this);
    group->setFont(summaryFont(false));
    group->setParentFont(false);
    group->setBounds(left, top, width, height);
    group->setCaption(text);
    group->setTabOrder(tabOrder);
    return group;
}

void InfoPanel::ShowSummary(const TRN_RESULTS& results, double timeLimit)
{
    LZatrzymanie->setCaption(cp1250::fromUtf8(formatShortDate(results.startTime)) + " "
        + cp1250::fromUtf8(formatLongTime(results.startTime)));
    LCzasTreningu->setCaption(cp1250::fromUtf8(formatLongTime(results.workTime)));
    // A training that ran past its limit has no time left, not a time of day before midnight.
    double left = timeLimit - results.workTime;
    LCzasDoKonca->setCaption(cp1250::fromUtf8(formatLongTime(left > 0 ? left : 0)));
    LPoziomPoczatkowy->setCaption(std::to_string(results.LevelStart));
    LPoziomAktualny->setCaption(std::to_string(results.LevelStop));
    LPrezentacji->setCaption(std::to_string(results.RepetUsed));
    LPoprawek->setCaption(std::to_string(results.CorrectionUsed));
    LPrawidlowe->setCaption(std::to_string(results.Correct));
    LBledne->setCaption(std::to_string(results.Incorrect));
    LOpoznione->setCaption(std::to_string(results.TimeExp));
    int total = results.Correct + results.Incorrect + results.TimeExp;
    // With no answers yet the divisor becomes 1, so all three percentages come out as 0 instead of
    // dividing by zero.
    if (total == 0)
        total = 1;
    LPrawidloweProcent->setCaption(percentOf(results.Correct, total));
    LBledneProcent->setCaption(percentOf(results.Incorrect, total));
    LOpoznioneProcent->setCaption(percentOf(results.TimeExp, total));
    show();
}

std::string InfoPanel::formatPercent(int q, const std::string& decimalPoint, const std::string& thousandsSeparator)
{
    // Widened before the sign is turned, because the smallest int has no positive counterpart in
    // an int.
    std::string digits = std::to_string(q < 0 ? -static_cast<long long>(q) : q);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in front of a digit when the digits still to come, this one included,
        // are a multiple of three: 1234567 is split at i = 1 and i = 4. The test for i > 0 keeps
        // 100 from starting with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += thousandsSeparator;
        grouped += digits[i];
    }
    // q is a whole percentage, so the two decimals are constant.
    return (q < 0 ? "-" : "") + grouped + decimalPoint + "00";
}

std::string InfoPanel::formatPercent(int q)
{
    // localeconv reports the C locale currently set in the process. The plain "C" locale has an
    // empty thousands separator, which leaves the digits ungrouped.
    const std::lconv* conv = std::localeconv();
    std::string point = localeText(conv->decimal_point);
    return formatPercent(q, point.empty() ? "." : point, localeText(conv->thousands_sep));
}
