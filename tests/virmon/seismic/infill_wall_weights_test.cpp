#include "virmon/seismic/infill_wall_weights.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace virmon {
namespace {

// A 30 x 60 cm concrete beam: own weight (2.5 / 100 x 30 x 60 = 45) / 100 =
// 0.45 t/m, 5 m between its axis crossings, 0.2 m inside each support.
InfillBeam Beam(double lineLoad) {
    InfillBeam b;
    b.LineLoad = lineLoad;
    b.Width = 30;
    b.Depth = 60;
    b.Length = 5;
    b.CutStart = b.CutEnd = 0.2;
    return b;
}

InfillWallInputs Inputs(std::vector<InfillBeam> beams) {
    InfillWallInputs in;
    in.Beams = {InfillBeam{}};
    in.Beams.insert(in.Beams.end(), beams.begin(), beams.end());
    in.Items = {InfillWallItem{}};
    return in;
}

TEST(InfillWallWeights, WallsOnBeams) {
    struct Case {
        const char* name;
        InfillBeam beam;
        std::vector<InfillOpening> openings;
        double total;
    };
    InfillBeam walled = Beam(45 + 81);  // 0.81 t/m of wall: 0.30 t/m2 x 2.70 m
    walled.HeightCode = 10270;          // height 270 cm
    InfillBeam appended = Beam(50);
    appended.AfterBeams = true;
    InfillBeam steel = Beam(100);
    steel.MaterialKind = 6;  // 7.85 / 100 x 1800 = 141.3 -> 141: 1.41 t/m
    InfillBeam profile = Beam(100);
    profile.ProfileWeight = 300;  // kg/m: 300 / 10 / 100 = 0.3 t/m
    const Case cases[] = {
        {"line load equal to the own weight", Beam(45), {}, 0},
        {"line load below the own weight", Beam(10), {}, 0},
        {"wall of 0.81 t/m over the 4.6 m clear span", walled, {}, 0.81 * 4.6},
        // A window 1.0 m wide and 1.20 m high on a 0.90 m sill takes
        // 0.30 t/m2 x 1.0 x 1.2 m2 away: the sill does not shrink it.
        {"window", walled, {{1, 1, 100, 90, 120, 1}}, 0.81 * 4.6 - 0.30 * 1.2},
        // Type 2 adds concrete: 2.5 x 1.0 x 0.5 m2.
        {"filled opening", walled, {{1, 1, 100, 0, 50, 2}}, 0.81 * 4.6 + 2.5 * 0.5},
        {"opening of a wall item", walled, {{0, 1, 100, 0, 50, 2}}, 0.81 * 4.6},
        {"member after the beams: its whole line load", appended, {}, 0.5 * 4.6},
        {"steel member", steel, {}, 0},
        {"profile weight", profile, {}, 0.7 * 4.6},
    };
    for (const Case& c : cases) {
        InfillWallInputs in = Inputs({c.beam});
        in.Openings = c.openings;
        EXPECT_NEAR(InfillWallWeights(in)[0], c.total, 1e-5) << c.name;
    }
}

TEST(InfillWallWeights, WallItemsNeverWeighLessThanNothing) {
    InfillWallInputs in = Inputs({});
    // 3 m high (code 300), 0.9 t/m: p = 0.3 t/m2 over 4 m.
    in.Items.push_back({300, 90, 4});
    in.Items.push_back({250, 90, 1});  // 2.5 m rounds half to even: 2 m
    in.Openings = {{0, 1, 100, 90, 200, 1}, {0, 2, 500, 0, 300, 1}};
    // Item 1: 0.3 x 3 x 4 - 100 x 0.3 x 200 / 10000 = 3.6 - 0.6; item 2: 0.9 - 6.75 -> 0.
    EXPECT_NEAR(InfillWallWeights(in)[0], 3.0, 1e-5);
}

TEST(InfillWallWeights, StoreyMassSums) {
    InfillWallInputs in = Inputs({});
    in.DeadMass = {99, 10, 20.5};
    in.LiveMass = {99, 1, 2};
    const auto t = InfillWallWeights(in);
    EXPECT_FLOAT_EQ(t[1], 30.5f);
    EXPECT_FLOAT_EQ(t[2], 3.0f);
}

class InfillWallRule : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        model::Model.Setting8_10 = 0;
        model::ResultFiles.DesignFlagsWord = 0;
        in.SeismicCode = 6;
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        InfillWallTotals.Erase();
        model::ResultFiles = model::ResultFileState{};
        model::ResetProjectModel();
    }
    std::string Rule(float wall, float building) {
        InfillWallTotals[0] = wall;
        InfillWallTotals[1] = building;
        ReportLineList out;
        InfillWallWeightRule(out, in);
        return out.lines.empty() ? std::string("-") : out.lines[0].first;
    }
    SeismicReportInputs in;
};

TEST_F(InfillWallRule, RatioLineAboveATenthOfTheBuilding) {
    EXPECT_EQ(Rule(10, 100), "-");  // exactly 0.10 gives no line
    EXPECT_EQ(Rule(25, 100), "    TBDY 2018- 6.1.3 Gwall/Gbuilding=0.25 > 0.10  SHOULD BE SEISMIC ANALYSIS WITH BRICK WALL");
    model::Model.Setting8_10 = 1;
    EXPECT_EQ(Rule(25, 100),
              "    TBDY 2018- 6.1.3 Gwall/Gbuilding=0.25 > 0.10  DONE SEISMIC ANALYSIS WITH BRICK WALL, BUT WALL EFFECT DON'T TAKES");
    model::ResultFiles.DesignFlagsWord = 1;
    EXPECT_EQ(Rule(25, 100), "    TBDY 2018- 6.1.3 Gwall/Gbuilding=0.25 > 0.10  DONE SEISMIC ANALYSIS WITH BRICK WALL");
    in.Nonlinear = 1;
    EXPECT_EQ(Rule(25, 100), "-");
    in.Nonlinear = 0;
    in.SeismicCode = 5;
    EXPECT_EQ(Rule(25, 100), "-");
}

}  // namespace
}  // namespace virmon
