/*
 * Loads a member's bar lines from the ".PMX" records that PmxRecordsOf lists for it, and sums the
 * edges of the shared work polygon into an area and a centroid. The two functions share no state.
 */
#include "model/results/column_bar_lines.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

std::vector<StoredBarLine> ReadStoredBarLines(std::int32_t member) {
    std::vector<StoredBarLine> lines;
    if (member < 1 || !rt::Files.IsOpen(PmxFileNo)) return lines;
    const std::vector<std::int32_t>& records = PmxRecordsOf(member);
    lines.reserve(std::min<std::size_t>(records.size(), MaxStoredBarLines));
    PmxRecord r;
    for (const std::int32_t k : records) {
        // Lines past the table's last are passed over without notice.
        if (lines.size() >= MaxStoredBarLines) continue;
        rt::Get(PmxFileNo, k, r);
        StoredBarLine l;
        const std::int32_t code = r.Get(PmxRecord::LineCode);
        // LineCode 3012 splits into Tag 3 and Code 12, while 845 keeps Tag 0 and Code 845.
        l.Tag = code >= 1000 ? code / 1000 : 0;
        l.Code = code - 1000 * l.Tag;
        l.Diameter = r.Get(PmxRecord::Diameter);
        l.Bars = r.Get(PmxRecord::BarCount);
        l.X1 = r.Get(PmxRecord::AX);
        l.Y1 = r.Get(PmxRecord::AY);
        l.X2 = r.Get(PmxRecord::BX);
        l.Y2 = r.Get(PmxRecord::BY);
        l.Record = k;
        lines.push_back(l);
    }
    return lines;
}

OutlineArea WorkPolygonAreaCentre() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    double a = 0, sx = 0, sy = 0;
    // Points count from 1 and the last repeats the first, so the edges end at WorkPolygonCount -
    // 1; a count below 2 leaves the sums at 0.
    for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
        const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
        const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
        const double c = x0 * y1 - x1 * y0;
        a += c / 2;
        sx += c * (x0 + x1) / 6;
        sy += c * (y0 + y1) / 6;
    }
    OutlineArea o;
    o.Area = std::fabs(a);
    o.SignedArea = a;
    // The sums carry the sign of the winding, so dividing by the signed area cancels it.
    if (a != 0) {
        o.CentreX = sx / a;
        o.CentreY = sy / a;
    }
    return o;
}

}  // namespace model
