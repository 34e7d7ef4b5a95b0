// The sheet of the joint shear check: the background picture of a joint and
// its animation, the sketches and values of the two directions, the
// verdicts, the table of the beam groups, the notes and the yield check of
// the beam bars.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Does nothing when there is no result picture. The text calls below pass no colour of their own,
// so the order of Colour and the output after it matters.
void Colour(int c) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(c));
}

// Index 2 switches the sheet to a second row layout. The limit and shear values move from rows R+5
// and R+6 to R+12 and R+13, and Nu and Eta are printed as well.
bool Euro() { return common::Materials.SeismicCodeIndex == 2; }

// Direction 1 has its own level; any other value of dir falls through to the second setting.
// Callers add 0.5 before comparing.
double BasementLevel(int dir) { return dir == 1 ? model::Model.SeismicLoadLevel : model::Model.Setting7_6; }

// The names of the governing group's beams on one side of the joint.
std::string SideNames(const JointShearWork& w, int g, double lo, double hi, bool wrap) {
    std::string s;
    // Group 0 stands for "no governing group" in this direction, so the sketch gets an empty
    // label.
    if (g == 0) return s;
    for (int m : w.Groups[static_cast<std::size_t>(g)].Members) {
        const JointShearBeam& b = w.Beams[static_cast<std::size_t>(m)];
        // Sectors are open at lo and closed at hi, and wrap takes the sector that crosses zero.
        // With the limits used below, a beam at exactly 45 counts as X right, at 135 as Y, at 225
        // as X left and at 315 as Y, so no beam is named on two sides.
        const bool in = wrap ? (b.Theta <= lo || b.Theta > hi) : (b.Theta > lo && b.Theta <= hi);
        if (!in) continue;
        if (!s.empty()) s += " + ";
        s += common::ElementLetter("K") + rt::Str(model::Model.BeamTable[b.Beam].Number);
    }
    return s;
}

}  // namespace

// The argument is an index into BeamTable, not the printed beam number, and it is not range
// checked here.
std::string JointBeamName(std::int32_t beam) {
    return common::ElementLetter("K") + std::to_string(model::Model.BeamTable[beam].Number);
}

// Draws the fixed background and then arms the animation. The tool windows are hidden first, even
// when the screen turns out too narrow. An early return leaves the timer and the animation state
// untouched.
void JointSheetStart(JointShearWork& w, std::int32_t checkFlags) {
    HideColumnToolWindows();
    const double option = JointShear.Options.BeamYieldOption;
    const int width = MainState.ScreenWidthPx;
    // The yield option needs a wider screen, as its table is drawn further to the right. Both
    // limits are exclusive: a width of 980 is refused for options below 2, and 1500 for the
    // others.
    if (!(option < 2 ? width > 980 : width > 1500)) return;
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->PaintPicture(DetailPicture("Picture1", w.Kind == 2 ? 10 : 9), 700, 10);
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    if (code == 6 || code == 8 || code == 3 || code == 2) {
        // The filled box blanks this patch of the background before the bj formula is written
        // there, so the box has to come first.
        p->Line(834, 370, 939, 383, gui::QBColor(0), gui::BoxMode::Filled);
        DrawSymbolText("bj=min(2.b1+h/2,2.b2+h/2,b)", 834 + (w.Kind == 2 ? 7 : 2), 378, 15, 10);
    }
    // Same position as in PaintJointPicture, so the later frames land exactly over this first one.
    p->PaintPicture(DetailPicture("ANkusat", 0), 640, 480);
    if (ZovMain* m = MainWindow()) {
        m->Timer1.SetInterval(800);
        m->Timer1.SetEnabled(true);
    }
    MainState.AnimationKind = 2;
    // The step starts at -1, which PaintJointPicture rejects, so no frame belongs to it until it
    // has been advanced into 0 to 6.
    MainEvents.AnimationStep = -1;
    MainEvents.JointAnimationPass = 0;
    MainEvents.JointCheckFlags = checkFlags;
}

// R is the first text row of a direction's block, 0 for X and 14 for Y. JointSheetValues uses the
// same two offsets, so a change here must be made there too or values and labels part.
void JointSheetDirections(const JointShearWork& w) {
    const bool euro = Euro();
    auto one = [&](const JointShearDirection& d, int R, double y0, const std::string& left, const std::string& right,
                   double hc) {
        // A direction without beams leaves its block blank.
        if (!d.HasBeams) return;
        DrawJointShearSketch(R, 100, y0, left, right);
        TextOutFont("As1+As2=" + FieldNum(d.As, 6, 1) + "cm²", 3, R + 4, 0);
        // The two layouts print different widths, BjT here and BjE further down. For Y that is row
        // 19 or row 26.
        if (!euro) TextOutFont("bj=" + FormatNum(d.BjT, "####0.#"), 3, R + 5, 0);
        TextOutFont("hc=" + rt::Str(hc), 3, R + 6, 0);
        TextOutFont(LangText("Vkol=", "Vcol=") + FieldNum(d.Vcol, 6, 1), 3, R + 11, 0);
        if (euro) TextOutFont("bj=" + FormatNum(d.BjE, "####0.#"), 3, R + 12, 0);
        // Takes effect for whatever is drawn next; this block's own text came out in the colour
        // that was current on entry.
        Colour(11);
    };
    // X takes the column side B as hc and Y takes H.
    one(w.X, 0, 50, SideNames(w, w.GX, 135, 225, false), SideNames(w, w.GX, 45, 315, true), w.B);
    one(w.Y, 14, 280, SideNames(w, w.GY, 45, 135, false), SideNames(w, w.GY, 225, 315, false), w.H);
}

// Besides drawing, this sets the Verdict of both directions, and does so even for a silent run or
// without a picture. It has to run before JointSheetTable, which reads those verdicts.
void JointSheetValues(JointShearWork& w) {
    const bool euro = Euro();
    const bool draw = !w.Silent && CurrentResultPicture() != nullptr;
    if (!euro && draw) {
        if (w.X.HasBeams) TextOutFont(FormatNum(w.X.Gamma, "#0.0#"), 32.8, 5, 0);
        if (w.Y.HasBeams) TextOutFont(FormatNum(w.Y.Gamma, "#0.0#"), 32.8, 19, 0);
    }
    auto values = [&](const JointShearDirection& d, int R) {
        if (!d.HasBeams || !draw) return;
        // Equality counts as passing: Ve equal to Vmax prints " <Vmax", in line with the verdict
        // test below.
        const std::string M = d.Ve > d.Vmax ? " >Vmax" : " <Vmax";
        if (!euro) {
            TextOutFont(FieldNum(d.Vmax, 8, 2), 60, R + 5, 0);
            TextOutFont(FieldNum(d.Ve, 8, 2) + M, 60, R + 6, 0);
            return;
        }
        TextOutFont(FieldNum(d.Vmax, 8, 2), 60, R + 12, 0);
        TextOutFont(FieldNum(d.Ve, 8, 2) + M, 60, R + 13, 0);
        TextOutFont(FieldNum(d.Nu, 5, 2), 13, R + 14, 0);
        TextOutFont(FieldNum(d.Eta, 5, 2), 40, R + 14, 0);
        // Text alone; the factor is not applied to Vmax here.
        if (!w.Interior) TextOutFont("·0.8", 45, R + 12, 0);
    };
    values(w.X, 0);
    values(w.Y, 14);
    if (draw) {
        Colour(14);
        if (!euro) TextOutFont(w.Confined ? LangText("KUSATILMIS", "CONFINED") : LangText("KUSATILMAMIS", "NOT CONFINED"), 20, 16, 0);
        if (w.X.HasBeams) TextOutFont(LangText("X yonu", "X dir."), 21, 6, 0);
        if (w.Y.HasBeams) TextOutFont(LangText("Y yonu", "Y dir."), 21, 20, 0);
    }
    // The tests run from general to specific and a later one overrides the text of an earlier one.
    // The colour doubles as the result, 12 for failed and 10 for passed, so changing a colour code
    // changes the verdict as well.
    auto verdict = [&](JointShearDirection& d, int dir, int R) {
        // A direction without beams keeps this passing value.
        d.Verdict = 1;
        if (!d.HasBeams) return;
        int colour = 12;
        std::string text = LangText("kesit yetersiz", "INCREASE SIZE ");
        if (!(d.Ve > d.Vmax)) {
            colour = 10;
            text = LangText("kesit yeterli", "size Ok.");
        }
        // The half step lets level numbers be compared as floating values. With a basement level
        // of 2 the limit is 2.5, so level 2 passes regardless of the shear and level 3 is judged
        // by it.
        if (w.VerdictLevel <= BasementLevel(dir) + 0.5) {
            colour = 10;
            text = euro ? LangText("Bodrum kat", "  Basement") : LangText("kesit yeterli", "size Ok.");
        }
        if (w.PanelEnd) {
            colour = 10;
            text = LangText("Panel başlığı", "Panel end zone");
        }
        // Applies just to a joint that is still failing; one that has passed keeps its earlier
        // text.
        if (w.Existing && w.Jacketed && colour == 12) {
            colour = 10;
            text = LangText("Mantolu kolon", "jacketed column");
        }
        if (colour == 12) d.Verdict = -1;
        if (draw) {
            Colour(colour);
            TextOutFont(text, 60, euro ? R + 14 : R + 7, 0);
        }
    };
    verdict(w.X, 1, 0);
    verdict(w.Y, 2, 14);
}

// Lists the beam groups and then writes the notes below them, so every vertical position after the
// header depends on the number of groups.
void JointSheetTable(const JointShearWork& w, int jointVerdict) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    // Entry 0 is not a real group, hence the count less one and the loop from 1.
    const int G = static_cast<int>(w.Groups.size()) - 1;
    Colour(12);
    TextOutFont(LangText("KIRIS GRUBU", "BEAM GROUP "), 4, 33, 1);
    Colour(14);
    TextOutFont(LangText("YON ", "DIR."), 4, 34, 0);
    TextOutFont(LangText("KIRISLER", "BEAMS   "), 10, 34, 0);
    TextOutFont("Bj", 27, 34, 0);
    TextOutFont("hc", 35, 34, 0);
    TextOutFont("As1+As2", 45, 34, 0);
    TextOutFont("(As1+As2)/(Bj·hc)", 62, 34, 0);
    for (int g = 1; g <= G; ++g) {
        const JointShearGroup& gr = w.Groups[static_cast<std::size_t>(g)];
        // A direction without a governing group holds 0 here, which matches no row because g
        // starts at 1.
        const bool governs = g == (gr.Dir == 1 ? w.GX : w.GY);
        const JointShearDirection& d = gr.Dir == 1 ? w.X : w.Y;
        const double row = 34 + g;
        Colour(governs ? 15 : 11);
        TextOutFont(gr.Dir == 1 ? "X" : "Y", 5, row, 0);
        std::string names;
        for (int m : gr.Members) {
            if (!names.empty()) names += "+";
            names += JointBeamName(w.Beams[static_cast<std::size_t>(m)].Beam);
        }
        TextOutFont(names, 10, row, 0);
        DrawNumberText(gr.BjT, 25, row, 5, 1);
        DrawNumberText(gr.Hc, 33, row, 5, 1);
        DrawNumberText(gr.S1, 40, row, 6, 1);
        TextOutFont(",", 47, row, 0);
        DrawNumberText(gr.S2, 48, row, 6, 1);
        const double bh = gr.BjT * gr.Hc;
        // Uses the larger of the two steel sums, not their total. With S1 = 12, S2 = 8, Bj = 30
        // and hc = 40 the ratio is 12 / 1200 = 0.01. A zero area prints 0 instead of dividing.
        DrawNumberText(bh != 0 ? std::max(gr.S1, gr.S2) / bh : 0, 62, row, 8, 5);
        // The failure mark goes to the governing group's row alone; other groups of a failing
        // direction get the ordinary mark.
        TextOutFont(governs && d.Verdict == -1 ? "ñ" : "\x8f", 74, row, 3);
        // A text row is 16 units high. Group 1 sits in row 35 and is closed at 553, and the
        // vertical lines end at the same height as the last group's line.
        p->Line(20, 16 * g + 537, 600, 16 * g + 537, gui::QBColor(8));
    }
    const gui::Color c8 = gui::QBColor(8);
    p->Line(20, 521, 600, 521, c8);
    p->Line(20, 537, 600, 537, c8);
    for (double x : {20, 60, 180, 240, 300, 450, 600}) p->Line(x, 521, x, 16 * G + 537, c8);

    // Notes.
    double r = G + 35;
    // Moves the following notes down two rows. With three groups this note is in row 38 and the
    // next starts in row 40.
    if (!w.Cantilevers.empty()) {
        std::string list;
        for (std::int32_t i : w.Cantilevers) {
            if (!list.empty()) list += ", ";
            list += "K" + std::to_string(model::Model.BeamTable[i].Number);
        }
        TextOutFont(list + LangText(" KONSOL KIRISLERI DIKKATE ALINMAMISTIR", " CANTILEVER BEAMS NOT CONSIDER"), 4, r, 0);
        r += 2;
    }
    if (jointVerdict == -1) {
        Colour(11);
        // A column with a material number in a retrofit project gets advice that rules out
        // enlarging the members; all others are offered that choice.
        if (model::Model.ColumnTable[w.Column].MaterialNumber != 0 && model::RetrofitProject(model::Model) > 0) {
            TextOutFont(LangText("KOLON BOYUTUNU ve KIRIS GENISLIGINI ARTIRAMAZSINIZ.", "YOU CANNOT INCREASE COLUMN SIZE AND BEAM WIDTH."), 4, r, 0);
            TextOutFont(LangText("BU NEDENLE YAPIDAKI PERDE ORANINI ARTIRIN.", "THEREFORE INCREASE THE RATIO OF CURTAINS IN THE STRUCTURE."), 4, r + 1, 0);
        } else {
            TextOutFont(LangText("KOLON BOYUTUNU veya KIRIS GENISLIGINI ARTIRAMAZSANIZ, ", "IF COLUMN or BEAM DON'T ENLARGEMENT, "), 4, r, 0);
            TextOutFont(LangText("YAPIDAKI PERDE ORANINI veya BETON KALITESINI ARTIRIN.", "INCREASE SHEARWALL RATIO or CONCRETE QUALITY "), 4, r + 1, 0);
        }
    }
    // Needs the level to be under the limit in both directions, since they may have different
    // basement levels.
    if (w.VerdictLevel < BasementLevel(1) + 0.5 && w.VerdictLevel < BasementLevel(2) + 0.5)
        TextOutFont(LangText(" Bodrum katlar; sınırlı sünek kat olup, kolon-kiriş kesme kontrolu yeterliliği aranmaz.",
                             " Basement story is low ductility class,  don't check beam-column connection shear."),
                    4, r, 0);
}

// Everything is placed relative to text column c0, at 8 units per column, so text and lines shift
// together. With c0 = 90 the frame runs from 694 to 1118.
void JointYieldTable(const JointShearWork& w) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const double c0 = MainState.ScreenWidthPx >= 1500 ? 130 : 90;
    const double option = JointShear.Options.BeamYieldOption;
    Colour(11);
    TextOutFont(LangText("Kiriş donatılarının akma dayanımına geçme kontrolu", "Checking the yield strength of beam reinforcements"), c0, 2, 0);
    Colour(14);
    TextOutFont("Me = |R · Meq| + |Mez|,     " + LangText("ust Md", "top Md") + " = Mg + Mq + Me,      " +
                    LangText("alt Md", "bot Md") + " = Mg - Me",
                c0, 3.5, 0);
    TextOutFont(LangText("Kiris", "Beam"), c0, 5, 0);
    TextOutFont("Md", c0 + 13, 5, 0);
    TextOutFont("As", c0 + 19, 5, 0);
    TextOutFont("T", c0 + 27, 5, 0);
    TextOutFont("fy  <=  fyk", c0 + 35, 5, 0);
    const double left = (c0 - 2) * 8 - 10, right = (c0 + 51) * 8 - 10;
    p->Line(left, 75, right, 75, gui::QBColor(8));
    double r = 6;
    // Prints one comparison, and the value after ">>" is the smaller of the two. With fyk = 420,
    // fy = 450 gives "450 > 420 >> fy=420", while fy = 300 ends in fy=300. The beam's stored
    // values are not changed.
    auto stress = [&](double fy, double fyk, double T, int type, double row, bool bottom) {
        // With option 2, beams of type 0 show fyk directly, without a comparison.
        if (option == 2 && type == 0) {
            Colour(15);
            TextOutFont("                fy=" + FieldNum(fyk, 6, 0), c0 + 31, row, 0);
            return;
        }
        // Leaves the colour alone, so this text appears in the one the caller set.
        if (bottom && T == 0) {
            TextOutFont("                fy=0", c0 + 31, row, 0);
            return;
        }
        const bool above = fy > fyk;
        Colour(above ? 15 : 10);
        const std::string fyText = bottom && fy == 0 ? "       0 " : FieldNum(fy, 6, 0);
        TextOutFont(fyText + (above ? " > " : " < ") + FieldNum(fyk, 6, 0) + " >> fy=" + FieldNum(above ? fyk : fy, 6, 0),
                    c0 + 31, row, 0);
    };
    const std::size_t n = w.Beams.size();
    // Beams are counted from 1; entry 0 is skipped. Each takes two rows, top then bottom, with its
    // name set half a row down between them.
    for (std::size_t i = 1; i < n; ++i) {
        const JointShearBeam& b = w.Beams[i];
        Colour(15);
        TextOutFont(JointBeamName(b.Beam), c0, r + 0.5, 0);
        TextOutFont(LangText("ust", "top"), c0 + 7, r, 0);
        TextOutFont(FieldNum(b.TopMd, 6, 2), c0 + 12, r, 0);
        TextOutFont(FieldNum(b.TopAs, 6, 2), c0 + 18, r, 0);
        TextOutFont(FieldNum(b.TopT, 8, 2), c0 + 25, r, 0);
        stress(b.TopFy, b.Fyk, b.TopT, b.Type, r, false);
        // Needed again because stress may have switched the colour to 10 for the top row.
        Colour(15);
        TextOutFont(LangText("alt", "bot"), c0 + 7, r + 1, 0);
        TextOutFont(FieldNum(b.BotMd, 6, 2), c0 + 12, r + 1, 0);
        TextOutFont(FieldNum(b.BotAs, 6, 2), c0 + 18, r + 1, 0);
        TextOutFont(FieldNum(b.BotT, 8, 2), c0 + 25, r + 1, 0);
        stress(b.BotFy, b.Fyk, b.BotT, b.Type, r + 1, true);
        // No separator after the last beam, where the frame's lower edge follows.
        if (i + 1 < n) p->Line(left, 16 * (r + 1) - 15 + 16, right, 16 * (r + 1) - 15 + 16, gui::QBColor(8));
        r += 2;
    }
    // After the loop r is the next free row, so this is the last one used. Two beams fill rows 6
    // to 9 and give 9; the frame, the column lines and the picture below all hang from it.
    const double rlast = r - 1;
    Colour(7);
    p->Line(left, 56, right, 16 * rlast - 18, gui::QBColor(8), gui::BoxMode::Box);
    for (double x : {40.0, 65.0, 120.0, 170.0, 232.0}) p->Line(8 * c0 + x, 56, 8 * c0 + x, 16 * rlast - 18, gui::QBColor(8));
    p->PaintPicture(DetailPicture("Picture1", 37), left, 16 * rlast - 18 + 20);
}

}  // namespace virmon
