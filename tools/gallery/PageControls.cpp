// The "controls" page: one of each control of the widget layer, live.

#include "tools/gallery/GalleryPage.h"

#include "support/Cp1250.h"
#include "widgets/JpegEncoder.h"
#include "widgets/Widgets.h"

#include <cmath>

namespace {

// The literals here are UTF-8 while reportState() takes Windows-1250, so text with Polish letters
// goes through this on its way to a control. Plain ASCII captions are the same bytes in both and
// skip it.
std::string pl(const char* utf8)
{
    return cp1250::fromUtf8(utf8);
}

// A flat button that paints itself: a coloured face, a frame and a centred caption.
class PaintedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    void paint() override
    {
        TCanvas& c = canvas();
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(isPressed() ? clYellow : clWhite);
        // The face starts 3 pixels in because the frame drawn last, 3 pixels wide around a line at
        // 1, covers pixels 0 to 2 on each side.
        c.fillRect(Rect(3, 3, width() - 3, height() - 3));
        c.font().setName("Arial");
        c.font().setSize(14);
        c.font().setBold(true);
        c.font().setColor(clBlue);
        TPoint e = c.textExtent(caption());
        c.textOut((width() - e.x) / 2, (height() - e.y) / 2, caption());
        c.pen().setColor(clBlack);
        c.pen().setWidth(3);
        // Without a clear brush the rectangle would be filled and would cover the face and the
        // caption already drawn.
        c.brush().setStyle(TBrushStyle::bsClear);
        c.rectangle(1, 1, width() - 1, height() - 1);
    }
};

// A test picture worked out from its size alone, so the same call gives the same pixels. It serves
// both the large photo and the small icon.
PixelBuffer samplePhoto(int w, int h)
{
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The distance from a point 60% across and 40% down, as a fraction of the width. The
            // limit of 0.15 gives a disc of radius 96 around (384, 192) in a 640 x 480 picture.
            double d = std::hypot(x - w * 0.6, y - h * 0.4) / w;
            // Integer arithmetic: the blue value rises from 120 in the top row to 219 in the last
            // of 480, and the green one outside the disc from 90 to 149 across 640 columns.
            uint32_t sky = uint32_t(120 + 100 * y / h), sun = d < 0.15 ? 255u : uint32_t(90 + 60 * x / w);
            // The pixel is opaque alpha, red, green, blue from the top byte down. Below two thirds
            // of the height, from row 321 of 480, blue drops to 60 and makes the ground.
            p.setPixel(x, y, 0xFF000000u | (d < 0.15 ? 0xFFu : 40u) << 16 | sun << 8 | (y > h * 2 / 3 ? 60u : sky));
        }
    return p;
}

// Each control reports through updateState(), which writes one text to both the status label and
// standard output, so what is seen and what is printed agree.
class ControlsPage : public TForm {
public:
    ControlsPage(int width, int height)
        : TForm(nullptr)
    {
        setBorderStyle(TFormBorderStyle::bsSingle);
        setCaption("tavik-gallery: controls");
        setBounds(0, 0, width, height);
        setColor(RGB(125, 210, 164));
        font().setName("Arial");
        font().setSize(10);
        setKeyPreview(true);
        onKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (key == vk::Escape)
                close();
        };
        // The builders run while some members are still null. Handlers may already fire here, and
        // updateState() ignores them until buildButtons() has made the status label; the call
        // after the builders prints the first state.
        buildPanels();
        buildLabelsAndShapes();
        buildImages();
        buildInputs();
        buildChoices();
        buildButtons();
        updateState();
    }

private:
    template <class T>
    T* add(TWinControl* parent, int left, int top, int width, int height, const std::string& name = "")
    {
        // The page is passed as the owner and keeps only a plain pointer, with no delete of its
        // own. The parent, which may be a panel, decides what the left and top count from.
        auto* c = new T(this);
        c->setName(name);
        c->setParent(parent);
        c->setBounds(left, top, width, height);
        return c;
    }

    TLabel* caption(TWinControl* parent, int left, int top, const std::string& text)
    {
        // The zero size is left for the label to replace with that of its text, so its width is of
        // use only once the caption is set.
        auto* l = add<TLabel>(parent, left, top, 0, 0);
        l->setTransparent(true);
        l->setCaption(text);
        return l;
    }

    void buildPanels()
    {
        caption(this, 16, 8, pl("Panele: wypukły, wklęsły, podwójny, odstęp"))->font().setBold(true);
        struct Look {
            TBevelCut outer, inner;
            const char* text;
        };
        const Look looks[] = { { TBevelCut::bvRaised, TBevelCut::bvNone, "raised" },
            { TBevelCut::bvLowered, TBevelCut::bvNone, "lowered" },
            { TBevelCut::bvRaised, TBevelCut::bvLowered, "both" }, { TBevelCut::bvSpace, TBevelCut::bvNone, "space" } };
        int x = 16;
        for (const Look& look : looks) {
            auto* p = add<TPanel>(this, x, 32, 110, 48);
            p->setBevelOuter(look.outer);
            p->setBevelInner(look.inner);
            p->setBevelWidth(2);
            // The border width is the gap between the outer and the inner bevel, so only the look
            // with both needs it.
            p->setBorderWidth(look.inner == TBevelCut::bvNone ? 0 : 2);
            p->setCaption(look.text);
            // The panel width of 110 plus a gap of 12 puts the four panels at 16, 138, 260 and
            // 382.
            x += 122;
        }
    }

    void buildLabelsAndShapes()
    {
        auto* band = add<TPanel>(this, 16, 92, 480, 90);
        band->setBevelOuter(TBevelCut::bvNone);
        band->setColor(RGB(166, 202, 240));
        const TAlignment aligns[] = { TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify };
        const char* texts[] = { "do lewej", "do środka", "do prawej" };
        for (int i = 0; i < 3; ++i) {
            auto* l = add<TLabel>(band, 8, 6 + 22 * i, 0, 0);
            // Automatic sizing would shrink the label to its text and leave no room in which the
            // alignment could show, so it goes off before the fixed bounds are set.
            l->setAutoSize(false);
            l->setBounds(8, 6 + 22 * i, 220, 20);
            l->setColor(RGB(254, 253, 241));
            l->setAlignment(aligns[i]);
            l->setLayout(TTextLayout::tlCenter);
            l->setCaption(pl(texts[i]));
        }
        auto* big = caption(band, 240, 8, pl("ŹLE — DOBRZE"));
        big->font().setSize(22);
        big->font().setBold(true);
        big->font().setColor(clRed);
        auto* under = caption(band, 240, 52, pl("Progi poziomu trudności"));
        under->font().setUnderline(true);
        auto* ring = add<TShape>(this, 512, 92, 120, 90, "SRamkaOdpowiedzi1");
        ring->pen().setWidth(8);
        ring->pen().setColor(clYellow);
        ring->brush().setStyle(TBrushStyle::bsClear);
        auto* disc = add<TShape>(this, 648, 92, 90, 90);
        disc->setShape(TShapeType::stEllipse);
        disc->brush().setColor(clBlue);
        disc->pen().setColor(clNavy);
        disc->pen().setWidth(3);
    }

    void buildImages()
    {
        // The encoded bytes go into a member instead of a local, so the memory handed to
        // loadFromMemory() is still there after this method returns.
        m_photo = encodeJpeg(samplePhoto(640, 480));
        auto* frame = add<TPanel>(this, 760, 32, 234, 234);
        frame->setBevelOuter(TBevelCut::bvNone);
        frame->setColor(clLime);
        auto* photo = add<TImage>(frame, 2, 2, 230, 230, "Image1");
        photo->setStretch(true);
        photo->setCenter(true);
        TJPEGImage& jpeg = photo->picture().replaceWith<TJPEGImage>();
        // Set before the load, so the size wanted is known when the bytes arrive.
        jpeg.setTargetSize(230, 230);
        jpeg.loadFromMemory(m_photo.data(), m_photo.size());
        auto* icon = add<TImage>(this, 760, 276, 64, 64);
        icon->setCenter(true);
        TBitmap& bmp = icon->picture().replaceWith<TBitmap>();
        // Not stretched, only centred: 40 x 30 in a 64 x 64 image leaves 12 pixels at the sides
        // and 17 above and below.
        bmp.setPixels(samplePhoto(40, 30));
    }

    void buildInputs()
    {
        auto* group = add<TPanel>(this, 16, 196, 340, 150);
        group->setBevelOuter(TBevelCut::bvNone);
        group->setColor(RGB(140, 169, 217));
        // A backdrop filling the group. It is made first so that the controls added later lie over
        // it, and the check box takes the same colour to blend in.
        auto* box = add<TShape>(group, 0, 0, 0, 0);
        box->setAlign(TAlign::alClient);
        box->brush().setColor(RGB(166, 202, 240));
        auto* title = caption(group, 0, 2, pl("Ustawienia podstawowe"));
        title->font().setUnderline(true);
        // Centring needs the label's final width, so it comes after the caption and the font
        // style.
        title->setLeft((group->width() - title->width()) / 2);
        m_check = add<TCheckBox>(group, 16, 29, 200, 20, "CkCzasTreningu");
        m_check->setColor(RGB(166, 202, 240));
        m_check->setCaption("Czas treningu [min]");
        m_check->setChecked(true);
        m_check->setHint(pl("Ilość czasu przeznaczonego na trening."));
        m_check->onClick = [this](TObject*) { updateState(); };
        m_edit = add<TEdit>(group, 230, 29, 60, 21, "ECzasTreningu");
        m_edit->setColor(clInfoBk);
        m_edit->setCtl3D(false);
        m_upDown = add<TUpDown>(group, 290, 27, 17, 24, "UDCzasTreningu");
        m_upDown->setMin(5);
        m_upDown->setMax(600);
        m_upDown->setPosition(30);
        // The association follows the range and the value, and the edit's onChange is set after
        // it, so text written into the edit by this step does not reach updateState().
        m_upDown->setAssociate(m_edit);
        m_edit->onChange = [this](TObject*) { updateState(); };
        auto* readOnly = add<TEdit>(group, 230, 60, 60, 21, "EPoziomAktualny");
        readOnly->setReadOnly(true);
        readOnly->setText("60-80");
        caption(group, 16, 62, pl("Poziom aktualny (tylko do odczytu)"));
        m_combo = add<TComboBox>(group, 16, 100, 120, 24, "CBSzybkosc");
        m_combo->setColor(clInfoBk);
        m_combo->setItems({ "wolne", "normalne", "szybkie" });
        m_combo->setItemIndex(1);
        m_combo->onChange = [this](TObject*) { updateState(); };
        caption(group, 146, 104, "Tempo zadania");
    }

    void buildChoices()
    {
        auto* group = add<TGroupBox>(this, 372, 196, 176, 100);
        group->setCaption("Tempo");
        const char* texts[] = { "wolne (domyślne)", "normalne", "szybkie" };
        for (int i = 0; i < 3; ++i) {
            auto* r = add<TRadioButton>(group, 20, 20 + 22 * i, 140, 17);
            r->setCaption(pl(texts[i]));
            // Set before the first button is checked below, so that check may call it; with no
            // status label yet, updateState() returns at once.
            r->onClick = [this](TObject*) { updateState(); };
            m_radios.push_back(r);
        }
        m_radios[0]->setChecked(true);
        m_group = add<TRadioGroup>(this, 564, 196, 180, 100, "RGInfo");
        m_group->setCaption(pl("Informacja o błędzie"));
        m_group->setItems({ "detekcja", "analiza" });
        m_group->setItemIndex(0);
        m_group->onClick = [this](TObject*) { updateState(); };
    }

    void buildButtons()
    {
        auto* bar = add<TPanel>(this, 0, height() - 96, width(), 96);
        bar->setColor(RGB(131, 168, 209));
        auto* ok = add<TButton>(bar, 16, 12, 90, 30);
        ok->setCaption("&Zastosuj");
        ok->setDefault(true);
        ok->onClick = [this](TObject*) { reportState("OK " + stateText()); };
        auto* cancel = add<TButton>(bar, 116, 12, 90, 30);
        cancel->setCaption("&Anuluj");
        cancel->setCancel(true);
        cancel->onClick = [this](TObject*) { close(); };
        // Half the bar's width less half the button's: on a bar 1024 wide the button runs from 432
        // to 592.
        auto* dalej = add<PaintedButton>(bar, width() / 2 - 80, 8, 160, 80, "PDalej");
        dalej->setCaption("DALEJ");
        dalej->onClick = [this](TObject*) {
            ++m_presses;
            updateState();
        };
        m_status = add<TLabel>(bar, 16, 56, 0, 0, "LStatus");
        m_status->setTransparent(true);
        m_status->font().setColor(clNavy);
    }

    std::string stateText() const
    {
        // The radio number counts from 1 with 0 for none checked, while combo and group are
        // indexes from 0. The page starts with combo=1 radio=1 group=0 dalej=0.
        int radio = 0;
        for (size_t i = 0; i < m_radios.size(); ++i)
            if (m_radios[i]->checked())
                radio = int(i) + 1;
        return "check=" + std::string(m_check->checked() ? "1" : "0") + " edit=" + m_edit->text()
            + " combo=" + std::to_string(m_combo->itemIndex()) + " radio=" + std::to_string(radio)
            + " group=" + std::to_string(m_group->itemIndex()) + " dalej=" + std::to_string(m_presses);
    }

    void updateState()
    {
        // m_combo is made after the check box and the edit, so these three tests cover every
        // control stateText() dereferences.
        if (!m_status || !m_group || !m_combo)
            return;
        std::string state = stateText();
        m_status->setCaption(state);
        reportState(state);
    }

    std::vector<unsigned char> m_photo;
    TCheckBox* m_check = nullptr;
    TEdit* m_edit = nullptr;
    TUpDown* m_upDown = nullptr;
    TComboBox* m_combo = nullptr;
    TRadioGroup* m_group = nullptr;
    // In the order of their captions; stateText() reports the position plus one.
    std::vector<TRadioButton*> m_radios;
    TLabel* m_status = nullptr;
    int m_presses = 0;
};

std::unique_ptr<TForm> build(int width, int height)
{
    return std::make_unique<ControlsPage>(width, height);
}

// No option list is given, so options stays null and setPageOption() skips this page.
GalleryPage::Registrar reg({ "controls", "one of each control", build });

} // namespace
