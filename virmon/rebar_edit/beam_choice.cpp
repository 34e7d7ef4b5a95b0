// The bar choice of the beam edit screen: the group of the picked row, its
// need and alternatives, and a click on an alternative or a grid cell.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "virmon/design/beam_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {

using common::LangText;

// Turns the picked row of the panel into a bar group, offers smaller and larger alternatives for
// it and takes a click on one of them back into BeamEdit. AssignBeamBars works out what the group
// still has to provide and puts its present bars in slot 2 of the choice arrays; ShowBeamBarChoice
// fills slots 1 and 3 around them and draws. BeamEditorClick writes the chosen slots to the group,
// then redraws the panel and assigns again, so each click starts from fresh areas. The two sides
// share the choice fields of RebarScreen and the group fields of BeamEdit.
enum class Group { Montage, Bent1, Bent2, LeftTopAdd, LeftBottomAdd, RightTopAdd, RightBottomAdd, Stirrup, Web, Straight };

// The row numbers are those DrawBeamRebarPanel gives its texts, so both must change together. One
// group can stand in several boxes: rows 2, 8 and 11 all edit the first bent bars. The default
// takes the straight bars of rows 5, 7 and 14, and also any number outside 1 to 17.
Group GroupOfRow(std::int32_t row) {
    switch (row) {
        case 1: case 10: return Group::Montage;
        case 2: case 8: case 11: return Group::Bent1;
        case 3: case 9: case 12: return Group::Bent2;
        case 4: return Group::LeftTopAdd;
        case 6: return Group::LeftBottomAdd;
        case 13: return Group::RightTopAdd;
        case 15: return Group::RightBottomAdd;
        case 16: return Group::Stirrup;
        case 17: return Group::Web;
        default: return Group::Straight;
    }
}

// Gives the address of the group inside BeamEdit, so a write through it changes the edit state
// directly. Stirrups are kept in a StirrupGroup and yield null; callers handle them in a branch of
// their own first.
BarGroup* GroupField(Group g) {
    BeamEditState& e = BeamEdit;
    switch (g) {
        case Group::Montage: return &e.Montage;
        case Group::Bent1: return &e.Bent1;
        case Group::Bent2: return &e.Bent2;
        case Group::LeftTopAdd: return &e.LeftTopAdd;
        case Group::LeftBottomAdd: return &e.LeftBottomAdd;
        case Group::RightTopAdd: return &e.RightTopAdd;
        case Group::RightBottomAdd: return &e.RightBottomAdd;
        case Group::Web: return &e.Web;
        case Group::Straight: return &e.Straight;
        case Group::Stirrup: break;
    }
    return nullptr;
}

float DefaultBeamBar() {
    // The library value is used as a row of the beam bar list only within 1 to 13; anything else
    // falls back to the first row.
    const std::int32_t row = rt::CInt(model::BarLibraries.BarGroupFrom8[2]);
    return BeamBar(row >= 1 && row <= 13 ? row : 1);
}

void Note(gui::Picture& p, double x, double y, const std::string& text, int colour) {
    PrintOpaqueText(p, x, y, text, colour);
}

}  // namespace

// Prepares the choice for the selected row. It reads the area fields of BeamEdit without computing
// them, so DrawBeamRebarPanel has to run after a bar change and before this method.
void AssignBeamBars() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    const RebarWindow w = EditWindowScreen();
    if (w.Surface) {
        gui::Picture& p = *w.Surface;
        // Diameters are in mm and the length in cm, so 50 diameters are 5 * d: a 16 mm bar needs
        // 80 cm. When the condition holds, or there are no first bent bars, the area is wiped to
        // remove an earlier warning.
        if (static_cast<float>(5 * e.Bent1.Diameter) > e.BendLength && e.Bent1.Count > 0) {
            Note(p, 800, 252, LangText("Pilyelerde 50\xED koşulu", "Bend Bar 50\xED condition"), 4);
            Note(p, 800, 267, LangText("sağlanmamaktadır", "unfit"), 4);
        } else {
            p.Line(790, 250, 990, 285, p.BackColor(), gui::BoxMode::Filled);
        }
    }
    s.ChoiceNote.clear();
    s.MinDiameter = DefaultBeamBar();
    // Takes the item count back to the panel's own items, since the choice items are numbered
    // after them; BeamEditorClick relies on that numbering.
    s.RebarItemCount = s.PanelItemCount;
    s.MinBarCount = 1;
    s.ChoiceSpacing = 0;
    s.ChoiceEndSpacing = 0;
    const Group g = GroupOfRow(s.SelectedGroupItem);
    std::string title;
    double need = 0;
    const double width = model::Model.BeamTable.InRange(e.Beam) ? model::Model.BeamTable[e.Beam].Width : 0;
    // Smallest count that keeps the bars within the chosen spacing: width 50 at spacing 25 gives 2
    // + 1 = 3. There are at least 2 bars, and at least 4 once there is more than one stirrup set.
    // A spacing of 0 or less is replaced by 25.
    const auto longBarCount = [&] {
        const double sp = BeamScreen.LongBarSpacing > 0 ? BeamScreen.LongBarSpacing : 25;
        std::int32_t n = static_cast<std::int32_t>(std::floor(width / sp)) + 1;
        if (n < 2) n = 2;
        if (e.Stirrup.Sets > 1 && n < 4) n = 4;
        s.MinBarCount = n;
    };
    switch (g) {
        case Group::Montage: {
            title = LangText("MONTAJ DONATI TERCIHI", "ASSIGN MONTAGE REBAR ");
            const double l = e.LeftTopNeed - e.Bent1Area - e.Bent2Area - e.LeftTopAddArea - e.LeftNbBentArea;
            const double r = e.RightTopNeed - e.Bent1Area - e.Bent2Area - e.RightTopAddArea - e.RightNbBentArea;
            // Montage bars are sized for the side with the smaller remainder: 6 on the left and 3
            // on the right give 3. What is left on the other side then appears as the need of its
            // additional bars. The minimum montage area is the floor.
            need = std::min(l, r);
            if (static_cast<float>(need) < e.MinMontageArea) need = e.MinMontageArea;
            longBarCount();
            break;
        }
        case Group::Bent1:
            title = LangText("1.PILYE DONATI TERCIHI", "ASSIGN 1st BENT BAR   ");
            // A group's own area is left out of the sum, so the need is what this group has to
            // cover by itself, whatever it holds now.
            need = e.SpanBottomNeed - e.StraightArea - e.Bent2Area;
            break;
        case Group::Bent2:
            title = LangText("2.PILYE DONATI TERCIHI", "ASSIGN 2nd BENT BAR   ");
            need = e.SpanBottomNeed - e.StraightArea - e.Bent1Area;
            break;
        case Group::LeftTopAdd:
        case Group::RightTopAdd: {
            const bool left = g == Group::LeftTopAdd;
            title = left ? LangText("SOL UST ILAVE  TERCIHI", "ASSIGN LFT TOP ADD.BAR")
                         : LangText("SAG UST ILAVE  TERCIHI", "ASSIGN RGT TOP ADD.BAR");
            need = (left ? e.LeftTopNeed : e.RightTopNeed) - e.Bent1Area - e.Bent2Area - e.MontageArea -
                   (left ? e.LeftNbBentArea : e.RightNbBentArea);
            if ((left ? e.LeftMontageRuns : e.RightMontageRuns) > 0)
                need -= GroupArea(left ? e.LeftNbMontage : e.RightNbMontage);
            // The neighbour's additional bars lower the need only in mode 2 and if not shared.
            // Shared ones are the very bars being chosen here, and subtracting them would count
            // them against themselves.
            if ((left ? e.LeftTopAddMode : e.RightTopAddMode) == 2 && !(left ? e.LeftTopAddShared : e.RightTopAddShared))
                need -= GroupArea(left ? e.LeftNbTopAdd : e.RightNbTopAdd);
            break;
        }
        case Group::LeftBottomAdd:
        case Group::RightBottomAdd: {
            const bool left = g == Group::LeftBottomAdd;
            title = left ? LangText("SOL ALT ILAVE TERCIHI", "ASSIGN LFT BOT.ADD.REB")
                         : LangText("SAG ALT ILAVE TERCIHI", "ASSIGN RGT BOT.ADD BAR");
            // LeftStraightAtSupport and its right counterpart are 0 under a haunch, so the whole
            // bottom need then falls to the additional and neighbour bars.
            need = left ? e.LeftBottomNeed - e.LeftStraightAtSupport : e.RightBottomNeed - e.RightStraightAtSupport;
            if ((left ? e.LeftStraightRuns : e.RightStraightRuns) > 0)
                need -= GroupArea(left ? e.LeftNbStraight : e.RightNbStraight);
            if ((left ? e.LeftBottomAddMode : e.RightBottomAddMode) == 2 &&
                !(left ? e.LeftBottomAddShared : e.RightBottomAddShared))
                need -= GroupArea(left ? e.LeftNbBottomAdd : e.RightNbBottomAdd);
            // With a haunch at least 2 additional bottom bars are offered.
            if ((left ? e.LeftHaunch : e.RightHaunch) == 1.0f) s.MinBarCount = 2;
            break;
        }
        case Group::Stirrup:
            title = LangText("ETRIYE TERCIHI", "ASSIGN STIRRUP");
            // Bent bars carry part of the shear; the stirrups are asked for the rest.
            need = e.ShearNeed - e.BentShearShare;
            break;
        case Group::Web:
            title = LangText("GOVDE TERCIHI", "WEB BAR OPTION");
            need = 0;
            s.MinDiameter = static_cast<float>(BeamDesign.Options.MinWebBarDiameter);
            break;
        case Group::Straight:
            title = LangText("DUZ DONATI TERCIHI", "SELECT STR. REBAR");
            need = e.SpanBottomNeed - e.Bent1Area - e.Bent2Area;
            longBarCount();
            break;
    }
    if (g == Group::Stirrup) {
        s.ChoiceCounts[2] = e.Stirrup.Sets;
        s.ChoiceDiameters[2] = e.Stirrup.Diameter;
        // A nonzero ChoiceSpacing also tells ShowBeamBarChoice that stirrups are being chosen.
        s.ChoiceSpacing = rt::RoundEven(e.Stirrup.Spacing);
        s.ChoiceEndSpacing = rt::RoundEven(e.Stirrup.EndSpacing);
        s.MinDiameter = static_cast<float>(BeamDesign.Options.MinStirrupDiameter);
        const double torsion = RequiredStirrupRatio();
        // Starting above the required ratio keeps the warning silent when neither spacing is set.
        // The end spacing, if there is one, is taken before the span spacing.
        double asw = torsion + 10;
        if (e.Stirrup.EndSpacing > 0) asw = BarArea(2, e.Stirrup.Diameter) / e.Stirrup.EndSpacing;
        else if (e.Stirrup.Spacing > 0) asw = BarArea(2, e.Stirrup.Diameter) / e.Stirrup.Spacing;
        if (asw < torsion && w.Surface) {
            Note(*w.Surface, 560, 182, LangText("Burulma kesmesi yetersiz", "Increase torsion shear"), 12);
            Note(*w.Surface, 560, 202,
                 "Aswb/s=" + common::FormatNum(asw, "##0.0##") + "<" + common::FormatNum(torsion, "#0.0##"), 4);
        }
    } else if (BarGroup* f = GroupField(g)) {
        s.ChoiceCounts[2] = f->Count;
        s.ChoiceDiameters[2] = f->Diameter;
    }
    s.ChoiceTitle = title;
    s.ChoiceNeed = static_cast<float>(need);
    ShowBeamBarChoice();
}

// Builds the alternatives around slot 2, which the caller must have filled. Slot 1 holds the next
// lower count and diameter, slot 3 the next higher.
void ShowBeamBarChoice() {
    RebarScreenState& s = RebarScreen;
    const std::int32_t count = BeamBarCount();
    std::int32_t i = 1;
    for (std::int32_t r = 1; r <= count; ++r)
        if (BeamBar(r) == s.ChoiceDiameters[2]) {
            i = r;
            break;
        }
    // Web bars change in pairs: 2 bars offer 0 and 4, while other groups move by one.
    const float step = s.SelectedGroupItem == 17 ? 2 : 1;
    // A diameter that is not in the list leaves i at 1 and is treated like the smallest one. For
    // groups other than stirrups the 0 set here is then raised to the default bar below.
    s.ChoiceDiameters[1] = i == 1 ? 0 : BeamBar(i - 1);
    s.ChoiceCounts[1] = std::max(s.ChoiceCounts[2] - step, 0.0f);
    // The lower count does not pass below the minimum: with 3 bars and a minimum of 3, the offered
    // 2 goes back to 3.
    if (s.ChoiceCounts[1] < s.MinBarCount && s.MinBarCount >= 2) s.ChoiceCounts[1] = static_cast<float>(s.MinBarCount);
    const float def = DefaultBeamBar();
    if (s.ChoiceDiameters[1] < def && s.ChoiceSpacing == 0) s.ChoiceDiameters[1] = def;
    // At the largest bar the upper choice repeats the same diameter. An empty group is offered the
    // default bar, or the first bar of the list if a spacing shows it to be stirrups.
    if (s.ChoiceDiameters[2] != 0) s.ChoiceDiameters[3] = BeamBar(i < count ? i + 1 : i);
    else s.ChoiceDiameters[3] = s.ChoiceSpacing != 0 ? BeamBar(1) : def;
    s.ChoiceCounts[3] = s.ChoiceCounts[2] + step;
    s.ChoiceAreas[2] = BarArea(s.ChoiceCounts[2], s.ChoiceDiameters[2]);
    s.RebarItemCount = s.PanelItemCount;
    const bool narrow = MainState.ScreenWidthPx <= 790;
    DrawRebarScreen(EditWindowScreen(), s.ChoiceTitle, narrow ? 3 : 550, narrow ? 310 : 3);
}

void BeamEditorClick() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    // Position among the choice items: 1 and 3 change the count, 2 and 4 the diameter, 5 to 8 the
    // stirrup spacings. Any other position, or no hot item, keeps both values of slot 2.
    const std::int32_t d = s.HotItem - s.PanelItemCount;
    std::int32_t c = 2, k = 2;
    if (s.HotItem > 0) {
        switch (d) {
            case 1: c = 1, k = 2; break;
            case 2: c = 2, k = 1; break;
            case 3: c = 3, k = 2; break;
            case 4: c = 2, k = 3; break;
            default: break;
        }
    }
    s.ChoiceNote.clear();
    const Group g = GroupOfRow(s.SelectedGroupItem);
    if (g == Group::Stirrup) {
        StirrupGroup& st = e.Stirrup;
        // A stirrup group cannot be emptied: zero sets become 1 and a zero diameter becomes the
        // first bar of the list.
        st.Sets = s.ChoiceCounts[c] == 0 ? 1 : s.ChoiceCounts[c];
        st.Diameter = s.ChoiceDiameters[k] == 0 ? BeamBar(1) : s.ChoiceDiameters[k];
        const float maxSpacing = static_cast<float>(BeamDesign.Options.MaxStirrupSpacing);
        const float limit = e.EndZoneLimit;
        if (s.HotItem > 0) {
            switch (d) {
                case 5: st.Spacing = std::max(static_cast<float>(s.ChoiceSpacing - 1), limit); break;
                case 6: st.Spacing = std::min(static_cast<float>(s.ChoiceSpacing + 1), maxSpacing); break;
                case 7: {
                    const float v = static_cast<float>(s.ChoiceEndSpacing - 1);
                    // Going below the limit switches the end spacing off, and item 8 brings it
                    // back at the limit. With a limit of 8, one step down from 8 gives 0 and the
                    // next step up gives 8 again.
                    st.EndSpacing = v < limit ? 0 : v;
                    break;
                }
                case 8: st.EndSpacing = std::max(static_cast<float>(s.ChoiceEndSpacing + 1), limit); break;
                default: break;
            }
        }
        if (st.EndSpacing > maxSpacing) st.EndSpacing = maxSpacing;
        // An end spacing wider than the span spacing turns into one uniform spacing: 10/10 with
        // the end raised to 11 becomes 11 throughout, with no end spacing.
        if (st.EndSpacing > st.Spacing) {
            st.Spacing = st.EndSpacing;
            st.EndSpacing = 0;
        }
    } else if (BarGroup* f = GroupField(g)) {
        f->Count = s.ChoiceCounts[c];
        f->Diameter = s.ChoiceDiameters[k];
    }
    s.ChoiceCounts[2] = s.ChoiceCounts[c];
    s.ChoiceDiameters[2] = s.ChoiceDiameters[k];
    // The order matters: the panel recomputes the areas and the panel item count, and
    // AssignBeamBars reads both.
    DrawBeamRebarPanel();
    AssignBeamBars();
}

}  // namespace virmon
