// The column ties of the demo project: web bars, inner hoops or a diamond
// tie by column size, cross-tie counts and confinement demands, as the
// viewer reads them, and only ".SMX", ".COL" and the options move.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

template <typename R>
R RecordOf(const std::string& bytes, std::size_t n) {
    R r;
    std::memcpy(r.data(), bytes.data() + (n - 1) * R::Size, R::Size);
    return r;
}

class DemoColumnTies : public ::testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder dir;
};

TEST_F(DemoColumnTies, HoopsDiamondsAndCrossTiesByColumnSize) {
    BuildingSpec spec;
    spec.storeys = 8;  // lower columns of 40 cm and more
    spec.columnTies = true;
    ASSERT_TRUE(WriteDemoProject(dir.File("ties"), spec).ok);
    const DemoBuilding b = BuildDemoBuilding(spec);
    const std::string smx = ReadBytes(dir.File("ties/DEMO.SMX")), col = ReadBytes(dir.File("ties/DEMO.COL"));
    std::set<int> patterns;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const VR r = RecordOf<VR>(smx, static_cast<std::size_t>(k));
        const int size = b.columns[static_cast<std::size_t>(k)].size, n = r.Get(VR::MainBarCount);
        const int pattern = r.Get(VR::TiePattern);
        patterns.insert(pattern);
        EXPECT_EQ(pattern, size >= 50 ? 2 : size >= 40 ? 3 : 0) << k;
        EXPECT_EQ(r.Get(VR::TieLegCode), pattern == 2 ? 11 : pattern == 3 ? 1 : 0) << k;
        EXPECT_EQ(r.Get(VR::WebBarCount), std::max(n - 2, 0)) << k;
        EXPECT_EQ(r.Get(VR::WebBarCode), r.Get(VR::MainBarDiameter)) << k;
        EXPECT_EQ(r.Get(VR::LayoutSide), 1) << k;
        // The free bars of a face between its hoop corners, one cross-tie for two.
        const int free = std::max(n - 2 - (pattern == 2 ? 2 : 0), 0);
        EXPECT_EQ(r.Get(VR::ExtraLegsX), (free + 1) / 2) << k;
        EXPECT_FLOAT_EQ(RecordOf<VM>(col, static_cast<std::size_t>(k)).Get(VM::TieAreaDemand), k % 2 == 0 ? 0.004f : 0.f);
    }
    // The demo's sizes reach all three arrangements.
    EXPECT_EQ(patterns.size(), 3u);
}

TEST_F(DemoColumnTies, OnlyTheColumnRecordsMove) {
    BuildingSpec spec;
    ASSERT_TRUE(WriteDemoProject(dir.File("plain"), spec).ok);
    spec.columnTies = true;
    ASSERT_TRUE(WriteDemoProject(dir.File("ties"), spec).ok);
    std::set<std::string> changed;
    for (const auto& f : fs::directory_iterator(dir.File("plain"))) {
        const std::string name = f.path().filename().string();
        if (testing_support::ReadFile(f.path()) != testing_support::ReadFile(dir.File("ties/" + name))) changed.insert(name);
    }
    std::set<std::string> expected{"DEMO.SMX", "DEMO.COL"};
    if (fs::exists(dir.File("plain/DEMO.OPS"))) expected.insert("DEMO.OPS");
    EXPECT_EQ(changed, expected);
}

}  // namespace
}  // namespace demo
