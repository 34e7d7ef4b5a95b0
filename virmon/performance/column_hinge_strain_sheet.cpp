// The column plastic-hinge strain capacity sheet of the linear assessment:
// the two capacity diagrams of ".CAP" at the bottom, the hinge illustration
// in the bottom-right corner and the four tables (X and Y, top and bottom
// end) with one row per seismic load case.

#include "virmon/performance/column_hinge_strain_sheet.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/performance/performance_services.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::ColumnCapacityRecord;

// The point index is 10·set + i, so set 1 reads entries 10 to 19 and set 2 reads 20 to 29. The
// buffer is shared state: it must already hold the ".CAP" record of the column being drawn.
double CurveN(int set, int i) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveAxialForce(10 * set + i));
}
double CurveM(int set, int i) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveMoment(10 * set + i));
}

// The first index is the direction 1..4, with an empty row 0 so that d needs no shift; the second
// is the language.
const char* const Labels[5][2] = {
    {"", ""}, {"-X-Deprem", "-X-Seismic"}, {"+X-Deprem", "+X-Seismic"}, {"-Y-Deprem", "-Y-Seismic"}, {"+Y-Deprem", "+Y-Seismic"}};

// The header texts of ReportColumnPlasticHinge are placed to match these column positions, so the
// two must be moved together. xTable only selects the left or right table; the fields and their
// order are the same.
void WriteRow(const HingeEndResult& e, int d, double row, bool xTable) {
    const double* cols = nullptr;
    static const double xCols[9] = {3, 10, 16, 23, 30, 38, 48, 49, 59};
    static const double yCols[9] = {63, 70.7, 77, 84, 91, 99, 109, 110, 120};
    cols = xTable ? xCols : yCols;
    TextOutFont(LangText(Labels[d][0], Labels[d][1]), cols[0], row, 2);
    if (!e.Valid) {
        // Positions 6 and 8 are left out because they hold the damage codes, which stay blank for
        // an end without a result.
        for (int i : {1, 2, 3, 4, 5, 7}) TextOutFont("         -", cols[i], row, 2);
        return;
    }
    // Rotations, curvatures and strains are multiplied by 1000 to agree with the ×10³ in the
    // headings; only the depth X is printed unscaled, in cm.
    TextOutFont(FieldNum(e.ThetaP * 1000, 10, 3), cols[1], row, 2);
    TextOutFont(FieldNum(e.PhiY * 1000, 10, 3), cols[2], row, 2);
    TextOutFont(FieldNum(e.PhiT * 1000, 10, 3), cols[3], row, 2);
    TextOutFont(FieldNum(e.X, 10, 2), cols[4], row, 2);
    TextOutFont(FieldNum(e.Es * 1000, 10, 3), cols[5], row, 2);
    TextOutFont(e.SteelCode, cols[6], row, 2);
    TextOutFont(FieldNum(e.Ec * 1000, 10, 3), cols[7], row, 2);
    TextOutFont(e.ConcreteCode, cols[8], row, 2);
}

}  // namespace

void DrawHingeCapacityDiagram(gui::Picture& p, int set, double l, double t, double r, double b) {
    // Starting from 0 makes a set with only zero or negative moments end with Mref 0, which the
    // test below turns into no drawing instead of a division by zero.
    double Mref = 0;
    for (int i = 0; i <= 9; ++i)
        if (CurveM(set, i) > Mref) Mref = CurveM(set, i);
    // The range comes from set 1 even when set 2 is drawn, so that axial forces in the two panels
    // can be compared by eye.
    const double Nrange = CurveN(1, 0) - CurveN(1, 9);
    if (Mref <= 0 || Nrange == 0) return;
    // The largest moment reaches 1/1.25 of the usable width: in a panel 350 pixels wide, (350 -
    // 50) / 1.25 = 240 pixels from the axis.
    const double ky = (b - t - 70) / Nrange, kx = (r - l - 50) / Mref / 1.25;
    // This puts point 0 at t + 10 for either set. In set 1 point 9 then falls at b - 60, which
    // leaves room below for the moment labels.
    const double x0 = l + 40, y0 = t + 10 + ky * CurveN(set, 0);
    auto X = [&](int i) { return x0 + kx * CurveM(set, i); };
    auto Y = [&](int i) { return y0 - ky * CurveN(set, i); };
    auto Px = [](double v) { return static_cast<int>(std::lround(v)); };
    p.SetDrawWidth(1);
    p.SetFillColor(gui::RGB(255, 224, 224));
    p.SetForeColor(gui::QBColor(7));
    p.SetFillStyle(gui::vbFSSolid);
    for (int i = 1; i <= 9; ++i) {
        // Each strip lies between two neighbouring points and the vertical axis. The curve segment
        // and the grid line are drawn after the strip, otherwise its fill would cover them.
        const gui::PointApi q[4] = {{Px(X(i - 1)), Px(Y(i - 1))}, {Px(X(i)), Px(Y(i))}, {Px(x0), Px(Y(i))},
                                    {Px(x0), Px(Y(i - 1))}};
        p.SetForeColor(gui::QBColor(7));
        p.Polygon(q, 4);
        p.Line(X(i - 1), Y(i - 1), X(i), Y(i), gui::RGB(221, 112, 112));
        p.Line(x0, Y(i), X(i), Y(i), gui::QBColor(7));
    }
    p.Line(x0, t + 5, x0, b - 5, gui::QBColor(1));
    p.Line(x0, y0, r - 5, y0, gui::QBColor(1));
    // The fill style belongs to the picture and outlives this function, so it is put back to
    // transparent for whatever is drawn on p next.
    p.SetFillStyle(gui::vbFSTransparent);
    const double F = model::Options.ForceUnitFactor;
    for (int i = 0; i <= 9; ++i) {
        DrawAngledText(FormatNum(F * CurveN(set, i), "######0.000"), l + 5, Y(i) + 2, 11, 1, 0, 0);
        DrawAngledText(FormatNum(F * CurveM(set, i), "######0.0"), X(i), b - 5, 11, 1, 90, 0);
    }
    DrawAngledText(model::Options.MomentPairText, l + 5, b - 30, 11, 1, 0, 0);
}

void ReportColumnPlasticHinge(int32_t& column) {
    gui::Picture* p = CurrentResultPicture();
    // Without a result picture or with an index outside the column table nothing is drawn, not
    // even the title.
    if (!p || !model::Model.ColumnTable.InRange(column)) return;
    std::string number = common::StrDot(static_cast<double>(model::Model.ColumnTable[column].Number));
    // A leading blank from the number conversion would otherwise separate the element letter from
    // the number.
    if (!number.empty() && number[0] == ' ') number.erase(0, 1);
    PrintOnPicture(common::ElementLetter("S") + number +
                   LangText(" KOLONU PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTESİ",
                            " COLUMN PLASTIC HINGE STRAIN CHORDS CAPACITY"));
    // This has to come before the diagrams, which read the capacity record it leaves in the shared
    // buffer, and before the evaluation, which takes its result.
    const ColumnHingeStrainSetup setup = PrepareColumnHingeStrains(column);

    const double W = SheetHost.DrawAreaWidth, H = SheetHost.DrawAreaHeight;
    p->PaintPicture(DetailPicture("Picture1", 18), W - 205, H - 400);
    double s = (W - 240) / 2;
    // The cap keeps the panel top H - s - 20 at 300 or below, clear of the tables that end at 286.
    // With W = 1000 and H = 600, s is the smaller of 380 and 280, and the panels span 10 to 290
    // and 310 to 590.
    if (H - 320 < s) s = H - 320;
    const double panels[3][2] = {{0, 0}, {10, s + 10}, {s + 30, 2 * s + 30}};
    for (int k = 1; k <= 2; ++k) {
        DrawHingeMarker(panels[k][0], H - s - 20, panels[k][1], H - 20, 15);
        if (s > 0) DrawHingeCapacityDiagram(*p, k, panels[k][0], H - s - 20, panels[k][1], H - 20);
    }
    p->SetForeColor(common::ColorCode(14));
    DrawAngledText(LangText("LINEER KAPASITE YONTEMI, KOLON KAPASITE DIYAGRAMI",
                            "LINEAR CAPACITY ANALYSIS, COLUMN CAPACITY DIAGRAM"),
                   400, H - 5, 14, 14, 0, 0);
    p->SetForeColor(common::ColorCode(14));
    TextOutFont(LangText("X yonu ust", "X dir. top"), 10, 3.3, 1);
    TextOutFont(LangText("X yonu alt", "X dir. bottom"), 10, 11.3, 1);
    TextOutFont(LangText("Y yonu ust", "Y dir. top"), 70, 3.3, 1);
    TextOutFont(LangText("Y yonu alt", "Y dir. bot."), 70, 11.3, 1);
    const double boxes[4][4] = {{5, 48, 485, 158}, {490, 48, 970, 158}, {5, 176, 485, 286}, {490, 176, 970, 286}};
    // The boxes are filled before any text is written, since a later fill would cover the
    // headings; their outlines follow after the text.
    for (const auto& b : boxes) p->Line(b[0], b[1], b[2], b[3], gui::RGB(0, 55, 111), gui::BoxMode::Filled);
    const std::string head = LangText("D.yonu      ép×10³  íy×10³ ât×10³     x    ês×10³        êc×10³",
                                      "R. dir.     ép×10³  íy×10³ ât×10³     x    ês×10³        êc×10³");
    TextOutFont(head, 3, 5, 2);
    TextOutFont(head, 3, 13, 2);
    TextOutFont(head, 63, 5, 2);
    TextOutFont(head, 63, 13, 2);
    TextOutFont("(1/m)     cm", 27, 5.7, 2);
    TextOutFont("(1/m)     cm", 27, 13.7, 2);
    const gui::Color rule = gui::RGB(0, 118, 157);
    for (const auto& b : boxes) p->Line(b[0], b[1], b[2], b[3], rule, gui::BoxMode::Box);
    p->Line(5, 88, 485, 88, rule);
    p->Line(490, 88, 970, 88, rule);
    p->Line(5, 216, 485, 216, rule);
    p->Line(490, 216, 970, 216, rule);
    // The right-hand boxes are the left-hand ones moved by 485 pixels, so one list of offsets
    // serves all four tables.
    for (double o : {0.0, 485.0})
        for (double dx : {85.0, 145.0, 195.0, 250.0, 305.0, 395.0}) {
            p->Line(o + dx, 48, o + dx, 158, rule);
            p->Line(o + dx, 176, o + dx, 286, rule);
        }

    const std::array<HingeDirectionResult, 5> rows = EvaluateColumnHingeStrains(setup);
    for (int d = 1; d <= 4; ++d) {
        const HingeDirectionResult& r = rows[static_cast<std::size_t>(d)];
        // Top ends go to rows 7 to 10 and bottom ends to rows 15 to 18, so every direction appears
        // once in each of the four tables.
        WriteRow(r.Ends[0], d, d + 6, true);
        WriteRow(r.Ends[1], d, d + 14, true);
        WriteRow(r.Ends[2], d, d + 6, false);
        WriteRow(r.Ends[3], d, d + 14, false);
    }
}

}  // namespace virmon
