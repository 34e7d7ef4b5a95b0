// The hanger-bar check of beams resting on beams and the coupling-beam
// tables on the demo with such beams: golden files reviewed by hand, the
// check worked by hand, the conditions and the gates, and the dispatchers
// that reach them.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/wall_effect/coupling_beam_shear.h"
#include "dralip/chapters/wall_effect/hanger_rebar_shear.h"
#include "dralip/engine/dispatchers.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class BeamShearChaptersTest : public WallEffectFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamShearChapters = true;
        s.beamDetails = true;
        return s;
    }
    static void Both() {
        HangerRebarShearChapter();
        CouplingBeamShearChapter();
    }
    std::string Text() { return PrintText(Both); }
    // Beam table index of the X beam of storey s at grid (i, j) (3 x 2 bays).
    static int XBeam(int s, int i, int j) { return Row(s) + j * 3 + i + 1; }
    static int YBeam(int s, int i, int j) { return Row(s) + 3 * 3 + i * 2 + j + 1; }
    static int Row(int s) {
        // Beams per storey: the X beams of three lines and the Y beams of four.
        return (s - 1) * (3 * 3 + 4 * 2);
    }
};

TEST_F(BeamShearChaptersTest, TurkishTextFile) { ExpectGolden(Keep(Text(), "SHEAR_TR.PRN"), "beam_shear_tr.PRN"); }

TEST_F(BeamShearChaptersTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Keep(Text(), "SHEAR_EN.PRN"), "beam_shear_en.PRN");
}

TEST_F(BeamShearChaptersTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm²)";
    ExpectGolden(Keep(Text(), "SHEAR_KN.PRN"), "beam_shear_kn_en.PRN");
}

// Under ACI 318 the formulas follow the force unit; the concrete term is
// 0.5376·√fc in both, and the shear strength takes the reduction factor.
TEST_F(BeamShearChaptersTest, AciFormulasAndStrength) {
    common::Materials.DesignCodeIndex = 3;
    const std::string t = Text();
    EXPECT_NE(t.find("Vc=0.53 × ûfc' × bw × d [ACI 318]"), std::string::npos);
    EXPECT_NE(t.find("0.2×ûfc'×bw×s/fyt"), std::string::npos);
    EXPECT_EQ(t.find("(TS500-8.1.2)"), std::string::npos);
    model::Options.ForceUnitFactor = 10;
    const std::string kn = Text();
    EXPECT_NE(kn.find("Vc=0.17 × ûfc' × bw × d [ACI 318]"), std::string::npos);
    EXPECT_NE(kn.find("0.062×ûfc'×bw×s/fyt"), std::string::npos);
    ExpectGolden(Keep(t, "SHEAR_ACI.PRN"), "beam_shear_aci_tr.PRN");
}

TEST_F(BeamShearChaptersTest, GraphicPageFile) {
    ExpectGolden(Keep(PrintGraphic(Both), "SHEAR.GPR"), "beam_shear_tr.GPR");
}

// The places: a line going on over its carrying beam gives one place of
// both beams; a beam resting at both ends gives two, start first; a lifted
// end on two different beams is dropped.
TEST_F(BeamShearChaptersTest, PlacesOfTheDemoBeams) {
    std::vector<unsigned char> handled(100001, 0);
    const std::vector<HangerPlace> both = HangerPlacesOf(YBeam(2, 2, 0), handled);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].CarryingBeam, XBeam(2, 1, 0));
    EXPECT_EQ(both[1].CarryingBeam, XBeam(2, 1, 1));
    EXPECT_GT(both[0].Vd, 0);
    // The lifted start on two different beams is dropped.
    EXPECT_TRUE(HangerPlacesOf(YBeam(2, 1, 1), handled).empty());
    // The detailed line of storey 2 (back X axis): its first span's end
    // rests on the crossing Y beam together with the second span's start.
    const int first = XBeam(2, 0, 2), second = XBeam(2, 1, 2);
    const std::vector<HangerPlace> line = HangerPlacesOf(first, handled);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NE(line[0].Label.find('+'), std::string::npos) << line[0].Label;
    EXPECT_EQ(line[0].CarryingBeam, YBeam(2, 1, 1));
    // The second span meets the same joint at its start: handled already.
    for (const HangerPlace& p : HangerPlacesOf(second, handled)) EXPECT_NE(p.CarryingBeam, YBeam(2, 1, 1));
    // Handled joints are never taken again.
    EXPECT_TRUE(HangerPlacesOf(YBeam(2, 2, 0), handled).empty());
}

// The reaction of a joint where a line goes on over its carrying beam,
// worked by hand: the first span's end j enters with its cases 1, 2 and 8
// reversed (G = 5, Q = 1, H = 0), the second span's end i with its own signs
// (G = 5 + 4 = 9, Q = 1 + 2 = 3, H = 0.5); T = 0.4 + 0.2 = 0.6, E = 1.5 +
// 2.0 = 3.5, W = 0.6 + 0.1 = 0.7. Vd = max(1.4 x 9 + 1.6 x 3 = 17.4, 9 + 3 +
// 0.5 + 0.6 = 13.1, 9 + 3 + 3.5 = 15.5, 9 + 3 + 0.7 = 12.7) = 17.4 t.
TEST_F(BeamShearChaptersTest, TheReactionOfTwoCarriedBeamsAtOneJoint) {
    ASSERT_FLOAT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignLiveFactor, 1.6f);
    const int first = XBeam(2, 0, 2), second = XBeam(2, 1, 2);
    B a, b;
    rt::Get(model::BeamFileNo, first, a);
    rt::Get(model::BeamFileNo, second, b);
    ASSERT_EQ(a.Get(B::NextSpan), second);
    const auto put = [](B& r, model::CaseArray f, std::initializer_list<std::pair<int, float>> values) {
        for (int c = 1; c <= 22; ++c) r.Set(f, c, 0.0f);
        for (const auto& [c, v] : values) r.Set(f, c, v);
    };
    put(a, B::RightShear, {{1, -5}, {2, -1}, {15, 0.4f}, {9, 0.5f}, {10, -1.5f}, {11, 0.2f}, {13, 0.3f}, {14, -0.6f}});
    put(b, B::LeftShear, {{1, 4}, {2, 2}, {8, 0.5f}, {15, -0.2f}, {12, -2}, {9, 1}, {14, 0.1f}});
    rt::Put(model::BeamFileNo, first, a);
    rt::Put(model::BeamFileNo, second, b);
    std::vector<unsigned char> handled(100001, 0);
    const std::vector<HangerPlace> places = HangerPlacesOf(first, handled);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].CarryingBeam, YBeam(2, 1, 1));
    EXPECT_NEAR(places[0].Vd, 17.4, 1e-5);
    EXPECT_NEAR(CheckHangerPlace(places[0]).V, 8.7, 1e-5);
}

// A lifted end (Vd < 0) stays a place, with its negative Vd, when both its
// carrying parts are one beam; on two different beams it is dropped. G = -3,
// Q = -1: Vd = max(1.4 x -3 + 1.6 x -1 = -5.8, -4, -4, -4) = -4 t.
TEST_F(BeamShearChaptersTest, ALiftedEndOnOneCarryingBeamKeepsItsRow) {
    const int carried = YBeam(2, 2, 0);
    B r;
    rt::Get(model::BeamFileNo, carried, r);
    for (int c = 1; c <= 22; ++c) r.Set(B::LeftShear, c, 0.0f);
    r.Set(B::LeftShear, 1, -3.0f);
    r.Set(B::LeftShear, 2, -1.0f);
    r.Set(B::PreviousSpan, std::int16_t{0});
    const int carrier = r.Get(B::StartCrossBeam1), other = r.Get(B::StartCrossBeam2);
    ASSERT_GT(carrier, 0);
    ASSERT_GT(other, 0);
    ASSERT_NE(model::Model.BeamTable[carrier].Number, model::Model.BeamTable[other].Number);
    const struct {
        int second;
        bool kept;
    } cases[] = {{carrier, true}, {other, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        r.Set(B::StartCrossBeam2, static_cast<std::int16_t>(c.second));
        rt::Put(model::BeamFileNo, carried, r);
        std::vector<unsigned char> handled(100001, 0);
        const std::vector<HangerPlace> places = HangerPlacesOf(carried, handled);
        const bool found = !places.empty() && places[0].CarryingBeam == carrier;
        EXPECT_EQ(found, c.kept);
        if (found) {
            EXPECT_NEAR(places[0].Vd, -4, 1e-6);
        }
    }
}

// The reaction and the check worked by hand on one place: the beam's own
// end shears (G, Q, seismic), its carrier's stirrups and concrete.
TEST_F(BeamShearChaptersTest, CheckWorkedByHand) {
    const int carried = YBeam(2, 2, 0), carrier = XBeam(2, 1, 0);
    B r;
    rt::Get(model::BeamFileNo, carried, r);
    for (int c = 1; c <= 22; ++c) r.Set(B::LeftShear, c, 0.0f);
    r.Set(B::LeftShear, 1, 6.0f);   // G
    r.Set(B::LeftShear, 2, 2.0f);   // Q
    r.Set(B::LeftShear, 11, -9.0f); // E
    r.Set(B::PreviousSpan, std::int16_t{0});
    rt::Put(model::BeamFileNo, carried, r);
    K k;
    rt::Get(model::BeamRebarFileNo, carrier, k);
    k.Set(K::StirrupSets, std::int16_t{1});
    k.Set(K::StirrupDiameter, std::int16_t{8});
    k.Set(K::StirrupSpacing, std::int16_t{20});
    k.Set(K::StirrupSpacing2, std::int16_t{10});
    k.Set(K::CheckedStirrupSpacing, std::int16_t{0});
    rt::Put(model::BeamRebarFileNo, carrier, k);
    std::vector<unsigned char> handled(100001, 0);
    const std::vector<HangerPlace> places = HangerPlacesOf(carried, handled);
    ASSERT_FALSE(places.empty());
    // Vd = max(1.4·6 + 1.6·2, 6 + 2, 6 + 2 + 9, 6 + 2) = 17 t.
    ASSERT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    EXPECT_NEAR(places[0].Vd, 17.0, 1e-5);
    const HangerCheck c = CheckHangerPlace(places[0]);
    // The carrier: bw x h and its material as the project gives them.
    const model::BeamEntry& e = model::Model.BeamTable[carrier];
    common::SetElementMaterial(e.MaterialNumber);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double gammaC = common::MaterialFactor(5), gammaS = common::Materials.CurrentSteelFactor;
    const double fywd = common::SteelStrength(common::Materials.CurrentStirrupClass) / gammaS;
    const double d = e.Depth - model::Options.Value[10][1];
    ASSERT_GT(fck, 0);
    EXPECT_EQ(c.Spacing, 10);  // the denser end-zone spacing before the span spacing
    EXPECT_NEAR(c.Asw, 2 * 64 / 127.3, 1e-9);
    EXPECT_NEAR(c.Vc, 0.8 * 0.65 * 1.106 * std::sqrt(fck) / gammaC * e.Width * d / 1000, 1e-6);
    EXPECT_NEAR(c.Vw, 2 * 64 / 127.3 / 10 * fywd * d / 1000, 1e-6);
    EXPECT_NEAR(c.V, 8.5, 1e-6);
    EXPECT_EQ(c.Satisfied, !(c.V > c.Vc + c.Vw));
    // No spacing at all: 15 cm.
    k.Set(K::StirrupSpacing, std::int16_t{0});
    k.Set(K::StirrupSpacing2, std::int16_t{0});
    rt::Put(model::BeamRebarFileNo, carrier, k);
    EXPECT_EQ(CheckHangerPlace(places[0]).Spacing, 15);
}

// The span and shear conditions of the cross-rebar table.
TEST(CouplingConditions, SignsAndMarks) {
    struct Case {
        double ln, h;
        const char* text;
    };
    for (const Case& c : {Case{2.5, 125, " Ln=250=2×125 ñ"}, Case{2.0, 125, " Ln=200<2×125 ñ"}, Case{3.0, 125, " Ln=300>2×125 ò"}})
        EXPECT_EQ(SpanCondition(c.ln, c.h), c.text);
    EXPECT_EQ(ShearCondition(18.0, 20.5, 1), " Vd <20.50 ò");
    EXPECT_EQ(ShearCondition(20.5, 20.5, 1), " Vd >20.50 ñ");
    // In kN the limit is printed in kN, the comparison stays in t.
    EXPECT_EQ(ShearCondition(18.0, 20.5, 10), " Vd <205.00 ò");
}

// The coupling tables of the demo: the beam with diagonals and the flagged
// beam without are in the first table; every coupling beam is in the second.
TEST_F(BeamShearChaptersTest, CouplingTablesOfTheDemo) {
    common::Language.EnglishFlag = 1;
    const std::string t = PrintText([] { CouplingBeamShearChapter(); });
    const std::size_t design = t.find("TIE BEAM WALLS WITH HOLES SHEAR DESIGN");
    const std::size_t check = t.find("TIE BEAM WALLS WITH HOLES CROSS REBAR CHECK");
    ASSERT_NE(design, std::string::npos);
    ASSERT_NE(check, std::string::npos);
    const std::string first = t.substr(design, check - design), second = t.substr(check);
    EXPECT_NE(first.find("4í20"), std::string::npos);
    EXPECT_NE(first.find("2í20"), std::string::npos);  // diagonals without the coupling flag
    EXPECT_EQ(second.find("2í20"), std::string::npos);
    EXPECT_NE(second.find(" Ln=250=2×125 ñ"), std::string::npos);
    EXPECT_NE(t.find("If both conditions cannot be met, cross reinforcement will be used."), std::string::npos);
}

// The shear limit of the cross-rebar table on the demo's coupling beam
// B203, 30/125, under a beam cover of 2.5 cm: d = 122.5 cm, fctd = 1.106 x
// √250 / 1.5 = 11.658 kg/cm², N = 1.5 x 30 x 122.5 x 11.658 / 1000 = 64.27 t,
// above its design shear, so the condition holds.
TEST_F(BeamShearChaptersTest, TheCouplingShearLimitOfTheDemoBeam) {
    common::Language.EnglishFlag = 1;
    ASSERT_DOUBLE_EQ(model::Options.Value[10][1], 2.5);
    const auto row = [](const std::string& t) {
        const std::size_t check = t.find("TIE BEAM WALLS WITH HOLES CROSS REBAR CHECK");
        const std::size_t at = t.find("B203", check);
        return at == std::string::npos ? std::string() : t.substr(at, t.find('\n', at) - at);
    };
    const std::string line = row(PrintText([] { CouplingBeamShearChapter(); }));
    ASSERT_FALSE(line.empty());
    EXPECT_NE(line.find("30/125"), std::string::npos) << line;
    EXPECT_NE(line.find(" Vd <64.27 ò"), std::string::npos) << line;
}

// Coupling beams all without diagonals: no page, no drawing, no condition
// line; the check table follows on the page when it fits.
TEST_F(BeamShearChaptersTest, WithoutDiagonalsTheCheckFollowsOnThePage) {
    for (int i = 1; i <= model::Model.BeamCount; ++i) {
        K k;
        rt::Get(model::BeamRebarFileNo, i, k);
        k.Set(K::DiagonalMarker, 0.0f);
        rt::Put(model::BeamRebarFileNo, i, k);
    }
    const std::string g = PrintGraphic([] {
        Engine.LineY = 100;
        const std::int32_t page = Engine.PageCounter;
        CouplingBeamShearChapter();
        EXPECT_EQ(Engine.PageCounter, page);
    });
    EXPECT_EQ(g.find("ln < 2×h"), std::string::npos);
    EXPECT_NE(g.find("ÇAPRAZ DONATI KONTROLU"), std::string::npos);
}

// A project whose beams all rest on columns prints no hanger chapter, and
// one without coupling beams no coupling chapter.
class PlainDemoBeamShear : public SlabBeamFixture {};
TEST_F(PlainDemoBeamShear, NothingToReportPrintsNothing) {
    EXPECT_EQ(PrintText([] { HangerRebarShearChapter(); }), "");
    EXPECT_EQ(BeamEndsOnBeams(), 0);
    EXPECT_EQ(PrintText([] { CouplingBeamShearChapter(); }), "");
}

// The beam shear boxes of the member and combined tabs reach both chapters,
// hanger bars first.
TEST_F(BeamShearChaptersTest, TheDispatchersReachTheChapters) {
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 16 ? 1 : 0;
    const std::string text = testing_support::ReadFile(PrintMemberTab(dir, "MEMBER.PRN"));
    ChapterCallObserver = nullptr;
    const auto at = [&](const char* n) { return std::find(calls.begin(), calls.end(), n) - calls.begin(); };
    EXPECT_LT(at("HangerRebarShearChapter"), at("CouplingBeamShearChapter"));
    EXPECT_LT(at("CouplingBeamShearChapter"), static_cast<long>(calls.size()));
    EXPECT_NE(text.find("KİRİŞ ASKI DONATISI KESME KONTROLU"), std::string::npos);
    EXPECT_NE(text.find("BOŞLUKLU PERDE BAĞ KİRİŞİ"), std::string::npos);
}

// On the printer (a PDF file) the hanger page carries its drawing with the
// formula block over it and the table below; the coupling page its own.
TEST_F(BeamShearChaptersTest, PicturesOnThePdfPages) {
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 16 ? 1 : 0;
    const std::string pdf = dir.File("SHEAR.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    int hanger = 0, coupling = 0;
    for (int p = 1; p <= 80 && coupling == 0; ++p) {
        const std::string text = CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null");
        if (hanger == 0 && text.find("ASKI DONATISI KESME KONTROLU") != std::string::npos) hanger = p;
        if (coupling == 0 && text.find("KESME HESABI") != std::string::npos) coupling = p;
    }
    ASSERT_GT(hanger, 0);
    ASSERT_GT(coupling, hanger);
    const auto images = [&](int page) {
        return CommandOutput("pdfimages -list -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' 2>/dev/null");
    };
    EXPECT_NE(images(hanger).find("589   315"), std::string::npos) << images(hanger);
    EXPECT_NE(images(coupling).find("696   320"), std::string::npos) << images(coupling);
}

}  // namespace
}  // namespace dralip::test
