#pragma once

#include "controlbar/BarTypes.h"
#include "widgets/Events.h"
#include "widgets/Panel.h"

#include <array>
#include <memory>
#include <string>

class CClock;
class ControlButton;
class RESDATFILE;
class TImage;
class TLabel;

// The control bar along the bottom of the exercise window: buttons, the speaker picture, the
// training clock and the information panel of one of fifteen layouts, or in their place one
// large feedback text. It owns every item and its own reader of the module's archive, from
// which the speaker and the clock take their pictures.
//
// Every item carries a keep-hidden mark in its tag (1 marked): HideSpeaker and HideClock set
// it, and RestoreItems(BarItems::Unmarked) leaves marked items hidden.
class ControlPanel : public TPanel {
public:
    ControlPanel(TComponent* owner, const std::string& dataFilePath);
    ~ControlPanel() override;

    // Builds layout 0..14 (any other number leaves the bar empty) from the bar's current size;
    // percent of the width (at least 10) goes to the right-hand side.
    void Arrange(int layout, int percent, BarOptions options);
    void ClearItems(); // frees every item

    // Hides every item and shows one feedback text, sized to the bar; Blank shows nothing.
    void ShowFeedback(FeedbackKind kind);
    void RemoveFeedback();
    // Removes the feedback and shows the items again: all of them (clearing the marks), or
    // only the unmarked ones.
    void RestoreItems(BarItems which);

    // Slots: 0 PDobrze, 1 PZle, 2 PMinalCzas, 3 the speaker, 4 PDalej, 5 PTak, 6 PNie,
    // 7 PGotowe, 8 PNext. An absent item or another slot does nothing.
    void BindClick(int slot, TNotifyEvent handler);

    void HideSpeaker();
    void ShowSpeaker();
    void HideClock();
    void ShowClock();

    void SetButtonColor(TColor color);
    // Each button's text takes the fixed colour of its name (green for PTak and PDobrze, red
    // for PNie and PZle, blue for the others of the bar), any other button the colour given.
    void SetButtonTextColors(TColor color);
    void SetButtonFrameWidth(int width);
    void SetClockFraction(float fraction); // 0..1, when the bar has a clock
    void SetItemsCursor(TCursor cursor);
    // Line 1 module, 2 time worked, 3 time left, 4 level, 5 correct, 6 wrong, 7 the large
    // level number; other lines, or lines without a label, do nothing.
    void SetInfoText(int line, const std::string& text);
    // 0 no information panel, 1 only the large level number, 2 every line; -1 counts as 1.
    // Takes effect at the next Arrange.
    void SetInfoMode(int mode);
    void ApplyInfoMode(int mode); // shows and hides the info labels of the built panel

    bool boldFeedback = false;
    bool boldButtons = false;
    float margin = 0.06f; // layout margin factor
    std::unique_ptr<RESDATFILE> dataFile;

    // The items of the current layout; nullptr where the layout has none.
    ControlButton* PTak = nullptr;
    ControlButton* PNie = nullptr;
    ControlButton* PGotowe = nullptr;
    ControlButton* PDobrze = nullptr;
    ControlButton* PZle = nullptr;
    ControlButton* PMinalCzas = nullptr;
    ControlButton* PDalej = nullptr;
    ControlButton* PNext = nullptr;
    TImage* speakerImage = nullptr;
    CClock* clock = nullptr;
    TLabel* feedbackLabel = nullptr;

    int rightPercent = 10; // width of the item area at the right, percent of the bar width
    bool infoShown = true; // whether layouts build the information panel
    TPanel* PanelInfo = nullptr;
    TLabel* LabelNazwa = nullptr;
    TLabel* LabelModuleName = nullptr;
    TLabel* LabelCzasMiniony = nullptr;
    TLabel* LabelTimeExpired = nullptr;
    TLabel* LabelCzasPozostaly = nullptr;
    TLabel* LabelTimeLeft = nullptr;
    TLabel* LabelPoziomTrudn = nullptr;
    TLabel* LabelLevel = nullptr;
    TLabel* LabelPoprawne = nullptr;
    TLabel* LabelCorrect = nullptr;
    TLabel* LabelBledne = nullptr;
    TLabel* LabelFailed = nullptr;
    TLabel* LabelLevelNumber = nullptr;
    int infoMode = 1;

    // The 13 info labels in their fixed order, for code that treats them alike.
    std::array<TLabel**, 13> infoLabels();

private:
    TControl* itemOfSlot(int slot) const;
    void forgetItems();
    void sizeFeedbackLabel(TLabel& label);

    // The size sizeFeedbackLabel found last, and what it depends on: feedback comes after
    // every answer, and the search measures the text at every size up to the one that fits.
    struct FeedbackSize {
        int maxWidth = -1;
        int maxHeight = -1;
        bool bold = false;
        int size = 0;
    } m_feedbackSize;
};
