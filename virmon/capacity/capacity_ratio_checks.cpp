/*
 * Writes the closing checks of the capacity ratio report. AverageStress sums stress over columns
 * and wall panels and, on the way, fills the wall counts in CapacityRatios and the wall areas,
 * which ShearWallCheck prints later, so it has to run first. ColumnShearCheck sets the storey
 * counts of CapacityRatios beside joint counts worked out on the spot. ReportCapacityChecks
 * decides which parts appear and adds the masonry report and the storey plan. Member records come
 * from CapacityRun and must have been read already.
 */
#include "virmon/capacity/capacity_ratio_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/capacity/building_stress_check.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/masonry/masonry_report_output.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using B = model::BeamRecord;

std::string Run(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }
std::string Int(double v) { return common::StrDot(v); }

// Carries the wall areas from AverageStress to ShearWallCheck. Both vectors are indexed by storey
// row and have 1112 entries, so rows 0 to 1111 can be used directly.
struct WallAreas {
    std::vector<float> x, y;  // m² by storey row
};

// The upper bound matches the 1111 rows handed to the stress sums and the joint counts and the
// 1112 entries of WallAreas. A larger row count would index past those tables.
std::int32_t Rows() { return std::clamp(model::SeismicResults.DiaphragmCount, 0, 1111); }

// The average stress of the first storey above the basement; fills the
// existing walls' counts and areas per storey row.
void AverageStress(ReportLines& out, WallAreas& areas) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& s = model::SeismicResults;
    CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText(" Yapı Ortalama Basınç Kontrolu", " Building Average Stress Check"));
    // Levels are indexed by storey row like the source table; entry 0 is only a filler and stays
    // 0.
    std::vector<double> levels(static_cast<std::size_t>(Rows()) + 1, 0.0);
    for (std::int32_t i = 1; i <= Rows(); ++i) levels[static_cast<std::size_t>(i)] = s.DiaphragmLevel[i];
    const std::int32_t base = engineering::AverageStressBaseRow(levels, Rows(), static_cast<float>(in.BasementTopLevelX),
                                                                static_cast<float>(in.BasementTopLevelY));
    // The condition is that of AssessmentLiveLoadShare, but the value is a fixed 0.6, so the
    // project's live-load factor has no influence on this check.
    const double n = in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0 ? 0.6 : 1.0;
    engineering::BuildingStressSums sums = engineering::StartBuildingStress(base, n, 1111);
    for (std::int32_t i = 1; i <= in.ColumnCount; ++i) {
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(i)];
        const model::ColumnEntry& e = m.ColumnTable[i];
        // Sets the shared current material, from which the next line takes the concrete class. In
        // the reverse order each member would get the strength of the member before it.
        common::SetElementMaterial(e.MaterialNumber);
        const double f = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        // SectionTieLegs receives only the column's index and position, so the member and rebar
        // records are put into slot 0 of the work buffers before the call. Of the values it
        // returns, only the area is used here.
        model::WorkBuffers.Vertical[0] = rec;
        rt::Get(model::VerticalRebarFileNo, i, model::WorkBuffers.Rebar[0]);
        double area = 0, legsB = 2, legsH = 2, sideB = 0, sideH = 0;
        std::int32_t wallFlag = 0;
        SectionTieLegs(i, model::MemberInStorey(e.Number, in.ColumnDivisor), area, legsB, legsH, sideB, sideH, wallFlag);
        const std::int32_t direction = model::PreparedMembers.Columns[i].WallDirection;
        // A WallDirection of 0 marks an ordinary column. For a wall, the lowest bit gives the
        // direction flag: 1 and 3 set it, 2 does not.
        engineering::AddBuildingStressMember(sums, rec.Get(V::DiaphragmRow), e.MaterialNumber, direction != 0, (direction & 1) != 0, area, f,
                                             rec.Get(V::AxialForce, 1), rec.Get(V::AxialForce, 2));
    }
    std::vector<double> openings(static_cast<std::size_t>(std::max(in.BeamCount, 0)) + 1, 0.0);
    for (std::int32_t k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        // The first entry with a zero here ends the list, so entries after a gap are not read.
        // Several openings in one beam add up in that beam's slot.
        if (o.V1 == 0) break;
        if (o.V2 == 2 && o.V1 >= 1 && o.V1 <= in.BeamCount) openings[static_cast<std::size_t>(o.V1)] += o.V4;
    }
    for (std::int32_t k = 1; k <= in.WallCount; ++k) {
        const V& rec = CapacityRun.Walls[static_cast<std::size_t>(k)];
        const std::int32_t e = rec.Get(V::PanelLink);
        // The link is used as an index into the beam table, the beam records and the openings, so
        // a panel that points to no valid beam is skipped and adds nothing to the sums.
        if (e < 1 || e > in.BeamCount) continue;
        const model::BeamEntry& be = m.BeamTable[e];
        const B& br = CapacityRun.Beams[static_cast<std::size_t>(e)];
        common::SetElementMaterial(be.MaterialNumber);
        const double f = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double x1 = common::AxisCrossX(be.LineAxis, be.StartAxis), y1 = common::AxisCrossY(be.LineAxis, be.StartAxis);
        const double x2 = common::AxisCrossX(be.LineAxis, be.EndAxis), y2 = common::AxisCrossY(be.LineAxis, be.EndAxis);
        // The length between the support faces, not between the axes: an axis distance of 5.00
        // with 0.25 taken by each support leaves 4.50, and the factor 100 makes it 450.
        const double L = (std::hypot(x2 - x1, y2 - y1) - br.Get(B::StartSupportInner) - br.Get(B::EndSupportInner)) * 100;
        const double t = be.Width;
        const double area = engineering::WallPanelSectionArea(t, L, openings[static_cast<std::size_t>(e)]);
        engineering::AddBuildingStressMember(sums, rec.Get(V::DiaphragmRow), be.MaterialNumber, true, be.LineAxis >= 2001, area, f,
                                             rec.Get(V::AxialForce, 1), rec.Get(V::AxialForce, 2));
    }
    areas.x.assign(1112, 0);
    areas.y.assign(1112, 0);
    for (std::size_t row = 0; row < sums.WallsX.size(); ++row) {
        // The counts are added to what CapacityRatios already holds, so they are right only when
        // that state starts the run at 0. The cast is needed because the sum of the int16 counts
        // is computed as a wider integer.
        r.WallBrittleCounts[1][row] = static_cast<std::int16_t>(r.WallBrittleCounts[1][row] + sums.WallsX[row]);
        r.WallBrittleCounts[2][row] = static_cast<std::int16_t>(r.WallBrittleCounts[2][row] + sums.WallsY[row]);
        areas.x[row] = static_cast<float>(sums.AreaX[row]);
        areas.y[row] = static_cast<float>(sums.AreaY[row]);
    }
    const double W = sums.W, Af = sums.Af;
    // Taken from material 1 for display only. The sums above were built with each member's own
    // strength, so this value does not enter the ratio.
    const double fcm = common::Materials.MaterialTable[1].MaterialConcreteStrength / 10;
    // Without a section at the base storey the ratio is not a number.
    const std::string ratio = Af != 0 ? FormatNum(W / Af, "###0.###") : std::string("-");
    out.AddItem(" fcm=" + FormatNum(fcm, "###0.#") + "MPa" + "    äWk/(äAc·fcm)=" + FormatNum(W, "#####0.#") + "/" + FormatNum(Af, "#####0.#") +
                "=" + ratio);
    out.AddItem("");
}

void ColumnShearCheck(ReportLines& out) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText("KOLON KESME KONTROLU", "COLUMN SHEAR CHECK  "), 4);
    // The beam list starts at index 0 with beam 1, while the column list below keeps the 1-based
    // numbering and a blank entry 0. The start and end columns stored in a beam can thus be used
    // as indices into it unchanged.
    std::vector<engineering::JointBeam> beams(static_cast<std::size_t>(std::max(in.BeamCount, 0)));
    for (std::int32_t j = 1; j <= in.BeamCount; ++j) {
        const B& b = CapacityRun.Beams[static_cast<std::size_t>(j)];
        beams[static_cast<std::size_t>(j - 1)] = {m.BeamTable[j].LineAxis, b.Get(B::StartColumn), b.Get(B::EndColumn)};
    }
    std::vector<engineering::JointColumn> columns(static_cast<std::size_t>(std::max(in.ColumnCount, 0)) + 1);
    for (std::int32_t i = 1; i <= in.ColumnCount; ++i)
        columns[static_cast<std::size_t>(i)] = {std::clamp<std::int32_t>(CapacityRun.Columns[static_cast<std::size_t>(i)].Get(V::DiaphragmRow), 0, 1111),
                                                m.ColumnTable[i].MaterialNumber, model::PreparedMembers.Columns[i].WallDirection};
    // The viewer counts the columns of an existing material only.
    const std::vector<std::array<std::int32_t, 3>> joints = engineering::ColumnJointCounts(beams, columns, 1111, {.ExistingOnly = true});
    // The direction selects the columns of the tables: X reads StoreyZoneCounts 5 and 7 and joint
    // count 1, Y reads 6 and 8 and joint count 2. The total number of columns, joint entry 0, is
    // the same in both tables.
    for (int d = 1; d <= 2; ++d) {
        out.AddItem(d == 1 ? LangText("    X YÖNÜ", "    X Direction") : LangText("    Y YÖNÜ", "    Y Direction"));
        // The widths 6, 19, 21, 20 and 20 have to match the headings and cells below. The first
        // count cell is 7 blanks, a field of 4 and 8 blanks, which makes 19; a change to one needs
        // the same change to the other.
        auto frame = [](const char* l, const char* t, const char* rr) { return l + Run(6) + t + Run(19) + t + Run(21) + t + Run(20) + t + Run(20) + rr; };
        out.AddItem(frame("Ú", "Â", "¿"));
        out.AddItem(LangText("¡  KAT ¡    Toplam Kolon   ¡     Gevrek Kolon    ¡   Toplam Birleşim  ¡  Yetersiz Birleşim ¡",
                             "¡ Story¡    Total Column   ¡     Britle Column   ¡    Total  Joint    ¡   Increase Joint   ¡"));
        out.AddItem(LangText("¡   NO ¡      Sayısı       ¡        Sayısı       ¡        Sayısı      ¡        Sayısı      ¡",
                             "¡   NO ¡      Number       ¡        Number       ¡        Number      ¡        Number      ¡"));
        out.AddItem(frame("Ã", "Å", "´"));
        for (std::int32_t s = Rows(); s >= 1; --s) {
            const std::size_t at = static_cast<std::size_t>(s);
            out.AddItem("¡" + common::StoreyRowLabel(s, 6) + "¡       " + common::FieldNum(static_cast<double>(joints[at][0]), 4, 0) + "        ¡           " +
                        common::PadRight(Int(r.StoreyZoneCounts[d == 1 ? 5 : 6][s]), 10) + "¡          " + common::PadRight(Int(joints[at][static_cast<std::size_t>(d)]), 10) +
                        "¡         " + common::PadRight(Int(r.StoreyZoneCounts[d == 1 ? 7 : 8][s]), 10) + " ¡");
        }
        out.AddItem(frame("À", "Á", "Ù"));
        out.AddItem("");
    }
}

// Divides by floorArea without a test of its own, so the caller must pass a value other than 0.
void ShearWallCheck(ReportLines& out, const WallAreas& areas, double floorArea) {
    const CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText("PERDE KONTROLU", "SHEAR WALL CHECK"), 4);
    // One direction spans three columns of 12 and their two separators, 3 * 12 + 2 = 38.
    out.AddItem("       Ú" + Run(38) + "Â" + Run(38) + "¿");
    out.AddItem(LangText("       ¡                X YÖNÜ                ¡                Y YÖNÜ                ¡",
                         "       ¡             X Direction              ¡             Y Direction              ¡"));
    out.AddItem("Ú" + Run(6) + "Å" + Run(12) + "Â" + Run(12) + "Â" + Run(12) + "Å" + Run(12) + "Â" + Run(12) + "Â" + Run(12) + "´");
    out.AddItem(LangText("¡  KAT ¡Toplam Perde¡Gevrek Perde¡ Perde Oranı¡Toplam Perde¡Gevrek Perde¡ Perde Oranı¡",
                         "¡ Story¡Total S.Wall¡Britle SWall¡S.Wall Ratio¡Total S.Wall¡Britle SWall¡S.Wall Ratio¡"));
    out.AddItem(LangText("¡   NO ¡    Sayısı  ¡   Sayısı   ¡     %      ¡    Sayısı  ¡   Sayısı   ¡     %      ¡",
                         "¡   NO ¡    Number  ¡   Number   ¡     %      ¡    Number  ¡   Number   ¡     %      ¡"));
    std::string sep = "Ã" + Run(6), bottom = "À" + Run(6);
    for (int k = 0; k < 6; ++k) {
        sep += "Å" + Run(12);
        bottom += "Á" + Run(12);
    }
    out.AddItem(sep + "´");
    for (std::int32_t s = Rows(); s >= 1; --s) {
        const std::size_t at = static_cast<std::size_t>(s);
        // WallBrittleCounts 1 and 3 are the total and brittle walls of X, 2 and 4 those of Y. The
        // totals are the ones AverageStress has just added up.
        out.AddItem("¡" + common::StoreyRowLabel(s, 6) + "¡     " + common::PadRight(Int(r.WallBrittleCounts[1][s]), 5) + "  ¡     " +
                    common::PadRight(Int(r.WallBrittleCounts[3][s]), 5) + "  ¡ " + common::FieldNum(areas.x[at] / floorArea, 8, 4) + "   ¡     " +
                    common::PadRight(Int(r.WallBrittleCounts[2][s]), 5) + "  ¡     " + common::PadRight(Int(r.WallBrittleCounts[4][s]), 5) + "  ¡ " +
                    common::FieldNum(areas.y[at] / floorArea, 8, 4) + "   ¡");
    }
    out.AddItem(bottom + "Ù");
    out.AddItem("");
}

}  // namespace

// The three parts are independent: the stress and shear tables need an existing building and their
// option, the masonry report depends only on the masonry class, and the plan drawing only on the
// project and the run mode.
void ReportCapacityChecks(ReportLines& out, std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    // The checks' own switch: value 7 of the options file's line 26.
    if (in.ExistingBuildingOption != 0 && model::Options.Value[26][7] != 0) {
        // The floor areas of ".MASS", as the seismic results read them.
        double floorArea = 0;
        // Adds up the areas of all storeys, so every row of the wall table is divided by the same
        // building total. With storeys of 200, 200 and 100 the divisor is 500 in each row.
        for (std::int32_t i = 1; i <= Rows(); ++i) floorArea += model::SeismicResults.StoreyArea[i];
        WallAreas areas;
        AverageStress(out, areas);
        ColumnShearCheck(out);
        // Without floor areas the wall table is left out entirely, since its ratios would divide
        // by zero. The stress check and the column table need no floor area and are printed
        // regardless.
        if (floorArea != 0) ShearWallCheck(out, areas, floorArea);
    }
    if (model::BuildingClass.MasonryClass > 0) {
        out.AddItem(LangText("YIGMA YAPILARIN PERFORMANS HESABI", "MASONRY BUILDING PERFORMANCE ANALYSIS"), 12);
        out.AddItem("");
        // The wall assessment when the walls gave piers, else the rigidity report.
        WriteMasonryReports(out, mode, mode);
    }
    // In mode 2 an existing building gets its plan drawn whatever the assessment; in mode 1 only
    // with the nonlinear assessment chosen. It stands last so that the storey counts and reports
    // are finished before the drawing.
    if (in.ExistingBuildingOption == 1 && (mode == 2 || (mode == 1 && in.NonlinearAssessment == 1))) {
        DrawStoreyPlan(model::Model.CurrentStorey);
    }
}

}  // namespace virmon
