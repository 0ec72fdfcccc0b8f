// The "settings" page: the module's settings form, live, with a level count as if material
// of 5 expression, 4 sentence and 6 verb levels were loaded. Each change of a setting reports
// the captured settings text.

#include "tools/gallery/GalleryPage.h"

#include "settings/TTavikPanelForm.h"

namespace {

std::unique_ptr<TForm> build(int, int)
{
    auto form = std::make_unique<TTavikPanelForm>(nullptr);
    const int counts[3] = { 5, 4, 6 };
    int loaded = 0;
    for (int kind = 0; kind < 3; ++kind) {
        loaded += counts[kind];
        form->setLevelMaximum(loaded);
        form->setLevelCount(kind, counts[kind]);
    }
    TTavikPanelForm* panel = form.get();
    panel->applyButton()->onClick = [panel](TObject*) { reportState(panel->settingsText()); };
    return form;
}

GalleryPage::Registrar reg({ "settings", "the module's settings form (Zastosuj reports the settings)", build });

} // namespace
