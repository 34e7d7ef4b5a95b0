/*
 * Measures the foundations record by record. ComputeFoundationQuantities zeroes the concrete,
 * takes the record count from the file's length and hands callbacks to WalkFoundationMembers,
 * which lead to the strip and single footing functions. These find the run of records of their
 * member, add concrete and formwork to the caller's totals and send steel through
 * AddFoundationBarWeight, so no bar weight comes back as a result. Starter bars, mat panels, the
 * deduction for crossings and the pit follow the walk. The record count in model::ResultFiles has
 * to be stored first, because MemberRun and the deduction read it.
 */
#include "virmon/quantity/foundation_quantities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/quantity/single_footing_volume.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/strip_corners.h"
#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "engineering/foundation/footing_side_formwork.h"
#include "engineering/quantity/excavation_outline.h"
#include "engineering/quantity/column_dowel_bars.h"
#include "engineering/quantity/footing_junctions.h"
#include "engineering/quantity/foundation_member_walk.h"
#include "engineering/quantity/raft_panel_measure.h"
#include "engineering/quantity/wall_bars.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/wall_end_zones.h"

namespace virmon {

namespace ff = model::foundationfields;
using model::FoundationDesignRecord;
using model::FoundationRecord;

namespace {

// The numbers under which the result files are read. Nothing here opens them, so they have to be
// open under these numbers before the pass runs.
constexpr int FoundationFileNo = 20;
constexpr int FoundationDesignFileNo = 21;
constexpr int ColumnRebarFileNo = 13;

double Nearest(double x) { return static_cast<double>(rt::CInt(x)); }

// The first operand is widened to double, so the subtraction runs in double before hypot takes the
// length.
double SpanLength(const FoundationRecord& r) {
    return std::hypot(double(r.Get(FoundationRecord::X2)) - r.Get(FoundationRecord::X1),
                      double(r.Get(FoundationRecord::Y2)) - r.Get(FoundationRecord::Y1));
}

// Straight distance between the points where the axis meets lines a and b. Overhangs past these
// crossings are added by the caller.
double CrossingDistance(std::int32_t axis, std::int32_t a, std::int32_t b) {
    const double x1 = common::AxisCrossX(axis, a), y1 = common::AxisCrossY(axis, a);
    const double x2 = common::AxisCrossX(axis, b), y2 = common::AxisCrossY(axis, b);
    return std::hypot(x2 - x1, y2 - y1);
}

// The two files run in parallel: design record i belongs to foundation record i, so both are read
// with one index.
void ReadPair(std::int32_t i, FoundationRecord& r, FoundationDesignRecord& d) {
    rt::Get(FoundationFileNo, i, r);
    rt::Get(FoundationDesignFileNo, i, d);
}

// The run of records of one member: same kind and member number.
void MemberRun(std::int32_t record, std::int32_t& first, std::int32_t& last) {
    // The run grows outwards from the given record while kind and number stay the same, so records
    // of one member have to lie next to each other. The bounds 1 and count are tested before
    // same() reads, which keeps the reads inside the file.
    const std::int32_t count = model::ResultFiles.FoundationRecordCount;
    FoundationRecord r, o;
    rt::Get(FoundationFileNo, record, r);
    const auto same = [&](std::int32_t i) {
        rt::Get(FoundationFileNo, i, o);
        return o.Get(FoundationRecord::FoundationKind) == r.Get(FoundationRecord::FoundationKind) &&
               o.Get(FoundationRecord::FoundationNumber) == r.Get(FoundationRecord::FoundationNumber);
    };
    first = record;
    while (first > 1 && same(first - 1)) --first;
    last = record;
    while (last < count && same(last + 1)) ++last;
}

// How far a bar reaches into a span, in m: a quarter of the clear length plus an offset, at least
// 0.7. A 5 m span with offsets of 0.25 gives 4.5 / 4 + 0.25 = 1.375. A missing neighbour is passed
// as zeros and gives 0.7.
double Quarter(double L, double a, double b, double add) { return std::max(0.7, (L - a - b) / 4 + add); }

}  // namespace

// ---- Formulas ----

void SingleFootingColumnSides(const FoundationRecord& r, double& a, double& b) {
    // The record holds the extents in hundredths of a cm.
    const model::FootingColumnExtents column = model::SingleFootingColumnExtents(r);
    // The two extents are added before rounding, so that 12.5 and 12.5 make 25 instead of two
    // separately rounded halves.
    a = rt::CInt(column.Left + column.Right);
    b = rt::CInt(column.Top + column.Bottom);
}

// With L 5 m, H 50 cm, sm 20 and se 10, the middle 300 cm hold 15 stirrups and the two 100 cm ends
// 10 each, 35 in all. If 100 cm or less is left between the ends, the whole span takes the end
// spacing: 2 m gives 20. Without an end spacing the middle one serves the whole span, and without
// either the count is 0.
std::int32_t StripStirrupCount(double L, double H, double sm, double se) {
    if (se <= 0) return sm > 0 ? static_cast<std::int32_t>(std::floor(100 * L / sm)) : 0;
    if (100 * L - 4 * H <= 100) return static_cast<std::int32_t>(std::floor(100 * L / se));
    const double middle = sm > 0 ? std::floor((100 * L - 4 * H) / sm) : 0;
    return static_cast<std::int32_t>(middle + 2 * std::floor(2 * H / se));
}

// The web is what two end zones leave of w. Its n bars make n + 1 gaps, and when the rounded gap
// reaches the rounded F * k / 10, about half the bars are counted. A web of 200 with 8 bars has a
// gap of 22: against a limit of 20 the count is 4 + 1 = 5, against 25 it stays 8.
WallEndZoneValues WallEndZoneLengths(double u, double w, double minimum, double f1, double f2, bool critical,
                                     double f3, double f4, std::int32_t n, double F, double k) {
    WallEndZoneValues v;
    const double zone = engineering::WallEndZoneLength(u, w, {minimum, f1, f2, f3, f4}, critical);
    v.Zone = static_cast<float>(zone);
    v.Web = static_cast<float>(w - 2 * zone);
    const double s = Nearest(v.Web / (n + 1.0));
    v.WebBars = static_cast<std::int16_t>(s >= Nearest(F * k / 10) ? rt::CInt(n / 2.0) + 1 : n);
    return v;
}

// ---- The pass ----

void ContinuousFoundationQuantities(std::int32_t record, std::int32_t& first, std::int32_t& last,
                                    double& concrete, double& formwork) {
    // The run is found before anything else, since first and last are also results for the caller.
    MemberRun(record, first, last);
    FoundationRecord r, n;
    FoundationDesignRecord d, nd;
    ReadPair(first, r, d);
    const std::int32_t kind = r.Get(FoundationRecord::FoundationKind);
    const std::int32_t member = r.Get(FoundationRecord::FoundationNumber);
    // Both values are in cm. A te of 0 means that no common edge height is set and the record's
    // own slab depth is used. c is taken off at both ends of each stirrup side below.
    const double te = model::NamedSettingValue("DefaultFootingHeight");
    const double c = model::Options.Value[14][1] - 2;
    double t = 0, ds = 0, ss = 0, P = 0, teP = 0, H = 0, bw = 0, B = 0, Lm = 0, beamW = 0, beamH = 0;
    if (kind == model::ContinuousFootingKind && ff::Strip(member).V5 != 0) {
        const model::ContinuousFootingEntry& e = ff::Strip(member);
        t = d.Get(FoundationDesignRecord::BaseSlabDepth);
        ds = d.Get(FoundationDesignRecord::BaseSlabBarDiameter);
        ss = d.Get(FoundationDesignRecord::BaseSlabBarSpacing);
        H = ff::StripDepth(e);
        bw = ff::StripWebWidth(e);
        B = ff::StripBaseWidth(e);
        // P is the part of the base width outside the web, both sides together. It is 0 for a
        // strip without a wider base, which also switches off the base slab bars further down.
        P = std::max(0.0, B - bw);
        teP = te != 0 ? te : t;
        if (B == bw) teP = t;
        Lm = CrossingDistance(ff::StripAxis(e), ff::StripStartAxis(e), ff::StripEndAxis(e)) +
             (ff::StripStartOverhang(e) + ff::StripEndOverhang(e)) / 100.0;
        beamW = ff::StripBeamWidth(e);
        beamH = ff::StripBeamDepth(e);
        // The section is the base outside the web at its mean depth plus the web at full depth. P
        // 100, depths 20 and 40, web 50 by 80 give 0.30 + 0.40 = 0.70 m², times the length in m.
        concrete += ((teP + t) * P / 100 / 200 + bw / 100 * H / 100) * Lm;
        if (beamW >= 1 && beamH >= 1) concrete += Lm * beamW * beamH / 10000;
    } else if (kind == model::TieBeamKind && ff::Tie(member).V3 != 0) {
        const model::TieBeamEntry& e = ff::Tie(member);
        H = ff::TieDepth(e);
        bw = ff::TieWidth(e);
        Lm = CrossingDistance(ff::TieAxis(e), ff::TieStartAxis(e), ff::TieEndAxis(e));
        concrete += bw / 100 * H / 100 * Lm;
        // Both side faces of a tie beam count as formwork. The strip branch adds concrete alone.
        formwork += Lm * 2 * H / 100;
    }
    const double Lt = Lm;
    // Laps for bars that run the whole member: none up to 12 m, then one more than the full 12 m
    // lengths. 30 m gives 2 + 1 = 3, and with 16 mm bars each lap is 50 diameters or 0.8 m, so 2.4
    // m is added.
    const int k = Lt > 12 ? static_cast<int>(std::floor(Lt / 12)) + 1 : 0;
    double pL = 0, pf2 = 0, pf3 = 0;
    std::int32_t g1Count = 0, g1Dia = 0, g4Count = 0, g4Dia = 0;
    // The end spans are measured ahead of the loop, because straight bars of the spans next to
    // them run on through them.
    const double Lf = SpanLength(r);
    FoundationRecord lastRecord;
    rt::Get(FoundationFileNo, last, lastRecord);
    const double Ll = SpanLength(lastRecord);
    for (std::int32_t i = first; i <= last; ++i) {
        ReadPair(i, r, d);
        // The through bars are weighed once after the loop, so the loop just gathers the largest
        // count and the largest diameter. The two are taken separately and may come from different
        // spans.
        g1Count = std::max<std::int32_t>(g1Count, d.Get(FoundationDesignRecord::MontageCount));
        g1Dia = std::max<std::int32_t>(g1Dia, d.Get(FoundationDesignRecord::MontageDiameter));
        // The record's second pair (after the montage bars) is laid span by
        // span with laps, its fourth over the whole member.
        g4Count = std::max<std::int32_t>(g4Count, d.Get(FoundationDesignRecord::WebBarCount));
        g4Dia = std::max<std::int32_t>(g4Dia, d.Get(FoundationDesignRecord::WebBarDiameter));
        const double L = SpanLength(r);
        const double f1 = r.Get(FoundationRecord::StartOffset1), f2 = r.Get(FoundationRecord::StartOffset2);
        const double f3 = r.Get(FoundationRecord::EndOffset1);
        // These stay 0 on the last record, which has no next span. Quarter then falls back to its
        // 0.7 m minimum, as it does with pL, pf2 and pf3 on the first record.
        double nL = 0, nf2 = 0, nf3 = 0, nf4 = 0;
        if (i < last) {
            ReadPair(i + 1, n, nd);
            nL = SpanLength(n);
            nf2 = n.Get(FoundationRecord::StartOffset2);
            nf3 = n.Get(FoundationRecord::EndOffset1);
            nf4 = n.Get(FoundationRecord::EndOffset2);
        }
        const std::int32_t endCode = r.Get(FoundationRecord::SpanType);
        double S = 0, E = 0;
        // S is the length of the extra bars at the left support, reaching into this span and the
        // one before. Code 3 on the first record makes them run the full span with a bend of depth
        // H. Otherwise two neighbouring 5 m spans with offsets of 0.25 give 1.375 + 1.375, and the
        // first two records add H as well.
        if (i == first && endCode == 3) {
            S = H / 100 + L + Quarter(pL, pf2, pf3, pf3);
        } else {
            S = Quarter(L, f2, f3, f2) + Quarter(pL, pf2, pf3, pf3);
            if (i < first + 2) S += H / 100;
        }
        // E mirrors S at the right support: code 4 on the last record takes the full span, and the
        // last two records add the bend.
        if (i == last && endCode == 4) {
            E = H / 100 + L + Quarter(nL, nf2, nf3, nf4);
        } else {
            E = Quarter(L, f2, f3, f3) + Quarter(nL, nf2, nf3, nf2);
            if (i > last - 2) E += H / 100;
        }
        // The lambda reads d by reference, so it weighs the bars of the record the loop has just
        // loaded. Counts under 1 add nothing.
        const auto bars = [&](model::I16 count, model::I16 dia, double length) {
            if (d.Get(count) >= 1) AddFoundationBarWeight(d.Get(count), d.Get(dia), length);
        };
        bars(FoundationDesignRecord::LeftBottomExtraCount, FoundationDesignRecord::LeftBottomExtraDiameter,
             kind == model::TieBeamKind ? L : S);
        bars(FoundationDesignRecord::LeftTopExtraCount, FoundationDesignRecord::LeftTopExtraDiameter,
             kind == model::TieBeamKind ? L : S);
        bars(FoundationDesignRecord::RightBottomExtraCount, FoundationDesignRecord::RightBottomExtraDiameter,
             kind == 4 ? L : E);
        bars(FoundationDesignRecord::RightTopExtraCount, FoundationDesignRecord::RightTopExtraDiameter,
             kind == 4 ? L : E);
        if (d.Get(FoundationDesignRecord::BentCount) >= 1 && d.Get(FoundationDesignRecord::BentDiameter) >= 1) {
            // a and b are how far a bent bar runs on past each end of its span. At a member end
            // that is just the bend H. Next to an end span shorter than 3 m the bar goes through
            // the whole of it: H 80 and pL 2.5 give 0.8 + 2.5 = 3.3 m. At most one branch applies,
            // so their order matters.
            double a = Quarter(pL, pf2, pf3, pf3), b = Quarter(nL, nf2, nf3, nf2);
            if (i == first) a = H / 100;
            else if (i == first + 1 && pL < 3) a = H / 100 + pL;
            else if (i == last) b = H / 100;
            else if (i == last - 1 && nL < 3) b = H / 100 + nL;
            AddFoundationBarWeight(d.Get(FoundationDesignRecord::BentCount), d.Get(FoundationDesignRecord::BentDiameter),
                                   L + a + b + H / 100);
        }
        const double webDia = d.Get(FoundationDesignRecord::StraightDiameter);
        // Straight bars are weighed in inner spans alone. Beside an end span they run through it
        // and bend up by H. Elsewhere they get a lap of 50 diameters, which is 0.05 m per mm: 16
        // mm gives 0.8 m.
        if (d.Get(FoundationDesignRecord::StraightCount) >= 1 && first < i && i < last) {
            double length = f1 + L + f3;
            length += i == first + 1 ? Lf + H / 100 : 0.05 * webDia;
            length += i == last - 1 ? Ll + H / 100 : 0.05 * webDia;
            AddFoundationBarWeight(d.Get(FoundationDesignRecord::StraightCount), webDia, length);
        }
        const double sd = d.Get(FoundationDesignRecord::StirrupDiameter);
        if (sd >= 1) {
            std::int32_t count = StripStirrupCount(L, H, d.Get(FoundationDesignRecord::StirrupSpacing),
                                                   d.Get(FoundationDesignRecord::StirrupEndSpacing));
            const std::int32_t K = d.Get(FoundationDesignRecord::StirrupLegs);
            double length = 0;
            // With up to one leg value a single loop surrounds the web. With more, K narrower
            // loops stand at each place, so the count is multiplied. For bw 60 and c 3 the inside
            // is 54 cm: K 2 gives loops 36 wide, K 4 gives 18.
            if (K <= 1) {
                length = 2 * (H - 2 * c) / 100 + 2 * (bw - 2 * c) / 100;
            } else {
                count *= K;
                const double w = K == 2 ? Nearest((bw - 2 * c) * 2 / 3) : Nearest((bw - 2 * c) / (K - 1));
                length = 2 * w / 100 + 2 * (H - 2 * c) / 100;
            }
            AddFoundationBarWeight(count, sd, length);
        }
        // These move on after every use in the loop body, so that the next pass sees this span as
        // its previous one.
        pL = L;
        pf2 = f2;
        pf3 = f3;
    }
    const auto laps = [&](double dia) { return k * 50 * dia / 1000; };
    // The montage bars bend by H at both ends. The web bars below are as long as the member plus
    // laps.
    if (g1Count >= 1) AddFoundationBarWeight(g1Count, g1Dia, 2 * H / 100 + Lt + laps(g1Dia));
    if (g4Count >= 1) AddFoundationBarWeight(g4Count, g4Dia, Lt + laps(g4Dia));
    if (kind == model::ContinuousFootingKind && P >= 1) {
        const double dist = model::BarLibraries.BarTable[4][1];
        // Lengthwise bars of the base slab: one per full 20 cm of P and four more, so P 100 gives
        // 9.
        AddFoundationBarWeight(std::floor(P / 20) + 4, dist, Lt + laps(dist));
        if (ds > 0 && ss > 0) {
            FoundationDesignRecord ld;
            rt::Get(FoundationDesignFileNo, last, ld);
            const double tee = te != 0 ? te : ld.Get(FoundationDesignRecord::BaseSlabDepth);
            // The added 1 counts the bar at the far end. Each bar crosses the base and turns up at
            // both sides: B 150 and an edge of 20 give 1.5 + 0.4 - 0.3 = 1.6 m.
            AddFoundationBarWeight(std::floor(100 * Lt / ss) + 1, ds, B / 100 + 2 * tee / 100 - 0.3);
        }
    }
    if (kind == model::ContinuousFootingKind && beamW >= 1 && beamH >= 1) {
        // The bond beam's stirrups and bars over its own length, the member's.
        FoundationDesignRecord fd;
        rt::Get(FoundationDesignFileNo, first, fd);
        const double dh = fd.Get(FoundationDesignRecord::VerticalBarDiameter);
        double sh = fd.Get(FoundationDesignRecord::VerticalBarSpacing) / 100.0;
        // The spacing divides the member's length below, so a missing one is replaced by 0.2 m.
        if (sh <= 0) sh = 0.2;
        const std::int32_t pairs = fd.Get(FoundationDesignRecord::HorizontalBarCount);
        const double loop = Nearest(5 * dh) / 50 + (2 * beamH - 10) / 100 + (beamW - 5) / 100;
        AddFoundationBarWeight(std::floor(Lt / sh) + 1, dh, loop);
        // Each pair counts as two bars, and a record without pairs still gets two.
        AddFoundationBarWeight(pairs > 0 ? 2 * pairs : 2, dh, Lt);
    }
}

void SingleFootingQuantities(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                             double& formwork) {
    MemberRun(record, first, last);
    FoundationRecord r;
    FoundationDesignRecord d;
    ReadPair(first, r, d);
    const std::int32_t member = r.Get(FoundationRecord::FoundationNumber);
    // A number outside 1 to 1001 adds nothing, but first and last are set by now, so the caller
    // still learns the run.
    if (member < 0 || member > 1001 || member < 1) return;
    const model::SingleFootingEntry& e = model::Model.SingleFootingTable[member];
    double a = 0, b = 0;
    SingleFootingColumnSides(r, a, b);
    // The table holds cm while the bar lengths here need m. SingleFootingVolume below is given the
    // thickness, edge and te without this division.
    const double B = e.V2 / 100.0, L = e.V3 / 100.0, H = ff::FootingThicknessOrDefault(e) / 100.0;
    const double te = model::NamedSettingValue("DefaultFootingHeight");
    const double t = te / 100;
    // The footing's own edge depth, else the option's.
    const engineering::SingleFootingMeasure m =
        engineering::SingleFootingVolume(B, L, ff::FootingThicknessOrDefault(e), ff::FootingEdgeHeightOrDefault(e), te, a, b);
    concrete += m.Concrete;
    formwork += m.Formwork;
    // The bars bend up over the edge height: the option's, or a footing's
    // own edge where the footing slopes from its whole depth down to it.
    const double ownEdge = ff::FootingEdgeHeightOrDefault(e);
    // The common option comes first, then an own edge lower than the footing, then the full
    // thickness. Without the option, a 60 cm footing with a 30 cm edge gives 0.30, and with a 60
    // cm edge 0.60. A side of 2.00 m with h 0.30 then has bars of 2.00 + 0.60 - 0.20 = 2.40 m.
    const double h = te != 0 ? t : ownEdge > 0 && ownEdge < ff::FootingThicknessOrDefault(e) ? ownEdge / 100 : H;
    const double nB = d.Get(FoundationDesignRecord::BottomXCount), nL = d.Get(FoundationDesignRecord::BottomYCount);
    if (nB > 0) AddFoundationBarWeight(nB, d.Get(FoundationDesignRecord::BottomXDiameter), B + 2 * h - 0.2);
    if (nL > 0) AddFoundationBarWeight(nL, d.Get(FoundationDesignRecord::BottomYDiameter), L + 2 * h - 0.2);
}

void ColumnBarCountsByDiameter(std::int32_t column, std::int32_t (&counts)[20]) {
    // The slots match the array of 20 that the header describes: slot 0 is 4 mm, slot 5 is 14 mm
    // and slot 19 is 42 mm. StarterBarQuantities turns j back into a diameter by the same rule.
    engineering::ColumnDowelRules rules;
    rules.LowestSlot = 0;
    rules.HighestSlot = 19;
    rules.ClampToSlots = true;
    rules.OwnMaterialLeftOut = false;
    // A welded-mesh web counts its wires over the column's own web between
    // its end zones (none but for a wall-like column).
    rules.MeshFaceLength = [](std::int32_t c) {
        model::VerticalMemberRecord r;
        model::VerticalRebarRecord v;
        rt::Get(model::ColumnFileNo, c, r);
        rt::Get(ColumnRebarFileNo, c, v);
        float zone = 0, web = 0;
        std::int16_t webBars = 0;
        WallEndZones(c, r, v, zone, web, webBars);
        // The web length is also left in the shared Quantities, so counting a column's bars can
        // change FaceLength there.
        Quantities.FaceLength = web;
        return Quantities.FaceLength;
    };
    const engineering::ColumnBarSlots bars = engineering::CountColumnDowelBars(column, rules);
    for (int j = 0; j < 20; ++j) counts[j] = bars[static_cast<std::size_t>(j)];
}

void StarterBarQuantities(std::int32_t recordCount) {
    const std::int32_t positions = model::Model.NodeCount;
    // Both lists are indexed by position from 1, hence the extra entry. A starter length of 0
    // marks a position without a column on a foundation.
    std::vector<double> starter(static_cast<std::size_t>(positions) + 1, 0.0);
    std::vector<std::int32_t> owner(static_cast<std::size_t>(positions) + 1, 0);
    // The position is the column number's remainder: 3007 with divisor 1000 is position 7. The
    // fallback of 1 avoids a division by zero, and as its remainder is 0 each column is then
    // skipped by the range test.
    const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1;
    const float storey0 = model::Model.StoreyTable[0].Level;
    double depth = 0;
    FoundationRecord r;
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        rt::Get(FoundationFileNo, i, r);
        const std::int32_t kind = r.Get(FoundationRecord::FoundationKind);
        const std::int32_t member = r.Get(FoundationRecord::FoundationNumber);
        for (const std::int32_t c : {std::int32_t(r.Get(FoundationRecord::ColumnA)), std::int32_t(r.Get(FoundationRecord::ColumnB))}) {
            if (c <= 0 || c > 15001 || c > model::Model.ColumnTotal) continue;
            const std::int32_t p = model::Model.ColumnTable[c].Number % divisor;
            if (kind == model::ContinuousFootingKind && member >= 1 && member < 1002)
                depth = (ff::StripDepth(member) + ff::StripBeamDepth(member)) / 100.0;
            else if (kind == model::SingleFootingKind && member >= 1 && member < 1002)
                depth = (ff::FootingThicknessOrDefault(ff::Footing(member)) + ff::FootingEdgeHeightOrDefault(ff::Footing(member))) / 100.0;
            else if (kind == model::TieBeamKind && member >= 1 && member < 1002)
                depth = ff::TieDepth(member) / 100.0;
            // The comparison is made in float, the type of the stored level, so that rounding in
            // double does not make equal depths differ.
            if (static_cast<float>(depth) < storey0 && model::Settings.BagKirOps == 1) depth = storey0;
            if (p < 1 || p > positions) continue;
            // A later record for the same position replaces the earlier one. A column that several
            // members name is therefore weighed once, with the length from the last of them.
            starter[static_cast<std::size_t>(p)] = depth + 1.1;
            owner[static_cast<std::size_t>(p)] = c;
        }
    }
    std::int32_t counts[20];
    for (std::int32_t p = 1; p <= positions; ++p) {
        if (starter[static_cast<std::size_t>(p)] <= 0) continue;
        ColumnBarCountsByDiameter(owner[static_cast<std::size_t>(p)], counts);
        for (int j = 0; j < 20; ++j)
            if (counts[j] > 0) AddFoundationBarWeight(counts[j], 2 * j + 4, starter[static_cast<std::size_t>(p)]);
    }
}

void MatSlabQuantities(double& concrete, double& formwork) {
    // The setting is read once, so that all panels are measured under the same choice.
    const bool shrinkage = model::RaftShrinkageBars();
    for (std::int32_t i = 1; i <= model::ResultFiles.RaftRecordCount && i <= 1000; ++i)
        MatPanelMeasure(engineering::RaftPanelInputOf(i, shrinkage, {.AnyButZero = false}), concrete, formwork);
}

void MatPanelMeasure(const MatPanelInput& in, double& concrete, double& formwork) {
    // The measure itself changes no totals. Its steel goes to the foundation weights here, and
    // concrete and formwork are added to what the caller already holds.
    const engineering::RaftPanelMeasure m = engineering::MeasureRaftPanel(in);
    for (const engineering::RaftBarGroup& g : m.Groups) AddFoundationBarWeight(g.Count, g.Diameter, g.Length);
    concrete += m.Concrete;
    formwork += m.Formwork;
}

}  // namespace virmon

namespace virmon {

// The junction faces are left to the side formwork: only the concrete comes off.
void DeductFoundationCrossings(double& concrete, double& /*formwork*/) {
    const std::int32_t count = model::ResultFiles.FoundationRecordCount;
    if (count < 1) return;
    // Each member has put its full volume into the total, so the shared part comes off once. This
    // has to follow the walk that adds the volumes.
    concrete -= engineering::FootingJunctionDeductions(count, model::NamedSettingValue("DefaultFootingHeight"),
                                                       {.OwnMaterialLeftOut = false})
                    .Concrete;
}

void ComputeFoundationQuantities(double& concrete, double& formwork, double& excavation) {
    // The concrete starts afresh, while formwork keeps the value the caller passes in and is added
    // to.
    concrete = 0;
    // A record takes 700 bytes, so 2100 bytes are 3 records. A file that is not open counts as 0
    // records, and then only the pit is worked out.
    const std::int32_t count = rt::Files.IsOpen(FoundationFileNo) ? static_cast<std::int32_t>(rt::LOF(FoundationFileNo) / 700) : 0;
    model::ResultFiles.FoundationRecordCount = count;
    // A positive entry means that the mat's concrete is already in the table. Starter bars and mat
    // panels are then left out below.
    const bool mat = model::ResultFiles.RaftQuantityTable[2] > 0;
    if (count >= 1) {
        const bool members = ff::StripAxis(1) != 0 || model::Model.SingleFootingTable[1].V1 != 0;
        engineering::FoundationMemberWalk walk;
        walk.KindOf = [](std::int32_t d) {
            FoundationRecord r;
            rt::Get(FoundationFileNo, d, r);
            return static_cast<std::int32_t>(r.Get(FoundationRecord::FoundationKind));
        };
        // The callbacks hold concrete and formwork by reference, so each member adds straight into
        // this function's results. They are valid just while this function runs.
        walk.SingleFooting = [&](std::int32_t d, std::int32_t& first, std::int32_t& last) {
            SingleFootingQuantities(d, first, last, concrete, formwork);
        };
        walk.ContinuousFooting = [&](std::int32_t d, std::int32_t& first, std::int32_t& last) {
            ContinuousFoundationQuantities(d, first, last, concrete, formwork);
        };
        engineering::WalkFoundationMembers(count, mat, members, walk);
        // Starter bars come after the walk and read the records again, because a column can belong
        // to several members and is to be weighed once.
        if (!mat) StarterBarQuantities(count);
        if (!mat && model::ResultFiles.RaftRecordCount > 0) MatSlabQuantities(concrete, formwork);
        DeductFoundationCrossings(concrete, formwork);
        engineering::FoundationQuantityGeometry(formwork);
    }
    // The pit: the ground outline's complete rows, down to the lowest
    // foundation bottom of this project (worked out here, whatever view ran before).
    const engineering::BuildingPit pit = engineering::BuildingExcavation(engineering::ScreenExcavation);
    // The lowest level is kept in the shared Quantities beside the returned volume. It is set even
    // when there are no foundation records.
    Quantities.LowestFoundationLevel = pit.LowestLevel;
    excavation = pit.Volume;
}

}  // namespace virmon
