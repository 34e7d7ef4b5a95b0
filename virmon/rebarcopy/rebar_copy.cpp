// The member rebar copy on a click on the storey plan.

#include "virmon/rebarcopy/rebar_copy.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebarcopy/rebar_copy_records.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/toolwindows/copy_form.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;
using B = model::BeamRecord;
using VR = model::VerticalRebarRecord;
using model::I16;
namespace Bars = model::BeamBars;

// Puts the bars of a picked source member onto the clicked slab, beam, column or panel and rates
// the result. CopyRebarToMember gathers the click and the dialog's swaps, CopyRebar chooses the
// routine by pick mode, and the outcome returns as a list line with flags. The routines work on
// whole records in the random files: slabs are rated before writing, while beams and columns are
// written first, checked and put back on a shortfall. Slab copies need CopySourceSlabDesign filled
// beforehand, and beam copies read the OppositeFlags left by the preview. Numbers in
// RebarCopy.CopiedMembers are not copied to again.
std::string Ratio(double r) { return common::FormatNum(r, "##0.0##"); }
std::string Mark(bool sufficient) { return sufficient ? " ò" : " ñ"; }

// ---- Slabs ----

// The X and Y pairs: assembly, straight, bent-up, edge 1, edge 2, rib.
struct Direction {
    // Byte offsets into the slab design record, each of the first of two neighbouring 16-bit
    // fields; the second lies 2 bytes further, so assembly at 140 means the fields 140 and 142.
    std::size_t assembly, straight, bent, edge1, edge2, rib;
    model::R32 spanRequired, edge1Required, edge2Required;
    int firstNeighbour;  // edge number of edge 1: 1 (X1) or 3 (Y1)
};
// The edge offsets here must match EdgePair in CopySlab: bars written to the target go through
// these, bars written to a neighbour go through that array.
const Direction XPairs{140, 96, 102, 106, 110, 132, D::AsxSpan, D::AsxLeft, D::AsxRight, 1};
const Direction YPairs{144, 114, 120, 124, 128, 136, D::AsySpan, D::AsyLeft, D::AsyRight, 3};

// A pair counts as present only when both fields are above zero; a half-filled pair is treated as
// no bars.
bool Both(const D& r, std::size_t at) { return r.Get(I16{at}) > 0 && r.Get(I16{at + 2}) > 0; }
// The offsets differ when edges are swapped: with a = 110 and b = 106 the source's edge 2 pair
// lands in the target's edge 1 fields. Zeros are copied too, so an empty source pair empties the
// target's.
void CopyPair(const D& from, std::size_t a, D& to, std::size_t b) {
    to.Set(I16{b}, from.Get(I16{a}));
    to.Set(I16{b + 2}, from.Get(I16{a + 2}));
}

// Gives 0 for a slab without ribs and otherwise V8 of its floor entry, with 50 in place of a V8 of
// 0. A ribbed slab therefore never yields 0, the value that marks a plain one.
double RibSpacingOf(std::int32_t slab) {
    if (IsRibbedSlab(slab) == 0) return 0;
    const std::int16_t s = model::Model.FloorTable[slab].V8;
    return s != 0 ? s : 50;
}

double PairArea(const D& r, std::size_t at, double rib) { return BarAreaPerMetre(r.Get(I16{at}), r.Get(I16{at + 2}), rib); }

// Rates each direction on the source's bars before anything is copied, then copies only a
// direction whose ratio is at least 1. With X at 1.2 and Y at 0.8 the X bars are written, the
// outcome is Insufficient and the slab stays out of the copied list, so it can be clicked again.
CopyOutcome CopySlab(std::int32_t source, std::int32_t slab, const CopyBoxes& boxes, const CopySwaps& swaps) {
    CopyOutcome out;
    const model::ProjectModel& M = model::Model;
    if (!M.FloorTable.InRange(slab) || !SlabsCompatible(source, slab)) return out;
    model::SlabResultRecord result;
    D target;
    ReadWholeRecord(model::SlabResultFileNo, slab, result);
    ReadWholeRecord(model::SlabDesignFileNo, slab, target);
    // The source's bars come from this shared record and are not read from the file by number; the
    // source number itself serves only the compatibility test and the rib spacing.
    const D& src = CopySourceSlabDesign;
    // Edge numbers 1 to 4 index both arrays directly and slot 0 stays unused. holder says where an
    // edge's extra bars lie: 1 in the target's own record, 2 in the neighbour's, 0 in neither.
    std::array<std::int32_t, 5> nb{}, holder{};
    static constexpr std::size_t EdgePair[5] = {0, 106, 110, 124, 128};
    // The neighbour's edge that meets this one: edge 1 of a slab touches edge 2 of the slab beyond
    // it, and 3 touches 4.
    static constexpr int Facing[5] = {0, 2, 1, 4, 3};
    for (int k = 1; k <= 4; ++k) {
        nb[k] = result.Get(model::SlabResultRecord::EdgeNeighbourSlab(k));
        // A number outside the floor table becomes 0, so later steps need only test n > 0 before
        // they read the neighbour's record or table row.
        if (!M.FloorTable.InRange(nb[k])) nb[k] = 0;
        // The target's own record is asked first: if both slabs carry bars at the shared edge, the
        // target's are replaced and the neighbour's stay.
        if (Both(target, EdgePair[k])) {
            holder[k] = 1;
        } else if (nb[k] > 0) {
            D other;
            ReadWholeRecord(model::SlabDesignFileNo, nb[k], other);
            holder[k] = Both(other, EdgePair[Facing[k]]) ? 2 : 0;
        }
    }
    const double rib = RibSpacingOf(source);  // the slabs agree in being ribbed
    // Least ratio of provided to required area over the span and both supports of one direction.
    // The provided bars are the source's, the requirements are the target's. The source's groups
    // count here whichever boxes are ticked, apart from the rib pair, which is not rated.
    const auto ratioOf = [&](const Direction& d, bool swapped) {
        const double span = PairArea(src, d.bent, rib) + PairArea(src, d.straight, rib);
        double tops[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            // Without a swap side 0 takes edge 1; with a swap the test flips and side 0 takes edge
            // 2. copyDirection picks its pair in the same way, and the two must agree or the ratio
            // would belong to other bars than those written.
            const std::size_t own = (side == 0) != swapped ? d.edge1 : d.edge2;
            double a = PairArea(src, d.bent, rib) + PairArea(src, d.assembly, rib) + PairArea(src, own, rib);
            const std::int32_t n = nb[static_cast<std::size_t>(d.firstNeighbour + side)];
            if (n > 0) {
                D other;
                ReadWholeRecord(model::SlabDesignFileNo, n, other);
                // The neighbour's bent-up bars count over the shared support as well, with that
                // slab's own rib spacing.
                a += PairArea(other, d.bent, RibSpacingOf(n));
            }
            tops[side] = a;
        }
        // 1000 stands for no requirement found yet. A required 5.0 with 6.0 provided gives 1.2 and
        // a required 4.0 with 3.6 gives 0.9, so r ends at 0.9. If all three requirements are zero
        // it stays 1000 and the direction passes with 1.0.
        double r = 1000;
        const std::pair<double, model::R32> checks[3] = {{span, d.spanRequired}, {tops[0], d.edge1Required}, {tops[1], d.edge2Required}};
        for (const auto& [provided, field] : checks) {
            const double required = target.Get(field);
            if (required > 0) r = std::min(r, provided / required);
        }
        return r == 1000 ? 1.0 : r;
    };
    const double rx = ratioOf(XPairs, swaps.X), ry = ratioOf(YPairs, swaps.Y);
    const bool ribbed = IsRibbedSlab(slab) != 0;
    // box is the first of the direction's six boxes, 0 for X and 6 for Y; the steps 0 to 5 from
    // there mean assembly, straight, bent-up, edge 1, edge 2 and rib.
    const auto copyDirection = [&](const Direction& d, bool swapped, int box) {
        const auto ticked = [&](int k) { return boxes.Part[static_cast<std::size_t>(box + k)]; };
        if (ticked(0)) CopyPair(src, d.assembly, target, d.assembly);
        if (ticked(1)) CopyPair(src, d.straight, target, d.straight);
        if (ticked(2)) CopyPair(src, d.bent, target, d.bent);
        for (int side = 0; side < 2; ++side) {
            if (!ticked(3 + side)) continue;
            const std::size_t from = (side == 0) != swapped ? d.edge1 : d.edge2;
            const int edge = d.firstNeighbour + side;
            if (holder[static_cast<std::size_t>(edge)] == 2) {
                // The edge's bars lie in the neighbour's record.
                const std::int32_t n = nb[static_cast<std::size_t>(edge)];
                D other;
                // Read afresh for each edge: when one slab is the neighbour on two edges, the
                // second write must start from the record the first one left. Bars meant for the
                // target's edge 1 go into the neighbour's pair at 110.
                if (ReadWholeRecord(model::SlabDesignFileNo, n, other)) {
                    CopyPair(src, from, other, EdgePair[Facing[edge]]);
                    WriteWholeRecord(model::SlabDesignFileNo, n, other);
                }
            } else {
                CopyPair(src, from, target, side == 0 ? d.edge1 : d.edge2);
            }
        }
        if (ticked(5) && ribbed) CopyPair(src, d.rib, target, d.rib);
    };
    if (rx >= 1) copyDirection(XPairs, swaps.X, 0);
    if (ry >= 1) copyDirection(YPairs, swaps.Y, 6);
    WriteWholeRecord(model::SlabDesignFileNo, slab, target);
    out.Done = true;
    out.Insufficient = rx < 1 || ry < 1;
    out.Ratio = std::min(rx, ry);
    // A slab that falls short leaves the older lines of the list in place and is not remembered.
    out.ClearListFirst = !out.Insufficient;
    out.Listed = !out.Insufficient;
    out.Line = common::ElementLetter("D") + common::StrDot(M.FloorTable[slab].Number) + "  X(As/Asg)=" + Ratio(rx) +
               Mark(rx >= 1) + "  Y(As/Asg)=" + Ratio(ry) + Mark(ry >= 1);
    return out;
}

// ---- Beams ----

// The spans of the beam at table row j: the rows around it with its number.
std::pair<std::int32_t, std::int32_t> SpansOf(std::int32_t j) {
    const model::ProjectModel& M = model::Model;
    // The rows of one beam must lie side by side to be found: with rows 4, 5 and 6 numbered 12 and
    // j = 5 the result is 4 and 6. The bound is tested before the table access, so the search
    // stops at row 1 and at BeamTotal.
    std::int32_t first = j, last = j;
    while (first > 1 && M.BeamTable[first - 1].Number == M.BeamTable[j].Number) --first;
    while (last < M.BeamTotal && M.BeamTable[last + 1].Number == M.BeamTable[j].Number) ++last;
    return {first, last};
}

// One bar group lifted out of a record, count n and diameter d; the default zeros are what
// CopyBeam writes to empty a group.
struct Group2 {
    std::int16_t n = 0, d = 0;
};
Group2 Take(const K& r, model::BeamBarGroup g) { return {r.Get(g.Count), r.Get(g.Diameter)}; }
void Give(K& r, model::BeamBarGroup g, Group2 v) {
    r.Set(g.Count, v.n);
    r.Set(g.Diameter, v.d);
}
double Area(const K& r, model::BeamBarGroup g) { return BarArea(r.Get(g.Count), r.Get(g.Diameter)); }

// Treats both beams as whole runs of spans, whichever span was clicked. The common bars come from
// the source's first span and the support extras from its two outer ends. The target's spans are
// overwritten in the file, checked from the file and all put back if the least ratio is below 1.
CopyOutcome CopyBeam(std::int32_t source, std::int32_t beam, const CopyBoxes& boxes, const CopySwaps& swaps) {
    CopyOutcome out;
    const model::ProjectModel& M = model::Model;
    if (!M.BeamTable.InRange(beam) || !M.BeamTable.InRange(source)) return out;
    const auto [sFirst, sLast] = SpansOf(source);
    K first, last, own;
    ReadWholeRecord(model::BeamRebarFileNo, sFirst, first);
    ReadWholeRecord(model::BeamRebarFileNo, sLast, last);
    ReadWholeRecord(model::BeamRebarFileNo, source, own);
    Group2 leftTop = Take(first, Bars::LeftTop), leftBottom = Take(first, Bars::LeftBottom);
    Group2 rightTop = Take(last, Bars::RightTop), rightBottom = Take(last, Bars::RightBottom);
    // Bit 1 of a continuation field stands for the span's start and bit 2 for its end, so the
    // start is read from the first span and the end from the last. A value of 3 means both ends.
    int startBottom = first.Get(K::BottomContinuation) & 1, startTop = first.Get(K::TopContinuation) & 1;
    int endBottom = (last.Get(K::BottomContinuation) >> 1) & 1, endTop = (last.Get(K::TopContinuation) >> 1) & 1;
    // A mirrored copy exchanges support groups and continuation marks together; with the bars
    // alone exchanged, the marks would stay at the wrong ends.
    if (swaps.LeftRight) {
        std::swap(leftTop, rightTop);
        std::swap(leftBottom, rightBottom);
        std::swap(startTop, endTop);
        std::swap(startBottom, endBottom);
    }
    const bool mark2 = (own.Get(K::DesignWarnings) & 2) != 0;
    // BeamPreview fills these for the beam last previewed, in the order left top, left bottom,
    // right top, right bottom, whereas boxes 3 to 6 run left top, right top, left bottom, right
    // bottom. A flag of 1 means the beam beyond that support already has extra bars there, and the
    // target's own group is then left as it is.
    const auto& flags = RebarCopy.OppositeFlags;
    const auto ticked = [&](int k) { return boxes.Part[static_cast<std::size_t>(k)]; };
    const auto [tFirst, tLast] = SpansOf(beam);
    std::vector<K> kept;
    for (std::int32_t j = tFirst; j <= tLast; ++j) {
        K r;
        ReadWholeRecord(model::BeamRebarFileNo, j, r);
        // Stored before the first change and for every span, so that kept[j - tFirst] can restore
        // the row after a failed check.
        kept.push_back(r);
        if (ticked(2)) {
            Give(r, Bars::Straight, Take(first, Bars::Straight));
            r.Set(K::DeflectionIncrement, first.Get(K::DeflectionIncrement));
            // Joined with OR, so the target's other warning bits survive.
            if (mark2) r.Set(K::DesignWarnings, static_cast<std::int16_t>(r.Get(K::DesignWarnings) | 2));
        }
        if (ticked(0)) Give(r, Bars::Montage, Take(first, Bars::Montage));
        if (ticked(1)) {
            Give(r, Bars::Bent, Take(first, Bars::Bent));
            Give(r, Bars::SecondBent, Take(first, Bars::SecondBent));
        }
        // Continuation bits are only added: a bit the target already has stays set even when the
        // source lacks it.
        const auto orBit = [&](model::I8 f, int bit) { r.Set(f, static_cast<std::uint8_t>(r.Get(f) | bit)); };
        if (j == tFirst) {
            if (ticked(3) && flags[0] == 0) Give(r, Bars::LeftTop, leftTop);
            if (ticked(5) && flags[1] == 0) Give(r, Bars::LeftBottom, leftBottom);
            if (ticked(2) && startBottom) orBit(K::BottomContinuation, 1);
            if (ticked(0) && startTop) orBit(K::TopContinuation, 1);
        } else {
            // Inner supports lose their extra bars when the box is ticked, since the source offers
            // groups for its outer ends only. In a beam of one span j equals both tFirst and
            // tLast, and neither clearing branch runs.
            if (ticked(3)) Give(r, Bars::LeftTop, {});
            if (ticked(5)) Give(r, Bars::LeftBottom, {});
        }
        if (j == tLast) {
            if (ticked(4) && flags[2] == 0) Give(r, Bars::RightTop, rightTop);
            if (ticked(6) && flags[3] == 0) Give(r, Bars::RightBottom, rightBottom);
            if (ticked(2) && endBottom) orBit(K::BottomContinuation, 2);
            if (ticked(0) && endTop) orBit(K::TopContinuation, 2);
        } else {
            if (ticked(4)) Give(r, Bars::RightTop, {});
            if (ticked(6)) Give(r, Bars::RightBottom, {});
        }
        if (ticked(7)) Give(r, Bars::Web, Take(first, Bars::Web));
        if (ticked(8))
            for (const model::I16 f : {K::StirrupSets, K::StirrupDiameter, K::StirrupSpacing, K::StirrupSpacing2}) r.Set(f, first.Get(f));
        WriteWholeRecord(model::BeamRebarFileNo, j, r);
    }
    double ratio = 1000;
    // The second pass reads the written rows back, so the check sees the copied bars together with
    // the groups whose boxes were not ticked.
    for (std::int32_t j = tFirst; j <= tLast; ++j) {
        B rec;
        K r;
        ReadWholeRecord(model::BeamFileNo, j, rec);
        ReadWholeRecord(model::BeamRebarFileNo, j, r);
        // Bent bars count at the top of both supports and again at the bottom of the span. With T
        // = 3, U = 2 and a left extra of 4 the left top has 9; with Bt = 6 the span has 8.
        const double T = Area(r, Bars::Montage), Bt = Area(r, Bars::Straight), U = Area(r, Bars::Bent) + Area(r, Bars::SecondBent);
        double tl = Area(r, Bars::LeftTop) + T + U, bl = Area(r, Bars::LeftBottom) + Bt;
        double tr = Area(r, Bars::RightTop) + T + U, br = Area(r, Bars::RightBottom) + Bt;
        const double sb = Bt + U;
        // The beam beyond a support adds its bars over that support.
        const auto beyond = [&](std::int32_t n, bool atStart, double& top, double& bottom) {
            if (n <= 0) return;
            K o;
            ReadWholeRecord(model::BeamRebarFileNo, n, o);
            // The previous beam meets this one with its end, hence bit 2 and its right group; the
            // next one meets it with its start, hence bit 1 and its left group.
            const int bit = atStart ? 2 : 1;
            if (BeamDepthOf(n, j) < 5)
                top += Area(o, atStart ? Bars::RightTop : Bars::LeftTop) + Area(o, Bars::Bent) + Area(o, Bars::SecondBent) +
                       ((o.Get(K::TopContinuation) & bit) != 0 ? Area(o, Bars::Montage) : 0);
            if (BeamPairJoint(n, j) < 5)
                bottom += Area(o, Bars::Straight) * ((o.Get(K::BottomContinuation) & bit) != 0 ? 2 : 1);
        };
        // Only the two outer ends look beyond the beam; at its inner supports a span is rated on
        // its own bars.
        if (j == tFirst) beyond(rec.Get(B::PreviousSpan), true, tl, bl);
        if (j == tLast) beyond(rec.Get(B::NextSpan), false, tr, br);
        const std::pair<double, model::R32> checks[5] = {
            {tl, K::AsTopLeft}, {bl, K::AsBottomLeft}, {tr, K::AsTopRight}, {br, K::AsBottomRight}, {sb, K::AsSpan}};
        for (const auto& [provided, field] : checks) {
            // A requirement of zero is skipped, which also keeps it out of the division; the ratio
            // stays at 1000 if no span has one.
            const double required = r.Get(field);
            if (required > 0) ratio = std::min(ratio, provided / required);
        }
    }
    out.Done = true;
    out.Ratio = ratio;
    out.Insufficient = ratio < 1;
    if (out.Insufficient) {
        // One short place fails the whole beam, so every span goes back.
        for (std::int32_t j = tFirst; j <= tLast; ++j)
            WriteWholeRecord(model::BeamRebarFileNo, j, kept[static_cast<std::size_t>(j - tFirst)]);
    } else {
        DrawBeamDetail(tFirst, 1);
        if (DesignSettings.GroundAccelerationCoefficient > 0) {
            if (M.HighDuctility == 1.0f) CheckBeamShear(tFirst);
            B f, l;
            ReadWholeRecord(model::BeamFileNo, tFirst, f);
            ReadWholeRecord(model::BeamFileNo, tLast, l);
            // The columns at the two outer ends get their checks refreshed; a number of 0 means
            // there is none at that end.
            for (const std::int32_t column : {static_cast<std::int32_t>(f.Get(B::StartColumn)), static_cast<std::int32_t>(l.Get(B::EndColumn))})
                if (column > 0) RefreshMemberChecks(column);
            // The plan shows the check marks of the beam and of its end
            // columns again once the tool windows close.
            MainState.PlanRedrawFlag = 1;
        }
    }
    const model::BeamEntry& e = M.BeamTable[beam];
    const std::string letter = e.V15 != 0 ? "P" : common::ElementLetter(beam > M.BeamCount ? "M" : "K");
    out.Line = letter + common::StrDot(e.Number) + " As/Asg=" + Ratio(ratio) + Mark(!out.Insufficient);
    out.ClearListFirst = !out.Insufficient;
    out.Listed = !out.Insufficient;
    return out;
}

// ---- Columns and wall panels ----

// The fields of the dialog's three column boxes: ties, main bars, web bars.
const std::vector<model::I16> TieFields{VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined, VR::TieLegCode,
                                        VR::TiePattern, VR::ExtraLegsX, VR::ExtraLegsY};
const std::vector<model::I16> MainFields{VR::MainBarCount, VR::MainBarDiameter};
const std::vector<model::I16> WebFields{VR::WebBarCount, VR::WebBarCode};

void CopyFields(const VR& from, VR& to, const std::vector<model::I16>& fields) {
    for (const model::I16 f : fields) to.Set(f, from.Get(f));
}

// Overwrites the bar lines of `column` in ".PMX" with those of `source`, in
// file order: lines beyond the source's count are emptied (member 0), lines
// the column lacks are added at the end of the file. Gives every record
// written with its old contents (an added record as an empty line).
std::vector<std::pair<std::int32_t, model::PmxRecord>> CopyBarLines(std::int32_t source, std::int32_t column) {
    using P = model::PmxRecord;
    std::vector<std::pair<std::int32_t, P>> old;
    if (!rt::Files.IsOpen(model::PmxFileNo)) return old;
    // Both lists are taken before the first write, because the writes below change which member a
    // record belongs to.
    const std::vector<std::int32_t> from = model::PmxRecordsOf(source), to = model::PmxRecordsOf(column);
    std::vector<P> lines;
    for (const std::int32_t n : from) {
        P p;
        if (ReadWholeRecord(model::PmxFileNo, n, p)) lines.push_back(p);
    }
    auto records = static_cast<std::int32_t>(rt::Files.LOF(model::PmxFileNo) / P::Size);
    // With 3 source lines against 5 of the column, 3 are overwritten and 2 emptied; with 5 against
    // 3, two records are added. Record numbers count from 1, so the file length divided by the
    // record size is the last number in use and the next one is free.
    for (std::size_t k = 0; k < std::max(lines.size(), to.size()); ++k) {
        std::int32_t n = 0;
        P before;
        if (k < to.size()) {
            n = to[k];
            ReadWholeRecord(model::PmxFileNo, n, before);
        } else {
            n = ++records;
        }
        P line;  // an empty line beyond the source's count
        if (k < lines.size()) {
            line = lines[k];
            // The line still carries the source's number; without this step it would count as one
            // more line of the source.
            line.Set(P::Member, static_cast<std::int16_t>(column));
        }
        old.emplace_back(n, before);
        WriteWholeRecord(model::PmxFileNo, n, line);
    }
    // The index ties members to record numbers, and the writes above have changed those ties.
    model::InvalidatePmxIndex();
    return old;
}

// Cuts random file `fileNo` of records `recordLength` bytes long back to
// `length` bytes: closed, cut and opened again.
void CutRandomFile(int fileNo, int recordLength, long long length) {
    const std::string path = rt::Files.Path(fileNo);
    rt::Close(fileNo);
    std::error_code ec;
    // The form with an error code does not throw, so the file is opened again even when the cut
    // fails.
    std::filesystem::resize_file(rt::ToOsPath(path), static_cast<std::uintmax_t>(length), ec);
    rt::Open(fileNo, path, rt::OpenMode::Random, recordLength);
}

// Writes the ticked groups before the check, since ColumnBiaxialCheck is handed the column's
// number and no bars, and puts the old record back when it counts failures. Unlike a slab or a
// beam, a checked column is listed either way, so once remembered it takes no further copy.
CopyOutcome CopyColumn(std::int32_t source, std::int32_t column, const CopyBoxes& boxes) {
    CopyOutcome out;
    const model::ProjectModel& M = model::Model;
    if (!M.ColumnTable.InRange(column) || !M.ColumnTable.InRange(source)) return out;
    VR src, target;
    ReadWholeRecord(model::VerticalRebarFileNo, source, src);
    if (!ReadWholeRecord(model::VerticalRebarFileNo, column, target)) return out;
    const VR kept = target;
    if (boxes.Part[1]) CopyFields(src, target, MainFields);
    if (boxes.Part[2]) CopyFields(src, target, WebFields);
    if (boxes.Part[0]) CopyFields(src, target, TieFields);
    WriteWholeRecord(model::VerticalRebarFileNo, column, target);
    // A polygon column takes the source's bar lines only when its outline is
    // the source's or one of nearly the same shape key; otherwise the copy
    // ends here: the groups written above stay, no check runs, no list line.
    const bool polygon = ColumnShapeKindOf(column) == 3;
    if (polygon) {
        // Polygon columns come after the first ColumnCount numbers: with ColumnCount = 40, column
        // 43 is row 3 of the polygon table.
        const std::int32_t a = source - M.ColumnCount, b = column - M.ColumnCount;
        if (!M.PolygonColumnTable.InRange(a) || !M.PolygonColumnTable.InRange(b)) return out;
        const model::PolygonColumnEntry &pa = M.PolygonColumnTable[a], &pb = M.PolygonColumnTable[b];
        // Equal tags pass whatever the signatures are; with different tags a gap of 10 still
        // passes and 11 ends the copy.
        if (pa.OutlineTag != pb.OutlineTag && std::abs(pa.OutlineSignature - pb.OutlineSignature) > 10) return out;
    }
    std::vector<std::pair<std::int32_t, model::PmxRecord>> keptLines;
    long long pmxLength = 0;
    if (polygon && rt::Files.IsOpen(model::PmxFileNo)) {
        // The check below builds the section from the column's own outline
        // and the lines now written.
        pmxLength = rt::Files.LOF(model::PmxFileNo);
        // The file length is taken before this call, which can add records; after a failed check
        // the file is cut back to exactly that length.
        keptLines = CopyBarLines(source, column);
    }
    std::int32_t failures = 0;
    ColumnBiaxialCheck(column, failures, 0);
    out.Done = true;
    // The ratio is read from shared state after the check, while the verdict rests on the count of
    // failures.
    out.Ratio = BiaxialCheck.LeastRatio;
    out.Insufficient = failures != 0;
    if (out.Insufficient) {
        // The column keeps its own bars, its bar lines too.
        WriteWholeRecord(model::VerticalRebarFileNo, column, kept);
        if (!keptLines.empty()) {
            // Records that CopyBarLines added become empty lines here and then go with the cut
            // below.
            for (const auto& [n, line] : keptLines) WriteWholeRecord(model::PmxFileNo, n, line);
            // Lines added at the end of the file go again.
            if (rt::Files.LOF(model::PmxFileNo) > pmxLength) CutRandomFile(model::PmxFileNo, static_cast<int>(model::PmxRecord::Size), pmxLength);
            // Needed once more, as the restored lines carry their old member numbers again.
            model::InvalidatePmxIndex();
        }
    } else {
        RefreshMemberChecks(column);
    }
    out.Line = common::ElementLetter("S") + common::StrDot(M.ColumnTable[column].Number) + " Mr/Md=" + Ratio(out.Ratio) +
               Mark(!out.Insufficient);
    out.ClearListFirst = true;
    out.Listed = true;
    return out;
}

// Copies all three groups whatever the boxes say and runs no check, so the ratio is a fixed 1. A
// panel is picked as a beam row; its bars are reached through PanelRecord of the beam record and
// share the field layout of a column's bars.
CopyOutcome CopyPanel(std::int32_t source, std::int32_t panel) {
    CopyOutcome out;
    const model::ProjectModel& M = model::Model;
    B a, b;
    ReadWholeRecord(model::BeamFileNo, source, a);
    ReadWholeRecord(model::BeamFileNo, panel, b);
    const std::int32_t from = a.Get(B::PanelRecord), to = b.Get(B::PanelRecord);
    VR src, target;
    if (!ReadWholeRecord(model::PanelRebarFileNo, from, src) || !ReadWholeRecord(model::PanelRebarFileNo, to, target)) return out;
    for (const auto* fields : {&TieFields, &MainFields, &WebFields}) CopyFields(src, target, *fields);
    WriteWholeRecord(model::PanelRebarFileNo, to, target);
    out.Done = true;
    out.Ratio = 1;
    out.Listed = true;
    out.Line = "P" + common::StrDot(M.BeamTable[panel].Number) + " ò";
    return out;
}

}  // namespace

CopyOutcome CopyRebar(std::int32_t mode, std::int32_t source, std::int32_t number, const CopyBoxes& boxes,
                      const CopySwaps& swaps) {
    // A number already in the list is turned away before any file is touched, with an outcome
    // whose Done is false.
    if (number <= 0 || std::find(RebarCopy.CopiedMembers.begin(), RebarCopy.CopiedMembers.end(), number) !=
                           RebarCopy.CopiedMembers.end())
        return {};
    const model::ProjectModel& M = model::Model;
    switch (mode) {
        case 7: return CopySlab(source, number, boxes, swaps);
        case 6: return CopyColumn(source, number, boxes);
        case 5:
            // The source alone decides between panel and beam; the preview accepts only a member
            // that agrees with the source in V15 being zero or not.
            if (M.BeamTable.InRange(source) && M.BeamTable[source].V15 != 0) return CopyPanel(source, number);
            return CopyBeam(source, number, boxes, swaps);
        default: return {};
    }
}

// Without an open dialog CurrentCopyBoxes reports all boxes ticked, and the records are still
// written and the member remembered; only the line is dropped.
void CopyRebarToMember() {
    const std::int32_t kind = MainState.CurrentMemberKind, number = MainState.CurrentMemberNumber;
    if (kind == 0 || number == 0) return;
    const CopySwaps swaps{MainEvents.CopyMirrorLR != 0, MainEvents.CopySwapX != 0, MainEvents.CopySwapY != 0};
    const CopyOutcome o = CopyRebar(PlanView.PlanPickMode, MainEvents.CopySourceNumber, number, CurrentCopyBoxes(), swaps);
    if (!o.Done) return;
    RebarCopyState& c = RebarCopy;
    if (CopyForm* f = OpenCopyForm()) {
        // The clearing happens at most for the first remembered member, before its own line is
        // added; afterwards CopiedMembers is no longer empty and the lines collect.
        if (c.CopiedMembers.empty() && o.ClearListFirst) f->List1.Clear();
        f->List1.AddItem(o.Line);
        f->List1.SetListIndex(f->List1.ListCount() - 1);
        f->List1.SetListIndex(-1);
        // The slab preview shows the bars as they were before the copy, so it is hidden now.
        if (PlanView.PlanPickMode == 7) f->Picture1.SetVisible(false);
    }
    // At MaxCopiedMembers a copy still goes through, but its number is not remembered and can be
    // copied to again.
    if (o.Listed && c.CopiedMembers.size() < MaxCopiedMembers) c.CopiedMembers.push_back(number);
    MainEvents.MarkedMemberCount = static_cast<std::int32_t>(c.CopiedMembers.size());
}

}  // namespace virmon
