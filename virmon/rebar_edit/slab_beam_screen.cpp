// The slab-beam edit screen: the beam strip of a two-way slab on columns,
// whose bars are slab bars (diameter and spacing). Five group boxes, the
// choice in spacing mode, and the apply that writes the pieces and the
// slab-beam neighbours sharing a support.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;
using common::LangText;

// Limits how many pieces one save walks through.
constexpr int MaxPieces = 100;

// A group counts as present only with both values set. For a slab beam, Count holds the bar
// spacing and not a number of bars, so the same BarGroup means different things for the two kinds
// of beam.
bool Both(const BarGroup& g) { return g.Count > 0 && g.Diameter > 0; }

// Slab beams share the beam table and are numbered after the ordinary beams.
bool IsSlabBeam(std::int32_t n) { return n > model::Model.BeamCount; }

// A neighbour that may share: a beam-table member without the panel flag.
bool Usable(std::int32_t n) {
    // The range is tested before the table is read, so a link of 0 or a number past the table is
    // simply no neighbour.
    return n >= 1 && model::Model.BeamTable.InRange(n) && model::Model.BeamTable[n].V15 == 0;
}

// Used for ordinary beams only, where Count is a real number of bars, so it is written before the
// diameter mark.
std::string AddText(const BarGroup& g) {
    return LangText("Komsu ilave", "Neighbour addn.") + WholeText(g.Count) + DiameterMark + WholeText(g.Diameter);
}

// The neighbour at one side: bent bars, and the bars over the shared support.
void ReadNeighbour(bool left, std::int32_t n) {
    BeamEditState& e = BeamEdit;
    K r;
    // Returning here leaves this side's neighbour fields untouched.
    if (!Usable(n) || !ReadRebarRecord(n, r)) return;
    const BarGroup b1 = Pair(r, K::BentUpCount, K::BentUpDiameter);
    const BarGroup b2 = Pair(r, K::SecondBentUpCount, K::SecondBentUpDiameter);
    (left ? e.LeftNbBent : e.RightNbBent) = BarGroup{b1.Count + b2.Count, b1.Diameter};
    // The left neighbour meets this beam at its own end and the right neighbour at its own start,
    // so the end fields are read on the left and the start fields on the right.
    const BarGroup top = left ? Pair(r, K::EndExtraTopCount, K::EndExtraTopDiameter)
                              : Pair(r, K::StartExtraTopCount, K::StartExtraTopDiameter);
    const BarGroup bottom = left ? Pair(r, K::EndExtraBottomCount, K::EndExtraBottomDiameter)
                                 : Pair(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter);
    (left ? e.LeftIsSlabBeam : e.RightIsSlabBeam) = IsSlabBeam(n);
    // A slab-beam neighbour shares its support bars with this beam, so they are kept as groups
    // that can be edited here. Their areas are not set as neighbour areas, because ModifySlabBeam
    // takes the groups over as this beam's own and they would count twice.
    if (IsSlabBeam(n)) {
        (left ? e.LeftNbTopAdd : e.RightNbTopAdd) = top;
        (left ? e.LeftNbBottomAdd : e.RightNbBottomAdd) = bottom;
        (left ? e.LeftNbMontage : e.RightNbMontage) = Pair(r, K::TopHangerCount, K::TopHangerDiameter);
        return;
    }
    // An ordinary beam's bars cannot be edited from here. They only add their area to the totals
    // in the boxes and appear as a note beside them.
    const float topArea = GroupArea(top), bottomArea = GroupArea(bottom);
    (left ? e.LeftNbTopAddArea : e.RightNbTopAddArea) = topArea;
    (left ? e.LeftNbBottomAddArea : e.RightNbBottomAddArea) = bottomArea;
    if (topArea > 0) (left ? e.LeftNbTopAddText : e.RightNbTopAddText) = AddText(top);
    if (bottomArea > 0) (left ? e.LeftNbBottomAddText : e.RightNbBottomAddText) = AddText(bottom);
}

enum class Group { Bent, LeftTopAdd, Montage, LeftBottomAdd, RightTopAdd, RightBottomAdd, Straight };

// Uses the area from the last DrawSlabBeamRebarPanel, so the answer matches the rows now on the
// screen.
bool HasMontageRow() { return BeamEdit.MontageArea > 0; }

// Turns a label row into its bar group, following the order in which DrawSlabBeamRebarPanel fills
// the boxes. With montage bars each top box has a third row, which moves the later rows down: the
// right top addition is row 9 with them and row 8 without. A change to the boxes needs the same
// change here.
Group GroupOfRow(std::int32_t row) {
    if (HasMontageRow()) {
        switch (row) {
            case 1: case 7: case 8: return Group::Bent;
            case 2: return Group::LeftTopAdd;
            case 3: case 10: return Group::Montage;
            case 5: return Group::LeftBottomAdd;
            case 9: return Group::RightTopAdd;
            case 12: return Group::RightBottomAdd;
            // Rows 4, 6 and 11, the straight bars of the two bottom boxes and the span box.
            default: return Group::Straight;
        }
    }
    switch (row) {
        case 1: case 6: case 7: return Group::Bent;
        case 2: return Group::LeftTopAdd;
        case 4: return Group::LeftBottomAdd;
        case 8: return Group::RightTopAdd;
        case 10: return Group::RightBottomAdd;
        // Rows 3, 5 and 9, the same straight bars without the montage rows.
        default: return Group::Straight;
    }
}

// Returns a reference into BeamEdit, so SlabBeamEditorClick can assign the picked pair straight to
// the group.
BarGroup& Field(Group g) {
    BeamEditState& e = BeamEdit;
    switch (g) {
        case Group::Bent: return e.Bent1;
        case Group::LeftTopAdd: return e.LeftTopAdd;
        case Group::Montage: return e.Montage;
        case Group::LeftBottomAdd: return e.LeftBottomAdd;
        case Group::RightTopAdd: return e.RightTopAdd;
        case Group::RightBottomAdd: return e.RightBottomAdd;
        case Group::Straight: break;
    }
    return e.Straight;
}

// Gives the first table row with a bar of at least `d`, or row 1 when no bar is that thick.
std::int32_t FirstRowFrom(float d) {
    for (std::int32_t r = 1; r <= BeamBarCount(); ++r)
        if (BeamBar(r) >= d) return r;
    return 1;
}

// Set by AssignSlabBeamBars for the picked group and read by ShowSlabBeamBarChoices. At 0, which
// is used for straight bars, the smaller diameter offered is kept from falling below the table's
// first bar of 10 or more.
std::int32_t NoMinDiameter = 0;

void Note(gui::Picture& p, double x, double y, const std::string& text) {
    if (!text.empty()) PrintOpaqueText(p, x, y, text, 1);
}

}  // namespace

// Here Count is the spacing, so a larger Count means less area. A spacing of 0 stands for no bars
// and gives 0 before any formula is used.
float SpacedArea(const BarGroup& g) { return g.Count > 0 ? BarAreaPerMetre(g.Diameter, g.Count, 0) : 0.0f; }

void ModifySlabBeam(std::int32_t beam) {
    if (!StartBeamEdit(beam, 1, 0)) return;
    BeamEditState& e = BeamEdit;
    const model::ProjectModel& m = model::Model;
    RebarScreenState& s = RebarScreen;
    ClearEditWindow(common::ElementLetter("M") + std::to_string(m.BeamTable[beam].Number) +
                    LangText(" MANTAR KIRISI DONATI DEGISTIRILMESI", " MODIFY TWO WAY SLAB BEAM REBAR"));
    if (RebarEditWindow* w = EditWindowIfLoaded()) {
        // On a screen narrower than 791 pixels the two buttons move left and down, to 380 and 460
        // across instead of 550 and 650.
        const bool narrow = MainState.ScreenWidthPx < 791;
        w->Command[0].Move(gui::PixelsToTwips(narrow ? 380 : 550), gui::PixelsToTwips(narrow ? 290 : 220));
        w->Command[1].Move(gui::PixelsToTwips(narrow ? 460 : 650), gui::PixelsToTwips(narrow ? 290 : 220));
    }
    K current, first, last;
    B currentBeam, firstBeam, lastBeam;
    ReadRebarRecord(beam, current);
    ReadBeamRecord(beam, currentBeam);
    e.ConsoleKind = currentBeam.Get(B::EndCondition);
    e.Straight = Pair(current, K::BottomStraightCount, K::BottomStraightDiameter);
    e.Bent1 = Pair(current, K::BentUpCount, K::BentUpDiameter);
    e.Montage = Pair(current, K::TopHangerCount, K::TopHangerDiameter);
    e.SpanBottomNeed = current.Get(K::AsSpan);
    // A beam line may consist of several pieces. The left support is read from the first piece and
    // the right support from the last; for a line of one piece both are the same record.
    BeamLinePieces(beam, e.FirstPiece, e.LastPiece, e.ClearSpan);
    if (ReadRebarRecord(e.FirstPiece, first) && ReadBeamRecord(e.FirstPiece, firstBeam)) {
        e.LeftTopAdd = Pair(first, K::StartExtraTopCount, K::StartExtraTopDiameter);
        e.LeftBottomAdd = Pair(first, K::StartExtraBottomCount, K::StartExtraBottomDiameter);
        // The larger of the two recorded areas governs: 4.2 and 3.1 give 4.2.
        e.LeftTopNeed = std::max(first.Get(K::AsTopLeft), first.Get(K::AsCompBottomLeft));
        e.LeftBottomNeed = std::max(first.Get(K::AsBottomLeft), first.Get(K::AsCompTopLeft));
        e.LeftNeighbour = firstBeam.Get(B::PreviousSpan);
        ReadNeighbour(true, e.LeftNeighbour);
    }
    if (ReadRebarRecord(e.LastPiece, last) && ReadBeamRecord(e.LastPiece, lastBeam)) {
        e.RightTopAdd = Pair(last, K::EndExtraTopCount, K::EndExtraTopDiameter);
        e.RightBottomAdd = Pair(last, K::EndExtraBottomCount, K::EndExtraBottomDiameter);
        e.RightTopNeed = std::max(last.Get(K::AsTopRight), last.Get(K::AsCompBottomRight));
        e.RightBottomNeed = std::max(last.Get(K::AsBottomRight), last.Get(K::AsCompTopRight));
        e.RightNeighbour = lastBeam.Get(B::NextSpan);
        ReadNeighbour(false, e.RightNeighbour);
    }
    // Over a support shared with a slab beam, a complete group in the neighbour's record replaces
    // this beam's own, so both show the same bars. Ordinary neighbours leave these groups unset,
    // and the beam keeps its own. This must follow both ReadNeighbour calls.
    if (Both(e.LeftNbTopAdd)) e.LeftTopAdd = e.LeftNbTopAdd;
    if (Both(e.LeftNbBottomAdd)) e.LeftBottomAdd = e.LeftNbBottomAdd;
    if (Both(e.RightNbTopAdd)) e.RightTopAdd = e.RightNbTopAdd;
    if (Both(e.RightNbBottomAdd)) e.RightBottomAdd = e.RightNbBottomAdd;
    // Row 3 is the montage line when there are montage bars, otherwise the straight bars of the
    // left bottom box.
    s.SelectedGroupItem = 3;
    // The panel comes first because it computes the areas and the item count that
    // AssignSlabBeamBars works from.
    DrawSlabBeamRebarPanel();
    AssignSlabBeamBars();
    MainEvents.BeamToolRequestTime = 0;
}

void DrawSlabBeamRebarPanel() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    s.RebarItemCount = 0;
    // The product is 0 when either value is missing. The montage bars are then borrowed from the
    // right neighbour for kind 3 or the left one for kind 4. MontageSource keeps the side, so that
    // SaveSlabBeamEdit writes them back to that neighbour and not into this beam's pieces.
    if (e.Montage.Count * e.Montage.Diameter == 0) {
        if (e.ConsoleKind == 3) {
            e.Montage = e.RightNbMontage;
            e.MontageSource = 2;
        } else if (e.ConsoleKind == 4) {
            e.Montage = e.LeftNbMontage;
            e.MontageSource = 1;
        }
    }
    // The areas are renewed before any box is drawn; the row mapping, the remaining needs and the
    // check on saving all read them afterwards.
    e.StraightArea = SpacedArea(e.Straight);
    e.Bent1Area = SpacedArea(e.Bent1);
    e.MontageArea = SpacedArea(e.Montage);
    e.LeftTopAddArea = SpacedArea(e.LeftTopAdd);
    e.LeftBottomAddArea = SpacedArea(e.LeftBottomAdd);
    e.RightTopAddArea = SpacedArea(e.RightTopAdd);
    e.RightBottomAddArea = SpacedArea(e.RightBottomAdd);
    // The neighbour's kind decides how its Count is read: as a spacing for a slab beam, as a
    // number of bars for an ordinary one.
    e.LeftNbBentArea = e.LeftNbBent.Count > 0 ? (e.LeftIsSlabBeam ? SpacedArea(e.LeftNbBent) : GroupArea(e.LeftNbBent)) : 0;
    e.RightNbBentArea =
        e.RightNbBent.Count > 0 ? (e.RightIsSlabBeam ? SpacedArea(e.RightNbBent) : GroupArea(e.RightNbBent)) : 0;
    // One extra row in each top box when montage bars exist.
    const int mRows = e.MontageArea > 0 ? 1 : 0;
    const auto row = [&](const std::string& label, const BarGroup& g, float area) {
        RebarScreen.RebarItemList[++s.RebarItemCount].Text = label + DiameterMark + WholeText(g.Diameter) + "/" +
                                                             WholeText(g.Count) + "^As=" + common::FieldNum(area, 6, 2);
    };
    const std::string mon = LangText("Montaj    :", "Mon. rebar:"), bent = LangText("Pilye     :", "bent bar  :"),
                      top = LangText("Ust ilave :", "Addn to top:"), str = LangText("Duz       :", "Straight  :"),
                      bot = LangText("Alt ilave :", "Addn to bot.:");
    const RebarWindow w = EditWindowScreen();
    const auto box = [&](const std::string& title, double x, double y, std::int32_t rows, double provided,
                         double need, auto fill) {
        // `fill` writes the texts into the slots after `start` and raises the count. The count is
        // then set back, so that WriteRebarLabels draws those same rows: from a start of 3, two
        // rows fill slots 4 and 5 and drawing begins again at 4.
        const std::int32_t start = s.RebarItemCount;
        fill();
        s.RebarItemCount = start;
        WriteRebarLabels(w, title, x, y, rows, provided, need);
    };
    // The order of the five boxes and of the rows in them fixes the row numbers that GroupOfRow
    // decodes. At the supports the bent bars count towards the top steel.
    box(LangText("SOL UST DONATI", "LEFT TOP REBAR"), 3, 3, 2 + mRows,
        e.Bent1Area + e.LeftTopAddArea + e.LeftNbBentArea + e.LeftNbTopAddArea + e.MontageArea, e.LeftTopNeed, [&] {
            row(bent, e.Bent1, e.Bent1Area);
            row(top, e.LeftTopAdd, e.LeftTopAddArea);
            if (mRows) row(mon, e.Montage, e.MontageArea);
        });
    box(LangText("SOL ALT DONATI", "LEFT BOT.REBAR"), 3, 170, 2,
        e.StraightArea + e.LeftBottomAddArea + e.LeftNbBottomAddArea, e.LeftBottomNeed, [&] {
            row(str, e.Straight, e.StraightArea);
            row(bot, e.LeftBottomAdd, e.LeftBottomAddArea);
        });
    // In the span the bent bars count towards the bottom steel, together with the straight ones.
    box(LangText("ACIKLIK DONATISI", "SPAN REBAR"), 185, 170, 2, e.StraightArea + e.Bent1Area, e.SpanBottomNeed, [&] {
        row(str, e.Straight, e.StraightArea);
        row(bent, e.Bent1, e.Bent1Area);
    });
    box(LangText("SAG UST DONATI", "RIGHT TOP REBAR"), 367, 3, 2 + mRows,
        e.Bent1Area + e.RightTopAddArea + e.RightNbBentArea + e.RightNbTopAddArea + e.MontageArea, e.RightTopNeed,
        [&] {
            row(bent, e.Bent1, e.Bent1Area);
            row(top, e.RightTopAdd, e.RightTopAddArea);
            if (mRows) row(mon, e.Montage, e.MontageArea);
        });
    box(LangText("SAG ALT DONATI", "RGHT BOT REBAR"), 367, 170, 2,
        e.StraightArea + e.RightBottomAddArea + e.RightNbBottomAddArea, e.RightBottomNeed, [&] {
            row(str, e.Straight, e.StraightArea);
            row(bot, e.RightBottomAdd, e.RightBottomAddArea);
        });
    if (w.Surface) {
        gui::Picture& p = *w.Surface;
        // Writes diameter and spacing for a slab beam, number and diameter for an ordinary beam;
        // an incomplete group gives an empty text, which Note skips.
        const auto bentText = [&](const BarGroup& g, bool slabBeam) {
            if (!Both(g)) return std::string();
            return LangText("Komsu Pilye", "Side bent bar") +
                   (slabBeam ? DiameterMark + WholeText(g.Diameter) + "/" + WholeText(g.Count)
                             : WholeText(g.Count) + DiameterMark + WholeText(g.Diameter));
        };
        Note(p, 3, 92, e.LeftNbTopAddText);
        // Sits 28 lower when the montage row is there, at 107 instead of 79.
        Note(p, 10, 79 + 28 * mRows, bentText(e.LeftNbBent, e.LeftIsSlabBeam));
        Note(p, 18, 282, e.LeftNbBottomAddText);
        Note(p, 382, 92, e.RightNbTopAddText);
        Note(p, 374, 79 + 28 * mRows, bentText(e.RightNbBent, e.RightIsSlabBeam));
        Note(p, 380, 282, e.RightNbBottomAddText);
    }
    // Items after this number are choice cells; SlabBeamEditorClick subtracts it to tell which one
    // was hit.
    s.PanelItemCount = s.RebarItemCount;
}

void AssignSlabBeamBars() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    s.RebarItemCount = s.PanelItemCount;
    s.MinBarCount = 1;
    NoMinDiameter = 0;
    s.ChoiceSpacing = 0;
    s.ChoiceEndSpacing = 0;
    s.ChoiceNote.clear();
    // A member outside the table counts as depth 0, which also makes the largest spacing 0.
    const double h = model::Model.BeamTable.InRange(e.Beam) ? model::Model.BeamTable[e.Beam].Depth : 0;
    // The spacing limit is 1.5 times the depth without bent bars and 3 times with them: a depth of
    // 15 gives 22.5 or 45.
    s.MaxChoiceSpacing = static_cast<float>(e.Bent1.Count == 0 || e.Bent1.Diameter == 0 ? 1.5 * h : 3 * h);
    s.MinDiameter = BeamBar(FirstRowFrom(8));
    const Group g = GroupOfRow(s.SelectedGroupItem);
    double need = 0;
    std::string title;
    switch (g) {
        case Group::Bent:
            title = LangText("PILYE DONATI TERCIHI", "ASSIGN BENT BAR     ");
            // Straight and bent bars share the span requirement, so each is asked for what the
            // other leaves. With 6.0 needed and 4.0 of straight bars, 2.0 remains. The figure is
            // negative when the other group is already enough.
            need = e.SpanBottomNeed - e.StraightArea;
            break;
        case Group::LeftTopAdd:
            title = LangText("SOL UST ILAVE  TERCIHI", "ASSIGN LFT TOP ADD.BAR");
            // What the bent bars passing over the support do not cover is left to the additional
            // bars.
            need = e.LeftTopNeed - e.Bent1Area;
            break;
        case Group::Montage:
            title = LangText("MONTAJ DONATI TERCIHI", "ASSIGN MONTAGE REBAR ");
            need = std::min(e.LeftTopNeed - e.Bent1Area - e.LeftTopAddArea,
                            e.RightTopNeed - e.Bent1Area - e.RightTopAddArea);
            break;
        case Group::LeftBottomAdd:
            title = LangText("SOL ALT ILAVE TERCIHI", "ASSIGN LFT BOT.ADD.REB");
            // The straight bars run into the support at the bottom, so only the rest is asked of
            // the additional bars.
            need = e.LeftBottomNeed - e.StraightArea;
            break;
        case Group::RightTopAdd:
            title = LangText("SAG UST ILAVE  TERCIHI", "ASSIGN RGT TOP ADD.BAR");
            need = e.RightTopNeed - e.Bent1Area;
            break;
        case Group::RightBottomAdd:
            title = LangText("SAG ALT ILAVE TERCIHI", "ASSIGN RGT BOT.ADD BAR");
            need = e.RightBottomNeed - e.StraightArea;
            break;
        case Group::Straight:
            title = LangText("DUZ DONATI TERCIHI", "SELECT STR. REINF ");
            need = e.SpanBottomNeed - e.Bent1Area;
            break;
    }
    NoMinDiameter = g == Group::Straight ? 0 : 1;
    const BarGroup& f = Field(g);
    // Index 2 is the group's present value; ShowSlabBeamBarChoices builds the smaller choice 1 and
    // the larger choice 3 around it.
    s.ChoiceDiameters[2] = f.Diameter;
    s.ChoiceCounts[2] = f.Count;
    s.ChoiceTitle = title;
    s.ChoiceNeed = static_cast<float>(need);
    ShowSlabBeamBarChoices();
}

void ShowSlabBeamBarChoices() {
    RebarScreenState& s = RebarScreen;
    const std::int32_t n = BeamBarCount();
    // Stays at row 1 when the present diameter is not in the table, as for a group with no bars
    // yet.
    std::int32_t j = 1;
    for (std::int32_t r = 1; r <= n; ++r)
        if (BeamBar(r) == s.ChoiceDiameters[2]) {
            j = r;
            break;
        }
    // On the first table row there is nothing thinner, so 0 is offered, unless the minimum below
    // raises it.
    s.ChoiceDiameters[1] = j == 1 ? 0 : BeamBar(j - 1);
    s.ChoiceCounts[1] = std::max(s.ChoiceCounts[2] - 1, 0.0f);
    if (s.ChoiceCounts[1] < s.MinBarCount && s.MinBarCount > 1) s.ChoiceCounts[1] = static_cast<float>(s.MinBarCount);
    // With bars 8, 10 and 12 in the table and 10 chosen, the thinner choice of 8 is raised back to
    // 10 for straight bars and stays 8 for the other groups.
    const float d10 = BeamBar(FirstRowFrom(10));
    if (s.ChoiceDiameters[1] < d10 && NoMinDiameter == 0 && s.ChoiceSpacing == 0) s.ChoiceDiameters[1] = d10;
    // Offers the next thicker bar, or the same one on the last row. A group without a diameter
    // starts from a fixed table bar instead of a step.
    if (s.ChoiceDiameters[2] != 0) s.ChoiceDiameters[3] = BeamBar(j < n ? j + 1 : n);
    else s.ChoiceDiameters[3] = s.ChoiceSpacing != 0 ? BeamBar(1) : d10;
    s.ChoiceCounts[3] = s.ChoiceCounts[2] + 1;
    // The cap applies only in choice mode 1: with a limit of 22.5, a step from 22 to 23 is cut to
    // 22.5.
    if (s.ChoiceCounts[3] > s.MaxChoiceSpacing && s.ChoiceMode == 1) s.ChoiceCounts[3] = s.MaxChoiceSpacing;
    s.ChoiceAreas[2] = SpacedArea(BarGroup{s.ChoiceCounts[2], s.ChoiceDiameters[2]});
    // Goes back to the label lines, so the cells of the previous panel are not kept.
    s.RebarItemCount = s.PanelItemCount;
    DrawRebarScreen(EditWindowScreen(), s.ChoiceTitle, RebarPanelLeft(), RebarPanelTop());
}

void SlabBeamEditorClick() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    // Index 2 keeps the present value, so a click outside the four cells takes the group as it is.
    std::int32_t di = 2, si = 2;
    if (s.HotItem > 0) {
        // The cells follow the label lines: 1 thinner, 2 closer, 3 thicker, 4 wider. With 12
        // lines, item 15 is cell 3 and takes the next diameter with the spacing unchanged.
        switch (s.HotItem - s.PanelItemCount) {
            case 1: di = 1, si = 2; break;
            case 2: di = 2, si = 1; break;
            case 3: di = 3, si = 2; break;
            case 4: di = 2, si = 3; break;
            default: break;
        }
    }
    s.ChoiceNote.clear();
    const BarGroup taken{s.ChoiceCounts[si], s.ChoiceDiameters[di]};
    const Group g = GroupOfRow(s.SelectedGroupItem);
    // The straight and the bent bars of a slab beam stay alike.
    if (g == Group::Straight && Both(e.Bent1)) e.Bent1 = taken;
    // Copied only when the other group already has bars, so picking one group does not create the
    // other.
    if (g == Group::Bent && Both(e.Straight)) e.Straight = taken;
    Field(g) = taken;
    s.ChoiceCounts[2] = taken.Count;
    s.ChoiceDiameters[2] = taken.Diameter;
    // The areas must be renewed here before AssignSlabBeamBars works out what is still needed.
    DrawSlabBeamRebarPanel();
    AssignSlabBeamBars();
}

// Gives 1 when a requirement is not met, before anything is written, else stores the bars and
// gives 0. The check uses the areas of the last DrawSlabBeamRebarPanel.
std::int32_t SaveSlabBeamEdit() {
    BeamEditState& e = BeamEdit;
    // Cast to float so that an area equal to the requirement is not refused over digits the float
    // does not hold.
    const auto ok = [](double provided, float need) { return static_cast<float>(provided) >= need; };
    if (!ok(e.Bent1Area + e.StraightArea, e.SpanBottomNeed) ||
        !ok(e.MontageArea + e.Bent1Area + e.LeftTopAddArea + e.LeftNbBentArea, e.LeftTopNeed) ||
        !ok(e.MontageArea + e.Bent1Area + e.RightTopAddArea + e.RightNbBentArea, e.RightTopNeed) ||
        !ok(e.LeftBottomAddArea + e.StraightArea, e.LeftBottomNeed) ||
        !ok(e.RightBottomAddArea + e.StraightArea, e.RightBottomNeed))
        return 1;
    // Pieces, following the right-hand links to a supported end; a chain
    // that never gets there stops at a piece seen before or after 100.
    std::unordered_set<std::int32_t> seen;
    std::int32_t v = e.FirstPiece;
    // `insert` fails on a piece already visited, which ends a chain that runs in a circle. The
    // size test lets the 100th piece be written and stops at the 101st.
    while (v >= 1 && seen.insert(v).second && static_cast<int>(seen.size()) <= MaxPieces) {
        B vb;
        K vr;
        // A piece that cannot be read ends the walk; the pieces before it are already written.
        if (!ReadBeamRecord(v, vb) || !ReadRebarRecord(v, vr)) break;
        SetPair(vr, K::BottomStraightCount, K::BottomStraightDiameter, e.Straight);
        SetPair(vr, K::BentUpCount, K::BentUpDiameter, e.Bent1);
        // Borrowed montage bars belong to the neighbour and are written there instead.
        if (e.MontageSource == 0) SetPair(vr, K::TopHangerCount, K::TopHangerDiameter, e.Montage);
        // The left support bars belong to the start of the first piece only. A group taken over
        // from a slab-beam neighbour is skipped here, because the neighbour's record holds it.
        if (v == e.FirstPiece) {
            if (!Both(e.LeftNbTopAdd)) SetPair(vr, K::StartExtraTopCount, K::StartExtraTopDiameter, e.LeftTopAdd);
            if (!Both(e.LeftNbBottomAdd))
                SetPair(vr, K::StartExtraBottomCount, K::StartExtraBottomDiameter, e.LeftBottomAdd);
        }
        // The same for the right support at the end of the last piece; in a line of one piece both
        // blocks apply to the same record.
        if (v == e.LastPiece) {
            if (!Both(e.RightNbTopAdd)) SetPair(vr, K::EndExtraTopCount, K::EndExtraTopDiameter, e.RightTopAdd);
            if (!Both(e.RightNbBottomAdd))
                SetPair(vr, K::EndExtraBottomCount, K::EndExtraBottomDiameter, e.RightBottomAdd);
        }
        WriteRebarRecord(v, vr);
        // A piece that ends on a column, or has no end node, closes the line. Going further would
        // put this beam's bars into the next span.
        if (vb.Get(B::EndColumn) != 0 || vb.Get(B::EndNode) <= 0) break;
        v = vb.Get(B::NextSpan);
    }
    // Writes the shared bars back into the slab beam they came from. The link is read again from
    // the end piece, and an unusable neighbour is left alone.
    const auto neighbour = [&](bool left) {
        B pb;
        if (!ReadBeamRecord(left ? e.FirstPiece : e.LastPiece, pb)) return;
        const std::int32_t n = left ? pb.Get(B::PreviousSpan) : pb.Get(B::NextSpan);
        K r;
        if (!Usable(n) || !ReadRebarRecord(n, r)) return;
        // The group is set only if the neighbour supplied it, so an ordinary beam's own support
        // bars stay unchanged. This beam's left support is the left neighbour's end, hence the end
        // fields there and the start fields on the right.
        if (Both(left ? e.LeftNbTopAdd : e.RightNbTopAdd)) {
            if (left) SetPair(r, K::EndExtraTopCount, K::EndExtraTopDiameter, e.LeftTopAdd);
            else SetPair(r, K::StartExtraTopCount, K::StartExtraTopDiameter, e.RightTopAdd);
        }
        if (Both(left ? e.LeftNbBottomAdd : e.RightNbBottomAdd)) {
            if (left) SetPair(r, K::EndExtraBottomCount, K::EndExtraBottomDiameter, e.LeftBottomAdd);
            else SetPair(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter, e.RightBottomAdd);
        }
        // Source 1 is the left neighbour and 2 the right, so borrowed montage bars return only to
        // the beam they were taken from.
        if (e.Montage.Count > 0 && e.MontageSource == (left ? 1 : 2))
            SetPair(r, K::TopHangerCount, K::TopHangerDiameter, e.Montage);
        WriteRebarRecord(n, r);
    };
    neighbour(true);
    neighbour(false);
    return 0;
}

}  // namespace virmon
