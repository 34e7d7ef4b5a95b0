// The storey wind loads and, when the project has soil loads, the storey
// soil loads, each with its eccentricity and the displacement it causes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/building/report_list.h"
#include "virmon/building/reports.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/sheets/report_fields.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;
using model::SeismicResults;

using RowValues = rt::Table<double, 0, 1111>;

// The levers are kept crosswise to the forces: leverY is printed beside the X force and leverX
// beside the Y force. While panel loads are being summed they hold moments, which become distances
// only at the end.
struct SoilTable {
    RowValues forceX, forceY, leverX, leverY;
};

// Storey 3 and row 5 give "3 (5)", since one storey may have several diaphragm rows.
std::string RowLabel(int row, int width) {
    return PadText(std::to_string(common::NumberText.SeismicRowStorey[row]) + " (" + std::to_string(row) + ")", width);
}

// The soil forces of the wall panels that carry soil-kind lateral loads.
void PanelSoilForces(SoilTable& t) {
    // Splits each wall load between the diaphragm rows at the wall's top and bottom, as the
    // reactions of a simple beam one storey high, and turns the shares into X and Y forces.
    const model::ProjectModel& m = model::Model;
    // The beam rows of each member number, gathered once.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> rowsOf;
    // The index saves a search through all beams for every load. The first row with number 0 ends
    // the table, and a member number may own several rows.
    for (std::int32_t j = 1; j <= 30000; ++j) {
        const std::int32_t number = m.BeamTable[j].Number;
        if (number == 0) break;
        rowsOf[number].push_back(j);
    }
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    for (long i = 1; i <= 6000; ++i) {
        const model::ExternalLoadEntry& load = m.ExternalLoadTable[i];
        if (load.Number == 0) break;
        // Only rows with a positive member number and V8 equal to 1 take part; the others are
        // passed over without ending the loop.
        if (load.Number < 0 || load.V8 != 1) continue;
        const auto found = rowsOf.find(load.Number);
        if (found == rowsOf.end()) continue;
        const double a = load.V2, b = load.V3, c = load.V4, d = load.V5;
        for (const std::int32_t j : found->second) {
            // Record j of the beam file belongs to row j of the beam table, so the same index
            // serves both; a beam without a panel record has no wall to load.
            model::BeamRecord beam;
            rt::Get(model::BeamFileNo, j, beam);
            const std::int32_t wall = beam.Get(model::BeamRecord::PanelRecord);
            if (wall == 0) continue;
            model::VerticalMemberRecord panel;
            rt::Get(model::PanelFileNo, wall, panel);
            const int rowA = panel.Get(model::VerticalMemberRecord::DiaphragmRow);
            const int rowB = panel.Get(model::VerticalMemberRecord::SecondDiaphragmRow);
            const int s = model::MemberStorey(load.Number, divisor);
            if (s < 1 || s > 99) continue;
            const double h = m.StoreyTable[s].Level - m.StoreyTable[s - 1].Level;
            // Both reactions below divide by the storey height.
            if (h == 0) continue;
            const model::BeamEntry& e = m.BeamTable[j];
            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
            double top = 0, bottom = 0;
            // Without a length the load is concentrated at depth a below the top. For h = 3, a = 1
            // and c = 6 the top takes 2 * 6 / 3 = 4 and the bottom 2.
            if (b == 0) {
                top = (h - a) * c / h;
                bottom = a * c / h;
            } else {
                // A spread load is cut into two triangles with their centroids at one and two
                // thirds of its length. For h = b = 3, a = 0, c = 0 and d = 20 the second triangle
                // weighs 30, of which the top takes 10 and the bottom 20.
                const double p1 = b * c / 2, p2 = b * d / 2;
                top = ((h - a - b / 3) * p1 + (h - a - 2 * b / 3) * p2) / h;
                bottom = ((a + b / 3) * p1 + (a + 2 * b / 3) * p2) / h;
            }
            // The reactions so far are per unit length of wall; the plan length makes them total
            // forces.
            top *= length;
            bottom *= length;
            if (e.LineAxis < 2000) {
                top = -top;
                bottom = -bottom;
            }
            const double theta = common::VectorAngle(x1, x2, y1, y2);
            const auto add = [&](int row, double f) {
                // The force acts at right angles to the wall: at an angle of 0 it goes wholly into
                // Y. Its moment is taken at the middle of the wall.
                const double fx = -f * std::sin(theta), fy = f * std::cos(theta);
                t.forceX[row] += fx;
                t.forceY[row] += fy;
                t.leverX[row] += (x1 + x2) * fy / 2;
                t.leverY[row] += (y1 + y2) * fx / 2;
            };
            // Without a second row the bottom share goes to no diaphragm; the top share is added
            // in either case.
            if (rowB >= 1) add(rowB, bottom);
            add(rowA, top);
        }
    }
    for (int i = 1; i <= std::min(SeismicResults.DiaphragmCount, model::MaxDiaphragmRows); ++i) {
        // Moment over force gives the lever of the resultant. Y forces of 10 at x = 2 and 30 at x
        // = 8 give 260 / 40 = 6.5. The tests avoid a division by zero where no force remains.
        if (t.forceX[i] != 0) t.leverY[i] = t.leverY[i] / t.forceX[i];
        if (t.forceY[i] != 0) t.leverX[i] = t.leverX[i] / t.forceY[i];
    }
}

// The soil forces given per storey, shared among the storey's rows.
void StoreySoilForces(SoilTable& t) {
    const model::ProjectModel& m = model::Model;
    const int rows = std::min(SeismicResults.DiaphragmCount, model::MaxDiaphragmRows);
    // The rows of each storey, counted once.
    std::vector<int> count(101, 0);
    // The count must be complete before the forces are shared: a storey load of 60 over three rows
    // gives each row 20.
    for (int i = 1; i <= rows; ++i) {
        const int s = common::NumberText.SeismicRowStorey[i];
        if (s >= 0 && s <= 100) ++count[static_cast<std::size_t>(s)];
    }
    for (int s = 1; s <= std::min<int>(m.StoreyCount, 99); ++s) {
        const model::SoilLoadEntry& e = m.SoilLoadTable[s];
        t.leverX[s] = e.V4;
        t.leverY[s] = e.V2;
        const int n = count[static_cast<std::size_t>(s)];
        // A storey without diaphragm rows has nowhere to put its force, and the division needs a
        // count above 0.
        if (n == 0) continue;
        for (int i = 1; i <= rows; ++i)
            if (common::NumberText.SeismicRowStorey[i] == s) {
                t.forceX[i] = e.SoilLoadX / n;
                t.forceY[i] = e.SoilLoadY / n;
            }
    }
}

// A single nonzero storey force is enough; if there is none, the project's own flag decides, which
// covers loads given on wall panels only.
bool HasSoilTable() {
    const model::ProjectModel& m = model::Model;
    for (int s = 1; s <= std::min<int>(m.StoreyCount, 99); ++s)
        if (m.SoilLoadTable[s].SoilLoadX != 0 || m.SoilLoadTable[s].SoilLoadY != 0) return true;
    return m.SoilLoadsPresent >= 1;
}

}  // namespace

void WriteWindSoilLoads(ReportLines& out) {
    const auto& s = SeismicResults;
    // The unit factor is applied to the forces alone; levers, displacements and rotations are
    // printed as stored.
    const double u = model::Options.ForceUnitFactor;
    const std::string unit = model::Options.ForceUnitSwitch() != 0 ? "  (kN,m)" : "  (t,m)";
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    out.SetCaption(LangText("YAPI RÜZGAR VE ZEMİN YÜKÜ", "BUILDING WIND AND SOIL LOADS"));
    out.Clear();
    out.AddItem(LangText("    YAPI RÜZGAR YÜKÜ", "    BUILDING WIND LOADS") + unit, 4);
    out.AddItem(TopRule("   ", {7, 49, 49}));
    out.AddItem(LangText("   ¡  Kat  ¡", "   ¡ Story ¡") + Centred(LangText("X Ruzgar", "X Wind"), 49) + "¡" +
                Centred(LangText("Y Ruzgar", "Y Wind"), 49) + "¡");
    // The four cells below each direction heading add up to its width: 8 + 10 + 14 + 14 plus three
    // dividers makes 49.
    out.AddItem("   ¡       " + FrameRule("", {8, 10, 14, 14}, "Ã", "Â", "") + FrameRule("", {8, 10, 14, 14}, "Å", "Â", "´"));
    out.AddItem(LangText("   ¡ (Dyf) ¡", "   ¡ (Dia) ¡") +
                "   ey   ¡     Fw   ¡      ëx      ¡    éz (rad)  ¡   ex   ¡     Fw   ¡      ëy      ¡    éz (rad)  ¡");
    out.AddItem(SeparatorRule("   ", {7, 8, 10, 14, 14, 8, 10, 14, 14}));
    // In the displacement tables the first index is the wind direction, 1 for X and 2 for Y.
    for (int i = 1; i <= rows; ++i)
        out.AddItem("   ¡" + RowLabel(i, 7) + "¡ " + FieldNum(s.WindEccA[i], 6, 2) + " ¡ " + FieldNum(s.WindForceX[i] * u, 8, 3) +
                    " ¡ " + FieldNum(s.WindDisp[1][i], 12, 8) + " ¡ " + FieldNum(s.WindRot[1][i], 12, 8) + " ¡ " +
                    FieldNum(s.WindEccB[i], 6, 2) + " ¡ " + FieldNum(s.WindForceY[i] * u, 8, 3) + " ¡ " +
                    FieldNum(s.WindDisp[2][i], 12, 8) + " ¡ " + FieldNum(s.WindRot[2][i], 12, 8) + " ¡ ");
    out.AddItem(BottomRule("   ", {7, 8, 10, 14, 14, 8, 10, 14, 14}));
    if (HasSoilTable()) {
        out.AddItem("");
        out.AddItem("");
        out.AddItem(LangText("    YAPI ZEMİN YÜKÜ", "    BUILDING SOIL LOADS") + unit, 4);
        out.AddItem(TopRule("   ", {9, 7, 11, 13, 13, 7, 11, 13, 13}));
        out.AddItem("   ¡" + LangText("Kat (Dyf)", "Sto (Dia)") + "¡   ey  ¡" + LangText(" F zemin X ", " F soil  X ") +
                    "¡      ëx     ¡   éz (rad)  ¡   ex  ¡" + LangText(" F zemin Y ", " F soil  Y ") +
                    "¡      ëy     ¡   éz (rad)  ¡");
        out.AddItem(SeparatorRule("   ", {9, 7, 11, 13, 13, 7, 11, 13, 13}));
        SoilTable t;
        // The soil forces come from one source only: the wall panel loads when the default is 1,
        // otherwise the values entered per storey.
        if (model::Model.SoilLoadDefault == 1)
            PanelSoilForces(t);
        else
            StoreySoilForces(t);
        // Both displacements come from load case 8, so the same rotation stands in the X and the Y
        // half of the line.
        for (int i = 1; i <= rows; ++i)
            out.AddItem("   ¡" + RowLabel(i, 8) + " ¡ " + FieldNum(t.leverY[i], 5, 2) + " ¡ " + FieldNum(t.forceX[i] * u, 9, 2) +
                        " ¡ " + FieldNum(s.CaseDispX[8][i], 11, 8) + " ¡ " + FieldNum(s.CaseRot[8][i], 11, 8) + " ¡ " +
                        FieldNum(t.leverX[i], 5, 2) + " ¡ " + FieldNum(t.forceY[i] * u, 9, 2) + " ¡ " +
                        FieldNum(s.CaseDispY[8][i], 11, 8) + " ¡ " + FieldNum(s.CaseRot[8][i], 11, 8) + " ¡");
        out.AddItem(BottomRule("   ", {9, 7, 11, 13, 13, 7, 11, 13, 13}));
    }
    out.Finish();
}

// Leaves without a main window; otherwise opens the list before the sink writes to it.
void ReportWindSoilLoads() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, true);
    ZovListLines lines(w->ZovList1);
    WriteWindSoilLoads(lines);
}

}  // namespace virmon
