// Design forces of a column: the least-axial seismic pairs and the
// envelope over the user load combinations, written into its ".SMX" record.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/helpers/materials_state.h"
#include "engineering/design/column_seismic_pair.h"
#include "engineering/design/section_tie_legs.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/prefetch.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/model_fields.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "model/settings/options_file.h"
#include "virmon/design/member_bars.h"
#include "model/settings/option_flags.h"

namespace virmon {

ColumnRunOptions ColumnRun;
ColumnRunState ColumnRunWork;

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// The seismic combination values of the run with the live-load reduction
// of the member in `col`.
engineering::SeismicCaseSettings SeismicSettingsOf(const C& col) {
    engineering::SeismicCaseSettings s = ColumnRun.Seismic;
    s.LiveReduction = LiveLoadReductionFactor(col, 2);
    return s;
}

// The pairs read the axial forces, the end moments and the shears of every
// case (one run of bytes), the live-load participation and the rigid end
// zones (ColumnCaseForcesFromRecord, SectionReductionFactor).
static_assert(C::TopMomentX.offset == C::AxialForce.offset + 88 && C::BottomMomentX.offset == C::TopMomentX.offset + 88 &&
              C::TopMomentY.offset == C::BottomMomentX.offset + 88 &&
              C::BottomMomentY.offset == C::TopMomentY.offset + 88 && C::ShearX.offset == C::BottomMomentY.offset + 88);
static_assert(C::RigidZoneY.offset == C::RigidZoneX.offset + 2);
constexpr std::size_t ForceBytes = C::ShearY.offset + 88 - C::AxialForce.offset;
struct ByteRange {
    std::size_t offset, n;
};
constexpr ByteRange PairRanges[] = {
    {C::AxialForce.offset, ForceBytes}, {C::LiveLoadPermille.offset, 2}, {C::RigidZoneX.offset, 4}};
constexpr std::size_t PairInputBytes = ForceBytes + 2 + 4;

// The least-axial seismic pairs worked out from a member record, which is
// all they read that a run changes (the run's seismic settings and the
// options stay as they are through a run). While a run keeps them, the
// walk takes the pairs its design ahead worked out; they are found by the
// column in work, two records a place (a column sharing forces is designed
// again with other forces). A place holds only the bytes of the record the
// pairs read, one range after the other: the walk compares them a batch
// after its design ahead kept them, so the fewer lines they take the better.
struct KeptPairs {
    std::uint32_t run = 0;
    bool filled = false;
    std::uint8_t in[PairInputBytes];
    std::int32_t status1 = 0, status2 = 0;
    double N1 = 0, M1 = 0, N2 = 0, M2 = 0;
};
constexpr std::size_t PairPlaces = 1024, PairWays = 2;
std::vector<KeptPairs> keptPairs;
std::vector<std::uint8_t> nextPairWay;

bool SamePairInputs(const std::uint8_t (&kept)[PairInputBytes], const C& col) {
    const std::uint8_t* at = kept;
    for (const ByteRange& r : PairRanges) {
        if (std::memcmp(at, col.data() + r.offset, r.n) != 0) return false;
        at += r.n;
    }
    return true;
}

std::int32_t PositionShape(std::int32_t position) {
    return position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 0;
}

}  // namespace

std::int32_t ColumnStoreyDivisor() {
    const std::int32_t d = model::Model.ColumnDivisor;
    return d > 0 ? d : 1000;
}

engineering::ColumnCaseForces ColumnCaseForcesOf(const model::VerticalMemberRecord& rec) {
    return engineering::ColumnCaseForcesFromRecord(rec);
}

void PrefetchKeptPairs(std::int32_t member) {
    if (keptPairs.empty()) return;
    const std::size_t place = static_cast<std::size_t>(std::max(member, 0)) % PairPlaces;
    rt::PrefetchLines(&keptPairs[place * PairWays], PairWays * sizeof(KeptPairs), true);
}

void SectionCapacityXY(std::int32_t& status1, std::int32_t& status2, double& N1, double& M1, double& N2,
                       double& M2) {
    const C& col = MemberBars.Column;
    if (!KeptColumnAnswers::KeepingPairs()) {
        SectionCapacityXYOf(col, status1, status2, N1, M1, N2, M2);
        return;
    }
    if (keptPairs.empty()) {
        keptPairs.resize(PairPlaces * PairWays);
        nextPairWay.assign(PairPlaces, 0);
    }
    const std::size_t place = static_cast<std::size_t>(std::max(ColumnRunWork.ColumnInWork, 0)) % PairPlaces;
    // The way kept last first: the walk asks for the pairs its design ahead
    // kept last at the place, and each way looked at is a line from far
    // away. Two ways that hold the same inputs hold the same pairs.
    const std::size_t newest = (nextPairWay[place] + PairWays - 1) % PairWays;
    for (std::size_t n = 0; n < PairWays; ++n) {
        const KeptPairs& k = keptPairs[place * PairWays + (newest + PairWays - n) % PairWays];
        if (k.filled && k.run == KeptColumnAnswers::Run() && SamePairInputs(k.in, col)) {
            status1 = k.status1;
            status2 = k.status2;
            N1 = k.N1;
            M1 = k.M1;
            N2 = k.N2;
            M2 = k.M2;
            ++ColumnRunWork.PairsTaken;
            return;
        }
    }
    std::uint8_t& next = nextPairWay[place];
    KeptPairs& k = keptPairs[place * PairWays + next];
    next = static_cast<std::uint8_t>((next + 1) % PairWays);
    k.filled = false;
    if (const LeastAxialPairs* ahead = PairsAhead(ColumnRunWork.ColumnInWork, col)) {
        status1 = ahead->status1;
        status2 = ahead->status2;
        N1 = ahead->N1;
        M1 = ahead->M1;
        N2 = ahead->N2;
        M2 = ahead->M2;
    } else {
        SectionCapacityXYOf(col, status1, status2, N1, M1, N2, M2);
    }
    k.run = KeptColumnAnswers::Run();
    std::uint8_t* to = k.in;
    for (const ByteRange& r : PairRanges) {
        std::memcpy(to, col.data() + r.offset, r.n);
        to += r.n;
    }
    k.status1 = status1;
    k.status2 = status2;
    k.N1 = N1;
    k.M1 = M1;
    k.N2 = N2;
    k.M2 = M2;
    k.filled = true;
}

LeastAxialPairs WorkOutLeastAxialPairs(const C& col, const engineering::SeismicCaseSettings& run,
                                       double reductionSwitch) {
    const engineering::ColumnCaseForces f = ColumnCaseForcesOf(col);
    engineering::SeismicCaseSettings s = run;
    s.LiveReduction = LiveLoadReductionFactor(col, 2, reductionSwitch);
    const engineering::GoverningPair x = engineering::GoverningSeismicCase(1, f, s);
    const engineering::GoverningPair y = engineering::GoverningSeismicCase(2, f, s);
    LeastAxialPairs p;
    p.status1 = x.Code;
    p.status2 = y.Code;
    p.N1 = x.N;
    p.M1 = x.M;
    p.N2 = y.N;
    p.M2 = y.M;
    return p;
}

bool SamePairInputs(const C& a, const C& b) {
    for (const ByteRange& r : PairRanges)
        if (std::memcmp(a.data() + r.offset, b.data() + r.offset, r.n) != 0) return false;
    return true;
}

void SectionCapacityXYOf(const C& col, std::int32_t& status1, std::int32_t& status2, double& N1, double& M1,
                         double& N2, double& M2) {
    const LeastAxialPairs p = WorkOutLeastAxialPairs(col, ColumnRun.Seismic, model::Options.Value[25][1]);
    status1 = p.status1;
    status2 = p.status2;
    N1 = p.N1;
    M1 = p.M1;
    N2 = p.N2;
    M2 = p.M2;
}

ColumnSectionValues ColumnSectionValuesOf(std::int32_t column) {
    ColumnSectionValues v;
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return v;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const std::int32_t storey = e.Number / ColumnStoreyDivisor();
    v.Shape = PositionShape(e.Number - storey * ColumnStoreyDivisor());
    constexpr double pi = 3.14159265358979;
    if (v.Shape == 2) {
        const double D = e.SizeX / 100.0;
        v.Moduli = engineering::CircleModuli(D);
        v.B = v.H = D;
        const double hole = engineering::RingInnerDiameter(e.SizeX, e.SizeY);
        v.GrossArea = pi * (static_cast<double>(e.SizeX) * e.SizeX - hole * hole) / 4;
        return v;
    }
    common::WorkPolygonState& w = common::WorkPolygon;
    if (v.Shape == 3) {
        w.WorkPolygonCount = 0;
        const std::int32_t p = column - m.ColumnCount;
        if (p >= 1 && p <= m.PolygonColumnCount) common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
    }
    // A polygon position without an outline of its own is taken by its sides.
    if (v.Shape == 3 && w.WorkPolygonCount >= 4) {
        common::PolygonExtents();
        float area = 0, i1 = 0, i2 = 0, i12 = 0;
        common::PolygonAreaCentroid(area, i1, i2, i12);
        v.B = std::fabs(w.PolygonMaxX - w.PolygonMinX) / 100;
        v.H = std::fabs(w.PolygonMaxY - w.PolygonMinY) / 100;
        v.Moduli = engineering::RectangleModuli(v.B, v.H);
        v.Moduli.Area = area / 10000.0;
        // Second moments come in 10^4 cm^4: m^4 is a further 10^-4.
        const common::PolygonSectionState& sec = common::PolygonSections;
        const double c1 = std::min(sec.SectionCentroidX - w.PolygonMinX, w.PolygonMaxX - sec.SectionCentroidX) / 100;
        const double c2 = std::min(sec.SectionCentroidY - w.PolygonMinY, w.PolygonMaxY - sec.SectionCentroidY) / 100;
        if (c1 > 0) v.Moduli.W1 = i1 / 10000.0 / c1;
        if (c2 > 0) v.Moduli.W2 = i2 / 10000.0 / c2;
        v.GrossArea = area;
        return v;
    }
    v.B = e.SizeX / 100.0;
    v.H = e.SizeY / 100.0;
    v.Moduli = engineering::RectangleModuli(v.B, v.H);
    v.GrossArea = static_cast<double>(e.SizeX) * e.SizeY;
    return v;
}

bool OrthogonalAddOnsApply(std::int32_t column, std::int32_t mask, bool criticalHeightsOpen) {
    using Columns = decltype(model::Model.ColumnTable);
    if (column <= 0 || !Columns::InRange(column) || !criticalHeightsOpen) return false;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t position = e.Number - e.Number / ColumnStoreyDivisor() * ColumnStoreyDivisor();
    const std::int32_t shape = PositionShape(position);
    const double angle = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Angle : 0;
    if (!(e.OrthogonalFlag != 0 || std::fabs(angle) > 5 || model::OrthogonalEffectOnEveryMember(mask))) return false;
    // The section shapes 1 to 3 are the node kinds of the word; a shape below
    // 1 counts as rectangular and the shapes above 3 have no bit.
    return shape > 3 || model::OrthogonalEffectOnSkewedVerticals(mask, std::max<std::int32_t>(shape, 1));
}

void RecomputeColumnDesignForces(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column) || !rt::Files.IsOpen(model::ColumnFileNo) ||
        !rt::Files.IsOpen(model::VerticalRebarFileNo))
        return;
    C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, rec);
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const std::int32_t storey = e.Number / ColumnStoreyDivisor();
    const std::int32_t position = e.Number - storey * ColumnStoreyDivisor();

    const ColumnSectionValues sv = ColumnSectionValuesOf(column);
    const engineering::SectionModuli& sm = sv.Moduli;
    const engineering::ColumnCaseForces f = ColumnCaseForcesOf(col);
    const bool hcrOpen = rt::Files.IsOpen(model::WallCriticalHeightFileNo);

    engineering::EnvelopeSettings s = ColumnRun.Envelope;
    s.LinkedWall = col.Get(C::PanelLink) > 0;
    s.OrthogonalAddOns = OrthogonalAddOnsApply(column, ColumnRun.Seismic.OrthogonalEffectMask, hcrOpen);
    for (int p = 2; p <= 7; ++p) s.LiveReduction[static_cast<std::size_t>(p)] = LiveLoadReductionFactor(col, p);
    engineering::WallHeightRule wall;
    wall.LiveReduction = LiveLoadReductionFactor(col, 2);
    if (ColumnRun.CriticalHeightRuleOption > 0 && hcrOpen) {
        model::WallCriticalHeightRecord hcr;
        if (position >= 1 && position * 16LL <= rt::LOF(model::WallCriticalHeightFileNo)) {
            rt::Get(model::WallCriticalHeightFileNo, position, hcr);
            using H = model::WallCriticalHeightRecord;
            wall.Active = true;
            wall.WallHeight = hcr.Get(H::ZeroMomentHeight);
            wall.CriticalHeight = hcr.Get(H::CriticalHeight);
            wall.BaseMomentX = hcr.Get(H::BaseMomentX);
            wall.BaseMomentY = hcr.Get(H::BaseMomentY);
            // Heights above the rigid base of each direction; the member's
            // foot is its bottom storey's level, else its plan position's.
            const std::int32_t bottom = col.Get(C::BottomStorey);
            const double top = storey >= 0 && storey <= 99 ? m.StoreyTable[storey].Level : 0;
            const double low = bottom > 0 && bottom <= 99 ? m.StoreyTable[bottom].Level
                               : position >= 1 && position <= 10001 ? model::sheetfields::NodeBaseLevel(position)
                                                                    : 0;
            const double baseX = m.SeismicLoadLevel, baseY = m.Setting7_6;
            wall.TopX = top - baseX;
            wall.BottomX = low - baseX;
            wall.TopY = top - baseY;
            wall.BottomY = low - baseY;
        }
    }
    const engineering::SeismicCaseSettings ss = SeismicSettingsOf(col);
    const engineering::GoverningPair lx = engineering::GoverningSeismicCase(1, f, ss);
    const engineering::GoverningPair ly = engineering::GoverningSeismicCase(2, f, ss);
    engineering::DesignForceBlock block =
        engineering::ColumnDesignEnvelope(f, s, sm.Area, sm.W1, sm.W2, wall, lx, ly);
    ColumnRunWork.SectionArea = sv.GrossArea;
    engineering::ApplyMinimumEccentricity(block, col.Get(C::TopMomentX, 1), col.Get(C::TopMomentY, 1), sv.B, sv.H,
                                          ColumnRun.ConcreteTensionRuleOption != 0);

    for (int k = 1; k <= 6; ++k) rec.Set(R::DesignCombinationCode(k), block.Codes[static_cast<std::size_t>(k - 1)]);
    auto put = [&](model::R32 field, double v) { rec.Set(field, static_cast<float>(v)); };
    put(R::CaseAxialForceX(1), block.GravityAxialForce);
    put(R::CaseAxialForceX(2), block.SeismicAxialForceX);
    put(R::CaseAxialForceX(3), block.LeastAxialForceX);
    put(R::CaseMajorMomentX(1), block.GravityMomentX);
    put(R::CaseMajorMomentX(2), block.SeismicMomentX);
    put(R::CaseMajorMomentX(3), block.LeastAxialMomentX);
    put(R::CaseAxialForceY(1), block.GravityAxialForce);
    put(R::CaseAxialForceY(2), block.SeismicAxialForceY);
    put(R::CaseAxialForceY(3), block.LeastAxialForceY);
    put(R::CaseMajorMomentY(1), block.GravityMomentY);
    put(R::CaseMajorMomentY(2), block.SeismicMomentY);
    put(R::CaseMajorMomentY(3), block.LeastAxialMomentY);
    // The face moments of the six design combinations.
    const int slotX[3] = {1, 2, 5}, slotY[3] = {3, 4, 6};
    for (int k = 1; k <= 3; ++k) {
        put(R::CaseMinorMomentX(k), RigidZoneDesignMoment(col, rec, slotX[k - 1], e.BehaviourFactor, 0));
        put(R::CaseMinorMomentY(k), RigidZoneDesignMoment(col, rec, slotY[k - 1], e.BehaviourFactor, 0));
    }
    rt::Put(model::VerticalRebarFileNo, column, rec);
}

}  // namespace virmon
