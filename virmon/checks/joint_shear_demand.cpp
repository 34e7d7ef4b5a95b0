// The shear demand and capacity of a joint in the two plan directions: the
// column shears above and below, the bars of each beam at the joint with
// those of the beam across it, the bar sums of the beam groups, the demand
// of the yielding bars less the column shear and the capacity by the code.

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/materials_state.h"
#include "engineering/joints/joint_shear_limit.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

struct Pair {
    model::I16 count, diameter;
};
constexpr Pair PairA{KR::TopHangerCount, KR::TopHangerDiameter};
constexpr Pair PairB{KR::BottomStraightCount, KR::BottomStraightDiameter};
constexpr Pair PairC{KR::BentUpCount, KR::BentUpDiameter};
constexpr Pair PairD{KR::SecondBentUpCount, KR::SecondBentUpDiameter};
constexpr Pair PairE{KR::StartExtraTopCount, KR::StartExtraTopDiameter};
constexpr Pair PairF{KR::StartExtraBottomCount, KR::StartExtraBottomDiameter};
constexpr Pair PairG{KR::EndExtraTopCount, KR::EndExtraTopDiameter};
constexpr Pair PairH{KR::EndExtraBottomCount, KR::EndExtraBottomDiameter};

double Area(const KR& k, const Pair& p) { return BarArea(k.Get(p.count), k.Get(p.diameter)); }

// A slab strip's pair holds a spacing: the bars over the strip's width.
void SpacingToCount(KR& k, const Pair& p, double width, int extra) {
    const double n = k.Get(p.count);
    if (n > 0) k.Set(p.count, static_cast<std::int16_t>(rt::Int(width / n) + extra));
}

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
    const std::int32_t ordinary = model::Model.BeamCount;
    const int barOption = JointShear.Options.JointBarOption;
    const double yieldOption = JointShear.Options.BeamYieldOption;
    KR& own = model::WorkBuffers.BeamRebar[0];
    KR& across = model::WorkBuffers.BeamRebar[1];
    BR acrossRec;
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        JointShearBeam& b = w.Beams[i];
        const model::BeamEntry& e = model::Model.BeamTable[b.Beam];
        rt::Get(model::BeamRebarFileNo, b.Beam, own);
        if (UsesExisting(e.MaterialNumber)) {
            int kind = 0;
            model::UseExistingRebar(kind, b.Beam, 0);
        }
        const bool atStart = b.End == 2;
        const std::uint8_t bit = atStart ? 2 : 1;
        double A = Area(own, PairA), B = Area(own, PairB), CD = Area(own, PairC) + Area(own, PairD);
        double E = Area(own, PairE), F = Area(own, PairF), G = Area(own, PairG), H = Area(own, PairH);
        b.ECount = own.Get(PairE.count);
        double Ap = A, Bp = B;
        if (b.Across >= 1) {
            const model::BeamEntry& ae = model::Model.BeamTable[b.Across];
            rt::Get(model::BeamFileNo, b.Across, acrossRec);
            rt::Get(model::BeamRebarFileNo, b.Across, across);
            if (UsesExisting(ae.MaterialNumber)) {
                int kind = 0;
                model::UseExistingRebar(kind, b.Across, 1);
            }
            if (b.Across > ordinary) {
                SpacingToCount(across, atStart ? PairG : PairE, ae.Width, 0);
                SpacingToCount(across, atStart ? PairH : PairF, ae.Width, 0);
                SpacingToCount(across, PairA, ae.Width, 1);
                SpacingToCount(across, PairB, ae.Width, 1);
            }
            const double t = std::max(e.Depth / 2.0, std::min(30 * w.Height, 150.0));
            const bool levels = std::fabs(e.StartLevel - ae.StartLevel) <= t;
            const bool cantilever = yieldOption == 0 && acrossRec.Get(BR::EndCondition) >= 3;
            const bool joined = levels && (cantilever || acrossRec.Get(BR::StartColumn) == acrossRec.Get(BR::EndColumn));
            if (joined) {
                if (atStart) {
                    E += Area(across, PairG);
                    F += Area(across, PairH);
                } else {
                    G += Area(across, PairE);
                    H += Area(across, PairF);
                }
            }
            const double ownTop = atStart ? e.StartLevel : e.EndLevel;
            const double acrossTop = atStart ? ae.EndLevel : ae.StartLevel;
            const bool continuous =
                std::fabs(ownTop - acrossTop) < 10 && (across.Get(KR::TopContinuation) & bit) == 0;
            const double acrossA = Area(across, PairA);
            if (barOption == 0 && continuous && acrossA > Ap) Ap = acrossA;
            if ((across.Get(KR::BottomContinuation) & bit) != 0) Bp += Area(across, PairB);
            if ((across.Get(KR::TopContinuation) & bit) != 0) (atStart ? E : G) += acrossA;
        }
        b.T = CD + (atStart ? E : G);
        b.U = atStart ? F : H;
        b.Bp = Bp;
        b.Ap = Ap;
        b.OtherTop = atStart ? G : E;
        b.OtherBottom = atStart ? H : F;
    }
    // The sums of each group, by the two sides of the joint.
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        JointShearGroup& g = w.Groups[gi];
        const double k = g.Members.size() >= 2 ? 1 : 0;
        double s1 = 0, s2 = 0, max1 = 0, max2 = 0;
        for (int m : g.Members) {
            JointShearBeam& b = w.Beams[static_cast<std::size_t>(m)];
            const double c = g.Dir == 1 ? b.Cos : b.Sin;
            double f = 1;
            if (barOption >= 1 && 1.5 * g.MinProjected < b.Projected && b.ECount > 0) {
                const double q = g.MinProjected / b.Projected;
                f = rt::RoundEven(q * b.ECount) / b.ECount;
            }
            const bool first = b.Side == 1 || b.Side == 3;
            const bool continues = first ? b.NextSpan > 0 : b.PreviousSpan > 0;
            b.ApTerm = c * b.Ap;
            b.BpTerm = c * b.Bp;
            b.TopTerm = c * b.T;
            b.BottomTerm = c * b.U;
            b.TopContinuation = continues && !b.TopStepped ? c * b.T * f * k : 0;
            b.BottomContinuation = continues && !b.BottomStepped ? c * b.U * f * k : 0;
            if (first) {
                s2 += b.BpTerm + b.BottomTerm;
                max1 = std::max(max1, b.ApTerm);
                s1 += b.TopTerm + b.BottomContinuation;
                s2 += b.TopContinuation;
            } else {
                s1 += b.BpTerm + b.BottomTerm;
                max2 = std::max(max2, b.ApTerm);
                s2 += b.TopTerm + b.BottomContinuation;
                s1 += b.TopContinuation;
            }
        }
        g.S1 = s1 + max1;
        g.S2 = s2 + max2;
    }
}

void JointDemandAndCapacity(JointShearWork& w, const model::VerticalRebarRecord& rebar) {
    using VR = model::VerticalRebarRecord;
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    const bool euro = code == 2;
    const bool family2018 = code == 6 || code == 8 || code == 9;
    const double yieldOption = JointShear.Options.BeamYieldOption;
    w.X.HasBeams = w.NX > 0;
    w.Y.HasBeams = w.NY > 0;
    auto demand = [&](JointShearDirection& d, int g) {
        if (g == 0) {
            d.As = 0;
            d.Ve = -d.Vcol;
            return;
        }
        const JointShearGroup& gr = w.Groups[static_cast<std::size_t>(g)];
        d.As = std::max(gr.S1, gr.S2);
        d.BjT = gr.BjT;
        d.BjE = gr.BjE;
        if (euro) d.Ve = 0.0012 * w.Fyd * d.As - d.Vcol;
        else if (yieldOption >= 2) d.Ve = 0.00125 * std::max(gr.F1, gr.F2) - d.Vcol;
        else d.Ve = 0.00125 * w.Fyk * d.As - d.Vcol;
    };
    demand(w.X, w.GX);
    demand(w.Y, w.GY);
    if (!euro) {
        double gamma = w.Confined ? JointShear.Options.FactorConfined
                                  : JointShear.Options.FactorUnconfined;
        if (family2018) gamma = w.Confined ? 1.7 : 1.0;
        double gx = gamma, gy = gamma;
        const double bjX = w.X.BjT, bjY = w.Y.BjT;
        double vx = 0, vy = 0;
        switch (code) {
            case 3:
                gx = gy = w.Confined ? 5.3 : 4.0;
                if (w.NX < 2) gx = 3.2;
                if (w.NY < 2) gy = 3.2;
                vx = engineering::JointShearLimitUbc(gx, bjX, w.B, w.Fck);
                vy = engineering::JointShearLimitUbc(gy, bjY, w.H, w.Fck);
                break;
            case 1:
            case 5:
                vx = engineering::JointShearLimitFcd(gx, bjX, w.B, w.Fcd);
                vy = engineering::JointShearLimitFcd(gy, bjY, w.H, w.Fcd);
                break;
            case 6:
            case 8:
            case 9:
                if ((code == 8 || code == 9) && !w.Confined) engineering::UnconfinedJointFactors(w.NX, w.NY, gx, gy);
                vx = engineering::JointShearLimitRootFck(gx, bjX, w.B, w.Fck);
                vy = engineering::JointShearLimitRootFck(gy, bjY, w.H, w.Fck);
                break;
            case 7:
                gx = gy = w.NX + w.NY == 1 ? 0.72 : w.Confined ? 1.2 : 0.9;
                vx = engineering::JointShearLimitIran(gx, bjX, w.B, w.Fck);
                vy = engineering::JointShearLimitIran(gy, bjY, w.H, w.Fck);
                break;
            default:
                break;  // no capacity rule for this code
        }
        w.X.Gamma = gx;
        w.Y.Gamma = gy;
        w.X.Vmax = vx;
        w.Y.Vmax = vy;
        return;
    }
    // Eurocode.
    double bjX = w.X.BjE, bjY = w.Y.BjE;
    if (bjX > 999) bjX = w.H;
    if (bjY > 999) bjY = w.B;
    const double eta = engineering::EurocodeJointEta(w.Fck);
    const double gamma = w.Interior ? 1.0 : 0.8;
    auto nu = [&](double N) { return engineering::EurocodeJointAxialRatio(N, w.Area, w.Fcd, eta); };
    w.X.Eta = w.Y.Eta = eta;
    w.X.Nu = nu(rebar.Get(VR::CaseAxialForceX(2)));
    w.Y.Nu = nu(rebar.Get(VR::CaseAxialForceY(2)));
    w.X.Gamma = w.Y.Gamma = gamma;
    w.X.Vmax = engineering::EurocodeJointShearLimit(gamma, eta, w.Fcd, w.X.Nu, bjX, w.B);
    w.Y.Vmax = engineering::EurocodeJointShearLimit(gamma, eta, w.Fcd, w.Y.Nu, bjY, w.H);
}

}  // namespace virmon
