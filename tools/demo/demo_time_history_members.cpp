#include "tools/demo/demo_time_history_members.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_rows.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// The file of `count` members by `dofs` degrees of freedom, 28 bytes each.
struct ForceFile {
    int count = 0, dofs = 0;
    std::vector<float> values;
    ForceFile(int c, int d) : count(c), dofs(d), values(static_cast<std::size_t>(c) * static_cast<std::size_t>(d) * 7, 0.0f) {}
    // Field k (1..7) of member m (1..count) under degree j (1..dofs).
    void Add(int m, int j, int k, double v) {
        if (m < 1 || m > count || j < 1 || j > dofs) return;
        values[(static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(count) + static_cast<std::size_t>(m - 1)) * 7 +
               static_cast<std::size_t>(k - 1)] += static_cast<float>(v);
    }
    void Write(const std::string& path) const {
        std::string bytes(values.size() * 4, '\0');
        if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
        WriteBytes(path, bytes);
    }
};

// Shear `k` under the drift of storey s along X (dx) or Y, with the end moments.
void AddDrift(ForceFile& f, const DemoBuilding& b, int member, int storey, int line, bool alongX, double k, int field) {
    const int n = static_cast<int>(SeismicRows(b).size()) - 1;
    const int top = SeismicRowAt(b, storey, line), low = SeismicRowAt(b, storey - 1, line);
    const int shift = alongX ? 0 : n;
    const double half = 0.5 * b.spec.storeyHeight;
    const int bottomMoment = field == 6 ? 2 : 4;
    for (int side = 0; side < 2; ++side) {
        const int row = side == 0 ? top : low;
        if (row < 1) continue;
        const double v = side == 0 ? k : -k;
        f.Add(member, shift + row, field, v);
        f.Add(member, shift + row, bottomMoment, v * half);
        f.Add(member, shift + row, bottomMoment + 1, v * half);
    }
}

// The run's size estimate the frame drawing scales a time-history step by:
// slots 21 and 22 of the end moments of every column and panel record hold
// the peaks of the X and the Y run. The demo's records respond at most 2.5
// times the X earthquake's static displacements and 0.8 of that in Y, so
// the peaks are 2.5 times case 9 and 2 times case 11.
void WriteSizeEstimate(const std::string& path) {
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> records(path);
    for (std::size_t n = 1; n <= records.Count(); ++n) {
        VM& r = records[n];
        for (model::CaseArray a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY}) {
            r.Set(a, 21, 2.5f * r.Get(a, 9));
            r.Set(a, 22, 2.0f * r.Get(a, 11));
        }
    }
    records.Write();
}

}  // namespace

void WriteTimeHistoryMemberFiles(const DemoBuilding& b, const std::string& basePath) {
    const int n = static_cast<int>(SeismicRows(b).size()) - 1;
    const int dofs = 3 * n;
    ForceFile columns(b.ColumnCount(), dofs);
    for (int c = 1; c <= b.ColumnCount(); ++c) {
        const Column& e = b.columns[static_cast<std::size_t>(c)];
        const int line = b.nodes[static_cast<std::size_t>(e.node)].i;
        AddDrift(columns, b, c, e.storey, line, true, e.stiffness, 6);
        AddDrift(columns, b, c, e.storey, line, false, e.stiffness, 7);
    }
    columns.Write(basePath + ".TH2c");

    ForceFile panels(b.WallCount(), dofs);
    for (int p = 1; p <= b.WallCount(); ++p) {
        const Wall& w = b.walls[static_cast<std::size_t>(p)];
        const Beam& line = b.beams[static_cast<std::size_t>(w.beam)];
        AddDrift(panels, b, p, w.storey, line.i, w.alongX, w.alongX ? w.stiffness : -w.stiffness, 6);
    }
    panels.Write(basePath + ".TH2p");

    ForceFile beams(b.BeamCount(), dofs);
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[static_cast<std::size_t>(k)];
        const Storey& st = b.storeys[static_cast<std::size_t>(e.storey)];
        const double mean = (e.alongX ? st.stiffnessX : st.stiffnessY) / std::max(1, b.nodesPerStorey);
        const int row = SeismicRowAt(b, e.storey, e.i);
        if (row < 1) continue;
        beams.Add(k, (e.alongX ? 0 : n) + row, 1, 0.1 * mean);
        beams.Add(k, (e.alongX ? 0 : n) + row, 2, -0.1 * mean);
    }
    beams.Write(basePath + ".TH2b");

    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(basePath + ".THE", ec);
    const long long foundations = ec ? 0 : static_cast<long long>(size / model::FoundationRecordLength);
    ForceFile footing(static_cast<int>(foundations), dofs);
    footing.Write(basePath + ".TH2f");

    WriteSizeEstimate(basePath + ".COL");
    if (std::filesystem::exists(basePath + ".SWL")) WriteSizeEstimate(basePath + ".SWL");
}

}  // namespace demo
