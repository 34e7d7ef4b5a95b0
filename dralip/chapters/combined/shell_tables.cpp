/*
 * Prints the design tables of dome, conical and cylindrical shell slabs, each with its figure
 * above it. The three public print functions pass a table description to one shared routine, which
 * walks the member order list, picks the slabs of its kind on the storeys to be printed and writes
 * a row for each. Geometry and membrane forces are worked out afresh by WorkShell, while steel
 * areas and bars are read from the slab design file. Inputs must hold the load factors, unit
 * factors and code settings beforehand. Printing runs on Engine.LineY, which the routines move
 * down as they go; WorkShell touches no print state.
 */
#include "dralip/chapters/combined/shell_tables.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/shell_figures.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/shell_forces.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {

using model::Model;
using model::SlabDesignRecord;

namespace {

// The rules, the heads, the unit line and the rows share twelve columns with inner widths 6, 5, 6,
// 6, 6, 6, 7, 7, 7, 6, 6 and 26. A change of one width has to be made in all of them.
const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";
const std::string V = "¡";

// What differs between the three tables. Margin is the height in mm that, with 3 mm a row, must be
// free on the page before the table starts; Advance is the step from the top of the figure to the
// title. Picture is used in the graphic page file only.
struct Member {
    ShellKind Kind;
    int Margin;
    int FigureX, Picture;
    double Advance;
    const char *TitleTr, *TitleEn, *HeadTr, *HeadEn;
};

// The print functions at the end of the file pick entries by index, so the order dome, cone,
// cylinder is fixed. The cylinder has a length column L and no Mmin; the cone shows H where the
// others show R.
const Member Members[3] = {
    {ShellKind::Dome, 100, 40, 31, 80, "  KUBBE BETONARME HESAP SONUÇLARI", "  DOME DESIGN RESULTS            ",
     "¡Döşeme¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   R  ¡   Nx  ¡   Ny  ¡  Mmin ¡  Asx ¡  Asy ¡       Donatı             ¡",
     "¡Slab  ¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   R  ¡   Nx  ¡   Ny  ¡  Mmin ¡  Asx ¡  Asy ¡       Rebar              ¡"},
    {ShellKind::Cone, 110, 50, 33, 75, "  KONİK KABUK BETONARME HESAP SONUÇLARI", "  CONICAL SHELL DESIGN RESULTS         ",
     "¡Döşeme¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   H  ¡   Nx  ¡   Ny  ¡  Mmin ¡  Asx ¡  Asy ¡       Donatı             ¡",
     "¡Slab  ¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   H  ¡   Nx  ¡   Ny  ¡  Mmin ¡  Asx ¡  Asy ¡       Rebar              ¡"},
    {ShellKind::Cylinder, 120, 20, 32, 50, "  SİLİNDİRİK KABUK BETONARME HESAP SONUÇLARI", "  CYLINDRICAL SHELL DESIGN RESULTS          ",
     "¡Döşeme¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   R  ¡   L   ¡   Nx  ¡   Ny  ¡  Asx ¡  Asy ¡       Donatı             ¡",
     "¡Slab  ¡  d  ¡   G  ¡   Q  ¡  Rxy ¡   R  ¡   L   ¡   Nx  ¡   Ny  ¡  Asx ¡  Asy ¡       Rebar              ¡"},
};

// Prints at the current position without moving it; callers step LineY themselves, before each
// line.
void Line(const std::string& text, double size = 8, int bold = 0) { PrintLine(text, Engine.LineX, Engine.LineY, size, bold); }

// Leaves LineY on the separator, 12 mm below the title, so a row must step down first. It is
// printed again after each page break inside the table.
void Head(const Member& m) {
    const PanelFoundationInputs& in = Inputs;
    Line(PrintableText(common::LangText(m.TitleTr, m.TitleEn)), 10, 1);
    // The tonne units are padded with a blank to the length of the kN units, which keeps the
    // columns in place in either system.
    const std::string area = TonneUnits(in.AreaLoadFactor) ? " t/m²" : "kN/m²";
    const std::string force = TonneUnits(in.ForceFactor) ? " t/m" : "kN/m";
    const std::string moment = TonneUnits(in.ForceFactor) ? " tm/m" : "kNm/m";
    Engine.LineY += 3;
    Line(Converted(Top));
    Engine.LineY += 3;
    Line(PrintableText(common::LangText(m.HeadTr, m.HeadEn)));
    Engine.LineY += 3;
    const std::string units = m.Kind == ShellKind::Cylinder
                                  ? "¡  no  ¡  cm ¡ " + area + "¡ " + area + "¡   m  ¡   m  ¡   m   ¡  " + force + " ¡  " + force + " ¡  cm² ¡  cm² ¡                          ¡"
                                  : "¡  no  ¡  cm ¡ " + area + "¡ " + area + "¡   m  ¡   m  ¡  " + force + " ¡  " + force + " ¡ " + moment +
                                        " ¡  cm² ¡  cm² ¡                          ¡";
    Line(Converted(units));
    Engine.LineY += 3;
    Line(Converted(Separator));
}

// Steps down before printing, so it closes the table directly below the last line written.
void Foot() {
    Engine.LineY += 3;
    Line(Converted(Bottom));
}

// A field of the row, or "-" at its right end when the value is not defined.
std::string Cell(bool valid, double v, int width, int decimals) {
    // Both ways give the full width, so a missing value does not shift the columns: width 7 gives
    // six blanks and the dash. The width must be at least 1.
    if (valid) return FieldNum(v, width, decimals);
    return std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
}

// `count` should be the number of rows the walk will print, as it steers the first page break and
// the separators. A smaller count leaves out separators, a larger one can leave a separator right
// above the bottom rule.
void PrintShellTable(const Member& m, int count) {
    const PanelFoundationInputs& in = Inputs;
    Engine.LineY += 5;
    // A dome table of 4 rows needs 100 + 3 * 4 = 112 mm; with less left on the page it starts on a
    // new one.
    if (Engine.LineY > Engine.UsablePageHeight - m.Margin - 3.0 * count) PrintPageHeader(0);
    if (Engine.OutputMode != OutputTextFile) PlaceShellFigure(m.Kind, m.FigureX, m.Picture);
    Engine.LineY += m.Advance;
    Head(m);
    int printed = 0;
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t s = Engine.MemberOrderList[i];
        // The first entry outside the floor table or without a number ends the list; entries
        // behind it are not looked at.
        if (s < 1 || s > decltype(Model.FloorTable)::Upper || Model.FloorTable[s].Number == 0) break;
        const int kind = slab_beam::SlabDirection(s);
        // Direction codes 3 and 4 stand for dome and cone, 5 and above for cylindrical shells;
        // WorkShell tells the two cylinder directions apart.
        const bool mine = m.Kind == ShellKind::Dome ? kind == 3 : m.Kind == ShellKind::Cone ? kind == 4 : kind >= 5;
        if (!mine) continue;
        const model::FloorEntry& e = Model.FloorTable[s];
        // The storey is the whole part of number / divisor: with a divisor of 100, slab 305 is on
        // storey 3. The lower limit of 1 prevents a division by zero, and the next line checks the
        // range before the flag is read.
        const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / std::max(Model.SlabDivisor, 1)));
        if (storey < 0 || storey > decltype(Engine.StoreyPrintFlags)::Upper || Engine.StoreyPrintFlags[storey] == 0) continue;
        SlabDesignRecord d;
        rt::Get(model::SlabDesignFileNo, s, d);
        const int a1 = e.V9, a2 = e.V10, a3 = e.V11, a4 = e.V12;
        // The corners go round the slab, so neighbours share an axis: corners 0 and 1 lie on a3, 1
        // and 2 on a2, 2 and 3 on a4, 3 and 0 on a1. The side axes are passed to WorkShell in that
        // same order, and the two must stay in step.
        const std::array<double, 4> px{common::AxisCrossX(a1, a3), common::AxisCrossX(a2, a3), common::AxisCrossX(a2, a4), common::AxisCrossX(a1, a4)};
        const std::array<double, 4> py{common::AxisCrossY(a1, a3), common::AxisCrossY(a2, a3), common::AxisCrossY(a2, a4), common::AxisCrossY(a1, a4)};
        const ShellValues v = WorkShell(m.Kind, px, py, {a3, a2, a4, a1}, kind, ShellRiseRatio(s), e.V2, e.V3, e.V4);
        // Tested before the row is written, so the closing rule still fits on the old page. The
        // head is repeated on the new page, the figure is not.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 15) {
            Foot();
            PrintPageHeader(1);
            Head(m);
        }
        // Padded and then cut to five characters, so a longer label loses its end instead of
        // pushing the columns.
        const std::string label = column_wall::MemberLabel(e.Number, Model.SlabDivisor) + "      ";
        std::string row = V + common::ElementLetter("D") + label.substr(0, 5);
        row += V + " " + FieldNum(e.V2, 4, 0);
        // The unit factors are applied to the printed values only; WorkShell gets the loads
        // unconverted.
        row += V + " " + FieldNum(in.AreaLoadFactor * e.V3, 5, 3);
        row += V + " " + FieldNum(in.AreaLoadFactor * e.V4, 5, 3);
        // The plan radius is known before the rise is checked, so a slab with an unusable rise
        // still shows it, with dashes for the forces.
        row += V + " " + Cell(v.Valid || v.a > 0, v.a, 5, 3);
        if (m.Kind == ShellKind::Cylinder) {
            row += V + " " + Cell(v.Valid, v.R, 5, 3);
            row += V + " " + FieldNum(v.L, 6, 3);
            row += V + Cell(v.Valid, in.ForceFactor * v.Nx, 7, 3);
            row += V + Cell(v.Valid, in.ForceFactor * v.Ny, 7, 3);
        } else {
            row += V + " " + Cell(v.Valid, m.Kind == ShellKind::Dome ? v.R : v.H, 5, 3);
            row += V + Cell(v.Valid, in.ForceFactor * v.Nx, 7, 3);
            row += V + Cell(v.Valid, in.ForceFactor * v.Ny, 7, 3);
            row += V + Cell(v.Valid, in.ForceFactor * v.Mmin, 7, 3);
        }
        // Read from the design record, so steel and bars are printed even where the forces of the
        // row are dashes.
        row += V + FieldNum(d.Get(SlabDesignRecord::AsxSpan), 6, 2);
        row += V + FieldNum(d.Get(SlabDesignRecord::AsySpan), 6, 2);
        const std::string bars = Phi() + Whole(d.Get(SlabDesignRecord::XStraightCode)) + "/" + Whole(d.Get(SlabDesignRecord::XStraightSpacing)) +
                                 common::LangText(" yatay,  ", " horiz., ") + Phi() + Whole(d.Get(SlabDesignRecord::YStraightCode)) + "/" +
                                 Whole(d.Get(SlabDesignRecord::YStraightSpacing)) + common::LangText(" dikey", " vertical");
        row += V + (bars + common::Blanks(26)).substr(0, 26) + V;
        Engine.LineY += 3;
        Line(Converted(row));
        ++printed;
        if (printed < count && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 17)) {
            Engine.LineY += 3;
            Line(Converted(Separator));
        }
    }
    Foot();
}

}  // namespace

// Returns early when a step fails, with what was found until then; Valid is set last, so it is
// true only when the forces are complete.
ShellValues WorkShell(ShellKind kind, const std::array<double, 4>& px, const std::array<double, 4>& py, const std::array<int, 4>& sideAxes,
                      int slabKind, int riseRatio, double thickness, float dead, float live) {
    const PanelFoundationInputs& in = Inputs;
    ShellValues v;
    // Factored load in single precision: with factors 1.4 and 1.6, loads of 0.5 and 0.2 give 0.70
    // + 0.32 = 1.02.
    v.q = static_cast<float>(static_cast<float>(in.DeadLoadFactor) * dead + static_cast<float>(in.LiveLoadFactor) * live);
    const double k = riseRatio / 100.0;
    // The rise is a percentage: 25 becomes k = 0.25. Zero, negative values and those above 200
    // give no forces.
    const bool riseUsable = riseRatio > 0 && riseRatio <= 200;
    if (kind == ShellKind::Cylinder) {
        const auto side = [&](int i, int j) { return common::Hypot(px[i] - px[j], py[i] - py[j]); };
        const double s12 = side(0, 1), s23 = side(1, 2), s34 = side(2, 3), s41 = side(3, 0);
        // a is half the mean width and L the mean length. With s12 = s34 = 6 and s23 = s41 = 10,
        // direction 5 gives a = 3 and L = 10; the other direction swaps the pairs and gives a = 5
        // and L = 6.
        if (slabKind == 5) v.a = (s12 + s34) / 4, v.L = (s23 + s41) / 2;
        else v.a = (s23 + s41) / 4, v.L = (s12 + s34) / 2;
        if (!riseUsable || !(v.a > 0)) return v;
        // The code 5 is passed for both directions, since a and L already carry the direction.
        const engineering::ShellShapeValues c =
            engineering::ShellShapeAndForces(5, v.a, v.L, k, v.q, engineering::ShellShapeRules{});
        if (!c.Valid) return v;
        v.R = c.R;
        v.Nx = c.Nx;
        v.Ny = c.Ny;
        v.Valid = true;
        return v;
    }
    // The plan centre: the crossing of the lines square to the sides through
    // their midpoints, kept as line values apart from the project's axes.
    common::LineValue square[4];
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        square[i] = common::SquareLineThrough(common::AxisLine(sideAxes[static_cast<std::size_t>(i)]), (px[i] + px[j]) / 2, (py[i] + py[j]) / 2);
    }
    double c1x, c1y, c2x, c2y;
    // Two crossings are taken from two pairs of neighbouring sides and averaged, because in an
    // irregular quadrilateral they need not coincide. If either is missing, the function returns
    // before a is worked out.
    const bool centre = common::CrossLines(square[0], square[1], c1x, c1y) && common::CrossLines(square[2], square[3], c2x, c2y);
    if (!centre) return v;
    const double cx = (c1x + c2x) / 2, cy = (c1y + c2y) / 2;
    // Sums a quarter of each corner distance, which gives the mean: a 6 x 8 rectangle has all
    // corners 5 from the centre, so a = 5.
    for (int i = 0; i < 4; ++i) v.a += common::Hypot(cx - px[i], cy - py[i]) / 4;
    if (!riseUsable || !(v.a > 0)) return v;
    const engineering::ShellShapeValues c = engineering::ShellShapeAndForces(
        kind == ShellKind::Dome ? 3 : 4, v.a, 0, k, v.q, engineering::ShellShapeRules{});
    if (!c.Valid) return v;
    if (kind == ShellKind::Dome) v.R = c.R;
    else v.H = c.H;
    v.Nx = c.Nx;
    v.Ny = c.Ny;
    const double e = engineering::ShellEccentricity(thickness, in.RcCode, in.Ts500Edition2000);
    // The least moment is the normal force Nx times an eccentricity that depends on the thickness
    // and the concrete code settings.
    v.Mmin = e * v.Nx;
    v.Valid = true;
    return v;
}

void PrintDomeDesign(int count) { PrintShellTable(Members[0], count); }
void PrintConicalShellDesign(int count) { PrintShellTable(Members[1], count); }
void PrintCylindricalShellDesign(int count) { PrintShellTable(Members[2], count); }

}  // namespace dralip::combined
