// The see-through encasement of a steel column on a position with a
// concrete section: where its passes end around an isolator, and the
// colour of a wrapped column's end faces.

#include <gtest/gtest.h>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/column_solids.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class ColumnEncasement : public FrameSolidsTest {
protected:
    // A steel column of storey 1 (head 3.0, foot 0.0) on node 1, a
    // rectangle position, its top trimmed by 0.2 m: the encasement head at
    // 3.0 - 0.2 + 0.01 = 2.81 before any isolator split.
    static model::ColumnEntry& SteelColumn() {
        AddColumn(1, 1, 1);
        auto& c = model::Model.ColumnTable[1];
        c.ProfileNumber = 1;
        c.V24 = 0.2f;
        return c;
    }
    static Blocks Build() {
        ScopedGlRecorder rec;
        std::int32_t counter = 1;
        BuildColumnList(counter, 0);
        return rec.Recorder.Blocks();
    }
};

TEST_F(ColumnEncasement, TheTopPassEndsAtTheTrimmedTopWhereverTheIsolatorIs) {
    // The encasement draws pass 1 (sides, top, bottom), pass 2 (the same)
    // and the band (sides, plates): its last eight blocks.
    struct Case {
        std::int16_t code;
        double top1, bottom1, top2, bottom2, bandBottom;
    } cases[] = {
        // At the foot, no foundation: pass 1 [0.3, 2.81], pass 2 [0.0, 2.81],
        // the band on the encasement top.
        {150, 2.81, 0.3, 2.81, 0.0, 2.81},
        // Below the head: the isolator split keeps pass 1 [0, 3.0 - 1.0 =
        // 2.0] and the band 2.0 to 2.3; pass 2, the top pass, runs from
        // 3.0 - 0.7 = 2.3 to the trimmed top 3.0 - 0.2 + 0.01 = 2.81.
        {250, 2.0, 0.0, 2.81, 2.3, 2.0},
        // Half the storey level (3.0 / 2) below the head: G = 1.5, pass 1
        // [0, 1.5 - 0.3 = 1.2], the band 1.2 to 1.5, pass 2 from 1.5 to 2.81.
        {350, 1.2, 0.0, 2.81, 1.5, 1.2},
    };
    for (const Case& c : cases) {
        SetUp();
        SteelColumn().V20 = c.code;
        const Blocks b = Build();
        ASSERT_GE(b.size(), 8u) << c.code;
        const std::size_t first = b.size() - 8;
        const auto& pass1 = b[first].Vertices;  // (P, T) (P, B) ...
        const auto& pass2 = b[first + 3].Vertices;
        const auto& band = b[first + 6].Vertices;
        EXPECT_NEAR(pass1[0][1], c.top1, 1e-5) << c.code;
        EXPECT_NEAR(pass1[1][1], c.bottom1, 1e-5) << c.code;
        EXPECT_NEAR(pass2[0][1], c.top2, 1e-5) << c.code;
        EXPECT_NEAR(pass2[1][1], c.bottom2, 1e-5) << c.code;
        double low = 1e9;
        for (const auto& v : band) low = std::min(low, static_cast<double>(v[1]));
        EXPECT_NEAR(low, c.bandBottom, 1e-5) << c.code;
    }
}

TEST_F(ColumnEncasement, AWrappedColumnsEncasementEndsKeepTheColumnColour) {
    // ZUR code 101: the encasement sides in (0.8, 0.6, 0.4) shaded, its top
    // in the column colour (slot 4, through the zero raise) and its bottom
    // in 0.4 of it.
    SteelColumn().PerformanceCode = 101;
    const Blocks b = Build();
    ASSERT_GE(b.size(), 3u);
    const auto& sides = b[b.size() - 3];
    const auto& top = b[b.size() - 2];
    const auto& bottom = b[b.size() - 1];
    const double shade = sides.Colours[0][0] / 0.8;
    EXPECT_NEAR(sides.Colours[0][1], 0.6 * shade, 1e-6);
    const GlColour col = Scene.GlColourTable[GlColumn];
    auto raised = [](double v) { return v == 0 ? 0.3 : v; };
    EXPECT_NEAR(top.Colours[0][0], raised(col.Red), 1e-6);
    EXPECT_NEAR(top.Colours[0][1], raised(col.Green), 1e-6);
    EXPECT_NEAR(top.Colours[0][2], raised(col.Blue), 1e-6);
    EXPECT_NEAR(bottom.Colours[0][0], 0.4 * col.Red, 1e-6);
    EXPECT_NEAR(bottom.Colours[0][2], 0.4 * col.Blue, 1e-6);
}

}  // namespace
