// The shear demand and capacity of a joint in the two plan directions: the
// column shears above and below, the bars of each beam at the joint with
// those of the beam across it, the bar sums of the beam groups, the demand
// of the yielding bars less the column shear and the capacity by the code.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/materials_state.h"
#include "engineering/joints/joint_across_beam.h"
#include "engineering/joints/joint_beam_bars.h"
#include "engineering/joints/joint_group_steel.h"
#include "engineering/joints/joint_shear_capacity.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

double SmallerShear(const VM& r, int c1, int c2, bool y) {
    const auto field = y ? VM::ShearY : VM::ShearX;
    return std::min({10000.0, std::fabs(static_cast<double>(r.Get(field, c1))), std::fabs(static_cast<double>(r.Get(field, c2)))});
}

// An existing building's member takes its existing bars when it is of an
// existing material, and every member does once the capacity report weighs
// the existing bars or a retrofit.
bool UsesExisting(std::int32_t material) {
    if (model::ExistingJointAssessment(model::Model) != 1) return false;
    return material != 0 || Capacity.AssessmentKind > 1;
}

// A beam at the joint, by the shared test: the beam itself (`across` false)
// or the one across it.
bool BeamUsesExisting(std::int32_t material, bool across) {
    return engineering::JointBeamTakesExistingBars(model::ExistingJointAssessment(model::Model) == 1, material,
                                                   Capacity.AssessmentKind > 1, across, engineering::ViewerJointBarRules);
}

// While the capacity report of the designed bars writes its files, the
// column shears of the joint are the capacity shears of ".GKO".
bool TakesCapacityShears(const JointShearWork& w) {
    return w.Existing && Capacity.CapacityFilesOpen == 1 && Capacity.AssessmentKind == 1;
}

// The larger of each direction's two capacity shears of a column's ".GKO"
// record: X first, then Y.
std::pair<double, double> LargerCapacityShears(std::int32_t column) {
    using CR = model::MemberCapacityRecord;
    CR r;
    rt::Get(model::CapacityColumnFileNo, column, r);
    const auto larger = [&](int d) {
        return std::max(std::fabs(static_cast<double>(r.Get(model::CapacityValue(CR::CapacityShear, d)))),
                        std::fabs(static_cast<double>(r.Get(model::CapacityValue(CR::CapacityShear, d + 1)))));
    };
    return {larger(1), larger(3)};
}

}  // namespace

void JointColumnShears(JointShearWork& w, const VM& col) {
    const std::int32_t above = col.Get(VM::MemberAbove);
    w.X.Vcol = w.Y.Vcol = 0;
    if (above < 1) return;
    if (TakesCapacityShears(w)) {
        const auto [ownX, ownY] = LargerCapacityShears(w.Column);
        const auto [aboveX, aboveY] = LargerCapacityShears(above);
        w.X.Vcol = std::min(ownX, aboveX);
        w.Y.Vcol = std::min(ownY, aboveY);
        return;
    }
    const double vx = SmallerShear(col, 9, 10, false), vy = SmallerShear(col, 11, 12, true);
    VM a;
    rt::Get(model::ColumnFileNo, above, a);
    w.X.Vcol = std::min(vx, SmallerShear(a, 9, 10, false));
    w.Y.Vcol = std::min(vy, SmallerShear(a, 11, 12, true));
}

void JointColumnExistingBars(const JointShearWork& w) {
    if (!UsesExisting(model::Model.ColumnTable[w.Column].MaterialNumber)) return;
    int kind = 1;
    model::UseExistingRebar(kind, w.Column, 0);
}

void JointBarSums(JointShearWork& w) {
    KR& own = model::WorkBuffers.BeamRebar[0];
    KR& across = model::WorkBuffers.BeamRebar[1];
    JointBarSumsOf(
        w, JointShear.Options.NeighbourBarOption, JointShear.Options.BeamYieldOption,
        [&](std::int32_t beam) -> const KR& {
            rt::Get(model::BeamRebarFileNo, beam, own);
            if (BeamUsesExisting(model::Model.BeamTable[beam].MaterialNumber, false)) {
                int kind = 0;
                model::UseExistingRebar(kind, beam, 0);
            }
            return own;
        },
        [&](std::int32_t beam, BR& record) -> const KR& {
            rt::Get(model::BeamFileNo, beam, record);
            rt::Get(model::BeamRebarFileNo, beam, across);
            if (BeamUsesExisting(model::Model.BeamTable[beam].MaterialNumber, true)) {
                int kind = 0;
                model::UseExistingRebar(kind, beam, 1);
            }
            return across;
        });
}

bool JointBarsTakeExistingBars(const JointShearWork& w) {
    if (model::ExistingJointAssessment(model::Model) != 1) {
        // Outside an existing building's assessment no beam takes existing
        // bars: the beams' rows are only checked, as reading their materials
        // checks them, without reading the table's entries.
        for (std::size_t i = 1; i < w.Beams.size(); ++i) {
            const JointShearBeam& b = w.Beams[i];
            static_cast<void>(model::Model.BeamTable[b.Beam]);
            if (b.Across >= 1) static_cast<void>(model::Model.BeamTable[b.Across]);
        }
        return false;
    }
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        const JointShearBeam& b = w.Beams[i];
        if (BeamUsesExisting(model::Model.BeamTable[b.Beam].MaterialNumber, false)) return true;
        if (b.Across >= 1 && BeamUsesExisting(model::Model.BeamTable[b.Across].MaterialNumber, true)) return true;
    }
    return false;
}

void JointBarSumsOf(JointShearWork& w, std::int32_t barOption, double yieldOption, const JointOwnBars& ownBars,
                    const JointAcrossBars& acrossBars) {
    BR acrossRec;
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        JointShearBeam& b = w.Beams[i];
        const model::BeamEntry& e = model::Model.BeamTable[b.Beam];
        const KR& own = ownBars(b.Beam);
        engineering::JointBarInput in;
        in.AtStart = b.End == 2;
        in.StartLevel = e.StartLevel;
        in.EndLevel = e.EndLevel;
        in.Tolerance = engineering::JointLevelTolerance(e.Depth, w.Height);
        in.CantileversOut = yieldOption == 0;
        in.NeighbourMontage = barOption == 0;
        in.Bars = own;
        if (b.Across >= 1) {
            const KR& across = acrossBars(b.Across, acrossRec);
            in.Across = engineering::JointAcrossBeamOf(b.Across, acrossRec, across);
        }
        const engineering::JointBarAreas bars = engineering::JointBeamBarsOf(in, engineering::ViewerJointBarRules);
        b.ECount = bars.TopCount;
        b.T = bars.Top;
        b.U = bars.Bottom;
        b.Bp = bars.Through;
        b.Ap = bars.Montage;
        b.OtherTop = bars.FarTop;
        b.OtherBottom = bars.FarBottom;
    }
    // The sums of each group, by the two sides of the joint.
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        JointShearGroup& g = w.Groups[gi];
        std::vector<engineering::JointGroupBeam> beams;
        beams.reserve(g.Members.size());
        for (int m : g.Members) {
            const JointShearBeam& b = w.Beams[static_cast<std::size_t>(m)];
            engineering::JointGroupBeam e;
            e.FirstSide = b.Side == 1 || b.Side == 3;
            e.Cosine = g.Dir == 1 ? b.Cos : b.Sin;
            e.Montage = b.Ap, e.Through = b.Bp, e.Top = b.T, e.Bottom = b.U;
            e.Continues = e.FirstSide ? b.NextSpan > 0 : b.PreviousSpan > 0;
            e.TopStepped = b.TopStepped, e.BottomStepped = b.BottomStepped;
            e.Projected = b.Projected;
            e.BarCount = b.ECount;
            beams.push_back(e);
        }
        const engineering::JointGroupSteel steel = engineering::JointGroupSteelOf(beams, g.MinProjected, barOption >= 1);
        for (std::size_t i = 0; i < g.Members.size(); ++i) {
            JointShearBeam& b = w.Beams[static_cast<std::size_t>(g.Members[i])];
            const engineering::JointGroupBeamTerms& t = steel.Terms[i];
            b.ApTerm = t.Montage, b.BpTerm = t.Through, b.TopTerm = t.Top, b.BottomTerm = t.Bottom;
            b.TopContinuation = t.TopContinuation, b.BottomContinuation = t.BottomContinuation;
            b.Running = steel.Running[i];
        }
        g.S1 = steel.Sum1;
        g.S2 = steel.Sum2;
    }
}

void JointDemandAndCapacity(JointShearWork& w, const model::VerticalRebarRecord& rebar) {
    using VR = model::VerticalRebarRecord;
    w.X.HasBeams = w.NX > 0;
    w.Y.HasBeams = w.NY > 0;
    engineering::JointShearInput in;
    in.Code = common::Materials.SeismicCodeIndex;
    in.Confined = w.Confined;
    in.Interior = w.Interior;
    in.BeamsX = w.NX;
    in.BeamsY = w.NY;
    in.Beams = w.NX + w.NY;
    in.FactorConfined = JointShear.Options.FactorConfined;
    in.FactorUnconfined = JointShear.Options.FactorUnconfined;
    in.hcX = w.B;
    in.hcY = w.H;
    in.fck = w.Fck;
    in.fcd = w.Fcd;
    in.fyk = w.Fyk;
    in.fyd = w.Fyd;
    in.Area = w.Area;
    in.NX = rebar.Get(VR::CaseAxialForceX(2));
    in.NY = rebar.Get(VR::CaseAxialForceY(2));
    in.ForceSums = JointShear.Options.BeamYieldOption >= 2;
    in.VcolX = w.X.Vcol;
    in.VcolY = w.Y.Vcol;
    // The governing group of each direction; none leaves the demand at the
    // column shear alone.
    const auto group = [&](JointShearDirection& d, int g, double& As, double& force, double& bj, double& bjE) {
        if (g == 0) {
            d.As = 0;
            return;
        }
        const JointShearGroup& gr = w.Groups[static_cast<std::size_t>(g)];
        d.As = As = std::max(gr.S1, gr.S2);
        force = std::max(gr.F1, gr.F2);
        d.BjT = bj = gr.BjT;
        d.BjE = bjE = gr.BjE;
    };
    group(w.X, w.GX, in.AsX, in.ForceX, in.bjX, in.bjEX);
    group(w.Y, w.GY, in.AsY, in.ForceY, in.bjY, in.bjEY);
    const engineering::JointShearResult r = engineering::JointShearOf(in);
    const auto take = [](JointShearDirection& d, const engineering::JointShearDirectionResult& v, bool euro) {
        d.Ve = v.Ve;
        d.Gamma = v.Gamma;
        d.Vmax = v.Vmax;
        if (euro) {
            d.Eta = v.Eta;
            d.Nu = v.Nu;
        }
    };
    const bool euro = in.Code == 2;
    take(w.X, r.X, euro);
    take(w.Y, r.Y, euro);
}

}  // namespace virmon
