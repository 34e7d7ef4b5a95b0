/*
 * Builds the demands and capacities of column and wall panel hinges from the stored analysis
 * results. Both routines form gravity demand as load case 1 plus HingeLiveLoadFactor times case 2,
 * then add seismic cases 9 to 12. The column routine compares each demand with the capacity curves
 * and keeps the lowest ratio per side and pass. The panel routine adds the end columns to the
 * panel and selects no governing combination. Only the capacity file and the second panel file are
 * tested for being open; the project model and the other result files must be ready beforehand.
 */
#include "dralip/performance/nonlinear/hinge_forces.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::nonlinear {

namespace {

using V = model::VerticalMemberRecord;
using CAP = model::ColumnCapacityRecord;

// Indexed by block number 1 to 4; slot 0 is only a filler, so the loops can use b directly.
const model::CaseArray MomentGroup[5] = {V::TopMomentX, V::TopMomentX, V::BottomMomentX, V::TopMomentY,
                                          V::BottomMomentY};

// The record is reset before the read, so a closed capacity file yields a default record instead
// of the values of the column read before.
void ReadCapacity(std::int32_t column, CAP& curve) {
    curve = CAP{};
    if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, column, curve);
}

}  // namespace

// The live-load share of an assessment outside the risky-building rules is
// the project's packed assessment factor (its first three digits), not the
// seismic weight's live-load factor of the project's first line.
double HingeLiveLoadFactor() {
    const model::ProjectModel& m = model::Model;
    return model::StrengtheningDesign(m) == 1 ? m.PackedFactor1 : 1.0;
}

// All three tables are cleared first, so a slot that no combination fills reads as zero. Gravity,
// capacity curves and material are read once and shared by both passes; only the seismic values
// change with the pass.
void ColumnHingeForces(std::int32_t& column, HingeSideTable& criticalAxialForce, HingeSideTable& criticalMoment,
                       HingeCombinationTable& combinationForces) {
    criticalAxialForce = {};
    criticalMoment = {};
    combinationForces = {};
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& seismic = model::SeismicResults;
    const double n = HingeLiveLoadFactor();
    // The project's pushover results as the start-up reads them: the flag
    // the dispatcher runs the nonlinear report by.
    const bool pushoverLoaded = retrofit::RetrofitFlags().NonlinearAnalysis > 0;
    int passCount = 2;
    double f = 1;
    if (engineering::HingeSectionInputs.NewCodeFlag == 1 && !pushoverLoaded) {
        passCount = 1;
        // Scales only the seismic axial force, not the seismic moment. With a factor of 6, f is
        // 1.5 and a seismic N of 20 t counts as 30 t.
        f = m.BehaviourFactorX / 4;
    }
    const double ratio1 = seismic.PushoverX.BaseShearRatio, ratio2 = seismic.PushoverY.BaseShearRatio;
    V gravity;
    rt::Get(model::ColumnFileNo, column, gravity);
    CAP curve;
    ReadCapacity(column, curve);
    const std::int32_t material = m.ColumnTable.InRange(column) ? m.ColumnTable[column].MaterialNumber : 0;
    for (int p = 1; p <= passCount; ++p) {
        V pass;
        rt::Get(model::ColumnFileNo, p == 1 ? column : model::SecondSetColumnRecord(m, column), pass);
        common::SetElementMaterial(material);
        // Start values for the search, renewed for each pass; index 0 is unused. A ratio must fall
        // below 1000 for a moment, or 100 for axial force alone, to be recorded as critical.
        double minimum[3] = {0, 1000, 1000}, axialMinimum[3] = {0, 100, 100};
        for (int j = 9; j <= 12; ++j) {
            const int k = j - 8;
            const double N = gravity.Get(V::AxialForce, 2) * n + gravity.Get(V::AxialForce, 1) + f * pass.Get(V::AxialForce, j);
            for (int b = 1; b <= 4; ++b) {
                const int side = b <= 2 ? 1 : 2;
                const int curveNo = side;
                double M = gravity.Get(MomentGroup[b], 2) * n + gravity.Get(MomentGroup[b], 1) + pass.Get(MomentGroup[b], j);
                // Clears rounding residue, so that a moment that is really zero takes the axial
                // branch below and is not used as a divisor.
                M = common::ZeroIfTiny(M);
                if (M > 0) {
                    bool outside = false;
                    const double cap = linear::InterpolateCurve10(curve, curveNo, N, outside);
                    // Capacity over demand, so the smallest value governs: 30 against 20 gives 1.5
                    // and loses to 24 against 20, which gives 1.2.
                    const double ratio = std::fabs(cap / M);
                    if (p == passCount) {
                        combinationForces(b, 1, k) = N;
                        combinationForces(b, 2, k) = M;
                        combinationForces(b, 3, k) = cap;
                    }
                    // Each side always weighs its own pair of cases, 9 and 10 for side 1, 11 and
                    // 12 for side 2. The other pair counts only if this side's base shear ratio is
                    // at least as large. With ratios 0.3 and 0.2, side 1 weighs all four cases and
                    // side 2 only 11 and 12; equal ratios admit all four on both sides.
                    const bool counts = side == 1 ? (j == 9 || j == 10 || ratio1 >= ratio2)
                                                  : (j == 11 || j == 12 || ratio2 >= ratio1);
                    // The comparison is strict, so on a tie the combination found first stays.
                    if (minimum[side] > ratio && counts) {
                        minimum[side] = ratio;
                        criticalAxialForce(side, p) = N;
                        criticalMoment(side, p) = M;
                    }
                } else if (std::fabs(N) >= 1e-6) {
                    combinationForces(b, 1, k) = N;
                    // Picks the end of the curve that matches the sign of N: point 10 or 19 on
                    // curve 1, 20 or 29 on curve 2, the first of each pair for positive N.
                    const int point = N > 0 ? 0 : 9;
                    const double capacity = curve.Get(CAP::CurveAxialForce(10 * curveNo + point));
                    const double ratio = std::fabs(capacity / N);
                    if (axialMinimum[side] > ratio) {
                        axialMinimum[side] = ratio;
                        criticalAxialForce(side, p) = N;
                    }
                }
            }
        }
    }
}

// Works in three steps: the lever arm from the panel's beam, the gravity forces and capacities of
// the end columns, then one table column per seismic case. If the second panel file is closed, the
// panel's seismic share comes from a default record.
void PanelHingeForces(std::int32_t& panel, std::int32_t& beamIndex, HingeCombinationTable& combinationForces) {
    combinationForces = {};
    const model::ProjectModel& m = model::Model;
    const double n = HingeLiveLoadFactor();
    V gravity, pushover;
    rt::Get(model::PanelFileNo, panel, gravity);
    if (rt::Files.IsOpen(model::Panel2FileNo)) rt::Get(model::Panel2FileNo, panel, pushover);
    beamIndex = gravity.Get(V::PanelLink);
    // beamIndex keeps the value of the link even when it is out of range, so the caller has to
    // test it before using it as an index.
    if (beamIndex < 1 || beamIndex > m.BeamTotal) return;
    using B = model::BeamRecord;
    B beam;
    rt::Get(model::BeamFileNo, beamIndex, beam);
    const model::BeamEntry& entry = m.BeamTable[beamIndex];

    const double x1 = common::AxisCrossX(entry.LineAxis, entry.StartAxis), y1 = common::AxisCrossY(entry.LineAxis, entry.StartAxis);
    const double x2 = common::AxisCrossX(entry.LineAxis, entry.EndAxis), y2 = common::AxisCrossY(entry.LineAxis, entry.EndAxis);
    const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // The axis length is corrected at both ends by half the difference of outer and inner support
    // widths. With L = 5, outer 0.6 and inner 0.2 at each end, le is 5.4 and the lever 2.7.
    const double le = L + beam.Get(B::StartSupportOuter) / 2 - beam.Get(B::StartSupportInner) / 2 +
                      beam.Get(B::EndSupportOuter) / 2 - beam.Get(B::EndSupportInner) / 2;
    double lever[5] = {0, 0, 0, 0, 0};
    // Only the two blocks of the panel's own direction get a lever; in the other two the end
    // columns add axial force but no moment or moment capacity.
    if (entry.LineAxis < 2001) {
        lever[3] = lever[4] = le / 2;
    } else {
        lever[1] = lever[2] = le / 2;
    }

    // The end columns and their jackets: gravity axial force and the axial
    // capacities of curve 1.
    struct EndColumn {
        std::int32_t Record = 0;
        double Gravity = 0, Compression = 0, Tension = 0;
    };
    EndColumn ends[2][2];
    const std::int32_t endColumns[2] = {beam.Get(B::StartColumn), beam.Get(B::EndColumn)};
    for (int e = 0; e < 2; ++e) {
        std::int32_t c = endColumns[e];
        // The first turn reads the end column, the second the member linked to it. The loop stops
        // at a zero link, leaving Record at 0 so that the summation skips the slot.
        for (int t = 0; t < 2 && c > 0; ++t) {
            V record;
            rt::Get(model::ColumnFileNo, c, record);
            CAP curve;
            ReadCapacity(c, curve);
            ends[e][t] = {c, record.Get(V::AxialForce, 2) * n + record.Get(V::AxialForce, 1),
                          curve.Get(CAP::CurveAxialForce(10)), curve.Get(CAP::CurveAxialForce(19))};
            c = t == 0 ? record.Get(V::LinkedMember) : 0;
        }
    }

    for (int j = 9; j <= 12; ++j) {
        const int k = j - 8;
        double axial[2] = {0, 0}, capacity[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            for (int t = 0; t < 2; ++t) {
                const EndColumn& col = ends[e][t];
                if (col.Record <= 0) continue;
                V second;
                rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(m, col.Record), second);
                const double E = second.Get(V::AxialForce, j);
                axial[e] += E + col.Gravity;
                // The sign of the seismic force alone selects the capacity. With E = -40 and
                // gravity 100, the axial sum is 60 but the tension value is taken.
                capacity[e] += E > 0 ? col.Compression : col.Tension;
            }
        }
        const double np = gravity.Get(V::AxialForce, 2) * n + gravity.Get(V::AxialForce, 1) + pushover.Get(V::AxialForce, j);
        // The force goes in as kg, hence the 1000; the division by 100000 below brings the result
        // to t·m, so 2,500,000 becomes 25.
        const double cap1 = member_checks::PanelSectionCapacity(1000 * np, -1);
        const double cap3 = member_checks::PanelSectionCapacity(1000 * np, -3);
        for (int b = 1; b <= 4; ++b) {
            const double e = lever[b];
            combinationForces(b, 1, k) = axial[0] + np + axial[1];
            combinationForces(b, 2, k) = axial[0] * e + axial[1] * e;
            combinationForces(b, 3, k) = std::fabs(capacity[1]) * e + e * std::fabs(capacity[0]);
            // The panel's own moment is added to the lever moment, so this must follow the plain
            // assignments above, which overwrite the slot.
            combinationForces(b, 2, k) += gravity.Get(MomentGroup[b], 1) + gravity.Get(MomentGroup[b], 2) * n +
                                          pushover.Get(MomentGroup[b], j);
            combinationForces(b, 3, k) += (b <= 2 ? cap1 : cap3) / 100000;
        }
    }
}

}  // namespace dralip::nonlinear
