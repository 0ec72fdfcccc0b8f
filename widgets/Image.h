#pragma once

#include "widgets/Control.h"
#include "widgets/Picture.h"

// Shows the graphic of its picture: at its own size in the top-left corner, centred, or
// stretched to the control (keeping its proportions when proportional is set). Default 105 x 105.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& picture() { return m_picture; }
    const TPicture& picture() const { return m_picture; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    bool center() const { return m_center; }
    void setCenter(bool on);
    bool proportional() const { return m_proportional; }
    void setProportional(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }

    // Where the graphic is drawn, in the control's coordinates.
    TRect destRect() const;
    void paint() override;

private:
    TPicture m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_proportional = false;
    bool m_transparent = false;
};
