/*
 * Connects this folder's printing functions to the report: four chapters go into the chapter
 * registry by name, three shell tables into the callbacks of slab_beam::Services. Each entry calls
 * LoadProjectInputs before it prints, so a chapter works from the project's present values
 * whatever ran before it.
 */
#include "dralip/chapters/combined/panel_foundation_chapters.h"

#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_loads.h"
#include "dralip/chapters/combined/shell_tables.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::combined {

void RegisterPanelFoundationChapters() {
    // Adapts a chapter without arguments to the registry's signature; the double it receives is
    // ignored.
    const auto with = [](void (*chapter)()) {
        return [chapter](double) {
            LoadProjectInputs();
            chapter();
        };
    };
    RegisterChapter("PrintCompactPanels", with(&PrintCombinedPanelResults));
    RegisterChapter("PrintCompactFoundations", with(&PrintFoundationDesign));
    RegisterChapter("PrintFoundationPunching", with(&PrintFoundationPunching));
    RegisterChapter("PrintPanelSoilLoads", with(&PrintPanelSoilLoads));
    // A reference, so the assignments below change the shared Services object itself.
    slab_beam::SlabBeamServices& s = slab_beam::Services;
    s.PrintDomeDesign = [](int count) {
        LoadProjectInputs();
        PrintDomeDesign(count);
    };
    s.PrintConicalShellDesign = [](int count) {
        LoadProjectInputs();
        PrintConicalShellDesign(count);
    };
    s.PrintCylindricalShellDesign = [](int count) {
        LoadProjectInputs();
        PrintCylindricalShellDesign(count);
    };
}

}  // namespace dralip::combined
