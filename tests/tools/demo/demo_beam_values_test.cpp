// The demo's own beam design values: the "--beam-values" list of the
// generator, and the project files that carry them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

// Value k (1-based) of line L (1-based) of an options file's text.
std::string OptionValue(const std::string& text, int line, int k) {
    std::size_t at = 0;
    for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
    std::string row = text.substr(at, text.find('\n', at) - at);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::size_t from = 0;
    for (int i = 1; i < k; ++i) from = row.find(',', from) + 1;
    return row.substr(from, row.find(',', from) - from);
}

TEST(DemoBeamValues, ListItemsSetTheirFields) {
    BuildingSpec s;
    ASSERT_TRUE(ParseBeamValues("zone=0.3,working-stress,dead=1.2,thermal=15", s));
    EXPECT_EQ(s.zoneCoefficient, 0.3);
    EXPECT_TRUE(s.workingStress);
    EXPECT_EQ(s.firstDeadFactor, 1.2);
    EXPECT_EQ(s.thermalChange, 15);
    BuildingSpec z;
    ASSERT_TRUE(ParseBeamValues("zone=0", z));
    EXPECT_EQ(z.zoneCoefficient, 0);
    // Options are no beam values: they go in with "--option L.k=value".
    for (const char* bad : {"zone", "dead=x", "dead=-1", "unknown=1", "thermal=2C", "cover=5"}) {
        BuildingSpec b;
        EXPECT_FALSE(ParseBeamValues(bad, b)) << bad;
    }
}

TEST(DemoBeamValues, TheProjectFilesCarryThem) {
    testing_support::TempFolder dir;
    const std::string program = dir.File("program"), data = dir.File("data");
    ASSERT_TRUE(WriteProgramFolder(program, data, DefaultDataSource()).ok);
    BuildingSpec s;
    s.optionValues = "10.1=5 20.2=1 23.8=60 25.7=128";
    s.firstDeadFactor = 1.2;
    s.workingStress = true;
    s.zoneCoefficient = 0.3;
    ASSERT_TRUE(WriteDemoProject(data, s, "DEMO.ZO4", program + "/ZOVCARD.OPS").ok);
    const std::string ops = ReadBytes(data + "/DEMO.OPS");
    EXPECT_EQ(OptionValue(ops, 10, 1), "5");
    EXPECT_EQ(OptionValue(ops, 20, 2), "1");
    EXPECT_EQ(OptionValue(ops, 23, 8), "60");
    EXPECT_EQ(OptionValue(ops, 25, 7), "128");
    // The program card's other values stay: the deflection limits of line 10.
    EXPECT_EQ(OptionValue(ops, 10, 2), OptionValue(ReadBytes(program + "/ZOVCARD.OPS"), 10, 2));
    const std::string cod = ReadBytes(data + "/DEMO.COD");
    const std::string card = ReadBytes(program + "/ZOV4.COD");
    EXPECT_EQ(cod.substr(0, cod.find('\n')), card.substr(0, card.find('\n')));
    EXPECT_EQ(OptionValue(cod, 2, 1), "1.2");
    EXPECT_EQ(OptionValue(cod, 2, 2), OptionValue(card, 2, 2));
    // Without the values the project keeps the program's files.
    ASSERT_TRUE(WriteDemoProject(dir.File("plain"), BuildingSpec{}, "DEMO.ZO4", program + "/ZOVCARD.OPS").ok);
    EXPECT_FALSE(std::filesystem::exists(dir.File("plain") + "/DEMO.COD"));
    EXPECT_EQ(ReadBytes(dir.File("plain") + "/DEMO.OPS"), ReadBytes(program + "/ZOVCARD.OPS"));
}

}  // namespace
}  // namespace demo
