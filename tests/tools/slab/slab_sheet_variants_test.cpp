// The slab kinds the sheet and the plan take apart, on the demo's top
// storey read through the viewer's start-up: a timber slab, a curved edge,
// a deck of light-gauge profiles with its construction stages, a slab on a
// flat-slab strip ("M" member), and a slab group with an opening. Their
// sheet texts in both languages against golden files reviewed by hand, and
// the plan by pixel probes.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/panel_slab_stages.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon::test {
namespace {

void CompareGolden(const std::string& name, const std::string& text) {
    const std::string path = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/slab/" + name;
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") testing_support::WriteFile(path, text);
    ASSERT_TRUE(rt::FileExists(path)) << path;
    EXPECT_EQ(testing_support::ReadFile(path), text) << name;
}

bool Has(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class SlabSheetVariants : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        s.flatSlabStrips = true;
        return s;
    }
    gui::DialogResponder responder;

    // The top storey's slab of bay (i, j) on the 3 x 2 grid.
    static int Bay(int i, int j) {
        const int divisor = model::Model.SlabDivisor;
        std::vector<int> v;
        for (int k = 1; k <= model::Model.FloorCount; ++k)
            if (model::Model.FloorTable[k].Number / divisor == model::Model.StoreyCount) v.push_back(k);
        return v.size() == 6 ? v[static_cast<std::size_t>(j * 3 + i)] : 0;
    }
    // The texts of the sheet of slab i (sheet-only mode).
    std::vector<std::string> SheetTexts(int i) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        ShowSlabResults(i, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            window->EKR[0].Surface().SavePicture(std::string(d) + "/slab_sheet_" + std::to_string(i) + ".png");
        return rec.Texts();
    }
    // The plan of slab i on the second result picture, 600 x 400 pixels.
    gui::Picture& Plan(int i) {
        window->EKR[1].Move(0, 0, 600, 400);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(600, 400);
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        ShowSlab(i);
        SheetHost.ResultPictureIndex = 0;
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            p.SavePicture(std::string(d) + "/slab_variant_" + std::to_string(i) + ".png");
        return p;
    }
    static int Count(const gui::Picture& p, gui::Color c, int y0 = 0, int y1 = 1 << 20) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, p.PixelHeight()); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    }
};

TEST_F(SlabSheetVariants, SheetsInBothLanguages) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        std::string all;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                const int slab = Bay(i, j);
                ASSERT_GT(slab, 0);
                all += "== slab " + std::to_string(model::Model.FloorTable[slab].Number) + "\n";
                for (const std::string& t : SheetTexts(slab)) all += t + "\n";
            }
        CompareGolden(english ? "sheet_variants_en.txt" : "sheet_variants_tr.txt", all);
    }
    common::Language.EnglishFlag = 0;
}

TEST_F(SlabSheetVariants, EachKindTakesItsBranch) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // Timber: the material line, no bars, no header values.
    const std::vector<std::string> timber = SheetTexts(Bay(0, 0));
    EXPECT_TRUE(Has(timber, "E3  -  TIMBER MATERIAL"));
    EXPECT_FALSE(Has(timber, "D   ="));
    EXPECT_FALSE(Has(timber, "(str)"));
    // The profiled deck with polystyrene blocks.
    EXPECT_TRUE(Has(SheetTexts(Bay(2, 0)), "LGP+(polystyrene block)"));
    // The slab on the strip: the strip block with the strip's "M" label and
    // its share lines (40 % of the support moments, 60 % of the span one,
    // the slab being the strip's only one); no section sketch.
    const int onStrip = Bay(0, 1);
    const std::vector<std::string> strip = SheetTexts(onStrip);
    EXPECT_EQ(SlabSheet.StripFlag, 1);
    EXPECT_TRUE(Has(strip, "X DIR ANALYSIS RESULTS "));
    EXPECT_FALSE(Has(strip, "X dir. ANALYSIS RESULTS"));
    const std::int32_t number = model::Model.BeamTable[model::Model.BeamCount + 1].Number;
    EXPECT_TRUE(std::find(strip.begin(), strip.end(), "M" + std::to_string(number)) != strip.end()) << number;
    int supports = 0, spans = 0;
    for (const std::string& t : strip) {
        if (t.size() < 4 || t.compare(t.size() - 4, 4, "  >>") != 0) continue;
        if (t.rfind(".40\xD7", 0) == 0) ++supports;
        if (t.rfind(".60\xD7", 0) == 0) ++spans;
    }
    EXPECT_EQ(supports, 2);
    EXPECT_EQ(spans, 1);
    EXPECT_FALSE(Has(strip, "Moments   "));
    common::Language.EnglishFlag = 0;
}

// The strip moments block worked by hand: the strip on the slab's first Y
// end only, its shares kept by the column strip 0.2, 0.4 and 0.6, tributary
// widths 1 (edge 2 or 4) and 3 (edge 1 or 3), so the first member's share is
// 3 / 4 and k = 0.6, 0.45 and 0.3; end moments |-5| - |1| = 4 and |6| - |-2|
// = 4, span moment |-3| = 3; one member on a 4 m span leaves 0.75 x 4 = 3 m:
// m = 0.6 x 4 / 3 = 0.8, 0.45 x 3 / 3 = 0.45, 0.3 x 4 / 3 = 0.4. The Y block
// has no member and stays empty.
TEST_F(SlabSheetVariants, StripMomentsOfAWorkedCase) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const int slab = Bay(0, 1);
    ASSERT_GT(slab, 0);
    const std::int32_t strip = model::Model.BeamCount + 1;
    model::SlabResultRecord flo;
    rt::Get(model::SlabResultFileNo, slab, flo);
    using F = model::SlabResultRecord;
    for (int k = 1; k <= 4; ++k) flo.Set(F::EdgeSupportMember(k), std::int32_t{0});
    flo.Set(F::EdgeSupportMember(3), strip);
    flo.Set(F::SpanY, 4.0f);
    rt::Put(model::SlabResultFileNo, slab, flo);
    model::BmcRecord share;
    using B = model::BmcRecord;
    share.Set(B::StripDataFlag, std::int16_t{1});
    share.Set(B::ColumnStripRatioLeft, 0.2f);
    share.Set(B::ColumnStripRatioSpan, 0.4f);
    share.Set(B::ColumnStripRatioRight, 0.6f);
    share.Set(B::ShareWeight2, 1.0f);
    share.Set(B::ShareWeight1, 3.0f);
    rt::Put(model::BmcFileNo, strip, share);
    model::BeamRebarRecord bars;
    rt::Get(model::BeamRebarFileNo, strip, bars);
    using K = model::BeamRebarRecord;
    bars.Set(K::MaxMomentTopLeft, -5.0f);
    bars.Set(K::CorrectedMomentTopLeft, 1.0f);
    bars.Set(K::MaxMomentTopRight, 6.0f);
    bars.Set(K::CorrectedMomentTopRight, -2.0f);
    rt::Put(model::BeamRebarFileNo, strip, bars);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, strip, beam);
    beam.Set(model::BeamRecord::SpanMoment, -3.0f);
    rt::Put(model::BeamFileNo, strip, beam);

    const std::vector<std::string> texts = SheetTexts(slab);
    EXPECT_EQ(SlabSheet.StripFlag, 1);
    for (const char* line : {".60\xD7" "4.00/3.00=.80 +", ".45\xD7" "3.00/3.00=.45 +", ".30\xD7" "4.00/3.00=.40 +"})
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), line) != texts.end()) << line;
    for (const char* sum : {"0.800", "0.450", "0.400"}) EXPECT_TRUE(Has(texts, sum)) << sum;
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), "M" + std::to_string(model::Model.BeamTable[strip].Number)) !=
                texts.end());
    for (const std::string& t : texts) EXPECT_FALSE(t.size() >= 4 && t.compare(t.size() - 4, 4, "  >>") == 0) << t;
    common::Language.EnglishFlag = 0;
}

TEST_F(SlabSheetVariants, PlanOfACurvedEdgeATimberSlabAndAGroup) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The curved front edge: the box takes the 40 cm bulge in, and the
    // outline runs out beyond the straight edge.
    const int curved = Bay(1, 0);
    const model::FloorEntry& c = model::Model.FloorTable[curved];
    const double edgeY = common::AxisCrossY(c.V9, c.V11);
    const gui::Picture& p = Plan(curved);
    EXPECT_LT(SlabPlan.MinY, edgeY - 0.4 - 0.3);
    const int straight = static_cast<int>((edgeY + SlabPlan.OffsetY) * SlabPlan.Scale);
    const double midX = (common::AxisCrossX(c.V9, c.V11) + common::AxisCrossX(c.V10, c.V11)) / 2;
    const int middle = static_cast<int>((midX + SlabPlan.OffsetX) * SlabPlan.Scale);
    const gui::Color fill = p.GetPixel(middle - 40, straight + 40);
    EXPECT_GT(Count(p, fill, 0, straight - 4), 200);
    // The arc rises in the middle of the edge, not at its ends.
    EXPECT_EQ(p.GetPixel(middle, straight - 12), fill);
    // The timber slab: its storey, no bars.
    const gui::Picture& t = Plan(Bay(0, 0));
    EXPECT_EQ(Count(t, gui::RGB(239, 228, 176)), 0);
    EXPECT_GT(Count(t, gui::RGB(195, 195, 195)), 0);
    // The grouped slab: the box of both slabs of its group, no margins,
    // and its turned opening.
    const int grouped = Bay(1, 1), other = Bay(2, 1);
    const gui::Picture& g = Plan(grouped);
    const model::FloorEntry& a = model::Model.FloorTable[grouped];
    const model::FloorEntry& b = model::Model.FloorTable[other];
    // The 20-pixel border at the scale of the box itself.
    const double x0 = common::AxisCrossX(a.V9, a.V11), x1 = common::AxisCrossX(b.V10, b.V12);
    const double y0 = common::AxisCrossY(a.V9, a.V11), y1 = common::AxisCrossY(b.V10, b.V12);
    const double s = std::min(600 / (x1 - x0), 400 / (y1 - y0));
    EXPECT_NEAR(SlabPlan.MinX, x0 - 20 / s, 1e-6);
    EXPECT_NEAR(SlabPlan.MaxX, x1 + 20 / s, 1e-6);
    EXPECT_GT(Count(g, gui::RGB(26, 123, 196)), 20);
    EXPECT_GT(Count(g, gui::RGB(239, 228, 176)), 100);
}

// A changed status reaches the 3D view through the slab's own list: that
// list compiled again with its failure mark, one redraw; an unchanged status,
// a slab without a list or a view without the setting leave the view alone.
TEST_F(SlabSheetVariants, AChangedStatusRedrawsTheSlabInTheView) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = Bay(1, 0), unlisted = Bay(2, 0);
    ScopedGlRecorder gl;
    Scene.Lists.clear();
    RecordList(3, PickKind::Slab, slab, 1, 0, 0, 0);
    const std::int32_t opened = View3D.View3DOpened;
    const bool marking = View3D.InsufficientMode;
    View3D.View3DOpened = 1;
    const std::int32_t options = Scene.View3DOptions;
    Scene.View3DOptions |= OptFloorDrawing;
    struct Case {
        int slab;
        bool setting, statusChanged;
        int redraws;
    };
    const Case cases[] = {{slab, true, true, 1}, {slab, true, false, 0}, {unlisted, true, true, 0},
                          {slab, false, true, 0}};
    for (const Case& c : cases) {
        SheetTexts(c.slab);
        const std::int16_t status = SlabSheet.SheetStatus[c.slab];
        if (c.statusChanged) SlabSheet.SheetStatus[c.slab] = static_cast<std::int16_t>(status + 1);
        View3D.InsufficientMode = c.setting;
        ListAt(3).Insufficient = status == 0;
        gl.Recorder.Calls.clear();
        const std::int32_t before = View3D.RedrawRequests;
        SheetTexts(c.slab);
        EXPECT_EQ(SlabSheet.SheetStatus[c.slab], status);
        EXPECT_EQ(View3D.RedrawRequests - before, c.redraws) << c.slab << c.setting << c.statusChanged;
        if (c.redraws == 1) {
            EXPECT_EQ(ListAt(3).Insufficient, status != 0);
            const std::vector<GlCall> lists = gl.Recorder.Named("NewList");
            ASSERT_GE(lists.size(), 1u);
            EXPECT_EQ(lists[0].Ints[0], 3);
        } else {
            EXPECT_EQ(ListAt(3).Insufficient, status == 0);
        }
    }
    View3D.InsufficientMode = marking;
    View3D.View3DOpened = opened;
    Scene.View3DOptions = options;
    Scene.Lists.clear();
}

// The finite-element view that a stair slab left over the second picture
// gives way to the plan of the next ordinary slab.
TEST_F(SlabSheetVariants, AnOrdinarySlabTakesThePlanBackFromTheFiniteElementView) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(MainState.ScreenWidthPx, 790);
    window->OglScr.SetVisible(true);
    window->EKR[1].SetVisible(false);
    ShowSlabResults(Bay(1, 0), 0);
    EXPECT_FALSE(window->OglScr.Visible());
    EXPECT_TRUE(window->EKR[1].Visible());
    EXPECT_EQ(SheetHost.ResultPictureIndex, 0);
}

TEST_F(SlabSheetVariants, TheDeckShowsItsThreeStages) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.ScreenWidthPx = 1280;
    const int deck = Bay(2, 0);
    ShowSlabResults(deck, 0);
    ConstructionStagesWindow* w = OpenStagesWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->List3.ListCount(), 2);
    // Stage 3: three moment lines (base lines and curves) on the third picture.
    const gui::Picture& p3 = w->Picture3.Surface();
    EXPECT_GT(Count(p3, gui::Color(0x222222)), 0);
    EXPECT_GT(Count(p3, gui::Color(0x2222DD)), 30);
    // The first pattern by hand: the deck's dead load is 0.15 t/m2 of
    // finishes and half its 28 cm depth of concrete, 0.5; q = 1.4 x 0.5 +
    // 1.6 x 0.2 = 1.02 t/m over 5 m on props at 2.5 m; the record's end
    // moments 2.125 (continuous) and 1.0625 (free end): V = 2.55 - 3.1875 / 5
    // = 1.9125, M1 = 2.125 + (3.825 - 2.55) x 1.25 = 3.71875. The cast-in
    // moments with q2 = (0.48 x 2.5 x 0.1 + 2.5 x 0.23 x 0.12) / 0.6 = 0.315:
    // S1 = 0.125 q2 a^2 = 0.24609, F1 = 0.07 q2 a^2 = 0.13781. Span 1: L =
    // 2.125, R = 3.71875 - 1.4 S1 = 3.374, C = 1.02 x 6.25 / 8 + 2.921875 +
    // 1.4 F1 = 3.912.
    gui::DrawRecorder rec;
    gui::Picture& drawn = w->Picture3.Surface();
    drawn.AttachRecorder(&rec);
    ShowPanelSlabStages(deck);
    drawn.AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    for (const char* t : {"5.00", "GQ- GQ -GQ", "G- GQ -G", "GQ- G -GQ", "2.125", "3.374", "3.912"})
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), t) != texts.end()) << t;
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        p3.SavePicture(std::string(d) + "/stage3.png");
        w->Picture2.Surface().SavePicture(std::string(d) + "/stage2.png");
    }
}

// The first two stages of the deck made the worked 5.2 m span: 20 cm deep,
// top bar 8 mm of S420, G 0.5 and Q 0.2 t/m2, concrete 2.5 t/m3 (the
// stage values are worked in PanelStages.TheWorkedSpanOf52Metres).
// Stage 1: H = 20 - 4 = 16 cm, Q = 0.125 x 50/100 = 0.0625 -> "0.063",
// Sk = 0.7 x 16 = 11.2, Ma = 0.0625 x 5.2² / 40 = 0.04225 -> "0.042",
// P = 0.04225e5 / 16 = 264.0625 -> "264.06"; Ikr = 0.8² / 16 = 0.04,
// lambda = 0.5 x 11.2 / 0.04 = 140, nu 2.5, fyd = 4200 / 1.15 = 3652.17,
// mu = 140² x 2.5 x 3652.17 / (pi² x 2 100 000) = 8.634 -> "8.63",
// sigma = 8.634 x 264.06 / (0.64 / 1.273) = 4535.1 -> "4535".
// Stage 2: Int(5.2 / 2.6) + 1 = 3 prop spans of 1.7333, q2 = 0.375,
// M_lock = 0.025 x 0.375 x 1.7333² = 0.02817 -> "0.028".
// The girder is drawn under the first stage, the bar's diameter on it at
// (347, 10).
TEST_F(SlabSheetVariants, TheFirstTwoStagesListTheWorkedSpanOverTheGirder) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.ScreenWidthPx = 1280;
    const int deck = Bay(2, 0);
    ShowSlabResults(deck, 0);
    ConstructionStagesWindow* w = OpenStagesWindow();
    ASSERT_NE(w, nullptr);
    const auto& o = model::Options;
    ASSERT_EQ(o.LineLoadUnitFactor, 1);
    ASSERT_EQ(o.ForceUnitFactor, 1);
    ASSERT_EQ(o.StressUnitFactor, 1);
    ASSERT_EQ(common::NumberText.MomentUnitFactor, 1);
    model::FloorEntry& e = Model.FloorTable[deck];
    e.V2 = 20;
    e.V3 = 0.5f;
    e.V4 = 0.2f;
    e.V5 = 2;
    e.V7 = 10;
    e.V8 = 50;
    e.V13 = 520;
    SlabDesign.Options = SlabDesignState{}.Options;
    common::Materials.SteelClassStrength[4] = 4200;
    Model.FloorSteelClass = 4;
    using F = model::SlabResultRecord;
    using D = model::SlabDesignRecord;
    SlabDesign.Work.Result.Set(F::SpanX, 5.2f);
    SlabDesign.Work.Result.Set(F::SpanY, 5.2f);
    SlabDesign.Work.Design.Set(D::XMountDiameter, std::int16_t{8});
    SlabDesign.Work.Design.Set(D::YMountDiameter, std::int16_t{8});
    gui::DrawRecorder rec;
    w->Picture1.Surface().AttachRecorder(&rec);
    ShowPanelSlabStages(deck);
    w->Picture1.Surface().AttachRecorder(nullptr);
    const std::vector<std::string> one = {
        "H=16cm  L=5.2m",
        "Q=0.063" + o.LineLoadUnitText + "  Sk=11.2cm",
        "Ma=0.042" + o.MomentUnitText + "  P=264.06kg",
        common::LangText("Ust donati:", "Top rebar :") + "\xF8" "8",
        "Ikr=0.04cm²",
        "\xE8=0.5×Sk/Ikr=140.0",
        "vki=2.5   \xEC =8.63",
        "\xE5=\xEC×P/A=4535<3652  " + o.StressUnitText,
    };
    ASSERT_EQ(w->List1.ListCount(), static_cast<int>(one.size()));
    for (int i = 0; i < static_cast<int>(one.size()); ++i) EXPECT_EQ(w->List1.List(i), one[i]) << i;
    ASSERT_EQ(w->List2.ListCount(), 2);
    EXPECT_EQ(w->List2.List(0), "3" + common::LangText(" adet kalıp açıklığına göre ölü yük hesabı yapılmıştır.",
                                                       " total form spacing calculated dead load.              "));
    EXPECT_EQ(w->List2.List(1), common::LangText("Genel statik hesaba ilave edilecek iç gerilme momenti M=",
                                                 "Internal  potential moment M=                           ") +
                                    "0.028" + o.MomentUnitText);
    // The diameter on the girder.
    const auto texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "\xF8" "8");
    EXPECT_EQ(texts[0].coords[0], 347);
    EXPECT_EQ(texts[0].coords[1], 10);
    EXPECT_EQ(texts[0].colour, gui::QBColor(1));
    // The girder: its bars in QBColor 1 and diagonals in QBColor 4 below the
    // text's line.
    const gui::Picture& p1 = w->Picture1.Surface();
    EXPECT_GT(Count(p1, gui::QBColor(1), 25), 800);
    EXPECT_GT(Count(p1, gui::QBColor(4), 25), 800);
    // Clearing the picture keeps the girder.
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p1.SavePicture(std::string(d) + "/stage1.png");
    w->Picture1.Cls();
    EXPECT_GT(Count(p1, gui::QBColor(4), 25), 800);
}

// The first opening of the slab editor that takes 2 s turns its opening by
// the sheet off; the next sheet leaves it closed.
double slowClock = 0;
double SlowClock() { return slowClock += 2.0; }
double StoppedClock() { return 0; }

TEST_F(SlabSheetVariants, ASlowFirstEditorOpeningTurnsTheAutoOpenOff) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_EQ(SlabResults.EditorAutoOpen, 1);
    MainState.ScreenHeightPx = 1024;
    MainState.ScreenWidthPx = 1280;
    const int slab = Bay(1, 0);
    // A quick opening keeps the option on.
    ToolWindows.Tool2 = 0;
    SlabSheet.Clock = &StoppedClock;
    ShowSlabResults(slab, 0);
    EXPECT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(SlabResults.EditorAutoOpen, 1);
    EXPECT_FALSE(SlabSheet.SlowOpen);
    // Two seconds between the start and the end of the first opening.
    ToolWindows.Tool2 = 0;
    SlabSheet.Clock = &SlowClock;
    ShowSlabResults(slab, 0);
    EXPECT_EQ(SlabResults.EditorAutoOpen, 0);
    EXPECT_TRUE(SlabSheet.SlowOpen);
    SlabSheet.Clock = &rt::MonotonicSeconds;
    // The next sheet does not open the editor by itself.
    ToolWindows.Tool2 = 0;
    ShowSlabResults(Bay(2, 1), 0);
    EXPECT_EQ(ToolWindows.Tool2, 0);
    EXPECT_FALSE(SlabSheet.SlowOpen);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The prestressed panel of the variety storey: its sheet shows the panel's
// section and its elevation from the picture library instead of a sketch.
class PrestressedPanelSheet : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(PrestressedPanelSheet, ShowsTheTwoPanelPictures) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int panel = 0;
    for (int i = 1; i <= model::Model.FloorCount && panel == 0; ++i) {
        const model::FloorEntry& e = model::Model.FloorTable[i];
        if (e.V25 == 2 && e.V30 / 100 == 3) panel = i;
    }
    ASSERT_GT(panel, 0);
    gui::Picture& p = window->EKR[0].Surface();
    ShowSlabResults(panel, 1);
    // The topping band and a void of the section at (400, 130).
    EXPECT_EQ(p.GetPixel(405, 135), gui::RGB(205, 205, 205));
    EXPECT_EQ(p.GetPixel(420, 160), gui::RGB(0, 27, 53));
    EXPECT_EQ(p.GetPixel(405, 150), gui::RGB(170, 170, 170));
    // The elevation's bearing at (661, plan height - 271).
    const int top = SheetHost.DrawAreaHeight - 271;
    ASSERT_LT(top + 170, p.PixelHeight());
    ASSERT_LT(661 + 40, p.PixelWidth());
    EXPECT_EQ(p.GetPixel(661 + 30, top + 170), gui::RGB(120, 120, 120));
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/panel_sheet.png");
}

}  // namespace
}  // namespace virmon::test
