/*
 * Turns the bars chosen in the editor into provided areas, sets them against the required ones and
 * builds the label and check texts. One pass takes one of four ways: wall panel, circular section,
 * a section with listed bar lines, or outline section, and the first three return early. Results
 * go two ways: texts into the returned EditorTexts, areas and some corrected bar data back into
 * the editor state. Because the state is changed, the order of the steps matters: a label shows
 * the value its field holds at that moment.
 */
#include "virmon/rebar_edit/rebar_texts.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {

namespace {

constexpr const char* Dia = "\xF8";     // diameter sign of the report font
constexpr const char* Sum = "\xE4";     // summation sign
constexpr const char* Dot = "\xB7";     // product dot
constexpr const char* Sq = "\xB2";      // superscript two

double A(double d) { return OneBarArea(d); }
std::string Area(double v) { return common::FieldNum(v, 6, 2); }
std::string FN(double v, const char* pattern) { return common::FormatNum(v, pattern); }
std::string Lang(const char* tr, const char* en) { return common::LangText(tr, en); }

EditorCheckText MeshWireText(const ColumnEditorState& e, double a2m, double rh, int x, int y) {
    EditorCheckText t;
    // Equal areas count as enough, so the text then shows ">" and the passing colour.
    const bool ok = a2m >= rh;
    t.Text = Lang("Etr:", "Str:") + Dia + ShortNumber(e.MeshDia2) + "/" + ShortNumber(e.MeshSpacing2[0]) + "-" +
             FN(a2m, "###0.#") + (ok ? ">" : "<") + FN(rh, "###0.#");
    t.X = x, t.Y = y;
    t.Colour = ok ? 9 : 4;
    return t;
}

}  // namespace

// The value is narrowed to float before it becomes text, so a float such as 7.1 does not show the
// stray digits it gains when widened to double.
std::string ShortNumber(double v) { return rt::Trim(rt::Str(static_cast<float>(v))); }

EditorTexts ComputeEditorTexts(ColumnEditorState& e, const MemberTextInput& m) {
    const ColumnEditorOptions& o = e.Options;
    EditorTexts out;
    // A web diameter above 10000 is no diameter but a mesh library row plus 10000, so 10005 means
    // row 5. TakeMeshRow is asked only for such values, and when it returns false the bar branches
    // below are used.
    const bool mesh = e.EditWebDia > 10000 && TakeMeshRow(e);
    // With mesh the wire count follows from the spacing: a web of 200 cm at 15 cm gives 13.33,
    // rounded to 13.
    if (mesh && e.MeshSpacing1 > 0) e.EditWebCount = static_cast<float>(std::nearbyint(e.WebLength / e.MeshSpacing1));
    // The areas per metre of the two wire sets as the mesh library stores them.
    const common::MeshEntry* row =
        mesh ? &common::RebarRules.MeshLibrary[static_cast<long>(std::nearbyint(e.EditWebDia - 10000))] : nullptr;
    const double a1m = row ? row->V9 : 0;
    const double a2m = row ? row->V10 : 0;
    const double at = A(e.EditTieDia);
    const auto label = [&](std::int32_t line, std::string title, std::string text, int left, float provided,
                           float required) {
        out.Labels.push_back({line, std::move(title), std::move(text), left, 50, provided, required});
    };
    const std::string mainLine = ShortNumber(e.EditMainCount) + Dia + ShortNumber(e.EditMainDia);

    if (e.CurrentMemberKind == 2) {
        // Shear-wall panel: stirrups (horizontal bars), web, end zone.
        const double t = m.PanelThickness;
        // Half of the minimum web steel in a one metre strip, which is the share of one face:
        // ratio 0.0025 and thickness 20 cm give 2.5 cm²/m.
        const double wmin = o.MinWebRatio * 50 * t;
        if (mesh) {
            // The tie requirement covers both faces over the whole height, so the factor 50 gives
            // one face per metre: 12 cm² over 300 cm is 2.0, then scaled by SteelRatio for the
            // mesh steel. The lower bound of 1 cm prevents a division by zero.
            const double req = o.SteelRatio * 50 * e.EditTieRequired / std::max(e.EditHeightCm, 1.0f);
            label(2, Lang("ETRIYE DONATISI", "STIRRUPS"),
                  Lang("Yatay:", "Horiz:") + Dia + ShortNumber(e.MeshDia2) + "/" + ShortNumber(e.MeshSpacing2[0]) +
                      "^Ask=" + Area(a2m) + "cm" + Sq + "/m",
                  185, static_cast<float>(a2m), static_cast<float>(req));
        } else {
            // Bars stand at both ends of the height, hence the extra one: 290 cm at 20 cm gives 14
            // + 1 = 15. A spacing of zero gives no bars instead of a division by zero. The area
            // below is doubled for the two faces.
            const double n = e.EditTieSpacing > 0 ? std::floor(e.EditHeightCm / e.EditTieSpacing) + 1 : 0;
            e.EditTieProvided = static_cast<float>(2 * at * n);
            label(2, Lang("ETRIYE DONATISI", "STIRRUPS"),
                  Lang("Yatay:", "Horiz:") + Dia + ShortNumber(e.EditTieDia) + "/" + ShortNumber(e.EditTieSpacing) +
                      "^Ask=" + Area(e.EditTieProvided),
                  185, e.EditTieProvided, e.EditTieRequired);
        }
        if (mesh) {
            e.EditWebProvided = static_cast<float>(A(e.MeshDia1) * e.EditWebCount * e.MeshWires1);
            // The web requirement is already that of one face, so the factor here is 100 and not
            // 50: 5 cm² over 250 cm is 2.0 cm²/m before SteelRatio. The minimum wmin takes over
            // when it is larger.
            const double rw = std::max(static_cast<double>(o.SteelRatio) * 100 * e.EditWebRequired / std::max(e.WebLength, 1.0), wmin);
            label(3, Lang("PANEL GOVDE DONATISI", "SWALL WEB REBAR"),
                  Lang("Dusey:", "Vert.:") + ShortNumber(e.EditWebCount) + Dia + ShortNumber(e.MeshDia1) +
                      (e.MeshWires1 == 2 ? "d" : "") + "/" + ShortNumber(e.MeshSpacing1) + "^As=" + Area(rw) + "cm" +
                      Sq + "/m",
                  3, static_cast<float>(a1m), static_cast<float>(rw));
        } else {
            e.EditWebProvided = static_cast<float>(e.EditWebCount * A(e.EditWebDia));
            label(3, Lang("PANEL GOVDE DONATISI", "SWALL WEB REBAR"),
                  Lang("Dusey:", "Vert.:") + ShortNumber(e.EditWebCount) + Dia + ShortNumber(e.EditWebDia) + "^As=" +
                      Area(e.EditWebProvided),
                  3, e.EditWebProvided, e.EditWebRequired);
        }
        // The factor 0.995 leaves half a percent of tolerance: ratio 0.0025, length 250 and
        // thickness 20 need 12.44 cm² instead of 12.5.
        const double smin = o.MinWebRatio * 0.995 * e.WebLength * t;
        EditorCheckText sum;
        sum.StripX1 = 240, sum.StripY1 = 140, sum.StripX2 = 550, sum.StripY2 = 160;
        if (m.EditorGroup == 3) {
            sum.X = 240, sum.Y = 148;
            // EditWebProvided holds one face, so it is doubled before it meets the minimum of the
            // full thickness; 6.3 gives 12.6 and passes 12.44.
            sum.Colour = 2 * e.EditWebProvided >= smin ? 10 : 12;
            sum.Text = std::string(Sum) + "As=2\xD7" + FN(e.EditWebProvided, "###0.0#") + ">" + FN(o.MinWebRatio, "0.00##") +
                       Dot + FN(e.WebLength, "####0") + Dot + FN(t, "####0") + "=" + FN(smin, "####0.0#");
        }
        e.EditMainProvided = static_cast<float>(e.EditMainCount * A(e.EditMainDia));
        label(4, Lang("PANEL BASLIK DONATISI", "END ZONE REBAR"),
              Lang("Kenar donati:", "End zone bar:") + mainLine + "^As=" + Area(e.EditMainProvided), 368,
              e.EditMainProvided, e.EditMainRequired);
        // Pushed even when another group is open and the text is empty, because its strip still
        // has to clear the sum written earlier.
        out.Checks.push_back(sum);
        if (mesh) {
            // The tie requirement is halved to one face and turned into an area per metre, but
            // never taken below the minimum web steel.
            const double rh = std::max(static_cast<double>(o.SteelRatio) * 100 * e.EditTieRequired / 2 / std::max(e.EditHeightCm, 1.0f), wmin);
            out.Checks.push_back(MeshWireText(e, a2m, rh, 13, 99));
        }
        out.GroupButtonCount = 4;
        return out;
    }

    // Stirrup block of outline and circular sections.
    const auto stirrups = [&](bool outline) {
        // Shared by the circular and outline sections; it fills EditTieProvided, adds label 2 and,
        // for a wall, the shear check. Only an outline section gets the correction for extra
        // hoops.
        std::string text = Lang("Etriye:", "Stirr.:") + Dia + ShortNumber(e.EditTieDia) + "/" + ShortNumber(e.EditTieSpacing);
        if (e.EditTieDenseSpacing > 0) text += "/" + ShortNumber(e.EditTieDenseSpacing);
        const double H = e.EditHeightCm;
        const double G = m.G > 0 ? m.G : 1;
        // A wall has no dense zones: the web legs L at the chosen spacing and the end-zone legs Le
        // at their own spacing are added and taken over the full height. Without a tie spacing the
        // whole sum is zero.
        if (e.EditIsWall != 0) {
            const double se = m.Se > 0 ? m.Se : 25;
            e.EditTieProvided =
                static_cast<float>(e.EditTieSpacing > 0 ? H / G * (m.L / e.EditTieSpacing + m.Le / se) * at : 0);
        } else {
            const double joint = std::max(m.RigidZoneX, m.RigidZoneY);
            double conf = std::max({H / 6, 50.0, m.Bx, m.By});
            // The dense zones are given up when two of them would leave less than 50 cm between
            // them, or when both spacings are equal and the split would change nothing.
            if (2 * conf + 50 > H || e.EditTieSpacing == e.EditTieDenseSpacing) conf = 0;
            // Example with H 300, section 40 x 60 and joint 40: conf is 60, so top is 100, bottom
            // 60 and middle 140. Spacings 20 and 10 then give 7 + 16 = 23 ties. With the lap zone
            // option the anchorage length replaces the lower zone, even if conf was set to zero.
            double top = joint + conf, bottom = m.LapZoneOption ? m.AnchorageLength : conf;
            double middle = H - top - bottom;
            // Zones longer than the member are dropped and the normal spacing takes the full
            // height, so the middle part never counts negative.
            if (middle < 0) middle = H, top = bottom = 0;
            // Without a dense spacing the zones would add no ties at all, so their height goes
            // back to the middle part.
            if (e.EditTieDenseSpacing == 0) top = bottom = 0, middle = H;
            double provided = (e.EditTieSpacing > 0 ? common::RoundUp(middle / e.EditTieSpacing) : 0) * at * m.L / G;
            provided += (e.EditTieDenseSpacing > 0 ? common::RoundUp((top + bottom) / e.EditTieDenseSpacing) : 0) * at * m.L / G;
            if (outline) {
                const double lx = m.TieLayoutLegsX > 0 ? m.TieLayoutLegsX : m.LegCountX;
                const double ly = m.TieLayoutLegsY > 0 ? m.TieLayoutLegsY : m.LegCountY;
                const double hx = 2.0 * e.EditHoops2 + 2, hy = 2.0 * e.EditHoops1 + 2;
                // Inner hoops raise the area only where they give more legs than the section
                // measures counted: one hoop makes 4 legs, which against 2 doubles the area. More
                // counted legs than that leave the factor at 1.
                const double rX = lx > 0 && lx < hx ? hx / lx : 1;
                const double rY = ly > 0 && ly < hy ? hy / ly : 1;
                // The factor of the longer side applies; a square takes the larger of the two.
                const double r = m.Bx > m.By ? rX : (m.Bx < m.By ? rY : std::max(rX, rY));
                provided *= r;
            }
            e.EditTieProvided = static_cast<float>(provided);
        }
        text += "^Ask=" + Area(e.EditTieProvided);
        e.ShownProvidedArea = e.EditTieProvided;
        label(2, Lang("ETRIYE DONATISI", "STIRRUPS"), text, 185, e.EditTieProvided, e.EditTieRequired);
        // The shear demand gets its own text only for a wall and only when it exceeds the ordinary
        // tie requirement, which the label already compares.
        if (e.AswRequired > e.EditTieRequired && m.WallDirection > 0) {
            EditorCheckText t;
            const bool ok = e.EditTieProvided > e.AswRequired;
            t.Text = std::string(ok ? "Ask > AswP=" : "Ask < AswP=") + FN(e.AswRequired, "###0.00");
            t.X = 195, t.Y = 99;
            t.Colour = ok ? 9 : 4;
            out.Checks.push_back(t);
        }
    };

    if (e.SectionKindNow == 2) {
        // A circular section has one ring of bars and no separate web group, so main and web share
        // the same total.
        e.EditMainProvided = e.EditWebProvided = e.ShownProvidedArea = static_cast<float>(e.EditMainCount * A(e.EditMainDia));
        label(1, Lang("DAIRE KOLON DONATISI", "CIRCULAR COLUMN REBAR"),
              Lang("Toplam donati:", "Total rebar : ") + mainLine + "^As=" + Area(e.EditMainProvided), 3,
              e.EditMainProvided, e.EditMainRequired);
        stirrups(false);
        out.GroupButtonCount = 2;
        return out;
    }
    if (e.SectionKindNow != 1) {
        double total = 0;
        // The bar lines are numbered from 1, so slot 0 is left out of the sum.
        for (std::int32_t i = 1; i <= ColumnBars.BarLineCount(); ++i) {
            const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(i)];
            total += l.Bars * A(l.Diameter);
        }
        e.ShownProvidedArea = static_cast<float>(total);
        e.EditMainProvided = std::max(e.EditMainRequired, e.EditWebRequired);
        out.GroupButtonCount = 0;
        return out;
    }

    // Outline section.
    const double b = m.Bx, h = m.By;
    const double t = std::min(b, h), Lw = std::max(b, h);
    double rhoMin = 0;
    if (m.WallDirection == 0) {
        e.EditWebMainBars = 2;
        rhoMin = o.MinColumnRatio;
    } else {
        // Main bars are counted here in pairs, so an odd bar is left out: 7 gives 6.
        e.EditWebMainBars = 2 * static_cast<std::int32_t>(std::floor(e.EditMainCount / 2));
    }
    e.EditMainProvided = static_cast<float>(e.EditMainCount * A(e.EditMainDia));
    double Aw = 0, f = 1;
    std::string webText;
    if (mesh) {
        Aw = A(e.MeshDia1) * e.MeshWires1 * e.EditWebCount;
        // Main bars are scaled by SteelRatio to be added to mesh wires of another strength; f
        // carries the same factor to the web requirement further down, so both sides of the
        // comparison use the same measure.
        e.EditWebProvided = static_cast<float>(A(e.EditMainDia) * o.SteelRatio * e.EditWebMainBars + Aw);
        f = o.SteelRatio;
        webText = Lang("Govde:", "Web  :") + FN(e.EditWebCount, "####") + Dia + ShortNumber(e.MeshDia1) +
                  (e.MeshWires1 == 2 ? "d" : "") + "/" + ShortNumber(e.MeshSpacing1) + "^As=" +
                  Area(Aw * 100 / std::max(e.WebLength, 1.0)) + "cm" + Sq + "/m";
    } else {
        Aw = e.EditWebCount * A(e.EditWebDia);
        e.EditWebProvided = static_cast<float>(A(e.EditMainDia) * e.EditWebMainBars + Aw);
        webText = Lang("Govde donati:", "Web rebar   :") + ShortNumber(e.EditWebCount) + Dia + ShortNumber(e.EditWebDia) +
                  "^As=" + Area(Aw);
    }
    // This empty entry clears the strip up to x 550, while the strip of the sum text below ends at
    // 450 and would leave the tail of a longer text standing.
    EditorCheckText clear;
    clear.StripX1 = 240, clear.StripY1 = 140, clear.StripX2 = 550, clear.StripY2 = 160;
    out.Checks.push_back(clear);
    // Minimum sum (and the maximum ratio).
    double S = 0, Smin = 0, rho = 0, len = Lw;
    std::string sumText;
    const std::int32_t group = m.EditorGroup;
    if (m.WallDirection != 0) {
        if (group == 1) {
            // The end-zone minimum is taken on the whole wall length, the web minimum below on the
            // web length only.
            rho = e.CriticalZoneCode == 2 ? o.EndZoneRatioCritical : o.EndZoneRatio;
            S = e.EditMainProvided;
        } else if (group == 3) {
            rho = o.MinWebRatio;
            S = 2 * Aw;
            len = e.WebLength;
        }
        if (group == 1 || group == 3) {
            Smin = rho * 0.995 * len * t;
            sumText = std::string(Sum) + "As=" + FN(S, "###0.0#") + ">" + FN(rho, "0.00##") + Dot + FN(len, "####0") + Dot +
                      FN(t, "####0") + "=" + FN(Smin, "####0.0#");
        }
    } else {
        // Main and web bars are those of one side each, hence the doubling: 9 and 3 cm² give 24,
        // enough for a 40 x 60 column at ratio 0.01, which needs 23.88.
        S = 2 * (e.EditMainProvided + Aw);
        Smin = rhoMin * 0.995 * b * h;
        sumText = std::string(Sum) + "As=" + FN(S, "###0.0#") + ">" + FN(rhoMin, "0.00##") + Dot + FN(b, "####0") + Dot +
                  FN(h, "####0") + "=" + FN(Smin, "####0.0#");
    }
    if (e.EditDirection > 0 && m.WallDirection == 0) {
        // TieTypeDecided marks that TieTypeEnabled carries an answer; in other cases the latter
        // just keeps its default. The tie type is offered only when both bar counts are odd.
        out.TieTypeDecided = true;
        const auto odd = [](double v) { return static_cast<long>(std::nearbyint(v)) % 2 != 0; };
        out.TieTypeEnabled = odd(e.EditMainCount) && odd(e.EditWebCount);
    }
    EditorCheckText sum;
    sum.StripX1 = 238, sum.StripY1 = 138, sum.StripX2 = 450, sum.StripY2 = 158;
    // A second tolerance of half a percent comes on top of the one in Smin, so 23.88 already
    // passes from about 23.76. Comparing as float hides rounding noise of the double sums.
    sum.Colour = static_cast<float>(0.995 * Smin) > static_cast<float>(S) ? 12 : 10;
    sum.Text = sumText;
    if (!m.ZurSwitch) {
        double ratio = 0;
        if (m.WallDirection == 0) {
            ratio = b * h > 0 ? e.EditWebProvided / (b * h) : 0;
        } else {
            // The end-zone length is the largest of the fixed minimum and the shares of thickness
            // and wall length; within the critical height its own factors can only lengthen it.
            // With 50 cm by 25 cm, 12.5 cm² gives a ratio of 0.01.
            double le = std::max({static_cast<double>(o.EndZoneMinLength), t * o.EndZoneThicknessFactorAbove,
                                  Lw * o.EndZoneLengthFactorAbove});
            if (e.CriticalHeightFlag != 0)
                le = std::max({le, t * o.EndZoneThicknessFactor, Lw * o.EndZoneLengthFactor});
            ratio = le > 0 && t > 0 ? e.EditMainCount * A(e.EditMainDia) / le / t : 0;
        }
        // Exceeding the maximum ratio replaces the minimum-sum text, since both share one place on
        // the window.
        if (ratio > o.MaxColumnRatio) {
            sum.Text = "As/Ac =" + FN(ratio, "0.0###") + " > " + FN(o.MaxColumnRatio, "0.00##");
            sum.Colour = 12;
        }
    }
    sum.X = 240, sum.Y = 142;
    out.Checks.push_back(sum);
    // A missing minimum sum is charged to the web: required 5, S 20 and Smin 23.88 give 1.12, so
    // the web label shows a shortage too. This has to stand before label 3 is made and after the
    // ratio check, which still reads the unreduced area.
    if (static_cast<float>(0.995 * Smin) > static_cast<float>(S))
        e.EditWebProvided = static_cast<float>(e.EditWebRequired * f + S - Smin);
    const bool wallLabel = e.EditIsWall > 0;
    label(1, wallLabel ? Lang("PERDE BASLIK DONATISI", "SHEARWALL END ZONE REBAR") : Lang("KOLON KENAR DONATISI", "COLUMN MAIN REBAR"),
          (wallLabel ? Lang("Baslik don.:", "End zone bar:") : Lang("Kenar donati:", "End zone bar:")) + mainLine + "^As=" +
              Area(e.EditMainProvided),
          3, e.EditMainProvided, e.EditMainRequired);
    stirrups(true);
    label(3, Lang("KOLON GOVDE DONATISI", "COLUMN WEB REBAR"), webText, 367, e.EditWebProvided,
          static_cast<float>(e.EditWebRequired * f));
    if (mesh) out.Checks.push_back(MeshWireText(e, a2m, o.SteelRatio * 100 * e.EditTieRequired / 2 / std::max(e.EditHeightCm, 1.0f), 371, 99));
    // Confinement legs of a column.
    if (e.AswRequired > 0 && m.WallDirection == 0) {
        double limX = 0, limY = 0;
        // A leg needs a bar to hold, so the bars along a side limit the legs: one direction takes
        // the main count, the other the web count plus the two corner bars. A square without an
        // edit direction keeps limits of zero and gets no added ties.
        if (b < h || e.EditDirection == 2) {
            limY = std::nearbyint(e.EditMainCount), limX = std::nearbyint(e.EditWebCount) + 2;
        } else if (h < b || e.EditDirection == 1) {
            limX = std::nearbyint(e.EditMainCount), limY = std::nearbyint(e.EditWebCount) + 2;
        }
        const double rc = std::max(static_cast<double>(e.AswRequired), 0.002);
        const double ds = std::max(o.ColumnCover - 1.5, 1.0);
        const double bkx = b - 2 * ds, bky = h - 2 * ds;
        // A missing dense spacing, or one wider than the normal spacing, becomes the normal one;
        // the change stays in the editor state.
        if (e.EditTieDenseSpacing == 0 || e.EditTieDenseSpacing > e.EditTieSpacing) e.EditTieDenseSpacing = e.EditTieSpacing;
        // Legs running in one direction confine the core width across them, so X uses bky and Y
        // uses bkx.
        const double ashX = e.EditTieDenseSpacing * bky * rc, ashY = e.EditTieDenseSpacing * bkx * rc;
        // For the leg count a leg is never taken below 0.785 cm², so an 8 mm tie of 0.50 cm²
        // counts as 0.785; the area check further down uses its real area.
        const double aleg = std::max(3.14 * e.EditTieDia * e.EditTieDia / 400, 0.785);
        const double nreqX = common::RoundUp(ashX / aleg), nreqY = common::RoundUp(ashY / aleg);
        // Two legs of the outer tie, two for each inner hoop and one for each single tie bar.
        double nX = 2.0 * e.EditHoops2 + e.EditTieBarsX + 2, nY = 2.0 * e.EditHoops1 + e.EditTieBarsY + 2;
        limX = std::min(limX, nreqX), limY = std::min(limY, nreqY);
        // Tie bars are only added, never removed: without hoops, a need of 4 legs and 5 bars to
        // hold them raise nX from 2 to 4 and store 2 tie bars. With too few bars the count stops
        // at the bar limit.
        if (nX < nreqX && nX < limX) {
            nX = limX;
            e.EditTieBarsX = static_cast<std::int32_t>(limX - 2 * e.EditHoops2 - 2);
        }
        if (nY < nreqY && nY < limY) {
            nY = limY;
            e.EditTieBarsY = static_cast<std::int32_t>(limY - 2 * e.EditHoops1 - 2);
        }
        const double AX = 0.00785 * e.EditTieDia * e.EditTieDia * nX, AY = 0.00785 * e.EditTieDia * e.EditTieDia * nY;
        e.ConfinementShown = 1;
        // Two percent below the required area is still accepted, in both directions at once.
        const bool areaOk = static_cast<float>(0.98 * ashX) <= static_cast<float>(AX) &&
                            static_cast<float>(0.98 * ashY) <= static_cast<float>(AY);
        EditorCheckText c;
        c.StripX1 = 240, c.StripY1 = 216, c.StripX2 = 530, c.StripY2 = 227;
        c.X = 240, c.Y = 215;
        const bool strict = (m.ConfinementRules & (1 | 4)) != 0;
        // With either rule bit set, a missing area leads straight to the wrapping text. Otherwise
        // the number of legs decides, even if the area itself falls short.
        if (!strict || areaOk) {
            if (nX >= nreqX && nY >= nreqY) {
                c.Text = "Ash > Asw \xF2", c.Colour = 10;
            } else {
                c.Text = Lang("Etriye alan\xFD yetersiz", "Insufficient stirrup area") + " Ash < Asw \xF1", c.Colour = 14;
            }
        } else {
            c.Text = Lang("Sar\xFDlma b\xF6lgesi yetersiz", "Insufficient wrapping stirrup") + " Ash < Asw \xF1", c.Colour = 14;
        }
        out.Checks.push_back(c);
    }
    out.GroupButtonCount = 3;
    return out;
}

}  // namespace virmon
