// The analysis rows of the demo's wall panels: a panel names the row at its
// top and the row at its foot (0 on the foundation), as its columns do. The
// row at the foot keeps an upper panel's shears out of the first row's sums
// in the base moment checks of both programs.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using VM = model::VerticalMemberRecord;

std::vector<VM> ReadMembers(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    std::vector<VM> out(bytes.size() / VM::Size);
    for (std::size_t i = 0; i < out.size(); ++i) std::memcpy(out[i].data(), bytes.data() + i * VM::Size, VM::Size);
    return out;
}

struct RowsCase {
    const char* name;
    bool twoBlocks;
};

class DemoPanelRows : public testing::TestWithParam<RowsCase> {
protected:
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder dir;
};

// Every member with a member below names that member's top row as its foot
// row; one on the foundation names 0. The columns are the reference; before,
// every panel named 0, so each upper panel counted again in row 1.
TEST_P(DemoPanelRows, APanelsFootRowIsTheTopRowOfTheMemberBelow) {
    model::ResultFiles = model::ResultFileState{};
    BuildingSpec spec;
    spec.twoBlocks = GetParam().twoBlocks;
    const DemoResult r = WriteDemoProject(dir.File("data"), spec);
    ASSERT_TRUE(r.ok) << r.message;
    for (const char* ext : {".COL", ".SWL"}) {
        const std::vector<VM> members = ReadMembers(r.basePath + ext);
        ASSERT_FALSE(members.empty()) << ext;
        int upper = 0;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const VM& m = members[k];
            if (m.Get(VM::DiaphragmRow) <= 0) continue;  // a record of no storey
            const int below = m.Get(VM::MemberBelow);
            if (below <= 0 || static_cast<std::size_t>(below) > members.size()) {
                EXPECT_EQ(m.Get(VM::SecondDiaphragmRow), 0) << ext << " " << k + 1;
                continue;
            }
            ++upper;
            const int footRow = members[static_cast<std::size_t>(below - 1)].Get(VM::DiaphragmRow);
            EXPECT_GE(footRow, 1) << ext << " " << k + 1;
            EXPECT_EQ(m.Get(VM::SecondDiaphragmRow), footRow) << ext << " " << k + 1;
        }
        EXPECT_GE(upper, 2) << ext;  // members above the foundation were met
    }
}

const RowsCase Cases[] = {{"one_block", false}, {"two_blocks", true}};

INSTANTIATE_TEST_SUITE_P(Demo, DemoPanelRows, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<RowsCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace demo
