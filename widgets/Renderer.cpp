#include "widgets/Renderer.h"

#include "widgets/ComboBox.h"
#include "widgets/EventLoop.h"
#include "widgets/Form.h"
#include "widgets/PngWriter.h"
#include "widgets/Text.h"

namespace {

void paintTree(TControl& control, PixelBuffer& buffer, int x, int y, const TRect& parentClip)
{
    TRect clip = Bounds(x, y, control.width(), control.height()).intersected(parentClip);
    if (clip.isEmpty())
        return;
    TCanvas& canvas = control.canvas();
    canvas.beginPaint(buffer, x, y, clip);
    EventLoop::safeCall([&] { control.paint(); });
    canvas.endPaint();
    auto* win = dynamic_cast<TWinControl*>(&control);
    if (!win)
        return;
    TPoint origin = win->clientOrigin();
    TRect client = win->clientRect().translated(x + origin.x, y + origin.y).intersected(clip);
    for (int pass = 0; pass < 2; ++pass)
        for (TControl* child : win->children())
            if (child->isVisible() && child->isWindowed() == (pass == 1))
                paintTree(*child, buffer, x + origin.x + child->left(), y + origin.y + child->top(), client);
}

// A tooltip: a pale yellow box with a thin frame and the hint's lines.
void paintHint(TCanvas& canvas, const TRect& r, const std::string& hint)
{
    canvas.brush().setStyle(TBrushStyle::bsSolid);
    canvas.brush().setColor(clBlack);
    canvas.fillRect(r);
    canvas.brush().setColor(clInfoBk);
    canvas.fillRect(r.inflated(-1));
    canvas.font().setName("MS Sans Serif");
    canvas.font().setSize(8);
    canvas.font().setStyle(0);
    canvas.font().setColor(clInfoText);
    canvas.brush().setStyle(TBrushStyle::bsClear);
    int y = r.top + 2;
    for (const std::string& line : text::splitLines(hint)) {
        canvas.textRect(r, r.left + 4, y, line);
        y += canvas.textHeight("0");
    }
}

} // namespace

namespace Renderer {

void render(TForm& form, PixelBuffer& into)
{
    if (into.width() != form.width() || into.height() != form.height())
        into.resize(form.width(), form.height());
    renderArea(form, into, into.rect());
}

void renderArea(TForm& form, PixelBuffer& into, const TRect& area)
{
    TRect clip = area.intersected(into.rect());
    if (clip.isEmpty())
        return;
    paintTree(form, into, 0, 0, clip);
    TCanvas& canvas = form.canvas();
    canvas.beginPaint(into, 0, 0, clip);
    if (TComboBox* combo = form.droppedCombo())
        combo->paintList(canvas);
    if (TControl* hinted = form.hintControl())
        paintHint(canvas, form.hintRect(), hinted->hint());
    canvas.endPaint();
}

PixelBuffer render(TForm& form)
{
    PixelBuffer buffer;
    render(form, buffer);
    return buffer;
}

bool renderToPng(TForm& form, const std::string& path, std::string* error)
{
    return writePng(render(form), path, error);
}

} // namespace Renderer
