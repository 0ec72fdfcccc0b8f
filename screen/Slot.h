#pragma once

#include "widgets/Widgets.h"

class TCleverLabel;
struct SlotState;

// The widgets of one photo slot of the exercise window, numbered like the design's components
// (slot s holds Panel1<s+1>, PRys<s+1>, Image<s+1>, ...): the border panel behind the photo,
// the photo panel with its shape and image, the caption panel with its shape and label, the
// answer frame, and the two labels of one show. The window owns the components; a slot builds,
// places and paints them.
class Slot {
public:
    // Builds the slot's design components on parent, the window as their owner.
    Slot(TComponent& owner, TWinControl& parent, int number);

    TPanel* framePanel() const { return m_framePanel; }     // Panel11..Panel16
    TPanel* photoPanel() const { return m_photoPanel; }     // PRys1..PRys6
    TShape* photoShape() const { return m_photoShape; }     // Shape11..Shape16
    TImage* photo() const { return m_photo; }               // Image1..Image6
    TPanel* captionPanel() const { return m_captionPanel; } // Panel1..Panel6
    TShape* captionShape() const { return m_captionShape; } // Shape1..Shape6
    TLabel* designLabel() const { return m_designLabel; }   // Label1..Label6, empty
    TShape* answerFrame() const { return m_answerFrame; }   // SRamkaOdpowiedzi1..6
    // The labels of one show; null outside a training.
    TCleverLabel* captionLabel() const { return m_captionLabel; }
    TCleverLabel* frameLabel() const { return m_frameLabel; }

    // The labels of one show, made when shown and freed when closed.
    void makeLabels();
    void freeLabels();

    // Geometry: the caption below the photo, the border and answer frames around it.
    void placeAroundPhoto();
    // The thin frame of the caption (row 0) or the photo (row 1) in its panel's colour.
    void resetFrame(int row);
    void showAnswerFrame(TColor color);
    void hideAnswerFrame();
    // The border panel shown and the caption panel as the slot's state says.
    void showPanels(const SlotState& state);
    // Empty: the border panel takes its parent's colour and the photo goes.
    void clear();
    // The photo just loaded shown on the green border.
    void showPhoto();
    // Found and taken off the screen: its panels and frames go.
    void drop();
    // The screen is done: the panels go and the border takes its parent's colour.
    void finish();

private:
    TPanel* m_framePanel = nullptr;
    TPanel* m_photoPanel = nullptr;
    TShape* m_photoShape = nullptr;
    TImage* m_photo = nullptr;
    TPanel* m_captionPanel = nullptr;
    TShape* m_captionShape = nullptr;
    TLabel* m_designLabel = nullptr;
    TShape* m_answerFrame = nullptr;
    TCleverLabel* m_captionLabel = nullptr;
    TCleverLabel* m_frameLabel = nullptr;
};

// A panel without bevels or caption, and a shape, owned by owner on parent.
TPanel* makeDesignPanel(TComponent& owner, TWinControl& parent, const std::string& name, TColor color);
TShape* makeDesignShape(TComponent& owner, TWinControl& parent, const std::string& name);
