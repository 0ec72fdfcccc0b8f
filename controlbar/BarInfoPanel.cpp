#include "controlbar/BarInfoPanel.h"

#include "controlbar/ControlPanel.h"
#include "widgets/Label.h"

#include <algorithm>
#include <array>

namespace {

struct LineFont {
    int top = 0;
    int size = 8;
    bool bold = false;
};

// Row top and font by the height of the window that holds the bar.
LineFont lineFont(const ControlPanel& bar, int line)
{
    int z = bar.parent() ? bar.parent()->height() : bar.height();
    int ch = bar.clientHeight(), ph = bar.PanelInfo->height();
    if (z <= 600)
        return { ch / 64 + (ph / 7 + 1) * (line - 1), 7, false };
    if (z <= 768)
        return { ch / 32 + (ph / 7 + 1) * (line - 1), 8, false };
    return { ch / 16 + ((line - 1) * ph) / 7, 8, true };
}

// The size at which a sample line fits a sixth of the panel's height (0 at the least).
int checkedSize(ControlPanel& bar, const LineFont& f)
{
    auto* test = new TLabel(&bar);
    test->setName("LabelTestCzcionki");
    test->setParent(bar.PanelInfo);
    test->font().setName("Arial");
    test->font().setBold(f.bold);
    test->setCaption("Lexoria - panel kontrolny");
    int size = f.size;
    test->font().setSize(size);
    while (bar.PanelInfo->height() / 6 < test->height() && size > 0)
        test->font().setSize(--size);
    delete test;
    return size;
}

TLabel* addLabel(ControlPanel& bar, const std::string& caption, int left, int top)
{
    auto* label = new TLabel(&bar);
    label->setParent(bar.PanelInfo);
    label->setCaption(caption);
    label->setLeft(left);
    label->setTop(top);
    label->font().setName("Arial");
    return label;
}

// The two labels of lines 1..6: component names, the bar's references, where the value
// starts and its colour.
struct LineLabels {
    const char* captionName;
    const char* valueName;
    TLabel* ControlPanel::*caption;
    TLabel* ControlPanel::*value;
    int valueLeft;
    TColor valueColor;
    const char* sample; // the widest value the line shows
};

const std::array<LineLabels, 6> kLines { {
    { "LabelNazwa", "LabelModuleName", &ControlPanel::LabelNazwa, &ControlPanel::LabelModuleName, 60, clBlue, "Tavik" },
    { "LabelCzasMiniony", "LabelTimeExpired", &ControlPanel::LabelCzasMiniony, &ControlPanel::LabelTimeExpired, 100,
        clBlue, "00:00:00" },
    { "LabelCzasPozostaly", "LabelTimeLeft", &ControlPanel::LabelCzasPozostaly, &ControlPanel::LabelTimeLeft, 100,
        clBlue, "00:00:00" },
    { "LabelPoziomTrudn", "LabelLevel", &ControlPanel::LabelPoziomTrudn, &ControlPanel::LabelLevel, 136, clBlue, "00" },
    { "LabelPoprawne", "LabelCorrect", &ControlPanel::LabelPoprawne, &ControlPanel::LabelCorrect, 136, clGreen, "000" },
    { "LabelBledne", "LabelFailed", &ControlPanel::LabelBledne, &ControlPanel::LabelFailed, 136, clRed, "000" },
} };

// The value keeps its column while the sample value fits before the panel's right edge; on a
// narrower panel it moves left, but never onto its caption, and never reaches past the edge.
void placeValue(TLabel& value, const TLabel& caption, int right)
{
    int needed = value.width();
    int left = value.left();
    if (left + needed > right)
        left = std::max(caption.left() + caption.width() + 2, right - needed);
    left = std::min(left, right);
    value.setAutoSize(false);
    value.setLeft(left);
    value.setWidth(right - left);
}

void setFont(TLabel& label, int size, bool bold)
{
    label.font().setSize(size);
    label.font().setBold(bold);
}

void addLevelNumber(ControlPanel& bar, int size)
{
    TLabel* number = addLabel(bar, "", 4, 0);
    number->setName("LabelLevelNumber");
    setFont(*number, 4 * size, true);
    number->setAutoSize(false);
    number->setWidth(bar.PanelInfo->width() - 8);
    number->setAlignment(TAlignment::taCenter);
    number->setTop(bar.PanelInfo->height() / 2 - number->height() / 2);
    number->font().setColor(clBlue);
    bar.LabelLevelNumber = number;
}

} // namespace

void CreateInfoPanel(ControlPanel& bar)
{
    auto* panel = new TPanel(&bar);
    panel->setName("PanelInfo");
    panel->setParent(&bar);
    panel->setCaption("");
    panel->font().setName("Arial");
    panel->setColor(RGB(131, 168, 209));
    int w = bar.width();
    panel->setBounds(8, 8, w / 8, bar.height() - 16);
    panel->setBevelInner(TBevelCut::bvLowered);
    panel->setBevelOuter(TBevelCut::bvNone);
    panel->setBevelWidth(1);
    panel->show();
    panel->bringToFront();
    panel->setWidth(w <= 800 ? w / 5 : w <= 1024 ? w / 6 : w <= 1280 ? w / 7 : w / 8);
    bar.PanelInfo = panel;
}

void AddInfoLine(ControlPanel& bar, int line, const std::string& caption)
{
    if (!bar.PanelInfo || line < 1 || line > 7)
        return;
    LineFont f = lineFont(bar, line);
    int size = checkedSize(bar, f);
    if (line == 7) {
        addLevelNumber(bar, size);
        return;
    }
    const LineLabels& labels = kLines[size_t(line - 1)];
    TLabel* captionLabel = addLabel(bar, caption, 8, f.top);
    captionLabel->setName(labels.captionName);
    setFont(*captionLabel, size, f.bold);
    TLabel* value = addLabel(bar, labels.sample, labels.valueLeft, f.top);
    value->setName(labels.valueName);
    setFont(*value, size, f.bold);
    placeValue(*value, *captionLabel, bar.PanelInfo->width() - 2);
    value->setCaption("");
    value->font().setColor(labels.valueColor);
    bar.*labels.caption = captionLabel;
    bar.*labels.value = value;
}

void buildInfoPanel(ControlPanel& bar)
{
    if (bar.infoShown) {
        CreateInfoPanel(bar);
        // "Moduł:", "Czas pracy:", "Czas do końca:", "Poziom trudności:", "Odp. poprawne:",
        // "Odp. błędne:" and no caption for the level number (octal escapes: Windows-1250).
        const char* const captions[7] = { "Modu\263:", "Czas pracy:", "Czas do ko\361ca:", "Poziom trudno\234ci:",
            "Odp. poprawne:", "Odp. b\263\352dne:", "" };
        for (int line = 1; line <= 7; ++line)
            AddInfoLine(bar, line, captions[line - 1]);
    }
    bar.ApplyInfoMode(bar.infoMode);
}
