#include "model/results/stair_mesh_file.h"

#include <algorithm>
#include <span>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

StairMeshTables StairMesh;

static_assert(sizeof(StairJointRecord) == 52 && sizeof(StairMeshRecord) == 28,
              "the tables are read straight into their records");

namespace {

template <typename R>
void ReadRecords(int fileNo, long long position, std::vector<R>& table, std::int32_t count) {
    table.assign(static_cast<std::size_t>(count) + 1, R{});
    if (count == 0) return;
    std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(table.data() + 1),
                                  static_cast<std::size_t>(count) * sizeof(R));
    rt::Files.Get(fileNo, position, bytes);
}

}  // namespace

StairReadOutcome ReadStairMeshFile(const std::string& path, std::int32_t slabCount, StairMeshTables& t) {
    StairReadOutcome out;
    if (!rt::FileExists(path)) return out;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    std::int32_t nj = -1, nm = -1;
    if (length >= 12) {
        rt::Get(f, 1, nj);
        rt::Get(f, 5, nm);
    }
    const long long joints = 52LL * nj, meshes = 28LL * nm;
    out.Result = StairReadOutcome::Damaged;
    if (nj < 0 || 12 + joints > length) out.Table = "KoorMer";
    else if (nm < 0 || 12 + joints + meshes > length) out.Table = "MeshMer";
    t.StairJointCount = t.StairMeshCount = 0;
    t.KoorMer.clear();
    t.MeshMer.clear();
    t.MaxStairGroup = 0;
    t.SlabStairGroup.assign(static_cast<std::size_t>(std::max(slabCount, 0)) + 1, 0);
    if (!out.Table.empty()) {
        rt::Close(f);
        return out;
    }
    t.StairJointCount = nj;
    t.StairMeshCount = nm;
    ReadRecords(f, 13, t.KoorMer, nj);
    ReadRecords(f, 13 + joints, t.MeshMer, nm);
    rt::Close(f);
    // A corner outside the joints makes the mesh block unusable.
    for (std::int32_t m = 1; m <= nm; ++m)
        for (int k = 1; k <= 4; ++k)
            if (t.MeshMer[static_cast<std::size_t>(m)].Corner(k) > nj) {
                t.StairJointCount = t.StairMeshCount = 0;
                t.KoorMer.clear();
                t.MeshMer.clear();
                out.Table = "MeshMer";
                return out;
            }
    for (std::int32_t m = 1; m <= nm; ++m) {
        const StairMeshRecord& e = t.MeshMer[static_cast<std::size_t>(m)];
        const std::int16_t group = e.Get(StairMeshRecord::StairGroup);
        t.MaxStairGroup = std::max<std::int32_t>(t.MaxStairGroup, group);
        const std::int16_t slab = e.Get(StairMeshRecord::SlabIndex);
        if (slab >= 1 && slab <= slabCount && t.SlabStairGroup[static_cast<std::size_t>(slab)] == 0)
            t.SlabStairGroup[static_cast<std::size_t>(slab)] = group;
    }
    out.Result = StairReadOutcome::Read;
    return out;
}

}  // namespace model
