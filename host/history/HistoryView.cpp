/*
 * Turns a patient's training records into a filtered table and a progress chart that show the same
 * selection. New records are summarised once; after that a change of filter only re-filters those
 * summaries into m_shown, sorts them newest first and fills the table and the chart from that one
 * list. Table rows carry the record's id, which leads back to the full record when a row is
 * opened. The layout is worked out afresh on each resize and picks one of three arrangements by
 * the room there is. m_chartHint is created last, and the layout and font code take its being set
 * as the sign that all the controls exist.
 */
#include "host/history/HistoryView.h"

#include "host/history/HistoryTexts.h"
#include "support/Cp1250.h"

#include <algorithm>

namespace {

// The history texts are UTF-8 while the widgets are given Windows-1250, so texts with Polish
// letters pass through here on their way to a control.
std::string pl(const std::string& utf8)
{
    return cp1250::fromUtf8(utf8);
}

constexpr TColor scoreBlue = RGB(0x00, 0x72, 0xB2);
constexpr TColor levelOrange = RGB(0xE6, 0x9F, 0x00);
constexpr TColor reactionGreen = RGB(0x00, 0x9E, 0x73);
constexpr int rowHeight = 32; // the filters and buttons: targets a finger can hit
constexpr int gap = 8;
constexpr int minListWidth = 130;             // "Ostatnie 90 dni" still whole
constexpr TColor hintColor = RGB(51, 51, 51); // the chart's own labels

// The kinds in the order of the material list; index 0 is every kind.
const std::optional<TrainingKind> kindChoices[]
    = { std::nullopt, TrainingKind::verbs, TrainingKind::expressions, TrainingKind::sentences, TrainingKind::levels };
// Linked to the period list by index alone: the order has to match the items that buildFilters
// puts in m_periodBox.
const HistoryPeriod periodChoices[] = { HistoryPeriod::last30Days, HistoryPeriod::last90Days, HistoryPeriod::all };

// The order is shared by columnLooks and by both the texts and the numbers of each row in
// fillTable; a column added or moved has to change in all of them.
enum Column { date, duration, kind, photos, levels, answers, correct, score, reaction };

struct ColumnLook {
    const char* heading;
    int width;
    TAlignment alignment;
    bool isEssential; // kept where the table has to be narrow
};

const ColumnLook columnLooks[] = {
    { historytext::kDate, 140, TAlignment::taLeftJustify, true },
    { historytext::kDuration, 70, TAlignment::taRightJustify, false },
    { historytext::kKind, 130, TAlignment::taLeftJustify, false },
    { historytext::kPhotos, 74, TAlignment::taRightJustify, false },
    { historytext::kLevels, 80, TAlignment::taCenter, true },
    { historytext::kAnswers, 100, TAlignment::taRightJustify, false },
    { historytext::kCorrect, 90, TAlignment::taRightJustify, true },
    { historytext::kScore, 66, TAlignment::taRightJustify, true },
    { historytext::kReaction, 82, TAlignment::taRightJustify, false },
};

// The columns with every one shown, or only the essential ones (the others of no width); and
// the width of the table that shows them.
std::vector<TListColumn> tableColumns(bool essentialOnly, int& tableWidth)
{
    std::vector<TListColumn> columns;
    // Room for the scroll bar and 6 pixels more is counted first, so that the columns still fit
    // when the list scrolls. The columns themselves add 832 pixels in full, or 376 (140 + 80 + 90
    // + 66) with the essential ones only.
    tableWidth = TVerticalScrollBar::defaultWidth + 6;
    for (const ColumnLook& c : columnLooks) {
        // A hidden column stays in the list with width 0 instead of being left out, so that the
        // cells and Column keep the same indices in both forms.
        int w = essentialOnly && !c.isEssential ? 0 : c.width;
        columns.push_back({ pl(c.heading), w, c.alignment });
        tableWidth += w;
    }
    return columns;
}

} // namespace

// The view is given as both owner and parent of the new control; the members are plain pointers
// that nothing here deletes.
template <class T> T* HistoryView::add(const char* name)
{
    auto* c = new T(this);
    c->setName(name);
    c->setParent(this);
    return c;
}

HistoryView::HistoryView(TComponent* owner)
    : TPanel(owner)
{
    setBevelOuter(TBevelCut::bvNone);
    setBoundsQuiet(0, 0, 1000, 600);
    buildFilters();
    m_table = add<TListView>("HistoryTable");
    m_table->setEmptyText(pl(historytext::kNoTrainings));
    m_table->sortBy(date, TSortOrder::descending);
    // Found by the id in the row's tag and not by position in m_shown, because the table has a
    // sort order of its own. With no row selected, or an id that no record has, nothing is opened.
    m_table->onActivate = [this](TObject*) {
        int index = m_table->itemIndex();
        const TrainingRecord* r = index >= 0 ? recordOf(m_table->row(index).tag) : nullptr;
        if (r && onOpenTraining)
            onOpenTraining(*r);
    };
    m_chart = add<TChart>("HistoryChart");
    m_chart->setColor(clWindow);
    // The chart's own empty text stays on one line; the view's hint wraps in a narrow chart.
    m_chart->setEmptyText("");
    m_chart->setAxis(TChartAxisSide::right, { pl(historytext::kLevelAxis), false, 0, 0, true });
    m_chart->setAxis(TChartAxisSide::right2, { pl(historytext::kReactionAxis), false, 0, 0, false, 1 });
    m_chartHint = add<TLabel>("HistoryChartHint");
    m_chartHint->setAutoSize(false);
    m_chartHint->setWordWrap(true);
    m_chartHint->setAlignment(TAlignment::taCenter);
    m_chartHint->setLayout(TTextLayout::tlCenter);
    m_chartHint->setTransparent(true);
    m_chartHint->setCaption(pl(historytext::kTooFewPoints));
    // Called by hand because any earlier font change or resize was passed over while m_chartHint
    // was still null. The three calls need the table, the chart and the hint to exist, so they
    // stay at the end.
    fontChanged();
    showChartHint();
    layoutChildren();
}

// In both lists the handler is attached after the items and the first index are set, so building
// them cannot reach refresh while m_table and m_chart are still null.
void HistoryView::buildFilters()
{
    m_kindLabel = add<TLabel>("HistoryKindLabel");
    m_kindLabel->setCaption(pl(historytext::kMaterial));
    m_kindBox = add<TComboBox>("HistoryKind");
    std::vector<std::string> kinds = { pl(historytext::kAllKinds) };
    // Starts at 1 because entry 0 holds no kind and must not be dereferenced; kAllKinds stands in
    // its place, which keeps the list's indices equal to those of kindChoices.
    for (size_t i = 1; i < std::size(kindChoices); ++i)
        kinds.push_back(pl(materialKindName(*kindChoices[i])));
    m_kindBox->setItems(kinds);
    m_kindBox->setItemIndex(0);
    m_kindBox->onChange = [this](TObject*) { refresh(); };
    m_periodLabel = add<TLabel>("HistoryPeriodLabel");
    m_periodLabel->setCaption(pl(historytext::kPeriod));
    m_periodBox = add<TComboBox>("HistoryPeriod");
    m_periodBox->setItems({ pl(historytext::kLast30Days), pl(historytext::kLast90Days), pl(historytext::kAllTime) });
    // Index 2 is HistoryPeriod::all, so a new view begins with the whole history.
    m_periodBox->setItemIndex(2);
    m_periodBox->onChange = [this](TObject*) { refresh(); };
    m_reaction = add<TCheckBox>("HistoryReaction");
    m_reaction->setCaption(pl(historytext::kReactionSeries));
    m_reaction->onClick = [this](TObject*) {
        // 2 is the place of the reaction series in fillChart's setSeries call. The points are
        // already in the chart, so showing or hiding them needs no refresh, but the hint is
        // checked again.
        m_chart->setSeriesVisible(2, m_reaction->checked());
        showChartHint();
    };
    m_export = add<TButton>("HistoryExportCsv");
    m_export->setCaption(pl(historytext::kExportCsv));
    m_export->onClick = [this](TObject*) {
        if (onExportCsv)
            onExportCsv();
    };
    m_report = add<TButton>("HistoryReport");
    m_report->setCaption(pl(historytext::kPdfReport));
    m_report->onClick = [this](TObject*) {
        if (onReport)
            onReport();
    };
}

void HistoryView::resized()
{
    layoutChildren();
    TPanel::resized();
}

// The hint's font is the view's in the chart's label colour, and follows the view's.
void HistoryView::fontChanged()
{
    TPanel::fontChanged();
    if (!m_chartHint)
        return;
    // Works on a copy, so the hint's colour does not spread to the view's own font.
    TFont hint = font();
    hint.setColor(hintColor);
    m_chartHint->font() = hint;
}

void HistoryView::showChartHint()
{
    // Asks the chart about its present state, so this has to run after each change to the series
    // or their visibility.
    m_chartHint->setVisible(!m_chart->hasEnoughPoints());
}

void HistoryView::layoutChildren()
{
    if (!m_chartHint)
        return;
    // The filters from the left, the buttons at the right; "Czas reakcji" takes the room
    // between them. Where that is too little for its text, the buttons narrow to theirs, and
    // then the two lists give up some of their width.
    TCanvas& c = m_reaction->canvas();
    c.font() = m_reaction->font();
    const int reactionNeeds = c.textWidth(m_reaction->caption()) + 24; // the box and its gap
    const int buttonsNeed = std::max(c.textWidth(m_export->caption()), c.textWidth(m_report->caption())) + 24;
    // The four gaps are those after each of the two labels and the two lists; the two further gaps
    // in reactionRoom lie on either side of the export button.
    const int labels = m_kindLabel->width() + m_periodLabel->width() + 4 * gap;
    int buttons = 140, box = 150;
    // Captures by reference, so each call reckons with the current buttons and box. That is why
    // the second test below sees the room already won by narrowing the buttons.
    auto reactionRoom = [&] { return width() - 2 * buttons - 2 * gap - labels - 2 * box; };
    if (reactionRoom() < reactionNeeds)
        buttons = std::min(buttons, buttonsNeed);
    // The shortage is split between the two lists, and the + 1 rounds the half up: 29 pixels short
    // takes 15 from each list and wins 30. minListWidth stops this, so in a very narrow view the
    // text may still not fit.
    if (reactionRoom() < reactionNeeds)
        box = std::max(minListWidth, box - (reactionNeeds - reactionRoom() + 1) / 2);
    int x = 0;
    // Sets controls from left to right, moving x on past each. dy is taken off above and below,
    // which centres the control in the row: 7 leaves a label 18 pixels high, 4 leaves a list 24.
    auto place = [&](TControl* control, int w, int dy = 0) {
        control->setBounds(x, dy, w, rowHeight - 2 * dy);
        x += w + gap;
    };
    place(m_kindLabel, m_kindLabel->width(), 7);
    place(m_kindBox, box, 4);
    place(m_periodLabel, m_periodLabel->width(), 7);
    place(m_periodBox, box, 4);
    // The lower limit keeps the width from going negative in a narrow view; the upper one stops
    // the box from growing across an otherwise empty middle.
    place(m_reaction, std::clamp(reactionRoom(), 0, 140), 4);
    m_report->setBounds(width() - buttons, 0, buttons, rowHeight);
    m_export->setBounds(width() - 2 * buttons - gap, 0, buttons, rowHeight);
    int top = rowHeight + gap, h = std::max(0, height() - top);
    int fullWidth = 0, essentialWidth = 0;
    std::vector<TListColumn> all = tableColumns(false, fullWidth);
    std::vector<TListColumn> essential = tableColumns(true, essentialWidth);
    // Side by side where the whole table and a chart of about its width fit; else the chart
    // above the whole table where there is height for both; else side by side with the table's
    // essential columns only.
    if (width() >= 2 * fullWidth + gap) {
        // Reached from twice the full table's width plus the gap: 1684 pixels and twice the scroll
        // bar's width.
        m_table->setColumns(all);
        m_table->setBounds(0, top, fullWidth, h);
        m_chart->setBounds(fullWidth + gap, top, width() - fullWidth - gap, h);
    } else if (h >= 480) {
        m_table->setColumns(all);
        // In the starting size of 1000 x 600, h is 560: the chart gets 224 and the table 560 - 224
        // - 8 = 328.
        int chartHeight = h * 2 / 5;
        m_chart->setBounds(0, top, width(), chartHeight);
        m_table->setBounds(0, top + chartHeight + gap, width(), std::max(0, h - chartHeight - gap));
    } else {
        m_table->setColumns(essential);
        // Half the width, or more where the chart keeps a readable width beside the whole
        // essential table (at 800 pixels half would cut off its last column).
        constexpr int readableChart = 360;
        // At 800 pixels the limit is the larger of 400 and 800 - 360 - 8 = 432, so 432; at 700 it
        // is 350 rather than 332. The table takes its essential width where that is less, and the
        // chart gets what remains.
        int tableWidth = std::min(essentialWidth, std::max(width() / 2, width() - readableChart - gap));
        m_table->setBounds(width() - tableWidth, top, tableWidth, h);
        m_chart->setBounds(0, top, std::max(0, width() - tableWidth - gap), h);
    }
    // A margin of the chart's a side, so that the lines keep off its edges.
    const TRect chart = m_chart->boundsRect();
    // Charts of 128 pixels or more get the full 16; one of 80 gets 10, so the margins never eat up
    // more than a quarter of the width.
    const int margin = std::min(gap * 2, chart.width() / 8);
    m_chartHint->setBounds(chart.left + margin, chart.top, std::max(0, chart.width() - 2 * margin), chart.height());
}

// Replaces the whole history and keeps the chosen filters. m_records and m_today have to be in
// place before refresh, which filters by them. The record passed to onOpenTraining is a reference
// into the old list, so it does not outlive this call.
void HistoryView::setTrainings(std::vector<TrainingRecord> trainings, double today)
{
    m_records = std::move(trainings);
    m_today = today;
    m_summaries.clear();
    m_summaries.reserve(m_records.size());
    for (const TrainingRecord& r : m_records)
        m_summaries.push_back(summarize(r));
    refresh();
}

// An index of -1, when nothing is selected, is clamped to 0: every kind for the material, but the
// last 30 days for the period.
HistoryFilter HistoryView::filter() const
{
    size_t kind = size_t(std::clamp(m_kindBox->itemIndex(), 0, int(std::size(kindChoices)) - 1));
    size_t period = size_t(std::clamp(m_periodBox->itemIndex(), 0, int(std::size(periodChoices)) - 1));
    return HistoryFilter::forPeriod(periodChoices[period], m_today, kindChoices[kind]);
}

// Sets the list and refreshes only when the choice really changes; asking for the current period
// costs nothing.
void HistoryView::setPeriod(HistoryPeriod period)
{
    for (size_t i = 0; i < std::size(periodChoices); ++i)
        if (periodChoices[i] == period && m_periodBox->itemIndex() != int(i)) {
            m_periodBox->setItemIndex(int(i));
            refresh();
        }
}

// An empty kind matches entry 0 and so goes back to every kind. A kind that is not in kindChoices,
// such as TrainingKind::unknown, leaves the filter as it was.
void HistoryView::setKind(std::optional<TrainingKind> kind)
{
    for (size_t i = 0; i < std::size(kindChoices); ++i)
        if (kindChoices[i] == kind && m_kindBox->itemIndex() != int(i)) {
            m_kindBox->setItemIndex(int(i));
            refresh();
        }
}

void HistoryView::refresh()
{
    m_shown = filterHistory(m_summaries, filter());
    // Stable, so trainings with the same start time keep the order in which they were given.
    std::stable_sort(m_shown.begin(), m_shown.end(),
        [](const TrainingSummary& a, const TrainingSummary& b) { return a.startedAt > b.startedAt; });
    fillTable();
    fillChart();
}

// The pointer leads into m_records and holds only until the next setTrainings. Were two records to
// share an id, the first would be found.
const TrainingRecord* HistoryView::recordOf(int64_t id) const
{
    for (const TrainingRecord& r : m_records)
        if (r.id == id)
            return &r;
    return nullptr;
}

void HistoryView::fillTable()
{
    std::vector<TListRow> rows;
    rows.reserve(m_shown.size());
    const std::string kindNames[] = { pl(materialKindName(TrainingKind::levels)),
        pl(materialKindName(TrainingKind::verbs)), pl(materialKindName(TrainingKind::expressions)),
        pl(materialKindName(TrainingKind::sentences)), pl(materialKindName(TrainingKind::unknown)) };
    for (const TrainingSummary& s : m_shown) {
        // \xBB is the » sign as a single Windows-1250 byte, so this text must not go through pl,
        // which expects UTF-8. Levels 3 to 5 read "3 » 5".
        std::string levels
            = s.levelStart ? std::to_string(*s.levelStart) + " \xBB " + std::to_string(*s.levelStop) : "-";
        std::string share = s.correctPercent ? formatLocaleNumber(*s.correctPercent, 0) + " %" : "-";
        // Each row holds its texts, then a number for each cell in the same column order, then the
        // record's id as the tag. A missing percentage or reaction time is "-" as text and -1 as a
        // number, which keeps it apart from a measured 0; a missing level is 0.
        rows.push_back(
            { { pl(polishDateTime(s.startedAt)), clockDuration(s.durationSeconds), pl(materialKindName(s.kind)),
                  s.photos > 0 ? std::to_string(s.photos) : "-", levels, std::to_string(s.answers), share,
                  formatLocaleNumber(s.score, 0), s.avgReaction ? formatLocaleNumber(*s.avgReaction, 1) + " s" : "-" },
                { s.startedAt, s.durationSeconds, double(s.kind), double(s.photos), double(s.levelStop.value_or(0)),
                    double(s.answers), s.correctPercent.value_or(-1), s.score, s.avgReaction.value_or(-1) },
                s.id });
    }
    m_table->setRows(std::move(rows));
}

void HistoryView::fillChart()
{
    TChartSeries score { pl(historytext::kScoreSeries), scoreBlue, TChartStyle::line, TChartAxisSide::left,
        TChartMarker::circle };
    TChartSeries level { pl(historytext::kLevelSeries), levelOrange, TChartStyle::steps, TChartAxisSide::right,
        TChartMarker::square };
    TChartSeries reaction { pl(historytext::kReactionSeries), reactionGreen, TChartStyle::line, TChartAxisSide::right2,
        TChartMarker::triangle, m_reaction->checked() };
    bool negative = false;
    // m_shown is newest first, so it is walked backwards to give the chart its points in order of
    // time.
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
        // Trainings left out here still stand in the table. Score and level therefore always have
        // the same number of points, while the reaction series may have fewer.
        if (!it->counts || !it->levelStop)
            continue;
        score.points.push_back({ it->startedAt, it->score });
        level.points.push_back({ it->startedAt, double(*it->levelStop) });
        if (it->avgReaction)
            reaction.points.push_back({ it->startedAt, *it->avgReaction });
        negative = negative || it->score < 0;
    }
    // The axis reaches below zero only when a plotted score does: -12 and 80 give -100 to 100,
    // while 5 and 80 give 0 to 100. Negative scores of trainings that were skipped have no say.
    m_chart->setAxis(TChartAxisSide::left, { pl(historytext::kScoreSeries), true, negative ? -100.0 : 0.0, 100 });
    m_chart->setSeries({ std::move(score), std::move(level), std::move(reaction) });
    showChartHint();
}
