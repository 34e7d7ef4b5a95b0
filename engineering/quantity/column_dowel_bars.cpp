/*
 * Tallies a column's longitudinal bars into slots by diameter. The column's table entry leads to
 * its plan position, whose section type picks the source: the column's own rebar record, or a set
 * of bar lines for types above 2. Each source feeds the same local helper, which turns a diameter
 * into a slot and applies the slot limits. The count reads the shared project model, the mesh
 * library and the result files, so these must be loaded for the column first.
 */
#include "engineering/quantity/column_dowel_bars.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

const ColumnDowelRules& PrintedColumnDowelRules() {
    static const ColumnDowelRules rules{};
    return rules;
}

ColumnBarSlots CountColumnDowelBars(std::int32_t column, const ColumnDowelRules& rules) {
    ColumnBarSlots slots{};
    const model::ProjectModel& m = model::Model;
    if (!m.ColumnTable.InRange(column)) return slots;
    const model::ColumnEntry& e = m.ColumnTable[column];
    if (rules.OwnMaterialLeftOut && e.MaterialNumber != 0 && model::RetrofitProject(m) != 0) return slots;
    const auto add = [&](double d, double count) {
        // 16 mm goes to slot 6; 15 mm gives 5.5 and also goes to 6, the even neighbour. The slot
        // limits must stay within 0 to 20, the bounds of the array.
        long k = std::lrint((d - 4) / 2);
        if (rules.ClampToSlots) k = std::max<long>(rules.LowestSlot, std::min<long>(rules.HighestSlot, k));
        if (k >= rules.LowestSlot && k <= rules.HighestSlot) slots[static_cast<std::size_t>(k)] += static_cast<std::int32_t>(count);
    };
    using VR = model::VerticalRebarRecord;
    VR v;
    rt::Get(model::VerticalRebarFileNo, column, v);
    // The section type of the column's plan position (0 a rectangle too).
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    // The remainder of the column number by the divisor: number 305 with divisor 100 gives
    // position 5.
    const std::int32_t j = e.Number - (e.Number / divisor) * divisor;
    const std::int32_t type = m.NodeTable.InRange(j) ? (m.NodeTable[j].Kind == 0 ? 1 : m.NodeTable[j].Kind) : 1;
    if (type > 2) {
        // The ".PMX" lines are filed under the column's table index.
        model::PmxRecord p;
        for (const std::int32_t record : model::PmxRecordsOf(column)) {
            rt::Get(model::PmxFileNo, record, p);
            add(p.Get(model::PmxRecord::Diameter), p.Get(model::PmxRecord::BarCount));
        }
    } else if (type == 1) {
        add(v.Get(VR::MainBarDiameter), 2.0 * v.Get(VR::MainBarCount));
        const double code = v.Get(VR::WebBarCode);
        double count = v.Get(VR::WebBarCount), diameter = code;
        if (code > 10000) {
            // Stays 0 without a face length or a library entry, so the mesh code left in the
            // diameter is not used as one.
            count = 0;
            if (rules.MeshFaceLength) {
                const double face = rules.MeshFaceLength(column);
                const auto entry = static_cast<std::int32_t>(code - 10000);
                if (model::BarLibraries.MeshLibrary.InRange(entry)) {
                    const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[entry];
                    const double s = mesh.MeshSpacing1 / 10;
                    // The division by 10 above brings the spacing to the face's centimetres: a 200
                    // cm face at 150 mm gives 13 whole places, times the bars per place, for one
                    // face.
                    count = s > 0 ? std::floor(face / s) * mesh.BarsPerPlace1 : 0;
                    diameter = mesh.MeshDiameter1;
                }
            }
        }
        // Doubled for the two faces, and rounded first because the helper cuts off fractions.
        if (count > 0) add(diameter, std::nearbyint(2 * count));
    } else {
        add(v.Get(VR::MainBarDiameter), v.Get(VR::MainBarCount));
    }
    return slots;
}

}  // namespace engineering
