// The seismic isolators table.

#include "dralip/chapters/seismic/isolator_table.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class IsolatorTableTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        saved = model::Isolators;
        model::IsolatorEntry& e = model::Isolators.IsolatorTable[5];
        e = {"LRB-500", 120, 130, 90000, 25, 40, 30, 20, 8, 12};
    }
    void TearDown() override {
        model::Isolators = saved;
        SeismicFixture::TearDown();
    }
    model::IsolatorLibrary saved;
};

TEST_F(IsolatorTableTest, NothingWithoutIsolatedColumns) {
    const double y = Engine.LineY;
    EXPECT_EQ(PrintText(seismic::PrintIsolatorTable), "");
    EXPECT_EQ(Engine.LineY, y);
}

// Codes 5 and 205 select type 5; the eighth value is printed under "T", the
// ninth under "DL"; a code of 300 is type 0 (no name; whole-number zeros
// print as blanks); kN multiplies
// the stiffnesses.
// Two hundred isolated columns run past a page; the text file keeps them
// in one table.
TEST_F(IsolatorTableTest, TextFileTableIsNeverBroken) {
    model::Model.ColumnCount = 200;
    for (long c = 1; c <= 200; ++c) {
        model::Model.ColumnTable[c].V20 = 205;
        model::Model.ColumnTable[c].V21 = 1;
    }
    long heads = 0;
    for (const std::string& l : Lines(PrintText(seismic::PrintIsolatorTable)))
        if (l.rfind("   Ú", 0) == 0) ++heads;
    EXPECT_EQ(heads, 1);
}

TEST_F(IsolatorTableTest, RowsOfIsolatedColumns) {
    model::Model.ColumnTable[1].V20 = 205;
    model::Model.ColumnTable[1].V21 = 2;
    model::Model.ColumnTable[2].V20 = 300;
    model::Model.ColumnTable[2].V21 = 0;
    common::Language.EnglishFlag = 1;
    const auto lines = Lines(PrintText(seismic::PrintIsolatorTable));
    ASSERT_EQ(lines.size(), 8u);  // with the empty line after the table
    EXPECT_EQ(lines[0], "    BUILDING SEISMIC ISOLATORS (t/m)");
    EXPECT_EQ(lines[4].substr(10), "¡LRB-500   ¡   2¡    120¡    130¡    90000¡   25.000¡    40.00¡    30.00¡  20.00¡  12.00¡   8.00¡");
    EXPECT_EQ(lines[5].substr(10), "¡          ¡    ¡       ¡       ¡         ¡    0.000¡     0.00¡     0.00¡   0.00¡   0.00¡   0.00¡");
    model::Options.ForceUnitFactor = 10;
    const auto kn = Lines(PrintText(seismic::PrintIsolatorTable));
    EXPECT_EQ(kn[0], "    BUILDING SEISMIC ISOLATORS(kN/m)");
    EXPECT_NE(kn[4].find("¡   1200¡   1300¡   900000¡"), std::string::npos) << kn[4];
    model::Options.ForceUnitFactor = 1;
}

}  // namespace
}  // namespace dralip::test
