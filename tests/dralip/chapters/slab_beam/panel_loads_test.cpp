// The horizontal loads on panels: earth-pressure coefficients, the seismic
// pressure of soil and water loads and the panel beam lookup.

#include <cmath>

#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/number_fields.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "dralip/startup/project_values.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using slab_beam::PadText;

class PanelLoadsTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        common::Language.EnglishFlag = 1;
        saved = slab_beam::Services;
        WriteLoads({});
        for (long b = 1; b <= Model.BeamTotal; ++b) Model.BeamTable[b].V15 = Model.BeamTable[b].V17 = Model.BeamTable[b].V18 = 0;
        Model.WallTable[1] = {};
        // Beam 2 is the panel beam of panel number N, 300 cm deep.
        panel = Model.BeamTable[2].Number;
        Model.BeamTable[2].V15 = 1;
        Model.BeamTable[2].Depth = 300;
        Model.BeamTable[2].StartLevel = Model.BeamTable[2].EndLevel = 0;
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, 2, r);
        r.Set(model::BeamRecord::PanelRecord, std::int16_t{0});
        rt::Put(model::BeamFileNo, 2, r);
    }
    void TearDown() override {
        slab_beam::Services = saved;
        SlabBeamFixture::TearDown();
    }
    void Load(long i, float a1, float a2, float q1, float q2, float water) {
        Model.ExternalLoadTable[i] = {panel, a1, a2, q1, q2, water, 0, 1};
        Model.ExternalLoadTable[i + 1] = {};
        Model.ExternalLoadCount = static_cast<std::int16_t>(i);
    }
    slab_beam::SlabBeamServices saved;
    std::int32_t panel = 0;
};

TEST_F(PanelLoadsTest, CoefficientsOfTheOlderCodes) {
    const auto e = slab_beam::EarthPressureCoefficients(30, 0.3 * (1 + 1) * 0.3);
    EXPECT_NEAR(e.Ka, 0.3333, 0.00005);
    EXPECT_NEAR(e.K0, 0.5, 0.0001);
    EXPECT_NEAR(e.Theta, std::atan(0.18), 1e-12);
    EXPECT_GT(e.Kae, e.Ka);
    EXPECT_NEAR(e.Kad, e.Kae - e.Ka, 1e-12);
}

TEST_F(PanelLoadsTest, WaterLoadOfTheStackHeightInEveryCode) {
    Model.SpectralAccelerationS = 0.75f;
    Load(1, 0, 3, 0, 3, 1);
    for (const int code : {5, 6}) {
        model::Options.Value[22][3] = code;
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        // Hb = 3 m; Qe = 7/12 x 0.4 x 0.75 x 9 = 1.575.
        EXPECT_NE(prn.find("    3.00\xA1   1.575\xA1Water load \xA1"), std::string::npos) << code << prn;
        EXPECT_NE(prn.find("HORIZONTAL LOADS ON PANEL"), std::string::npos);
    }
}

TEST_F(PanelLoadsTest, SoilLoadUnderTheLaterCodeAndItsFormulaLine) {
    model::Options.Value[22][3] = 6;
    Model.SpectralAccelerationS = 1.0f;
    slab_beam::Services.SoilUnitWeight = 2;
    Load(1, 0, 3, 1, 1, 0);
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    // Qe = 2 x 0.4 x 1 x 3 = 2.4; the line names Kas alone and the 0.4 SDs formula.
    EXPECT_NE(prn.find("    3.00\xA1   2.400\xA1Soil load  \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("Kas=0.333    Qe = 0.4 \xD7 SDs \xD7 Y \xD7 Hb"), std::string::npos) << prn;
}

TEST_F(PanelLoadsTest, EqualPressuresWithoutOffsetGiveNoDepth) {
    model::Options.Value[22][3] = 5;
    Model.ImportanceFactor = 1;
    slab_beam::Services.GroundAcceleration = 0.3;
    Load(1, 0, 2, 1.5f, 1.5f, 0);
    // Zo = 0, Y1 = 1, H = 3: Qe = 3 x 1.8 x Kad x 1 x (1 - 1/3).
    const auto e = slab_beam::EarthPressureCoefficients(30, 0.18);
    const std::string expected = FieldNum(3 * 1.8 * e.Kad * 1 * (1 - 1.0 / 3), 8, 3);
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("    3.00\xA1" + expected + "\xA1"), std::string::npos) << expected << prn;
}

TEST_F(PanelLoadsTest, PanelBeamFoundThroughTheIndexAndBlankCellsWithoutOne) {
    // An ordinary beam with the panel's number before the panel beam is not taken.
    Model.BeamTable[1].Number = panel;
    const slab_beam::PanelBeamIndex index;
    EXPECT_EQ(index.Find(panel), 2);
    EXPECT_EQ(index.Find(-5), 0);
    Model.BeamTable[2].V15 = 0;
    Load(1, 0, 3, 0, 3, 1);
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("        \xA1        \xA1Water load \xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A panel stack of pieces whose links run in a circle ends the climb after
// every piece was taken once instead of running for ever; a piece whose
// continuation mark is 0 ends it below that piece.
TEST_F(PanelLoadsTest, StackClimbEndsOnACircleOfLinks) {
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 2);
    using VM = model::VerticalMemberRecord;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, 2, r);
    r.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
    rt::Put(model::BeamFileNo, 2, r);
    // Beam 3 is the panel beam of the piece above, 3 m higher.
    Model.BeamTable[3].StartLevel = Model.BeamTable[3].EndLevel = 300;
    Model.BeamTable[3].Depth = 300;
    const auto piece = [](long n, std::int16_t above, std::int16_t below, std::int16_t beam, std::uint8_t goesOn) {
        VM p;
        rt::Get(model::PanelFileNo, n, p);
        p.Set(VM::MemberAbove, above);
        p.Set(VM::MemberBelow, below);
        p.Set(VM::PanelLink, beam);
        p.Set(VM::PanelExternalLoad, goesOn);
        rt::Put(model::PanelFileNo, n, p);
    };
    piece(1, 2, 0, 2, 1);
    piece(2, 1, 0, 3, 1);   // names piece 1 above it again
    Model.SpectralAccelerationS = 0.75f;
    Load(1, 0, 3, 0, 3, 1);
    std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    // Hb from the bottom of the panel to the top of the piece above: 6 m.
    EXPECT_NE(prn.find("    6.00\xA1"), std::string::npos) << prn;
    piece(2, 1, 0, 3, 0);
    prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("    3.00\xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A kN project prints the soil unit weight in kN/m3 with its own unit, the
// pressures times the line load factor, and Qe in t/m2 as stored.
TEST_F(PanelLoadsTest, SoilUnitWeightOfAKilonewtonProjectCarriesItsUnit) {
    model::Options.Value[22][3] = 6;
    Model.SpectralAccelerationS = 1.0f;
    Load(1, 0, 3, 1, 1, 0);
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 1;
    EXPECT_NE(prn.find("UNIT WEIGHT OF SOIL       =18.0  kN/m\xB3"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("t/m\xB3"), std::string::npos);
    // Qe = 1.8 x 0.4 x 1 x 3 = 2.16 t/m2.
    EXPECT_NE(prn.find("  10.000\xA1  10.000\xA1    3.00\xA1   2.160\xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A soil load whose zone starts 1 m below the panel's top (A1 = 1, A2 =
// 1.5, Q1 = 0.9, Q2 = 2.25) under TDY2007 with I = 1, Ao = 0.3, φ = 30°,
// γ = 1.8: K0 = 0.5, z1 = 0.9/1.8/0.5 = 1.0; H = 3 − 1 = 2 (the panel's
// top less A1), Zo = z1 = 1.0, Y1 = A2/2 = 0.75. With Ch = 0.18: θ =
// 10.204°, X = 0.5·sin 19.796°/cos 10.204° = 0.17207, Kae = 0.88529 /
// 0.96861 / 1.41482² = 0.45662, Ka = 0.75/2.25 = 0.33334, Kad = 0.12328;
// Qe = 3·1.8·0.12328·1.75·(1 − 1.75/2) = 0.146.
TEST_F(PanelLoadsTest, AZoneBelowThePanelTopTakesItsOwnHeightAndDepth) {
    model::Options.Value[22][3] = 5;
    Model.ImportanceFactor = 1;
    slab_beam::Services.GroundAcceleration = 0.3;
    slab_beam::Services.SoilUnitWeight = 1.8;
    slab_beam::Services.SoilFrictionAngle = 30;
    Load(1, 1, 1.5f, 0.9f, 2.25f, 0);
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    EXPECT_NE(prn.find("   1.00\xA1   1.50\xA1   0.900\xA1   2.250\xA1    3.00\xA1   0.146\xA1Soil load  \xA1"), std::string::npos) << prn;
}

// The option bit 0 of the basement walls (the Mononobe-Okabe pressure with
// Kh = 0.24 Sds), stored as the engineer stores it, under TBDY2018 with Sds
// = 1: a soil load A1 = 0, A2 = 3, Q1 = 0, Q2 = 3 gives z1 = z2 = 0
// (Q1 = 0), Zo = 0, H = 3, Y1 = 1.5. Ch = 0.24: θ = 13.496°, X = 0.5·sin
// 16.504°/cos 13.496° = 0.14607, Kae = 0.91930 / 0.94553 / 1.38220² =
// 0.50891, Kad = Kae − Ka = 0.17557; Qe = 3·1.8·0.17557·1.5·(1 − 1.5/3) =
// 0.711. Without the bit: Qe = 1.8·0.4·1·3 = 2.160. The soil data line
// names Kas alone and the formula of Kae with the bit, the 0.4 SDs formula
// without.
TEST_F(PanelLoadsTest, TheStoredMononobeOkabeOptionUnderTheLaterCodes) {
    const struct {
        const char* stored;
        const char* cells;
        const char* formula;
    } cases[] = {
        {"1", "    3.00\xA1   0.711\xA1Soil load  \xA1", "Kas=0.333    Qe = 3 \xD7 Y \xD7 Kae \xD7 (Zo + Y1) \xD7 (1 - (Zo + Y1) / H)"},
        {"0", "    3.00\xA1   2.160\xA1Soil load  \xA1", "Kas=0.333    Qe = 0.4 \xD7 SDs \xD7 Y \xD7 Hb"},
    };
    for (const auto& c : cases) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BasementWallOptions", c.stored);
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        EXPECT_EQ(slab_beam::Services.SoilPressureOptions, std::stoi(c.stored));
        model::Options.Value[22][3] = 6;
        Model.SpectralAccelerationS = 1.0f;
        slab_beam::Services.SoilUnitWeight = 1.8;
        slab_beam::Services.SoilFrictionAngle = 30;
        Load(1, 0, 3, 0, 3, 0);
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        EXPECT_NE(prn.find(c.cells), std::string::npos) << c.stored << prn;
        EXPECT_NE(prn.find(c.formula), std::string::npos) << c.stored << prn;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace dralip::test
