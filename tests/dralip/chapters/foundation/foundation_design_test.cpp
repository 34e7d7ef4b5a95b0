// The foundation design chapter: the single footing's punching check worked
// by hand, the footing tables printed on the demo's foundations, and the
// continuous footing's base-slab moment and shear check.

#include "dralip/chapters/foundation/foundation_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using model::FoundationDesignRecord;
using TD = FoundationDesignRecord;

// Vpr and Vpd against each other, with the tie-beam flag and the section
// check: the mark between the forces and the message of the As' row.
TEST(SingleFootingPunchingTest, MarkAndMessageByHand) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    model::Options = model::OptionsState{};
    model::Options.ForceUnitFactor = 1;
    model::Options.ForceUnitText = " (t)";
    const struct {
        double vpr, vpd;
        int tie;
        bool weak;
        const char *forces, *message;
    } cases[] = {
        // 48.000 t against 36.500 t: satisfied, no message.
        {48, 36.5, 0, false, "  Vpr = 48.000 (t) > Vpd = 36.500 (t)", ""},
        // Equal forces satisfy the check.
        {40, 40, 0, false, "  Vpr = 40.000 (t) > Vpd = 40.000 (t)", ""},
        {30, 41.25, 0, false, "  Vpr = 30.000 (t) < Vpd = 41.250 (t)", "  INSUFFICIENT PUNCHING SHEAR STRENGTH,INCRE. SIZE"},
        // The tie beams carry the punching reinforcement; the mark stays.
        {30, 41.25, 2, false, "  Vpr = 30.000 (t) < Vpd = 41.250 (t)", "PUNCHING REBAR PROVIDE BY TIE BEAM                "},
        // A failed section takes the place of the punching message.
        {30, 41.25, 0, true, "  Vpr = 30.000 (t) < Vpd = 41.250 (t)", "  !!!! INCREASE SIZE  !!!! "},
        {48, 36.5, 0, true, "  Vpr = 48.000 (t) > Vpd = 36.500 (t)", "  !!!! INCREASE SIZE  !!!! "},
    };
    for (const auto& c : cases) {
        const foundation::FootingPunchingTexts t = foundation::SingleFootingPunching(c.vpr, c.vpd, c.tie, c.weak);
        EXPECT_EQ(t.Forces, c.forces) << c.vpr << " " << c.vpd;
        EXPECT_EQ(t.Message, c.message) << c.vpr << " " << c.vpd << " " << c.tie;
        EXPECT_EQ(t.Mark, c.vpr < c.vpd ? " <" : " >");
    }
    // kN output: the forces times the factor, the unit text of the options.
    model::Options.ForceUnitFactor = 9.81f;
    model::Options.ForceUnitText = "(kN)";
    EXPECT_EQ(foundation::SingleFootingPunching(10, 12, 0, false).Forces, "  Vpr = 98.100(kN) < Vpd =117.720(kN)");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(foundation::SingleFootingPunching(10, 12, 0, false).Message, "  ZIMBALAMA DAYANIMI YETERSİZ, TEMELİ YÜKSELTİN.");
    model::Options = model::OptionsState{};
    common::Language = common::LanguageState{};
}

class FoundationDesignTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.baysX = 4;  // two spans of continuous footing, six single footings
        return s;
    }
    // The lines of the text that contain `key`.
    static std::vector<std::string> With(const std::string& text, const std::string& key) {
        std::vector<std::string> out;
        for (const std::string& l : Lines(text))
            if (l.find(key) != std::string::npos) out.push_back(l);
        return out;
    }
};

// The single footings of the demo, one per outcome of the checks, each
// line of the tables 105 (single footings) or 108 (spans) characters wide.
TEST_F(FoundationDesignTest, SingleFootingTablesShowTheirChecks) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(foundation::PrintFoundationDesign);
    const auto forces = With(text, "Vpr =");
    ASSERT_EQ(forces.size(), 6u);
    EXPECT_NE(forces[0].find("Vpr = 48.000 (t) > Vpd = 36.500 (t)"), std::string::npos);
    EXPECT_NE(forces[3].find("Vpr = 40.000 (t) > Vpd = 40.000 (t)"), std::string::npos);
    EXPECT_EQ(With(text, "PUNCHING REBAR PROVIDE BY TIE BEAM").size(), 1u);
    // Footing 3 fails punching and section: only the section message.
    EXPECT_EQ(With(text, "INSUFFICIENT PUNCHING").size(), 0u);
    EXPECT_EQ(With(text, "INCREASE SIZE").size(), 2u);  // footing 3, and the first span over fc
    // Two columns on the first footing; top bars in Y only on the last,
    // without "+" and without the leading "(top rebar)".
    EXPECT_EQ(With(text, " F1 SINGLE FOOTING DESIGN RESULTS     - C").size(), 1u);
    EXPECT_NE(With(text, " F1 SINGLE FOOTING DESIGN RESULTS     - C")[0].find("+C"), std::string::npos);
    const std::string phi(1, static_cast<char>(248));
    const auto rebar = With(text, "REBAR  :");
    ASSERT_EQ(rebar.size(), 6u);
    // (the line is cut at its width)
    EXPECT_NE(rebar[3].find("(Y dir.) 8" + phi + "10/25(Y dir."), std::string::npos) << rebar[3];
    EXPECT_EQ(rebar[3].find(" (top rebar) "), std::string::npos);
    for (const std::string& l : Lines(text)) {
        if (!l.empty() && (l[0] == '\xA1' || l[0] == '\xDA' || l[0] == '\xC0' || l[0] == '\xC3')) {
            EXPECT_TRUE(l.size() == 105u || l.size() == 108u || l.find("INCREASE") != std::string::npos) << l;
        }
    }
    common::Language.EnglishFlag = 0;
}

// The base slab's cantilever moment of the first span: the largest design
// soil pressure of the footing's joints times the overhang squared over 2,
// and the shear check of each span worked from the section and stirrups.
TEST_F(FoundationDesignTest, BaseSlabMomentAndShearCheck) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(foundation::PrintFoundationDesign);
    const auto ma = With(text, "Ma=");
    ASSERT_EQ(ma.size(), 1u);  // the first span only
    // The pressure: the largest governing stress of the spans' I joints.
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    const foundation::SoilStressInputs in = foundation::ProjectSoilStressInputs();
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    const double lever = e.V4 / 200.0, overhang = (e.V4 - e.V3) / 200.0;  // centred: half of B and of B - Bo
    double p = 0;
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    for (long long q = 1; q <= count; ++q) {
        model::FoundationRecord r;
        rt::Get(model::FoundationFileNo, q, r);
        if (r.Get(model::FoundationRecord::FoundationKind) != model::ContinuousFootingKind) break;
        using FR = model::FoundationRecord;
        const std::int32_t j = r.Get(FR::StartJoint);
        const int dir = r.Get(FR::Y2) - r.Get(FR::Y1) < r.Get(FR::X2) - r.Get(FR::X1) ? 2 : 1;
        p = std::max(p, foundation::EvaluateJointStress(soil.Settlement(j), soil.Rotation(j, dir), lever, in).Governing);
    }
    ASSERT_GT(p, 0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "Ma=%8.2f ", p * overhang * overhang / 2);
    EXPECT_NE(ma[0].find(expected), std::string::npos) << ma[0] << " " << expected;
    // Every span of the footing has its Vd with the tick or the cross.
    const auto vd = With(text, "Vd=");
    EXPECT_GE(vd.size(), 2u);
    for (const std::string& l : vd) EXPECT_TRUE(l.find("Vd=") != std::string::npos && (l.find('\xF2') != std::string::npos || l.find('\xF1') != std::string::npos)) << l;
    common::Language.EnglishFlag = 0;
}

// Under ACI 318 the concrete part of a span's shear capacity takes the
// foundation's concrete class: the same Vr whatever class the chapter
// before it left in force.
TEST_F(FoundationDesignTest, AciShearCapacityTakesTheFoundationConcrete) {
    common::Materials.DesignCodeIndex = 3;
    const auto vr = [&] {
        std::vector<std::string> out = With(PrintText(foundation::PrintFoundationDesign), "Vr=");
        return out.empty() ? std::string() : out[0];
    };
    common::Materials.CurrentConcreteClass = 1;
    const std::string first = vr();
    common::Materials.CurrentConcreteClass = 6;
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(vr(), first);
    // The stress row shows the concrete strength in all five columns.
    const std::string fc = FieldNum(common::ConcreteStrength(common::Materials.FoundationConcreteClass) * model::Options.StressUnitFactor, 8, 2);
    const std::vector<std::string> stress = With(PrintText(foundation::PrintFoundationDesign), "\xA1 fc'");
    ASSERT_FALSE(stress.empty());
    EXPECT_EQ(stress[0].substr(14, 45), "\xA1" + fc + "\xA1" + fc + "\xA1" + fc + "\xA1" + fc + "\xA1" + fc);
}

// A footing on an axis of the first family, reported as the drawings show
// it, is reported from its far end: left and right exchange in every row
// but the compression steel.
TEST_F(FoundationDesignTest, DrawingCompatibleReportExchangesTheEnds) {
    TD d;
    rt::Get(model::FoundationDesignFileNo, 1, d);
    d.Set(TD::StartBottomMoment, 1.0f);
    d.Set(TD::EndBottomMoment, 2.0f);
    d.Set(TD::CompressionArea(1), 3.0f);
    d.Set(TD::CompressionArea(3), 4.0f);
    rt::Put(model::FoundationDesignFileNo, 1, d);
    const auto rows = [&] {
        const std::string text = PrintText(foundation::PrintFoundationDesign);
        return std::make_pair(With(text, "\xA1 max M")[0], With(text, "\xA1 As'")[0]);
    };
    const auto stored = rows();
    EXPECT_EQ(stored.first.substr(14, 9), "\xA1    1.00");
    EXPECT_EQ(stored.first.substr(41, 9), "\xA1    2.00");
    model::Model.ContinuousFootingTable[1].V5 = 1001;  // an axis of the first family
    const auto reversed = rows();
    EXPECT_EQ(reversed.first.substr(14, 9), "\xA1    2.00");
    EXPECT_EQ(reversed.first.substr(41, 9), "\xA1    1.00");
    EXPECT_EQ(reversed.second, stored.second);  // compression steel as stored
    Choices.DrawingCompatibleRebar = 0;  // the box not ticked: as stored
    EXPECT_EQ(rows().first, stored.first);
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

// The shear area of a span takes the foundations' longitudinal cover of the
// options file (the demo's 5 cm). The first span: Bo = 100, D = 40 on a
// basement wall whose beam is 30 x 50; two sets of 8 mm stirrups at 10
// (its second spacing), C25, S420, TS500. Aw = (40 - 5) x 100 + 30 x 50 =
// 5000 cm2; fctd = 1.106 x sqrt(250) / 1.5 = 11.658; Vc = 0.65 x 11.658 x
// 5000 / 1000 = 37.89 t; Vw = (4 x 64 / 127.3) x 4200 x 40 / 10 / 1000 =
// 33.78 t; Vr = 71.67 t. (With 3 cm: Aw = 5200, Vr = 73.2.)
TEST_F(FoundationDesignTest, ShearAreaTakesTheFoundationsCover) {
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Options.Value[14][1], 5);
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    ASSERT_EQ(e.V3, 100);  // Bo
    ASSERT_EQ(e.V2, 40);   // D
    FR r;
    rt::Get(model::FoundationFileNo, 1, r);
    ASSERT_EQ(r.Get(FR::FoundationKind), model::ContinuousFootingKind);
    model::VerticalMemberRecord panel;
    rt::Get(model::PanelFileNo, r.Get(FR::WallPanel), panel);
    const std::int32_t beam = panel.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_EQ(model::Model.BeamTable[beam].Width, 30);
    ASSERT_EQ(model::Model.BeamTable[beam].Depth, 50);
    TD d;
    rt::Get(model::FoundationDesignFileNo, 1, d);
    ASSERT_EQ(d.Get(TD::StirrupLegs), 2);
    ASSERT_EQ(d.Get(TD::StirrupDiameter), 8);
    ASSERT_EQ(d.Get(TD::StirrupEndSpacing), 10);
    const std::vector<std::string> vr = With(PrintText(foundation::PrintFoundationDesign), "Vr=");
    ASSERT_FALSE(vr.empty());
    EXPECT_NE(vr[0].find("Vr=71.7 "), std::string::npos) << vr[0];
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace dralip::test
