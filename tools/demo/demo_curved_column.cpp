// A column with arched long sides, on request (BuildingSpec::curvedColumn),
// for the column editor's section picture: the first-storey column of plan
// position 3 becomes 30 x 60 cm, its plan position's long sides arching
// 6 cm through the corners (the eleventh and twelfth values of its
// "/Column axis data/" line); ".SMX" gives it three bars of 16 mm on each
// short face and two web bars of 14 mm on each long face, ties of 8 mm.
// The columns above stay square, so their outlines stay plain rectangles.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;
using VR = model::VerticalRebarRecord;

namespace {

constexpr int CurvedNode = 3;
constexpr int CurvedWidth = 30, CurvedDepth = 60;
constexpr float CurvedArcHeight = 6;

bool CurvedFits(const DemoBuilding& b) { return b.nodesPerStorey >= CurvedNode; }
int CurvedColumn(const DemoBuilding& b) { return b.ColumnIndex(1, CurvedNode); }

}  // namespace

void AddCurvedColumn(const DemoBuilding& b) {
    if (!CurvedFits(b)) return;
    const int node = b.columns[static_cast<std::size_t>(CurvedColumn(b))].node;
    Model.NodeTable[node].V11 = CurvedArcHeight;
    Model.NodeTable[node].V12 = 1;
    model::ColumnEntry& c = Model.ColumnTable[CurvedColumn(b)];
    c.SizeX = CurvedWidth;
    c.SizeY = CurvedDepth;
}

void WriteCurvedColumnResults(const DemoBuilding& b, const std::string& base) {
    if (!CurvedFits(b)) return;
    RecordPatch<VR> smx(base + ".SMX");
    if (static_cast<std::size_t>(CurvedColumn(b)) > smx.Count()) return;
    VR& r = smx[static_cast<std::size_t>(CurvedColumn(b))];
    r.Set(VR::MainBarCount, std::int16_t{3});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{2});
    r.Set(VR::WebBarCode, std::int16_t{14});
    r.Set(VR::TieDiameter, std::int16_t{8});
    smx.Write();
}

}  // namespace demo
