// The horizontal web reinforcement of a shear wall read from its bar record,
// and the end-zone tie spacing within the critical height.

#include <gtest/gtest.h>

#include "engineering/walls/wall_web_bars.h"

namespace engineering {
namespace {

using VR = model::VerticalRebarRecord;

// Sets only the four fields the cases vary. The casts narrow to 16 bits, so a code above 32767
// would not survive; the largest here, 10003, fits.
VR Record(int d, int s1, int s2, int code) {
    VR r;
    r.Set(VR::TieDiameter, static_cast<std::int16_t>(d));
    r.Set(VR::TieSpacing, static_cast<std::int16_t>(s1));
    r.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(s2));
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(code));
    return r;
}

TEST(WallWebBars, BarsAndMeshesAsTheRecordHoldsThem) {
    model::MeshEntry mesh;
    mesh.BarsPerPlace2 = 2;
    mesh.MeshDiameter2 = 8;
    mesh.MeshSpacing2 = 300;  // mm
    // The first four columns go into the record, withMesh decides whether a mesh is passed, and
    // the rest are expected. Only the web switches to the mesh: ashEnd follows the record's tie
    // diameter in every row.
    const struct {
        int d, s1, s2, code;
        bool withMesh;
        double web, s1Out, s2Out, ashWeb, ashEnd;
        bool isMesh;
        const char* why;
    } cases[] = {
        // 0.00785 x 10² = 0.785, 0.00785 x 12² = 1.1304, 0.00785 x 8² = 0.5024.
        {10, 20, 10, 12, false, 10, 20, 10, 0.785, 0.785, false, "bars as stored"},
        {10, 30, 25, 12, false, 10, 25, 20, 0.785, 0.785, false, "30 and 25 count as 25 and 20"},
        {12, 0, 15, 12, false, 12, 15, 15, 1.1304, 1.1304, false, "no web spacing: the end-zone one"},
        {12, 0, 25, 10000, false, 12, 25, 20, 1.1304, 1.1304, false, "code 10000 is bars; the raw 25 (not 20)"},
        {10, 20, 10, 10003, true, 8, 15, 10, 0.5024, 0.785, true, "mesh: 300 mm / 10 / 2 = 15 cm of 8 mm"},
        {10, 0, 10, 10003, true, 8, 15, 10, 0.5024, 0.785, true, "mesh: its spacing, not the end-zone one"},
        {10, 20, 10, 10003, false, 10, 20, 10, 0.785, 0.785, false, "a code naming no mesh: the bars"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A null mesh stands for a code that finds none: the last row has the same 10003 as the
        // mesh rows and still gets bars.
        const WallWebBarValues v = WallWebBarsOf(Record(c.d, c.s1, c.s2, c.code), c.withMesh ? &mesh : nullptr);
        EXPECT_DOUBLE_EQ(v.d, c.d);
        EXPECT_DOUBLE_EQ(v.WebDiameter, c.web);
        EXPECT_DOUBLE_EQ(v.s1, c.s1Out);
        EXPECT_DOUBLE_EQ(v.s2, c.s2Out);
        EXPECT_NEAR(v.AshWeb, c.ashWeb, 1e-12);
        EXPECT_NEAR(v.AshEnd, c.ashEnd, 1e-12);
        EXPECT_EQ(v.Mesh, c.isMesh);
    }
}

TEST(WallWebBars, TheSteelShareOfBarsAtASpacing) {
    // 0.785 x 128 / 10 x 3652.17 / 1000 = 36.6970; no spacing, no share.
    EXPECT_NEAR(WallSteelShare(0.785, 128, 10, 3652.17), 36.697004, 1e-6);
    EXPECT_NEAR(WallSteelShare(0.2826, 96, 7.5, 4000), 14.46912, 1e-9);
    // Zero and negative spacings must give exactly 0; -5 put into the formula would give about
    // -73.4.
    EXPECT_EQ(WallSteelShare(0.785, 128, 0, 3652.17), 0.0);
    EXPECT_EQ(WallSteelShare(0.785, 128, -5, 3652.17), 0.0);
}

// The spacing is the smaller of 10 and half the thickness, and sixPhi adds a limit of six bar
// diameters, with the bar in mm and the result in cm. Only that limit is cut to whole centimetres,
// before the comparison: 14 mm gives 8.4, then 8, and the 7.5 from 15 / 2 stays.
TEST(WallWebBars, TheCriticalEndZoneSpacing) {
    const struct {
        double t, bar;
        bool sixPhi;
        double s;
    } cases[] = {
        {25, 16, false, 10},  // min(10, 12.5)
        {25, 16, true, 9},    // Int(9.6) = 9 < 10
        {25, 20, true, 10},   // Int(12) = 12 is not smaller
        {16, 20, false, 8},   // 16 / 2 = 8
        {16, 12, true, 7},    // Int(7.2) = 7 < 8
        {15, 14, true, 7.5},  // Int(8.4) = 8 is not below 7.5
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CriticalEndZoneSpacing(c.t, c.bar, c.sixPhi), c.s) << c.t << " " << c.bar << " " << c.sixPhi;
}

}  // namespace
}  // namespace engineering
