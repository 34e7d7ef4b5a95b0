/*
 * Sorts the stair slabs into groups and gives those groups a plate model. The grouping walks from
 * slab to slab across unsupported edges and fills the shared Stairs state. The results flag then
 * decides whether the plate comes from the stair file, whose own group numbers replace the
 * grouping, or is cut out of the building's finite-element model, which relies on the grouping.
 * The grouping must therefore run before either source is used, and the finite-element tables must
 * already be loaded for the second.
 */
#include "dralip/chapters/fea/stair_model.h"

#include <algorithm>
#include <cmath>

#include "dralip/plan/floor_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"

namespace dralip::fea {

StairModelState Stairs;

namespace {

// This count sizes the per-slab lists and bounds the loops over slabs, so a negative one becomes 0
// and the loops do nothing.
std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

// The slab number holds the storey above the divisor: number 205 with divisor 100 lies on storey
// 2. A divisor of 0 or less puts the slab on storey 0.
std::int32_t StoreyOf(std::int32_t slab) {
    const std::int32_t d = model::Model.SlabDivisor;
    return d > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(model::Model.FloorTable[slab].Number) / d)) : 0;
}

bool StairKind(std::int32_t slab) {
    const std::uint8_t k = floorfields::SlabClass(slab);
    return k == 1 || k == 3;
}

// Edges are counted 1..4 by the callers, while the result arrays start at 0.
std::int32_t EdgeSlab(std::int32_t slab, int k) { return model::ResultFiles.FloorResults[slab].EdgeNeighbourSlab[k - 1]; }
std::int32_t EdgeValue(std::int32_t slab, int k) { return model::ResultFiles.FloorResults[slab].EdgeSupportMember[k - 1]; }

// The kind of a group's slabs: 2 when a slab of the second stair kind has
// the curved bit (2) in the last digit of its code, else 1 with such a slab,
// else 0.
void SetGroupKind(const std::vector<std::int32_t>& slabs) {
    bool a = false, b = false;
    for (const std::int32_t s : slabs) {
        if (floorfields::SlabClass(s) != 3) continue;
        a = true;
        const std::int32_t code = floorfields::FlightWidthFlags(s);
        // The last decimal digit: 13 gives 3, which holds bit 2. Rounding down keeps the digit
        // within 0..9 for a negative code too, as -3 gives 7.
        const std::int32_t d = code - 10 * static_cast<std::int32_t>(std::floor(code / 10.0));
        if ((d & 2) != 0) b = true;
    }
    const std::uint8_t kind = b ? 2 : a ? 1 : 0;
    // The kind belongs to the whole group, so slabs of other classes in the list receive it as
    // well.
    for (const std::int32_t s : slabs) Stairs.SlabGroupKind[static_cast<std::size_t>(s)] = kind;
}

std::string FilePath(const char* extension) { return model::ResultPath(model::Paths.ProjectBasePath, extension); }

void ReadStairFile() {
    StairModelState& st = Stairs;
    const std::string path = FilePath(".Stair");
    if (!rt::FileExists(path)) return;
    const model::StairReadOutcome r = model::ReadStairMeshFile(path, SlabCount(), st.Plate);
    // Every short block is told, joints before meshes.
    if (r.Result == model::StairReadOutcome::Damaged)
        for (const std::string& table : r.Tables) {
            st.LastMessage = table + " Error writing file ...";
            gui::MsgBox(st.LastMessage, gui::vbOKOnly);
        }
    // The groups as the file's meshes give them.
    st.StairGroupCount = 0;
    // The numbers of the walk are wiped because the meshes of the file carry their own;
    // SlabGroupKind keeps what the walk worked out.
    std::fill(st.SlabGroup.begin(), st.SlabGroup.end(), 0);
    // The count is checked against the table's length as well, so a table shorter than its count
    // is not read past its end.
    for (std::int32_t m = 1; m <= st.Plate.StairMeshCount && static_cast<std::size_t>(m) < st.Plate.MeshMer.size(); ++m) {
        const model::StairMeshRecord& e = st.Plate.MeshMer[static_cast<std::size_t>(m)];
        const std::int16_t g = e.Get(model::StairMeshRecord::StairGroup);
        // A group beyond the group table stops the start-up like the other
        // limits; group 0 names no group and groups no slab.
        if (g < 0 || g > MaxStairGroups) rt::Raise(rt::ErrSubscript);
        // The group count is the highest number met, so numbers in between may have no mesh.
        st.StairGroupCount = std::max<std::int32_t>(st.StairGroupCount, g);
        const std::int16_t s = e.Get(model::StairMeshRecord::SlabIndex);
        // The first mesh that names a slab decides its group; later meshes of that slab change
        // nothing.
        if (s >= 1 && s <= SlabCount() && st.SlabGroup[static_cast<std::size_t>(s)] == 0) {
            st.SlabGroup[static_cast<std::size_t>(s)] = g;
            st.StairGroupStorey[g] = StoreyOf(s);
        }
    }
}

}  // namespace

// Picks the meshes of grouped slabs out of the building model and renumbers their joints without
// gaps. The corners are first copied with the building's joint numbers, then the joints in use are
// numbered and copied, and the corners are translated last, when the new numbers are known.
void BuildStairModelFromFea() {
    StairModelState& st = Stairs;
    const model::FeaModelTables& fea = model::FeaModel;
    model::StairMeshTables& p = st.Plate;
    p = model::StairMeshTables{};
    // The grouped slabs that take part, in table order; a model with more
    // than the list holds stops the start-up.
    std::vector<std::uint8_t> listed(static_cast<std::size_t>(SlabCount()) + 1, 0);
    std::size_t grouped = 0;
    for (std::int32_t s = 1; s <= SlabCount(); ++s) {
        if (st.GroupOf(s) <= 0) continue;
        if (++grouped > MaxGroupedSlabs) rt::Raise(rt::ErrSubscript);
        listed[static_cast<std::size_t>(s)] = 1;
    }
    // Serves twice: first as a mark for a joint in use, then as its new number. If only joints 4
    // and 9 are used, they become 1 and 2 and the others stay 0.
    std::vector<std::int32_t> used(static_cast<std::size_t>(std::max(fea.FeaJointCount, 0)) + 11, 0);
    // Entry 0 is a filler, so meshes count from 1 and the mesh count is the size less one.
    p.MeshMer.assign(1, model::StairMeshRecord{});
    for (std::int32_t e = 1; e <= fea.FeaMeshCount; ++e) {
        const model::FeaMeshRecord& m = fea.MeshG[static_cast<std::size_t>(e)];
        const std::int16_t slab = m.Get(model::FeaMeshRecord::Slab);
        if (m.Get(model::FeaMeshRecord::Kind) < 3 || slab <= 0 || slab > SlabCount() || listed[static_cast<std::size_t>(slab)] == 0) continue;
        model::StairMeshRecord r;
        r.Set(model::StairMeshRecord::Thickness, m.Get(model::FeaMeshRecord::Thickness));
        r.Set(model::StairMeshRecord::SlabIndex, slab);
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t j = m.Corner(k);
            r.Store(4 * static_cast<std::size_t>(k), j);
            if (j >= 1 && j <= fea.FeaJointCount) used[static_cast<std::size_t>(j)] = 1;
        }
        r.Set(model::StairMeshRecord::Storey, m.Get(model::FeaMeshRecord::Storey));
        r.Set(model::StairMeshRecord::StairGroup, st.GroupOf(slab));
        p.MeshMer.push_back(r);
    }
    p.StairMeshCount = static_cast<std::int32_t>(p.MeshMer.size()) - 1;
    // Numbers are given in the order of the building's joints, which keeps their sequence in the
    // plate model.
    for (std::int32_t j = 1; j <= fea.FeaJointCount; ++j)
        if (used[static_cast<std::size_t>(j)] != 0) used[static_cast<std::size_t>(j)] = ++p.StairJointCount;
    p.KoorMer.assign(static_cast<std::size_t>(p.StairJointCount) + 11, model::StairJointRecord{});
    for (std::int32_t j = 1; j <= fea.FeaJointCount; ++j) {
        const std::int32_t k = used[static_cast<std::size_t>(j)];
        if (k == 0) continue;
        const model::FeaJointRecord& q = fea.KoorG[static_cast<std::size_t>(j)];
        // The first index of Stress is the load case, 1 for G and 2 for Q; the second picks M11,
        // M22 or M12 as 4, 5 or 6.
        const model::FeaJointResultRecord& f = fea.FeaGdep[static_cast<std::size_t>(j)];
        model::StairJointRecord& r = p.KoorMer[static_cast<std::size_t>(k)];
        r.Set(model::StairJointRecord::X, q.Get(model::FeaJointRecord::X));
        r.Set(model::StairJointRecord::Y, q.Get(model::FeaJointRecord::Y));
        r.Set(model::StairJointRecord::Z, q.Get(model::FeaJointRecord::Z));
        r.Set(model::StairJointRecord::Storey, q.Get(model::FeaJointRecord::Storey));
        const std::int16_t slab = q.Get(model::FeaJointRecord::JointSlab);
        r.Set(model::StairJointRecord::SlabNumber, slab);
        // A first value taken from the joint's own slab; the corner loop below replaces it with
        // the group of a mesh that uses the joint.
        r.Set(model::StairJointRecord::StairGroup, st.GroupOf(slab));
        r.Set(model::StairJointRecord::Moment11G, f.Stress(1, 4));
        r.Set(model::StairJointRecord::Moment11Q, f.Stress(2, 4));
        r.Set(model::StairJointRecord::Moment22G, f.Stress(1, 5));
        r.Set(model::StairJointRecord::Moment22Q, f.Stress(2, 5));
        r.Set(model::StairJointRecord::Moment12G, f.Stress(1, 6));
        r.Set(model::StairJointRecord::Moment12Q, f.Stress(2, 6));
    }
    for (std::size_t m = 1; m < p.MeshMer.size(); ++m) {
        model::StairMeshRecord& r = p.MeshMer[m];
        const std::int16_t slab = r.Get(model::StairMeshRecord::SlabIndex);
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t j = r.Corner(k);
            if (j <= 0) continue;
            // A joint number beyond the building's table becomes 0, which the drawing treats as no
            // joint.
            const std::int32_t n = j <= fea.FeaJointCount ? used[static_cast<std::size_t>(j)] : 0;
            r.Store(4 * static_cast<std::size_t>(k), n);
            // Where meshes of two slabs share a joint, the later mesh leaves its slab and group
            // there, and so also the thickness the joint is designed with.
            if (slab > 0 && n > 0) {
                p.KoorMer[static_cast<std::size_t>(n)].Set(model::StairJointRecord::StairGroup, st.GroupOf(slab));
                p.KoorMer[static_cast<std::size_t>(n)].Set(model::StairJointRecord::SlabNumber, slab);
            }
        }
    }
}

// Each stair slab still without a group starts one, and the list grows while it is walked: the
// slabs across its unsupported edges are appended, together with the ungrouped stair slabs that
// name those as neighbours. The second step finds flights whose link is stored on their own side
// only. Slabs of another storey stay out.
void GroupStairSlabs() {
    StairModelState& st = Stairs;
    const std::int32_t n = SlabCount();
    st.StairGroupCount = 0;
    st.SlabGroup.assign(static_cast<std::size_t>(n) + 1, 0);
    st.SlabGroupKind.assign(static_cast<std::size_t>(n) + 1, 0);
    // The stair slabs that name each slab across one of their edges, in table order.
    std::vector<std::vector<std::int32_t>> namedBy(static_cast<std::size_t>(n) + 1);
    for (std::int32_t u = 1; u <= n; ++u) {
        if (!StairKind(u)) continue;
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t e = EdgeSlab(u, k);
            // u may meet the same slab across two edges. As u rises, its earlier entry can only be
            // the last one, so testing the back is enough.
            if (e >= 1 && e <= n && (namedBy[static_cast<std::size_t>(e)].empty() || namedBy[static_cast<std::size_t>(e)].back() != u))
                namedBy[static_cast<std::size_t>(e)].push_back(u);
        }
    }
    // Holds the number of the group that last listed the slab, not a yes or no, so it needs no
    // clearing between groups.
    std::vector<std::int32_t> inList(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t s = 1; s <= n; ++s) {
        if (!StairKind(s) || st.SlabGroup[static_cast<std::size_t>(s)] != 0) continue;
        if (st.StairGroupCount >= MaxStairGroups) rt::Raise(rt::ErrSubscript);  // beyond the group table
        const std::int32_t g = ++st.StairGroupCount;
        const std::int32_t storey = StoreyOf(s);
        st.StairGroupStorey[g] = storey;
        std::vector<std::int32_t> list{s};
        inList[static_cast<std::size_t>(s)] = g;
        const auto append = [&](std::int32_t u) {
            if (inList[static_cast<std::size_t>(u)] == g) return;
            if (list.size() >= MaxGroupList) rt::Raise(rt::ErrSubscript);  // beyond the work list
            list.push_back(u);
            inList[static_cast<std::size_t>(u)] = g;
            // Set at once, not when the slab's turn comes, so that later tests for an ungrouped
            // slab already see it.
            st.SlabGroup[static_cast<std::size_t>(u)] = static_cast<std::int16_t>(g);
        };
        const auto visit = [&](std::int32_t v) {
            if (StoreyOf(v) != storey) return;
            append(v);
            for (const std::int32_t u : namedBy[static_cast<std::size_t>(v)])
                if (st.SlabGroup[static_cast<std::size_t>(u)] == 0 && StoreyOf(u) == storey) append(u);
        };
        std::size_t cursor = 0;
        bool complete = true;
        while (cursor < list.size()) {
            // The cursor is raised before the test: 99 slabs have their edges followed, and the
            // hundredth ends the walk.
            if (++cursor > MaxExpandedSlabs) {
                complete = false;  // the slabs found so far stay in the group, of kind 0
                break;
            }
            const std::int32_t t = list[cursor - 1];
            st.SlabGroup[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(g);
            for (int k = 1; k <= 4; ++k) {
                const std::int32_t e = EdgeSlab(t, k);
                // An edge value of 0 means no supporting member; across an edge with one the group
                // does not continue.
                if (e >= 1 && e <= n && EdgeValue(t, k) == 0) visit(e);
            }
        }
        if (complete) SetGroupKind(list);
    }
}

void LoadStairModel() {
    StairModelState& st = Stairs;
    // Groups that already exist are kept as they are and only their kinds are worked out again, so
    // a second call neither regroups nor reads a file.
    if (st.StairGroupCount >= 1) {
        for (std::int32_t g = 1; g <= st.StairGroupCount; ++g) {
            std::vector<std::int32_t> slabs;
            for (std::int32_t s = 1; s <= SlabCount(); ++s)
                if (st.GroupOf(s) == g) slabs.push_back(s);
            SetGroupKind(slabs);
        }
        return;
    }
    GroupStairSlabs();
    if (st.StairGroupCount == 0) return;
    // 0 means the stairs have an analysis of their own, 1 that the building's finite-element model
    // was used. Each source is accepted only with its own flag, even when both files exist.
    const float flag = model::ResultFiles.FeaResultsFlag;
    if (rt::FileExists(FilePath(".Stair")) && flag == 0) {
        ReadStairFile();
    } else if (rt::FileExists(FilePath(".Fea3D")) && model::FiniteElementAnalysis(model::Model) == 1 && flag == 1) {
        BuildStairModelFromFea();
    } else {
        // The zero count is what tells that there are no stair groups; SlabGroup itself is not
        // emptied.
        st.StairGroupCount = 0;
    }
}

}  // namespace dralip::fea
