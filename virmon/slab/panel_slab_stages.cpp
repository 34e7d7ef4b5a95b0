/*
 * Calculates and shows three stages of a panel slab: a check of the panel's top bars, the casting
 * on supports spaced v.a apart, and the finished slab with the casting moments added.
 * ShowPanelSlabStages runs ShowLgpSlabStages first, opens the window, gets the numbers from
 * PanelSlabStageValues and fills a list and a picture for each stage. PanelSlabStageValues reads
 * the bar diameter from SlabDesign.Work.Design, so that record must belong to the slab by then.
 * Numbers stay in t and m, or kg and cm for the bar check, until unit factors are applied on
 * output.
 */
#include "virmon/slab/panel_slab_stages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;
using common::FormatNum;
using common::LangText;

constexpr double Pi = 3.14159;

// A text at the picture's current position (x, y) in colour c.
void PrintAt(gui::Picture& p, double x, double y, gui::Color c, const std::string& text) {
    p.SetForeColor(c);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

// The slab and its panel along the top of a stage picture W wide.
void SlabBoxes(gui::Picture& p, double W) {
    p.Line(10, 10, W - 10, 30, gui::Color(0xEEEEEE), gui::BoxMode::Filled);
    p.Line(10, 10, W - 10, 30, gui::QBColor(7), gui::BoxMode::Box);
    p.Line(10, 25, W - 10, 30, gui::QBColor(8), gui::BoxMode::Filled);
}

// The curve starts and ends on the first and last points; the middle two just pull it towards
// them. Coordinates are cut to whole numbers.
void Bezier(gui::Picture& p, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    p.SetForeColor(gui::Color(0x2222DD));
    const gui::PointApi pts[4] = {{static_cast<int>(x0), static_cast<int>(y0)},
                                  {static_cast<int>(x1), static_cast<int>(y1)},
                                  {static_cast<int>(x2), static_cast<int>(y2)},
                                  {static_cast<int>(x3), static_cast<int>(y3)}};
    p.PolyBezier(pts, 4);
}

// Stage 3: the finished slab's moment line under each load pattern with
// the moments locked in while it was cast.
void DrawStageThree(gui::Picture& p, const PanelStageValues& v) {
    const auto& o = model::Options;
    const double moment = common::NumberText.MomentUnitFactor;
    const double gd = model::CodeTables.DesignDeadFactor;
    p.Cls();
    // Picture units per metre with a margin of 10 at both ends: a width of 420 and a span of 4
    // give 100. A span of 0 gives a scale of 0 instead of a division by zero.
    const double W = p.ScaleWidth(), kx = v.Span > 0 ? (W - 20) / v.Span : 0;
    SlabBoxes(p, W);
    const gui::Color grey(0x666666);
    p.Line(10, 46, 10, 53, grey);
    p.Line(W - 10, 46, W - 10, 53, grey);
    p.Line(10, 50, W - 10, 50, grey);
    PrintAt(p, W / 2 - 10, 38, grey, FormatNum(v.Span, "##0.00#"));
    PrintAt(p, 200, 11, gui::QBColor(0), "P=" + FormatNum(v.q3 * o.LineLoadUnitFactor, "##0.00#") + o.LineLoadUnitText);
    static const char* const Patterns[4] = {"", "GQ- GQ -GQ", "G- GQ -G", "GQ- G -GQ"};
    const int n = v.Spans;
    for (int pattern = 1; pattern <= 3; ++pattern) {
        const double* M = v.Line[pattern];
        // A line without moments keeps the scale of one.
        const double largest = std::max({std::fabs(M[0]), std::fabs(M[n]), std::fabs(v.SpanMoment)});
        // Scales the largest of these moments to 60 units; the base lines lie 90 apart, at 120,
        // 210 and 300.
        const double k = largest > 0 ? 60 / largest : 1;
        const double y0 = 90.0 * pattern + 30;
        p.Line(10, y0, W - 10, y0, gui::Color(0x222222));
        PrintAt(p, W / 2 - 20, y0 - 13, gui::QBColor(1), Patterns[pattern]);
        for (int i = 1; i <= n; ++i) {
            const double xa = 10 + (i - 1) * v.a * kx, xb = 10 + i * v.a * kx, middle = (xa + xb) / 2;
            // M counts sagging as positive and M.S counts hogging as positive, so the factored
            // casting moment is subtracted at the supports and added in the span.
            const double L = M[i - 1] - gd * v.M.S[i - 1], R = M[i] - gd * v.M.S[i];
            // Moment in the middle: the load's own a²q/8, the mean of both ends and the factored
            // casting moment. With a = 1.5, q3 = 1, ends of -0.8 and -0.6, F = 0.05 and a factor
            // of 1.4 it is 0.281 - 0.7 + 0.07 = -0.349.
            const double C = v.a * v.a * v.q3 / 8 + (M[i - 1] + M[i]) / 2 + gd * v.M.F[i];
            const gui::Color red = gui::QBColor(4);
            if (i == 1) {
                p.Line(10, y0, 10, y0 + L * k, gui::Color(0x2222DD));
            } else if (i == n) {
                p.Line(W - 10, y0, W - 10, y0 + R * k, gui::Color(0x2222DD));
            }
            PrintAt(p, xa + 5, y0 + L * k - 10, red, FormatNum(L * moment, "##0.000"));
            PrintAt(p, i == n ? xb - 30 : xb + 5, y0 + R * k - 10, red, FormatNum(R * moment, "##0.000"));
            PrintAt(p, middle + 5, y0 + C * k, red, FormatNum(C * moment, "##0.000"));
            // Control points at 1.5 times the largest value are a drawing aid: between zero ends
            // they bring the curve to 1.125 times it in the middle, so the printed numbers count
            // and not the curve.
            const double top = std::max({C, L, R});
            Bezier(p, xa, y0 + L * k, xa + v.a * kx / 3, y0 + 1.5 * top * k, xb - v.a * kx / 3, y0 + 1.5 * top * k, xb,
                   y0 + R * k);
        }
    }
}

}  // namespace

PanelStageValues PanelSlabStageValues(std::int32_t slab) {
    PanelStageValues v;
    // Fills just the base part of v, with the spans, loads and casting moments that later lines
    // and the drawing use.
    static_cast<PanelCastingMoments&>(v) = PanelPropMoments(slab);
    const model::FloorEntry& e = model::Model.FloorTable[std::clamp(slab, 0, 15001)];
    const D& d = SlabDesign.Work.Design;
    v.BarDiameter = d.Get(e.V5 == 1 ? D::XMountDiameter : D::YMountDiameter);
    // Bar diameter in cm. Without a bar 1 cm is used so that A and Ikr do not become zero as
    // divisors; BarDiameter itself stays 0.
    const double phi = v.BarDiameter == 0 ? 1 : v.BarDiameter / 10;
    v.H = e.V2 - 4;
    v.Q = 0.125 * e.V8 / 100;
    v.Ma = v.Q * v.Span * v.Span / 40;
    // t·m becomes kg·cm by 100000, and the lever arm H in cm leaves kg: Ma = 0.0075 with H = 12
    // gives 62.5. H is 0 for a slab 4 cm thick, hence the test.
    v.Fb = v.H != 0 ? v.Ma * 100000 / v.H : 0;
    v.Sk = 0.7 * v.H;
    const auto& m = common::Materials;
    // The panel's own steel class goes first; 0 or less falls back to the project's slab steel.
    const std::int32_t steel = SlabDesign.Options.PanelSteelClass > 0 ? SlabDesign.Options.PanelSteelClass
                                                                       : model::Model.FloorSteelClass;
    v.fyd = m.SteelClassStrength[std::clamp(steel, 0, 10)] / 1.15;
    v.A = phi * phi / 1.273;
    v.Ikr = phi * phi / 16;
    const double l = v.Lambda = 0.5 * v.Sk / v.Ikr;
    // From 100 on the straight line reaches its cap at 101. For l = 0 the cubic is 0, which is why
    // Mu tests E before dividing.
    v.E = l < 100 ? 320 * l * l - l * l * l - 1000 * l : std::min(2050000 + 50000 * (l - 100), 2100000.0);
    // The three pieces meet, at about 2.74 for 100 and at 2.5 for 115.
    v.Nu = l < 100 ? (l - 20) / 82.47 + 1.77 : l < 115 ? 2.74 - (l - 100) / 62.5 : 2.5;
    // Inverse of the Euler stress π²E/l², times the steel stress and the factor Nu; Sigma is the
    // bar stress multiplied by it.
    v.Mu = v.E != 0 ? l * l * v.Nu * v.fyd / (std::numbers::pi * std::numbers::pi * v.E) : 0;
    v.Sigma = v.Mu * v.Fb / v.A;
    return v;
}

void ShowPanelSlabStages(std::int32_t slab) {
    ShowLgpSlabStages(slab);
    ConstructionStagesWindow* w = OpenStagesWindow();
    if (!w) return;
    const PanelStageValues v = PanelSlabStageValues(slab);
    const auto& o = model::Options;
    const double moment = common::NumberText.MomentUnitFactor;
    // Stage 1.
    gui::ListBox& l1 = w->List1;
    // Items are added to what the list already holds, and Picture1 is not cleared here either;
    // Picture2 and Picture3 are.
    l1.AddItem("H=" + FormatNum(v.H, "###") + "cm  L=" + FormatNum(v.Span, "###.0#") + "m");
    l1.AddItem("Q=" + FormatNum(v.Q * o.LineLoadUnitFactor, "##0.###") + o.LineLoadUnitText + "  Sk=" +
               FormatNum(v.Sk, "###.0#") + "cm");
    l1.AddItem("Ma=" + FormatNum(v.Ma * moment, "##0.###") + o.MomentUnitText + "  P=" +
               FormatNum(v.Fb * o.ForceUnitFactor, "#####.0#") + (o.ForceUnitFactor == 1 ? "kg" : "N"));
    l1.AddItem(LangText("Ust donati:", "Top rebar :") + "\xF8" + rt::LTrim(std::to_string(static_cast<int>(v.BarDiameter))));
    l1.AddItem("Ikr=" + FormatNum(v.Ikr, "##0.###") + "cm²");
    l1.AddItem("\xE8=0.5×Sk/Ikr=" + FormatNum(v.Lambda, "###.0#"));
    l1.AddItem("vki=" + FormatNum(v.Nu, "###.0#") + "   \xEC =" + FormatNum(v.Mu, "###.0#"));
    l1.AddItem("\xE5=\xEC×P/A=" + FormatNum(v.Sigma * o.StressUnitFactor, "####0") + "<" +
               FormatNum(v.fyd * o.StressUnitFactor, "#####0") + "  " + o.StressUnitText);
    gui::Picture& p1 = w->Picture1.Surface();
    PrintAt(p1, 347, 10, gui::QBColor(1), "\xF8" + rt::LTrim(std::to_string(static_cast<int>(v.BarDiameter))));
    // Stage 2.
    gui::Picture& p2 = w->Picture2.Surface();
    p2.Cls();
    const double W = p2.ScaleWidth(), kx = v.Span > 0 ? (W - 20) / v.Span : 0;
    SlabBoxes(p2, W);
    double largest = 0;
    for (int i = 1; i <= v.Spans; ++i) largest = std::max({largest, v.M.F[i], i < v.Spans ? v.M.S[i] : 0.0});
    const double k = largest > 0 ? 100 / largest : 1;
    const gui::Color grey(0x666666);
    for (int i = 0; i <= v.Spans; ++i) {
        const double x = 10 + i * v.a * kx;
        p2.Line(x - 2, 31, x + 2, 40, gui::QBColor(14), gui::BoxMode::Filled);
        p2.Line(x - 2, 31, x + 2, 40, gui::QBColor(6), gui::BoxMode::Box);
        p2.Line(x, 56, x, 63, grey);
        PrintAt(p2, x + 0.4 * v.a * kx, 48, grey, FormatNum(v.a, "##0.00#"));
    }
    p2.Line(10, 200, W - 10, 200, gui::Color(0x222222));
    p2.Line(10, 60, W - 10, 60, grey);
    PrintAt(p2, 200, 11, gui::QBColor(0), "G=" + FormatNum(v.q2 * o.LineLoadUnitFactor, "##0.00#") + o.LineLoadUnitText);
    for (int i = 1; i <= v.Spans; ++i) {
        const double x0 = 10 + (i - 1) * v.a * kx, x1 = 10 + i * v.a * kx;
        // y grows downwards: support moments are taken off the base line at 200 and stand above
        // it, span moments hang below.
        Bezier(p2, x0, 200 - v.M.S[i - 1] * k, x0 + v.a * kx / 3, 200 + 1.5 * v.M.F[i] * k, x1 - v.a * kx / 3,
               200 + 1.5 * v.M.F[i] * k, x1, 200 - v.M.S[i] * k);
        if (i < v.Spans) PrintAt(p2, x1 + 5, 200 - v.M.S[i] * k, gui::QBColor(4), FormatNum(v.M.S[i] * moment, "##0.000"));
        PrintAt(p2, (x0 + x1) / 2 + 5, 200 + v.M.F[i] * k, gui::QBColor(4), FormatNum(v.M.F[i] * moment, "##0.000"));
    }
    gui::ListBox& l2 = w->List2;
    l2.AddItem(std::to_string(v.Spans) + LangText(" adet kalıp açıklığına göre ölü yük hesabı yapılmıştır.",
                                                  " total form spacing calculated dead load.              "));
    l2.AddItem(LangText("Genel statik hesaba ilave edilecek iç gerilme momenti M=",
                        "Internal  potential moment M=                           ") +
               FormatNum(v.Locked * moment, "##0.000") + o.MomentUnitText);
    // Stage 3.
    const double gd = model::CodeTables.DesignDeadFactor, gl = model::CodeTables.DesignLiveFactor;
    const model::FloorEntry& e = model::Model.FloorTable[std::clamp(slab, 0, 15001)];
    gui::ListBox& l3 = w->List3;
    l3.AddItem(LangText("Genel statik moment + iç gerilim moment superpozisyonu",
                        "General statical moment + internal potential moment superposition"));
    l3.AddItem("P=" + FormatNum(gd, "#0.0#") + "×" + FormatNum(e.V3 * o.LineLoadUnitFactor, "##0.0##") + "+" +
               FormatNum(gl, "#0.0#") + "×" + FormatNum(e.V4 * o.LineLoadUnitFactor, "##0.0##") + "=" +
               FormatNum(v.q3 * o.LineLoadUnitFactor, "##0.0##"));
    l3.AddItem(LangText("Max. açıklık momenti=", "Max. spacing moment= ") +
               FormatNum(std::max(v.Largest, v.SpanMoment) * moment, "###0.0#0") + o.MomentUnitText);
    DrawStageThree(w->Picture3.Surface(), v);
    w->SSTab1.SetTab(0);
}

}  // namespace virmon
