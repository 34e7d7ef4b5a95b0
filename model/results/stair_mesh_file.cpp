#include "model/results/stair_mesh_file.h"

#include <algorithm>
#include <span>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

StairMeshTables StairMesh;

static_assert(sizeof(StairJointRecord) == 52 && sizeof(StairMeshRecord) == 28,
              "the tables are read straight into their records");

namespace {

// Sizes `table` to 0..count and reads the block's bytes that arrive from
// `position` (1-based) into records 1..count, a record cut by the end of
// the file keeping the bytes that arrived; the rest stays zero. A count
// above the file's length in bytes cannot come from a file that was merely
// cut short: it is cut to that length, so a damaged header never sizes a
// table out of all proportion to the file. Returns whether the whole block
// arrived.
template <typename R>
bool ReadRecords(int fileNo, long long position, long long length, std::vector<R>& table, std::int32_t count) {
    const long long wanted = std::max<std::int32_t>(count, 0);
    const long long sized = std::min<long long>(wanted, length);
    table.assign(static_cast<std::size_t>(sized) + 1, R{});
    const long long available = std::max<long long>(length - (position - 1), 0);
    const long long block = sized * static_cast<long long>(sizeof(R));
    const long long arrived = std::min<long long>(block, available);
    if (arrived > 0) {
        std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(table.data() + 1), static_cast<std::size_t>(arrived));
        rt::Files.Get(fileNo, position, bytes);
    }
    return count >= 0 && sized == wanted && arrived == block;
}

}  // namespace

StairReadOutcome ReadStairMeshFile(const std::string& path, std::int32_t slabCount, StairMeshTables& t) {
    StairReadOutcome out;
    if (!rt::FileExists(path)) return out;
    const int f = rt::FreeFile();
    try {
        rt::Open(f, path, rt::OpenMode::Binary);
    } catch (const rt::VbError&) {
        // A file that is there but may not be read gives empty tables.
        t = StairMeshTables{};
        t.SlabStairGroup.assign(static_cast<std::size_t>(std::max(slabCount, 0)) + 1, 0);
        out.Result = StairReadOutcome::Unopenable;
        return out;
    }
    const long long length = rt::LOF(f);
    std::int32_t nj = 0, nm = 0;
    if (length >= 4) rt::Get(f, 1, nj);
    if (length >= 8) rt::Get(f, 5, nm);
    // Each block is read as far as it arrived: a short one is named and the
    // reader goes on with the rest of its table zero.
    out.Result = StairReadOutcome::Read;
    auto damaged = [&out](const char* table) {
        out.Result = StairReadOutcome::Damaged;
        if (out.Table.empty()) out.Table = table;
        out.Tables.emplace_back(table);
    };
    if (!ReadRecords(f, 13, length, t.KoorMer, nj)) damaged("KoorMer");
    if (!ReadRecords(f, 13 + 52LL * std::max(nj, 0), length, t.MeshMer, nm)) damaged("MeshMer");
    rt::Close(f);
    t.StairJointCount = static_cast<std::int32_t>(t.KoorMer.size()) - 1;
    t.StairMeshCount = static_cast<std::int32_t>(t.MeshMer.size()) - 1;
    t.MaxStairGroup = 0;
    t.SlabStairGroup.assign(static_cast<std::size_t>(std::max(slabCount, 0)) + 1, 0);
    // A corner beyond the joints names no joint of the file: it is read as 0,
    // as a corner that names none, so no reader of the tables looks past the
    // joints; the rest of its element and the other elements stand. The
    // mesh block is told damaged once.
    for (std::int32_t m = 1; m <= t.StairMeshCount; ++m)
        for (int k = 1; k <= 4; ++k) {
            StairMeshRecord& e = t.MeshMer[static_cast<std::size_t>(m)];
            if (e.Corner(k) <= t.StairJointCount) continue;
            e.SetCorner(k, 0);
            if (std::find(out.Tables.begin(), out.Tables.end(), "MeshMer") == out.Tables.end()) damaged("MeshMer");
        }
    for (std::int32_t m = 1; m <= t.StairMeshCount; ++m) {
        const StairMeshRecord& e = t.MeshMer[static_cast<std::size_t>(m)];
        const std::int16_t group = e.Get(StairMeshRecord::StairGroup);
        t.MaxStairGroup = std::max<std::int32_t>(t.MaxStairGroup, group);
        const std::int16_t slab = e.Get(StairMeshRecord::SlabIndex);
        if (slab >= 1 && slab <= slabCount && t.SlabStairGroup[static_cast<std::size_t>(slab)] == 0)
            t.SlabStairGroup[static_cast<std::size_t>(slab)] = group;
    }
    return out;
}

}  // namespace model
