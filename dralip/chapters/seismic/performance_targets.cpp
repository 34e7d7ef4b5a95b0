#include "dralip/chapters/seismic/performance_targets.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

PerformanceTargetState PerformanceTargets;

namespace {

using model::Model;

// The text converted for the report font, padded with blanks and cut to width.
std::string PadPrintText(std::string_view text, long width) {
    int offset = 0;
    return common::PadRight(ConvertTurkishChars(text, offset), width);
}

enum Target { HighCD, HighLD, NormalCD, NormalCP };
enum Approach { DFS, DFS2, DBSC, DBSC2 };

std::string TargetLine(Target t) {
    static const char* const text[4][4] = {
        {"İleri Performans Hedefi", ": KH   (Kontrollü Hasar)", "High Performance target", ": CD   (Controlled Damage)"},
        {"İleri Performans Hedefi", ": SH   (Sınırlı Hasar)", "High Performance target", ": LD   (Limited Damage)"},
        {"Normal Performans Hedefi", ": KH   (Kontrollü Hasar)", "Normal Performance target", ": CD   (Controlled Damage)"},
        {"Normal Performans Hedefi", ": GÖ  (Göçmenin Önlenmesi)", "Normal Performance target :", "CP   (Collapse Prevention)"},
    };
    return "    Ã " + common::LangText(PadPrintText(text[t][0], 40) + text[t][1], PadPrintText(text[t][2], 40) + text[t][3]);
}

std::string ApproachLine(Approach a) {
    static const char* const text[4][3] = {
        {": DGT  (Dayanıma Göre Tasarım)", "Evaluation/Design Appr.", ": DFS  (Design For Strength)"},
        {": DGT  (Dayanıma Göre Tasarım)", "Evaluation/Design Appr.      :", "DFS (Design For Strength)"},
        {": ŞGDT (Şekil Değiştirmeye Göre Tasarım)", "Evaluation/Design Appr.", ": DBSC (Design By Shape Change)"},
        {": ŞDGT (Şekil Değiştirmeye Göre Tasarım)", "Evaluation/Design Appr.", ": DBSC (Design By Shape Change)"},
    };
    return "    À " + common::LangText(PadPrintText("Değerlendirme/Tasarım", 40) + text[a][0], PadPrintText(text[a][1], 40) + text[a][2]);
}

struct Level {
    int dd;
    Target target;
    Approach approach;
};

void Levels(std::initializer_list<Level> levels) {
    int line = 0;
    for (const Level& l : levels) {
        PerformanceTargets.TargetLines[++line] = "DD" + std::to_string(l.dd) + " ¿ ";
        PerformanceTargets.TargetLines[++line] = TargetLine(l.target);
        PerformanceTargets.TargetLines[++line] = ApproachLine(l.approach);
    }
    PerformanceTargets.TargetLineCount = line;
}

}  // namespace

void PerformanceTargetsReport(int& designClass, int& heightClass, int& importanceClass, int block) {
    const long n = std::clamp<long>(Model.StoreyCount, 0, 99);
    const long topStorey = Model.Setting4_7;
    long t = topStorey > 0 && topStorey < n ? topStorey : n;
    if (block >= 1) {
        t = 0;
        const model::SeismicResultsState& s = model::SeismicResults;
        for (long r = 1; r <= std::min<long>(s.DiaphragmCount, model::MaxDiaphragmRows); ++r)
            if (model::DiaphragmBlocks.BlockOf[r] == block) t = std::max<long>(t, s.DiaphragmStorey[r]);
        // A project without a top storey number measures the block to its own highest storey.
        if (topStorey > 0 && t > topStorey) t = topStorey;
        t = std::clamp<long>(t, 0, 99);
    }
    const float hn = Model.StoreyTable[t].Level - Model.SeismicLoadLevel;
    const engineering::SeismicClasses classes = engineering::ClassifyBuilding(Model.SpectralAccelerationS, Model.ImportanceFactor, hn);
    designClass = classes.Design;
    importanceClass = classes.Use;
    heightClass = classes.Height;
    PerformanceTargetState& p = PerformanceTargets;
    p.BuildingHeight = hn;
    p.BaseShearHeightFactor = classes.TallBuilding;
    for (int k = 1; k <= 12; ++k) {
        p.MinimumHeightClassBySystem[k] = static_cast<int>(classes.SystemMinHeightClass[static_cast<std::size_t>(k)]);
        p.BehaviourFactorBySystem[k] = classes.SystemR[static_cast<std::size_t>(k)];
    }
    for (int k = 0; k <= 30; ++k) p.TargetLines[k].clear();
    p.TargetLines[0] = PadPrintText(common::LangText("PERFORMANS HEDEFLERI", "PERFORMANCE TARGETS"), 46) + ":";
    const bool evaluation = AnalysisInputs.ExistingBuilding != 0;
    const int level = Model.Setting11_6Tens;
    const int dts = designClass, bys = heightClass, bks = importanceClass;
    if (ChapterInputs.StructuralSystemKind == 2 && evaluation) p.TargetLineCount = 0;
    else if (bys == 1 && dts <= 2 && bks == 1) Levels({{2, HighCD, DFS}, {1, HighCD, DBSC2}, {3, HighLD, DBSC}});
    else if (bys == 1) Levels({{2, NormalCD, DFS2}, {1, NormalCP, DBSC}, {3, NormalCD, DFS}});
    else if (evaluation && level == 1) Levels({{1, HighCD, DBSC}});
    else if (evaluation && level == 3) Levels({{3, HighLD, DBSC}});
    else if (evaluation && dts <= 2 && bks == 1) Levels({{1, HighCD, DBSC}, {3, HighLD, DBSC}});
    else if (evaluation) Levels({{2, NormalCD, DBSC}});
    else if (dts <= 2 && bks == 1 && bys <= 3) Levels({{2, NormalCD, DFS}, {1, HighCD, DBSC}, {3, HighLD, DBSC}});
    else Levels({{2, NormalCD, DFS}});
}

float HeightClassLimit(int heightClass) {
    return engineering::HeightClassLowerBound(heightClass, Model.SpectralAccelerationS);
}

}  // namespace dralip::seismic
