/*
 * Holds one tie beam's bars in the shared TieBeamEdit state while they are edited. Reading a
 * record fills the state and derives the required areas, choices then change one bar group at a
 * time, and saving writes the groups back if the top and bottom steel suffice. Provided areas and
 * the stirrup total are not kept current by the edits: ComputeTieBeamValues must run before the
 * line texts are built, and saving runs it itself.
 */
#include "virmon/rebar_edit/tie_beam_edit.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

TieBeamEditState TieBeamEdit;

namespace {
using TD = model::FoundationDesignRecord;
using FR = model::FoundationRecord;
// The design run keeps the bars of the larger requirement of the first and
// the third section (the editor's top bars) at 116, the others at 120.
constexpr model::I16 TopCountField = TD::TieTopBarCount;
constexpr model::I16 TopDiameterField = TD::TieTopBarDiameter;
constexpr model::I16 BottomCountField = TD::TieBottomBarCount;
constexpr model::I16 BottomDiameterField = TD::TieBottomBarDiameter;
}  // namespace

// If ReadFoundationPair gives row 0, the name stays empty and width and height stay 0, so the
// required web area is 0 as well.
void ReadTieBeamEdit(std::int32_t record) {
    TieBeamEditState& s = TieBeamEdit;
    const EditorMenu menu = s.Menu;
    // Clears the previous beam's values, including the second spacing, which no record supplies.
    // The menu alone is carried over.
    s = TieBeamEditState{};
    s.Menu = menu;
    FR f;
    TD d;
    if (const std::int32_t row = ReadFoundationPair(record, f, d)) {
        const model::TieBeamEntry& e = model::Model.TieBeamTable[row];
        s.Name = e.Label.substr(0, 5);
        s.Width = e.V1;
        s.Height = e.V2;
    }
    const double dx = f.Get(FR::X2) - f.Get(FR::X1), dy = f.Get(FR::Y2) - f.Get(FR::Y1);
    // Axis length less the offset at each end: from (0, 0) to (3, 4) with offsets of 0.5 the net
    // length is 4.
    s.NetLength = std::sqrt(dx * dx + dy * dy) - f.Get(FR::StartOffset2) - f.Get(FR::EndOffset1);
    s.TopCount = d.Get(TopCountField);
    s.TopDiameter = d.Get(TopDiameterField);
    s.BottomCount = d.Get(BottomCountField);
    s.BottomDiameter = d.Get(BottomDiameterField);
    s.WebCount = d.Get(TD::WebBarCount);
    s.WebDiameter = d.Get(TD::WebBarDiameter);
    s.Legs = d.Get(TD::StirrupLegs);
    s.StirrupDiameter = d.Get(TD::StirrupDiameter);
    s.Spacing = d.Get(TD::StirrupSpacing);
    // Sections 1 and 3 govern the top bars, 2 and 4 the bottom bars; the larger need of each pair
    // must be covered along the whole beam.
    s.RequiredTop = std::max(d.Get(TD::TensionArea(1)), d.Get(TD::TensionArea(3)));
    s.RequiredBottom = std::max(d.Get(TD::TensionArea(2)), d.Get(TD::TensionArea(4)));
    // With width 30, height 60 and a deduction of 5 this gives 0.001 × 30 × 55 = 1.65.
    const double web = 0.001 * s.Width * (s.Height - FoundationEditRules.WebHeightDeduction);
    // Web bars are required from a height of 60 upward, whereas the stirrup requirement below uses
    // the same figure at any height.
    s.RequiredWeb = s.Height >= 60 ? static_cast<float>(web) : 0.0f;
    s.RequiredStirrup = static_cast<float>(s.NetLength * web);
}

// WebCount is per face, so it is doubled here; Legs is doubled in the same way for Fk.
void ComputeTieBeamValues() {
    TieBeamEditState& s = TieBeamEdit;
    s.TopArea = BarArea(s.TopCount, s.TopDiameter);
    s.BottomArea = BarArea(s.BottomCount, s.BottomDiameter);
    s.WebArea = BarArea(2.0 * s.WebCount, s.WebDiameter);
    // Whole intervals plus one closing stirrup: 4 m at 15 cm gives 26 + 1 = 27. Zero spacing gives
    // no stirrups, which avoids the division and makes Fk 0.
    s.StirrupCount = s.Spacing > 0 ? static_cast<std::int32_t>(rt::Int(s.NetLength * 100 / s.Spacing)) + 1 : 0;
    s.Fk = s.StirrupCount * BarArea(2.0 * s.Legs, s.StirrupDiameter);
}

// Shows areas as last computed, so a call straight after an edit would pair new bars with old
// areas.
std::string TieBeamLineText(int line) {
    const TieBeamEditState& s = TieBeamEdit;
    using common::FieldNum;
    using common::LangText;
    switch (line) {
        case 1:
            return LangText("Ust donati :", "Top reinf  :") + CountBarText(s.TopCount, s.TopDiameter) + "^As=" +
                   FieldNum(s.TopArea, 6, 2);
        case 2:
            return LangText("Alt donati :", "Bot reinf  :") + CountBarText(s.BottomCount, s.BottomDiameter) +
                   "^As=" + FieldNum(s.BottomArea, 6, 2);
        case 3:
            return LangText("Govde     :", "Web       :") + "2×" + CountBarText(s.WebCount, s.WebDiameter) + "^As=" +
                   FieldNum(s.WebArea, 6, 2);
        // Any line other than 1 to 3 gives the stirrup text, while TieBeamMenu and
        // ApplyTieBeamChoice fall back to the top bars.
        default: {
            std::string t = LangText("Etriye:", "Stirr.:") + NumText(s.Legs) + "×ø" + NumText(s.StirrupDiameter) +
                            "/" + NumText(s.Spacing);
            if (s.SecondSpacing > 0) t += "/" + NumText(s.SecondSpacing);
            return t + "^Fk=" + FieldNum(s.Fk, 6, 2);
        }
    }
}

// Only builds and returns the menu. ApplyTieBeamChoice steps the spacings from the Menu held in
// the state, so that one has to carry the current values.
EditorMenu TieBeamMenu(int line) {
    const TieBeamEditState& s = TieBeamEdit;
    using common::LangText;
    EditorMenu m;
    m.MinDiameter = FoundationBar(FoundationMinBarRow());
    switch (line) {
        case 2:
            m.Title = LangText("ALT DONATI TERCIHI", "ASSIGN BOTTOM REBAR");
            m.Diameter = s.BottomDiameter;
            m.Count = s.BottomCount;
            m.MinCount = 2;
            m.Required = s.RequiredBottom;
            break;
        case 3:
            m.Title = LangText("GOVDE DONATISI", "WEB REBARS");
            m.Diameter = s.WebDiameter;
            m.Count = s.WebCount;
            // Web bars may be left out entirely, unlike the top and bottom groups with at least
            // two bars and the stirrups with at least one leg.
            m.MinCount = 0;
            m.Required = s.RequiredWeb;
            break;
        case 4:
            m.Title = LangText("ETRIYE DONATISI", "STIRRUPS");
            m.Diameter = s.StirrupDiameter;
            m.Count = s.Legs;
            m.MidSpacing = s.Spacing;
            m.DenseSpacing = s.SecondSpacing;
            m.MinCount = 1;
            m.Required = s.RequiredStirrup;
            break;
        default:
            m.Title = LangText("UST DONATI TERCIHI", "ASSIGN TOP REBAR");
            m.Diameter = s.TopDiameter;
            m.Count = s.TopCount;
            m.MinCount = 2;
            m.Required = s.RequiredTop;
            break;
    }
    return m;
}

// PickOfCell turns the cell into a count slot and a diameter slot. Cells 5 to 8 additionally step
// the spacings, and only on the stirrup line.
void ApplyTieBeamChoice(int line, int cell, EditorChoices& choices) {
    TieBeamEditState& s = TieBeamEdit;
    const FoundationEditOptions& o = FoundationEditRules;
    const ChoicePick p = PickOfCell(cell);
    const float n = choices.Counts[p.Count], d = choices.Diameters[p.Diameter];
    switch (line) {
        case 2:
            s.BottomCount = n;
            s.BottomDiameter = d;
            break;
        case 3:
            s.WebCount = n;
            s.WebDiameter = d;
            break;
        case 4: {
            s.Legs = rt::CInt(n);
            // Zero legs or a zero diameter would leave no stirrup at all, so one leg and a default
            // bar step in.
            if (s.Legs == 0) s.Legs = 1;
            s.StirrupDiameter = d == 0 ? FoundationBar(1) : d;
            const double mid = s.Menu.MidSpacing, dense = s.Menu.DenseSpacing;
            const double top = o.StirrupMaxSpacing + 5;
            // Cells 5 and 6 move the main spacing by 1 cm, stopping at the minimum and at 5 above
            // the configured maximum.
            if (cell == 5) s.Spacing = static_cast<float>(std::max(mid - 1, o.StirrupMinSpacing));
            if (cell == 6) s.Spacing = static_cast<float>(std::min(mid + 1, top));
            // Stepping the second spacing below the minimum switches it off rather than holding it
            // there.
            if (cell == 7) {
                s.SecondSpacing = static_cast<float>(dense - 1);
                if (s.SecondSpacing < o.StirrupMinSpacing) s.SecondSpacing = 0;
            }
            // From 0 the first step up lands directly on the minimum, which switches the second
            // spacing on.
            if (cell == 8) s.SecondSpacing = static_cast<float>(std::max(dense + 1, o.StirrupMinSpacing));
            if (s.SecondSpacing > top) s.SecondSpacing = static_cast<float>(top);
            // The second spacing may not exceed the main one. With both at 15 and room to grow,
            // cell 8 makes it 16, so the main spacing becomes 16 and the second is dropped.
            if (s.SecondSpacing > s.Spacing) {
                s.Spacing = s.SecondSpacing;
                s.SecondSpacing = 0;
            }
            break;
        }
        default:
            s.TopCount = n;
            s.TopDiameter = d;
            break;
    }
    // Slot 2 of both lists ends up with the picked pair, whichever slots it came from; for
    // stirrups this is the pick before the zero replacements.
    choices.Counts[2] = n;
    choices.Diameters[2] = d;
}

// Only top and bottom steel can refuse the save; web bars and stirrups are stored even when below
// their requirement.
void SaveTieBeamBars(std::int16_t& cancel) {
    TieBeamEditState& s = TieBeamEdit;
    ComputeTieBeamValues();
    cancel = 0;
    // Areas are narrowed to float to match the requirements, so an equal value is not refused over
    // extra double digits.
    if (s.RequiredTop > static_cast<float>(s.TopArea) || s.RequiredBottom > static_cast<float>(s.BottomArea)) cancel = 1;
    if (cancel != 0) return;
    // The record comes from the main window state, so the current member must still be the one
    // that was read into TieBeamEdit.
    const std::int32_t record = MainState.CurrentMemberNumber;
    TD d;
    // Reading the record first preserves the fields this editor does not set, such as the tension
    // areas.
    rt::Get(model::FoundationDesignFileNo, record, d);
    d.Set(TopCountField, Whole16(s.TopCount));
    d.Set(TopDiameterField, Whole16(s.TopDiameter));
    d.Set(BottomCountField, Whole16(s.BottomCount));
    d.Set(BottomDiameterField, Whole16(s.BottomDiameter));
    d.Set(TD::WebBarCount, Whole16(s.WebCount));
    d.Set(TD::WebBarDiameter, Whole16(s.WebDiameter));
    d.Set(TD::StirrupLegs, Whole16(s.Legs));
    d.Set(TD::StirrupDiameter, Whole16(s.StirrupDiameter));
    d.Set(TD::StirrupSpacing, Whole16(s.Spacing));
    // The web and stirrup values are stored a second time under the horizontal and vertical bar
    // fields; both sets must change together to stay equal.
    d.Set(TD::HorizontalBarDiameter, Whole16(s.WebDiameter));
    d.Set(TD::HorizontalBarCount, Whole16(s.WebCount));
    d.Set(TD::TieSpare, std::int16_t{1});
    d.Set(TD::VerticalBarDiameter, Whole16(s.StirrupDiameter));
    d.Set(TD::VerticalBarSpacing, Whole16(s.Spacing));
    rt::Put(model::FoundationDesignFileNo, record, d);
}

}  // namespace virmon
