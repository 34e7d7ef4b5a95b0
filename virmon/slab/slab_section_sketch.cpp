// The section sketch of the slab sheet: the strip of a solid slab, the rib
// with its infill, bars and dimensions of a ribbed, waffle, catalogue or
// lattice-panel slab, the system name and the unit labels; a prestressed
// panel shows its report list instead.

#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/libraries/load_use.h"
#include "platform/gui/colors.h"
#include "platform/rt/strings.h"
#include "virmon/design/panel_report.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/slab/slab_sheet_parts.h"

namespace virmon {

namespace {

using common::LangText;

// May be null, so drawing code tests it before use. It is looked up on each call and follows a
// change of the current picture.
gui::Picture* Target() { return SheetHost.ResultPictures[SheetHost.ResultPictureIndex]; }

// The points filled with a fill style (0 solid, 1 transparent, 2..7
// hatches; a style above 7 is a solid fill in that palette colour).
void Fill(std::initializer_list<std::pair<int, int>> points, int style) {
    // Fill style and colours stay set on the picture between calls, which is why Fill ends by
    // going back to transparent; shapes drawn next would otherwise be filled too. Style 12 means a
    // solid fill in palette colour 12, while 3 is a hatch in black.
    gui::Picture* p = Target();
    if (!p) return;
    std::vector<gui::PointApi> pts;
    for (auto [x, y] : points) pts.push_back({x, y});
    p->SetForeColor(gui::QBColor(0));
    if (style > 7) {
        p->SetFillColor(gui::QBColor(style & 15));
        p->SetFillStyle(0);
    } else {
        p->SetFillColor(gui::QBColor(0));
        p->SetFillStyle(style);
    }
    p->Polygon(pts.data(), static_cast<int>(pts.size()));
    p->SetFillStyle(1);
}

void Box(int x1, int y1, int x2, int y2, int style) { Fill({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, style); }

// Returns null for a number outside 1..20, and Item passes that null on, so a slab without a
// catalogue entry falls through the tests of both.
const model::SlabSystemLibrary* Catalogue() {
    const std::int32_t c = SlabSheet.CatalogueNumber;
    return c >= 1 && c <= 20 ? &model::LoadUse.SlabSystemLibraries[c] : nullptr;
}
const model::SlabSystemItem* Item() {
    const model::SlabSystemLibrary* c = Catalogue();
    const std::int32_t i = SlabSheet.CatalogueItem;
    return c && i >= 1 && i <= 20 ? &c->Items[i] : nullptr;
}

// Draws from back to front: concrete outline, infill, holes, stirrup, then dimensions and texts.
// The coordinates are fixed, so the picture is not to scale and just the labels follow the slab. k
// is a reference because a catalogue slab changes it, and the caller stores the changed value.
void Ribbed(std::int32_t slab, const model::FloorEntry& e, std::int32_t& k) {
    gui::Picture* p = Target();
    if (e.V25 == 2 && Catalogue() && Catalogue()->Kind != 1) k = 4;
    // Comes after the line above so that catalogue numbers from 4 up end as system 10 instead of
    // 4. There is no upper limit here, so Catalogue() may still be null for system 10 and is
    // tested again where the title is written.
    if (e.V25 == 2 && SlabSheet.CatalogueNumber >= 4) k = 10;
    const auto& u = model::LoadUse;
    // Systems below 5 get a hatched T with its web from 450 to 475; 5 to 9 get an outline over a
    // hatched bottom strip; 10 gets the outline alone.
    if (k < 5) {
        Fill({{400, 130}, {525, 130}, {525, 145}, {480, 145}, {475, 150}, {475, 190}, {450, 190}, {450, 150},
              {445, 145}, {400, 145}},
             2);
    } else if (k <= 9) {
        Box(400, 130, 525, 175, 1);
        Box(400, 175, 525, 190, 2);
    } else {
        Box(400, 130, 525, 190, 1);
    }
    // -1 leaves the space beside the web empty, as for system 5. Values from 8 up are palette
    // colours, the rest are fill styles.
    int style = -1;
    switch (k) {
        case 1: style = 12; break;
        case 2: case 4: case 9: style = 1; break;
        case 3: style = u.LoadUseMode * 3 == 3 ? 1 : -1; break;
        case 6: case 10: style = 8; break;
        case 7: style = 15; break;
        case 8: style = 3; break;
        default: break;
    }
    if (style >= 0) {
        // The infill reaches the underside at 190 for systems below 6, but stops at 174 above the
        // bottom strip that starts at 175.
        const int y = k < 6 ? 190 : 174;
        // These blocks have a 4 pixel foot reaching under the web to 461 and 463, so they almost
        // meet below it.
        if (k == 4) {
            Fill({{400, 146}, {400, y}, {461, y}, {461, y - 4}, {449, y - 4}, {449, 150}, {445, 146}}, style);
            Fill({{525, 146}, {525, y}, {463, y}, {463, y - 4}, {476, y - 4}, {476, 150}, {480, 146}}, style);
        } else {
            Fill({{400, 146}, {400, y}, {449, y}, {449, 150}, {445, 146}}, style);
            Fill({{525, 146}, {525, y}, {476, y}, {476, 150}, {480, 146}}, style);
        }
    }
    int v = 0;
    if (p) {
        if (k == 1 || k == 8) {
            // Four columns of small filled boxes in each block, the right block 77 pixels further
            // along. For system 1, six rows run from y 149 to 187; for system 8, three rows run
            // from 151 to 170 and stay inside the shorter infill.
            const int rows = k == 1 ? 6 : 3, pitch = k == 1 ? 7 : 8, y0 = k == 1 ? 142 : 143;
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= rows; ++j) {
                    p->Line(11 * i + 393, pitch * j + y0, 11 * i + 400, pitch * j + y0 + 3, gui::QBColor(0), gui::BoxMode::Filled);
                    p->Line(11 * i + 470, pitch * j + y0, 11 * i + 477, pitch * j + y0 + 3, gui::QBColor(0), gui::BoxMode::Filled);
                }
            // v lifts the lower end of the stirrup lines drawn below: with 7 they end at 180
            // instead of 187.
            v = k == 1 ? 7 : 4;
        } else if (k == 4) {
            p->SetFillStyle(0);
            p->SetFillColor(gui::QBColor(0));
            p->Circle(425, 170, 10, gui::QBColor(0));
            p->Circle(500, 170, 10, gui::QBColor(0));
            p->SetFillStyle(1);
            v = 4;
        }
        if (k >= 5 && k <= 9) {
            // The wider pen is for the two lattice diagonals; it must go back to 1 before the bars
            // and dimensions are drawn.
            p->SetDrawWidth(2);
            p->Line(460, 133, 453, 187 - v, gui::QBColor(1));
            p->Line(465, 133, 472, 187 - v, gui::QBColor(1));
            p->SetDrawWidth(1);
            p->SetFillStyle(0);
            p->SetFillColor(gui::QBColor(14));
            for (auto [x, y] : {std::pair{462, 135}, {450, 184}, {475, 184}}) p->Circle(x, y, 2, gui::QBColor(14));
            p->SetFillStyle(1);
        } else if (!(k == 10 && IsRibbedSlab(slab) == 0)) {
            // A system 10 slab that does not count as ribbed gets no stirrup at all; one that does
            // gets the closed box whatever the shape setting says.
            const std::int32_t shape = SlabResults.RibStirrupShape;
            if (shape == 0 || k == 10) {
                p->Line(453, 133, 472, 185, gui::Color(0xA0A0A0), gui::BoxMode::Box);
            } else if (shape == 1) {
                p->Line(462, 133, 453, 187 - v, gui::QBColor(1));
                p->Line(463, 133, 472, 187 - v, gui::QBColor(1));
                p->Line(453, 187 - v, 472, 187 - v, gui::QBColor(1));
            } else {
                // An open stirrup as one line: down one leg, across the bottom, up the other, with
                // a 20 pixel hook outwards at each top end.
                const gui::PointApi open[6] = {{433, 133}, {453, 133}, {453, 187 - v}, {472, 187 - v}, {472, 133}, {492, 133}};
                p->SetForeColor(gui::QBColor(1));
                p->Polyline(open, 6);
            }
        }
    }
    DrawHorizontalDimension(common::StrDot(static_cast<double>(e.V8)), 400, 120, 125);
    DrawHorizontalDimension(common::StrDot(static_cast<double>(e.V7)), 450, 210, 25);
    DrawVerticalDimension(common::StrDot(static_cast<double>(e.V2)), 560, 190, 60);
    // The topping is what remains of the system code: 407 with k = 4 leaves 7, and 403 leaves 3,
    // which is shown as 5. System 10 instead shows the larger of the item's value and the code
    // itself.
    double t = e.V13 - 100.0 * k;
    const model::SlabSystemItem* item = Item();
    if (k == 10) t = item && item->Int40 > e.V13 ? item->Int40 : e.V13;
    if (t < 5) t = 5;
    DrawVerticalDimension(common::StrDot(t), 550, 145, 15);
    if (k == 10 && item) DrawVerticalDimension(common::StrDot(static_cast<double>(item->Int44)), 550, 190, 15);
    SheetColour(15);
    if (p) p->SetForeColor(gui::QBColor(15));
    switch (k) {
        case 5: TextOutFont(LangText("HNP+(monolitik beton)", "LGP+(monolithic concrete)"), 38, 12, 0); break;
        case 6: TextOutFont(LangText("HNP+(hafif beton)", "LGP+(lightweight concrete)"), 38, 12, 0); break;
        case 7: TextOutFont(LangText("HNP+(stropor)", "LGP+(polystyrene block)"), 38, 12, 0); break;
        case 8: TextOutFont(LangText("HNP+(tugla)", "LGP+(clay block)"), 38, 12, 0); break;
        case 10: TextOutFont(rt::RTrim(Catalogue() ? Catalogue()->Title : "") + " - " + (item ? item->Name : ""), 38, 12, 0); break;
        case 1: TextOutFont(LangText("ASMOLEN", "RIBBED "), 44, 12, 0); break;
        case 2: TextOutFont(LangText("GazBeton", "GasConc."), 44, 12, 0); break;
        case 3: TextOutFont(LangText("KASET", "2wRIBBED"), 44, 12, 0); break;
        case 4: TextOutFont(Catalogue() ? Catalogue()->Title : "", 44, 12, 0); break;
        default: break;
    }
    // The product is 3 for mode 1 with system 3 and also for mode 3 with system 1.
    if (u.LoadUseMode * k == 3) TextOutFont("Stropor", 62, 13.5, 0);
    const std::string m = common::NumberText.MomentUnitFactor == 1 ? "tm" : "kNm";
    if (p) p->SetForeColor(gui::QBColor(15));
    TextOutFont(LangText("Momentler ", "Moments   ") + m + "/m", 44, 14, 0);
    SheetColour(11);
    TextOutFont(m + "/m", 75, 21.8, 0);
    // Steel areas of a ribbed slab are per rib, not per metre, so the unit label says so.
    if (IsRibbedSlab(slab) == 1) TextOutFont("cm²" + LangText(" / Nervur", " / Ribbed"), 75, 24.8, 0);
}

}  // namespace

// Picks one of three drawings: the panel picture with its report, a plain strip, or the ribbed
// section. Each way out stores the system number in SlabSheet.SketchSystem, so a new early return
// must do the same.
void DrawSlabSectionSketch(std::int32_t slab, const model::FloorEntry& e) {
    const auto& u = model::LoadUse;
    if (SlabSheet.UsageIndex >= 1 && SlabSheet.UsageIndex <= 20) {
        SheetColour(14);
        TextOutFont(u.UseRecords[SlabSheet.UsageIndex].Text1, 65, 7.4, 0);
    }
    // Whole division: 407 gives 4, and a code under 100 gives 0.
    std::int32_t k = e.V13 / 100;
    // The topping value of the system code, before a ribbed slab takes k 1.
    const std::int32_t topping = e.V13 - 100 * k;
    // A code without a system still counts as ribbed when both rib width and rib spacing are at
    // least 1.
    if (k == 0 && e.V7 >= 1 && e.V8 >= 1) k = 1;
    const model::SlabSystemLibrary* c = Catalogue();
    // Handled before the rib tests, since a catalogue of kind 1 would otherwise be drawn as a
    // ribbed slab from its spacing.
    if (e.V25 == 2 && c && c->Kind == 1) {
        gui::Picture* p = Target();
        if (p) p->PaintPicture(DetailPicture("Picture1", 23), 400, 130);
        SheetColour(14);
        TextOutFont(TrimStr(e.V2) + "cm", 77, 11.6, 0);
        TextOutFont(TrimStr(e.V8) + "cm", 62, 13.6, 0);
        TextOutFont(TrimStr(topping), 77, 9.8, 0);
        if (const model::SlabSystemItem* item = Item()) TextOutFont(item->Name, 54, 8.6, 1);
        if (p) p->PaintPicture(DetailPicture("Picture1", 24), 661, SheetHost.DrawAreaHeight - 271);
        // The picture box is hidden before the report is shown, and nothing here makes it visible
        // again.
        if (ZovMain* w = MainWindow()) w->EKR[1].SetVisible(false);
        ShowPanelReport(slab);
        SlabSheet.SketchSystem = k;
        return;
    }
    // Without a rib spacing the slab is a solid strip, labelled with a fixed width of 100.
    if (e.V8 < 1) {
        Box(400, 130, 525, 145, 2);
        DrawVerticalDimension(common::StrDot(static_cast<double>(e.V2)), 560, 145, 15);
        DrawHorizontalDimension("100", 400, 160, 125);
    } else {
        Ribbed(slab, e, k);
    }
    // Must follow Ribbed, which may have changed k to 4 or 10.
    SlabSheet.SketchSystem = k;
}

}  // namespace virmon
