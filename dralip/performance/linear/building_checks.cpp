// The building checks behind the performance verdict: the members outside
// life safety by storey level and direction; for an existing building with
// the building checks on, the average stress of the vertical members of the
// first storey above the basement, the column shear check (ordinary columns,
// the brittle ones, their joints and the insufficient ones) and the
// shear-wall check (walls, the brittle ones, their section area against the
// floor area); last, the masonry report of a building with masonry walls.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/building_damage_shares.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/plan/section_bar_counts.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/capacity/building_stress_check.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

// Tallies gathered earlier become report tables here, and the checks build on one another through
// this shared state. The life safety table comes first and resets it; the average stress pass then
// fills the floor area and the wall areas and adds the wall counts to RatioTallies; the column and
// wall tables read them last. PrintLifeSafetyAndAverageStress must therefore run before
// PrintColumnShearAndWallChecks. Tables run from the top diaphragm level down to 1, and level
// slots are addressed from 1, with slot 0 left for totals or unused.
BuildingCheckTables BuildingChecks;

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;
using quantity::PadPrintText;

// Labels and box characters go through the seismic text conversion before they are written, so
// literals here stay in the source encoding.
void Text(const std::string& text) { seismic::Line(seismic::Converted(text)); }

// Moves the write position past the table by an empty line and a gap of 5, so the next title does
// not touch the box.
void CloseSection() {
    WriteTextLine("");
    Engine.LineY += 5;
}

// Room for a storey table: a new page when little is left.
void RoomForLevels() {
    // The need is estimated before anything prints: a fixed 24 for title, head and border plus 3
    // for each level. Five levels ask for 24 + 15 = 39.
    if (seismic::PastPageBottom(24 + 3.0 * model::SeismicResults.DiaphragmCount)) PrintPageHeader(0);
}

std::string Count(std::int32_t n) { return std::to_string(n); }

// Kept apart from the head because it closes the box in two places: after the last row and before
// a page break.
const char* const LifeSafetyBottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

void LifeSafetyHead() {
    Text("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Text(LangText("¡  KAT ¡                   X yönü                ¡                   Y yönü                ¡",
                  "¡STORY ¡                   X dir.                ¡                   Y dir.                ¡"));
    Text(LangText("¡   NO ¡      Kiriş(%)      ¡      Kolon(%)      ¡      Kiriş(%)      ¡      Kolon(%)      ¡",
                  "¡   NO ¡      Beam (%)      ¡    Column (%)      ¡      Beam (%)      ¡    Column (%)      ¡"));
    Text("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
}

// "count/total  (%p)"; a total of 0 divides by 1 and still shows 0.
std::string ShareCell(std::int32_t count, std::int32_t total) {
    // The share is worked out in floating point, since the factor 100.0 comes before the division:
    // 3 of 8 gives 37.5, where integer division would give 0.
    const double p = count * 100.0 / (total == 0 ? 1 : total);
    return PadPrintText(common::StrDot(count) + "/" + common::StrDot(total) + "  (%" + FormatNum(p, "##0.0") + ")", 18);
}

// Takes the worse of the two senses of each direction. Cases 1 and 2 are -X and +X, cases 3 and 4
// are -Y and +Y, so one printed X figure covers both signs of the earthquake.
void PrintLifeSafetyTable() {
    const CapacityRatioTallyTables& t = RatioTallies;
    RoomForLevels();
    Text(LangText("CAN GUVENLIGINI SAGLAMAYAN ELEMAN DAĞILIMI", "MEMBERS PERCENTAGE GET OUT OF LIFE SAFETY "));
    LifeSafetyHead();
    for (std::int32_t L = model::SeismicResults.DiaphragmCount; L >= 1; --L) {
        // Advanced damage and collapse are added within one case before the two cases are
        // compared. With 2 + 1 in case 1 and 0 + 4 in case 2 the result is 4; taking the maximum
        // of each zone first would give 6 and mix members of different cases.
        const auto beams = [&](int a, int b) {
            return std::max(t.BeamCountAdvancedDamage[L][a] + t.BeamCountCollapse[L][a], t.BeamCountAdvancedDamage[L][b] + t.BeamCountCollapse[L][b]);
        };
        const auto members = [&](int a, int b) { return std::max<std::int32_t>(t.StoreyMemberTally[L][a], t.StoreyMemberTally[L][b]); };
        // Slot 0 is the total of vertical members and serves as the divisor in both directions,
        // whereas beams are divided by the count of their own direction.
        const std::int32_t vertical = t.StoreyMemberTally[L][0];
        Text("¡" + common::StoreyRowLabel(L, 6) + "¡ " + ShareCell(beams(1, 2), t.StoreyBeamDirectionCount[L][1]) + " ¡ " +
             ShareCell(members(1, 2), vertical) + " ¡ " + ShareCell(beams(3, 4), t.StoreyBeamDirectionCount[L][2]) + " ¡ " +
             ShareCell(members(3, 4), vertical) + " ¡ ");
        // Tested after each row: the box is closed on the old page and the head repeated on the
        // new one, so no row stands without its column titles.
        if (seismic::PastPageBottom(10)) {
            Text(LifeSafetyBottom);
            PrintPageHeader(0);
            LifeSafetyHead();
        }
    }
    Text(LifeSafetyBottom);
    CloseSection();
}

// A level within the storey tables; beyond them the run stops.
std::size_t Level(std::int32_t L) {
    // The test is made on the signed value, because a negative level cast to size_t would become a
    // huge index. Both 0 and MaxTallyLevel pass, which is why level tables need MaxTallyLevel + 1
    // slots.
    if (L < 0 || L > MaxTallyLevel) rt::Raise(9);
    return static_cast<std::size_t>(L);
}

void ReadFloorAreas() {
    model::SeismicResultsState& sr = model::SeismicResults;
    const std::string path = model::Paths.ProjectBasePath + ".MASS";
    // Without the file the total keeps the zero set at the start of the run, and that zero later
    // suppresses the shear wall table, which divides by it.
    if (!rt::FileExists(path)) return;
    sr.StoreyArea[0] = 0;
    BuildingChecks.TotalFloorArea = 0;
    // The level count is capped at MaxTallyLevel, the same limit the tallies have.
    const std::vector<model::StoreyMassRow> rows = model::ReadStoreyMassFile(path, std::min<std::int32_t>(sr.DiaphragmCount, MaxTallyLevel));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row r of the file belongs to level r + 1, and slot 0 collects the sum. Areas 120 and 100
        // give slots 1 and 2 those values, and slot 0 and the building total 220.
        sr.StoreyArea[static_cast<std::int32_t>(r) + 1] = rows[r].Area;
        sr.StoreyArea[0] += rows[r].Area;
        BuildingChecks.TotalFloorArea += rows[r].Area;
    }
}

double CurrentConcreteStrength(std::int32_t material) {
    // Selecting the material changes shared state, and the strength is then read from the class
    // now current. The two steps cannot be swapped, and the selection stays in force after the
    // return.
    common::SetElementMaterial(material);
    return common::ConcreteStrength(common::Materials.CurrentConcreteClass);
}

void PrintAverageStressCheck() {
    model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& sr = model::SeismicResults;
    CapacityRatioTallyTables& t = RatioTallies;
    BuildingCheckTables& c = BuildingChecks;
    // 1.
    ReadFloorAreas();
    // 2.
    Text(LangText(" Yapı Ortalama Basınç Kontrolu", " Building Average Stress Check"));
    // 3. The check storey: one above the highest basement level.
    const std::int32_t N = std::min<std::int32_t>(sr.DiaphragmCount, MaxTallyLevel);
    // Sized N + 1 so that a level is its own index; the max keeps the size valid when N is
    // negative.
    std::vector<double> levels(static_cast<std::size_t>(std::max(N, 0)) + 1, 0.0);
    for (std::int32_t L = 1; L <= N; ++L) levels[static_cast<std::size_t>(L)] = sr.DiaphragmLevel[L];
    const float basement = model::LowerBasementLevel();
    const std::int32_t check = engineering::AverageStressBaseRow(levels, N, basement, basement);
    // 4.
    engineering::BuildingStressSums sums =
        engineering::StartBuildingStress(check, model::StrengtheningDesign(m) == 1 ? 0.6 : 1.0, MaxTallyLevel);
    // 5. Columns.
    const std::int32_t divisor = std::max(m.ColumnDivisor, 1);
    // Each column brings its section area, its own concrete strength and its two axial force
    // values into the sums. The record supplies level and forces, the table entry supplies
    // material and section number.
    for (std::int32_t col = 1; col <= m.ColumnTotal; ++col) {
        const model::ColumnEntry& e = m.ColumnTable[col];
        VM r;
        rt::Get(model::ColumnFileNo, col, r);
        const std::size_t L = Level(r.Get(VM::DiaphragmRow));
        const double fc = CurrentConcreteStrength(e.MaterialNumber);
        // The second argument is the remainder of the column number by the divisor: number 305
        // with divisor 100 gives 305 - 3 * 100 = 5. Raising the divisor to at least 1 above
        // prevents a division by zero.
        const double A = ClearHeightGeometry(col, e.Number - (e.Number / divisor) * divisor, SectionBarRules{}).Area;
        const std::int32_t flag = model::ColumnWallFlagOf(col);
        // The first test holds when either of the two low bits is set, the second only for the
        // lowest: flag 2 passes true and false, flag 0 passes false twice. The panel loop below
        // fills the same two places with true and its axis test, so both loops feed the same sums.
        engineering::AddBuildingStressMember(sums, static_cast<std::int32_t>(L), e.MaterialNumber, (flag & 3) != 0, (flag & 1) != 0, A, fc,
                                             r.Get(VM::AxialForce, 1), r.Get(VM::AxialForce, 2));
    }
    // 6. Wall panels.
    const combined::PanelOpeningIndex openings;
    // Panels take their geometry and material from the beam they are linked to; only level and
    // axial forces come from the panel record.
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        const std::size_t L = Level(r.Get(VM::DiaphragmRow));
        const std::int32_t b = r.Get(VM::PanelLink);
        // A panel without a valid beam link has no geometry and is left out. Its level has already
        // been checked, so a level out of range stops the run even for such a panel.
        if (b < 1 || !m.BeamTable.InRange(b)) continue;
        B beam;
        rt::Get(model::BeamFileNo, b, beam);
        const model::BeamEntry& e = m.BeamTable[b];
        const double fc = CurrentConcreteStrength(e.MaterialNumber);
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // Distance between the two axis crossings less the support parts at both ends, scaled by
        // 100: a distance of 6 with 0.25 at each end gives 5.5 and so 550.
        const double clear = (std::hypot(x2 - x1, y2 - y1) - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
        const double thickness = e.Width;
        double widths = 0;
        // Openings are looked up by beam number and their widths added up, so that the section
        // area takes account of all openings of the panel together.
        for (const combined::PanelOpening& o : openings.Of(b)) widths += o.Width;
        const double A = engineering::WallPanelSectionArea(thickness, clear, widths);
        engineering::AddBuildingStressMember(sums, static_cast<std::int32_t>(L), e.MaterialNumber, true, e.LineAxis > 2000, A, fc,
                                             r.Get(VM::AxialForce, 1), r.Get(VM::AxialForce, 2));
    }
    c.StoreyWallAreaX.assign(sums.AreaX.size(), 0.0f);
    c.StoreyWallAreaY.assign(sums.AreaY.size(), 0.0f);
    for (std::size_t L = 0; L < sums.WallsX.size(); ++L) {
        // Slots 1 and 2 are the X and Y wall totals that the shear wall table prints. They are
        // added to, not set, so a second pass over the same tallies would count the walls twice.
        t.StoreyFlaggedTally[static_cast<std::int32_t>(L)][1] += sums.WallsX[L];
        t.StoreyFlaggedTally[static_cast<std::int32_t>(L)][2] += sums.WallsY[L];
        c.StoreyWallAreaX[L] = static_cast<float>(sums.AreaX[L]);
        c.StoreyWallAreaY[L] = static_cast<float>(sums.AreaY[L]);
    }
    const double W = sums.W, AcFc = sums.Af;
    // 7. No vertical member on the check storey leaves the ratio open.
    const double fcm = m.MaterialTable.InRange(1) ? m.MaterialTable[1].MaterialConcreteStrength : 0.0;
    Text(" fcm=" + FormatNum(fcm / 10, "###0.#") + "MPa" + "    äWk/(äAc·fcm)=" + FormatNum(W, "#####0.#") + "/" + FormatNum(AcFc, "#####0.#") + "=" +
         (AcFc != 0 ? FormatNum(W / AcFc, "###0.###") : std::string("-")));
    // 8.
    CloseSection();
}

const char* const JointTop = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const JointSeparator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* const JointBottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

// One direction of the column shear check: `brittle` and `weak` the member
// tally slots, `joint` the joint slot.
void JointBlock(const std::string& title, int brittle, int joint, int weak) {
    const CapacityRatioTallyTables& t = RatioTallies;
    const BuildingCheckTables& c = BuildingChecks;
    Text(title);
    Text(JointTop);
    Text(LangText("¡  KAT ¡    Toplam Kolon   ¡     Gevrek Kolon    ¡   Toplam Birleşim  ¡  Yetersiz Birleşim ¡",
                  "¡ Story¡    Total Column   ¡     Britle Column   ¡    Total  Joint    ¡   Increase Joint   ¡"));
    Text(LangText("¡   NO ¡      Sayısı       ¡        Sayısı       ¡        Sayısı      ¡        Sayısı      ¡",
                  "¡   NO ¡      Number       ¡        Number       ¡        Number      ¡        Number      ¡"));
    Text(JointSeparator);
    for (std::int32_t L = model::SeismicResults.DiaphragmCount; L >= 1; --L) {
        // Slot 0, the ordinary columns, does not depend on direction, so the total column figure
        // is the same in the X and Y blocks.
        const std::array<std::int32_t, 3>& j = c.StoreyJointTally[static_cast<std::size_t>(L)];
        Text("¡" + common::StoreyRowLabel(L, 6) + "¡       " + FieldNum(static_cast<double>(j[0]), 4, 0) + "        ¡           " +
             PadPrintText(Count(t.StoreyMemberTally[L][brittle]), 10) + "¡          " + PadPrintText(Count(j[static_cast<std::size_t>(joint)]), 10) +
             "¡         " + PadPrintText(Count(t.StoreyMemberTally[L][weak]), 10) + " ¡");
    }
    Text(JointBottom);
    Engine.LineY += 5;
}

void PrintColumnShearCheck() {
    const model::ProjectModel& m = model::Model;
    BuildingCheckTables& c = BuildingChecks;
    // 1.
    RoomForLevels();
    Text(LangText("KOLON KESME KONTROLU", "COLUMN SHEAR CHECK  "));
    // 2. The columns' wall marks and levels, read once.
    c.StoreyJointTally.assign(static_cast<std::size_t>(MaxTallyLevel) + 1, {});
    const std::int32_t columns = m.ColumnTotal;
    // The limit is tested before the array is allocated and any record is read.
    if (columns > 15000) rt::Raise(9);
    // One extra slot lets a column number be its own index; slot 0 stays unused.
    std::vector<engineering::JointColumn> ends(static_cast<std::size_t>(columns) + 1);
    for (std::int32_t col = 1; col <= columns; ++col) {
        VM r;
        rt::Get(model::ColumnFileNo, col, r);
        ends[static_cast<std::size_t>(col)] = {r.Get(VM::DiaphragmRow), m.ColumnTable[col].MaterialNumber, model::ColumnWallFlagOf(col)};
        // Called only for its range check, the result being dropped. Columns with a wall direction
        // are exempt, because they are not ordinary columns.
        if (ends[static_cast<std::size_t>(col)].WallDirection == 0) Level(ends[static_cast<std::size_t>(col)].Row);
    }
    // 3. Beams mark the ordinary columns at their ends.
    std::vector<engineering::JointBeam> beams(static_cast<std::size_t>(std::max(m.BeamTotal, 0)));
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        // The beam list starts at 0 while beam numbers start at 1, hence b - 1; the column list
        // above keeps the number itself as index.
        beams[static_cast<std::size_t>(b - 1)] = {m.BeamTable[b].LineAxis, r.Get(B::StartColumn), r.Get(B::EndColumn)};
    }
    // 4. Ordinary columns and their joints by level; the printed check
    // counts every ordinary column, whatever its material.
    c.StoreyJointTally = engineering::ColumnJointCounts(beams, ends, MaxTallyLevel, {.ExistingOnly = false});
    // 5. to 7.
    JointBlock(LangText("    X YÖNÜ", "    X Direction"), 5, 1, 7);
    // The X block has used up space since the first test, so the room is tested again before the Y
    // block.
    RoomForLevels();
    JointBlock(LangText("    Y YÖNÜ", "    Y Direction"), 6, 2, 8);
}

// Relies on the average stress pass for the wall areas and on a floor area other than zero; the
// caller tests the latter.
void PrintShearWallCheck() {
    const CapacityRatioTallyTables& t = RatioTallies;
    const BuildingCheckTables& c = BuildingChecks;
    RoomForLevels();
    Text(LangText("PERDE KONTROLU", "SHEAR WALL CHECK"));
    Text("       ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Text(LangText("       ¡                X YÖNÜ                ¡                Y YÖNÜ                ¡",
                  "       ¡             X Direction              ¡             Y Direction              ¡"));
    Text("ÚÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄ´");
    Text(LangText("¡  KAT ¡Toplam Perde¡Gevrek Perde¡ Perde Oranı¡Toplam Perde¡Gevrek Perde¡ Perde Oranı¡",
                  "¡ Story¡Total S.Wall¡Britle SWall¡S.Wall Ratio¡Total S.Wall¡Britle SWall¡S.Wall Ratio¡"));
    Text(LangText("¡   NO ¡    Sayısı  ¡   Sayısı   ¡     %      ¡    Sayısı  ¡   Sayısı   ¡     %      ¡",
                  "¡   NO ¡    Number  ¡   Number   ¡     %      ¡    Number  ¡   Number   ¡     %      ¡"));
    Text("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄ´");
    for (std::int32_t L = model::SeismicResults.DiaphragmCount; L >= 1; --L) {
        const std::size_t k = static_cast<std::size_t>(L);
        // Slots 1 and 3 are the total and brittle walls in X, 2 and 4 those in Y. The wall area of
        // a level is divided by the floor area of the whole building, not by that of the level.
        Text("¡" + common::StoreyRowLabel(L, 6) + "¡     " + PadPrintText(Count(t.StoreyFlaggedTally[L][1]), 5) + "  ¡     " +
             PadPrintText(Count(t.StoreyFlaggedTally[L][3]), 5) + "  ¡ " + FieldNum(c.StoreyWallAreaX[k] / c.TotalFloorArea, 8, 4) + "   ¡     " +
             PadPrintText(Count(t.StoreyFlaggedTally[L][2]), 5) + "  ¡     " + PadPrintText(Count(t.StoreyFlaggedTally[L][4]), 5) + "  ¡ " +
             FieldNum(c.StoreyWallAreaY[k] / c.TotalFloorArea, 8, 4) + "   ¡");
    }
    Text("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    Engine.LineY += 5;
}

}  // namespace

bool PrintLifeSafetyAndAverageStress() {
    // The reset comes before the early return, so with the checks off no floor area of an earlier
    // run remains to trigger the wall table.
    BuildingChecks = BuildingCheckTables{};
    PrintLifeSafetyTable();
    // The building checks switch: option 26.7 of the options file.
    if (model::RetrofitProject(model::Model) == 0 || model::Options.Value[26][7] == 0) return false;
    PrintAverageStressCheck();
    return true;
}

// The column check needs no floor area and prints in any case; the wall table is left out when the
// total is 0.
void PrintColumnShearAndWallChecks() {
    PrintColumnShearCheck();
    if (BuildingChecks.TotalFloorArea != 0) PrintShearWallCheck();
}

void CloseCapacityRatioTables(std::int32_t mode) {
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    if (kind <= 0) return;
    // Only an odd class starts a new page, and not when writing a text file: classes 1 and 3 do,
    // class 2 goes on below.
    if ((kind & 1) != 0 && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    // All 101 fields, 0 to 100, are emptied before the masonry report runs, so no text from
    // earlier work stays in them.
    for (std::int32_t i = 0; i <= 100; ++i) office_export::RiskFormFields[i].clear();
    masonry::RunMasonryReport(mode, 0);
}

}  // namespace dralip::linear
