/*
 * Puts the chapters of this module into the name registry, so that the dispatchers reach them by
 * string alone. The names are the contract: "PrintIrregularityPages" runs CopyIrregularityPages,
 * and renaming one here silently drops its chapter from the report. CountBeamEndsOnBeams runs once
 * per registration, not per chapter.
 */
#include "dralip/chapters/wall_effect/wall_effect_chapters.h"

#include "dralip/chapters/wall_effect/coupling_beam_shear.h"
#include "dralip/chapters/wall_effect/hanger_rebar_shear.h"
#include "dralip/chapters/wall_effect/irregularity_pages.h"
#include "dralip/chapters/wall_effect/picture_pages.h"
#include "dralip/chapters/wall_effect/wall_diaphragm_check.h"
#include "dralip/chapters/wall_effect/wall_effect_report.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::wall_effect {

void RegisterWallEffectChapters() {
    CountBeamEndsOnBeams();
    RegisterChapter("PrintWallEffectSeismicReport", [](double) { PrintWallEffectSeismicReport(); });
    RegisterChapter("HangerRebarShearChapter", [](double) { HangerRebarShearChapter(); });
    RegisterChapter("CouplingBeamShearChapter", [](double) { CouplingBeamShearChapter(); });
    RegisterChapter("PrintIrregularityPages", [](double) { CopyIrregularityPages(); });
    // The one chapter here that uses the number argument, cut to a whole storey; the other lambdas
    // drop theirs.
    RegisterChapter("StoryWallPicturePage", [](double storey) { StoryWallPicturePage(static_cast<int>(storey)); });
    RegisterChapter("PrintBuildingViewPage", [](double) { PrintBuildingViewPage(); });
    RegisterChapter("PrintWallDiaphragmShear", [](double) { PrintWallDiaphragmCheck(); });
}

}  // namespace dralip::wall_effect
