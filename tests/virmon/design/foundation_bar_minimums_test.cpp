// The least straight and bent bars of the foundation bar selection are the
// bar table diameters the start-up picks from options 15.4 and 21.5, and
// the least diameter the straight bars may step down to is option 15.4.

#include <cstdint>

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/foundation_fixture.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

TEST_F(FoundationDesignTest, LeastStraightAndBentBarsAreTableDiameters) {
    model::Options = model::OptionsState{};
    auto& v = model::Options.Value;
    v[15][4] = 13;  // no 13 mm bar: the least straight bar is 14
    v[21][5] = 16;  // the least bent bar
    v[14][7] = 20;  // top-and-bottom bar spacing
    v[14][10] = 60;  // widest stirrup
    v[33][5] = 60;
    model::PickDefaultBars();
    LoadSlabFoundationValues();
    const FoundationDesignOptions& o = FoundationDesign.Options;
    EXPECT_EQ(o.MinStraightDiameter, 14);
    EXPECT_EQ(o.MinBentDiameter, 16);
    EXPECT_EQ(o.MinContinuousDiameter, 13);

    struct Case {
        const char* what;
        double A, width;
        int n1, n2;
        double d1, d2;
    };
    // Bars 12, 14, 16, 20, 25; the 12 mm row raised to 14 (straight) and
    // 16 (bent): A1 = 196/127.3 = 1.540, A2 = 256/127.3 = 2.011.
    const Case cases[] = {
        // 2 x 1.540 = 3.08 > 1: two straight bars; m = Int(30/20) + 1 = 2.
        {"below two straight bars", 1, 30, 2, 0, 14, 16},
        // s = 45 / Round(7.5/1.540 = 4.87) = 9, n = 5; room 600 - 2x60 -
        // 2x60 = 360 takes bends. k = 3: 3.08 + 2.01 = 5.09, k = 4: 3.08 +
        // 4.02 = 7.10, k = 5: 2 straight + 3 bent = 9.11 >= 7.5. m =
        // Int(50/20) + 1 = 3 > 2 and the row below 14 (12) is under 13:
        // the straight count becomes 3.
        {"bent bars of the bent minimum", 7.5, 50, 3, 3, 14, 16},
    };
    for (const Case& c : cases) {
        double A = c.A, d1 = -1, d2 = -1;
        std::int32_t n1 = -1, n2 = -1;
        SelectFoundationBars(A, 0, 1, n1, n2, d1, d2, 6, 1, 4, c.width, 60);
        EXPECT_EQ(n1, c.n1) << c.what;
        EXPECT_EQ(n2, c.n2) << c.what;
        EXPECT_EQ(d1, c.d1) << c.what;
        EXPECT_EQ(d2, c.d2) << c.what;
    }
}

}  // namespace
}  // namespace virmon::test
