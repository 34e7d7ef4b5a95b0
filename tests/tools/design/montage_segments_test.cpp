// The montage pass on the demo's three-span beam line when the last span
// is a beam of two segments (two beam-table entries of one beam number,
// side by side): the segment off the line takes the montage that its beam
// takes from the run.

#include <array>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class MontageSegmentsTest : public StartupFixture {
protected:
    void TearDown() override {
        BeamDesign.Options = BeamDesignOptions{};
        StartupFixture::TearDown();
    }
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
    void Prepare(std::int32_t j, std::int16_t n, std::int16_t d, float top) {
        K k;
        k.Set(K::TopHangerCount, n);
        k.Set(K::TopHangerDiameter, d);
        k.Set(K::AsTopLeft, top);
        k.Set(K::AsTopRight, top);
        k.Set(K::StirrupSets, std::int16_t{1});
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

// Montage share 0 (no run asks for a new montage): the run's largest
// montage, 3 x 16 of the middle span (6.03 cm²), goes to every span whose
// support demand (8 cm²) exceeds it, as in the common-montage case of the
// plain line; the last span's second segment, with no support demand of its
// own, gets 3 x 16 with it. A beam entry of another number beside it keeps
// its 2 x 12.
TEST_F(MontageSegmentsTest, TheOtherSegmentsOfABeamTakeItsMontage) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(FindLine());
    const std::int32_t last = line[2], segment = last + 1;
    ASSERT_LE(segment, Model.BeamCount);
    for (std::int32_t j : line) ASSERT_NE(j, segment);
    BeamDesign.Options.MontageShare = 0;
    Prepare(line[0], 2, 12, 8);
    Prepare(line[1], 3, 16, 8);
    Prepare(last, 2, 12, 8);
    Prepare(segment, 2, 12, 0);
    BeamDesignPass();
    ASSERT_EQ(Montage(last), "3x16");
    EXPECT_EQ(Montage(segment), "2x12") << "an entry of another beam";

    Prepare(line[0], 2, 12, 8);
    Prepare(line[1], 3, 16, 8);
    Prepare(last, 2, 12, 8);
    Prepare(segment, 2, 12, 0);
    Model.BeamTable[segment].Number = Model.BeamTable[last].Number;
    BeamDesignPass();
    EXPECT_EQ(Montage(last), "3x16");
    EXPECT_EQ(Montage(segment), "3x16") << "the beam's second segment";
}

}  // namespace
}  // namespace virmon::test
