// The sketch of a joint in one plan direction with the forces of the joint
// shear check, and the formula captions of the active seismic code beside
// it; the check writes its numbers behind the captions.

#include <cmath>
#include <string>

#include "common/helpers/materials_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// An empty label stands for a side without a beam. The column lies between x0 + 50 and x0 + 100
// and the beams between y0 + 50 and y0 + 100. Text rows count from rowBase, so outside Eurocode
// the first caption stands in row 4 for X and row 18 for Y. The member above is read from
// WorkBuffers.Vertical[0], which must already hold the record of the column being drawn.
void DrawJointShearSketch(std::int32_t rowBase, double x0, double y0, const std::string& leftLabel,
                          const std::string& rightLabel) {
    if (leftLabel.empty() && rightLabel.empty()) return;
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const double R = rowBase;
    const double xa = x0 + 50, xb = x0 + 100;
    double ya = y0;
    const double yb = y0 + 50, yc = y0 + 100, yd = y0 + 150;
    // A missing beam moves its end onto the column face, so its two edge lines get no length; the
    // open face is closed further down.
    const double xL = leftLabel.empty() ? xa : x0;
    const double xR = rightLabel.empty() ? xb : xb + 50;
    const gui::Color c14 = gui::QBColor(14);
    // With no member above, ya drops to yb: the two upper column lines shrink to points and one
    // line closes the joint at its top.
    if (model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::MemberAbove) == 0) {
        ya = yb;
        p->Line(xa, yb, xb, yb, c14);
    }
    p->Line(xa, ya, xa, yb, c14);
    p->Line(xb, ya, xb, yb, c14);
    p->Line(xL, yb, xa, yb, c14);
    p->Line(xL, yc, xa, yc, c14);
    p->Line(xb, yb, xR, yb, c14);
    p->Line(xb, yc, xR, yc, c14);
    p->Line(xa, yc, xa, yd, c14);
    p->Line(xb, yc, xb, yd, c14);
    if (leftLabel.empty()) p->Line(xa, yb, xa, yc, c14);
    if (rightLabel.empty()) p->Line(xb, yb, xb, yc, c14);
    p->Line(xL + 7, yb + 5, xR - 7, yb + 7, gui::QBColor(12), gui::BoxMode::Filled);
    p->Line(xL + 7, yc - 5, xR - 7, yc - 7, gui::QBColor(6), gui::BoxMode::Filled);

    double tx = 0, ty = 0, cx = 0, cy = 0;
    gui::PointApi pts[7];
    // The seventh point repeats the first to close the shape. From (xa + 1, yb + 1) with s = 1 the
    // far corner is (xa + 50, yb + 50); s = -1 mirrors the shape for a start at the right corner.
    auto strut = [&](double px, double py, int s) {
        const int X = static_cast<int>(std::lround(px)), Y = static_cast<int>(std::lround(py));
        const int d[7][2] = {{0, 0}, {0, 14}, {35 * s, 49}, {49 * s, 49}, {49 * s, 35}, {14 * s, 0}, {0, 0}};
        for (int k = 0; k < 7; ++k) pts[k] = gui::PointApi{X + d[k][0], Y + d[k][1]};
        p->SetFillStyle(0);
        p->SetFillColor(gui::QBColor(8));
        p->SetForeColor(gui::QBColor(7));
        p->Polygon(pts, 7);
    };
    // The forces are drawn on the right whenever there is a right beam, so a joint with beams on
    // both sides shows them there alone.
    if (rightLabel.empty()) {
        p->Line(xa - 2, yc - 20, xa - 10, yc - 1, gui::QBColor(9), gui::BoxMode::Filled);
        DrawArrowWithText("", xL - 50, yb + 6, xL, yb + 6, 10);
        DrawArrowWithText("", xa - 55, yc - 10, xa - 5, yc - 10, 10);
        strut(xb - 1, yb + 1, -1);
        DrawArrowWithText("", xb - 2, yb + 2, xa + 2, yc - 2, 11);
        DrawArrowWithText("", xa + 2, yc - 2, xb - 2, yb + 2, 11);
        tx = xL - 80;
        ty = yb - 3;
        cx = xL - 80;
        cy = yc - 20;
    } else {
        p->Line(xb + 2, yc - 20, xb + 10, yc - 1, gui::QBColor(9), gui::BoxMode::Filled);
        DrawArrowWithText("", xR, yb + 6, xR + 50, yb + 6, 10);
        DrawArrowWithText("", xb + 55, yc - 10, xb + 5, yc - 10, 10);
        strut(xa + 1, yb + 1, 1);
        DrawArrowWithText("", xa + 2, yb + 2, xb - 2, yc - 2, 11);
        DrawArrowWithText("", xb - 2, yc - 2, xa + 2, yb + 2, 11);
        tx = xR + 10;
        ty = yb - 3;
        cx = xR - 30;
        cy = yc - 20;
    }
    // The strut leaves its fill style and colours on the picture, so they are set anew before the
    // texts.
    p->SetFillStyle(1);
    p->SetDrawStyle(0);
    p->SetFillColor(gui::QBColor(0));
    p->SetForeColor(gui::QBColor(0));

    // The bar forces: each beam's own yield strength or fyk.
    const bool own = JointShear.Options.BeamYieldOption >= 2;
    // With BeamYieldOption 2 and both labels given, the caption reads 1.25 (fy1 As1+ fy2 As2);
    // with option 0 and one label it reads 1.25 fyk As1.
    const bool both = !leftLabel.empty() && !rightLabel.empty();
    const std::string c = own ? (both ? "1.25 (fy1 As1+ fy2 As2)" : "1.25 fy1 As1")
                              : (both ? "1.25 fyk (As1+As2)" : "1.25 fyk As1");
    DrawSmallText("T=" + c, tx, ty, 15);
    DrawSmallText("D=" + c, cx, cy, 15);

    // The captions of the code.
    p->SetForeColor(gui::QBColor(11));
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    const bool assessed = model::ExistingJointAssessment(model::Model) == 1;
    if (code != 2) {
        // An index not named here, 6 among them, falls through to the TBDY 2018 label.
        const char* label = code == 3   ? "(UBC97)"
                            : code == 1 ? "(TDY 1997)"
                            : code == 5 ? "(TDY 2007)"
                            : code == 7 ? "(IRAN 2018)"
                            : code == 8 ? "(IBC 2015)"
                            : code == 9 ? "(ASCE7)"
                                        : "(TBDY 2018)";
        TextOutFont(label, 27, R + 4, 0);
        const bool sds = code == 6 || code == 8 || code == 9;
        // The literal is split after \xfb because a hex escape takes in the hex digits that follow
        // it, and the f of fck is one. The Eurocode captions are split before fcd and bj for the
        // same reason.
        if (sds) TextOutFont("Vmax=      bj hc \xfb" "fck=", 27, R + 5, 2);
        else if (model::Options.Value[7][1] == 3 || code == 7) TextOutFont("Vmax=      bj hc \xfb" "fc'=", 27, R + 5, 2);
        else if (assessed) TextOutFont("Vmax=              bj hc fck=", 27, R + 5, 0);
        else TextOutFont("Vmax=              bj hc fcd=", 27, R + 5, 0);
        if (own) TextOutFont(assessed ? "Ve=1.25 (fy1 As1+ fy2 As2)-Ve=" : "Ve=1.25 (fy1 As1+ fy2 As2)-Vkol=", 27, R + 6, 0);
        else TextOutFont(assessed ? "Ve=1.25 fyk (As1+As2)-Ve=" : "Ve=1.25 fyk (As1+As2)-Vkol=", 27, R + 6, 0);
    } else {
        // Rows 11 to 14 serve X and 25 to 28 serve Y, so the two directions do not overlap.
        TextOutFont("EUROCODE 1998-1-3", 27, R + 11, 0);
        TextOutFont("Vjhd=n\xb7" "fcd\xb7 (1 - vd/n)\xbd \xb7" "bj\xb7hc         =", 27, R + 12, 0);
        TextOutFont("Ve=1.2\xb7" "fyd (As1+As2) - Vc=", 27, R + 13, 0);
        TextOutFont("n=0.6\xb7 (1 - fck/2500)=", 27, R + 14, 0);
        TextOutFont("vd=Ned/(Ac\xb7" "fcd)=", 2, R + 14, 0);
    }
    DrawSmallText(leftLabel, 70, y0 + 65, 15);
    DrawSmallText(rightLabel, 240, y0 + 65, 15);
}

}  // namespace virmon
