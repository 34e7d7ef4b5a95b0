#include "dralip/chapters/column_wall/column_wall_chapters.h"

#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::column_wall {

void RegisterColumnWallChapters() {
    RegisterChapterTitle(ColumnAnalysisChapter, "KOLON STATİK HESAP SONUÇLARI", "COLUMN ANALYSIS RESULTS");
    RegisterChapter("PrintColumnAnalysis", [](double mode) { PrintColumnAnalysis(mode == 1 ? 1 : 0); });
}

}  // namespace dralip::column_wall
