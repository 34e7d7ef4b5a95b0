// The shear class of the column and wall rows on the demo's existing
// building after its capacity run (BuildingSpec::capacityDamage), read by
// the viewer's own start-up, and the storey shear slots the class fills
// (slot 5 class 1, slot 6 class 2, slot 7 a column of class 2 in zone 4):
// a column by the strong-column joint test at both ends and the ratio of
// the end that did not govern, a wall by the ratios of both its ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "platform/gui/dialogs.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

using V = model::VerticalMemberRecord;
using CR = model::MemberCapacityRecord;

class ShearClassOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.capacityDamage = true;
        spec.seismicCode = 5;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
        BalancedCapacity = BalancedCapacityState{};
        CapacityRatios = CapacityRatioState{};
    }
};

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t next; (next = line.find('\xA1', at)) != std::string::npos; at = next + 1) out.push_back(line.substr(at, next - at));
    out.push_back(line.substr(at));
    return out;
}

// The four case rows of member `label` in the column table.
std::vector<std::vector<std::string>> MemberRows(const ReportLineList& out, const std::string& label) {
    std::vector<std::vector<std::string>> rows;
    bool own = false;
    for (const auto& [text, colour] : out.lines) {
        const std::vector<std::string> f = Cells(text);
        if (f.size() != 17 || (f[2] != "-X" && f[2] != "+X" && f[2] != "-Y" && f[2] != "+Y")) continue;
        if (f[2] == "-X") own = f[1].find(label + " ") == 0 || f[1] == label;
        if (own) rows.push_back(f);
    }
    return rows;
}

double Cell(const std::vector<std::string>& row, std::size_t k) { return std::atof(row[k].c_str()); }

// Every joint fails the strong-column test (1.2 · 10 > 1) unless `holding`
// names it (1.2 · 1 < 10).
void SetJointSums(const std::vector<long>& holding) {
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (long j = 1; j <= std::min(jc.LastJoint(), jb.LastJoint()); ++j) {
        const bool holds = std::find(holding.begin(), holding.end(), j) != holding.end();
        for (std::size_t cs = 1; cs <= 4; ++cs) {
            jc[j][cs] = holds ? 10.0f : 1.0f;
            jb[j][cs] = holds ? 1.0f : 10.0f;
        }
    }
}

// A column's X rows with no gravity moment (Md = Me, the first way of r):
// the top end governs with Me = top, the bottom end's ratio is
// r' = bottom / Mr. The case capacity shears are |V| = 1.25 (−X) and 2.5
// (+X), so the class moves exactly these amounts between the slots of the
// column's storey row, every other member being the same in the runs
// compared (the joints of the other columns fail in every run):
//   A: joints fail, r' = 0.5 · min(IO · Mr) ≤ IO       → class 1 (slot 5);
//   B: joints fail, r' = 1.5 · max(IO · Mr) / Mr > IO  → class 2 (slot 6),
//      and the governing Me = 2 · max(CP · Mr) puts the case in zone 4,
//      so slot 7 takes |V| as well;
//   H: B's moments, both joints hold (1.2 · 1 < 10)    → class 1 (slot 5).
// So slot 5 of A and H is slot 5 of B + |V|, slot 6 of B is slot 6 of A
// (and of H) + |V|, slot 7 of B is slot 7 of A + |V|. The Y moments are 0
// (r = 0, no r' above IO): class 1 in every run, so the Y cases (|V| 0.75
// and 0.5) keep their slots.
TEST_F(ShearClassOnDemoTest, TheClassTakesTheJointTestAndTheOtherEndsRatio) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    common::Language.EnglishFlag = 1;
    const CapacityInputs& in = CapacityRun.In;
    ASSERT_EQ(in.RMethodOption, 0);
    ReportLineList first;
    ReportCapacityRatios(first, 1);
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    std::int32_t c = 0;
    std::vector<std::vector<std::string>> shown;
    for (std::int32_t k = 1; k <= in.ColumnCount && c == 0; ++k) {
        const model::ColumnEntry& e = model::Model.ColumnTable[k];
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(k)];
        const long top = rec.Get(V::TopJoint), bottom = rec.Get(V::BottomJoint);
        const long last = std::min(jc.LastJoint(), jb.LastJoint());
        if (e.MaterialNumber < 1 || e.SizeX != 30 || e.SizeY != 30 || model::PreparedMembers.Columns[k].WallDirection != 0 ||
            ColumnKindOf(k) > 1 || rec.Get(V::LinkedMember) != 0 || rec.Get(V::PanelLink) != 0 ||
            Capacity.ColumnEndCapacities[static_cast<std::size_t>(k)].Get(CR::JointFlag) != 0 || top < 1 || top > last ||
            bottom < 1 || bottom > last || top == bottom)
            continue;
        shown = MemberRows(first, "C" + common::ElementName(e.Number, in.ColumnDivisor));
        if (shown.size() == 4 && Cell(shown[0], 10) > 0.5 && Cell(shown[1], 10) > 0.5) c = k;
    }
    ASSERT_GT(c, 0);
    V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    const long top = rec.Get(V::TopJoint), bottom = rec.Get(V::BottomJoint);
    const long row = std::clamp<long>(rec.Get(V::DiaphragmRow), 0, 1111);
    // The X rows' capacities and limits (they rest on N, Ve and the
    // confinement, none of which the moments below change).
    double ioMrMin = 1e30, ioMrMax = 0, cpMrMax = 0;
    for (std::size_t q = 0; q < 2; ++q) {
        const double Mr = Cell(shown[q], 10), io = Cell(shown[q], 12), cp = Cell(shown[q], 14);
        ASSERT_GT(io, 0);
        ioMrMin = std::min(ioMrMin, io * Mr);
        ioMrMax = std::max(ioMrMax, io * Mr);
        cpMrMax = std::max(cpMrMax, cp * Mr);
    }
    const double CL = Capacity.CapacityLoadFactorX;
    ASSERT_GT(CL, 0);
    CR& cap = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    cap.Set(model::CapacityValue(CR::CapacityShear, 1), 1.25f);
    cap.Set(model::CapacityValue(CR::CapacityShear, 2), -2.5f);
    cap.Set(model::CapacityValue(CR::CapacityShear, 3), 0.75f);
    cap.Set(model::CapacityValue(CR::CapacityShear, 4), 0.5f);
    const double V1[5] = {0, 1.25, 2.5, 0, 0};
    const auto setMoments = [&](double mTop, double mBottom) {
        for (model::CaseArray b : {V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY})
            for (int q = 1; q <= 12; ++q) rec.Set(b, q, 0.0f);
        rec.Set(V::TopMomentX, 9, static_cast<float>(mTop / CL));
        rec.Set(V::BottomMomentX, 9, static_cast<float>(mBottom / CL));
    };
    struct Slots {
        double s[8][5] = {};
        std::vector<std::vector<std::string>> rows;
    };
    const auto run = [&](const std::vector<long>& holding) {
        SetJointSums(holding);
        ReportLineList out;
        ReportCapacityRatios(out, 1);
        Slots r;
        for (int slot = 5; slot <= 7; ++slot)
            for (int cs = 1; cs <= 4; ++cs) r.s[slot][cs] = CapacityRatios.StoreyShearByZone[slot][cs][row];
        r.rows = MemberRows(out, "C" + common::ElementName(model::Model.ColumnTable[c].Number, in.ColumnDivisor));
        return r;
    };
    const double governing = 2 * cpMrMax;
    setMoments(governing, 0.5 * ioMrMin);
    const Slots A = run({});
    setMoments(governing, 1.5 * ioMrMax);
    const Slots B = run({});
    const Slots H = run({top, bottom});
    for (const Slots* r : {&A, &B, &H}) {
        ASSERT_EQ(r->rows.size(), 4u);
        for (std::size_t q = 0; q < 2; ++q) {
            EXPECT_NEAR(Cell(r->rows[q], 9), governing, 0.01 + 1e-4 * governing);
            EXPECT_NE(r->rows[q][15].find("CC"), std::string::npos) << r->rows[q][15];  // zone 4
        }
    }
    for (int cs = 1; cs <= 4; ++cs) {
        SCOPED_TRACE(cs);
        const double tol = 0.002 + 1e-5 * std::fabs(B.s[5][cs] + B.s[6][cs]);
        EXPECT_NEAR(A.s[5][cs] - B.s[5][cs], V1[cs], tol);
        EXPECT_NEAR(B.s[6][cs] - A.s[6][cs], V1[cs], tol);
        EXPECT_NEAR(B.s[7][cs] - A.s[7][cs], V1[cs], tol);
        EXPECT_NEAR(H.s[5][cs] - B.s[5][cs], V1[cs], tol);
        EXPECT_NEAR(B.s[6][cs] - H.s[6][cs], V1[cs], tol);
        EXPECT_NEAR(H.s[7][cs], A.s[7][cs], tol);
    }
    common::Language = common::LanguageState{};
}

// A wall's X rows with no gravity moment: each end's r = CL · |element 9| /
// Mr of the case (no couple), against the row's IO. With its top at
// 0.5 · min(IO · Mr) and its bottom at
//   A: 0.4 · min(IO · Mr): both ends ≤ IO            → class 1 (slot 5);
//   B: 1.5 · max(IO · Mr): the bottom end above IO   → class 2 (slot 6),
// whatever the zone of the row (there r = Ve / Vr, Hw/Lw below 2). The
// wall's case shear |V| = Mr / h moves from slot 5 to slot 6; the Y cases
// keep their slots.
TEST_F(ShearClassOnDemoTest, AWallsClassTakesTheRatioAtBothEnds) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    common::Language.EnglishFlag = 1;
    const CapacityInputs& in = CapacityRun.In;
    ASSERT_EQ(in.RMethodOption, 0);
    ASSERT_EQ(in.AxialForceOption, 0);
    ReportLineList first;
    ReportCapacityRatios(first, 1);
    std::int32_t w = 0;
    std::string label;
    std::vector<std::vector<std::string>> shown;
    for (std::int32_t k = 1; k < static_cast<std::int32_t>(CapacityRun.Walls.size()) && w == 0; ++k) {
        const std::int32_t beam = CapacityRun.Walls[static_cast<std::size_t>(k)].Get(V::PanelLink);
        if (beam < 1 || beam > in.BeamCount || model::Model.BeamTable[beam].MaterialNumber < 1) continue;
        label = "P" + common::ElementName(model::Model.BeamTable[beam].Number, in.BeamDivisor);
        shown = MemberRows(first, label);
        if (shown.size() == 4 && Cell(shown[0], 10) > 0.5 && Cell(shown[1], 10) > 0.5) w = k;
    }
    ASSERT_GT(w, 0);
    V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
    const long row = std::clamp<long>(rec.Get(V::DiaphragmRow), 0, 1111);
    double ioMrMin = 1e30, ioMrMax = 0;
    for (std::size_t q = 0; q < 2; ++q) {
        const double Mr = Cell(shown[q], 10), io = Cell(shown[q], 12);
        ASSERT_GT(io, 0);
        ioMrMin = std::min(ioMrMin, io * Mr);
        ioMrMax = std::max(ioMrMax, io * Mr);
    }
    const double CL = Capacity.CapacityLoadFactorX;
    ASSERT_GT(CL, 0);
    const auto run = [&](double mTop, double mBottom) {
        for (int q = 1; q <= 12; ++q) {
            rec.Set(V::TopMomentX, q, 0.0f);
            rec.Set(V::BottomMomentX, q, 0.0f);
        }
        rec.Set(V::TopMomentX, 9, static_cast<float>(mTop / CL));
        rec.Set(V::BottomMomentX, 9, static_cast<float>(-mBottom / CL));
        ReportLineList out;
        ReportCapacityRatios(out, 1);
        std::array<std::array<double, 5>, 8> s{};
        for (int slot = 5; slot <= 6; ++slot)
            for (int cs = 1; cs <= 4; ++cs) s[slot][cs] = CapacityRatios.StoreyShearByZone[slot][cs][row];
        EXPECT_EQ(MemberRows(out, label).size(), 4u);
        return s;
    };
    const auto A = run(0.5 * ioMrMin, 0.4 * ioMrMin);
    const auto B = run(0.5 * ioMrMin, 1.5 * ioMrMax);
    using WR = model::WallCapacityRecord;
    const WR& cap = Capacity.WallCapacities[static_cast<std::size_t>(w)];
    for (int cs = 1; cs <= 4; ++cs) {
        SCOPED_TRACE(cs);
        const double V = cs <= 2 ? std::fabs(cap.Get(model::CapacityValue(WR::CapacityShear, cs))) : 0.0;
        if (cs <= 2) {
            EXPECT_GT(V, 0);
        }
        const double tol = 0.002 + 1e-5 * std::fabs(B[5][cs] + B[6][cs]);
        EXPECT_NEAR(A[5][cs] - B[5][cs], V, tol);
        EXPECT_NEAR(B[6][cs] - A[6][cs], V, tol);
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test
