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
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/quantity/beam_shear_torsion_work.h"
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

}  // namespace
