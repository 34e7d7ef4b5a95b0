// The slab flanges of a beam section and the inertia of the T-section, on
// the demo building's storey 2 beam between two slabs, the slabs' values
// set case by case.

#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_flanges.h"
#include "engineering/capacity/beam_flanges.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using member_checks::BeamFlanges;

class BeamFlangesTest : public PrintFixture {
protected:
    // The storey 2 beam of the middle X line between its two slabs.
    static constexpr std::int32_t Beam = 22;
    std::int32_t slab1 = 0, slab2 = 0;
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, Beam, r);
        slab1 = r.Get(model::BeamRecord::LeftSlab);
        slab2 = r.Get(model::BeamRecord::RightSlab);
        ASSERT_GT(slab1, 0);
        ASSERT_GT(slab2, 0);
        for (const std::int32_t s : {slab1, slab2}) {
            model::FloorEntry& f = model::Model.FloorTable[s];
            f.V2 = 12;
            f.V7 = f.V8 = 0;
        }
    }
};

struct FlangeCase {
    const char* what;
    std::int32_t endCondition;
    double span;
    int rib;  // top plate of a ribbed slab on side 1, cm; 0 a solid slab
    double width1;
};

// b = min(10·span·k, slab width / 2, 6·t): 5 m with both ends continuous
// gives 30 cm, a cantilever 72 cm (6·12), a ribbed slab's 4 cm top plate
// counts 5 cm and 30 cm whatever the span.
TEST_F(BeamFlangesTest, OverhangByTheT_SectionRules) {
    const std::vector<FlangeCase> cases = {
        {"continuous", 0, 5, 0, 30},
        {"one end continuous", 1, 5, 0, 40},
        {"cantilever", 3, 5, 0, 72},
        {"simply supported", 5, 5, 0, 50},
        {"ribbed", 0, 5, 4, 30},
        {"ribbed, long span", 5, 20, 4, 30},
    };
    const std::int16_t direction = model::Model.BeamTable[Beam].LineAxis / 1000;
    for (const FlangeCase& c : cases) {
        model::FloorEntry& f = model::Model.FloorTable[slab1];
        f.V7 = f.V8 = static_cast<std::int16_t>(c.rib > 0 ? 10 : 0);
        f.V13 = static_cast<std::int16_t>(c.rib > 0 ? 3200 + c.rib : 0);
        const BeamFlanges b = member_checks::BeamFlangeData(Beam, direction, c.span, slab1, slab2, c.endCondition);
        EXPECT_DOUBLE_EQ(b.Side1.Width, c.width1) << c.what;
        EXPECT_DOUBLE_EQ(b.Side1.Thickness, c.rib > 0 ? 5 : 12) << c.what;
    }
}

// A slab as thick as the beam is deep gives no flange; a missing slab none.
TEST_F(BeamFlangesTest, NoFlange) {
    model::Model.FloorTable[slab1].V2 = model::Model.BeamTable[Beam].Depth;
    const BeamFlanges b = member_checks::BeamFlangeData(Beam, 1, 5, slab1, 0, 0);
    EXPECT_EQ(b.Side1.Width, 0);
    EXPECT_EQ(b.Side1.Thickness, 0);
    EXPECT_EQ(b.Side2.Width, 0);
}

// A web 30 deep and 20 wide alone: 20·30³/12 = 45000 cm⁴; a panel row
// counts its web alone whatever the flanges; a flange on the web's top.
TEST_F(BeamFlangesTest, SectionInertia) {
    model::BeamEntry& e = model::Model.BeamTable[Beam];
    e.Width = 20;
    BeamFlanges none;
    double centroid = 0;
    EXPECT_NEAR(member_checks::TSectionInertia(Beam, 30, 0, none, centroid), 0.00045, 1e-12);
    EXPECT_DOUBLE_EQ(centroid, -15);
    BeamFlanges wide;
    wide.Side1 = {100, 10, 5};  // its top above the web's: lowered to it
    const double I = member_checks::TSectionInertia(Beam, 30, 0, wide, centroid);
    EXPECT_EQ(wide.Side1.Level, 0);
    // A = 600 + 1000, ȳ = (−15·600 − 5·1000)/1600 = −8.75.
    EXPECT_NEAR(centroid, -8.75, 1e-9);
    const double expected = (45000 + 100 * 1000.0 / 12 + 600 * 6.25 * 6.25 + 1000 * 3.75 * 3.75) * 1e-8;
    EXPECT_NEAR(I, expected, 1e-12);
    e.V15 = 1;
    EXPECT_NEAR(member_checks::TSectionInertia(Beam, 30, 0, wide, centroid), 0.00045, 1e-12);
}

// One T-section rule for both programs, on the demo's storey 2 beam given a
// web 30 deep and 20 wide, its top at level 0, and a flange 100 wide and 10
// thick (cm), worked by hand:
// - the flange at level 5 is lowered to the web top: A = 600 + 1000 = 1600,
//   ȳ = (−15·600 − 5·1000)/1600 = −8.75, I = 45000 + 100·1000/12 +
//   600·6.25² + 1000·3.75² = 272500/3 = 90833.33 cm⁴;
// - the flange at level −25 (its bottom −35 below the web bottom −30) hangs
//   directly below the web, its top at −30: ȳ = (−15·600 − 35·1000)/1600 =
//   −27.5, I = 45000 + 8333.33 + 600·12.5² + 1000·7.5² = 610000/3 cm⁴;
// - web alone: 20·30³/12 = 45000 cm⁴. A wall-panel entry of flag 1 counts
//   its web alone under both rules; one of flag 2 (a panel reaching the
//   wall's height) only on screen, the printed chapters counting only flag 1.
TEST_F(BeamFlangesTest, TheViewerAndThePrinterShareTheTSection) {
    model::BeamEntry& e = model::Model.BeamTable[Beam];
    e.Width = 20;
    const struct {
        const char* what;
        double level;
        std::uint8_t flag;
        double printed, viewer, centroid, levelAfter;
    } cases[] = {
        {"flange lowered to the web top", 5, 0, 272500.0 / 3, 272500.0 / 3, -8.75, 0},
        {"flange hanging below the web", -25, 0, 610000.0 / 3, 610000.0 / 3, -27.5, -30},
        {"panel flag 1", 5, 1, 45000, 45000, -15, 0},
        {"panel flag 2", 5, 2, 272500.0 / 3, 45000, -8.75, 0},
    };
    for (const auto& c : cases) {
        e.V15 = c.flag;
        BeamFlanges printed;
        printed.Side1 = {100, 10, c.level};
        double centroid = 0;
        EXPECT_NEAR(member_checks::TSectionInertia(Beam, 30, 0, printed, centroid), c.printed * 1e-8, 1e-12) << c.what;
        EXPECT_NEAR(centroid, c.centroid, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(printed.Side1.Level, c.levelAfter) << c.what;
        engineering::BeamFlanges viewer;
        viewer.Overhang1 = 100, viewer.Thickness1 = 10, viewer.SlabLevel1 = c.level;
        EXPECT_NEAR(engineering::BeamGrossInertia(Beam, 30, 0, viewer), c.viewer * 1e-8, 1e-12) << c.what;
        EXPECT_DOUBLE_EQ(viewer.SlabLevel1, c.levelAfter) << c.what;
    }
    e.V15 = 0;
}

// The level of a flange's top against the beam's storey, on the demo's
// storey 2 beam (level 6 m) on axis 2002: side 3 (axis B2) of its first
// slab. The slab's level offsets are -5 (its own) and -30 (its second
// side's); d = (storey level of the beam - that of the slab) x 100 + o.
// The printed rule takes o = -5 with shape code 0, or with the code that
// names the beam's edge (2, B2), else 0; the viewer's gives a sloped slab
// (codes 1 to 4) the level of the side the beam lies on: code 1 falls from
// B1 (-30) to B2 (-5), code 2 the other way round. A slab of storey 3
// (9 m) lies 300 cm higher, one of storey 1 (3 m) 300 cm lower:
// - code 0: -5 both; code 1: 0 printed, -5 viewer; code 2: -5 and -30;
//   codes 3 and 4 (edges A1, A2) and 5: 0 both;
// - code 0 on storey 3: (6 - 9) x 100 - 5 = -305; code 2 on storey 1:
//   (6 - 3) x 100 - 5 = 295 printed, 300 - 30 = 270 viewer.
TEST_F(BeamFlangesTest, TheFlangeLevelFollowsTheSlabsShapeCodeAndStorey) {
    model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[Beam];
    model::FloorEntry& f = m.FloorTable[slab1];
    ASSERT_EQ(e.Number / m.BeamDivisor, 2);
    ASSERT_EQ(f.Number / m.SlabDivisor, 2);
    ASSERT_EQ(e.LineAxis, f.V12);  // the slab's edge B2
    ASSERT_DOUBLE_EQ(m.StoreyTable[1].Level, 3);
    ASSERT_DOUBLE_EQ(m.StoreyTable[2].Level, 6);
    ASSERT_DOUBLE_EQ(m.StoreyTable[3].Level, 9);
    const std::int32_t own = f.Number % m.SlabDivisor;
    f.V6 = -5;
    f.V16 = -30;
    const struct {
        std::int16_t shape;
        std::int32_t storey;
        double printed, viewer;
    } cases[] = {
        {0, 2, -5, -5}, {1, 2, 0, -5}, {2, 2, -5, -30}, {3, 2, 0, 0}, {4, 2, 0, 0}, {5, 2, 0, 0},
        {0, 3, -305, -305}, {2, 1, 295, 270},
    };
    for (const auto& c : cases) {
        f.V15 = c.shape;
        f.Number = c.storey * m.SlabDivisor + own;
        const BeamFlanges printed = member_checks::BeamFlangeData(Beam, 2, 5, slab1, 0, 0);
        EXPECT_DOUBLE_EQ(printed.Side1.Level, c.printed) << c.shape << " " << c.storey;
        EXPECT_DOUBLE_EQ(printed.Side1.Thickness, 12) << c.shape << " " << c.storey;
        const engineering::BeamFlanges viewer = engineering::BeamEffectiveFlanges(Beam, 2, 5, slab1, 0, 0);
        EXPECT_DOUBLE_EQ(viewer.SlabLevel1, c.viewer) << c.shape << " " << c.storey;
    }
}

}  // namespace
}  // namespace dralip::test
