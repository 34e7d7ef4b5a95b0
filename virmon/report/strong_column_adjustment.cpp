/*
 * Raises or clears the strong-column design moments of columns, working on copies in memory
 * between one read and one write of the records. ApplyStrongColumnAction drives it: it reads the
 * columns, builds the storeys from the check's sums, runs one of three rules, writes moments and
 * redesign marks back and sets the marker. Storey vectors are indexed by diaphragm row with
 * element 0 as a filler, while column vectors are 0-based against 1-based records. The rules
 * themselves touch no files.
 */
#include "virmon/report/strong_column_adjustment.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/joint_checks_services.h"

namespace virmon {

namespace {

// A zero total gives share 0, which reads as a failing storey in ApplyStrongColumnToAllColumns;
// the share rule tests the total again before it divides.
double Share(double vs, double vk) { return vk != 0 ? vs / vk : 0.0; }

// Largest key first, by exchange over all pairs of positions: the later
// entry moves up when its key is larger. Equal keys keep the order the
// swaps leave them in.
void SortByKey(std::vector<std::int32_t>& order, const std::vector<double>& key) {
    // Only the positions in order move; key stays indexed by column. Keys {2, 5, 3} turn the order
    // {0, 1, 2} into {1, 0, 2} and then {1, 2, 0}.
    const auto k = [&](std::size_t p) { return key[static_cast<std::size_t>(order[p])]; };
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (k(j) > k(i)) std::swap(order[i], order[j]);
}

}  // namespace

StoreyRatios StrongColumnStoreyShares(const std::vector<StrongColumnStorey>& storeys) {
    StoreyRatios r;
    // Starting at 1.0 makes element 0 and the basement storeys count as satisfied, so neither rule
    // picks their columns.
    r.X.assign(storeys.size(), 1.0);
    r.Y.assign(storeys.size(), 1.0);
    for (std::size_t i = 1; i < storeys.size(); ++i) {
        if (storeys[i].Basement) continue;
        r.X[i] = Share(storeys[i].Vsx, storeys[i].Vkx);
        r.Y[i] = Share(storeys[i].Vsy, storeys[i].Vky);
    }
    return r;
}

std::int32_t ApplyStrongColumnToAllColumns(std::vector<StrongColumnColumn>& columns,
                                           const std::vector<StrongColumnStorey>& storeys) {
    const StoreyRatios r = StrongColumnStoreyShares(storeys);
    std::int32_t n = 0;
    for (StrongColumnColumn& c : columns) {
        // A negative storey becomes a huge unsigned value, so the single upper bound test below
        // rejects it as well.
        const std::size_t s = static_cast<std::size_t>(c.Storey);
        // One direction below full share is enough: with shares 1.0 in X and 0.9 in Y the column
        // still takes both required moments.
        if (s >= r.X.size() || (r.X[s] >= 1.0 && r.Y[s] >= 1.0)) continue;
        c.RedesignMark = (c.RequiredX > 0 || c.RequiredY > 0) ? 1 : 0;
        c.DesignX = c.RequiredX;
        c.DesignY = c.RequiredY;
        ++n;
    }
    return n;
}

std::int32_t ApplyStrongColumnShareRule(std::vector<StrongColumnColumn>& columns,
                                        const std::vector<StrongColumnStorey>& storeys,
                                        std::vector<std::int32_t>* orderX) {
    const StoreyRatios r = StrongColumnStoreyShares(storeys);
    // Running sums, raised as columns are adjusted; the shares in r stay as they were at the start
    // and only decide which storeys take part.
    std::vector<double> vsX(storeys.size()), vsY(storeys.size());
    for (std::size_t i = 0; i < storeys.size(); ++i) {
        vsX[i] = storeys[i].Vsx;
        vsY[i] = storeys[i].Vsy;
    }
    const std::size_t n = columns.size();
    std::vector<double> shearX(n, 0), shearY(n, 0), keyX(n, 0), keyY(n, 0);
    std::vector<std::int32_t> oX(n), oY(n);
    for (std::size_t c = 0; c < n; ++c) {
        oX[c] = oY[c] = static_cast<std::int32_t>(c);
        StrongColumnColumn& col = columns[c];
        // Cleared ahead of the storey test, so after this rule a mark stands only on columns
        // changed by this run.
        col.RedesignMark = 0;
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.X.size() || !(r.X[s] < 0.7 || r.Y[s] < 0.7)) continue;
        // The column's shears are turned from its local axes by its angle, in radians. At 0
        // degrees shX is V1 and shY is V4; at 90 degrees they are V3 and -V2.
        const double t = col.Rotated ? col.AngleDeg / (180 / 3.14159265358979) : 0.0;
        const double shX = col.V3 * std::sin(t) + col.V1 * std::cos(t);
        const double shY = -col.V2 * std::sin(t) + col.V4 * std::cos(t);
        if (col.RequiredX > 0 && col.DesignX == 0) {
            shearX[c] = shX;
            const double missing = col.RequiredX - col.CapacityX;
            // The key is the shear gained per unit of missing moment: shear 80 with 20 missing
            // gives 4 and goes ahead of shear 100 with 50 missing, which gives 2. A column with
            // nothing missing keeps key 0 and sorts behind the positive keys.
            if (missing > 0) keyX[c] = std::fabs(shX / missing);
        }
        if (col.RequiredY > 0 && col.DesignY == 0) {
            shearY[c] = shY;
            const double missing = col.RequiredY - col.CapacityY;
            if (missing > 0) keyY[c] = std::fabs(shY / missing);
        }
    }
    SortByKey(oX, keyX);
    SortByKey(oY, keyY);
    if (orderX) *orderX = oX;
    std::int32_t changed = 0;
    // A storey without column shear has no share to reach: its columns are left.
    for (const std::int32_t c : oX) {
        StrongColumnColumn& col = columns[static_cast<std::size_t>(c)];
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.X.size() || storeys[s].Vkx == 0) continue;
        // The share is tested again with the running sum before each column. With Vs 50, Vk 100
        // and shears 15, 10 and 10 the share goes 0.50, 0.65, 0.75, and the third column is left
        // alone. The loop can't stop there, because the order mixes columns of different storeys.
        if (col.DesignX == 0 && r.X[s] < 0.7 && col.RequiredX > 0 && vsX[s] / storeys[s].Vkx < 0.7) {
            vsX[s] += shearX[static_cast<std::size_t>(c)];
            col.RedesignMark = 1;
            col.DesignX = col.RequiredX;
            ++changed;
        }
    }
    // The Y pass has its own order and sums, so a column may take one moment, both or none.
    for (const std::int32_t c : oY) {
        StrongColumnColumn& col = columns[static_cast<std::size_t>(c)];
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.Y.size() || storeys[s].Vky == 0) continue;
        if (col.DesignY == 0 && r.Y[s] < 0.7 && col.RequiredY > 0 && vsY[s] / storeys[s].Vky < 0.7) {
            vsY[s] += shearY[static_cast<std::size_t>(c)];
            col.RedesignMark = 1;
            col.DesignY = col.RequiredY;
            ++changed;
        }
    }
    return changed;
}

void CancelStrongColumnAdjustment(std::vector<StrongColumnColumn>& columns) {
    for (StrongColumnColumn& c : columns) {
        // The mark is derived from the design moments, so it has to be set before they are
        // cleared.
        c.RedesignMark = (c.DesignX > 0 || c.DesignY > 0) ? 1 : 0;
        c.DesignX = c.DesignY = 0;
    }
}

namespace {

using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

// Columns with both records on their files: every column, the polygon
// columns appended after the plain ones too (the strong-column check gives
// them required moments and their design takes the adjusted ones).
std::int32_t RecordColumnCount() {
    // Zero is the signal for nothing to do: reading then yields an empty list, and writing and the
    // marker routines do nothing.
    if (!rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::VerticalRebarFileNo)) return 0;
    const long long records = rt::LOF(model::VerticalRebarFileNo) / model::VerticalRebarRecordLength;
    const std::int32_t columns = std::max(model::Model.ColumnTotal, model::Model.ColumnCount);
    // The file length limits the count too, so no record past the last complete one is read; 10
    // columns with 8 records written give 8.
    return static_cast<std::int32_t>(std::min<long long>(std::min(columns, 15000), records));
}

}  // namespace

std::vector<StrongColumnStorey> StrongColumnStoreysOf(const StrongColumnSums& sums) {
    // One element more than the diaphragm count, for the unused index 0; a negative count leaves
    // just that element.
    std::vector<StrongColumnStorey> storeys(static_cast<std::size_t>(std::max(sums.DiaphragmCount, 0)) + 1);
    // The storeys the strong-column check leaves out: up to the lower level.
    const float basement = model::LowerBasementLevel();
    for (std::size_t d = 1; d < storeys.size(); ++d) {
        StrongColumnStorey& s = storeys[d];
        // Each sum array may be shorter than the diaphragm count; a storey beyond its end keeps 0.
        if (d < sums.Vsx.size()) s.Vsx = sums.Vsx[d];
        if (d < sums.Vkx.size()) s.Vkx = sums.Vkx[d];
        if (d < sums.Vsy.size()) s.Vsy = sums.Vsy[d];
        if (d < sums.Vky.size()) s.Vky = sums.Vky[d];
        const int row = static_cast<int>(d);
        // Both levels are compared in single precision, so rounding beyond it can't push a row at
        // the basement level above it.
        s.Basement = model::SeismicResults.DiaphragmLevel.InRange(row) &&
                     static_cast<float>(model::SeismicResults.DiaphragmLevel[row]) <= basement;
    }
    return storeys;
}

std::vector<StrongColumnColumn> ReadStrongColumnColumns() {
    const std::int32_t n = RecordColumnCount();
    std::vector<StrongColumnColumn> columns(static_cast<std::size_t>(n));
    VerticalMemberRecord col;
    VerticalRebarRecord rebar;
    const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    for (std::int32_t c = 1; c <= n; ++c) {
        rt::Get(model::ColumnFileNo, c, col);
        rt::Get(model::VerticalRebarFileNo, c, rebar);
        StrongColumnColumn& k = columns[static_cast<std::size_t>(c - 1)];
        k.Storey = col.Get(VerticalMemberRecord::DiaphragmRow);
        k.RequiredX = col.Get(VerticalMemberRecord::RequiredStrongColumnMomentX);
        k.RequiredY = col.Get(VerticalMemberRecord::RequiredStrongColumnMomentY);
        k.DesignX = rebar.Get(VerticalRebarRecord::StrongColumnMomentX);
        k.DesignY = rebar.Get(VerticalRebarRecord::StrongColumnMomentY);
        // The earthquake shears along the two local axes: X and Y earthquake.
        k.V1 = col.Get(VerticalMemberRecord::ShearX, 9);
        k.V2 = col.Get(VerticalMemberRecord::ShearX, 11);
        k.V3 = col.Get(VerticalMemberRecord::ShearY, 9);
        k.V4 = col.Get(VerticalMemberRecord::ShearY, 11);
        const std::int32_t number = model::Model.ColumnTable[c].Number;
        // This is the remainder of the division: number 203 with divisor 100 gives 203 - 2 * 100 =
        // node 3. The fallback of 100 above keeps the divisor from being zero.
        const std::int32_t node = number - number / divisor * divisor;
        if (model::Model.NodeTable.InRange(node) && model::Model.NodeTable[node].Angle != 0) {
            k.Rotated = true;
            k.AngleDeg = model::Model.NodeTable[node].Angle;
        }
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
        JointColumnCapacities(c, x1, x2, y1, y2, rx, ry, 0);
        k.CapacityX = std::max(x1, x2);
        k.CapacityY = std::max(y1, y2);
        k.RedesignMark = DesignRuns.ColumnRedesignMark.InRange(c) ? DesignRuns.ColumnRedesignMark[c] : 0;
    }
    return columns;
}

void WriteStrongColumnColumns(const std::vector<StrongColumnColumn>& columns) {
    const std::int32_t n = std::min(RecordColumnCount(), static_cast<std::int32_t>(columns.size()));
    VerticalRebarRecord rebar;
    for (std::int32_t c = 1; c <= n; ++c) {
        const StrongColumnColumn& k = columns[static_cast<std::size_t>(c - 1)];
        // The record is read again just before it is changed, so its other fields, the adjustment
        // marker among them, survive the write.
        rt::Get(model::VerticalRebarFileNo, c, rebar);
        rebar.Set(VerticalRebarRecord::StrongColumnMomentX, k.DesignX);
        rebar.Set(VerticalRebarRecord::StrongColumnMomentY, k.DesignY);
        rt::Put(model::VerticalRebarFileNo, c, rebar);
        if (DesignRuns.ColumnRedesignMark.InRange(c)) DesignRuns.ColumnRedesignMark[c] = k.RedesignMark;
    }
}

// The marker sits in the record of column RecordColumnCount(), so reading and setting it agree
// only while that count stays the same.
std::int32_t StrongColumnAdjustmentMarker() {
    const std::int32_t n = RecordColumnCount();
    if (n < 1) return 0;
    VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, n, r);
    return r.Get(VerticalRebarRecord::BuildingValue);
}

void SetStrongColumnAdjustmentMarker(std::int32_t marker) {
    const std::int32_t n = RecordColumnCount();
    if (n < 1) return;
    VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, n, r);
    r.Set(VerticalRebarRecord::BuildingValue, marker);
    rt::Put(model::VerticalRebarFileNo, n, r);
}

std::int32_t ApplyStrongColumnAction(int action, const StrongColumnSums& sums) {
    if (RecordColumnCount() < 1 || action < 1 || action > 3) return 0;
    std::vector<StrongColumnColumn> columns = ReadStrongColumnColumns();
    const std::vector<StrongColumnStorey> storeys = StrongColumnStoreysOf(sums);
    std::int32_t changed = 0;
    if (action == 3) {
        // Marker and moments share the last column's record. Each routine reads it afresh before
        // writing, so neither undoes the other.
        SetStrongColumnAdjustmentMarker(0);
        CancelStrongColumnAdjustment(columns);
        for (const StrongColumnColumn& c : columns) changed += c.RedesignMark;
    } else {
        changed = action == 1 ? ApplyStrongColumnToAllColumns(columns, storeys)
                              : ApplyStrongColumnShareRule(columns, storeys);
    }
    WriteStrongColumnColumns(columns);
    // Set after the moments are on file, so the marker doesn't announce an adjustment before it
    // has been written.
    if (action != 3) SetStrongColumnAdjustmentMarker(1);
    return changed;
}

}  // namespace virmon
