// The effective inertias of a beam run on the demo building's storey 2
// middle X line (records 21 to 23, each its own run between columns; 30 × 50
// cm, C25, S420), the bars of the run and its neighbours set case by case.

#include <cmath>
#include <functional>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "dralip/chapters/member_checks/run_effective_inertia.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace mc = member_checks;

class RunInertiaTest : public PrintFixture {
protected:
    static constexpr std::int32_t Beam = 22;
    static void Bars(std::int32_t beam, const std::function<void(K&)>& f) {
        K r;
        rt::Get(model::BeamRebarFileNo, beam, r);
        for (const auto field : {K::BottomStraightCount, K::BentUpCount, K::SecondBentUpCount, K::TopHangerCount, K::StartExtraTopCount,
                                 K::EndExtraTopCount})
            r.Set(field, std::int16_t{0});
        r.Set(K::TopContinuation, std::uint8_t{0});
        f(r);
        rt::Put(model::BeamRebarFileNo, beam, r);
    }
    static void Moments(std::int32_t beam, float left, float right) {
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        for (int k = 1; k <= 22; ++k) r.Set(B::LeftMoment, k, 0.0f), r.Set(B::RightMoment, k, 0.0f);
        r.Set(B::LeftMoment, 1, left);
        r.Set(B::RightMoment, 1, right);
        rt::Put(model::BeamFileNo, beam, r);
    }
    static mc::RunInertia Run(std::int16_t supportCase, double spanMoment) {
        return mc::RunEffectiveInertia({Beam, Beam, Beam, supportCase, spanMoment, 300000});
    }
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const std::int32_t b : {21, 22, 23}) Bars(b, [](K&) {});
        Moments(Beam, -8, -8);
    }
};

// Top steel at a support: the montage and bent bars, the own additional bars
// there and the neighbour's bent and additional bars at the shared end; its
// montage bars only when its flag sends them across.
TEST_F(RunInertiaTest, SupportSteelWithTheNeighbours) {
    Bars(Beam, [](K& r) {
        r.Set(K::TopHangerCount, std::int16_t{2}), r.Set(K::TopHangerDiameter, std::int16_t{12});
        r.Set(K::BottomStraightCount, std::int16_t{3}), r.Set(K::BottomStraightDiameter, std::int16_t{16});
        r.Set(K::BentUpCount, std::int16_t{1}), r.Set(K::BentUpDiameter, std::int16_t{14});
        r.Set(K::StartExtraTopCount, std::int16_t{2}), r.Set(K::StartExtraTopDiameter, std::int16_t{14});
    });
    Bars(21, [](K& r) {
        r.Set(K::TopHangerCount, std::int16_t{2}), r.Set(K::TopHangerDiameter, std::int16_t{10});
        r.Set(K::EndExtraTopCount, std::int16_t{1}), r.Set(K::EndExtraTopDiameter, std::int16_t{16});
        r.Set(K::TopContinuation, std::uint8_t{2});
    });
    const auto area = [](double n, double d) { return n * d * d / 127.3; };
    const mc::RunInertia r = Run(mc::BothContinuous, 5);
    EXPECT_NEAR(r.TopLeft, area(2, 12) + area(1, 14) + area(2, 14) + area(1, 16) + area(2, 10), 1e-9);
    EXPECT_NEAR(r.TopRight, area(2, 12) + area(1, 14), 1e-9);
    EXPECT_NEAR(r.Span, area(3, 16) + area(1, 14), 1e-9);
    EXPECT_NEAR(r.Compression, area(2, 12), 1e-9);
    // A wider neighbour brings its share by the widths.
    model::Model.BeamTable[21].Width = 60;
    EXPECT_NEAR(Run(mc::BothContinuous, 5).TopLeft, area(2, 12) + area(1, 14) + area(2, 14) + (area(1, 16) + area(2, 10)) / 2, 1e-9);
}

// Branson: Ie = r·Ig + (1 − r)·Icr with r = |Mcr/M|³, at most Ig; Mcr =
// 25·fct·Ig/(h/200).
TEST_F(RunInertiaTest, BransonInertiaAndTheSupportCases) {
    Bars(Beam, [](K& r) {
        r.Set(K::TopHangerCount, std::int16_t{3}), r.Set(K::TopHangerDiameter, std::int16_t{16});
        r.Set(K::BottomStraightCount, std::int16_t{3}), r.Set(K::BottomStraightDiameter, std::int16_t{16});
    });
    const mc::RunInertia r = Run(mc::BothContinuous, 10);
    const double Ig = 0.5 * 0.5 * 0.5 * 0.3 / 12, fct = 1.106 * std::sqrt(250.0) / 1.5;
    const double Mcr = 25 * fct * Ig / 0.25;
    const double Icr = mc::CrackedSectionInertia(3 * 256 / 127.3, 30, 50, r.fcd, r.fyd, 300000).Inertia;
    const double rs = std::pow(Mcr / 10, 3), rl = std::pow(Mcr / 8, 3);
    EXPECT_NEAR(r.fcd, 250 / 1.5, 1e-3);
    EXPECT_NEAR(r.fyd, 4200 / 1.15, 1e-2);
    EXPECT_NEAR(r.Middle, std::min(rs * Ig + (1 - rs) * Icr, Ig), 1e-12);
    EXPECT_NEAR(r.Left, std::min(rl * Ig + (1 - rl) * Icr, Ig), 1e-12);
    EXPECT_LT(r.Middle, Ig);
    // Case 1 takes the span's at the left, case 5 the span's at both ends.
    const mc::RunInertia one = Run(mc::LeftOnBeam, 10), five = Run(mc::BothSimple, 10);
    EXPECT_EQ(one.Left, one.Middle);
    EXPECT_EQ(five.Left, five.Middle);
    EXPECT_EQ(five.Right, five.Middle);
    // No service moment at a support: the span's value there.
    Moments(Beam, 0, -8);
    const mc::RunInertia none = Run(mc::BothContinuous, 10);
    EXPECT_EQ(none.Left, none.Middle);
}

// Without a steel factor in the options (γs 0) the sections take the steel's
// own strength: S420, fyd = 4200, as with a factor of 1; 1.15 gives 3652.17.
TEST_F(RunInertiaTest, WithoutASteelFactorTheSteelsOwnStrength) {
    const float kept = common::Materials.SteelMaterialFactor;
    const struct {
        float factor;
        double fyd;
    } cases[] = {{0, 4200}, {1, 4200}, {1.15f, 4200 / 1.15}};
    for (const auto& c : cases) {
        common::Materials.SteelMaterialFactor = c.factor;
        EXPECT_NEAR(Run(mc::BothContinuous, 10).fyd, c.fyd, 1e-2) << c.factor;
    }
    common::Materials.SteelMaterialFactor = kept;
}

// A slab beam's group is a spacing: d²/127.3·100/s per metre, none below 1.
TEST(GroupArea, FrameAndSlabBeams) {
    const std::int32_t frameBeams = model::Model.BeamCount;
    model::Model.BeamCount = 10;
    EXPECT_NEAR(mc::GroupArea(5, 3, 16), 3 * 256 / 127.3, 1e-12);
    EXPECT_NEAR(mc::GroupArea(11, 20, 10), 100 / 127.3 * 100 / 20, 1e-12);
    EXPECT_EQ(mc::GroupArea(11, 0, 10), 0);
    EXPECT_EQ(mc::GroupArea(5, 0.5, 16), 0);
    model::Model.BeamCount = frameBeams;
}

}  // namespace
}  // namespace dralip::test
