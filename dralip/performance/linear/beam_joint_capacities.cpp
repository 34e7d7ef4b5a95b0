/*
 * Turns the bar areas at both ends of a beam's span into moment capacities, joint moments and
 * capacity shears, and stores them in the table row of each record that is not a panel. The
 * records of a chain each get a row, but the joint sums take a chain's start moment from its first
 * record and its end moment from its last. The work leans on shared state: the element material is
 * set before the section capacities, and BeamSpan and CorrosionPercent are read after
 * BeamSpanRebarAreas has run for the same beam.
 */
#include "dralip/performance/linear/beam_joint_capacities.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/beam_chain_terms.h"
#include "engineering/capacity/beam_flanges.h"
#include "engineering/capacity/beam_section_capacity.h"
#include "engineering/capacity/confinement_flags.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

B ReadBeam(std::int32_t b) {
    B r;
    rt::Get(model::BeamFileNo, b, r);
    return r;
}

double KnowledgeLevelFactor() { return model::KnowledgeLevelFactor(model::Model); }

}  // namespace

// Joints must point to sums that are already sized and cleared, since this pass only adds to them;
// a second run without clearing would count the chains twice.
void BeamJointCapacities(std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    JointSums& joints = *LinearCapacity.Joints;
    const std::int32_t count = std::min<std::int32_t>(m.BeamTotal, static_cast<std::int32_t>(LinearCapacity.BeamCapacityTable.size()) - 1);
    const double shortfall = model::BeamRebarLossPercent(model::Model);
    const bool jointOffsets = model::NamedSettingValue("CapacityRigidZoneBeams") != 0;
    const double cover = model::Options.Value[10][1];
    for (std::int32_t d = 1; d <= count; ++d) {
        const B rec = ReadBeam(d);
        const model::BeamEntry& entry = m.BeamTable[d];
        const std::int32_t s = entry.MaterialNumber;
        common::SetElementMaterial(s);
        const bool existing = !(mode == 0 || (mode == 2 && s == 0));
        // The factor scales the moment capacities of existing members, not their bar areas, so the
        // balance ratios at the end are free of it.
        const double f = existing ? KnowledgeLevelFactor() : 1.0;
        // A panel's row is left as it was, so readers of the table have to pass over panels
        // themselves.
        if (rec.Get(B::PanelRecord) != 0) continue;

        double asbI = 0, astI = 0, asbJ = 0, astJ = 0, L = 0, bw = 0, di = 0, dj = 0;
        std::int32_t ci = 0, cj = 0;
        // Cleared for each beam so that the percentage of the beam before cannot carry over into
        // memberShortfall below.
        model::ExistingRebar.CorrosionPercent = 0;
        shear_punching::BeamSpanRebarAreas(d, existing ? 1 : 0, asbI, astI, asbJ, astJ, L, bw, di, dj, ci, cj);
        std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        // A span that is reversed, starts below 1 or ends beyond the table is replaced by the beam
        // alone: first 4 and last 3 at beam 7 make both 7.
        if (first > last || first < 1 || last > count) first = last = d;
        const double memberShortfall = model::ExistingRebar.CorrosionPercent;

        K lastBars;
        rt::Get(model::BeamRebarFileNo, last, lastBars);
        // Has to follow the read, which would otherwise replace the record this call was given.
        if (existing) combined::ApplyMedRecord(0, last, &lastBars, nullptr);
        BeamCapacityRow& row = LinearCapacity.BeamCapacityTable.at(static_cast<std::size_t>(d));
        row.ConfinementFlag = engineering::BeamConfinementFlag(lastBars.Get(K::StirrupSpacing2), lastBars.Get(K::StirrupSpacing));
        if (L < 0.11) L = 0.1;

        const B head = first == d ? rec : ReadBeam(first);
        const B tail = last == d ? rec : ReadBeam(last);
        const std::int32_t ji = head.Get(B::StartNode), jj = tail.Get(B::EndNode);
        double a = head.Get(B::StartSupportInner), b = tail.Get(B::EndSupportInner);
        const std::int32_t A = entry.LineAxis, S = m.BeamTable[first].StartAxis, E = m.BeamTable[last].EndAxis;
        const double dx = common::AxisCrossX(A, S) - common::AxisCrossX(A, E);
        const double dy = common::AxisCrossY(A, S) - common::AxisCrossY(A, E);
        const double lc = std::sqrt(dx * dx + dy * dy);
        // Direction cosines without sign: dx -3 and dy 4 give a length of 5 and shares of 0.6 and
        // 0.8. Axes that meet in one point give 0 for both instead of a division by zero.
        const double cx = lc > 0 ? std::fabs(dx / lc) : 0.0, cy = lc > 0 ? std::fabs(dy / lc) : 0.0;

        // The span passed here needs the support lengths as read, so this call must stay ahead of
        // the lines that set a and b to 0.
        const engineering::BeamFlanges fl = engineering::BeamEffectiveFlanges(
            d, A / 1000, lc - a - b, head.Get(B::LeftSlab), head.Get(B::RightSlab), head.Get(B::EndCondition),
            engineering::PrintedCapacityFlangeRules);
        // A side whose slab level is above 0 adds no overhang to the flange width.
        const double o1 = fl.SlabLevel1 > 0 ? 0 : fl.Overhang1, o2 = fl.SlabLevel2 > 0 ? 0 : fl.Overhang2;
        const double hf = std::max(fl.Thickness1, fl.Thickness2);

        if (memberShortfall + shortfall > 0 && model::RetrofitProject(m) == 1 && s != 0) {
            // The two losses multiply and do not add up: 10 and 20 percent leave 0.9 × 0.8 = 0.72
            // of each area.
            const double k = (1 - memberShortfall / 100) * (1 - shortfall / 100);
            asbI *= k, astI *= k, asbJ *= k, astJ *= k;
        }
        double none = 0, bf = bw + o1 + o2;
        // Flange width and both areas are handed on by reference, so a call may change them. That
        // is why none and bf are set again before end J is computed.
        auto capacity = [&](double h, double flangeT, double& flangeW, double& tension, double& compression) {
            return engineering::BeamEndMomentCapacity(s, bw, h, flangeT, flangeW, tension, compression, cover,
                                                      engineering::PrintedBeamEndCap) * f;
        };
        // Negative bending has the second area of the pair in tension and no flange; positive
        // bending swaps the two areas and takes the flange.
        double MnI = capacity(di, 0, none, astI, asbI);
        double MpI = capacity(di, hf, bf, asbI, astI);
        none = 0;
        double MnJ = capacity(dj, 0, none, astJ, asbJ);
        bf = bw + o1 + o2;
        double MpJ = capacity(dj, hf, bf, asbJ, astJ);

        // Without the option both lengths are stored as 0, and the schedule's axis moments then
        // equal the face moments.
        if (!jointOffsets) a = b = 0;
        const bool supportedI = head.Get(B::StartColumn) != 0 && head.Get(B::EndCondition) <= 2;
        const bool supportedJ = tail.Get(B::EndColumn) != 0 && tail.Get(B::EndCondition) <= 2;
        // No joint-to-face length at a pinned end (end code -1).
        if (!supportedI || m.BeamTable[first].V10 == -1) a = 0;
        if (!supportedJ || m.BeamTable[last].V11 == -1) b = 0;

        row.ClearSpan = static_cast<float>(L);
        row.ChainEnd = static_cast<std::int16_t>(last);
        row.EndZoneI = static_cast<float>(a);
        row.EndZoneJ = static_cast<float>(b);
        row.DirectionShareX = static_cast<float>(cx);
        row.DirectionShareY = static_cast<float>(cy);
        row.NegativeCapacityI = static_cast<float>(MnI);
        row.PositiveCapacityI = static_cast<float>(MpI);
        row.NegativeCapacityJ = static_cast<float>(MnJ);
        row.PositiveCapacityJ = static_cast<float>(MpJ);
        // Done after the row has taken the capacities: the schedule still shows the section's
        // strength at an unsupported end, while the chain terms and joint sums get 0 from it.
        if (!supportedI) MnI = MpI = 0;
        if (!supportedJ) MnJ = MpJ = 0;
        const engineering::BeamChainCaseTerms terms = engineering::BeamChainEndTerms(MnI, MpI, MnJ, MpJ, a, b, L, cx, cy);
        for (int k = 1; k <= 4; ++k) {
            row.EndMomentI[k] = static_cast<float>(terms.End1[k]);
            row.EndMomentJ[k] = static_cast<float>(terms.End2[k]);
            row.CapacityShear[k] = static_cast<float>(terms.Shear[k]);
            // In a chain of records 3 to 5, record 3 adds at the start node, 5 at the end node and
            // 4 nothing; a single beam adds at both. Without the tests on first and last, a joint
            // would get the same moment once per record.
            if (ji > 0 && ci > 0 && d == first) joints.Beam[ji][static_cast<std::size_t>(4 + k)] += row.EndMomentI[k];
            if (jj > 0 && cj > 0 && d == last) joints.Beam[jj][static_cast<std::size_t>(4 + k)] += row.EndMomentJ[k];
        }

        const common::MaterialState& ms = common::Materials;
        const double fck = ms.ConcreteClassStrength[ms.CurrentConcreteClass];
        const double fy = ms.SteelClassStrength[ms.CurrentSteelClass];
        const double mf = common::MaterialFactor(1);
        // A zero material factor gives a design strength of 0 instead of a division by zero; fyd
        // is guarded the same way.
        const double fcd = mf != 0 ? fck / mf : 0.0;
        const double fyd = ms.CurrentSteelFactor != 0 ? fy / ms.CurrentSteelFactor : 0.0;
        const double effI = engineering::BeamEndEffectiveDepth(di, cover), effJ = engineering::BeamEndEffectiveDepth(dj, cover);
        row.BalanceRatioI = static_cast<float>(engineering::BalancedRatio(astI, asbI, bw, effI, fck, fcd, fyd));
        row.BalanceRatioJ = static_cast<float>(engineering::BalancedRatio(astJ, asbJ, bw, effJ, fck, fcd, fyd));
    }
}

}  // namespace dralip::linear
