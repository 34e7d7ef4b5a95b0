/*
 * Ties six chapter names to the functions that print them, so that a chapter can be started by
 * name with one number. Four entries ignore that number, the two analysis chapters take it as
 * their mode.
 */
#include "dralip/chapters/column_wall/column_wall_chapters.h"

#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/chapters/column_wall/first_stage.h"
#include "dralip/chapters/column_wall/panel_analysis.h"
#include "dralip/chapters/column_wall/panel_design.h"
#include "dralip/chapters/column_wall/polygon_columns.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::column_wall {

void RegisterColumnWallChapters() {
    RegisterChapter("PrintColumnDesign", [](double) { PrintColumnDesign(); });
    // The due test runs when the chapter is called, not at registration, so it sees the settings
    // of that moment.
    RegisterChapter("PrintFirstStageSeismic", [](double) {
        if (FirstStageTableDue()) PrintFirstStageSeismicTable();
    });
    RegisterChapter("PrintPanelDesign", [](double) { PrintPanelDesign(); });
    RegisterChapter("PrintPolygonColumns", [](double) { PrintPolygonColumns(); });
    // Only exactly 1 selects mode 1; 0, 2 or 0.5 all give mode 0.
    RegisterChapter("PrintPanelAnalysis", [](double mode) { PrintPanelAnalysis(mode == 1 ? 1 : 0); });
    RegisterChapter("PrintColumnAnalysis", [](double mode) { PrintColumnAnalysis(mode == 1 ? 1 : 0); });
}

}  // namespace dralip::column_wall
