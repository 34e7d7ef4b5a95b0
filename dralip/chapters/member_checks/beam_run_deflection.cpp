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
#include "engineering/design/beam_deflection_line.h"
#include "engineering/design/beam_deflection_limits.h"
#include "engineering/design/fea_line_deflection.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using model::Model;

// A ratio below LeastLimitRatio is replaced, not raised to it: an option of 80 gives 360 (240 for
// walls), while 100 itself is kept.
constexpr double LeastLimitRatio = 100, DefaultLimitRatio = 360, DefaultLimitRatioWall = 240;
constexpr std::int16_t FeaBeamKind = 1, FeaSlabBeamKind = 7;

const model::BeamEntry& Entry(std::int32_t b) { return Model.BeamTable[b]; }

// The finite-element members of each beam member number, in table order,
// built once for the tables in memory.
struct FeaRunIndex {
    // Address and size of the member table at build time, the key by which FeaMembersByBeam
    // decides whether the lists still hold.
    const void* Table = nullptr;
    std::size_t Count = 0;
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> ByMember;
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
        // The row is tested before Entry reads it. The key is the member number and not the row,
        // so all segments of one member share a list.
        if (!Model.BeamTable.InRange(b)) continue;
        FeaIndex.ByMember[Entry(b).Number].push_back(static_cast<std::uint32_t>(m));
    }
    return FeaIndex;
}

// |entries (1, 2) + (2, 2)| of a node's result table.
double NodeDeflection(std::int32_t node) {
    const auto& g = model::FeaModel.FeaGdep;
    // A node outside the result table counts as not deflected instead of stopping the walk.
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

// Looks up the members that carry the beam's number, lets the shared walk find the two ends of the
// line among them, and turns the end values into one deflection by the support case. It returns
// false and leaves `deflection` untouched when the number has no members or the walk finds no
// line.
bool FeaRunDeflection(const RunLoadWork& w, double& deflection) {
    const auto& t = model::FeaModel.FeaMember;
    const FeaRunIndex& index = FeaMembersByBeam();
    const auto found = index.ByMember.find(Entry(w.Beam).Number);
    if (found == index.ByMember.end()) return false;
    using F = model::FeaMemberRecord;
    engineering::FeaLineWalk walk;
    // Rows above BeamCount are slab beams, which carry their own member kind, so the walk must
    // look for that kind.
    walk.Kind = w.Beam > Model.BeamCount ? FeaSlabBeamKind : FeaBeamKind;
    walk.BeamNumber = Entry(w.Beam).Number;
    walk.FirstBeam = w.First;
    walk.Count = t.size();
    walk.Element = [&](std::size_t m) {
        const F& r = t[m];
        const std::int32_t b = r.Get(F::Element);
        // An element outside the beam table gets the number -1, so that Entry is not read with a
        // bad row.
        return engineering::FeaLineElement{r.Get(F::Kind), b, Model.BeamTable.InRange(b) ? Entry(b).Number : -1,
                                           r.Get(F::I), r.Get(F::J), r.Get(F::MemberFlags)};
    };
    walk.NodeDeflection = NodeDeflection;
    // Points into the shared index, which must not be rebuilt while the walk is in use.
    walk.Positions = &found->second;
    const engineering::FeaLineEnds ends = engineering::FeaLineEndDeflections(walk, engineering::PrintedFeaLineWalkRules);
    if (!ends.Found) return false;
    deflection = engineering::FeaLineDeflectionOf(ends, w.SupportCase);
    return true;
}

// Needs w and r as RunLoadsAndActions left them: stations, loads, offsets, support case and end
// actions. The order matters, because the two passes leave their last section in `inertia`, which
// the long-term factor and the crack width read afterwards, and the model deflection may replace
// the line's values only after the long-term factor is known.
void RunDeflections(const DeflectionOptions& o, RunLoadWork& w, DeflectionCrackResult& r) {
    const std::int32_t beam = w.Beam;
    const model::BeamEntry& own = Entry(beam);
    common::SetElementMaterial(own.MaterialNumber);
    // A number outside 0..10 goes to the nearest end of the table, so 14 reads row 10.
    const double Ec = Model.MaterialTable[std::clamp<int>(own.MaterialNumber, 0, 10)].ElasticModulus;
    // Lc is the length between the support offsets: L 6.00 with oL and oR of 0.25 gives 5.50.
    // Flanges and the allowed deflection use Lc, the deflection line uses L.
    const double L = w.L, Lc = L - w.oL - w.oR;
    const std::int16_t sc = w.SupportCase;

    // Flanges (step 8), the same in both passes.
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    BeamFlanges flanges;
    // With the option set, the flanges keep their zero sizes and c.Flanged measures the bare web.
    if (!model::BeamSectionsWithoutFlanges(o.RectangularSectionOption))
        flanges = BeamFlangeData(beam, own.LineAxis / 1000, Lc, rec.Get(B::LeftSlab), rec.Get(B::RightSlab), rec.Get(B::EndCondition));
    const double top = (own.StartLevel + own.EndLevel) / 2.0;

    engineering::DeflectionLineInput in;
    in.L = L, in.dx = w.dx, in.cL = w.oL, in.cR = w.oR, in.eL = w.eL, in.eR = w.eR;
    in.zL = w.zL, in.zR = w.zR;
    in.Case = sc;
    in.iL = w.iL, in.iR = w.iR;
    in.VL = r.LeftShear, in.ML = r.LeftMoment, in.VR = r.RightShear, in.MR = r.RightMoment;
    in.Ec = Ec;
    in.Depth = own.Depth, in.Width = own.Width, in.HaunchDepth = own.V9;
    in.FirstDepth = Entry(w.First).Depth, in.LastDepth = Entry(w.Last).Depth;
    in.HaunchLeft = w.HaunchLeft, in.HaunchLeftLength = Entry(w.First).V10;
    in.HaunchRight = w.HaunchRight, in.HaunchRightLength = Entry(w.Last).V11;
    // 6. A run of several records: each record's own depth.
    if (w.First < w.Last)
        for (std::int32_t k = w.First; k <= w.Last; ++k) {
            const model::BeamEntry& e = Entry(k);
            const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
            // Positions are straight distances from the run's start point (x0, y0). Spans are
            // added in row order from w.First, and a run of one record leaves the list empty.
            in.Spans.push_back({common::Hypot(sx - w.x0, sy - w.y0), common::Hypot(ex - w.x0, ey - w.y0), double(e.Depth),
                                double(e.Width)});
        }

    // 1. to 12. The two passes; b and Acomp of the last effective section
    // go on to the long-term deflection and the crack width.
    RunInertia inertia;
    engineering::DeflectionLineCallbacks c;
    c.Section = [&] {
        inertia = RunEffectiveInertia({w.First, w.Last, beam, sc, r.SpanMoment, Ec});
        const double Ieq = 0.5 * inertia.Left + 0.25 * inertia.Middle + 0.25 * inertia.Right;
        return engineering::EffectiveLineSection{Ieq, inertia.Width, inertia.HaunchHeight};
    };
    c.SpanMiddle = [&](std::size_t k) {
        // k counts from 0 at w.First, so it has to follow the order in which in.Spans was filled:
        // with First 12, k 2 is row 14.
        inertia = RunEffectiveInertia({w.First, w.Last, w.First + static_cast<std::int32_t>(k), sc, r.SpanMoment, Ec});
        return inertia.Middle;
    };
    c.Flanged = [&](double depth) {
        // TSectionInertia clamps the levels of the flanges it receives. Each call works on a copy,
        // so the next depth starts from the unclamped levels.
        BeamFlanges f = flanges;
        double centroid = 0;
        return TSectionInertia(beam, depth, top, f, centroid);
    };
    const engineering::DeflectionLine<float> line =
        engineering::DeflectionPasses<float>(in, w.x, w.T, w.Arc, c, engineering::PrintedDeflectionPassRules);
    r.Deflection[1] = line.Result[1];
    r.Deflection[2] = line.Result[2];
    // 13. Long-term deflection.
    const double d = own.Depth - o.Cover;
    const double longTime = engineering::LongTimeDeflectionFactor(w.Gtot, w.Qtot, inertia.Compression, inertia.Width, d,
                                                                  engineering::PrintedLongTimeDeflectionRules);
    // Step 15 scales the model deflection by this rounded factor, while the next line uses the
    // full one, so the two can differ in the last digits.
    const float F = static_cast<float>(longTime);
    r.Deflection[3] = longTime * r.Deflection[2];
    // 14. Allowed deflection.
    const double ratio = own.V18 < 10001 ? o.LimitRatio : o.LimitRatioWall;
    r.AllowedDeflection = engineering::AllowedDeflection(Lc, ratio);
    // 15. Finite-element deflection.
    double D = 0;
    // The results flag is tested first, so the finite-element tables are not touched when the
    // model gave no results.
    const bool fromModel = o.FeaResults && FeaRunDeflection(w, D);
    if (fromModel) {
        // The model yields one deflection, which stands for both passes; the long-term value is
        // then formed again from it, so that it does not stay tied to the replaced line.
        r.Deflection[1] = r.Deflection[2] = D;
        r.Deflection[3] = F * D;
    }
    // 16. Crack width.
    r.CrackWidth = BeamCrackWidth(beam, sc, w.First, w.Last, inertia.Width, o.CrackWidthMethod).Width;
    // A run without a section or a concrete modulus is not checked, even
    // where the model gives its deflections, as the viewer leaves such a line.
    const bool section = own.Width > 0 && own.Depth > 0 && Ec > 0;
    r.CrackWidthKnown = section;
    r.DeflectionKnown = section;
}

DeflectionCrackResult BeamDeflectionCrack(std::int32_t beam, const DeflectionOptions& o) {
    DeflectionCrackResult r;
    RunLoadWork w;
    // On false, r goes back with what the first stage had set, such as NotFirstSegment. Computed
    // is set only after both stages, so callers can tell a finished result from an early return.
    if (!RunLoadsAndActions(beam, o, w, r)) return r;
    RunDeflections(o, w, r);
    r.Computed = true;
    return r;
}

}  // namespace dralip::member_checks
