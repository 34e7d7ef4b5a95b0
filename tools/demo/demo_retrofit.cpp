// The retrofit variant of the existing building (BuildingSpec::retrofitColumns,
// with --existing): first-storey columns that take every branch of the
// existing column capacity tables (the failing rows of the capacity table
// on the storey above, demo_retrofit_branches.cpp). Column 1 becomes a 30 x 50 column with
// 4 bars of 16 mm per face and shears of its own, column 2 a new column
// (material 0, left out), column 3 gets a welded-mesh web, column 4 web
// bars of 12 mm, and column 5 loses its survey record (no existing bars).
// With the wall panels: the Y panel beside the retrofit X panel becomes a
// retrofit panel too, with a joint Io and its panel-beam's end shears and
// stored rib and rod counts; the X panel of the storey above is a steel
// wall of steel class 6 (left out of the shear check).

#include <algorithm>
#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// The survey record of column `k`, or null.
model::MedRecord* ColumnSurvey(RecordPatch<model::MedRecord>& med, int k) {
    for (std::size_t n = 1; n <= med.Count(); ++n)
        if (med[n].Get(model::MedRecord::MemberKey) == 10000 + k) return &med[n];
    return nullptr;
}

void SetSurvey(model::MedRecord& r, int diameter, int perFace, int web, int webCount) {
    r.Set(model::MedRecord::Data(1), static_cast<std::int16_t>(diameter));
    r.Set(model::MedRecord::Data(2), static_cast<std::int16_t>(perFace));
    r.Set(model::MedRecord::Data(3), static_cast<std::int16_t>(web));
    r.Set(model::MedRecord::Data(4), static_cast<std::int16_t>(webCount));
}

}  // namespace

void AddRetrofitColumns(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (b.ColumnCount() < 5) return;
    m.ColumnTable[1].SizeX = 30;
    m.ColumnTable[1].SizeY = 50;
    m.ColumnTable[2].MaterialNumber = 0;
    if (!b.spec.panelWalls) return;
    const int s = std::min(b.basementStoreys + 1, b.spec.storeys);
    const int x = b.XBeam(s, 0, 0), y = b.YBeam(s, 0, 0);
    m.BeamTable[y].MaterialNumber = m.BeamTable[x].MaterialNumber;
    if (s + 1 <= b.spec.storeys && m.MaterialCount < 10) {
        const int k = ++m.MaterialCount;
        m.MaterialTable[k] = {2400, 6, 2100000, 7.85f, 2, 0};
        m.BeamTable[b.XBeam(s + 1, 0, 0)].MaterialNumber = static_cast<std::uint8_t>(k);
    }
}

void WriteRetrofitColumnResults(const DemoBuilding& b, const std::string& base) {
    if (b.ColumnCount() < 5) return;
    RecordPatch<model::MedRecord> med(base + ".MED");
    if (model::MedRecord* r = ColumnSurvey(med, 1)) SetSurvey(*r, 16, 4, 0, 0);
    if (model::MedRecord* r = ColumnSurvey(med, 3)) SetSurvey(*r, 14, 3, 10001, 0);
    if (model::MedRecord* r = ColumnSurvey(med, 4)) SetSurvey(*r, 14, 3, 12, 2);
    if (model::MedRecord* r = ColumnSurvey(med, 5)) r->Set(model::MedRecord::MemberKey, std::int16_t{0});
    med.Write();
    // Column 1's shears: G 1, Q 0.5, soil 0, +X earthquake 3 (t); Y: G 0.4, +Y 2.
    RecordPatch<model::VerticalMemberRecord> col(base + ".COL");
    using VM = model::VerticalMemberRecord;
    for (int k = 1; k <= 22; ++k) {
        col[1].Set(VM::ShearX, k, 0.0f);
        col[1].Set(VM::ShearY, k, 0.0f);
    }
    col[1].Set(VM::ShearX, 1, 1.0f);
    col[1].Set(VM::ShearX, 2, 0.5f);
    col[1].Set(VM::ShearX, 9, 3.0f);
    col[1].Set(VM::ShearY, 1, 0.4f);
    col[1].Set(VM::ShearY, 11, 2.0f);
    col.Write();
    WriteRetrofitCapacityBranches(b, base);
    if (!b.spec.panelWalls) return;
    // The Y retrofit panel: joint Io 7, end shears 4 and 6 t of its
    // panel-beam, 3 ribs and 2 rods stored for its column connections, 2
    // rods for its beam connection.
    const int y = b.YBeam(std::min(b.basementStoreys + 1, b.spec.storeys), 0, 0);
    RecordPatch<VM> walls(base + ".SWL");
    for (std::size_t r = 1; r <= walls.Count(); ++r)
        if (walls[r].Get(VM::PanelLink) == y) walls[r].Set(VM::WallFirstJoint, 7.0f);
    walls.Write();
    RecordPatch<model::BeamRecord> beams(base + ".BEA");
    if (static_cast<std::size_t>(y) <= beams.Count()) {
        beams[static_cast<std::size_t>(y)].Set(model::BeamRecord::LeftTorsion, 9, 4.0f);
        beams[static_cast<std::size_t>(y)].Set(model::BeamRecord::RightTorsion, 11, -6.0f);
        beams.Write();
    }
    RecordPatch<model::BeamRebarRecord> stored(base + ".KMX");
    if (static_cast<std::size_t>(y) <= stored.Count()) {
        model::BeamRebarRecord& k = stored[static_cast<std::size_t>(y)];
        k.Set(model::BeamRebarRecord::ColumnRibCount, std::int16_t{3});
        k.Set(model::BeamRebarRecord::ColumnRodCount, std::int16_t{2});
        k.Set(model::BeamRebarRecord::BeamRodCount, std::int16_t{2});
        stored.Write();
    }
}

}  // namespace demo
