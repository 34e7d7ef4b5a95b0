// The two wall flags of the shear-wall check, set by the start-up from the
// project's files: a ".COL" record with wall directions raises both, a
// concrete wall panel of ".SWL" the second. With either set the member and
// combined tabs print the shear-wall check even when the column shear check
// does not run.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../print_fixture.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"

namespace dralip::test {
namespace {

struct FlagCase {
    const char* name;
    void (*change)(demo::BuildingSpec&);
    int first;
    int second;
};

// Worked from the demo's files:
// - plain demo: no ".COL" record has wall directions, the wall panels of the
//   front X and left Y bays are of concrete -> 0, 1;
// - no shear walls and no basement walls: neither file has a wall -> 0, 0;
// - the back right column line a 150 cm wall (wall direction 1 in its
//   ".COL" records above the basement) -> 1, 1;
// - a masonry building: every panel of masonry (steel class 6 or 8), no
//   column wall -> 0, 0.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

const std::vector<FlagCase>& FlagCases() {
    static const std::vector<FlagCase> cases = {
        {"PlainDemo", [](demo::BuildingSpec&) {}, 0, 1},
        {"NoWallPanels", [](demo::BuildingSpec& s) { s.shearWalls = s.basement = false; }, 0, 0},
        {"ColumnWall", [](demo::BuildingSpec& s) { s.structuralWalls = true; }, 1, 1},
        {"MasonryPanels", [](demo::BuildingSpec& s) { s.masonry = true; }, 0, 0},
    };
    return cases;
}

class WallShearFlagsTest : public PrintFixture, public ::testing::WithParamInterface<FlagCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        GetParam().change(s);
        return s;
    }
};

TEST_P(WallShearFlagsTest, TheStartUpSetsTheFlagsFromTheFiles) {
    EXPECT_EQ(StartFlags.WallShearFlags[1], GetParam().first);
    EXPECT_EQ(StartFlags.WallShearFlags[2], GetParam().second);
    EXPECT_EQ(StartFlags.WallColumnsFound, 0);
}

INSTANTIATE_TEST_SUITE_P(Demos, WallShearFlagsTest, ::testing::ValuesIn(FlagCases()),
                         [](const ::testing::TestParamInfo<FlagCase>& i) { return std::string(i.param.name); });

// The plain demo at normal ductility (seismic code index at most 5): the
// column shear check does not run on either tab, so only the start-up's flags
// can open the shear-wall check after the confinement check.
class WallShearDispatchTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        Engine.OutputMode = OutputGraphicFile;
        ChapterCallObserver = [this](std::string_view name, double) { calls.emplace_back(name); };
    }
    std::vector<std::string> calls;
};

TEST_F(WallShearDispatchTest, BothTabsPrintTheWallCheckOfTheDemosPanels) {
    StartFlags.HighDuctilityChecks = 0;
    ASSERT_LE(SeismicCodeIndex(), 5);
    Choices.Check2[15] = 1;
    PrintMemberChapters();
    EXPECT_EQ(calls, (std::vector<std::string>{"PrintColumnConfinementCheck", "PrintWallShearCheck"}));
    calls.clear();
    Choices = ChapterChoices{};
    Choices.Check3[8] = 1;
    PrintCombinedChapters();
    EXPECT_EQ(calls, (std::vector<std::string>{"PrintColumnConfinementCheck", "PrintWallShearCheck"}));
}

}  // namespace
}  // namespace dralip::test
