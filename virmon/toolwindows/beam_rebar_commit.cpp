// The commit of the beam window.

#include "virmon/toolwindows/beam_rebar_commit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_results.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/memberservices/beam_rebar_limits.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

// A record read or write that failed; the commit stops with its message.
struct RecordFailure {
    std::string Text;
};

// Reads record n or throws RecordFailure. The record has to end inside the file: at 100 bytes each
// in a 250-byte file, 1 and 2 are read and 3 is refused. The product is formed in 64 bits so that
// a large n cannot overflow it.
template <typename R>
void Read(int file, std::int32_t n, R& r) {
    const bool inFile = rt::Files.IsOpen(file) && n >= 1 &&
                        static_cast<long long>(n) * static_cast<long long>(R::Size) <= rt::Files.LOF(file);
    if (inFile) {
        try {
            rt::Get(file, n, r);
            return;
        } catch (const rt::VbError&) {
        }
    }
    throw RecordFailure{common::LangText("Kayit okunamadi: ", "Record could not be read: ") + std::to_string(n)};
}

// The counterpart of Read without the length test, so a record number beyond the present end is
// still handed to rt::Put. A runtime error falls through to the same throw as a closed file.
template <typename R>
void Write(int file, std::int32_t n, const R& r) {
    if (rt::Files.IsOpen(file) && n >= 1) {
        try {
            rt::Put(file, n, r);
            return;
        } catch (const rt::VbError&) {
        }
    }
    throw RecordFailure{common::LangText("Kayit yazilamadi: ", "Record could not be written: ") + std::to_string(n)};
}

// Rounds first and clamps after, so the cast stays in range. Under the default rounding mode
// halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
std::int16_t ToI16(double v) {
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

BarGroup GroupOf(const K& r, model::BeamBarGroup g) { return {double(r.Get(g.Count)), double(r.Get(g.Diameter))}; }

// Any count or diameter that differs is a change.
bool Differs(const K& r, model::BeamBarGroup g, const BarGroup& w) {
    // The window values are compared as they would be stored: a count of 3.4 rounds to 3 and is no
    // change against a stored 3.
    return r.Get(g.Count) != ToI16(w.Count) || r.Get(g.Diameter) != ToI16(w.Diameter);
}

// Alters the record in memory only; it reaches the file with the Write that follows.
void Put(K& r, model::BeamBarGroup g, const BarGroup& w) {
    r.Set(g.Count, ToI16(w.Count));
    r.Set(g.Diameter, ToI16(w.Diameter));
}

// Touches only the given bit: clearing bit 1 in 3 leaves 2, so the continuity at the other end
// survives.
void SetBit(K& r, model::I8 field, int bit, bool on) {
    const int v = r.Get(field);
    r.Set(field, static_cast<std::uint8_t>(on ? (v | bit) : (v & ~bit)));
}

double Area(const BarGroup& g) { return BarArea(g.Count, g.Diameter); }

// The elements of the run.
void WriteRun(BeamToolState& s, bool& changed) {
    for (std::int32_t n = s.FirstRunBeam; n <= s.LastRunBeam; ++n) {
        K r;
        Read(model::BeamRebarFileNo, n, r);
        const std::pair<model::BeamBarGroup, int> own[] = {{Bars::Montage, BoxMontage}, {Bars::Straight, BoxStraight},
                                                           {Bars::Bent, BoxBent1}, {Bars::SecondBent, BoxBent2},
                                                           {Bars::Web, BoxWeb}};
        for (const auto& [g, box] : own) {
            // The comparison has to come before Put, which overwrites the stored value. The flag
            // is only ever raised, so one difference anywhere in the commit is enough.
            if (Differs(r, g, s.Group(box))) changed = true;
            Put(r, g, s.Group(box));
        }
        const std::int16_t stirrups[4] = {ToI16(s.StirrupCount), ToI16(s.EditStirrupDiameter), ToI16(s.MidZoneSpacing),
                                          ToI16(s.ConfinementSpacing)};
        // Paired by position with the stirrups array above; the two orders must stay the same.
        const model::I16 fields[4] = {K::StirrupSets, K::StirrupDiameter, K::StirrupSpacing, K::StirrupSpacing2};
        for (int k = 0; k < 4; ++k) {
            if (r.Get(fields[k]) != stirrups[k]) changed = true;
            r.Set(fields[k], stirrups[k]);
        }
        // The support groups of the run's ends. A group taken over from the
        // neighbour stays the neighbour's; a merged group is this beam's own.
        auto end = [&](model::BeamBarGroup g, int box, std::int32_t source) {
            // With source 1 the box is stored in the neighbour's record instead, by the support
            // step of WriteNeighbour.
            if (source == 1) return;
            if (Differs(r, g, s.Group(box))) changed = true;
            Put(r, g, s.Group(box));
        };
        // In a run of one beam both this block and the next one apply to the same record. Bit 1
        // stands for the first end and bit 2 for the last, and beams inside the run keep their
        // support groups and bits.
        if (n == s.FirstRunBeam) {
            end(Bars::LeftTop, BoxLeftTop, s.Left.TopAddSource);
            end(Bars::LeftBottom, BoxLeftBottom, s.Left.BottomAddSource);
            SetBit(r, K::TopContinuation, 1, (s.OwnTopBits & 1) != 0);
            SetBit(r, K::BottomContinuation, 1, (s.OwnBottomBits & 1) != 0);
        }
        if (n == s.LastRunBeam) {
            end(Bars::RightTop, BoxRightTop, s.Right.TopAddSource);
            end(Bars::RightBottom, BoxRightBottom, s.Right.BottomAddSource);
            SetBit(r, K::TopContinuation, 2, (s.OwnTopBits & 2) != 0);
            SetBit(r, K::BottomContinuation, 2, (s.OwnBottomBits & 2) != 0);
        }
        // Clears an old increment without counting it as a change. CommitBeamRebarEdit sets
        // DeflectionIncrementShown when it stores one, so that the next commit does not wipe it
        // here.
        if (!s.DeflectionIncrementShown && r.Get(K::DeflectionIncrement) != 0) r.Set(K::DeflectionIncrement, std::uint8_t{0});
        Write(model::BeamRebarFileNo, n, r);
        // A beam with a warning on record counts as changed even if no bar differs, so the detail
        // and the checks are run again.
        if (r.Get(K::DesignWarnings) > 0) changed = true;
    }
}

// One neighbour: its montage, straight and bent bars, its support groups at
// the shared support and its continuity bits there.
void WriteNeighbour(BeamToolState& s, bool left, bool& changed) {
    BeamToolSide& side = left ? s.Left : s.Right;
    const std::int32_t nb = side.Neighbour;
    if (!UsableNeighbour(nb)) return;
    K r;
    Read(model::BeamRebarFileNo, nb, r);
    // e: the neighbour's end at the shared support (true: end I).
    const bool atI = left ? side.Reversed != 0 : side.Reversed == 0;
    const BarGroup& montage = s.Group(left ? BoxLeftMontage : BoxRightMontage);
    // A box without bars leaves the neighbour's stored group as it is.
    if (montage.HasBars()) {
        if (Differs(r, Bars::Montage, montage)) changed = true;
        Put(r, Bars::Montage, montage);
    }
    const BarGroup& straight = s.Group(left ? BoxLeftStraight : BoxRightStraight);
    if (straight.HasBars()) {
        if (Differs(r, Bars::Straight, straight)) changed = true;
        Put(r, Bars::Straight, straight);
    }
    BarGroup& bent = s.Group(left ? BoxLeftBent : BoxRightBent);
    const double c1 = r.Get(K::BentUpCount), c2 = r.Get(K::SecondBentUpCount), d1 = r.Get(K::BentUpDiameter);
    // The box holds the sum of both bent groups, and the second one is kept. With 2 and 1 stored,
    // a box count of 5 writes 4 to the first group. A differing diameter alone also counts as a
    // change, but the box is set back to the stored diameter.
    if (bent.Count > 0 && (bent.Count != c1 + c2 || bent.Diameter != d1)) {
        changed = true;
        r.Set(K::BentUpCount, ToI16(bent.Count - c2));
        bent.Diameter = d1;  // the window does not change the neighbour's bent diameter
    }
    auto support = [&](bool top) {
        const BarGroup& own = s.Group(left ? (top ? BoxLeftTop : BoxLeftBottom) : (top ? BoxRightTop : BoxRightBottom));
        const std::int32_t source = top ? side.TopAddSource : side.BottomAddSource;
        const int nextBox = left ? (top ? BoxLeftNextTop : BoxLeftNextBottom) : (top ? BoxRightNextTop : BoxRightNextBottom);
        const model::BeamBarGroup g = top ? (atI ? Bars::LeftTop : Bars::RightTop) : (atI ? Bars::LeftBottom : Bars::RightBottom);
        // With source 1 the bars of this beam's own box belong to the neighbour and go into its
        // record. Otherwise its own box is stored if it is tagged "1" or the source is 2, and that
        // counts as a change without a comparison.
        if (own.HasBars() && source == 1) {
            if (Differs(r, g, own)) changed = true;
            Put(r, g, own);
        } else if (s.BoxTag[static_cast<std::size_t>(nextBox)] == "1" || source == 2) {
            Put(r, g, s.Group(nextBox));
            changed = true;
        }
    };
    support(true);
    support(false);
    const int bit = atI ? 1 : 2;
    // Packs the two old bits into one number, top as tens and bottom as units: top only is 10,
    // both are 11. It must be taken before SetBit alters them.
    const int before = 10 * ((r.Get(K::TopContinuation) & bit) != 0) + ((r.Get(K::BottomContinuation) & bit) != 0);
    SetBit(r, K::TopContinuation, bit, side.TopContinuous != 0);
    SetBit(r, K::BottomContinuation, bit, side.BottomContinuous != 0);
    if (10 * (side.TopContinuous != 0) + (side.BottomContinuous != 0) != before) changed = true;
    Write(model::BeamRebarFileNo, nb, r);
}

// An enlarged montage goes on along the line until a beam carries enough.
void SpreadMontage(BeamToolState& s) {
    const BarGroup& m = s.Group(BoxMontage);
    if (s.MontageSpread == 0 || m == s.LoadedMontage) return;
    const double a0 = Area(s.LoadedMontage), a1 = Area(m);
    // A montage reduced by more than 3 percent is not spread: from 1000, an area of 960 stops here
    // while 980 goes on.
    if (0.97 * a0 > a1) return;
    auto walk = [&](std::int32_t from, bool leftwards) {
        B rec;
        Read(model::BeamFileNo, from, rec);
        std::vector<std::int32_t> visited{from};
        std::int32_t prev = from;
        std::int32_t next = rec.Get(leftwards ? B::PreviousSpan : B::NextSpan);
        for (;;) {
            // The visited list ends the walk on a line of beams that closes on itself.
            if (std::find(visited.begin(), visited.end(), next) != visited.end()) return;
            visited.push_back(next);
            // A link of 0 or beyond the table ends the walk, and this must precede the table
            // access below. The size limit lets at most 99 beams be reached.
            if (!(next >= 1 && next <= model::Model.BeamCount && next != prev && visited.size() < 101)) return;
            if (BeamDepthOf(next, from) > 10 &&
                model::Model.BeamTable[next].Width != model::Model.BeamTable[from].Width)
                return;
            B nb;
            K r;
            Read(model::BeamFileNo, next, nb);
            Read(model::BeamRebarFileNo, next, r);
            if (r.Get(K::TopContinuation) != 0) return;
            // For a new area of 1000 the walk stops at a beam with 1030 or more; one with 1010 is
            // still overwritten.
            if (Area(GroupOf(r, Bars::Montage)) >= 1.03 * a1) return;
            Put(r, Bars::Montage, m);
            Write(model::BeamRebarFileNo, next, r);
            // If this beam does not link back to the one before it, its direction along the line
            // is not known to match, so the walk ends after writing it.
            if (nb.Get(leftwards ? B::NextSpan : B::PreviousSpan) != prev) return;
            prev = next;
            next = nb.Get(leftwards ? B::PreviousSpan : B::NextSpan);
        }
    };
    walk(s.FirstRunBeam, true);
    walk(s.LastRunBeam, false);
}

// The section strengths and the over-reinforcement flag of the run.
void MarkSections(const BeamToolState& s) {
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float factor = common::Materials.ConcreteMaterialFactor > 0 ? common::Materials.ConcreteMaterialFactor : 1.5f;
    const float fcd = fck / factor;
    // Pairs each stress field with its bit in the mask from CheckBeamRebarLimits.
    const std::pair<model::R32, int> sections[5] = {{K::ConcreteStressTopLeft, 2}, {K::ConcreteStressBottomLeft, 8},
                                                 {K::ConcreteStressTopRight, 4}, {K::ConcreteStressBottomRight, 16},
                                                 {K::ConcreteStressSpan, 1}};
    for (std::int32_t n = s.FirstRunBeam; n <= s.LastRunBeam; ++n) {
        std::int32_t shortMask = 0, overMask = 0;
        CheckBeamRebarLimits(n, shortMask, overMask);
        K r;
        Read(model::BeamRebarFileNo, n, r);
        for (const auto& [field, bit] : sections) {
            // An over-reinforced section gets the characteristic strength, the others the design
            // strength, for example 30 against 30 / 1.5 = 20. A section whose stored value is 0
            // stays 0 unless its bit is set.
            if ((overMask & bit) != 0) r.Set(field, fck);
            else if (r.Get(field) > 0) r.Set(field, fcd);
        }
        std::int16_t flags = r.Get(K::DesignWarnings);
        // Only bit 8 follows the mask; the other warnings, such as bit 2 tested by the commit, are
        // kept.
        flags = static_cast<std::int16_t>(overMask != 0 ? (flags | 8) : (flags & ~8));
        r.Set(K::DesignWarnings, flags);
        Write(model::BeamRebarFileNo, n, r);
    }
}

}  // namespace

// Adds the growth of the area in percent to the increment at load: 1100 against 1000 with 10
// loaded gives 20, and 800 gives -10, held at 0. Without a loaded area there is nothing to divide
// by and the loaded increment is returned. The upper bound of 255 fits the byte field.
std::int32_t DeflectionIncrementPercent(double area, double loadedArea, std::int32_t loadedIncrement) {
    if (loadedArea <= 0) return std::clamp(loadedIncrement, 0, 255);
    const double p = std::nearbyint((area - loadedArea) * 100 / loadedArea + loadedIncrement);
    return static_cast<std::int32_t>(std::clamp(p, 0.0, 255.0));
}

// CloseWindow is not assigned here; the caller that owns the window supplies it.
BeamCommitHooks DefaultBeamCommitHooks() {
    BeamCommitHooks h;
    h.BeamDetail = [](std::int32_t beam, std::int32_t mode) { DrawBeamDetail(beam, mode); };
    h.BeamShear = [](std::int32_t beam) { CheckBeamShear(beam); };
    h.ColumnChecks = [](std::int32_t column) { RefreshMemberChecks(column); };
    h.BeamSheet = [](std::int32_t beam, std::int16_t mode) { beam::BeamResults(beam, mode); };
    h.Message = [](const std::string& text) { gui::MsgBox(text); };
    return h;
}

BeamCommitResult CommitBeamRebarEdit(BeamToolState& s, const BeamToolOptions& o, const BeamCommitHooks& hooks) {
    BeamCommitResult result;
    // Nothing is written while a section falls short or no run is loaded.
    if (s.SectionShortfall != 0 || s.FirstRunBeam < 1) return result;
    bool changed = false;
    try {
        WriteRun(s, changed);
        WriteNeighbour(s, true, changed);
        WriteNeighbour(s, false, changed);
        // Comes after the neighbours because it reads their records again and builds on what was
        // just stored there.
        SpreadMontage(s);
        result.Written = true;
        if (changed) {
            if (hooks.BeamDetail) hooks.BeamDetail(s.FirstRunBeam, 1);
            K r;
            // Read only after the detail hook, so that warnings it may have stored are the ones
            // tested.
            Read(model::BeamRebarFileNo, s.FirstRunBeam, r);
            // An increment is recorded only when deflection had failed at load and warning bit 2
            // is now clear.
            if (s.LoadedDeflectionArea > 0 && s.DeflectionFailedAtLoad != 0 && (r.Get(K::DesignWarnings) & 2) == 0) {
                double A = 0;
                if (s.BeamKind == 3) A = Area(s.Group(BoxMontage)) + Area(s.Group(BoxRightTop));
                else if (s.BeamKind == 4) A = Area(s.Group(BoxMontage)) + Area(s.Group(BoxLeftTop));
                else A = Area(s.Group(BoxStraight)) + Area(s.Group(BoxBent1)) + Area(s.Group(BoxBent2));
                const std::int32_t p = DeflectionIncrementPercent(A, s.LoadedDeflectionArea, s.LoadedDeflectionIncrement);
                const std::int32_t stored = r.Get(K::DeflectionIncrement);
                // Keeps the smallest nonzero increment: 20 stored and 15 worked out gives 15,
                // while a stored 10 stays.
                if (stored == 0 || stored > p) r.Set(K::DeflectionIncrement, static_cast<std::uint8_t>(p));
                Write(model::BeamRebarFileNo, s.FirstRunBeam, r);
                s.LoadedDeflectionIncrement = r.Get(K::DeflectionIncrement);
                s.DeflectionIncrementShown = true;
            }
            MarkSections(s);
        }
    } catch (const RecordFailure& f) {
        result.Failure = f.Text;
        if (hooks.Message) hooks.Message(f.Text);
        return result;
    }
    result.Changed = changed;
    // Without ground acceleration the commit ends here: no shear or column checks, no plan redraw
    // flag and no sheet, though Changed is already set.
    if (changed && o.GroundAcceleration == 0) return result;
    if (changed) {
        if (o.HighDuctility == 1 && hooks.BeamShear) hooks.BeamShear(s.CurrentBeam);
        B first, last;
        try {
            Read(model::BeamFileNo, s.FirstRunBeam, first);
            Read(model::BeamFileNo, s.LastRunBeam, last);
        } catch (const RecordFailure& f) {
            result.Failure = f.Text;
            if (hooks.Message) hooks.Message(f.Text);
            return result;
        }
        // Only the columns at the two outer ends of the run are checked; a number below 1 means no
        // column there.
        for (std::int32_t col : {std::int32_t(first.Get(B::StartColumn)), std::int32_t(last.Get(B::EndColumn))})
            if (col >= 1 && hooks.ColumnChecks) hooks.ColumnChecks(col);
        MainState.PlanRedrawFlag = 1;
    }
    // The range test must come first, as it guards the table access. A beam with its own material
    // gets its sheet even when nothing changed.
    const bool ownMaterial = model::Model.BeamTable.InRange(s.CurrentBeam) &&
                             model::Model.BeamTable[s.CurrentBeam].MaterialNumber != 0;
    if (ownMaterial || changed) {
        // On a low screen the window is closed before the sheet is drawn.
        if (MainState.ScreenHeightPx < 1000 && hooks.CloseWindow) hooks.CloseWindow();
        if (hooks.BeamSheet) hooks.BeamSheet(s.CurrentBeam, 1);
        result.SheetDrawn = true;
    }
    return result;
}

}  // namespace virmon
