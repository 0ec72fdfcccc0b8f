#pragma once

#include "widgets/SpeedButton.h"

// A flat push button of the control bar: a coloured face inside an unpainted 3-pixel border,
// a frame of its own width and colour, and the caption centred in the face. The caption is
// drawn with the font of the button's canvas, which the layouts size; the control's own font
// only follows it in name and colour.
class ControlButton : public TSpeedButton {
public:
    explicit ControlButton(TComponent* owner); // 100 x 20, face clBtnFace, frame 1 px black

    int frameWidth() const { return m_frameWidth; }
    void setFrameWidth(int width); // pixels
    TColor frameColor() const { return m_frameColor; }
    void setFrameColor(TColor color);

    void paint() override;

private:
    void paintFace(TCanvas& canvas);
    void paintCaption(TCanvas& canvas);
    void paintFrame(TCanvas& canvas);

    int m_frameWidth = 1;
    TColor m_frameColor = clBlack;
};
