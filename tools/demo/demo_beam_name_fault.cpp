// A finite-element beam naming fault (BuildingSpec::beamNameFault): a 1.5 m
// cantilever on the top storey runs from an axis of its own in front of the
// building to the corner column, ending where the shear-wall panel of the
// left line begins, and bears that panel's member number, as an analysis
// that names a beam after the panel following it would leave it. It is
// appended after the beams of the building (the top storey's are the last).
// The projection axis in front is the one of the closed projection: 1.5 m
// in front of the front line, added here when that variant is not asked for.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr double Reach = 1.5;  // m, in front of the front line

// The panel of the left line's first bay on the top storey; 0 without walls.
int Panel(const DemoBuilding& b) {
    const int k = b.YBeam(b.spec.storeys, 0, 0);
    return k >= 1 && k <= b.BeamCount() && b.beams[static_cast<std::size_t>(k)].panel != 0 ? k : 0;
}

int FrontAxis(const DemoBuilding& b) { return 2001 + b.spec.baysY + 1; }

// The cantilever's row in the filled model, 0 when none.
int CantileverRow(const DemoBuilding& b) {
    const model::ProjectModel& m = model::Model;
    const int panel = Panel(b);
    if (panel == 0) return 0;
    for (int row = b.BeamCount() + 1; row <= m.BeamCount; ++row) {
        const model::BeamEntry& e = m.BeamTable[row];
        if (e.Number == m.BeamTable[panel].Number && e.StartAxis == FrontAxis(b)) return row;
    }
    return 0;
}

}  // namespace

void AddBeamNameFault(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int panel = Panel(b);
    if (panel == 0 || m.BeamTotal != m.BeamCount || !m.BeamTable.InRange(m.BeamCount + 1)) return;
    const int axisRow = b.spec.baysY + 2;
    if (m.YAxisCount < axisRow) {
        common::Axes.YAxisTable[axisRow].Coefficient2 = static_cast<float>(-Reach);
        common::Axes.YAxisTable[axisRow].AxisLabel = std::string(1, 'K');
        m.YAxisCount = static_cast<std::int16_t>(axisRow);
    }
    const int row = m.BeamCount + 1;
    model::BeamEntry e{};
    e.Number = m.BeamTable[panel].Number;
    e.Width = 25;
    e.Depth = 50;
    e.LineAxis = static_cast<std::int16_t>(m.BeamTable[panel].LineAxis);
    e.StartAxis = static_cast<std::int16_t>(FrontAxis(b));
    e.EndAxis = 2001;
    e.DiaphragmNumber = 1;
    e.DiaphragmCopy = 1;
    m.BeamTable[row] = e;
    m.BeamCount = m.BeamTotal = row;
}

void WriteBeamNameFaultFiles(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    const int row = CantileverRow(b), panel = Panel(b);
    if (row == 0) return;
    RecordPatch<BR> bea(basePath + ".BEA");
    while (static_cast<int>(bea.Count()) < row - 1) bea.Append(BR{});
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    const int N = b.spec.storeys, node = b.NodeIndex(0, 0), column = b.ColumnIndex(N, node);
    const double half = b.columns[static_cast<std::size_t>(column)].size / 200.0;
    BR r;
    // Free at its start (end code 3), on the corner column at its end, and
    // the wall panel after it.
    r.Set(BR::EndCondition, i16(3));
    r.Set(BR::EndColumn, i16(column));
    r.Set(BR::EndNode, i16(b.JointId(N, node)));
    r.Set(BR::NextSpan, i16(panel));
    r.Set(BR::EndSupportInner, static_cast<float>(half));
    r.Set(BR::EndSupportOuter, static_cast<float>(half));
    // Its own weight: a downward shear growing to the column, a hogging moment there.
    const float g = 0.3125f * static_cast<float>(Reach), L = static_cast<float>(Reach);
    r.Set(BR::RightShear, 1, -g);
    r.Set(BR::RightMoment, 1, -g * L / 2);
    r.Set(BR::DiaphragmRowA, i16(N));
    r.Set(BR::DiaphragmRowB, i16(N));
    if (static_cast<int>(bea.Count()) >= row) bea[static_cast<std::size_t>(row)] = r; else bea.Append(r);
    bea.Write();
    // The projection axis's label after the plan's own (the closed projection writes its own).
    if (!b.spec.closedProjections) {
        std::string labels = ReadBytes(basePath + ".AKS");
        labels.append("K\r\n");
        WriteBytes(basePath + ".AKS", labels);
    }
}

}  // namespace demo
