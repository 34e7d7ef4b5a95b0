/*
 * Binds the combined slab, beam, column and reaction printers to the names the dispatchers call.
 * The three member chapters pass their start value on, while the reactions printer ignores it. The
 * same call fills a crack width hook in the slab-beam service table, so it has to run before a
 * dispatcher looks up a name or that hook is used.
 */
#include "dralip/chapters/combined/combined_chapters.h"

#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/chapters/combined/compact_slabs.h"
#include "dralip/chapters/combined/panel_reactions.h"
#include "dralip/chapters/combined/slab_crack_width.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::combined {

CombinedSettingValues CombinedSettings;

void RegisterCombinedChapters() {
    RegisterChapter("PrintCompactSlabs", [](double start) { PrintCombinedSlabs(start); });
    RegisterChapter("PrintCompactBeams", [](double start) { PrintCombinedBeams(start); });
    RegisterChapter("PrintCompactColumns", [](double start) { PrintCombinedColumns(start); });
    RegisterChapter("PrintPanelReactions", [](double) { PrintPanelReactions(); });
    // The detailed slab analysis chapter prints the crack width of this module.
    slab_beam::Services.SlabCrackWidth = [](int slab) { return static_cast<double>(SlabCrackWidth(slab)); };
}

}  // namespace dralip::combined
