/*
 * Chooses the performance targets of a building from its seismic, use and height classes and
 * writes them as text lines into a shared state. The height comes first, because the classes
 * depend on it, and the classes then select one of several fixed target lists. Each target takes
 * three lines: the earthquake level, the target with its damage limit, and the design approach. A
 * separate function passes the structural data on to get the name of the structural system and
 * does not touch that state.
 */
#include "virmon/seismic/performance_targets.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/structure_system_name.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

using common::LangText;
using common::PadRight;

namespace virmon {

// Each run of the targets report overwrites this state, so with several blocks the lines must be
// used before the next block is reported.
PerformanceTargetState PerformanceTargets;

namespace {

enum class Target { High, Normal };
enum class Damage { Controlled, Limited, Collapse };
// StrengthPlain gives the same Turkish text as Strength; just the spacing of its English line
// differs.
enum class Approach { Strength, ShapeChange, StrengthPlain };

struct Group {
    const char* level;
    Target target;
    Damage damage;
    Approach approach;
};

// Padding the label to 40 puts the colons of the target and approach lines in one column. The
// collapse case has a fixed "Normal" label in English, so it fits a normal target only.
std::string TargetLine(Target t, Damage d) {
    const std::string trTarget = t == Target::High ? "İleri Performans Hedefi" : "Normal Performans Hedefi";
    const std::string enTarget = t == Target::High ? "High Performance target" : "Normal Performance target";
    switch (d) {
        case Damage::Controlled:
            return LangText(PadRight(trTarget, 40) + ": KH   (Kontrollü Hasar)", PadRight(enTarget, 40) + ": CD   (Controlled Damage)");
        case Damage::Limited:
            return LangText(PadRight(trTarget, 40) + ": SH   (Sınırlı Hasar)", PadRight(enTarget, 40) + ": LD   (Limited Damage)");
        case Damage::Collapse:
            return LangText(PadRight(trTarget, 40) + ": GÖ  (Göçmenin Önlenmesi)",
                            PadRight("Normal Performance target :", 40) + "CP   (Collapse Prevention)");
    }
    return "";
}

std::string ApproachLine(Approach a) {
    const std::string tr = PadRight("Değerlendirme/Tasarım", 40);
    const std::string en = PadRight("Evaluation/Design Appr.", 40);
    switch (a) {
        case Approach::Strength:
            return LangText(tr + ": DGT  (Dayanıma Göre Tasarım)", en + ": DFS  (Design For Strength)");
        case Approach::ShapeChange:
            return LangText(tr + ": ŞGDT (Şekil Değiştirmeye Göre Tasarım)", en + ": DBSC (Design By Shape Change)");
        case Approach::StrengthPlain:
            return LangText(tr + ": DGT  (Dayanıma Göre Tasarım)",
                            PadRight("Evaluation/Design Appr.      :", 40) + "DFS (Design For Strength)");
    }
    return "";
}

void Fill(PerformanceTargetState& p, std::initializer_list<Group> groups, int last) {
    int line = 1;
    for (const Group& g : groups) {
        p.Lines[static_cast<std::size_t>(line)] = std::string(g.level) + " ¿ ";
        p.Lines[static_cast<std::size_t>(line + 1)] = "    Ã " + TargetLine(g.target, g.damage);
        p.Lines[static_cast<std::size_t>(line + 2)] = "    À " + ApproachLine(g.approach);
        line += 3;
    }
    p.Last = last;
}

}  // namespace

// A block below 1 means the whole building, where the top storey limit counts only if it lies
// below the storey count. For a real block the highest storey among its diaphragm rows is taken,
// and a block without rows gives 0.
int HeightTopStorey(const SeismicReportInputs& in, int block) {
    if (block < 1) return in.TopStoreyLimit >= 1 && in.TopStoreyLimit < in.StoreyCount ? in.TopStoreyLimit : in.StoreyCount;
    const auto& s = model::SeismicResults;
    int t = 0;
    for (int r = 1; r <= std::min<int>(s.AnalysisStoreyCount, model::MaxDiaphragmRows); ++r)
        if (model::DiaphragmBlocks.BlockOf[r] == block) t = std::max(t, s.DiaphragmStorey[r]);
    // A project without a top storey number measures the block to its own
    // highest storey (not to the base).
    return in.TopStoreyLimit > 0 ? std::min(in.TopStoreyLimit, t) : t;
}

void PerformanceTargetsReport(const SeismicReportInputs& in, int block) {
    PerformanceTargetState& p = PerformanceTargets;
    const int top = HeightTopStorey(in, block);
    // The height is measured from the rigid base in X and not from level 0: a top level of 30 over
    // a base of 3 gives 27.
    const double hn = in.StoreyLevel[std::clamp(top, 0, 100)] - in.RigidBaseX;
    p.Classes = engineering::ClassifyBuilding(in.Sds[2], in.UseImportance, hn);
    const int dts = p.Classes.Design, bks = p.Classes.Use, bys = p.Classes.Height;

    // Clearing all lines first keeps a short list from showing the rest of a longer one from the
    // run before.
    p.Lines.fill("");
    p.Last = 3;
    p.Lines[0] = PadRight(LangText("PERFORMANS HEDEFLERI", "PERFORMANCE TARGETS"), 46) + ":";
    // Design class 1 or 2 together with use class 1 leads to the stricter lists below.
    const bool topClasses = dts <= 2 && bks == 1;
    using A = Approach;
    using D = Damage;
    using T = Target;
    if (in.ExistingBuilding > 0 && in.MasonryKind == 2) {
        // Such an existing masonry building gets the title and no targets.
        p.Last = 0;
    } else if (bys == 1 && topClasses) {
        // The tallest height class is tested before the existing-building cases, so it gets three
        // targets whether the building is new or not.
        Fill(p, {{"DD2", T::High, D::Controlled, A::Strength}, {"DD1", T::High, D::Controlled, A::ShapeChange},
                 {"DD3", T::High, D::Limited, A::ShapeChange}}, 9);
    } else if (bys == 1) {
        Fill(p, {{"DD2", T::Normal, D::Controlled, A::StrengthPlain}, {"DD1", T::Normal, D::Collapse, A::ShapeChange},
                 {"DD3", T::Normal, D::Controlled, A::Strength}}, 9);
    } else if (in.ExistingBuilding != 0 && in.Level == 1) {
        // Level 1 or 3 asks for a single earthquake level. With any other level, the top classes
        // get both and the rest get the one normal target.
        Fill(p, {{"DD1", T::High, D::Controlled, A::ShapeChange}}, 3);
    } else if (in.ExistingBuilding != 0 && in.Level == 3) {
        Fill(p, {{"DD3", T::High, D::Limited, A::ShapeChange}}, 3);
    } else if (in.ExistingBuilding != 0 && topClasses) {
        Fill(p, {{"DD1", T::High, D::Controlled, A::ShapeChange}, {"DD3", T::High, D::Limited, A::ShapeChange}}, 6);
    } else if (in.ExistingBuilding != 0) {
        Fill(p, {{"DD2", T::Normal, D::Controlled, A::ShapeChange}}, 3);
    } else if (bys <= 3 && topClasses) {
        // Height class 1 has been dealt with above, so of the tall classes 2 and 3 arrive here,
        // and only for buildings that are not existing ones.
        Fill(p, {{"DD2", T::Normal, D::Controlled, A::Strength}, {"DD1", T::High, D::Controlled, A::ShapeChange},
                 {"DD3", T::High, D::Limited, A::ShapeChange}}, 9);
    } else {
        // What remains are new buildings of the lower height classes or without the top classes.
        Fill(p, {{"DD2", T::Normal, D::Controlled, A::Strength}}, 3);
    }
}

std::string StructuralSystemText(const SeismicReportInputs& in) {
    engineering::StructureSystemInputs s;
    s.Rx = in.Rx;
    s.Ry = in.Ry;
    s.D = in.D;
    s.SystemClass = in.StructuralSystem;
    s.ConfinedMasonry = in.ConfinedMasonry;
    s.SeismicCode = in.SeismicCode;
    s.WallDirectionFlags = in.SystemDirectionFlags;
    s.StoreyCount = in.StoreyCount;
    // This is the level of the highest storey as it stands, without the rigid base deducted,
    // unlike the height used for the classes. The clamp keeps the index within 0 to 100.
    s.TopLevel = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)];
    return engineering::StructureSystemName(s);
}

}  // namespace virmon
