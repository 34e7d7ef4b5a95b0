// The continuous footings, tie beams and single footings of the foundation
// collection: one formwork row per span (per footing), the bar groups of
// each span and of the whole member, and the member's concrete and formwork.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/engine/number_fields.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "engineering/quantity/single_footing_volume.h"
#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

namespace ff = model::foundationfields;
using model::FoundationDesignRecord;
using model::FoundationRecord;
using model::Model;
using FD = model::FoundationDesignRecord;
using FR = model::FoundationRecord;

namespace {

// The run of records around `record` with its kind and table index.
void MemberRun(std::int32_t record, std::int32_t& first, std::int32_t& last) {
    const std::int32_t count = Quantity.FoundationRecordCount;
    FoundationRecord r, o;
    rt::Get(model::FoundationFileNo, record, r);
    // Reads into o so that r keeps the starting record as the reference for both directions.
    const auto same = [&](std::int32_t i) {
        rt::Get(model::FoundationFileNo, i, o);
        return o.Get(FR::FoundationKind) == r.Get(FR::FoundationKind) &&
               o.Get(FR::FoundationNumber) == r.Get(FR::FoundationNumber);
    };
    // A member's records must lie next to each other. The bounds are tested before each read, so
    // neither record 0 nor one past the count is fetched.
    first = record;
    while (first > 1 && same(first - 1)) --first;
    last = record;
    while (last < count && same(last + 1)) ++last;
}

double AxisLength(const FoundationRecord& r) {
    return common::Hypot(double(r.Get(FR::X2)) - r.Get(FR::X1), double(r.Get(FR::Y2)) - r.Get(FR::Y1));
}

// Measures between the points where axes a and b cross the given axis.
double NodeDistance(std::int32_t axis, std::int32_t a, std::int32_t b) {
    return common::Hypot(double(common::AxisCrossX(axis, b)) - common::AxisCrossX(axis, a),
                         double(common::AxisCrossY(axis, b)) - common::AxisCrossY(axis, a));
}

double Floor(double v) { return std::floor(v); }
// With the default rounding mode, halves go to the even neighbour: 14.5 gives 14 and 15.5 gives
// 16.
double Nearest(double v) { return std::nearbyint(v); }
// A count over a spacing; a zero spacing gives no bars.
double Over(double length, double spacing) { return spacing > 0 ? Floor(length / spacing) : 0; }

// The support extents of one span: behind the start, into the span at the
// start and at the end, beyond the end (m); zero before the first span.
struct SpanExtents {
    double Length = 0, Behind = 0, Into = 0, IntoEnd = 0, Beyond = 0;
};
// The values fill the struct by position, so the order here must follow the field order.
SpanExtents ExtentsOf(const FoundationRecord& r) {
    return {AxisLength(r), r.Get(FR::StartOffset1), r.Get(FR::StartOffset2), r.Get(FR::EndOffset1), r.Get(FR::EndOffset2)};
}

// The column part of a row label: "S" and the column's label, or blanks.
std::string ColumnPart(std::int32_t column) {
    const std::int32_t divisor = Model.ColumnDivisor;
    if (column > 0 && Model.ColumnTable.InRange(column))
        return common::ElementLetter("S") + column_wall::MemberLabel(Model.ColumnTable[column].Number, divisor);
    // The blanks follow the divisor, 4 for 100, 5 for 1000 and otherwise 6, to keep the row
    // label's width when an end has no column.
    return std::string(divisor == 100 ? 4 : divisor == 1000 ? 5 : 6, ' ');
}

std::string Lang(const char* turkish, const char* english) { return common::LangText(turkish, english); }

// Drops empty groups, so callers may pass a zero count without testing it.
void Group(double count, double d, double length, const std::string& label) {
    if (count > 0) AddFoundationBarLine(count, d, length, label);
}

}  // namespace

// Serves both continuous footings and tie beams. First and last are set before any early return,
// so the caller learns the record run even for a member that is left out. The member's volume is
// added first, then each span gives a row and its own bar groups, and bars running the whole
// member are added at the end. Section sizes are in cm, lengths in m and bar diameters in mm.
void CollectContinuousFootingBars(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                                  double& formwork) {
    MemberRun(record, first, last);
    FoundationRecord r;
    FoundationDesignRecord d;
    rt::Get(model::FoundationFileNo, first, r);
    rt::Get(model::FoundationDesignFileNo, first, d);
    const std::int32_t kind = r.Get(FR::FoundationKind);
    const std::int32_t index = r.Get(FR::FoundationNumber);
    if (index < 1 || index > 1001) return;
    const bool tie = kind == model::TieBeamKind;
    const double edge = DetailingValue("DefaultFootingHeight");
    std::string name;
    double H = 0, Bo = 0, B = 0, u = 0, T = 0, L = 0, a = 0, b = 0, nodes = 0, w1 = 0, wn = 0;
    if (!tie) {
        const model::ContinuousFootingEntry& e = ff::Strip(index);
        // In a retrofit project a strip with a non-zero material adds neither quantities nor rows.
        if (ff::StripMaterial(e) != 0 && model::RetrofitProject(Model) != 0) return;
        Quantity.CurrentFoundationMember = 1000 + index;
        name = e.Label;
        H = ff::StripDepth(e), Bo = ff::StripWebWidth(e), B = ff::StripBaseWidth(e);
        T = d.Get(FD::BaseSlabDepth);
        // The outer edge depth comes from the detailing value; when that is zero the slab has the
        // constant depth T.
        u = edge != 0 ? edge : T;
        a = ff::StripBeamWidth(e), b = ff::StripBeamDepth(e);
        nodes = NodeDistance(ff::StripAxis(e), ff::StripStartAxis(e), ff::StripEndAxis(e));
        // Overhangs are stored in cm, while the node distance is in m.
        L = nodes + ff::StripStartOverhang(e) / 100.0 + ff::StripEndOverhang(e) / 100.0;
        // The end span lengths are kept because the straight bars of the neighbouring spans run on
        // through them.
        FoundationRecord lastRecord;
        rt::Get(model::FoundationFileNo, last, lastRecord);
        w1 = AxisLength(r), wn = AxisLength(lastRecord);
    } else {
        // A tie beam has no material of its own: it is always counted.
        const model::TieBeamEntry& e = ff::Tie(index);
        Quantity.CurrentFoundationMember = 3000 + index;
        name = e.Label;
        H = ff::TieDepth(e), Bo = ff::TieWidth(e);
        // A tie beam has no end overhangs; its base width, slab depth and downstand stay zero,
        // which reduces the section below to width times depth.
        nodes = L = NodeDistance(ff::TieAxis(e), ff::TieStartAxis(e), ff::TieEndAxis(e));
    }
    const double r0 = tie ? 0 : T;
    const double overhang = std::max(0.0, B - Bo);
    const bool downstand = !tie && a > 0 && b > 0;
    // Gives m²: the mean of edge and inner slab depth times the overhang of both sides together,
    // plus the web. With u 30, T 50, B 150, Bo 50 and H 100 this is 0.40 x 1.00 + 0.50 x 1.00 =
    // 0.90.
    const auto sectionArea = [&] { return (u + r0) / 200 * overhang / 100 + Bo / 100 * H / 100; };
    concrete += sectionArea() * L;
    // The factor 0.0001 turns cm² into m².
    if (downstand) concrete += L * 0.0001 * b * a;
    // Two side faces, no bottom: H 50 over 6 m gives 6.0 m². A strip's sides are measured later by
    // the collection pass.
    if (tie) formwork += 2 * H / 100 * L;

    const double cover = DetailingValue("FoundationCover") - 2;
    // Montage and web bars run through the whole member, so the largest count and the largest
    // diameter over the spans are collected, each on its own.
    double montageCount = 0, montageDia = 0, webCount = 0, webDia = 0;
    // Holds the span before the current one. While it is all zero, the support length taken from
    // it falls back to the 0.7 m minimum.
    SpanExtents prev;
    FoundationRecord next;
    for (std::int32_t i = first; i <= last; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        rt::Get(model::FoundationDesignFileNo, i, d);
        montageCount = std::max<double>(montageCount, d.Get(FD::MontageCount));
        montageDia = std::max<double>(montageDia, d.Get(FD::MontageDiameter));
        webCount = std::max<double>(webCount, d.Get(FD::WebBarCount));
        webDia = std::max<double>(webDia, d.Get(FD::WebBarDiameter));
        const SpanExtents own = ExtentsOf(r);
        const double w = own.Length;
        // Past the last span the neighbour keeps this span's offsets but has no length, so its
        // quarter-span term cannot lengthen a bar.
        SpanExtents nx = own;
        nx.Length = 0;
        if (i < last) {
            rt::Get(model::FoundationFileNo, i + 1, next);
            nx = ExtentsOf(next);
        }
        // The row.
        const std::string label = name + ColumnPart(r.Get(FR::ColumnA)) + "-" + ColumnPart(r.Get(FR::ColumnB));
        // The row covers the span between its end points, whereas the member total uses L with the
        // overhangs, so the rows need not add up to that total.
        const double spanConcrete = sectionArea() * w + (downstand ? w * 0.0001 * b * a : 0);
        const std::string form = tie ? FieldNum(2 * H / 100 * w, 7, 1) : std::string(7, ' ');
        Quantity.FoundationFormworkRows.push_back(
            {Quantity.CurrentFoundationMember,
             "¡" + PadNumber(label, 18) + "¡" + FieldNum(w, 6, 2) + "¡" + FieldNum(H, 5, 0) + " ¡" + FieldNum(Bo, 5, 0) +
                 " ¡" + FieldNum(u, 5, 0) + " ¡" + FieldNum(tie ? 0 : B, 5, 0) + " ¡" + form + "¡" +
                 FieldNum(spanConcrete, 7, 1) + "¡"});
        // Support lengths.
        const auto floor07 = [](double v) { return std::max(0.7, v); };
        // Support offset plus a quarter of the clear span, at least 0.7 m. For a 6 m span with
        // offsets of 0.25 it is 0.25 + 5.5 / 4 = 1.625 m. The next three lines do the same for the
        // other end and for the neighbouring spans.
        const double xl = floor07(own.Into + (w - own.Into - own.IntoEnd) / 4);
        const double xr = floor07(own.IntoEnd + (w - own.Into - own.IntoEnd) / 4);
        const double xp = floor07(prev.IntoEnd + (prev.Length - prev.Into - prev.IntoEnd) / 4);
        const double xn = floor07(nx.Into + (nx.Length - nx.Into - nx.IntoEnd) / 4);
        const std::int32_t endCode = r.Get(FR::SpanType);
        double SL = 0, SR = 0;
        // Code 3 on the first span carries the bar over the full span, with one depth H added at
        // the end. H 100 and w 1.5 give 1.0 + 1.5 + 0.7 = 3.2 m.
        if (i == first && endCode == 3) {
            SL = H / 100 + w + xp;
        } else {
            // Otherwise the bar reaches into the spans on both sides of the left support; the
            // first two spans add one depth H.
            SL = xp + xl + (i == first || i == first + 1 ? H / 100 : 0);
        }
        if (i == last && endCode == 4) {
            // Mirrors the first span for code 4. As no next span exists, Beyond decides: 1.2 with
            // offsets of 0.25 gives -0.125 + 1.2 = 1.075 m.
            SR = H / 100 + w + std::max(0.7, (nx.Length - nx.Into - nx.IntoEnd) / 4 + nx.Beyond);
        } else {
            SR = xn + xr + (i == last || i == last - 1 ? H / 100 : 0);
        }
        // The span's bar groups.
        Group(d.Get(FD::LeftTopExtraCount), d.Get(FD::LeftTopExtraDiameter), tie ? w : SL,
              tie ? Lang("Montaj   ¡", "Montage  ¡") : Lang("SolUstIla¡", "LftTopAdd¡"));
        // In a tie beam the left fields hold its top and bottom straight bars, so they take the
        // span length and other labels; in a strip they are additions over the support.
        Group(d.Get(FD::LeftBottomExtraCount), d.Get(FD::LeftBottomExtraDiameter), tie ? w : SL,
              tie ? Lang("Düz      ¡", "Span     ¡") : Lang("SolAltIla¡", "LftBotAdd¡"));
        Group(d.Get(FD::RightTopExtraCount), d.Get(FD::RightTopExtraDiameter), kind == 4 ? w : SR,
              Lang("SagUstIla¡", "RgtTopAdd¡"));
        Group(d.Get(FD::RightBottomExtraCount), d.Get(FD::RightBottomExtraDiameter), kind == 4 ? w : SR,
              Lang("SagAltIla¡", "RgtBotAdd¡"));
        if (d.Get(FD::BentCount) > 0 && d.Get(FD::BentDiameter) > 0) {
            double lb = floor07(prev.IntoEnd + (prev.Length - prev.Into - prev.IntoEnd) / 4);
            double rb = floor07(nx.Into + (nx.Length - nx.Into - nx.IntoEnd) / 4);
            // The first matching case wins. At the member's end the bar turns up by H; next to an
            // end span shorter than 3 m it also runs through that span, so H 80 and a 2.4 m span
            // give 3.2 m.
            if (i == first) lb = H / 100;
            else if (i == first + 1 && prev.Length < 3) lb = H / 100 + prev.Length;
            else if (i == last) rb = H / 100;
            else if (i == last - 1 && nx.Length < 3) rb = H / 100 + nx.Length;
            Group(d.Get(FD::BentCount), d.Get(FD::BentDiameter), w + lb + rb + H / 100, Lang("Pilye    ¡", "Bentbar  ¡"));
        }
        // Straight bars start from the inner spans, and the outermost of these cover the end spans
        // as well. A member of one or two spans therefore adds none here.
        if (first < i && i < last) {
            const double dia = d.Get(FD::StraightDiameter);
            // 0.05 times the diameter is a 50-diameter lap in m: 16 mm gives 0.80 m. Beside an end
            // span the bar runs through that span plus one depth instead. Spans of 4, 5 and 4 m
            // with H 80 give 14.6 m before the support offsets.
            const double left = i == first + 1 ? w1 + H / 100 : 0.05 * dia;
            const double right = i == last - 1 ? wn + H / 100 : 0.05 * dia;
            Group(d.Get(FD::StraightCount), dia, own.Behind + w + own.IntoEnd + left + right,
                  Lang("Düz      ¡", "Span     ¡"));
        }
        const double sd = d.Get(FD::StirrupDiameter);
        if (sd > 0) {
            const double s1 = d.Get(FD::StirrupSpacing), s2 = d.Get(FD::StirrupEndSpacing), k = d.Get(FD::StirrupLegs);
            double n = 0;
            // Without an end spacing the whole span takes s1. Otherwise 2H at each end takes s2
            // and the middle s1, provided more than 100 cm remains between them. For 6 m, H 80, s1
            // 20 and s2 10 that is 14 + 2 x 16 = 46; a shorter span takes s2 throughout.
            if (s2 < 1) n = Over(w * 100, s1);
            else if (w * 100 - 4 * H > 100) n = Over(w * 100 - 4 * H, s1) + 2 * Floor(2 * H / s2);
            else n = Over(w * 100, s2);
            // Perimeter of one closed stirrup with 5 cm off each dimension, kept when fewer than
            // two legs are given.
            double length = 2 * (H - 5) / 100 + 2 * (Bo - 5) / 100;
            if (k >= 2) {
                n *= k;
                // Two legs take two thirds of the core width, more legs share it by k - 1. With Bo
                // 50 and a reduced cover of 3 the core is 44, giving 29 cm for k 2 and 15 cm for k
                // 4.
                const double g = k == 2 ? Nearest((Bo - 2 * cover) * 2 / 3) : Nearest((Bo - 2 * cover) / (k - 1));
                length = 2 * g / 100 + 2 * (H - 2 * cover) / 100;
            }
            Group(n, sd, length, Lang("Etriye   ¡", "Stirrup  ¡"));
        }
        prev = own;
    }
    // The member's groups.
    const double p = L > 12 ? Floor(L / 12) + 1 : 0;
    // Above 12 m, p adds laps of 50 diameters: L 30 gives p 3, which is 2.1 m for 14 mm bars. The
    // bar also turns up by H at both ends.
    Group(montageCount, montageDia, 2 * H / 100 + L + p * 50 * montageDia / 1000, Lang("Montaj   ¡", "Montage  ¡"));
    Group(webCount, webDia, L + p * 50 * webDia / 1000, Lang("Gövde    ¡", "Web bar  ¡"));
    // After the loop d holds the last span, while the base slab and downstand bars below are read
    // from the first record.
    rt::Get(model::FoundationDesignFileNo, first, d);
    if (!tie && overhang > 0) {
        const double d4 = model::BarLibraries.BarTable[4][1];
        // One bar per 20 cm of overhang plus four: an overhang of 100 gives 9.
        Group(Floor(overhang / 20) + 4, d4, L + p * 50 * d4 / 1000, Lang("Amp. boy ¡", "Foot.len.¡"));
        // Cross bars need both values, which also keeps the spacing from dividing by zero. B 150
        // and u 30 give a length of 1.5 + 0.6 - 0.3 = 1.8 m.
        const double td = d.Get(FD::BaseSlabBarDiameter), ts = d.Get(FD::BaseSlabBarSpacing);
        if (td > 0 && ts > 0)
            Group(Floor(L * 100 / ts) + 1, td, B / 100 + 2 * u / 100 - 0.3, Lang("Amp. en  ¡", "Foot.wth.¡"));
    }
    if (!tie && a >= 1 && b >= 1) {
        // The downstand runs from node to node (its outline has no extensions).
        const double X = nodes;
        const double dd = d.Get(FD::VerticalBarDiameter);
        double sp = d.Get(FD::VerticalBarSpacing) / 100.0;
        // A missing spacing becomes 0.20 m, so the division below has a usable divisor.
        if (d.Get(FD::VerticalBarSpacing) < 1) sp = 0.2;
        const double perSide = d.Get(FD::HorizontalBarCount);
        const std::string label = Lang("Hatil    ¡", "Fnd.Tie  ¡");
        // Two legs and one width plus 100 diameters: 10 mm bars with a 40 and b 60 give 1.00 +
        // 1.10 + 0.35 = 2.45 m.
        Group(Floor(X / sp), dd, Nearest(5 * dd) / 50 + 2 * (b - 5) / 100 + (a - 5) / 100, label);
        // The count applies to each of two faces; without one, two bars are still taken.
        Group(perSide > 0 ? 2 * perSide : 2, dd, X, label);
    }
}

// Follows the same contract as the continuous footings: the run is reported first, then an
// out-of-range index or a skipped material leaves the totals untouched. One row is written per
// footing, taken from the first record of its run.
void CollectSingleFootingBars(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                              double& formwork) {
    MemberRun(record, first, last);
    FoundationRecord r;
    FoundationDesignRecord d;
    rt::Get(model::FoundationFileNo, first, r);
    rt::Get(model::FoundationDesignFileNo, first, d);
    const std::int32_t index = r.Get(FR::FoundationNumber);
    if (index < 1 || index > 1001) return;
    const model::SingleFootingEntry& e = ff::Footing(index);
    if (ff::FootingMaterial(e) != 0 && model::RetrofitProject(Model) != 0) return;
    Quantity.CurrentFoundationMember = 2000 + index;
    const double Bx = ff::FootingSizeX(e), By = ff::FootingSizeY(e), D = ff::FootingThickness(e);
    const double Dk = ff::FootingEdgeHeight(e), Hp = ff::FootingPrintedHeight(e);
    const double edge = DetailingValue("DefaultFootingHeight");
    const model::FootingColumnExtents c = model::SingleFootingColumnExtents(r);
    // The column sizes are rounded to whole centimetres before they enter the volume.
    const double tx = Nearest((c.Left + c.Right) * 100) / 100, ty = Nearest((c.Top + c.Bottom) * 100) / 100;
    const double bx = Bx / 100, by = By / 100;
    const engineering::SingleFootingMeasure m = engineering::SingleFootingVolume(bx, by, D, Dk, edge, tx, ty);
    const double dk = m.EdgeDepth / 100;
    concrete += m.Concrete;
    formwork += m.Formwork;
    // Allows for both bar ends turned up by the edge depth, taken from the measured footing when
    // no detailing value is set. For a 2.0 m side and a 30 cm edge it is 0.5, and the bar becomes
    // 2.0 + 0.5 - 0.1 = 2.40 m.
    const double allowance = edge == 0 ? dk * 2 - 0.1 : edge * 2 / 100 - 0.1;
    Group(d.Get(FD::BottomXCount), d.Get(FD::BottomXDiameter), bx + allowance - 0.1, Lang("X Düz    ¡", "X Span   ¡"));
    Group(d.Get(FD::BottomYCount), d.Get(FD::BottomYDiameter), by + allowance - 0.1, Lang("Y Düz    ¡", "Y Span   ¡"));
    // The column may stand at either end of the record; the first end has precedence.
    const std::int32_t column = r.Get(FR::ColumnA) != 0 ? r.Get(FR::ColumnA) : r.Get(FR::ColumnB);
    std::string label = e.Label + common::ElementLetter("S");
    if (column > 0 && Model.ColumnTable.InRange(column))
        label += column_wall::MemberLabel(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    Quantity.FoundationFormworkRows.push_back(
        {Quantity.CurrentFoundationMember, "¡" + PadNumber(label, 18) + "¡" + FieldNum(bx, 6, 2) + "¡" +
                                               FieldNum(by, 5, 2) + " ¡" + FieldNum(D, 5, 0) + " ¡" + FieldNum(Dk, 5, 0) +
                                               " ¡" + FieldNum(Hp, 6, 1) + "¡" + FieldNum(m.Formwork, 7, 1) + "¡" +
                                               FieldNum(m.Concrete, 7, 1) + "¡"});
}

}  // namespace dralip::quantity
