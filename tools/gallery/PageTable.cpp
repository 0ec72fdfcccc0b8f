// The "table" page: a list view and a chart of three months of made-up trainings, to look at
// and drive the scrolling table and the chart of the widget layer.

#include "tools/gallery/GalleryPage.h"

#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "widgets/Chart.h"
#include "widgets/ListView.h"
#include "widgets/Widgets.h"

#include <cmath>

namespace {

// The literals here are UTF-8 while the widgets take Windows-1250 text, so a caption with Polish
// letters has to pass through here; plain ASCII such as "Poziom" is the same in both.
std::string pl(const char* utf8)
{
    return cp1250::fromUtf8(utf8);
}

struct MadeUpTraining {
    double date;
    double score;
    int level;
    double reaction;
};

// Gives 45 trainings two days apart, the last 88 days after the first. The numbers stay in range
// by construction: the score is at most 35 + 44 * 1.2 + 12 = 99.8 before rounding and never under
// 23, and the reaction stays above 1.9 s. The integer division i / 9 raises the level every nine
// trainings, from 1 to 5.
std::vector<MadeUpTraining> madeUpTrainings()
{
    std::vector<MadeUpTraining> out;
    // Dates count in days, so the added 0.4 puts each training at 9:36 in the morning.
    double day = encodeDate(2026, 10, 1) + 0.4;
    for (int i = 0; i < 45; ++i) {
        double score = 35 + i * 1.2 + 12 * std::sin(i * 1.7);
        out.push_back({ day + i * 2, std::round(score), 1 + i / 9, 6.5 - i * 0.08 + std::cos(i) });
    }
    return out;
}

class TablePage : public TForm {
public:
    TablePage(int width, int height)
        : TForm(nullptr)
    {
        setBorderStyle(TFormBorderStyle::bsSingle);
        setCaption("tavik-gallery: table");
        setBounds(0, 0, width, height);
        font().setName("Arial");
        font().setSize(11);
        // With key preview the form gets Escape even while the list or the check box has the
        // focus.
        setKeyPreview(true);
        onKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (key == vk::Escape)
                close();
        };
        std::vector<MadeUpTraining> trainings = madeUpTrainings();
        buildList(trainings, width * 2 / 5, height);
        // For a width of 1024 the list gets 409 and spans 8 to 417; the chart starts at 425, which
        // leaves a gap of 8, and ends at 1016.
        buildChart(trainings, width * 2 / 5 + 16, width, height);
    }

private:
    void buildList(const std::vector<MadeUpTraining>& trainings, int width, int height)
    {
        m_list = new TListView(this);
        // The --list-controls option skips controls without a name, so scripts find this one by
        // "List".
        m_list->setName("List");
        m_list->setParent(this);
        m_list->setBounds(8, 8, width, height - 16);
        m_list->setColumns({ { "Data", 110 }, { "Wynik", 70, TAlignment::taRightJustify },
            { "Poziom", 70, TAlignment::taRightJustify }, { "Reakcja", 80, TAlignment::taRightJustify } });
        std::vector<TListRow> rows;
        for (size_t i = 0; i < trainings.size(); ++i) {
            const MadeUpTraining& t = trainings[i];
            // Texts and raw numbers follow the column order set above, so a new column needs an
            // entry in both; as text, 10 would sort before 9.
            rows.push_back({ { formatPolishDate(t.date), formatLocaleNumber(t.score, 0), std::to_string(t.level),
                                 formatLocaleNumber(t.reaction, 1) + " s" },
                { t.date, t.score, double(t.level), t.reaction }, int64_t(i) });
        }
        m_list->setRows(rows);
        // Sorted newest first before the handlers are assigned, so this first sort reports
        // nothing.
        m_list->sortBy(0, TSortOrder::descending);
        m_list->onChange = [this](TObject*) { reportState("row " + std::to_string(m_list->itemIndex())); };
        m_list->onActivate = [this](TObject*) { reportState("activated " + m_list->cell(m_list->itemIndex(), 0)); };
        m_list->onSort = [this](TObject*) { reportState("sorted by " + std::to_string(m_list->sortColumn())); };
        m_list->onMouseWheel = [this](TObject*, TShiftState, int notches, int, int, bool&) {
            reportState("wheel " + std::to_string(notches));
        };
    }

    void buildChart(const std::vector<MadeUpTraining>& trainings, int left, int width, int height)
    {
        m_reaction = new TCheckBox(this);
        m_reaction->setName("Reaction");
        m_reaction->setParent(this);
        m_reaction->setBounds(left, 8, 220, 24);
        m_reaction->setCaption(pl("Średni czas reakcji"));
        m_chart = new TChart(this);
        m_chart->setName("Chart");
        m_chart->setParent(this);
        m_chart->setBounds(left, 40, width - left - 8, height - 48);
        TChartSeries score { pl("Wynik (%)") },
            level { "Poziom", RGB(0xE6, 0x9F, 0x00), TChartStyle::steps, TChartAxisSide::right, TChartMarker::square };
        TChartSeries reaction { pl("Czas reakcji (s)"), RGB(0x00, 0x9E, 0x73), TChartStyle::line,
            TChartAxisSide::right2, TChartMarker::triangle, false };
        for (const MadeUpTraining& t : trainings) {
            score.points.push_back({ t.date, t.score });
            level.points.push_back({ t.date, double(t.level) });
            reaction.points.push_back({ t.date, t.reaction });
        }
        // The list copies the series, so their points must be filled in before this call. The
        // order matters too: the check box below switches the reaction series by its index, 2.
        m_chart->setSeries({ score, level, reaction });
        // Percentages, levels and seconds each get an axis of their own, as levels 1 to 5 would
        // look flat on a scale of 0 to 100.
        m_chart->setAxis(TChartAxisSide::left, { "Wynik (%)", true, 0, 100 });
        m_chart->setAxis(TChartAxisSide::right, { "Poziom", false, 0, 0, true });
        m_chart->setAxis(TChartAxisSide::right2, { "Reakcja (s)", false, 0, 0, false, 1 });
        m_reaction->onClick = [this](TObject*) {
            m_chart->setSeriesVisible(2, m_reaction->checked());
            reportState(m_reaction->checked() ? "reaction shown" : "reaction hidden");
        };
    }

    // The form is passed as owner to all three, so nothing here deletes them.
    TListView* m_list = nullptr;
    TChart* m_chart = nullptr;
    TCheckBox* m_reaction = nullptr;
};

std::unique_ptr<TForm> build(int width, int height)
{
    return std::make_unique<TablePage>(width, height);
}

GalleryPage::Registrar reg({ "table", "a scrolling table and a chart of made-up trainings", build });

} // namespace
