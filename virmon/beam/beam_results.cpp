/*
 * Shows the design results of one beam or slab strip: it sets up the main window's buttons,
 * refreshes the member's records and has the sheet drawn. BeamResults drives this. It makes the
 * member current, runs the shear and torsion check for beams, and only then reads the records into
 * the shared BeamSheet and calls the drawing steps in turn. A member inside a shear wall leaves
 * early for the panel sheet. The other functions supply the member's line and neighbours, its
 * title, kept warning flags, section state and steel ratio.
 */
#include "virmon/beam/beam_results.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_combination_notes.h"
#include "virmon/beam/beam_companion_windows.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/beam_moment_sketch.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/beam/matching_beam.h"
#include "virmon/commands/command_state.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/load_case_adapter.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/wall/wall_services.h"

using namespace model;

namespace virmon {

BeamSheetState BeamSheet;

namespace {

constexpr std::int32_t BeamTableTop = 30001;

bool ValidMember(std::int32_t n) { return n >= 1 && n <= BeamTableTop; }

// Clears the record first, so a number out of range or a closed file gives default values and not
// those of the member shown before.
template <typename R>
void ReadRecord(int fileNo, std::int32_t n, R& r) {
    r = R{};
    if (ValidMember(n) && rt::Files.IsOpen(fileNo)) rt::Get(fileNo, n, r);
}

bool FeaModel() { return ResultFiles.FeaResultsFlag == 1.0f; }

}  // namespace

std::int32_t InfillWallMemberOfBeam(std::int32_t member) {
    // The brick wall window's link, so that the button and the window agree.
    std::int32_t concreteClass = 0;
    return WallRecordOfMember(2, member, concreteClass);
}

namespace {

// Buttons and frames of the main window (steps 2 and 7 to 10).
void PrepareBeamButtons(std::int32_t member, const BeamRecord& b) {
    ZovMain* w = MainWindow();
    if (!w) return;
    const double scale = SheetHost.ScreenScale;
    w->Frame[5].SetLeft(w->Frame[0].Left());
    w->Frame[5].SetTop(w->Frame[0].Top());
    w->Frame[5].SetHeight(268);
    w->Frame[5].SetVisible(true);
    w->Frame[3].SetLeft(w->Frame[1].Left());
    w->Frame[3].SetTop(w->Frame[1].Top() + 90);
    // Frame 3 has to start below frame 5: with a top of 100, the height of 268 and a scale of 1
    // the limit is 373, and a frame 3 that starts higher is moved down to it.
    const double limit = std::nearbyint(w->Frame[5].Height() + w->Frame[5].Top() + 5 * scale);
    if (w->Frame[3].Top() < limit) w->Frame[3].SetTop(limit);
    w->Frame[3].SetVisible(true);
    w->Command[25].SetEnabled(true);
    // Reads the current member number, so BeamResults sets that before it prepares the buttons.
    w->Command[23].SetEnabled(!(FeaModel() && MainState.CurrentMemberNumber > Model.BeamCount));
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (steel >= 6 && steel <= 10) {
        w->Command[25].SetEnabled(false);
        w->Command[27].SetEnabled(false);
        w->Command[28].SetEnabled(false);
    }
    const bool inWall = b.Get(BeamRecord::PanelRecord) >= 1;
    if (w->ImageList1.Count() >= 4) w->Command[27].SetPicture(w->ImageList1.Picture(inWall ? 3 : 4));
    w->Command[27].SetToolTipText(inWall ? "panel kesme guvenligi" : "kiris kesme guvenligi");
    // The wall seismic effect of an infill wall standing on the beam.
    w->Command[82].SetEnabled(ResultFiles.WallMemberRecordCount >= 1 && InfillWallMemberOfBeam(member) >= 1);
    if (!inWall) {
        // Also takes back what PreparePanelButtons did for a panel shown before: it disables 28
        // and shows 33.
        if (steel < 6) {
            w->Command[28].SetVisible(true);
            w->Command[28].SetEnabled(true);
            w->Command[86].SetVisible(false);
            w->Command[33].SetVisible(false);
        } else if (steel == 7) {
            w->Command[33].SetVisible(false);
        }
    }
}

// A second beam in the same place offers command 80 beside button 29 (after
// the tool views were closed, which hides it).
void ShowSecondBeamButton(std::int32_t member) {
    FindMatchingBeam(member);
    ZovMain* w = MainWindow();
    if (!w) return;
    if (Commands.MatchingBeam != 0) {
        w->Command[80].SetTop(w->Command[29].Top());
        w->Command[80].SetVisible(true);
    } else {
        w->Command[80].SetVisible(false);
    }
}

// A wall panel is not drawn as a beam: the beam frame shows the panel's
// buttons (the panel sheet draws the rest).
void PreparePanelButtons() {
    ZovMain* w = MainWindow();
    if (!w) return;
    w->Command[28].SetEnabled(false);
    if (common::Materials.CurrentSteelClass >= 6) w->Command[76].SetEnabled(false);
    for (int k : {33, 88, 77}) w->Command[k].SetVisible(true);
    // Their frame places its buttons in twips.
    w->Command[88].SetTop(298 * gui::TwipsPerPixelY());
    w->Command[77].SetTop(328 * gui::TwipsPerPixelY());
    w->Frame[5].SetHeight(360);
    // Frame 5 has grown from 268 to 360, so frame 3 may have to move down again.
    const double below = w->Frame[5].Top() + w->Frame[5].Height() + 1;
    if (w->Frame[3].Top() < below) w->Frame[3].SetTop(below);
}

// Right edge of the table panel: the end of the load-case strip while the
// strip is laid out (shown), else where the strip ends on a full sheet.
constexpr double StripEnd = 596;
// The result depends on the strip's visibility at the time of the call, so BeamResults asks for it
// after LoadCaseNames. Finite-element slab strips take the fixed edge even if the strip is shown.
double TablePanelEdge(std::int32_t member) {
    if (FeaModel() && IsSlabStrip(member)) return StripEnd;
    ZovMain* w = MainWindow();
    if (!w || !w->ResPrn1.Visible()) return StripEnd;
    return w->ResPrn1.Left() + w->ResPrn1.Width();
}

}  // namespace

// The list gets its full size on first use, entries 0 to 30001, all at 0, so the reference stays
// valid through later calls. `member` has to lie in that range.
std::int16_t& BeamStateFlagsOf(std::int32_t member) {
    if (BeamSheet.StateFlags.size() <= static_cast<std::size_t>(member)) BeamSheet.StateFlags.resize(BeamTableTop + 1, 0);
    return BeamSheet.StateFlags[static_cast<std::size_t>(member)];
}

bool IsSlabStrip(std::int32_t member) { return member > Model.BeamCount; }

// Walks outwards from the member while the adjacent table entries carry the same Number: with 5,
// 5, 5, 7 at members 11 to 14, member 12 gives First 11 and Last 13. Left and Right then come from
// the records of those two outer members. An invalid member returns the default chain.
BeamChain BeamChainOf(std::int32_t member) {
    BeamChain c;
    if (!ValidMember(member)) return c;
    const std::int32_t top = std::max(Model.BeamTotal, Model.BeamCount);
    const std::int32_t key = Model.BeamTable[member].Number;
    // These limits keep the walk within the beams or within the strips, even if the same Number
    // stands on both sides of the border between them.
    const std::int32_t low = IsSlabStrip(member) ? Model.BeamCount + 1 : 1;
    const std::int32_t high = IsSlabStrip(member) ? top : Model.BeamCount;
    c.First = c.Last = member;
    while (c.First > low && Model.BeamTable[c.First - 1].Number == key) --c.First;
    while (c.Last < high && Model.BeamTable[c.Last + 1].Number == key) ++c.Last;
    BeamRecord r;
    ReadRecord(BeamFileNo, c.First, r);
    c.Left = r.Get(BeamRecord::PreviousSpan);
    ReadRecord(BeamFileNo, c.Last, r);
    c.Right = r.Get(BeamRecord::NextSpan);
    // A neighbour of the other kind, out of range or with V15 not 0 becomes 0. Values below 1 pass
    // through unchanged, so a missing neighbour is one below 1, not strictly 0.
    auto usable = [&](std::int32_t n) {
        if (n < 1) return n;
        if (!ValidMember(n) || IsSlabStrip(n) != IsSlabStrip(member)) return 0;
        return Model.BeamTable[n].V15 != 0 ? 0 : n;
    };
    c.Left = usable(c.Left);
    c.Right = usable(c.Right);
    return c;
}

std::string BeamSheetTitle(std::int32_t member) {
    const std::string letter = common::ElementLetter(IsSlabStrip(member) ? "M" : "K");
    const std::int32_t key = Model.BeamTable[member].Number;
    const bool tieBeam = (Model.BeamTable[member].V25 & 2) != 0;
    const std::string title = tieBeam
                                  ? common::LangText(" BOSLUKLU PERDE BAG KIRISI BETONARME SONUCLARI", " TIE BEAM DESIGN RESULTS")
                                  : common::LangText(" KIRIS BETONARME SONUCLARI", " BEAM DESIGN RESULTS");
    return letter + common::StrDot(key) + title + "  ->  " + letter + common::ElementName(key, Model.BeamDivisor);
}

// Ranges from 0 to 3: 1 if at least one of five record values exceeds the concrete strength less
// 0.1, plus 1 each for bits 0 and 3 of the warnings. Flags of 9 alone give 2.
double BeamSectionState(const BeamRebarRecord& r, float concreteStrength) {
    const float fc = concreteStrength - 0.1f;
    double state = 0;
    // Reads five consecutive 4-byte values at offsets 40 to 56, so a change of the record layout
    // has to be followed here.
    for (int i = 0; i < 5; ++i)
        if (r.Get(R32{static_cast<std::size_t>(40 + 4 * i)}) > fc) state = 1;
    const std::int16_t flags = r.Get(BeamRebarRecord::DesignWarnings);
    return state + (flags & 1) + ((flags >> 3) & 1);
}

// For a strip the count field holds the bar spacing in cm, and d²/127.3 is the area of one bar: 10
// mm at 20 cm gives 0.785·100/20 = 3.93 cm² per metre, and h = 12 a ratio of 0.0033. For a beam, 8
// bars of 16 give 16.08 cm², and a section of 30 × 60 a ratio of 0.0089. Additional support bars
// are not counted, and a zero size gives 0.
double BeamSteelRatio(const BeamRebarRecord& r, bool slabStrip, double b, double h) {
    double area = 0;
    if (slabStrip) {
        for (const BeamBarGroup g : {BeamBars::Straight, BeamBars::Bent}) {
            const double s = r.Get(g.Count), d = r.Get(g.Diameter);
            if (s >= 1) area += d * d / 127.3 * 100 / s;
        }
        return h > 0 ? area / 100 / h : 0;
    }
    double sum = 0;
    for (const BeamBarGroup g :
         {BeamBars::Montage, BeamBars::Straight, BeamBars::Bent, BeamBars::SecondBent, BeamBars::Web}) {
        const double d = r.Get(g.Diameter);
        sum += r.Get(g.Count) * d * d;
    }
    area = 0.00785 * sum;
    return b > 0 && h > 0 ? area / b / h : 0;
}

// Gives the larger V2 of the two adjoining slabs that pass the test, and 0 if neither does.
double SlabReductionOf(const BeamRecord& b) {
    double t = 0;
    for (const std::int16_t s : {b.Get(BeamRecord::LeftSlab), b.Get(BeamRecord::RightSlab)}) {
        if (s < 1 || s > 15001) continue;
        const FloorEntry& f = Model.FloorTable[s];
        if (f.V25 == 2 && f.V30 / 100 == 2) t = std::max(t, static_cast<double>(f.V2));
    }
    return t;
}

namespace beam {

void BeamResults(std::int32_t member, std::int16_t mode) {
    if (member == 0) return;
    // A strip another sheet left stays hidden until this member's table is built.
    HideLoadCaseStrip();
    BeamSheetState& s = BeamSheet;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = member;
    s.SheetToolWindowFlag = 0;
    BeamRecord preview;
    // A separate copy for the buttons only: the check below may change the files, so the sheet's
    // own records are read after it.
    ReadRecord(BeamFileNo, member, preview);
    // Comes before the buttons, which depend on the current steel class.
    common::SetElementMaterial(Model.BeamTable[member].MaterialNumber);
    PrepareBeamButtons(member, preview);
    CloseToolViews(2);
    ShowSecondBeamButton(member);
    SheetHost.ResultPictureIndex = 0;
    // Without a picture the drawing done here is skipped, but the member's state is still filled
    // in.
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (p) p->Cls();
    // The line's shear and torsion check first: its report fills the pending
    // list that the shear and torsion sheet shows, and its redesign may
    // rewrite the reinforcement records read below.
    if (member <= Model.BeamCount) ReportBeamShearTorsion(member, 0);

    s.Member = member;
    ReadRecord(BeamFileNo, member, s.Beam);
    ReadRecord(BeamRebarFileNo, member, s.Rebar);
    const BeamChain chain = BeamChainOf(member);
    s.FirstSegment = chain.First;
    s.LastSegment = chain.Last;
    s.LeftNeighbour = chain.Left;
    s.RightNeighbour = chain.Right;
    if (s.Beam.Get(BeamRecord::PanelRecord) >= 1) {  // a member inside a shear wall: the panel sheet
        // The records and the chain are in BeamSheet by now; section state, flags and steel ratio
        // keep their former values on this path.
        PreparePanelButtons();
        DrawPanelDesignResults(member, mode);
        return;
    }

    if (p) PrintOnPicture(BeamSheetTitle(member));
    // The member's load-case table and its strip over the sheet: the table
    // panel below ends where the strip ends.
    common::LoadCaseNames(BeamCaseRecordOf(s.Beam));
    s.SlabReduction = SlabReductionOf(s.Beam);
    const double e = TablePanelEdge(member);
    if (p) {
        DrawMarkLines(*p, 5, 300, e - 1, 465);
        if (!IsSlabStrip(member)) DrawMarkLines(*p, e + 2, 21, 1050, 465);
    }
    DrawBeamDemandTable(member);
    BeamSupportCombinationNotes(member);
    // Finite-element slab strips show no moment corrections, so no notes.
    if (FeaModel() && IsSlabStrip(member)) MainState.NoteCount = 0;

    // Section state, state flags and steel ratio.
    const float fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    s.SectionState = BeamSectionState(s.Rebar, fc);
    const std::int16_t flags = s.Rebar.Get(BeamRebarRecord::DesignWarnings);
    std::int16_t& kept = BeamStateFlagsOf(member);
    // True when the warnings differ from those kept for this member. The kept ones start at 0, so
    // a first display with warnings counts as a change.
    s.FlagsChanged = kept != flags;
    if (s.FlagsChanged) kept = flags;
    const BeamEntry& e2 = Model.BeamTable[member];
    s.SteelRatio = BeamSteelRatio(s.Rebar, IsSlabStrip(member), e2.Width, e2.Depth);
    // A ratio of 3 % or more sets the state to 2, whatever was found above.
    if (s.SteelRatio >= 0.03) s.SectionState = 2;

    DrawBeamElevation(member);
    if (!IsSlabStrip(member))
        DrawSheetMomentSketch(member, static_cast<int>(s.AxisX[0]), static_cast<int>(s.AxisX[1]));
    DrawBeamRebarLines(member);
    OpenBeamToolWindow(member, mode);
    DrawBeamLowerPicture(member);
    DrawExistingRebarLines(member);
    OpenReinforcementTools(member, mode);
}

}  // namespace beam

}  // namespace virmon
