/*
 * Builds small forms, renders them into a PixelBuffer and compares single pixels or pixel counts
 * with the expected colours. The buffer is read in form coordinates, with the origin at the form's
 * top left corner. A buffer is a snapshot, so a test that changes a control renders again before
 * it looks. Fonts are also checked without a form, through FontEngine and TCanvas, and one test
 * writes a PNG into a temporary folder.
 */
#include "tests/widgets/HeadlessFixture.h"

#include "support/Cp1250.h"
#include "tests/common/TempDir.h"
#include "widgets/FontEngine.h"

#include <filesystem>
#include <functional>

namespace {

using RenderTest = HeadlessFixture;

// Matches must be exact, so a blended shade near the colour does not count. The right and bottom
// edges are exclusive: Rect(0, 0, 2, 3) looks at 6 pixels.
int countPixels(const PixelBuffer& p, const TRect& r, TColor color)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += p.colorAt(x, y) == color;
    return n;
}

TEST_F(RenderTest, PanelsShapesAndChildOrderPaintAsLaidOut)
{
    TForm form(nullptr);
    form.setBounds(0, 0, 200, 100);
    form.setColor(RGB(125, 210, 164));
    auto* panel = new TPanel(&form);
    panel->setParent(&form);
    panel->setBevelOuter(TBevelCut::bvNone);
    panel->setBounds(10, 10, 50, 50);
    panel->setColor(clRed);
    auto* ring = new TShape(&form); // a graphic control: windowed panels paint above it
    ring->setParent(&form);
    // Covers pixels 2 to 67 both ways. Its 8-wide edge takes 2 to 9, so it ends just where the
    // panel begins at 10.
    ring->setBounds(2, 2, 66, 66);
    ring->pen().setWidth(8);
    ring->pen().setColor(clBlue);
    PixelBuffer p = Renderer::render(form);
    // Panel and ring both cover this point; the panel wins although the ring was created later.
    EXPECT_EQ(p.colorAt(35, 35), clRed);
    EXPECT_EQ(p.colorAt(2, 2), clBlue);
    EXPECT_EQ(p.colorAt(9, 35), clBlue); // the last pixel of the 8-wide ring
    EXPECT_EQ(p.colorAt(67, 67), clBlue);
    EXPECT_EQ(p.colorAt(150, 50), RGB(125, 210, 164));
    // Both steps are needed: with the panel gone, a filled inside of the ring would still hide the
    // form's colour at (35, 35).
    ring->brush().setStyle(TBrushStyle::bsClear);
    panel->hide();
    p = Renderer::render(form);
    EXPECT_EQ(p.colorAt(35, 35), RGB(125, 210, 164));
}

TEST_F(RenderTest, LabelTextIsDrawnWithTheRealFont)
{
    TForm form(nullptr);
    form.setBounds(0, 0, 300, 60);
    form.setColor(clWhite);
    auto* label = new TLabel(&form);
    label->setParent(&form);
    label->setTransparent(true);
    label->font().setName("Arial");
    label->font().setSize(20);
    label->font().setColor(clBlack);
    label->setCaption(cp1250::fromUtf8("ŹLE żółw"));
    PixelBuffer p = Renderer::render(form);
    int dark = countPixels(p, label->boundsRect(), clBlack);
    EXPECT_GT(dark, 50);
    // The label is given no bounds, so its width has to follow the caption. Black pixels further
    // right would mean that the text is drawn wider than it was measured.
    EXPECT_EQ(countPixels(p, Rect(label->width() + 2, 0, 300, 60), clBlack), 0);
}

TEST_F(RenderTest, FontsResolveAndAMissingFamilyFallsBack)
{
    TFont arial;
    arial.setName("Arial");
    EXPECT_NE(FontEngine::instance().resolvedFile(arial).find("Liberation"), std::string::npos);
    TFont unknown;
    unknown.setName("No Such Family 123");
    EXPECT_FALSE(FontEngine::instance().resolvedFile(unknown).empty());
    TCanvas canvas;
    canvas.font() = unknown;
    EXPECT_GT(canvas.textWidth("abc"), 0);
    // Liberation Sans has the metrics of Arial: 8 points at 96 pixels per inch make a
    // character height of 11 pixels and a line of 13.
    canvas.font() = arial;
    canvas.font().setSize(8);
    // 8 * 96 / 72 = 10.67, rounded to 11. The minus sign marks a character height, as in Windows
    // fonts, rather than a line height.
    EXPECT_EQ(canvas.font().height(), -11);
    EXPECT_EQ(canvas.textHeight("Ag"), 13);
}

// A label that paints as a label does and then draws over part of itself, the way the
// highlighting label of the exercise screen works.
class OverpaintedLabel : public TLabel {
public:
    using TLabel::TLabel;
    void paint() override
    {
        // Has to come first, or the label's own background would cover what is drawn below.
        TLabel::paint();
        canvas().brush().setStyle(TBrushStyle::bsSolid);
        canvas().brush().setColor(clYellow);
        // On the 120x30 label of the next test this fills 2 to 117 across and 2 to 27 down, which
        // leaves a two-pixel edge in the label's colour.
        canvas().fillRect(Rect(2, 2, width() - 2, height() - 2));
        canvas().font().setBold(true);
        canvas().font().setColor(clRed);
        // The text starts at row 0, above the yellow area; with a clear brush it brings no
        // background that could run over the edge.
        canvas().brush().setStyle(TBrushStyle::bsClear);
        canvas().textOut(4, 0, "bold");
    }
};

TEST_F(RenderTest, DerivedControlsPaintOnTheirCanvas)
{
    TForm form(nullptr);
    form.setBounds(0, 0, 200, 60);
    auto* label = new OverpaintedLabel(&form);
    label->setParent(&form);
    label->setAutoSize(false);
    label->setBounds(10, 10, 120, 30);
    label->setColor(clBlue);
    PixelBuffer p = Renderer::render(form);
    EXPECT_EQ(p.colorAt(10, 10), clBlue); // the label's own paint, inset kept
    // Local point (115, 25), as the label starts at (10, 10): still inside the yellow, near its
    // far corner.
    EXPECT_EQ(p.colorAt(125, 35), clYellow);
    EXPECT_GT(countPixels(p, label->boundsRect(), clRed), 10);
    // The class sets no name itself, so className() must find the derived type's name and give it
    // without the namespace.
    EXPECT_EQ(label->className(), "OverpaintedLabel");
}

TEST_F(RenderTest, RendersToPng)
{
    TempDir dir;
    TForm form(nullptr);
    form.setBounds(0, 0, 64, 32);
    std::string error;
    // Stops the test on failure, because file_size throws when there is no file.
    ASSERT_TRUE(Renderer::renderToPng(form, dir.file("form.png"), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(dir.file("form.png")), 50u);
    // Nothing creates the folder "missing", so the write must report failure through its result.
    EXPECT_FALSE(Renderer::renderToPng(form, dir.file("missing/form.png"), &error));
}

TEST_F(RenderTest, OpenDropDownListIsDrawnOnTop)
{
    TForm form(nullptr);
    form.setBounds(0, 0, 200, 200);
    form.show();
    auto* combo = new TComboBox(&form);
    combo->setParent(&form);
    combo->setBounds(10, 10, 100, 24);
    combo->setItems({ "brak", "poziom", "wszystko" });
    combo->setItemIndex(1);
    combo->setDroppedDown(true);
    PixelBuffer p = Renderer::render(form);
    TRect list = combo->listRect();
    // Skips the list's one-pixel border and the whole of item 0, then goes one pixel into item 1,
    // the selected one.
    EXPECT_EQ(p.colorAt(list.left + 3, list.top + 1 + combo->itemHeight() + 1), clHighlight);
}

// Every button face comes from one painter: its fill, its bevel and the default frame.
TEST_F(RenderTest, ButtonFacesShowTheirBevelAtTheCorners)
{
    // Expected colours at the two outermost corner pixels and at the pixel one step in from the
    // top left.
    struct Case {
        const char* name;
        std::function<TControl*(TForm&)> make;
        TColor outerTopLeft, outerBottomRight, inner;
    };
    auto speed = [](bool flat, bool down) {
        // Captured by value, since the returned lambda runs long after speed() has ended.
        return [flat, down](TForm& f) -> TControl* {
            auto* b = f.add<TSpeedButton>(Bounds(10, 10, 60, 24));
            b->setColor(clYellow);
            b->setFlat(flat);
            b->setDown(down);
            return b;
        };
    };
    const Case cases[] = {
        { "push button", [](TForm& f) -> TControl* { return f.add<TButton>(Bounds(10, 10, 60, 24)); }, clBtnHighlight,
            cl3DDkShadow, cl3DLight },
        { "default push button",
            [](TForm& f) -> TControl* {
                auto* b = f.add<TButton>(Bounds(10, 10, 60, 24));
                // The black default frame takes the outermost pixels and moves the bevel inwards,
                // so the highlight is expected one pixel further in than on the plain button.
                b->setDefault(true);
                return b;
            },
            clBlack, clBlack, clBtnHighlight },
        { "speed button", speed(false, false), clBtnHighlight, clBtnShadow, clYellow },
        { "speed button down", speed(false, true), clBtnShadow, clBtnHighlight, clYellow },
        { "flat speed button", speed(true, false), clYellow, clYellow, clYellow },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.setBounds(0, 0, 100, 50);
        TControl* button = c.make(form);
        PixelBuffer p = Renderer::render(form);
        TRect r = button->boundsRect();
        EXPECT_EQ(p.colorAt(r.left, r.top), c.outerTopLeft);
        // The right and bottom edges are exclusive: a button at (10, 10) of 60x24 ends at pixel
        // (69, 33).
        EXPECT_EQ(p.colorAt(r.right - 1, r.bottom - 1), c.outerBottomRight);
        EXPECT_EQ(p.colorAt(r.left + 1, r.top + 1), c.inner);
    }
}

} // namespace
