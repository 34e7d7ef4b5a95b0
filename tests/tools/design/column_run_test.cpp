// The column design run on the demo project: the ".SMX" records that mask 4
// writes, dumped field by field and compared with golden files
// (tests/fixtures/design); ZOV_UPDATE_GOLDEN=1 rewrites them. Then the
// run's selection, insufficiency and flag rules on the same project.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "golden_dump.h"
#include "record_dumps.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/storey_forces_services.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/report/report_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {

using R = model::VerticalRebarRecord;

std::string DumpColumns(long long last) {
    std::ostringstream out;
    const long long n = std::min({rt::LOF(VerticalRebarFileNo) / 300, static_cast<long long>(Model.ColumnCount), last});
    R r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(VerticalRebarFileNo, i, r);
        out << ColumnRecordLine(i, r) << " mark " << int(ColumnRunWork.Insufficient[i]) << '\n';
    }
    return out.str();
}

namespace {

struct Variant {
    const char* name;
    std::int32_t seismicCode;
};

class ColumnRunTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {};

TEST_P(ColumnRunTest, ColumnRecordsMatchTheirGoldenDumps) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Materials.SeismicCodeIndex = GetParam().seismicCode;
    // The column design takes the code's rules as the start-up loads them.
    LoadColumnDesignValues();
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_GT(ColumnRunWork.DesignedColumns, 0);
    Compare(std::string(GetParam().name) + ".SMX.txt", DumpColumns());
}

// A second run starts every column from its own values, not from the
// spacings the first run left in its records: it writes the same records.
TEST_P(ColumnRunTest, ASecondRunWritesTheSameRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Materials.SeismicCodeIndex = GetParam().seismicCode;
    LoadColumnDesignValues();
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    const std::string first = DumpColumns();
    DesignBuilding(0);
    EXPECT_EQ(DumpColumns(), first);
}

INSTANTIATE_TEST_SUITE_P(Codes, ColumnRunTest, ::testing::Values(Variant{"demo", 0}, Variant{"tbdy2018", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> RecordBytes() {
    std::vector<std::string> out;
    R r;
    const long long n = std::min<long long>(rt::LOF(VerticalRebarFileNo) / 300, Model.ColumnCount);
    for (int i = 1; i <= n; ++i) {
        rt::Get(VerticalRebarFileNo, i, r);
        out.emplace_back(reinterpret_cast<const char*>(r.data()), r.size());
    }
    return out;
}

TEST_F(StartupFixture, ReportSelectionDesignsOnlyMarkedColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(Model.ColumnCount, 3);
    const auto before = RecordBytes();
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark = {};
    DesignRuns.ColumnRedesignMark[2] = 1;
    DesignColumns(0);
    DesignRuns.ReportRedesignMarker = 0;
    const auto after = RecordBytes();
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(ColumnRunWork.DesignedColumns, 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(before[i], after[i]) << "column " << i + 1;
    }
    EXPECT_NE(before[1], after[1]);
}

TEST_F(StartupFixture, SteelRatioAboveTheLimitMakesColumnsInsufficient) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, 0);
    EXPECT_GT(r.Get(R::MainBarCount), 0);
    EXPECT_GT(r.Get(R::TieDiameter), 0);
    EXPECT_GT(r.Get(R::TieSpacing), 0);
    // Any excess over the largest ratio fails the column through its concrete values.
    MemberBars.Options.ColumnMaxSteelRatio = 0.001;
    DesignColumns(0);
    MemberBars.Options.ColumnMaxSteelRatio = saved;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::CheckFlags) & ~FlagBarLimit, FlagInsufficient);
    EXPECT_EQ(ColumnRunWork.Insufficient[1], 1);
    // The strong-column re-run keeps the old word and adds the failure bit.
    r.Set(R::CheckFlags, std::int16_t{0x02});
    rt::Put(VerticalRebarFileNo, 1, r);
    MemberBars.Options.ColumnMaxSteelRatio = 0.001;
    DesignColumns(1);
    MemberBars.Options.ColumnMaxSteelRatio = saved;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::CheckFlags) & ~FlagBarLimit, 0x02 | FlagInsufficient);
}

TEST_F(StartupFixture, LinkedColumnsShareTheirSeismicAxialForcesByAreaOnce) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    ASSERT_EQ(Model.ColumnTable[1].SizeX * Model.ColumnTable[1].SizeY,
              Model.ColumnTable[2].SizeX * Model.ColumnTable[2].SizeY);
    // A material of the column's own whose steel makes it reinforced concrete.
    for (std::uint8_t m = 1; m <= 20 && Model.ColumnTable[1].MaterialNumber == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass >= 1 && common::Materials.CurrentSteelClass < 6)
            Model.ColumnTable[1].MaterialNumber = m;
    }
    ASSERT_NE(Model.ColumnTable[1].MaterialNumber, 0);
    CM a, b;
    rt::Get(ColumnFileNo, 1, a);
    rt::Get(ColumnFileNo, 2, b);
    a.Set(CM::LinkedMember, std::int16_t{2});
    a.Set(CM::AxialForce, 9, 12.0f);
    a.Set(CM::AxialForce, 11, -8.0f);
    for (int k : {9, 10, 11, 12}) b.Set(CM::AxialForce, k, 0.0f);
    rt::Put(ColumnFileNo, 1, a);
    rt::Put(ColumnFileNo, 2, b);
    ColumnRun.ColumnPairOptions = 2;
    model::ResultFiles.ExistingRebarMode = 1;
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark = {};
    DesignRuns.ColumnRedesignMark[1] = 1;
    DesignColumns(0);
    rt::Get(ColumnFileNo, 1, a);
    rt::Get(ColumnFileNo, 2, b);
    // Equal sections: half stays, half moves; the column is designed again.
    EXPECT_FLOAT_EQ(a.Get(CM::AxialForce, 9), 6);
    EXPECT_FLOAT_EQ(b.Get(CM::AxialForce, 9), 6);
    EXPECT_FLOAT_EQ(a.Get(CM::AxialForce, 11), -4);
    EXPECT_FLOAT_EQ(b.Get(CM::AxialForce, 11), -4);
    EXPECT_EQ(a.Get(CM::ForceShareState), 1);
    EXPECT_EQ(b.Get(CM::ForceShareState), 1);
    EXPECT_EQ(ColumnRunWork.DesignedColumns, 2);
    // A second run shares nothing more.
    DesignColumns(0);
    rt::Get(ColumnFileNo, 1, a);
    EXPECT_FLOAT_EQ(a.Get(CM::AxialForce, 9), 6);
    EXPECT_EQ(ColumnRunWork.DesignedColumns, 1);
    ColumnRun.ColumnPairOptions = 0;
    model::ResultFiles.ExistingRebarMode = 0;
    DesignRuns.ReportRedesignMarker = 0;
}

// The existing building whose jacketed column shares its vertical load with
// its jacket (zovdemo --jacket-load-sharing), as the start-up reads it: the
// project's jacket option (bit value 2) and a jacket without earthquake axial
// forces of its own. The design run moves the jacket's share of the area, once:
// a 30 x 30 column in its 50 x 50 jacket keeps 900 / 3400 = 9/34 of its
// earthquake axial forces and the jacket takes 25/34.
class JacketLoadSharing : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.columnVariety = s.jacketLoadSharing = true;
        return s;
    }
};

TEST_F(JacketLoadSharing, TheJacketTakesItsAreasShareOfTheEarthquakeAxialForces) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const int k = demo::ColumnVarietyJacketedColumn(demo::BuildDemoBuilding(Spec()));
    ASSERT_GT(k, 0);
    EXPECT_EQ(ColumnRun.ColumnPairOptions & 2, 2);
    ASSERT_GE(model::ResultFiles.ExistingRebarMode, 1);
    ASSERT_NE(Model.ColumnTable[k].MaterialNumber, 0);
    CM a, b;
    rt::Get(ColumnFileNo, k, a);
    const int j = a.Get(CM::LinkedMember);
    ASSERT_GT(j, 0);
    rt::Get(ColumnFileNo, j, b);
    EXPECT_EQ(b.Get(CM::LinkedMember), k);
    ASSERT_EQ(Model.ColumnTable[k].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[k].SizeY, 30);
    ASSERT_EQ(Model.ColumnTable[j].SizeX, 50);
    ASSERT_EQ(Model.ColumnTable[j].SizeY, 50);
    EXPECT_EQ(b.Get(CM::AxialForce, 9), 0);
    EXPECT_EQ(b.Get(CM::AxialForce, 11), 0);
    const float n9 = a.Get(CM::AxialForce, 9), n11 = a.Get(CM::AxialForce, 11);
    ASSERT_NE(n9, 0);
    DesignColumns(0);
    rt::Get(ColumnFileNo, k, a);
    rt::Get(ColumnFileNo, j, b);
    EXPECT_NEAR(a.Get(CM::AxialForce, 9), n9 * 9 / 34, 1e-4 * std::fabs(n9));
    EXPECT_NEAR(b.Get(CM::AxialForce, 9), n9 * 25 / 34, 1e-4 * std::fabs(n9));
    EXPECT_NEAR(a.Get(CM::AxialForce, 11), n11 * 9 / 34, 1e-4 * std::fabs(n11) + 1e-6);
    EXPECT_EQ(a.Get(CM::ForceShareState), 1);
    EXPECT_EQ(b.Get(CM::ForceShareState), 1);
    // A second run shares nothing more.
    DesignColumns(0);
    rt::Get(ColumnFileNo, k, a);
    EXPECT_NEAR(a.Get(CM::AxialForce, 9), n9 * 9 / 34, 1e-4 * std::fabs(n9));
}

TEST_F(StartupFixture, ColumnWithoutBarsGetsTheShearStressCheck) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // A material of masonry (steel class 6) for column 1.
    std::uint8_t masonry = 0;
    for (std::uint8_t m = 1; m <= 20 && masonry == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass == 6) masonry = m;
    }
    ASSERT_NE(masonry, 0);
    Model.ColumnTable[1].MaterialNumber = masonry;
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::MainBarCount), 0);
    EXPECT_EQ(r.Get(R::TieDiameter), 0);
    EXPECT_GT(r.Get(R::ShearAllowOrPunching), 0);
    EXPECT_NEAR(r.Get(R::ShearSteelArea), std::max(r.Get(R::CaseSteelAreaX(2)), r.Get(R::CaseSteelAreaY(2))), 1e-3);
    const bool over = r.Get(R::ShearSteelArea) > r.Get(R::ShearAllowOrPunching);
    EXPECT_EQ(ColumnRunWork.Insufficient[1] == 1, over || (r.Get(R::CheckFlags) & FlagInsufficient) != 0);
    // A tiny friction and base strength make the same column fail in shear.
    ColumnRun.FrictionFactor = 0;
    ColumnRun.ShearBaseFactor = 0;
    DesignColumns(0);
    ColumnRun = ColumnRunOptions{};
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(ColumnRunWork.Insufficient[1], r.Get(R::ShearSteelArea) > 0 ? 1 : 0);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, ColumnRunWork.Insufficient[1] ? FlagInsufficient : 0);
}

TEST(TopDownOrder, DescendingNumbersEqualOnesInEntryOrder) {
    EXPECT_EQ(TopDownOrder({1001, 3001, 2001, 3001, 5}), (std::vector<std::int32_t>{2, 4, 3, 1, 5}));
    EXPECT_TRUE(TopDownOrder({}).empty());
}

// The columns of plan position `position`, by storey from the lowest.
std::vector<std::int32_t> ColumnsAt(std::int32_t position) {
    std::vector<std::int32_t> out;
    const std::int32_t divisor = ColumnStoreyDivisor();
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i)
        if (Model.ColumnTable[i].Number % divisor == position) out.push_back(i);
    return out;
}

TEST_F(StartupFixture, WallColumnsAreMarkedWithinTheirOwnCriticalHeightOnly) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    model::WallCriticalHeightRecord hcr;
    rt::Get(WallCriticalHeightFileNo, 1, hcr);
    const double height = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
    ASSERT_GT(height, 0);
    const std::vector<std::int32_t> stack = ColumnsAt(1);
    ASSERT_GE(stack.size(), 3u);
    // Every member of the stack counts as a wall along its second side; a
    // stale mark shows whether the run wrote one.
    CM col;
    for (std::int32_t i : stack) {
        rt::Get(ColumnFileNo, i, col);
        col.Set(CM::WallDirection, std::int16_t{2});
        col.Set(CM::CriticalHeightMark, std::uint8_t{7});
        rt::Put(ColumnFileNo, i, col);
    }
    // A wall column on a plan position past the last ".HCR" record.
    const std::int32_t records = static_cast<std::int32_t>(rt::LOF(WallCriticalHeightFileNo) / 16);
    const std::int32_t outside = ColumnsAt(2).front();
    const std::int32_t savedNumber = Model.ColumnTable[outside].Number;
    Model.ColumnTable[outside].Number =
        savedNumber / ColumnStoreyDivisor() * ColumnStoreyDivisor() + records + 1;
    rt::Get(ColumnFileNo, outside, col);
    col.Set(CM::WallDirection, std::int16_t{1});
    rt::Put(ColumnFileNo, outside, col);
    DesignColumns(0);
    Model.ColumnTable[outside].Number = savedNumber;
    int inside = 0, above = 0;
    for (std::int32_t i : stack) {
        rt::Get(ColumnFileNo, i, col);
        const std::int32_t storey = col.Get(CM::BottomStorey);
        // Measured from the rigid basement level of the column's wall direction.
        const double level = (storey >= 1 ? Model.StoreyTable[storey].Level : Model.NodeTable[1].V6) - MemberDirectionFactor(i);
        const int expected = height - 0.01 > level ? 1 : 0;
        EXPECT_EQ(col.Get(CM::CriticalHeightMark), expected) << "column " << i << " at " << level;
        (expected == 1 ? inside : above) += 1;
    }
    EXPECT_GE(inside, 1);
    EXPECT_GE(above, 1);
    // It read no record of its own, and takes no height from the member before it.
    rt::Get(ColumnFileNo, outside, col);
    EXPECT_EQ(col.Get(CM::CriticalHeightMark), 0);
}

TEST_F(StartupFixture, WallColumnsKeepTheirEndZoneSpacingAndTakeAMeshWeb) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const std::int32_t wall = ColumnsAt(1).front();
    model::ColumnEntry& e = Model.ColumnTable[wall];
    const model::ColumnEntry saved = e;
    e.SizeX = 25;
    e.SizeY = 200;
    CM col;
    rt::Get(ColumnFileNo, wall, col);
    col.Set(CM::WallDirection, std::int16_t{2});
    rt::Put(ColumnFileNo, wall, col);
    // One mesh of 7 mm wires at 15 cm both ways, 2.57 cm²/m.
    model::BarLibraryState& lib = model::BarLibraries;
    const auto savedCount = lib.MeshCount;
    const model::MeshEntry savedMesh = lib.MeshLibrary[1];
    model::MeshEntry& mesh = lib.MeshLibrary[1];
    mesh = {};
    mesh.MeshName = "Q257";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 150;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 7;
    mesh.V9 = mesh.V10 = 2.57f;
    mesh.MeshUsable = 1;
    lib.MeshCount = 1;
    const auto savedOption = MemberBars.Options.WallMeshOption;
    DesignColumns(0);
    R bars;
    rt::Get(VerticalRebarFileNo, wall, bars);
    MemberBars.Options.WallMeshOption = 1;
    DesignColumns(0);
    MemberBars.Options.WallMeshOption = savedOption;
    R meshed;
    rt::Get(VerticalRebarFileNo, wall, meshed);
    lib.MeshLibrary[1] = savedMesh;
    lib.MeshCount = savedCount;
    e = saved;
    // Inside the critical height the end zones take ties at 10 cm.
    EXPECT_EQ(bars.Get(R::TieSpacingConfined), 10);
    EXPECT_LT(bars.Get(R::WebBarCode), 10000);
    ASSERT_EQ(meshed.Get(R::WebBarCode), 10001);
    // The web between the two end zones, in wires of 15 cm plus one.
    const double web = ColumnRunWork.WallWebLength;
    ASSERT_GT(web, 20);
    EXPECT_LT(web, 200);
    EXPECT_EQ(meshed.Get(R::WebBarCount), static_cast<int>(web / 15) + 1);
    EXPECT_EQ(meshed.Get(R::TieSpacingConfined), 10);
}

TEST(CircularColumnStart, CountFromThePerimeterDoubledForALargeHole) {
    struct Case {
        double D, hole;
        double Ri, count;
    } cases[] = {
        {60, 40, 20, 16},  // 40 + 10 < 60 and Ri 20 > 15: 2 x 4 bars, doubled
        {60, 55, 0, 8},    // within 10 cm of the outer diameter: solid
        {60, 30, 15, 8},   // Ri of exactly 15 is not doubled
        {30, 0, 0, 6},     // 2 x 2 = 4 stays at the least six
        {100, 0, 0, 14},   // 2 x integer part of 7.85
    };
    for (const Case& c : cases) {
        const CircularStart s = CircularColumnStart(c.D, c.hole, 14);
        EXPECT_DOUBLE_EQ(s.R, c.D / 2) << c.D;
        EXPECT_DOUBLE_EQ(s.Ri, c.Ri) << c.D << "/" << c.hole;
        EXPECT_DOUBLE_EQ(s.Count, c.count) << c.D << "/" << c.hole;
        EXPECT_DOUBLE_EQ(s.Diameter, 14);
    }
}

class ColumnVarietyRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// The wall-like column within its critical height, the hollow circular
// column and an ordinary one beside them, of the column variety after mask 4.
TEST_F(ColumnVarietyRunTest, ColumnRecordsMatchTheirGoldenDump) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    Compare("variety.SMX.txt", DumpColumns(3));
}

TEST_F(ColumnVarietyRunTest, HollowCircularColumnGetsOneCircleOfBarsAndCircularTies) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t hollow = 2;
    ASSERT_TRUE(IsCircularColumn(hollow));
    ASSERT_FALSE(IsCircularColumn(3));
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, hollow, r);
    const double n = r.Get(R::MainBarCount), d = r.Get(R::MainBarDiameter);
    EXPECT_GE(n, 8);
    EXPECT_GE(d, 14);
    EXPECT_EQ(r.Get(R::WebBarCount), 0);
    EXPECT_EQ(r.Get(R::WebBarCode), 0);
    EXPECT_EQ(r.Get(R::TieLegCode), 1);
    EXPECT_EQ(r.Get(R::TiePattern), static_cast<int>(ColumnRun.Ties.CircularTieOption));
    EXPECT_GE(r.Get(R::TieDiameter), ColumnRun.Ties.MinTieDiameter);
    EXPECT_GT(r.Get(R::TieSpacing), 0);
    const double As = d * d * n / 127.3;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(r.Get(R::CaseSteelAreaX(k)), As - 0.1, 1e-3) << k;
        EXPECT_NEAR(r.Get(R::CaseSteelAreaY(k)), As - 0.1, 1e-3) << k;
    }
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, 0);
    // Over the largest ratio: the class strength and the area of that ratio
    // on the ring of 60/30 cm, (30² - 15²) x 3.14 = 2119.5 cm².
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    MemberBars.Options.ColumnMaxSteelRatio = 0.001;
    DesignColumns(0);
    MemberBars.Options.ColumnMaxSteelRatio = saved;
    rt::Get(VerticalRebarFileNo, hollow, r);
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(1)), 2119.5 * 0.001 - 0.1, 1e-3);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, FlagInsufficient);
    EXPECT_EQ(ColumnRunWork.Insufficient[hollow], 1);
}

TEST_F(StartupFixture, DrawnShearCheckShowsFourLinesAndWritesNothing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignColumns(0);
    const std::int32_t column = 1;
    const std::int32_t number = Model.ColumnTable[column].Number;
    const std::int32_t storey = number / ColumnStoreyDivisor();
    const std::int32_t position = number - storey * ColumnStoreyDivisor();
    rt::Get(VerticalRebarFileNo, column, MemberBars.Rebar);
    const std::string colBefore = testing_support::ReadFile(data + "/DEMO.COL");
    const std::string smxBefore = testing_support::ReadFile(data + "/DEMO.SMX");
    gui::Picture picture{1100, 720};
    gui::DrawRecorder recorder;
    picture.AttachRecorder(&recorder);
    gui::Picture* saved = SheetHost.ResultPictures[0];
    const std::int32_t savedIndex = SheetHost.ResultPictureIndex;
    SheetHost.ResultPictures[0] = &picture;
    SheetHost.ResultPictureIndex = 0;
    ColumnShearText(column, storey, position, 1, MemberBars.Rebar);
    SheetHost.ResultPictures[0] = saved;
    SheetHost.ResultPictureIndex = savedIndex;
    picture.AttachRecorder(nullptr);
    EXPECT_EQ(testing_support::ReadFile(data + "/DEMO.COL"), colBefore);
    EXPECT_EQ(testing_support::ReadFile(data + "/DEMO.SMX"), smxBefore);
    const std::vector<gui::DrawRecord> texts = recorder.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 4u) << recorder.Dump();
    const bool aci = common::Materials.DesignCodeIndex == 3;
    EXPECT_EQ(texts[0].text, ColumnShearFormulaText(aci, model::Options.ForceUnitFactor) + model::Options.ForceUnitText);
    EXPECT_EQ(texts[1].text.rfind(" fctd=", 0), 0u) << texts[1].text;
    EXPECT_EQ(texts[2].text.rfind("Vdx=", 0), 0u) << texts[2].text;
    EXPECT_EQ(texts[3].text.rfind("Vdy=", 0), 0u) << texts[3].text;
    EXPECT_EQ(texts[0].colour, gui::QBColor(15));
    for (int k : {2, 3}) {
        const bool over = texts[static_cast<std::size_t>(k)].text.find(" > ") != std::string::npos;
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].colour, gui::QBColor(over ? 12 : 11)) << texts[static_cast<std::size_t>(k)].text;
    }
    // Rows 6 to 12 at character column 12 of the text grid.
    for (const gui::DrawRecord& t : texts) {
        ASSERT_GE(t.coords.size(), 2u);
        EXPECT_DOUBLE_EQ(t.coords[0], 8 * 12 - 10) << t.text;
    }
    EXPECT_LT(texts[0].coords[1], texts[1].coords[1]);
    EXPECT_LT(texts[2].coords[1], texts[3].coords[1]);
}

// What the column run keeps of a shear demand answers the same shears and
// strong-column factors only. By hand, with no load combinations and the
// factors 1.4 / 1.6: Vdx = max(|V1| + |V2| + |V9..15|, 1.4 |V1| + 1.6 |V2|),
// times the strong-column factor above 1.
TEST(ColumnShearDemandOf, KeptDemandAnswersOnlyItsOwnShears) {
    using C = model::VerticalMemberRecord;
    const ColumnRunOptions saved = ColumnRun;
    ColumnRun.Envelope.Combinations.clear();
    // The gravity envelope's factors are those of the checks without bars.
    ColumnRun.NonRcDeadFactor = 1.4;
    ColumnRun.NonRcLiveFactor = 1.6;
    C col;
    col.Set(C::ShearX, 1, 10.0f);
    col.Set(C::ShearX, 2, 5.0f);
    col.Set(C::ShearX, 9, 4.0f);  // 10 + 5 + 4 = 19 < 14 + 8 = 22
    col.Set(C::ShearY, 1, 2.0f);
    col.Set(C::ShearY, 10, 9.0f);  // 2 + 9 = 11 > 2.8
    col.Set(C::StrongColumnCheck1, 1.0f);
    col.Set(C::StrongColumnCheck2, 1.0f);
    struct Change {
        const char* what;
        void (*apply)(C&);
        double Vdx, Vdy;
    };
    const Change changes[] = {
        {"gravity shear in X", [](C& c) { c.Set(C::ShearX, 1, 20.0f); }, 36.0, 11.0},  // 28 + 8
        {"seismic shear in X", [](C& c) { c.Set(C::ShearX, 12, 30.0f); }, 45.0, 11.0},  // 15 + 30
        {"seismic shear in Y", [](C& c) { c.Set(C::ShearY, 15, 12.0f); }, 22.0, 14.0},
        {"strong-column factor X", [](C& c) { c.Set(C::StrongColumnCheck1, 1.5f); }, 33.0, 11.0},
        {"strong-column factor Y", [](C& c) { c.Set(C::StrongColumnCheck2, 2.0f); }, 22.0, 22.0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const KeptColumnAnswers kept;
        for (int twice = 0; twice < 2; ++twice) {
            const engineering::ShearDemand v = ColumnShearDemandOf(7, col);
            EXPECT_NEAR(v.Vdx, 22.0, 1e-9);
            EXPECT_NEAR(v.Vdy, 11.0, 1e-9);
            EXPECT_EQ(v.CaseY, 10);
        }
        C changed = col;
        c.apply(changed);
        const engineering::ShearDemand v = ColumnShearDemandOf(7, changed);
        EXPECT_NEAR(v.Vdx, c.Vdx, 1e-9);
        EXPECT_NEAR(v.Vdy, c.Vdy, 1e-9);
    }
    ColumnRun = saved;
}

// The least-axial seismic pairs the column run keeps answer the member
// record they were worked out from only: the same record again takes them,
// a record with one value changed gets the pairs worked out afresh.
TEST_F(StartupFixture, KeptLeastAxialPairsAnswerOnlyTheirOwnRecord) {
    using C = model::VerticalMemberRecord;
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t column = 1;
    C record;
    rt::Get(ColumnFileNo, column, record);
    struct Pairs {
        std::int32_t s1 = 0, s2 = 0;
        double N1 = 0, M1 = 0, N2 = 0, M2 = 0;
        bool operator==(const Pairs&) const = default;
    };
    const auto fresh = [](const C& c) {
        Pairs p;
        SectionCapacityXYOf(c, p.s1, p.s2, p.N1, p.M1, p.N2, p.M2);
        return p;
    };
    const auto asked = [&](const C& c) {
        MemberBars.Column = c;
        ColumnRunWork.ColumnInWork = column;
        Pairs p;
        SectionCapacityXY(p.s1, p.s2, p.N1, p.M1, p.N2, p.M2);
        return p;
    };
    const Pairs plain = fresh(record);
    ASSERT_NE(plain.N1, 0.0) << "the demo column has no seismic pair";
    struct Case {
        const char* what;
        void (*change)(C&);
    };
    const Case cases[] = {
        {"the axial force of a seismic case", [](C& c) { c.Set(C::AxialForce, 9, c.Get(C::AxialForce, 9) * 3 + 50); }},
        {"the dead-load axial force", [](C& c) { c.Set(C::AxialForce, 1, c.Get(C::AxialForce, 1) * 2 + 80); }},
        {"the axial forces of the other seismic cases",
         [](C& c) {
             for (int k = 10; k <= 12; ++k) c.Set(C::AxialForce, k, c.Get(C::AxialForce, k) * 3 - 70);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C changed = record;
        c.change(changed);
        const Pairs other = fresh(changed);
        EXPECT_FALSE(other == plain) << "the change does not show in the pairs";
        const KeptColumnAnswers keeping(true);
        ColumnRunWork.PairsTaken = 0;
        EXPECT_TRUE(asked(record) == plain);
        EXPECT_TRUE(asked(changed) == other);
        EXPECT_EQ(ColumnRunWork.PairsTaken, 0);
        EXPECT_TRUE(asked(record) == plain);
        EXPECT_TRUE(asked(changed) == other);
        EXPECT_EQ(ColumnRunWork.PairsTaken, 2);
    }
    // Nothing is kept outside a run that keeps them.
    ColumnRunWork.PairsTaken = 0;
    EXPECT_TRUE(asked(record) == plain);
    EXPECT_TRUE(asked(record) == plain);
    EXPECT_EQ(ColumnRunWork.PairsTaken, 0);
}

TEST(ColumnShearFormulaText, TheCodeAndTheForceUnitChooseTheText) {
    EXPECT_NE(ColumnShearFormulaText(true, 1.0).find("Vc=0.53\xB7\xFB" "fc"), std::string::npos);
    EXPECT_NE(ColumnShearFormulaText(true, 9.81).find("Vc=0.17\xB7\xFB" "fc"), std::string::npos);
    EXPECT_NE(ColumnShearFormulaText(false, 1.0).find("Vc=0.65\xB7" "fctd\xB7" "Ac"), std::string::npos);
    EXPECT_EQ(ColumnShearFormulaText(false, 9.81), ColumnShearFormulaText(false, 1.0));
}

TEST_F(StartupFixture, ColumnLinkedToAnUnreinforcedWallTakesPlainTies) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    ASSERT_GE(rt::LOF(PanelFileNo) / CM::Size, 1);
    CM wall, col;
    rt::Get(PanelFileNo, 1, wall);
    const CM savedWall = wall;
    const std::int32_t beam = 1;
    wall.Set(CM::PanelLink, static_cast<std::int16_t>(beam));
    rt::Put(PanelFileNo, 1, wall);
    rt::Get(ColumnFileNo, 1, col);
    col.Set(CM::PanelLink, std::int16_t{1});
    rt::Put(ColumnFileNo, 1, col);
    // A material of masonry-like steel class 6 for the panel's beam.
    const std::uint8_t savedMaterial = Model.BeamTable[beam].MaterialNumber;
    const common::MaterialEntry savedEntry = common::Materials.MaterialTable[10];
    common::Materials.MaterialTable[10].SteelClass = 6;
    Model.BeamTable[beam].MaterialNumber = 10;
    DesignColumns(0);
    R masonry;
    rt::Get(VerticalRebarFileNo, 1, masonry);
    // A reinforced-concrete wall leaves the designed ties.
    common::Materials.MaterialTable[10].SteelClass = 4;
    DesignColumns(0);
    R concrete;
    rt::Get(VerticalRebarFileNo, 1, concrete);
    common::Materials.MaterialTable[10] = savedEntry;
    Model.BeamTable[beam].MaterialNumber = savedMaterial;
    rt::Put(PanelFileNo, 1, savedWall);
    EXPECT_EQ(masonry.Get(R::TieSpacing), 15);
    EXPECT_EQ(masonry.Get(R::TieSpacingConfined), 0);
    EXPECT_GT(masonry.Get(R::TieDiameter), 0);
    EXPECT_NE(concrete.Get(R::TieSpacing), 15);
}

TEST_F(ColumnVarietyRunTest, ALinkedCircularColumnSharesByItsRingArea) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const std::int32_t column = 3, ring = 2;
    ASSERT_TRUE(IsCircularColumn(ring));
    for (std::uint8_t m = 1; m <= 20 && Model.ColumnTable[column].MaterialNumber == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass >= 1 && common::Materials.CurrentSteelClass < 6)
            Model.ColumnTable[column].MaterialNumber = m;
    }
    ASSERT_NE(Model.ColumnTable[column].MaterialNumber, 0);
    CM a, b;
    rt::Get(ColumnFileNo, column, a);
    rt::Get(ColumnFileNo, ring, b);
    a.Set(CM::LinkedMember, static_cast<std::int16_t>(ring));
    a.Set(CM::AxialForce, 9, 12.0f);
    for (int k : {9, 10, 11, 12}) b.Set(CM::AxialForce, k, 0.0f);
    rt::Put(ColumnFileNo, column, a);
    rt::Put(ColumnFileNo, ring, b);
    ColumnRun.ColumnPairOptions = 2;
    model::ResultFiles.ExistingRebarMode = 1;
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark = {};
    DesignRuns.ColumnRedesignMark[column] = 1;
    DesignColumns(0);
    ColumnRun.ColumnPairOptions = 0;
    model::ResultFiles.ExistingRebarMode = 0;
    DesignRuns.ReportRedesignMarker = 0;
    rt::Get(ColumnFileNo, column, a);
    rt::Get(ColumnFileNo, ring, b);
    // The ring of 60/30 cm has (30² - 15²) x pi = 2120.6 cm².
    const double A = static_cast<double>(Model.ColumnTable[column].SizeX) * Model.ColumnTable[column].SizeY;
    const double alpha = A / (A + 675 * std::numbers::pi);
    EXPECT_NEAR(a.Get(CM::AxialForce, 9), 12 * alpha, 1e-4);
    EXPECT_NEAR(b.Get(CM::AxialForce, 9), 12 * (1 - alpha), 1e-4);
}

TEST_F(StartupFixture, RunMovesTheReportWindowsProgressBarToTheEnd) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ReportWindow& report = LoadedReportWindow();
    report.PrgBar1.SetValue(0);
    DesignColumns(0);
    EXPECT_DOUBLE_EQ(report.PrgBar1.Value(), 1.0);
    CloseReportWindow();
    ASSERT_EQ(OpenReportWindow(), nullptr);
    // Without the window the run goes on as before.
    DesignColumns(0);
    EXPECT_GT(ColumnRunWork.DesignedColumns, 0);
}

class ExistingBuildingRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
};

// The existing building's own mode lets a column of tested concrete share
// its seismic axial forces with its linked member.
TEST_F(ExistingBuildingRunTest, ProjectModeTurnsForceSharingOn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    using CM = model::VerticalMemberRecord;
    const std::uint8_t savedMaterial = Model.ColumnTable[1].MaterialNumber;
    if (Model.ColumnTable[1].MaterialNumber == 0) Model.ColumnTable[1].MaterialNumber = 1;
    common::SetElementMaterial(Model.ColumnTable[1].MaterialNumber);
    ASSERT_LT(common::Materials.CurrentSteelClass, 6);
    CM a, b;
    rt::Get(ColumnFileNo, 1, a);
    rt::Get(ColumnFileNo, 2, b);
    a.Set(CM::LinkedMember, std::int16_t{2});
    a.Set(CM::ForceShareState, std::int16_t{0});
    b.Set(CM::ForceShareState, std::int16_t{0});
    a.Set(CM::AxialForce, 9, 12.0f);
    for (int k : {9, 10, 11, 12}) b.Set(CM::AxialForce, k, 0.0f);
    rt::Put(ColumnFileNo, 1, a);
    rt::Put(ColumnFileNo, 2, b);
    ColumnRun.ColumnPairOptions = 2;
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark = {};
    DesignRuns.ColumnRedesignMark[1] = 1;
    DesignColumns(0);
    ColumnRun.ColumnPairOptions = 0;
    DesignRuns.ReportRedesignMarker = 0;
    Model.ColumnTable[1].MaterialNumber = savedMaterial;
    rt::Get(ColumnFileNo, 1, a);
    EXPECT_EQ(a.Get(CM::ForceShareState), 1);
    EXPECT_LT(a.Get(CM::AxialForce, 9), 12.0f);
    EXPECT_EQ(ColumnRunWork.DesignedColumns, 2);
}

// The design run of an existing building ends with the surveyed bars (12 mm
// bars, ties at 20 cm) in the columns when the project takes the existing
// bars (the risky-building rule here); otherwise the designed bars stay.
TEST_F(ExistingBuildingRunTest, TheDesignRunEndsWithTheSurveyedBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    ASSERT_FALSE(model::ExistingRebar.EveryMemberExisting);
    for (const std::int32_t rule : {0, 1}) {
        SCOPED_TRACE(rule);
        Model.OptionBit2 = rule;
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        R r;
        rt::Get(VerticalRebarFileNo, 1, r);
        if (rule == 1) {
            EXPECT_EQ(r.Get(R::MainBarDiameter), 12);
            EXPECT_EQ(r.Get(R::TieSpacing), 20);
        } else {
            EXPECT_TRUE(r.Get(R::MainBarDiameter) != 12 || r.Get(R::TieSpacing) != 20);
        }
    }
    Model.OptionBit2 = 0;
}

TEST_F(StartupFixture, UpDownCheckPassesTheUpperBarsDownTheStack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignColumns(0);
    // A stack of at least three columns of one section, from the top.
    model::VerticalMemberRecord col;
    std::vector<std::int32_t> stack;
    for (std::int32_t top = 1; top <= Model.ColumnCount && stack.size() < 3; ++top) {
        stack.clear();
        std::int32_t k = top;
        rt::Get(ColumnFileNo, k, col);
        if (col.Get(model::VerticalMemberRecord::MemberAbove) != 0) continue;
        while (k >= 1 && k <= Model.ColumnCount && stack.size() < 3) {
            if (!stack.empty() && (Model.ColumnTable[k].SizeX != Model.ColumnTable[stack[0]].SizeX ||
                                   Model.ColumnTable[k].SizeY != Model.ColumnTable[stack[0]].SizeY))
                break;
            stack.push_back(k);
            rt::Get(ColumnFileNo, k, col);
            k = col.Get(model::VerticalMemberRecord::MemberBelow);
        }
    }
    ASSERT_EQ(stack.size(), 3u);
    R r;
    rt::Get(VerticalRebarFileNo, stack[0], r);
    r.Set(R::MainBarCount, std::int16_t{9});
    r.Set(R::MainBarDiameter, std::int16_t{28});
    r.Set(R::WebBarCount, std::int16_t{3});
    r.Set(R::WebBarCode, std::int16_t{28});
    rt::Put(VerticalRebarFileNo, stack[0], r);
    const auto before = RecordBytes();
    ColumnRun.UpDownCheckOption = 0;
    CheckColumnUpDownBars();
    EXPECT_EQ(RecordBytes(), before);
    ColumnRun.UpDownCheckOption = 1;
    CheckColumnUpDownBars();
    for (std::size_t i = 1; i < stack.size(); ++i) {
        rt::Get(VerticalRebarFileNo, stack[i], r);
        EXPECT_EQ(r.Get(R::MainBarCount), 9) << i;
        EXPECT_EQ(r.Get(R::MainBarDiameter), 28) << i;
        EXPECT_EQ(r.Get(R::WebBarCount), 3) << i;
        EXPECT_EQ(r.Get(R::WebBarCode), 28) << i;
        EXPECT_GT(r.Get(R::TieDiameter), 0) << i;
        // 24 bars of 28 mm pass the largest steel ratio of the section: the
        // taken-over bars mark the column insufficient.
        EXPECT_NE(r.Get(R::CheckFlags) & FlagInsufficient, 0) << i;
    }
}

// The demo's circular column and the column above it made a circle of the
// same diameter: a larger upper bar set comes down, the ties stay; a smaller
// one changes nothing.
TEST_F(ColumnVarietyRunTest, UpDownCheckOfCirclesTakesTheLargerBarSet) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignColumns(0);
    std::int32_t lower = 0, upper = 0;
    model::VerticalMemberRecord col;
    for (std::int32_t k = 1; k <= Model.ColumnCount && lower == 0; ++k) {
        rt::Get(ColumnFileNo, k, col);
        const std::int32_t u = col.Get(model::VerticalMemberRecord::MemberAbove);
        if (u >= 1 && u <= Model.ColumnCount && ColumnShapeKindOf(k) == 2) lower = k, upper = u;
    }
    ASSERT_GT(lower, 0) << "no circular column under another in the demo";
    // The circle stands on a plan node of its own: the upper column joins it.
    const std::int32_t divisor = Model.ColumnDivisor;
    Model.ColumnTable[upper].Number = Model.ColumnTable[upper].Number / divisor * divisor + ColumnPositionOf(lower);
    ASSERT_EQ(ColumnShapeKindOf(upper), 2);
    Model.ColumnTable[upper].SizeX = Model.ColumnTable[lower].SizeX;
    model::VerticalMemberRecord up;
    rt::Get(ColumnFileNo, upper, up);
    up.Set(model::VerticalMemberRecord::MemberAbove, std::int16_t{0});
    rt::Put(ColumnFileNo, upper, up);
    for (const std::int16_t count : {std::int16_t{16}, std::int16_t{4}}) {
        R a, b;
        rt::Get(VerticalRebarFileNo, lower, a);
        rt::Get(VerticalRebarFileNo, upper, b);
        a.Set(R::MainBarCount, std::int16_t{8});
        a.Set(R::MainBarDiameter, std::int16_t{20});
        a.Set(R::TieDiameter, std::int16_t{8});
        a.Set(R::TieSpacing, std::int16_t{17});
        b.Set(R::MainBarCount, count);
        b.Set(R::MainBarDiameter, std::int16_t{20});
        rt::Put(VerticalRebarFileNo, lower, a);
        rt::Put(VerticalRebarFileNo, upper, b);
        ColumnRun.UpDownCheckOption = 1;
        CheckColumnUpDownBars();
        R r;
        rt::Get(VerticalRebarFileNo, lower, r);
        EXPECT_EQ(r.Get(R::MainBarCount), count > 8 ? count : 8) << count;
        EXPECT_EQ(r.Get(R::TieSpacing), 17) << count;
    }
}

// A stack of walls: the demo's wall-like column of the first storey and the
// column above it made the same wall. With end zones on both, an upper wall
// with more end-zone steel but less steel in all gives the lower one its
// end-zone bars only; with more steel in all it gives all four bar fields.
TEST_F(ColumnVarietyRunTest, UpDownCheckOfWallsTakesTheEndZoneBarsAlone) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignColumns(0);
    model::VerticalMemberRecord col;
    std::int32_t lower = 0, upper = 0;
    for (std::int32_t k = 1; k <= Model.ColumnCount && lower == 0; ++k) {
        rt::Get(ColumnFileNo, k, col);
        const std::int32_t u = col.Get(model::VerticalMemberRecord::MemberAbove);
        if (u >= 1 && u <= Model.ColumnCount && WallDirectionCode(col) != 0) lower = k, upper = u;
    }
    ASSERT_GT(lower, 0) << "no wall-like column under another in the demo";
    Model.ColumnTable[upper].SizeX = Model.ColumnTable[lower].SizeX;
    Model.ColumnTable[upper].SizeY = Model.ColumnTable[lower].SizeY;
    model::VerticalMemberRecord up;
    rt::Get(ColumnFileNo, upper, up);
    up.Set(model::VerticalMemberRecord::WallDirection, col.Get(model::VerticalMemberRecord::WallDirection));
    up.Set(model::VerticalMemberRecord::MemberAbove, std::int16_t{0});
    rt::Put(ColumnFileNo, upper, up);
    struct Case {
        const char* name;
        std::int16_t upperMain, upperWeb;  // counts; lower 4 and 20 of 14 mm
        bool allFields, endZoneOnly;
    };
    const Case cases[] = {{"more end-zone steel only", 6, 2, false, true}, {"more steel in all", 6, 30, true, false},
                          {"less steel", 2, 2, false, false}};
    for (const Case& c : cases) {
        R a, b;
        rt::Get(VerticalRebarFileNo, lower, a);
        rt::Get(VerticalRebarFileNo, upper, b);
        for (auto* r : {&a, &b}) {
            r->Set(R::MainBarDiameter, std::int16_t{14});
            r->Set(R::WebBarCode, std::int16_t{14});
            r->Set(R::CheckFlags, std::int16_t{0});
        }
        a.Set(R::MainBarCount, std::int16_t{4});
        a.Set(R::WebBarCount, std::int16_t{20});
        b.Set(R::MainBarCount, c.upperMain);
        b.Set(R::WebBarCount, c.upperWeb);
        rt::Put(VerticalRebarFileNo, lower, a);
        rt::Put(VerticalRebarFileNo, upper, b);
        ColumnRun.UpDownCheckOption = 1;
        CheckColumnUpDownBars();
        R r;
        rt::Get(VerticalRebarFileNo, lower, r);
        const bool mainTaken = r.Get(R::MainBarCount) == c.upperMain && c.upperMain != 4;
        EXPECT_EQ(mainTaken, c.allFields || c.endZoneOnly) << c.name;
        EXPECT_EQ(r.Get(R::WebBarCount), c.allFields ? c.upperWeb : 20) << c.name;
    }
}

// The design run's shear checks of columns and walls (option 8.8): with
// them, the walls whose earthquake shears exceed their strength (the
// wall-shear variant's Y wall at the top and its last panel) are flagged
// insufficient in shear after the column run (and the run asks whether to
// raise the bars of those whose construction joints fail); without them no
// column is.
struct ShearCheckCase {
    const char* name;
    const char* options;
    int option;
    bool flagged;
};

class ShearCheckOptionRunTest : public StartupFixture, public ::testing::WithParamInterface<ShearCheckCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.wallShearChecks = true;
        s.optionValues = GetParam().options;
        return s;
    }
};

TEST_P(ShearCheckOptionRunTest, TheFailingWallsAreFlaggedOnlyWithTheChecks) {
    gui::DialogResponder responder;
    // The checks find walls whose construction joints fail: their bars are
    // not raised.
    if (GetParam().flagged) responder.AnswerMsgBox(gui::vbNo);
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(DesignSettings.ShearCheckOption, GetParam().option);
    ASSERT_GT(DesignSettings.GroundAccelerationCoefficient, 0.01);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    int flagged = 0;
    const long long n = std::min<long long>(rt::LOF(VerticalRebarFileNo) / 300, Model.ColumnCount);
    for (int i = 1; i <= n; ++i) {
        R r;
        rt::Get(VerticalRebarFileNo, i, r);
        if ((r.Get(R::CheckFlags) & 8) != 0) ++flagged;
    }
    if (GetParam().flagged)
        EXPECT_GT(flagged, 0);
    else
        EXPECT_EQ(flagged, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, ShearCheckOptionRunTest,
                         ::testing::Values(ShearCheckCase{"without_checks", "", 0, false},
                                           ShearCheckCase{"with_checks", "8.8=1", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
