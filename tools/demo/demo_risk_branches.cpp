// Members that take the branches of the risky-building check and of the
// impact/capacity ratio control which the plain demos leave out.
//
// BuildingSpec::riskBranches (with riskyBuilding and polygonColumns): the
// polygon column of the top storey is the jacket of a rectangular column of
// that storey; each names the other as its jacket partner in ".COL". The top
// storey's first wall panel along X has no boundary zone: no end-zone bars
// in ".SWX" and no end columns on its ".BEA" line.
//
// BuildingSpec::ekoBranches: the storey under the top one is the project's
// building top storey (the top storey of the ratio tables is then an upper
// storey), and the first storey above the basement carries sixty times its
// beams' and forty times its columns' seismic end moments and six times its
// wall panels', so that its averages pass the limits 5 and 3.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using VR = model::VerticalRebarRecord;

constexpr float EkoBeamFactor = 60.0f, EkoColumnFactor = 40.0f, EkoPanelFactor = 6.0f;

int EkoStorey(const DemoBuilding& b) { return b.basementStoreys + 1; }

}  // namespace

int JacketedRiskColumn(const DemoBuilding& b) {
    if (!PolygonColumnsFit(b)) return 0;
    const int jacket = b.ColumnCount(), circle = jacket - 1, top = b.spec.storeys;
    // Not at the end of a wall panel, whose capacity takes in its end
    // columns' jackets at their own plan places.
    auto panelEnd = [&b](int k) {
        for (std::size_t w = 1; w < b.walls.size(); ++w) {
            const Beam& line = b.beams[static_cast<std::size_t>(b.walls[w].beam)];
            if (line.startColumn == k || line.endColumn == k) return true;
        }
        return false;
    };
    for (int k = 1; k < circle; ++k)
        if (b.columns[static_cast<std::size_t>(k)].storey == top && !panelEnd(k)) return k;
    return 0;
}

void WriteRiskBranchFiles(const DemoBuilding& b, const std::string& basePath) {
    const int inner = JacketedRiskColumn(b), jacket = b.ColumnCount();
    if (inner == 0) return;
    RecordPatch<VM> col(basePath + ".COL");
    if (static_cast<std::size_t>(jacket) > col.Count()) return;
    col[static_cast<std::size_t>(inner)].Set(VM::LinkedMember, static_cast<std::int16_t>(jacket));
    col[static_cast<std::size_t>(jacket)].Set(VM::LinkedMember, static_cast<std::int16_t>(inner));
    // The jacket is a column, not the wall-like column whose place the
    // polygon column took.
    col[static_cast<std::size_t>(jacket)].Set(VM::WallDirection, std::int16_t{0});
    col.Write();

    for (std::size_t w = 1; w < b.walls.size(); ++w) {
        if (b.walls[w].storey != b.spec.storeys || !b.walls[w].alongX || b.walls[w].basement) continue;
        RecordPatch<VR> bars(basePath + ".SWX");
        RecordPatch<BR> lines(basePath + ".BEA");
        const std::size_t line = static_cast<std::size_t>(b.walls[w].beam);
        if (w > bars.Count() || line < 1 || line > lines.Count()) return;
        bars[w].Set(VR::MainBarCount, std::int16_t{0});
        bars[w].Set(VR::MainBarDiameter, std::int16_t{0});
        lines[line].Set(BR::StartColumn, std::int16_t{0});
        lines[line].Set(BR::EndColumn, std::int16_t{0});
        bars.Write();
        lines.Write();
        return;
    }
}

void AddEkoBranches(const DemoBuilding& b) {
    if (b.spec.storeys >= 3) model::Model.Setting4_7 = b.spec.storeys - 1;
}

void WriteEkoBranchFiles(const DemoBuilding& b, const std::string& basePath) {
    const int s = EkoStorey(b);
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        for (std::size_t k = 1; k < b.beams.size() && k <= beams.Count(); ++k) {
            if (b.beams[k].storey != s) continue;
            for (const rt::LoadCaseField a : {BR::LeftMoment, BR::RightMoment})
                for (int e = 9; e <= 12; ++e) beams[k].Set(a, e, beams[k].Get(a, e) * EkoBeamFactor);
        }
        beams.Write();
    }
    RecordPatch<VM> columns(basePath + ".COL");
    for (std::size_t k = 1; k < b.columns.size() && k <= columns.Count(); ++k) {
        if (b.columns[k].storey != s) continue;
        for (const rt::LoadCaseField a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
            for (int e = 9; e <= 12; ++e) columns[k].Set(a, e, columns[k].Get(a, e) * EkoColumnFactor);
    }
    columns.Write();
    RecordPatch<VM> panels(basePath + ".SWL");
    for (std::size_t k = 1; k < b.walls.size() && k <= panels.Count(); ++k) {
        if (b.walls[k].storey != s) continue;
        for (const rt::LoadCaseField a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
            for (int e = 9; e <= 12; ++e) panels[k].Set(a, e, panels[k].Get(a, e) * EkoPanelFactor);
    }
    panels.Write();
}

}  // namespace demo
