// The bar choice panel of the beam window.

#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/toolwindows/bar_choice_panel.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "virmon/design/rebar_edit_services.h"

namespace virmon {

// Shared between building and clicking: BuildBarChoicePanel replaces it whole, and ApplyBarChoice
// decodes the hovered cell against what that build left here. The cell rectangles themselves live
// in the BeamToolState, so both must come from the same build.
BeamChoiceState BeamChoice;

namespace {

using S = BeamSection;

// The clamp keeps the count within the 13 entries that ListEntry can reach.
std::int32_t ListCount() { return std::clamp<std::int32_t>(common::RebarRules.BarGroupCount[2], 0, 13); }
// Any index is pulled into 1..13, so 0 reads entry 1 and 14 reads entry 13; callers must consult
// ListCount to know whether an entry is in use.
float ListEntry(std::int32_t k) { return common::RebarRules.BarTable[2][std::clamp<std::int32_t>(k, 1, 13)]; }
// This is a position in the bar list, not a diameter; it goes through ListEntry to get one.
std::int32_t From12() { return std::clamp<std::int32_t>(static_cast<std::int32_t>(common::RebarRules.BarGroupFrom12[2]), 1, 13); }

// The sections a group's bars must cover.
std::vector<S> CoveredSections(const BeamToolState& s, int group) {
    const bool ltc = s.Left.TopContinuous > 0, rtc = s.Right.TopContinuous > 0;
    const bool lbc = s.Left.BottomContinuous > 0, rbc = s.Right.BottomContinuous > 0;
    std::vector<S> v;
    auto add = [&](S x, bool when = true) {
        if (when) v.push_back(x);
    };
    switch (group) {
        case 1: add(S::AC), add(S::AL), add(S::AR), add(S::KAL, lbc), add(S::KAR, rbc); break;
        case 2: add(S::UL), add(S::UR), add(S::KUL, ltc), add(S::KUR, rtc); break;
        case 3:
        case 4: add(S::AC), add(S::UL), add(S::UR), add(S::KUL, ltc), add(S::KUR, rtc); break;
        case 5: case 17: add(S::UL), add(S::KUL); break;
        case 6: case 19: add(S::AL), add(S::KAL); break;
        case 7: case 18: add(S::UR), add(S::KUR); break;
        case 8: case 20: add(S::AR), add(S::KAR); break;
        case 10: add(S::KAL), add(S::AL, lbc); break;
        case 11: add(S::KUL), add(S::UL, ltc); break;
        case 12: add(S::KUL), add(S::LeftNeighbourSpan); break;
        case 13: add(S::KAR), add(S::AR, rbc); break;
        case 14: add(S::KUR), add(S::UR, rtc); break;
        case 15: add(S::KUR), add(S::RightNeighbourSpan); break;
        default: break;
    }
    return v;
}

std::int32_t WidthRule(double width, double spacing, double stirrups) {
    // Bars needed to keep the spacing across the width: 30 wide at 15 gives 2 + 1 = 3. A spacing
    // of 0 or less counts as 15, the result is at least 2, and more than one stirrup raises that
    // to 4.
    std::int32_t n = static_cast<std::int32_t>(std::floor(width / (spacing > 0 ? spacing : 15))) + 1;
    n = std::max(n, 2);
    if (stirrups > 1) n = std::max(n, 4);
    return n;
}

double Width(std::int32_t beam) {
    // An index outside the table, as for a missing neighbour, gives width 0, and WidthRule then
    // falls back on its minimum.
    return model::Model.BeamTable.InRange(beam) ? double(model::Model.BeamTable[beam].Width) : 0.0;
}

// Characters of a text, counting "Ø" as one.
std::size_t Characters(const std::string& t) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so counting the
    // other bytes counts characters. The cast keeps the mask independent of whether char is
    // signed.
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// A leading space stands where a minus sign would be, so the numbers keep their alignment.
std::string Signed(double v) { return (v >= 0 ? " " : "") + common::StrDot(v); }

// Console colours of the panel.
gui::Color Qb(int n) { return gui::QBColor(n); }

void RaisedEdges(gui::Picture& p, const ChoiceCellRect& r) {
    const gui::Color light = gui::RGB(255, 255, 255), dark = gui::RGB(128, 128, 128);
    p.Line(r.Left, r.Top, r.Right, r.Top, light);
    p.Line(r.Left, r.Top, r.Left, r.Bottom, light);
    p.Line(r.Left, r.Bottom, r.Right, r.Bottom, dark);
    p.Line(r.Right, r.Top, r.Right, r.Bottom + 1, dark);
}

void TextAt(gui::Picture& p, double x, double y, const std::string& t, gui::Color c) {
    // Colour and position stay set on the picture after the call.
    p.SetForeColor(c);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(t);
}

void DrawStirrupPanel(gui::Picture& p, const BeamToolState& s, const BeamChoiceState& b) {
    p.Line(5, 26, 230, 50, 0xDDB0A0, gui::BoxMode::Box);
    p.Line(5, 76, 230, 100, 0xDDB0A0, gui::BoxMode::Box);
    // The order is a contract: minus and plus for count, diameter, middle spacing and confinement
    // spacing. It must match the places table in BuildBarChoicePanel and, counted from 1, the
    // cases in ApplyBarChoice.
    const std::string texts[8] = {
        common::StrDot(s.StirrupCount - 1), common::StrDot(s.StirrupCount + 1),
        "Ø" + Signed(b.Diameters[1]), "Ø" + Signed(b.Diameters[3]),
        Signed(std::max(0.0, b.ChoiceMidSpacing - 1)), Signed(b.ChoiceMidSpacing + 1),
        Signed(std::max(0.0, b.ChoiceConfSpacing - 1)), Signed(b.ChoiceConfSpacing + 1)};
    for (std::size_t k = 0; k < 8; ++k) {
        const ChoiceCellRect& r = s.ChoiceCell[k];
        p.Line(r.Left, r.Top, r.Right, r.Bottom, 0xE0F0E0, gui::BoxMode::Filled);
        RaisedEdges(p, r);
        // Centres the text by allowing 3 units to each side per character: "Ø 8" has three
        // characters and starts at Left + 11.
        TextAt(p, r.Left - 3.0 * double(Characters(texts[k])) + 20, r.Top + 1, texts[k], Qb(1));
        if (k >= 4) TextAt(p, r.Left - 12, r.Top + 1, "/", Qb(1));
        else if (k >= 2) TextAt(p, r.Left - 12, r.Top + 1, "x", Qb(1));
    }
    p.SetFontSize(12);
    std::string cur = common::LangText("Etriye:", "Stirr.:") + Signed(s.StirrupCount) + "Ø" +
                      Signed(s.EditStirrupDiameter) + " /" + Signed(b.ChoiceMidSpacing);
    // A confinement spacing of 0 means there is none, so its part is left off.
    if (b.ChoiceConfSpacing > 0) cur += " /" + Signed(b.ChoiceConfSpacing);
    TextAt(p, 20, 55, cur, Qb(1));
    p.SetFontSize(8);
    p.Line(5, 7, 232, 22, 0x80C0FF, gui::BoxMode::Filled);
    p.Line(5, 7, 232, 22, 0x4060DD, gui::BoxMode::Box);
    TextAt(p, 12, 8, common::LangText("ADET", "ITEM"), Qb(1));
    TextAt(p, 80, 8, "Ø", Qb(1));
    TextAt(p, 130, 8, common::LangText("ARALIK", "SPACE "), Qb(1));
    TextAt(p, 190, 8, common::LangText("SARGI", "ZONE "), Qb(1));
    // The comparison is strict, so an area exactly equal to the requirement is shown with "<" and
    // in the warning colour.
    const bool enough = b.ProvidedTransverse > b.RequiredTransverse;
    TextAt(p, 10, 105,
           "As = " + common::FormatNum(b.ProvidedTransverse, "##0.0#") + " cm²" + (enough ? " > " : " < ") +
               common::FormatNum(b.RequiredTransverse, "##0.0#") + " cm²",
           enough ? Qb(1) : Qb(4));
    p.SetFontName("Courier Zov");
    TextAt(p, 165, 107,
           common::StrDot(common::RoundUp(s.MinStirrupSpacing)) + "Ë s Ë" + common::StrDot(BeamToolOpts.MaxStirrupSpacing),
           Qb(1));
    // The font stays in force until it is set again, so Arial is restored for the lines below.
    p.SetFontName("Arial");
    // ExtraHeight doubles as the flag for a stirrup ratio below the requirement: it is either 0 or
    // the 30 units these two lines take up.
    if (b.ExtraHeight > 0) {
        TextAt(p, 20, 123, common::LangText("Burulma kesmesi yetersiz", "Increase torsion shear  "), Qb(4));
        TextAt(p, 20, 138,
               "Aswb/s=" + common::FormatNum(b.ProvidedStirrupRatio, "##0.0##") + "<" +
                   common::FormatNum(RequiredStirrupRatio(), "#0.0##"),
               Qb(4));
    }
    p.Line(1, 1, 240, 211 + b.ExtraHeight, Qb(1), gui::BoxMode::Box);
}

void DrawGrid(gui::Picture& p, const BeamToolState& s, const BeamChoiceState& b, int group) {
    // Columns are 41 wide and rows 21 high, the same pitch that BuildBarChoicePanel uses for the
    // cells; the two have to be changed together.
    const int c = b.Columns, r = b.ChoiceCountListLength;
    p.Line(1, 1, 41 * c + 36, 22, 0xC0FFFF, gui::BoxMode::Filled);
    p.Line(1, 1, 37, 21 * r + 22, 0xC0FFFF, gui::BoxMode::Filled);
    p.Line(1, 21 * r + 25, 41 * c + 38, 21 * r + 45, 0xFFFFEF, gui::BoxMode::Filled);
    for (int k = 1; k <= c; ++k) {
        // The current diameter marks its column and the current count its row, so the present
        // choice sits where they cross. A value that is not listed leaves no mark.
        if (b.ChoiceDiameterList[k] == b.Diameters[2]) {
            p.Line(41 * k - 3, 5, 41 * k + 38, 22, 0xC0E0FF, gui::BoxMode::Filled);
            p.Line(41 * k - 3, 5, 41 * k + 38, 21 * r + 23, 0x80C0FF, gui::BoxMode::Box);
        }
        TextAt(p, 41 * k + 7, 9, "ø" + common::StrDot(b.ChoiceDiameterList[k]), Qb(1));
    }
    for (int k = 1; k <= r; ++k) {
        if (b.ChoiceCountList[k] == b.Counts[2]) {
            p.Line(5, 21 * k + 2, 37, 21 * k + 23, 0xC0E0FF, gui::BoxMode::Filled);
            p.Line(4, 21 * k + 2, 41 * c + 38, 21 * k + 23, 0x80C0FF, gui::BoxMode::Box);
        }
        TextAt(p, 10, 21 * k + 5, common::StrDot(b.ChoiceCountList[k]), Qb(1));
    }
    // Just groups 5 to 8 have a largest diameter; the 0 for the others is never compared, since
    // the test below checks the group first.
    const float maxD = group == 5 ? s.Left.TopMaxDiameter : group == 6 ? s.Left.BottomMaxDiameter
                     : group == 7 ? s.Right.TopMaxDiameter : group == 8 ? s.Right.BottomMaxDiameter : 0;
    for (int k = 1; k <= c; ++k) {
        for (int j = 1; j <= r; ++j) {
            // Cells run down each column first: with 8 rows, column 2 and row 3 give index 10,
            // which is cell number 11.
            const ChoiceCellRect& cell = s.ChoiceCell[static_cast<std::size_t>((k - 1) * r + j - 1)];
            const double t = BarArea(b.ChoiceCountList[j], b.ChoiceDiameterList[k]);
            const std::string text = common::FormatNum(t, t >= 100 ? "###0.0" : "##0.0#");
            gui::Color colour = Qb(1);
            // Too little area takes precedence over too large a diameter, so a cell failing both
            // is shown as too small.
            if (t < b.ChoiceRequiredArea) {
                p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, 0xFFE0E0, gui::BoxMode::Filled);
                colour = Qb(4);
            } else if (group >= 5 && group <= 8 && b.ChoiceDiameterList[k] > maxD) {
                p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, 0xF0E6F0, gui::BoxMode::Filled);
                colour = Qb(5);
            }
            TextAt(p, cell.Left + 2, cell.Top + 1, text, colour);
            RaisedEdges(p, cell);
        }
    }
    if (b.ChoiceOptionalGroup == 1) {
        // NoBarsCell counts from 1, hence the step back to a vector index.
        const ChoiceCellRect& cell = s.ChoiceCell[static_cast<std::size_t>(s.NoBarsCell - 1)];
        p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, p.BackColor(), gui::BoxMode::Filled);
        TextAt(p, 6, 6, "0 Ø 0", Qb(1));
        RaisedEdges(p, cell);
    }
    // The footer judges the bars chosen now, not the cell under the pointer.
    const double current = BarArea(b.Counts[2], b.Diameters[2]);
    if (b.ChoiceRequiredArea > 0) {
        TextAt(p, 15, 21 * r + 27, "As > " + common::FormatNum(b.ChoiceRequiredArea, "##0.0#") + " cm²",
               current >= b.ChoiceRequiredArea ? Qb(1) : Qb(12));
    } else {
        p.SetFontName("Courier Zov");
        TextAt(p, 15, 21 * r + 27, "As ò", Qb(3));
    }
    // With up to three columns the minimum count does not fit beside the area, so it takes a line
    // of its own and the frame grows by 20. BuildBarChoicePanel repeats this condition for the
    // panel height.
    const int x = b.ChoiceMinCount > 1 && c <= 3 ? 20 : 0;
    if (b.ChoiceMinCount > 1) {
        const std::string t = common::LangText("Min. Adet=", "Min. Item=") + common::StrDot(b.ChoiceMinCount);
        if (c > 3) TextAt(p, 120, 21 * r + 27, t, Qb(1));
        else TextAt(p, 15, 21 * r + 47, t, Qb(1));
    }
    p.Line(1, 1, 41 * c + 42, 21 * r + 47 + x, Qb(1), gui::BoxMode::Box);
}

}  // namespace

void BuildBarChoicePanel(BeamToolState& s, const BeamToolOptions& o, gui::Picture* panel) {
    // Collected in a local and published whole, so no value from the previous group survives.
    BeamChoiceState b;
    const int group = s.EditGroup;
    b.ChoiceMinDiameter = ListEntry(From12());
    s.ChoiceCell.clear();
    s.NoBarsCell = 0;
    // An unknown group still clears the cells and publishes a fresh state, which leaves
    // ApplyBarChoice nothing to hit from the group before.
    if (group < 1 || group > BeamToolBoxCount) {
        BeamChoice = b;
        return;
    }
    const int box = group - 1;
    // Group 9 is the stirrups, whose count and diameter have their own fields; the other groups
    // are stored from index 0.
    const BarGroup current = group == 9 ? BarGroup{s.StirrupCount, s.EditStirrupDiameter} : s.Group(box);

    // Requirement.
    const double A = BarArea(current.Count, current.Diameter);
    // The provided area already contains this group's own bars, so A is added back to find what
    // the group itself must supply. With 10 required, 8 provided and 3 of that from this group, it
    // needs 5. The worst section governs, and the result never falls below 0.
    double need = 0;
    for (S sec : CoveredSections(s, group))
        need = std::max(need, s.RequiredArea(sec) - s.ProvidedArea(sec) + A);
    if (group == 2) need = std::max(need, s.TopSteelLimit);
    if (group == 9) {
        b.RequiredTransverse = s.RequiredArea(S::Transverse);
        b.ProvidedTransverse = s.StirrupArea + s.BentShearTerm;
        // Writes to the caller's state as well, so the transverse area in s is brought up to date
        // each time the stirrup panel is built.
        s.ProvidedArea(S::Transverse) = b.ProvidedTransverse;
        need = b.RequiredTransverse - s.BentShearTerm;
    }
    b.ChoiceRequiredArea = static_cast<float>(group == 16 ? 0 : need);

    // Smallest count.
    switch (group) {
        case 1: case 2: b.ChoiceMinCount = WidthRule(s.Width, o.LongitudinalBarSpacing, s.StirrupCount); break;
        case 10: case 11:
            // These groups are sized by the neighbouring beam, so its width and stirrup count are
            // used instead of this beam's.
            b.ChoiceMinCount = WidthRule(Width(s.Left.Neighbour), o.LongitudinalBarSpacing, s.Left.StirrupCount);
            break;
        case 13: case 14:
            b.ChoiceMinCount = WidthRule(Width(s.Right.Neighbour), o.LongitudinalBarSpacing, s.Right.StirrupCount);
            break;
        default: b.ChoiceMinCount = 1; break;
    }

    // Current values.
    b.Diameters[2] = static_cast<float>(current.Diameter);
    b.Counts[2] = static_cast<float>(current.Count);
    // These groups may be left empty, which turns on the "no bars" cell.
    if ((group >= 3 && group <= 8) || group == 12 || group >= 15) b.ChoiceOptionalGroup = 1;
    if (group == 16) {
        b.ChoiceMinDiameter = static_cast<float>(o.MinWebDiameter);
        b.CountStep = 2;
    }
    if (group == 9) {
        b.ChoiceStirrupPanel = 1;
        b.ChoiceMinDiameter = static_cast<float>(o.MinStirrupDiameter);
        // Rounded for the labels and cells; the ratio below still uses the exact spacings. In the
        // default rounding mode halves go to the even number, so 12.5 becomes 12.
        b.ChoiceMidSpacing = std::nearbyint(s.MidZoneSpacing);
        b.ChoiceConfSpacing = std::nearbyint(s.ConfinementSpacing);
        // For a diameter of 8 this is 128 / 127.3 = 1.0055; at a spacing of 10 the ratio becomes
        // 0.1005.
        const double bar = 2 * s.EditStirrupDiameter * s.EditStirrupDiameter / 127.3;
        // The confinement spacing governs when there is one, then the middle spacing. With
        // neither, the ratio is put 10 above the requirement so that the shortage message stays
        // off.
        if (s.ConfinementSpacing > 0) b.ProvidedStirrupRatio = bar / s.ConfinementSpacing;
        else if (s.MidZoneSpacing > 0) b.ProvidedStirrupRatio = bar / s.MidZoneSpacing;
        else b.ProvidedStirrupRatio = RequiredStirrupRatio() + 10;
    }

    // Smaller and larger diameters.
    const std::int32_t n = ListCount();
    // Stays 0 when the current diameter is not in the list, and the branches below treat that as a
    // case of its own.
    std::int32_t p = 0;
    for (std::int32_t k = 1; k <= n; ++k)
        if (ListEntry(k) == b.Diameters[2]) {
            p = k;
            break;
        }
    // Nothing lies below the first entry, so 0 marks "no smaller one", and ApplyBarChoice ignores
    // a click on it. An unlisted diameter steps to the last entry instead.
    if (p == 1) b.Diameters[1] = 0;
    else b.Diameters[1] = p == 0 ? (n >= 1 ? ListEntry(n) : 0) : ListEntry(p - 1);
    // Without a middle spacing, as in every group but the stirrups, the smaller diameter is held
    // at the From12 entry or above. Stirrups with a spacing may go below it.
    if (b.Diameters[1] < ListEntry(From12()) && b.ChoiceMidSpacing == 0) b.Diameters[1] = ListEntry(From12());
    if (b.Diameters[2] != 0) {
        // An unlisted diameter steps up to the second entry, or the first in a shorter list; the
        // largest listed one stays where it is.
        if (p == 0) b.Diameters[3] = ListEntry(std::min(2, std::max(n, 1)));
        else b.Diameters[3] = ListEntry(std::min(p + 1, n));
    } else {
        b.Diameters[3] = b.ChoiceMidSpacing != 0 ? ListEntry(1) : ListEntry(From12());
    }

    if (group == 9) {
        // Four pairs from left to right, the decreasing cell at y = 30 above the increasing one at
        // y = 80, leaving room for the current values between them.
        const std::int32_t places[8][2] = {{10, 30}, {10, 80}, {70, 30}, {70, 80},
                                          {130, 30}, {130, 80}, {190, 30}, {190, 80}};
        for (const auto& pl : places) s.ChoiceCell.push_back({pl[0], pl[1], pl[0] + 37, pl[1] + 17});
        b.ExtraHeight = b.ProvidedStirrupRatio < RequiredStirrupRatio() ? 30 : 0;
        b.PanelWidth = 244;
        b.PanelHeight = 212 + b.ExtraHeight;
    } else {
        // The columns start at the smallest permitted diameter, unless the current one comes
        // earlier in the list. For a list of 8, 10, 12, 14 with a minimum of 12, a current 14
        // starts at 12, but a current 10 ends the search and starts at 8, so it stays visible.
        std::int32_t start = 1;
        for (std::int32_t k = 1; k <= n; ++k) {
            if (ListEntry(k) == b.ChoiceMinDiameter) {
                start = k;
                break;
            }
            if (ListEntry(k) == b.Diameters[2]) break;
        }
        // At most ten columns, and none when the list is empty.
        const int c = std::max(0, std::min(10, n - start + 1));
        b.Columns = c;
        for (int k = 1; k <= c; ++k) b.ChoiceDiameterList[k] = ListEntry(start + k - 1);
        const int r = 8;
        b.ChoiceCountListLength = r;
        // The counts begin four below the current one: 9 bars list 5 to 12 in steps of 1, while 5
        // or fewer start from 1.
        double h = current.Count > 5 ? current.Count - 4 : 1;
        // In steps of 2 the first count is h + 1, so an even h is lowered: 8 bars give h = 4, then
        // 3, and the rows read 4, 6, 8 up to 18.
        if (b.CountStep == 2 && std::fmod(h, 2) == 0 && h > 2) h -= 1;
        if (h < b.ChoiceMinCount) h = b.ChoiceMinCount;
        for (int k = 1; k <= r; ++k) b.ChoiceCountList[k] = static_cast<float>(k * b.CountStep + h - 1);
        // Pushed column by column; DrawGrid's index and the division in ApplyBarChoice both depend
        // on this order.
        for (int k = 1; k <= c; ++k)
            for (int j = 1; j <= r; ++j) s.ChoiceCell.push_back({41 * k - 1, 21 * j + 4, 41 * k + 36, 21 * j + 21});
        // A cell is pushed either way, off the panel when the group must have bars. NoBarsCell is
        // therefore the last number, and each smaller one is a grid cell.
        if (b.ChoiceOptionalGroup == 1) s.ChoiceCell.push_back({4, 4, 37, 21});
        else s.ChoiceCell.push_back({-100, -100, -67, -83});
        s.NoBarsCell = static_cast<std::int32_t>(s.ChoiceCell.size());
        const int x = b.ChoiceMinCount > 1 && c <= 3 ? 20 : 0;
        b.PanelWidth = 41 * c + 46;
        b.PanelHeight = 21 * r + 51 + x;
    }
    // Published before the picture is checked, so a call with a null panel still updates the
    // choice and the cells.
    BeamChoice = b;
    if (!panel) return;
    panel->Resize(b.PanelWidth, b.PanelHeight);
    panel->Cls();
    panel->SetFontName("Arial");
    panel->SetFontSize(8);
    panel->SetFontBold(true);
    if (group == 9) DrawStirrupPanel(*panel, s, b);
    else DrawGrid(*panel, s, b, group);
}

std::string ApplyBarChoice(BeamToolState& s) {
    BeamChoiceState& b = BeamChoice;
    // Numbered from 1; 0 or less matches no cell and changes nothing.
    const std::int32_t cell = s.ChoiceHoverCell;
    std::string text;
    if (b.ChoiceStirrupPanel == 1) {
        const double lo = s.MinStirrupSpacing, hi = BeamToolOpts.MaxStirrupSpacing;
        switch (cell) {
            case 1: s.StirrupCount = std::max(1.0, s.StirrupCount - 1); break;
            case 2: s.StirrupCount += 1; break;
            // A diameter of 0 means there is no smaller one to step to.
            case 3: if (b.Diameters[1] != 0) s.EditStirrupDiameter = b.Diameters[1]; break;
            case 4: s.EditStirrupDiameter = b.Diameters[3]; break;
            case 5: s.MidZoneSpacing = std::max(lo, s.MidZoneSpacing - 1); break;
            case 6: s.MidZoneSpacing = std::min(hi, s.MidZoneSpacing + 1); break;
            // Stepping below the minimum switches the confinement spacing off: with a minimum of
            // 8, a value of 8 goes to 0 and not to 7.
            case 7: s.ConfinementSpacing = s.ConfinementSpacing - 1 < lo ? 0 : s.ConfinementSpacing - 1; break;
            // The confinement spacing may not exceed that of the middle zone.
            case 8: s.ConfinementSpacing = std::min(s.MidZoneSpacing, s.ConfinementSpacing + 1); break;
            default: return text;
        }
        // Stirrup changes go straight into s and the returned text stays empty; BeamChoice keeps
        // its old figures until the panel is built again.
        return text;
    }
    if (cell >= 1 && cell == s.NoBarsCell) {
        b.Counts[2] = 0;
        b.Diameters[2] = 0;
        text = "--------";
    } else if (cell >= 1 && b.ChoiceCountListLength > 0 && cell < s.NoBarsCell) {
        // Undoes the column order of the cells: with 8 rows, cell 11 gives k = 1 and j = 3, so the
        // third count and, as the lists start at 1, diameter number 2.
        const std::int32_t k = (cell - 1) / b.ChoiceCountListLength;
        const std::int32_t j = cell - k * b.ChoiceCountListLength;
        b.Counts[2] = b.ChoiceCountList[static_cast<std::size_t>(j)];
        b.Diameters[2] = b.ChoiceDiameterList[static_cast<std::size_t>(k + 1)];
        text = common::StrDot(b.Counts[2]) + "Ø" + common::StrDot(b.Diameters[2]);
    } else {
        return text;
    }
    // Group 9 has no bar group to write to, as its values sit in the stirrup fields.
    if (s.EditGroup >= 1 && s.EditGroup <= BeamToolBoxCount && s.EditGroup != 9)
        s.Group(s.EditGroup - 1) = {b.Counts[2], b.Diameters[2]};
    return text;
}

// Stored as given, without the limits that the panel's cells apply; the panel shows it after the
// next BuildBarChoicePanel.
void MidSpacingChanged(BeamToolState& s, double value) { s.MidZoneSpacing = value; }

void ConfinementSpacingChanged(BeamToolState& s, double value) { s.ConfinementSpacing = value; }

}  // namespace virmon
