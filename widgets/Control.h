#pragma once

#include "widgets/Canvas.h"
#include "widgets/Component.h"
#include "widgets/Events.h"
#include "widgets/Font.h"

#include <memory>
#include <string>

class TWinControl;
class TForm;

// A control shows inside its parent (a TWinControl), at bounds relative to the parent's
// top-left corner. The parent keeps its children in order; windowed children paint above the
// graphic ones, each kind in child order, as on the platform the module was written for.
// The parent is not the owner: the owner frees, the parent contains and paints. A parent that
// is destroyed destroys its children too.
//
// Colour and font follow the parent while parentColor / parentFont is set; setting them on the
// control clears that. Captions are Windows-1250.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* parent() const { return m_parent; }
    virtual void setParent(TWinControl* parent);
    TForm* parentForm() const; // the form this control is in (itself for a form), or nullptr

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int left) { setBounds(left, m_top, m_width, m_height); }
    void setTop(int top) { setBounds(m_left, top, m_width, m_height); }
    void setWidth(int width) { setBounds(m_left, m_top, width, m_height); }
    void setHeight(int height) { setBounds(m_left, m_top, m_width, height); }
    virtual void setBounds(int left, int top, int width, int height); // sizes below 0 are taken as 0
    void setBoundsRect(const TRect& r) { setBounds(r.left, r.top, r.width(), r.height()); }
    TRect boundsRect() const { return Bounds(m_left, m_top, m_width, m_height); }
    virtual TRect clientRect() const { return { 0, 0, m_width, m_height }; }
    // Where the client area starts inside the bounds (a form's border width); children are
    // placed relative to it.
    virtual TPoint clientOrigin() const { return { 0, 0 }; }
    int clientWidth() const { return clientRect().width(); }
    int clientHeight() const { return clientRect().height(); }
    virtual void setClientWidth(int width) { setWidth(width); }
    virtual void setClientHeight(int height) { setHeight(height); }
    // The position of a point of this control in the coordinates of its form's client area.
    TPoint clientToForm(TPoint p) const;
    TPoint screenToClient(TPoint p) const; // form coordinates to this control's

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isShowing() const; // visible, and so are all its parents up to a visible form
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isEnabledInTree() const;

    TColor color() const { return m_color; }
    void setColor(TColor color);
    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool on);
    TFont& font() { return m_font; }
    const TFont& font() const { return m_font; }
    void setFont(const TFont& font) { m_font = font; }
    bool parentFont() const { return m_parentFont; }
    void setParentFont(bool on);

    const std::string& caption() const { return m_text; }
    void setCaption(const std::string& text) { setText(text); }
    const std::string& text() const { return m_text; }
    virtual void setText(const std::string& text);

    const std::string& hint() const { return m_hint; }
    void setHint(const std::string& hint) { m_hint = hint; }
    bool showHint() const { return m_showHint; }
    void setShowHint(bool on)
    {
        m_showHint = on;
        m_parentShowHint = false;
    }
    bool parentShowHint() const { return m_parentShowHint; } // default on: follow the parent
    void setParentShowHint(bool on) { m_parentShowHint = on; }
    // Whether the hint appears: the control's own showHint, or its parent's while
    // parentShowHint is set; and the hint is not empty.
    bool hintShown() const;
    TCursor cursor() const { return m_cursor; }
    void setCursor(TCursor cursor) { m_cursor = cursor; }
    TAlign align() const { return m_align; }
    void setAlign(TAlign align);

    void bringToFront();
    void sendToBack();
    // Asks for the form to be drawn again; painting happens when the backend renders.
    void invalidate();
    void repaint() { invalidate(); }
    void refresh() { invalidate(); }
    void update() { }

    // The canvas the control paints on (and measures with). Kept between paints.
    TCanvas& canvas();

    virtual bool isWindowed() const { return false; }

    // Runs the click behaviour, as a user's click does.
    virtual void click();

    TNotifyEvent onClick;
    TNotifyEvent onDblClick;
    TMouseEvent onMouseDown;
    TMouseEvent onMouseUp;
    TMouseMoveEvent onMouseMove;
    TMouseWheelEvent onMouseWheel;
    TNotifyEvent onResize;

    // Input as delivered by the event dispatcher, in this control's coordinates.
    virtual void mouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void mouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void mouseMove(TShiftState shift, int x, int y);
    // The wheel turned over the control; true when it used the turn (else the parent gets it).
    // The base runs onMouseWheel.
    virtual bool mouseWheel(TShiftState shift, int notches, int x, int y);
    // The second press of a double click, after its mouseDown; the base runs onDblClick.
    virtual void dblClick();
    // The press ended without a release: a window that runs on its own (a message) opened
    // while the button was held, and took the mouse. No click follows; the base does nothing.
    virtual void captureLost() { }

    // Paints the control on canvas(); the renderer calls it with the canvas bound.
    virtual void paint() { }

protected:
    virtual void textChanged() { }
    virtual void fontChanged() { }
    virtual void colorChanged() { }
    virtual void resized();
    virtual void visibleChanged() { }
    virtual void parentChanged() { }

    void setBoundsQuiet(int left, int top, int width, int height); // no resize event
    void setVisibleQuiet(bool visible) { m_visible = visible; }    // no show or hide events
    void inheritFromParent();

private:
    friend class TWinControl;
    void parentFontChanged();
    void parentColorChanged();

    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    TFont m_font;
    bool m_parentFont = true;
    bool m_inheriting = false;
    std::string m_text;
    std::string m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    TCursor m_cursor = crDefault;
    TAlign m_align = TAlign::alNone;
    std::unique_ptr<TCanvas> m_canvas;
};

// A control without children or focus that only paints: labels, shapes, images, speed buttons.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner)
        : TControl(owner)
    {
    }
};
