// The deflection check's line loading with the section flanges and the
// spans' axis crossings left to be worked out later (as the design run loads
// its lines, these then worked out on the thread that checks the line): on
// the demo project with its detailed beams, the flanges and crossings worked
// out later are those a loaded model holds, and so is the check made from
// them.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/project/project_model.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"

namespace virmon::test {
namespace {

class DeflectionFlangesLater : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = true;
        s.beamDetails = true;
        return s;
    }
};

bool SameFlanges(const engineering::BeamFlanges& a, const engineering::BeamFlanges& b) {
    return a.Overhang1 == b.Overhang1 && a.Thickness1 == b.Thickness1 && a.Overhang2 == b.Overhang2 &&
           a.Thickness2 == b.Thickness2 && a.SlabLevel1 == b.SlabLevel1 && a.SlabLevel2 == b.SlabLevel2;
}

bool NoFlanges(const engineering::BeamFlanges& f) { return SameFlanges(f, engineering::BeamFlanges{}); }

// Every line loaded into one holder reused line after line (so a line
// follows one whose flanges and crossings were worked out): the flanges and
// the spans' crossings stand due until worked out, then equal the loaded
// model's, once; the check of the inputs is the check of the model.
TEST_F(DeflectionFlangesLater, FlangesWorkedOutLaterAreThoseOfTheLoadedModel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    BeamLineInputs held;
    int lines = 0, flanged = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        SCOPED_TRACE(k);
        BeamLineModel whole;
        const bool loaded = LoadBeamLineModel(whole, k, 1);
        ASSERT_EQ(LoadBeamLineInputs(held, k, 1, nullptr, true), loaded);
        if (!loaded) continue;
        ++lines;
        EXPECT_FALSE(whole.FlangesDue.Due);
        if (!NoFlanges(whole.Flanges)) {
            ++flanged;
            // Nothing of the last line's flanges is left before they are worked out.
            EXPECT_TRUE(held.FlangesDue.Due);
            EXPECT_TRUE(NoFlanges(held.Flanges));
        }
        EXPECT_TRUE(held.CrossingsDue);
        WorkOutDueInputs(held);
        EXPECT_FALSE(held.CrossingsDue);
        EXPECT_FALSE(held.FlangesDue.Due);
        EXPECT_TRUE(SameFlanges(held.Flanges, whole.Flanges));
        ASSERT_EQ(held.Spans.size(), whole.Spans.size());
        for (std::size_t i = 0; i < whole.Spans.size(); ++i) {
            const DeflectionSpan &a = held.Spans[i], &b = whole.Spans[i];
            EXPECT_TRUE(a.S.x == b.S.x && a.S.y == b.S.y && a.E.x == b.E.x && a.E.y == b.E.y);
        }
        // Worked out once: a second call leaves them.
        held.Flanges.Overhang1 += 1;
        WorkOutDueInputs(held);
        held.Flanges.Overhang1 -= 1;
        EXPECT_TRUE(SameFlanges(held.Flanges, whole.Flanges));
        BeamLineModel fromHeld;
        static_cast<BeamLineInputs&>(fromHeld) = held;
        CheckLineDeflection(fromHeld);
        CheckLineDeflection(whole);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(fromHeld.Results[r], whole.Results[r]);
        EXPECT_EQ(fromHeld.Passes, whole.Passes);
    }
    EXPECT_GT(lines, 10);
    // The demo's beams carry slab flanges, so the flanges are worked out.
    EXPECT_GT(flanged, lines / 2);
}

// Left due and never worked out, a line is checked as a rectangle: the
// flanges count in the check, so the run must work them out.
TEST_F(DeflectionFlangesLater, FlangesLeftDueChangeTheCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    int differing = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        BeamLineInputs due;
        if (!LoadBeamLineInputs(due, k, 1, nullptr, true) || !due.FlangesDue.Due) continue;
        BeamLineModel rectangle, flanged;
        static_cast<BeamLineInputs&>(rectangle) = due;
        WorkOutDueInputs(due);
        static_cast<BeamLineInputs&>(flanged) = due;
        CheckLineDeflection(rectangle);
        CheckLineDeflection(flanged);
        if (rectangle.Results[2] != flanged.Results[2]) ++differing;
    }
    EXPECT_GT(differing, 0);
}

}  // namespace
}  // namespace virmon::test
