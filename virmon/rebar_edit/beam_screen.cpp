// Opening the beam reinforcement edit screen: the beam's pieces, its bars,
// the requirements of its sections and what the neighbours bring.

#include "virmon/rebar_edit/beam_screen.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "engineering/capacity/span_support_steel.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

// The one edit in progress. StartBeamEdit resets it, ModifyBeam fills it, and the Side pointers
// refer into it, so only one beam can be edited at a time.
BeamEditState BeamEdit;
// Options read by the limit and bend length rules; StartBeamEdit does not reset them.
BeamScreenOptions BeamScreen;

namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;

// The end that touches a neighbour: its top and bottom additional bars,
// needs and run bit.
struct TouchingEnd {
    BarGroup TopAdd, BottomAdd;
    float TopNeed = 0, BottomNeed = 0;
    int RunBit = 1;
};

// RunBit is the bit of TopContinuation and BottomContinuation that belongs to this end: 1 for the
// start, 2 for the end.
TouchingEnd EndOf(const K& r, bool start) {
    TouchingEnd e;
    if (start) {
        e.TopAdd = Pair(r, K::StartExtraTopCount, K::StartExtraTopDiameter);
        e.BottomAdd = Pair(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter);
        e.TopNeed = r.Get(K::AsTopLeft);
        e.BottomNeed = r.Get(K::AsBottomLeft);
        e.RunBit = 1;
    } else {
        e.TopAdd = Pair(r, K::EndExtraTopCount, K::EndExtraTopDiameter);
        e.BottomAdd = Pair(r, K::EndExtraBottomCount, K::EndExtraBottomDiameter);
        e.TopNeed = r.Get(K::AsTopRight);
        e.BottomNeed = r.Get(K::AsBottomRight);
        e.RunBit = 2;
    }
    return e;
}

// One side of the beam: its neighbour and the support bars shared there.
struct Side {
    bool Left = true;
    std::int32_t Piece = 0;
    std::int32_t* Neighbour;
    bool* Reversed;
    BarGroup *NbBent, *NbMontage, *NbStraight, *NbTopAdd, *NbBottomAdd, *OwnTopAdd, *OwnBottomAdd;
    float *TopGive, *TopNbNeed, *BottomGive, *BottomNbNeed;
    std::int32_t *TopMode, *BottomMode, *MontageRuns, *StraightRuns;
};

// Adds a neighbour's steel to the Give sums and raises the NbNeed values to what the neighbour
// still lacks at the shared support. The caller must have set the own groups and Give sums first,
// because this adds to them. An early return leaves the side's modes and needs as StartBeamEdit
// reset them.
void Neighbour(Side s, const K& current) {
    BeamEditState& e = BeamEdit;
    const std::int32_t n = *s.Neighbour;
    if (!IsPlainBeam(n)) return;
    K nk;
    B nb, own;
    if (!ReadRebarRecord(n, nk) || !ReadBeamRecord(n, nb) || !ReadBeamRecord(s.Piece, own)) return;
    // Left neighbour: reversed when its end joint is not our start joint;
    // right neighbour: when its start joint is not our end joint.
    if (s.Left) *s.Reversed = nb.Get(B::EndNode) != own.Get(B::StartNode);
    else *s.Reversed = nb.Get(B::StartNode) != own.Get(B::EndNode);
    // A left neighbour normally meets the beam with its end and a right one with its start; a
    // reversed one does the opposite. This picks the end whose bars, needs and run bit count at
    // the joint.
    const bool touchStart = s.Left ? *s.Reversed : !*s.Reversed;
    const TouchingEnd t = EndOf(nk, touchStart);
    // The steps between the top faces and between the bottom faces (haunches
    // included) where the two beams meet.
    const double dTop = s.Left ? engineering::BeamDepthOf(n, s.Piece) : engineering::BeamDepthOf(s.Piece, n);
    const double dBottom = s.Left ? engineering::BeamPairJoint(n, s.Piece) : engineering::BeamPairJoint(s.Piece, n);
    const double ownWidth = model::Model.BeamTable[s.Piece].Width, nbWidth = model::Model.BeamTable[n].Width;
    // Gives 2 when the neighbour has additional bars but is more than twice as wide as this beam,
    // else 0. With bars present, widths of 25 and 60 give 2 (50 < 60), while 30 and 60 give 0.
    // Share borrows only in mode 0.
    const auto mode = [&](const BarGroup& g) {
        return (2 * ownWidth >= nbWidth || g.Count * g.Diameter <= 0) ? 0 : 2;
    };
    // The top bars take part only when the step between the top faces is below 10; otherwise the
    // top mode, need and give keep their earlier values. The bottom has its own test further down.
    if (dTop < 10) {
        const BarGroup b1 = Pair(nk, K::BentUpCount, K::BentUpDiameter);
        // The combined NbBent group keeps just the first diameter, so the areas below are taken
        // from b1 and b2 separately; they stay right when the two diameters differ.
        const BarGroup b2 = Pair(nk, K::SecondBentUpCount, K::SecondBentUpDiameter);
        *s.NbBent = BarGroup{b1.Count + b2.Count, b1.Diameter};
        *s.NbMontage = Pair(nk, K::TopHangerCount, K::TopHangerDiameter);
        *s.NbTopAdd = t.TopAdd;
        const float x = GroupArea(*s.NbTopAdd) + GroupArea(b1) + GroupArea(b2) + GroupArea(*s.OwnTopAdd);
        // y is what the neighbour's need leaves after its own montage bars and this beam's bent
        // bars; x is the remaining steel over the support.
        const float y = t.TopNeed - GroupArea(*s.NbMontage) - GroupArea(e.Bent1) - GroupArea(e.Bent2);
        *s.TopGive += GroupArea(*s.NbTopAdd);
        *s.TopNbNeed -= GroupArea(b1) + GroupArea(b2);
        // Raises the need, never lowers it, until give minus need equals x - y. Example from a
        // zero need: neighbour additional 3 and bent 2, own additional 3 and bent 2, neighbour
        // need 9 and montage 4. Then x = 8, y = 3, the give is 8 and the need -2. As 5 < 10, the
        // need becomes 8 + 3 - 8 = 3.
        if (static_cast<float>(x - y) < static_cast<float>(*s.TopGive - *s.TopNbNeed))
            *s.TopNbNeed = *s.TopGive + y - x;
        if ((nk.Get(K::TopContinuation) & t.RunBit) != 0) *s.MontageRuns = 1;
        *s.TopMode = mode(*s.NbTopAdd);
    }
    *s.NbStraight = Pair(nk, K::BottomStraightCount, K::BottomStraightDiameter);
    // The neighbour's straight bars were copied regardless of the step, but they and the
    // additional bars count only if the bottom faces are less than 10 apart.
    if (dBottom < 10) {
        *s.NbBottomAdd = t.BottomAdd;
        const float x = GroupArea(*s.NbBottomAdd) + GroupArea(*s.OwnBottomAdd);
        float y = t.BottomNeed - GroupArea(*s.NbStraight);
        // The bit is tested in the record of the edited beam: 1 for bars running on past the
        // start, 2 past the end. Such straight bars also cover part of the neighbour's need.
        const int ownBit = s.Left ? 1 : 2;
        if ((current.Get(K::BottomContinuation) & ownBit) != 0)
            y -= GroupArea(Pair(current, K::BottomStraightCount, K::BottomStraightDiameter));
        *s.BottomGive += GroupArea(*s.NbBottomAdd);
        // Must come before the comparison below, which works on the reduced need.
        if ((nk.Get(K::BottomContinuation) & t.RunBit) != 0) {
            *s.BottomNbNeed -= GroupArea(*s.NbStraight);
            *s.StraightRuns = 1;
        }
        // BottomGive already equals x here, so this amounts to raising the need to y if it is
        // lower. With a neighbour need of 6 and straight bars of 4, y is 2 and a need of 0 or -4
        // becomes 2.
        if (static_cast<float>(x - y) < static_cast<float>(*s.BottomGive - *s.BottomNbNeed))
            *s.BottomNbNeed = *s.BottomGive + y - x;
        *s.BottomMode = mode(*s.NbBottomAdd);
    }
}

// An empty own group with mode 0 takes the neighbour's bars at that support.
void Share(BarGroup& own, std::int32_t mode, const BarGroup& neighbour, bool& shared) {
    shared = false;
    if (own.Count * own.Diameter == 0 && mode == 0 && neighbour.Diameter > 0 && neighbour.Count > 0) {
        own = neighbour;
        shared = true;
    }
}

// Lays out the controls and clears the boxes to a neutral state; SetOptionBoxes sets them once the
// neighbours are known. Without a loaded window it does nothing.
void PlaceControls() {
    RebarEditWindow* w = EditWindowIfLoaded();
    if (!w) return;
    const bool narrow = MainState.ScreenWidthPx < 791;
    // A scaled display moves the two buttons down by 10 pixels, for example from 290 to 300 on a
    // narrow screen.
    const double o = MainState.PixelScale > 1 ? 10 : 0;
    auto px = [](double v) { return gui::PixelsToTwips(v); };
    w->Frame[0].Move(px(narrow ? 230 : 550), px(narrow ? 330 : 235));
    w->Command[0].Move(px(narrow ? 380 : 550), px((narrow ? 290 : 110) + o));
    w->Command[1].Move(px(narrow ? 460 : 650), px((narrow ? 290 : 110) + o));
    w->Frame2.Move(px(550), px(175));
    w->Check2.SetValue(BeamEdit.PropagateMontage > 0 ? 1 : 0);
    for (int i = 0; i < 2; ++i) {
        w->Check1[i].SetValue(0);
        w->Check1[i].SetEnabled(false);
        w->Check3[i].SetValue(0);
    }
    w->Frame[0].SetVisible(true);
    w->Frame2.SetVisible(true);
}

// Shows the run flags found by Neighbour in the check boxes, so it has to follow both Neighbour
// calls. The window may be gone, hence the null test.
void SetOptionBoxes() {
    const BeamEditState& e = BeamEdit;
    RebarEditWindow* w = EditWindowIfLoaded();
    if (!w) return;
    w->Check1[0].SetEnabled(IsPlainBeam(e.LeftNeighbour));
    w->Check1[1].SetEnabled(IsPlainBeam(e.RightNeighbour));
    if (e.LeftStraightRuns == 1) w->Check1[0].SetValue(1);
    // Montage bars running in from either side switch Check2 off and hand the choice to the two
    // Check3 boxes, one per side. Without such bars, an active PropagateMontage disables the
    // Check3 pair instead.
    if (e.LeftMontageRuns + e.RightMontageRuns > 0) {
        w->Check2.SetValue(0);
        w->Check3[0].SetEnabled(e.LeftNeighbour != 0);
        w->Check3[1].SetEnabled(e.RightNeighbour != 0);
        w->Check3[0].SetValue(e.LeftMontageRuns);
        w->Check3[1].SetValue(e.RightMontageRuns);
    } else if (e.PropagateMontage > 0) {
        w->Check3[0].SetEnabled(false);
        w->Check3[1].SetEnabled(false);
    }
    // Once straight bars run in on either side, both Check1 boxes are set again, and a nonzero
    // neighbour number is enough to enable them. This replaces the plain-beam test made above.
    if (e.LeftStraightRuns + e.RightStraightRuns > 0) {
        w->Check1[0].SetEnabled(e.LeftNeighbour != 0);
        w->Check1[1].SetEnabled(e.RightNeighbour != 0);
        w->Check1[0].SetValue(e.LeftStraightRuns);
        w->Check1[1].SetValue(e.RightStraightRuns);
    }
}

}  // namespace

float GroupArea(const BarGroup& g) { return static_cast<float>(BarArea(g.Count, g.Diameter)); }

// The lower bound is applied last and so wins over both caps: depth 50 gives 12.5 if maxEndSpacing
// allows it, depth 70 gives 15, depth 20 gives 7, and a maxEndSpacing of 5 also gives 7.
float BeamEndZoneLimit(double depth, double maxEndSpacing) {
    double v = depth / 4;
    if (v > maxEndSpacing) v = maxEndSpacing;
    if (v > 15) v = 15;
    if (v < 7) v = 7;
    return static_cast<float>(v);
}

// Without the seismic high ductility case the length is a fixed 200. Otherwise it is the largest
// of three lower bounds, then shortened where too little of the span would be left in the middle.
// Spans arrive in metres and are handled in centimetres, like h.
float BeamBendLength(double clearSpanM, double h, bool seismicHighDuctility) {
    if (!seismicHighDuctility) return 200;
    const BeamScreenOptions& o = BeamScreen;
    const double lc = clearSpanM * 100;
    // A divisor that is not set falls back to 7; the other divisors are tested for 0 before use,
    // which skips their rule.
    const double k1 = o.BendSpanDivisor > 0 ? o.BendSpanDivisor : 7;
    double a = rt::RoundEven(lc / k1 - h);
    const double byDepth = o.BendDepthDivisor != 0 ? h / o.BendDepthDivisor : 0;
    const double b = byDepth > o.BendMinLength ? byDepth : o.BendMinLength;
    if (a < b) a = b;
    double bend = a;
    // Often the governing bound: for a 6 m span and h = 50, lc / 7 - h rounds to 36, but 600 / 4 -
    // 25 gives 125.
    const double quarter = rt::RoundEven(lc / 4 - h / 2);
    if (bend < quarter) bend = quarter;
    if (o.MiddlePartDivisor != 0 && lc - 2 * bend < lc / o.MiddlePartDivisor)
        bend = rt::RoundEven((1 - 1 / o.MiddlePartDivisor) * lc / 2);
    // Keeps 100 between the bends after taking off h on both sides. For lc = 250, h = 50 and a
    // bend of 38, only 74 is left, so the bend becomes 75 - 50 = 25. Being last, this step
    // overrides the minimum b.
    if (lc - 2 * bend - 2 * h < 100) bend = rt::RoundEven((lc - 100) / 2 - h);
    return static_cast<float>(bend);
}

// Clamped before the cast, because converting a double outside the byte range is undefined in C++.
// Halves go to the even number: 12.5 gives 12, and 300 gives 255.
std::uint8_t DeflectionPercentByte(double percent) {
    const double v = rt::RoundEven(percent);
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

bool BeamWebBarNoteDue(float seismicRules, std::int32_t c1, std::int32_t c2, double depth, float clearSpan) {
    // Four times the depth, brought from centimetres to metres to match the clear span. Depth 160
    // gives 6.4 and is due for a 6 m span; depth 150 gives exactly 6 and is not.
    const float h4 = static_cast<float>(4.0 * depth / 100);
    return seismicRules == 1.0f && c1 != c2 && c1 >= 1 && c1 <= 9999 && c2 >= 1 && c2 <= 9999 && h4 > clearSpan;
}

// Collects everything the screen shows in BeamEdit, then draws it. The order matters: own bars,
// pieces of the line, give sums, neighbours, shared bars, check boxes, panel. Ends and neighbours
// belong to the whole line, while the span bars and stirrups come from the edited piece's own
// record.
void ModifyBeam(std::int32_t beam) {
    if (!StartBeamEdit(beam, 0, 15)) return;
    BeamEditState& e = BeamEdit;
    const model::ProjectModel& m = model::Model;
    RebarScreenState& s = RebarScreen;
    s.ToolListActive = 0;
    const std::string caption = common::ElementLetter("K") + rt::Str(m.BeamTable[beam].Number) +
                                common::LangText(" KIRISI DONATI DEGISTIRILMESI", " MODIFY BEAM REINFORCEMENT");
    ClearEditWindow(caption);
    PlaceControls();

    K current;
    B currentBeam;
    // The results are not tested: a failed read leaves an empty record, and the groups taken from
    // it are then zero.
    ReadRebarRecord(beam, current);
    ReadBeamRecord(beam, currentBeam);
    e.ConsoleKind = currentBeam.Get(B::EndCondition);
    e.DeflectionWasCritical = current.Get(K::DesignWarnings) & 2;
    e.DeflectionPercentAtOpen = current.Get(K::DeflectionIncrement);
    e.Montage = Pair(current, K::TopHangerCount, K::TopHangerDiameter);
    e.Straight = Pair(current, K::BottomStraightCount, K::BottomStraightDiameter);
    e.Bent1 = Pair(current, K::BentUpCount, K::BentUpDiameter);
    e.Bent2 = Pair(current, K::SecondBentUpCount, K::SecondBentUpDiameter);
    e.Web = Pair(current, K::WebBarCount, K::WebBarDiameter);
    e.Stirrup = StirrupGroup{static_cast<float>(current.Get(K::StirrupSets)),
                             static_cast<float>(current.Get(K::StirrupDiameter)),
                             static_cast<float>(current.Get(K::StirrupSpacing)),
                             static_cast<float>(current.Get(K::StirrupSpacing2))};
    e.SpanBottomNeed = current.Get(K::AsSpan);
    e.EndZoneLimit = BeamEndZoneLimit(m.BeamTable[beam].Depth, BeamScreen.MaxEndStirrupSpacing);
    s.EndZoneLimit = e.EndZoneLimit;
    // Kept apart from Montage so that the state at opening stays known after Montage is changed.
    e.OriginalMontage = e.Montage;

    // Has to precede the haunches, the bend length and the end records, which all use the pieces
    // or the clear span found here.
    BeamLinePieces(beam, e.FirstPiece, e.LastPiece, e.ClearSpan);
    BeamLineHaunches(e.FirstPiece, e.LastPiece, e.LeftHaunch, e.RightHaunch);
    const bool seismic = m.ZoneCoefficient > 0 && m.HighDuctility == 1.0f;
    e.BendLength = BeamBendLength(e.ClearSpan, m.BeamTable[beam].Depth, seismic);

    // Left end, from the first piece.
    K first, last;
    B firstBeam, lastBeam;
    // For a beam of one piece, first, last and current hold the same record.
    ReadRebarRecord(e.FirstPiece, first);
    ReadBeamRecord(e.FirstPiece, firstBeam);
    ReadRebarRecord(e.LastPiece, last);
    ReadBeamRecord(e.LastPiece, lastBeam);
    e.LeftNeighbour = firstBeam.Get(B::PreviousSpan);
    e.RightNeighbour = lastBeam.Get(B::NextSpan);
    e.LeftTopAdd = Pair(first, K::StartExtraTopCount, K::StartExtraTopDiameter);
    e.LeftBottomAdd = Pair(first, K::StartExtraBottomCount, K::StartExtraBottomDiameter);
    // Replaces the web bars read from the beam's own record; the first piece decides for the line.
    e.Web = Pair(first, K::WebBarCount, K::WebBarDiameter);
    // The pairing is crossed: AsCompBottomLeft counts for the top and AsCompTopLeft for the
    // bottom. The larger value governs on each face.
    e.LeftTopNeed = std::max(first.Get(K::AsTopLeft), first.Get(K::AsCompBottomLeft));
    e.LeftBottomNeed = std::max(first.Get(K::AsBottomLeft), first.Get(K::AsCompTopLeft));
    e.ShearNeed = current.Get(K::AswLeft) + current.Get(K::AswRight);
    e.MinMontageArea = std::max(e.MinMontageArea, first.Get(K::AsTopLeft));
    // Own steel only. Neighbour adds the other beam's share, so these two sums must be set before
    // the call.
    e.LeftTopGive = GroupArea(e.Bent1) + GroupArea(e.Bent2) + GroupArea(e.LeftTopAdd);
    e.LeftBottomGive = GroupArea(e.LeftBottomAdd);
    // Bit 1 comes from the first piece and bit 2 from the last, so 3 means the bars run on at both
    // ends.
    e.OwnMontageRuns |= first.Get(K::TopContinuation) & 1;
    e.OwnStraightRuns |= first.Get(K::BottomContinuation) & 1;
    // Side is filled by position and many of its members have the same type, so two swapped
    // pointers would still compile. Keep the order of the declaration.
    Neighbour(Side{true, e.FirstPiece, &e.LeftNeighbour, &e.LeftNeighbourReversed, &e.LeftNbBent, &e.LeftNbMontage,
                   &e.LeftNbStraight, &e.LeftNbTopAdd, &e.LeftNbBottomAdd, &e.LeftTopAdd, &e.LeftBottomAdd,
                   &e.LeftTopGive, &e.LeftTopNbNeed, &e.LeftBottomGive, &e.LeftBottomNbNeed, &e.LeftTopAddMode,
                   &e.LeftBottomAddMode, &e.LeftMontageRuns, &e.LeftStraightRuns},
              current);

    // Right end, from the last piece.
    e.RightTopAdd = Pair(last, K::EndExtraTopCount, K::EndExtraTopDiameter);
    e.RightBottomAdd = Pair(last, K::EndExtraBottomCount, K::EndExtraBottomDiameter);
    e.RightTopNeed = std::max(last.Get(K::AsTopRight), last.Get(K::AsCompBottomRight));
    e.RightBottomNeed = std::max(last.Get(K::AsBottomRight), last.Get(K::AsCompTopRight));
    e.MinMontageArea = std::max(e.MinMontageArea, last.Get(K::AsTopRight));
    e.RightTopGive = GroupArea(e.Bent1) + GroupArea(e.Bent2) + GroupArea(e.RightTopAdd);
    e.RightBottomGive = GroupArea(e.RightBottomAdd);
    e.OwnMontageRuns |= last.Get(K::TopContinuation) & 2;
    e.OwnStraightRuns |= last.Get(K::BottomContinuation) & 2;
    // Same as on the left, but with the last piece and the right set of fields; the edited beam's
    // record again supplies the straight bars and their run bit.
    Neighbour(Side{false, e.LastPiece, &e.RightNeighbour, &e.RightNeighbourReversed, &e.RightNbBent,
                   &e.RightNbMontage, &e.RightNbStraight, &e.RightNbTopAdd, &e.RightNbBottomAdd, &e.RightTopAdd,
                   &e.RightBottomAdd, &e.RightTopGive, &e.RightTopNbNeed, &e.RightBottomGive, &e.RightBottomNbNeed,
                   &e.RightTopAddMode, &e.RightBottomAddMode, &e.RightMontageRuns, &e.RightStraightRuns},
              current);

    const std::int32_t row = rt::CInt(model::BarLibraries.BarGroupFrom8[2]);
    // A row outside 1..13 falls back to row 1, not to the nearest row as in BeamBar.
    const float d = model::BarLibraries.BarTable[2][row >= 1 && row <= 13 ? row : 1];
    // Until here the field held the larger AsTop value of both ends. One bar is added before
    // scaling: with 3.5, a bar area of 1.5 and a factor of 0.25 the result is 1.25.
    e.MinMontageArea = (e.MinMontageArea + BarArea(1, d)) * BeamScreen.MontageAreaFactor;

    // Kinds 3 and 4 are judged by the top steel at the right or left end, all others by the span
    // bars. Taken before Share, so borrowed bars are not counted.
    if (e.ConsoleKind == 3) e.CriticalAreaAtOpen = GroupArea(e.Montage) + GroupArea(e.RightTopAdd);
    else if (e.ConsoleKind == 4) e.CriticalAreaAtOpen = GroupArea(e.Montage) + GroupArea(e.LeftTopAdd);
    else e.CriticalAreaAtOpen = GroupArea(e.Bent1) + GroupArea(e.Bent2) + GroupArea(e.Straight);

    // A neighbour that took no part (mode 1) never lends its bars.
    Share(e.LeftTopAdd, e.LeftTopAddMode, e.LeftNbTopAdd, e.LeftTopAddShared);
    // Sharing comes after the give sums and the Neighbour calls. Done earlier, the copied bars
    // would be counted twice, once as own and once as the neighbour's.
    Share(e.LeftBottomAdd, e.LeftBottomAddMode, e.LeftNbBottomAdd, e.LeftBottomAddShared);
    Share(e.RightTopAdd, e.RightTopAddMode, e.RightNbTopAdd, e.RightTopAddShared);
    Share(e.RightBottomAdd, e.RightBottomAddMode, e.RightNbBottomAdd, e.RightBottomAddShared);

    if (e.LeftMontageRuns + e.RightMontageRuns > 0) e.PropagateMontage = 0;
    SetOptionBoxes();

    s.SelectedGroupItem = 1;
    DrawBeamRebarPanel();
    // Lets waiting window events run between drawing the panel and assigning the bars.
    gui::DoEvents();
    AssignBeamBars();
    gui::DoEvents();
    // Web bars: a beam between two columns deeper than a quarter of its clear span.
    const std::int32_t c1 = firstBeam.Get(B::StartColumn), c2 = lastBeam.Get(B::EndColumn);
    // Tests the whole line: the start column of the first piece, the end column of the last and
    // the full clear span, with the depth of the edited piece.
    if (BeamWebBarNoteDue(BeamScreen.SeismicRulesOption, c1, c2, m.BeamTable[beam].Depth, e.ClearSpan)) {
        const RebarWindow w = EditWindowScreen();
        if (w.Surface)
            PrintToolNote(*w.Surface,
                          common::LangText("TDY 3.4.1.1 =>  H>L/4   =>  TDY 3.4.2.5: Gövde donatisi zorunludur.",
                                           "TDY 3.4.1.1 =>  H>L/4   =>  TDY 3.4.2.5: Web rebar must be.        "),
                          550, 300, 12);
    }
    // Reached only when the screen was opened; the early return above leaves the request time as
    // it was.
    MainEvents.BeamToolRequestTime = 0;
}

}  // namespace virmon
