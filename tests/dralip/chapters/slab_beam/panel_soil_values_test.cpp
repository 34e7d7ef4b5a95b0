// The soil data of the horizontal loads on panels come from the project:
// a demo whose project text gives the soil another unit weight and friction
// angle, and whose seismic zone another ground acceleration, prints them
// and the earth-pressure coefficients that follow from them.

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

class PanelSoilValuesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.headerValues = "9.3=2 9.4=35";
        s.zoneCoefficient = 0.3;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        common::Language.EnglishFlag = 1;
    }
};

TEST_F(PanelSoilValuesTest, TheProjectsSoilAndZoneGiveTheCoefficients) {
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    ASSERT_NE(prn.find("HORIZONTAL LOADS ON PANEL"), std::string::npos) << prn;
    EXPECT_NE(prn.find("UNIT WEIGHT OF SOIL       =2.0  t/m\xB3"), std::string::npos) << prn;
    EXPECT_NE(prn.find("INTERNAL FRICTION ANGEL OF SOIL=35.0\xB0"), std::string::npos) << prn;
    // By hand, the older code with I = 1 and Ao = 0.3: Ch = 0.3 x (1 + 1) x
    // 0.3 = 0.18, theta = atan 0.18 = 0.178 rad; phi = 35 degrees: Kas =
    // cos^2 35 / (1 + sin 35)^2 = 0.6710 / 2.4761 = 0.271; u = sin 35 x
    // sin(35 deg - 0.178) / cos 0.178 = 0.5736 x 0.4194 / 0.9842 = 0.2444,
    // Kat = cos^2(35 deg - 0.178) / cos^2 0.178 / (1 + 0.4944)^2 =
    // 0.8241 / 0.9686 / 2.2352 = 0.381 (the demo's 1.8, 30 and 0.4 give Ch
    // 0.24, Kat 0.509, Kas 0.333).
    EXPECT_NE(prn.find("Ch=0.18,  \xE8=0.178,  \xEB=0,  Kat=0.381,  Kas=0.271,"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test
