/*
 * Prints a table with two lines per column, x and y, setting the design shear against the shear
 * resistance and against the friction of the work joint. PrintColumnShearTable walks
 * Engine.MemberOrderList without building it, so the column order has to stand there beforehand.
 * For each column it reads the records, takes the largest shear from ColumnDesignShear, selects
 * the column's material, gets the resistance from the engineering module and the friction from
 * WorkJointFriction. Values stay in internal units until they are printed.
 */
#include "dralip/chapters/joints/column_shear_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/column_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::joints {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// Inner widths of the nine cells. The three rules are built from them, but the head texts and the
// row text are spelled out by hand and must be kept equal: the first cell is 7 label characters
// and 3 for the direction, 10 in all.
const std::initializer_list<int> Widths = {10, 7, 7, 8, 12, 12, 12, 15, 15};

bool Aci() { return common::Materials.DesignCodeIndex == 3; }
bool NewSeismicCode() {
    const int c = SeismicCodeIndex();
    return c == 6 || c == 8 || c == 9;
}

std::string Glyph(bool satisfied) { return satisfied ? " \xF2" : " \xF1"; }

void Line(const std::string& text, double step = 3) { BodyLine(text, step); }

void Title() {
    const std::string unit = model::Options.Value[3][1] == 0 ? "(t,cm²)" : "(kN,cm²)";
    PrintLine(PrintableText(LangText(" KOLONLARIN KESME DAYANIM KONTROLU", " COLUMNS SHEAR CHECK") + unit), Engine.LineX,
              Engine.LineY, 10, 1);
}

// Printed at the start and again after each page break, always behind Title; the formula lines
// appear only once.
void Frame() {
    int offset = 0;
    Line(ConvertTurkishChars(slab_beam::TopRule("", Widths), offset));
    if (Aci())
        Line(PrintableText(LangText("¡Kolon     ¡   Ac  ¡   As  ¡  Asw/s ¡     Vw     ¡     Vc     ¡     Vd     ¡Vr= â·(Vc+ Vw) ¡      Vfr      ¡",
                                    "¡Column    ¡   Ac  ¡   As  ¡  Asw/s ¡     Vw     ¡     Vc     ¡     Vd     ¡Vr= â·(Vc+ Vw) ¡      Vfr      ¡")));
    else
        Line(PrintableText(LangText("¡Kolon     ¡   Ac  ¡   As  ¡  Asw/s ¡     Vw     ¡     Vcr    ¡     Vd     ¡Vr=0.8 Vcr+ Vw ¡      Vfr      ¡",
                                    "¡Column    ¡   Ac  ¡   As  ¡  Asw/s ¡     Vw     ¡     Vcr    ¡     Vd     ¡Vr=0.8 Vcr+ Vw ¡      Vfr      ¡")));
    Line(ConvertTurkishChars(slab_beam::SeparatorRule("", Widths), offset));
}

void Bottom() {
    int offset = 0;
    Line(ConvertTurkishChars(slab_beam::BottomRule("", Widths), offset));
}

// fctd of a concrete strength: sqrt(fc) under ACI 318, else 1.106 sqrt(fck) / gc.
double TensileStrength(double fck, double gc) { return Aci() ? std::sqrt(fck) : 1.106 * std::sqrt(fck) / gc; }

// Under ACI the factor is 1, so concrete strengths go on unreduced; fyd is likewise left undivided
// there.
double ConcreteFactor() { return Aci() ? 1.0 : common::MaterialFactor(3); }

void FormulaLines() {
    const model::OptionsState& o = model::Options;
    std::string formula;
    // These strings are text for the reader; nothing is calculated from them, so a changed rule
    // has to be changed here as well.
    if (Aci())
        formula = o.ForceUnitFactor == 1 ? " Vw=(Asw/s)·fy·d ,  Vc=0.53·ûfc·Ac·(1+Nu/0.14/Ag) , Vr= â·(Vc+ Vw), 2.2·Ac·fc È Vd  "
                                         : " Vw=(Asw/s)·fy·d ,  Vc=0.17·ûfc·Ac·(1+Nu/1.4/Ag) , Vr= â·(Vc+ Vw), 0.66·Ac·fc È Vd  ";
    else if (NewSeismicCode())
        formula = " Vw=(Asw/s)·fywd·d ,  Vcr=0.65·fctd·Ac , Vr=0.8·Vcr+Vw, 0.85×Ac×ûfck È Vd  ";
    else
        formula = " Vw=(Asw/s)·fywd·d ,  Vcr=0.65·fctd·Ac , Vr=0.8·Vcr+Vw, 0.22·Ac·fcd È Vd  ";
    formula += o.Value[3][1] == 0 ? "(t,cm²)" : "(kN,cm²)";
    if (NewSeismicCode() && SeismicCodeIndex() == 6) formula += "   TBDY2018-7.3.7";
    int offset = 0;
    Line(ConvertTurkishChars(formula, offset), 4);
    // The two variants describe the two branches of WorkJointFriction: index 6 has no axial force
    // in its formula, the others need the extra line that explains N.
    if (SeismicCodeIndex() == 6) {
        Line(Converted(LangText(" Vfr = (fctd×Ac + µ×As×fyd) =             İş Derzi Sürtünme Kesme Dayanımı",
                                " Vfr = (fctd×Ac + µ×As×fyd) =             Working point friction shear force") +
                       "   TBDY2018-7.6.7.1"));
    } else {
        Line(Converted(LangText(" Vfr = µ N + fyd Asd =             İş Derzi Sürtünme Kesme Dayanımı",
                                " Vfr = µ N + fyd Asd =             Working point friction shear force")));
        Line(Converted(LangText(" N = Ng - Ne                       Min. Düşey Yük", " N = Ng - Ne                       Min. Wall load")));
    }
    const double mu = JointSettings.FrictionCoefficient;
    std::string surface;
    // A coefficient of 0.6 is named smooth, 1.0 roughened and 1.4 specially roughened.
    if (mu < 0.9) surface = LangText(" (pürüzlendirilmemiş yüzey)", " (smooth surface)");
    else if (mu < 1.1) surface = LangText(" (pürüzlendirilmiş yüzey È5mm)", " (rought surface È5mm)");
    else surface = LangText(" (özel pürüzlendirme)", " (special roughness)");
    // The fctd in the heading belongs to material 0. Each row works out its own from the column's
    // material, so the two can differ.
    common::SetElementMaterial(0);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fctd = TensileStrength(fck, ConcreteFactor());
    Line(ConvertTurkishChars(" µ =" + rt::Str(mu) + surface + "    fctd=" + common::FormatNum(fctd * o.StressUnitFactor, "###0.0#") +
                                 o.StressUnitText,
                             offset));
}

}  // namespace

// `v` is used from index 1, entry 0 being ignored. The result is the larger of an unfactored sum
// and all the factored combinations: with v[1] = 4, v[2] = 2, v[9] = 5 and a single row of factors
// 1.4 and 1.6 with the others 0, the sum is 11, the combination 5.6 + 3.2 = 8.8, and 11 is
// returned.
double ColumnDesignShear(const double v[23]) {
    double quake = 0;
    for (int k = 9; k <= 14; ++k) quake = std::max(quake, std::fabs(v[k]));
    // Cases 1 and 2 are added with their signs here, so opposite shears cancel; the combinations
    // below take absolute values and let nothing cancel.
    double vd = std::fabs(v[1] + v[2]) + quake;
    const model::CodeTableState& t = model::CodeTables;
    // Rows from 1 on are combinations, at most 30 of them. Row 0 is left out and serves the
    // friction check further down.
    const int count = std::min(t.CodeRowCount, 30);
    for (int c = 1; c <= count; ++c) {
        const auto& F = t.LoadFactorTable[c];
        const auto largest = [&](int from, int to, double f) {
            double m = 0;
            for (int k = from; k <= to; ++k) m = std::max(m, std::fabs(v[k]) * f);
            return m;
        };
        // Only the largest of cases 2 to 7 enters, not their sum; the same holds for 9 to 12 and
        // for 13 and 14. A factor of 0 or less drops the group.
        const double g2 = F[2] > 0 ? largest(2, 7, F[2]) : 0;
        const double g4 = F[4] > 0 ? largest(9, 12, F[4]) : 0;
        const double g5 = F[5] > 0 ? largest(13, 14, F[5]) : 0;
        const double combination = std::fabs(v[1]) * F[1] + g2 + std::fabs(v[8]) * F[3] + g4 + g5 + std::fabs(v[15]) * F[6];
        vd = std::max(vd, combination);
    }
    return vd;
}

// Stresses and areas give kg, hence the division by 1000, while N is already in t. With mu 1, As
// 20 and fyd 3650 the steel gives 73; N = 30 raises it to 103, and N = -10 adds nothing and is not
// deducted. With code2018 N plays no part and the concrete term fctd·Ac is added instead.
double WorkJointFriction(bool code2018, double mu, double N, double As, double fyd, double Ac, double fctd) {
    if (code2018) return (fctd * Ac + mu * As * fyd) / 1000;
    double v = mu * As * fyd / 1000;
    if (N > 0) v += N * mu;
    return v;
}

void PrintColumnShearTable() {
    const model::ProjectModel& m = model::Model;
    const model::CodeTableState& t = model::CodeTables;
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t divisor = m.ColumnDivisor;
    const bool code2018 = SeismicCodeIndex() == 6;
    const double mu = JointSettings.FrictionCoefficient;
    Title();
    FormulaLines();
    Frame();
    // The list has no separate count here: the first entry that is not a valid, numbered column
    // ends the table.
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t c = Engine.MemberOrderList[k];
        if (c <= 0 || c > decltype(m.ColumnTable)::Upper) break;
        const model::ColumnEntry& e = m.ColumnTable[c];
        if (e.Number == 0 || divisor <= 0) break;
        VM col;
        VR bars;
        rt::Get(model::ColumnFileNo, c, col);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        const std::int32_t position = e.Number - static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / divisor)) * divisor;
        const ColumnShearSectionValues section =
            ColumnShearSection(c, position, col, bars, JointSettings.ColumnCover, JointSettings.TieSpacingLimit, JointSettings.TieLegFactor);
        // A wall-like column gets no lines, only the flag, and leaves before its forces are read.
        if (section.WallFlag == 1) {
            StartFlags.WallColumnsFound = 1;
            continue;
        }
        // Size 23 lets the indexes 1 to 22 match the case numbers of the record.
        double vx[23] = {}, vy[23] = {}, N[23] = {};
        for (int j = 1; j <= 22; ++j) {
            vx[j] = col.Get(VM::ShearX, j);
            vy[j] = col.Get(VM::ShearY, j);
            N[j] = col.Get(VM::AxialForce, j);
        }
        const double Vdx = ColumnDesignShear(vx), Vdy = ColumnDesignShear(vy);
        // Has to come before the strengths are read, since they follow the current material; it
        // also replaces material 0, left selected by the formula lines, or the previous column's.
        common::SetElementMaterial(e.MaterialNumber);
        const common::MaterialState& mat = common::Materials;
        // Numbers above 10 are ruled out before the table is indexed, and material 0 passes
        // whatever its steel class.
        if (e.MaterialNumber != 0 && (e.MaterialNumber > 10 || mat.MaterialTable[e.MaterialNumber].SteelClass > 5)) continue;
        const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
        const double fyk = common::SteelStrength(mat.CurrentSteelClass);
        const double fywk = common::SteelStrength(mat.CurrentStirrupClass);
        const double gc = ConcreteFactor(), gs = mat.CurrentSteelFactor;
        const double fyd = Aci() ? fyk : fyk / gs;
        const double fctd = TensileStrength(fck, gc);
        const double Ac = ColumnSectionArea;
        // The shear resistance as the column's drawn check works it, by the
        // table's rules; the ties are of the stirrup steel, the concrete
        // share of a wall panel's end zone is whole.
        engineering::ColumnShearResistanceInput in;
        in.Aci = Aci();
        // The class value is simply fck here, and gc stands for both factors below; the capacity
        // check chapter fills the same kind of inputs from the class table and from two separate
        // factors.
        in.fck = in.ClassValue = fck;
        in.fyk = fywk;
        in.SteelFactor = gs;
        in.ConcreteFactor = in.TensionFactor = gc;
        in.Phi = mat.PhiFactors[t.ShearFactorIndex];
        in.DeadFactor = t.DesignDeadFactor;
        in.LiveFactor = t.DesignLiveFactor;
        in.N1 = N[1];
        in.N2 = N[2];
        in.Ac = Ac;
        in.TieSpacing = bars.Get(VR::TieSpacing);
        in.ConfinedSpacing = bars.Get(VR::TieSpacingConfined);
        in.TieDiameter = bars.Get(VR::TieDiameter);
        in.LegsX = section.Legs1;
        in.LegsY = section.Legs2;
        in.DimX = section.Size1;
        in.DimY = section.Size2;
        in.PanelEndCount = model::PanelEndCountOf(c);
        const engineering::ColumnShearResistance res =
            engineering::ColumnShearResistanceOf(in, engineering::PrintedShearResistanceRules(NewSeismicCode()));
        const double Vc = res.Vc, s = res.Spacing;
        const double Aswx = res.AswX, Aswy = res.AswY, Vwx = res.VwX, Vwy = res.VwY;
        const double Vrx = res.Vrx, Vry = res.Vry;
        // Friction of the work joint.
        const auto& F0 = t.LoadFactorTable[0];
        const double Nd = F0[1] * N[1] + F0[2] * N[2];
        // The larger absolute value of the two cases of a direction: 9 and 10 for x, 11 and 12 for
        // y.
        const double NEx = std::fabs(N[10]) >= std::fabs(N[9]) ? std::fabs(N[10]) : std::fabs(N[9]);
        const double NEy = std::fabs(N[12]) >= std::fabs(N[11]) ? std::fabs(N[12]) : std::fabs(N[11]);
        const double Nx = Nd - F0[4] * NEx, Ny = Nd - NEy;
        const double n = bars.Get(VR::MainBarCount), d = bars.Get(VR::MainBarDiameter);
        // The bar count is doubled except for kind 2, where it is taken as it stands. The divisor
        // turns mm² of diameter into cm² of area: 4 bars of 16 give 2·4·256/127.3 = 16.1 cm².
        double As = 2 * n * d * d / 127.3;
        const std::int32_t kind = ColumnSectionKind(c);
        if (kind == 2) As = n * d * d / 127.3;
        if (kind == 3) {
            // A polygon column: the largest steel area of its design cases.
            As = 0;
            // Takes the maximum over three cases and both directions, so one area serves the x and
            // the y line.
            for (int j = 1; j <= 3; ++j)
                As = std::max({As, static_cast<double>(bars.Get(VR::CaseSteelAreaX(j))), static_cast<double>(bars.Get(VR::CaseSteelAreaY(j)))});
        }
        // The two directions differ only in the axial force, so with code2018 both lines show the
        // same friction.
        const double Vfrx = WorkJointFriction(code2018, mu, Nx, As, fyd, Ac, fctd);
        const double Vfry = WorkJointFriction(code2018, mu, Ny, As, fyd, Ac, fctd);
        // Tested once per column, so its x and y lines stay on one page. They and the bottom line
        // need 9 of the 12 mm; text files are not paged.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 12) {
            Bottom();
            PrintPageHeader(1);
            Title();
            Frame();
        }
        const std::string label =
            rt::Left("¡" + common::ElementLetter("S") + column_wall::MemberLabel(e.Number, divisor) + rt::Space(8), 8);
        const auto w = [](double v, int a, int b) { return FieldNum(v, a, b); };
        // The unit factor is applied only in the printed text, while the glyphs compare the
        // internal values; a resistance equal to Vd counts as satisfied. Vc and `s` come from the
        // enclosing scope and are the same in both lines.
        const auto row = [&](const char* dir, double Asw, double Vw, double Vd, double Vr, double Vfr) {
            int offset = 0;
            Line(ConvertTurkishChars(label + dir + w(Ac, 6, 0) + " ¡ " + w(As, 5, 2) + " ¡ " + w(Asw / s, 6, 4) + " ¡  " +
                                         w(Vw * u, 9, 3) + " ¡  " + w(Vc * u, 9, 3) + " ¡  " + w(Vd * u, 9, 3) + " ¡    " +
                                         w(Vr * u, 9, 3) + Glyph(!(Vr < Vd)) + "¡  " + w(Vfr * u, 9, 3) + Glyph(!(Vfr < Vd)) + "  ¡",
                                     offset));
        };
        row(" x ¡", Aswx, Vwx, Vdx, Vrx, Vfrx);
        row(" y ¡", Aswy, Vwy, Vdy, Vry, Vfry);
    }
    Bottom();
}

}  // namespace dralip::joints
