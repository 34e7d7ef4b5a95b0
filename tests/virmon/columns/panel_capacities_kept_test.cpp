// The panel moment capacities kept within a run: a call with the inputs of
// a kept answer takes it, moment and bar stresses alike; an input changed
// alone gets the search of the changed inputs.

#include "virmon/columns/panel_capacity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"

namespace virmon {
namespace {

// A 300 x 25 wall with end columns of 40 x 40 (an I in plan, x along the
// wall), bars at both faces along its length and in the ends.
void WallSection() {
    // The states are assigned in place, so references a test took earlier stay valid and see the
    // rebuilt section.
    common::Materials = common::MaterialState{};
    common::WorkPolygon = common::WorkPolygonState{};
    engineering::MemberSection = engineering::MemberSectionState{};
    auto& m = common::Materials;
    m.DesignMethod = 1;
    m.ConcreteClassStrength[6] = 250;
    // Class 7, like steel class 2 below, is not the current one; it is there for the cases that
    // switch class.
    m.ConcreteClassStrength[7] = 300;
    m.CurrentConcreteClass = 6;
    m.SteelClassStrength[1] = 4200;
    m.SteelClassStrength[2] = 2200;
    m.CurrentSteelClass = 1;
    m.CurrentConcreteFactor = 1.5f;
    m.CurrentSteelFactor = 1.15f;
    auto& w = common::WorkPolygon;
    const float xs[] = {-150, -110, -110, 110, 110, 150, 150, 110, 110, -110, -110, -150, -150};
    const float ys[] = {-20, -20, -12.5f, -12.5f, -20, -20, 20, 20, 12.5f, 12.5f, 20, 20, -20};
    // Arrays here count from 1, and point 13 repeats point 1 to close the outline.
    w.WorkPolygonCount = 13;
    for (int i = 1; i <= w.WorkPolygonCount; ++i) {
        w.WorkPolygonX[i] = xs[i - 1];
        w.WorkPolygonY[i] = ys[i - 1];
    }
    // The extents are stored apart from the points, so they must be worked out again once the
    // points are in place.
    common::PolygonExtents();
    auto& s = engineering::MemberSection;
    s.SectionBarCount = 0;
    const auto bar = [&](float x, float y, float d) {
        // The count is raised first, so bars start at index 1. The loops below add 8 bars of 20 in
        // the ends, then 14 of 12 along the wall, 22 in all.
        engineering::SectionBar& b = s.SectionBars[++s.SectionBarCount];
        b.X = x;
        b.Y = y;
        b.Diameter = d;
    };
    for (const float x : {-145.f, -115.f, 115.f, 145.f})
        for (const float y : {-15.f, 15.f}) bar(x, y, 20);
    for (float x = -90; x <= 90; x += 30)
        for (const float y : {-9.f, 9.f}) bar(x, y, 12);
}

struct Answer {
    double moment = 0;
    std::vector<float> stresses;
    bool operator==(const Answer& o) const {
        // Compares bytes, so a kept answer has to be the very same number, not a near one. The
        // sizes are compared first, which keeps memcmp within both vectors.
        return std::memcmp(&moment, &o.moment, sizeof moment) == 0 && stresses.size() == o.stresses.size() &&
               std::memcmp(stresses.data(), o.stresses.data(), sizeof(float) * stresses.size()) == 0;
    }
};

struct Call {
    double axial = 120000;
    int direction = 1;
    double refX = 0, refY = 0;
};

// The stresses before the call are marked, so that a stress the call
// leaves unwritten shows.
Answer Capacity(const Call& c) {
    auto& s = engineering::MemberSection;
    for (int i = 1; i <= s.SectionBarCount; ++i) s.SectionBars[i].Stress = -12345;
    Answer a;
    a.moment = PanelMomentCapacity(c.axial, c.direction, c.refX, c.refY);
    // Read back from the shared section: a kept answer must write the stresses there again,
    // although no search runs.
    for (int i = 1; i <= s.SectionBarCount; ++i) a.stresses.push_back(s.SectionBars[i].Stress);
    return a;
}

TEST(PanelCapacitiesKept, AKeptAnswerIsTakenOnlyForByteEqualInputs) {
    struct Change {
        const char* what;
        std::function<void(Call&)> apply;
    };
    auto& w = common::WorkPolygon;
    auto& s = engineering::MemberSection;
    auto& m = common::Materials;
    // Some changes alter the call, the others the shared state. Each is applied twice, once for
    // the reference answer and once within a run, so it must give the same inputs both times from
    // a rebuilt section.
    const std::vector<Change> changes = {
        {"axial force", [](Call& c) { c.axial += 1000; }},
        {"direction", [](Call& c) { c.direction = 2; }},
        {"characteristic strengths", [](Call& c) { c.direction = -1; }},
        {"reference point", [](Call& c) { c.refX = 10; }},
        {"reference point across", [](Call& c) { c.direction = 3, c.refY = 0.5; }},
        {"outline point", [&](Call&) { w.WorkPolygonX[6] = w.WorkPolygonX[7] = 160; }},
        {"outline point across", [&](Call&) { w.WorkPolygonY[5] = w.WorkPolygonY[6] = -22; }},
        {"outline extents", [&](Call&) { w.PolygonMaxX = 149; }},
        {"bar diameter", [&](Call&) { s.SectionBars[3].Diameter = 22; }},
        {"bar position", [&](Call&) { s.SectionBars[10].X = -80; }},
        {"bar count", [&](Call&) { --s.SectionBarCount; }},
        {"concrete class", [&](Call&) { m.CurrentConcreteClass = 7; }},
        {"concrete strength", [&](Call&) { m.ConcreteClassStrength[6] = 251; }},
        {"steel class", [&](Call&) { m.CurrentSteelClass = 2; }},
        {"concrete factor", [&](Call&) { m.CurrentConcreteFactor = 1.4f; }},
        {"steel factor", [&](Call&) { m.CurrentSteelFactor = 1.0f; }},
        {"design method", [&](Call&) { m.DesignMethod = 0; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        WallSection();
        Call call;
        const Answer before = Capacity(call);
        Call changed = call;
        change.apply(changed);
        // Both reference answers are found outside a run, so they come from a search.
        const Answer fresh = Capacity(changed);
        ASSERT_FALSE(fresh == before) << "the change is no input of the search";

        // Undoes a change made to the shared state, so that the run starts from the first inputs
        // again.
        WallSection();
        const PanelCapacitiesKept kept;
        EXPECT_EQ(Capacity(call), before);
        // The count of answers taken starts from 0 in each run, so the first call must have
        // searched.
        EXPECT_EQ(PanelCapacitiesKept::Taken(), 0);
        EXPECT_EQ(Capacity(call), before);
        EXPECT_EQ(PanelCapacitiesKept::Taken(), 1);
        // Starts again from the unchanged call. The count staying at 1 after the next call shows
        // that the changed inputs were searched, not answered from the kept entry.
        change.apply(changed = call);
        EXPECT_EQ(Capacity(changed), fresh);
        EXPECT_EQ(PanelCapacitiesKept::Taken(), 1);
        EXPECT_EQ(Capacity(changed), fresh);
        // The changed inputs now have a kept answer of their own.
        EXPECT_EQ(PanelCapacitiesKept::Taken(), 2);
    }
}

// A section whose outline encloses nothing writes no stress; a kept
// answer of it writes none either. Nothing is kept outside a run, nor
// from one run to the next.
TEST(PanelCapacitiesKept, NothingIsKeptOutsideARunAndNoStressWhereNoneWasWritten) {
    WallSection();
    const Answer plain = Capacity({});
    EXPECT_EQ(Capacity({}), plain);
    {
        const PanelCapacitiesKept run;
        EXPECT_EQ(Capacity({}), plain);
        {
            // A run inside a run joins it: this call takes the answer the outer run kept, and the
            // count of 1 is still there after the inner one has ended.
            const PanelCapacitiesKept inner;
            EXPECT_EQ(Capacity({}), plain);
        }
        EXPECT_EQ(PanelCapacitiesKept::Taken(), 1);
    }
    const PanelCapacitiesKept next;
    EXPECT_EQ(Capacity({}), plain);
    // The same inputs were kept in the run before, yet this call searched: both the answers and
    // the count ended with that run.
    EXPECT_EQ(PanelCapacitiesKept::Taken(), 0);

    auto& w = common::WorkPolygon;
    // With every Y at 0 the outline shrinks to a line and encloses no area.
    for (int i = 1; i <= w.WorkPolygonCount; ++i) w.WorkPolygonY[i] = 0;
    common::PolygonExtents();
    const Answer flat = Capacity({});
    EXPECT_EQ(flat.moment, 0.1);
    // The marks set before the call are all still there.
    EXPECT_EQ(flat.stresses, std::vector<float>(flat.stresses.size(), -12345.f));
    EXPECT_EQ(Capacity({}), flat);
    // The second flat call was taken from the kept answer and left the marks alone as well.
    EXPECT_EQ(PanelCapacitiesKept::Taken(), 1);
}

}  // namespace
}  // namespace virmon
