// The apply step of the beam edit screen: the checks of the chosen bars and
// the writing of the ".KMX" records of the pieces and the neighbours.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/design_passes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;

// Checks the bars chosen in BeamEdit against the needs of the beam and its neighbours, then stores
// them. SaveBeamEdit gathers the failures as bits of one code; for a beam whose MaterialNumber is
// 0 a nonzero code shows a message and ends the step before any record is written. Otherwise
// WritePiece stores the bars piece by piece along the run, WriteNeighbour hands the shared bars to
// the beams at both ends, and SpreadMontage may carry the montage bars further along the line. The
// dependent checks follow only if a piece or neighbour changed. The area fields of BeamEdit must
// be current, which DrawBeamRebarPanel sees to.
constexpr int MaxLineWalk = 100;

double RoundUp(double v) { return std::ceil(v - 1e-9); }

// The neighbour's additional top bars counted at a support (mode 1 as they
// are, mode 2 by the width ratio and at least what is missing).
double NeighbourTopAdd(std::int32_t mode, const BarGroup& nb, double provided, double need, double ownWidth,
                       double nbWidth) {
    const double a1 = BarArea(1, nb.Diameter);
    double n = rt::RoundEven(nb.Count);
    if (mode == 2) {
        // Scales the count by width: 4 bars in a neighbour 60 wide count as 30 * 4 / 60 = 2 for a
        // beam 30 wide. A neighbour width of 0, as Width returns for an unknown beam, leaves the
        // count alone instead of dividing by it.
        n = nbWidth > 0 ? RoundUp(ownWidth * n / nbWidth) : n;
        // Raises the count to cover the gap: need 10, provided 6 and 1.5 per bar give 4 / 1.5,
        // rounded up to 3 bars. The area test avoids a division by zero when the neighbour has no
        // diameter.
        if (static_cast<float>(provided) < need && a1 > 0) n = std::max(n, RoundUp((need - provided) / a1));
    }
    return n * a1;
}

double Width(std::int32_t beam) {
    return model::Model.BeamTable.InRange(beam) ? model::Model.BeamTable[beam].Width : 0;
}

// Blanks the message strip and hands its position back through x and y. Without a loaded window
// the position is 550, 160, the same as the defaults in SaveBeamEdit.
void ClearMessage(gui::Picture& p, double& x, double& y) {
    RebarEditWindow* w = EditWindowIfLoaded();
    x = w ? gui::TwipsToPixels(w->Frame2.Left()) : 550;
    y = rt::RoundEven((w ? gui::TwipsToPixels(w->Frame2.Top()) : 175) - 15);
    p.Line(x - 5, y - 10, x + 210, y + 10, p.BackColor(), gui::BoxMode::Filled);
}

// Writes the bars into one piece; true when a bar pair changed.
bool WritePiece(std::int32_t piece, std::int32_t code, float fcd, float fck) {
    const BeamEditState& e = BeamEdit;
    K r;
    if (!ReadRebarRecord(piece, r)) return false;
    // The copy is taken before the first SetPair, since the result of the method is the difference
    // between the two states.
    const K before = r;
    SetPair(r, K::TopHangerCount, K::TopHangerDiameter, e.Montage);
    SetPair(r, K::BottomStraightCount, K::BottomStraightDiameter, e.Straight);
    SetPair(r, K::BentUpCount, K::BentUpDiameter, e.Bent1);
    SetPair(r, K::SecondBentUpCount, K::SecondBentUpDiameter, e.Bent2);
    SetPair(r, K::WebBarCount, K::WebBarDiameter, e.Web);
    SetPair(r, K::StirrupSets, K::StirrupDiameter, BarGroup{e.Stirrup.Sets, e.Stirrup.Diameter});
    SetPair(r, K::StirrupSpacing, K::StirrupSpacing2, BarGroup{e.Stirrup.Spacing, e.Stirrup.EndSpacing});
    // Additional bars at the left support belong to the first piece only, and those at the right
    // support to the last; in a run of one piece both blocks apply. Shared bars are skipped here
    // because WriteNeighbour stores them in the neighbour's record.
    if (piece == e.FirstPiece) {
        if (!e.LeftTopAddShared) SetPair(r, K::StartExtraTopCount, K::StartExtraTopDiameter, e.LeftTopAdd);
        if (!e.LeftBottomAddShared) SetPair(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter, e.LeftBottomAdd);
    }
    if (piece == e.LastPiece) {
        if (!e.RightTopAddShared) SetPair(r, K::EndExtraTopCount, K::EndExtraTopDiameter, e.RightTopAdd);
        if (!e.RightBottomAddShared) SetPair(r, K::EndExtraBottomCount, K::EndExtraBottomDiameter, e.RightBottomAdd);
    }
    // A failed check leaves its mark in the record: the place whose bit is set gets fck, the
    // others fcd. Code 10, which is 2 + 8, marks top left and bottom left. Bit 32 for shear has no
    // field here.
    const auto mark = [&](int bit) { return (code & bit) != 0 ? fck : fcd; };
    r.Set(K::ConcreteStressTopLeft, mark(2));
    r.Set(K::ConcreteStressBottomLeft, mark(8));
    r.Set(K::ConcreteStressTopRight, mark(4));
    r.Set(K::ConcreteStressBottomRight, mark(16));
    r.Set(K::ConcreteStressSpan, mark(1));
    // Only positions 108 to 151 decide whether the piece counts as changed. A difference outside
    // them is still written but does not by itself start the follow-up work in SaveBeamEdit.
    const bool changed = !std::equal(before.data() + 108, before.data() + 152, r.data() + 108);
    WriteRebarRecord(piece, r);
    return changed;
}

// The bars a neighbour receives at its touching end and its run bits.
bool WriteNeighbour(std::int32_t n, bool reversedTouchesStart, bool topShared, const BarGroup& top, bool bottomShared,
                    const BarGroup& bottom, std::int32_t montageRuns, std::int32_t straightRuns) {
    if (!IsPlainBeam(n)) return false;
    K r;
    if (!ReadRebarRecord(n, r)) return false;
    const K before = r;
    // True when the neighbour touches this beam with its own start. The caller passes the reversed
    // flag as it is for the left neighbour and negated for the right one, because an unreversed
    // left neighbour touches with its end and an unreversed right one with its start.
    const bool start = reversedTouchesStart;
    if (topShared) {
        if (start) SetPair(r, K::StartExtraTopCount, K::StartExtraTopDiameter, top);
        else SetPair(r, K::EndExtraTopCount, K::EndExtraTopDiameter, top);
    }
    if (bottomShared) {
        if (start) SetPair(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter, bottom);
        else SetPair(r, K::EndExtraBottomCount, K::EndExtraBottomDiameter, bottom);
    }
    // Bit 1 stands for the neighbour's start and bit 2 for its end. Only the touching end is
    // altered: a stored 3 with the start switched off becomes 2, so the run at the far end
    // survives.
    const std::uint8_t bit = start ? 1 : 2;
    const auto setBit = [&](model::I8 f, std::int32_t on) {
        const std::uint8_t v = r.Get(f);
        r.Set(f, static_cast<std::uint8_t>(on ? (v | bit) : (v & ~bit)));
    };
    setBit(K::TopContinuation, montageRuns);
    setBit(K::BottomContinuation, straightRuns);
    const bool changed = !std::equal(before.data() + 108, before.data() + 152, r.data() + 108);
    WriteRebarRecord(n, r);
    return changed;
}

}  // namespace

// Copies the edited montage bars to the beams beyond start, one link at a time, and returns how
// many records it wrote. The start beam itself is not written. The walk ends at the first beam
// that fails a condition, so beams behind it stay untouched even if they would qualify.
std::int32_t SpreadMontage(std::int32_t start, bool leftwards, double limitArea) {
    const BeamEditState& e = BeamEdit;
    // Holding the start beam from the outset makes a closed ring of beams end when the walk comes
    // round again.
    std::unordered_set<std::int32_t> seen{start};
    std::int32_t written = 0;
    std::int32_t j = start;
    B jb;
    ReadBeamRecord(j, jb);
    std::int32_t k = leftwards ? jb.Get(B::PreviousSpan) : jb.Get(B::NextSpan);
    const double width = Width(start);
    while (true) {
        if (seen.count(k) != 0) break;
        seen.insert(k);
        // A link of 0 ends the line. As the start beam counts towards MaxLineWalk, at most 99
        // further beams are reached.
        if (k < 1 || k > model::Model.BeamCount || k == j || static_cast<int>(seen.size()) > MaxLineWalk) break;
        if (Width(k) != width) break;
        B kb;
        K kr;
        if (!ReadBeamRecord(k, kb) || !ReadRebarRecord(k, kr)) break;
        // A beam that already has limitArea or more keeps its bars. The caller passes 1.03 times
        // the new area, so with 4.00 chosen a beam holding 4.10 is still overwritten and one
        // holding 4.12 ends the walk.
        if (GroupArea(Pair(kr, K::TopHangerCount, K::TopHangerDiameter)) >= limitArea) break;
        SetPair(kr, K::TopHangerCount, K::TopHangerDiameter, e.Montage);
        WriteRebarRecord(k, kr);
        ++written;
        // The link back is tested after the write: a beam that does not point back to j receives
        // the bars, but its own links are not followed, since they may lead in another direction.
        const std::int32_t back = leftwards ? kb.Get(B::NextSpan) : kb.Get(B::PreviousSpan);
        if (back != j) break;
        j = k;
        k = leftwards ? kb.Get(B::PreviousSpan) : kb.Get(B::NextSpan);
    }
    return written;
}

// Returns the failure bits: 1 span bottom, 2 left top, 4 right top, 8 left bottom, 16 right
// bottom, 32 shear. A nonzero result does not by itself mean that nothing was stored, because a
// beam with a nonzero MaterialNumber is written all the same. An unknown beam returns 0 at once.
std::int32_t SaveBeamEdit() {
    BeamEditState& e = BeamEdit;
    const model::ProjectModel& m = model::Model;
    const std::int32_t beam = e.Beam;
    if (!m.BeamTable.InRange(beam) || beam < 1) return 0;
    const double b = m.BeamTable[beam].Width, h = m.BeamTable[beam].Depth;
    // Upper limit of the bar area at one place: a beam 30 wide and 60 deep with cover 3 gives 0.02
    // * 30 * 57 = 34.2.
    const double asMax = 0.02 * b * (h - BeamScreen.BeamCover);
    std::int32_t code = 0, sides = 0;
    bool ratio = false;
    const auto check = [&](double provided, double need, int bit, bool tolerance) {
        // With tolerance a shortfall of half a percent passes, so 9.95 meets a need of 10. Without
        // it the sum is rounded to float first, which hides differences below float precision.
        const bool fails = tolerance ? 0.995 * need > provided : static_cast<float>(provided) < need;
        if (provided > asMax) ratio = true;
        if (fails || provided > asMax) code |= bit;
    };
    // Too little montage area marks the span and the left top together.
    if (e.MontageArea < e.MinMontageArea) code |= 1 | 2;
    check(e.Bent1Area + e.StraightArea + e.Bent2Area, e.SpanBottomNeed, 1, true);
    {
        double p = e.Bent1Area + e.MontageArea + e.Bent2Area + e.LeftTopAddArea + e.LeftNbBentArea;
        if (e.LeftMontageRuns) p += GroupArea(e.LeftNbMontage);
        // p is passed before the neighbour's additional bars are in it, because mode 2 works out
        // the missing area from that value.
        if (e.LeftTopAddMode > 0)
            p += NeighbourTopAdd(e.LeftTopAddMode, e.LeftNbTopAdd, p, e.LeftTopNeed, Width(e.FirstPiece),
                                 Width(e.LeftNeighbour));
        check(p, e.LeftTopNeed, 2, true);
    }
    {
        double p = e.Bent1Area + e.MontageArea + e.Bent2Area + e.RightTopAddArea + e.RightNbBentArea;
        if (e.RightMontageRuns) p += GroupArea(e.RightNbMontage);
        if (e.RightTopAddMode > 0 && e.RightNeighbour > 0)
            p += NeighbourTopAdd(e.RightTopAddMode, e.RightNbTopAdd, p, e.RightTopNeed, Width(e.FirstPiece),
                                 Width(e.RightNeighbour));
        check(p, e.RightTopNeed, 4, true);
    }
    {
        // Under a haunch LeftStraightAtSupport is 0, so the support then depends on the additional
        // bars and on what the neighbour brings.
        double p = e.LeftBottomAddArea + e.LeftStraightAtSupport;
        if (e.LeftStraightRuns) p += GroupArea(e.LeftNbStraight);
        if (e.LeftBottomAddMode > 0) p += GroupArea(e.LeftNbBottomAdd);
        check(p, e.LeftBottomNeed, 8, false);
    }
    {
        double p = e.RightBottomAddArea + e.RightStraightAtSupport;
        if (e.RightStraightRuns) p += GroupArea(e.RightNbStraight);
        if (e.RightBottomAddMode > 0) p += GroupArea(e.RightNbBottomAdd);
        check(p, e.RightBottomNeed, 16, false);
    }
    if (static_cast<float>(e.BentShearShare + e.StirrupShearShare) < e.ShearNeed) code |= 32;
    // Whether the montage bars run on into the neighbours is taken below from the stored records
    // of the end pieces, so both are read before anything is written.
    K firstRec, lastRec;
    ReadRebarRecord(e.FirstPiece, firstRec);
    ReadRebarRecord(e.LastPiece, lastRec);
    {
        // The reverse view of the support: what this beam's bars give towards the neighbour's
        // need. Montage area counts only if bit 1 of the first piece says it runs through; at the
        // right end bit 2 of the last piece decides.
        double give = GroupArea(e.Bent1) + GroupArea(e.Bent2) + GroupArea(e.LeftTopAdd);
        if (e.LeftTopAddMode > 0) give += GroupArea(e.LeftNbTopAdd);
        if (e.LeftNeighbour > 0 && (firstRec.Get(K::TopContinuation) & 1)) give += e.MontageArea;
        if (give < e.LeftTopNbNeed) code |= 2, sides |= 1;
    }
    {
        double give = GroupArea(e.Bent1) + GroupArea(e.Bent2) + GroupArea(e.RightTopAdd);
        if (e.RightTopAddMode > 0) give += GroupArea(e.RightNbTopAdd);
        if (e.RightNeighbour > 0 && (lastRec.Get(K::TopContinuation) & 2)) give += e.MontageArea;
        if (give < e.RightTopNbNeed) code |= 4, sides |= 2;
    }
    {
        double give = GroupArea(e.LeftBottomAdd);
        if (e.LeftBottomAddMode > 0) give += GroupArea(e.LeftNbBottomAdd);
        if (give < e.LeftBottomNbNeed) code |= 8;
    }
    {
        double give = GroupArea(e.RightBottomAdd);
        if (e.RightBottomAddMode > 0) give += GroupArea(e.RightNbBottomAdd);
        if (give < e.RightBottomNbNeed) code |= 16;
    }

    const RebarWindow w = EditWindowScreen();
    double mx = 550, my = 160;
    if (w.Surface) ClearMessage(*w.Surface, mx, my);
    e.Message.clear();
    // Exceeding the upper limit takes precedence over the shortfall text, as both share the same
    // bits in code.
    if (code != 0 && m.BeamTable[beam].MaterialNumber == 0) {
        if (ratio) {
            e.Message = "\xEF > \xEFmax = 0.02";
        } else {
            std::string side;
            if (sides == 3) side = common::LangText("Sol, Sag Komsu ", "Left, Right Side");
            else if (sides == 1) side = common::LangText("Sol Komsu ", "Left Side ");
            else if (sides == 2) side = common::LangText("Sag Komsu ", "Right Side");
            // The literal is split because A is a hex digit and would otherwise be read as part of
            // the escape before it.
            e.Message = side + "Asd > \xE4" "As";
        }
        if (w.Surface) {
            gui::Picture& p = *w.Surface;
            p.SetFontTransparent(false);
            p.SetForeColor(gui::QBColor(4));
            p.SetCurrentX(mx);
            p.SetCurrentY(my - 8);
            p.PrintInline(e.Message);
            p.SetFontTransparent(true);
        }
        return code;
    }

    // Writing.
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float factor = common::MaterialFactor(1);
    // A factor of 0 falls back to fck and avoids the division; 25 with a factor of 1.5 gives
    // 16.67.
    const float fcd = factor != 0 ? fck / factor : fck;
    bool changed = false;
    {
        std::unordered_set<std::int32_t> seen;
        std::int32_t piece = e.FirstPiece;
        while (piece >= 1 && seen.insert(piece).second && static_cast<int>(seen.size()) <= MaxLineWalk) {
            B pb;
            if (!ReadBeamRecord(piece, pb)) break;
            // The call stands left of the || so that it runs for each piece; the other way round,
            // the first change would stop later pieces from being written. The neighbour calls
            // below keep the same order.
            changed = WritePiece(piece, code, fcd, fck) || changed;
            const std::int32_t next = pb.Get(B::NextSpan);
            // The run ends at a column, at a missing end node or link, or where the next beam
            // carries another number.
            if (pb.Get(B::EndColumn) != 0 || pb.Get(B::EndNode) <= 0 || next <= 0 || !m.BeamTable.InRange(next) ||
                m.BeamTable[next].Number != m.BeamTable[beam].Number)
                break;
            piece = next;
        }
    }
    changed = WriteNeighbour(e.LeftNeighbour, e.LeftNeighbourReversed, e.LeftTopAddShared, e.LeftTopAdd,
                             e.LeftBottomAddShared, e.LeftBottomAdd, e.LeftMontageRuns, e.LeftStraightRuns) ||
              changed;
    changed = WriteNeighbour(e.RightNeighbour, !e.RightNeighbourReversed, e.RightTopAddShared, e.RightTopAdd,
                             e.RightBottomAddShared, e.RightBottomAdd, e.RightMontageRuns, e.RightStraightRuns) ||
              changed;
    if (e.PropagateMontage > 0 && !(e.Montage == e.OriginalMontage)) {
        const double a0 = BarArea(e.OriginalMontage.Count, e.OriginalMontage.Diameter);
        const double a = BarArea(e.Montage.Count, e.Montage.Diameter);
        // Montage bars spread only if the new area is at least 97% of the old: from 4.00 down to
        // 3.88 they still do, below that they stay on this beam.
        if (!(0.97 * a0 > a)) {
            SpreadMontage(e.FirstPiece, true, 1.03 * a);
            SpreadMontage(e.LastPiece, false, 1.03 * a);
        }
    }
    // The records are already written here; an unchanged set of bars only skips the redraw and the
    // checks below.
    if (!changed) return code;

    std::int32_t first = e.FirstPiece;
    try {
        DrawBeamDetail(first, 1);
    } catch (const rt::VbError&) {
    }
    K r;
    // The record is read afresh after the redraw. The percentage is stored only if deflection was
    // critical at opening and warning bit 2 is now clear.
    if (ReadRebarRecord(e.FirstPiece, r) && e.CriticalAreaAtOpen > 0 && e.DeflectionWasCritical != 0 &&
        (r.Get(K::DesignWarnings) & 2) == 0) {
        // The area that counts for deflection is the top steel at the support for console kinds 3
        // and 4, and the span bottom steel otherwise.
        double area = 0;
        if (e.ConsoleKind == 3) area = GroupArea(e.Montage) + GroupArea(e.RightTopAdd);
        else if (e.ConsoleKind == 4) area = GroupArea(e.Montage) + GroupArea(e.LeftTopAdd);
        else area = GroupArea(e.Straight) + GroupArea(e.Bent1) + GroupArea(e.Bent2);
        // Gain over the area at opening in percent, plus the percentage held then: from 10 to 12
        // with 5 at opening gives 20 + 5 = 25.
        const double l = (area - e.CriticalAreaAtOpen) * 100 / e.CriticalAreaAtOpen + e.DeflectionPercentAtOpen;
        const std::uint8_t byte = DeflectionPercentByte(l);
        const std::uint8_t stored = r.Get(K::DeflectionIncrement);
        // 0 counts as not set. Otherwise the value can only go down: 25 replaces a stored 30 but
        // not a stored 20.
        if (stored == 0 || stored > byte) {
            r.Set(K::DeflectionIncrement, byte);
            WriteRebarRecord(e.FirstPiece, r);
        }
    }
    if (m.ZoneCoefficient != 0) {
        if (m.HighDuctility == 1.0f) {
            try {
                CheckBeamShear(beam);
            } catch (const rt::VbError&) {
            }
        }
        // The columns at the two ends of the run take the changed beam bars
        // into their joint and shear checks.
        model::BeamRecord first, last;
        // A record that cannot be read yields column 0, which the loop below skips.
        const std::int32_t ends[2] = {ReadBeamRecord(e.FirstPiece, first) ? first.Get(model::BeamRecord::StartColumn) : 0,
                                      ReadBeamRecord(e.LastPiece, last) ? last.Get(model::BeamRecord::EndColumn) : 0};
        for (const std::int32_t column : ends)
            if (column > 0) RefreshMemberChecks(column);
        MainState.PlanRedrawFlag = 1;
    }
    return code;
}

}  // namespace virmon
