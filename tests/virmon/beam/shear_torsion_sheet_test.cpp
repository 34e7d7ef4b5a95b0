// The shear and torsion sheet: the shear safety check of capacity design
// with its flag in every span, the BS8110 check, the sheet's cases and its
// list, checked as golden text in both languages (tests/fixtures/beam;
// ZOV_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include <cmath>

#include "beam_check_fixture.h"
#include "common/helpers/number_text.h"
#include "virmon/beam/beam_shear_safety.h"
#include "virmon/beam/beam_shear_torsion_sheet.h"
#include "virmon/seismic/report_lines.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRebarRecord;
using model::BeamRecord;
namespace Bars = model::BeamBars;
using K = BeamRebarRecord;
using B = BeamRecord;

class ShearSheetTest : public BeamCheckFixture {
protected:
    // A line of two spans of beam 201 (0-6 and 6-12 m), 30/60, between the
    // columns 1 and 2, on storey 2 of a high-ductility building.
    void SetUp() override {
        BeamCheckFixture::SetUp();
        model::Model.HighDuctility = 1;
        common::Materials.SteelMaterialFactor = common::Materials.CurrentSteelFactor = 1;
        AddBeam(1, 201, 30, 60, 1, 2);
        AddBeam(2, 201, 30, 60, 2, 3);
        Join(1, 21);
        B a = Beam(1), b = Beam(2);
        a.Set(B::StartColumn, std::int16_t{1});
        a.Set(B::StartNode, std::int16_t{20});
        a.Set(B::StartSupportOuter, 0.2f);
        a.Set(B::StartSupportInner, 0.2f);
        b.Set(B::EndColumn, std::int16_t{2});
        b.Set(B::EndNode, std::int16_t{22});
        b.Set(B::EndSupportInner, 0.2f);
        b.Set(B::EndSupportOuter, 0.2f);
        for (B* r : {&a, &b}) {
            r->Set(B::DiaphragmRowA, std::int16_t{2});
            r->Set(B::DiaphragmRowB, std::int16_t{2});
        }
        a.Set(B::LeftShear, 1, 10.0f);
        a.Set(B::LeftShear, 2, 4.0f);
        a.Set(B::LeftShear, 9, 3.0f);
        b.Set(B::RightShear, 1, -10.0f);
        b.Set(B::RightShear, 2, -4.0f);
        b.Set(B::RightShear, 11, -3.0f);
        Put(1, a);
        Put(2, b);
        for (int j = 1; j <= 2; ++j) {
            K r = Rebar(j);
            SetGroup(r, Bars::Montage, 2, 14);
            SetGroup(r, Bars::Straight, 3, 16);
            SetGroup(r, Bars::LeftTop, 3, 16);
            SetGroup(r, Bars::RightTop, 3, 16);
            r.Set(K::StirrupSets, std::int16_t{1});
            r.Set(K::StirrupDiameter, std::int16_t{10});
            r.Set(K::StirrupSpacing, std::int16_t{20});
            r.Set(K::StirrupSpacing2, std::int16_t{10});
            r.Set(K::WebBarCount, std::int16_t{4});
            Put(j, r);
        }
    }
    virmon::ShearSafetyValues Check(virmon::ShearSheetColumns& c) {
        virmon::BeamLineValues line;
        virmon::BeamSpanDesign(line, 1, 0);
        const virmon::SupportSteel steel = virmon::SupportSteelTables(1, c);
        return virmon::BeamShearSafetyCheck(1, line, steel, c);
    }
    static std::string Joined(const virmon::ShearSheetColumns& c) {
        std::string t;
        for (int i = 1; i <= c.n; ++i) t += c.Left[static_cast<std::size_t>(i)] + "|" + c.Right[static_cast<std::size_t>(i)] + "\n";
        return t;
    }
};

TEST_F(ShearSheetTest, PlasticMomentsFromTheSupportSteel) {
    virmon::ShearSheetColumns c;
    virmon::BeamLine.ChainFirst = 1;
    virmon::BeamLine.ChainLast = 2;
    const virmon::SupportSteel s = virmon::SupportSteelTables(1, c);
    // Each bar group's area a single: 2 φ14 + 3 φ16 on top, 3 φ16 below.
    const double top = static_cast<double>(static_cast<float>(2 * 196 / 127.3)) + static_cast<float>(3 * 256 / 127.3),
                 bottom = static_cast<float>(3 * 256 / 127.3);
    EXPECT_NEAR(s.AsTopL, top, 1e-9);
    EXPECT_NEAR(s.AsTopR, top, 1e-9);
    EXPECT_NEAR(s.AsBotL, bottom, 1e-9);
    // M = As fyk d (1 - 0.59 ρ fyk / fck) / 100000 with d = h - 3 cm.
    auto M = [](double As) {
        const double d = 57, rho = As / (30 * d);
        return As * 4200 * d * (1 - 0.59 * rho * 4200 / 300) / 100000;
    };
    EXPECT_NEAR(s.MpuL, M(top), 1e-3);
    EXPECT_NEAR(s.MpaR, M(bottom), 1e-3);
    // A haunch 20 cm deep at the line's start deepens the section there only.
    model::Model.BeamTable[1].V9 = 20;
    model::Model.BeamTable[1].V10 = 100;
    virmon::ShearSheetColumns c2;
    const virmon::SupportSteel h = virmon::SupportSteelTables(1, c2);
    EXPECT_DOUBLE_EQ(h.hL, 80);
    EXPECT_DOUBLE_EQ(h.hR, 60);
    const double d = 77, rho = top / (30 * d);
    EXPECT_NEAR(h.MpuL, top * 4200 * d * (1 - 0.59 * rho * 4200 / 300) / 100000, 1e-3);
    EXPECT_NEAR(h.MpuR, s.MpuR, 1e-9);
}

TEST_F(ShearSheetTest, VerdictIsStrictAndWritesTheBitIntoEverySpan) {
    virmon::ShearSheetColumns c;
    virmon::ShearSafetyValues v = Check(c);
    ASSERT_TRUE(v.Made);
    // Ve = 14 + (Mpu + Mpa) / 11.6 against Vr = Vc + 57 · 1.57 · 4200 / 10 / 1000.
    const double Vw = 57 * 2 * 0.00785 * 100 * 4200 / 10 / 1000.0;
    EXPECT_NEAR(v.VrL, v.VcL + Vw, 1e-6);
    EXPECT_EQ(v.Passed, v.VrL > v.VeL && v.VrR > v.VeR);
    const BeamRebarRecord before1 = Rebar(1), before2 = Rebar(2);
    // Stirrups too far apart: the check fails and both spans get bit 1, and
    // no other byte of the records changes.
    for (int j = 1; j <= 2; ++j) {
        K r = Rebar(j);
        r.Set(K::StirrupSpacing2, std::int16_t{0});
        r.Set(K::StirrupSpacing, std::int16_t{60});
        r.Set(K::StirrupDiameter, std::int16_t{6});
        Put(j, r);
    }
    v = Check(c);
    EXPECT_FALSE(v.Passed);
    for (int j = 1; j <= 2; ++j) {
        const K r = Rebar(j);
        EXPECT_EQ(r.Get(K::DesignWarnings) & 1, 1);
        K expect = j == 1 ? before1 : before2;
        expect.Set(K::StirrupSpacing2, std::int16_t{0});
        expect.Set(K::StirrupSpacing, std::int16_t{60});
        expect.Set(K::StirrupDiameter, std::int16_t{6});
        expect.Set(K::DesignWarnings, static_cast<std::int16_t>(expect.Get(K::DesignWarnings) | 1));
        EXPECT_EQ(std::memcmp(expect.data(), r.data(), 300), 0) << "span " << j;
    }
    // Stirrups back: passes and clears the bit in both spans.
    for (int j = 1; j <= 2; ++j) {
        K r = Rebar(j);
        r.Set(K::StirrupSpacing, std::int16_t{20});
        r.Set(K::StirrupSpacing2, std::int16_t{10});
        r.Set(K::StirrupDiameter, std::int16_t{10});
        Put(j, r);
    }
    v = Check(c);
    ASSERT_TRUE(v.Passed);
    EXPECT_EQ(Rebar(1).Get(K::DesignWarnings) & 1, 0);
    EXPECT_EQ(Rebar(2).Get(K::DesignWarnings) & 1, 0);
}

TEST_F(ShearSheetTest, ConcreteShareDropsWhenTheEarthquakeShearExceedsHalfTheTotal) {
    virmon::ShearSheetColumns c;
    const virmon::ShearSafetyValues small = Check(c);
    EXPECT_GT(small.VcL, 0);
    EXPECT_GT(small.VcR, 0);
    B b = Beam(2);
    b.Set(B::RightShear, 11, -15.0f);  // 15 > 0.5 · (14 + 15) at the end only
    Put(2, b);
    const virmon::ShearSafetyValues big = Check(c);
    EXPECT_EQ(big.VcL, 0);
    EXPECT_EQ(big.VcR, 0);
}

TEST_F(ShearSheetTest, VeBoundsByFactoredGravityAndAmplifiedEarthquake) {
    virmon::BeamDesign.Options.CapacityShearBoundOption = 1;
    virmon::BeamDesign.Options.DeadLoadFactor = 1.4;
    virmon::BeamDesign.Options.LiveLoadFactor = 1.6;
    common::Materials.SeismicCodeIndex = 6;
    model::Model.Setting11_1 = 3;  // the project's overstrength factor D
    virmon::BeamDesign.Options.SeismicShearFactor = 1.5;  // the design run's factor is not taken
    virmon::ShearSheetColumns c;
    const virmon::ShearSafetyValues v = Check(c);
    // Cap at the start: |case 9| · D + max|G + Qk| = 3 · 3 + 14 = 23; the
    // factored gravity 1.4 · 10 + 1.6 · 4 = 20.4.
    EXPECT_NEAR(v.VcapL, 23, 1e-5);
    const double raw = 14 + v.Ve1;
    EXPECT_NEAR(v.VeL, std::min(std::max(raw, 20.4), 23.0), 1e-5);
    // Without earthquake shears the cap is the gravity shear itself, below
    // the factored one: Ve = 14.
    B a = Beam(1);
    a.Set(B::LeftShear, 9, 0.0f);
    Put(1, a);
    const virmon::ShearSafetyValues w = Check(c);
    EXPECT_NEAR(w.VeL, 14, 1e-5);
}

TEST_F(ShearSheetTest, ZeroClearSpanOrSpacingSaysWhyAndWritesNothing) {
    K r = Rebar(1);
    r.Set(K::DesignWarnings, std::int16_t{4});
    r.Set(K::StirrupSpacing, std::int16_t{0});
    r.Set(K::StirrupSpacing2, std::int16_t{0});
    Put(1, r);
    virmon::ShearSheetColumns c;
    const virmon::ShearSafetyValues v = Check(c);
    EXPECT_FALSE(v.Made);
    EXPECT_NE(Joined(c).find("KESME GUVENLIK KONTROLU YAPILMADI"), std::string::npos);
    EXPECT_EQ(Rebar(1).Get(K::DesignWarnings), 4);
    EXPECT_EQ(Rebar(2).Get(K::DesignWarnings), 0);
}

TEST(Bs8110Test, ConcreteShearStress) {
    const struct {
        double ratio, d, fcu, expected;
    } cases[] = {
        {1.0, 40, 250, 0.79 * 10 / 1.25},                                           // all factors 1
        {4.0, 40, 250, 0.79 * 10 * std::pow(3.0, 0.33) / 1.25},                     // ratio above 3 taken as 3
        {1.0, 55, 200, 0.79 * 10 / 1.25},                                           // d above 40: depth factor 1
        {1.0, 20, 250, 0.79 * 10 * std::pow(2.0, 0.25) / 1.25},                     // 400 / d = 2
        {1.0, 40, 400, 0.79 * 10 * std::pow(400 / 250.0, 0.33) / 1.25},             // fcu above 250
    };
    for (const auto& c : cases) EXPECT_NEAR(virmon::Bs8110ConcreteStress(c.ratio, c.d, c.fcu), c.expected, 1e-9);
}

TEST_F(ShearSheetTest, CasesOfTheSheet) {
    virmon::ReportLineList list;
    // Normal ductility: case 1 with the limited-ductility text, added once.
    model::Model.HighDuctility = 0;
    EXPECT_EQ(virmon::FillShearTorsionSheet(1, list), virmon::ShearSheetCase::Exempt);
    virmon::FillShearTorsionSheet(1, list);
    EXPECT_EQ(common::PendingReportLines.PendingLineCount, 2);
    EXPECT_NE(common::PendingReportLines.PendingLineText[1].find("SINIRLI SUNEK YAPILARDA"), std::string::npos);
    // English under TBDY2018: "NORMAL" becomes "SINIRLI".
    common::PendingReportLines = common::PendingLineState{};
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 6;
    virmon::FillShearTorsionSheet(1, list);
    EXPECT_EQ(common::PendingReportLines.PendingLineText[1], "SHEAR SAFETY CONTROL IS NOT MADE IN SINIRLIY DUCTIL BUILDINGS.");
    // Storey at the rounded basement count: basement, case 1.
    model::Model.HighDuctility = 1;
    model::BuildingClass.BasementStoreysX = 2.4;
    model::BuildingClass.BasementStoreysY = 3;
    EXPECT_EQ(virmon::FillShearTorsionSheet(1, list), virmon::ShearSheetCase::Exempt);
    model::BuildingClass.BasementStoreysX = model::BuildingClass.BasementStoreysY = 0;
    // No column at the line's start and end: case 2.
    B a = Beam(1), b = Beam(2);
    a.Set(B::StartColumn, std::int16_t{0});
    b.Set(B::EndColumn, std::int16_t{0});
    Put(1, a);
    Put(2, b);
    EXPECT_EQ(virmon::FillShearTorsionSheet(1, list), virmon::ShearSheetCase::NotFramed);
    // A designed diagonal bar area: case 3 even in a building of normal ductility.
    model::Model.HighDuctility = 0;
    K r = Rebar(1);
    r.Set(K::DiagonalMarker, 12.5f);
    Put(1, r);
    EXPECT_EQ(virmon::FillShearTorsionSheet(1, list), virmon::ShearSheetCase::DiagonalBars);
}

TEST_F(ShearSheetTest, LineBetweenOneColumnOnlyShowsTheHeading) {
    B b = Beam(2);
    b.Set(B::EndColumn, std::int16_t{1});
    Put(2, b);
    virmon::ReportLineList list;
    common::AddListEntry("TABLO", 0);
    EXPECT_EQ(virmon::FillShearTorsionSheet(1, list), virmon::ShearSheetCase::Checked);
    ASSERT_EQ(list.lines.size(), 4u);  // heading, picture, torsion heading, the pending line
    EXPECT_EQ(list.lines[0].first, "KESME GUVENLIK KONTROLU");
    EXPECT_EQ(list.lines[3].first, "TABLO");
}

TEST_F(ShearSheetTest, GoldenLists) {
    common::AddListEntry("KESME ve BURULMA TABLOSU", 12);
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        virmon::ReportLineList list;
        virmon::FillShearTorsionSheet(1, list);
        beam_test::CompareGolden(english ? "shear_sheet_en.txt" : "shear_sheet_tr.txt", list.caption + "\r\n" + list.Text());
    }
    // A coupling beam with diagonal bars under the British Code.
    common::Language.EnglishFlag = 0;
    common::Materials.DesignCodeIndex = 5;
    model::Model.BeamTable[1].V25 = 2;
    K r = Rebar(1);
    r.Set(K::DiagonalMarker, 12.5f);
    r.Set(K::DiagonalShear, 80.0f);
    r.Set(K::DiagonalCount, std::int16_t{4});
    r.Set(K::DiagonalDiameter, std::int16_t{20});
    r.Set(K::AsTopLeft, 8.0f);
    Put(1, r);
    K l = Rebar(2);
    l.Set(K::AsTopRight, 9.0f);
    Put(2, l);
    virmon::ReportLineList list;
    virmon::FillShearTorsionSheet(1, list);
    beam_test::CompareGolden("shear_sheet_bs8110_tr.txt", list.caption + "\r\n" + list.Text());
}

}  // namespace

namespace {

TEST_F(ShearSheetTest, ALongBs8110RowKeepsItsValue) {
    // With the stress unit written after each stress the rows pass 90
    // characters: the stirrup demand at their end stays on the line.
    common::Materials.DesignCodeIndex = 5;
    model::Options.StressUnitText = "(kg/cm\xB2)";
    model::Options.StressUnitFactor = 1;
    virmon::ReportLineList list;
    virmon::FillShearTorsionSheet(1, list);
    int rows = 0;
    for (const auto& [text, colour] : list.lines) {
        if (text.rfind("VL=", 0) != 0 && text.rfind("VR=", 0) != 0) continue;
        ++rows;
        EXPECT_GT(text.size(), 90u) << text;
        EXPECT_EQ(text.substr(text.size() - 6), "cm\xB2/cm") << text;
    }
    EXPECT_EQ(rows, 2);
}

}  // namespace

namespace {

// The bound of Ve by the amplified earthquake: half the behaviour factors
// under the older codes, the overstrength D under the strength-based ones,
// and 0.3 of the other direction where the orthogonal bits ask for it. At
// the start case 9 is 3 t (case 11 as given), at the end case 11 is -3 t;
// the gravity shear max|G + Qk| is 14 t at both ends.
TEST_F(ShearSheetTest, TheBoundsAmplifiersAndTheOrthogonalShare) {
    const struct {
        const char* name;
        int code, bits;
        float start11;
        double VcapL, VcapR;
        const char* row;
    } cases[] = {
        // RX = 8, RY = 6: fX = 4, fY = 3; 14 + 3 · 4 = 26, 14 + 3 · 3 = 23.
        {"R / 2", 4, 0, 0, 26, 23, "Ra=2> Vdl=26.00,  Vdr=23.00"},
        // D = 3 for both; every beam takes 0.3 of the other direction: the
        // start 14 + max(3 · 3 + 0.3 · 3 · 2, 2 · 3 + 0.3 · 3 · 3) = 24.8, the
        // end 14 + 3 · 3 = 23.
        {"all beams 0.3", 6, 128, 2, 24.8, 23, "Ve(G+Q+D.E) >  Vdl=24.80,  Vdr=23.00"},
        // Bit 1 on a beam along its axis (0 degrees): no share, 14 + 9 = 23.
        {"skewed beams only", 6, 1, 2, 23, 23, "Ve(G+Q+D.E) >  Vdl=23.00,  Vdr=23.00"},
    };
    for (const auto& t : cases) {
        virmon::BeamDesign.Options.CapacityShearBoundOption = 1;
        virmon::BeamDesign.Options.OrthogonalCombinationFlags = t.bits;
        model::Model.BeamCount = 2;
        common::Materials.SeismicCodeIndex = t.code;
        common::Materials.BehaviourFactorX = 8, common::Materials.BehaviourFactorY = 6;
        model::Model.Setting11_1 = 3;
        B a = Beam(1);
        a.Set(B::LeftShear, 11, t.start11);
        Put(1, a);
        virmon::ShearSheetColumns c;
        const virmon::ShearSafetyValues v = Check(c);
        EXPECT_NEAR(v.VcapL, t.VcapL, 1e-5) << t.name;
        EXPECT_NEAR(v.VcapR, t.VcapR, 1e-5) << t.name;
        EXPECT_NE(Joined(c).find(std::string(43, ' ') + t.row), std::string::npos) << t.name << "\n"
                                                                                                    << Joined(c);
    }
}

// A section too small for its design shear, and the note of a tie beam
// without diagonal bars. d = 60 - 3 = 57 cm; fcd = 300 / 1.5 = 200, so the
// limit is 0.22 · 200 · 30 · 57 / 1000 = 75.24 t; fctd = 1.106 · √300 / 1.5
// = 12.77099, so 1.5 bw d fctd = 1.5 · 30 · 57 · 12.77099 / 1000 = 32.76 t.
TEST_F(ShearSheetTest, TooSmallASectionAndTheTieBeamNote) {
    B a = Beam(1);
    a.Set(B::LeftShear, 1, 100.0f);  // Ve at the start above 104 t
    Put(1, a);
    model::Model.BeamTable[1].V25 = 2;
    K r = Rebar(1);
    r.Set(K::DiagonalShear, 20.0f);
    Put(1, r);
    virmon::ShearSheetColumns c;
    const virmon::ShearSafetyValues v = Check(c);
    ASSERT_TRUE(v.SectionTooSmall);
    EXPECT_FALSE(v.Passed);
    EXPECT_NEAR(v.VrmaxL, 75.24, 1e-6);
    const std::string t = Joined(c);
    const std::string tooSmall = std::string(43, ' ') + "Vre = 0.22 fcd Bw D = 75.24 > Ve =" +
                                 common::FormatNum(v.VeL, "####.00") + " kosulu yetersiz";
    EXPECT_NE(t.find(tooSmall), std::string::npos) << t;
    EXPECT_NE(t.find("Vd=20.00 < 1.5 bw d fctd=32.76 nedeniyle"), std::string::npos) << t;
    // Without the tie-beam type the note is not written.
    model::Model.BeamTable[1].V25 = 0;
    virmon::ShearSheetColumns c2;
    Check(c2);
    EXPECT_EQ(Joined(c2).find("1.5 bw d fctd"), std::string::npos);
}

}  // namespace

namespace {

// The BS8110 check by the signs of the end moments, both stirrup formulas
// and the mm units. The line: ln 10 m, VG 10 and VQ 5 t at the start, 6 and 2
// t at the end, supports at both ends, 30/60 (d = 57), fcu 300, fyv 4200,
// As 8 cm² at both ends; factors 1.4 and 1.6: VfL = 14 + 8 = 22, VfR = 8.4 +
// 3.2 = 11.6, VuL = 15, VuR = 8. The critical shears lie h = 0.6 m inside.
//   vc = 0.79 · 10 · 1.2^0.33 · (800 / 1710)^0.33 / 1.25 = 5.22378 at both ends.
TEST_F(ShearSheetTest, Bs8110BySignsOfTheEndMomentsAndItsTwoFormulas) {
    common::Materials.DesignCodeIndex = 5;
    virmon::BeamDesign.Options.DeadLoadFactor = 1.4;
    virmon::BeamDesign.Options.LiveLoadFactor = 1.6;
    virmon::BeamLine.ChainFirst = 1, virmon::BeamLine.ChainLast = 2;
    model::Options.StressUnitFactor = 1;
    K r = Rebar(1);
    r.Set(K::AsTopLeft, 8.0f);
    Put(1, r);
    K l = Rebar(2);
    l.Set(K::AsTopRight, 8.0f);
    Put(2, l);
    virmon::BeamLineValues line;
    line.Lc = 10, line.Vg1 = 10, line.Vq1 = 5, line.Vg2 = 6, line.Vq2 = 2, line.a1 = line.a2 = 0.2;
    const struct {
        double Ms, Me;
        const char *vL, *vR;
    } cases[] = {
        // w = (22 + 11.6) / 10 = 3.36: VfL = 22 - 2.016 = 19.984 t, vL = 19984 / 30 / 57
        // = 11.687; VfR = 11.6 - 2.016 = 9.584, vR = 5.605.
        {1, -1, "VL=11.687", "VR=5.605"},
        // w = (22 - 11.6) / 10 = 1.04: VfL = 21.376, vL = 12.501; VfR = 10.976, vR = 6.419.
        {1, 1, "VL=12.501", "VR=6.419"},
        // w = (11.6 - 22) / 10 = -1.04: VfL = 22.624, vL = 13.23; VfR = 12.224, vR = 7.149.
        {-1, -1, "VL=13.23", "VR=7.149"},
        // w = (11.6 + 22) / 10 = 3.36, as the first row.
        {-1, 1, "VL=11.687", "VR=5.605"},
    };
    for (const auto& t : cases) {
        line.M1 = t.Ms, line.M2 = t.Me;
        virmon::ShearSheetColumns c;
        virmon::Bs8110ShearCheck(1, line, c);
        const std::string s = Joined(c);
        EXPECT_NE(s.find(std::string(t.vL) + "  VcL=5.224"), std::string::npos) << t.Ms << " " << t.Me << "\n" << s;
        EXPECT_NE(s.find(std::string(t.vR) + "  VcR=5.224"), std::string::npos) << t.Ms << " " << t.Me << "\n" << s;
    }
    // The first row: at the start v - vc = 6.46277 > 4, AswL/s = 6.46277 · 30 /
    // 0.87 / 4200 = 0.053; at the end v < vc + 4, AswR/s = 4 · 30 / 0.87 / 4200
    // = 0.033 cm²/cm.
    line.M1 = 1, line.M2 = -1;
    virmon::ShearSheetColumns c;
    virmon::Bs8110ShearCheck(1, line, c);
    std::string s = Joined(c);
    EXPECT_NE(s.find("VL > VcL + 4 > AswL/s = b \xD7 (VL-VcL) / 0.87 / fyw = 0.053 cm\xB2/cm"), std::string::npos) << s;
    EXPECT_NE(s.find("VR < VcR + 4 > AswR/s = 4 \xD7 b / 0.87 / fyw = 0.033 cm\xB2/cm"), std::string::npos) << s;
    // Provided: Asw = 2 · 0.00785 · 10² = 1.57 cm² at 10 cm: 0.157 cm²/cm.
    EXPECT_NE(s.find("Asw/s=1.57cm\xB2/10cm=0.157 cm\xB2/cm"), std::string::npos) << s;
    // Stresses in N/mm²: the stirrup values in mm (factor 10).
    model::Options.StressUnitText = "N/mm\xB2";
    virmon::ShearSheetColumns m;
    virmon::Bs8110ShearCheck(1, line, m);
    s = Joined(m);
    EXPECT_NE(s.find("AswR/s = 4 \xD7 b / 0.87 / fyw = 0.328 mm\xB2/mm"), std::string::npos) << s;
    EXPECT_NE(s.find("Asw/s=157.0mm\xB2/100mm=1.57 mm\xB2/mm"), std::string::npos) << s;
}

}  // namespace
