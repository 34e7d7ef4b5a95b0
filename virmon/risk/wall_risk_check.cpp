// The shear-wall check of a pass of the risky-building report: every wall
// panel of the storey examined, its section, shear capacity and demand, its
// class, and per earthquake row its moment ratio and drift ratio against
// the limits of its class, written after the columns into the pass's check
// table; and the printed wall classification and limit tables.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/risk/column_risk_check.h"
#include "engineering/risk/risk_row_forces.h"
#include "engineering/risk/wall_panel_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/report_list.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/risk/panel_capacity_terms.h"
#include "virmon/risk/risky_building_check_table.h"
#include "virmon/risk/risky_building_checks.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/sheets/report_fields.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using model::Model;

// Judges the material in work, so SetElementMaterial must have run for the element first. The
// column sums of the storey values leave out the same two classes.
bool Masonry() { return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8; }

std::string Whole(double v) { return rt::LTrim(rt::Str(rt::CLng(v))); }

}  // namespace

// Height of an end column as the difference of V22 and V23: 6.0 and 3.0 give 3.0. A column number
// outside the table, or a height under 0.2, gives 1.0, so the mean taken from two of these is
// never 0.
double PanelEndColumnHeight(std::int32_t c) {
    if (c < 1 || c > Model.ColumnTotal) return 1.0;
    const model::ColumnEntry& e = Model.ColumnTable[c];
    const double h = static_cast<double>(e.V22) - e.V23;
    return h < 0.2 ? 1.0 : h;
}

namespace {

void ReadPanel(std::int32_t p, std::int32_t beam, VM& wall, VR& bars, BR& line) {
    rt::Get(model::PanelFileNo, p, wall);
    // Without a reinforcement file the record is emptied, because bars is a shared buffer and
    // would otherwise still hold the bars of an earlier member.
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, p, bars);
    else bars = VR{};
    rt::Get(model::BeamFileNo, beam, line);
}

}  // namespace

// Gives the panel's plan dimensions in cm from lengths in m. On an axis with an id below 2001 the
// length runs along Y and the orientation is 2; on the others it runs along X and the orientation
// is 1. Axis length 4.0 with ends of 0.2 and 0.3 makes 450 cm.
void PanelPlanSize(std::int32_t axisId, double thickness, double axisLength, double e1, double e2, double& bx, double& by,
                   std::int32_t& orientation) {
    if (axisId < 2001) {
        bx = thickness;
        by = (e1 + axisLength + e2) * 100;
        orientation = 2;
    } else {
        bx = (axisLength + e1 + e2) * 100;
        by = thickness;
        orientation = 1;
    }
}

// The smaller of Ce and R/2. With R 6 the cap is 3, so a Ce of 2.5 stays 2.5 and a Ce of 4 becomes
// 3. The comparison is made in single precision, the type of Ce.
double WallShearFactor(float ce, double r) { return ce <= static_cast<float>(r / 2.0) ? ce : r / 2.0; }

// Works through the panels of CheckedStorey and adds four rows and a detail line for each to the
// open check table. It relies on results made earlier: the storey drift ratios, the Ce values, the
// panel capacity table and the wall participation. Besides the text it raises the counts of
// members over the limits and the shear sums in the report state, so it must run once per pass.
void CheckShearWallRiskLimits(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const std::int32_t t = r.CheckedStorey;
    // Keeps the index inside the panel lists whatever CheckedStorey holds.
    const std::size_t st = static_cast<std::size_t>(std::clamp(t, 0, RiskStoreyRows - 1));
    // When a file is closed the panels are skipped, but the lines after the block still run, so
    // the table is finished in either case.
    if (RiskCheckTable.Opened && rt::Files.IsOpen(model::PanelFileNo) && rt::Files.IsOpen(model::BeamFileNo)) {
        VM wall;
        // A reference to the shared buffer and not a copy: whatever refills that buffer changes
        // bars as well. The panel is therefore read after the seismic design call below and its
        // values are taken before the loop goes on.
        VR& bars = model::WorkBuffers.Rebar[0];
        BR line;
        const WallStacksKept stacks;  // each wall stack walked once for the heights and lengths
        for (std::int32_t p : RiskMembers.Panels[st]) {
            const std::int32_t b = RiskMembers.PanelBeam[static_cast<std::size_t>(p)];
            const model::BeamEntry& e = Model.BeamTable[b];
            common::SetElementMaterial(e.MaterialNumber);
            // A masonry panel gets no rows and enters none of the counts or shear sums.
            if (Masonry()) continue;

            // The wall's height and length.
            double momentRatio = 1, shearFactor = 1, aspect = 1;
            std::int32_t caseX = 9, caseY = 11;
            // Called for what it leaves in ShearWallSeismic. The values it returns through the
            // arguments are not used further down.
            DrawShearWallSeismicDesign(p, 2, momentRatio, shearFactor, caseX, caseY, aspect);
            // The field named DesignShear is read here as the height of the wall.
            double hw = ShearWallSeismic.DesignShear, lw = ShearWallSeismic.WallLength;
            // Chosen again after the design call, since the strengths below are looked up from the
            // classes in work.
            common::SetElementMaterial(e.MaterialNumber);
            ReadPanel(p, b, wall, bars, line);

            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const double axis = std::hypot(x2 - x1, y2 - y1);
            const std::int32_t c1 = line.Get(BR::StartColumn), c2 = line.Get(BR::EndColumn);
            // A length of 0 means the design call gave none, and the distance between the end axes
            // takes its place.
            if (lw == 0) lw = axis;
            // The mean height of the two end columns: 3.0 beside a missing column, which counts
            // 1.0, gives 2.0.
            if (hw == 0) hw = (PanelEndColumnHeight(c1) + PanelEndColumnHeight(c2)) / 2;
            const double thickness = e.Width;
            // The supports reach beyond the axes at both ends, so the section is longer than the
            // axis distance by these two amounts.
            const double e1 = line.Get(BR::StartSupportOuter), e2 = line.Get(BR::EndSupportOuter);
            double bx = 0, by = 0;
            std::int32_t orientation = 1;
            PanelPlanSize(e.LineAxis, thickness, axis, e1, e2, bx, by, orientation);
            // Gross section less the strip of the openings: 25 × 450 with openings 100 wide leaves
            // 11250 - 2500 = 8750 cm². The opening widths are stored by beam number, hence the
            // index b and not p.
            const double ac = bx * by - thickness * RiskMembers.PanelOpeningWidth[static_cast<std::size_t>(b)];

            int kind = 0;
            model::UseExistingRebar(kind, b, 0);
            const double fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            // Tensile strength from the square root of the concrete strength: 100 gives 11.06
            // kg/cm². The lower bound of 0 keeps the root defined.
            const double fctm = 1.106 * std::sqrt(std::max(0.0, fcm));
            const double fywm = common::SteelStrength(common::Materials.CurrentStirrupClass);
            const double height = wall.Get(VM::Height);

            // Shear capacity.
            const engineering::risk::WallPanelShear shear = engineering::risk::WallPanelShearCapacity(
                bx, by, ac, bars.Get(VR::TieDiameter), bars.Get(VR::TieSpacing), bars.Get(VR::TieSpacingConfined), fctm, fywm,
                in.DataLevelFactor, engineering::risk::ViewerWallPanelShearRules);
            const double phi = shear.Diameter, s = shear.Spacing;
            const double legsX = shear.LegsX, legsY = shear.LegsY, ashX = shear.AshX, ashY = shear.AshY;
            const double vrX = shear.VrX, vrY = shear.VrY;

            // Shear demand.
            const float ceX = RiskyResults.CeX, ceY = RiskyResults.CeY;
            // The capped factors serve the shear demand; the moments and the drift further down
            // take the uncapped Ce.
            const double kX = WallShearFactor(ceX, in.Rx), kY = WallShearFactor(ceY, in.Ry);
            const double n = in.LiveLoadFactor;
            // Indexed by earthquake row from 1 to 4, with 1 and 2 for X and 3 and 4 for Y, so the
            // row loop can use its own counter.
            const std::array<double, 5> v = engineering::risk::RecordShearDemands(wall, n, kX, kY);
            // The class rests on the worse of the two rows of a direction, while each printed row
            // keeps its own demand.
            const double veX = v[1] > v[2] ? v[1] : v[2], veY = v[3] > v[4] ? v[3] : v[4];
            // A zero capacity yields a ratio of 0 instead of a division by zero.
            auto ratio = [](double a, double d) { return d != 0 ? a / d : 0.0; };

            // Class.
            const double governing = orientation == 1 ? ratio(veX, vrX) : ratio(veY, vrY);
            // Slenderness of the wall: a height of 12 over a length of 4 gives 3.0, and a length
            // of 0 gives 0.
            const double hwLw = lw != 0 ? hw / lw : 0.0;
            // One class holds for all four rows. It is found from the shear ratio in the direction
            // the wall runs, so the weak direction does not affect it.
            const std::int32_t cls = WallLikeRiskClass(hwLw, governing);
            const std::int32_t n1 = bars.Get(VR::MainBarCount), d1 = bars.Get(VR::MainBarDiameter);
            const std::int32_t n2 = bars.Get(VR::WebBarCount), d2 = bars.Get(VR::WebBarCode);
            // The wall has an end zone either through its own end bars, which need both a number
            // and a diameter, or through a column at each end. A column at one end alone is not
            // enough.
            const std::int32_t boundary = (n1 > 0 && d1 > 0) || (c1 > 0 && c2 > 0) ? 1 : 0;

            // Rows: the forces of each row, the couple of the end columns
            // and the row's capacity of the four the table holds in the
            // order of the rows.
            const double x = wall.Get(VM::PlanX), y = wall.Get(VM::PlanY);
            const std::int32_t top = wall.Get(VM::DiaphragmRow), bottom = wall.Get(VM::SecondDiaphragmRow);
            // The same storey index under which the column drifts were stored, so it is used
            // without the + 1 of the infill-wall inventory.
            const std::size_t storey = static_cast<std::size_t>(std::clamp(model::MemberStorey(e.Number, Model.BeamDivisor), 0, RiskStoreyRows - 1));
            // A panel beyond the end of the capacity table gets a default entry instead of a read
            // past it.
            const PanelCapacityEntry capacity =
                static_cast<std::size_t>(p) < PanelCapacityTable.size() ? PanelCapacityTable[static_cast<std::size_t>(p)] : PanelCapacityEntry{};
            engineering::risk::WallRiskRowInputs forces;
            // The inputs hold pointers to wall and to the elements of ends, so these must live as
            // long as forces is used and must not be read anew inside the row loop.
            forces.Wall = &wall;
            std::array<VM, 2> ends;
            const std::int32_t endNumbers[2] = {c1, c2};
            for (std::size_t j = 0; j < 2; ++j) {
                // An end without a column leaves its pointer as it was initialised.
                if (endNumbers[j] <= 0 || !rt::Files.IsOpen(model::ColumnFileNo)) continue;
                rt::Get(model::ColumnFileNo, endNumbers[j], ends[j]);
                forces.EndColumns[j] = &ends[j];
            }
            for (std::size_t j = 0; j < 4; ++j) forces.Capacities[j] = capacity.Term[j];
            forces.LiveLoadFactor = n;
            forces.CeX = ceX;
            forces.CeY = ceY;
            bool overM = false, overD = false;
            const std::string name = common::ElementName(e.Number, Model.BeamDivisor);
            // Rows 1 and 2 are the X earthquakes, 3 and 4 the Y ones; capacity, demand, drift and
            // participation switch direction with them.
            for (std::int32_t row = 1; row <= 4; ++row) {
                const bool alongX = row <= 2;
                const double ce = alongX ? ceX : ceY;
                const int quake = engineering::risk::RiskRowLoadCase(row);
                // The first cell names the panel in row 1 and gives its size in row 2; rows 3 and
                // 4 keep it blank. Each variant is cut to 7 characters after the bar so that the
                // columns line up.
                std::string member = "¡       ";
                if (row == 1) member = "¡" + common::ElementLetter("P") + (name + "      ").substr(0, 6);
                else if (row == 2) member = "¡" + ((Whole(bx) + "×" + Whole(by)) + "       ").substr(0, 7);
                const engineering::risk::RiskRowForces f = engineering::risk::WallRiskRowForces(forces, row);
                engineering::risk::MemberRiskRowInputs k;
                k.Row = row;
                k.N = f.N;
                k.Moment = f.Moment;
                k.Capacity = f.Capacity;
                k.Ve = v[static_cast<std::size_t>(row)];
                k.Vr = alongX ? vrX : vrY;
                k.Area = ac;
                k.Fc = fcm;
                k.Fct = fctm;
                k.WallSection = true;
                k.Class = cls;
                k.Orientation = orientation;
                k.BoundaryZone = boundary;
                // Two drifts go into the row: this one of the whole storey in the row's direction,
                // and the panel's own, taken below from the joint movements.
                k.StoreyDrift = r.StoreyDriftRatio[storey][alongX ? 0 : 1];
                k.Participation = alongX ? r.WallParticipationX : r.WallParticipationY;
                k.Rules2019 = r.RiskRuleYear == 2019;
                // The wall's plan point is taken on the diaphragms at its top and bottom, so a
                // rotation of the floor shows in the drift of a wall away from its centre.
                const double da = alongX ? JointDisplacementX(x, y, top, quake) : JointDisplacementY(x, y, top, quake);
                const double db = alongX ? JointDisplacementX(x, y, bottom, quake) : JointDisplacementY(x, y, bottom, quake);
                k.Displacement = std::fabs(da - db);
                k.DriftFactor = ce;  // the wall's drift takes Ce
                k.Height = height;
                const engineering::risk::ColumnRiskRow checked = engineering::risk::MemberRiskRow(k);
                // The last value tells the text whether the height is positive, as a drift ratio
                // needs a height to divide by.
                const RiskRow w{member, row, cls, checked, height > 0};
                out.AddItem(RiskRowText(w, in));
                // Gathered over the four rows, so a panel over its limit in three of them still
                // counts as one member below.
                overM = overM || checked.OverMoment;
                overD = overD || checked.OverDrift;
                // Unlike the member counts, the shears are added row by row, which keeps the sums
                // of the four earthquakes apart.
                engineering::risk::AddRowShears(checked, row, {r.ShearSumAll.data(), r.ShearSumOverLimit.data(), r.ShearSumOverDrift.data()});
            }
            if (overM) ++r.MembersOverMomentLimit;
            if (overD) ++r.MembersOverDriftLimit;

            // Detail line.
            std::string first = common::LangText("¡Kor.%", "¡Cor.%") +
                                (common::FormatNum(model::ExistingRebar.CorrosionPercent, "##0") + "  ").substr(0, 2) + "¡" + "E" +
                                Whole(e.MaterialNumber + 1) + RiskStirrupText(static_cast<std::int32_t>(phi), static_cast<std::int32_t>(s));
            if (c1 > 0 && c2 > 0) {
                auto label = [](std::int32_t c) {
                    // The clamp keeps the lookup inside the column table.
                    return common::ElementLetter("S") + common::ElementName(Model.ColumnTable[std::clamp(c, 1, 15001)].Number, Model.ColumnDivisor);
                };
                first += common::LangText(" BK:", " ZC:") + label(c1) + "/" + label(c2);
            } else {
                first += common::LangText(" Başlık yok", " EndZone not");
            }
            std::string zone;
            // End bars are written for two ends, so 4 bars of 16 start with 2×4. Without both a
            // number and a diameter the part is left out.
            if (n1 > 0 && d1 > 0) zone = "2×" + Whole(n1) + "\xF8" + Whole(d1);
            // The web bars follow on two faces, and the plus sign appears only when end bars stand
            // before it.
            if (n2 > 0) zone += (zone.empty() ? "" : " + ") + std::string("2×") + Whole(n2) + "\xF8" + Whole(d2);
            // Filled up and cut to 41 characters, so that a long pair of column names cannot push
            // the middle cells out of line.
            out.AddItem((first + std::string(41, ' ')).substr(0, 41) + "¡ ¡" + RiskDetailMiddle(legsX, legsY, ashX, ashY, true, hwLw) +
                        FitText(zone, 17) + "¡");
            out.AddItem(RiskSeparatorRule());
        }
    }
    // The table's members are judged: the conclusion states its verdict.
    r.MembersChecked = RiskCheckTable.Opened;
    // Comes after the line above has read Opened, and runs even when no panel was written.
    CloseRiskCheckTable(out);
}

// Prints the fixed tables that explain the results: part 1 the classification, any other value the
// limits of both groups. The numbers are text and do not feed the check, so a change of a limit in
// the rules has to be repeated here by hand.
void WriteWallClassTables(ReportLines& out, std::int32_t part) {
    if (part == 1) {
        // The widths must match the hand-spaced lines below, or the rules and the bars no longer
        // meet.
        const std::initializer_list<int> cells = {16, 13, 13};
        out.AddItem("PERDE SINIFLANDIRMA TABLOSU");
        out.AddItem(TopRule("", cells));
        out.AddItem("¡    Hw/lw       ¡ Ve/Vr < 1.0 ¡ 1.0 Ë Ve/Vr ¡");
        out.AddItem(SeparatorRule("", cells));
        out.AddItem("¡  2.0 Ë Hw/lw   ¡      A      ¡      B      ¡");
        out.AddItem("¡  Hw/lw < 2.0   ¡      B      ¡      B      ¡");
        out.AddItem(BottomRule("", cells));
        out.AddItem("");
        return;
    }
    // Group A depends on three quantities: axial ratio, shear ratio and end zone. That makes two
    // axial blocks of four rows each.
    const std::initializer_list<int> a = {16, 15, 16, 13, 13};
    out.AddItem("A grubu perdeler için m sınır ve (ë/h) sınır değerleri");
    out.AddItem(TopRule("", a));
    out.AddItem("¡  Nk/(fcm•Ac)   ¡ Vc/(bw•d•fcm) ¡ Başlık bölgesi ¡  m sınır    ¡ (ë/h) sınır ¡");
    out.AddItem(SeparatorRule("", a));
    out.AddItem("¡                ¡    Ë 0.9      ¡      Var       ¡     6.0     ¡    0.030    ¡");
    out.AddItem("¡                ¡               ¡      Yok       ¡     4.0     ¡    0.015    ¡");
    // Drawn by hand because SeparatorRule would cross the first cell as well; the axial ratio
    // there holds for the rows above and below this line.
    out.AddItem("¡     Ë 0.1      ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    out.AddItem("¡                ¡    È 1.3      ¡      Var       ¡     3.5     ¡    0.015    ¡");
    out.AddItem("¡                ¡               ¡      Yok       ¡     2.0     ¡    0.0075   ¡");
    out.AddItem(SeparatorRule("", a));
    out.AddItem("¡                ¡    Ë 0.9      ¡      Var       ¡     3.5     ¡    0.020    ¡");
    out.AddItem("¡                ¡               ¡      Yok       ¡     2.0     ¡    0.010    ¡");
    out.AddItem("¡     È 0.25     ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    out.AddItem("¡                ¡    È 1.3      ¡      Var       ¡     2.0     ¡    0.010    ¡");
    out.AddItem("¡                ¡               ¡      Yok       ¡     1.5     ¡    0.005    ¡");
    out.AddItem(BottomRule("", a));
    out.AddItem("");
    // Group B is read by the shear ratio alone, so this table has neither an axial nor an end-zone
    // column.
    const std::initializer_list<int> bCells = {16, 13, 13};
    out.AddItem("B grubu perdeler için m sınır ve (ë/h) sınır değerleri");
    out.AddItem(TopRule("", bCells));
    out.AddItem("¡ Vc/(bw•d•fcm)  ¡  m sınır    ¡ (ë/h) sınır ¡");
    out.AddItem(SeparatorRule("", bCells));
    out.AddItem("¡     Ë 0.9      ¡     4.0     ¡   0.020     ¡");
    out.AddItem("¡     È 1.3      ¡     2.0     ¡   0.010     ¡");
    out.AddItem(BottomRule("", bCells));
    out.AddItem("");
}

}  // namespace virmon
