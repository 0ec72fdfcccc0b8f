/*
 * Builds the widgets of one photo slot and changes their looks as a screen runs. The constructor
 * makes the lasting components, makeLabels and freeLabels the two labels of a show.
 * placeAroundPhoto derives the places of caption, border and answer frame from the photo panel,
 * which must have its bounds by then. The other methods set colours, pens and visibility, and what
 * one of them hides another has to show again.
 */
#include "screen/Slot.h"

#include "screen/TrainingFlow.h"
#include "screen/cleverlabel/UntCleverLabel.h"

namespace {

const TColor kCaptionColor = RGB(254, 253, 241);
const TColor kPhotoColor = clWhite;
const TColor kFrameGreen = RGB(0, 128, 0);

// A prefix may itself end in a digit: with n = 3, "Panel1" gives the border panel "Panel13" and
// "Panel" the caption panel "Panel3".
std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

TCleverLabel* makeSlotLabel(TPanel* panel)
{
    auto* label = new TCleverLabel(panel);
    label->setParent(panel);
    label->show();
    label->setEnabled(true);
    label->setTransparent(true);
    label->setAutoSize(false);
    label->setAlign(TAlign::alClient);
    label->setAlignment(TAlignment::taCenter);
    label->setLayout(TTextLayout::tlCenter);
    return label;
}

} // namespace

TPanel* makeDesignPanel(TComponent& owner, TWinControl& parent, const std::string& name, TColor color)
{
    auto* panel = new TPanel(&owner);
    panel->setParent(&parent);
    panel->setName(name);
    panel->setBevelInner(TBevelCut::bvNone);
    panel->setBevelOuter(TBevelCut::bvNone);
    panel->setCaption("");
    panel->setColor(color);
    return panel;
}

TShape* makeDesignShape(TComponent& owner, TWinControl& parent, const std::string& name)
{
    auto* shape = new TShape(&owner);
    shape->setParent(&parent);
    shape->setName(name);
    return shape;
}

// The border panel comes first so that the photo panel lies above it.
Slot::Slot(TComponent& owner, TWinControl& parent, int n)
{
    m_framePanel = makeDesignPanel(owner, parent, numbered("Panel1", n), clGreen);
    m_photoPanel = makeDesignPanel(owner, parent, numbered("PRys", n), kPhotoColor);
    m_photoShape = makeDesignShape(owner, *m_photoPanel, numbered("Shape1", n));
    m_photoShape->setAlign(TAlign::alClient);
    m_photo = new TImage(&owner);
    m_photo->setParent(m_photoPanel);
    m_photo->setName(numbered("Image", n));
    m_photo->setAlign(TAlign::alClient);
    m_photo->setStretch(true);
    m_photo->setCenter(true);
    m_captionPanel = makeDesignPanel(owner, parent, numbered("Panel", n), kCaptionColor);
    m_captionShape = makeDesignShape(owner, *m_captionPanel, numbered("Shape", n));
    m_captionShape->setAlign(TAlign::alClient);
    m_designLabel = new TLabel(&owner);
    m_designLabel->setParent(m_captionPanel);
    m_designLabel->setName(numbered("Label", n));
    m_designLabel->setAlign(TAlign::alClient);
    m_designLabel->setTransparent(true);
    m_designLabel->setCaption("");
    m_answerFrame = makeDesignShape(owner, parent, numbered("SRamkaOdpowiedzi", n));
    m_answerFrame->pen().setWidth(8);
    // The frame lies over the photo, so a filled brush would cover the picture.
    m_answerFrame->brush().setStyle(TBrushStyle::bsClear);
    m_answerFrame->hide();
}

void Slot::makeLabels()
{
    m_captionLabel = makeSlotLabel(m_captionPanel);
    m_frameLabel = makeSlotLabel(m_framePanel);
}

void Slot::freeLabels()
{
    // Both pointers are cleared after the deletes, so a second call deletes nothing and the
    // accessors give null between shows.
    delete m_captionLabel;
    delete m_frameLabel;
    m_captionLabel = nullptr;
    m_frameLabel = nullptr;
}

void Slot::placeAroundPhoto()
{
    // A photo panel at 100, 50 and 200 by 180 in size gets a caption 280 wide and 30 high at 60,
    // 240: centred, jutting out 40 on either side.
    int width = static_cast<int>(m_photoPanel->width() * 1.4);
    m_captionPanel->setBounds(m_photoPanel->left() + m_photoPanel->width() / 2 - width / 2,
        m_photoPanel->top() + m_photoPanel->height() + 10, width, m_photoPanel->height() / 6);
    // With the pen in the panel's colour the outline stays unseen until another colour is set, and
    // the clear brush leaves the content under the shape visible.
    for (TShape* shape : { m_captionShape, m_photoShape }) {
        TColor c = shape->parent()->color();
        shape->brush().setColor(c);
        shape->pen().setColor(c);
        shape->brush().setStyle(TBrushStyle::bsClear);
    }
    m_framePanel->setBoundsRect(m_photoPanel->boundsRect().inflated(2));
    // This builds on the border panel's new bounds, so it has to follow them; the 8 equals the pen
    // width set in the constructor.
    m_answerFrame->setBoundsRect(m_framePanel->boundsRect().inflated(8));
    m_answerFrame->hide();
}

void Slot::resetFrame(int row)
{
    TShape* shape = row == 0 ? m_captionShape : m_photoShape;
    shape->pen().setWidth(2);
    shape->pen().setColor(shape->parent()->color());
    // drop hides both shapes, and within this class only this call shows them again.
    shape->show();
}

void Slot::showAnswerFrame(TColor color)
{
    m_answerFrame->pen().setColor(color);
    m_answerFrame->show();
}

void Slot::hideAnswerFrame()
{
    m_answerFrame->hide();
}

void Slot::showPanels(const SlotState& state)
{
    m_framePanel->setVisible(state.frameShown);
    m_captionPanel->setVisible(state.captionShown);
}

void Slot::clear()
{
    m_framePanel->setColor(m_framePanel->parent()->color());
    m_photo->hide();
}

void Slot::showPhoto()
{
    m_photo->show();
    // drop and finish hide the whole panel, so showing the image alone would not bring the photo
    // back.
    m_photoPanel->show();
    m_framePanel->setColor(kFrameGreen);
}

void Slot::drop()
{
    m_captionPanel->hide();
    m_captionShape->hide();
    m_framePanel->hide();
    m_photoShape->hide();
    m_photoPanel->hide();
}

// Unlike drop, this takes off the answer frame too and leaves the two shapes as they are.
void Slot::finish()
{
    m_answerFrame->hide();
    m_photoPanel->hide();
    m_captionPanel->hide();
    m_framePanel->hide();
    m_framePanel->setColor(m_framePanel->parent()->color());
}
