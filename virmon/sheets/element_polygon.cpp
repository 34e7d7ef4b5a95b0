/*
 * Copies the points tagged with an element's number, in list order, into the shared work polygon
 * and closes it by repeating the first point.
 */
#include "virmon/sheets/element_polygon.h"

#include "common/geometry/work_polygon.h"
#include "virmon/project/project_model.h"

namespace virmon {

void LoadElementPolygon(std::int32_t number) {
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;
    if (number < 100) return;
    const auto& list = Model.PolygonPointList;
    constexpr long last = decltype(Model.PolygonPointList)::Upper;
    for (long i = 1;; ++i) {
        if (list[i].Tag == number) {
            ++w.WorkPolygonCount;
            w.WorkPolygonX[w.WorkPolygonCount] = list[i].X;
            w.WorkPolygonY[w.WorkPolygonCount] = list[i].Y;
        }
        // A single untagged entry is passed over; two in a row, or the table's end, stop the
        // search.
        if (i + 1 > last || (list[i + 1].Tag == 0 && list[i].Tag == 0)) break;
    }
    ++w.WorkPolygonCount;
    w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
    w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
}

}  // namespace virmon
