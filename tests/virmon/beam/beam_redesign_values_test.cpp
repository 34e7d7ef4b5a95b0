// Worked values of the one-beam redesign.

#include <gtest/gtest.h>

#include <cmath>

#include "beam_design_materials.h"
#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/settings/helper_copies.h"
#include "support/demo_project.h"
#include "virmon/design/beam_line.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/design/beam_design.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// One beam 30 x 50 between two columns on the axes x = 0 and x = span,
// faces 0.25 m from the axes at both ends (clear span = span - 0.5).
class OneBeamRedesign : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        common::Axes = common::AxisState{};
        model::Model = model::ProjectModel{};
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        common::RebarRules = common::RebarRuleState{};
        beamtest::SetUpBeamDesignMaterials();
        virmon::RedesignBuffers = virmon::RedesignBufferState{};
        virmon::RedesignSettings = virmon::RedesignOptions{};
        common::Materials.SeismicCodeIndex = 6;
        model::Model.ZoneCoefficient = 0.3f;
        model::Model.BeamCount = 1;
        model::Model.BeamTotal = 1;
        Span(5);
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.Number = 101;
        e.Width = 30;
        e.Depth = 50;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        beam.Set(B::StartColumn, std::int16_t{7});
        beam.Set(B::EndColumn, std::int16_t{8});
        beam.Set(B::StartNode, std::int16_t{11});
        beam.Set(B::EndNode, std::int16_t{12});
        for (auto f : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter})
            beam.Set(f, 0.25f);
        beam.Set(B::SpanMoment, 6.0f);
        beam.Set(B::SpanMomentPosition, 2.5f);
        beam.Set(B::LeftShear, 1, 8.0f);
        beam.Set(B::LeftShear, 2, 3.0f);
        beam.Set(B::RightShear, 1, -8.0f);
        beam.Set(B::RightShear, 2, -3.0f);
        rebar.Set(K::MaxMomentTopLeft, -10.0f);
        rebar.Set(K::MaxMomentTopRight, -10.0f);
        rebar.Set(K::MaxMomentBottomLeft, 2.0f);
        rebar.Set(K::MaxMomentBottomRight, 2.0f);
    }
    void TearDown() override { rt::Files.CloseAll(); }
    static void Span(float x) {
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = x;
    }
    K Redesign() {
        rt::Files.CloseAll();
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        rt::Put(model::BeamFileNo, 1, beam);
        rt::Put(model::BeamRebarFileNo, 1, rebar);
        std::int32_t j = 1;
        virmon::RedesignBeam(j);
        K k;
        rt::Get(model::BeamRebarFileNo, 1, k);
        return k;
    }
    testing_support::TempFolder dir;
    B beam;
    K rebar;
};

// Equal top additional bars of the montage diameter merge into the montage
// on a chain whose clear span is below 3 m. Spans 3.4 and 3.5 between axes,
// faces 0.25 at both ends: clear spans 3.4 - 0.5 = 2.9 and 3.5 - 0.5 = 3.0.
// With 2 montage bars of 12 mm and the supports' 4 of 12 mm on each side,
// 2.9 m gives 2 + 4 = 6 montage bars and no top additional bars; 3.0 m keeps
// them. A 5 m span keeps them too.
TEST_F(OneBeamRedesign, ShortSpanTopBarsMergeIntoTheMontage) {
    rebar.Set(K::TopHangerCount, std::int16_t{2});
    rebar.Set(K::TopHangerDiameter, std::int16_t{12});
    Span(3.5f);
    K k = Redesign();
    ASSERT_EQ(k.Get(K::StartExtraTopCount), 4);
    ASSERT_EQ(k.Get(K::StartExtraTopDiameter), 12);
    ASSERT_EQ(k.Get(K::EndExtraTopCount), 4);
    ASSERT_EQ(k.Get(K::EndExtraTopDiameter), 12);
    EXPECT_EQ(k.Get(K::TopHangerCount), 2);
    Span(3.4f);
    k = Redesign();
    EXPECT_EQ(k.Get(K::TopHangerCount), 6);
    EXPECT_EQ(k.Get(K::TopHangerDiameter), 12);
    EXPECT_EQ(k.Get(K::StartExtraTopCount), 0);
    EXPECT_EQ(k.Get(K::StartExtraTopDiameter), 0);
    EXPECT_EQ(k.Get(K::EndExtraTopCount), 0);
    EXPECT_EQ(k.Get(K::EndExtraTopDiameter), 0);
}

// A provided steel above 2 % of b d marks its sections after the write:
// 10 montage bars of 25 mm are 10 x 4.909 = 49.09 cm2 at both support tops,
// above 0.02 x 30 x 50 = 30 (no cover in the options): the left top (bit 2)
// is section 0 and the right top (bit 4) section 2; they take the class
// strength 250 as their required strength and the record bit 3. The span
// and the bottoms (bits 1, 8, 16) keep their design values (166.667, the
// strengths of the bending design, below 250). The beam table's state
// flags were written before this check and do not carry it.
TEST_F(OneBeamRedesign, ProvidedSteelAboveTwoPercentMarksItsSections) {
    rebar.Set(K::TopHangerCount, std::int16_t{10});
    rebar.Set(K::TopHangerDiameter, std::int16_t{25});
    const K k = Redesign();
    EXPECT_EQ(k.Get(K::ConcreteStressTopLeft), 250);
    EXPECT_EQ(k.Get(K::ConcreteStressTopRight), 250);
    EXPECT_LT(k.Get(K::ConcreteStressBottomLeft), 249);
    EXPECT_LT(k.Get(K::ConcreteStressBottomRight), 249);
    EXPECT_LT(k.Get(K::ConcreteStressSpan), 249);
    EXPECT_NE(k.Get(K::DesignWarnings) & 8, 0);
    EXPECT_EQ(virmon::BeamStateFlagsOf(1) & 8, 0);
}

// A first segment with a haunched start (end-i code 1, haunch 20): the left
// support sections are 50 + 20 = 70 deep, d = 70 - 3 = 67. With a support
// top moment of 0.5 t m the least ratio governs the top:
//   rho min = max(0.8, k 0.8) x 1.106 sqrt(250)/1.5/(4200/1.15) = 0.8 x 0.00319214
//   As0 = 0.00255371 x 30 x 67 = 5.1330 cm2 (without the haunch 30 x 47: 3.6007)
// and the right top, not haunched, 3.6007.
TEST_F(OneBeamRedesign, HaunchedStartDeepensTheLeftSupportSections) {
    rebar.Set(K::MaxMomentTopLeft, -0.5f);
    rebar.Set(K::MaxMomentTopRight, -0.5f);
    rebar.Set(K::MaxMomentBottomLeft, 0.0f);
    rebar.Set(K::MaxMomentBottomRight, 0.0f);
    const double rho = 0.8 * 1.106 * std::sqrt(250.0) / 1.5 / (4200 / 1.15);
    EXPECT_NEAR(rho * 30 * 67, 5.1330, 1e-4);
    EXPECT_NEAR(rho * 30 * 47, 3.6007, 1e-4);
    K k = Redesign();
    EXPECT_NEAR(k.Get(K::AsTopLeft), rho * 30 * 47, 1e-4);
    model::Model.BeamTable[1].V9 = 20;
    model::Model.BeamTable[1].V10 = 1;
    k = Redesign();
    EXPECT_NEAR(k.Get(K::AsTopLeft), rho * 30 * 67, 1e-4);
    EXPECT_NEAR(k.Get(K::AsTopRight), rho * 30 * 47, 1e-4);
}

// The balanced-ratio limit (code rules 1): the two faces of a support differ
// by at most 0.85 rho b. C25/S420 with 1.5 and 1.15:
//   fcd = 166.667, fyd = 3652.17, k1 0.85,
//   rho b = 0.85 k1 fcd/fyd x 6000/(6000 + fyd) = 0.7225 x 0.0456349 x 0.621620 = 0.0204958
// No earthquake (ratio 0.04, no seismic bottom minimum): a 45 t m support
// top over a 2 t m bottom; the bottom is raised to (As0/(30 x 47) - 0.85 rho b)
// x 30 x 47.
TEST_F(OneBeamRedesign, SupportFacesDifferByAtMostTheBalancedShare) {
    model::Model.ZoneCoefficient = 0;
    engineering::SectionDesign.Ts500Rules = 1;
    rebar.Set(K::MaxMomentTopLeft, -45.0f);
    rebar.Set(K::MaxMomentTopRight, -45.0f);
    const double rb = 0.85 * 0.85 * (250 / 1.5) / (4200 / 1.15) * 6000 / (6000 + 4200 / 1.15);
    EXPECT_NEAR(rb, 0.0204958, 1e-6);
    const K k = Redesign();
    const double As0 = k.Get(K::AsTopLeft);
    ASSERT_GT(As0 / (30 * 47), 0.85 * rb);
    EXPECT_NEAR(k.Get(K::AsBottomLeft), (As0 / (30 * 47) - 0.85 * rb) * 30 * 47, 1e-3);
    EXPECT_NEAR(k.Get(K::AsBottomRight), (k.Get(K::AsTopRight) / (30 * 47) - 0.85 * rb) * 30 * 47, 1e-3);
    // Without the code rules the bottom keeps its own, smaller design.
    engineering::SectionDesign.Ts500Rules = 0;
    EXPECT_LT(Redesign().Get(K::AsBottomLeft), k.Get(K::AsBottomLeft) - 1);
}

// A bottom support section whose flanged design returns the concrete
// strength as its required strength is designed again without the flange
// width. Flanges 50 + 50 of 12 cm: bf = 130, hf = 12; a left bottom moment of
// 60 t m, A0 0.3 under code 6 (largest ratio 0.02: 0.02 x 30 x 47 = 28.2):
//   flanged: Mf = 0.85 fcd 130 12 (47 - 6) = 90.61 t m holds the compression,
//     m = 6e6/(fcd 130 47^2) = 0.125361, w = 0.136287,
//     As = 6e6/(47 (1 - 0.59 w) fyd) = 38.01 > 28.2: capped, strength = fc,
//     no compression steel;
//   again without the flange width (rule 1, rho max = 0.235 fcd/fyd = 0.0107242,
//     Klim = 1/((1 - 0.59 0.235) rho max fyd) = 0.0296417 > K = 30 47^2/6e6):
//     M1 = 30 47^2/Klim = 22.357 t m, dM = 37.643 t m,
//     As' = dM/((47 - 3) fyd) = 23.425 (the steel stress 4821.9 reaches fyd),
//     As = 15.112 + 23.425 = 38.54, capped at 28.2 again.
// The right bottom (2 t m) keeps its flanged design without As'.
TEST_F(OneBeamRedesign, BottomSectionAtTheConcreteStrengthIsDesignedAgainWithoutFlangeWidth) {
    rebar.Set(K::FlangeB1, std::int16_t{50});
    rebar.Set(K::FlangeD1, std::int16_t{12});
    rebar.Set(K::FlangeB2, std::int16_t{50});
    rebar.Set(K::FlangeD2, std::int16_t{12});
    rebar.Set(K::MaxMomentBottomLeft, 60.0f);
    const K k = Redesign();
    EXPECT_NEAR(k.Get(K::AsBottomLeft), 28.2, 1e-3);
    EXPECT_NEAR(k.Get(K::AsCompBottomLeft), 23.425, 1e-3);
    EXPECT_EQ(k.Get(K::AsCompBottomRight), 0);
}

// A hogging span on a one-piece line (ends 20 + 20 t m: |-50| > 40/20) sets
// the span top requirement to the design of |span moment| (mode 1, depth
// h_R, here no flange), and the balanced-ratio limit then raises the span
// bottom. The line's largest moment takes the support bottoms' magnitudes
// and is never below 0, so the span moment is hogging only through a
// negative span share of the ".BMC" record: 50 x -1 = -50. A0 0 (largest
// ratio 0.04), code rules 1:
//   top requirement before: As of 20 t m = 13.2585 (m = 0.181077, w = 0.206052),
//     (13.2585 + 1.1312) x 0.25 = 3.5974;
//   |50| t m: K = 0.013254 < Klim 0.0296417: As1 = 15.1125,
//     As2 = (50 - 22.357)e5/(44 fyd) = 17.2021, As = 32.3146 (ratio 0.0229181);
//   span bottom: the least ratio 0.8 fctd/fyd = 0.00255371, 3.6007;
//   0.0229181 - 0.0025537 = 0.0203644 > 0.85 rho b = 0.0174213:
//   section 4 = (0.0229181 - 0.0174213) x 30 x 47 = 7.7505.
// With ends of 500 + 500 t m (|-50| is not above 1000/20) no requirement
// comes from the span moment and section 4 keeps its least ratio, 3.6007.
TEST_F(OneBeamRedesign, HoggingSpanTopRequirementRaisesTheSpanBottom) {
    model::Model.ZoneCoefficient = 0;
    model::Model.SlabBeamCount = 1;
    engineering::SectionDesign.Ts500Rules = 1;
    virmon::BeamDesign.Options.ContinuousTopFraction = 0.25;
    rebar.Set(K::MaxMomentTopLeft, -20.0f);
    rebar.Set(K::MaxMomentTopRight, -20.0f);
    rebar.Set(K::MaxMomentBottomLeft, 0.0f);
    rebar.Set(K::MaxMomentBottomRight, 0.0f);
    beam.Set(B::SpanMoment, 50.0f);
    const auto redesign = [&] {
        rt::Files.CloseAll();
        rt::Open(model::BmcFileNo, dir.File("P.BMC"), rt::OpenMode::Random, 70);
        model::BmcRecord bmc;
        bmc.Set(model::BmcRecord::StripDataFlag, std::int16_t{1});
        bmc.Set(model::BmcRecord::ColumnStripRatioLeft, 1.0f);
        bmc.Set(model::BmcRecord::ColumnStripRatioSpan, -1.0f);
        bmc.Set(model::BmcRecord::ColumnStripRatioRight, 1.0f);
        rt::Put(model::BmcFileNo, 1, bmc);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        rt::Put(model::BeamFileNo, 1, beam);
        rt::Put(model::BeamRebarFileNo, 1, rebar);
        std::int32_t j = 1;
        virmon::RedesignBeam(j);
        K k;
        rt::Get(model::BeamRebarFileNo, 1, k);
        return k;
    };
    EXPECT_NEAR(redesign().Get(K::AsSpan), 7.7505, 1e-3);
    rebar.Set(K::MaxMomentTopLeft, -500.0f);
    rebar.Set(K::MaxMomentTopRight, -500.0f);
    EXPECT_NEAR(redesign().Get(K::AsSpan), 3.6007, 1e-3);
}

// A slab strip stores its areas per metre of width: with the support tops
// held to the least ratio (0.5 t m), As0 = 0.00255371 b 47, that is
// 0.00255371 x 100 x 47 = 12.0025 per metre at b = 100 (divided by 1) and
// at b = 50 (6.0012 divided by 0.5).
TEST_F(OneBeamRedesign, SlabStripAreasArePerMetreOfWidth) {
    model::Model.BeamCount = 0;  // member 1 is a slab strip
    rebar.Set(K::MaxMomentTopLeft, -0.5f);
    rebar.Set(K::MaxMomentTopRight, -0.5f);
    for (const std::int16_t b : {std::int16_t{100}, std::int16_t{50}}) {
        model::Model.BeamTable[1].Width = b;
        const K k = Redesign();
        EXPECT_NEAR(k.Get(K::AsTopLeft), 12.0025, 1e-3) << b;
        EXPECT_NEAR(k.Get(K::AsTopRight), 12.0025, 1e-3) << b;
    }
}

}  // namespace

namespace {

// The clear span of the chain that the short-span merging and the deep-span
// web bars use, on the demo read by the real readers: the sum of the
// chain's pieces' axis lengths less the inner faces at its two ends, also
// when the last piece turns at the joint (then the straight distance from
// the first piece's start to the last piece's end is shorter).
TEST(DemoRedesignClearSpan, IsTheSumOfThePiecesLessTheEndFaces) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    beamtest::SetUpBeamDesignMaterials();
    const auto length = [](std::int32_t j) {
        const model::BeamEntry& e = model::Model.BeamTable[j];
        return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                          common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    };
    const auto inner = [](std::int32_t j, bool start) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, j, r);
        return static_cast<double>(r.Get(start ? B::StartSupportInner : B::EndSupportInner));
    };
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
        virmon::BeamLineValues v;
        virmon::BeamSpanDesign(v, j, 0);
        if (virmon::BeamLine.ChainLast > virmon::BeamLine.ChainFirst) beam = j;
    }
    ASSERT_GT(beam, 0);
    const std::int32_t first = virmon::BeamLine.ChainFirst, last = virmon::BeamLine.ChainLast;
    const auto expect = [&](const char* what) {
        double sum = 0;
        for (std::int32_t j = first; j <= last; ++j) sum += length(j);
        EXPECT_NEAR(virmon::RedesignClearSpan(beam), sum - inner(first, true) - inner(last, false), 1e-6) << what;
        EXPECT_EQ(virmon::BeamLine.ChainFirst, first);
        EXPECT_EQ(virmon::BeamLine.ChainLast, last);
    };
    expect("a straight chain");
    model::BeamEntry& e = model::Model.BeamTable[last];
    const model::BeamEntry kept = e;
    const std::int32_t turnAxis = e.StartAxis, along = e.LineAxis;
    e.LineAxis = static_cast<std::int16_t>(turnAxis);
    e.StartAxis = static_cast<std::int16_t>(along);
    e.EndAxis = static_cast<std::int16_t>(along + 1);
    ASSERT_GT(length(last), 0.1);
    expect("a chain turning at its joint");
    e = kept;
    rt::CloseAll();
}

}  // namespace
