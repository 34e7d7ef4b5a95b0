// The frame lines of a finite-element run that the joint map places
// (BuildingSpec::feaFrameLines, with polygonColumns and polygonWall, and
// infillWallAnalysis): the polygon wall of the top storey stands on a plan
// node of its own, so its ".COL" record's foot is a frame joint of that node,
// numbered after the frame's own joints; its head and the walls' wall-effect
// members keep what their writers gave them. Three shear-wall panels take the
// ends a panel may have: the storey-2 panel on the front X line names its
// own end columns, the storey-1 columns under its beam's ends; the beam of
// the storey-3 panel on the left Y line rests at its far end on no column
// (as a beam carried by another beam there would), and the beam of the
// storey-3 panel on the front X line at its start.

#include "tools/demo/demo_fea_frame_lines.h"

#include <utility>

#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

int PolygonWallFootJoint(const DemoBuilding& b) { return b.JointId(b.spec.storeys, b.nodesPerStorey) + 1; }

namespace {

// The shear-wall panel of a storey on the front X line (alongX) or on the
// left Y line; 0 when the building has none.
int PanelOf(const DemoBuilding& b, int storey, bool alongX) {
    for (int t = 1; t <= b.WallCount(); ++t)
        if (b.walls[static_cast<std::size_t>(t)].storey == storey && b.walls[static_cast<std::size_t>(t)].alongX == alongX) return t;
    return 0;
}

void WritePanelEnds(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    const int named = PanelOf(b, 2, true);
    if (named >= 1) {
        RecordPatch<VM> panels(basePath + ".SWL");
        const Beam& e = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(named)].beam)];
        if (static_cast<std::size_t>(named) <= panels.Count()) {
            panels[static_cast<std::size_t>(named)].Set(VM::PanelLowerColumnA, static_cast<std::int16_t>(b.ColumnIndex(1, e.startNode)));
            panels[static_cast<std::size_t>(named)].Set(VM::PanelLowerColumnB, static_cast<std::int16_t>(b.ColumnIndex(1, e.endNode)));
            panels.Write();
        }
    }
    // The storey-3 panels' beams: the Y line's rests on no column at its far
    // end, the X line's at its start.
    RecordPatch<BR> beams(basePath + ".BEA");
    bool patched = false;
    for (const auto& [open, atStart] : {std::pair{PanelOf(b, 3, false), false}, std::pair{PanelOf(b, 3, true), true}}) {
        if (open < 1) continue;
        const auto beam = static_cast<std::size_t>(b.walls[static_cast<std::size_t>(open)].beam);
        if (beam > beams.Count()) continue;
        beams[beam].Set(atStart ? BR::StartColumn : BR::EndColumn, std::int16_t{0});
        patched = true;
    }
    if (patched) beams.Write();
}

}  // namespace

void WriteFeaFrameLineJoints(const DemoBuilding& b, const std::string& basePath) {
    WritePanelEnds(b, basePath);
    if (!PolygonColumnsFit(b) || !b.spec.polygonWall) return;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(basePath + ".COL");
    const auto poly = static_cast<std::size_t>(b.ColumnCount());
    if (poly < 1 || poly > col.Count()) return;
    col[poly].Set(VM::BottomJoint, static_cast<std::int16_t>(PolygonWallFootJoint(b)));
    col.Write();
}

}  // namespace demo
