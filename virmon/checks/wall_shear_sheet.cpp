// What the shear-wall shear check writes on the current result picture: the
// background picture, the check lines of the two directions with the
// design-shear note, the lines of the working joint and the shear areas.

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Does nothing when there is no current result picture. The colour stays set for every later Text
// call, so each block sets its own before it writes.
void Colour(std::int32_t c) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(c));
}

// Column and row are text positions on the sheet, not pixels; the picture calls in the background
// part use their own coordinates.
void Text(const std::string& text, double column, double row, std::int32_t style) { TextOutFont(text, column, row, style); }

// A force with the force unit.
std::string F(double v) { return FieldNum(model::Options.ForceUnitFactor * v, 10, 3) + model::Options.ForceUnitText; }

// Picks only the label of the upper shear limit; the limit's value comes ready from WallShear.
bool Code2018() {
    const std::int32_t c = common::Materials.SeismicCodeIndex;
    return c == 6 || c == 8 || c == 9;
}

}  // namespace

// Order matters here: the picture goes down first, then for design code 3 a filled box hides part
// of it, and the replacement formula is written over the box. On screens 980 pixels wide or less
// nothing is painted, the formula included.
void DrawWallShearBackground() {
    if (MainState.ScreenWidthPx <= 980) return;
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->PaintPicture(DetailPicture("Picture1", 5), 10, 320);
    if (common::Materials.DesignCodeIndex == 3) {
        p->Line(380, 480, 570, 500, gui::QBColor(0), gui::BoxMode::Filled);
        Colour(15);
        Text("Vr= â×Ac×[0.17×ûfc+ï×fyt]", 50, 31.4, 2);
    }
}

// Computes no shear or capacity: it prints what WallShear holds, so the check must have filled
// that state for the same member. The unit factor is applied only while printing, and the
// comparisons use the unscaled values.
void DrawWallShearLines() {
    const WallShearState& w = WallShear;
    const double u = model::Options.ForceUnitFactor;
    const std::string& unit = model::Options.ForceUnitText;
    const bool aci = common::Materials.DesignCodeIndex == 3;
    Colour(10);
    Text(LangText("X YONU KONTROLU", "X DIR CHECK"), 4, 3, 1);
    Text(LangText("Y YONU KONTROLU", "Y DIR CHECK"), 45, 3, 1);
    Colour(11);
    // One row per direction, so both columns of the sheet run through the same code. The column
    // also tells the directions apart further down, where anything beyond 4 counts as Y.
    struct Direction {
        double column;
        const char *d, *r, *h;
        double Vd, Vr, Vmax, Hk;
        const char* rh2018;
    } dirs[2] = {{4, "Vdx", "Vrx", "Hkx", w.VdX, w.VrX, w.X.Vmax, w.Hkx, "Vrh=0.85×Ac×ûfck="},
                 {45, "Vdy", "Vry", "Hky", w.VdY, w.VrY, w.Y.Vmax, w.Hky, "Vrc=0.85×Ac×ûfck="}};
    for (const Direction& d : dirs) {
        const std::string D = d.d, R = d.r;
        Text(D + "=" + FormatNum(u * d.Vd, "#####.##") + unit + "    " + d.h + "=" + FormatNum(d.Hk, "###0.00#") + "m",
             d.column, 4, 0);
        // These two lines scale by u themselves; the other branch leaves that to F, which also
        // appends the unit. Passing an already scaled value to F would apply the factor twice.
        if (aci) {
            Text(R + " =â×Ac×[0.17×ûfc+ï×fyt]= " + FormatNum(u * d.Vr, "####0.0##") + unit, d.column, 5, 2);
            Text("Vrh =2.2×ûfc×Ac = " + FormatNum(u * d.Vmax, "####0.0##") + unit, d.column, 6, 2);
        } else {
            Text(R + " = Ach (0.65  fctd + rsh fyd) = " + F(d.Vr), d.column, 5, 0);
            Text((Code2018() ? std::string(d.rh2018) : std::string("Vrh = 0.22 fcd Ach = ")) + F(d.Vmax), d.column, 6, 2);
        }
        // Equality prints as ">" and also fails the verdict below, so the lines agree: with Vd =
        // Vr = 500 the sheet shows "Vdx > Vrx" and the section is reported as insufficient.
        Text(D + (d.Vd >= d.Vr ? " > " : " < ") + R, d.column, 7, 0);
        Text(D + (d.Vd >= d.Vmax ? " > Vrh" : " < Vrh"), d.column, 8, 0);
        // Both limits must hold strictly. Enough web steel does not rescue a wall whose shear
        // reaches Vmax, since that limit is tested separately.
        const bool ok = d.Vd < d.Vmax && d.Vr > d.Vd;
        const bool y = d.column > 4;
        Text(ok ? LangText("KESIT YETERLI", "SIZE Ok.") : LangText("KESIT YETERSIZ", y ? "INCREASE SIZE " : "INCREASE SIZE"),
             y ? 50 : 4, 9, 0);
    }

    // The design-shear note.
    if (ColumnRun.WallShearFactorOption * w.Slender != 1) {
        // With Slender at 1 the product is 1 only if the option is 1 too, and then the
        // amplified-shear formula is shown. Option 0 with Slender 1 gives 0, so the note reads
        // "Hw/Lw>2" instead.
        Colour(11);
        Text(w.Slender == 1 ? "Hw/Lw>2" : "Hw/Lw<2", 21, 8, 1);
    } else {
        Colour(14);
        Text("Ve=ßv × (Mp/Md) × Vd", 21, 8, 1);
    }
    // A single note serves both directions, even if only one of them is marked as basement.
    if (w.BasementX || w.BasementY)
        Text(LangText("Bodrum kat: Rb=", "Base story: Rb=") + common::StrDot(model::Options.Option29_10Rest) + ", Ve=Vd", 21, 9, 0);
    // The wall direction is read from work buffer 0 at drawing time, not from WallShear, so that
    // buffer must still hold the record of the member being drawn.
    if (w.AswP > 0 && model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::WallDirection) != 0)
        Text("Asw > AswP=" + FormatNum(w.AswP, "###0.00") + " cm²", 30, 10, 0);
}

// The member index supplies only the number in the heading; all values come from WallJoint, which
// must already hold the results for that same member.
void DrawWorkingJointLines(std::int32_t member) {
    const JointFrictionValues& v = WallJoint;
    const bool code2018 = common::Materials.SeismicCodeIndex == 6;
    Colour(12);
    Text(common::ElementLetter("S") + common::StrDot(model::Model.ColumnTable[member].Number) +
             LangText(" PERDESI İŞ DERZİ SÜRTÜNME KESMESİ KONTROLU", " SWALL WORKING JOINT FRICTION SHEAR CHECK"),
         4, 12, 1);
    Colour(10);
    Text(LangText("X YONU KONTROLU", "X DIR CHECK    "), 4, 13, 1);
    Text(LangText("Y YONU KONTROLU", "Y DIR CHECK    "), 45, 13, 1);
    Colour(11);
    Text("Vfdx = " + F(v.VfdX), 4, 14, 0);
    Text("Vfdy = " + F(v.VfdY), 45, 14, 0);
    // Under the other codes the axial forces take row 15 and push the friction coefficient to row
    // 16. Code index 6 skips them, puts the coefficient on row 15 and uses row 16 for the uncapped
    // capacity. Both layouts therefore meet again at row 17.
    if (!code2018) {
        Text("Nx = Ng - Nex = " + F(v.Nx), 4, 15, 0);
        Text("Ny = Ng - Ney = " + F(v.Ny), 45, 15, 0);
    }
    // The narrowing to float decides the boundary case. A double 1.1 is slightly below 1.1f and
    // would be labelled as the rough surface; after the cast it equals 1.1f and falls into the
    // special roughness class.
    const float mu = static_cast<float>(v.Mu);
    const std::string surface = mu < 0.9f   ? LangText(" (puruzlendirmemis yuzey)", " (smooth surface)")
                                : mu < 1.1f ? LangText(" (puruzlendirmis yuzey >5mm)", " (rought surface >5mm)")
                                            : LangText(" (ozel puruzlendirme)", " (special roughness)");
    const double muRow = code2018 ? 15 : 16;
    Text("µ =" + rt::Str(v.Mu) + surface, 4, muRow, 0);
    Text("µ =" + rt::Str(v.Mu) + surface, 45, muRow, 0);
    if (!code2018) {
        // The friction term is left out of the label when the axial force is zero or negative.
        // Only the text changes; VrX is printed as stored.
        Text(std::string(v.Nx > 0 ? "Vrx = µ Nx + fyd Asd = " : "Vrx = fyd Asd = ") + F(v.VrX), 4, 17, 0);
        Text(std::string(v.Ny > 0 ? "Vry = µ Ny + fyd Asd = " : "Vry = fyd Asd = ") + F(v.VrY), 45, 17, 0);
    } else {
        // Row 16 shows the capacity before the cap and row 17 the cap, which is the same Vcap for
        // both directions. The verdict on row 18 compares with VrX and VrY, not with these printed
        // lines.
        Text("Vrx = (fctd×Ac + µ×As×fyd) = " + F(v.VrBeforeX), 4, 16, 0);
        Text("Vrx = min[0.2 fck Ac, (3.3+0.08 fck) Ac)] = " + F(v.Vcap), 4, 17, 0);
        Text("Vry = (fctd×Ac + µ×As×fyd) = " + F(v.VrBeforeY), 45, 16, 0);
        Text("Vry = min[0.2 fck Ac, (3.3+0.08 fck) Ac)] = " + F(v.Vcap), 45, 17, 0);
    }
    // A demand equal to the capacity counts as insufficient, as in the web shear lines.
    Text(v.VfdX >= v.VrX ? LangText("Vfdx > Vrx  YETERSIZ!!", "Vfdx > Vrx  INSUFFICIENT!") : "Vfdx < Vrx   Ok.", 4, 18, 0);
    Text(v.VfdY >= v.VrY ? LangText("Vfdy > Vry  YETERSIZ!!", "Vfdy > Vry  INSUFFICIENT!") : "Vfdy < Vry   Ok.", 45, 18, 0);
}

// The areas are printed in cm² without the force unit factor. Of the sheet's parts only this one
// refreshes EKR[1], after its own text, and it skips that when there is no main window.
void DrawWallShearAreas() {
    const WallShearState& w = WallShear;
    Colour(15);
    Text(LangText("Kayma alanı:", "Shear Area:"), 55, 24, 0);
    Text("AchX = " + FieldNum(w.AchX, 10, 1) + " cm²", 55, 25, 0);
    Text("AchY = " + FieldNum(w.AchY, 10, 1) + " cm²", 55, 26, 0);
    if (ZovMain* main = MainWindow()) main->EKR[1].Refresh();
}

}  // namespace virmon
