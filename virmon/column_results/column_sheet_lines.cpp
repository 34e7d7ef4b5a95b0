/*
 * Builds the two text rows and the check state word of the column sheet from one rebar record and
 * a filled ColumnLineInput. ColumnChecksOf turns the record into failing marks; ColumnTieLine
 * words them as warnings and ColumnCheckState packs them into bits, so both need the same
 * ColumnChecks to agree. ColumnBarLine needs no checks, and HighDuctilityDemand works from the
 * member's axial forces instead of the rebar record. Nothing is kept between calls.
 */
#include "virmon/column_results/column_sheet_lines.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "platform/rt/convert.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;

std::string N(double v) { return std::to_string(static_cast<long long>(v)); }
std::string D(double v) {
    if (v == std::floor(v)) return N(v);
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}
int Bit(std::int32_t flags, int b) { return (flags >> b) & 1; }
bool ConcreteKind(std::int32_t steelClass) { return steelClass < 6 || steelClass == 9; }

// The steel class is applied first and the material type last, so a type that replaces the text
// wins over the class. Class 9 and type 4 append to the tie text; the other named materials
// replace it, tie bars included.
std::string MaterialText(std::string text, const ColumnLineInput& in) {
    const std::int32_t k = in.SteelClass;
    if (k == 6) text = LangText("Yığma duvar", "Masonry wall");
    else if (k == 7) text = LangText("Çelik Malzeme", "Steel Material");
    else if (k == 8) text = LangText("Donatısız Beton", "UnRebar Concrete");
    else if (k == 9) text += "   " + LangText("Ortadan hasırlı Beton", "Middle rebar");
    else if (k == 10) text = LangText("Ahsap malzeme", "Timber Material");
    if (k >= 6 && k <= 10 && in.ConcreteStrength > 2000) text = LangText("Çelik Malzeme", "Steel Material");
    switch (in.MaterialType) {
    case 1: text = LangText("Yığma duvar", "Masonry wall"); break;
    case 2: text = LangText("Çelik Malzeme", "Steel Material"); break;
    case 3: text = LangText("Donatısız Beton", "UnRebar Concrete"); break;
    case 4: text += "   " + LangText("Ortadan hasırlı Beton", "Middle rebar"); break;
    case 5: text = LangText("Ahsap malzeme", "Timber Material"); break;
    default: break;
    }
    return text;
}

}  // namespace

// D is not read from the record and stays 0 here.
ColumnChecks ColumnChecksOf(const VR& r, const ColumnLineInput& in) {
    ColumnChecks c;
    // A failed design holds the class strength in its concrete values, a
    // sound one the design strength (the allowable stress under working
    // stress design): the section is judged by the class strength.
    const double fc = in.ClassStrength;
    // One value that reaches the class strength is enough: with 250 as class strength, a value of
    // 250 sets S, while four values of 167 leave it 0. The negated comparison makes a NaN count as
    // failing too.
    for (const model::R32 f : {VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1),
                               VR::CaseConcreteValueY(2)})
        if (!(fc > r.Get(f))) c.S = 1;
    const std::int32_t flags = r.Get(VR::CheckFlags);
    c.P = in.PunchingState > 1 ? 0 : Bit(flags, 0);
    // The integer division keeps the tens of the performance code: 12 gives 1, a code under 10
    // gives 0.
    c.J = in.JointFromPerformance && in.ExistingBuilding ? in.PerformanceCode / 10 : Bit(flags, 1);
    c.C = Bit(flags, 2);
    c.V = Bit(flags, 3);
    c.B = Bit(flags, 6);
    c.W = Bit(flags, 7);
    c.K = Bit(flags, 8);
    return c;
}

std::string TieLegPrefix(std::int32_t legCode, std::int32_t shapeKind, std::int32_t wallMark) {
    // For a two-digit code 10a+b, taking off 9a leaves a+b: code 12 gives 3 and the prefix "4".
    // Code 0 gives no prefix.
    const std::int32_t L = legCode - 9 * (legCode / 10);
    return shapeKind == 1 && wallMark == 0 && L >= 1 ? N(L + 1) : std::string();
}

std::string ColumnTieLine(const VR& r, const ColumnLineInput& in, const ColumnChecks& c) {
    const std::string prefix = TieLegPrefix(r.Get(VR::TieLegCode), in.ShapeKind, in.WallMark);
    const char phi = static_cast<char>(248);
    std::string text;
    // A web bar code above 10000 stands for a welded mesh. The mesh's second direction is then
    // shown in place of the tie spacing, its own spacing turned from mm to cm (150 becomes 15),
    // and the leg prefix is dropped.
    if (r.Get(VR::WebBarCode) > 10000) {
        text = std::string("[") + phi + D(in.MeshDiameter2) + (in.MeshWires1 == 2 ? "d" : "") + "/" +
               D(in.MeshSpacing2 / 10) + " <" + in.MeshName + ">] +" + phi + N(r.Get(VR::TieDiameter));
    } else {
        text = prefix + phi + N(r.Get(VR::TieDiameter)) + "/" + N(r.Get(VR::TieSpacing));
    }
    const std::int32_t sc = r.Get(VR::TieSpacingConfined);
    if (sc > 0) text += in.WallMark > 0 ? "/ [" + N(sc) + "]" : "/" + N(sc);
    text += LangText(" (etriye)", " (tie)");
    text = MaterialText(text, in);

    std::string sep;
    bool added = false;
    // An existing building takes this branch even with a failing section, so it gets the list of
    // failed checks and not the advice to enlarge the section.
    if (c.S == 0 || in.ExistingBuilding) {
        sep = "   !!!! ";
        const auto add = [&](int flag, const char* tr, const char* en) {
            if (!flag) return;
            text += sep + LangText(tr, en);
            sep = "+";
            added = true;
        };
        add(c.J, "KOLON-KIRIS BIRLESIM KESME GUVENLIGI", "COLUMN-BEAM CONNECTION SHEAR SAFETY");
        add(c.V, "KESME GUVENLIGI", "SHEAR SAFETY");
        add(c.P, "ZIMBALAMA", "PUNCHING ");
        add(c.C, "GUCLU KOLON", "STRONG COLUMN");
        // This closing phrase belongs to the four checks above it, so it must come before B, W and
        // K, which carry their own wording. With B alone failing, "added" is still false here and
        // the phrase is left out.
        if (added) text += LangText(" KONTROLU YETERSIZ !!!!", " CHECK NOT OK. !!!!");
        add(c.B, "DONATI CAPI YETERSIZ", "REBAR INCREASE ");
        add(c.W, "PERDE-PLAK DEPREM YUKU TRANSFERI YETERSIZ", "SWALL-SLAB SEISMIC FORCE TRANSFER INCREASE ");
        add(c.K, "Sarılma bölgesi donatı kontrolu yetersiz", "Insufficient rebar control in the confined area");
    } else {
        text += LangText("     !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!   ");
        if (ConcreteKind(in.SteelClass)) {
            sep = " + ";
            text += in.SteelRatio > 0.039 ? "  (As>0.04·Ac)" : "  (As<Asr)";
        }
        if (c.V) {
            text += LangText("  (kesme alanı)", "  (shear area) ");
            sep = " + ";
        }
        if (c.B) text += sep + LangText("DONATI CAPI YETERSIZ", "REBAR INCREASE");
    }
    if (in.ShapeKind == 1 && in.ModernSeismicCode && !in.ExistingBuilding && in.WallMark == 0 && in.WallRecordNo == 0) {
        // Both limits go by the smaller side, and the second is tested only when the first holds.
        // For a side of 30, a spacing of 20 warns against 15; with a spacing of 15, a confined
        // spacing of 12 warns against 10.
        const double b = std::min(in.Dim1, in.Dim2);
        if (r.Get(VR::TieSpacing) > b / 2) text += sep + LangText("Etriye aralığı So > B/2", "Stirrup spacing is So > B/2");
        else if (sc > b / 3) text += sep + LangText("Etriye aralığı Sc > B/3", "Stirrup spacing is Sc > B/3");
    }
    // The short wording continues a line that already reports a failed check or section; the long
    // one names slenderness as the cause.
    if (in.Slender && !in.MasonryTie) {
        text += added || c.S ? LangText(" , KOLONU BUYUTUN.", " , ENLARGE COLUMN.")
                             : LangText("  KOLON NARINLIGI YETERSIZ, KOLONU BUYUTUN.", "  INCREASE COLUMN SLENDER, ENLARGE COLUMN.");
    }
    return text;
}

std::string ColumnBarLine(const VR& r, const ColumnLineInput& in) {
    if (in.MaterialType == 5 || in.SteelClass == 6 || in.SteelClass == 7 || in.SteelClass == 8) return {};
    const char phi = static_cast<char>(248);
    std::string text;
    if (in.ShapeKind >= 3) {
        text = in.PolygonBarText;
    } else {
        text = (in.ShapeKind == 1 ? "2×" : "") + N(r.Get(VR::MainBarCount)) + phi + N(r.Get(VR::MainBarDiameter));
        // The web code is a plain bar diameter up to 10000 and a mesh above it. Bar counts of a
        // rectangular section are for one face, hence the "2×".
        const std::int32_t nw = r.Get(VR::WebBarCount), web = r.Get(VR::WebBarCode);
        if (in.ShapeKind == 1 && nw > 0) {
            if (web <= 10000)
                text += " + 2×" + N(nw) + phi + N(web) + LangText(" (govde)", " (web)  ");
            else
                text += std::string(" + 2×") + phi + D(in.MeshDiameter1) + (in.MeshWires1 == 2 ? "d" : "") + "/" +
                        D(in.MeshSpacing1 / 10) + LangText(" (govde) ", " (web)   ") + "<" + in.MeshName + ">";
        }
    }
    const std::int32_t code = r.Get(VR::PunchTieCode), zone = r.Get(VR::PunchTieZone);
    // A code below 100 has no spacing to count the ties by: it is not shown.
    if (r.Get(VR::ShearAllowOrPunching) > 0 && code >= 100) {
        // Both codes pack two numbers. Code 1008 is spacing 10 and diameter 8; zone 2045 is 2 rows
        // over a length of 45. That gives (45 / 10 + 1) * 2 = 10 ties, written as 10 of diameter 8
        // at 10.
        const std::int32_t s = code / 100, d = code - 100 * s, l = zone / 1000, z = zone - 1000 * l;
        text += ", " + N((z / s + 1) * l) + phi + N(d) + "/" + N(s) + LangText(" (zımba etr.)", " (punch stir.)");
        if (in.DropPanelShort) text += LangText("  (TABLA YUKSEKLIGI YETERSIZ)", "  (INCREASE DROP PANEL)");
    }
    return text;
}

std::int32_t ColumnCheckState(const ColumnChecks& c, bool slender) {
    // Slenderness shares the section's bit, so joint and slenderness together give 2 + 16 = 18. B
    // and K have no bit: a column failing only those gives 0.
    const int S = slender ? 1 : c.S;
    return c.P + 2 * c.J + 4 * c.C + 8 * c.V + 16 * S + 32 * c.D + 128 * c.W;
}

// Takes the larger of a factored gravity demand and, if asked for, a seismic one. With the default
// factors, G = 100, Q = 50 and E = 80: gravity gives 220 / 0.6 = 367, and seismic 230 / 0.4 = 575
// for a column under the modern code, so 575 is returned.
double HighDuctilityDemand(const VM& col, const DuctilityInput& in) {
    const double G = col.Get(VM::AxialForce, 1), Q = col.Get(VM::AxialForce, 2);
    const double Nd = in.LiveFactor * in.Cqa * Q + G * in.DeadFactor;
    double E = 0;
    for (int k = 9; k <= 12; ++k) E = std::max(E, static_cast<double>(std::fabs(col.Get(VM::AxialForce, k))));
    double Ndm = Q * in.Cqa + G + E;
    // Only 0.3 of the vertical earthquake effect is added, estimated from G under option 1 and
    // read from load case 20 under option 2. Case 20 keeps its sign, unlike cases 9 to 12.
    if (in.VerticalQuakeOption == 1) Ndm += 0.3 * (2.0 / 3.0 * in.SpectrumSds * G);
    else if (in.VerticalQuakeOption == 2) Ndm += 0.3 * col.Get(VM::AxialForce, 20);
    const double k = in.ModernSeismicCode ? (in.WallMark >= 1 ? 0.35 : 0.4) : 0.5;
    double A = Nd / 0.6;
    if (in.SeismicAxialCheck && Ndm / k > A) A = Ndm / k;
    return A;
}

}  // namespace virmon
