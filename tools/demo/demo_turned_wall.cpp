// A retaining wall on a turned axis (BuildingSpec::turnedWall): a 30 cm
// wall panel of storey 1 standing on the foundation in front of the
// building, on an axis of its own at 45 degrees (y = x - 6, a second-family
// axis of slope 1) between the first two axes of the first family, so that
// it runs from (0, -6) to (5, -1) in a building of 5 m bays. Its seismic
// shears of cases 9 and 11, turned onto the plan axes, both come out
// negative (the turned X shear of case 9 c·C9 − s·D9 = 0.70711·(−6 − 2), the
// turned Y shear of case 11 c·D11 + s·C11 = 0.70711·(−5 − 2)), which the
// foundation loads table of the geotechnical report answers by turning the
// wall's axes round. Its ends fall 0.25 m and 0.15 m short of the axis
// crossings.
//
// The wall's plan member is appended after the beams of the building and
// its ".SWL" record after the panels (an empty ".SWX" record keeps that file
// in step). Needs a first bay of 5 m and the building's shear walls.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

bool Fits(const DemoBuilding& b) {
    return b.WallCount() >= 1 && b.spec.baysX >= 1 && b.spec.spanX == 5.0 && b.beamsPerStorey + 1 < b.beamDivisor;
}

// The load cases of the wall's foot (t, t·m): the axial force, the moments
// about its two local axes and the shears along them; cases not named are 0.
struct WallCase {
    int n;
    float axial, momentX, momentY, shearX, shearY;
};
constexpr WallCase Cases[] = {
    {1, 60, 2, 0, 0, 0},       // G
    {2, 12, 0, 0, 0, 0},       // Q
    {8, 5, 0, 0, 1, 0},        // S
    {9, 8, -20, 4, -6, 2},     // Edx
    {11, -4, 6, -16, -2, -5},  // Edy
};

}  // namespace

void AddTurnedWall(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    const int axisRow = m.YAxisCount + 1;
    common::AxisEntry& axis = common::Axes.YAxisTable[axisRow];
    axis.Coefficient1 = 1;   // slope
    axis.Coefficient2 = -6;  // y at x = 0, m
    axis.AxisLabel = std::string(1, 'R');
    m.YAxisCount = static_cast<std::int16_t>(axisRow);
    const int row = m.BeamCount + 1;
    model::BeamEntry& e = m.BeamTable[row];
    e = model::BeamEntry{};
    e.Number = b.beamDivisor + b.beamsPerStorey + 1;  // the next number of storey 1
    e.Width = 30;
    e.Depth = 30;
    e.LineAxis = static_cast<std::int16_t>(2000 + axisRow);
    e.StartAxis = 1001;
    e.EndAxis = 1002;
    e.V15 = 1;  // the line of a wall panel
    e.DiaphragmNumber = 1;
    e.DiaphragmCopy = 1;
    m.BeamCount = m.BeamTotal = row;
}

void WriteTurnedWallFiles(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    const int row = model::Model.BeamCount;
    RecordPatch<VM> swl(basePath + ".SWL");
    const int panel = static_cast<int>(swl.Count()) + 1;
    VM w;
    w.Set(VM::BottomStorey, std::int16_t{0});
    w.Set(VM::PlanX, 2.5f);
    w.Set(VM::PlanY, -3.5f);
    for (const WallCase& c : Cases) {
        w.Set(VM::AxialForce, c.n, c.axial);
        w.Set(VM::BottomMomentX, c.n, c.momentX);
        w.Set(VM::BottomMomentY, c.n, c.momentY);
        w.Set(VM::ShearX, c.n, c.shearX);
        w.Set(VM::ShearY, c.n, c.shearY);
    }
    w.Set(VM::PanelLink, static_cast<std::int16_t>(row));
    w.Set(VM::FoundationWallFlag, std::uint8_t{1});
    w.Set(VM::WallDirection, std::int16_t{1});
    w.Set(VM::LiveLoadPermille, std::int16_t{1000});
    w.Set(VM::DiaphragmRow, std::int16_t{1});
    w.Set(VM::Height, static_cast<float>(b.StoreyHeight(1)));
    swl.Append(w);
    swl.Write();
    RecordPatch<model::VerticalRebarRecord> swx(basePath + ".SWX");
    while (static_cast<int>(swx.Count()) < panel) swx.Append(model::VerticalRebarRecord{});
    swx.Write();
    RecordPatch<BR> bea(basePath + ".BEA");
    while (static_cast<int>(bea.Count()) < row) bea.Append(BR{});
    BR r;
    r.Set(BR::StartSupportInner, 0.25f);
    r.Set(BR::EndSupportInner, 0.15f);
    r.Set(BR::DiaphragmRowA, std::int16_t{1});
    r.Set(BR::DiaphragmRowB, std::int16_t{1});
    r.Set(BR::PanelRecord, static_cast<std::int16_t>(panel));
    bea[static_cast<std::size_t>(row)] = r;
    bea.Write();
    // The wall's axis label after the plan's own.
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append("R\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
