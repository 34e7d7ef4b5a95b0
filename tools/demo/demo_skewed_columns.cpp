// Skewed columns of each section shape (BuildingSpec::skewedColumns): the
// top storey's first column, a rectangle on a node of its own, and the
// circular and the polygon column of the polygon-columns variant, each on a
// node turned by SkewedColumnAngle. The rectangle's node is a copy of the
// column's node, so the columns below it stay straight.

#include "tools/demo/demo_skewed_columns.h"

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

SkewedColumns SkewedColumnsOf(const DemoBuilding& b) {
    SkewedColumns s;
    if (!b.spec.skewedColumns || !b.spec.polygonColumns || !PolygonColumnsFit(b)) return s;
    const int top = b.spec.storeys;
    for (int k = 1; k <= b.ColumnCount() - 2; ++k) {
        if (b.columns[static_cast<std::size_t>(k)].storey != top) continue;
        s.rectangular = k;
        break;
    }
    s.circular = b.ColumnCount() - 1;
    s.polygon = b.ColumnCount();
    return s;
}

void SkewColumnNodes(const DemoBuilding& b) {
    const SkewedColumns s = SkewedColumnsOf(b);
    if (s.rectangular == 0) return;
    model::ProjectModel& m = Model;
    const auto turn = [&](int column) {
        const int node = model::MemberInStorey(m.ColumnTable[column].Number, b.columnDivisor);
        m.NodeTable[node].Angle = static_cast<float>(SkewedColumnAngle);
    };
    // The rectangle on a node of its own, at its column's place.
    const int node = NewColumnNode(b, s.rectangular, 1);
    m.ColumnTable[s.rectangular].Number = b.spec.storeys * b.columnDivisor + node;
    turn(s.rectangular);
    turn(s.circular);
    turn(s.polygon);
}

void WriteSkewedColumnResults(const DemoBuilding& b, const std::string& basePath) {
    const SkewedColumns s = SkewedColumnsOf(b);
    if (s.rectangular == 0) return;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> columns(basePath + ".COL");
    const double t = SkewedColumnAngle * 3.14159265358979 / 180;
    const double facing = SkewedColumnSeismicMoment * std::cos(t), across = SkewedColumnSeismicMoment * std::sin(t);
    const double h = b.StoreyHeight(b.spec.storeys);
    for (const int c : {s.rectangular, s.circular, s.polygon}) {
        if (c < 1 || static_cast<std::size_t>(c) > columns.Count()) continue;
        VM& r = columns[static_cast<std::size_t>(c)];
        // Cases 9 and 10 the X earthquake, 11 and 12 the Y earthquake; the
        // two ends bent the opposite ways.
        for (int k = 9; k <= 12; ++k) {
            const bool x = k <= 10;
            const double mx = x ? facing : across, my = x ? across : facing;
            r.Set(VM::TopMomentX, k, static_cast<float>(-mx));
            r.Set(VM::BottomMomentX, k, static_cast<float>(mx));
            r.Set(VM::TopMomentY, k, static_cast<float>(-my));
            r.Set(VM::BottomMomentY, k, static_cast<float>(my));
            r.Set(VM::ShearX, k, static_cast<float>(2 * mx / h));
            r.Set(VM::ShearY, k, static_cast<float>(2 * my / h));
        }
    }
    columns.Write();
}

}  // namespace demo
