// Gross and bar areas of a panel's end column, and the design shear of a
// panel, worked by hand.

#include "virmon/wall/panel_rebar_areas.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/results/med_file_bytes.h"
#include "model/results/pmx_index.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/wall/panel_design_shear.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class PanelRebarAreasTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::ExistingRebar = model::ExistingRebarState{};
        model::ResultFiles = model::ResultFileState{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::Paths = model::ProjectPaths{};
        model::ClearStartupLog();
        model::Model.ColumnDivisor = 1000;
        model::Model.ColumnCount = 3;
        common::WorkPolygon = common::WorkPolygonState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
    // Column c at plan position p of kind k, b x h; its bars put in the
    // column buffer as the existing-bar read leaves them (no ".MED" here,
    // so the read changes nothing).
    void Column(int c, int p, int kind, int b, int h, int ne, int de, int nw, int dw) {
        model::Model.ColumnTable[c].Number = 1000 + p;
        model::Model.ColumnTable[c].SizeX = static_cast<std::int16_t>(b);
        model::Model.ColumnTable[c].SizeY = static_cast<std::int16_t>(h);
        model::Model.NodeTable[p].Kind = kind;
        VR& r = model::WorkBuffers.Rebar[1];
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(ne));
        r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(de));
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(nw));
        r.Set(VR::WebBarCode, static_cast<std::int16_t>(dw));
    }
};

struct AreaCase {
    const char* name;
    int kind, b, h, ne, de, nw, dw;
    double As, Ac;
};

TEST_F(PanelRebarAreasTest, RectangularCircularAndMeshSections) {
    auto& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshSpacing1 = 150;  // mm
    mesh.MeshDiameter1 = 6;
    mesh.BarsPerPlace1 = 2;
    const AreaCase cases[] = {
        {"30x60, 3 of 16 and 2 of 14", 1, 30, 60, 3, 16, 2, 14, 18.212, 1800},
        // Kind 0 is a rectangle too (as a circle it would give 3 x 0.00785 x
        // 256 = 6.0288 and 30 x 3.14 x 30 / 4 = 706.5).
        {"kind 0 30x60, 3 of 16 and 2 of 14", 0, 30, 60, 3, 16, 2, 14, 18.212, 1800},
        {"circle 50, 8 of 20, side bars left out", 2, 50, 50, 8, 20, 4, 14, 25.12, 1962.5},
        // 10000 is a diameter, not a mesh.
        {"side diameter 10000", 1, 30, 60, 0, 0, 1, 10000, 2 * 0.00785 * 1e8, 1800},
        // Mesh 1 over the longer side 60: Int(60 / 15) x 2 = 8 wires of 6 mm.
        {"mesh 10001", 1, 30, 60, 2, 16, 1, 10001, 2 * 0.00785 * (2 * 256 + 8 * 36), 1800},
        {"no bars", 1, 25, 25, 0, 0, 0, 0, 0, 625},
    };
    for (const AreaCase& c : cases) {
        Column(2, 7, c.kind, c.b, c.h, c.ne, c.de, c.nw, c.dw);
        double Ac = -1, As = -1;
        PanelRebarAreas(2, Ac, As, 1);
        EXPECT_NEAR(As, c.As, 1e-6 * std::max(1.0, c.As)) << c.name;
        EXPECT_NEAR(Ac, c.Ac, 1e-9) << c.name;
    }
}

// The project's loss is the wall loss for a member whose column-table wall
// flag (the wall direction that the start-up's member pass copies from its
// record) is set, the column loss otherwise (for the existing bars): 30 x 60
// with 3 of 16 and 2 of 14 has 18.212 cm²; a column loss of 20 % gives
// 0.8 x 18.212 = 14.5696, a wall loss of 10 % 0.9 x 18.212 = 16.3908. The
// project text's column value 14 (a quantity take-off's wall type) does not
// choose the loss.
TEST_F(PanelRebarAreasTest, TheLossOfWallsAndColumns) {
    model::Model.Setting6_6 = 20;
    model::Model.Setting12_7 = 10;
    const struct {
        const char* name;
        int wallFlag, textValue14, existing;
        double As;
    } cases[] = {
        {"existing column", 0, 0, 1, 14.5696},
        {"existing wall piece in X", 1, 0, 1, 16.3908},
        {"existing wall piece in Y", 2, 0, 1, 16.3908},
        {"a column with a take-off wall type", 0, 2, 1, 14.5696},
    };
    for (const auto& c : cases) {
        Column(2, 7, 1, 30, 60, 3, 16, 2, 14);
        model::PreparedMembers.Columns[2].WallDirection = static_cast<std::int16_t>(c.wallFlag);
        model::Model.ColumnTable[2].V14 = static_cast<std::int16_t>(c.textValue14);
        double Ac = 0, As = 0;
        PanelRebarAreas(2, Ac, As, c.existing);
        EXPECT_NEAR(As, c.As, 1e-9) << c.name;
    }
}

// The survey's corrosion loss multiplies the project's loss for existing
// bars; designed bars (read from ".SMX") take neither. 30 x 60 with 3 of 16
// and 2 of 14: 2 x 0.00785 x (3 x 256 + 2 x 196) = 18.212 cm². A column loss
// of 20 % and a corrosion of 10 %: f = 0.8 x 0.9 = 0.72, As = 13.11264.
TEST_F(PanelRebarAreasTest, CorrosionOfExistingBarsAndNoLossOnDesignedBars) {
    model::Model.Setting6_6 = 20;
    model::Model.Setting12_7 = 10;
    model::Model.ColumnTotal = 3;
    // The survey of column 2 (key 10002): 3 of 16, 2 of 14, tie 8 mm, and
    // 10 % corrosion over a tie spacing of 15 (10 x 100 + 15).
    dir.Write("P.MED", model::test::MedFileBytes({{10002, 0, 16, 3, 14, 2, 0, 8, 1015}}));
    rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
    model::LinkExistingRebarFile();
    model::ResultFiles.ExistingRebarMode = 1;
    // The design's bars of column 2 in ".SMX"; the column buffer holds none.
    VR designed;
    designed.Set(VR::MainBarCount, std::int16_t{3});
    designed.Set(VR::MainBarDiameter, std::int16_t{16});
    designed.Set(VR::WebBarCount, std::int16_t{2});
    designed.Set(VR::WebBarCode, std::int16_t{14});
    dir.Write("P.SMX", std::string());
    rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, VR::Size);
    rt::Put(model::VerticalRebarFileNo, 2, designed);
    const struct {
        const char* name;
        int existing;
        double As;
    } cases[] = {
        {"existing bars with corrosion", 1, 13.11264},
        {"designed bars: no loss, no corrosion", 0, 18.212},
    };
    for (const auto& c : cases) {
        Column(2, 7, 1, 30, 60, 0, 0, 0, 0);
        double Ac = 0, As = 0;
        PanelRebarAreas(2, Ac, As, c.existing);
        EXPECT_NEAR(As, c.As, 1e-9) << c.name;
        EXPECT_EQ(Ac, 1800) << c.name;
    }
    EXPECT_EQ(model::ExistingRebar.CorrosionPercent, 0);
    rt::Files.CloseAll();
}

TEST_F(PanelRebarAreasTest, ExistingPolygonBarLinesByDiameterClass) {
    // A 40 x 40 square polygon column (column table entry 4 = polygon 1).
    model::Model.ColumnTable[4].Number = 1009;
    model::Model.NodeTable[9].Kind = 3;
    model::Model.PolygonColumnTable[1].OutlineTag = 0;  // no stored outline: the test puts it in place
    // Its survey (wall 1, the first vertical entry after the columns): the
    // bar groups read from ".MED", as the existing-bar read leaves them.
    auto& ex = model::ExistingRebar;
    model::Model.ColumnTotal = 4;
    const int lines[][2] = {{0, 4}, {16, 4}, {5, 10}, {20, 0}, {32, 2}, {50, 2}, {7, 1}};
    std::vector<model::test::MedValues> survey = {{20001, 0, 8, 20, 0, 0, 0, 0, 0}};
    for (int j = 1; j <= 7; ++j) survey.push_back({20001, j, 1, lines[j - 1][0], lines[j - 1][1], 0, 0, 0, 0});
    dir.Write("P.MED", model::test::MedFileBytes(survey));
    rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
    model::LinkExistingRebarFile();
    double Ac = 0, As = 0;
    PanelRebarAreas(4, Ac, As, 1);
    // 4 of 12 (diameter 0), 4 of 16, 1 of 7 mm in class 2 (8 mm); 5 mm and
    // none-bar lines skipped; 32 mm (class 14) adds nothing; 50 mm has no class.
    EXPECT_NEAR(As, 0.00785 * (4 * 144 + 4 * 256 + 64), 1e-9);
    EXPECT_EQ(ex.WallGroups[1].Diameter, 12);
    EXPECT_EQ(Ac, 0);  // an empty outline
    ASSERT_FALSE(model::PendingStartupLog().empty());
    EXPECT_NE(model::PendingStartupLog().back().find("DIAMETER 50"), std::string::npos);
    EXPECT_NE(model::PendingStartupLog().back().find("LINE 6"), std::string::npos);
    rt::Files.CloseAll();
}

// An L-shaped polygon column, outline 101 in the point list: (10,10)
// (70,10) (70,30) (30,30) (30,70) (10,70), closed by the load to n = 7
// points (off the origin, so that every term of the shoelace sum counts).
// Its area is 60 x 20 + 20 x 40 = 2000 cm². Its survey has
// three lines of one, four and one bar; a line of one bar is moved to a
// corner of the cover outline: line 1 to corner n - 1 = 6, line 3 to corner
// 3 - 1 = 2; the line of four keeps its start. As = 0.00785 x (16² + 4 x
// 12² + 20²) = 0.00785 x 1232 = 9.6712 cm².
TEST_F(PanelRebarAreasTest, AnLShapedPolygonAndItsSingleBarCorners) {
    model::Model.ColumnTable[4].Number = 1009;
    model::Model.NodeTable[9].Kind = 3;
    model::Model.PolygonColumnTable[1].OutlineTag = 101;
    auto& points = common::PolygonSections.PolygonPointList;
    const float outline[][2] = {{10, 10}, {70, 10}, {70, 30}, {30, 30}, {30, 70}, {10, 70}};
    for (int i = 1; i <= 6; ++i) points[i] = {outline[i - 1][0], outline[i - 1][1], 101};
    points[7] = points[8] = common::PolygonPoint{};
    for (int k = 0; k <= 8; ++k) {
        SectionGeometry.CoverPolygonX[k] = static_cast<float>(100 + k);
        SectionGeometry.CoverPolygonY[k] = static_cast<float>(200 + k);
    }
    model::Model.ColumnTotal = 4;
    std::vector<model::test::MedValues> survey = {{20001, 0, 8, 20, 0, 0, 0, 0, 0}};
    // Per line: diameter, bars, then its end and start points in mm.
    survey.push_back({20001, 1, 1, 16, 1, 0, 0, 50, 50});
    survey.push_back({20001, 2, 1, 12, 4, 0, 0, 70, 90});
    survey.push_back({20001, 3, 1, 20, 1, 0, 0, 50, 50});
    dir.Write("P.MED", model::test::MedFileBytes(survey));
    rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
    model::LinkExistingRebarFile();
    double Ac = 0, As = 0;
    PanelRebarAreas(4, Ac, As, 1);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 7);
    EXPECT_NEAR(Ac, 2000, 1e-3);
    EXPECT_NEAR(As, 9.6712, 1e-9);
    const auto& g = model::ExistingRebar.WallGroups;
    EXPECT_EQ(g[1].StartX, 106);
    EXPECT_EQ(g[1].StartY, 206);
    EXPECT_NEAR(g[2].StartX, 7, 1e-6);
    EXPECT_NEAR(g[2].StartY, 9, 1e-6);
    EXPECT_EQ(g[3].StartX, 102);
    EXPECT_EQ(g[3].StartY, 202);
    rt::Files.CloseAll();
    SectionGeometry = SectionGeometryState{};
    common::PolygonSections = common::PolygonSectionState{};
}

// A polygon column's designed bars are its bar lines in ".PMX", counted by
// the bar list's classes (6, 8, 10, ... mm), without the project's loss:
// 4 of 16, 2 of 20 and a line of diameter 0 taken as 12 mm with 2 bars; a
// line without bars adds nothing. As = 0.00785 x (4 x 256 + 2 x 400 + 2 x
// 144) = 0.00785 x 2112 = 16.5792 cm² (a 20 % loss would give 13.2634).
TEST_F(PanelRebarAreasTest, DesignedPolygonBarLinesWithoutLoss) {
    model::Model.Setting6_6 = 20;
    model::Model.Setting12_7 = 20;
    model::Options = model::OptionsState{};
    model::Model.ColumnTable[4].Number = 1009;
    model::Model.NodeTable[9].Kind = 3;
    model::Model.PolygonColumnTable[1].OutlineTag = 0;
    model::Model.ColumnTotal = 4;
    model::InvalidatePmxIndex();
    rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, 35);
    const struct {
        std::int16_t member, code, diameter, bars;
    } lines[] = {{4, 1, 16, 4}, {3, 1, 25, 9}, {4, 2, 20, 2}, {4, 3, 0, 2}, {4, 4, 10, 0}};
    long long n = 0;
    for (const auto& l : lines) {
        model::PmxRecord r;
        r.Set(model::PmxRecord::Member, l.member);
        r.Set(model::PmxRecord::LineCode, l.code);
        r.Set(model::PmxRecord::Diameter, l.diameter);
        r.Set(model::PmxRecord::BarCount, l.bars);
        r.Set(model::PmxRecord::AX, 0.0f);
        r.Set(model::PmxRecord::AY, 0.0f);
        r.Set(model::PmxRecord::BX, 10.0f * static_cast<float>(++n));
        r.Set(model::PmxRecord::BY, 0.0f);
        rt::Put(model::PmxFileNo, n, r);
    }
    double Ac = -1, As = -1;
    PanelRebarAreas(4, Ac, As, 0);
    EXPECT_NEAR(As, 16.5792, 1e-9);
    EXPECT_EQ(Ac, 0);  // an empty outline
    rt::Files.CloseAll();
    model::InvalidatePmxIndex();
}

TEST_F(PanelRebarAreasTest, DiameterClasses) {
    EXPECT_EQ(BarDiameterClass(6), 1);
    EXPECT_EQ(BarDiameterClass(7), 2);   // 1.5 to even
    EXPECT_EQ(BarDiameterClass(9), 2);   // 2.5 to even
    EXPECT_EQ(BarDiameterClass(11), 4);
    EXPECT_EQ(BarDiameterClass(13), 4);
    EXPECT_EQ(BarDiameterClass(30), 13);
    EXPECT_EQ(BarDiameterClass(44), 20);
    EXPECT_EQ(BarDiameterClass(46), 0);
    EXPECT_EQ(BarDiameterClass(2), 0);
}

class PanelDesignShearTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        common::Materials = common::MaterialState{};
        model::CodeTables = model::CodeTableState{};
        common::Materials.BehaviourFactorX = 2;
        common::Materials.BehaviourFactorY = 4;
    }
    static void Combination(int i, float g, float q, float h, float e, float w, float z) {
        auto& t = model::CodeTables.LoadFactorTable[i];
        t[1] = g, t[2] = q, t[3] = h, t[4] = e, t[5] = w, t[6] = z;
        model::CodeTables.CodeRowCount = std::max(model::CodeTables.CodeRowCount, i);
    }
    VM wall;
};

struct ShearCase {
    const char* name;
    std::vector<std::pair<int, float>> slots;
    double expected;
};

TEST_F(PanelDesignShearTest, GroupsAndCombinations) {
    Combination(1, 1, 1, 0, 1, 0, 0);
    const ShearCase cases[] = {
        {"live 5 and -7 takes -7", {{2, 5}, {3, -7}}, -7},
        {"live 7 and -7 takes the first", {{2, 7}, {3, -7}}, 7},
        {"time history over R = 2", {{21, -10}}, 5},
        {"seismic magnitude, sign of the better row", {{1, -1}, {10, -3}}, -4},
        {"equal magnitudes keep the first", {{9, 3}}, 3},
    };
    for (const ShearCase& c : cases) {
        wall = VM{};
        for (const auto& [slot, v] : c.slots) wall.Set(VM::ShearX, slot, v);
        EXPECT_DOUBLE_EQ(PanelDesignShear(wall, 1, 1), c.expected) << c.name;
    }
}

TEST_F(PanelDesignShearTest, DirectionsFactorsAndWind) {
    Combination(1, 1.4f, 1.6f, 0, 0, 0, 0);
    Combination(2, 1, 1, 1, 0, 1, 1);
    wall.Set(VM::ShearY, 1, 2);
    wall.Set(VM::ShearY, 8, 1);
    wall.Set(VM::ShearY, 14, -3);
    wall.Set(VM::ShearY, 15, 0.5f);
    wall.Set(VM::ShearY, 22, 40);  // / R of Y = 4 gives 10
    // Combination 2: base 2 + 1 + 0.5 = 3.5, ±0 E, ±3 W: 6.5; combination 1 gives 2.8.
    EXPECT_NEAR(PanelDesignShear(wall, 1, 2), 6.5, 1e-6);
    EXPECT_EQ(PanelDesignShear(wall, 1, 1), 0);
    EXPECT_EQ(PanelDesignShear(wall, 1, 3), 0);
    EXPECT_EQ(PanelDesignShear(wall, 1, 0), 0);
    // The member's own R when members may carry one: 40 / 8 = 5 enters E.
    Combination(3, 0, 0, 0, 1, 0, 0);
    common::Materials.MemberBehaviourMode = 1;
    model::Model.BeamTable[1].BehaviourFactor = 8;
    EXPECT_NEAR(PanelDesignShear(wall, 1, 2), 6.5, 1e-6);
    model::Model.BeamTable[1].BehaviourFactor = 2;  // 20 > 6.5
    EXPECT_NEAR(PanelDesignShear(wall, 1, 2), 20, 1e-6);
    model::CodeTables.CodeRowCount = 0;
    EXPECT_EQ(PanelDesignShear(wall, 1, 2), 0);
}

}  // namespace
}  // namespace virmon
