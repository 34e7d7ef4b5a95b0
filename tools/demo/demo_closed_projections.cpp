// A closed projection on the top storey (BuildingSpec::closedProjections):
// two cantilever beams reach 1.5 m out from the second and third columns of
// the front line, and an edge beam carrying a 2.7 m wall joins their free
// ends on an axis of its own in front of the building. The cantilevers are
// appended to the beam list after the storey's own beams (the top storey's
// are the last, so the storey order holds); the first is 20 cm wide, so that
// its column's connection is unconfined (20 / 30 < 0.75), the second 25 cm.
// Needs two bays in X; a smaller plan gets nothing.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr double Reach = 1.5;  // m, in front of the front line

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 2; }

// The projection's axis: a second-family axis after the plan's own.
int FrontAxis(const DemoBuilding& b) { return 2001 + b.spec.baysY + 1; }

// The beam rows: the two cantilevers and the edge beam, after the last beam.
int FirstRow(const DemoBuilding& b) { return b.BeamCount() + 1; }

int TopColumn(const DemoBuilding& b, int i) { return b.ColumnIndex(b.spec.storeys, b.NodeIndex(i, 0)); }

}  // namespace

void AddClosedProjection(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    const int axisRow = b.spec.baysY + 2;
    common::Axes.YAxisTable[axisRow].Coefficient2 = static_cast<float>(-Reach);
    common::Axes.YAxisTable[axisRow].AxisLabel = std::string(1, 'K');
    m.YAxisCount = static_cast<std::int16_t>(axisRow);
    const int storey = b.spec.storeys, first = FirstRow(b);
    const auto add = [&](int row, int width, int line, int start, int end) {
        model::BeamEntry& e = m.BeamTable[row];
        e = model::BeamEntry{};
        e.Number = storey * b.beamDivisor + b.beamsPerStorey + (row - first + 1);
        e.Width = static_cast<std::int16_t>(width);
        e.Depth = 50;
        e.LineAxis = static_cast<std::int16_t>(line);
        e.StartAxis = static_cast<std::int16_t>(start);
        e.EndAxis = static_cast<std::int16_t>(end);
        e.DiaphragmNumber = 1;
        e.DiaphragmCopy = 1;
        return &e;
    };
    // The cantilevers run from the free end on the projection's axis to the front line.
    add(first, 20, 1002, FrontAxis(b), 2001);
    add(first + 1, 25, 1003, FrontAxis(b), 2001);
    model::BeamEntry* edge = add(first + 2, 25, FrontAxis(b), 1002, 1003);
    edge->V4 = 150;     // wall weight, 1.5 t/m
    edge->V17 = 20;     // wall thickness, cm
    edge->V18 = 10270;  // wall kind 1, 2.7 m high
    m.BeamCount = m.BeamTotal = first + 2;
}

void WriteClosedProjectionFiles(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    using BR = model::BeamRecord;
    RecordPatch<BR> bea(basePath + ".BEA");
    const int first = FirstRow(b);
    while (static_cast<int>(bea.Count()) < first - 1) bea.Append(BR{});
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    for (int k = 0; k < 2; ++k) {
        // Free at its start (end code 3), on the column of the front line at its end.
        const int i = k + 1;
        const int column = TopColumn(b, i);
        const double half = b.columns[static_cast<std::size_t>(column)].size / 200.0;
        BR r;
        r.Set(BR::EndCondition, i16(3));
        r.Set(BR::StartCrossBeam1, i16(first + 2));
        r.Set(BR::EndColumn, i16(column));
        r.Set(BR::EndNode, i16(b.JointId(b.spec.storeys, b.NodeIndex(i, 0))));
        r.Set(BR::EndSupportInner, static_cast<float>(half));
        r.Set(BR::EndSupportOuter, static_cast<float>(half));
        // The wall's load hangs at the tip: a downward shear, a hogging moment at the column.
        const float wall = 1.5f * static_cast<float>(b.spec.spanX) / 2, g = 0.35f * static_cast<float>(Reach);
        r.Set(BR::LeftShear, 1, -wall);
        r.Set(BR::RightShear, 1, -(wall + g));
        r.Set(BR::RightMoment, 1, -(wall * static_cast<float>(Reach) + g * static_cast<float>(Reach) / 2));
        r.Set(BR::DiaphragmRowA, i16(b.spec.storeys));
        r.Set(BR::DiaphragmRowB, i16(b.spec.storeys));
        bea.Append(r);
    }
    // The edge beam: no columns, the two cantilevers at its ends, no slab.
    BR edge;
    edge.Set(BR::StartCrossBeam1, i16(first));
    edge.Set(BR::EndCrossBeam1, i16(first + 1));
    edge.Set(BR::DiaphragmRowA, i16(b.spec.storeys));
    edge.Set(BR::DiaphragmRowB, i16(b.spec.storeys));
    bea.Append(edge);
    bea.Write();
    // The projection axis's label after the plan's own.
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append("K\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
