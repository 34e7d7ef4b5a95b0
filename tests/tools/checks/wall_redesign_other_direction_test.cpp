// The shear-wall check redesigns the web for X first; the Y direction is
// then judged by its shares with the new web bar in both terms:
//   VrY = Vc,Y + a·EndY/s2·fyd/1000 + a·WebY/s1·fyd/1000,  a = 0.00785·D²,
// D, s1 and s2 the web found for X. A Y demand just under that value needs
// no second search; one just over it does (the Y shares as first read,
// with the thinner bar, lie below both). The wall as it stands (long in Y:
// no end-zone ties along Y under earthquake) and turned (long in X, so the
// end term along Y counts, with the new bar and not the old tie).

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallRedesignOtherDirection : public StartupFixture, public ::testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
    // The demo's wall-like rectangular column.
    static std::int32_t WallColumn() {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    // The silent check from the stored web, with earthquake shears +-vx in
    // the X cases and +-vy in the Y cases over a gravity shear of 1 t.
    void Check(double vx, double vy) {
        VM r = col;
        r.Set(VM::ShearX, 1, 1.0f);
        r.Set(VM::ShearY, 1, 1.0f);
        for (int k = 9; k <= 10; ++k) r.Set(VM::ShearX, k, static_cast<float>(k == 9 ? vx : -vx));
        for (int k = 11; k <= 12; ++k) r.Set(VM::ShearY, k, static_cast<float>(k == 11 ? vy : -vy));
        rt::Put(model::ColumnFileNo, w, r);
        rt::Put(model::VerticalRebarFileNo, w, bars);
        WallShearCheck(w, n, 0);
    }
    std::int32_t w = 0, n = 0;
    VM col;
    VR bars;
};

TEST_P(WallRedesignOtherDirection, TheYSharesTakeTheWebFoundForX) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    w = WallColumn();
    ASSERT_GT(w, 0);
    n = ColumnPositionOf(w);
    // Turned: the wall longer in X, so Y (across it) has end-zone ties and
    // the end term shows.
    model::ColumnEntry& size = Model.ColumnTable[w];
    if (GetParam()) std::swap(size.SizeX, size.SizeY);
    rt::Get(model::ColumnFileNo, w, col);
    rt::Get(model::VerticalRebarFileNo, w, bars);
    ASSERT_LT(bars.Get(VR::WebBarCode), 10000);  // a web of bars

    // X short (150 t), Y hardly loaded: only X is redesigned.
    const double vx = GetParam() ? 300 : 150;
    Check(vx, 1);
    ASSERT_TRUE(WallShear.Checked);
    ASSERT_TRUE(WallShear.RedesignedX);
    ASSERT_FALSE(WallShear.RedesignedY);
    VR found;
    rt::Get(model::VerticalRebarFileNo, w, found);
    const double D = found.Get(VR::TieDiameter), s1 = found.Get(VR::TieSpacing), s2 = found.Get(VR::TieSpacingConfined);
    ASSERT_GT(D, bars.Get(VR::TieDiameter) - 1e-9);
    ASSERT_GT(s1, 0);
    const WallWebLengths l = WallShear.Lengths;
    const double fyd = WallShear.fyd, vcY = WallShear.Y.Vc;
    const double a = 0.00785 * D * D;
    const double vrY = vcY + (s2 > 0 ? a * l.EndY / s2 * fyd / 1000 : 0.0) + a * l.WebY / s1 * fyd / 1000;

    // The Y shares of the web as first read.
    const WallWebBars first = ReadWallWebBars(bars);
    const double vrY0 = vcY + (first.s2 > 0 ? first.AshEnd * l.EndY / first.s2 * fyd / 1000 : 0.0) +
                        first.AshWeb * l.WebY / first.s1 * fyd / 1000;
    if (GetParam()) {
        ASSERT_GT(l.EndY, 0);
        ASSERT_GT(a - first.AshEnd, 0.01) << "a thicker tie";
    }
    ASSERT_GT(vrY - vrY0, 0.1) << "the web found for X must be stronger in Y too";

    // The Y earthquake shear giving a Y design shear of `target`, by halving.
    const auto quakeFor = [&](double target) {
        double lo = 0, hi = 1000;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            Check(vx, mid);
            (WallShear.VdY < target ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    const double eps = 0.02;
    const struct {
        double vd;
        bool redesignY;
    } cases[] = {{vrY - eps, false}, {vrY + eps, true}};
    for (const auto& c : cases) {
        const double vy = quakeFor(c.vd);
        Check(vx, vy);
        ASSERT_NEAR(WallShear.VdY, c.vd, 1e-3);
        EXPECT_TRUE(WallShear.RedesignedX) << c.vd;
        EXPECT_EQ(WallShear.RedesignedY, c.redesignY) << "VdY " << c.vd << ", VrY " << vrY << ", first read " << vrY0;
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, WallRedesignOtherDirection, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "LongInX" : "LongInY"; });

}  // namespace
}  // namespace virmon::test
