/*
 * Works out the strengths of every member for the capacity run: two moment and axial force curves
 * per column, written to ".CAP", and the entries of the column, wall and beam capacity tables in
 * memory. PrepareColumnCapacityRecords loads the inputs and members, and
 * WriteColumnCapacityRecords then goes through columns, walls and beams in that order. The section
 * routines hand over much of their data through shared state (material factors, work buffers, the
 * bar layout, the current polygon and the current beam chain), so the order of calls inside each
 * member matters. Beam end moments are also summed into the joint moment table.
 */
#include "virmon/capacity/column_capacity_records.h"

#include "engineering/capacity/beam_section_capacity.h"
#include "engineering/capacity/column_stiffness_shares.h"
#include "engineering/capacity/confinement_flags.h"
#include "engineering/capacity/curve_point_selection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_resistance_table.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/column_run.h"
#include "virmon/risk/beam_capacity.h"
#include "virmon/risk/panel_capacity_terms.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon {

namespace {

using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using CAP = model::ColumnCapacityRecord;
using model::CapacityValue;


// The stored points of a rectangular or circular curve: 1, 5, ..., 33 and 41.
constexpr std::int32_t FixedPoints[10] = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};

// A factor of 1 leaves a strength undivided, so the column curves rest on unreduced material
// strengths.
void UnitMaterialFactors() {
    common::Materials.CurrentConcreteFactor = 1;
    common::Materials.CurrentSteelFactor = 1;
}

// The 41 points the section routines left in their table.
void TakeCapacityTable(CurvePoints& n, CurvePoints& m) {
    // Copied out at once because the next ColumnMomentCapacity call reuses the same table. Element
    // 0 stays zero; the points run from 1 to 41.
    n = {};
    m = {};
    for (int i = 1; i <= 41; ++i) {
        n[static_cast<std::size_t>(i)] = CapacityWork.CapacityTableN[i];
        m[static_cast<std::size_t>(i)] = CapacityWork.CapacityTableM[i];
    }
}

// Curve 1 fills slots 10 to 19 and curve 2 slots 20 to 29. Only the moment takes the assessment
// factor: n = 250000 and m = 3000000 with factor 0.9 are stored as 250 and 27.
void StorePoint(CAP& r, int curve, int k, double n, double m, double factor) {
    r.Set(CAP::CurveAxialForce(10 * curve + k), n / 1000);
    r.Set(CAP::CurveMoment(10 * curve + k), m * factor / 100000);
}

// Slot k takes point FixedPoints[k], so slot 8 holds point 33 and slot 9 jumps to the curve's end
// at 41.
void StoreFixedPoints(CAP& r, int curve, const CurvePoints& n, const CurvePoints& m, double factor) {
    for (int k = 0; k <= 9; ++k) {
        const std::size_t i = static_cast<std::size_t>(FixedPoints[k]);
        StorePoint(r, curve, k, n[i], m[i], factor);
    }
}

// A polygon section bent one way: the selected points stored, then the
// reverse sense keeps the smaller moment at each inner point's force.
void StorePolygonCurve(CAP& r, int curve, std::int32_t c, int sense, double factor) {
    // Sense 1 asks for the variants -1 and -2, sense 3 for -3 and -4, so each stored curve covers
    // both directions of bending about one axis.
    double unused = 0;
    ColumnMomentCapacity(c, -sense, 0, unused);
    CurvePoints U{}, Vm{};
    TakeCapacityTable(U, Vm);
    // The points are picked from the first direction only; the reverse one is read at the same
    // forces, so that the two moments can be compared.
    const std::array<std::int32_t, 10> L = SelectCurvePoints(U, Vm);
    for (int k = 0; k <= 9; ++k)
        StorePoint(r, curve, k, U[static_cast<std::size_t>(L[static_cast<std::size_t>(k)])],
                   Vm[static_cast<std::size_t>(L[static_cast<std::size_t>(k)])], factor);
    ColumnMomentCapacity(c, -(sense + 1), 0, unused);
    CurvePoints U2{}, V2{};
    TakeCapacityTable(U2, V2);
    // Slots 0 and 9, the two ends of the curve, keep the first direction's values.
    for (int k = 1; k <= 8; ++k) {
        // The stored force was divided by 1000 and is scaled back to match the units of U2.
        const float N = static_cast<float>(r.Get(CAP::CurveAxialForce(10 * curve + k)) * 1000.0);
        double M = 0;
        // Where the reverse curve gives no moment at this force, the stored one stands.
        if (!engineering::CurveMomentAtForce(U2, V2, N, M)) continue;
        // Takes the same factor and scale as StorePoint, or the comparison would mix units. A
        // stored 27 against a reverse 24 becomes 24.
        const float stored = static_cast<float>(M * factor / 100000);
        if (stored < r.Get(CAP::CurveMoment(10 * curve + k))) r.Set(CAP::CurveMoment(10 * curve + k), stored);
    }
}

// The stiffness terms of a column: a kind below 3 by its table sizes, any
// other by the polygon outline of its polygon column entry.
engineering::ColumnStiffnessTerms TermsOf(std::int32_t c) {
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    const std::int32_t kind = ColumnKindOf(c);
    if (kind != 3) return engineering::ColumnSectionStiffnessTerms(kind, e.SizeX, e.SizeY, ColumnAngleOf(c), engineering::ScreenStiffnessRules);
    // Polygon columns are numbered after the ordinary ones: with 12 ordinary columns, column 14 is
    // polygon entry 2. An entry outside the table falls back to outline tag 0.
    const std::int32_t p = c - CapacityRun.In.OrdinaryColumnCount;
    common::LoadElementPolygon(model::Model.PolygonColumnTable.InRange(p) ? model::Model.PolygonColumnTable[p].OutlineTag : 0);
    common::PolygonExtents();
    // The first axis bends across the section's x extent, as b³h / 12 does.
    float area = 0, iy = 0, ix = 0, aux = 0;
    common::PolygonAreaCentroid(area, iy, ix, aux);
    return engineering::PolygonStiffnessTerms(area, iy, ix);
}

// A material number outside the table gives a modulus of 0.
double ModulusOf(std::int32_t c) {
    const std::int32_t mat = model::Model.ColumnTable[c].MaterialNumber;
    return model::Model.MaterialTable.InRange(mat) ? model::Model.MaterialTable[mat].ElasticModulus : 0;
}

double HeightOf(std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::Height); }

void SetShares(CR& e, const engineering::ColumnPairShares& s) {
    e.Set(CR::AxialShare, s.Axial);
    e.Set(CR::BendingShareX, s.BendingX);
    e.Set(CR::BendingShareY, s.BendingY);
}

}  // namespace

// Sets the part of axial force and bending that each column of a linked pair carries. One call
// writes both entries of the pair, its own and the linked column's; a column without a link gets
// the default shares.
void ColumnStiffnessShares(std::int32_t c) {
    CR& e = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    const std::int32_t L = CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::LinkedMember);
    if (L <= 0) {
        SetShares(e, engineering::ColumnPairShares{});
        return;
    }
    // A linked polygon column leaves its entry alone here; its shares are written by the call for
    // an ordinary column that links to it.
    if (ColumnKindOf(c) >= 3) return;
    // Checked before the linked number is used as an index into the member and capacity tables.
    if (L > CapacityRun.In.ColumnCount) rt::Raise(rt::ErrSubscript);
    engineering::ColumnPairShares own, linked;
    engineering::ColumnPairStiffnessShares(TermsOf(c), ModulusOf(c), HeightOf(c), TermsOf(L), ModulusOf(L), HeightOf(L), own, linked);
    SetShares(e, own);
    SetShares(Capacity.ColumnEndCapacities[static_cast<std::size_t>(L)], linked);
}

namespace {

// Builds one column's ".CAP" record and sets its confinement flag and stiffness shares. The bars
// come from the design or from the survey, depending on mode and material number, and each kind of
// section has its own way to the same ten points per curve.
void ColumnRecordOf(std::int32_t c, std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ColumnEntry& entry = model::Model.ColumnTable[c];
    const std::int32_t mat = entry.MaterialNumber;
    common::SetElementMaterial(mat);
    UnitMaterialFactors();
    const std::int32_t pos = CapacityRun.ColumnPosition[static_cast<std::size_t>(c)];
    model::RecordWorkBuffers& w = model::WorkBuffers;
    // The shared buffers are loaded with this column before the bar routines run, and the later
    // steps read the rebar from there.
    w.Vertical[0] = CapacityRun.Columns[static_cast<std::size_t>(c)];
    rt::Get(model::VerticalRebarFileNo, c, w.Rebar[0]);
    // In mode 0 every column counts as designed, in mode 1 every one as existing, and in mode 2
    // only those with material number 0 as designed.
    const bool own = mode == 0 || (mode == 2 && mat == 0);
    double factor = own ? 1.0 : in.KnowledgeLevelFactor;
    // With a knowledge factor of 0.9 and a lap factor of 0.8, an existing column gets 0.9 in mode
    // 1 but 0.9 * 0.8 = 0.72 in a retrofit project, provided the existing-building option is on.
    if (mode == 2 && in.ExistingBuildingOption == 1 && mat > 0) factor *= in.LapLengthCapacityFactor;
    const std::int32_t kind = ColumnKindOf(c);
    const bool existing = !own;
    CAP r;
    // Comes before the section branches, because the circular one takes its bar count and diameter
    // from the rebar buffer. Polygon columns make their own call further down, under their polygon
    // number.
    if (kind <= 2 && existing) {
        int k = 1;
        model::UseExistingRebar(k, c, 0);
    }
    if (kind <= 1) {
        ColumnDesignBarLayout(pos, c, 0);
        CurvePoints n1{}, m1{}, n2{}, m2{};
        ColumnResistanceTable(c, entry.SizeX, entry.SizeY, 0, 0, 0, ColumnBars.BarCount(), n1, m1, -1);
        // The sizes change places for the second curve, which describes bending about the other
        // axis.
        ColumnResistanceTable(c, entry.SizeY, entry.SizeX, 0, 0, 0, ColumnBars.BarCount(), n2, m2, -2);
        StoreFixedPoints(r, 1, n1, m1, factor);
        StoreFixedPoints(r, 2, n2, m2, factor);
    } else if (kind == 2) {
        const std::int32_t bars = w.Rebar[0].Get(VR::MainBarCount);
        const double diameter = w.Rebar[0].Get(VR::MainBarDiameter);
        // A depth more than 10 cm under the diameter is the hole of a hollow section.
        const double inner = entry.SizeY > 0 && entry.SizeX > entry.SizeY + 10 ? entry.SizeY / 2.0 : 0.0;
        // The whole curve of the section's bars, from pure compression to
        // the pure-tension end, at the assessment's strengths.
        const engineering::InteractionCurve curve = CircularColumnCurve(c, entry.SizeX / 2.0, inner, bars, diameter, 1);
        CurvePoints n{}, m{};
        for (std::size_t i = 1; i <= 41; ++i) {
            n[i] = curve.N[i];
            m[i] = curve.M[i];
        }
        // A circular section bends alike about both axes, so one curve serves for both.
        StoreFixedPoints(r, 1, n, m, factor);
        StoreFixedPoints(r, 2, n, m, factor);
    } else {
        const std::int32_t p = c - in.OrdinaryColumnCount;
        common::LoadElementPolygon(model::Model.PolygonColumnTable.InRange(p) ? model::Model.PolygonColumnTable[p].OutlineTag : 0);
        common::PolygonExtents();
        // An existing column stands on its surveyed bar lines, a new one
        // (and an existing one the survey does not name) on its designed
        // ".PMX" lines; the outline stays in the column's own frame.
        if (existing) {
            // The survey is addressed by polygon number p here, not by column number c as for the
            // other kinds.
            int k = 2;
            model::UseExistingRebar(k, p, 0);
            SetExistingColumnBarLines(w.Vertical[0].Get(V::WallDirection));
        }
        if (!existing || ColumnBars.BarLineCount() == 0) {
            std::string summary;
            LoadColumnBars(c, summary);
        }
        // Runs once the bar lines are final, whether they came from the survey or from the
        // designed bars.
        SectionBarsFromColumnBars();
        float area = 0, iy = 0, ix = 0, pxy = 0;
        common::PolygonAreaCentroid(area, iy, ix, pxy);
        CapacityWork.SectionArea = area;
        // The crossing of names is intended: as in TermsOf, the first axis takes iy and the second
        // ix.
        CapacityWork.SectionInertiaX = iy;
        CapacityWork.SectionInertiaY = ix;
        StorePolygonCurve(r, 1, c, 1, factor);
        StorePolygonCurve(r, 2, c, 3, factor);
        bool special = false;
        for (const ColumnBarLine& line : ColumnBars.BarLines) special = special || line.Diameter > 100;
        // Changes only the work buffer, not the rebar file. The value is picked up by the
        // confinement flag below, so this has to come before it.
        if (w.Vertical[0].Get(V::WallDirection) > 0 && special) w.Rebar[0].Set(VR::TieSpacingConfined, std::int16_t{10});
    }
    r.Set(CAP::CapacityHead, 1.0f);
    rt::Put(model::ColumnCapacityFileNo, c, r);

    const VR& rebar = w.Rebar[0];
    const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    const bool wallLike = rec.Get(V::WallDirection) > 0 || rec.Get(V::PanelLink) > 0;
    const double d = std::min(entry.SizeX, entry.SizeY);
    // Reads the tie spacings from the work buffer, after the survey and the step for polygon walls
    // have had their chance to change them.
    Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Set(
        CR::ConfinementFlag, ColumnConfinementFlag(kind, wallLike, rec.Get(V::CriticalHeightMark) > 0,
                                                   rebar.Get(VR::TieSpacingConfined), rebar.Get(VR::TieSpacing), d));
    ColumnStiffnessShares(c);
}

// Takes each wall's four case terms from the panel table, which is rebuilt here with an unused
// element 0 so that wall numbers index it directly. Cases count from 1 and the terms from 0, so
// case 1 reads Term[0]. The axial capacities are set to zero.
void WallEntries(std::int32_t mode) {
    const std::int32_t n = CapacityRun.In.WallCount;
    PanelCapacityTable.assign(static_cast<std::size_t>(n) + 1, PanelCapacityEntry{});
    std::int32_t work = 0;
    for (std::int32_t w = 1; w <= n; ++w) {
        PanelCapacityTerms(w, work, mode);
        const PanelCapacityEntry& p = PanelCapacityTable[static_cast<std::size_t>(w)];
        WR& e = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        for (int c = 1; c <= 4; ++c) {
            e.Set(CapacityValue(WR::CapacityMoment, c), p.Term[c - 1]);
            e.Set(CapacityValue(WR::CapacityAxial, c), 0.0f);
        }
        e.Set(WR::DirectionCos, p.AbsCos);
        e.Set(WR::DirectionSin, p.AbsSin);
        e.Set(WR::ConfinementFlag, p.CloseTies);
    }
}

// Fills one beam's entry with end moments and shears for four cases. The geometry and end
// conditions come from the whole chain the beam belongs to, from the start of its first beam to
// the end of its last, while the section and bars are the beam's own.
void BeamEntry(std::int32_t b, std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    const B& rec = CapacityRun.Beams[static_cast<std::size_t>(b)];
    const model::BeamEntry& entry = model::Model.BeamTable[b];
    const std::int32_t mat = entry.MaterialNumber;
    common::SetElementMaterial(mat);
    const bool own = mode == 0 || (mode == 2 && mat == 0);
    const double factor = own ? 1.0 : in.KnowledgeLevelFactor;
    // A beam tied to a panel record gets no values here; its entry stays as it was.
    if (rec.Get(B::PanelRecord) != 0) return;
    double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0, Ln = 0;
    std::int16_t bw16 = 0, h1i = 0, h2i = 0, col1 = 0, col2 = 0;
    // Besides its output arguments, this call leaves the chain limits in BeamLine and the bars in
    // the rebar buffer, both read just below.
    BeamCapacity(b, own ? 0 : 1, bottom1, top1, bottom2, top2, Ln, bw16, h1i, h2i, col1, col2);
    std::int32_t F = BeamLine.ChainFirst, L = BeamLine.ChainLast;
    // An unusable chain is replaced by the beam alone, also in BeamLine, so that later readers see
    // the same limits.
    if (F > L || F < 1 || L > in.BeamCount) {
        F = L = b;
        BeamLine.ChainFirst = BeamLine.ChainLast = b;
    }
    BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
    const model::BeamRebarRecord& rebar = model::WorkBuffers.BeamRebar[0];
    e.Set(BR::ConfinementFlag,
          BeamConfinementFlag(rebar.Get(model::BeamRebarRecord::StirrupSpacing2), rebar.Get(model::BeamRebarRecord::StirrupSpacing)));
    // Keeps a zero or tiny span away from the end terms.
    if (Ln < 0.11) Ln = 0.1;
    const B& first = CapacityRun.Beams[static_cast<std::size_t>(F)];
    const B& last = CapacityRun.Beams[static_cast<std::size_t>(L)];
    const std::int32_t j1 = first.Get(B::StartNode), j2 = last.Get(B::EndNode);
    double a1 = first.Get(B::StartSupportInner), a2 = last.Get(B::EndSupportInner);
    const model::BeamEntry& fe = model::Model.BeamTable[F];
    const model::BeamEntry& le = model::Model.BeamTable[L];
    const double x1 = common::AxisCrossX(entry.LineAxis, fe.StartAxis), x2 = common::AxisCrossX(entry.LineAxis, le.EndAxis);
    const double y1 = common::AxisCrossY(entry.LineAxis, fe.StartAxis), y2 = common::AxisCrossY(entry.LineAxis, le.EndAxis);
    const double dx = x1 - x2, dy = y1 - y2;
    double Lt = std::sqrt(dx * dx + dy * dy);
    // Prevents a division by zero when both ends fall on one point; both direction shares then
    // come out as 0.
    if (Lt == 0) Lt = 0.1;
    // Uses the support lengths before they may be zeroed further down, so the flange width rests
    // on the clear length in every case. With dx = 3, dy = 4 and supports of 0.25 each, Lt is 5,
    // Lc is 4.5, and the shares are 0.6 and 0.8.
    const double Lc = Lt - a1 - a2;
    const double cx = std::fabs(dx / Lt), cy = std::fabs(dy / Lt);
    const BeamFlanges fl = BeamEffectiveFlanges(b, entry.LineAxis / 1000, Lc, first.Get(B::LeftSlab), first.Get(B::RightSlab),
                                                first.Get(B::EndCondition));
    // A slab with a level above 0 adds no flange: bw 25 with overhangs of 40 and 30, the second
    // slab raised, gives a width of 65.
    const double o1 = fl.SlabLevel1 > 0 ? 0 : fl.Overhang1, o2 = fl.SlabLevel2 > 0 ? 0 : fl.Overhang2;
    const double bw = bw16;
    double beff = bw + o1 + o2;
    const double hf = std::max(fl.Thickness1, fl.Thickness2);
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    if (corrosion + in.BeamRebarLossPercent > 0 && in.ExistingBuildingOption == 1 && mat != 0) {
        // The two losses multiply: 10 percent corrosion and 5 percent bar loss leave 0.9 * 0.95 =
        // 0.855 of the steel. The reduced areas also enter the balanced ratios at the end.
        const double k = (1 - corrosion / 100) * (1 - in.BeamRebarLossPercent / 100);
        top1 *= k;
        top2 *= k;
        bottom1 *= k;
        bottom2 *= k;
    }
    const double cover = in.ConcreteCover;
    double none = 0;
    // Flange width and steel areas are passed by reference and may come back changed. That is why
    // none is reset for each use and the second end gets its own beff2.
    auto capacity = [&](double h, double flangeT, double& flangeW, double& tension, double& compression) {
        return engineering::BeamEndMomentCapacity(mat, bw, h, flangeT, flangeW, tension, compression, cover,
                                                  engineering::ViewerBeamEndCap) *
               factor;
    };
    // Hogging puts the top bars in tension and counts no flange; sagging puts the bottom bars in
    // tension and uses the slab width.
    double M1n = capacity(h1i, 0, none = 0, top1, bottom1);
    double M1p = capacity(h1i, hf, beff, bottom1, top1);
    double M2n = capacity(h2i, 0, none = 0, top2, bottom2);
    double beff2 = bw + o1 + o2;
    double M2p = capacity(h2i, hf, beff2, bottom2, top2);
    // Without the rigid zone check, the moments are not carried over any end length.
    if (in.RigidZoneBeamCheck == 0) a1 = a2 = 0;
    // A pinned end (end code -1) keeps no rigid end zone but still takes its section's moments.
    if (first.Get(B::StartColumn) == 0 || first.Get(B::EndCondition) > 2 || fe.V10 == -1) a1 = 0;
    if (last.Get(B::EndColumn) == 0 || last.Get(B::EndCondition) > 2 || le.V11 == -1) a2 = 0;
    e.Set(BR::SpanLength, Ln);
    e.Set(BR::ChainLastBeam, static_cast<std::int16_t>(L));
    e.Set(BR::EndLength1, a1);
    e.Set(BR::EndLength2, a2);
    e.Set(BR::ShareX, cx);
    e.Set(BR::ShareY, cy);
    e.Set(BR::MomentTerm1, M1n);
    e.Set(BR::MomentTerm2, M1p);
    e.Set(BR::MomentTerm3, M2n);
    e.Set(BR::MomentTerm4, M2p);
    // Zeroed only after the section moments were stored as MomentTerm1 to 4: the entry keeps what
    // the section can bear, while an end without a column, or with an end condition above 2, adds
    // nothing to the case terms.
    if (first.Get(B::StartColumn) == 0 || first.Get(B::EndCondition) > 2) M1n = M1p = 0;
    if (last.Get(B::EndColumn) == 0 || last.Get(B::EndCondition) > 2) M2n = M2p = 0;
    const BeamChainCaseTerms terms = BeamChainEndTerms(M1n, M1p, M2n, M2p, a1, a2, Ln, cx, cy);
    auto& jb = JointMoments.JointBeamMomentTable;
    for (int c = 1; c <= 4; ++c) {
        e.Set(CapacityValue(BR::CapacityMomentLeft, c), terms.End1[c]);
        e.Set(CapacityValue(BR::CapacityMomentRight, c), terms.End2[c]);
        e.Set(CapacityValue(BR::CapacityShear, c), terms.Shear[c]);
        // Slots 5 to 8 of a joint add up the beams meeting there, so the table must start from
        // zero. Only the chain's end beams add: in a chain from 4 to 6, beam 4 adds at the start
        // node, beam 6 at the end node and beam 5 nowhere. A chain of one beam adds at both.
        if (j1 > 0 && col1 > 0 && b == F) jb[j1][static_cast<std::size_t>(4 + c)] += e.Get(CapacityValue(BR::CapacityMomentLeft, c));
        if (j2 > 0 && col2 > 0 && b == L) jb[j2][static_cast<std::size_t>(4 + c)] += e.Get(CapacityValue(BR::CapacityMomentRight, c));
    }
    const common::MaterialState& m = common::Materials;
    const double fck = m.ConcreteClassStrength[m.CurrentConcreteClass];
    // A factor of zero gives a design strength of 0 instead of a division by zero.
    const double fcd = m.CurrentConcreteFactor != 0 ? fck / m.CurrentConcreteFactor : 0;
    const double fyd = m.CurrentSteelFactor != 0 ? m.SteelClassStrength[m.CurrentSteelClass] / m.CurrentSteelFactor : 0;
    e.Set(BR::BalancedRatio1, BalancedRatio(top1, bottom1, bw, h1i, fck, fcd, fyd));
    e.Set(BR::BalancedRatio2, BalancedRatio(top2, bottom2, bw, h2i, fck, fcd, fyd));
}

}  // namespace

// Must run before WriteColumnCapacityRecords, which indexes the loaded members and the capacity
// tables by member number.
void PrepareColumnCapacityRecords() {
    LoadCapacityInputs();
    ReadCapacityMembers();
    RecreateCapacityTables();
}

void WriteColumnCapacityRecords(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    // The file number may still be in use from an earlier run, so it is closed before being opened
    // with the record length of CAP. Record c belongs to column c.
    rt::Close(model::ColumnCapacityFileNo);
    rt::Open(model::ColumnCapacityFileNo, model::ResultPath(model::Paths.ProjectBasePath, ".CAP"), rt::OpenMode::Random,
             static_cast<int>(CAP::size()));
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) ColumnRecordOf(c, mode);
    // A second loop, because ColumnRecordOf sets each column's own flag and would overwrite one
    // passed on earlier to a higher-numbered column. The flag is only ever raised: 1 on the
    // polygon column and 0 on its partner gives 1 on both, while the reverse changes nothing.
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const std::int32_t L = CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::LinkedMember);
        if (ColumnKindOf(c) != 3 || L <= 0 || L > in.ColumnCount) continue;
        CR& own = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
        CR& linked = Capacity.ColumnEndCapacities[static_cast<std::size_t>(L)];
        if (linked.Get(CR::ConfinementFlag) < own.Get(CR::ConfinementFlag))
            linked.Set(CR::ConfinementFlag, own.Get(CR::ConfinementFlag));
    }
    WallEntries(mode);
    for (std::int32_t b = 1; b <= in.BeamCount; ++b) BeamEntry(b, mode);
}

}  // namespace virmon
