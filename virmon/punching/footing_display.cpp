/*
 * Shows a footing punching check as a plan drawing with a list of report lines below it.
 * ShowFootingPunchingCheck places and clears the window, draws footing, critical section and
 * column from back to front, then hands the text of FootingPunchingReportLines to the list.
 * ShowFootingPunchingNote takes the same path without drawing. The check must already stand in
 * FootingPunching. The caller's status is read for one report line and may come back changed.
 */
#include "virmon/punching/footing_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/geometry/model_fields.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Leading blanks of the number text are removed so that the value stands directly after its label,
// as in "D=".
std::string Plain(double v) {
    std::string s = rt::Str(v);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// Cuts toward zero instead of rounding: 12.349 becomes 1234.9, then 1234, then 12.34.
double Truncated2(double v) { return std::trunc(v * 100) / 100; }

// Cases 1 to 7 name a load Q, the others an E whose sign is that of the case: 3 gives
// "1.4G(1)+1.6Q(3)" and -8 gives "G(1)+Q(2)-E(8)".
std::string RowLabel(std::int32_t c) {
    std::string s = c <= 7 && c > 0 ? "1.4G(1)+1.6Q(" + std::to_string(c) + ")"
                                    : std::string("G(1)+Q(2)") + (c > 0 ? "+" : "-") + "E(" + std::to_string(std::abs(c)) + ")";
    // Pads or cuts to the 15 characters of the table's first column; a case of three digits would
    // lose its closing bracket.
    s.resize(15, ' ');
    return s;
}

}  // namespace

std::vector<std::string> FootingPunchingReportLines(const FootingPunchingState& st, std::int32_t& status) {
    const FootingPunchingSection& s = st.Section;
    const FootingPunchingResult& r = st.Result;
    const model::OptionsState& o = model::Options;
    // Unit factors apply to printed values only; the comparisons below use the unscaled forces.
    const double F = o.ForceUnitFactor;
    const std::string& fu = o.ForceUnitText;
    std::vector<std::string> out;
    out.push_back("D=" + Plain(s.h) + " cm  d=" + Plain(s.d) + " cm  Up=" + FormatNum(s.Up, "###0.0#") +
                  " cm  fctd=" + FormatNum(st.Fctd * o.StressUnitFactor, "###0.0#") + o.StressUnitText);
    // A closed outline whose last point repeats the first needs 4 points even for a triangle. With
    // fewer, the report ends after the size line and these two lines, and no result is read.
    if (s.Count < 4) {
        out.push_back(LangText("ZIMBALAMA ÇEVRESİ TEMEL DIŞINA ÇIKTIĞI İÇİN", "THE PUNCHING ACCOUNT IS NOT REQUIRED,"));
        out.push_back(LangText("ZIMBALAMA HESABINA GEREK KALMAMIŞTIR",
                               "BECAUSE THE STAPLING ENVIRONMENT IS OUT OF THE FOUNDATION"));
        status = 5;
        return out;
    }
    // Areas go from cm² to m² by 10000 and moments of inertia from cm4 to m4 by 1e8, so 12500 cm²
    // prints as 1.25.
    out.push_back("Ac =" + FormatNum(s.Ac / 10000, "###0.0###") + "m²  Ex =" + FormatNum(s.xc, "###0.0") +
                  "cm  Ey =" + FormatNum(s.yc, "###0.0") + "cm");
    out.push_back("Ix =" + FormatNum(s.Ix / 1e8, "####0.0#####") + "m4   Iy =" + FormatNum(s.Iy / 1e8, "####0.0#####") +
                  "m4");
    out.push_back("  Xt=" + Plain(Truncated2(std::fabs(s.xfar - s.xc))) + " cm    Yt=" +
                  Plain(Truncated2(std::fabs(s.yfar - s.yc))) + " cm");
    // With Aci set, one force is printed, the greater of the two directions; otherwise each
    // direction has its own.
    if (st.Aci) {
        out.push_back("Vd =" + FormatNum(std::max(r.Vdx, r.Vdy) * F, "#####0.0#") + fu);
    } else {
        out.push_back("Vdx=" + FormatNum(r.Vdx * F, "#####0.0#") + "  Vdy=" + FormatNum(r.Vdy * F, "#####0.0#") + fu);
    }
    const double MF = common::NumberText.MomentUnitFactor;
    out.push_back("   Mx =" + FormatNum(r.MomentX * MF, "#####0.0#") + "  My =" + FormatNum(r.MomentY * MF, "#####0.0#") +
                  o.MomentUnitText);
    out.push_back("Yx=" + FormatNum(r.GammaX, "#0.0##") + ", Yy=" + FormatNum(r.GammaY, "#0.0##") +
                  ",  âx=" + Plain(st.Aci ? r.PhiX : 0) + ",  ây=" + Plain(st.Aci ? r.PhiY : 0));
    out.push_back(st.Aci ? "Vxd =  Vd + Y ·(Mx · Xt / Ix) · Up · d < Vp =  â · fctd · Up · d"
                         : "Vp = Y · fctd · Up · d > Vd");
    // Equal values count as sufficient, so Vd = Vp prints "<" and the OK text. The head must name
    // the direction of the values passed.
    auto verdict = [&](const char* head, double Vd, double Vp) {
        out.push_back(head + FormatNum(Vd * F, "###0.##") + fu + (Vd <= Vp ? "< Vp=" : "> Vp=") +
                      FieldNum(Vp * F, 7, 2) + fu +
                      (Vd <= Vp ? LangText(" ZIM. YETERLI.", " PUNCH OK.    ")
                                : LangText(" ZIM. YETERSIZ !!", " PUNCH NOT OK.   ")));
    };
    verdict("Vxd=", r.Vdx, r.Vpx);
    verdict("Vyd=", r.Vdy, r.Vpy);
    // Status 1 has to come in from the caller; nothing in this function sets it.
    if (status == 1 && st.TieBeams >= 1)
        out.push_back(LangText("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.",
                               "PUNCHING REBAR PROVIDE BY TIE BEAM                "));
    // Rules, header and rows share the cell widths 15, 7, 8, 9, 7, 8 and 9, where 9 is a field of
    // 7 plus a two-character mark. A change of one width has to be made in all of them.
    out.push_back("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    out.push_back(LangText("¡  Kombinasyon  ¡  Mdx  ¡   Vdx  ¡   Vpx   ¡  Mdy  ¡   Vdy  ¡   Vpy   ¡",
                           "¡  Combination  ¡  Mdx  ¡   Vdx  ¡   Vpx   ¡  Mdy  ¡   Vdy  ¡   Vpy   ¡"));
    out.push_back("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    for (const FootingPunchingRow& row : r.Rows) {
        // The mark changes only when the force is strictly greater than the resistance, which
        // agrees with the verdict lines.
        out.push_back("¡" + RowLabel(row.Case) + "¡" + FieldNum(row.Mx * F, 7, 2) + "¡" + FieldNum(row.Vdx * F, 8, 2) +
                      "¡" + FieldNum(row.Vpx * F, 7, 2) + (row.Vdx > row.Vpx ? " ñ" : " ò") + "¡" +
                      FieldNum(row.My * F, 7, 2) + "¡" + FieldNum(row.Vdy * F, 8, 2) + "¡" +
                      FieldNum(row.Vpy * F, 7, 2) + (row.Vdy > row.Vpy ? " ñ" : " ò") + "¡");
    }
    out.push_back("ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    return out;
}

namespace {

// The window placed and sized, its list emptied and its picture cleared.
PunchingWindow& PlacedWindow() {
    PunchingWindow& w = ThePunchingWindow();
    const MainWindowState& m = MainState;
    const double scale = m.PixelScale;
    const double H = m.ScreenHeightPx - 200;
    // This is the window's offset from the main window's left edge, not its own width: 800 pixels,
    // or 100 less than a narrower screen.
    const double width = std::min(800.0, static_cast<double>(m.ScreenWidthPx) - 100);
    ZovMain* main = MainWindow();
    const double tw = gui::Picture::TwipsPerPixel;
    // Positions and height are turned from pixels to twips here; without a main window the offset
    // counts from 0.
    w.Move((main ? main->Left() : 0) + width * tw, MemberTool.ToolWindowTop, w.Width(), H * tw);
    w.List1.SetFontSize(10);
    w.List1.Clear();
    // The list takes 40 percent of the height. On a screen 1080 high at scale 1, H is 880, the
    // list 352 high and its top at 520, which leaves the picture 517.
    const double listHeight = std::trunc(0.4 * H) * scale;
    w.List1.Move(w.List1.Left(), H - listHeight - 8, 590 * scale, listHeight);
    // Reads the list's top, so the list has to be moved first; the height is kept at 1 or more.
    w.SCR.Move(32, 1, w.SCR.Width(), std::max(1.0, w.List1.Top() - 2 - 1));
    w.Show(gui::vbModeless, main);
    w.SCR.Surface().Cls();
    return w;
}

void FillList(PunchingWindow& w, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) w.List1.AddItem(l);
    // At 17.5 per line the list only shrinks: 10 lines cut a height of 352 to 175, while 25 lines
    // need 437.5 and leave it alone. PlacedWindow restores the full height before the next fill.
    const double need = 17.5 * static_cast<double>(lines.size());
    if (need < w.List1.Height()) w.List1.SetHeight(need);
    w.List1.SetVisible(true);
}

// Draws nothing for fewer than 2 points, which covers a check without a column. Line style and
// fill style are reset afterwards for the lines and labels that follow; the two colours stay
// changed.
void Fill(gui::Picture& p, const std::vector<gui::PointApi>& pts, gui::Color fill, gui::Color line, int style) {
    if (pts.size() < 2) return;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(fill);
    p.SetForeColor(line);
    p.SetDrawStyle(style);
    p.Polygon(pts.data(), static_cast<int>(pts.size()));
    p.SetDrawStyle(gui::vbSolid);
    p.SetFillStyle(gui::vbFSTransparent);
}

}  // namespace

void ShowFootingPunchingCheck(std::int32_t& status) {
    const FootingPunchingState& st = FootingPunching;
    const FootingPunchingSection& s = st.Section;
    PunchingWindow& w = PlacedWindow();
    gui::Picture& p = w.SCR.Surface();
    p.SetScaleMode(gui::vbPixels);
    // DrawTool6Text is passed no picture, so the target is set here before the first label.
    SheetHost.Tool6Picture = &p;

    // Plan: the footing frame's y axis runs down the picture.
    const double pw = w.SCR.Width() - 30, ph = w.SCR.Height() - 30;
    // The smaller ratio fits both directions: 500 by 400 pixels for a footing of 200 by 200 cm
    // gives 2 pixels per cm. The floor of 1 prevents a division by zero when a size is 0.
    const double sc = std::min(pw / std::max(s.Bx, 1.0), ph / std::max(s.By, 1.0));
    // Centres the plan in the space left over; in that example ox is 60 and oy is 10.
    const double ox = (pw - s.Bx * sc) / 2 + 10, oy = (ph - s.By * sc) / 2 + 10;
    auto at = [&](double x, double y) {
        return gui::PointApi{rt::CInt(x * sc + ox), rt::CInt(y * sc + oy)};
    };
    Fill(p, {at(0, 0), at(s.Bx, 0), at(s.Bx, s.By), at(0, s.By)}, gui::RGB(0, 141, 202), gui::RGB(106, 210, 255),
         gui::vbSolid);
    std::vector<gui::PointApi> section;
    for (std::int32_t i = 1; i <= s.Count; ++i) section.push_back(at(s.X[static_cast<std::size_t>(i)], s.Y[static_cast<std::size_t>(i)]));
    Fill(p, section, gui::RGB(0, 125, 179), gui::RGB(255, 255, 255), gui::vbDash);
    // The segments after SegmentCount are drawn over the dashed outline in blue and get no length
    // label.
    if (s.Cut) {
        for (std::int32_t i = s.SegmentCount + 1; i <= s.Count; ++i) {
            const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
            const gui::PointApi a = at(g.X1, g.Y1), b = at(g.X2, g.Y2);
            p.Line(a.x, a.y, b.x, b.y, gui::RGB(0, 160, 240));
        }
    }
    // A circle shows its perimeter once, as Up below, instead of a length on each segment.
    if (s.Kind != 2) {
        for (std::int32_t i = 1; i <= s.SegmentCount; ++i) {
            const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
            const gui::PointApi m = at((g.X1 + g.X2) / 2, (g.Y1 + g.Y2) / 2);
            DrawTool6Text(FormatNum(g.Length, "##0"), m.x + 4, m.y - 3, 15);
        }
    }
    std::vector<gui::PointApi> column;
    // Slot 0 of the outline is unused, so points start at 1; empty vectors give an empty polygon.
    for (std::size_t i = 1; i < s.OutlineX.size(); ++i) column.push_back(at(s.OutlineX[i], s.OutlineY[i]));
    Fill(p, column, gui::RGB(250, 95, 20), gui::RGB(0, 0, 0), gui::vbSolid);
    // The centroid is stored relative to the node, so the node's position is added to reach the
    // footing frame.
    const gui::PointApi c = at(s.NodeX + s.LabelX, s.NodeY + s.LabelY);
    const double D = model::sheetfields::Width(st.Column), D2 = model::sheetfields::Depth(st.Column);
    if (s.Kind == 1) {
        DrawTool6Text(FormatNum(D, "##0") + "/" + FormatNum(D2, "##0"), c.x - 3, c.y + 1, 15);
    } else if (s.Kind == 2) {
        DrawTool6Text("R=" + FormatNum(D, "##0"), c.x - 3, c.y + 1, 15);
        // Placed (D + h) / 2 above the centre. The section lies d/2 outside the column, so the
        // label comes out near its top edge.
        DrawTool6Text("Up=" + FormatNum(s.Up, "##0"), c.x - 3, c.y - (D + s.h) * sc / 2, 15);
    }

    FillList(w, FootingPunchingReportLines(st, status));
}

// PlacedWindow has cleared the picture, so no plan of an earlier check remains beside the note.
void ShowFootingPunchingNote(const std::string& line) {
    PunchingWindow& w = PlacedWindow();
    FillList(w, {line});
}

}  // namespace virmon
