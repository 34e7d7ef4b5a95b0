// The beam design result sheet: section state, steel ratio, title, the
// reinforcement lines and warnings, the elevation geometry and the drawn
// sheet of a beam whose records are on their file numbers.

#include <gtest/gtest.h>

#include <vector>

#include <string>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/member_labels_state.h"
#include "common/ui/result_surface.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_elevation.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_member_values.h"
#include "model/libraries/libraries.h"

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;

namespace {

// Sheet code reads its inputs from global state, so this fixture puts the sheet, window, material,
// label and option states back to their defaults before a test fills in what it needs. A value set
// in one test would otherwise change the texts or colours that the next one expects.
class BeamSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        // The pixel checks reach down to y = 460, so the picture must be at least that high. The
        // base set-up has to run before this resize.
        result.Resize(1100, 480);
        sheettest::PreparePicture(result, 0);
        virmon::BeamSheet = virmon::BeamSheetState{};
        virmon::MainState = virmon::MainWindowState{};
        common::Materials = common::MaterialState{};
        common::MemberLabels = common::MemberLabelState{};
        model::Options = model::OptionsState{};
        Model.BeamDivisor = 100;
    }
    void TearDown() override {
        // This runs after the tests that open no file as well, so closing a number that is not
        // open has to stay harmless. The tests that do open files take the same two numbers again
        // and need them free.
        rt::Close(model::BeamFileNo);
        rt::Close(model::BeamRebarFileNo);
    }
    testing_support::TempFolder dir;
};

// The record stores 16-bit values, hence the narrowing. For a slab strip the count field holds the
// bar spacing in cm instead of a number of bars, so (20, 10) there means ø10 every 20 cm.
void SetBars(BeamRebarRecord& r, model::I16 count, model::I16 dia, int n, int d) {
    r.Set(count, static_cast<std::int16_t>(n));
    r.Set(dia, static_cast<std::int16_t>(d));
}

TEST_F(BeamSheetTest, SectionStateComparesWithTheStrengthLessATenth) {
    struct Case {
        float required;
        std::int16_t flags;
        double state;
    };
    // Strength 250: 249.9 is sufficient, 250.0 is not; flag bits 0 and 3 add one each, bits 1 and 2 nothing.
    for (const Case c : {Case{249.9f, 0, 0}, Case{250.0f, 0, 1}, Case{100, 1, 1}, Case{100, 8, 1}, Case{100, 9, 2},
                         Case{260, 9, 3}, Case{100, 6, 0}}) {
        // A fresh record for each case keeps the previous flags out. The state is a sum: 260
        // against 249.9 gives 1, and flags 9 = 8 + 1 give 2 more, so the last but one case ends at
        // 3. Flags 6 hold only bits 1 and 2 and leave it at 0.
        BeamRebarRecord r;
        r.Set(K::ConcreteStressSpan, c.required);
        r.Set(K::DesignWarnings, c.flags);
        EXPECT_EQ(virmon::BeamSectionState(r, 250.0f), c.state) << c.required << " " << c.flags;
    }
}

TEST_F(BeamSheetTest, SteelRatioCountsTheRunningBarsOnly) {
    BeamRebarRecord r;
    SetBars(r, K::TopHangerCount, K::TopHangerDiameter, 2, 14);
    SetBars(r, K::BottomStraightCount, K::BottomStraightDiameter, 3, 14);
    SetBars(r, K::StartExtraTopCount, K::StartExtraTopDiameter, 9, 32);  // support bars are not counted
    // 0.00785 is π/400, which turns a squared diameter in mm into an area in cm². Five bars of 14
    // mm give 0.00785 x 5 x 196 = 7.69 cm², and over 30 x 60 = 1800 cm² that is about 0.0043.
    // Counting the nine 32 mm bars would push the result far outside the tolerance.
    EXPECT_NEAR(virmon::BeamSteelRatio(r, false, 30, 60), 0.00785 * 5 * 196 / 1800.0, 1e-12);
    // A slab strip: ø10/20 straight and ø12/40 bent, per metre over 100 x h; a spacing below 1 adds nothing.
    BeamRebarRecord s;
    SetBars(s, K::BottomStraightCount, K::BottomStraightDiameter, 20, 10);
    SetBars(s, K::BentUpCount, K::BentUpDiameter, 40, 12);
    // 127.3 is 400/π, so 100 / 127.3 is the area of one 10 mm bar, 0.785 cm². At 20 cm spacing
    // five of them lie in a metre, 3.93 cm²; the 12 mm bars at 40 cm add 2.83 cm².
    const double a = 100 / 127.3 * 100 / 20 + 144 / 127.3 * 100 / 40;
    EXPECT_NEAR(virmon::BeamSteelRatio(s, true, 100, 25), a / 100 / 25, 1e-12);
    // The spacing is a divisor, so a zero has to drop the whole term rather than be divided by.
    // The diameter stays at 12 to show that the spacing alone decides this.
    SetBars(s, K::BentUpCount, K::BentUpDiameter, 0, 12);
    EXPECT_NEAR(virmon::BeamSteelRatio(s, true, 100, 25), 100 / 127.3 * 100 / 20 / 100 / 25, 1e-12);
}

TEST_F(BeamSheetTest, TitleNamesTheBeamByKeyAndStoreyName) {
    // Index 5 is within BeamCount and gets the letter K; index 6 lies above it but within
    // BeamTotal and gets M. In the second name the storey digit of 105 is replaced by the storey's
    // name, so 1 becomes Z and the result is KZ05.
    Model.BeamCount = 5;
    Model.BeamTotal = 6;
    Model.BeamTable[5].Number = 105;
    Model.BeamTable[6].Number = 107;
    common::MemberLabels.StoreyName[1] = "Z";
    EXPECT_EQ(virmon::BeamSheetTitle(5), "K105 KIRIS BETONARME SONUCLARI  ->  KZ05");
    EXPECT_EQ(virmon::BeamSheetTitle(6), "M107 KIRIS BETONARME SONUCLARI  ->  MZ07");
    Model.BeamTable[5].V25 = 2;  // coupling beam of a wall with openings
    // The language changes the key letter as well as the wording: K105 becomes B105, in both
    // places of the title.
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(virmon::BeamSheetTitle(5), "B105 TIE BEAM DESIGN RESULTS  ->  BZ05");
}

// ---- Reinforcement lines ----

class RebarLinesTest : public BeamSheetTest {
protected:
    // Own, First and Last all point to the same record, which makes the line a single segment.
    // They are pointers into the fixture, so the inputs must not outlive the test, and bars set on
    // the record later are still seen. No neighbour is given here; a test that wants one adds it.
    virmon::BeamRebarLineInputs Inputs() {
        virmon::BeamRebarLineInputs in;
        in.Own = &own;
        in.First = &own;
        in.Last = &own;
        in.Width = 30;
        in.Cover = 3;
        return in;
    }
    BeamRebarRecord own, left, right;
};

TEST_F(RebarLinesTest, OneSegmentListsItsOwnBarsInOrder) {
    SetBars(own, K::TopHangerCount, K::TopHangerDiameter, 2, 12);
    SetBars(own, K::StartExtraTopCount, K::StartExtraTopDiameter, 3, 16);
    SetBars(own, K::EndExtraTopCount, K::EndExtraTopDiameter, 2, 16);
    SetBars(own, K::BottomStraightCount, K::BottomStraightDiameter, 3, 14);
    SetBars(own, K::EndExtraBottomCount, K::EndExtraBottomDiameter, 1, 14);
    own.Set(K::StirrupSets, std::int16_t{1});
    own.Set(K::StirrupDiameter, std::int16_t{8});
    own.Set(K::StirrupSpacing, std::int16_t{10});
    const virmon::BeamRebarLines l = virmon::ComposeBeamRebarLines(Inputs());
    // Whole strings are compared, so the order of the groups counts: montage bars, then left and
    // right additions on top; straight bars before additions at the bottom. Spacing counts too:
    // the Turkish text has a blank before "(duz)" while the English "(str)" follows the diameter
    // directly.
    EXPECT_EQ(l.Top, "2ø12 (mon.) + 3ø16 (sol ust ila.) + 2ø16 (sag ust ila.)");
    EXPECT_EQ(l.Bottom, "3ø14 (duz) + 1ø14 (sag alt ila.)");
    EXPECT_EQ(l.Stirrup, "ø8/10 (etriye)");  // one set: no count; no second spacing
    common::Language.EnglishFlag = 1;
    const virmon::BeamRebarLines e = virmon::ComposeBeamRebarLines(Inputs());
    EXPECT_EQ(e.Bottom, "3ø14(str) + 1ø14 (rgt bot add.)");
    EXPECT_EQ(e.Stirrup, "ø8/10(stirrup)");
}

TEST_F(RebarLinesTest, NeighbourBarsStandInOnlyAtAFlushJoint) {
    // The left neighbour's end bars are the ones at the shared joint, so they appear in this
    // beam's lines as its left additions.
    SetBars(left, K::EndExtraTopCount, K::EndExtraTopDiameter, 4, 20);
    SetBars(left, K::EndExtraBottomCount, K::EndExtraBottomDiameter, 2, 18);
    struct Case {
        double topStep, bottomStep;
        const char* top;
        const char* bottom;
    };
    // The limit is a step below 10, judged separately for the top and the bottom face. 9.9 still
    // passes and 10 does not; with 9 and 12 the top bars are listed and the bottom bars are left
    // out.
    for (const Case c : {Case{0, 9.9, "4ø20 (sol ust ila.)", "2ø18 (sol alt ila.)"}, Case{10, 10, "", ""},
                         Case{9, 12, "4ø20 (sol ust ila.)", ""}}) {
        virmon::BeamRebarLineInputs in = Inputs();
        in.Left = &left;
        in.LeftNeighbour = 7;
        in.TopStepLeft = c.topStep;
        in.BottomStepLeft = c.bottomStep;
        const virmon::BeamRebarLines l = virmon::ComposeBeamRebarLines(in);
        EXPECT_EQ(l.Top, c.top) << c.topStep;
        EXPECT_EQ(l.Bottom, c.bottom) << c.bottomStep;
    }
    // No neighbour number: its record is not used even when flush.
    virmon::BeamRebarLineInputs in = Inputs();
    in.Left = &left;
    in.TopStepLeft = 0;
    EXPECT_EQ(virmon::ComposeBeamRebarLines(in).Top, "");
}

TEST_F(RebarLinesTest, WarningsFollowTheSectionStateAndFlags) {
    struct Case {
        double state;
        std::int32_t steel;
        std::int16_t flags;
        bool connected;
        const char* tail;
    };
    // The record has no stirrup values, yet the stirrup group is still written, with zeros. The
    // warnings are appended to that text, so each expected line is this base plus its tail.
    const std::string base = "ø0/0 (etriye)";
    for (const Case c : {
             Case{2, 1, 0, true, "     (As > 0.02·Ac)"},
             Case{1, 1, 0, true, "     !!!! KESIT YETERSIZ !!!!  (As>0.02·Ac)"},
             Case{3, 1, 0, true, "     !!!! KESIT YETERSIZ !!!!"},
             Case{0, 1, 7, true, " (Kesme guvenligi) (Sehim kontrolu) (Burulma kontrolu)"},
             Case{0, 1, 0, false, "     !!!! BAGLANTISIZ KIRIS !!!!"},
         }) {
        own.Set(K::DesignWarnings, c.flags);
        virmon::BeamRebarLineInputs in = Inputs();
        // The state is handed in and not worked out from the flags. That is why state 0 can stand
        // beside flags 7 here, although BeamSectionState would count bit 0 of those flags and
        // return at least 1.
        in.SectionState = c.state;
        in.SteelClass = c.steel;
        in.Connected = c.connected;
        EXPECT_EQ(virmon::ComposeBeamRebarLines(in).Stirrup, base + c.tail) << c.state;
    }
}

TEST_F(RebarLinesTest, UnreinforcedAndSteelMembersKeepTheirWarnings) {
    SetBars(own, K::BottomStraightCount, K::BottomStraightDiameter, 3, 14);
    virmon::BeamRebarLineInputs in = Inputs();
    // Class 6 replaces the bar lists: the three 14 mm bars set above must not show up in the
    // bottom line. The stirrup group goes as well, so the warnings start the line with their own
    // leading blanks.
    in.SteelClass = 6;
    in.ConcreteStrength = 250;
    in.SectionState = 1;
    in.Connected = false;
    virmon::BeamRebarLines l = virmon::ComposeBeamRebarLines(in);
    EXPECT_EQ(l.Top, "donatısız");
    EXPECT_EQ(l.Bottom, "");
    EXPECT_EQ(l.Stirrup, "     !!!! KESIT YETERSIZ !!!!     !!!! BAGLANTISIZ KIRIS !!!!");
    // With the class unchanged, the strength alone separates the two texts: 250 gives the
    // unreinforced wording, 2500 the steel wording with the profile's name.
    in.ConcreteStrength = 2500;
    // The name comes padded with blanks, and the padding is expected to pass through untrimmed.
    in.ProfileName = "HEA300              ";
    common::Language.EnglishFlag = 1;
    l = virmon::ComposeBeamRebarLines(in);
    EXPECT_EQ(l.Top, "Steel Material HEA300              ");
}

TEST_F(RebarLinesTest, TooNarrowWebNamesTheWidthNeeded) {
    SetBars(own, K::BottomStraightCount, K::BottomStraightDiameter, 4, 20);
    // Straight and bent-up bars share the bottom layer at mid-span, so the width check counts them
    // together, 4 + 2 = 6.
    SetBars(own, K::BentUpCount, K::BentUpDiameter, 2, 20);
    virmon::BeamRebarLineInputs in = Inputs();
    model::Options.Value[23][8] = 25;  // minimum clear spacing, mm
    // Six bars of 20 mm: (6 x 20 + 5 x 20) / 10 + 2 x 3 = 28 cm fits 30; 25 does not.
    EXPECT_EQ(virmon::ComposeBeamRebarLines(in).Top, "");
    // Only the width changes: the 28.0 cm needed is more than 25 and less than 30. The note goes
    // on the top line even though the bars concerned are bottom bars and no top bars exist.
    in.Width = 25;
    EXPECT_EQ(virmon::ComposeBeamRebarLines(in).Top, "       [Bw<28.0cm]");
}

TEST_F(RebarLinesTest, SlabStripBarsAreDiameterAndSpacing) {
    SetBars(own, K::TopHangerCount, K::TopHangerDiameter, 30, 8);
    SetBars(own, K::BottomStraightCount, K::BottomStraightDiameter, 20, 10);
    SetBars(own, K::BentUpCount, K::BentUpDiameter, 40, 10);
    SetBars(own, K::StartExtraTopCount, K::StartExtraTopDiameter, 15, 12);
    SetBars(own, K::EndExtraTopCount, K::EndExtraTopDiameter, 15, 0);  // no diameter: left out
    virmon::BeamRebarLineInputs in = Inputs();
    // The same fields now read as spacing and diameter, so 20 and 10 print as ø10/20. The strip
    // has no stirrup text at all, not even the zero group a beam gets.
    in.SlabStrip = true;
    common::Language.EnglishFlag = 1;
    virmon::BeamRebarLines l = virmon::ComposeBeamRebarLines(in);
    EXPECT_EQ(l.Top, "ø12/15 (lft top add.)");
    EXPECT_EQ(l.Bottom, "ø10/20(str) + ø10/40 (pilye)");
    EXPECT_EQ(l.Stirrup, "");
    // The montage bars are in the record from the start but are listed only when this switch is
    // on; they then come first in the top line.
    in.SlabMontageListed = true;
    EXPECT_EQ(virmon::ComposeBeamRebarLines(in).Top, "ø8/30 (mon.) + ø12/15 (lft top add.)");
}

TEST_F(RebarLinesTest, ColumnOverBeamFactorByCode) {
    struct Case {
        std::int16_t code;
        bool off;
        double f;
    };
    // Code 2 takes the second argument, code 3 the fourth, and code 1 a fixed 1.3 that matches
    // neither. The switch overrides code 2 and gives 1.0, so the arguments are chosen all
    // different to tell the sources apart.
    for (const Case c : {Case{2, false, 1.6}, Case{1, false, 1.3}, Case{3, false, 1.25}, Case{2, true, 1.0}})
        EXPECT_DOUBLE_EQ(virmon::ColumnOverBeamFactor(c.code, 1.6, c.off, 1.25), c.f) << c.code;
}

// ---- Elevation ----

TEST_F(BeamSheetTest, ElevationScalesTheAxisLengthWithCappedMargins) {
    Model.BeamCount = 1;
    model::BeamEntry& e = Model.BeamTable[1];
    e.LineAxis = 2001;  // no axes defined: every crossing is 0, the length becomes 0.5 m
    e.StartAxis = 1001;
    e.EndAxis = 1002;
    e.V9 = 20;
    e.V10 = 400;  // a haunch longer than the span is cut at the far face
    BeamRecord b;
    b.Set(BeamRecord::StartSupportOuter, 0.8f);  // drawn as 0.5
    b.Set(BeamRecord::EndSupportOuter, 0.2f);
    b.Set(BeamRecord::StartSupportInner, 0.1f);
    b.Set(BeamRecord::EndSupportInner, 0.1f);
    virmon::MainState.PlanWidth = 1200;
    const virmon::BeamElevation g = virmon::BeamElevationOf(1, b);
    EXPECT_EQ(g.X0, 650);  // the third list's first value is 0
    EXPECT_EQ(g.XR, 950);
    EXPECT_EQ(g.Length, 0.5);
    // The panel is 300 pixels wide with 20 kept free on each side, which leaves 260 for 0.5 m of
    // capped start margin, 0.5 m of beam and 0.2 m of end margin. That is 260 / 1.2, about 216.7
    // pixels per metre.
    EXPECT_NEAR(g.Scale, (950 - 650 - 40) / (0.5 + 0.5 + 0.2), 1e-5);
    // The expected positions are built from the returned scale, so its rounding cannot upset the
    // exact comparison. The start axis falls near 778.3 and the end axis near 886.7.
    EXPECT_DOUBLE_EQ(g.AxisI, 670 + g.Scale * 0.5);
    EXPECT_DOUBLE_EQ(g.AxisJ, g.AxisI + g.Scale * 0.5);
    EXPECT_DOUBLE_EQ(g.HaunchL, g.FaceJ);
    const std::vector<gui::PointApi> pts = virmon::BeamOutline(g, false);
    // The first point is repeated at the end to close the polygon, so six entries mean five
    // distinct corners: four of the beam and one more for the haunch.
    ASSERT_EQ(pts.size(), 6u);  // haunch at the left only
    EXPECT_EQ(pts[1].y, 120);
    EXPECT_EQ(pts.front(), pts.back());
    b.Set(BeamRecord::AxialForce, 1, 5.0f);
    // The axial force and the plan width both change before the second call, so 730 and 955 hold
    // for the two together and do not show the effect of either one alone.
    virmon::MainState.PlanWidth = 900;
    const virmon::BeamElevation h = virmon::BeamElevationOf(1, b);
    EXPECT_EQ(h.X0, 730);
    EXPECT_EQ(h.XR, 955);
}

// ---- The drawn sheet ----

TEST_F(BeamSheetTest, DrawsPanelsTitleTableAndElevation) {
    Model.BeamCount = 1;
    Model.BeamTotal = 1;
    model::BeamEntry& e = Model.BeamTable[1];
    e.Number = 101;
    e.Width = 30;
    e.Depth = 60;
    common::Materials.ConcreteClassStrength[3] = 250;
    common::Materials.CurrentConcreteClass = 3;
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    // Records are addressed by beam index, so record 1 in both files belongs to BeamTable[1]. Both
    // must be written before BeamResults is called, because the sheet reads them through these
    // file numbers.
    rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    BeamRecord b;
    b.Set(BeamRecord::StartColumn, std::int16_t{1});
    b.Set(BeamRecord::StartSupportOuter, 0.2f);
    b.Set(BeamRecord::StartSupportInner, 0.2f);
    rt::Put(model::BeamFileNo, 1, b);
    BeamRebarRecord r;
    r.Set(K::ConcreteStressSpan, 300.0f);  // insufficient
    SetBars(r, K::BottomStraightCount, K::BottomStraightDiameter, 3, 14);
    rt::Put(model::BeamRebarFileNo, 1, r);
    // The beam record names column 1 as its start column; this entry gives that column a number,
    // and the orange pixel checked below belongs to it.
    Model.ColumnTable[1].Number = 101;

    // The call for member 0 has to come first. The kind is still 0 from the set-up at this point,
    // and the call for beam 1 sets it to 2, after which an ignored call could no longer be told
    // apart.
    virmon::beam::BeamResults(0, 0);
    EXPECT_EQ(virmon::MainState.CurrentMemberKind, 0);  // member 0: nothing happens
    virmon::beam::BeamResults(1, 0);
    EXPECT_EQ(virmon::MainState.CurrentMemberKind, 2);
    // 300 is above the limit of 249.9 and no warning flags are set, so the state is exactly 1. The
    // same state brings the warning text looked for below.
    EXPECT_EQ(virmon::BeamSheet.SectionState, 1);
    EXPECT_TRUE(virmon::BeamSheet.FlagsChanged == false);
    EXPECT_EQ(result.GetPixel(10, 460), gui::RGB(0, 27, 53));   // table panel
    EXPECT_EQ(result.GetPixel(700, 460), gui::RGB(0, 27, 53));  // elevation panel
    // The beam body between the column face and the far axis.
    const int body = static_cast<int>(virmon::BeamSheet.AxisX[1]) - 20;
    EXPECT_EQ(result.GetPixel(body, 105), gui::QBColor(7));
    EXPECT_EQ(result.GetPixel(672, 120), gui::RGB(250, 95, 20));  // the column at the start
    bool title = false, warning = false;
    for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text)) {
        // The title must begin with this text; the part after it, with the storey's name, is left
        // open. The warning may stand anywhere in its line because the stirrup group comes before
        // it.
        if (t.text.find("K101 KIRIS BETONARME SONUCLARI") == 0) title = true;
        if (t.text.find("!!!! KESIT YETERSIZ !!!!") != std::string::npos) warning = true;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(warning);
}

// The table heading names the redesign case for a member of its own
// material in an existing building, and only then.
TEST_F(BeamSheetTest, RedesignCaseHeading) {
    Model.BeamCount = Model.BeamTotal = 1;
    Model.BeamTable[1].Number = 101;
    Model.BeamTable[1].Width = 30;
    Model.BeamTable[1].Depth = 60;
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    rt::Put(model::BeamFileNo, 1, BeamRecord{});
    rt::Put(model::BeamRebarFileNo, 1, BeamRebarRecord{});
    struct Case {
        int existing, material;
        const char* heading;
    } cases[] = {
        {0, 1, "BETONARME SONUCLARI:"},
        {1, 0, "BETONARME SONUCLARI:"},
        {1, 1, "YENIDEN TASARIM DURUMU BETONARME SONUCLARI:"},
    };
    for (const Case& c : cases) {
        Model.OptionBit1 = static_cast<decltype(Model.OptionBit1)>(c.existing);
        Model.BeamTable[1].MaterialNumber = static_cast<std::uint8_t>(c.material);
        // Drawing only adds records, so the heading of the previous case would still be found
        // without this.
        resultRec.Clear();
        virmon::DrawBeamDemandTable(1);
        bool found = false;
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text.find("SONUCLARI:") != std::string::npos) {
                EXPECT_EQ(t.text, c.heading) << c.existing << c.material;
                found = true;
            }
        // The comparison sits inside the search loop and would not run at all if no heading were
        // drawn. This check turns that silence into a failure.
        EXPECT_TRUE(found);
    }
    Model.OptionBit1 = 0;
}

// The numbers of the table, each at its section's column and its row, from
// the record fields by their offsets: moments 8/12/24/28, reductions 8 bytes
// further on, strengths from 40, As from 60 (shown without sign), As' from 80,
// the span moment from the beam record. A number in a field of 7 with 3
// decimals ends at column c + 7: x = 8c − 10 + (7 − length)·8, y = 16·row − 22.
// Strengths: fc 250 − 0.1 = 249.9; 249.9 is enough (colour 11), 250 is not
// (colour 12, the picture's light red).
TEST_F(BeamSheetTest, DemandTableNumbersAtTheirSections) {
    common::Materials.DesignMethod = 1;
    common::Materials.CurrentConcreteClass = 3;
    common::Materials.ConcreteClassStrength[3] = 250;
    // A factor of 1 lets the moments print as they are stored, so the texts below can be compared
    // with the values set here.
    common::NumberText.MomentUnitFactor = 1;
    Model.BeamCount = Model.BeamTotal = 1;
    Model.BeamTable[1].Number = 101;
    // The table is drawn from the sheet's own state, so the values go straight into it and no file
    // is opened.
    BeamRebarRecord& r = virmon::BeamSheet.Rebar;
    r = BeamRebarRecord{};
    const auto f = [&](std::size_t offset, float v) { r.Set(model::R32{offset}, v); };
    f(8, -12.5f), f(12, 3.25f), f(16, -1.5f), f(20, 0.75f);
    f(24, -9.125f), f(28, 2.5f), f(32, -1.25f), f(36, 0.5f);
    const float strength[5] = {100, 249.9f, 250, 120, 130};
    const float asc[5] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    const float as[5] = {-2.1f, 2.2f, 2.3f, -2.4f, 2.6f};
    // The five values do not follow the columns from left to right. Index 0 and 1 land in columns
    // 17 and 28, 2 and 3 in columns 50 and 61, and index 4, the span, in column 39 between them.
    for (std::size_t i = 0; i < 5; ++i) f(40 + 4 * i, strength[i]), f(60 + 4 * i, as[i]), f(80 + 4 * i, asc[i]);
    virmon::BeamSheet.Beam = BeamRecord{};
    virmon::BeamSheet.Beam.Set(BeamRecord::SpanMoment, 7.75f);
    resultRec.Clear();
    virmon::DrawBeamDemandTable(1);
    struct Cell {
        const char* text;
        int column, row;
        int colour;  // standard colour index, -1 not checked
    };
    // No two texts are alike, which is what allows a cell to be found by its text and to be
    // required exactly once. A value drawn in the wrong section therefore fails on its position.
    const Cell cells[] = {
        {"-1.500", 17, 22, 11},  {"0.750", 28, 22, 11},   {"-1.250", 50, 22, 11},  {"0.500", 61, 22, 11},
        {"-12.500", 17, 23, 11}, {"3.250", 28, 23, 11},   {"7.750", 39, 23, 11},   {"-9.125", 50, 23, 11},
        {"2.500", 61, 23, 11},   {"100.000", 17, 24, 11}, {"249.900", 28, 24, 11}, {"250.000", 50, 24, 12},
        {"120.000", 61, 24, 11}, {"130.000", 39, 24, 11}, {"1.100", 17, 25, 11},   {"1.200", 28, 25, 11},
        {"1.500", 39, 25, 11},   {"1.300", 50, 25, 11},   {"1.400", 61, 25, 11},   {"2.100", 17, 26, 11},
        {"2.200", 28, 26, 11},   {"2.600", 39, 26, 11},   {"2.300", 50, 26, 11},   {"2.400", 61, 26, 11},
    };
    const std::vector<gui::DrawRecord> texts = resultRec.OfKind(gui::DrawKind::Text);
    for (const Cell& c : cells) {
        int found = 0;
        for (const gui::DrawRecord& t : texts) {
            if (t.text != c.text) continue;
            ++found;
            const double len = static_cast<double>(t.text.size());
            // For "-1.500" in column 17 and row 22 this gives x = 136 - 10 + 8 = 134 and y = 352 -
            // 22 = 330. The shorter the text, the further right it starts, which keeps the
            // decimals in line.
            EXPECT_NEAR(t.coords[0], 8 * c.column - 10 + (7 - len) * 8, 1) << c.text;
            EXPECT_NEAR(t.coords[1], 16 * c.row - 22, 1) << c.text;
            EXPECT_EQ(t.colour, gui::QBColor(c.colour)) << c.text;
        }
        EXPECT_EQ(found, 1) << c.text;
    }
}

// An existing building: the damage state the beam carries and its ZUR wrap
// are written whether or not existing bars are shown; the performance level
// comes from the member's performance code, not from its wrap code.
TEST_F(BeamSheetTest, ExistingBuildingShowsDamageStateAndWrap) {
    Model.BeamCount = 1;
    Model.BeamTotal = 1;
    Model.OptionBit1 = 1;
    model::BeamEntry& e = Model.BeamTable[1];
    e.Number = 101;
    e.Width = 30;
    e.Depth = 60;
    e.PerformanceCode = 203;  // two layers of product 3
    virmon::PlanMembers = virmon::PlanMemberValueState{};
    virmon::PlanMembers.Beams[1].DamageLevel = 2;
    // The fixture does not reset the bar libraries, so the test keeps a copy and puts it back at
    // the end.
    const model::BarLibraryState kept = model::BarLibraries;
    // The count is raised to 3 so that product 3 lies within the list.
    model::BarLibraries.ZurCount = 3;
    model::BarLibraries.ZurTable[3].Name = "KARBON LIF";
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    rt::Put(model::BeamFileNo, 1, BeamRecord{});
    rt::Put(model::BeamRebarFileNo, 1, BeamRebarRecord{});
    virmon::beam::BeamResults(1, 0);
    // Returns the colour of a text found at exactly this position, or -1 when there is none. One
    // comparison thus checks text, place and colour, and the -1 also serves to prove that a text
    // is absent.
    auto at = [&](const std::string& text, double x, double y) {
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text == text && t.coords.size() >= 2 && t.coords[0] == x && t.coords[1] == y) return t.colour;
        return gui::Color{-1};
    };
    // Column k at 8k - 10, row j at 16j - 20.
    EXPECT_EQ(at("Mevcut Hasar durumu : ", 646, 364), gui::QBColor(15));
    EXPECT_EQ(at("Orta Hasarlı", 774, 364), gui::QBColor(13));
    EXPECT_EQ(at(" 2 kat sargi KARBON LIF", 486, 444), common::ColorCode(14));
    EXPECT_EQ(virmon::CurrentBeamWrap.Layers, 2);
    EXPECT_EQ(virmon::CurrentBeamWrap.Product, 3);
    // A new building shows no damage state.
    Model.OptionBit1 = 0;
    // The texts of the first drawing must go, or the damage state would still be found.
    resultRec.Clear();
    virmon::beam::BeamResults(1, 0);
    EXPECT_EQ(at("Mevcut Hasar durumu : ", 646, 364), gui::Color{-1});
    model::BarLibraries = kept;
    virmon::PlanMembers = virmon::PlanMemberValueState{};
}

// The redistribution asked for at a beam end stands beside the end in row
// 13; the cracked-section and hinge codes mark nothing there.
TEST_F(BeamSheetTest, RedistributedEndsAreMarkedInTheirRow) {
    struct Case {
        std::int16_t start, end;
        std::vector<std::string> marks;
    };
    // The percentage is the code's size above 1000: -1090 gives 90 and -1085 gives 85. The small
    // codes -1 and -2 give no mark, whichever end they stand at.
    for (const Case& c : {Case{-1090, -2, {"90M@:%"}}, Case{-1, -1085, {"85M@:%"}}, Case{-2, -1, {}},
                          Case{-1090, -1085, {"90M@:%", "85M@:%"}}}) {
        Model.BeamCount = 1;
        Model.BeamTotal = 1;
        model::BeamEntry& e = Model.BeamTable[1];
        e.Number = 101;
        e.Width = 30;
        e.Depth = 60;
        e.V10 = c.start;
        e.V11 = c.end;
        // The loop opens the same two numbers in each pass, so they have to be released first.
        rt::Files.CloseAll();
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        rt::Put(model::BeamFileNo, 1, BeamRecord{});
        rt::Put(model::BeamRebarFileNo, 1, BeamRebarRecord{});
        resultRec.Clear();
        virmon::beam::BeamResults(1, 0);
        std::vector<std::string> marks;
        double startX = -1;
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text.find("M@:%") != std::string::npos) {
                marks.push_back(t.text);
                EXPECT_EQ(t.coords[1], 16 * 13 - 20) << t.text;  // row 13
                // With two marks the start's is drawn first, so the second must lie further right.
                // A single mark has nothing to be compared with and is checked by its row and text
                // only.
                if (marks.size() == 2) {
                    EXPECT_GT(t.coords[0], startX);  // the end's beside the end
                }
                startX = t.coords[0];
            }
        EXPECT_EQ(marks, c.marks) << c.start << " " << c.end;
    }
}

}  // namespace
