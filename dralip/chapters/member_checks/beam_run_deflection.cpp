// The second stage of the beam deflection and crack computation: the
// deflection line of the run with the gross and with the effective sections
// (numerical integration and the conjugate beam), the long-term deflection,
// the allowed deflection, the finite-element deflection when the model gave
// the results, and the crack width.

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_crack_width.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "dralip/chapters/member_checks/beam_flanges.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "dralip/chapters/member_checks/run_effective_inertia.h"
#include "engineering/design/beam_deflection_limits.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using model::Model;

// The depth (cm) a station inside a support takes: practically rigid.
constexpr double SupportDepth = 300;
constexpr double LeastLimitRatio = 100, DefaultLimitRatio = 360, DefaultLimitRatioWall = 240;
constexpr std::int16_t FeaBeamKind = 1, FeaSlabBeamKind = 7;

const model::BeamEntry& Entry(std::int32_t b) { return Model.BeamTable[b]; }

// The depth (cm) of a rectangle of width b (cm) with inertia I (m⁴).
double EquivalentDepth(double I, double b) { return b > 0 ? std::cbrt(I / (b / 1200)) * 100 : 0; }

// The finite-element members of each beam member number, in table order,
// built once for the tables in memory.
struct FeaRunIndex {
    const void* Table = nullptr;
    std::size_t Count = 0;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> ByMember;
};
FeaRunIndex FeaIndex;

const FeaRunIndex& FeaMembersByBeam() {
    const auto& t = model::FeaModel.FeaMember;
    if (FeaIndex.Table == t.data() && FeaIndex.Count == t.size()) return FeaIndex;
    FeaIndex = FeaRunIndex{};
    FeaIndex.Table = t.data();
    FeaIndex.Count = t.size();
    for (std::size_t m = 1; m < t.size(); ++m) {
        const std::int16_t kind = t[m].Get(model::FeaMemberRecord::Kind);
        if (kind != FeaBeamKind && kind != FeaSlabBeamKind) continue;
        const std::int32_t b = t[m].Get(model::FeaMemberRecord::Element);
        if (!Model.BeamTable.InRange(b)) continue;
        FeaIndex.ByMember[Entry(b).Number].push_back(static_cast<std::int32_t>(m));
    }
    return FeaIndex;
}

// |entries (1, 2) + (2, 2)| of a node's result table.
double NodeDeflection(std::int32_t node) {
    const auto& g = model::FeaModel.FeaGdep;
    if (node < 0 || static_cast<std::size_t>(node) >= g.size()) return 0;
    const model::FeaJointResultRecord& r = g[static_cast<std::size_t>(node)];
    return std::fabs(static_cast<double>(r.Disp(1, 3)) + r.Disp(2, 3));
}

}  // namespace

DeflectionOptions LoadDeflectionOptions() {
    DeflectionOptions o;
    const model::OptionsState& p = model::Options;
    o.Cover = p.Value[10][1];
    o.LimitRatio = p.Value[10][2] < LeastLimitRatio ? DefaultLimitRatio : p.Value[10][2];
    o.LimitRatioWall = p.Value[10][3] < LeastLimitRatio ? DefaultLimitRatioWall : p.Value[10][3];
    o.CriticalSectionOption = static_cast<std::int32_t>(p.Value[2][1]);
    o.RigidZoneOption = static_cast<std::int32_t>(p.Value[2][6]);
    // Option 29.5, the model option word (bit value 4 the cracked-section
    // rigidity multipliers).
    o.AnalysisOptionBits = model::WholeOption(29, 5);
    o.RectangularSectionOption = model::NamedSettingWhole("BeamRectangularBeamOption");
    o.CrackWidthMethod = model::NamedSettingWhole("BeamCrackWidthMethod");
    o.ConcreteUnitWeight = p.ConcreteUnitWeight();
    o.FeaResults = model::ResultFiles.FeaResultsFlag == 1.0f;
    return o;
}

bool FeaRunDeflection(const RunLoadWork& w, double& deflection) {
    const auto& t = model::FeaModel.FeaMember;
    const FeaRunIndex& index = FeaMembersByBeam();
    const auto found = index.ByMember.find(Entry(w.Beam).Number);
    if (found == index.ByMember.end()) return false;
    const std::int16_t K = w.Beam > Model.BeamCount ? FeaSlabBeamKind : FeaBeamKind;
    using F = model::FeaMemberRecord;
    double uStart = 0, uEnd = 0, uMax = 0;
    bool any = false;
    for (const std::int32_t m : found->second) {
        const F& r = t[static_cast<std::size_t>(m)];
        if (r.Get(F::Kind) != K) continue;
        any = true;
        const std::int32_t S = r.Get(F::I), E = r.Get(F::J);
        const int flags = r.Get(F::MemberFlags);
        if (r.Get(F::Element) == w.First && (flags & 1) != 0) uStart = NodeDeflection(S);
        else uMax = std::max(uMax, NodeDeflection(S));
        bool last = false;
        if (static_cast<std::size_t>(m) + 1 < t.size()) {
            const F& n = t[static_cast<std::size_t>(m) + 1];
            const std::int32_t nb = n.Get(F::Element);
            last = n.Get(F::Kind) == K && Model.BeamTable.InRange(nb) && Entry(nb).Number != Entry(w.Beam).Number;
        }
        if ((flags & 2) != 0 || last) uEnd = NodeDeflection(E);
        else uMax = std::max(uMax, NodeDeflection(E));
    }
    if (!any) return false;
    if (w.SupportCase == LeftFree) deflection = std::fabs(uStart - uEnd);
    else if (w.SupportCase == RightFree) deflection = std::fabs(uEnd - uStart);
    else deflection = std::fabs(uMax) - std::fabs(uEnd + uStart) / 2;
    return true;
}

void RunDeflections(const DeflectionOptions& o, RunLoadWork& w, DeflectionCrackResult& r) {
    const std::int32_t beam = w.Beam;
    const model::BeamEntry& own = Entry(beam);
    common::SetElementMaterial(own.MaterialNumber);
    const double Ec = Model.MaterialTable[std::clamp<int>(own.MaterialNumber, 0, 10)].ElasticModulus;
    const double L = w.L, dx = w.dx, Lc = L - w.oL - w.oR;
    const double haunch = own.V9;
    const double zL = std::max(w.zL - w.oL, Lc / 5), zR = std::max(w.zR - w.oR, Lc / 5);
    const std::int16_t sc = w.SupportCase;

    // Flanges (step 8) and the flanged zone (step 9), the same in both passes.
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    BeamFlanges flanges;
    if ((o.RectangularSectionOption & 1) == 0)
        flanges = BeamFlangeData(beam, own.LineAxis / 1000, Lc, rec.Get(B::LeftSlab), rec.Get(B::RightSlab), rec.Get(B::EndCondition));
    const double top = (own.StartLevel + own.EndLevel) / 2.0;
    double xA = 0, xB = L;
    switch (sc) {
    case BothContinuous: xA = zL + w.oL, xB = L - w.oR - zR; break;
    case LeftOnBeam: xA = 0, xB = L - w.oR - zR; break;
    case RightOnBeam: xA = zL + w.oL, xB = L; break;
    case LeftFree:
    case RightFree: xA = xB = L / 2; break;
    default: xA = 0, xB = L; break;
    }

    RunInertia inertia;
    double tL = 0, tR = 0;
    RunStationArray h{}, w8{}, theta{}, y{};
    for (int pass = 1; pass <= 2; ++pass) {
        double Dmid = own.Depth, DL0 = Dmid, DR0 = Dmid, DL1 = Dmid, DR1 = Dmid;
        const RunInertiaInput in{w.First, w.Last, beam, sc, r.SpanMoment, Ec};
        if (pass == 2) {
            // 1. to 3. Effective sections, transitions, the equivalent depth.
            inertia = RunEffectiveInertia(in);
            if (inertia.HaunchHeight == 0) {
                switch (sc) {
                case BothContinuous: tL = zL, tR = zR; break;
                case LeftOnBeam: tL = 0, tR = zR; break;
                case RightOnBeam: tL = zL, tR = 0; break;
                case LeftFree: tL = 0, tR = Lc; break;
                case RightFree: tL = Lc, tR = 0; break;
                default: tL = tR = 0; break;
                }
            }
            const double Ieq = 0.5 * inertia.Left + 0.25 * inertia.Middle + 0.25 * inertia.Right;
            if (Ieq > 0) DL0 = DR0 = Dmid = EquivalentDepth(Ieq, inertia.Width);
            DL0 = std::min(DL0, Entry(w.First).Depth + inertia.HaunchHeight);
            DR0 = std::min(DR0, Entry(w.Last).Depth + inertia.HaunchHeight);
            Dmid = std::min(Dmid, static_cast<double>(own.Depth));
            DL1 = DL0;
            DR1 = DR0;
        } else {
            // 4. Haunches of the gross sections.
            tL = tR = 0;
            if (w.HaunchLeft) tL = Entry(w.First).V10 / 100.0, DL0 = Entry(w.First).Depth + haunch;
            if (w.HaunchRight) tR = Entry(w.Last).V11 / 100.0, DR0 = Entry(w.Last).Depth + haunch;
            DL1 = Entry(w.First).Depth;
            DR1 = Entry(w.Last).Depth;
        }
        // 5. Depth profile.
        h.fill(0);
        for (int i = 1; i <= RunStations; ++i) {
            const double s = (i - 0.5) * dx;
            double d = SupportDepth;
            if (s <= w.oL) d = SupportDepth;
            else if (s < w.oL + tL) d = DL0 + (s - w.oL) * (DL1 - DL0) / tL;
            else if (s < L - tR - w.oR) d = Dmid;
            else if (s < L - w.oR) d = DR1 + (s - (L - tR - w.oR)) * (DR0 - DR1) / tR;
            h[static_cast<std::size_t>(i)] = static_cast<float>(d);
        }
        // 6. A run of several records: each record's own depth.
        if (w.First < w.Last) {
            for (std::int32_t k = w.First; k <= w.Last; ++k) {
                const model::BeamEntry& e = Entry(k);
                const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
                const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
                double s0 = common::Hypot(sx - w.x0, sy - w.y0);
                if (k > w.First) s0 -= w.eL;
                if (k == w.First) s0 += w.oL;
                double s1 = common::Hypot(ex - w.x0, ey - w.y0) - w.eL;
                if (k == w.Last) s1 -= w.eR + w.oR;
                const int i0 = std::max(0, static_cast<int>(std::floor(s0 / dx)));
                const int i1 = std::clamp(static_cast<int>(std::floor(s1 / dx)), 0, RunStationSlots - 2);
                double d = e.Depth;
                if (pass == 2) {
                    inertia = RunEffectiveInertia({w.First, w.Last, k, sc, r.SpanMoment, Ec});
                    if (inertia.Middle > 0) d = std::min(EquivalentDepth(inertia.Middle, e.Width), static_cast<double>(e.Depth));
                }
                for (int i = i0; i <= i1; ++i) h[static_cast<std::size_t>(i)] = static_cast<float>(d);
            }
        }
        // 7. Shear and moment.
        RunStationArray V{}, M{};
        if (sc != LeftFree) {
            V[0] = static_cast<float>(r.LeftShear);
            M[0] = static_cast<float>(r.LeftMoment);
            for (int i = 1; i <= RunStations; ++i) {
                const std::size_t s = static_cast<std::size_t>(i);
                V[s] = V[s - 1] - w.T[s];
                M[s] = static_cast<float>(M[s - 1] - (V[s] + V[s - 1]) / 2 * dx);
            }
        } else {
            V[RunStations + 1] = static_cast<float>(r.RightShear);
            M[RunStations + 1] = static_cast<float>(-r.RightMoment);
            for (int i = RunStations; i >= 1; --i) {
                const std::size_t s = static_cast<std::size_t>(i);
                V[s] = V[s + 1] + w.T[s];
                M[s] = static_cast<float>(M[s + 1] + (V[s] + V[s + 1]) / 2 * dx);
            }
        }
        // 10. Stiffness and the elastic load.
        w8.fill(0);
        for (int i = 1; i <= RunStations; ++i) {
            const std::size_t s = static_cast<std::size_t>(i);
            const double x = i * dx;
            double I = 0;
            if (xA < x && x < xB) {
                BeamFlanges f = flanges;
                double centroid = 0;
                I = TSectionInertia(beam, h[s], top, f, centroid);
            } else {
                I = std::pow(static_cast<double>(h[s]), 3) * own.Width * 1e-8 / 12;
            }
            const double EI = Ec * 10 * I;
            w8[s] = EI > 0 ? static_cast<float>(-dx * M[s] / EI) : 0.0f;
        }
        // 11. Conjugate beam.
        theta.fill(0);
        y.fill(0);
        double thetaS = 0;
        if (sc != LeftFree && sc != RightFree && Lc > 0)
            for (int i = 1; i <= RunStations; ++i) {
                const double a = w.x[static_cast<std::size_t>(i)] - w.oL, b = Lc - a;
                thetaS += w8[static_cast<std::size_t>(i)] * b / Lc;
            }
        const int iL = std::clamp(w.iL, 1, RunStations), iR = std::clamp(w.iR, 1, RunStations);
        if (sc != LeftFree) {
            theta[static_cast<std::size_t>(iL - 1)] = static_cast<float>(thetaS);
            for (int i = iL; i <= iR; ++i) theta[static_cast<std::size_t>(i)] = theta[static_cast<std::size_t>(i - 1)] - w8[static_cast<std::size_t>(i)];
            for (int i = 1; i <= RunStations; ++i) {
                const std::size_t s = static_cast<std::size_t>(i);
                const double tm = (theta[s] + theta[s - 1]) / 2.0;
                y[s] = static_cast<float>(y[s - 1] - tm * dx - tm * std::fabs(w.Arc[s] - w.Arc[s - 1]));
            }
        } else {
            theta[static_cast<std::size_t>(iR + 1)] = 0;
            for (int i = iR; i >= iL; --i) theta[static_cast<std::size_t>(i)] = theta[static_cast<std::size_t>(i + 1)] + w8[static_cast<std::size_t>(i)];
            for (int i = RunStations; i >= 1; --i) {
                const std::size_t s = static_cast<std::size_t>(i);
                const double tm = (theta[s] + theta[s + 1]) / 2.0;
                y[s] = static_cast<float>(y[s + 1] + tm * dx + tm * std::fabs(w.Arc[s] - w.Arc[s + 1]));
            }
        }
        // 12. The governing deflection of the pass.
        float ymax = -1000, ymin = 1000;
        for (int i = 1; i <= RunStations; ++i) {
            const float v = y[static_cast<std::size_t>(i)];
            if (v > ymax) ymax = v;
            if (v < ymin) ymin = v;
        }
        r.Deflection[static_cast<std::size_t>(pass)] = std::fabs(ymax) <= std::fabs(ymin) || ymin <= 0 ? -ymin : -ymax;
    }
    // 13. Long-term deflection.
    const double d = own.Depth - o.Cover;
    const double longTime = engineering::LongTimeDeflectionFactor(w.Gtot, w.Qtot, inertia.Compression, inertia.Width, d,
                                                                  engineering::PrintedLongTimeDeflectionRules);
    const float F = static_cast<float>(longTime);
    r.Deflection[3] = longTime * r.Deflection[2];
    // 14. Allowed deflection.
    const double ratio = own.V18 < 10001 ? o.LimitRatio : o.LimitRatioWall;
    r.AllowedDeflection = engineering::AllowedDeflection(Lc, ratio);
    // 15. Finite-element deflection.
    double D = 0;
    const bool fromModel = o.FeaResults && FeaRunDeflection(w, D);
    if (fromModel) {
        r.Deflection[1] = r.Deflection[2] = D;
        r.Deflection[3] = F * D;
    }
    // 16. Crack width.
    r.CrackWidth = BeamCrackWidth(beam, sc, w.First, w.Last, inertia.Width, o.CrackWidthMethod).Width;
    const bool section = own.Width > 0 && own.Depth > 0 && Ec > 0;
    r.CrackWidthKnown = section;
    r.DeflectionKnown = section || fromModel;
}

DeflectionCrackResult BeamDeflectionCrack(std::int32_t beam, const DeflectionOptions& o) {
    DeflectionCrackResult r;
    RunLoadWork w;
    if (!RunLoadsAndActions(beam, o, w, r)) return r;
    RunDeflections(o, w, r);
    r.Computed = true;
    return r;
}

}  // namespace dralip::member_checks
