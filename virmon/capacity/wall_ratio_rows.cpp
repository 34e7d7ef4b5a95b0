/*
 * Works out the demand to capacity ratios and damage zones of the shear walls for the four seismic
 * cases and adds four rows per wall to a report. The walls are taken in the order of their beams'
 * numbers; for each one the section, material, bars and end columns are gathered first, then the
 * shear strengths and governing moments, and last the cases. Counts and shears add up in the
 * shared CapacityRatios state, whose mode, run flag and drift codes must be set before the call.
 * The worst code of a wall goes to its beam entry and beam record, and in some modes to the wall
 * capacity file.
 */
#include "virmon/capacity/wall_ratio_rows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "engineering/capacity/wall_case_ratio.h"
#include "common/helpers/member_labels.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_ratio_table.h"
#include "virmon/risk/damage_limits.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

namespace {

using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

// Compares and returns magnitudes, so of −80 and 60 the result is 80. It serves the case pairs
// 9/10 for X and 11/12 for Y.
double Larger(const V& r, model::CaseArray block, int first) {
    const double a = r.Get(block, first), b = r.Get(block, first + 1);
    return std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
}

// A material number outside the table gives 0, which is neither of the two kinds that are left out
// of the report.
double Kind(std::int32_t material) {
    const auto& t = common::Materials.MaterialTable;
    return t.InRange(material) ? t[material].SteelClass : 0.0;
}

// The zero defaults matter: a wall end without a column keeps c = 0 and height 0, and the code
// below tests for both.
struct EndColumn {
    std::int32_t c = 0;  // 0 none
    double confinement = 0, axialX = 0, axialY = 0, x = 0, y = 0, height = 0;
};

EndColumn EndColumnOf(std::int32_t c, std::int32_t axialOption) {
    EndColumn e;
    if (c < 1 || c > CapacityRun.In.ColumnCount) return e;
    e.c = c;
    const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    const CR& cap = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    e.confinement = cap.Get(CR::ConfinementFlag);
    // With the axial force option the column's force comes from the analysis, case 9 for X and 11
    // for Y; without it, from the balanced capacities of cases 1 and 3. The choice has to agree
    // with the wall's own N further down.
    e.axialX = axialOption != 0 ? rec.Get(V::AxialForce, 9) : cap.Get(CapacityValue(CR::CapacityAxial, 1));
    e.axialY = axialOption != 0 ? rec.Get(V::AxialForce, 11) : cap.Get(CapacityValue(CR::CapacityAxial, 3));
    e.x = rec.Get(V::PlanX);
    e.y = rec.Get(V::PlanY);
    const model::ColumnEntry& entry = model::Model.ColumnTable[c];
    e.height = entry.V22 - entry.V23;  // the column's top level less its bottom level
    return e;
}

// The wall panels by the number of their beam, the openings' widths by
// their host beam (the table read once).
std::vector<std::int32_t> WallOrder(std::vector<double>& openingWidth) {
    const model::ProjectModel& m = model::Model;
    const CapacityRunState& run = CapacityRun;
    openingWidth.assign(static_cast<std::size_t>(std::max(run.In.BeamCount, 0)) + 1, 0.0);
    for (std::int32_t k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        // The first entry with V1 equal to 0 ends the table, so entries after a gap are not seen.
        if (o.V1 == 0) break;
        // Several openings on one beam add up: widths of 90 and 120 give 210, which is later taken
        // off the wall's area.
        if (o.V2 == 2 && o.V1 >= 1 && o.V1 <= run.In.BeamCount) openingWidth[static_cast<std::size_t>(o.V1)] += o.V4;
    }
    // Slot 0 is a filler that keeps the keys in step with the wall numbers, which start at 1. A
    // wall without a valid beam gets key 0.
    std::vector<std::int32_t> keys(static_cast<std::size_t>(std::max(run.In.WallCount, 0)) + 1, 0);
    for (std::int32_t w = 1; w <= run.In.WallCount; ++w) {
        const std::int32_t b = run.Walls[static_cast<std::size_t>(w)].Get(V::PanelLink);
        keys[static_cast<std::size_t>(w)] = b >= 1 && b <= run.In.BeamCount ? m.BeamTable[b].Number : 0;
    }
    return common::ExchangeOrder(keys);
}

}  // namespace

void ReportWallCapacityRatios(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const std::int32_t mode = r.Mode;
    std::vector<double> openingWidth;
    const std::vector<std::int32_t> order = WallOrder(openingWidth);
    // The last wall that gets rows closes the table.
    std::int32_t lastShown = 0;
    for (std::int32_t w : order) {
        const std::int32_t b = CapacityRun.Walls[static_cast<std::size_t>(w)].Get(V::PanelLink);
        const double kind = b >= 1 && b <= in.BeamCount ? Kind(m.BeamTable[b].MaterialNumber) : 0.0;
        if (kind != 6 && kind != 8) lastShown = w;
    }
    const double CLx = Capacity.CapacityLoadFactorX, CLy = Capacity.CapacityLoadFactorY;
    // The gravity value of any force is case 1 plus n times case 2: with n = 0.3, forces of 100
    // and 40 give 112.
    const double n = AssessmentLiveLoadShare();

    for (std::int32_t w : order) {
        // A copy on purpose: a nonlinear run overwrites its cases 9 to 12 below, and the run's
        // wall table must not change with it.
        V rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
        const std::int32_t beam = rec.Get(V::PanelLink);
        if (beam < 1 || beam > in.BeamCount) continue;
        const model::BeamEntry& be = m.BeamTable[beam];
        const std::int32_t mat = be.MaterialNumber;
        // Has to come before the strengths are looked up, since those go by the current concrete
        // and steel class.
        common::SetElementMaterial(mat);
        const double kind = Kind(mat);
        // Set before the kind test, so a wall that gets no rows still raises the flag.
        if (mat == 0) r.NewMaterialMemberFlag = 1;
        if (kind == 6 || kind == 8) continue;
        const long row = std::clamp<long>(rec.Get(V::DiaphragmRow), 0, 1111);
        // Index 0 counts the walls of the storey row; indices 1 to 4 count, case by case, those
        // that reach zone 3 or higher.
        ++r.StoreyZoneCounts[0][row];
        if (r.NonlinearRun) {
            V state;
            rt::Get(model::Panel2FileNo, w, state);
            // Only the seismic cases are replaced. The gravity cases 1 and 2 stay those of the
            // ordinary record, so both sources meet in the sums below.
            for (model::CaseArray a : {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY, V::ShearX, V::ShearY})
                for (int q = 9; q <= 12; ++q) rec.Set(a, q, state.Get(a, q));
        }
        const B& br = CapacityRun.Beams[static_cast<std::size_t>(beam)];
        const EndColumn e1 = EndColumnOf(br.Get(B::StartColumn), in.AxialForceOption);
        const EndColumn e2 = EndColumnOf(br.Get(B::EndColumn), in.AxialForceOption);

        // Section: the wall's length between its bounding axes with its end
        // extensions; a first-family wall lies along Y.
        const double x1 = common::AxisCrossX(be.LineAxis, be.StartAxis), y1 = common::AxisCrossY(be.LineAxis, be.StartAxis);
        const double x2 = common::AxisCrossX(be.LineAxis, be.EndAxis), y2 = common::AxisCrossY(be.LineAxis, be.EndAxis);
        const double L = std::hypot(x2 - x1, y2 - y1);
        // The factor 100 brings the length to the unit of the width: 4.0 between the axes with
        // 0.25 beyond each gives 450.
        const double Lw = (br.Get(B::StartSupportOuter) + L + br.Get(B::EndSupportOuter)) * 100;
        const double t = be.Width;
        const bool firstFamily = be.LineAxis <= 2000;
        // The long side goes to Y for a first-family wall and to X for the others, so 30 by 450
        // becomes dX = 30, dY = 450 or the reverse.
        const double dX = firstFamily ? t : Lw, dY = firstFamily ? Lw : t;
        // The openings reduce the area only, not dX or dY: 30 × 450 less an opening of 100 × 30
        // leaves 10500.
        const double Ac = dX * dY - openingWidth[static_cast<std::size_t>(beam)] * t;
        // A height below 0.2, which includes the 0 of a missing column, counts as 1.0. So h never
        // reaches 0 where the capacity shear divides by it; a column of 3.0 at one end and none at
        // the other give 2.0.
        auto height = [](const EndColumn& e) { return e.height < 0.2 ? 1.0 : e.height; };
        const double h = (height(e1) + height(e2)) / 2;

        double moment = 1, amplification = 1, aspect = 0;
        std::int32_t caseX = 9, caseY = 11;
        DrawShearWallSeismicDesign(w, 0, moment, amplification, caseX, caseY, aspect);
        // The shear increase never drops below 1: an amplification of 2.1 gives 1.5, while 1.2
        // would give 0.86 and is raised to 1. It is kept only under seismic code 5 and for an
        // aspect of at least 2.
        double beta = std::max(1.0, amplification / 1.4);
        if (in.SeismicCode != 5 || aspect < 2) beta = 1;
        // The increase acts along the wall's length only; across its thickness the factor stays 1.
        const double betaX = firstFamily ? 1.0 : beta, betaY = firstFamily ? beta : 1.0;

        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double fct = 1.106 * std::sqrt(std::max(0.0, fc));
        const double fyw = common::SteelStrength(common::Materials.CurrentSteelClass);
        // Mode 1 treats every wall as existing, mode 2 only those with a material number, mode 0
        // none.
        const bool existing = mode == 1 || (mode == 2 && mat >= 1);
        // The knowledge factor is left out for designed bars and for new walls, whose material
        // number is 0.
        const double f = mode == 0 || mat == 0 ? 1.0 : in.KnowledgeLevelFactor;
        // bars refers to the shared work buffer and is no copy: the shear terms below see whatever
        // slot 0 holds by then. Any other use of that slot has to wait until they are worked out.
        VR& bars = model::WorkBuffers.Rebar[0];
        rt::Get(model::PanelRebarFileNo, w, bars);
        double corrosion = 0;
        // The percentage is shared state, so it is cleared for each wall; otherwise the value of
        // the wall before could carry over.
        model::ExistingRebar.CorrosionPercent = 0;
        double k = 1;
        if (existing) {
            int member = 0;
            model::UseExistingRebar(member, beam, 0);
            corrosion = model::ExistingRebar.CorrosionPercent;
            // The two losses multiply: 10 percent corrosion and 5 percent bar loss leave 0.9 ×
            // 0.95 = 0.855 as the tie factor.
            k = (1 - corrosion / 100) * (1 - model::WallRebarLossPercent(model::Model) / 100);
        }
        // Without area or concrete strength no stress can be formed. Such a wall still gets its
        // four rows, filled with dashes, but takes zone 0 and adds nothing to the zone sums.
        const bool defined = Ac > 0 && fc > 0;
        // The viewer's rows take the smaller of both tie spacings and the
        // 0.22·Ac·fc shear limit.
        const engineering::RatioShearTerms shear = engineering::WallRatioShear(
            {.Ac = defined ? Ac : 0.0, .dX = dX, .dY = dY, .TieDiameter = static_cast<double>(bars.Get(VR::TieDiameter)),
             .Spacing = static_cast<double>(bars.Get(VR::TieSpacing)), .Spacing2 = static_cast<double>(bars.Get(VR::TieSpacingConfined)),
             .TieFactor = k, .fc = fc, .fct = fct, .fyw = fyw, .Knowledge = f},
            engineering::RatioShearRules{});
        const double VrX = shear.VrX, VrY = shear.VrY, Vmax = shear.Vmax;

        // Seismic moments of the governing ends with the end columns' couples.
        auto governing = [&](model::CaseArray a, model::CaseArray b, int first, double factor, double& MG, double& otherME, double& otherMG) {
            const double m1 = factor * Larger(rec, a, first), m2 = factor * Larger(rec, b, first);
            const double g1 = rec.Get(a, 1) + n * rec.Get(a, 2), g2 = rec.Get(b, 1) + n * rec.Get(b, 2);
            if (m1 > m2) {
                MG = g1;
                otherME = m2;
                otherMG = g2;
                return m1;
            }
            MG = g2;
            otherME = m1;
            otherMG = g1;
            return m2;
        };
        double MGX = 0, MGY = 0, oX = 0, oY = 0, ogX = 0, ogY = 0;
        double MEX = governing(V::TopMomentX, V::BottomMomentX, 9, CLx, MGX, oX, ogX);
        double MEY = governing(V::TopMomentY, V::BottomMomentY, 11, CLy, MGY, oY, ogY);
        engineering::WallEndCouple couplesX[2], couplesY[2];
        for (int j = 0; j < 2; ++j) {
            const EndColumn& e = j == 0 ? e1 : e2;
            if (e.c == 0) continue;
            // The lever arm is measured from the wall's own plan position and keeps its sign: a
            // wall at x = 5 with columns at 3 and 7 gets arms of −2 and 2.
            couplesX[j] = {e.x - rec.Get(V::PlanX), e.axialX};
            couplesY[j] = {e.y - rec.Get(V::PlanY), e.axialY};
        }
        MEX = engineering::WallMomentWithCouples(MEX, couplesX, CLx);
        MEY = engineering::WallMomentWithCouples(MEY, couplesY, CLy);
        // Both ends need a column with the confinement flag; one unconfined or missing column puts
        // the whole wall on the unconfined limits.
        const bool confined = e1.c != 0 && e2.c != 0 && e1.confinement >= 1 && e2.confinement >= 1;
        std::int32_t io = 0, ls = 0, cp = 0;
        WallRatioLimits(confined ? 1.0 : 0.0, io, ls, cp);

        WR& cap = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        double largest = 0;
        int code = 0;
        const std::string name = common::ElementName(be.Number, in.BeamDivisor);
        for (int cs = 1; cs <= 4; ++cs) {
            // Cases 1 and 3 are the negative directions, 2 and 4 the positive ones, as the row
            // labels -X, +X, -Y, +Y show.
            const double sg = cs == 1 || cs == 3 ? -1 : 1;
            const bool X = cs <= 2;
            const double CL = X ? CLx : CLy;
            const model::CaseArray shearBlock = X ? V::ShearX : V::ShearY;
            const double Mr = cap.Get(CapacityValue(WR::CapacityMoment, cs));
            double N = rec.Get(V::AxialForce, 1) + n * rec.Get(V::AxialForce, 2);
            double caseShear = 0;
            if (in.AxialForceOption != 0) {
                N += sg * rec.Get(V::AxialForce, 8 + cs);
                caseShear = sg * rec.Get(shearBlock, 8 + cs);
            } else {
                N += cap.Get(CapacityValue(WR::CapacityAxial, cs));
                // Without the option the shear is the one that goes with the moment capacity over
                // the storey height: Mr = 600 and h = 3 give 200, negative in cases 1 and 3.
                caseShear = sg * Mr / h;
            }
            // The table keeps the case shears for the later sections and the
            // frame drawing; ".GKW" takes them only where the record goes
            // back with the damage code (below).
            cap.Set(CapacityValue(WR::CapacityShear, cs), static_cast<float>(caseShear));
            const double ME = X ? MEX : MEY, MG = X ? MGX : MGY;
            const engineering::WallCaseMoments moments = engineering::WallCaseMomentDemand(Mr, MG, ME, sg, in.RMethodOption);
            const double Md = moments.Md, MrE = moments.Capacity;
            const double VG = rec.Get(shearBlock, 1), VQ = rec.Get(shearBlock, 2);
            const double VE = Larger(rec, shearBlock, X ? 9 : 11);
            const double bv = X ? betaX : betaY;
            const double Ve = engineering::WallCaseDesignShear(VG, VQ, n, sg, CL, VE, bv);
            const engineering::RatioStresses stress = defined ? engineering::CaseStressRatios(N, Ve, Ac, fc, fct) : engineering::RatioStresses{};
            const double axial = stress.Axial, shearRatio = stress.Shear;
            const double vr = X ? VrX : VrY;
            const bool brittle = defined && engineering::CaseShearBrittle(Ve, vr, Vmax);
            // The section limit caps the strength, and the capped value serves both the printed
            // row and the ratio.
            const double shownVr = std::min(vr, Vmax);
            const double ratio = engineering::WallCaseRatio(moments, aspect, Ve, shownVr);
            if (brittle) {
                ++r.BrittleCaseCount;
                // Only walls with a material number are counted, and just once each: in case 1 if
                // they run along X, in case 3 if along Y, so the count is for shear along the
                // wall.
                if (mat >= 1) {
                    if (cs == 1 && !firstFamily) ++r.WallBrittleCounts[3][row];
                    if (cs == 3 && firstFamily) ++r.WallBrittleCounts[4][row];
                }
            }
            // The drift codes are looked up by rows 0 to 100 only, a shorter range than the
            // counters take, so the row is limited a second time.
            const long driftRow = std::clamp<long>(row, 0, 100);
            const int drift = X ? r.StoreyDriftCodeX[driftRow] : r.StoreyDriftCodeY[driftRow];
            const int zone = defined ? engineering::DemandRatioZone(ratio, io, ls, cp, drift) : 0;
            // This name hides the record alias V for plain use, but a name before :: is looked up
            // among types and namespaces only, so V::TopMomentX below still means the record.
            const double V = std::fabs(caseShear);
            if (zone > 0) {
                // The first index is the zone, with 0 as the sum over all zones; indices from 4 up
                // take the same shear again by shear class further down.
                r.StoreyShearByZone[zone][cs][row] += static_cast<float>(V);
                r.StoreyShearByZone[0][cs][row] += static_cast<float>(V);
                if (zone >= 3) ++r.StoreyZoneCounts[cs][row];
            }

            std::string line;
            switch (cs) {
                case 1: line = "¡" + common::ElementLetter("P") + (name + "   ").substr(0, 6) + "¡-X¡"; break;
                case 2: line = "¡       ¡+X¡"; break;
                case 3: line = (confined ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ")) + "¡-Y¡"; break;
                default:
                    line = (r.NonlinearRun ? LangText("¡Perde  ", "¡Swall  ") : RatioDriftCell(static_cast<std::int32_t>(row)) + "/P") + "¡+Y¡";
                    break;
            }
            if (defined) {
                line += RatioRowValues(Ve, shownVr, brittle, N, axial, shearRatio, Md, MrE, ratio, io, ls, cp, zone);
            } else {
                line += "       -¡       -¡  ¡       -¡       - ¡        - ¡        -¡        -¡    -¡   -¡   -¡   -¡   - ¡";
            }
            out.AddItem(line);
            // The steps below would otherwise count a case without a real ratio; skipping them
            // leaves the wall's code and largest ratio at 0.
            if (!defined) continue;
            largest = std::max(largest, std::fabs(ratio));

            // Shear class by both ends' r against the minimum-damage limit.
            const model::CaseArray ends[2] = {X ? V::TopMomentX : V::TopMomentY, X ? V::BottomMomentX : V::BottomMomentY};
            engineering::WallCaseEnd end[2];
            for (int j = 0; j < 2; ++j) end[j] = {rec.Get(ends[j], 1) + n * rec.Get(ends[j], 2), std::fabs(rec.Get(ends[j], X ? 9 : 11)) * CL};
            const int shearClass = engineering::WallCaseEndClass(zone, Mr, sg, in.RMethodOption, end, io);
            r.StoreyShearByZone[4 + shearClass][cs][row] += static_cast<float>(V);
            // A brittle case outranks a ductile one while zones stay below 10: ductile in zone 3
            // gives 3, brittle in zone 2 gives 12, and the wall keeps 12.
            code = std::max(code, (brittle ? 10 : 0) + zone);
        }
        ++r.RatioMemberCount;
        // Each wall adds its largest ratio over the four cases. A wall of dashes adds 0 but still
        // counts as a member.
        r.RatioSumOfMaxima += largest;
        out.AddItem(RatioCorrosionLine(corrosion, true, aspect));
        out.AddItem(RatioMemberRule(w == lastShown));

        model::Model.BeamTable[beam].PerformanceMark = static_cast<std::uint8_t>(code);
        // In the other modes the record in the table keeps the damage code it had, and the file is
        // not touched.
        if (mode == 2 || r.NonlinearRun) {
            cap.Set(WR::DamageCode, static_cast<std::uint8_t>(code));
            if (rt::Files.IsOpen(model::CapacityWallFileNo)) rt::Put(model::CapacityWallFileNo, w, cap);
        }
        // The record is read again from the file and only the one field changed, so the rest is
        // stored back as it was; an equal code saves the write.
        B stored;
        rt::Get(model::BeamFileNo, beam, stored);
        if (stored.Get(B::MemberPerformance) != code) {
            stored.Set(B::MemberPerformance, static_cast<std::int16_t>(code));
            rt::Put(model::BeamFileNo, beam, stored);
        }
    }
}

}  // namespace virmon
