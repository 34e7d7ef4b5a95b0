// The frame lines of a finite-element run that the joint map places
// (BuildingSpec::feaFrameLines, with polygonColumns and polygonWall, and
// infillWallAnalysis): the polygon wall of the top storey stands on a plan
// node of its own, so its ".COL" record's foot is a frame joint of that node,
// numbered after the frame's own joints; its head and the walls' wall-effect
// members keep what their writers gave them.

#include "tools/demo/demo_fea_frame_lines.h"

#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

int PolygonWallFootJoint(const DemoBuilding& b) { return b.JointId(b.spec.storeys, b.nodesPerStorey) + 1; }

void WriteFeaFrameLineJoints(const DemoBuilding& b, const std::string& basePath) {
    if (!PolygonColumnsFit(b) || !b.spec.polygonWall) return;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(basePath + ".COL");
    const auto poly = static_cast<std::size_t>(b.ColumnCount());
    if (poly < 1 || poly > col.Count()) return;
    col[poly].Set(VM::BottomJoint, static_cast<std::int16_t>(PolygonWallFootJoint(b)));
    col.Write();
}

}  // namespace demo
