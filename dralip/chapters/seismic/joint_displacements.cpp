/*
 * Prints a boxed table with a group of rows for each joint, one row per load case. JointLocations
 * first gathers storey rows and plan points from the member records, then PrintJointDisplacements
 * combines them with values looked up in the displacement file by case number, stride and index.
 * The beam and column files must already be open, because RecordCount treats a file it can't
 * measure as empty and the joints of those members would then stay without a location. A page
 * break closes the box and repeats the heading, which keeps the pages readable on their own.
 */
#include "dralip/chapters/seismic/joint_displacements.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "engineering/seismic/joint_plan_displacement.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

namespace {

using model::Model;

// The five value columns are 12 wide to match ValueField; the first two, 5 and 16, match the joint
// number and the case name with their surrounding blanks.
constexpr std::initializer_list<int> Widths = {5, 16, 12, 12, 12, 12, 12};

// Records are 900 bytes long and a partial one at the end is dropped: 2750 bytes give 3 records.
// The limit keeps the result within the index range the caller loops over.
long RecordCount(int fileNumber, long limit) {
    try {
        return std::clamp<long>(static_cast<long>(rt::LOF(fileNumber) / 900), 0, limit);
    } catch (const rt::VbError&) {
        return 0;  // the file is not open
    }
}

void PrintHeaderBlock() {
    Line(PrintableText(common::LangText("  NOKTA DEPLASMANLARI", "  JOINT DISPLACEMENTS")), 10, 1);
    Line(TopRule(Widths));
    // The two branches differ only in the letters used for the displacement and rotation symbols,
    // chosen by output mode. Column widths are the same in both, so a change to one text needs the
    // same change in the other.
    if (Engine.OutputMode == OutputPrinter)
        Line(PrintableText(common::LangText(
            "¡Nokta¡    Kombinasyon ¡      dx    ¡      dy    ¡      dz    ¡      ßx    ¡      ßy    ¡",
            "¡Joint¡    Combination ¡      dx    ¡      dy    ¡      dz    ¡      ßx    ¡      ßy    ¡")));
    else
        Line(PrintableText(common::LangText(
            "¡Nokta¡    Kombinasyon ¡      ëx    ¡      ëy    ¡      ëz    ¡      éx    ¡      éy    ¡",
            "¡Joint¡    Combination ¡      ëx    ¡      ëy    ¡      ëz    ¡      éx    ¡      éy    ¡")));
    Line(common::LangText("¡  no ¡                ¡      mm    ¡      mm    ¡      mm    ¡1000x radyan¡1000x radyan¡",
                          "¡  no ¡                ¡      mm    ¡      mm    ¡      mm    ¡1000x radian¡1000x radian¡"));
    Line(SeparatorRule(Widths));
}

// The bottom rule has to come first, while the old page is still current; the new page then starts
// with the title and column heads.
void BreakPage() {
    Line(BottomRule(Widths));
    PrintPageHeader(1);
    PrintHeaderBlock();
}

// The value is narrowed to single precision before scaling, so the printed digits are those of a
// float. The factor 1000 fits the column heads: 0.00125 prints as 1.25, in mm for a displacement
// or in thousandths of a radian for a rotation.
std::string ValueField(double value) {
    return FieldNum(static_cast<double>(static_cast<float>(value)) * 1000, 12, 8) + "¡";
}

}  // namespace

// Numbers are fixed block numbers, not positions in the list: without earth pressure the list goes
// from 7 straight to 9. Renumbering them after a skipped case would make the chapter read another
// case's values. The nonlinear flag changes the names of 9 to 12 but not their numbers.
std::vector<DisplacementCase> DisplacementCases(bool earthPressure, bool nonlinear, float temperature) {
    std::vector<DisplacementCase> cases = {{1, "1.(G+G+G+G)"}, {2, "2.(Q+Q+Q+Q)"}, {3, "3.(o+Q+o+Q)"}, {4, "4.(Q+o+Q+o)"},
                                           {5, "5.(Q+Q+o+Q)"}, {6, "6.(o+Q+Q+o)"}, {7, "7.(Q+o+Q+Q)"}};
    if (earthPressure) cases.push_back({8, common::LangText("Zemin itkisi", "Soil        ")});
    if (nonlinear) {
        cases.push_back({9, common::LangText("-X -Deprem", "-X -Seismic")});
        cases.push_back({10, common::LangText("+X-Deprem", "+X-Seismic")});
        cases.push_back({11, common::LangText("- Y-Deprem", "- Y-Seismic")});
        cases.push_back({12, common::LangText("+Y-Deprem", "+Y-Seismic")});
    } else {
        cases.push_back({9, common::LangText("X-Deprem+%5", "X-Seismic+%5")});
        cases.push_back({10, common::LangText("X-Deprem-%5", "X-Seismic-%5")});
        cases.push_back({11, common::LangText("Y-Deprem+%5", "Y-Seismic+%5")});
        cases.push_back({12, common::LangText("Y-Deprem-%5", "Y-Seismic-%5")});
    }
    cases.push_back({13, common::LangText("X-Ruzgar", "X-Wind  ")});
    cases.push_back({14, common::LangText("Y-Ruzgar", "Y-Wind  ")});
    if (temperature != 0)
        cases.push_back({15, common::LangText("Isi etkisi", "Thermal   ") + " " + common::StrDot(temperature) + "°C"});
    return cases;
}

std::vector<JointLocation> JointLocations(long jointCount) {
    // One extra element lets joint numbers index the vector directly, with element 0 unused. A
    // joint that no member places keeps Row 0, which later makes its dx and dy print as zero.
    std::vector<JointLocation> joints(static_cast<std::size_t>(std::max(0L, jointCount)) + 1);
    const auto place = [&](long joint, int row, float x, float y) {
        // Joint numbers come from file records, so one outside 1..jointCount is ignored here
        // instead of writing past the vector.
        if (joint < 1 || joint > jointCount) return;
        joints[static_cast<std::size_t>(joint)] = {row, x, y};
    };
    const long beams = RecordCount(model::BeamFileNo, 30001);
    const long panels = model::ResultFiles.PanelRecordCount;
    for (long b = 1; b <= beams; ++b) {
        model::BeamRecord r;
        // Record b of the file and entry b of the beam table describe the same beam: the record
        // gives joints and storey rows, the table gives the axes whose crossings are the end
        // points.
        rt::Get(model::BeamFileNo, b, r);
        const model::BeamEntry& e = Model.BeamTable[b];
        const float x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const float x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        place(r.Get(model::BeamRecord::StartNode), r.Get(model::BeamRecord::DiaphragmRowA), x1, y1);
        place(r.Get(model::BeamRecord::EndNode), r.Get(model::BeamRecord::DiaphragmRowB), x2, y2);
        const long wall = r.Get(model::BeamRecord::PanelRecord);
        if (wall < 1 || wall > panels) continue;
        model::VerticalMemberRecord w;
        rt::Get(model::PanelFileNo, wall, w);
        // Both joints of a wall are placed halfway between the beam's ends: ends at x = 2 and x =
        // 6 put them at x = 4.
        const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        const long first = rt::CLng(w.Get(model::VerticalMemberRecord::WallFirstJoint));
        const long second = rt::CLng(w.Get(model::VerticalMemberRecord::WallSecondJoint));
        place(first, w.Get(model::VerticalMemberRecord::DiaphragmRow), mx, my);
        // Unlike the other placements, the wall's second joint doesn't replace a location that
        // already has a row. The bounds are tested first because the vector is indexed in the same
        // condition.
        if (second >= 1 && second <= jointCount && joints[static_cast<std::size_t>(second)].Row == 0)
            place(second, w.Get(model::VerticalMemberRecord::SecondDiaphragmRow), mx, my);
    }
    // Columns come last on purpose of the replacement order: their placement overwrites what beams
    // and walls set for a shared joint.
    const long columns = RecordCount(model::ColumnFileNo, 15001);
    const long base = Model.ColumnDivisor;
    for (long c = 1; c <= columns; ++c) {
        const long code = Model.ColumnTable[c].Number;
        // This is the remainder of the column number by the divisor: 2015 with divisor 1000 gives
        // node 15. A divisor of zero gives node 0 and avoids the division; the plan point then
        // stays at 0, 0 while the joints still receive their rows.
        const long node = base > 0 ? code - (code / base) * base : 0;
        float x = 0, y = 0;
        if (node >= 1 && node <= 10001) {
            x = common::AxisCrossX(Model.NodeTable[node].XAxisId, Model.NodeTable[node].YAxisId);
            y = common::AxisCrossY(Model.NodeTable[node].XAxisId, Model.NodeTable[node].YAxisId);
        }
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        place(r.Get(model::VerticalMemberRecord::TopJoint), r.Get(model::VerticalMemberRecord::DiaphragmRow), x, y);
        place(r.Get(model::VerticalMemberRecord::BottomJoint), r.Get(model::VerticalMemberRecord::SecondDiaphragmRow), x, y);
    }
    return joints;
}

void PrintJointDisplacements() {
    const model::DisplacementFile dis(model::Paths.ProjectBasePath + ".DIS");
    if (!dis.Open()) return;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long J = static_cast<long>(std::clamp(sr.JointCount, 0.0, 1e8));
    const long S = sr.DiaphragmCount;
    const long long L = sr.CaseStride;
    const float T = Model.Setting7_2;
    const std::vector<DisplacementCase> cases = DisplacementCases(Model.SoilLoadsPresent == 1, Model.Nonlinear != 0, T);
    const std::vector<JointLocation> joints = JointLocations(J);

    PrintPageHeader(0);
    PrintHeaderBlock();
    StoreStartPage(JointDisplacementsChapter);
    for (long j = 1; j <= J; ++j) {
        const JointLocation& p = joints[static_cast<std::size_t>(j)];
        // A row outside 1..S is treated as no row, which skips the file lookups below and leaves
        // dx and dy at zero.
        const long r = p.Row >= 1 && p.Row <= S ? p.Row : 0;
        for (const DisplacementCase& c : cases) {
            std::string row = "¡" + FieldNum(static_cast<double>(j), 4, 0) + " ¡ " + Pad(c.Name + std::string(8, ' '), 15) + "¡";
            double dx = 0, dy = 0;
            if (r != 0) {
                // A case block holds three values per joint first, then S values each for the
                // row's X motion, Y motion and rotation. With J = 100, S = 5 and r = 2 the indexes
                // are 302, 307 and 312.
                const long long b = 3LL * J;
                engineering::seismic::JointPlanShift shift;
                // The thermal case takes its horizontal shift from a separate calculation instead
                // of the row motions in the file. Its remaining three columns still come from the
                // file below.
                if (c.Number == 15 && T != 0) {
                    shift = engineering::seismic::JointThermalShiftOnRow(p.X, p.Y, r);
                } else {
                    const double ux = dis.CaseValue(c.Number, L, b + r);
                    const double uy = dis.CaseValue(c.Number, L, b + S + r);
                    const double theta = dis.CaseValue(c.Number, L, b + 2 * S + r);
                    shift = engineering::seismic::JointShiftOnRow(p.X, p.Y, r, ux, uy, theta);
                }
                dx = shift.X;
                dy = shift.Y;
            }
            row += ValueField(dx) + ValueField(dy);
            // The joint's three values are read backwards to suit the column order dz, then the
            // two rotations: joint 4 reads indexes 12, 11 and 10.
            for (const long long k : {3LL * j, 3LL * j - 1, 3LL * j - 2}) row += ValueField(dis.CaseValue(c.Number, L, k));
            Line(row);
            if (PastPageBottom(10)) BreakPage();
        }
        // BreakPage draws its own bottom rule, so the separator between joints is drawn only when
        // the page goes on.
        if (PastPageBottom(12)) BreakPage();
        else Line(SeparatorRule(Widths));
    }
    Line(BottomRule(Widths));
}

}  // namespace dralip::seismic
