// A balcony slab (BuildingSpec::cantileverSlab): on the first storey a slab
// of the first bay along X that cantilevers 1.5 m beyond the building's
// last Y axis, on an axis of its own. Its back edge sits on the framed edge
// beam (offset by half the beam's width) and continues into the slab behind
// it; its other three edges have neither a beam nor a neighbour.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr double Reach = 1.5;  // m beyond the last Y axis

}  // namespace

void AddCantileverSlab(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int ny = b.spec.baysY, n = m.FloorCount + 1;
    if (n > decltype(m.FloorTable)::Upper || ny + 2 > decltype(common::Axes.YAxisTable)::Upper) return;
    common::AxisEntry& axis = common::Axes.YAxisTable[ny + 2];
    axis = common::Axes.YAxisTable[ny + 1];
    axis.Coefficient2 = static_cast<float>(ny * b.spec.spanY + Reach);
    axis.AxisLabel += "'";
    m.YAxisCount = static_cast<int16_t>(ny + 2);
    model::FloorEntry& f = m.FloorTable[n];
    f = m.FloorTable[b.FloorIndex(1, 0, ny - 1)];
    f.Number = b.slabDivisor + b.floorsPerStorey + 1;
    f.V11 = static_cast<int16_t>(2001 + ny);
    f.V12 = static_cast<int16_t>(2002 + ny);
    m.FloorCount = n;
}

void WriteCantileverSlabFiles(const DemoBuilding& b, const std::string& basePath) {
    using R = model::SlabResultRecord;
    RecordPatch<R> flo(basePath + ".FLO");
    R r;
    const int ny = b.spec.baysY;
    const int edge = b.XBeam(1, 0, ny);
    r.Set(R::EdgeSupportMember(3), edge);
    r.Set(R::EdgeNeighbourSlab(3), static_cast<std::int16_t>(b.FloorIndex(1, 0, ny - 1)));
    r.Set(R::EdgeValue(3), static_cast<float>(b.beams[static_cast<std::size_t>(edge)].width / 200.0));
    r.Set(R::SpanX, static_cast<float>(b.spec.spanX));
    r.Set(R::SpanY, static_cast<float>(Reach));
    r.Set(R::FloorByteValue, std::int16_t{1});
    flo.Append(r);
    flo.Write();
    RecordPatch<model::SlabDesignRecord> dmx(basePath + ".DMX");
    if (dmx.Count() + 1 == flo.Count()) {
        dmx.Append(model::SlabDesignRecord{});
        dmx.Write();
    }
}

}  // namespace demo
