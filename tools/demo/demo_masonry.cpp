// A masonry building (BuildingSpec::masonry): every wall panel of the
// building is a masonry wall (the first material of steel class 6, added
// when the project has none), and the first wall reinforcement record
// carries the building's masonry class 2 and its masonry share, as the
// viewer's preparation of the wall panels leaves them.

#include <cmath>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void AddMasonryWalls(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    int row = 0;
    for (int k = 1; k <= m.MaterialCount && row == 0; ++k)
        if (static_cast<int>(m.MaterialTable[k].SteelClass) == 6) row = k;
    if (row == 0) {
        row = ++m.MaterialCount;
        m.MaterialTable[row] = {20, 6, 20000, 1.8f, 0, 0};
    }
    for (int t = 1; t <= b.WallCount(); ++t) {
        const int beam = b.walls[static_cast<std::size_t>(t)].beam;
        if (beam >= 1 && beam <= decltype(m.BeamTable)::Upper) m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(row);
    }
}

void WriteMasonryClass(const DemoBuilding& b, const std::string& basePath) {
    const int walls = b.WallCount();
    if (walls < 1) return;
    RecordPatch<model::VerticalRebarRecord> bars(basePath + ".SWX");
    if (bars.Count() < 1) return;
    // The share of the masonry panels among the vertical members, in percent.
    const double share = static_cast<double>(walls) / (walls + b.ColumnCount());
    bars[1].Set(model::VerticalRebarRecord::MasonryPercent, static_cast<std::int32_t>(std::lround(share * 100)));
    bars[1].Set(model::VerticalRebarRecord::MasonryClassCopy, std::int32_t{2});
    bars.Write();
}

}  // namespace demo
