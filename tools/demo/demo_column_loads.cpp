#include "tools/demo/demo_column_loads.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

void AddColumnLoadVariety(const DemoBuilding& b) {
    if (b.ColumnCount() < 2) return;
    const std::int32_t number = Model.ColumnTable[OutsideLoadColumn(b)].Number;
    long n = Model.ExternalLoadCount;
    // Entry fields: member, My, load case, Px, Pz, Py, Mx, member kind (3 a column).
    const model::ExternalLoadEntry rows[] = {
        {number, 0, 2, 1.2f, 0, 0, 0, 3},         // soil thrust
        {number, 0.3f, 3, 0.8f, 0, 0, 0, 3},      // seismic
        {number, 0, 4, 0, 0, 0.4f, 0, 3},         // wind
        {number, 0, 5, 0, 0, 0, 0.05f, 3},        // thermal
        {number, 0, 0, 0.004f, 0.009f, 0, 0, 3},  // every value below 0.01: not listed
        {number, 0, 1, 0, 3.0f, 0, 0, 1},         // a beam's load of the same number: not the column's
    };
    for (const model::ExternalLoadEntry& e : rows) {
        if (n + 1 > decltype(Model.ExternalLoadTable)::Upper) break;
        Model.ExternalLoadTable[++n] = e;
    }
    Model.ExternalLoadCount = static_cast<std::int16_t>(n);
}

void WriteColumnLoadVariety(const DemoBuilding& b, const std::string& basePath) {
    if (b.ColumnCount() < 2 || b.BeamCount() < 1 || b.FloorCount() < 2) return;
    RecordPatch<model::MemberLoadRecord> loa(basePath + ".LOA");
    using L = model::MemberLoadRecord;
    const std::int32_t column = 100000 + OutsideLoadColumn(b);
    // A column's record: dead My, live My, dead Pz, dead Mx, live Pz, live Mx.
    const auto add = [&](std::int16_t source, float deadMy, float liveMy, float deadPz, float deadMx, float livePz,
                         float liveMx, std::int16_t kind) {
        L r;
        r.Set(L::LoadRef, column);
        r.Set(L::SourceCode, source);
        r.Set(L::Start, deadMy);
        r.Set(L::Length, liveMy);
        r.Set(L::DeadStart, deadPz);
        r.Set(L::DeadEnd, deadMx);
        r.Set(L::LiveStart, livePz);
        r.Set(L::LiveEnd, liveMx);
        r.Set(L::LoadKind, kind);
        loa.Append(r);
    };
    add(1, 0.05f, 0, 1.1f, 0.1f, 0, 0, 0);       // a slab passing dead load only ("WL")
    add(2, 0, 0.01f, 0.9f, 0, 0.6f, 0.02f, 0);   // a slab with live load
    add(10001, 0, 0, 2.5f, 0.15f, 1.0f, 0, 0);   // a beam
    add(2, 0, 0, 7.0f, 0, 7.0f, 0, 3);           // kind 3: not listed
    loa.Write();
}

}  // namespace demo
