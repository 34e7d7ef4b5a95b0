/*
 * Turns the state left by the punching check into what the user sees: lines of results, the table
 * of combinations, the scaled sketch of outlines and critical section, and the list in the main
 * window. The text and table builders return strings and give nothing unless a section was
 * checked; the drawing functions paint on the current result picture. Clearing, the sketch beside
 * the note and the note share one run state: within a run they are only recorded, and painted at
 * the next clear, at a sheet or at the run's end. A check therefore clears first and adds its
 * sketch and note afterwards.
 */
#include "virmon/punching/column_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/punching/column_sheet_rebar.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Keeps a blank where a negative value has its minus, so texts such as "D=" + Num(15) read "D=
// 15".
std::string Num(double v) { return (v >= 0 ? " " : "") + common::StrDot(v); }
// Cuts toward zero instead of rounding: 12.349 gives 12.34.
double Cut2(double v) { return std::trunc(v * 100) / 100; }

// A unit factor of 0 counts as not set and becomes 1, here and in the two functions below;
// otherwise the values multiplied by it would all print as zero.
double ForceFactor() { return model::Options.ForceUnitFactor != 0 ? model::Options.ForceUnitFactor : 1; }
double MomentFactor() {
    return common::NumberText.MomentUnitFactor != 0 ? common::NumberText.MomentUnitFactor : 1;
}
double StressFactor() {
    return model::Options.StressUnitFactor != 0 ? model::Options.StressUnitFactor : 1;
}
const std::string& ForceUnit() { return model::Options.ForceUnitText; }
const std::string& MomentUnit() { return model::Options.MomentUnitText; }
const std::string& StressUnit() { return model::Options.StressUnitText; }

// The factors of a table row, worked out again as the check did.
struct RowValues {
    double gx = 1, gy = 1, vdx = 0, vdy = 0, vpx = 0, vpy = 0, mx = 0, my = 0;
};

// Works on a copy of the row, since PunchingEccentricityFactors writes the gammas into the row it
// is given while the state stays const. The two codes differ in where the moment enters: with Aci
// it raises the acting force and the strength is only reduced by beta, otherwise the force stays
// Vd and gamma lowers the strength.
RowValues TableRow(const ColumnPunchingState& st, const engineering::PunchingRow& r) {
    RowValues v;
    engineering::PunchingRow row = r;
    engineering::PunchingEccentricityFactors(row, st.Section, st.Vpr);
    v.gx = row.GammaX, v.gy = row.GammaY;
    v.mx = 0.4 * std::fabs(row.Mx), v.my = 0.4 * std::fabs(row.My);
    const engineering::PunchingSection& s = st.Section;
    if (st.Factors.Aci) {
        const double beta = std::abs(row.Case) >= 9 ? st.Factors.SeismicReduction : st.Factors.GravityReduction;
        // The moment's share of the stress at the far edge, turned back into a force over Up · d;
        // the 100 brings the moment to the section's centimetres. With |Xt - Xc| = 40, gx = 0.4,
        // mx = 2, Ix = 1000000, Up = 200 and d = 20 it adds 40 · 80 / 1000000 · 4000 = 12.8. A
        // zero Ix leaves the share out instead of dividing by it.
        v.vdx = row.Vd + (s.Ix != 0 ? std::fabs(s.Xt - s.Xc) * (v.gx * 100 * v.mx) / s.Ix * s.Up * s.d : 0);
        v.vdy = row.Vd + (s.Iy != 0 ? std::fabs(s.Yt - s.Yc) * (v.gy * 100 * v.my) / s.Iy * s.Up * s.d : 0);
        v.vpx = v.vpy = beta * st.Vpr;
    } else {
        v.vdx = v.vdy = row.Vd;
        v.vpx = st.Vpr * v.gx, v.vpy = st.Vpr * v.gy;
    }
    return v;
}

// The sign of Case is the direction of the earthquake and its absolute value the load number: Case
// -9 gives "G(1)+Q(2)-E(9)".
std::string RowLabel(const ColumnPunchingState& st, const engineering::PunchingRow& r) {
    std::string s;
    if (std::abs(r.Case) <= 7) {
        // The factors as the code table holds them (single precision).
        s = common::StrDot(static_cast<float>(st.Factors.DeadFactor)) + "G(1)+" +
            common::StrDot(static_cast<float>(st.Factors.LiveFactor)) + "Q(" +
            std::to_string(r.Case) + ")";
    } else {
        s = std::string("G(1)+Q(2)") + (r.Case > 0 ? "+" : "-") + "E(" + std::to_string(std::abs(r.Case)) + ")";
    }
    // Exactly the 15 characters of the table's first column, padded or cut, as a label of another
    // length would shift the bars after it.
    s.resize(15, ' ');
    return s;
}

}  // namespace

std::string ColumnPunchingTitle(const ColumnPunchingState& st) {
    // Columns count from 1; a state without a column prints number 0 and does not touch the table.
    const std::int32_t number = st.Column >= 1 ? model::Model.ColumnTable[st.Column].Number : 0;
    return common::ElementLetter("S") + std::to_string(number) +
           LangText(" KOLONU BETONARME ZIMBALAMA SONUCLARI", " COLUMN PUNCHING SHEAR RESULTS");
}

// Builds the sheet from top to bottom: rows 4 to 9 hold the section and the governing values, rows
// 10 and 11 compare force and strength in x and y. The rows from 12 on exist only when a direction
// fails, and hold either the failure with a hint or the reinforcement that covers it, as Result
// decides.
std::vector<PunchingSheetText> ColumnPunchingSheetTexts(const ColumnPunchingState& st) {
    std::vector<PunchingSheetText> out;
    if (!st.Checked) return out;
    const engineering::PunchingSection& s = st.Section;
    const engineering::PunchingVerdict& v = st.Verdict;
    const bool aci = st.Factors.Aci;
    const double ff = ForceFactor(), mf = MomentFactor();
    auto add = [&](double row, int colour, std::string text, int font = 0, double column = 2) {
        out.push_back({column, row, colour, font, std::move(text)});
    };
    add(4, 11, "D=" + Num(st.h) + " cm  d=" + Num(st.d) + " cm  Up=" + FormatNum(s.Up, "###0.0#") + " cm");
    // Lengths are in cm, so Up · d is divided by 10000 for m² (200 · 20 gives 0.4), and the
    // moments of inertia below by 1e8 for m4.
    add(5, 11,
        "Ac =" + FormatNum(s.Up * s.d / 10000, "###0.0###") + "m²  Ex =" + FormatNum(s.Xc, "###0.0") + "cm  Ey =" +
            FormatNum(s.Yc, "###0.0") + "cm" + " fctd =" + FormatNum(st.Fctd * StressFactor(), "###0.0") + StressUnit());
    add(6, 11,
        "Ix =" + FormatNum(s.Ix / 1e8, "####0.0#####") + "m4   Iy =" + FormatNum(s.Iy / 1e8, "####0.0#####") + "m4" +
            "  Xt=" + Num(Cut2(std::fabs(s.Xt - s.Xc))) + " cm    Yt=" + Num(Cut2(std::fabs(s.Yt - s.Yc))) + " cm");
    std::string r7 = aci ? "Vd =" + FormatNum(std::max(v.Vdx, v.Vdy) * ff, "#####0.0#") + ForceUnit()
                         : "Vdx=" + FormatNum(v.Vdx * ff, "#####0.0#") + "  Vdy=" + FormatNum(v.Vdy * ff, "#####0.0#") +
                               ForceUnit();
    r7 += "   Mx =" + FormatNum(v.MomentX * mf, "#####0.0#") + "  My =" + FormatNum(v.MomentY * mf, "#####0.0#") +
          MomentUnit();
    add(7, 11, r7);
    add(8, 11,
        "Yx=" + FormatNum(v.GammaX, "#0.0##") + "   Yy=" + FormatNum(v.GammaY, "#0.0##") + "  âx=" +
            common::StrDot(v.BetaX) + ",  ây=" + common::StrDot(v.BetaY),
        2);
    add(9, 15,
        aci ? "Vxd =  Vd + Y ·(Mx · Xt / Ix) · Up · d < Vp =  â · fctd · Up · d" : "Vp = Y · fctd · Up · d > Vd", 2);
    double hreq = 0;
    for (const bool x : {true, false}) {
        const double row = x ? 10 : 11;
        const double Vd = x ? v.Vdx : v.Vdy, Vp = x ? v.Vpx : v.Vpy;
        add(row, 14, x ? "Vxd=" : "Vyd=");
        add(row, 14, FieldNum(Vd * ff, 7, 2), 0, 6);
        // Marks the entry added just before, so these two lines must directly follow that add. The
        // painter then draws Value by DrawNumberText and not the text.
        out.back().Number = true;
        out.back().Value = Vd * ff;
        add(row, 14, ForceUnit(), 0, 13);
        if (Vd <= Vp) {
            add(row, 10,
                "< Vp=" + FieldNum(Vp * ff, 7, 2) + ForceUnit() +
                    (x ? LangText(" ZIM. YETERLI.", " PUNCH OK.    ") : LangText(" ZIM. YETERLI.", " PUNCH OK.")),
                1, 18);
        } else {
            // The thickness the strength would need if it grew in proportion to h: h = 15, Vd = 30
            // and Vp = 25 give 18. Without strength there is nothing to divide by and hreq keeps
            // its value.
            if (Vp > 0) hreq = Vd * st.h / Vp;
            // The force exceeds the strength here in both cases; Result 0 then means that punching
            // reinforcement covers the difference, so the line asks for it instead of reporting a
            // failure.
            if (st.Result == 0)
                add(row, 11, "> Vp=" + FieldNum(Vp * ff, 7, 2) + ForceUnit() + LangText(" ZIM. Don. Gerekli", " Punching ReBar required"), 1, 18);
            else
                add(row, 12, "> Vp=" + FieldNum(Vp * ff, 7, 2) + ForceUnit() + LangText(" ZIM. YETERSIZ !!", " PUNCH NOT OK.!!"), 1, 18);
        }
    }
    // The same comparison as in the loop above, where equal force and strength pass, so the rows
    // from 12 on appear exactly when one of rows 10 and 11 shows ">".
    const bool failed = v.Vdx > v.Vpx || v.Vdy > v.Vpy;
    if (!failed) return out;
    if (st.Result == 1) {
        add(12, 14, LangText("ZIMBALAMA DAYANIMI YETERSIZ", "PUNCHING SHEAR FAILURE"));
        std::string hint = LangText("PLAK YUKSEKLIGINI ARTIRIN.", "1-INCREASE SLAB THICKNESS");
        // From 25 cm on no greater thickness is proposed, and a needed value above that is printed
        // as 25. With h = 15 and hreq = 18 the hint reads "H>=18.0cm".
        if (st.h >= 25) hint += " Vd > 1.5 * Vp ";
        else if (hreq >= 25) hint += "  H>=25cm";
        else hint += "  H>=" + FormatNum(hreq, "##0.0") + "cm";
        add(13, 15, hint);
        return out;
    }
    const PunchingRebar& rb = st.Rebar;
    const PunchingRebarInputs& in = st.RebarIn;
    add(12, 14,
        LangText("ZIMBALAMA DAYANIMI, ZIMBALAMA DONATISI ILE SAGLANMISTIR.",
                 "THE PUNCHING STRENGTH IS PROVIDED BY THE PUNCHING REBAR"));
    // Rows of bars at Spacing over Distance, with one more at the start, times the legs in each:
    // Distance 45, Spacing 10 and Legs 8 give (4 + 1) · 8 = 40. A Spacing of 0 gives no bars
    // instead of a division by zero.
    const double n = rb.Spacing > 0 ? std::nearbyint((std::floor(rb.Distance / rb.Spacing) + 1) * rb.Legs) : 0;
    add(13, 15,
        LangText("Zimbalama donatisi:", "Punching rebar :   ") + common::StrDot(n) + "\xF8" + common::StrDot(rb.Diameter) +
            "/" + std::to_string(rb.Spacing) + "=" + FormatNum(2 * BarArea(n, rb.Diameter), "###0.#") + "> Asb=" +
            FieldNum(static_cast<double>(rb.Asb), 6, 2) + " cm²");
    add(14, 15,
        LangText("Zimbalama cevresi: Up=", "Around of punching: Up=") + FormatNum(rb.OuterPerimeter, "###0.#") + "> " +
            FormatNum(st.RequiredPerimeter, "###0.#") + " cm");
    for (const bool x : {true, false}) {
        const double g = x ? v.GammaX : v.GammaY, beta = x ? v.BetaX : v.BetaY;
        // The strength along the outer perimeter of the reinforcement, with the same factors the
        // text then spells out, so a change here needs the same change in t. With g = 0.8, Fctd =
        // 10, a perimeter of 400 and d = 20 it is 64; Aci multiplies beta in as well.
        double vp = g * st.Fctd * rb.OuterPerimeter * in.d / 1000;
        if (aci) vp *= beta;
        std::string t = x ? "Vpx=" : "Vpy=";
        if (aci) t += FormatNum(beta, "#0.##") + "×";
        t += FormatNum(g, "#0.##") + "×" + FormatNum(st.Fctd, "###0.#") + "×" + FormatNum(rb.OuterPerimeter, "###0.#") +
             "×" + FormatNum(in.d, "###0.#") + "/1000 =" + FormatNum(vp, "####0.##") + (x ? " > Vdx" : " > Vdy");
        add(x ? 15 : 16, 15, t);
    }
    return out;
}

std::string PunchingTableCaption() { return LangText("ZIMBALAMA TABLOSU", "PUNCHING TABLE   "); }

// Three lines of head, one line a combination, the closing border and up to three lines of notes.
// The field widths given to FieldNum, with the two characters of the marks, must add up to the
// widths drawn in the borders.
std::vector<std::string> PunchingTableLines(const ColumnPunchingState& st) {
    std::vector<std::string> out;
    if (!st.Checked) return out;
    out.push_back("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄ¿");
    out.push_back(LangText("¡  Kombinasyon  ¡  Mdx  ¡   Vdx  ¡   Vpx   ¡  Mdy  ¡   Vdy  ¡   Vpy   ¡  Íx  ¡  Íy  ¡",
                           "¡  Combination  ¡  Mdx  ¡   Vdx  ¡   Vpx   ¡  Mdy  ¡   Vdy  ¡   Vpy   ¡  Íx  ¡  Íy  ¡"));
    out.push_back("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄ´");
    const double ff = ForceFactor();
    const engineering::PunchingSection& s = st.Section;
    std::string ruleX, ruleY;
    for (const engineering::PunchingRow& r : st.Rows) {
        const RowValues v = TableRow(st, r);
        // A row is marked as exceeded only when the force is greater than the strength, the same
        // limit as on the sheet.
        const std::string markX = v.vdx > v.vpx ? " ñ" : " ò", markY = v.vdy > v.vpy ? " ñ" : " ò";
        out.push_back("¡" + RowLabel(st, r) + "¡" + FieldNum(v.mx * ff, 7, 2) + "¡" + FieldNum(v.vdx * ff, 8, 2) + "¡" +
                      FieldNum(v.vpx * ff, 7, 2) + markX + "¡" + FieldNum(v.my * ff, 7, 2) + "¡" +
                      FieldNum(v.vdy * ff, 8, 2) + "¡" + FieldNum(v.vpy * ff, 7, 2) + markY + "¡" +
                      FieldNum(v.gx, 6, 3) + "¡" + FieldNum(v.gy, 6, 3) + "¡");
        // A combination without a downward force still has its line but does not call for a rule.
        // The rules depend on the section alone, so one loaded row is enough to set them, and with
        // none they are left out below.
        if (r.Vd <= 0) continue;
        if (s.NodeKind <= 1) {  // kinds 0 and 1: a rectangle
            ruleX = s.B2 > 0 && s.B1 / s.B2 > 1.42 ? "B2>0.7 B1 -> Íx=1/(1+n·e·Up·d/Wm)"
                                                   : "B2<0.7 B1 -> Íx=1/(1+1.5·(ex+ey)/(bx·by)½)";
            ruleY = s.B1 > 0 && s.B2 / s.B1 > 1.42 ? "B2>0.7 B1 -> Íy=1/(1+n·e·Up·d/Wm)"
                                                   : "B2<0.7 B1 -> Íy=1/(1+1.5·(ex+ey)/(bx·by)½)";
        } else if (s.NodeKind == 2) {
            ruleX = "Íx=1/(1+2·e/(d+do))";
        }
    }
    out.push_back("ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÙ");
    if (!ruleX.empty()) out.push_back(ruleX);
    if (!ruleY.empty()) out.push_back(ruleY);
    // D is stored in single precision: its text is the single's.
    if (st.D > 0)
        out.push_back(LangText("Deprem tesirleri, D=" + common::StrDot(static_cast<float>(st.D)) + " ile çarpılmaktadır.",
                               "Seismic effects are multiplied by D=" + common::StrDot(static_cast<float>(st.D))));
    return out;
}

namespace {

// The largest scale at which the column with its slab margins fits in both directions, with 30
// kept free at the left, 300 at the top for the texts, and 275 at the right for the sketch beside
// a note. A picture 1030 wide and 1100 high, without a note, and 200 cm to show each way gives 5
// and 4, so 4 is taken.
PunchingSketchFrame Frame(const ColumnPunchingState& st, const gui::Picture& pic) {
    const std::array<double, 5>& margin = st.Margin;
    double W = pic.ScaleWidth() - 30 - (st.Note ? 275 : 0), H = pic.ScaleHeight() - 300;
    // An extent of zero gets a huge scale, so that the other direction decides.
    const double kx = st.XMax != st.XMin ? W / (st.XMax - st.XMin + margin[2] + margin[4] + 10) : 100000;
    const double ky = st.YMax != st.YMin ? H / (st.YMax - st.YMin + margin[3] + margin[1] + 10) : 100000;
    PunchingSketchFrame f;
    // Keeps the scale positive when the picture is smaller than the space reserved in it.
    f.scale = std::max(std::min(kx, ky), 0.01);
    // Brings the left edge with its margin, XMin - Margin[4], to 30, and in the next line the edge
    // YMin - Margin[1] to 300.
    f.x0 = (margin[4] - st.XMin) * f.scale + 30;
    f.y0 = (margin[1] - st.YMin) * f.scale + 300;
    return f;
}

void DrawOutline(gui::Picture& pic, const PunchingSketchFrame& f, const std::vector<double>& xs, const std::vector<double>& ys,
                 gui::Color fill, gui::Color border) {
    if (xs.size() < 3) return;
    std::vector<gui::PointApi> pts;
    // Starts at the second point: a closed outline ends on its first point again, so no corner is
    // lost. The y values are read by the index of the x values and must be as many.
    for (std::size_t i = 1; i < xs.size(); ++i)
        pts.push_back({static_cast<std::int32_t>(std::lround(f.X(xs[i]))), static_cast<std::int32_t>(std::lround(f.Y(ys[i])))});
    pic.SetFillStyle(0);
    pic.SetFillColor(fill);
    pic.SetForeColor(border);
    pic.Polygon(pts.data(), static_cast<int>(pts.size()));
    pic.SetFillStyle(1);
}

}  // namespace

double ColumnPunchingPictureScale() {
    // 340 is the height at which PaintNotePicture places the sketch, and a sketch in full size is
    // given 550 below it: an area of 615 leaves 275 and gives 0.5. Under 340 the result is
    // negative and nothing is painted.
    const double room = SheetHost.DrawAreaHeight - 340.0;
    return room >= 550 ? 1 : room / 550;
}

namespace {

// Within a run the checks' start and note (a clear picture, the sketch
// beside the note, the note) are put on the picture when the next check
// starts or the run ends, and only when they differ from what the picture
// already holds: the same pixels as clearing and drawing every time.
struct NoteDrawing {
    bool Picture = false;
    double Scale = 0;
    bool Note = false;
    std::string Text;
    bool operator==(const NoteDrawing&) const = default;
};

struct PictureRunState {
    bool Run = false;
    bool Pending = false;           // a check has started and not been put on the picture
    NoteDrawing Wanted;             // what that check draws
    gui::Picture* Shown = nullptr;  // the picture whose content is known
    NoteDrawing Holds;              // and what it holds
};
PictureRunState PictureRun;

void PaintNotePicture(gui::Picture& pic, double k) {
    const QImage& art = DetailPicture("Picture1", 17);
    const double w = art.width() * k, h = art.height() * k;
    // A plan too low for the sketch leaves it out rather than mirroring it.
    if (w <= 0 || h <= 0) return;
    pic.PaintPicture(art, SheetHost.DrawAreaWidth - 275.0, 340, w, h);
}

void WriteNote(gui::Picture& pic, const std::string& text) {
    pic.SetForeColor(gui::QBColor(14));
    TextOutFont(text, 5, 4, 0);
}

// Puts the recorded drawing on the picture, or does nothing when the picture already holds the
// same one. Pending is dropped first, so without a current picture the drawing is discarded and
// not kept for later.
void FlushRunPicture() {
    PictureRunState& r = PictureRun;
    if (!r.Pending) return;
    r.Pending = false;
    gui::Picture* pic = CurrentResultPicture();
    if (pic == nullptr) return;
    if (pic == r.Shown && r.Holds == r.Wanted) return;
    pic->Cls();
    pic->SetForeColor(gui::QBColor(14));
    if (r.Wanted.Picture) PaintNotePicture(*pic, r.Wanted.Scale);
    if (r.Wanted.Note) WriteNote(*pic, r.Wanted.Text);
    // Remembered only after painting; the pointer serves for comparison and is not used to reach
    // the picture.
    r.Shown = pic;
    r.Holds = r.Wanted;
}

}  // namespace

PunchingPictureRunScope::PunchingPictureRunScope() { PictureRun = PictureRunState{}, PictureRun.Run = true; }

PunchingPictureRunScope::~PunchingPictureRunScope() {
    // Without this the drawing of the run's last check would be lost, as no further clear follows
    // it.
    FlushRunPicture();
    PictureRun = PictureRunState{};
}

void ClearColumnPunchingPicture() {
    if (PictureRun.Run) {
        // The drawing of the check before must go out before Wanted is emptied for the new one.
        FlushRunPicture();
        PictureRun.Pending = true;
        PictureRun.Wanted = NoteDrawing{};
        return;
    }
    gui::Picture* pic = CurrentResultPicture();
    if (pic == nullptr) return;
    pic->Cls();
    pic->SetForeColor(gui::QBColor(14));
}

void PaintColumnPunchingNotePicture(double k) {
    // Within a run nothing is pending only before the first clear or after a sheet. Shown is null
    // at both times, so painting directly below cannot make Holds wrong.
    if (PictureRun.Run && PictureRun.Pending) {
        PictureRun.Wanted.Picture = true;
        PictureRun.Wanted.Scale = k;
        return;
    }
    gui::Picture* pic = CurrentResultPicture();
    if (pic != nullptr) PaintNotePicture(*pic, k);
}

void DrawColumnPunchingNoteOnly(const ColumnPunchingState& st) {
    if (!st.NoteShown) return;
    if (PictureRun.Run && PictureRun.Pending) {
        PictureRun.Wanted.Note = true;
        PictureRun.Wanted.Text = st.NoteText;
        return;
    }
    gui::Picture* pic = CurrentResultPicture();
    if (pic != nullptr) WriteNote(*pic, st.NoteText);
}

void DrawColumnPunchingSheetView(const ColumnPunchingState& st) {
    // Within a run the sheet goes onto what the check has drawn so far; the
    // picture's content is then no longer known.
    FlushRunPicture();
    PictureRun.Shown = nullptr;
    gui::Picture* pic = CurrentResultPicture();
    if (pic != nullptr) {
        PrintOnPicture(ColumnPunchingTitle(st));
        pic->SetForeColor(gui::QBColor(14));
        if (st.Note) TextOutFont(st.NoteText, (SheetHost.DrawAreaWidth - 475) / 8.0, 21.25, 0);
        const PunchingSketchFrame f = Frame(st, *pic);
        // Painted from the largest to the smallest, as each filled outline covers part of the one
        // before; the column under its head comes last.
        DrawOutline(*pic, f, st.OffsetX, st.OffsetY, gui::RGB(0, 0, 160), gui::RGB(0, 0, 128));
        DrawOutline(*pic, f, st.CutX, st.CutY, gui::RGB(0, 128, 160), gui::RGB(0, 160, 240));
        DrawOutline(*pic, f, st.OutlineX, st.OutlineY, gui::QBColor(7), gui::QBColor(15));
        if (st.HeadFlag) DrawOutline(*pic, f, st.RealOutlineX, st.RealOutlineY, gui::QBColor(7), gui::QBColor(15));
        pic->SetDrawWidth(2);
        for (const engineering::CriticalSegment& g : st.Segments) {
            pic->Line(f.X(g.X1), f.Y(g.Y1), f.X(g.X2), f.Y(g.Y2), gui::QBColor(14));
            double phi = common::VectorAngle(f.X(g.X1), f.X(g.X2), f.Y(g.Y1), f.Y(g.Y2)) * 57.2957795130823;
            // Turns the direction by half a circle where needed, so the label is shifted to the
            // same side whichever end the segment starts from. An angle of 135 becomes 315, and
            // the shift is then about 5.4 in x and -3.4 in y.
            if (phi > 90 && phi <= 180) phi += 180;
            else if (phi > 180 && phi < 315) phi -= 180;
            const double r = phi / 57.2957795130823;
            const double mx = (f.X(g.X1) + f.X(g.X2)) / 2 + 2 * std::cos(r) + 4;
            const double my = (f.Y(g.Y1) + f.Y(g.Y2)) / 2 + 2 * std::sin(r) - 2;
            // The segment's length is taken from its own coordinates, not from the scaled ones,
            // and rounded to whole centimetres.
            DrawSmallText(common::StrDot(std::nearbyint(std::hypot(g.X2 - g.X1, g.Y2 - g.Y1))), mx, my, 15);
        }
        pic->SetDrawWidth(1);
        // The local axes from the outline's centroid.
        const double cx = f.X(st.OutlineCx), cy = f.Y(st.OutlineCy);
        const gui::Color red = gui::QBColor(12);
        pic->Line(cx, cy, cx + 200, cy, red);
        pic->Line(cx + 200, cy, cx + 195, cy - 2, red);
        pic->Line(cx + 200, cy, cx + 195, cy + 2, red);
        pic->Line(cx, cy, cx, cy + 200, red);
        pic->Line(cx, cy + 200, cx - 2, cy + 195, red);
        pic->Line(cx, cy + 200, cx + 2, cy + 195, red);
        DrawPunchingRebarSketch(PunchingRebarStrokes(st, f));
        std::int32_t font = 0;
        for (const PunchingSheetText& t : ColumnPunchingSheetTexts(st)) {
            pic->SetForeColor(gui::QBColor(t.Colour));
            font = t.Font;
            if (t.Number) DrawNumberText(t.Value, t.Column, t.Row, 7, 2);
            else TextOutFont(t.Text, t.Column, t.Row, font);
        }
    }
    // The table goes to the main window's list even when there was no picture to draw on.
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    common::ZovList& list = w->ZovList1;
    list.SetCaption(PunchingTableCaption());
    const bool small = MainState.ScreenWidthPx < 1101;
    list.SetFontSize(small ? 10 : 11);
    ZovListLines lines(list);
    lines.Clear();
    const std::vector<std::string> rows = PunchingTableLines(st);
    for (const std::string& r : rows) lines.AddItem(common::ToLocaleText(r));
    const double k = SheetHost.ScreenScale;
    const double width = small ? k * 705 + 20 : k * 770 + 20;
    double height = small ? k * 300 + 450 : k * 310 + 450;
    // No higher than the lines need: 21 lines ask for 10 + 17.5 · 21 = 377.5, less than the 760 a
    // wide screen allows at scale 1.
    height = std::min(height, 10 + 17.5 * static_cast<double>(rows.size()));
    // Keeps the list's right edge on that of SCR, whatever its width.
    list.Move(w->SCR.Left() + w->SCR.Width() - width, w->SCR.Top(), width, height);
    list.SetVisible(true);
    lines.Finish();
}

}  // namespace virmon
