// The "history" page: the program's page of a patient read from a database (--db PATH
// --patient NAME): the settings panel, the history with its table and the progress chart, so
// that it can be looked at and tested headless. --size sets the window's size.

#include "tools/gallery/GalleryPage.h"

#include "host/Caseload.h"
#include "host/LexoriaWindow.h"
#include "host/PatientPage.h"
#include "host/history/HistoryView.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "widgets/Widgets.h"

#include <stdexcept>

namespace {

const char* const kOptions[] = { "--db", "--patient", nullptr };

// What the program's window works on; made before the window and freed after it.
struct PageData {
    explicit PageData(const std::string& database)
        : caseload(database)
    {
        // The level counts a material would give the panel.
        panel.setLevelCount(0, 5);
        panel.setLevelCount(1, 4);
        panel.setLevelCount(2, 6);
        panel.setLevelMaximum(15);
    }
    Caseload caseload;
    TTavikPanelForm panel { nullptr };
};

class HistoryPage : private std::unique_ptr<PageData>, public LexoriaWindow {
public:
    HistoryPage(std::unique_ptr<PageData> data, const Patient& patient, int width, int height)
        : std::unique_ptr<PageData>(std::move(data))
        , LexoriaWindow(nullptr, get()->caseload, get()->panel)
    {
        setCaption("tavik-gallery: history");
        showPatient(patient);
        setClientWidth(width);
        setClientHeight(height);
        PatientPage* page = patientPage();
        page->setBounds(0, 0, width, height);
        HistoryView* view = page->historyView();
        view->onExportCsv = [] { reportState("export csv"); };
        view->onReport = [] { reportState("report pdf"); };
        view->onOpenTraining = [](const TrainingRecord& r) { reportState("open training " + std::to_string(r.id)); };
        view->table()->onChange
            = [view](TObject*) { reportState("row " + std::to_string(view->table()->itemIndex())); };
        page->onBack = [this] { close(); };
    }
    ~HistoryPage() override { patientPage()->returnPanel(); }
};

std::unique_ptr<TForm> build(int width, int height)
{
    const char* db = pageOption("--db");
    const char* name = pageOption("--patient");
    if (!db || !name)
        throw std::runtime_error("the history page needs --db PATH and --patient NAME");
    auto data = std::make_unique<PageData>(db);
    std::optional<Patient> patient;
    for (const Patient& p : data->caseload.patients(true))
        if (p.name == name)
            patient = p;
    if (!patient)
        throw std::runtime_error(std::string("no patient \"") + name + "\" in " + db);
    return std::make_unique<HistoryPage>(std::move(data), *patient, width, height);
}

GalleryPage::Registrar reg(
    { "history", "a patient's page with the history and the progress chart from a database (--db PATH --patient NAME)",
        build, kOptions });

} // namespace
