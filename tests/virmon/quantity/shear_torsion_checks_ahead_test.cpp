// The shear and torsion checks of the beam run's walk made side by side
// ahead of it: on the demos with beam end torsions (both codes) and with wall
// panels and slab strips, read through the real readers with the beam
// records held, the walk that takes the checks made ahead writes the bar
// records and leaves the line ends, required ratios and design strengths of
// the walk that checks every line at its turn; a bar record or a steel
// strength changed after the checks were made gives the walk of the changed
// project, its lines checked at their turn.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "support/demo_beam_results.h"
#include "support/temp_folder.h"
#include "tests/virmon/quantity/shear_torsion_walk.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"

namespace {

using K = model::BeamRebarRecord;
using virmon::ShearTorsionLinesAhead;

using Walked = virmon::test::ShearTorsionWalk;

// Until every check made ahead is done (or 20 s have passed).
void WaitForEveryCheck(const ShearTorsionLinesAhead& ahead) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ahead.ChecksFinished() < ahead.LinesWorked() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class ShearTorsionChecksAheadTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void TearDown() override {
        rt::Files.CloseAll();
        common::Materials = saved;
    }
    const common::MaterialState saved = common::Materials;

    struct Outcome {
        Walked walk;
        std::int32_t lines = 0, taken = 0;
    };
    // The walk on the demo `variant` opened afresh (and then changed by
    // `project`) with the beam records held, after `change` ran; with
    // `ahead`, the checks made (and done) before the change.
    Outcome WalkOn(const std::vector<std::string>& variant, bool ahead, const std::function<void()>& change,
                   const std::function<void()>& project = [] {}) {
        EXPECT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
        project();
        Outcome o;
        {
            const rt::HeldReads held({model::BeamFileNo, model::BeamRebarFileNo}, rt::HeldWrites::Yes);
            std::unique_ptr<ShearTorsionLinesAhead> lines;
            if (ahead) {
                lines = std::make_unique<ShearTorsionLinesAhead>(true);
                WaitForEveryCheck(*lines);
            }
            change();
            o.walk = virmon::test::WalkEveryShearTorsionLine();
            if (lines) {
                o.lines = lines->LinesWorked();
                o.taken = lines->ChecksTaken();
            }
        }
        rt::Files.CloseAll();
        common::Materials = saved;
        return o;
    }
};

const auto& Variants = virmon::test::ShearTorsionVariants;

TEST_F(ShearTorsionChecksAheadTest, TheWalkTakingTheChecksMadeAheadIsTheWalkCheckingEachLineAtItsTurn) {
    const auto nothing = [] {};
    for (const auto& variant : Variants) {
        SCOPED_TRACE(variant.back());
        const Outcome plain = WalkOn(variant, false, nothing);
        const Outcome ahead = WalkOn(variant, true, nothing);
        EXPECT_GT(ahead.lines, 10);
        // Most are taken: a line after one of another material starts from
        // other material values and is checked at its turn.
        EXPECT_GT(2 * ahead.taken, ahead.lines);
        EXPECT_TRUE(ahead.walk == plain.walk);
    }
}

// Every third beam of its own material (another concrete and steel class):
// a line after one of the other material starts from other material values
// and is checked at its turn; one taken leaves the material values its check
// left.
TEST_F(ShearTorsionChecksAheadTest, LinesOfTwoMaterialsGiveTheWalkCheckingEachLineAtItsTurn) {
    const auto twoMaterials = [] {
        common::MaterialState& m = common::Materials;
        m.ConcreteClassStrength[6] = 0.8f * m.ConcreteClassStrength[m.BeamColumnConcreteClass];
        m.MaterialTable[1].MaterialConcreteStrength = m.ConcreteClassStrength[6];
        m.MaterialTable[1].SteelClass = static_cast<float>(m.BeamColumnSteelClass == 3 ? 2 : 3);
        m.MaterialTable[1].StirrupClass = 1;
        for (std::int32_t k = 1; k <= model::Model.BeamCount; k += 3) model::Model.BeamTable[k].MaterialNumber = 1;
    };
    const std::vector<std::string>& variant = Variants[0];
    const auto nothing = [] {};
    const Outcome plain = WalkOn(variant, false, nothing, twoMaterials);
    const Outcome ahead = WalkOn(variant, true, nothing, twoMaterials);
    EXPECT_TRUE(ahead.walk == plain.walk);
    EXPECT_GT(ahead.taken, 0);
    EXPECT_LT(ahead.taken, ahead.lines);
    // The other material changes the walk.
    const Outcome one = WalkOn(variant, false, nothing);
    EXPECT_FALSE(one.walk == plain.walk);
}

// The bar record of a line's first element, or the strength of the steel
// class in use, changed after the checks were made: the walk is the walk of
// the changed project, the changed lines checked at their turn; each change
// alters the walk.
TEST_F(ShearTorsionChecksAheadTest, AChangeAfterTheChecksWereMadeGivesTheWalkOfTheChangedProject) {
    const std::vector<std::string>& variant = Variants[0];
    const Outcome plain = WalkOn(variant, false, [] {});
    int altered = 0;
    // Lines' first elements, spread over the walk.
    for (std::size_t at = 0; at < plain.walk.ends.size(); at += 2 * (plain.walk.ends.size() / 8)) {
        const std::int32_t beam = plain.walk.ends[at];
        if (beam < 1) continue;
        SCOPED_TRACE(beam);
        const auto change = [beam] {
            K r;
            rt::Get(model::BeamRebarFileNo, beam, r);
            r.Set(K::StirrupSpacing, std::int16_t{7});
            r.Set(K::StirrupDiameter, std::int16_t{6});
            rt::Put(model::BeamRebarFileNo, beam, r);
        };
        const Outcome fresh = WalkOn(variant, false, change);
        const Outcome ahead = WalkOn(variant, true, change);
        EXPECT_TRUE(ahead.walk == fresh.walk);
        EXPECT_LT(ahead.taken, ahead.lines);
        if (!(fresh.walk == plain.walk)) ++altered;
    }
    EXPECT_GT(altered, 0);
    const auto weaker = [] {
        common::MaterialState& m = common::Materials;
        for (int c = 1; c <= 5; ++c) m.SteelClassStrength[c] *= 0.7f;
    };
    const Outcome fresh = WalkOn(variant, false, weaker);
    const Outcome ahead = WalkOn(variant, true, weaker);
    EXPECT_FALSE(fresh.walk == plain.walk);
    EXPECT_TRUE(ahead.walk == fresh.walk);
    EXPECT_EQ(ahead.taken, 0);
}

}  // namespace
