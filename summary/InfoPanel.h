#pragma once

#include "widgets/Widgets.h"

#include <string>

struct TRN_RESULTS;

// The summary of a paused training: when the pause happened, the training time so far and the
// time left, the starting and current level, the counts of correct, wrong and late answers with
// their percentages, the corrections and the sound presentations. A fixed layout of 457 x 230
// pixels in "MS Sans Serif" 8 points, centred on the screen near its bottom. The exercise window
// makes itself the parent, keeps it hidden and fills and shows it on each pause.
class InfoPanel : public TPanel {
public:
    InfoPanel(); // without an owner; the parent that adopts it destroys it

    // Fills the values from the results so far and a time limit (a time of day, fraction of a
    // day), then shows the panel.
    void ShowSummary(const TRN_RESULTS& results, double timeLimit);

    // The value labels, each showing "Data" until filled.
    TLabel* LZatrzymanie = nullptr;  // date and time of the pause
    TLabel* LCzasTreningu = nullptr; // training time so far
    TLabel* LCzasDoKonca = nullptr;  // time left
    TLabel* LPoziomPoczatkowy = nullptr;
    TLabel* LPoziomAktualny = nullptr;
    TLabel* LPrawidlowe = nullptr;
    TLabel* LPrawidloweProcent = nullptr;
    TLabel* LBledne = nullptr;
    TLabel* LBledneProcent = nullptr;
    TLabel* LOpoznione = nullptr;
    TLabel* LOpoznioneProcent = nullptr;
    TLabel* LPoprawek = nullptr;
    TLabel* LPrezentacji = nullptr;
    TGroupBox* GBPoziom = nullptr;
    TGroupBox* GBOdpowiedzi = nullptr;

    // The integer percentage q written as "#,##0.00" with the given separators ("66,00").
    static std::string formatPercent(int q, const std::string& decimalPoint, const std::string& thousandsSeparator);
    // The same with the separators of the user's locale.
    static std::string formatPercent(int q);

private:
    enum class LabelKind { title, caption, value };
    TLabel* addLabel(TWinControl* parent, int left, int top, int width, const std::string& text, LabelKind kind);
    TGroupBox* addGroup(int left, int top, int width, int height, const std::string& text, int tabOrder);
    void buildLevels();
    void buildAnswers();
    TLabel* addAnswerRow(int top, const std::string& text, TLabel*& percent);
};
