// A slender wall for the capacity ratio tables of the linear assessment
// (BuildingSpec::linearSlenderWall, with the linear schedules): the wall
// panels of the left Y line above the basement stop 2 m along their bay, at
// an axis of their own (y = 2 m, labelled "W"), so that their stack (storeys
// 2 and 3, 6 m above the basement level) is three times as high as it is
// long. Their far end has no column; the corner column stays at the near
// end. The stack stands on the basement wall without continuing it (the
// basement wall keeps the whole bay), so the stack's length is its own.
// The upper panel of the stack has a window (a wall opening of the opening
// table), which takes its area off the panel's section.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using VR = model::VerticalRebarRecord;

constexpr double SlenderWallLength = 2.0;  // m
constexpr char SlenderWallAxisLabel = 'W';
// The upper panel's window (cm): offset from the first axis, width, sill
// height and height.
constexpr std::int16_t WindowOffset = 70, WindowWidth = 60, WindowSill = 90, WindowHeight = 120;

// The panels of the stack, from the lowest up; none when the demo has no Y
// wall above a basement.
std::vector<int> SlenderStack(const DemoBuilding& b) {
    std::vector<int> stack;
    for (int t = 1; t <= b.WallCount(); ++t) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        if (w.alongX || w.basement || w.below == 0 || !b.walls[static_cast<std::size_t>(w.below)].basement) continue;
        if (w.length <= SlenderWallLength) return {};
        for (int p = t; p != 0; p = b.walls[static_cast<std::size_t>(p)].above) stack.push_back(p);
        return stack;
    }
    return stack;
}

}  // namespace

void ShortenSlenderWallStack(const DemoBuilding& b) {
    const std::vector<int> stack = SlenderStack(b);
    model::ProjectModel& m = model::Model;
    if (stack.empty() || !decltype(common::Axes.YAxisTable)::InRange(m.YAxisCount + 1)) return;
    const Beam& first = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(stack.front())].beam)];
    const int row = m.YAxisCount + 1;
    common::AxisEntry& axis = common::Axes.YAxisTable[row];
    axis.Coefficient1 = 0;
    axis.Coefficient2 = static_cast<float>(common::Axes.YAxisTable[first.startAxis - 2000].Coefficient2 + SlenderWallLength);
    axis.AxisLabel = std::string(1, SlenderWallAxisLabel);
    m.YAxisCount = static_cast<std::int16_t>(row);
    for (const int t : stack) m.BeamTable[b.walls[static_cast<std::size_t>(t)].beam].EndAxis = static_cast<std::int16_t>(2000 + row);
    if (stack.size() < 2) return;
    int free = 1;
    while (free <= decltype(m.OpeningTable)::UBound() && m.OpeningTable[free].V1 != 0) ++free;
    if (free > decltype(m.OpeningTable)::UBound() - 1) return;
    model::OpeningEntry& window = m.OpeningTable[free];
    window.V1 = static_cast<std::int16_t>(b.walls[static_cast<std::size_t>(stack[1])].beam);
    window.V2 = 2;
    window.V3 = WindowOffset;
    window.V4 = WindowWidth;
    window.V5 = WindowSill;
    window.V6 = WindowHeight;
}

void WriteSlenderWallFiles(const DemoBuilding& b, const std::string& basePath) {
    const std::vector<int> stack = SlenderStack(b);
    if (stack.empty()) return;
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        for (const int t : stack) {
            const std::size_t e = static_cast<std::size_t>(b.walls[static_cast<std::size_t>(t)].beam);
            if (e > beams.Count()) return;
            beams[e].Set(BR::EndColumn, std::int16_t{0});
        }
        beams.Write();
    }
    {
        RecordPatch<VM> panels(basePath + ".SWL");
        const std::size_t basement = static_cast<std::size_t>(b.walls[static_cast<std::size_t>(stack.front())].below);
        if (basement > panels.Count()) return;
        panels[basement].Set(VM::MemberAbove, std::int16_t{0});
        panels[static_cast<std::size_t>(stack.front())].Set(VM::MemberBelow, std::int16_t{0});
        // Each panel's plan position: the middle of its shortened length.
        for (const int t : stack) {
            VM& r = panels[static_cast<std::size_t>(t)];
            const Beam& e = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(t)].beam)];
            r.Set(VM::PlanY, static_cast<float>(b.nodes[static_cast<std::size_t>(e.startNode)].y + SlenderWallLength / 2));
        }
        panels.Write();
    }
    {
        // The web bars at 20 cm between the two 40 cm end zones of the shorter panel.
        RecordPatch<VR> bars(basePath + ".SWX");
        for (const int t : stack)
            if (static_cast<std::size_t>(t) <= bars.Count())
                bars[static_cast<std::size_t>(t)].Set(VR::WebBarCount, static_cast<int>((SlenderWallLength * 100 - 2 * 40) / 20) + 1);
        bars.Write();
    }
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append(1, SlenderWallAxisLabel).append("\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
