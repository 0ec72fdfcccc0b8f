/*
 * Previews a training plan by running the simulator as a child process and showing what it printed
 * as a chart and figures. start() checks the fields, spawns the child with its output going to a
 * temporary file, and turns on a timer. The timer calls poll(), which asks without blocking
 * whether the child has ended and passes its status to finish(), where the file is read, deleted
 * and parsed. cancel() is the other way out of a run, used by the Close button, the closing window
 * and the destructor. m_child ties these together: while it is above zero a child is unreaped and
 * m_outputPath names a file still to be deleted.
 */
#include "host/PlanPreviewDialog.h"

#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "host/TrainingSummary.h"
#include "host/plan/PlanChart.h"
#include "host/plan/SimulationOutput.h"
#include "support/Cp1250.h"
#include "support/ProcessInfo.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace parts;

namespace {

constexpr int kWidth = 940;
// The rows above the chart sit at fixed heights (captions at 94, fields at 120, buttons at 176),
// so only the chart's height gives way to the screen.
constexpr int kChartTop = 250;
constexpr int kChartHeight = 440;
constexpr int kMinChartHeight = 240;
constexpr int kFieldWidth = 80;

// The patient as their recent trainings show them: the share of correct answers, the mean
// reaction time and the share of targets left without an answer; a middling patient without.
struct RecentPatient {
    int accuracy = 80; // percent
    double reaction = 3.0;
    int unanswered = 0; // percent
};

// The shares come from sums over all trainings, so a long training weighs more: 9 of 10 and 10 of
// 90 give 19 of 100, which is 19 percent. The reaction time is instead a plain mean of the
// trainings' averages, and trainings with an average of 0 are left out of it.
RecentPatient fromHistory(const std::vector<TrainingRecord>& history)
{
    RecentPatient p;
    long correct = 0, total = 0, late = 0;
    double reactions = 0;
    int measured = 0;
    for (const TrainingRecord& r : history) {
        correct += r.Correct;
        total += r.Total;
        late += r.TimeExp;
        if (r.avgReaction > 0) {
            reactions += r.avgReaction;
            ++measured;
        }
    }
    // With no answers at all the defaults of 80 and 0 percent stay, and nothing is divided by
    // zero.
    if (total > 0) {
        p.accuracy = int(std::lround(100.0 * double(correct) / double(total)));
        p.unanswered = int(std::lround(100.0 * double(late) / double(total)));
    }
    if (measured > 0)
        p.reaction = std::clamp(reactions / measured, 0.5, 60.0);
    return p;
}

// A number typed by the therapist, with a comma or a point; nothing else around it.
bool readNumber(const std::string& text, double min, double max, double& value)
{
    std::string s = text;
    // "2,5" becomes "2.5" before strtod sees it.
    std::replace(s.begin(), s.end(), ',', '.');
    // strtod reads nothing from an empty text and leaves end on the terminator, so without this
    // check an empty field would pass as 0 wherever min is 0.
    if (s.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // end must have reached the terminator, so "20x" fails. A typed "nan" fails too, since both
    // comparisons are false for it. value is written even when the result is false.
    return *end == '\0' && value >= min && value <= max;
}

std::string fixed(double value, int places)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

} // namespace

std::string PlanPreviewDialog::findSimulator()
{
    namespace fs = std::filesystem;
    const std::string folder = executableFolder();
    // The first executable found wins, so a simulator near the program is preferred to one on
    // PATH.
    for (const fs::path& candidate :
        { fs::path(folder) / "tavik-inspect", fs::path(folder) / "../../bin/tavik-inspect" })
        if (::access(candidate.c_str(), X_OK) == 0)
            return fs::weakly_canonical(candidate).string();
    const char* path = std::getenv("PATH");
    // An unset PATH is read as an empty text, and the loop below then runs no turn.
    std::stringstream folders(path ? path : "");
    // An empty PATH entry conventionally means the current directory; it is skipped here.
    for (std::string entry; std::getline(folders, entry, ':');)
        if (!entry.empty() && ::access((fs::path(entry) / "tavik-inspect").c_str(), X_OK) == 0)
            return (fs::path(entry) / "tavik-inspect").string();
    return {};
}

PlanPreviewDialog::PlanPreviewDialog(TComponent* owner, std::string archive, SettingList settings,
    const std::vector<TrainingRecord>& history, std::string simulator)
    : TForm(owner)
    , m_archive(std::move(archive))
    , m_settings(std::move(settings))
    , m_simulator(std::move(simulator))
{
    setBorderStyle(TFormBorderStyle::bsDialog);
    setPosition(TPosition::poScreenCenter);
    setCaption(cp1250::fromUtf8(lextext::kPlanPreview));
    setBodyFont(*this);
    // No larger than the screen: on a small one the chart gives up the room.
    const int width = std::min(kWidth, Screen().width() - 2 * borderWidth());
    // The chart takes what the screen leaves below kChartTop, but at least 240 and at most 440,
    // even if 240 makes the window taller than the screen.
    const int chartHeight
        = std::clamp(Screen().height() - 2 * borderWidth() - kChartTop - kMargin, kMinChartHeight, kChartHeight);
    setClientWidth(width);
    setClientHeight(kChartTop + chartHeight + kMargin);
    setHeadingFont(*label(*this, lextext::kPlanPreview, kMargin, kMargin), 14);
    label(*this, lextext::kPlanPatient, kMargin, 56);

    const RecentPatient recent = fromHistory(history);
    // Each row holds the address of the member its edit goes into, so one loop can create the
    // captions, edits and starting values together.
    struct Field {
        const char* caption;
        TEdit** edit;
        std::string value;
    };
    const Field fields[] = {
        { lextext::kPlanAccuracy, &m_accuracy, std::to_string(recent.accuracy) },
        { lextext::kPlanReaction, &m_reaction, summarytext::decimal(recent.reaction, 1) },
        { lextext::kPlanUnanswered, &m_late, std::to_string(recent.unanswered) },
        { lextext::kPlanRuns, &m_runs, "20" },
    };
    int left = kMargin;
    for (const Field& f : fields) {
        TLabel* caption = label(*this, f.caption, left, 94);
        *f.edit = edit(*this, Bounds(left, 120, kFieldWidth, kButtonHeight));
        (*f.edit)->setText(cp1250::fromUtf8(f.value));
        // The wider of caption and field sets the step, so a long caption does not run into the
        // next column.
        left += std::max(caption->width(), kFieldWidth) + 2 * kMargin;
    }
    m_start = button(*this, lextext::kPlanStart, Bounds(width - 2 * (160 + kMargin), 176, 160, kButtonHeight));
    m_start->setDefault(true);
    m_close = button(*this, lextext::kClose, Bounds(width - 160 - kMargin, 176, 160, kButtonHeight));
    m_close->setCancel(true);
    // The status and the figures wrap in the room left of the buttons, above the chart.
    const TRect textRoom { kMargin, 170, m_start->left() - kMargin, kChartTop - kGap };
    // Both labels get the same rectangle, so only one of them may be visible at a time; start()
    // and showFigures() swap them. The start button must exist before this point, as its left edge
    // bounds the rectangle.
    m_status = label(*this, "", kMargin, textRoom.top);
    m_figures = label(*this, "", kMargin, textRoom.top);
    for (TLabel* text : { m_status, m_figures }) {
        text->setAutoSize(false);
        text->setWordWrap(true);
        text->setBoundsRect(textRoom);
    }
    m_figures->hide();

    m_chart = new PlanChartControl(this);
    m_chart->setParent(this);
    m_chart->setBounds(kMargin, kChartTop, width - 2 * kMargin, chartHeight);
    m_poll = new TTimer(this);
    m_poll->setInterval(100);
    // The timer runs only during a simulation: start() turns it on, finish() and cancel() turn it
    // off.
    m_poll->setEnabled(false);
    m_poll->onTimer = [this](TObject*) { poll(); };
    m_start->onClick = [this](TObject*) { start(); };
    m_close->onClick = [this](TObject*) {
        cancel();
        close();
    };
    // Covers closing by other means than the button. After the button's own cancel() this second
    // call finds no child and returns at once.
    onClose = [this](TObject*, TCloseAction&) { cancel(); };
}

PlanPreviewDialog::~PlanPreviewDialog()
{
    cancel();
}

// Accuracy and late are fractions here, not percent, and reaction is in seconds. Fields of 80,
// 3,0, 5 and 20 arrive as "--accuracy 0.800 --reaction 3.00 --late 0.050 --runs 20". The seed is
// fixed, so the same fields and settings give the same command line.
std::vector<std::string> PlanPreviewDialog::arguments(double accuracy, double reaction, double late, int runs) const
{
    std::vector<std::string> args = { "simulate", m_archive, "--accuracy", fixed(accuracy, 3), "--reaction",
        fixed(reaction, 2), "--late", fixed(late, 3), "--runs", std::to_string(runs), "--seed", "1" };
    for (const auto& [name, value] : m_settings) {
        args.push_back("--set");
        args.push_back(cp1250::toUtf8(name) + "=" + cp1250::toUtf8(value));
    }
    return args;
}

bool PlanPreviewDialog::start()
{
    if (isRunning())
        return false;
    double accuracy = 0, reaction = 0, late = 0, runs = 0;
    auto problem = [this](const char* caption, int min, int max) {
        m_status->setCaption(cp1250::fromUtf8(lextext::planFieldOutOfRange(caption, min, max)));
        return false;
    };
    if (!readNumber(cp1250::toUtf8(m_accuracy->text()), 0, 100, accuracy))
        return problem(lextext::kPlanAccuracy, 0, 100);
    if (!readNumber(cp1250::toUtf8(m_reaction->text()), 0.1, 60, reaction))
        return problem(lextext::kPlanReaction, 0, 60);
    if (!readNumber(cp1250::toUtf8(m_late->text()), 0, 100, late))
        return problem(lextext::kPlanUnanswered, 0, 100);
    // The count is read as a double, so the floor comparison turns away "20,5"; the later
    // conversion to int then loses nothing.
    if (!readNumber(cp1250::toUtf8(m_runs->text()), 1, 200, runs) || runs != std::floor(runs))
        return problem(lextext::kPlanRuns, 1, 200);
    if (m_simulator.empty()) {
        m_status->setCaption(cp1250::fromUtf8(lextext::kPlanNoSimulator));
        return false;
    }

    // The child's output goes to a file of the user's own, read when it has finished.
    std::string pattern = (std::filesystem::temp_directory_path() / "lexoria-plan-XXXXXX").string();
    // mkstemp creates and opens the file and writes its real name over the X's in pattern, so the
    // path may be stored only after this call.
    int out = ::mkstemp(pattern.data());
    if (out < 0) {
        m_status->setCaption(cp1250::fromUtf8(lextext::kPlanFailed));
        return false;
    }
    m_outputPath = pattern;
    std::vector<std::string> args = arguments(accuracy / 100.0, reaction, late / 100.0, int(runs));
    args.insert(args.begin(), m_simulator);
    // argv points into the strings of args, so args must stay unchanged until the spawn. argv[0]
    // is the program itself, and the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With a file instead of a pipe the child cannot stall on a full buffer, and nothing has to be
    // read while it runs.
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // The error number comes back as the result, with 0 for success.
    int failed = posix_spawn(&child, m_simulator.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out);
    // Without a child neither finish() nor cancel() will do its work, so the file is deleted here.
    if (failed != 0) {
        std::filesystem::remove(m_outputPath);
        m_status->setCaption(cp1250::fromUtf8(lextext::kPlanFailed));
        return false;
    }
    // From here on isRunning() is true, and the child must be reaped by poll() or cancel().
    m_child = child;
    m_start->setEnabled(false);
    m_figures->hide();
    m_status->show();
    m_status->setCaption(cp1250::fromUtf8(lextext::kPlanRunning));
    m_poll->setEnabled(true);
    return true;
}

void PlanPreviewDialog::poll()
{
    if (!isRunning())
        return;
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs, so the window keeps responding.
    pid_t done = ::waitpid(m_child, &status, WNOHANG);
    if (done == 0)
        return;
    // If waitpid itself fails there is no valid status, and -1 makes finish() report a failure.
    finish(done == m_child ? status : -1);
}

void PlanPreviewDialog::finish(int status)
{
    // The child is already reaped and its number may be reused by the system, so it is forgotten
    // before a later cancel() could signal it.
    m_child = -1;
    m_poll->setEnabled(false);
    m_start->setEnabled(true);
    std::ifstream in(m_outputPath, std::ios::binary);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Deleted before the status is looked at, so the file goes after a failed run too.
    std::filesystem::remove(m_outputPath);
    // Only a normal exit with code 0 counts; a child ended by a signal is a failure. m_results and
    // the chart then keep the previous run.
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        m_status->setCaption(cp1250::fromUtf8(lextext::kPlanFailed));
        return;
    }
    m_results = parseSimulationOutput(output);
    showFigures();
}

void PlanPreviewDialog::showFigures()
{
    m_chart->setRuns(m_results);
    m_status->hide();
    m_figures->setCaption(cp1250::fromUtf8(lextext::planFigures(summarise(m_results))));
    m_figures->show();
}

// Waits until the child has really ended, so no zombie process is left and nothing writes to the
// file any more when it is deleted.
void PlanPreviewDialog::cancel()
{
    if (!isRunning())
        return;
    ::kill(m_child, SIGTERM);
    ::waitpid(m_child, nullptr, 0);
    m_child = -1;
    if (m_poll)
        m_poll->setEnabled(false);
    std::filesystem::remove(m_outputPath);
}
