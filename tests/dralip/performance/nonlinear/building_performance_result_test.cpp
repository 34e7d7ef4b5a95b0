// The building performance result block printed to the text file: the
// level decided from the shares at their limits and the lines of each
// level and ground-motion target.

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/nonlinear/building_performance_result.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

// Each share is a fraction, so 0.36 prints as %36.0. The arrays are indexed from 1 to 4 like the
// printer's arguments, and element 0 is not passed on. Entry 3 reaches the LS figure of the beam
// line and entry 4 the CC figure.
struct Shares {
    double beam[5] = {};
    double column[5] = {};
    double topAdvanced = 0, topCollapse = 0, plastic = 0, brittle = 0;
    // With zone 1 and zero shares a default Shares is the undamaged building, so a test sets just
    // the value it is about.
    std::int32_t worstZone = 1, worstMember = 1;
};

class BuildingPerformanceResultOnDemo : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the setup would run on without its project.
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        PerformanceResultInputs.NewCodeFlag = 1;
        // Shares up to 2 % can pass as none: the 0.015 cases below depend on this value.
        PerformanceResultInputs.DamageShareTolerance = 0.02f;
        PerformanceResultInputs.ExistingBuildingFlag = 1;
    }
    // Prints the block at ground-motion level `ground`; returns the level.
    std::int32_t Print(int ground, Shares s, std::string& text) {
        // Shares comes by value, so a zone the printer resets does not reach the caller's copy and
        // the same object can be printed again.
        PerformanceResultInputs.GroundMotionLevel = ground;
        std::int32_t level = 0, unused = 0;
        text = PrintText([&] {
            PrintBuildingPerformanceResults(level, s.beam[1], s.beam[2], s.beam[3], s.beam[4], s.column[1], s.column[2],
                                            s.column[3], s.column[4], s.topAdvanced, s.topCollapse, s.plastic,
                                            s.brittle, unused, s.worstZone, s.worstMember);
        });
        // Read after the printing, this is the zone as the printer left it, which ColumnNote
        // checks.
        worstZone = s.worstZone;
        return level;
    }
    std::int32_t worstZone = 0;
};

TEST_F(BuildingPerformanceResultOnDemo, LevelsAtTheirLimits) {
    struct Case {
        const char* name;
        Shares shares;
        int level;
    };
    Shares none;
    Shares worstColumn;
    // All shares stay zero here; the worst column's zone alone takes the building from level 1 to
    // 2.
    worstColumn.worstZone = 3;
    Shares beam36, beam35, column20, collapse25, tolerated;
    // The pair 0.36 and 0.35 brackets the beam limit: a share equal to 0.35 still holds level 2,
    // one above it gives 3.
    beam36.beam[3] = 0.36;
    beam35.beam[3] = 0.35;
    column20.column[3] = 0.2;
    collapse25.column[4] = 0.25;
    // 0.015 lies below the 0.02 tolerance, so the building does not fall to level 4, yet it is not
    // level 1 either.
    tolerated.beam[4] = 0.015;
    const Case cases[] = {{"none", none, 1},         {"worst column", worstColumn, 2}, {"beam 0.36", beam36, 3},
                          {"beam 0.35", beam35, 2},  {"column 0.2", column20, 3},      {"collapse 0.25", collapse25, 4},
                          {"tolerated", tolerated, 2}};
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(Print(2, c.shares, text), c.level) << c.name;
    }
}

TEST_F(BuildingPerformanceResultOnDemo, VerdictsOfTheTargets) {
    std::string text;
    Print(3, Shares{}, text);
    EXPECT_NE(text.find(" BUILDING PERFORMANCE RESULTS AT DD3 GROUND MOTION LEVEL:"), std::string::npos);
    EXPECT_NE(text.find(" Limited Damage performance achieved ò"), std::string::npos) << text;
    EXPECT_NE(text.find(" Limited damage zone case, sufficiency check:"), std::string::npos);
    // At DD3 the beam share is weighed against 20 %, not the 35 % seen at DD2 below. The ò ends a
    // line whose limit is kept, the ñ one whose limit is exceeded.
    EXPECT_NE(text.find(" Beam Damage ratio=LS=%0.0<=%20 ò"), std::string::npos) << text;

    Print(2, Shares{}, text);
    EXPECT_NE(text.find(" Limited Uninterrupted use, Controlled Damage performance achieved ò"), std::string::npos) << text;
    EXPECT_NE(text.find(" Beam Obvious Damage ratio=%0.0<=%20 Uninterrupted use ò"), std::string::npos) << text;

    Shares beam36;
    beam36.beam[3] = 0.36;
    Print(2, beam36, text);
    EXPECT_NE(text.find(" Substantial Beam Damage ratio=%36.0>%20 Significant damage zone ñ  "), std::string::npos) << text;
    EXPECT_NE(text.find(" Collapse case, shall need Resistance. Controlled damage performans zone ñ  "), std::string::npos);
    EXPECT_NE(text.find(" Beam Damage ratio=(LS=%36.0>%35 ñ),(CC=%0 ò)"), std::string::npos) << text;

    Shares tolerated;
    tolerated.beam[4] = 0.015;
    Print(2, tolerated, text);
    // The tolerated share is still printed with its real value, but carries the mark of a kept
    // limit.
    EXPECT_NE(text.find("(CC=%1.5 ò)"), std::string::npos) << text;
}

// The column note names the worst column by its member number; at level 2
// with other shortfalls the zone is reset and no note is printed.
TEST_F(BuildingPerformanceResultOnDemo, ColumnNote) {
    Shares s;
    s.worstZone = 3;
    std::string text;
    Print(1, s, text);
    // The note shows the column's Number from the model, not its table index; index 1 is the
    // default worstMember.
    const std::string number = std::to_string(model::Model.ColumnTable[1].Number);
    EXPECT_NE(text.find(" Found columns over Limited damage level  (C" + number + ")"), std::string::npos) << text;
    s.beam[2] = 0.25;  // significant beam damage above 0.2 as well
    // s still holds zone 3 here, so the 1 expected next can come from the printer's reset alone.
    Print(1, s, text);
    EXPECT_EQ(worstZone, 1);
    EXPECT_EQ(text.find("Found columns"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
