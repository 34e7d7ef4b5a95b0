// The circular and polygon columns of the demo project: the flag's model
// entries read back the way the viewer and the printing program read them
// (the polygon column as the copy after the plain columns, on a node of
// kind 3; the circle on a node of kind 2), the bars of ".PMX" at the
// positions worked out by hand, and nothing else the generator writes moves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace model;

// The bars of member `member` in ".PMX", each line expanded from its B end
// to its A end as the readers do, rounded to 0.1 cm.
std::multiset<std::pair<long, long>> BarsOf(const std::string& pmx, int member, int& lines) {
    std::multiset<std::pair<long, long>> bars;
    lines = 0;
    for (std::size_t at = 0; at + PmxRecord::Size <= pmx.size(); at += PmxRecord::Size) {
        PmxRecord r;
        std::memcpy(r.data(), pmx.data() + at, PmxRecord::Size);
        if (r.Get(PmxRecord::Member) != member) continue;
        ++lines;
        const int n = r.Get(PmxRecord::BarCount);
        const double ax = r.Get(PmxRecord::AX), ay = r.Get(PmxRecord::AY), bx = r.Get(PmxRecord::BX), by = r.Get(PmxRecord::BY);
        for (int j = 0; j < n; ++j) {
            const double t = n < 2 ? 0 : static_cast<double>(j) / (n - 1);
            bars.insert({std::lround((bx + t * (ax - bx)) * 10), std::lround((by + t * (ay - by)) * 10)});
        }
    }
    return bars;
}

class DemoPolygonColumns : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder dir;
};

TEST_F(DemoPolygonColumns, TheColumnsReadBackAsTheReadersReadThem) {
    BuildingSpec spec;
    spec.polygonColumns = true;
    const DemoResult r = WriteDemoProject(dir.File("poly"), spec);
    ASSERT_TRUE(r.ok) << r.message;
    const DemoBuilding b = BuildDemoBuilding(spec);
    const int nc = b.ColumnCount();
    ResetProjectModel();
    ReadProjectTextFile(r.projectPath);
    ASSERT_TRUE(Model.ProjectTextComplete);

    // The polygon column: the reader's copy after the plain columns.
    EXPECT_EQ(Model.ColumnCount, nc - 1);
    EXPECT_EQ(Model.PolygonColumnCount, 1);
    EXPECT_EQ(Model.ColumnTotal, nc);
    const PolygonColumnEntry& p = Model.PolygonColumnTable[1];
    EXPECT_EQ(Model.ColumnTable[nc].Number, p.Number);
    const int top = spec.storeys;
    EXPECT_EQ(p.Number / Model.ColumnDivisor, top);
    const int polyNode = p.Number % Model.ColumnDivisor;
    EXPECT_EQ(Model.NodeTable[polyNode].Kind, 3);
    // At the place of the building's back right corner.
    const int corner = b.NodeIndex(spec.baysX, spec.baysY);
    EXPECT_EQ(Model.NodeTable[polyNode].XAxisId, Model.NodeTable[corner].XAxisId);
    EXPECT_EQ(Model.NodeTable[polyNode].YAxisId, Model.NodeTable[corner].YAxisId);
    EXPECT_EQ(Model.NodeTable[corner].Kind, 1);  // the columns below stay rectangular
    common::LoadElementPolygon(p.OutlineTag);
    ASSERT_EQ(common::WorkPolygon.WorkPolygonCount, PolygonColumnCorners + 1);
    float area = 0, ix = 0, iy = 0, ixy = 0;
    common::PolygonAreaCentroid(area, ix, iy, ixy);
    EXPECT_FLOAT_EQ(area, 2700);

    // The circular column.
    const ColumnEntry& c = Model.ColumnTable[nc - 1];
    EXPECT_EQ(c.Number / Model.ColumnDivisor, top);
    EXPECT_EQ(Model.NodeTable[c.Number % Model.ColumnDivisor].Kind, 2);
    EXPECT_EQ(c.SizeX, CircularColumnDiameter(b));
    EXPECT_EQ(c.SizeY, c.SizeX);

    // Bars: the L's 16 bars 4 cm inside its edges, each once; the ring's 8
    // bars at D/2 - 4.
    const std::string pmx = ReadBytes(r.basePath + ".PMX");
    int lines = 0;
    const auto l = BarsOf(pmx, nc, lines);
    EXPECT_EQ(lines, PolygonColumnCorners);
    const std::multiset<std::pair<long, long>> expected = {
        {110, 110},  {-20, 110},  {-150, 110}, {-280, 110}, {-410, 110}, {-410, 0},   {-410, -110}, {-260, -110},
        {-110, -110}, {-110, -260}, {-110, -410}, {0, -410}, {110, -410}, {110, -280}, {110, -150}, {110, -20}};
    EXPECT_EQ(l, expected);
    const auto ring = BarsOf(pmx, nc - 1, lines);
    EXPECT_EQ(ring.size(), 8u);
    for (const auto& [x, y] : ring) EXPECT_NEAR(std::hypot(x / 10.0, y / 10.0), CircularColumnDiameter(b) / 2.0 - 4, 0.11);
    const auto smx = ReadBytes(r.basePath + ".SMX");
    VerticalRebarRecord poly;
    std::memcpy(poly.data(), smx.data() + (nc - 1) * VerticalRebarRecord::Size, VerticalRebarRecord::Size);
    EXPECT_EQ(poly.Get(VerticalRebarRecord::MainBarCount), 16);
}

// Only the project text, the two columns' bars (".SMX", ".PMX") change.
TEST_F(DemoPolygonColumns, NothingElseMoves) {
    BuildingSpec spec;
    ASSERT_TRUE(WriteDemoProject(dir.File("plain"), spec).ok);
    spec.polygonColumns = true;
    ASSERT_TRUE(WriteDemoProject(dir.File("poly"), spec).ok);
    std::set<std::string> changed;
    for (const auto& f : fs::directory_iterator(dir.File("plain"))) {
        const std::string name = f.path().filename().string();
        if (testing_support::ReadFile(f.path()) != testing_support::ReadFile(dir.File("poly/" + name))) changed.insert(name);
    }
    EXPECT_EQ(changed, (std::set<std::string>{"DEMO.ZO4", "DEMO.SMX", "DEMO.PMX", "DEMO.COL"}));
    const DemoBuilding b = BuildDemoBuilding(spec);
    // In ".COL" only the polygon column's own record (its finite-element pieces).
    const std::string plainCol = ReadBytes(dir.File("plain/DEMO.COL")), polyCol = ReadBytes(dir.File("poly/DEMO.COL"));
    ASSERT_EQ(plainCol.size(), polyCol.size());
    const std::size_t own = static_cast<std::size_t>(b.ColumnCount() - 1) * model::VerticalMemberRecord::Size;
    EXPECT_EQ(plainCol.substr(0, own), polyCol.substr(0, own));
    int lines = 0;
    const std::string plain = ReadBytes(dir.File("plain/DEMO.PMX")), poly = ReadBytes(dir.File("poly/DEMO.PMX"));
    for (int k = 1; k <= b.ColumnCount() - 2; ++k) EXPECT_EQ(BarsOf(plain, k, lines), BarsOf(poly, k, lines)) << k;
}

}  // namespace
}  // namespace demo
