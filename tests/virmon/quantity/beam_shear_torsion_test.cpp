// The shear and torsion check of beam lines on the demo project with beam
// end torsions, read through the real readers: the report list of every
// member kind of the variant under TS500 and ACI 318 against golden files
// reviewed by hand, the records the redesign writes, the same records in both
// modes, the line of three spans, and the beams that get no check.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/ui/display_helpers.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_beam_results.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/quantity/beam_shear_torsion_work.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/startup/project_values.h"

namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;
using virmon::ReportBeamShearTorsion;

// The demo's 3 x 2 bays: 17 beams a storey, the 9 X beams first (line j,
// bay i), then the Y beams (line i, bay j).
int XBeam(int s, int i, int j) { return (s - 1) * 17 + j * 3 + i + 1; }
int YBeam(int s, int i, int j) { return (s - 1) * 17 + 9 + i * 2 + j + 1; }

const int LineMiddle = XBeam(2, 1, 2);      // the continuous back line of storey 2
const int WeakStirrups = XBeam(3, 1, 1);
const int Overloaded = XBeam(3, 2, 1);
const int OneEndTorsion = YBeam(3, 1, 1);
const int Wide = YBeam(3, 2, 1);
const int OnBeam = YBeam(3, 1, 0);

const std::vector<std::string> Ts = {"--beam-torsion"};
// ACI 318, with the analysis option of the options file's second line away
// from 1 as well.
const std::vector<std::string> Aci = {"--beam-torsion", "--option", "22.2=3", "--option", "2.1=0"};

class DemoShearTorsion : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
        virmon::BeamShearTorsion = virmon::BeamShearTorsionState{};
        common::PendingReportLines = common::PendingLineState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
    }
    static std::string Fixture(const std::string& name) {
        return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/quantity/" + name;
    }
    static std::string List() {
        const common::PendingLineState& p = common::PendingReportLines;
        std::string t;
        for (int i = 1; i <= p.PendingLineCount; ++i)
            t += std::to_string(p.PendingLineColour[i]) + "|" + p.PendingLineText[i] + "\n";
        return t;
    }
    static K Rebar(int k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        return r;
    }
    static std::vector<K> LineRecords(int first, int last) {
        std::vector<K> v;
        for (int k = first; k <= last; ++k) v.push_back(Rebar(k));
        return v;
    }
};

TEST_F(DemoShearTorsion, ReportListsOfBothCodes) {
    const struct {
        const std::vector<std::string>* variant;
        int english;
        const char* file;
    } cases[] = {{&Ts, 0, "shear_torsion_ts_tr.txt"}, {&Aci, 1, "shear_torsion_aci_en.txt"}};
    for (const auto& c : cases) {
        Open(*c.variant);
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        std::string text;
        for (int k : {LineMiddle, WeakStirrups, Overloaded, OneEndTorsion, Wide, OnBeam}) {
            ReportBeamShearTorsion(k, 0);
            text += "== " + std::to_string(k) + " (" + std::to_string(virmon::BeamLine.ChainFirst) + ".." +
                    std::to_string(virmon::BeamLine.ChainLast) + ")\n" + List();
        }
        testing_support::ExpectGoldenFile(Fixture(c.file), text);
    }
}

TEST_F(DemoShearTorsion, LineOfThreeSpansClearsTheShortMarkInEverySpan) {
    Open(Ts);
    const int first = XBeam(2, 0, 2), last = XBeam(2, 2, 2);
    for (int k = first; k <= last; ++k) ASSERT_NE(Rebar(k).Get(K::DesignWarnings) & 16, 0) << k;
    const std::vector<K> before = LineRecords(first, last);
    common::AddListEntry("kept", 3);
    ReportBeamShearTorsion(LineMiddle, 1);
    EXPECT_EQ(virmon::BeamLine.ChainFirst, first);
    EXPECT_EQ(virmon::BeamLine.ChainLast, last);
    for (int k = first; k <= last; ++k) {
        const K r = Rebar(k);
        EXPECT_EQ(r.Get(K::DesignWarnings) & 16, 0) << k;
        // Nothing else moved.
        K expected = before[static_cast<std::size_t>(k - first)];
        expected.Set(K::DesignWarnings, static_cast<std::int16_t>(expected.Get(K::DesignWarnings) & ~16));
        EXPECT_TRUE(r == expected) << k;
    }
    // Design mode leaves the list as it was.
    ASSERT_EQ(common::PendingReportLines.PendingLineCount, 1);
    EXPECT_EQ(common::PendingReportLines.PendingLineText[1], "kept");
    EXPECT_GT(virmon::RequiredStirrupRatio(), 0);
}

TEST_F(DemoShearTorsion, RedesignOfTheVariantsMembers) {
    for (const auto* variant : {&Ts, &Aci}) {
        Open(*variant);
        const int last = model::BarLibraries.BarGroupCount[2];
        const double lastDiameter = std::nearbyint(model::BarLibraries.BarTable[2][last]);
        // Weak stirrups: new ones of at least 12 mm, not marked short.
        ReportBeamShearTorsion(WeakStirrups, 1);
        K r = Rebar(WeakStirrups);
        EXPECT_GE(r.Get(K::StirrupDiameter), 12);
        EXPECT_EQ(r.Get(K::DesignWarnings) & 16, 0);
        ASSERT_EQ(r.Get(K::StirrupSpacing2), 0);
        EXPECT_LT(virmon::RequiredStirrupRatio(),
                  0.0157 * r.Get(K::StirrupDiameter) * r.Get(K::StirrupDiameter) / r.Get(K::StirrupSpacing));
        // No stirrup carries the overloaded beam: the last diameter, spacing
        // and sets kept, stirrups and bars marked short.
        const K o0 = Rebar(Overloaded);
        ReportBeamShearTorsion(Overloaded, 1);
        r = Rebar(Overloaded);
        EXPECT_EQ(r.Get(K::StirrupDiameter), lastDiameter);
        EXPECT_EQ(r.Get(K::StirrupSets), o0.Get(K::StirrupSets));
        EXPECT_NE(r.Get(K::DesignWarnings) & 16, 0);
        EXPECT_NE(r.Get(K::DesignWarnings) & 4, 0);
        // One end's torsion: side bars make up the longitudinal steel, and the
        // bent-up bars lift the ratio to 3 %: marked all the same.
        const K t0 = Rebar(OneEndTorsion);
        ReportBeamShearTorsion(OneEndTorsion, 1);
        r = Rebar(OneEndTorsion);
        EXPECT_GT(r.Get(K::WebBarCount), 0);
        EXPECT_EQ(r.Get(K::TopHangerCount), t0.Get(K::TopHangerCount));
        EXPECT_NE(r.Get(K::DesignWarnings) & 4, 0);
        // The wide beam scales its top and bottom bars, not the side bars.
        ASSERT_GT(model::Model.BeamTable[Wide].Width, model::Model.BeamTable[Wide].Depth);
        const K w0 = Rebar(Wide);
        ReportBeamShearTorsion(Wide, 1);
        r = Rebar(Wide);
        EXPECT_GT(r.Get(K::TopHangerCount), w0.Get(K::TopHangerCount));
        EXPECT_GT(r.Get(K::BottomStraightCount), w0.Get(K::BottomStraightCount));
        EXPECT_EQ(r.Get(K::WebBarCount), w0.Get(K::WebBarCount));
    }
}

TEST_F(DemoShearTorsion, BothModesWriteTheSameRecords) {
    // The members' lines do not share an element, so one project serves
    // every member of a mode.
    const int members[] = {LineMiddle, WeakStirrups, Overloaded, OneEndTorsion, Wide, OnBeam};
    for (const auto* variant : {&Ts, &Aci}) {
        std::vector<K> written[2];
        for (int mode = 0; mode <= 1; ++mode) {
            Open(*variant);
            for (int k : members) {
                ReportBeamShearTorsion(k, mode);
                if (mode == 0) EXPECT_GT(common::PendingReportLines.PendingLineCount, 11) << k;
                else EXPECT_EQ(common::PendingReportLines.PendingLineCount, 0) << k;
                for (const K& r : LineRecords(virmon::BeamLine.ChainFirst, virmon::BeamLine.ChainLast))
                    written[mode].push_back(r);
            }
        }
        ASSERT_EQ(written[0].size(), written[1].size());
        for (std::size_t i = 0; i < written[0].size(); ++i) EXPECT_TRUE(written[0][i] == written[1][i]) << i;
    }
}

TEST_F(DemoShearTorsion, PanelsAndBeamsOfNoSteelGetNoCheck) {
    Open(Ts);
    // A wall panel's beam.
    int panel = 0;
    B b;
    for (int k = 1; k <= model::Model.BeamCount && panel == 0; ++k) {
        rt::Get(model::BeamFileNo, k, b);
        if (b.Get(B::PanelRecord) > 0) panel = k;
    }
    ASSERT_GT(panel, 0);
    const K before = Rebar(panel);
    common::AddListEntry("kept", 3);
    ReportBeamShearTorsion(panel, 0);
    EXPECT_TRUE(Rebar(panel) == before);
    EXPECT_EQ(common::PendingReportLines.PendingLineCount, 1);
    // Element 0 does nothing either.
    ReportBeamShearTorsion(0, 0);
    EXPECT_EQ(common::PendingReportLines.PendingLineCount, 1);
}

}  // namespace

namespace {

TEST_F(DemoShearTorsion, ForcesInKilonewtonsUnderAciOnly) {
    for (const auto* variant : {&Aci, &Ts}) {
        Open(*variant);
        ReportBeamShearTorsion(WeakStirrups, 0);
        const std::string inTonnes = List();
        Open(*variant);
        model::Options.ForceUnitFactor = 10;
        ReportBeamShearTorsion(WeakStirrups, 0);
        const common::PendingLineState& p = common::PendingReportLines;
        if (variant == &Aci) {
            EXPECT_EQ(p.PendingLineText[1].rfind("Vc=0.17·ûfc'·bw·d =0.17·", 0), 0u) << p.PendingLineText[1];
            EXPECT_NE(p.PendingLineText[12].find(" (kN/cm²)"), std::string::npos);
            EXPECT_NE(p.PendingLineText[15].find("0.66·ûfc"), std::string::npos);
            EXPECT_NE(p.PendingLineText[3].find(" kN"), std::string::npos);
        } else {
            // The TS500 report is in t and kg/cm² whatever the project's unit.
            EXPECT_EQ(List(), inTonnes);
        }
    }
}

}  // namespace

namespace {

// Worked by hand from the demo's values: C25 (class value 250, γc 1.5),
// S420 (4200, γs 1.15), cover 2.5 cm, a 30 x 50 beam with its flanges.
TEST_F(DemoShearTorsion, HandWorkedRowsOfBothCodes) {
    // TS500, the weak-stirrup beam: fctd = 1.106·√250/1.5 = 11.658;
    // Vcr = 0.65·11.658·30·47.5/1000 = 10.798 t; Sx = 19230 cm³ gives
    // Tcr = 1.35·11.658·19230/100000 = 3.027 t·m; row 1 torsion
    // 1.4·3 + 1.6·1 = 5.8 t·m and shear 5.002 t at both ends:
    // (5.002/10.798)² + (5.8/3.027)² = 0.2146 + 3.6713 = 3.886 (3.887 unrounded).
    Open(Ts);
    ReportBeamShearTorsion(WeakStirrups, 0);
    const common::PendingLineState& p = common::PendingReportLines;
    EXPECT_NE(p.PendingLineText[1].find("Vcr=0.65·fctd·bw·d=0.65·11.7·30·47.5=10.8t"), std::string::npos);
    EXPECT_NE(p.PendingLineText[5].find("=3.027tm"), std::string::npos);
    EXPECT_EQ(p.PendingLineText[16].substr(26), "    5.00¡    5.00¡    5.80¡    5.80¡   3.887 ,    3.887¡");
    // At/s = 100000·5.8/(2·1125·3652.2) = 0.0706 cm²/cm governs: the
    // stored 2 legs of 8 mm at 20 cm (0.050) are short.
    EXPECT_NEAR(virmon::RequiredStirrupRatio(), 100000 * 5.8 / (2 * 1125 * 4200 / 1.15), 1e-3);

    // ACI 318, the line of three spans: √fc' = 15.811; Vc = 0.5376·15.811·
    // 30·47.5/1000 = 12.11 t; limit 0.85·(12.11/1425 + 2·15.811/1000) =
    // 0.03410 t/cm²; row 1 at the left end (haunch: dL = 50 + 20 - 2.5):
    // √[(3.625/(30·67.5))² + (100·0.58·140/(1.7·1125²))²] = 0.00418.
    Open(Aci);
    ReportBeamShearTorsion(LineMiddle, 0);
    EXPECT_NE(p.PendingLineText[1].find("=0.5376·15.8·30·47.5=12.1 t"), std::string::npos);
    EXPECT_NE(p.PendingLineText[17].find(" 0.00418 ,  0.00418 <  0.03410 ¡"), std::string::npos);
    EXPECT_NE(p.PendingLineText[5].find("(1500²/160)=1.89"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(DemoShearTorsion, UniformSpacingOptionTakesTheZoneSpacingEverywhere) {
    // The beam on a beam has stirrups to spare; give it a zone spacing
    // below its span spacing.
    for (int flagged = 0; flagged <= 1; ++flagged) {
        Open(Ts);
        K r = Rebar(OnBeam);
        r.Set(K::StirrupSpacing, 20);
        r.Set(K::StirrupSpacing2, 10);
        rt::Put(model::BeamRebarFileNo, OnBeam, r);
        model::Settings.KirSap2EtrOps = 1;
        model::Model.BeamTable[OnBeam].V29 = static_cast<std::uint8_t>(flagged);
        ReportBeamShearTorsion(OnBeam, 1);
        const K after = Rebar(OnBeam);
        EXPECT_EQ(after.Get(K::StirrupSpacing), flagged ? 10 : 20);
        EXPECT_EQ(after.Get(K::StirrupSpacing2), flagged ? 0 : 10);
        EXPECT_EQ(after.Get(K::StirrupDiameter), r.Get(K::StirrupDiameter));
    }
}

}  // namespace

namespace {

// The summary lines from a check's values set by hand, where the section's
// capacities differ from what the line's own span figures would give.
class ShearTorsionSummaryLines : public ::testing::Test {
protected:
    void SetUp() override {
        common::PendingReportLines = common::PendingLineState{};
        common::Language.EnglishFlag = 0;
        model::Options.ForceUnitFactor = 1;
        w.bw = 30;
        w.fck = 250;
        w.fywd = 4200;
        w.fyd = 4200;
        w.Section.d = 47.5;
        w.dL = w.dR = 67.5;
        w.Rebar.Set(K::StirrupDiameter, 8);
        w.InWork.Set(K::StirrupSpacing, 25);
    }
    void TearDown() override { model::Options = model::OptionsState{}; }
    static const std::string& Line(int i) { return common::PendingReportLines.PendingLineText[i]; }
    virmon::ShearTorsionWork w;
};

TEST_F(ShearTorsionSummaryLines, AciLineThreeComparesTheSectionsCapacityWithVd) {
    // Asw = 2·8²/127.3 = 1.0055 cm², s = 25: the line's Vw = 1.0055/25·4200·
    // 47.5/1000 = 8.02 t and φ·(Vc + Vw) = 0.85·(12.113 + 8.024) = 17.1 t.
    // The section's Vr (the end zones' closer stirrups) is 40 t, above
    // Vd = 20 t: the sign is " > " though 17.1 is below 20.
    w.Aci = true;
    w.phi = 0.85;
    w.Section.Vc = w.Section.VcWithD = 12.113;
    w.Section.Vr = 40;
    w.Vmax = 20;
    virmon::WriteShearTorsionReport(w);
    EXPECT_NE(Line(3).find("Vr=â·(Vc+Vw)=0.85·20.1=17.1 t >  Vd="), std::string::npos) << Line(3);
    // And a capacity below Vd gives " < " even when the span's figure is above.
    w.Section.Vr = 15;
    w.Vmax = 16;
    virmon::WriteShearTorsionReport(w);
    EXPECT_NE(Line(3).find("=17.1 t <  Vd="), std::string::npos) << Line(3);
}

TEST_F(ShearTorsionSummaryLines, Ts500LinesOneAndSixShowTheSectionsVcAndVcr) {
    // fctd = 11.658: Vcr = 0.65·11.658·30·47.5/1000 = 10.798 t with d; with
    // end-zone stirrups Vc = min(VcL, VcR) = 0.8·0.65·11.658·30·67.5/1000
    // = 0.8·15.345 = 12.276 t (0.8·Vcr of d would be 8.6).
    w.Aci = false;
    w.fctd = 11.658;
    w.Section.Vcr = 10.798;
    w.Section.VcrL = w.Section.VcrR = 15.345;
    w.Section.Vc = 12.276;
    w.Section.VcWithD = 8.638;
    w.Section.Tcr = 3.027;
    w.GovernRight = 1;
    w.Rows[1].V2 = 5.25;
    w.Rows[1].T2 = 1.5;
    w.Rows[1].Right = 0.36;
    virmon::WriteShearTorsionReport(w);
    EXPECT_NE(Line(1).find("=10.8t  Vc=0.80·Vcr=12.3t"), std::string::npos) << Line(1);
    // Line 6 divides by the Vcr of line 1, 10.798, not the end's 15.345.
    EXPECT_NE(Line(6).find("(5.25/10.798)² + (1.5/3.027)²"), std::string::npos) << Line(6);
}

TEST_F(ShearTorsionSummaryLines, LineSevenShowsTheSectionsVcAndDWithTheEndsVd) {
    // The governing end is the right one, row 1, Vd = 5.25 t, Av/s = 0.012.
    // Its own Vc and d (haunch: dR = 67.5) differ from the section's
    // d = 47.5 and Vc (TS: 0.8·0.65·11.658·30·47.5/1000 = 8.638 t; ACI:
    // 0.5376·15.811·30·47.5/1000 = 12.113 t), which lines 1 and 6 show and
    // line 7 shows too; fywd 4200 shows as "4200.0".
    struct Case {
        bool aci;
        double vc, vcEnd;
        const char* expected;
    } cases[] = {
        {false, 8.638, 12.276, "Aov/s =(Vd-Vc)/(2·d·fywd)=(5.25-8.638)/(2·47.5·4200.0)=0.012"},
        {true, 12.113, 17.213, "Av/s =(Vd-Vc)/(2·d·fyw)=(5.25-12.113)/(2·47.5·4200.0)=0.012"},
    };
    for (const Case& c : cases) {
        w.Aci = c.aci;
        w.phi = 0.85;
        w.fctd = 11.658;
        w.Section.Vc = w.Section.VcWithD = c.vc;
        w.Section.VcL = w.Section.VcR = c.vcEnd;
        w.GovernIsLeft = false;
        w.GovernRight = 1;
        w.Rows[1].V2 = 5.25;
        w.AvsR = 0.012;
        virmon::WriteShearTorsionReport(w);
        EXPECT_EQ(Line(7), c.expected);
    }
}

}  // namespace

namespace {

// The redesign of one element on the demo's ".KMX", with the rows, section
// values, options and allowed bars set by hand: a 30 x 50 beam (c = 2.5,
// d = 47.5), 5 m long, fywd = fyd = 4000, two legs, Ao = 1125, ph = 140,
// VcL = VcR = 8 t. Allowed beam bars 8, 10, 12 (stirrups from 8, bars
// from 12); class 2 (12 mm) may use a single set.
class ShearTorsionRedesignByHand : public DemoShearTorsion {
protected:
    void Prepare() {
        Open(Ts);
        if (!saved) {
            saved = true;
            settings = model::Settings;
            options = virmon::BeamDesign.Options;
            rebarOptions = virmon::RebarOptionValues;
            bars = model::BarLibraries;
        }
        model::Settings.Kir2EtrOpsQ8 = 0;
        model::Settings.Kir2EtrOpsQ10 = 0;
        model::Settings.Kir2EtrOpsQ12 = 1;
        model::Settings.Kir2EtrQ8 = model::Settings.Kir2EtrQ10 = model::Settings.Kir2EtrQ12 = 10;
        model::Settings.KirSap2EtrOps = 0;
        virmon::BeamDesignOptions& o = virmon::BeamDesign.Options;
        o.MaxStirrupSpacing = 20;
        o.ZoneSpacingCap = 15;
        o.ZoneDepthDivisor = 4;
        o.ZoneBarFactor = 8;
        virmon::RebarOptionValues.SecondStirrupMinWidth = 60;
        model::BarLibraries.BarGroupCount[2] = 3;
        model::BarLibraries.BarTable[2][1] = 8;
        model::BarLibraries.BarTable[2][2] = 10;
        model::BarLibraries.BarTable[2][3] = 12;
        model::BarLibraries.BarGroupFrom8[2] = 1;
        model::BarLibraries.BarGroupFrom12[2] = 3;
        model::Model.BeamTable[k].Depth = 50;
        K r = Rebar(k);
        r.Set(K::StirrupDiameter, 8);
        r.Set(K::StirrupSets, 1);
        r.Set(K::StirrupSpacing, 25);
        r.Set(K::StirrupSpacing2, 10);
        r.Set(K::AswLeft, 3.0f);
        r.Set(K::AswRight, 1.0f);
        r.Set(K::DesignWarnings, 0);
        for (auto f : {K::TopHangerCount, K::BottomStraightCount})
            r.Set(f, 2);
        r.Set(K::TopHangerDiameter, 8);
        r.Set(K::BottomStraightDiameter, 8);
        for (auto f : {K::BentUpCount, K::SecondBentUpCount, K::WebBarCount, K::WebBarDiameter}) r.Set(f, 0);
        rt::Put(model::BeamRebarFileNo, k, r);
        w = virmon::ShearTorsionWork{};
        w.Beam = w.First = w.Last = k;
        w.bw = 30, w.h = 50, w.c = 2.5, w.dL = w.dR = 47.5, w.Ln = 5;
        w.fywd = w.fyd = 4000;
        w.Section.d = 47.5, w.Section.Legs = 2, w.Section.Ao = 1125, w.Section.ph = 140;
        w.Section.VcL = w.Section.VcR = w.Section.Vc = 8;
        w.Rebar = r;
    }
    void TearDown() override {
        if (saved) {
            model::Settings = settings;
            virmon::BeamDesign.Options = options;
            virmon::RebarOptionValues = rebarOptions;
            model::BarLibraries = bars;
        }
        DemoShearTorsion::TearDown();
    }
    const int k = WeakStirrups;
    virmon::ShearTorsionWork w;
    bool saved = false;
    model::ViewerSettings settings;
    virmon::BeamDesignOptions options;
    virmon::RebarOptionValuesState rebarOptions;
    decltype(model::BarLibraries) bars;
};

TEST_F(ShearTorsionRedesignByHand, StirrupSearchTotalsAndTheEightyPercentRule) {
    // Right end: V = 9, T = 0.5: Av/s = (9 - 8)·1000/(2·47.5·4000) = 0.0026316,
    // At/s = 100000·0.5/(2·1125·4000) = 0.0055556, Ao/s = 0.0081871 = req.
    // Vr = 8.5 < Vmax = 9: the search runs. sLow = Rnd(50/4) = 12, sHigh =
    // Rnd(20) = 20; 8 and 10 mm are class 0 and 1 (option 0: no single
    // set), 12 mm: p = 0.0157·144/20 = 0.11304 > req, Vr' = 8 + p·4000·45/
    // 1000 = 28.3 >= 9: 12 mm, one set, t = 20; Aset = 2·144/127.3 = 2.26237.
    struct Case {
        double V1, T1;   // left end; its Ao/s decides the 80 % rule
        int s, se;       // spacings written
        double tL, tR;   // stirrup totals written
    };
    // Left at V = 8, T = 0.1: Ao/s = 0.0011111 <= 0.8·req: se' = 20, s' = 25.
    // pL = 3·5/4 = 3.75, pR = 1.25, zones zL = zR = 2·50/100 = 1 m:
    // tL = (Int(275/25) - 1 + Int(100/20))·Aset = 15·2.26237 = 33.936,
    // tR = (Int(25/25) - 1 + 5)·Aset = 5·2.26237 = 11.312.
    // Left as the right: both above 0.8·req: s' = 20, se' = 0, no zones:
    // tL = (Int(375/20) - 1)·Aset = 17·Aset = 38.460, tR = (Int(125/20) - 1)·Aset = 11.312.
    const Case cases[] = {{8, 0.1, 25, 20, 33.936, 11.312}, {9, 0.5, 20, 0, 38.460, 11.312}};
    for (const Case& c : cases) {
        Prepare();
        w.Section.Vr = 8.5;
        w.Rows[1].V1 = c.V1, w.Rows[1].T1 = c.T1, w.Rows[1].Left = 0.4;
        w.Rows[1].V2 = 9, w.Rows[1].T2 = 0.5, w.Rows[1].Right = 0.5;
        virmon::RedesignShearTorsionBars(w);
        SCOPED_TRACE(c.s);
        EXPECT_NEAR(w.Required, 0.0081871, 1e-6);
        const K r = Rebar(k);
        EXPECT_EQ(r.Get(K::StirrupDiameter), 12);
        EXPECT_EQ(r.Get(K::StirrupSets), 1);
        EXPECT_EQ(r.Get(K::StirrupSpacing), c.s);
        EXPECT_EQ(r.Get(K::StirrupSpacing2), c.se);
        EXPECT_NEAR(r.Get(K::AswLeft), c.tL, 2e-3);
        EXPECT_NEAR(r.Get(K::AswRight), c.tR, 2e-3);
        EXPECT_EQ(r.Get(K::DesignWarnings), 0);
    }
}

TEST_F(ShearTorsionRedesignByHand, TorsionSideBarsAndScaledBarGroups) {
    // Stirrups suffice (Vr = 10 >= 9, req = 0.0248538 <= 2·64/127.3/10 =
    // 0.10055). Right end T = 2: At/s = 200000/(2·1125·4000) = 0.022222,
    // AslReq = 0.022222·140 = 3.1111 cm² > ΣAs = 4·64/127.3 = 2.0110.
    // 30 <= 50: side bars from 2; Csmax = 2·Int(Int(95/5)/2) = 18; 12 mm,
    // m = 2: 2.0110 + 2·144/127.3 = 4.2734 > 3.1111: 2φ12. ρ = 0.00785·
    // (4·64 + 2·144)/(30·50) = 0.00285.
    // A 60 wide beam (60 > 50): k = 3.1111/2.0110 = 1.547; groups 1 and 2
    // become Rnd(3.094) = 3 bars each, the side bars stay none; ρ =
    // 0.00785·(6·64)/(60·50) = 0.001005.
    struct Case {
        double bw;
        int c1, c2, cs, ds;
        double ratio;
    };
    const Case cases[] = {{30, 2, 2, 2, 12, 0.0028469}, {60, 3, 3, 0, 0, 0.0010048}};
    for (const Case& c : cases) {
        Prepare();
        w.bw = c.bw;
        w.Section.Vr = 10;
        w.Rows[1].V1 = 8, w.Rows[1].T1 = 0.1, w.Rows[1].Left = 0.1;
        w.Rows[1].V2 = 9, w.Rows[1].T2 = 2, w.Rows[1].Right = 0.9;
        virmon::RedesignShearTorsionBars(w);
        SCOPED_TRACE(c.bw);
        EXPECT_TRUE(w.Suffice);
        EXPECT_NEAR(w.AslRequired, 3.11111, 1e-4);
        EXPECT_NEAR(w.StoredAs, 2.01100, 1e-4);
        const K r = Rebar(k);
        EXPECT_EQ(r.Get(K::TopHangerCount), c.c1);
        EXPECT_EQ(r.Get(K::BottomStraightCount), c.c2);
        EXPECT_EQ(r.Get(K::WebBarCount), c.cs);
        EXPECT_EQ(r.Get(K::WebBarDiameter), c.ds);
        EXPECT_NEAR(w.Ratio, c.ratio, 1e-6);
        EXPECT_EQ(r.Get(K::DesignWarnings) & 4, 0);
        EXPECT_EQ(r.Get(K::StirrupSpacing), 25);  // the stirrups stay
    }
}

TEST_F(ShearTorsionRedesignByHand, NoAcceptableStirrupKeepsBothSpacingsAndTheSetCount) {
    // Vmax = 90 t: even two sets of 12 mm at 11 cm give 8 + 2·0.0157·144/11·
    // 4000·45/1000 = 82.0 t < 90: no candidate. The diameter becomes the last entry (12),
    // flag 16 is set, the set count stays 1, and the spacings stay the
    // record's (25 in the span, 10 in the end zones): only the right end
    // needs steel (the left's Ao/s is 0), so the 80 % rule leaves them.
    Prepare();
    w.Section.Vr = 20;
    w.Rows[1].V2 = 90, w.Rows[1].T2 = 0.5, w.Rows[1].Right = 2;
    virmon::RedesignShearTorsionBars(w);
    const K r = Rebar(k);
    EXPECT_EQ(r.Get(K::StirrupDiameter), 12);
    EXPECT_EQ(r.Get(K::StirrupSets), 1);
    EXPECT_EQ(r.Get(K::StirrupSpacing), 25);
    EXPECT_EQ(r.Get(K::StirrupSpacing2), 10);
    EXPECT_EQ(r.Get(K::DesignWarnings) & 16, 16);
}

}  // namespace
