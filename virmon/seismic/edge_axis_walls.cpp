/*
 * Groups the edge walls by block and edge, compares the summed moment of each group with the base
 * overturning moment, and asks for four fifths of R when a share is below 1/6. A second pass asks
 * for the same reduction in blocks whose bit is set in StoreyForces.BlockMoverMoMask. Both passes
 * put R values into BehaviourArrangement.Table and raise ArrangementNeeded, which the last step
 * turns into a visible button. EdgeAxisWalls has to run first, because it clears the mask read by
 * the second pass when R is already reduced.
 */
#include "virmon/seismic/edge_axis_walls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

EdgeAxisState EdgeAxis;

namespace {

// R counts as already reduced when 5 R < 4 R0 + 0.01 (single precision).
bool Reduced(float r, double r0) { return 5.0f * r < 4.0f * static_cast<float>(r0) + 0.01f; }

// Members and Moments run in parallel, one entry per wall. A key of 213 means block 2 and edge
// code 13, whose tens digit 1 stands for X.
struct EdgeGroup {
    int32_t Key = 0;  // block * 100 + edge code
    std::vector<int32_t> Members;
    std::vector<double> Moments;
};

void Summary(std::string_view line) { SummaryLine(PlainReportSymbols(line) + "  !"); }

}  // namespace

void EdgeAxisWalls(ReportLines& out, const SeismicReportInputs& in, const BaseCheckInputs& bc) {
    // Reset before the applicability test, so a request from an earlier run is gone even when this
    // run returns at once.
    EdgeAxis = EdgeAxisState{};
    const StoreyForceWork& w = StoreyForces;
    BehaviourArrangementState& a = BehaviourArrangement;
    const bool tbdy = in.SeismicCode == 6;
    if (bc.SdsDD2 < 0.5f || !tbdy || w.EdgeWalls.empty()) {
        if (tbdy && in.ExistingBuilding == 0) {
            if (bc.SdsDD2 < 0.5f)
                out.AddItem("    Sds<0.5 " + LangText("Kenar aks perdeleri kontrolu yapılmaz.", "Edge axle ShearWall are not controlled"));
            else if (w.EdgeWalls.empty())
                out.AddItem(LangText("    Kenar aks perdesi bulunmamıştır.", "    No side axle ShearWall found"));
        }
        return;
    }
    std::vector<EdgeGroup> groups;
    // An entry holds the member number, its moment and the group key, in that order.
    for (const auto& e : w.EdgeWalls) {
        const auto key = static_cast<int32_t>(e[2]);
        auto g = std::find_if(groups.begin(), groups.end(), [&](const EdgeGroup& x) { return x.Key == key; });
        if (g == groups.end()) {
            // After 100 groups a wall with a new key is left out, while walls of known groups are
            // still added.
            if (groups.size() >= 100) continue;
            groups.push_back({key, {}, {}});
            // The insertion may move the vector's storage and make the old iterator invalid, so it
            // is taken again.
            g = groups.end() - 1;
        }
        if (g->Members.size() >= 49) continue;
        g->Members.push_back(static_cast<int32_t>(e[0]));
        g->Moments.push_back(e[1]);
    }
    const double r0 = in.BaseRx;
    // Without both building moments no share is formed, and ReductionNeeded then stays 0.
    if (w.BuildingBaseMomentX != 0 && w.BuildingBaseMomentY != 0 && !groups.empty() && in.ExistingBuilding != 1) {
        out.AddItem("    Kenar aks perdeleri için devrilme moment oranları");
        out.AddItem("   ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡Blk/Yon¡               Perde                 ¡                  Mdev                 ¡ ä Mdev / äMo  ¡",
                             "   ¡Blk/Dir¡             Shear wall              ¡                  Movtr                ¡ ä Movtr / äMo ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (const EdgeGroup& g : groups) {
            const int b = std::clamp(g.Key / 100, 0, MaxStoreyBlocks);
            // A tens digit of 1 is X and any other value is printed and judged as Y.
            const bool x = (g.Key - 100 * b) / 10 == 1;
            std::string labels = "   ¡" + FieldNum(b, 2, 0) + (x ? "   X ¡" : "   Y ¡");
            std::string moments;
            double sum = 0;
            for (std::size_t k = 0; k < g.Members.size(); ++k) {
                const int m = g.Members[k];
                // Numbers from 30000 up are wall panels, so 30005 is beam table entry 5; lower
                // numbers are columns. The clamps below keep either index within its table.
                const bool panel = m >= 30000;
                const std::string name =
                    panel ? common::ElementLetter("P") +
                                common::ElementName(model::Model.BeamTable[std::clamp(m - 30000, 1, 30001)].Number, bc.BeamDivisor)
                          : common::ElementLetter("S") +
                                common::ElementName(model::Model.ColumnTable[std::clamp(m, 1, 15001)].Number, bc.ColumnDivisor);
                labels += (k > 0 ? "+" : "") + name;
                moments += (k > 0 ? "+" : "") + FormatNum(in.MomentUnit * g.Moments[k], "####0.##");
                sum += g.Moments[k];
            }
            // Each group against the base moment of its own block (the whole
            // building's for one block or a block without its own).
            const float blockMoment = x ? w.BlockBaseMomentX[b] : w.BlockBaseMomentY[b];
            double d = x ? w.BuildingBaseMomentX : w.BuildingBaseMomentY;
            if (model::DiaphragmBlocks.BlockCount > 1 && blockMoment > 0) d = blockMoment;
            const double rho = d != 0 ? sum / d : 0;
            // A sum of 1500 against 10000 gives 0.150 and is low, while 1700 gives 0.170 and is
            // not. A share of exactly 1/6 is not low.
            const bool low = rho < 1.0 / 6.0;
            out.AddItem(common::PadRight(labels, 49) + "¡" + common::PadRight(moments, 39) + "¡ " +
                        common::PadRight(FieldNum(rho, 5, 3) + (low ? " < 1/6 ñ" : " > 1/6 ò"), 14) + "¡");
            if (low) {
                EdgeAxis.ReductionNeeded = 1;
                EdgeAxis.BlockFlag[static_cast<std::size_t>(b)] = 1;
                // With a base R of 7 this entry becomes 5.6.
                a.Table[0][1] = static_cast<float>(0.8 * r0);
                auto& row = a.Table[static_cast<std::size_t>(b)];
                row[1] = static_cast<float>(r0);
                // Keeps the current R of the group's direction for the moment. If the request
                // stands, the loop over the flagged blocks below replaces both columns with 0.8 of
                // the base R.
                row[2] = row[3] = x ? in.Rx : in.Ry;
            }
        }
        out.AddItem("   ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    }
    // Without a base R there is nothing to compare with, so the request stands.
    if (r0 > 0 && EdgeAxis.ReductionNeeded != 0) {
        // An R already reduced in either direction answers every edge group.
        const auto has = [&](std::string_view tr, std::string_view en) {
            out.AddItem(LangText(tr, en) + " ò");
            // Withdraws the requests of both passes: with the mask at zero WallsAboveOneThird
            // returns at once, and with ArrangementNeeded at zero no button follows.
            EdgeAxis.ReductionNeeded = 0;
            StoreyForces.BlockMoverMoMask = 0;
            a.ArrangementNeeded = 0;
        };
        // For a base R of 7 the test is 5 R < 28.01, so 5.6 counts as reduced and 5.7 does not.
        // When the two directions differ, each is tested and both lines may appear.
        if (in.Rx != in.Ry) {
            if (Reduced(in.Rx, r0)) has("    Rx => 4/5 R alınmıştır.", "    Rx => 4/5 R has been.");
            if (Reduced(in.Ry, r0)) has("    Ry => 4/5 R alınmıştır.", "    Ry => 4/5 R has been.");
        } else if (Reduced(in.Rx, r0)) {
            has("    R => 4/5 R alınmıştır.", "    R => 4/5 R has been.");
        }
    }
    if (EdgeAxis.ReductionNeeded != 0) {
        const std::string line = " " + LangText("   Kenar aks perdelerinde, Mdev", "   Edge axle ShearWall, Movtr") +
                                 "/Mo < 1/6  >>  R => 4/5 R " + LangText("alınmalıdır.", "should be taken.") + " ñ";
        out.AddItem(line);
        // Both directions of a flagged block get the reduced value, whichever of them had the low
        // group.
        for (int u = 1; u <= std::min(model::DiaphragmBlocks.BlockCount, MaxStoreyBlocks); ++u) {
            if (EdgeAxis.BlockFlag[static_cast<std::size_t>(u)] == 0) continue;
            auto& row = a.Table[static_cast<std::size_t>(u)];
            row[1] = static_cast<float>(r0);
            row[2] = row[3] = static_cast<float>(0.8 * r0);
        }
        a.ArrangementNeeded = 1;
        Summary(line);
    } else if (a.ListButtonMode == 1) {
        // No request is left, so a button still shown in mode 1 is taken off the list again.
        a.ListButtonMode = 0;
        a.ButtonVisible = false;
    }
}

// Relies on the mask as EdgeAxisWalls left it. It either asks for the reduction in the marked
// blocks or, when R is already low enough, reports that and withdraws the requests.
void WallsAboveOneThird(ReportLines& out, const SeismicReportInputs& in) {
    StoreyForceWork& w = StoreyForces;
    BehaviourArrangementState& a = BehaviourArrangement;
    if (in.SeismicCode != 6 || w.BlockMoverMoMask == 0 || in.ExistingBuilding != 0) return;
    const double r0 = in.BaseRx;
    if (!Reduced(in.Rx, r0)) {
        const std::string line = " " + LangText("   Perdelerde,  Mdev", "   ShearWall in, Movtr") + "/Mo > 1/3  >>  R => 4/5 R " +
                                 LangText("alınmalıdır.", "should be taken.") + " ñ";
        out.AddItem(line);
        for (int u = 1; u <= std::min(model::DiaphragmBlocks.BlockCount, 16); ++u) {
            // Bit u belongs to block u, so a mask of 6 marks blocks 1 and 2; bit 0 is not looked
            // at.
            if ((w.BlockMoverMoMask & (1u << u)) == 0) continue;
            auto& row = a.Table[static_cast<std::size_t>(u)];
            row[1] = static_cast<float>(r0);
            row[2] = row[3] = static_cast<float>(0.8 * r0);
        }
        // The rows above are filled in either case, but a new arrangement is requested only while
        // no other one holds the button.
        if (a.ListButtonMode == 0) {
            a.ArrangementNeeded = 1;
            a.Table[0][1] = static_cast<float>(0.8 * r0);
        }
        Summary(line);
    } else {
        // Clears the edge request too, since one reduced R answers both checks.
        EdgeAxis.ReductionNeeded = 0;
        w.BlockMoverMoMask = 0;
        a.ArrangementNeeded = 0;
        out.AddItem(" " + LangText("   M/Mo>1/3 nedeniyle, R => 4/5 R alınmıştır.", "   M/Mo>1/3 for R => 4/5 R has been.") + " ò");
    }
}

// Goes last, once both passes have settled ArrangementNeeded. The nonzero mode set here is what
// makes TieBeamOffer add to the caption instead of replacing it.
void ArrangementButton(const SeismicReportInputs& in) {
    BehaviourArrangementState& a = BehaviourArrangement;
    if (a.ArrangementNeeded != 1 || in.ExistingBuilding != 0) return;
    a.ButtonCaption = LangText("R davranis duzenlemesi", "R behavior factor arrangement");
    a.ListButtonMode = 1;
    a.ButtonVisible = true;
}

}  // namespace virmon
