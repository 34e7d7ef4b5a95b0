// The montage pass of the beam design on a three-span beam line of the demo
// project: the common montage of a run, the fixed montage of a hogging span
// and the montage sized for a share of the uncovered support steel.

#include <array>
#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class MontageTest : public StartupFixture {
protected:
    void TearDown() override {
        BeamDesign.Options = BeamDesignOptions{};
        StartupFixture::TearDown();
    }
    // A line of three ordinary beams, its head first.
    bool FindLine() {
        for (std::int32_t h = 1; h <= Model.BeamCount; ++h) {
            B r;
            rt::Get(BeamFileNo, h, r);
            if (r.Get(B::PreviousSpan) != 0 || Model.BeamTable[h].V15 != 0) continue;
            std::array<std::int32_t, 3> l{h, 0, 0};
            bool ok = true;
            for (int i = 1; i < 3 && ok; ++i) {
                rt::Get(BeamFileNo, l[i - 1], r);
                l[i] = r.Get(B::NextSpan);
                ok = l[i] >= 1 && Model.BeamTable[l[i]].V15 == 0;
            }
            rt::Get(BeamFileNo, l[2], r);
            if (ok && r.Get(B::NextSpan) == 0) {
                line = l;
                return true;
            }
        }
        return false;
    }
    // Plain records: montage n x d, top demands, nothing else at the supports.
    void Prepare(std::int32_t j, std::int16_t n, std::int16_t d, float top, std::uint8_t fixed = 0) {
        K k;
        k.Set(K::TopHangerCount, n);
        k.Set(K::TopHangerDiameter, d);
        k.Set(K::AsTopLeft, top);
        k.Set(K::AsTopRight, top);
        k.Set(K::StirrupSets, std::int16_t{1});
        k.Set(K::NegativeSpanFlag, fixed);
        rt::Put(BeamRebarFileNo, j, k);
        Model.BeamTable[j].Width = 25;
        Model.BeamTable[j].StartLevel = 0;
    }
    std::string Montage(std::int32_t j) {
        K k;
        rt::Get(BeamRebarFileNo, j, k);
        return std::to_string(k.Get(K::TopHangerCount)) + "x" + std::to_string(k.Get(K::TopHangerDiameter));
    }
    std::array<std::int32_t, 3> line{};
};

TEST_F(MontageTest, RunsShareTheirLargestMontage) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(FindLine());
    // A montage share of 0 (option 8.9): no run asks for a new montage.
    BeamDesign.Options.MontageShare = 0;
    struct Row {
        const char* name;
        std::uint8_t fixedMiddle;
        float top;
        const char* expected[3];
    };
    const Row rows[] = {
        // 3 x 16 (6.03 cm²) is the run's; every beam whose support demand exceeds it takes it.
        {"common montage", 0, 8, {"3x16", "3x16", "3x16"}},
        // A fixed montage stays out of the common one (2 x 12 of the first
        // span) and still receives it.
        {"fixed middle span", 1, 8, {"2x12", "2x12", "2x12"}},
        // Support demands below the common montage: each keeps its own.
        {"demand below the montage", 0, 5, {"2x12", "3x16", "2x12"}},
    };
    for (const Row& r : rows) {
        Prepare(line[0], 2, 12, r.top);
        Prepare(line[1], 3, 16, r.top, r.fixedMiddle);
        Prepare(line[2], 2, 12, r.top);
        BeamDesignPass();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Montage(line[static_cast<std::size_t>(i)]), r.expected[i]) << r.name << " " << i;
    }
}

TEST_F(MontageTest, ShareOfTheUncoveredSupportSteelSizesTheMontage) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(FindLine());
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[2] = 4;
    lib.BarTable[2][1] = 12;
    lib.BarTable[2][2] = 14;
    lib.BarTable[2][3] = 16;
    lib.BarTable[2][4] = 20;
    lib.BarGroupFrom12[2] = 1;
    BeamDesign.Options.MontageShare = 1;
    for (const std::int32_t j : line) Prepare(j, 2, 12, 8);
    BeamDesignPass();
    // Q = 8 cm² on 25 cm: 12, 14 and 16 mm need 7, 6 and 4 bars, less than
    // 10 cm apart; 3 bars of 20 mm (9.42 cm²) are 12.5 cm apart.
    for (const std::int32_t j : line) EXPECT_EQ(Montage(j), "3x20");
    // With extra top bars of 4 x 16 (8.04 cm²) at every support nothing is
    // uncovered: the montage stays.
    for (const std::int32_t j : line) {
        Prepare(j, 2, 12, 8);
        K k;
        rt::Get(BeamRebarFileNo, j, k);
        for (auto [c, d] : {std::pair{K::StartExtraTopCount, K::StartExtraTopDiameter},
                            std::pair{K::EndExtraTopCount, K::EndExtraTopDiameter}}) {
            k.Set(c, std::int16_t{4});
            k.Set(d, std::int16_t{16});
        }
        rt::Put(BeamRebarFileNo, j, k);
    }
    BeamDesignPass();
    for (const std::int32_t j : line) EXPECT_EQ(Montage(j), "2x12");
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// Support demands pass between neighbours of one beam level only; the
// neighbour's bent-up bars count at the shared support whatever its level.
// Share 1, bars 12/14/16/20 mm, 2 x 12 montage (2.26 cm²) in every span.
// - all spans at one level, the middle span asks 2 cm² at its start and its
//   neighbours 8: the middle span takes the first span's 8 there, every
//   uncovered demand is 8 and the run's montage is 3 x 20 (as above);
// - the first span one level up: the middle span keeps its own 2 cm², the
//   first span's level resets the running demand, so the run asks
//   min(2, 8, 8) = 2 cm², which the 2 x 12 montage carries: all stay 2 x 12;
// - all spans asking 8, the first span one level up with 2 x 16 bent up
//   (2 x 0.00785 x 256 = 4.019 cm²): the middle span's start is covered by
//   them, 8 - 4.019 = 3.981 cm² (the first span's own supports too), so the
//   run asks 3.981: 12 mm gives 2 bars (2.26) or m = Int(3.52) + 1 = 4 bars
//   only 8.3 cm apart; 14 mm gives 2 bars (3.08) or m = 2 + 1 = 3 bars
//   12.5 cm apart: 3 x 14 everywhere.
TEST_F(MontageTest, NeighboursOfAnotherLevelShareTheirBentBarsButNotTheirDemands) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(FindLine());
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[2] = 4;
    lib.BarTable[2][1] = 12;
    lib.BarTable[2][2] = 14;
    lib.BarTable[2][3] = 16;
    lib.BarTable[2][4] = 20;
    lib.BarGroupFrom12[2] = 1;
    BeamDesign.Options.MontageShare = 1;
    struct Row {
        const char* name;
        float middleStart;
        float firstLevel;
        std::int16_t firstBent;
        const char* expected;
    };
    const Row rows[] = {
        {"one level", 2, 0, 0, "3x20"},
        {"first span a level up", 2, 1, 0, "2x12"},
        {"first span a level up with bent bars", 8, 1, 2, "3x14"},
    };
    for (const Row& r : rows) {
        for (const std::int32_t j : line) Prepare(j, 2, 12, 8);
        K k;
        rt::Get(BeamRebarFileNo, line[1], k);
        k.Set(K::AsTopLeft, r.middleStart);
        rt::Put(BeamRebarFileNo, line[1], k);
        rt::Get(BeamRebarFileNo, line[0], k);
        k.Set(K::BentUpCount, r.firstBent);
        k.Set(K::BentUpDiameter, std::int16_t{16});
        rt::Put(BeamRebarFileNo, line[0], k);
        Model.BeamTable[line[0]].StartLevel = r.firstLevel;
        BeamDesignPass();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Montage(line[static_cast<std::size_t>(i)]), r.expected) << r.name << " " << i;
    }
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// A wider neighbour starts the running demand afresh. Share 1, bars
// 12/14/16/20 mm, 2 x 12 montage everywhere; the first span (25 cm) asks
// 2 cm² at its start and 8 at its end, the next two (40 cm) 8 everywhere.
// The first span's run asks min(2, 8) = 2, which its 2 x 12 (2.26) carries.
// After it the demand is 1000 again, so the wide run asks 8 on 40 cm: 12 mm
// gives 2 bars (2.26) or m = 7 bars 6.7 cm apart, 14 mm 2 (3.08) or
// m = 5 + 1 = 6 bars 8 cm apart, 16 mm 2 (4.02) or m = 3 + 1 = 4 bars 13.3 cm
// apart: 4 x 16. Without the fresh start the wide run would ask 2 and keep
// 2 x 12.
TEST_F(MontageTest, AWiderNeighbourStartsTheDemandAfresh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(FindLine());
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[2] = 4;
    lib.BarTable[2][1] = 12;
    lib.BarTable[2][2] = 14;
    lib.BarTable[2][3] = 16;
    lib.BarTable[2][4] = 20;
    lib.BarGroupFrom12[2] = 1;
    BeamDesign.Options.MontageShare = 1;
    for (const std::int32_t j : line) Prepare(j, 2, 12, 8);
    K k;
    rt::Get(BeamRebarFileNo, line[0], k);
    k.Set(K::AsTopLeft, 2.0f);
    rt::Put(BeamRebarFileNo, line[0], k);
    Model.BeamTable[line[1]].Width = 40;
    Model.BeamTable[line[2]].Width = 40;
    BeamDesignPass();
    EXPECT_EQ(Montage(line[0]), "2x12");
    EXPECT_EQ(Montage(line[1]), "4x16");
    EXPECT_EQ(Montage(line[2]), "4x16");
}

}  // namespace
}  // namespace virmon::test
