// The shear and torsion check of every line as the beam run walks them, with
// the lines' ends worked out before the walk and their clear spans and slab
// flanges on a thread beside it: on the demo with beam end torsions (both
// codes, and the demo with wall panels and slab strips), read through the
// real readers with the beam records held, the walk that takes them gives
// the bar records, line ends, required ratios and design strengths of the
// walk that works everything out at each line's turn; a line whose side slab
// or end condition changed in its record after the lines were worked out gets
// the flanges of the record as it stands.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "common/ui/display_helpers.h"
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

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using virmon::ShearTorsionLinesAhead;

using Walked = virmon::test::ShearTorsionWalk;

// Until the thread has worked out every line's span and flanges, so that
// every line's check takes them.
void WaitForEveryLine(const ShearTorsionLinesAhead& ahead) {
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k)
        if (const ShearTorsionLinesAhead::Line* l = ahead.Of(k))
            while (!ahead.SpanWorked(*l)) std::this_thread::yield();
}

class ShearTorsionLinesAheadTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void TearDown() override { rt::Files.CloseAll(); }

    // The walk on the demo `variant` opened afresh with the beam records
    // held, after `change` (given the beam records) ran, with the lines
    // worked out ahead before or after it, or not at all.
    enum class Ahead { None, BeforeChange, AfterChange };
    template <typename F>
    Walked WalkOn(const std::vector<std::string>& variant, Ahead when, F change, std::int32_t* worked = nullptr) {
        EXPECT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
        Walked w;
        {
            const rt::HeldReads held({model::BeamFileNo, model::BeamRebarFileNo}, rt::HeldWrites::Yes);
            std::unique_ptr<ShearTorsionLinesAhead> ahead;
            if (when == Ahead::BeforeChange) {
                ahead = std::make_unique<ShearTorsionLinesAhead>(true);
                WaitForEveryLine(*ahead);
            }
            change();
            if (when == Ahead::AfterChange) {
                ahead = std::make_unique<ShearTorsionLinesAhead>(true);
                WaitForEveryLine(*ahead);
            }
            if (worked) *worked = ahead ? ahead->LinesWorked() : 0;
            w = virmon::test::WalkEveryShearTorsionLine();
        }
        rt::Files.CloseAll();
        return w;
    }
};

const auto& Variants = virmon::test::ShearTorsionVariants;

TEST_F(ShearTorsionLinesAheadTest, TheWalkTakingTheLinesWorkedOutAheadIsTheWalkWorkingThemOutAtEachTurn) {
    const auto nothing = [] {};
    for (const auto& variant : Variants) {
        SCOPED_TRACE(variant.front());
        std::int32_t worked = 0;
        const Walked plain = WalkOn(variant, Ahead::None, nothing);
        const Walked ahead = WalkOn(variant, Ahead::AfterChange, nothing, &worked);
        EXPECT_GT(worked, 10);
        EXPECT_TRUE(ahead == plain);
        // The walk redesigns some lines' bars.
        int redesigned = 0;
        {
            ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
            for (std::size_t k = 0; k < plain.records.size(); ++k) {
                K r;
                rt::Get(model::BeamRebarFileNo, static_cast<std::int32_t>(k) + 1, r);
                if (!(r == plain.records[k])) ++redesigned;
            }
            rt::Files.CloseAll();
        }
        if (variant.front() == "--beam-torsion") {
            EXPECT_GT(redesigned, 0);
        }
        // Off, nothing is worked out ahead.
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
        {
            const rt::HeldReads held({model::BeamFileNo, model::BeamRebarFileNo}, rt::HeldWrites::Yes);
            const ShearTorsionLinesAhead off(false);
            EXPECT_EQ(off.LinesWorked(), 0);
        }
        rt::Files.CloseAll();
    }
}

// Not held, the records are not read ahead.
TEST_F(ShearTorsionLinesAheadTest, NothingIsWorkedOutWithoutTheBeamRecordsHeld) {
    ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    const ShearTorsionLinesAhead ahead(true);
    EXPECT_EQ(ahead.LinesWorked(), 0);
    EXPECT_EQ(ahead.Of(1), nullptr);
}

// One line's side slab (or end condition) changed alone in its record after
// the lines were worked out: the check of that line (its report, ratio and
// bars) is the check of the changed record, and the change is shown to alter
// the check of some of the lines worked out ahead.
TEST_F(ShearTorsionLinesAheadTest, ALineWhoseSlabsOrEndConditionChangedGetsTheFlangesOfItsRecord) {
    const std::vector<std::string>& variant = Variants[0];
    struct Checked {
        std::string list;
        double ratio = 0;
        std::vector<K> records;
        bool operator==(const Checked&) const = default;
    };
    // The check of `beam` in report mode after `change`, with the lines
    // worked out before the change or not at all; `taken` tells whether the
    // lines ahead held the beam's line.
    const auto check = [&](std::int32_t beam, bool ahead, auto change, bool* taken) {
        EXPECT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
        Checked c;
        {
            const rt::HeldReads held({model::BeamFileNo, model::BeamRebarFileNo}, rt::HeldWrites::Yes);
            std::unique_ptr<ShearTorsionLinesAhead> lines;
            if (ahead) {
                lines = std::make_unique<ShearTorsionLinesAhead>(true);
                WaitForEveryLine(*lines);
                if (taken) *taken = lines->Of(beam) != nullptr;
            }
            change();
            common::PendingReportLines = common::PendingLineState{};
            virmon::ReportBeamShearTorsion(beam, 0);
            const common::PendingLineState& p = common::PendingReportLines;
            for (int i = 1; i <= p.PendingLineCount; ++i) c.list += p.PendingLineText[i] + "\n";
            c.ratio = virmon::RequiredStirrupRatio();
            for (std::int32_t k = virmon::BeamLine.ChainFirst; k <= virmon::BeamLine.ChainLast && k >= 1; ++k) {
                K r;
                rt::Get(model::BeamRebarFileNo, k, r);
                c.records.push_back(r);
            }
        }
        rt::Files.CloseAll();
        return c;
    };
    const struct {
        model::I16 field;
        std::int16_t value;
    } changes[] = {{B::LeftSlab, 0}, {B::RightSlab, 0}, {B::EndCondition, 3}};
    int altered = 0;
    for (std::int32_t beam = 18; beam <= 34; beam += 2) {
        const Checked plain = check(beam, false, [] {}, nullptr);
        for (const auto& c : changes) {
            const auto change = [&] {
                B r;
                rt::Get(model::BeamFileNo, beam, r);
                r.Set(c.field, c.value);
                rt::Put(model::BeamFileNo, beam, r);
            };
            const Checked fresh = check(beam, false, change, nullptr);
            bool taken = false;
            const Checked before = check(beam, true, change, &taken);
            EXPECT_TRUE(before == fresh) << "beam " << beam;
            if (taken && !(fresh == plain)) ++altered;
        }
    }
    EXPECT_GT(altered, 3);
}

}  // namespace
