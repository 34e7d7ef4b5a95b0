/*
 * Binds eight print functions to their chapter names and hands ProjectRibShear to the shared
 * Services, so it has to run before these chapters are called by name.
 */
#include "dralip/chapters/slab_beam/slab_beam_chapters.h"

#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/beam_properties.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/rib_shear.h"
#include "dralip/chapters/slab_beam/slab_analysis.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::slab_beam {

// Services.JoistRibShear stays empty until this has run, and JoistSlabTexts would then print zeros
// for the rib shear.
void RegisterSlabBeamChapters() {
    RegisterChapter("PrintMemberLoads", [](double) { PrintMemberLoads(); });
    RegisterChapter("PrintContinuousSlabs", [](double) { PrintContinuousSlabs(); });
    RegisterChapter("PrintSlabData", [](double) { PrintSlabData(); });
    RegisterChapter("PrintSlabAnalysis", [](double) { PrintSlabAnalysis(); });
    RegisterChapter("PrintSlabDesign", [](double) { PrintSlabDesign(); });
    RegisterChapter("PrintBeamProperties", [](double) { PrintBeamProperties(); });
    // Only a mode of exactly 1 reaches PrintBeamAnalysis as 1; 0, 2 or 1.5 arrive as 0. The other
    // chapters ignore the number.
    RegisterChapter("PrintBeamAnalysis", [](double mode) { PrintBeamAnalysis(mode == 1 ? 1 : 0); });
    RegisterChapter("PrintBeamDesign", [](double) { PrintBeamDesign(); });
    // The slab design chapters print the rib shear of joist slabs.
    Services.JoistRibShear = ProjectRibShear;
}

}  // namespace dralip::slab_beam
