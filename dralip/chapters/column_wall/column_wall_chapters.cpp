#include "dralip/chapters/column_wall/column_wall_chapters.h"

#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::column_wall {

void RegisterColumnWallChapters() {
    RegisterChapterTitle(ColumnAnalysisChapter, "KOLON STATİK HESAP SONUÇLARI", "COLUMN ANALYSIS RESULTS");
    RegisterChapterTitle(ColumnDesignChapter, "KOLON BETONARME HESAP SONUÇLARI", "COLUMN DESIGN RESULTS");
    RegisterChapter("PrintColumnDesign", [](double) { PrintColumnDesign(); });
    RegisterChapter("PrintColumnAnalysis", [](double mode) { PrintColumnAnalysis(mode == 1 ? 1 : 0); });
}

}  // namespace dralip::column_wall
