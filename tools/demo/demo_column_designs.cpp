// Column designs of the demo project beyond the bar counts: in the
// existing-building variant the combination codes of the six design cases
// and check words on a few columns; in every project the bar lines of
// ".PMX" (the four faces of every column; every fifth column a wall-like
// layout with a web line).

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"

namespace demo {

using model::PmxRecord;
using model::VerticalRebarRecord;

namespace {

// Combination codes: top end (bit 0), minus sign of the earthquake (bit 1),
// live load case 2 (bit 2), earthquake cases 9 and 11 (bits 9 and 11).
constexpr std::int32_t CaseCodes[7] = {0, 1 | 4, 1 | 4 | (1 << 9), 4, 4 | (1 << 11), 2 | (1 << 9), 3 | (1 << 11)};

}  // namespace

void WriteColumnDesigns(const DemoBuilding& b, const std::string& base) {
    using VR = VerticalRebarRecord;
    const std::string smxPath = base + ".SMX";
    std::string smx = ReadBytes(smxPath);
    std::string pmx;
    const auto append = [&](const PmxRecord& r) { pmx.append(reinterpret_cast<const char*>(r.data()), PmxRecord::Size); };
    const int count = std::min<int>(b.ColumnCount(), static_cast<int>(smx.size() / VR::Size));
    for (int k = 1; k <= count; ++k) {
        VR r;
        std::memcpy(r.data(), smx.data() + (k - 1) * VR::Size, VR::Size);
        if (ExistingColumn(b, k))
            for (int c = 1; c <= 6; ++c) r.Set(VR::DesignCombinationCode(c), CaseCodes[c]);
        if (ExistingColumn(b, k) && k % 11 == 0) r.Set(VR::CheckFlags, static_cast<std::int16_t>(k % 22 == 0 ? 8 : 2 | 64));
        std::memcpy(smx.data() + (k - 1) * VR::Size, r.data(), VR::Size);

        const double h = b.columns[static_cast<std::size_t>(k)].size / 2.0 - 3;  // bar lines 3 cm inside
        const int n = r.Get(VR::MainBarCount), d = r.Get(VR::MainBarDiameter);
        if (k % 5 == 0) {
            // Wall-like: two end lines of four bars and a web line of single bars on each face.
            append(PmxBarLine(k, 1, d, 4, -h, -h, -h, h));
            append(PmxBarLine(k, 3, d, 4, h, h, h, -h));
            append(PmxBarLine(k, 102, 10, 3, -h / 2, -h, h / 2, -h));
            append(PmxBarLine(k, 104, 10, 3, h / 2, h, -h / 2, h));
        } else {
            append(PmxBarLine(k, 1, d, n, -h, -h, -h, h));
            append(PmxBarLine(k, 2, d, n, -h, h, h, h));
            append(PmxBarLine(k, 3, d, n, h, h, h, -h));
            append(PmxBarLine(k, 4, d, n, h, -h, -h, -h));
        }
    }
    WriteBytes(smxPath, smx);
    WriteBytes(base + ".PMX", pmx);
}

}  // namespace demo
