/*
 * Draws a column's buckling sheet from stored records, one half for X and one for Y, and warns
 * when the column is too slender. ColumnBucklingReport reads the records and calls DrawPart once
 * per direction; the greater of the two returned slendernesses decides the closing warning. The
 * length factors, Nkr, the storey sums and the drift index are printed as stored, while EI, Lkr,
 * the radius, the slenderness and ß are worked again from those values by ColumnBucklingOf. The
 * pen colour is shared state of the picture, so a routine that changes it for a highlight sets 15
 * again afterwards. PdeltaMomentRatio can also be called on its own and draws nothing.
 */
#include "virmon/columns/buckling_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/design/column_buckling.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using model::Model;
using R = model::StoreyBucklingRecord;
using VM = model::VerticalMemberRecord;
using common::FormatNum;
using common::LangText;

// Record values (4-byte floats) are shown to 7 significant digits, worked
// values to 15.
std::string F(float v, const char* pattern) { return FormatNum(v, pattern); }
// Kept apart from the float form so that a worked value is not narrowed to 4 bytes before it is
// formatted.
std::string F(double v, const char* pattern) { return FormatNum(v, pattern); }
std::string F(int v, const char* pattern) { return FormatNum(v, pattern); }

// a / b in the pattern, "-" when b is 0 (a record the analysis did not reach).
std::string Quotient(float a, float b, const char* pattern) { return b == 0 ? "-" : F(a / b, pattern); }

// A column outside the table (1..15001) shows as number 0, so a heading can still be written for
// it.
long TableNumber(long column) { return column >= 1 && column <= 15001 ? Model.ColumnTable[column].Number : 0; }

// The texts are code-page text, in which the report font shows its symbols.
void Text(const std::string& text, double column, double row, int style) { TextOutFont(text, column, row, style); }

// A null picture is passed over here and in Sketch, so the callers need no test of their own.
void Colour(gui::Picture* p, int colour) {
    if (p) p->SetForeColor(gui::QBColor(colour));
}

// The sketch of the column between its two beams, with a dot at a hinged end.
void Sketch(gui::Picture* p, bool y, int hinge) {
    if (!p) return;
    // Both sketches are 40 wide and differ only in place: X is centred on 100, Y on 535.
    const double x1 = y ? 515 : 80, x2 = y ? 555 : 120;
    p->Line(x1, 50, x2, 50, gui::QBColor(7));
    p->Line(x1, 290, x2, 290, gui::QBColor(7));
    if (y)
        p->Line(534, 50, 537, 290, gui::QBColor(14), gui::BoxMode::Filled);
    else
        p->Line(98, 50, 102, 290, gui::QBColor(14), gui::BoxMode::Filled);
    const double cx = y ? 535 : 100;
    // Fill style 0 is solid and is needed only for the hinge dots; it goes back to 1 (transparent)
    // below so that shapes drawn later are not filled.
    p->SetFillStyle(0);
    p->SetFillColor(gui::QBColor(4));
    // Hinge code 1 marks the end at 50, 2 the end at 290 and 3 both; any other value draws no dot.
    if (hinge == 1 || hinge == 3) p->Circle(cx, 54, 4, gui::QBColor(12));
    if (hinge == 2 || hinge == 3) p->Circle(cx, 286, 4, gui::QBColor(12));
    p->SetFillStyle(1);
    p->SetForeColor(gui::QBColor(15));
}

void Title(gui::Picture* p, const std::string& text, double column, double row) {
    Colour(p, 10);
    Text(text, column, row, 3);
    Colour(p, 15);
}

// One direction of the report; returns its slenderness.
double DrawPart(gui::Picture* p, long column, const R& r, const VM& c, bool y, double pdeltaRatio) {
    // The Y part uses the same rows as the X part, shifted 55 text columns to the right: a line at
    // column 5 moves to 60.
    const double o = y ? 55 : 0;
    // These are record numbers of the columns above and below, 0 where there is none; the two rows
    // after them are storey rows.
    const int above = r.Get(y ? R::ColumnAboveY : R::ColumnAboveX), below = r.Get(y ? R::ColumnBelowY : R::ColumnBelowX);
    const int topRow = r.Get(y ? R::TopRowY : R::TopRowX), bottomRow = r.Get(y ? R::BottomRowY : R::BottomRowX);
    const float inertia = r.Get(y ? R::InertiaY : R::InertiaX), area = r.Get(R::Area);
    const float hk = r.Get(y ? R::HeightY : R::HeightX), deduction = r.Get(y ? R::DepthY : R::DepthX);
    const float nkr = r.Get(y ? R::CriticalLoadY : R::CriticalLoadX), k = r.Get(y ? R::LengthFactorY : R::LengthFactorX);
    const float rm = r.Get(y ? R::RmY : R::RmX), cm = r.Get(y ? R::CmY : R::CmX);
    // The storey values (sway flag, sums, magnifier, drift) come from the record of the storey at
    // the column's top, not from the column's own record.
    const R s = model::ReadStoreyBucklingRecord(topRow);
    const float sway = s.Get(y ? R::SwayPreventedY : R::SwayPreventedX);
    // The clamp keeps the index into the material table within 0..10 whatever number the column
    // carries; a column outside the table takes material 0.
    const int material = column >= 1 && column <= 15001 ? std::clamp<int>(Model.ColumnTable[column].MaterialNumber, 0, 10) : 0;
    const int hinge = column >= 1 && column <= 15001 ? Model.ColumnTable[column].V12 : 0;

    Sketch(p, y, hinge);
    // Writes the stiffness of an adjoining column from that column's own record, in the same
    // direction as this part. Its height may be 0 when the record was not filled, which Quotient
    // shows as a dash.
    const auto neighbour = [&](int other, double row) {
        if (other == 0) return;
        const R n = model::ReadBucklingRecord(other);
        Text(common::ElementLetter("S") + std::to_string(TableNumber(other)) + "  (I/L)c=" +
                 Quotient(n.Get(y ? R::InertiaY : R::InertiaX), n.Get(y ? R::HeightY : R::HeightX), "###0.########"),
             12 + o, row, 2);
    };
    neighbour(above, 3);
    Text("Kat=" + F(topRow, "###0"), 5 + o, 4, 2);
    Text("(I/L)b=" + F(r.Get(y ? R::BeamStiffnessTopY : R::BeamStiffnessTopX), "###0.########"), 17 + o, 4, 2);
    Text("àu=" + F(r.Get(y ? R::PsiTopY : R::PsiTopX), "###0.###"), 17 + o, 5, 2);
    Text(sway != 0 ? LangText("yanal deplasman onlenmis", "sidesway prevented      ")
                   : LangText("yanal deplasman onlenmemis", "sidesway not prevented    "),
         17 + o, 6, 2);
    Text("Hk=" + F(hk, "###0.###"), 5 + o, 12, 2);
    Text(common::ElementLetter("S") + std::to_string(TableNumber(column)) + "  (I/L)c=" + Quotient(inertia, hk, "###0.########"),
         17 + o, 12, 2);
    Text((y ? "Iy=" : "Ix=") + F(inertia, "###0.########"), 18 + o, 13, 2);
    Text("Ac=" + F(area, "###0.########"), 18 + o, 14, 2);
    Text("àa=" + F(r.Get(y ? R::PsiBottomY : R::PsiBottomX), "###0.###"), 17 + o, 18, 2);
    Text("(I/L)b=" + F(r.Get(y ? R::BeamStiffnessBottomY : R::BeamStiffnessBottomX), "###0.########"), 17 + o, 19, 2);
    Text("Kat=" + F(bottomRow, "###0"), 5 + o, 19, 2);
    neighbour(below, 20);

    // Column slenderness.
    Title(p, y ? LangText("Y yonu Kolon narinligi", "Y dir. Column slenderness") : LangText("X yonu Kolon narinligi", "X dir. Column slender "),
          5 + o, 22);
    Text("k(àu,àa)=" + F(k, "###0.###"), 5 + o, 23, 2);
    // The label follows the sway flag: with sidesway prevented Rm is shown as a ratio of axial
    // loads, otherwise as a ratio of storey shear sums. The value is the stored one in both cases.
    Text(std::string(sway != 0 ? "Rm=Ng/Nd=" : "Rm=äVg/äVd=") + F(rm, "###0.###"), 5 + o, 24, 2);
    // The design axial load combines the axial forces of cases 1 and 2 with the design dead and
    // live factors, the live load reduction factor being handed over as well. It enters only the
    // reworked values, not the stored Nkr.
    const double nd = engineering::ColumnBucklingAxial(c.Get(VM::AxialForce, 1), c.Get(VM::AxialForce, 2), LiveLoadReductionFactor(c, 2),
                                                       model::CodeTables.DesignDeadFactor, model::CodeTables.DesignLiveFactor);
    engineering::ColumnBucklingInput in;
    in.Inertia = inertia;
    in.Area = area;
    in.Height = hk;
    in.Depth = deduction;
    in.LengthFactor = k;
    in.Rm = rm;
    in.Cm = cm;
    // The stored critical load is handed over too, so ß is worked from the same Nkr that is
    // printed below.
    in.CriticalLoad = nkr;
    const engineering::ColumnBuckling b = engineering::ColumnBucklingOf(in, nd, 10.0 * Model.MaterialTable[material].ElasticModulus);
    // HasRigidity and, further down, HasBeta tell whether the value could be worked; a dash is
    // shown where it could not.
    Text("EI=0.4 EcIc /(1 + Rm)=" + (b.HasRigidity ? F(b.EI, "########0.###") : std::string("-")), 5 + o, 25, 2);
    const double lkr = b.Lkr;
    // The length is written out as a formula so it can be followed by hand: k 1.2, height 3 and
    // deduction 0.5 read 1.2×(3-0.5)=3.
    Text("Lkr=" + F(k, "###0.###") + "×(" + F(hk, "####0.###") + "-" + F(deduction, "####0.###") + ")=" + F(lkr, "####0.###"),
         5 + o, 26, 2);
    Text("Nkr=ã² EI/Lkr²=" + F(nkr, "#####0.###"), 5 + o, 27, 2);
    const double radius = b.Radius, lambda = b.Slenderness;
    std::string remark;
    // The verdict is left out for finite element or cracked-section P-delta runs. Otherwise a
    // slenderness of 112 is marked as over the limit with ß=10, while exactly 100 still counts as
    // within it.
    if (model::FiniteElementAnalysis(Model) + CrackedPdeltaOption() <= 0)
        remark = lambda > 100 ? (y ? " >100 >> ßy=10 ñ" : " >100 >> ßx=10 ñ") : " <100 ò";
    // With a zero radius the quotient is shown as a dash, but lambda is still returned to the
    // caller as ColumnBucklingOf gave it.
    Text(std::string(y ? "èy=Lkr/iy=" : "èx=Lkr/ix=") + F(lkr, "###0.###") + "/" + F(radius, "####0.###") + "=" +
             (radius > 0 ? F(lambda, "####0.###") : std::string("-")) + remark,
         5 + o, 28, 2);
    Text((y ? "Cmy=" : "Cmx=") + F(cm, "###0.###"), 5 + o, 29, 2);
    Text(std::string(y ? "ßy=Cm/(1-1.3 Nd/Nkr)=" : "ßx=Cm/(1-1.3 Nd/Nkr)=") + (b.HasBeta ? F(b.Beta, "###0.###") : std::string("-")),
         5 + o, 30, 2);
    Text(model::BeyondSlendernessLimit(r, y) ? std::string("(Lk/i)> 35/û(Nd/fck Ac)") + (y ? "  >>  ß=ßy.ßs" : "  >>  ß=ßx.ßs")
                          : std::string("(Lk/i)< 35/û(Nd/fck Ac)") + " ò",
         5 + o, 31, 2);

    // Storey slenderness.
    Title(p, y ? LangText("Y yonu Kat narinligi", "Y dir. Story slenderness") : LangText("X yonu Kat narinligi", "X dir. Story slender"),
          5 + o, 33);
    const float sumNd = s.Get(R::DesignAxialSum), sumNkr = s.Get(y ? R::CriticalSumY : R::CriticalSumX);
    Text("äNd=" + F(sumNd, "########0.###") + "   äNkr=" + F(sumNkr, "########0.###"), 5 + o, 34, 2);
    // Compared in single precision, as the record holds the sums.
    Text(static_cast<float>(0.45f * sumNkr) > sumNd ? std::string("äNd Ë 0.45 äNkr  ò")
                               : "äNd > 0.45 äNkr  ñ" + LangText(" Kat kolonlarini buyutun.", " Enlarge Story Columns   "),
         5 + o, 35, 2);
    Text("ßs= 1 / (1 - 1.3 * äNg / äNd )=" + F(s.Get(y ? R::StoreyMagnifierY : R::StoreyMagnifierX), "###0.###"), 5 + o, 36, 2);

    // Storey drift.
    const int governing = s.Get(R::GoverningCase);
    Title(p,
          (y ? LangText("Y yonu Kat deplasman kontrolu", "Y dir. Story displacement check")
             : LangText("X yonu Kat deplasman kontrolu", "X dir. Story displacement check")) +
              " (G+Q" + (governing > 0 ? "+" : "-") + (std::abs(governing) > 12 ? "W" : "E") + ")",
          5 + o, 38);
    Text("äôi Ndi/L=" + F(s.Get(y ? R::DriftSumY : R::DriftSumX), "######0.#####") + "  äVfi=" +
             F(s.Get(y ? R::StoreyShearY : R::StoreyShearX), "######0.###"),
         5 + o, 39, 2);
    const float theta = s.Get(y ? R::StabilityY : R::StabilityX);
    // The limit is a float like the stored value. 0.05 held in 4 bytes is slightly more than the
    // 8-byte 0.05, so comparing with a double would report an index stored as exactly 0.05 as
    // exceeding the limit.
    const bool drift = theta > 0.05f;
    if (drift) Colour(p, 14);
    Text("é=1.5 ä(ôi Ndi/L) /Vfi=" + F(theta, "######0.##########") +
             (drift ? LangText(" > 0.05 Kat otelemesi ñ", " > 0.05 Story drift not prevented ñ")
                    : LangText(" < 0.05 Kat otelemesi ò", " < 0.05 Story drift prevented ò")),
         5 + o, 40, 2);
    Colour(p, 15);
    // Without first-order results the ratio is 0 only for want of data, so the line is left out
    // rather than showing 0.
    if (model::ResultFiles.Mc1Present == 1) Text("Pdelta é=(ôM2-ôM1) /ôM1=" + F(pdeltaRatio, "######0.##########"), 5 + o, 41, 2);
    return lambda;
}

}  // namespace

// Yields 1 or 0 rather than a bool because DrawPart adds it to the finite element flag and tests
// the sum.
int CrackedPdeltaOption() { return Model.AnalysisVariant > 1 ? 1 : 0; }

// Compares the two end moments of six earthquake cases and keeps the largest relative change for
// each direction. The results are cleared first, so each early return leaves 0 in both.
void PdeltaMomentRatio(std::int32_t column, double& ratioX, double& ratioY) {
    ratioX = 0;
    ratioY = 0;
    if (model::ResultFiles.Mc1Present != 1 || column < 1) return;
    using M = model::Mc1Record;
    M first;
    VM second;
    // Both records must be read before anything is compared; if either read fails, both ratios
    // stay 0.
    try {
        rt::Get(model::Mc1FileNo, column, first);
        rt::Get(model::ColumnFileNo, column, second);
    } catch (const rt::VbError&) {
        return;
    }
    for (int j = 1; j <= 6; ++j) {
        // The first-order record numbers the cases 1..6 and the column record 9..14, hence j + 8
        // below. j = 1, 2, 5 are cases 9, 10, 13 in X; j = 3, 4, 6 are cases 11, 12, 14 in Y.
        const bool x = j == 1 || j == 2 || j == 5;
        const float m1[2] = {first.Get(x ? M::TopMomentX(j) : M::TopMomentY(j)), first.Get(x ? M::BottomMomentX(j) : M::BottomMomentY(j))};
        const float m2[2] = {second.Get(x ? VM::TopMomentX : VM::TopMomentY, j + 8),
                             second.Get(x ? VM::BottomMomentX : VM::BottomMomentY, j + 8)};
        double& result = x ? ratioX : ratioY;
        for (int e = 0; e < 2; ++e) {
            // An end without first-order moment has no relative change and would divide by zero.
            if (std::fabs(m1[e]) <= 0) continue;
            // The change is taken without its sign: from 10 to 11.5 gives 0.15, from 10 to 8 gives
            // 0.2. The subtraction is done in double.
            const double r = std::fabs(static_cast<double>(m2[e]) - m1[e]) / std::fabs(m1[e]);
            if (r > result) result = r;
        }
    }
}

void ColumnBucklingReport(std::int32_t column) {
    gui::Picture* p = ColumnReportSheet();
    PrintOnPicture(common::ElementLetter("S") + std::to_string(TableNumber(column)) +
                   LangText(" KOLONU BURKULMA HESABI", " COLUMN BUCKLING ANALYSIS"));
    HideColumnToolWindows();
    const R r = model::ReadBucklingRecord(column);
    const double tallest = std::max<double>(r.Get(R::HeightX), r.Get(R::HeightY));
    // The scale makes the taller of the two column heights 300 units: a height of 3 gives 100.
    // With no height in the record the scale stays as it was, which avoids a division by zero.
    if (tallest > 0) SheetHost.DetailScale = 300 / tallest;
    double ratioX = 0, ratioY = 0;
    PdeltaMomentRatio(column, ratioX, ratioY);
    // With the cracked-section option the sheet holds only its heading and this notice; the
    // slenderness parts are not drawn.
    if (CrackedPdeltaOption() > 0) {
        Colour(p, 15);
        Text(LangText("ÇATLAMIŞ KESİTE GÖRE P-DELTA ANALİZ YAPILMIŞTIR.", "PDELTA ANALYSIS WITH CRACK SECTION"), 5, 4, 1);
        return;
    }
    VM c;
    if (column >= 1) {
        try {
            rt::Get(model::ColumnFileNo, column, c);
        } catch (const rt::VbError&) {
            // A failed read must not leave a partly filled record, so the parts are drawn from a
            // default one.
            c = VM{};
        }
    }
    Colour(p, 15);
    const double lx = DrawPart(p, column, r, c, false, ratioX);
    const double ly = DrawPart(p, column, r, c, true, ratioY);
    const double lambda = std::max(lx, ly);
    // The warning is for runs without finite elements; the cracked-section runs have already
    // returned above. Slendernesses of 85 in X and 112 in Y print 112.
    if (lambda > 100 && model::FiniteElementAnalysis(Model) == 0) {
        Colour(p, 11);
        Text("è=Lk/i=" + F(lambda, "###0.0#") +
                 LangText(" >100 , ÇATLAMIŞ KESİTE GÖRE P-DELTA ANALİZ YAPIN.", " >100 , SELECT OPTION PDELTA ANALYSIS WITH CRACK SECTION"),
             10, 43, 2);
        Colour(p, 15);
    }
}

}  // namespace virmon
