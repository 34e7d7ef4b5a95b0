// The slender wall's moment side in the viewer's capacity ratio table beside
// the printed one, on the linear assessment demo whose left Y wall stack
// above the basement is 2.3 m long and 6 m high (Hw/Lw = 2.61): the printing
// program run headless on its performance chapters, the viewer started on
// the same project. The demo's panels carry no gravity moments, so the test
// gives every panel's two ends the same ones (G 20, Q 10 in Y; G 3, Q 1 in
// X) on ".SWL" before both programs read it. Both tables take a wall case's
// Md, its capacity and r from the one wall case routine, so under either
// ratio method every case row of the stack's two panels shows the same Md,
// capacity and r, and r is the moment ratio |Md| / capacity of those cells.
// With the same gravity moment MG = G + n·Q at either end, the rows of one
// direction differ by it as the two methods say: under method 0
// Md(+) − Md(−) = 2·MG against the same Mr, under method 1 Md(+) = Md(−) =
// ME against Mr(−) + MG and Mr(+) − MG.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "tools/demo/record_patch.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_run.h"

namespace virmon::test {
namespace {

struct MomentCells {
    double Md = 0, capacity = 0, r = 0;
};
struct WallRows {
    std::map<std::string, MomentCells> cases;  // by case row: -X, +X, -Y, +Y
    std::string aspect;                        // the Hw/Lw line's value and kind of r
};

// The walls ("P…") of the table "KOLONLARIN r KAPASİTE ORANI" with their
// case rows' Md, Mr and r cells and their Hw/Lw line; `cells` splits a row
// at its rules.
template <typename Split>
std::map<std::string, WallRows> WallTable(const std::vector<std::string>& text, Split cells) {
    std::map<std::string, WallRows> out;
    std::string member;
    for (const std::string& line : MemberRatioTableLines(text)) {
        const std::size_t at = line.find("Hw/Lw=");
        if (at != std::string::npos) {
            if (!member.empty()) out[member].aspect = line.substr(at + 6, 14);
            member.clear();
            continue;
        }
        const std::vector<std::string> c = cells(line);
        if (c.size() < 12) continue;
        const std::string dir = rt::Trim(c[2]);
        if (dir == "-X") member = rt::Trim(c[1]).rfind('P', 0) == 0 ? rt::Trim(c[1]) : std::string();
        if (member.empty() || (dir != "-X" && dir != "+X" && dir != "-Y" && dir != "+Y")) continue;
        out[member].cases[dir] = MomentCells{rt::Val(c[9]), rt::Val(c[10]), rt::Val(c[11])};
    }
    return out;
}

using VM = model::VerticalMemberRecord;

class WallCaseRatioBesidePrint : public StartupFixture, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.panelChecks = s.linearSchedules = s.linearSlenderWall = true;
        return s;
    }
    // Every panel's dead- and live-load moments at both its ends.
    void SetGravityMoments() {
        demo::RecordPatch<VM> panels(data + "/DEMO.SWL");
        for (std::size_t w = 1; w <= panels.Count(); ++w) {
            for (const model::CaseArray a : {VM::TopMomentY, VM::BottomMomentY}) {
                panels[w].Set(a, 1, 20.0f);
                panels[w].Set(a, 2, 10.0f);
            }
            for (const model::CaseArray a : {VM::TopMomentX, VM::BottomMomentX}) {
                panels[w].Set(a, 1, 3.0f);
                panels[w].Set(a, 2, 1.0f);
            }
        }
        panels.Write();
    }
};

TEST_P(WallCaseRatioBesidePrint, TheSlenderWallsMomentSideIsThePrintedOne) {
    const int method = GetParam();
    SetGravityMoments();
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", std::to_string(method));
    const std::map<std::string, WallRows> printed = WallTable(
        TextLines(PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4)), [](const std::string& l) { return RowCells(l); });
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(CapacityRun.In.RMethodOption, method);
    const std::map<std::string, WallRows> shown = WallTable(ViewerCapacityRatioLines(), ViewerRowCells);
    ASSERT_FALSE(shown.empty());
    // The demo's live-load factor: MG = 20 + 0.3·10 = 23 in Y, 3 + 0.3·1 = 3.3 in X.
    const double n = AssessmentLiveLoadShare();
    ASSERT_DOUBLE_EQ(n, 0.3f);
    int slender = 0;
    for (const auto& [member, rows] : shown) {
        SCOPED_TRACE(member);
        const auto found = printed.find(member);
        ASSERT_NE(found, printed.end());
        EXPECT_EQ(rows.aspect, found->second.aspect);
        if (rows.aspect != "2.61¡> r=Md/Mr") continue;
        ++slender;
        ASSERT_EQ(rows.cases.size(), 4u);
        for (const auto& [dir, v] : rows.cases) {
            SCOPED_TRACE(dir);
            const auto p = found->second.cases.find(dir);
            ASSERT_NE(p, found->second.cases.end());
            EXPECT_NEAR(v.Md, p->second.Md, 0.0051);
            EXPECT_NEAR(v.capacity, p->second.capacity, 0.0051);
            EXPECT_NEAR(v.r, p->second.r, 0.0051);
            if (v.capacity != 0) {
                EXPECT_NEAR(v.r, std::fabs(v.Md) / v.capacity, 0.005 + 0.005 / std::fabs(v.capacity) * (1 + v.r));
            }
        }
        for (const char d : {'X', 'Y'}) {
            SCOPED_TRACE(d);
            const MomentCells& minus = rows.cases.at(std::string("-") + d);
            const MomentCells& plus = rows.cases.at(std::string("+") + d);
            const double MG = d == 'X' ? 3.3 : 23;
            if (method == 0) {
                EXPECT_NEAR(plus.Md - minus.Md, 2 * MG, 0.011);
            } else {
                EXPECT_NEAR(plus.Md, minus.Md, 0.0051);
            }
        }
    }
    EXPECT_EQ(slender, 2);  // the stack's panels of storeys 2 and 3
}

INSTANTIATE_TEST_SUITE_P(BothMethods, WallCaseRatioBesidePrint, ::testing::Values(0, 1));

}  // namespace
}  // namespace virmon::test
