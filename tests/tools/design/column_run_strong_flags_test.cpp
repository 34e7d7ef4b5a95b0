// The flags word the strong-column re-run leaves: a rectangular column
// keeps its whole old word, a circular or polygonal one only its old bits
// 0x01 and 0x02; a column failing in the re-run adds 0x10.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using model::Model;
using model::VerticalRebarFileNo;

// The demo with a rectangle (column 1), a circle (the last plain column)
// and an L-shaped polygon (the last column of all).
class StrongColumnFlagsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
    static void Seed(std::int32_t column, std::int16_t word) {
        R r;
        rt::Get(VerticalRebarFileNo, column, r);
        r.Set(R::CheckFlags, word);
        rt::Put(VerticalRebarFileNo, column, r);
    }
    static std::int32_t Flags(std::int32_t column) {
        R r;
        rt::Get(VerticalRebarFileNo, column, r);
        return r.Get(R::CheckFlags) & ~FlagBarLimit;
    }
};

TEST_F(StrongColumnFlagsTest, RectanglesKeepTheWholeOldWordCirclesAndPolygonsTheirFirstTwoBits) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t rectangle = 1, circle = Model.ColumnCount, polygon = Model.ColumnTotal;
    ASSERT_FALSE(IsCircularColumn(rectangle));
    ASSERT_TRUE(IsCircularColumn(circle));
    ASSERT_GT(polygon, circle);
    DesignColumns(0);
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    struct Case {
        const char* what;
        double maxRatio;
        std::int32_t rectangle, round;
    };
    // Old word 0x01 | 0x02 | 0x08 = 0x0B in all three. The rectangle keeps
    // 0x0B; the circle and the polygon keep 0x01 and 0x02 = 0x03 (0x08 is
    // dropped). With a largest steel ratio of 0.001 all three fail: + 0x10.
    const Case cases[] = {
        {"designed", saved, 0x0B, 0x03},
        {"failing", 0.001, 0x1B, 0x13},
    };
    for (const Case& c : cases) {
        for (std::int32_t i : {rectangle, circle, polygon}) Seed(i, 0x0B);
        MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        DesignColumns(1);
        MemberBars.Options.ColumnMaxSteelRatio = saved;
        EXPECT_EQ(Flags(rectangle), c.rectangle) << c.what;
        EXPECT_EQ(Flags(circle), c.round) << c.what;
        EXPECT_EQ(Flags(polygon), c.round) << c.what;
    }
    // Old word 0x08 alone: nothing of it stays in the circle or the polygon.
    for (std::int32_t i : {rectangle, circle, polygon}) Seed(i, 0x08);
    DesignColumns(1);
    EXPECT_EQ(Flags(rectangle), 0x08);
    EXPECT_EQ(Flags(circle), 0);
    EXPECT_EQ(Flags(polygon), 0);
}

}  // namespace
}  // namespace virmon::test
