// The "history" page: a patient's page with the history and the progress chart, read from a
// database (--db PATH --patient NAME), so that it can be looked at and tested headless.

#include "tools/gallery/GalleryPage.h"

#include "host/history/HistoryView.h"
#include "host/store/Store.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "widgets/Widgets.h"

#include <ctime>
#include <stdexcept>

namespace {

const char* const kOptions[] = { "--db", "--patient", nullptr };

class HistoryPage : public TForm {
public:
    HistoryPage(int width, int height, const Patient& patient, std::vector<TrainingRecord> trainings)
        : TForm(nullptr)
    {
        setBorderStyle(TFormBorderStyle::bsSingle);
        setCaption("tavik-gallery: history");
        setBounds(0, 0, width, height);
        font().setName("Arial");
        font().setSize(11);
        setKeyPreview(true);
        onKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (key == vk::Escape)
                close();
        };
        auto* heading = new TLabel(this);
        heading->setParent(this);
        heading->setBounds(16, 10, width - 32, 28);
        heading->font().setSize(16);
        heading->font().setBold(true);
        heading->setCaption(cp1250::fromUtf8(patient.name));
        auto* note = new TLabel(this);
        note->setParent(this);
        note->setBounds(16, 42, width - 32, 20);
        note->setCaption(cp1250::fromUtf8(patient.note.substr(0, patient.note.find('\n'))));
        auto* view = new HistoryView(this);
        view->setName("History");
        view->setParent(this);
        view->setBounds(16, 70, width - 32, height - 86);
        view->setTrainings(std::move(trainings), dateTimeFromTimeT(std::time(nullptr)));
        view->onOpenTraining = [](const TrainingRecord& r) { reportState("open training " + std::to_string(r.id)); };
        view->onExportCsv = [] { reportState("export csv"); };
        view->onReport = [] { reportState("report pdf"); };
        view->table()->onChange
            = [view](TObject*) { reportState("row " + std::to_string(view->table()->itemIndex())); };
    }
};

std::unique_ptr<TForm> build(int width, int height)
{
    const char* db = pageOption("--db");
    const char* name = pageOption("--patient");
    if (!db || !name)
        throw std::runtime_error("the history page needs --db PATH and --patient NAME");
    std::unique_ptr<Store> store = Store::open(db);
    std::optional<Patient> patient = store->findPatient(name);
    if (!patient)
        throw std::runtime_error(std::string("no patient \"") + name + "\" in " + db);
    return std::make_unique<HistoryPage>(width, height, *patient, store->trainings(patient->id));
}

GalleryPage::Registrar reg({ "history",
    "a patient's history and progress chart from a database (--db PATH --patient NAME)", build, kOptions });

} // namespace
