// The column shear check in design mode: the member's shears and section
// into the shear design, its tie demand into the records.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/column_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"
#include "platform/rt/prefetch.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// The outline of polygon column `member` in the work polygon: its area,
// perimeter and extents.
void PolygonSection(std::int32_t member, engineering::ColumnShearInput& in) {
    const std::int32_t entry = member - model::Model.ColumnCount;
    using Polygons = decltype(model::Model.PolygonColumnTable);
    common::LoadElementPolygon(Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0);
    common::PolygonExtents();
    const common::WorkPolygonState& w = common::WorkPolygon;
    double area = 0, perimeter = 0;
    const std::int32_t n = std::min<std::int32_t>(w.WorkPolygonCount, 500);
    for (std::int32_t i = 1; i < n; ++i) {
        const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
        const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
        area += (x0 * y1 - x1 * y0) / 2;
        perimeter += std::hypot(x0 - x1, y0 - y1);
    }
    in.PolygonArea = std::abs(area);
    in.PolygonPerimeter = perimeter;
    in.PolygonExtentX = w.PolygonMaxX - w.PolygonMinX;
    in.PolygonExtentY = w.PolygonMaxY - w.PolygonMinY;
    in.EquivalentAreaRatio = MemberBars.Column.Get(C::PolygonCoreRatio);
}

// The shears of both sets, then the strong-column factors.
static_assert(C::ShearY.offset == C::ShearX.offset + 22 * 4);
static_assert(C::StrongColumnCheck2.offset == C::StrongColumnCheck1.offset + 4);

KeptAnswersOf<ShearDemandBytes, engineering::ShearDemand, 2> keptDemands;

// What the tie steps after a shear design read of its inputs.
struct ShearTiesInput {
    std::int32_t Shape = 1, DesignMethod = 1, WallSection = 0, PanelEndCount = 0;
};

ShearTiesInput ShearTiesInputOf(const engineering::ColumnShearInput& in) {
    return {in.Shape, in.DesignMethod, in.WallSection, in.PanelEndCount};
}

// The last design-mode shear design of each column in a run, with what it
// was worked out from. A column's design asks for its step three times a
// run (its design ahead of the walk, then the walk's design pass and its
// bar design); a later ask takes the design when the inputs are the same:
// what the shear demand reads of the ".COL" record (its shears and
// strong-column factors, compared in the record itself) and what the
// design inputs read of it (its wall direction), the three axial forces of
// the record in work, and the materials' settings. The project's tables and
// the run's options stay as they are through a run. The tie steps after the
// design read the ".SMX" record, which the first step wrote: they are
// always worked out. Kept on the run's thread only (KeptColumnAnswers).
struct alignas(64) KeptShearDesign {
    std::uint32_t run = 0;  // none while 0: a run's number is 1 or more
    std::int16_t wallDirection = 0;
    float axialForces[3] = {};
    ColumnShearSettings settings;
    std::uint8_t demandBytes[ShearDemandBytes] = {};
    ShearTiesInput ties;
    engineering::ColumnShearResult result;
};
static_assert(sizeof(ColumnShearSettings) == 4 * 4 + 10 * 8, "compared as bytes: no padding");

std::vector<KeptShearDesign> keptDesigns;

void AxialForcesOf(const R& rec, float (&to)[3]) {
    to[0] = rec.Get(R::CaseAxialForceX(1));
    to[1] = rec.Get(R::CaseAxialForceX(2));
    to[2] = rec.Get(R::CaseAxialForceY(2));
}

// The bytes of a ".COL" record the shear demand reads, in their order: its
// shears of both sets, then its strong-column factors.
struct RecordBytes {
    std::size_t offset, size;
};
constexpr RecordBytes ShearDemandReads[] = {{C::ShearX.offset, 22 * 4 * 2}, {C::StrongColumnCheck1.offset, 2 * 4}};
static_assert(ShearDemandReads[0].size + ShearDemandReads[1].size == ShearDemandBytes);

// Whether `col` holds the demand bytes `kept` (ShearDemandReads, in a row).
bool SameShearDemandBytes(const C& col, const std::uint8_t* kept) {
    for (const RecordBytes& r : ShearDemandReads) {
        if (std::memcmp(col.data() + r.offset, kept, r.size) != 0) return false;
        kept += r.size;
    }
    return true;
}

bool SameShearDesignInputs(const KeptShearDesign& k, const C& col, std::int16_t wallDirection,
                           const float (&axial)[3], const ColumnShearSettings& s) {
    return k.run == KeptColumnAnswers::Run() && k.wallDirection == wallDirection &&
           std::memcmp(axial, k.axialForces, sizeof axial) == 0 && std::memcmp(&k.settings, &s, sizeof s) == 0 &&
           SameShearDemandBytes(col, k.demandBytes);
}

KeptShearDesign& KeptShearDesignOf(std::int32_t member) {
    const std::size_t m = static_cast<std::size_t>(std::max(member, 0));
    if (keptDesigns.size() <= m) keptDesigns.resize(m + 1);
    return keptDesigns[m];
}

}  // namespace

void PrefetchKeptShearDemands(std::int32_t member) {
    keptDemands.Prefetch(member);
    const std::size_t m = static_cast<std::size_t>(std::max(member, 0));
    if (m >= keptDesigns.size()) return;
    rt::PrefetchLines(&keptDesigns[m], sizeof(KeptShearDesign), true);
}

ShearDemandInputs ShearDemandInputsOf(const C& col) {
    ShearDemandInputs in;
    for (const RecordBytes& r : ShearDemandReads) in.Put(col.data() + r.offset, r.size);
    in.Seal();
    return in;
}

engineering::ShearDemand WorkOutShearDemand(const C& col, const std::vector<engineering::UserCombination>& combinations,
                                            double deadFactor, double liveFactor) {
    engineering::CaseValues vx{}, vy{};
    for (int k = 1; k <= 22; ++k) {
        vx[static_cast<std::size_t>(k)] = col.Get(C::ShearX, k);
        vy[static_cast<std::size_t>(k)] = col.Get(C::ShearY, k);
    }
    return engineering::ColumnShearDemand(vx, vy, combinations, deadFactor, liveFactor, col.Get(C::StrongColumnCheck1),
                                          col.Get(C::StrongColumnCheck2));
}

namespace {

// The shear demand of `col` kept for its inputs `in` (ShearDemandInputsOf),
// or worked out and kept, while answers are kept.
engineering::ShearDemand KeptShearDemandOf(std::int32_t member, const C& col, const ShearDemandInputs& in) {
    if (const engineering::ShearDemand* kept = keptDemands.Find(member, in)) return *kept;
    const engineering::ShearDemand* ahead = ShearDemandAhead(member, in);
    const engineering::ShearDemand v =
        ahead ? *ahead
              : WorkOutShearDemand(col, ColumnRun.Envelope.Combinations, ColumnRun.NonRcDeadFactor,
                                   ColumnRun.NonRcLiveFactor);
    keptDemands.Keep(member, in, v);
    return v;
}

}  // namespace

engineering::ShearDemand ColumnShearDemandOf(std::int32_t member, const C& col) {
    if (!KeptColumnAnswers::Keeping())
        return WorkOutShearDemand(col, ColumnRun.Envelope.Combinations, ColumnRun.NonRcDeadFactor,
                                  ColumnRun.NonRcLiveFactor);
    return KeptShearDemandOf(member, col, ShearDemandInputsOf(col));
}

ColumnShearSettings ColumnShearSettingsInWork() {
    const auto& mat = common::Materials;
    ColumnShearSettings s;
    s.DesignMethod = mat.DesignMethod;
    s.ConcreteCodeIndex = mat.DesignCodeIndex;
    s.SeismicCodeIndex = mat.SeismicCodeIndex;
    s.HighDuctility = model::Model.HighDuctility;
    s.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const std::int32_t tieClass = mat.CurrentStirrupClass > 0 ? mat.CurrentStirrupClass : mat.CurrentSteelClass;
    s.fyk = common::SteelStrength(tieClass);
    s.SteelFactor = std::max(mat.SteelMaterialFactor, 1e-6f);
    s.ConcreteFactor = std::max(common::MaterialFactor(3), 1e-6f);
    s.TensionFactor = std::max(common::MaterialFactor(5), 1e-6f);
    s.Cover = ColumnRun.Ties.Cover;
    s.WallMinWebRatio = MemberBars.Options.WebSteelRatio;
    s.ConcreteTensionRuleOption = ColumnRun.ConcreteTensionRuleOption;
    s.ConfinementShapeMask = ColumnRun.Ties.ConfinementShapeMask;
    s.Phi = ShearStrengthFactor();
    return s;
}

engineering::ColumnShearInput ColumnShearInputOf(std::int32_t member, std::int32_t shape, const C& col, const R& rec,
                                                 const ColumnShearSettings& s) {
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    const MemberTableValues table = MemberTableValuesOf(member);
    engineering::ColumnShearInput in;
    in.Shape = shape;
    in.SideB = e.SizeX;
    in.SideH = e.SizeY;
    in.WallSection = WallDirectionCode(col);
    in.PanelEndCount = model::PanelEndCountOf(member);
    in.Height = table.TopLevel - table.BottomLevel;
    in.GravityAxialForce = rec.Get(R::CaseAxialForceX(1));
    in.SeismicAxialForceX = rec.Get(R::CaseAxialForceX(2));
    in.SeismicAxialForceY = rec.Get(R::CaseAxialForceY(2));
    in.DesignMethod = s.DesignMethod;
    in.ConcreteCodeIndex = s.ConcreteCodeIndex;
    in.SeismicCodeIndex = s.SeismicCodeIndex;
    in.HighDuctility = s.HighDuctility;
    in.fck = s.fck;
    in.fyk = s.fyk;
    in.SteelFactor = s.SteelFactor;
    in.ConcreteFactor = s.ConcreteFactor;
    in.TensionFactor = s.TensionFactor;
    in.Cover = s.Cover;
    in.WallMinWebRatio = s.WallMinWebRatio;
    in.ConcreteTensionRuleOption = s.ConcreteTensionRuleOption;
    in.ConfinementShapeMask = s.ConfinementShapeMask;
    in.Phi = s.Phi;
    return in;
}

namespace {

// The step after the shear design `r` of inputs `in`: its demand into the
// records.
void ColumnShearTiesOf(std::int32_t member, std::int32_t mode, const ShearTiesInput& in,
                       const engineering::ColumnShearResult& r, R& rec);

}  // namespace

void ColumnShearText(std::int32_t member, std::int32_t, std::int32_t number, std::int32_t mode, R& rec) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(member) || !rt::Files.IsOpen(model::ColumnFileNo)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    // A plan position without a section shape has no column to check.
    if (ColumnShapeKindOf(member) == 0) return;
    const std::int32_t shape = ColumnSectionKindOf(member);
    if (shape != 3 && e.SizeX <= 0 && e.SizeY <= 0) return;
    C& col = MemberBars.Column;
    rt::Get(model::ColumnFileNo, member, col);

    const ColumnShearSettings settings = ColumnShearSettingsInWork();
    // A polygon's inputs load its outline into the work polygon: its design
    // is not kept.
    KeptShearDesign* const keep =
        mode == 0 && shape != 3 && KeptColumnAnswers::Keeping() ? &KeptShearDesignOf(member) : nullptr;
    float axial[3] = {};
    const std::int16_t wallDirection = col.Get(C::WallDirection);
    if (keep) AxialForcesOf(rec, axial);
    if (!keep || !SameShearDesignInputs(*keep, col, wallDirection, axial, settings)) {
        const engineering::ShearDemand v =
            keep ? KeptShearDemandOf(member, col, ShearDemandInputsOf(col)) : ColumnShearDemandOf(member, col);
        engineering::ColumnShearInput in = ColumnShearInputOf(member, shape, col, rec, settings);
        if (shape == 3) PolygonSection(member, in);
        if (mode == 1) {
            DrawColumnShearCheck(member, number, in, v, rec);
            return;
        }
        if (!keep) {
            ColumnShearTiesOf(member, mode, ShearTiesInputOf(in), engineering::ColumnShearDesign(in, v), rec);
            return;
        }
        keep->run = 0;
        keep->result = engineering::ColumnShearDesign(in, v);
        keep->ties = ShearTiesInputOf(in);
        keep->wallDirection = wallDirection;
        std::memcpy(keep->axialForces, axial, sizeof axial);
        keep->settings = settings;
        std::uint8_t* to = keep->demandBytes;
        for (const RecordBytes& r : ShearDemandReads) {
            std::memcpy(to, col.data() + r.offset, r.size);
            to += r.size;
        }
        keep->run = KeptColumnAnswers::Run();
    }
    ColumnShearTiesOf(member, mode, keep->ties, keep->result, rec);
}

namespace {

void ColumnShearTiesOf(std::int32_t member, std::int32_t mode, const ShearTiesInput& in,
                       const engineering::ColumnShearResult& r, R& rec) {
    C& col = MemberBars.Column;
    const auto& mat = common::Materials;

    ColumnRunWork.SectionArea = r.SectionArea;
    rec.Set(R::ShearSteelArea, r.DesignCheckValue);
    // The confinement demand goes to the tie design where the code asks for
    // the leg layout (F); the tie step lays out the legs for it in the
    // column's own records.
    const std::int32_t code = mat.SeismicCodeIndex;
    const bool F = ColumnRun.Ties.ModernSeismicCode == 1 || code == 5 || code == 3;
    const bool rectangular = in.Shape == 1;
    const bool polygonal = in.Shape == 3;
    // A column designed ahead up to its cases has its records put back
    // after, and reads its ".COL" record from the file no more before (the
    // ".SMX" record is: a second tie step reads what the first wrote): the
    // step's writes of it are the walk's design's.
    const bool writeColumn = !DesigningAhead();
    // The member's ".COL" record as the steps write it: the record read
    // above, which only these steps write, with the demand they give it (the
    // tie requirement and check read it and write no ".COL" record, so the
    // record in work is the one written).
    auto setDemand = [&](double v) { col.Set(C::TieAreaDemand, v); };
    // The tie step writes the ".COL" record at its end when it is `last`;
    // otherwise the caller writes it at once after (nothing reads it
    // between).
    auto tieStep = [&](bool last) {
        setDemand(0);
        if (rectangular && F && mode == 0 && rt::Files.IsOpen(model::VerticalRebarFileNo) &&
            member <= rt::LOF(model::VerticalRebarFileNo) / static_cast<long long>(R::Size)) {
            R rec2;
            rt::Get(model::VerticalRebarFileNo, member, rec2);
            if (rec2.Get(R::ShearSteelArea) == 0) rec2.Set(R::ShearSteelArea, r.DesignCheckValue);
            // The leg counts of the requirement are not used here: the
            // cross-tie check asks the same requirement of the second
            // buffer, which stores the same spacings whether or not it was
            // asked before (see SameTiesAskedTwice in the tests).
            ColumnTieCheck(member, col, rec2, 1);
            setDemand(r.ConfinementRatio);
            rt::Put(model::VerticalRebarFileNo, member, rec2);
            rec.Set(R::ExtraLegsX, rec2.Get(R::ExtraLegsX));
            rec.Set(R::ExtraLegsY, rec2.Get(R::ExtraLegsY));
            // A column designed ahead leaves out its design pass's shear
            // step, whose tie step would have filled in these spacings in the
            // file before its bar design read the record (the check fills in
            // the same ones again here, leaves all else it writes to the
            // lines above, and no other field of the record differs).
            if (DesigningAhead()) {
                rec.Set(R::TieSpacingConfined, rec2.Get(R::TieSpacingConfined));
                rec.Set(R::TieSpacing, rec2.Get(R::TieSpacing));
            }
        }
        if (last && writeColumn) rt::Put(model::ColumnFileNo, member, col);
    };
    // A polygonal column with an equivalent rectangle keeps its confinement
    // ratio for its ties.
    auto polygonTieStep = [&] {
        setDemand(0);
        if (F && mode == 0 && col.Get(C::WallDirection) == 0 && rt::Files.IsOpen(model::VerticalRebarFileNo) &&
            member <= rt::LOF(model::VerticalRebarFileNo) / static_cast<long long>(R::Size)) {
            R rec2;
            rt::Get(model::VerticalRebarFileNo, member, rec2);
            if (rec2.Get(R::ShearSteelArea) == 0) rec2.Set(R::ShearSteelArea, r.DesignCheckValue);
            if (col.Get(C::PolygonDepthX) > 0 && col.Get(C::PolygonWidthX) > 0) {
                setDemand(r.ConfinementRatio);
                rt::Put(model::VerticalRebarFileNo, member, rec2);
            }
        }
    };
    if (r.ConfinementRan) {
        setDemand(0);
        if (mode == 0 && F && rectangular) tieStep(false);
        if (mode == 0 && F && polygonal && model::PolygonColumnConfinementCheck(ColumnRun.Ties.ConfinementShapeMask)) polygonTieStep();
        if (col.Get(C::TieAreaDemand) == 0) setDemand(r.MinRatio);
        if (writeColumn) rt::Put(model::ColumnFileNo, member, col);
    }
    // A column at the ends of wall panels keeps no confinement ratio of its
    // own: its ties are laid out for its shear ratio.
    if (in.DesignMethod == 1 && rectangular && in.WallSection == 0 && in.PanelEndCount > 0) tieStep(true);
}

}  // namespace

}  // namespace virmon
