// The retrofit variant of the existing building (BuildingSpec::retrofitColumns,
// with --existing): first-storey columns that take every branch of the
// existing column capacity tables. Column 1 becomes a 30 x 50 column with
// 4 bars of 16 mm per face and shears of its own, column 2 a new column
// (material 0, left out), column 3 gets a welded-mesh web, column 4 web
// bars of 12 mm, and column 5 loses its survey record (no existing bars).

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
}

}  // namespace demo
