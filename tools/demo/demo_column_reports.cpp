// The data of the column reports: the first-order end moments of the lateral
// load cases (".1MC", a tenth below the analysed ones), the governing drift
// case of each storey's buckling record, and, for the isolator variant, two
// columns of the first storey above ground on seismic isolators and hinged
// column ends.

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

void AddColumnIsolators(const DemoBuilding& b) {
    const int ground = b.spec.basement && b.spec.storeys >= 2 ? 2 : 1;
    int placed = 0;
    for (int k = 1; k <= b.ColumnCount() && placed < 2; ++k) {
        if (b.columns[k].storey != ground) continue;
        model::ColumnEntry& e = Model.ColumnTable[k];
        // The first on one LRB-300, the second on two LRB-600 (the hundreds of
        // the code play no part in the check).
        e.V20 = static_cast<std::int16_t>(placed == 0 ? 1 : 204);
        e.V21 = static_cast<std::int16_t>(placed == 0 ? 1 : 2);
        ++placed;
    }
    // End hinges: the first column hinged at its foot, the last at its top.
    if (b.ColumnCount() >= 2) {
        Model.ColumnTable[1].V12 = 2;
        Model.ColumnTable[b.ColumnCount()].V12 = 1;
    }
}

void WriteColumnReportFiles(const DemoBuilding& b, const std::string& base) {
    using VM = model::VerticalMemberRecord;
    using M = model::Mc1Record;
    RecordPatch<VM> columns(base + ".COL");
    std::string bytes;
    for (std::size_t k = 1; k <= columns.Count(); ++k) {
        const VM& r = columns[k];
        M m;
        for (int j = 1; j <= 6; ++j) {
            m.Set(M::TopMomentX(j), 0.9f * r.Get(VM::TopMomentX, j + 8));
            m.Set(M::BottomMomentX(j), 0.9f * r.Get(VM::BottomMomentX, j + 8));
            m.Set(M::TopMomentY(j), 0.9f * r.Get(VM::TopMomentY, j + 8));
            m.Set(M::BottomMomentY(j), 0.9f * r.Get(VM::BottomMomentY, j + 8));
        }
        bytes.append(reinterpret_cast<const char*>(m.data()), M::Size);
    }
    WriteBytes(base + ".1MC", bytes);

    using R = model::StoreyBucklingRecord;
    RecordPatch<R> pde(base + ".PDE");
    const int cases[] = {3, -14, 9, -4};
    for (int s = 1; s <= b.spec.storeys; ++s) {
        const std::size_t n = static_cast<std::size_t>(b.ColumnCount() + s);
        if (n > pde.Count()) break;
        pde[n].Set(R::GoverningCase, static_cast<std::int16_t>(cases[s % 4]));
    }
    pde.Write();
}

}  // namespace demo
