// The support steel of a slab beam: its tables list no montage and no
// second bent-up label, and the plastic moments use the totals shown.

#include <gtest/gtest.h>

#include <string>

#include "beam_check_fixture.h"
#include "virmon/beam/beam_shear_safety.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRebarRecord;
namespace Bars = model::BeamBars;
using K = BeamRebarRecord;

class SlabBeamSupportSteel : public BeamCheckFixture {};

TEST_F(SlabBeamSupportSteel, PlasticMomentsUseTheListedTotals) {
    // One span 30/60 from 0 to 6 m, above the ordinary beams (a slab beam).
    AddBeam(1, 301, 30, 60, 1, 2);
    K r = Rebar(1);
    SetGroup(r, Bars::Montage, 2, 14);
    SetGroup(r, Bars::LeftTop, 3, 16);
    SetGroup(r, Bars::RightTop, 2, 16);
    SetGroup(r, Bars::Bent, 2, 12);
    SetGroup(r, Bars::SecondBent, 1, 12);
    SetGroup(r, Bars::Straight, 3, 16);
    Put(1, r);
    struct Case {
        std::int32_t beamCount;
        double top, topR;
    };
    // Bar area n·ø²/127.3 (127.3 = 400/π). Bent-up row: both groups,
    // 3·144 = 432, listed in both kinds since the first group's label is made.
    // Slab beam: left 3·256 + 432 = 1200, right 2·256 + 432 = 944.
    // Ordinary beam: the montage 2·196 = 392 more on each side. Each group's
    // area is a single: 3ø16, 2ø12 and 1ø12 on the left, 2ø16, 2ø12, 1ø12 on
    // the right.
    const auto S = [](double n) { return static_cast<double>(static_cast<float>(n / 127.3)); };
    const double left = S(768) + S(288) + S(144), right = S(512) + S(288) + S(144);
    const Case cases[] = {{0, left, right}, {1, left + S(392), right + S(392)}};
    for (const Case& k : cases) {
        model::Model.BeamCount = k.beamCount;
        virmon::BeamLine.ChainFirst = virmon::BeamLine.ChainLast = 1;
        virmon::ShearSheetColumns c;
        const virmon::SupportSteel s = virmon::SupportSteelTables(1, c);
        EXPECT_NEAR(s.AsTopL, k.top, 1e-9) << k.beamCount;
        EXPECT_NEAR(s.AsTopR, k.topR, 1e-9) << k.beamCount;
        EXPECT_NEAR(s.AsBotL, S(768), 1e-9) << k.beamCount;
        ASSERT_DOUBLE_EQ(s.hL, 60);
        // M = As fyk d (1 - 0.59 ρ fyk / fck) / 100000, d = 60 - 3 = 57.
        // Slab beam left: As = 9.4266, ρ = 9.4266 / 1710 = 0.0055126,
        // M = 9.4266·4200·57·(1 - 0.59·0.0055126·14) / 100000 = 21.540.
        auto M = [](double As) {
            const double d = 57, rho = As / (30 * d);
            return As * 4200 * d * (1 - 0.59 * rho * 4200 / 300) / 100000;
        };
        EXPECT_NEAR(s.MpuL, M(k.top), 1e-3) << k.beamCount;
        EXPECT_NEAR(s.MpuR, M(k.topR), 1e-3) << k.beamCount;
        if (k.beamCount == 0) {
            EXPECT_NEAR(s.MpuL, 21.540, 1e-3);
        }
        // The total row of the left top table (the first row of 28 blanks
        // and "As=") shows the same sum.
        int total = 0;
        for (int i = 1; i <= c.n && total == 0; ++i)
            if (c.Left[static_cast<std::size_t>(i)].rfind(std::string(28, ' ') + "As=", 0) == 0) total = i;
        ASSERT_GT(total, 0);
        EXPECT_NEAR(std::stod(c.Left[static_cast<std::size_t>(total)].substr(31)), k.top, 0.005) << k.beamCount;
    }
}

}  // namespace
