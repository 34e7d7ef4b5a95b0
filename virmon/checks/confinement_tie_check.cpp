// The confinement ties of a column's end zones against the least transverse
// steel of the seismic code: the spiral ratio of a circular column, the tie
// area of each direction of a rectangular one; upgraded in a silent check
// while the columns are re-designed, written on the right of the sheet in
// the screen.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/confinement_requirement.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::FormatNum;
using common::LangText;

constexpr double Pi = 3.14159265358979;
constexpr gui::Color Heading = 0x4A82FF, Enough = 0x6AFFA2, Short = 0x6AA2FF;

// Converts a leg's diameter in mm to its area in cm²: 0.00785 is pi/400, so a 10 mm bar gives
// 0.785 and an 8 mm bar 0.50.
double LegArea(double phi) { return 0.00785 * phi * phi; }

// A whole number as plain text without the leading blank.
std::string Whole(double v) {
    std::string s = rt::Str(v);
    return s.empty() || s[0] != ' ' ? s : s.substr(1);
}

void Row(std::string_view text, double row, gui::Color colour) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(colour);
    TextOutFont(text, 125, row, 2);
}

// The tie area a direction needs: max(Asw1, Asw2) x kN.
struct Requirement {
    double Asw1 = 0, Asw2 = 0, A = 0;
};
// kN is applied only to the larger of the two areas, so Asw1 and Asw2 stay unreduced for the
// sheet, while A is the area that is compared.
Requirement RectRequirement(double s2, double bk, double Ac, double Ack, double fck, double fywk, double f, double kN) {
    Requirement r;
    const engineering::TieAreaRules rules = engineering::ConfinementTieAreas(s2, bk, Ac, Ack, fck, fywk, f);
    r.Asw1 = rules.Asw1;
    r.Asw2 = rules.Asw2;
    r.A = std::max(r.Asw1, r.Asw2) * kN;
    return r;
}

}  // namespace

// Mode 1 writes the rows and mode 0 may raise the ties. With fromCheck the shared buffers must
// already hold this column, because the record in them is changed and may be written back under
// its number at the end. The leg counts come from ColumnShear in both cases, so they have to be
// worked out for this column before the call.
void ConfinementTieCheck(std::int32_t column, std::int32_t mode, bool fromCheck) {
    ColumnShearState& w = ColumnShear;
    const std::int32_t kind = ColumnSectionKindOf(column);
    // Besides bit 16, which admits kind 3 below, this value decides, by being at least 1, whether
    // ties may be upgraded and whether the record is stored.
    const std::int32_t option = ColumnRun.Ties.ConfinementShapeMask;
    // A kind that is not checked keeps the result flag clear: it still goes
    // through the result step below.
    const bool circular = kind == 2, rectangular = kind == 1 || (kind == 3 && (option & 16) != 0);
    VM& col = model::WorkBuffers.Vertical[0];
    VR& reb = model::WorkBuffers.Rebar[0];
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    double phi = w.Diameter, s = w.Spacing;
    // Without the values of a running check, both records and the column's material are loaded
    // first, so that the strengths read below belong to this column.
    if (!fromCheck) {
        rt::Get(model::ColumnFileNo, column, col);
        rt::Get(model::VerticalRebarFileNo, column, reb);
        common::SetElementMaterial(e.MaterialNumber);
        s = GoverningTieSpacing(reb.Get(VR::TieSpacing), reb.Get(VR::TieSpacingConfined));
        phi = reb.Get(VR::TieDiameter);
        if (phi == 0) phi = model::BarLibraries.ColumnDefaultBars[2];
    }
    // A missing spacing becomes 25, and a missing confined spacing takes over s, so s2 is not zero
    // where the ratios divide by it.
    if (s == 0) s = 25;
    double s2 = reb.Get(VR::TieSpacingConfined);
    if (s2 == 0) s2 = s;
    const auto& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fywk = common::SteelStrength(mat.CurrentStirrupClass);
    // The core is measured from cc on each side: the cover less 1.5, but at least 1. A cover of 4
    // gives 2.5, a cover of 2 gives 1.
    const double cc = std::max(ColumnRun.Ties.Cover - 1.5, 1.0);
    // The factor 0.5 goes to the tie area rules, and half puts the matching "/2" into the printed
    // formulas. The circular branch uses neither.
    const bool limited = model::Model.HighDuctility == 0 && mat.SeismicCodeIndex >= 6;
    const double f = limited ? 0.5 : 1.0;
    const std::string half = limited ? "/2" : "";
    const double Nd = std::max({0.0, static_cast<double>(reb.Get(VR::CaseAxialForceX(2))),
                                static_cast<double>(reb.Get(VR::CaseAxialForceY(2)))});
    const bool draw = mode == 1;
    // Drawing needs mode 1 and upgrading mode 0, so the printed rows never describe ties changed
    // in the same call.
    const bool upgrade = mode == 0 && option >= 1 && (DesignRuns.RedesignMask & 4) != 0;
    bool insufficient = false;
    if (draw && (circular || rectangular))
        Row(LangText("Sarilma bolgesi donati kontrolu", "End confined zone rebar check"), 2, Heading);

    auto axialRows = [&](double Ac, double kN) {
        const bool low = kN < 1;
        Row(low ? "Nd< 0.2×Ac×fck,   Ash >  2/3×Asw" : "Nd> 0.2×Ac×fck,   Ash > Asw", 6, gui::QBColor(15));
        Row("Nd=" + FormatNum(Nd * 1000, "#########") + (low ? "< 0.2×" : "> 0.2×") + FormatNum(Ac, "#####0") + "×" +
                FormatNum(fck, "#####0.##") + "=" + FormatNum(0.2 * Ac * fck, "#########"),
            7, gui::QBColor(15));
    };

    if (circular) {
        const double width = e.SizeX, D = e.SizeX - e.SizeY;
        const double Ac = D * D * Pi / 4, Ack = (D - 2 * cc) * (D - 2 * cc) * Pi / 4;
        // The demand drops to 0.66 of the rule, printed as 2/3, while the axial force is below 0.2
        // Ac fck. With Ac = 2000 cm² and fck = 250 kg/cm² the bound is 100000 kg: Nd = 80 t gives
        // 0.66, Nd = 100 t already gives 1.
        const double kN = 0.2 * Ac * fck > Nd * 1000 ? 0.66 : 1.0;
        // The steel volume of one hoop over the core volume of one spacing. Diameter and spacing
        // are arguments so that the upgrade can try other ties by the same formula. For width and
        // D of 50, cc of 2.5 and a 10 mm bar every 10 cm: 149.2 × 0.785 / 1590 / 10 = 0.0074.
        auto ratio = [&](double d, double spacing) { return (width - cc) * Pi * LegArea(d) / Ack / spacing; };
        const double rho = ratio(phi, s2);
        const engineering::SpiralRatioRules spiral = engineering::ConfinementSpiralRatios(Ac, Ack, fck, fywk);
        const double rho1 = spiral.Rho1, rho2 = spiral.Rho2;
        const double rhoMin = std::max(rho1, rho2) * kN;
        insufficient = rho < rhoMin;
        if (draw) {
            const gui::Color white = gui::QBColor(15);
            Row("ï1= 0.45×[(Ac/Ack)-1] × (fck/fywk)", 3, white);
            Row("ï2= 0.12×(fck/fywk)", 4, white);
            Row("ïmin = max(ï1,ï2)", 5, white);
            axialRows(Ac, kN);
            Row("Etriye: í" + Whole(reb.Get(VR::TieDiameter)) + "/" + Whole(s2), 8, white);
            Row("ï=ã×" + Whole(width - cc) + "×" + FormatNum(LegArea(phi), "#####0.##") + "/(" + FormatNum(Ack, "#####0.##") +
                    "×" + Whole(s2) + ")=" + FormatNum(rho, "###0.####"),
                10, white);
            Row("ï1=0.45×[" + FormatNum(Ac, "######0") + "/" + FormatNum(Ack, "######0") + "-1]×(" + FormatNum(fck, "######0") +
                    "/" + FormatNum(fywk, "######0") + ")=" + FormatNum(rho1, "###0.####"),
                11, white);
            Row("ï2= 0.12×(" + FormatNum(fck, "######0") + "/" + FormatNum(fywk, "######0") + ")=" + FormatNum(rho2, "###0.####"),
                12, white);
            Row(std::string("ïmin=") + (kN < 1 ? "2/3 " : "") + "max(ï1,ï2)=" + FormatNum(rhoMin, "###0.####"), 13, white);
            Row("ï= " + FormatNum(rho, "###0.####") + (rho > rhoMin ? ">" : " < ") + "ïmin=" + FormatNum(rhoMin, "###0.####"),
                14, white);
        }
        if (upgrade && insufficient) {
            // The bars are tried in table order and the first that suffices is kept; stopping at
            // the first one above 14 mm relies on the table rising. Bars no thicker than the
            // stored one are passed over. If none will do, the record keeps its ties and the
            // column stays insufficient.
            for (std::int32_t k = 1; k <= model::BarLibraries.BarGroupCount[3]; ++k) {
                const double Dk = model::BarLibraries.BarTable[3][k];
                if (Dk > 14) break;
                if (Dk <= reb.Get(VR::TieDiameter)) continue;
                if (ratio(Dk, s2) >= rhoMin) {
                    reb.Set(VR::TieDiameter, static_cast<std::int16_t>(Dk));
                    insufficient = false;
                    break;
                }
                if (Dk >= 12 && s2 > 5) {
                    // The widest whole spacing that meets rhoMin, but not under 5. With a hoop
                    // length of 149.2, a core of 1590, a 12 mm bar and rhoMin = 0.012 the quotient
                    // is 8.8, so t is 8. The ratio is tested again because the lower bound of 5
                    // can lift t above what this bar can serve.
                    const double t = std::max(std::floor((width - cc) * Pi * LegArea(Dk) / Ack / rhoMin), 5.0);
                    if (ratio(Dk, t) >= rhoMin) {
                        reb.Set(VR::TieDiameter, static_cast<std::int16_t>(Dk));
                        reb.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(t));
                        insufficient = false;
                        break;
                    }
                }
            }
        }
    } else if (rectangular) {
        double b = e.SizeX, h = e.SizeY;
        const double Ac = b * h;
        double Ack = (b - 2 * cc) * (h - 2 * cc);
        const bool polygon = kind == 3;
        const double P0 = col.Get(VM::PolygonCoreRatio);
        // A stored ratio of 1 or more is in ten-thousandths of the gross area: 8100 makes Ack 0.81
        // of Ac. Below 1, the core worked out from b and h stays in use.
        if (polygon && P0 >= 1) Ack = P0 / 10000 * Ac;
        const double kN = 0.2 * Ac * fck > Nd * 1000 ? 0.66 : 1.0;
        const double a1 = LegArea(phi);
        const bool rhombic = kind == 1 && reb.Get(VR::TiePattern) == 3;
        const bool wallLike = column <= 15001 && model::PreparedMembers.Columns[column].WallDirection != 0;
        const gui::Color white = gui::QBColor(15);
        if (draw) {
            Row("Asw1= 0.30×s×bk[(Ac/Ack)-1] × (fck/fywk)" + half, 3, white);
            Row("Asw2= 0.075×s×bk×(fck/fywk)" + half, 4, white);
            Row("Asw = max(Asw1,Asw2)", 5, white);
            axialRows(Ac, kN);
            Row(LangText("Etriye: í", "Stirrup: í") + Whole(reb.Get(VR::TieDiameter)) + "/" + Whole(s2), 8, white);
        }
        std::int32_t legs[2] = {w.LegsX, w.LegsY};
        double need[2] = {0, 0}, have[2] = {0, 0};
        for (int d = 0; d < 2; ++d) {
            const double bk = (d == 0 ? h : b) - 2 * cc;
            const Requirement q = RectRequirement(s2, bk, Ac, Ack, fck, fywk, f, kN);
            need[d] = q.A;
            std::int32_t& L = legs[d];
            const std::int32_t extra = reb.Get(d == 0 ? VR::ExtraLegsX : VR::ExtraLegsY);
            if (!polygon) {
                have[d] = L * a1;
                // Two legs of this pattern count only 0.707 each. Four 8 mm legs then give 3.414 ×
                // 0.50 = 1.72 cm² in place of 2.01.
                if (rhombic && L >= 4) have[d] -= (2 - 2 * 0.707) * a1;
            } else {
                if (P0 < 1) {
                    const double P = col.Get(d == 0 ? VM::PolygonDepthX : VM::PolygonWidthY);
                    const std::int32_t count = common::RoundUp(q.A / a1);
                    // From a dimension of 36 on, the legs are raised to the number the area asks
                    // for: 2.6 cm² over legs of 0.50 cm² makes 6.
                    if (P >= 36 && count > L) L = count;
                    // Two legs plus the extra ones of the record are the least count, except in a
                    // wall-like member.
                    if (L - 2 < extra && !wallLike) L = extra + 2;
                } else {
                    L = !wallLike && extra > 0 ? extra + 2 : 2;
                    if (d == 0) {
                        b = col.Get(VM::PolygonWidthX);
                        h = col.Get(VM::PolygonDepthX);
                    } else {
                        b = col.Get(VM::PolygonWidthY);
                        h = col.Get(VM::PolygonDepthY);
                    }
                }
                have[d] = L * a1;
            }
            if (draw) {
                // Each direction takes six rows, X from 9 to 14 and Y from 15 to 20, which leaves
                // row 21 for the note on limited ductility.
                const double r0 = d == 0 ? 9 : 15;
                Row(d == 0 ? LangText("X yonu kontrol", "X direction check") : LangText("Y yonu kontrol", "Y direction check"),
                    r0, gui::QBColor(14));
                const std::string area = FormatNum(a1, "#####0.##");
                if (!polygon && rhombic && L >= 4)
                    Row("Ash=" + Whole(L - 2) + "×" + area + "+ 2×0.70×" + area + "=" + FormatNum(have[d], "#####0.##") + " cm²",
                        r0 + 1, white);
                else
                    Row("Ash=" + Whole(L) + "×" + area + "=" + FormatNum(have[d], "#####0.##") + " cm²", r0 + 1, white);
                const std::string ratio = "[" + FormatNum(Ac, "######0") + "/" + FormatNum(Ack, "######0") + "-1]×(" +
                                          FormatNum(fck, "######0") + "/" + FormatNum(fywk, "######0") + ")" + half;
                Row("Asw1=0.30×" + Whole(s2) + "×" + FormatNum(bk, "###0.#") + "×" + ratio + "=" + FormatNum(q.Asw1, "#####0.##"),
                    r0 + 2, white);
                Row("Asw2= 0.075×" + Whole(s2) + "×" + FormatNum(bk, "###0.#") + "×(" + FormatNum(fck, "######0") + "/" +
                        FormatNum(fywk, "######0") + ")" + half + "=" + FormatNum(q.Asw2, "#####0.##"),
                    r0 + 3, white);
                Row(std::string("Asw=") + (kN < 1 ? "2/3 " : "") + "max(Asw1,Asw2)=" + FormatNum(q.A, "#####0.##"), r0 + 4,
                    white);
                // The 0.005 cm² is half of the last printed digit: 3.140 passes against 3.143,
                // both written as 3.14.
                const bool ok = have[d] + 0.005 > q.A;
                if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(white);
                const std::string lead = "Ash= " + FormatNum(have[d], "#####0.##");
                TextOutFont(lead, 125, r0 + 5, 2);
                if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(ok ? Enough : Short);
                TextOutFont(ok ? ">" : " < ", 125 + static_cast<double>(lead.size()), r0 + 5, 2);
                if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(white);
                TextOutFont("Asw=" + FormatNum(q.A, "#####0.##"), 127 + static_cast<double>(lead.size()), r0 + 5, 2);
            }
        }
        if (draw && f < 1)
            Row("TBDY 7.7.4.1. " + LangText("Sınırlı sünek kolonlardaki Asw1 ve Asw2, %50 sinden az olamaz",
                                            "Asw1 and Asw2 in limited ductile columns cannot be less than 50%"),
                21, white);
        insufficient = have[0] + 0.005 < need[0] || have[1] + 0.005 < need[1];
        if (upgrade && insufficient) {
            for (std::int32_t k = 1; k <= model::BarLibraries.BarGroupCount[3]; ++k) {
                const double Dk = model::BarLibraries.BarTable[3][k];
                if (Dk > 14) break;
                if (Dk <= reb.Get(VR::TieDiameter)) continue;
                const double ax = legs[0] * LegArea(Dk), ay = legs[1] * LegArea(Dk);
                if (ax + 0.005 > need[0] && ay + 0.005 > need[1]) {
                    reb.Set(VR::TieDiameter, static_cast<std::int16_t>(Dk));
                    insufficient = false;
                    break;
                }
                // The needed area is proportional to the spacing, so at 5 cm it is need × 5 / s2:
                // 3.0 cm² at 10 cm becomes 1.5. Unlike the circular branch, no spacing between s2
                // and 5 is tried.
                if (Dk >= 12 && s2 > 5 && ax + 0.005 > need[0] * 5 / s2 && ay + 0.005 > need[1] * 5 / s2) {
                    reb.Set(VR::TieDiameter, static_cast<std::int16_t>(Dk));
                    reb.Set(VR::TieSpacingConfined, std::int16_t{5});
                    insufficient = false;
                    break;
                }
            }
        }
    }
    w.ConfinementInsufficient = insufficient;
    // Bit 256 alone is set or cleared, so a column that now passes loses its old mark while the
    // marks of other checks remain.
    const std::int16_t flags = reb.Get(VR::CheckFlags);
    reb.Set(VR::CheckFlags, static_cast<std::int16_t>(insufficient ? flags | 256 : flags & ~256));
    // One write stores the flag together with any upgraded ties. With an option below 1 the new
    // flag stays in the shared buffer only.
    if (option >= 1) rt::Put(model::VerticalRebarFileNo, column, reb);
}

}  // namespace virmon
