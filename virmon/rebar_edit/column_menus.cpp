/*
 * Builds the menu from which edge bars, stirrups, web bars or a polygon line's bars are assigned.
 * BuildAssignmentMenu chooses the group and sets the centre cell, index 2, with the least values;
 * FillMenuCells then derives the smaller and larger neighbours and the area. For stirrups
 * StirrupRules runs in between, because it may lower the least value the cells use. Messages and
 * the failure flag go back into the editor state, so building a menu changes that state. Bar
 * diameters come from group 3 of the rule tables, by 1-based row.
 */
#include "virmon/rebar_edit/column_menus.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {

// StirrupRules tests for the value 1 and then holds the dense spacing to 6 or 8 bar diameters.
std::int32_t DenseMultiplierRuleOf(std::int32_t seismicCodeIndex) {
    return seismicCodeIndex == 6 || seismicCodeIndex == 8 || seismicCodeIndex == 9 ? 1 : 0;
}

namespace {

constexpr const char* DiaSign = "\xED";  // diameter sign of the check texts
constexpr const char* Times = "\xD7";
// Pass and Fail close the text of a rule that is met or not. These signs are raw 8-bit codes, not
// UTF-8, so saving them in another encoding changes the messages.
constexpr const char* Pass = "\xF2";
constexpr const char* Fail = "\xF1";

double Rnd(double v) { return std::nearbyint(v); }
std::string Whole(double v) { return std::to_string(static_cast<long>(v)); }
std::string Lang(const char* tr, const char* en) { return common::LangText(tr, en); }

// Searches twice, for the wished diameter and then for the smaller fallback. With rows of 8, 10
// and 12 mm, asking for 14 with fallback 12 gives row 3. It relies on ascending rows to find the
// smallest match, and an empty table gives 1.
std::int32_t FirstRowFrom(float mm, float fallback) {
    const std::int32_t n = ColumnBarRows();
    for (std::int32_t i = 1; i <= n; ++i)
        if (ColumnBarDiameter(i) >= mm) return i;
    for (std::int32_t i = 1; i <= n; ++i)
        if (ColumnBarDiameter(i) >= fallback) return i;
    return 1;
}



// Works out the largest mid spacing M and dense spacing D in cm, writes the rule texts, and sets
// the sliders from both. The texts are appended, so the caller has to clear the message and
// EditTieRuleFailed first.
void StirrupRules(ColumnEditorState& e, AssignmentMenu& menu, const MenuInput& in, bool panel) {
    const ColumnEditorOptions& o = e.Options;
    const double So = e.EditTieSpacing, Sc = e.EditTieDenseSpacing;
    const double k = o.DiameterFactor;
    const double Bmin = e.EditMinDim;
    // Rule diameter: the smaller of the edge and web diameters, never below the 12 mm row.
    const double d12 = ColumnBarDiameter(MinBarRow());
    double dL = d12;
    // The web code itself takes part in the comparisons: a mesh code (above
    // 10000) is never below the edge bars, which then give the rule.
    const double webDia = e.EditWebDia;
    // With a 12 mm base row, edge bars of 16 and web bars of 14 give 14; edge bars of 16 with a
    // web of 12 stay at 12.
    if (webDia > d12 && e.EditMainDia >= webDia) {
        dL = Rnd(webDia);
    } else if (e.SectionKindNow == 1 && e.EditMainDia <= webDia && e.EditMainDia > d12) {
        dL = Rnd(e.EditMainDia);
    }
    // A circular section has no web bars to compare, so its edge bars decide.
    if (e.SectionKindNow == 2 && e.EditMainDia > dL) dL = Rnd(e.EditMainDia);
    // A panel's horizontal bars; of a mesh its wire, not the mesh's code.
    if (panel) dL = Rnd(e.EditWebDia > 10000 ? e.MeshDia1 : e.EditWebDia);
    e.EditMinBarDia = static_cast<std::int32_t>(dL);
    // Dividing by 10 turns mm into cm: 8 times 14 mm is 11.2, so 11 cm. The added 0.1 saves a
    // product just under a whole number from losing a centimetre. A result of 0 falls back to the
    // default maximum.
    double Lk = std::floor(k * dL / 10 + 0.1);
    if (Lk == 0) Lk = Rnd(o.MidSpacingDefaultMax);
    if (!panel && e.SectionKindNow < 3) menu.Dense = Sc;
    double M = Rnd(o.MidSpacingDefaultMax), D = Rnd(o.DenseSpacingDefaultMax);
    const bool six = in.HighDuctility == 1.0f || in.WallDirection != 0;
    // The factor is 6 or 8 diameters with mm turned into cm: for 16 mm, 9.6 or 12.8, floored to 9
    // or 12 where it is compared.
    const double f = six ? 0.6 : 0.8;
    const std::string fLabel = std::string(six ? "6" : "8") + DiaSign;
    std::string& msg = e.ColumnEditorMessage;
    if (panel || in.WallDirection != 0) {
        M = std::min(static_cast<double>(o.WallSpacingMax), 25.0);
        const double dm = Rnd(e.EditMainDia);
        D = std::min(std::min(D, Lk), 10.0);
        msg.clear();
        if (dm >= 1) {
            const double S = panel ? So : Sc;
            msg += (dm * 0.1 * (k + 1) >= S ? std::string("Sw<") : std::string("Sw>")) + DiaSign + Whole(dm) + Times +
                   ShortNumber(k) + (dm * 0.1 * (k + 1) >= S ? Pass : Fail);
            msg += ", ";
        }
        // Above the critical height the limit is the smaller of Bmin and 20 cm, so a 15 cm wall
        // may have 15. These checks change the text alone and leave EditTieRuleFailed as it is.
        if (in.CriticalHeight) {
            msg += Bmin / o.MidBminDivisor >= Sc ? std::string("Su<Bmin/2") + Pass : std::string("Su>Bmin/2") + Fail;
        } else if (Bmin < 20) {
            msg += Sc <= Bmin ? std::string("Su<Bmin") + Pass : std::string("Su>Bmin") + Fail;
        } else {
            msg += Sc <= 20 ? std::string("Su<20") + Pass : std::string("Su>20") + Fail;
        }
        // This assigns instead of appending: for a panel, or a wall without edge bars, the texts
        // built above are dropped and the plain spacing limit takes their place.
        if (e.EditMainDia == 0 || panel)
            msg = (So <= o.WallSpacingMax ? std::string("Sw<") : std::string("Sw>")) + ShortNumber(o.WallSpacingMax) +
                  (So <= o.WallSpacingMax ? Pass : Fail);
        if (in.CriticalHeight && !panel && (in.SeismicCodeIndex == 6 || in.SeismicCodeIndex == 8)) {
            // Edge bars of 14 mm allow floor(8.4) = 8 cm. Unlike the wall checks above, a failure
            // here sets the flag.
            if (std::floor(e.EditMainDia * f) >= Sc) {
                msg += ", Su<" + fLabel + ShortNumber(e.EditMainDia) + Pass;
            } else {
                msg += ", Su>" + fLabel + ShortNumber(e.EditMainDia) + Fail;
                e.EditTieRuleFailed = 3;
            }
        }
        if (e.AswRequired > e.EditTieRequired)
            msg += Lang("  Kesme guvenligi AswP=", "  Shear safety AswP=") + common::FormatNum(e.AswRequired, "###0.00") + "cm\xB2";
    } else if (Bmin > 0) {
        M = std::min(M, Lk);
        // q divides the limits of a linked end-zone column: 1 at or above the base limit, 2 below
        // it.
        double q = e.EditAboveBase >= e.EditBaseLimit ? 1 : 2;
        const bool ruleA = in.PanelEndZoneLink == 0;
        if (ruleA) {
            // A 30 cm side with divisors 2 and 3 limits the mid spacing to 15 and the dense
            // spacing to 10.
            M = std::min(M, Rnd(Bmin / o.MidBminDivisor));
            D = std::min(D, Rnd(Bmin / o.DenseBminDivisor));
        } else {
            if ((in.SeismicCoefficient < 0.25f && in.SeismicCodeIndex == 3) || e.EditIsWall > 0) q = 1;
            // With Bmin 30 and q = 2 the candidates are 15 and 10, so M is at most 10 and D at
            // most 5; with q = 1 these become 20 and 10.
            M = std::min({M, Rnd(Bmin / q), Rnd(20 / q)});
            D = std::min(D, Rnd(10 / q));
            if (in.DenseMultiplierRule == 1) D = std::min(D, std::floor(f * dL));
        }
        // The unfloored product is compared here: 12 mm times 8 is 9.6 cm, so a spacing of 10
        // fails.
        if (dL * 0.1 * k >= So) {
            msg += std::string("So<") + DiaSign + Whole(dL) + Times + ShortNumber(k) + Pass;
        } else {
            msg += std::string("So>") + DiaSign + Whole(dL) + Times + ShortNumber(k) + Fail;
            e.EditTieRuleFailed = 3;
        }
        if (ruleA) {
            msg += Bmin / o.MidBminDivisor >= So ? std::string(", So<Bmin/2") + Pass : std::string(", So>Bmin/2") + Fail;
            msg += Bmin / o.DenseBminDivisor >= Sc ? std::string(", Sc<Bmin/3") + Pass : std::string(", Sc>Bmin/3") + Fail;
            if (in.DenseMultiplierRule == 1) {
                if (std::floor(f * dL) >= Sc) {
                    msg += ", Sc<" + fLabel + Whole(dL) + Pass;
                } else {
                    msg += ", Sc>" + fLabel + Whole(dL) + Fail;
                    e.EditTieRuleFailed = 3;
                }
            }
        } else {
            const std::string B = q == 1 ? "Bmin" : "Bmin/2";
            msg += Bmin / q >= So ? ", So<" + B + Pass : ", So>" + B + Fail;
        }
    }
    // Common tail: the sliders.
    if (So > 0 && So < D) D = Rnd(So);
    // D is the small end of the sliders. It drops to a spacing already below it, so that the
    // present value stays within the slider's range.
    if (Sc > 0 && Sc < D) D = Rnd(Sc);
    menu.Slider1.Value = static_cast<std::int32_t>(Rnd(So));
    menu.Slider2.Value = static_cast<std::int32_t>(Rnd(Sc));
    // FillMenuCells raises the smaller cell to PrevCellMin. With a spacing of 8 and a least value
    // of 10, that cell would end up above the centre one.
    if (So < menu.PrevCellMin) menu.PrevCellMin = static_cast<std::int32_t>(Rnd(So));
    // A panel has one spacing to set; returning here leaves the second slider without the placing
    // and captions below.
    if (panel) {
        menu.Slider1 = MenuSlider{true, static_cast<std::int32_t>(Rnd(So)), static_cast<std::int32_t>(M),
                                  static_cast<std::int32_t>(D), Lang("YATAY DONATI ARALIGI", "HORIZONTAL REBAR SPACE"), 220, 180,
                                  in.ScreenWidth < 1000 ? 230 : 0};
        return;
    }
    if (e.SectionKindNow >= 3) return;
    int x = 680;
    const int width = in.ScreenWidth >= 1000 ? 330 : 230;
    if (o.WallMeshOption == 1 && e.EditIsWall == 1) x = 600;
    const bool wall = in.WallDirection != 0;
    menu.Slider1.Visible = menu.Slider2.Visible = true;
    menu.Slider1.Left = menu.Slider2.Left = x;
    menu.Slider1.Top = 48, menu.Slider2.Top = 92;
    menu.Slider1.Width = menu.Slider2.Width = width;
    menu.Slider1.Large = static_cast<std::int32_t>(M);
    menu.Slider1.Small = menu.Slider2.Small = static_cast<std::int32_t>(D);
    // A column's dense spacing may go up to its mid spacing and no further, while a wall's goes up
    // to M.
    menu.Slider2.Large = wall ? static_cast<std::int32_t>(M) : static_cast<std::int32_t>(Rnd(So));
    if (wall) {
        menu.Slider1.Caption = Lang("YATAY DONATI ARALIGI", "HORIZONTAL REBAR SPACE") + "     Sw";
        menu.Slider2.Caption = Lang("BASLIK BOLGESI ETRIYE ARALIGI", "END ZONE STIRRUP SPACE") + "      Su";
    } else {
        menu.Slider1.Caption = Lang("ETRIYE ORTA BOLGE ARALIGI", "MID ZONE STIRRUP SPACE") + "     So";
        menu.Slider2.Caption = Lang("ETRIYE SARILMA BOLGESI ARALIGI", "CONFINEMENT ZONE STIRRUP SPACE") + "     Sc";
    }
}

}  // namespace

// Gives the mesh name for a web code, where 10012 means row 12, and an empty text for plain bars
// or a refused row. Callers take the empty text as "no mesh". TakeMeshRow has to accept the row
// before the library is indexed with it.
std::string WebMeshName(ColumnEditorState& e) {
    if (e.EditWebDia <= 10000 || !TakeMeshRow(e)) return {};
    const long row = static_cast<long>(Rnd(e.EditWebDia - 10000));
    std::string name = common::RebarRules.MeshLibrary[row].MeshName;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The clamp keeps loops within rows 1 to 13, the rows ColumnBarDiameter will read; outside them it
// returns 0.
std::int32_t ColumnBarRows() { return std::clamp(common::RebarRules.BarGroupCount[3], 0, 13); }
float ColumnBarDiameter(std::int32_t row) {
    return row >= 1 && row <= 13 ? common::RebarRules.BarTable[3][row] : 0.0f;
}
std::int32_t StirrupBarRow() { return FirstRowFrom(8, 8); }
std::int32_t MinBarRow() { return FirstRowFrom(12, 10); }
std::int32_t MainBarRow() { return FirstRowFrom(14, 12); }

// Compares the widest gap between bars with the limit of TieSpacingFactor tie diameters: 25 times
// 8 mm gives 20 cm. The colour is set only when a text is returned.
std::string TiedBarSpacingText(const ColumnEditorState& e, int& colour) {
    const ColumnEditorOptions& o = e.Options;
    if (e.SectionKindNow > 1 || e.EditMainCount < 2) return {};
    const double smax = Rnd(o.TieSpacingFactor * e.EditTieDia / 10);
    // Half the limit is the floor for the spacing shown, so close bars are reported as 10 cm when
    // the limit is 20.
    double S = Rnd(smax / 2);
    const double c = o.ColumnCover;
    if (e.EditIsWall != 0) {
        // The bars of an end zone stand in two rows, which leaves count / 2 - 1 gaps: 8 bars in 50
        // cm with 3 cm cover give 47 / 3, rounded to 16.
        const double n = std::max(1.0, std::floor(e.EditMainCount / 2.0) - 1);
        S = std::max(S, Rnd((e.WallEndZoneLength - c) / n));
        const double nw = Rnd(e.EditWebCount + 1);
        if (nw > 0) S = std::max(S, Rnd((e.EditLongDim - 2 * e.WallEndZoneLength) / nw));
    } else {
        const double n = std::max(1.0, Rnd(e.EditMainCount - 1));
        // Sides shorter than TieRuleMinDimension are left out. On a 40 cm side with 4 bars and 3
        // cm cover the gap is 34 / 3, rounded to 11.
        if (e.EditShortDim >= o.TieRuleMinDimension) S = std::max(S, Rnd((e.EditShortDim - 2 * c) / n));
        const double nw = Rnd(e.EditWebCount + 1);
        if (e.EditLongDim >= o.TieRuleMinDimension && nw > 0) S = std::max(S, Rnd((e.EditLongDim - 2 * c) / nw));
    }
    const bool ok = smax >= S;
    colour = ok ? 11 : 12;
    return "S=" + common::FormatNum(S, "###") + "cm " + (ok ? "<" : ">") + " Smax=" +
           common::FormatNum(o.TieSpacingFactor, "###") + Times + common::FormatNum(e.EditTieDia / 10.0, "##0.#") + "=" +
           common::FormatNum(smax, "###") + "cm";
}

// Needs Diameters[2], Counts[2], PrevCellMin, GroupMinDiameter and AreaMode set beforehand. A
// centre diameter that equals no table row is treated as row 1.
void FillMenuCells(const ColumnEditorState& e, AssignmentMenu& menu) {
    const std::int32_t n = std::max(ColumnBarRows(), 1);
    std::int32_t i = 1;
    for (std::int32_t r = 1; r <= n; ++r)
        if (ColumnBarDiameter(r) == menu.Diameters[2]) {
            i = r;
            break;
        }
    menu.Diameters[1] = i > 1 ? ColumnBarDiameter(i - 1) : 0.0f;
    float s = 1;
    // These walls step by 2 so the count stays even: 7 becomes 8, with 6 and 10 beside it.
    if (e.SectionKindNow == 1 && e.EditIsWall > 0 && e.Options.WallEdgeCountOption == 1 && e.CurrentMemberKind == 3) {
        s = 2;
        if (std::fmod(menu.Counts[2], 2.0f) != 0) menu.Counts[2] += 1;
    }
    menu.Counts[1] = std::max(0.0f, menu.Counts[2] - s);
    if (menu.Counts[1] < menu.PrevCellMin) menu.Counts[1] = static_cast<float>(menu.PrevCellMin);
    menu.Counts[3] = menu.Counts[2] + s;
    if (menu.Diameters[2] == 0) {
        menu.Diameters[3] = std::max(ColumnBarDiameter(1), menu.GroupMinDiameter);
    } else {
        // At the last table row the larger cell repeats that row's diameter.
        menu.Diameters[3] = ColumnBarDiameter(i < n ? i + 1 : n);
    }
    const double d = menu.Diameters[2];
    if (menu.AreaMode == 0) {
        menu.Areas[2] = static_cast<float>(d * d * menu.Counts[2] / 127.3);
    } else {
        if (menu.Diameters[1] == 0) menu.Diameters[1] = ColumnBarDiameter(1);
        const double H = e.EditHeightCm, So = menu.Counts[2], Sc = e.EditTieDenseSpacing;
        // The height is split into a dense zone c, a dense zone t that is 50 cm longer, and the
        // middle m. For H = 300 that is 50, 100 and 150; with So = 15 and Sc = 10 the ties number
        // 10 + 10 + 5 = 25.
        double c = std::max(H / 6, 50.0), t = c + 50, m = H - t - c;
        // When the zones exceed the height, there is no dense spacing, or the member is a wall,
        // the full height takes the mid spacing.
        if (m < 0 || Sc == 0 || e.EditIsWall == 1) t = c = 0, m = H;
        double N = So > 0 ? std::floor(m / So) : 0;
        if (Sc > 0) N = std::floor(t / Sc) + N + std::floor(c / Sc);
        menu.Areas[2] = static_cast<float>(d * d * e.EditLegs[0] / 127.3 * N);
    }
    // This comes last, because the area step above may still have replaced an empty smaller
    // diameter with the first row.
    if (menu.Diameters[1] < menu.GroupMinDiameter) menu.Diameters[1] = menu.GroupMinDiameter;
}

// A polygon ignores the requested group, and a number outside 1 to 3 falls back to the edge bars.
AssignmentMenu BuildAssignmentMenu(ColumnEditorState& e, std::int32_t group, const MenuInput& in) {
    const ColumnEditorOptions& o = e.Options;
    AssignmentMenu menu;
    e.ColumnEditorMessage.clear();
    e.EditTieRuleFailed = 0;
    const bool panel = e.CurrentMemberKind == 2;
    if (panel) e.EditIsWall = 1;
    if (group < 1 || group > 3) group = 1;
    const bool polygon = !panel && e.SectionKindNow == 3;
    if (polygon) {
        menu.Group = 0;
        menu.Title = Lang("POLIGON DONATI TERCIHI", "ASSIGN POLYGON COLUMN REBAR");
        const std::int32_t s = e.SelectedLine;
        // The range test protects the index into BarLines. Outside the range the centre cell and
        // message stay empty.
        if (s >= 1 && s <= ColumnBars.BarLineCount()) {
            const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(s)];
            menu.Diameters[2] = static_cast<float>(l.Diameter);
            menu.Counts[2] = static_cast<float>(l.Bars);
            e.ColumnEditorMessage = std::to_string(s) + "- As=" + common::FieldNum(e.ShownProvidedArea, 6, 2) + ">> Ok";
            menu.MeshName = WebMeshName(e);
            if (!menu.MeshName.empty() && l.Code < 100) e.ColumnEditorMessage = std::to_string(s) + " - #" + menu.MeshName;
        }
        menu.MeshListEnabled = o.WallMeshOption == 1;
    } else if (group == 2) {
        menu.Group = 2;
        menu.Title = Lang("ETRIYE DONATI TERCIHI", "ASSIGN STIRRUP BAR");
        menu.RequiredArea = e.EditTieRequired;
        menu.PrevCellMin = e.SectionKindNow == 2 ? 5 : 10;
        menu.AreaMode = 2;
        menu.GroupMinDiameter = ColumnBarDiameter(StirrupBarRow());
        menu.Diameters[2] = e.EditTieDia;
        menu.Counts[2] = e.EditTieSpacing;
        // Opening the stirrup menu overwrites five fields of the shared work record with the
        // edited values, rounded to 16 bits; a mesh code passes through unchanged.
        model::VerticalRebarRecord& r = model::WorkBuffers.Rebar[0];
        using VR = model::VerticalRebarRecord;
        r.Set(VR::TieDiameter, EditorField(e.EditTieDia));
        r.Set(VR::MainBarDiameter, EditorField(e.EditMainDia));
        r.Set(VR::MainBarCount, EditorField(e.EditMainCount));
        r.Set(VR::WebBarCode, EditorField(e.EditWebDia));
        r.Set(VR::WebBarCount, EditorField(e.EditWebCount));
        // The mesh has to be taken before StirrupRules, which reads its wire diameter for a panel.
        if (e.EditWebDia > 10000) TakeMeshRow(e);
        StirrupRules(e, menu, in, panel);
    } else if (group == 3) {
        menu.Group = 3;
        menu.Title = Lang("GOVDE DONATI TERCIHI", "ASSIGN WEB REBAR");
        double req = e.EditWebRequired;
        // Edge bars that also count for the web reduce the need: 10 cm² less two 16 mm bars (4.02)
        // leaves 5.98.
        if (!panel) req -= e.EditWebMainBars * OneBarArea(e.EditMainDia);
        if (panel) req = e.EditWebProvided / 2;
        // Walls show the provided area instead. The !panel test matters, since a panel also has
        // EditIsWall set and would lose the half taken above.
        if (!panel && e.EditIsWall >= 1) req = e.EditWebProvided;
        menu.RequiredArea = static_cast<float>(req);
        menu.PrevCellMin = 0;
        menu.GroupMinDiameter = ColumnBarDiameter(MainBarRow());
        if (e.EditIsWall == 1) {
            menu.PrevCellMin = 2;
            // The wall's own least row is used if it lies in the table, else the row from
            // MinBarRow.
            menu.GroupMinDiameter = ColumnBarDiameter(in.WallWebRow >= 1 && in.WallWebRow <= ColumnBarRows() ? in.WallWebRow : MinBarRow());
        }
        menu.MeshName = WebMeshName(e);
        if (!menu.MeshName.empty()) {
            // With a mesh in place the cells offer plain bars instead: the least diameter at 20
            // cm, so a 250 cm web gives 12.
            menu.Diameters[2] = menu.GroupMinDiameter;
            menu.Counts[2] = static_cast<float>(std::floor(e.WebLength / 20));
        } else {
            menu.Diameters[2] = e.EditWebDia;
            menu.Counts[2] = e.EditWebCount;
            e.MeshWires1 = 1;
        }
        menu.MeshListEnabled = o.WallMeshOption == 1;
    } else {
        menu.Group = 1;
        menu.Title = Lang("KENAR DONATI TERCIHI", "ASSIGN MAIN REBAR");
        menu.RequiredArea = !panel && e.EditIsWall > 0 ? e.EditMainProvided : e.EditMainRequired;
        menu.PrevCellMin = 2;
        menu.GroupMinDiameter = ColumnBarDiameter(MainBarRow());
        if (e.EditIsWall > 0) menu.PrevCellMin = o.WallEdgeCountOption == 1 ? 6 : 4;
        // Set after the wall case, so a circular section needs 6 bars whatever that case chose.
        if (e.SectionKindNow == 2) menu.PrevCellMin = 6;
        menu.Diameters[2] = e.EditMainDia;
        menu.Counts[2] = e.EditMainCount;
    }
    FillMenuCells(e, menu);
    // A mesh taken for the web ends the menu with its row selected in the list.
    const bool meshTaken = o.WallMeshOption == 1 && !menu.MeshName.empty();
    if (!polygon && !meshTaken) menu.TiedBarText = TiedBarSpacingText(e, menu.TiedBarColour);
    return menu;
}

}  // namespace virmon
