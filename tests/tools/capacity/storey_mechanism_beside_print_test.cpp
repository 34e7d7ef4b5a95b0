// A storey row's mechanism capacity, the viewer's block storey table beside
// the printed chapter's, on the demo's existing building: both read the
// storey rows, storey loads and column records through their own readers;
// the storey column sums, soft-storey capacities and the beam sums at the
// columns' top joints are then put by hand in both programs' tables, and
// each program's row takes its loads, beam sums, governing case and
// capacity from them. The same for the existing building's capacity of the
// existing and retrofitted collapse-load comparison, whose rows also read
// the beam records and the joint codes.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/capacity/storey_member_shears.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/existing_storey_capacity.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "dralip/performance/linear/storey_row_mechanism.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon::test {
namespace {

using namespace capacity_records;
namespace lin = dralip::linear;

using Cases = std::array<float, 5>;

// By storey row: the column sums, the soft-storey capacities and the beam
// sums at the top joint of one column of the row (every other top joint 0).
struct RowSums {
    std::int32_t row;
    Cases columns;
    float softX, softY;
    Cases beams;
};

struct RowValue {
    std::int32_t caseX, caseY;
    double mcX, mbX, px, mcY, mbY, py;
};

// Whether `line` holds the texts of Mc, Mb and the capacity in this order.
bool HoldsGroup(const std::string& line, double mc, double mb, double capacity) {
    std::size_t at = 0;
    for (const double v : {mc, mb, capacity}) {
        at = line.find(common::FieldNum(v, 10, 2), at);
        if (at == std::string::npos) return false;
        at += 10;
    }
    return true;
}

class StoreyMechanismBesidePrint : public CapacitySettingsFixture {
protected:
    // The viewer's capacity run and joint run, without report lines.
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(0);
        ResetJointStoreyTables();
        ReportJointMomentCapacity(0, -1);
    }
    demo::BuildingSpec Spec() const override { return CapacityRunSpec(); }
    void TearDown() override {
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::BalancedMoments = lin::BalancedMomentResults{};
        CapacitySettingsFixture::TearDown();
    }
    static std::int32_t Rows() { return model::SeismicResults.DiaphragmCount; }
    // The first column of storey row r in the viewer's records, and its top
    // joint, which no other column has as its top joint.
    static std::int32_t ColumnOfRow(std::int32_t r) {
        for (std::size_t c = 1; c < CapacityRun.Columns.size(); ++c)
            if (CapacityRun.Columns[c].Get(V::DiaphragmRow) == r) return static_cast<std::int32_t>(c);
        return 0;
    }
    static std::int32_t TopOf(std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::TopJoint); }
    // A program's storey column sums and soft-storey capacities set to
    // `sums`, every other row 0.
    static void PutRowSums(const std::vector<RowSums>& sums, std::vector<Cases>& columns, std::vector<float>& softX,
                           std::vector<float>& softY) {
        for (auto* soft : {&softX, &softY}) soft->assign(soft->size(), 0.0f);
        columns.assign(columns.size(), {});
        for (const RowSums& s : sums) {
            const std::size_t r = static_cast<std::size_t>(s.row);
            columns.at(r) = s.columns;
            softX.at(r) = s.softX;
            softY.at(r) = s.softY;
        }
    }
    // The viewer: its joint run's tables set to `sums`, then its row p.
    static std::array<double, 2> Viewer(const std::vector<RowSums>& sums, std::int32_t block, std::int32_t p, std::int32_t q) {
        auto& jb = JointMoments.JointBeamMomentTable;
        for (long j = 0; j <= jb.LastJoint(); ++j)
            for (std::size_t k = 1; k <= 4; ++k) jb[j][k] = 0;
        JointReportState& J = JointReport;
        PutRowSums(sums, J.StoreyColumnMoments, J.SoftStoreyCapacityX, J.SoftStoreyCapacityY);
        for (const RowSums& s : sums)
            for (std::size_t k = 1; k <= 4; ++k) jb[TopOf(ColumnOfRow(s.row))][k] = s.beams[k];
        StoreyCapacityRow(0, block, p, q);
        return {StoreyCollapse.StoreyCapacityX.at(static_cast<std::size_t>(p)),
                StoreyCollapse.StoreyCapacityY.at(static_cast<std::size_t>(p))};
    }
    // The row the viewer added last to its report list.
    static std::string LastLine() {
        ZovMain* w = MainWindow();
        return w && w->ZovList1.ListCount() > 0 ? w->ZovList1.List(w->ZovList1.ListCount() - 1) : std::string();
    }
    // The printer on the same project: its column records read by its own
    // reader, the same sums in its chapter's tables, then its row.
    static engineering::StoreyMechanism Printer(const std::vector<RowSums>& sums, std::int32_t block, std::int32_t base) {
        const model::SeismicResultsState& e = model::SeismicResults;
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::BalancedMomentResults& r = lin::BalancedMoments;
        r = lin::BalancedMomentResults{};
        const std::size_t n = static_cast<std::size_t>(Rows()) + 1;
        r.StoreyColumnCapacitySum.assign(n, {});
        for (auto* v : {&r.StoreyShearCapacityX, &r.StoreyShearCapacityY, &r.StoreyForceX, &r.StoreyForceY}) v->assign(n, 0.0f);
        for (std::int32_t i = 1; i <= Rows(); ++i) {
            r.StoreyForceX[static_cast<std::size_t>(i)] = static_cast<float>(e.DesignForceX[i]);
            r.StoreyForceY[static_cast<std::size_t>(i)] = static_cast<float>(e.DesignForceY[i]);
        }
        std::vector<V> columns(static_cast<std::size_t>(Model.ColumnTotal) + 1);
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
            rt::Get(model::ColumnFileNo, c, columns[static_cast<std::size_t>(c)]);
            EXPECT_EQ(columns[static_cast<std::size_t>(c)].Get(V::DiaphragmRow), CapacityRun.Columns.at(static_cast<std::size_t>(c)).Get(V::DiaphragmRow)) << c;
            EXPECT_EQ(columns[static_cast<std::size_t>(c)].Get(V::TopJoint), TopOf(c)) << c;
        }
        for (const RowSums& s : sums) {
            const std::size_t row = static_cast<std::size_t>(s.row);
            r.StoreyColumnCapacitySum.at(row) = s.columns;
            r.StoreyShearCapacityX.at(row) = s.softX;
            r.StoreyShearCapacityY.at(row) = s.softY;
            for (std::size_t k = 1; k <= 4; ++k) lin::LinearCapacity.Joints->Beam[TopOf(ColumnOfRow(s.row))][k] = s.beams[k];
        }
        return lin::PrintedStoreyRowMechanism(lin::StoreyMechanismTablesOf(columns), block, base);
    }
    // The existing-building demo's storey rows: rows 1 to 3 of one block,
    // 3 m apart, row 1 at the basement top of both directions; storey loads
    // row 2 9.6156 t and row 3 19.2313 t in both directions, in double and
    // in single precision.
    static void ExpectTheDemosRows() {
        const model::SeismicResultsState& e = model::SeismicResults;
        ASSERT_EQ(Rows(), 3);
        ASSERT_EQ(model::DiaphragmBlocks.BlockCount, 1);
        for (std::int32_t i = 1; i <= 3; ++i) ASSERT_EQ(model::DiaphragmBlocks.BlockOf[i], 1) << i;
        EXPECT_NEAR(e.DiaphragmLevel[2] - e.DiaphragmLevel[1], 3.0, 1e-6);
        EXPECT_NEAR(e.DiaphragmLevel[3] - e.DiaphragmLevel[2], 3.0, 1e-6);
        EXPECT_NEAR(CapacityRun.In.BasementTopLevelX, e.DiaphragmLevel[1], 1e-6);
        EXPECT_NEAR(CapacityRun.In.BasementTopLevelY, e.DiaphragmLevel[1], 1e-6);
        for (const double f : {e.DesignForceX[2], e.DesignForceY[2], static_cast<double>(e.DesignForceXSingle[2]),
                               static_cast<double>(e.DesignForceYSingle[2])})
            EXPECT_NEAR(f, 9.6156, 1e-4);
        for (const double f : {e.DesignForceX[3], e.DesignForceY[3], static_cast<double>(e.DesignForceXSingle[3]),
                               static_cast<double>(e.DesignForceYSingle[3])})
            EXPECT_NEAR(f, 19.2313, 1e-4);
    }
    struct RowCase {
        std::int32_t row, base;
        RowValue want;
    };
    // Both programs' row of `block` over its base row, against the values
    // worked by hand.
    static void ExpectBoth(const std::vector<RowSums>& sums, std::int32_t block, const std::vector<RowCase>& cases) {
        for (const RowCase& k : cases) {
            ASSERT_EQ(BaseRowOf(block, k.row), k.base) << k.row;
            const std::array<double, 2> viewer = Viewer(sums, block, k.row, k.base);
            const std::string line = LastLine();
            EXPECT_TRUE(HoldsGroup(line, k.want.mcX, k.want.mbX, k.want.px)) << line;
            EXPECT_TRUE(HoldsGroup(line, k.want.mcY, k.want.mbY, k.want.py)) << line;
            const engineering::StoreyMechanism printed = Printer(sums, block, k.base);
            EXPECT_NEAR(viewer[0], k.want.px, 1e-3) << k.row;
            EXPECT_NEAR(viewer[1], k.want.py, 1e-3) << k.row;
            EXPECT_EQ(printed.X.Capacity, viewer[0]) << k.row;
            EXPECT_EQ(printed.Y.Capacity, viewer[1]) << k.row;
            EXPECT_EQ(printed.X.Case, k.want.caseX) << k.row;
            EXPECT_EQ(printed.Y.Case, k.want.caseY) << k.row;
            EXPECT_NEAR(printed.X.Column, k.want.mcX, 1e-9) << k.row;
            EXPECT_NEAR(printed.X.Beam, k.want.mbX, 1e-9) << k.row;
            EXPECT_NEAR(printed.Y.Column, k.want.mcY, 1e-9) << k.row;
            EXPECT_NEAR(printed.Y.Beam, k.want.mbY, 1e-9) << k.row;
        }
    }
};

// The demo's storey rows (read, asserted): rows 1 to 3 of one block, 3 m
// apart, row 1 at the basement top (the rigid base of both directions);
// storey loads row 2 9.6156 t and row 3 19.2313 t in both directions.
// Hand-set sums (cases 1..4): row 2 columns 200, 190, 150, 151 and the beams
// at one of its columns' top joints 20, 30, 6, 6; row 3 columns 100, 90, 80,
// 80 and beams 10, 15, 5, 4; soft storeys row 2 1000, 1000 and row 3 1000,
// 20. Worked by hand:
// - row 3 over its base row 2: load 19.2313, moment 3 · 19.2313, so P =
//   S / 3. X: 100 + 10 = 110 against 90 + 15 = 105: case 2, Mc 90, Mb 15,
//   Px = 105 / 3 = 35. Y: 80 + 5 = 85 against 80 + 4 = 84: case 4, Py =
//   84 / 3 = 28, held at row 3's soft storey 20.
// - row 2 over its base row 1: load 9.6156 + 19.2313 = 28.8469, moment
//   3 · 9.6156 + 6 · 19.2313 = 144.2346, F / FH = 0.2; beams of rows 2 and
//   3. X: 200 + 20 + 10 = 230 against 190 + 30 + 15 = 235: case 1, Mc 200,
//   Mb 30, Px = 230 · 0.2 = 46.0. Y: 150 + 6 + 5 = 161 against 151 + 6 + 4
//   = 161, a tie: case 3, Py = 161 · 0.2 = 32.2.
TEST_F(StoreyMechanismBesidePrint, BothProgramsGiveTheRowsTheSameCapacity) {
    ASSERT_NO_FATAL_FAILURE(ExpectTheDemosRows());
    const std::int32_t c2 = ColumnOfRow(2), c3 = ColumnOfRow(3);
    ASSERT_GE(c2, 1);
    ASSERT_GE(c3, 1);
    for (std::size_t c = 1; c < CapacityRun.Columns.size(); ++c) {
        const std::int32_t top = CapacityRun.Columns[c].Get(V::TopJoint);
        EXPECT_TRUE(static_cast<std::int32_t>(c) == c2 || top != TopOf(c2)) << c;
        EXPECT_TRUE(static_cast<std::int32_t>(c) == c3 || top != TopOf(c3)) << c;
    }
    const std::vector<RowSums> sums = {{2, {0, 200, 190, 150, 151}, 1000, 1000, {0, 20, 30, 6, 6}},
                                       {3, {0, 100, 90, 80, 80}, 1000, 20, {0, 10, 15, 5, 4}}};
    ExpectBoth(sums, 1, {{3, 2, {2, 4, 90, 15, 35.0, 80, 4, 20.0}}, {2, 1, {1, 3, 200, 30, 46.0, 150, 11, 32.2}}});
}

// The building of two blocks over a basement (read, asserted): row 1 at the
// basement top, 3 m, in block 1; block 1 rows 2 (6 m) and 4 (9 m), block 2
// rows 3 (6 m) and 5 (9 m); storey loads rows 2 and 3 4.80781 t, rows 4 and
// 5 9.61562 t in both directions. Hand-set sums (cases 1..4): row 2 columns
// and beams 1000 in every case; row 3 columns 50, 60, 40, 45, beams 5, 1,
// 2, 2, soft storeys 1000 and 5; row 4 columns 30, 33, 21, 20, beams 3, 0,
// 0, 4; row 5 beams 3, 3, 1, 1; the other soft storeys 1000. Worked by hand:
// - block 2, row 3 over base row 1: rows 3 and 5 load it, 4.80781 +
//   9.61562 = 14.42343, moment 3 · 4.80781 + 6 · 9.61562 = 72.11715, F / FH
//   = 0.2; beams of rows 3 and 5 only (not block 1's rows 2 and 4). X: 50 +
//   5 + 3 = 58 against 60 + 1 + 3 = 64: case 1, Mc 50, Mb 8, Px = 58 · 0.2 =
//   11.6. Y: 40 + 2 + 1 = 43 against 45 + 2 + 1 = 48: case 3, Mc 40, Mb 3,
//   Py = 43 · 0.2 = 8.6, held at row 3's soft storey 5.
// - block 1, row 4 over base row 2: its own load over 3 m, P = S / 3; its
//   own column's beams (not block 2's row 5). X: 30 + 3 = 33 against 33 + 0
//   = 33, a tie: case 1, Mc 30, Mb 3, Px = 11. Y: 21 + 0 = 21 against 20 + 4
//   = 24: case 3, Mc 21, Mb 0, Py = 7.
class TwoBlockMechanismBesidePrint : public StoreyMechanismBesidePrint {
protected:
    demo::BuildingSpec Spec() const override { return TwoBlockSpec(); }
};

TEST_F(TwoBlockMechanismBesidePrint, EachRowTakesOnlyItsBlock) {
    const model::SeismicResultsState& e = model::SeismicResults;
    ASSERT_EQ(Rows(), 5);
    ASSERT_EQ(model::DiaphragmBlocks.BlockCount, 2);
    const std::int32_t block[] = {0, 1, 1, 2, 1, 2};
    const double level[] = {0, 3, 6, 6, 9, 9}, force[] = {0, 0, 4.80781, 4.80781, 9.61562, 9.61562};
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(model::DiaphragmBlocks.BlockOf[i], block[i]) << i;
        EXPECT_NEAR(e.DiaphragmLevel[i], level[i], 1e-6) << i;
        EXPECT_NEAR(e.DesignForceX[i], force[i], 1e-5) << i;
        EXPECT_NEAR(e.DesignForceY[i], force[i], 1e-5) << i;
    }
    EXPECT_NEAR(CapacityRun.In.BasementTopLevelX, 3.0, 1e-6);
    EXPECT_NEAR(CapacityRun.In.BasementTopLevelY, 3.0, 1e-6);
    for (std::int32_t r = 2; r <= 5; ++r) ASSERT_GE(ColumnOfRow(r), 1) << r;
    const std::vector<RowSums> sums = {{2, {0, 1000, 1000, 1000, 1000}, 1000, 1000, {0, 1000, 1000, 1000, 1000}},
                                       {3, {0, 50, 60, 40, 45}, 1000, 5, {0, 5, 1, 2, 2}},
                                       {4, {0, 30, 33, 21, 20}, 1000, 1000, {0, 3, 0, 0, 4}},
                                       {5, {}, 1000, 1000, {0, 3, 3, 1, 1}}};
    ExpectBoth(sums, 2, {{3, 1, {1, 3, 50, 8, 11.6, 40, 3, 5.0}}});
    ExpectBoth(sums, 1, {{4, 2, {1, 3, 30, 3, 11.0, 21, 0, 7.0}}});
}

// A column's top joint: its joint code (0, or 100 for a joint where a beam
// of the project's own material frames in) and its beam sums by case.
struct TopJoint {
    std::int32_t column;
    float code;
    Cases beams;
};

// The existing building's capacity of the collapse-load comparison: the
// viewer's row beside the printed chapter's, with the existing members'
// storey column sums, the joint codes at the columns' top joints and the
// beams' materials set by hand as well.
class StoreyCollapseBesidePrint : public StoreyMechanismBesidePrint {
protected:
    static std::vector<std::int32_t> ColumnsOfRow(std::int32_t r) {
        std::vector<std::int32_t> c;
        for (std::size_t i = 1; i < CapacityRun.Columns.size(); ++i)
            if (CapacityRun.Columns[i].Get(V::DiaphragmRow) == r) c.push_back(static_cast<std::int32_t>(i));
        return c;
    }
    static std::int32_t BeamOfRow(std::int32_t r) {
        for (std::size_t b = 1; b < CapacityRun.Beams.size(); ++b)
            if (CapacityRun.Beams[b].Get(B::DiaphragmRowA) == r) return static_cast<std::int32_t>(b);
        return 0;
    }
    // Every beam of the existing material 1 but `newBeam`, of the project's
    // own material 0.
    static void Materials(std::int32_t newBeam) {
        for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) Model.BeamTable[b].MaterialNumber = b == newBeam ? 0 : 1;
    }
    // The viewer's row p over base row q: existing capacities and the loads.
    static std::array<double, 4> ExistingViewer(const std::vector<RowSums>& sums, const std::vector<TopJoint>& tops,
                                                std::int32_t p, std::int32_t q) {
        auto& jb = JointMoments.JointBeamMomentTable;
        for (long j = 0; j <= jb.LastJoint(); ++j)
            for (std::size_t k = 0; k <= 4; ++k) jb[j][k] = 0;
        for (const TopJoint& t : tops) {
            jb[TopOf(t.column)][0] = t.code;
            for (std::size_t k = 1; k <= 4; ++k) jb[TopOf(t.column)][k] = t.beams[k];
        }
        JointReportState& J = JointReport;
        PutRowSums(sums, J.StoreyExistingColumnMoments, J.SoftStoreyCapacityX, J.SoftStoreyCapacityY);
        std::int32_t a = 0, b = 0;
        ReportStoreyCollapseLoad(0, 1, p, q, a, b);
        const std::size_t i = static_cast<std::size_t>(p);
        return {StoreyCollapse.ExistingCapacityX.at(i), StoreyCollapse.ExistingCapacityY.at(i),
                StoreyCollapse.StoreyLoadShear.at(i)[1], StoreyCollapse.StoreyLoadShear.at(i)[2]};
    }
    // The printer on the same project, the same sums in its chapter's tables.
    static engineering::StoreyMechanism ExistingPrinter(const std::vector<RowSums>& sums, const std::vector<TopJoint>& tops,
                                                        std::int32_t p, std::int32_t q) {
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::BalancedMomentResults& r = lin::BalancedMoments;
        r = lin::BalancedMomentResults{};
        const std::size_t n = static_cast<std::size_t>(Rows()) + 1;
        r.StoreyOwnMaterialCapacitySum.assign(n, {});
        for (auto* v : {&r.StoreyShearCapacityX, &r.StoreyShearCapacityY}) v->assign(n, 0.0f);
        PutRowSums(sums, r.StoreyOwnMaterialCapacitySum, r.StoreyShearCapacityX, r.StoreyShearCapacityY);
        for (const TopJoint& t : tops) {
            lin::LinearCapacity.Joints->Beam[TopOf(t.column)][0] = t.code;
            for (std::size_t k = 1; k <= 4; ++k) lin::LinearCapacity.Joints->Beam[TopOf(t.column)][k] = t.beams[k];
        }
        return lin::ExistingStoreyCapacity().Row(1, p, q);
    }
};

// The demo's storey rows (read, asserted): rows 1 to 3 of one block, 3 m
// apart, row 1 at the basement top of both directions; storey loads row 2
// 9.6156 t and row 3 19.2313 t in both directions (row 3's twice row 2's).
// Hand-set (cases 1..4): existing column sums row 2 100, 110, 80, 70 and
// row 3 50, 40, 30, 35; soft storeys 1000 but row 3's Y 10; top joints: row
// 2's first column 10, 5, 4, 6 (code 0), its second 20, 30, 2, 2 (code 100),
// row 3's first column 6, 3, 1, 2 (code 0). Worked by hand:
// - row 2 over base row 1: load 9.6156 + 19.2313 = 28.8469 over the moment
//   3 · 9.6156 + 6 · 19.2313 = 144.2346, F / FH = 3f / 15f = 0.2; the lowest
//   loaded row is 2, so the beams of rows 2 and 3 count.
//   - No beam of row 2 of the project's own material: the coded joint counts
//     too. X: 100 + (10 + 20 + 6) = 136 against 110 + (5 + 30 + 3) = 148,
//     the smaller 136, Vr = 136 · 0.2 = 27.2; Y: 80 + (4 + 2 + 1) = 87
//     against 70 + (6 + 2 + 2) = 80, Vr = 80 · 0.2 = 16.0.
//   - One beam of row 2 of that material: the coded joint is left out. X:
//     100 + 16 = 116 against 110 + 8 = 118, Vr = 23.2; Y: 80 + 5 = 85
//     against 70 + 8 = 78, Vr = 15.6.
// - row 3 over base row 2: load 19.2313 over 3 · 19.2313, F / FH = 1/3; row
//   3's beams only. X: 50 + 6 = 56 against 40 + 3 = 43, Vr = 43 / 3 =
//   14.3333; Y: 30 + 1 = 31 against 35 + 2 = 37, Vr = 31 / 3 = 10.3333, held
//   at row 3's soft storey 10.
TEST_F(StoreyCollapseBesidePrint, BothProgramsGiveTheExistingCapacity) {
    const model::SeismicResultsState& e = model::SeismicResults;
    ASSERT_NO_FATAL_FAILURE(ExpectTheDemosRows());
    ASSERT_EQ(BaseRowOf(1, 2), 1);
    ASSERT_EQ(BaseRowOf(1, 3), 2);
    const std::vector<std::int32_t> row2 = ColumnsOfRow(2), row3 = ColumnsOfRow(3);
    ASSERT_GE(row2.size(), 2u);
    ASSERT_GE(row3.size(), 1u);
    const std::vector<TopJoint> tops = {{row2[0], 0, {0, 10, 5, 4, 6}}, {row2[1], 100, {0, 20, 30, 2, 2}},
                                        {row3[0], 0, {0, 6, 3, 1, 2}}};
    // No other column has these top joints.
    for (std::size_t c = 1; c < CapacityRun.Columns.size(); ++c)
        for (const TopJoint& t : tops)
            EXPECT_TRUE(static_cast<std::int32_t>(c) == t.column || TopOf(static_cast<std::int32_t>(c)) != TopOf(t.column)) << c;
    // The rows' beam sums are those of the top joints above (not of one
    // column of the row).
    const std::vector<RowSums> sums = {{2, {0, 100, 110, 80, 70}, 1000, 1000, {}}, {3, {0, 50, 40, 30, 35}, 1000, 10, {}}};
    const std::int32_t newBeam = BeamOfRow(2);
    ASSERT_GE(newBeam, 1);
    const struct {
        std::int32_t p, q, newBeam;
        std::int32_t caseX, caseY;
        double vrX, vrY;
    } cases[] = {{2, 1, 0, 1, 4, 27.2, 16.0}, {2, 1, newBeam, 1, 4, 23.2, 15.6}, {3, 2, 0, 2, 3, 43.0 / 3, 10.0}};
    for (const auto& k : cases) {
        Materials(k.newBeam);
        const std::array<double, 4> viewer = ExistingViewer(sums, tops, k.p, k.q);
        const engineering::StoreyMechanism printed = ExistingPrinter(sums, tops, k.p, k.q);
        EXPECT_NEAR(viewer[0], k.vrX, 1e-4) << k.p << " " << k.newBeam;
        EXPECT_NEAR(viewer[1], k.vrY, 1e-4) << k.p << " " << k.newBeam;
        EXPECT_EQ(printed.X.Capacity, viewer[0]) << k.p << " " << k.newBeam;
        EXPECT_EQ(printed.Y.Capacity, viewer[1]) << k.p << " " << k.newBeam;
        EXPECT_EQ(printed.X.Case, k.caseX) << k.p;
        EXPECT_EQ(printed.Y.Case, k.caseY) << k.p;
        // The loads above the base: the single precision storey loads, in
        // both programs.
        double load = 0, doubleLoad = 0;
        for (std::int32_t i = k.q + 1; i <= 3; ++i) load += e.DesignForceXSingle[i], doubleLoad += e.DesignForceX[i];
        EXPECT_EQ(printed.LoadX, load) << k.p;
        // The demo's double loads are not those (so the line above tells
        // which the printer takes).
        EXPECT_NE(doubleLoad, load) << k.p;
        EXPECT_EQ(static_cast<float>(printed.LoadX), static_cast<float>(viewer[2])) << k.p;
        EXPECT_EQ(static_cast<float>(printed.LoadY), static_cast<float>(viewer[3])) << k.p;
        EXPECT_NEAR(printed.LoadX, k.p == 2 ? 28.8469 : 19.2313, 1e-4) << k.p;
    }
}

// The comparison rows' marks, their count in the verdict and the verdict
// lines of both programs, on the same demo rows. Existing capacities worked
// by hand as above, with lower shear limits: row 2 X 27.2 held at 20, Y 16.0
// held at 12; row 3 X 43 / 3 = 14.33, Y 10.33 held at 10. Row 3's seismic
// shears are 0 (sufficient everywhere). Row 2 (label "    2 "), Ve and the
// retrofitted Vr by case, a force unit factor of 1:
// - Ve under both Vr: four " �", nothing short.
// - Ve equal to both Vr (20 and 20, 12 and 12): four " �", nothing short,
//   so the building is still sufficient.
// - VeX 21 over 20, under the retrofitted 30: the existing row is short, the
//   retrofitted is not.
// - VeY 13 over 12 and over the retrofitted 12.5: both short.
// The verdicts: sufficient; "Exist. Building," with the storey of row 2 and
// "But, sufficient after retrofit. �" (the printer's with a blank before the
// storey and 11 blanks after the mark); the same with "But, not sufficient
// after retrofit. �" (the viewer's with one blank after it, the printer's
// with 8).
TEST_F(StoreyCollapseBesidePrint, BothComparisonsMarkAndCountTheRowsAlike) {
    ASSERT_NO_FATAL_FAILURE(ExpectTheDemosRows());
    const std::vector<std::int32_t> row2 = ColumnsOfRow(2), row3 = ColumnsOfRow(3);
    ASSERT_GE(row2.size(), 2u);
    ASSERT_GE(row3.size(), 1u);
    const std::vector<TopJoint> tops = {{row2[0], 0, {0, 10, 5, 4, 6}}, {row2[1], 100, {0, 20, 30, 2, 2}},
                                        {row3[0], 0, {0, 6, 3, 1, 2}}};
    const std::vector<RowSums> sums = {{2, {0, 100, 110, 80, 70}, 20, 12, {}}, {3, {0, 50, 40, 30, 35}, 1000, 10, {}}};
    Materials(0);
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 1;
    common::NumberText.MomentUnitFactor = 1;
    const std::string storey = std::to_string(model::SeismicResults.DiaphragmStorey[2]);
    const std::string sufficient = "   Exist building is sufficient. \xF2";
    const std::string shortBelow = "   Exist. Building," + storey + ". story (not sufficient below this story)";
    const std::string printedShortBelow = "   Exist. Building, " + storey + ". story (not sufficient below this story)";
    const struct {
        float veX, veY;
        double retroX, retroY;
        const char* row;
        std::int32_t a, b;
        std::string viewerVerdict, printedVerdict;
    } cases[] = {
        {19, 11, 30, 30,
         "   \xA1    2 \xA1     19.00 \xA1      20.00 \xF2 \xA1      30.00 \xF2 \xA1     11.00 \xA1      12.00 \xF2 \xA1      30.00 \xF2 \xA1 ",
         0, 0, sufficient, sufficient},
        {20, 12, 20, 12,
         "   \xA1    2 \xA1     20.00 \xA1      20.00 \xF1 \xA1      20.00 \xF1 \xA1     12.00 \xA1      12.00 \xF1 \xA1      12.00 \xF1 \xA1 ",
         0, 0, sufficient, sufficient},
        {21, 11, 30, 30,
         "   \xA1    2 \xA1     21.00 \xA1      20.00 \xF1 \xA1      30.00 \xF2 \xA1     11.00 \xA1      12.00 \xF2 \xA1      30.00 \xF2 \xA1 ",
         2, 0, shortBelow + " But, sufficient after retrofit. \xF2",
         printedShortBelow + " But, sufficient after retrofit. \xF2           "},
        {19, 13, 30, 12.5,
         "   \xA1    2 \xA1     19.00 \xA1      20.00 \xF2 \xA1      30.00 \xF2 \xA1     13.00 \xA1      12.00 \xF1 \xA1      12.50 \xF1 \xA1 ",
         2, 2, shortBelow + " But, not sufficient after retrofit. \xF1 ",
         printedShortBelow + " But, not sufficient after retrofit. \xF1        "},
    };
    testing_support::TempFolder dir;
    for (const auto& k : cases) {
        const std::size_t n = static_cast<std::size_t>(Rows()) + 1;
        // The viewer: one row, then the table.
        (void)ExistingViewer(sums, tops, 2, 1);
        auto& shear = CheckRuns.StoreyShearTable;
        shear[0][0] = 1;
        shear[2][1] = k.veX, shear[2][2] = k.veY;
        shear[3][1] = shear[3][2] = 0;
        StoreyCollapse.StoreyCapacityX.assign(n, 30.0);
        StoreyCollapse.StoreyCapacityY.assign(n, 30.0);
        StoreyCollapse.StoreyCapacityX[2] = k.retroX;
        StoreyCollapse.StoreyCapacityY[2] = k.retroY;
        std::int32_t a = 0, b = 0;
        ReportStoreyCollapseLoad(2, 1, 2, 1, a, b);
        EXPECT_EQ(LastLine(), k.row) << k.veX << " " << k.veY;
        EXPECT_EQ(a, k.a) << k.veX << " " << k.veY;
        EXPECT_EQ(b, k.b) << k.veX << " " << k.veY;
        ReportStoreyCapacity(2);
        ZovMain* w = MainWindow();
        ASSERT_NE(w, nullptr);
        const std::int32_t count = w->ZovList1.ListCount();
        ASSERT_GE(count, 3);
        EXPECT_EQ(w->ZovList1.List(count - 3), k.viewerVerdict) << k.veX << " " << k.veY;
        EXPECT_EQ(w->ZovList1.List(count - 5), k.row) << k.veX << " " << k.veY;
        // The printer: the same rows in its chapter's tables.
        (void)ExistingPrinter(sums, tops, 2, 1);
        lin::BalancedMomentResults& r = lin::BalancedMoments;
        r.ConnectedBeamChainCount = 1;
        r.StoreyShearResultX.assign(n, 30.0);
        r.StoreyShearResultY.assign(n, 30.0);
        r.StoreyShearResultX[2] = k.retroX;
        r.StoreyShearResultY[2] = k.retroY;
        dralip::capacity::StoreyMemberShearState& ve = dralip::capacity::StoreyMemberShear;
        ve.Ready = 1;
        ve.X[2] = k.veX, ve.Y[2] = k.veY;
        ve.X[3] = ve.Y[3] = 0;
        dralip::Engine.UsablePageHeight = 285;
        dralip::Engine.LineY = 0;
        dralip::Engine.OutputMode = dralip::OutputTextFile;
        const std::string path = dir.File("comparison.PRN");
        dralip::BeginNewOutputFile(path);
        lin::PrintStoreyCapacityComparison(2);
        rt::Close(dralip::OutputFileNumber);
        const std::string text = testing_support::ReadFile(path);
        EXPECT_NE(text.find(std::string(k.row) + "\r\n"), std::string::npos) << k.veX << " " << k.veY;
        EXPECT_NE(text.find(k.printedVerdict + "\r\n"), std::string::npos) << k.veX << " " << k.veY;
        EXPECT_EQ(lin::StoreyComparison.ExistingShortRow.at(1), k.a) << k.veX << " " << k.veY;
        EXPECT_EQ(lin::StoreyComparison.RetrofitShortRow.at(1), k.b) << k.veX << " " << k.veY;
    }
    dralip::capacity::StoreyMemberShear = {};
}

}  // namespace
}  // namespace virmon::test
