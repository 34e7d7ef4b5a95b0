// The quantity take-off of the demo project read through the real readers:
// the bar and mesh libraries of the start-up, the excavation under the demo's
// ground outline, the walls of the wall table and on beams, the columns'
// concrete, the model left as read, and a report that cannot be written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/quantity/column_bar_length.h"
#include "engineering/quantity/column_dowel_bars.h"
#include "engineering/quantity/excavation_volume.h"
#include "engineering/quantity/slab_quantities.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/raft_neighbour.h"
#include "support/temp_folder.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_report.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/quantity/wall_end_zones.h"
#include "virmon/design/column_run.h"
#include "engineering/quantity/column_top_beam.h"
#include "common/helpers/materials.h"
#include "virmon/design/member_bars.h"
#include "virmon/displacements/beam_span.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "virmon/startup/project_values.h"
#include "virmon/view3d/solid_faces.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/settings/options_file.h"
#include "support/environment.h"

namespace {

using virmon::Quantities;

class DemoQuantityReport : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::LoadBarTables();
        model::PickDefaultBars();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        model::ReadUnitPricesAndTables();
        Quantities = virmon::QuantityState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
    }
    static std::string Fixture(const std::string& name) {
        return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/quantity/" + name;
    }
    // The take-off's tables and its report of March.
    static std::string Report() {
        virmon::ComputeQuantityTakeoff();
        return virmon::QuantityReportText(3);
    }
};

// The bar and welded-mesh libraries read as the viewer's start-up reads
// them: the demo's wall C103 (25 x 150, held in the column table with a mesh
// web of 6 mm wires) weighs its 12 vertical wires over 3.34 m and its 40
// horizontal bars of 8 mm over 1.47 m booked with the mesh, storey 1's only
// mesh of its columns: 12 x 3.34 x 36 / 162.2 + 40 x 1.47 x 64 / 162.2 =
// 8.896 + 23.201 = 32.10 kg. Without the library the wires weighed nothing.
TEST_F(DemoQuantityReport, AColumnTableWallWeighsTheWiresOfItsMeshWeb) {
    Open({"--quantity-members"});
    ASSERT_GT(model::BarLibraries.MeshCount, 0);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][1][0], 12 * 3.34 * 36 / 162.2 + 40 * 1.47 * 64 / 162.2, 0.01);
}

// zovdemo's --polygon-mesh-web: the top storey's L-shaped polygon wall with
// the welded-mesh web "Q377/377d" (two 6 mm wires each 15 cm) over its four
// face lines of 176, 144, 125 and 176 cm, 3.00 m high: whole(176 / 15) x 2 +
// whole(144 / 15) x 2 + whole(125 / 15) x 2 + whole(176 / 15) x 2 = 78
// wires over 3.00 + 0.8 m, 78 x 3.8 x 36 / 162.2 = 65.79 kg, the storey's
// only mesh. The wall's ".SMX" record holds the code the switch wrote.
TEST_F(DemoQuantityReport, APolygonWallWeighsTheWiresOfItsMeshWebOverItsFaceLines) {
    Open({"--polygon-mesh-web", "--rebar-libraries"});
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, model::Model.ColumnTotal, bars);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::WebBarCode), 10008);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][0], 78 * 3.8 * 36 / 162.2, 0.01);
}

// A web of single bars stands for a wall-like section's lines in the bar
// text of its column sheet, not in the take-off: the polygon wall of
// zovdemo's --polygon-wall weighs its 38 bars of 14 mm whatever its web
// code (a web code of 12 once weighed none of them: 38 x 3.8 x 196 / 162.2
// = 174.49 kg of storey 3 lost).
TEST_F(DemoQuantityReport, APolygonWallWithAWebOfSingleBarsKeepsItsLineBars) {
    Open({"--polygon-wall", "--rebar-libraries"});
    const int slot14 = virmon::QuantityDiameterSlot(14);
    virmon::ComputeQuantityTakeoff();
    const double noWeb = Quantities.BarWeightTable[3][3][slot14];
    ASSERT_GT(noWeb, 38 * 3.8 * 196 / 162.2 - 0.01);
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, model::Model.ColumnTotal, bars);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::WebBarCode), 0);
    bars.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t{12});
    rt::Put(model::VerticalRebarFileNo, model::Model.ColumnTotal, bars);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][slot14], noWeb, 1e-9);
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][0], 0, 1e-9);
}

// Bars thicker than the 13th standard diameter (30 mm) count under the
// 14th, 32 mm, and are weighed there: the polygon wall of --polygon-wall
// with its 38 bars of 36 mm takes 38 x 3.8 x 32² / 162.2 = 911.67 kg of
// 32 mm on storey 3 and leaves its 174.49 kg of 14 mm (the take-off once
// weighed the first 13 diameters only).
TEST_F(DemoQuantityReport, APolygonWallsBarsThickerThanTheStandardOnesAreWeighed) {
    Open({"--polygon-wall", "--rebar-libraries"});
    const int slot14 = virmon::QuantityDiameterSlot(14), slot32 = virmon::QuantityDiameterSlot(32);
    virmon::ComputeQuantityTakeoff();
    const double bars14 = Quantities.BarWeightTable[3][3][slot14], bars32 = Quantities.BarWeightTable[3][3][slot32];
    int lines = 0;
    for (const model::StoredBarLine& l : model::ReadStoredBarLines(model::Model.ColumnTotal)) {
        model::PmxRecord r;
        rt::Get(model::PmxFileNo, l.Record, r);
        r.Set(model::PmxRecord::Diameter, std::int16_t{36});
        rt::Put(model::PmxFileNo, l.Record, r);
        ++lines;
    }
    ASSERT_EQ(lines, 6);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][slot32] - bars32, 38 * 3.8 * 32 * 32 / 162.2, 0.01);
    EXPECT_NEAR(bars14 - Quantities.BarWeightTable[3][3][slot14], 38 * 3.8 * 196 / 162.2, 0.01);
}

TEST_F(DemoQuantityReport, ExcavationGoesDownToTheLowestFoundationOfThisProject) {
    Open({"--ground-outline"});
    // The first single footing lowered to 2.5 m below the ground.
    ASSERT_NE(model::Model.SingleFootingTable[1].V1, 0);
    model::Model.SingleFootingTable[1].V7 = -2.5f;
    // A 3D view opened before left a level of its own behind.
    virmon::FoundationView.ExcavationLevel = -9;
    virmon::ComputeQuantityTakeoff();
    EXPECT_DOUBLE_EQ(Quantities.LowestFoundationLevel, -2.5);
    // The demo's outline: the outer axis crossings, the back 0.5 m higher.
    const double X = common::AxisCrossX(1001 + 3, 2001), Y = common::AxisCrossY(1001, 2001 + 2);
    const double x0 = common::AxisCrossX(1001, 2001), y0 = common::AxisCrossY(1001, 2001);
    const double expected = engineering::ExcavationVolume({x0, X, X, x0, x0}, {y0, y0, Y, Y, y0}, {0, 0, 0.5, 0.5, 0}, -2.5,
                                                          engineering::ScreenExcavation);
    EXPECT_GT(expected, 0);
    EXPECT_NEAR(Quantities.Excavation, expected, 1e-6);
    // The report's excavation line.
    EXPECT_NE(virmon::QuantityReportText(3).find(" HAFRIYAT:"), std::string::npos);
    // Without the outline, no excavation and no line.
    Open({});
    virmon::ComputeQuantityTakeoff();
    EXPECT_EQ(Quantities.Excavation, 0);
    EXPECT_EQ(virmon::QuantityReportText(3).find(" HAFRIYAT:"), std::string::npos);
}

TEST_F(DemoQuantityReport, FoundationAndStoreyFiguresOfTheDemo) {
    Open({"--ground-outline", "--infill-walls"});
    virmon::ComputeQuantityTakeoff();
    EXPECT_GT(Quantities.FoundationConcrete, 0);
    EXPECT_GT(Quantities.FoundationFormwork, 0);
    double foundationSteel = 0;
    for (int c = 0; c <= 15; ++c) foundationSteel += Quantities.FoundationBarWeights[c];
    EXPECT_GT(foundationSteel, 0);
    for (int s = 1; s <= model::Model.StoreyCount; ++s) {
        EXPECT_GT(Quantities.ConcreteQty[1][s], 0) << s;  // slabs
        EXPECT_GT(Quantities.ConcreteQty[3][s], 0) << s;  // columns
        EXPECT_GT(Quantities.FormworkQty[3][s], 0) << s;
        EXPECT_GT(Quantities.WallAreaQty[11][s], 0) << s;  // plaster
    }
    // The garden wall of the wall table: 20 cm, on the ground (row 1).
    int cls = 0;
    for (int c = 1; c <= 10; ++c)
        if (Quantities.WallAreaQty[c][0] == 20) cls = c;
    ASSERT_GT(cls, 0);
    EXPECT_GT(Quantities.WallAreaQty[cls][1], 0);
}

// The section kind comes from the column's plan position: the quantity
// demo's round columns (the second position of every storey, one of them
// under a drop panel) are measured as circles, 0.785 D² against the b x h of
// a rectangle of the same sizes.
TEST_F(DemoQuantityReport, RoundColumnsOfTheirPlanPositionAreMeasuredAsCircles) {
    Open({"--quantity-members"});
    auto& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor;
    ASSERT_GT(divisor, 0);
    std::int32_t roundPosition = 0;
    for (int k = 1; k <= 10001 && roundPosition == 0; ++k)
        if (m.NodeTable[k].Kind == 2) roundPosition = k;
    ASSERT_GT(roundPosition, 0);
    virmon::ComputeQuantityTakeoff();
    const virmon::QuantityState round = Quantities;
    m.NodeTable[roundPosition].Kind = 1;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    int columns = 0;
    for (std::int32_t s = 1; s <= m.StoreyCount; ++s) {
        double expected = 0;
        for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
            const model::ColumnEntry& e = m.ColumnTable[c];
            if (e.Number / divisor != s || e.Number % divisor != roundPosition) continue;
            ASSERT_EQ(e.SizeX, 30) << c;
            ASSERT_EQ(e.SizeY, 30) << c;
            // 30 x 30 against 0.785 x 30 x 30 over the storey height of 3 m:
            // (900 - 706.5) / 10000 x 3 = 0.05805 m3.
            expected += 0.05805;
            ++columns;
        }
        EXPECT_NEAR(Quantities.ConcreteQty[3][s] - round.ConcreteQty[3][s], expected, 1e-6) << s;
    }
    EXPECT_EQ(columns, m.StoreyCount);
}

// A column's height is its top level from the start-up less the level of
// the storey it stands on: raising the top of one 1st-storey column by 1.5 m
// adds its b x h and its perimeter over those 1.5 m, whatever vertical length
// its ".COL" record holds.
TEST_F(DemoQuantityReport, AColumnRunsFromItsBottomStoreyToItsTopLevel) {
    Open({});
    auto& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor;
    ASSERT_GT(divisor, 0);
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k) {
        const std::int32_t position = m.ColumnTable[k].Number % divisor;
        if (m.ColumnTable[k].Number / divisor == 1 && m.NodeTable[position].Kind != 2 && m.NodeTable[position].Kind != 3)
            c = k;
    }
    ASSERT_GT(c, 0);
    virmon::ComputeQuantityTakeoff();
    const virmon::QuantityState before = Quantities;
    m.ColumnTable[c].V22 += 1.5f;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    const double b = m.ColumnTable[c].SizeX, h = m.ColumnTable[c].SizeY;
    EXPECT_NEAR(Quantities.ConcreteQty[3][1] - before.ConcreteQty[3][1], b * h / 10000 * 1.5, 1e-6);
    EXPECT_NEAR(Quantities.FormworkQty[3][1] - before.FormworkQty[3][1], 2 * (b + h) / 100 * 1.5, 1e-6);
    EXPECT_NEAR(Quantities.WallAreaQty[11][1] - before.WallAreaQty[11][1], 2 * (b + h) / 100 * 1.5, 1e-6);
}

// The welded-mesh face bars of a wall-like column that stands on the
// foundation go into the foundation as starter bars over the column's own
// web between its end zones. The demo's options: least zone 20 cm, factors 1
// of the thickness and 0.1 of the length; a 25 x 200 cm wall in X keeps
// zones of max(20, 25, 20) = 25 cm and a web of 200 - 50 = 150 cm. A mesh of
// 8 mm wires at 150 mm lays whole(150 / 15) = 10 wires a face: 20 wires of
// 8 mm (counter (8 - 4) / 2 = 2) more than the same column without its wall
// direction, which has no web.
TEST_F(DemoQuantityReport, AWallLikeColumnsMeshStarterBarsSpreadOverItsOwnWeb) {
    Open({});
    auto& m = model::Model;
    const auto& o = virmon::MemberBars.Options;
    ASSERT_EQ(o.EndZoneMinLength, 20);
    ASSERT_EQ(o.EndZoneThicknessFactor, 1);
    ASSERT_NEAR(o.EndZoneLengthFactor, 0.1, 1e-6);
    ASSERT_EQ(o.UseCriticalHeight, 0);
    model::BarLibraries.MeshLibrary[7] = {"Q8/150", 0, 0, 150, 150, 1, 8, 1, 8, 0, 0, 0, 1};
    const std::int32_t divisor = m.ColumnDivisor;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k)
        if (m.ColumnTable[k].Number / divisor == 1 && m.NodeTable[m.ColumnTable[k].Number % divisor].Kind == 1) c = k;
    ASSERT_GT(c, 0);
    m.ColumnTable[c].SizeX = 200;
    m.ColumnTable[c].SizeY = 25;
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, c, bars);
    bars.Set(model::VerticalRebarRecord::WebBarCode, static_cast<std::int16_t>(10007));
    rt::Put(model::VerticalRebarFileNo, c, bars);
    std::int32_t plain[20], wall[20];
    model::PreparedMembers.Columns[c].WallDirection = 0;
    virmon::ColumnBarCountsByDiameter(c, plain);
    EXPECT_EQ(Quantities.FaceLength, 0);
    // A rectangle of its plan position: the record's 3 bars of 14 mm a face
    // on both faces, 6 (counter (14 - 4) / 2 = 5).
    EXPECT_EQ(plain[5], 6);
    model::PreparedMembers.Columns[c].WallDirection = 1;
    virmon::ColumnBarCountsByDiameter(c, wall);
    EXPECT_FLOAT_EQ(static_cast<float>(Quantities.FaceLength), 150);
    for (int j = 0; j < 20; ++j) EXPECT_EQ(wall[j] - plain[j], j == 2 ? 20 : 0) << j;
}

// zovdemo's --polygon-columns: the top storey's L-shaped polygon column, the
// last entry of the column table, files its six bar lines in ".PMX" under
// that index; its member number (storey 3 and its plan position) is another
// value. Its dowels are the lines' 4 + 2 + 2 + 2 + 2 + 4 = 16 bars of 16 mm,
// counter (16 - 4) / 2 = 6, on screen as in print (one routine, each
// program's rules). Looked up by the member number the lines gave none.
TEST_F(DemoQuantityReport, APolygonColumnsDowelsAreTheLinesFiledUnderItsIndex) {
    Open({"--polygon-columns"});
    const auto& m = model::Model;
    const std::int32_t poly = m.ColumnTotal;
    ASSERT_EQ(m.NodeTable[m.ColumnTable[poly].Number % m.ColumnDivisor].Kind, 3);
    ASSERT_NE(m.ColumnTable[poly].Number, poly);
    std::int32_t counts[20];
    virmon::ColumnBarCountsByDiameter(poly, counts);
    for (int j = 0; j < 20; ++j) EXPECT_EQ(counts[j], j == 6 ? 16 : 0) << j;
    const engineering::ColumnBarSlots printed = engineering::CountColumnDowelBars(poly, engineering::PrintedColumnDowelRules());
    for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_EQ(printed[k], k == 6 ? 16 : 0) << k;
}

// The starter bars of a column of the demo, its ".SMX" record set to 4 main
// bars of 20 mm a face pair and 6 face bars of 16 mm: 8 bars of 20 mm and 12
// of 16 mm. Each record of the foundation file rewritten in turn to stand
// the column on one foundation: the starters reach the foundation's depth
// plus 1.1 m; with "BagKirOps" 1 a foundation shallower than storey 0's
// level (3 m here) takes that level. 8 × 20² + 12 × 16² = 6272 mm² of bars.
TEST_F(DemoQuantityReport, StarterBarsReachTheDepthOfTheFoundationUnderTheColumn) {
    Open({});
    auto& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k)
        if (m.ColumnTable[k].Number / divisor == 1 && m.NodeTable[m.ColumnTable[k].Number % divisor].Kind == 1) c = k;
    ASSERT_GT(c, 0);
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, c, bars);
    bars.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t(4));
    bars.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t(20));
    bars.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t(16));
    bars.Set(model::VerticalRebarRecord::WebBarCount, std::int16_t(6));
    rt::Put(model::VerticalRebarFileNo, c, bars);
    std::int32_t counts[20];
    virmon::ColumnBarCountsByDiameter(c, counts);
    for (int j = 0; j < 20; ++j) EXPECT_EQ(counts[j], j == 8 ? 8 : j == 6 ? 12 : 0) << j;
    const auto& mat = common::Materials;
    ASSERT_GE(mat.SteelClassStrength[mat.CurrentFoundationSteelClass], 3200);  // ribbed: no hooks
    // Row 1 of each foundation table: a 0.6 m footing with 0.2 m more, a
    // 0.5 m continuous foundation without a bond beam.
    ASSERT_NE(m.SingleFootingTable[1].V1, 0);
    m.SingleFootingTable[1].V6 = 60;
    m.SingleFootingTable[1].V9 = 20;
    m.ContinuousFootingTable[1].V2 = 50;
    m.ContinuousFootingTable[1].V13 = 0;
    m.StoreyTable[0].Level = 3;
    using FR = model::FoundationRecord;
    const auto stand = [&](std::int32_t record, std::int16_t kind) {
        FR r;
        r.Set(FR::FoundationKind, kind);
        r.Set(FR::FoundationNumber, std::int16_t(1));
        r.Set(FR::ColumnA, static_cast<std::int16_t>(c));
        r.Set(FR::ColumnB, std::int16_t(0));
        rt::Put(model::FoundationFileNo, record, r);
    };
    const struct {
        std::int16_t first, second;  // kinds of records 1 and 2 (0: record 2 not read)
        std::int32_t bagKir;
        double length;
    } cases[] = {
        {model::SingleFootingKind, 0, 0, 1.9},       // 0.6 + 0.2 + 1.1
        {model::ContinuousFootingKind, 0, 0, 1.6},   // 0.5 + 1.1
        {model::ContinuousFootingKind, 0, 1, 4.1},   // 3 + 1.1
        {model::SingleFootingKind, 0, 1, 4.1},
        // Named by two records: counted once, at the later record's depth.
        {model::ContinuousFootingKind, model::SingleFootingKind, 0, 1.9},
    };
    for (const auto& k : cases) {
        stand(1, k.first);
        if (k.second != 0) stand(2, k.second);
        model::Settings.BagKirOps = k.bagKir;
        Quantities.FoundationBarWeights.Erase();
        virmon::StarterBarQuantities(k.second != 0 ? 2 : 1);
        double kg = 0;
        for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
        EXPECT_NEAR(kg, k.length * 6272 / 162.2, 1e-3) << k.first << " " << k.second << " " << k.bagKir;
    }
    model::Settings.BagKirOps = 0;
}

// A flat 2 m × 2 m footing of the demo, 0.6 m high, with 10 bars of 14 mm
// each way: 2.4 m³ of concrete, 4.8 m² of formwork and bars of
// 2 + 2 × 0.6 - 0.2 = 3.0 m, 2 × 10 × 3 × 14² / 162.2 = 72.50 kg.
TEST_F(DemoQuantityReport, ASingleFootingsConcreteFormworkAndBottomBars) {
    Open({});
    auto& m = model::Model;
    ASSERT_NE(m.SingleFootingTable[1].V1, 0);
    m.SingleFootingTable[1].V2 = 200;
    m.SingleFootingTable[1].V3 = 200;
    m.SingleFootingTable[1].V6 = 60;
    using FR = model::FoundationRecord;
    using FD = model::FoundationDesignRecord;
    FR r;
    r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::SingleFootingKind));
    r.Set(FR::FoundationNumber, std::int16_t(1));
    rt::Put(model::FoundationFileNo, 1, r);
    FD d;
    d.Set(FD::BottomXCount, std::int16_t(10));
    d.Set(FD::BottomXDiameter, std::int16_t(14));
    d.Set(FD::BottomYCount, std::int16_t(10));
    d.Set(FD::BottomYDiameter, std::int16_t(14));
    rt::Put(model::FoundationDesignFileNo, 1, d);
    // Record 2 another member, so that the footing's run is record 1 alone.
    FR other;
    rt::Get(model::FoundationFileNo, 2, other);
    if (other.Get(FR::FoundationKind) == model::SingleFootingKind && other.Get(FR::FoundationNumber) == 1) {
        other.Set(FR::FoundationNumber, std::int16_t(2));
        rt::Put(model::FoundationFileNo, 2, other);
    }
    const auto& mat = common::Materials;
    ASSERT_GE(mat.SteelClassStrength[mat.CurrentFoundationSteelClass], 3200);  // ribbed: no hooks
    model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / 700);
    std::int32_t first = 0, last = 0;
    double concrete = 0, formwork = 0;
    virmon::SingleFootingQuantities(1, first, last, concrete, formwork);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_NEAR(concrete, 2.4, 1e-6);
    EXPECT_NEAR(formwork, 4.8, 1e-6);
    double kg = 0;
    for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
    EXPECT_NEAR(kg, 2 * 10 * 3.0 * 196 / 162.2, 1e-3);
    EXPECT_NEAR(kg, 72.50, 0.005);
}

// One-span members of the foundation file between the demo's first two X
// axes moved 5 m apart, along its first Y axis; foundation cover 5 cm, so
// stirrup legs stand 3 cm in. A tie beam 30 × 50: 0.3 × 0.5 × 5 = 0.75 m³,
// both faces 2 × 0.5 × 5 = 5 m² of formwork; 3 bars of 12 mm over the span,
// 3 × 5 × 144 / 162.2 = 13.317 kg, and Int(500 / 20) = 25 loops of 8 mm,
// 2 × 0.44 + 2 × 0.24 = 1.36 m each, 25 × 1.36 × 64 / 162.2 = 13.416 kg.
// A continuous foundation 60 deep, web 30, base 100, root 30 cm: concrete
// ((30 + 30) × 70 / 100 / 200 + 0.3 × 0.6) × 5 = 1.95 m³, no formwork of its
// own; 2 start bars of 16 mm with supports of 0.5 m at both ends,
// max(0.7, 4 / 4 + 0.5) + 0.7 + 0.6 = 2.8 m, 2 × 2.8 × 256 / 162.2 =
// 8.838 kg; Int(70 / 20) + 4 = 7 distribution bars of the first foundation
// diameter (12 mm) over 5 m, 7 × 5 × 144 / 162.2 = 31.073 kg.
TEST_F(DemoQuantityReport, OneSpanTieBeamAndContinuousFoundation) {
    Open({});
    auto& m = model::Model;
    common::Axes.XAxisTable[2].Coefficient1 = common::Axes.XAxisTable[1].Coefficient1;
    common::Axes.XAxisTable[2].Coefficient2 = common::Axes.XAxisTable[1].Coefficient2 + 5;
    model::Options.Value[14][1] = 5;
    model::BarLibraries.BarTable[4][1] = 12;
    model::TieBeamEntry& tie = m.TieBeamTable[1];
    tie.V1 = 30, tie.V2 = 50, tie.V3 = 2001, tie.V4 = 1001, tie.V5 = 1002;
    model::ContinuousFootingEntry& strip = m.ContinuousFootingTable[1];
    strip.V2 = 60, strip.V3 = 30, strip.V4 = 100, strip.V5 = 2001, strip.V6 = 1001, strip.V7 = 1002;
    strip.V8 = 0, strip.V9 = 0, strip.V12 = 0, strip.V13 = 0;
    const auto& mat = common::Materials;
    ASSERT_GE(mat.SteelClassStrength[mat.CurrentFoundationSteelClass], 3200);  // ribbed: no hooks
    using FR = model::FoundationRecord;
    using FD = model::FoundationDesignRecord;
    const struct {
        std::int16_t kind;
        double concrete, formwork, kg;
    } cases[] = {
        {static_cast<std::int16_t>(model::TieBeamKind), 0.75, 5, 13.317 + 13.416},
        {static_cast<std::int16_t>(model::ContinuousFootingKind), 1.95, 0, 8.838 + 31.073},
    };
    for (const auto& c : cases) {
        FR r;
        r.Set(FR::FoundationKind, c.kind);
        r.Set(FR::FoundationNumber, std::int16_t(1));
        r.Set(FR::SpanType, std::int16_t(1));
        r.Set(FR::X2, 5.0f);
        r.Set(FR::StartOffset2, 0.5f);
        r.Set(FR::EndOffset1, 0.5f);
        rt::Put(model::FoundationFileNo, 1, r);
        FR other;
        rt::Get(model::FoundationFileNo, 2, other);
        other.Set(FR::FoundationNumber, std::int16_t(2));
        rt::Put(model::FoundationFileNo, 2, other);
        FD d;
        if (c.kind == model::TieBeamKind) {
            d.Set(FD::LeftBottomExtraCount, std::int16_t(3));
            d.Set(FD::LeftBottomExtraDiameter, std::int16_t(12));
            d.Set(FD::StirrupLegs, std::int16_t(1));
            d.Set(FD::StirrupDiameter, std::int16_t(8));
            d.Set(FD::StirrupSpacing, std::int16_t(20));
        } else {
            d.Set(FD::LeftBottomExtraCount, std::int16_t(2));
            d.Set(FD::LeftBottomExtraDiameter, std::int16_t(16));
            d.Set(FD::BaseSlabDepth, std::int16_t(30));
        }
        rt::Put(model::FoundationDesignFileNo, 1, d);
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / 700);
        Quantities.FoundationBarWeights.Erase();
        std::int32_t first = 0, last = 0;
        double concrete = 0, formwork = 0;
        virmon::ContinuousFoundationQuantities(1, first, last, concrete, formwork);
        EXPECT_EQ(last, 1) << c.kind;
        EXPECT_NEAR(concrete, c.concrete, 1e-4) << c.kind;
        EXPECT_NEAR(formwork, c.formwork, 1e-4) << c.kind;
        double kg = 0;
        for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
        EXPECT_NEAR(kg, c.kg, 2e-3) << c.kind;
    }
}

// A mat analysed as a finite-element mat (its concrete total above 0 in the
// soil file's tail): the footings are measured, the tie beams, the starter
// bars and the raft panels not; with no row in the continuous or single footing table
// no member at all.
TEST_F(DemoQuantityReport, AFiniteElementMatLeavesOutTieBeamsAndStarterBars) {
    Open({});
    auto& rf = model::ResultFiles;
    ASSERT_GT(rf.RaftRecordCount, 0);
    const auto steel = [] {
        double kg = 0;
        for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
        return kg;
    };
    const auto pass = [&](double& concrete) {
        Quantities.FoundationBarWeights.Erase();
        double formwork = 0, excavation = 0;
        virmon::ComputeFoundationQuantities(concrete, formwork, excavation);
        return steel();
    };
    double plain = 0, onMat = 0, none = 0;
    rf.RaftQuantityTable[2] = 0;
    const double all = pass(plain);
    // The tie beams and the starter bars by themselves.
    Quantities.FoundationBarWeights.Erase();
    double tieConcrete = 0, tieFormwork = 0;
    using FR = model::FoundationRecord;
    for (std::int32_t d = 1; d <= rf.FoundationRecordCount;) {
        FR r;
        rt::Get(model::FoundationFileNo, d, r);
        std::int32_t first = d, last = d;
        if (r.Get(FR::FoundationKind) == model::TieBeamKind)
            virmon::ContinuousFoundationQuantities(d, first, last, tieConcrete, tieFormwork);
        d = last + 1;
    }
    const double ties = steel();
    ASSERT_GT(ties, 0);
    ASSERT_GT(tieConcrete, 0);
    Quantities.FoundationBarWeights.Erase();
    virmon::StarterBarQuantities(rf.FoundationRecordCount);
    const double starters = steel();
    ASSERT_GT(starters, 0);
    Quantities.FoundationBarWeights.Erase();
    double raftConcrete = 0, raftFormwork = 0;
    virmon::MatSlabQuantities(raftConcrete, raftFormwork);
    const double raft = steel();
    ASSERT_GT(raftConcrete, 0);
    rf.RaftQuantityTable[2] = 12.5f;
    EXPECT_NEAR(pass(onMat), all - ties - starters - raft, 1e-6);
    EXPECT_NEAR(onMat, plain - tieConcrete - raftConcrete, 1e-9);
    EXPECT_GT(onMat, 0);
    model::Model.ContinuousFootingTable[1].V5 = 0;
    model::Model.SingleFootingTable[1].V1 = 0;
    EXPECT_EQ(pass(none), 0);
    EXPECT_LE(none, 0);  // only the crossings' deduction could be left
    rf.RaftQuantityTable[2] = 0;
}

// The wall-like column of the demo's column variety (25 × 200 cm, first
// storey, plan position 1 with its ".HCR" critical height; six web bars a
// face, ties of 10 mm), with end-zone options of its own: least 20 cm, f1 1,
// f2 0.1, f3 1.5, f4 0.2, spacing factor 20. Outside the critical-height
// rule the zone is max(20, 25, 20) = 25 cm and the web 150 cm, spaced
// nearest(150 / 7) = 21 ≥ nearest(10 × 20 / 10) = 20: nearest(3) + 1 = 4 web
// bars. With the rule, the column standing within the critical height
// above the seismic base: max(25, 37.5, 40) = 40 cm, web 120, spaced 17:
// all 6.
TEST_F(DemoQuantityReport, AWallLikeColumnsEndZonesInsideTheCriticalHeight) {
    Open({"--column-variety"});
    auto& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k)
        if (m.ColumnTable[k].Number / divisor == 1 && m.ColumnTable[k].Number % divisor == 1) c = k;
    ASSERT_GT(c, 0);
    ASSERT_NE(model::PreparedMembers.Columns[c].WallDirection, 0);
    ASSERT_EQ(std::min(m.ColumnTable[c].SizeX, m.ColumnTable[c].SizeY), 25);
    ASSERT_EQ(std::max(m.ColumnTable[c].SizeX, m.ColumnTable[c].SizeY), 200);
    auto& o = virmon::MemberBars.Options;
    o.EndZoneMinLength = 20;
    o.EndZoneThicknessFactor = 1;
    o.EndZoneLengthFactor = 0.1;
    o.CriticalZoneThicknessFactor = 1.5;
    o.CriticalZoneLengthFactor = 0.2;
    o.BarSpacingFactor = 20;
    model::VerticalMemberRecord v;
    model::VerticalRebarRecord bars;
    rt::Get(model::ColumnFileNo, c, v);
    rt::Get(model::VerticalRebarFileNo, c, bars);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::WebBarCount), 6);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::TieDiameter), 10);
    const struct {
        std::int32_t rule;
        float zone, web;
        std::int16_t webBars;
    } cases[] = {{0, 25, 150, 4}, {1, 40, 120, 6}};
    for (const auto& k : cases) {
        o.UseCriticalHeight = k.rule;
        float zone = -1, web = -1;
        std::int16_t webBars = -1;
        virmon::WallEndZones(c, v, bars, zone, web, webBars);
        EXPECT_FLOAT_EQ(zone, k.zone) << k.rule;
        EXPECT_FLOAT_EQ(web, k.web) << k.rule;
        EXPECT_EQ(webBars, k.webBars) << k.rule;
    }
    // A column without a wall direction leaves the three as they were.
    model::PreparedMembers.Columns[c].WallDirection = 0;
    float zone = -1, web = -1;
    std::int16_t webBars = -1;
    virmon::WallEndZones(c, v, bars, zone, web, webBars);
    EXPECT_EQ(zone, -1);
    EXPECT_EQ(web, -1);
    EXPECT_EQ(webBars, -1);
    o.UseCriticalHeight = 0;
}

// The shrinkage bars of the demo's raft panel follow the setting "RotreDon"
// of section "ZOVTEM", read on every call: "1" and a missing key add them,
// "0" leaves them out; concrete and formwork stay.
TEST_F(DemoQuantityReport, TheShrinkageSettingAddsOrLeavesOutTheRaftsShrinkageBars) {
    Open({});
    ASSERT_GT(model::ResultFiles.RaftRecordCount, 0);
    const auto raft = [](double& concrete, double& formwork) {
        Quantities.FoundationBarWeights.Erase();
        concrete = formwork = 0;
        virmon::MatSlabQuantities(concrete, formwork);
        double kg = 0;
        for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
        return kg;
    };
    double c0 = 0, f0 = 0, c1 = 0, f1 = 0, cd = 0, fd = 0;
    rt::SaveSetting(model::SettingsApp, "ZOVTEM", "RotreDon", "0");
    const double without = raft(c0, f0);
    rt::SaveSetting(model::SettingsApp, "ZOVTEM", "RotreDon", "1");
    const double with = raft(c1, f1);
    rt::DeleteSetting(model::SettingsApp, "ZOVTEM", "RotreDon");
    const double byDefault = raft(cd, fd);
    EXPECT_GT(without, 0);
    EXPECT_GT(with, without + 1);
    EXPECT_DOUBLE_EQ(byDefault, with);
    EXPECT_DOUBLE_EQ(c0, c1);
    EXPECT_DOUBLE_EQ(f0, f1);
}

// The demo's raft panel (5 m x 8 m, 60 cm) with a copy of itself beside it
// across its y end b1, whose design record lets the support bars run on
// there (the first of its four values: the y ends come first). Against the
// same neighbour without that value, worked by hand: the 26 bent bars of
// 16 mm in y reach 8.4 m (N.Ly + 0.4) into the neighbour and lose their
// 0.6 m bend there (+7.8 m each); the 34 left support bars of 16 mm reach
// 8.4 m further; the 26 straight and 21 shrinkage bars of 14 mm in y lose
// their 0.6 m bend: (26 x 7.8 x 256 + 34 x 8.4 x 256 - 47 x 0.6 x 196)
// / 162.2 = 736.76 kg more.
TEST_F(DemoQuantityReport, RaftSupportBarsRunIntoTheNeighbourTheirDesignNames) {
    Open({});
    using RR = model::RaftRecord;
    using RD = model::RaftDesignRecord;
    ASSERT_EQ(model::ResultFiles.RaftRecordCount, 1);
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, 1, r);
    rt::Get(model::RaftDesignFileNo, 1, d);
    ASSERT_EQ(r.Get(RR::LengthX), 5.0f);
    ASSERT_EQ(r.Get(RR::LengthY), 8.0f);
    rt::Put(model::RaftFileNo, 2, r);
    rt::Put(model::RaftDesignFileNo, 2, d);
    model::Model.SlabFoundationTable[2] = model::Model.SlabFoundationTable[1];
    model::ResultFiles.RaftRecordCount = 2;
    r.Set(RR::NeighbourY1, std::int16_t{2});
    rt::Put(model::RaftFileNo, 1, r);
    const auto weight = [&](float gate) {
        d.Set(RD::SupportBarsContinue(1), gate);
        rt::Put(model::RaftDesignFileNo, 1, d);
        Quantities.FoundationBarWeights.Erase();
        double concrete = 0, formwork = 0;
        virmon::MatSlabQuantities(concrete, formwork);
        double kg = 0;
        for (int s = 0; s <= 15; ++s) kg += Quantities.FoundationBarWeights[s];
        return kg;
    };
    const double stopping = weight(0), running = weight(1);
    model::ResultFiles.RaftRecordCount = 1;
    EXPECT_NEAR(running - stopping, (26 * 7.8 * 256 + 34 * 8.4 * 256 - 47 * 0.6 * 196) / 162.2, 0.05);
}

// The demo's raft panel (5 m x 8 m, 60 cm) measured on screen as the printed
// chapter measures it (one routine), worked by hand. With a neighbour beyond
// its x end a2 (dx1 0.2 m, dx2 0.4 m) and that side marked, the marked
// side's 8 m come off the formwork length: 8 x 0.6 = 4.8 m² less than with
// the side unmarked; the x additional bars are Lx / 4 = 1.25 m and 5 + (5 +
// 0.6 - 0.4) / 4 + 0.4 = 6.70 m, 54 of 25 mm each. A stored Lx of 12 m gives
// way to half the mean x extent of the corners, (5 + 5) / 4 = 2.5 m: the 41
// x straight bars of 20 mm 2.5 + 0.6 + 0.6 - 0.08 = 3.62 m, the additional
// bars 2.5 + 0.4 = 2.9 m each.
TEST_F(DemoQuantityReport, ARaftPanelIsMeasuredAsInPrint) {
    Open({});
    using RR = model::RaftRecord;
    ASSERT_EQ(model::ResultFiles.RaftRecordCount, 1);
    RR r, kept;
    rt::Get(model::RaftFileNo, 1, kept);
    ASSERT_EQ(kept.Get(RR::LengthX), 5.0f);
    ASSERT_EQ(kept.Get(RR::LengthY), 8.0f);
    const int slot20 = virmon::QuantityDiameterSlot(20), slot25 = virmon::QuantityDiameterSlot(25);
    const auto measure = [&](double& formwork) {
        Quantities.FoundationBarWeights.Erase();
        double concrete = 0;
        formwork = 0;
        virmon::MatSlabQuantities(concrete, formwork);
    };
    // A stored span above 10 m.
    r = kept;
    r.Set(RR::LengthX, 12.0f);
    rt::Put(model::RaftFileNo, 1, r);
    double formwork = 0;
    measure(formwork);
    EXPECT_NEAR(Quantities.FoundationBarWeights[slot20], 41 * 3.62 * 400 / 162.2, 0.01);
    EXPECT_NEAR(Quantities.FoundationBarWeights[slot25], 54 * (2.9 + 2.9) * 625 / 162.2, 0.01);
    // A marked side with a neighbour.
    rt::Put(model::RaftFileNo, 1, kept);
    r = testing_support::AddRaftNeighbourBeyondA2();
    double open = 0, marked = 0;
    r.Set(RR::ExtendEdge2, std::int16_t{0});
    rt::Put(model::RaftFileNo, 1, r);
    measure(open);
    r.Set(RR::ExtendEdge2, std::int16_t{1});
    rt::Put(model::RaftFileNo, 1, r);
    measure(marked);
    // Panel 2 (a copy without neighbours) keeps its own bars; panel 1's 25 mm
    // bars are the two additional groups.
    const double panel2 = 54 * (5.4 + 5.4) * 625 / 162.2;
    EXPECT_NEAR(Quantities.FoundationBarWeights[slot25] - panel2, 54 * (1.25 + 6.70) * 625 / 162.2, 0.01);
    model::ResultFiles.RaftRecordCount = 1;
    EXPECT_NEAR(open - marked, 4.8, 1e-4);
}

// The L corner of zovdemo's --foundation-quantities, on screen as in print
// (one routine): S2 (Bo 50 cm, H 60 cm, starting at the node, base slab T 25
// cm in its design record) overlaps the principal S1 over 0.5 x 0.5 = 0.25 m²,
// 0.25 x 60 / 100 = 0.15 m³ counted twice. S2 given a base B 90 cm: the
// projection 0.25 x ((2 x (90 - 50)) / 200 x (25 + 25)) / 200 = 0.025 m³
// more; given a downstand 20 x 10 cm under S1's 40 cm one: 0.20 x 0.10 x
// 0.40 = 0.008 m³ more.
TEST_F(DemoQuantityReport, TheFootingCornerComesOffOnceAsInPrint) {
    Open({"--foundation-quantities"});
    const struct {
        std::int16_t base, downstandWidth, downstandDepth;
        double deducted;
    } cases[] = {{50, 0, 0, 0.15}, {90, 0, 0, 0.15 + 0.025}, {50, 20, 10, 0.15 + 0.008}};
    model::ContinuousFootingEntry& s2 = model::Model.ContinuousFootingTable[2];
    ASSERT_EQ(s2.V2, 60);
    ASSERT_EQ(s2.V3, 50);
    ASSERT_EQ(model::Model.ContinuousFootingTable[1].V12, 40);
    for (const auto& c : cases) {
        s2.V4 = c.base, s2.V12 = c.downstandWidth, s2.V13 = c.downstandDepth;
        double concrete = 0, formwork = 0;
        virmon::DeductFoundationCrossings(concrete, formwork);
        EXPECT_NEAR(-concrete, c.deducted, 1e-5) << c.base << " " << c.downstandWidth;
        EXPECT_EQ(formwork, 0);
    }
}

// The sides of the column on each single footing of the demo, from the
// extents its ".THE" record holds in hundredths of a cm: the column's own
// section in cm (a frustum of a sloped footing takes a × b / 10000 m²).
TEST_F(DemoQuantityReport, AFootingsColumnSidesAreTheColumnsSectionInCentimetres) {
    Open({});
    using FR = model::FoundationRecord;
    int footings = 0;
    for (std::int32_t d = 1; d <= model::ResultFiles.FoundationRecordCount; ++d) {
        FR r;
        rt::Get(model::FoundationFileNo, d, r);
        const std::int32_t c = r.Get(FR::ColumnA);
        if (r.Get(FR::FoundationKind) != model::SingleFootingKind || c < 1) continue;
        double a = 0, b = 0;
        virmon::SingleFootingColumnSides(r, a, b);
        EXPECT_EQ(a, model::Model.ColumnTable[c].SizeX) << d;
        EXPECT_EQ(b, model::Model.ColumnTable[c].SizeY) << d;
        ++footings;
    }
    EXPECT_GT(footings, 0);
}

// A wall on a beam whose height value carries the flag digit above its last
// four digits, on a beam whose record links a beam (LinkedBeam, a beam
// index: here the beam of the same line one storey up, so never a bare 1),
// loses a band of its thickness over the run's clear length: t x L / 100 m²
// off its thickness class and off the plaster, in the row of the storey
// above. The flag digit alone, or the link alone, takes nothing off.
TEST_F(DemoQuantityReport, AFlaggedWallOnABeamLosesItsTopBand) {
    Open({"--infill-walls"});
    auto& m = model::Model;
    std::int32_t r = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && r == 0; ++k) {
        const model::BeamEntry& e = m.BeamTable[k];
        if (e.V17 % 1000 >= 9 && e.V18 % 10000 >= 1 && (k == 1 || m.BeamTable[k - 1].Number != e.Number)) r = k;
    }
    ASSERT_GT(r, 0);
    const double t = m.BeamTable[r].V17 % 1000;
    std::int32_t first = 0, last = 0, a1 = 0, a2 = 0;
    double Lp = 0, L = 0, w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    virmon::FindBeamSpan(r, first, last, Lp, L, w1, w2, h1, h2, a1, a2, 0);
    ASSERT_EQ(first, r);
    const long row = m.BeamTable[r].Number / m.BeamDivisor + 1;
    std::int32_t above = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && above == 0; ++k) {
        const model::BeamEntry& u = m.BeamTable[k], &e = m.BeamTable[r];
        if (u.Number / m.BeamDivisor == row && u.LineAxis == e.LineAxis && u.StartAxis == e.StartAxis && u.EndAxis == e.EndAxis)
            above = k;
    }
    ASSERT_GT(above, 1);
    const auto run = [&](bool digit, bool flag) {
        m.BeamTable[r].V18 = static_cast<std::int16_t>(m.BeamTable[r].V18 % 10000 + (digit ? 10000 : 0));
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, r, b);
        b.Set(model::BeamRecord::LinkedBeam, static_cast<std::int16_t>(flag ? above : 0));
        rt::Put(model::BeamFileNo, r, b);
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        int cls = 0;
        for (int c = 1; c <= 10; ++c)
            if (Quantities.WallAreaQty[c][0] == t) cls = c;
        return std::make_pair(Quantities.WallAreaQty[cls][row], Quantities.WallAreaQty[11][row]);
    };
    const auto plain = run(false, false);
    const auto digitOnly = run(true, false);
    const auto flagOnly = run(false, true);
    const auto both = run(true, true);
    EXPECT_NEAR(digitOnly.first, plain.first, 1e-9);
    EXPECT_NEAR(flagOnly.first, plain.first, 1e-9);
    EXPECT_NEAR(plain.first - both.first, t * L / 100, 1e-9);
    EXPECT_NEAR(plain.second - both.second, t * L / 100, 1e-9);
}

// An opening takes its width by its own height out of its wall; the sill
// below it stays wall. The demo's windows on beams are 150 cm wide and
// 210 cm high over a sill of 90 cm, 1.5 x 2.1 = 3.15 m² each; the garden
// wall's door is 100 by 210 cm, 2.1 m², and keeps that area over a sill.
TEST_F(DemoQuantityReport, AnOpeningTakesItsWidthByItsHeightOverAnySill) {
    Open({"--infill-walls"});
    auto& m = model::Model;
    std::vector<std::int32_t> windows;
    std::int32_t door = 0;
    for (std::int32_t k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V2 == 1 && o.V4 == 150 && o.V5 == 90 && o.V6 == 210) windows.push_back(k);
        if (o.V2 == 0 && o.V4 == 100 && o.V6 == 210) door = k;
    }
    ASSERT_FALSE(windows.empty());
    ASSERT_GT(door, 0);
    // The wall areas of every class and the plaster, storey by storey.
    const auto areas = [&] {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        std::vector<double> a;
        for (int c = 1; c <= 11; ++c)
            for (int r = 1; r <= model::Model.StoreyCount + 1; ++r) a.push_back(Quantities.WallAreaQty[c][r]);
        return a;
    };
    const auto total = [](const std::vector<double>& a) {
        double s = 0;
        for (std::size_t i = 0; i + model::Model.StoreyCount + 1 < a.size(); ++i) s += a[i];  // the classes, not the plaster
        return s;
    };
    const std::vector<double> demo = areas();
    // The door over a 30 cm sill, the windows down to the floor: the same areas.
    m.OpeningTable[door].V5 = 30;
    for (std::int32_t k : windows) m.OpeningTable[k].V5 = 0;
    const std::vector<double> moved = areas();
    ASSERT_EQ(moved.size(), demo.size());
    for (std::size_t i = 0; i < demo.size(); ++i) EXPECT_NEAR(moved[i], demo[i], 1e-9) << i;
    // Without the door the garden wall has 2.1 m² more; without the windows
    // the walls on beams have 3.15 m² more for each window their runs count.
    m.OpeningTable[door].V2 = 9;
    const double withoutDoor = total(areas());
    EXPECT_NEAR(withoutDoor - total(demo), 2.1, 1e-9);
    for (std::int32_t k : windows) m.OpeningTable[k].V2 = 9;
    const double counted = (total(areas()) - withoutDoor) / 3.15;
    EXPECT_GE(counted, 1 - 1e-9);
    EXPECT_NEAR(counted, std::nearbyint(counted), 1e-9);
}

// The starter-bar lap options of the column table (value 16) under the 2018
// rules: a column with either option set laps its bars under the column
// above with the factor 1.5 (14 mm: 0.12 x 1.5 x 14 x 3652 / 11.59 =
// 0.794 m against the 40 diameters' 0.56 m with both clear), 6 bars x
// 0.234 m x 196 / 162.2 = 1.70 kg more; only the second option (bit value
// 2) lengthens the lap zone of the ties as well (with the lap-zone setting
// on: 79 against 56 cm, more ties at the 10 cm lap pitch). The demo gives
// C104 the second option and C105 the first.
TEST_F(DemoQuantityReport, TheLapOptionsOfAColumnSetItsLapAndItsLapZone) {
    Open({"--column-lap-options", "--code", "TBDY2018"});
    auto& m = model::Model;
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    std::int32_t second = 0, first = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        if (m.ColumnTable[c].LapOptions == 2) second = c;
        if (m.ColumnTable[c].LapOptions == 1) first = c;
    }
    ASSERT_GT(second, 0);
    ASSERT_GT(first, 0);
    const long storey = m.ColumnTable[second].Number / m.ColumnDivisor;
    ASSERT_EQ(m.ColumnTable[first].Number / m.ColumnDivisor, storey);
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, second, bars);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::MainBarDiameter), 14);
    ASSERT_EQ(bars.Get(model::VerticalRebarRecord::MainBarCount), 3);
    const int main = virmon::QuantityDiameterSlot(14);
    const int tie = virmon::QuantityDiameterSlot(bars.Get(model::VerticalRebarRecord::TieDiameter));
    ASSERT_NE(main, tie);
    // The lap-zone setting on for this test only.
    struct Keep {
        int value = model::Settings.FilizOps;
        ~Keep() { model::Settings.FilizOps = value; }
    } keep;
    model::Settings.FilizOps = 1;
    const auto weights = [&](std::uint8_t a, std::uint8_t b) {
        m.ColumnTable[second].LapOptions = a;
        m.ColumnTable[first].LapOptions = b;
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return std::make_pair(Quantities.BarWeightTable[3][storey][main], Quantities.BarWeightTable[3][storey][tie]);
    };
    const auto plain = weights(0, 0);
    const auto secondSet = weights(2, 0);
    const auto firstSet = weights(0, 1);
    const double lap = 6 * (0.794 - 0.56) * 196 / 162.2;
    EXPECT_NEAR(secondSet.first - plain.first, lap, 0.02);
    EXPECT_NEAR(firstSet.first - plain.first, lap, 0.02);
    EXPECT_GT(secondSet.second - plain.second, 0);
    EXPECT_DOUBLE_EQ(firstSet.second, plain.second);
}

// The wall panels' bars come from their ".SWX" records. The demo's ten
// basement panels (30 cm thick, 50 cm deep rows, cover 3 cm) carry 22 (X) or
// 17 (Y) vertical 10 mm bars a face: 0.5 + 0.30 - 0.09 = 0.71 m without a
// panel above, 0.5 + 0.40 m (the 10 mm bar's anchorage of 40 diameters)
// under one (one X and one Y panel): (5 x 22 + 3 x 17) x 2 x 0.71 + (22 + 17)
// x 2 x 0.9 = 298.8 m, 298.8 x 100 / 162.2 = 184.2 kg, and no other 10 mm bar
// in the storey.
TEST_F(DemoQuantityReport, WallPanelBarsComeFromThePanelRecords) {
    Open({"--ground-outline", "--infill-walls"});
    virmon::ComputeQuantityTakeoff();
    const int slot = virmon::QuantityDiameterSlot(10);
    EXPECT_NEAR(Quantities.BarWeightTable[3][1][slot], 298.8 * 100 / 162.2, 0.05);
    EXPECT_EQ(Quantities.BarWeightTable[2][1][slot], 0);
    // The panel rows no longer weigh the beam bars of their ".KMX" records.
    const int bars14 = virmon::QuantityDiameterSlot(14);
    EXPECT_LT(Quantities.BarWeightTable[2][1][bars14], Quantities.BarWeightTable[2][2][bars14]);
}

// The polygon column the reader appends after the plain ones (the quantity
// demo's L of the top storey: a 60 x 60 square less a 30 x 30 corner, 3 m
// high) is measured from its outline, 2700 cm² x 3 m = 0.81 m³ and 240 cm x
// 3 m = 7.2 m² of formwork, and its ".PMX" bar lines, 16 bars of 16 mm over
// 3 + 0.8 m: 16 x 3.8 x 256 / 162.2 = 95.96 kg.
TEST_F(DemoQuantityReport, PolygonColumnsAreMeasuredFromTheirOutlineAndBarLines) {
    Open({"--quantity-members"});
    auto& m = model::Model;
    ASSERT_EQ(m.PolygonColumnCount, 1);
    const std::int32_t top = m.ColumnTable[m.ColumnTotal].Number / m.ColumnDivisor;
    virmon::ComputeQuantityTakeoff();
    const virmon::QuantityState with = Quantities;
    m.ColumnTotal = m.ColumnCount;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(with.ConcreteQty[3][top] - Quantities.ConcreteQty[3][top], 0.81, 1e-6);
    EXPECT_NEAR(with.FormworkQty[3][top] - Quantities.FormworkQty[3][top], 7.2, 1e-6);
    const int slot = virmon::QuantityDiameterSlot(16);
    EXPECT_NEAR(with.BarWeightTable[3][top][slot] - Quantities.BarWeightTable[3][top][slot], 16 * 3.8 * 256 / 162.2,
                1e-4);
}

// A beam on the appended polygon column takes that column's own material:
// of the masonry material (steel class 6) the column is not measured and the
// beams framing into it cover no column face, so the storey's column
// formwork loses the column's 7.2 m² and regains each beam end's b x h.
TEST_F(DemoQuantityReport, ABeamOnThePolygonColumnTakesItsMaterial) {
    Open({"--quantity-members"});
    auto& m = model::Model;
    ASSERT_EQ(m.PolygonColumnCount, 1);
    const std::int32_t polygon = m.ColumnTotal;
    std::int32_t masonry = 0;
    for (std::int32_t k = 1; k <= 10 && masonry == 0; ++k)
        if (common::Materials.MaterialTable[k].SteelClass == 6) masonry = k;
    if (masonry == 0) GTEST_SKIP() << "no masonry material";
    // The beam ends at the polygon column (a run ends at a column support).
    double faces = 0;
    for (std::int32_t r = 1; r <= m.BeamCount; ++r) {
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, r, b);
        const double bh = m.BeamTable[r].Width / 100.0 * (m.BeamTable[r].Depth / 100.0);
        if (b.Get(model::BeamRecord::StartColumn) == polygon) faces += bh;
        if (b.Get(model::BeamRecord::EndColumn) == polygon) faces += bh;
    }
    ASSERT_GT(faces, 0);
    const std::int32_t top = m.ColumnTable[polygon].Number / m.ColumnDivisor;
    virmon::ComputeQuantityTakeoff();
    const double plain = Quantities.FormworkQty[3][top];
    m.ColumnTable[polygon].MaterialNumber = static_cast<std::uint8_t>(masonry);
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.FormworkQty[3][top] - plain, -7.2 + faces, 1e-6);
}

// A column under the appended polygon column takes its bars through the
// joint into the column above, as the column under the circular column of
// the same storey does: with equal bars, heights and beams above, their
// longitudinal bars weigh the same.
TEST_F(DemoQuantityReport, AColumnUnderThePolygonColumnLapsIntoIt) {
    Open({"--quantity-members"});
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    auto& m = model::Model;
    ASSERT_EQ(m.PolygonColumnCount, 1);
    const std::int32_t polygon = m.ColumnTotal, circle = m.ColumnCount;
    std::int32_t underPolygon = 0, underCircle = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        VM v;
        rt::Get(model::ColumnFileNo, c, v);
        if (v.Get(VM::MemberAbove) == polygon) underPolygon = c;
        if (v.Get(VM::MemberAbove) == circle) underCircle = c;
    }
    ASSERT_GT(underPolygon, 0);
    ASSERT_GT(underCircle, 0);
    const auto bars = [](std::int32_t c) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r;
    };
    ASSERT_EQ(bars(underPolygon).Get(VR::MainBarCount), bars(underCircle).Get(VR::MainBarCount));
    ASSERT_EQ(bars(underPolygon).Get(VR::MainBarDiameter), bars(underCircle).Get(VR::MainBarDiameter));
    ASSERT_EQ(model::PreparedMembers.Columns[polygon].MaxBeamDepth, model::PreparedMembers.Columns[circle].MaxBeamDepth);
    const std::int32_t storey = m.ColumnTable[underPolygon].Number / m.ColumnDivisor;
    ASSERT_EQ(storey, m.ColumnTable[underCircle].Number / m.ColumnDivisor);
    const int slot = virmon::QuantityDiameterSlot(bars(underPolygon).Get(VR::MainBarDiameter));
    const auto columnSteel = [&] {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return Quantities.BarWeightTable[3][storey][slot];
    };
    // Each column's longitudinal bars: the storey's weight less that
    // without the column's bars.
    const auto withoutBars = [&](std::int32_t c) {
        VR r = bars(c);
        const VR kept = r;
        r.Set(VR::MainBarCount, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, c, r);
        const double w = columnSteel();
        rt::Put(model::VerticalRebarFileNo, c, kept);
        return w;
    };
    const double all = columnSteel();
    const double ofPolygonsColumn = all - withoutBars(underPolygon), ofCirclesColumn = all - withoutBars(underCircle);
    EXPECT_GT(ofCirclesColumn, 0);
    EXPECT_NEAR(ofPolygonsColumn, ofCirclesColumn, 1e-6);
}

// A column's bars lap onto the column above by at least the least lap in
// bar diameters ("MinKolFilBoy"), a confined column's by the second one
// ("MinPerFilBoy"): with 200 and 300 diameters, confining a column of n bars
// of d mm lengthens each by 100 d / 1000 m, n x 0.1 d x d² / 162.2 kg more.
TEST_F(DemoQuantityReport, TheLeastLapOfAConfinedColumnIsTheSecondOne) {
    Open({});
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    auto& m = model::Model;
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        VM v;
        rt::Get(model::ColumnFileNo, c, v);
        const std::int32_t position = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        if (v.Get(VM::MemberAbove) >= 1 && m.NodeTable[position].Kind == 1 && m.ColumnTable[c].V32 == 0) column = c;
    }
    ASSERT_GT(column, 0);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    const double n = 2.0 * bars.Get(VR::MainBarCount), d = bars.Get(VR::MainBarDiameter);
    ASSERT_GT(n * d, 0);
    struct Keep {
        float kol = model::Settings.MinKolFilBoy, per = model::Settings.MinPerFilBoy;
        ~Keep() { model::Settings.MinKolFilBoy = kol, model::Settings.MinPerFilBoy = per; }
    } keep;
    model::Settings.MinKolFilBoy = 200;
    model::Settings.MinPerFilBoy = 300;
    const std::int32_t storey = m.ColumnTable[column].Number / m.ColumnDivisor;
    const int slot = virmon::QuantityDiameterSlot(d);
    virmon::ComputeQuantityTakeoff();
    const double plain = Quantities.BarWeightTable[3][storey][slot];
    m.ColumnTable[column].V32 = 1;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][storey][slot] - plain, n * 0.1 * d * d * d / 162.2, 1e-6 * plain);
}

// The rib ties of a joist slab: the quantity demo's first slab (5 x 4 m,
// ribs along X, 32 cm thick, ribs 10 cm wide every 50 cm, 8 mm ties every
// 20 cm; support widths 0.0625 and 0.125 m on its X edges, 0.125 m on its Y
// edges) takes a tie of 2 x (10 + 32) / 100 + 0.08 = 0.92 m around each of
// the 3.75 x 100 / 50 = 7 ribs at each of the 4.8125 x 100 / 20 + 1 = 25
// stations of their clear span; the same ties, 8 mm of 0.92 m, across its
// transverse rib of 4.15 m: 415 / (10 + 50) = 6 whole, times (50 - 10) / 20
// + 1 = 3, 18 of them: (175 + 18) x 0.92 x 64 / 162.2 = 70.06 kg.
// A slab whose group code ends in a digit of 1 or more spreads its bars over
// the widths its group covers: the demo's first back slab of storey 2 joins
// its neighbour of the same group along X, so its bars across X are counted
// over two bays instead of its own clear run, and the storey's slab steel
// grows; with the last digits 0 the slabs count over their own runs again.
TEST_F(DemoQuantityReport, ASlabOfAGroupSpreadsItsBarsOverTheGroupsWidth) {
    Open({"--quantity-members"});
    using F = model::SlabResultRecord;
    std::vector<std::int32_t> grouped;
    for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) {
        F f;
        rt::Get(model::SlabResultFileNo, s, f);
        if (f.Get(F::GroupCode) % 10 >= 1) grouped.push_back(s);
    }
    ASSERT_EQ(grouped.size(), 2u);
    const std::int32_t storey = model::Model.FloorTable[grouped[0]].Number / model::Model.SlabDivisor;
    const auto slabSteel = [&] {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        double sum = 0;
        for (int slot = 0; slot < 16; ++slot) sum += Quantities.BarWeightTable[1][storey][slot];
        return sum;
    };
    const double joined = slabSteel();
    for (const std::int32_t s : grouped) {
        F f;
        rt::Get(model::SlabResultFileNo, s, f);
        f.Set(F::GroupCode, static_cast<std::int16_t>(f.Get(F::GroupCode) / 10 * 10));
        rt::Put(model::SlabResultFileNo, s, f);
    }
    const double own = slabSteel();
    EXPECT_GT(joined, own + 1.0);
}

TEST_F(DemoQuantityReport, RibTiesOfAJoistSlab) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    const std::int32_t slab = 1;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    ASSERT_EQ(e.V5, 1);
    ASSERT_EQ(e.V7, 10);
    ASSERT_EQ(e.V8, 50);
    D d;
    rt::Get(11, slab, d);
    ASSERT_EQ(d.Get(D::StirrupDiameterX), 8);
    ASSERT_EQ(d.Get(D::StirrupSpacingX), 20);
    const int slot = virmon::QuantityDiameterSlot(8);
    virmon::ComputeQuantityTakeoff();
    const double with = Quantities.BarWeightTable[1][1][slot];
    // The same slab without its rib ties.
    d.Set(D::StirrupDiameterX, std::int16_t{0});
    rt::Put(11, slab, d);
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(with - Quantities.BarWeightTable[1][1][slot], (175 + 18) * 0.92 * 64 / 162.2, 1e-3);
}

// The topping bars of the same joist slab, 8 mm every 25 cm both ways:
// 400 / 25 = 16 bars of 5 m and 500 / 25 = 20 bars of 4 m, 160 m x 64 /
// 162.2 = 63.13 kg.
TEST_F(DemoQuantityReport, ToppingBarsOfAJoistSlab) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    const std::int32_t slab = 1;
    D d;
    rt::Get(11, slab, d);
    ASSERT_EQ(d.Get(D::TopBarCode), 8);
    ASSERT_EQ(d.Get(D::TopBarSpacing), 25);
    const int slot = virmon::QuantityDiameterSlot(8);
    virmon::ComputeQuantityTakeoff();
    const double with = Quantities.BarWeightTable[1][1][slot];
    d.Set(D::TopBarCode, std::int16_t{0});
    rt::Put(11, slab, d);
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(with - Quantities.BarWeightTable[1][1][slot], 160 * 64 / 162.2, 1e-3);
}

// The bars of a joist slab by its ribs: the same slab's ribs run along X,
// so its Y span bars (8 mm every 30 cm, 0.0625 + 4 + 0.0625 = 4.125 m long,
// onto the means of the edges' values 0 and 0.125) are spread over the X
// run, 5 m less the beams' half-widths 0.125 at both edges, 4.75 m: 475 /
// 30 + 1 = 16 of them, 16 x 4.125 x 64 / 162.2 = 26.04 kg, not 30 to each
// of its 7 ribs; its X bent bars (8 mm, one to a rib) are 7 (375 / 50 ribs
// across the Y run of 3.75 m), not one every centimetre.
TEST_F(DemoQuantityReport, AJoistSlabSpreadsTheBarsAcrossItsRibs) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    const std::int32_t slab = 1;
    ASSERT_EQ(model::Model.FloorTable[slab].V5, 1);
    D d;
    rt::Get(11, slab, d);
    ASSERT_EQ(d.Get(D::YStraightCode), 8);
    ASSERT_EQ(d.Get(D::YStraightSpacing), 30);
    ASSERT_EQ(d.Get(D::XBentDiameter), 8);
    ASSERT_EQ(d.Get(D::XBentSpacing), 1);
    const int slot = virmon::QuantityDiameterSlot(8);
    const auto slabSteel = [&] {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return Quantities.BarWeightTable[1][1][slot];
    };
    const double with = slabSteel();
    d.Set(D::YStraightCode, std::int16_t{0});
    rt::Put(11, slab, d);
    const double withoutY = slabSteel();
    EXPECT_NEAR(with - withoutY, 16 * 4.125 * 64 / 162.2, 1e-3);
    // Seven bent bars, whatever their length: one bar fewer to a rib is a
    // seventh of them.
    d.Set(D::XBentSpacing, std::int16_t{2});
    rt::Put(11, slab, d);
    const double twice = slabSteel();
    const double bent = twice - withoutY;
    d.Set(D::XBentDiameter, std::int16_t{0});
    rt::Put(11, slab, d);
    EXPECT_NEAR(withoutY - slabSteel(), bent, 1e-6);
    EXPECT_GT(bent, 7 * 5.0 * 64 / 162.2);
    EXPECT_LT(bent, 7 * 8.0 * 64 / 162.2);
}

// Storey 1's 10 mm slab bars, all of joist slabs: the first slab's X
// montage bars (7 ribs along X, one each, 5.125 m); the second, two-way, its
// X span and X montage bars (7 ribs, one each, 5.125 m) and Y span and Y
// montage bars (9 ribs along Y over the X run of 5 - 2 x 0.125 = 4.75 m,
// one each, 4.125 m); the third, ribs along Y every 60 cm over 4.75 m (7
// ribs), 60 cm deep: its web bars, 10 mm from a 60 cm depth every 30 cm,
// 2 x (60 / 30 - 1) = 2 to a rib, 14 of 4.125 m; the first slab's
// transverse rib (its clear run 4.75 - 0.10 m is one 3.5 m) along Y at
// mid-span, 4 m between the axes less the beams' half-widths 0.125 + 0.125
// plus 0.40 = 4.15 m, two montage bars. (21 x 5.125 + 18 x 4.125 + 14 x
// 4.125 + 2 x 4.15) x 100 / 162.2 = 152.85 kg.
// The second slab's topping of 8.5 mm wires (code 8500, every
// 20 cm) is weighed with the welded mesh: 20 x 5 + 25 x 4 = 200 m x 72.25 /
// 162.2 = 89.09 kg.
TEST_F(DemoQuantityReport, AJoistSlabsWebBarsAndMeshTopping) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    ASSERT_EQ(model::Model.FloorTable[3].V2, 60);
    ASSERT_EQ(model::Model.FloorTable[3].V5, 2);
    D d;
    rt::Get(11, 2, d);
    ASSERT_EQ(d.Get(D::TopBarCode), 8500);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[1][1][virmon::QuantityDiameterSlot(10)],
                (21 * 5.125 + 18 * 4.125 + 14 * 4.125 + 2 * 4.15) * 100 / 162.2, 1e-3);
    EXPECT_NEAR(Quantities.BarWeightTable[1][1][0], 200 * 72.25 / 162.2, 1e-3);
}

// A bent-up bar runs on into the slab across an edge only where the slab
// needs steel over that support, by the neighbour's clear span. Storey 1's
// D105, a vault 12 cm thick (its rise of 100 % where a joist slab holds its
// rib spacing: no ribs, so its bars run on into the dome D104 as into the
// cone D106), 5 m in X between them (all three with the beams' half-widths
// 0.125 m inside them, the two neighbours' far edges on beams): a quarter of the neighbour's clear span 5 - (0 + 0.125 + 0.125 +
// 0) / 2 = 4.875 m plus half its shared edge's values, 1.21875 + 0.0625 =
// 1.28125 m, at each end: 5 + 2 x 1.28125 + 0.8 x 0.12 + 2 x 0.0625 =
// 7.7835 m, its 13 bars (3.75 m run at 30 cm) 13 x 7.7835 x 64 / 162.2
// (7.846 m before: a quarter of the neighbour's span and its own support
// width, 1.3125 m). Needing no steel over its second edge, it is bent down
// by the thickness into that support instead: 5 + 1.28125 + 0.096 +
// 0.0625 + (0.0625 + 0.12) = 6.62225 m (before, it ran on all the same).
TEST_F(DemoQuantityReport, ABentBarRunsOnWhereTheSupportNeedsSteel) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    using F = model::SlabResultRecord;
    std::int32_t slab = 0;
    for (std::int32_t s = 1; s <= 15001 && model::Model.FloorTable[s].Number != 0; ++s)
        if (model::Model.FloorTable[s].Number == 105) slab = s;
    ASSERT_GT(slab, 0);
    ASSERT_EQ(model::Model.FloorTable[slab].V2, 12);
    F f;
    D d;
    rt::Get(1, slab, f);
    rt::Get(11, slab, d);
    ASSERT_GT(f.Get(F::EdgeNeighbourSlab(1)), 0);
    ASSERT_GT(f.Get(F::EdgeNeighbourSlab(2)), 0);
    ASSERT_GT(d.Get(D::AsxLeft), 0);
    ASSERT_GT(d.Get(D::AsxRight), 0);
    ASSERT_EQ(d.Get(D::XBentDiameter), 8);
    const int slot = virmon::QuantityDiameterSlot(8);
    // The weight of its bent bars: the storey's 8 mm bars with and without.
    const auto bent = [&] {
        rt::Put(11, slab, d);
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        const double with = Quantities.BarWeightTable[1][1][slot];
        D none = d;
        none.Set(D::XBentDiameter, std::int16_t{0});
        rt::Put(11, slab, none);
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return with - Quantities.BarWeightTable[1][1][slot];
    };
    EXPECT_NEAR(bent(), 13 * 7.7835 * 64 / 162.2, 1e-3);
    d.Set(D::AsxRight, 0.0f);
    EXPECT_NEAR(bent(), 13 * 6.62225 * 64 / 162.2, 1e-3);
}

// A mesh code (one 5 mm wire every 15 cm, code 1050) in storey 2's D203:
// over its 4 m run 400 / 15 + 1 = 27 wires of 5 m, their sheets lapped
// along them, ((5 / 2.15 whole, 2, + 1) x 0.5 + 5) / 5 = 1.3: 35.1 x 5 x
// 25 / 162.2 = 27.05 kg with the welded mesh (20.81 before: the sheets
// lapped only under codes below 1000).
TEST_F(DemoQuantityReport, AMeshCodeLapsItsSheetsAlongTheSpanBars) {
    Open({"--quantity-members"});
    using D = model::SlabDesignRecord;
    std::int32_t slab = 0;
    for (std::int32_t s = 1; s <= 15001 && model::Model.FloorTable[s].Number != 0; ++s)
        if (model::Model.FloorTable[s].Number == 203) slab = s;
    ASSERT_GT(slab, 0);
    D d;
    rt::Get(11, slab, d);
    ASSERT_EQ(d.Get(D::XStraightCode), 1050);
    ASSERT_EQ(d.Get(D::XStraightSpacing), 15);
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[1][2][0], 27 * 1.3 * 5 * 25 / 162.2, 1e-3);
}

// Under the printed take-off's spans (its joist slabs, deeper than 0.4 of
// a span in cm against m, keep the means of the edges' values, 0.0625 m)
// and only the transverse-rib rules apart: the third slab's ribs run along
// Y over a clear run of 3.875 m: the viewer's own rule lays one transverse
// rib every 3.5 m of 3.775 m, one,
// along X at mid-span, 5 m between the axes less 0.125 + 0.125 plus 0.40 =
// 5.15 m, with two 14 mm span bars (2 x 5.15 x 196 / 162.2 = 12.446 kg) and
// its ties: 515 / (15 + 60) = 6.87, whole 6 ribs' widths, times (60 - 10) /
// 20 rounded up plus 1 = 4, 24 ties; the printed take-off's rule lays one
// every 4 m up to 7 m, none. The first slab's transverse rib (4.15 m across
// ribs 10 cm wide every 50 cm: 415 / 60 = 6.92) takes 6 x 3 = 18 ties by the
// viewer's rule, 7 x 3 = 21 to the nearest by the printed one: 3 ties of
// 2 x (10 + 32) / 100 + 0.08 = 0.92 m, 3 x 0.92 x 64 / 162.2 = 1.089 kg.
TEST_F(DemoQuantityReport, TransverseRibsOfOneWayJoistSlabsUnderBothRules) {
    Open({"--quantity-members"});
    ASSERT_EQ(model::Model.FloorTable[3].V5, 2);
    ASSERT_EQ(model::Model.FloorTable[3].V7, 15);
    ASSERT_EQ(model::Model.FloorTable[3].V8, 60);
    const auto run = [&](const engineering::SlabQuantityRules& slabs) {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff(engineering::ViewerColumnBarRules(), slabs);
        return Quantities.BarWeightTable[1][1];
    };
    engineering::SlabQuantityRules viewerRibs = engineering::PrintedSlabQuantityRules();
    viewerRibs.TransverseRibsEveryFourMetresUpToSeven = false;
    viewerRibs.TransverseRibTiesToTheNearest = false;
    const auto screen = run(viewerRibs);
    const auto print = run(engineering::PrintedSlabQuantityRules());
    const int d14 = virmon::QuantityDiameterSlot(14), d8 = virmon::QuantityDiameterSlot(8);
    EXPECT_NEAR(screen[d14] - print[d14], 2 * 5.15 * 196 / 162.2, 1e-3);
    EXPECT_NEAR(screen[d8] - print[d8], 24 * 1.58 * 64 / 162.2 - 3 * 0.92 * 64 / 162.2, 1e-3);
}

// The transverse rib of the joist slab with its ribs along Y (one division
// line on screen): on its two beams 5.0 - 0.25 + 0.4 = 5.15 m; with neither
// edge across its ribs on a beam the whole 5.0 m from corner to corner: two
// 14 mm span bars and two 12 mm montage bars 0.15 m shorter each.
TEST_F(DemoQuantityReport, WithoutBeamsAcrossItsRibsAJoistSlabsRibRunsCornerToCorner) {
    Open({"--quantity-members"});
    using F = model::SlabResultRecord;
    const std::int32_t slab = 3;
    ASSERT_EQ(model::Model.FloorTable[slab].V5, 2);
    const auto run = [&] {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return Quantities.BarWeightTable[1][1];
    };
    const auto onBeams = run();
    F f;
    rt::Get(model::SlabResultFileNo, slab, f);
    f.Set(F::EdgeSupportMember(3), 0);
    f.Set(F::EdgeSupportMember(4), 0);
    rt::Put(model::SlabResultFileNo, slab, f);
    const auto free = run();
    const int d14 = virmon::QuantityDiameterSlot(14), d12 = virmon::QuantityDiameterSlot(12);
    EXPECT_NEAR(onBeams[d14] - free[d14], 2 * 0.15 * 196 / 162.2, 1e-3);
    EXPECT_NEAR(onBeams[d12] - free[d12], 2 * 0.15 * 144 / 162.2, 1e-3);
}

// A wall panel of the masonry material: the quantity demo's last panel of
// the second storey (material 1, steel class index 6) takes only its 30 cm
// concrete band: 0.30 x 0.30 (its width) x 4 m (L') = 0.36 m3 in the slab row
// and 2 x 0.30 x L of formwork.
TEST_F(DemoQuantityReport, AMasonryPanelTakesItsConcreteBand) {
    Open({"--quantity-members"});
    auto& m = model::Model;
    std::int32_t panel = 0;
    for (std::int32_t r = 1; r <= 30001 && m.BeamTable[r].Number != 0; ++r)
        if (m.BeamTable[r].V15 != 0 && m.BeamTable[r].V16 == 30) panel = r;
    ASSERT_GT(panel, 0);
    const model::BeamEntry& e = m.BeamTable[panel];
    const std::int32_t storey = e.Number / m.BeamDivisor;
    ASSERT_EQ(storey, 2);
    ASSERT_EQ(e.Width, 30);
    virmon::ComputeQuantityTakeoff();
    const virmon::QuantityState with = Quantities;
    m.BeamTable[panel].V16 = 0;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    // A 4 m panel along Y between columns: L' = 4 m.
    EXPECT_NEAR(with.ConcreteQty[1][storey] - Quantities.ConcreteQty[1][storey], 0.30 * 0.30 * 4, 1e-6);
    EXPECT_GT(with.FormworkQty[1][storey] - Quantities.FormworkQty[1][storey], 0);
    // The panel's own bars and wall are not measured.
    EXPECT_EQ(with.ConcreteQty[3][storey], Quantities.ConcreteQty[3][storey]);
}

// The waffle slab of the quantity demo (two-way, ribs 10 cm at 50 cm, 30 cm
// thick, fill code 305: removable pans under a 5 cm topping) over its 5 x 4 m
// bay, the edges on beams set in by their offsets of 0.125 m (the slab
// record's edge values): A = 4.75 x 3.75 = 17.8125 m². Its pans form 4 x
// (0.50 - 0.10) x 0.25 x A / 0.50² = 28.5 m² of rib sides once; pans filled
// with blocks that stay (the load-use file's waffle option) form none.
TEST_F(DemoQuantityReport, WafflePansFormTheirRibSidesOnce) {
    Open({"--quantity-members"});
    auto& m = model::Model;
    std::int32_t waffle = 0;
    for (std::int32_t s = 1; s <= 15001 && m.FloorTable[s].Number != 0; ++s)
        if (m.FloorTable[s].V7 == 10 && m.FloorTable[s].V8 == 50 && m.FloorTable[s].V5 == 0 && m.FloorTable[s].V13 == 305)
            waffle = s;
    ASSERT_GT(waffle, 0);
    ASSERT_EQ(m.FloorTable[waffle].V2, 30);
    const std::int32_t storey = m.FloorTable[waffle].Number / m.SlabDivisor;
    model::LoadUse.LoadUseMode = 0;
    virmon::ComputeQuantityTakeoff();
    const double removable = Quantities.FormworkQty[1][storey];
    model::LoadUse.LoadUseMode = 1;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    model::LoadUse.LoadUseMode = 0;
    EXPECT_NEAR(removable - Quantities.FormworkQty[1][storey], 28.5, 1e-4);
}

// In a retrofit project a panel row of the masonry material takes the
// concrete of its jacket layers, -510: 5 and 10 cm (swapped), (5 + 10) / 100
// x the row depth x L' in the column row. The retrofit demo's first basement
// panel (a 5 m X panel, 50 cm deep row) is given a material of steel class
// index 6: 0.15 x 0.50 x 5 = 0.375 m3.
TEST_F(DemoQuantityReport, AMasonryPanelOfARetrofitProjectTakesItsJacketLayers) {
    Open({"--existing"});
    auto& m = model::Model;
    ASSERT_NE(model::RetrofitProject(m), 0);
    const std::int32_t panel = 1;
    ASSERT_NE(m.BeamTable[panel].V15, 0);
    ASSERT_EQ(m.BeamTable[panel].Depth, 50);
    const std::int32_t storey = m.BeamTable[panel].Number / m.BeamDivisor;
    if (m.MaterialCount < 1) m.MaterialCount = 1;
    m.MaterialTable[1].SteelClass = 6;
    m.BeamTable[panel].MaterialNumber = 1;
    model::RefreshHelperCopies();
    virmon::ComputeQuantityTakeoff();
    const virmon::QuantityState without = Quantities;
    m.BeamTable[panel].V20 = -510;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.ConcreteQty[3][storey] - without.ConcreteQty[3][storey], 0.375, 1e-6);
    EXPECT_EQ(Quantities.ConcreteQty[1][storey], without.ConcreteQty[1][storey]);
}

TEST_F(DemoQuantityReport, SlabsPastRowTenThousandAreMeasured) {
    Open({});
    // The first slab's row copied into every row up to 10,001.
    const model::FloorEntry slab = model::Model.FloorTable[1];
    const int storey = slab.Number / model::Model.SlabDivisor;
    for (long s = 1; s <= 10001; ++s) model::Model.FloorTable[s] = slab;
    model::Model.FloorTable[10002].Number = 0;
    virmon::ComputeQuantityTakeoff();
    const double all = Quantities.ConcreteQty[1][storey];
    model::Model.FloorTable[10001].Number = 0;
    virmon::ComputeQuantityTakeoff();
    const double without = Quantities.ConcreteQty[1][storey];
    EXPECT_GT(without, 0);
    EXPECT_GT(all - without, 0);
}

// The take-off's one change to the model: the slab table keeps the rise a
// shell is measured with, 0 as 60 % and a dome's above 100 as 100 %; a
// vault keeps 150, and every other slab its rib spacing.
TEST_F(DemoQuantityReport, TheTakeoffLeavesTheModelAsReadButTheShellRisesItReplaces) {
    Open({"--ground-outline"});
    std::vector<std::int16_t> rises;
    for (int s = 1; s <= 15001 && model::Model.FloorTable[s].Number != 0; ++s) rises.push_back(model::Model.FloorTable[s].V8);
    ASSERT_GE(rises.size(), 5u);
    const struct {
        std::int16_t shape, rise, kept;
    } shells[] = {{3, 0, 60}, {3, 150, 100}, {5, 150, 150}, {4, 0, 60}, {6, 40, 40}};
    for (std::size_t k = 0; k < std::size(shells); ++k) {
        model::Model.FloorTable[static_cast<long>(k) + 1].V5 = shells[k].shape;
        model::Model.FloorTable[static_cast<long>(k) + 1].V8 = shells[k].rise;
        rises[k] = shells[k].kept;
    }
    virmon::ComputeQuantityTakeoff();
    for (std::size_t s = 0; s < rises.size(); ++s) EXPECT_EQ(model::Model.FloorTable[static_cast<long>(s) + 1].V8, rises[s]) << s + 1;
}

TEST_F(DemoQuantityReport, AReportThatCannotBeWrittenSaysSoAndLeavesWhatWasThere) {
    Open({});
    // ".KSF" is a folder here: the new report cannot take its place.
    const std::string path = model::Paths.ProjectBasePath + ".KSF";
    std::remove(path.c_str());
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    testing_support::WriteFile(path + "/KEEP", "x");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_FALSE(virmon::WriteQuantityReport());
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(testing_support::ReadFile(path + "/KEEP"), "x");
    // Nothing half-written is left beside it.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(model::Paths.DataFolder))
        if (e.path().filename().string().rfind("DEMO.KSF", 0) == 0) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace

// The steel rows of the cost summary take the bar columns by their
// diameters: with a project list of 8, 10, 12, 14, 16 ... mm (not starting
// at 6 mm, so the columns 2 to 4 of the default list are 10 to 14 mm here),
// 1000 kg in column 3 (12 mm) are priced with the 8-12 mm row (1.0 t) and
// 2000 kg in column 4 (14 mm) with the 14-50 mm row (2.0 t); by place,
// column 4 would put 3.0 t in the 8-12 mm row and none in the other.
TEST_F(DemoQuantityReport, TheSteelRowsTakeTheBarColumnsByTheirDiameters) {
    Open({});
    for (int c = 1; c <= 15; ++c) model::Options.BarDiameters[c] = static_cast<float>(2 * c + 6);
    Quantities = virmon::QuantityState{};
    Quantities.BarWeightTable[2][1][3] = 1000;
    Quantities.BarWeightTable[2][1][4] = 2000;
    const std::string text = virmon::QuantityReportText(3);
    const auto rowOf = [&](const std::string& code) {
        const std::size_t at = text.find("\xA1" + code + " \xA1");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    const std::string thin = rowOf("15.160.1003"), thick = rowOf("15.160.1004");
    ASSERT_FALSE(thin.empty()) << text;
    ASSERT_FALSE(thick.empty()) << text;
    EXPECT_NE(thin.find("     1.0 tn "), std::string::npos) << thin;
    EXPECT_NE(thick.find("     2.0 tn "), std::string::npos) << thick;
}

// A wall on a beam with a thickness but no height still opens its thickness
// class: a beam of the plain demo given a 17 cm wall of height 0 makes a
// class of 17 cm with no area (h = 0 gives L x 0.01 x 0 - 0 = 0).
TEST_F(DemoQuantityReport, AWallOfNoHeightOnABeamOpensItsThicknessClass) {
    Open({});
    auto& m = model::Model;
    ASSERT_GE(m.BeamCount, 1);
    m.BeamTable[1].V17 = 17;
    m.BeamTable[1].V18 = 0;
    virmon::ComputeQuantityTakeoff();
    int cls = 0;
    for (int c = 1; c <= 10; ++c)
        if (Quantities.WallAreaQty[c][0] == 17) cls = c;
    ASSERT_GT(cls, 0);
    const long row = m.BeamTable[1].Number / m.BeamDivisor + 1;
    EXPECT_EQ(Quantities.WallAreaQty[cls][row], 0.0);
}

// The ties across the web bars of beams, only at a spacing stored under
// "QuantityBeamTieSpacing": the demo's beams are given two web bars of
// 12 mm; at its table value 0 the beam rows weigh what they weighed before,
// a stored 30 cm adds ties to them.
TEST_F(DemoQuantityReport, WebBarTiesOnlyAtAStoredSpacing) {
    testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    model::LoadNamedSettingsFromStore();
    Open({});
    const auto beamSteel = [] {
        double sum = 0;
        for (long s = 0; s <= model::Model.StoreyCount; ++s)
            for (int c = 0; c <= 15; ++c) sum += Quantities.BarWeightTable[2][s][c];
        return sum;
    };
    virmon::ComputeQuantityTakeoff();
    const double plain = beamSteel();
    using K = model::BeamRebarRecord;
    for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
        K k;
        rt::Get(model::BeamRebarFileNo, j, k);
        k.Set(K::WebBarCount, std::int16_t{2});
        k.Set(K::WebBarDiameter, std::int16_t{12});
        rt::Put(model::BeamRebarFileNo, j, k);
    }
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    const double web = beamSteel();
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "QuantityBeamTieSpacing", "30");
    model::LoadNamedSettingsFromStore();
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    const double tied = beamSteel();
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    EXPECT_GT(web, plain);  // the web bars themselves
    EXPECT_GT(tied, web);   // and their ties at the stored spacing
}

// A confined rectangular column's end spacing is no wider than its
// confinement zone allows before its ties are counted, the record read and
// not changed. The demo's first column, 30 x 30 cm over 3.00 m with no beam
// depth above it, ø14 bars, ø8 ties at 15 cm and a stored end spacing made
// 14 cm: the zone allows whole(30 / 3 + 0.1) = 10 cm (the side over the
// divisor 3; no bar-diameter limit under this code). The confined length z =
// max(30, 50, 300 / 6) = 50 cm. Unconfined: E = whole(100 / 14) + 0 + 1 = 8,
// M = whole((300 - 14 x 8) / 15) = 12, 20 ties; confined at 10 cm: E =
// whole(100 / 10) + 1 = 11, M = whole((300 - 110) / 15) = 12, 23 ties: 3
// more of 2 x 8 + 2 x (30 + 30 - 4 x 1.5) = 124 cm, 3 x 1.24 x 64 / 162.2 =
// 1.4678 kg.
TEST_F(DemoQuantityReport, AConfinedColumnsEndTiesAtMostItsZonesSpacing) {
    Open({});
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    auto& m = model::Model;
    const std::int32_t column = 1;
    VM v;
    rt::Get(model::ColumnFileNo, column, v);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor);
    ASSERT_EQ(m.NodeTable[position].Kind, 1);
    ASSERT_EQ(m.ColumnTable[column].V32, 0);
    ASSERT_EQ(m.ColumnTable[column].SizeX, 30);
    ASSERT_EQ(m.ColumnTable[column].SizeY, 30);
    ASSERT_EQ(m.ColumnTable[column].V22 - m.ColumnTable[column].V23, 3.0f);
    ASSERT_EQ(engineering::ColumnTopBeamDepth(v), 0.0);
    ASSERT_EQ(bars.Get(VR::TieDiameter), 8);
    ASSERT_EQ(bars.Get(VR::TieSpacing), 15);
    ASSERT_EQ(bars.Get(VR::ExtraLegsX), 0);
    ASSERT_EQ(bars.Get(VR::ExtraLegsY), 0);
    ASSERT_EQ(virmon::ColumnRun.Ties.Cover, 3.0);
    ASSERT_EQ(virmon::ColumnRun.Ties.ModernSeismicCode, 0);
    ASSERT_EQ(virmon::ColumnRun.Ties.ConfinedSpacingSideDivisor, 3.0);
    bars.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(14));
    rt::Put(model::VerticalRebarFileNo, column, bars);
    const std::int32_t storey = m.ColumnTable[column].Number / m.ColumnDivisor;
    const int slot = virmon::QuantityDiameterSlot(8);
    virmon::ComputeQuantityTakeoff();
    const double plain = Quantities.BarWeightTable[3][storey][slot];
    m.ColumnTable[column].V32 = 1;
    Quantities = virmon::QuantityState{};
    virmon::ComputeQuantityTakeoff();
    EXPECT_NEAR(Quantities.BarWeightTable[3][storey][slot] - plain, 3 * 1.24 * 64 / 162.2, 1e-6);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    EXPECT_EQ(bars.Get(VR::TieSpacingConfined), 14);
}

// A node of section kind 0 holds a rectangular column, as kind 1 does: its
// main bars are a face pair's count doubled, it takes the web bars and the
// confinement limit of the end ties. Demo column 1 (node 1, C101): 30 x 30,
// 3 x 14 mm a face pair, 3.00 m under C201 (no beam depth, upper clear
// 3.00 m, so the bar part is 2/3 x 3 + 3/3 = 3.00 m either way), code index
// 5, so the lap is 1.5 x 14 x 0.12 x (4200 / 1.15) / (1.1 x sqrt(250) / 1.5)
// / 1000 = 1.5 x 14 x 0.037797 = 0.7937 m (above the 40 diameters' 0.56 m):
// 6 bars x 3.7937 m x 196 / 162.2 = 27.505 kg (a kind-0 column counted as a
// single face pair got half of it). Confined with the record's end spacing
// 14 cm, its ties are 1.4678 kg more, as in the test above.
TEST_F(DemoQuantityReport, AColumnOnANodeOfKindZeroIsARectangle) {
    Open({});
    using VR = model::VerticalRebarRecord;
    auto& m = model::Model;
    const std::int32_t column = 1;
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor);
    ASSERT_EQ(position, 1);
    ASSERT_EQ(m.NodeTable[position].Kind, 1);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    ASSERT_EQ(m.ColumnTable[column].LapOptions, 0);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    ASSERT_EQ(bars.Get(VR::MainBarCount), 3);
    ASSERT_EQ(bars.Get(VR::MainBarDiameter), 14);
    bars.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(14));
    rt::Put(model::VerticalRebarFileNo, column, bars);
    const std::int32_t storey = m.ColumnTable[column].Number / m.ColumnDivisor;
    const int main = virmon::QuantityDiameterSlot(14), tie = virmon::QuantityDiameterSlot(8);
    const auto run = [&](std::int32_t kind, std::int16_t count, std::int32_t confined) {
        m.NodeTable[position].Kind = kind;
        m.ColumnTable[column].V32 = confined;
        bars.Set(VR::MainBarCount, count);
        rt::Put(model::VerticalRebarFileNo, column, bars);
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return Quantities.BarWeightTable;
    };
    // The starter bars of its footing too.
    const auto starters = [&](std::int32_t kind) {
        run(kind, 3, 0);
        return Quantities.FoundationBarWeights;
    };
    {
        const auto one = starters(1), zero = starters(0);
        for (int k = 0; k <= 15; ++k) EXPECT_DOUBLE_EQ(zero[k], one[k]) << "starter bars " << k;
    }
    for (const std::int32_t kind : {1, 0}) {
        const auto all = run(kind, 3, 0);
        const auto none = run(kind, 0, 0);
        EXPECT_NEAR(all[3][storey][main] - none[3][storey][main], 6 * 3.7937 * 196 / 162.2, 1e-3) << kind;
        const auto confined = run(kind, 3, 1);
        EXPECT_NEAR(confined[3][storey][tie] - all[3][storey][tie], 3 * 1.24 * 64 / 162.2, 1e-6) << kind;
    }
    // The whole column row of every storey as with kind 1 (the node holds
    // C101, C201 and C301).
    const auto one = run(1, 3, 0);
    const auto zero = run(0, 3, 0);
    for (int s = 0; s <= 3; ++s)
        for (int k = 0; k <= 15; ++k) EXPECT_DOUBLE_EQ(zero[3][s][k], one[3][s][k]) << s << " " << k;
}

// A storey name with leading blanks: the reinforcement table and the wall
// table label their storey rows with the name less its leading blanks,
// left in 10 and in 11 characters: "  ZEMIN" gives "ZEMIN" and 5 blanks
// before the kind of the row, and "ZEMIN" and 6 blanks before the wall
// table's first bar (not "  ZEMIN   " and "  ZEMIN    "). The concrete
// table takes off only the trailing blanks: "  ZEMIN kat Kolon " in 20.
TEST_F(DemoQuantityReport, TheStoreyRowsLabelTheStoreyNameWithoutItsLeadingBlanks) {
    Open({});
    model::Model.StoreyTable[1].Label = "  ZEMIN";
    const std::string text = Report();
    ASSERT_FALSE(virmon::WallTableText().empty());
    EXPECT_NE(text.find("\xA1 1> ZEMIN     Kolon  \xA1"), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1 1> ZEMIN      \xA1"), std::string::npos) << text;
    EXPECT_EQ(text.find("  ZEMIN   Kolon  \xA1"), std::string::npos) << text;
    EXPECT_EQ(text.find("  ZEMIN    \xA1"), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1 1>   ZEMIN kat Kolon \xA1"), std::string::npos) << text;
}
