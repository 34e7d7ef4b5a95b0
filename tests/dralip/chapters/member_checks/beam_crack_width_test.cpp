// The crack width of the demo building's storey 2 middle beam (30 × 50 cm,
// cover 2.5 cm, C25, S420 with γs 1.15) with its bars set case by case,
// worked by hand by both forms.

#include <cmath>
#include <functional>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_crack_width.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using K = model::BeamRebarRecord;
namespace mc = member_checks;

class CrackWidthTest : public PrintFixture {
protected:
    static constexpr std::int32_t Beam = 22;
    static void Bars(std::int32_t beam, const std::function<void(K&)>& f) {
        K r;
        rt::Get(model::BeamRebarFileNo, beam, r);
        for (const auto field : {K::BottomStraightCount, K::BottomStraightDiameter, K::BentUpCount, K::BentUpDiameter, K::SecondBentUpCount,
                                 K::SecondBentUpDiameter, K::TopHangerCount, K::TopHangerDiameter, K::StartExtraTopCount,
                                 K::StartExtraTopDiameter, K::EndExtraTopCount, K::EndExtraTopDiameter})
            r.Set(field, std::int16_t{0});
        f(r);
        rt::Put(model::BeamRebarFileNo, beam, r);
    }
    // TS500: srm = 2c' + 0.12(φ/10)/ρef, wk = 17(1 − 0.7(30√fck)²/fyd²)·srm·fyd/Es.
    static double Ts500Width(double As, double phi, double hef) {
        const double c = 2.0, rho = As > 0 ? As / (30 * hef) : 0.0025, fyd = 4200 / 1.15;
        const double srm = 2 * c + 0.12 * (phi / 10) / rho;
        return 17 * (1 - 0.7 * 225000 / (fyd * fyd)) * srm * fyd / 2000000;
    }
};

struct WidthCase {
    const char* what;
    std::function<void(K&)> bars;
    double As, phi;
    int layers;
};

TEST_F(CrackWidthTest, Ts500FormByHand) {
    const std::vector<WidthCase> cases = {
        {"three 16 mm bars, one layer", [](K& r) { r.Set(K::BottomStraightCount, std::int16_t{3}), r.Set(K::BottomStraightDiameter, std::int16_t{16}); },
         3 * 256 * 0.00785, 16, 1},
        {"fourteen 20 mm bars: two layers", [](K& r) { r.Set(K::BottomStraightCount, std::int16_t{14}), r.Set(K::BottomStraightDiameter, std::int16_t{20}); },
         14 * 400 * 0.00785, 20, 2},
        {"6 mm bars count as 14 mm", [](K& r) { r.Set(K::BottomStraightCount, std::int16_t{4}), r.Set(K::BottomStraightDiameter, std::int16_t{6}); },
         4 * 36 * 0.00785, 14, 1},
        {"no tension bars", [](K&) {}, 0, 14, 1},
        {"straight and bent bars", [](K& r) {
             r.Set(K::BottomStraightCount, std::int16_t{2}), r.Set(K::BottomStraightDiameter, std::int16_t{14});
             r.Set(K::BentUpCount, std::int16_t{2}), r.Set(K::BentUpDiameter, std::int16_t{16});
             r.Set(K::SecondBentUpCount, std::int16_t{1}), r.Set(K::SecondBentUpDiameter, std::int16_t{12});
         },
         (2 * 196 + 2 * 256 + 144) * 0.00785, 16, 1},
    };
    for (const WidthCase& c : cases) {
        Bars(Beam, c.bars);
        const mc::CrackWidthResult r = mc::BeamCrackWidth(Beam, mc::BothContinuous, Beam, Beam, 30, 0);
        const double hef = 2 * 2.0 + c.layers * c.phi / 10 + c.layers;
        EXPECT_EQ(r.Layers, c.layers) << c.what;
        EXPECT_NEAR(r.Steel, c.As, 1e-9) << c.what;
        EXPECT_NEAR(r.TensionArea, 30 * hef, 1e-9) << c.what;
        EXPECT_NEAR(r.Width, Ts500Width(c.As, c.phi, hef), 1e-6) << c.what;  // the strengths are singles
    }
    // Three 16 mm bars: srm = 4 + 0.12·1.6/(6.0288/198) = 10.3058 cm, wk = 0.316 mm.
    Bars(Beam, cases[0].bars);
    EXPECT_NEAR(mc::BeamCrackWidth(Beam, mc::BothContinuous, Beam, Beam, 30, 0).Width, 0.3162, 5e-4);
    // A section of no width has no tension area and no width.
    EXPECT_EQ(mc::BeamCrackWidth(Beam, mc::BothContinuous, Beam, Beam, 0, 0).Width, 0);
}

// A run fixed at its right end takes the top bars there: the montage bars,
// the next beam's left additional bars in place of the own right ones, and
// the next beam's first bent bars.
TEST_F(CrackWidthTest, CantileverTakesTheTopBarsAtTheHeldEnd) {
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, Beam, r);
    const std::int16_t next = r.Get(model::BeamRecord::NextSpan);
    ASSERT_GT(next, 0);
    Bars(Beam, [](K& k) {
        k.Set(K::TopHangerCount, std::int16_t{2}), k.Set(K::TopHangerDiameter, std::int16_t{14});
        k.Set(K::EndExtraTopCount, std::int16_t{3}), k.Set(K::EndExtraTopDiameter, std::int16_t{16});
    });
    Bars(next, [](K& k) {
        k.Set(K::StartExtraTopCount, std::int16_t{2}), k.Set(K::StartExtraTopDiameter, std::int16_t{12});
        k.Set(K::BentUpCount, std::int16_t{1}), k.Set(K::BentUpDiameter, std::int16_t{16});
    });
    const mc::CrackWidthResult held = mc::BeamCrackWidth(Beam, mc::LeftFree, Beam, Beam, 30, 0);
    EXPECT_NEAR(held.Steel, (2 * 196 + 2 * 144 + 256) * 0.00785, 1e-9);
    // Without the next beam's additional bars the beam's own stand.
    Bars(next, [](K& k) { k.Set(K::BentUpCount, std::int16_t{1}), k.Set(K::BentUpDiameter, std::int16_t{16}); });
    EXPECT_NEAR(mc::BeamCrackWidth(Beam, mc::LeftFree, Beam, Beam, 30, 0).Steel, (2 * 196 + 3 * 256 + 256) * 0.00785, 1e-9);
}

// Gergely and Lutz: w = 0.000013·(cover·Aef/n)^0.333·0.7·fyd, divided by
// 1.2 when the bars exceed 1.2 times the required span steel.
TEST_F(CrackWidthTest, GergelyLutzForm) {
    Bars(Beam, [](K& k) {
        k.Set(K::BottomStraightCount, std::int16_t{3}), k.Set(K::BottomStraightDiameter, std::int16_t{16});
        k.Set(K::AsSpan, 10.0f);
    });
    const double Aef = 30 * (4 + 1.6 + 1), fyd = 4200 / 1.15;
    const double w = 0.000013 * std::pow(2.5 * Aef / 3, 0.333) * 0.7 * fyd;
    EXPECT_NEAR(mc::BeamCrackWidth(Beam, mc::BothContinuous, Beam, Beam, 30, 1).Width, w, 1e-6);
    Bars(Beam, [](K& k) {
        k.Set(K::BottomStraightCount, std::int16_t{3}), k.Set(K::BottomStraightDiameter, std::int16_t{16});
        k.Set(K::AsSpan, 4.0f);
    });
    EXPECT_NEAR(mc::BeamCrackWidth(Beam, mc::BothContinuous, Beam, Beam, 30, 1).Width, w / 1.2, 1e-6);
}

}  // namespace
}  // namespace dralip::test
