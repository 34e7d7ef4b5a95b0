/*
 * Supplies what member builders share: list ids, the frame around a display list, vertices and
 * colours, faces for the DXF export, and the numbers of insufficient members. A builder takes an
 * id with TakeMemberList, opens the list, sends its geometry and closes the list again. Inside a
 * SceneReadsOnce scope the insufficient member numbers are kept per thread and reread only when
 * the slice turn changes.
 */
#include "virmon/view3d/member_list_frame.h"

#include <algorithm>

#include "model/project/isolated_columns.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_slices.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {

MemberListIdTables MemberListIds;

// Returns 0 for no list, both outside the table and for the gaps that TakeMemberList fills with 0.
std::int32_t KeptListId(const std::vector<std::int32_t>& table, std::int32_t row) {
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return 0;
    return table[static_cast<std::size_t>(row)];
}

// With BuildStorey 3 a limited view shows storey 3 alone if OnlySelectedStorey is 1, otherwise
// every storey up to and including 3.
bool StoreyInView(std::int32_t storey) {
    if (View3D.StoreyLimitedView != 1) return true;
    if (Scene.OnlySelectedStorey == 1) return storey == Scene.BuildStorey;
    return storey <= Scene.BuildStorey;
}

// A positive number means a rebuild, so counter is returned as it stands and nothing is kept.
// Otherwise counter 41 with row 5 gives 42 and grows an empty table to six entries; a negative row
// takes an id without keeping it.
std::int32_t TakeMemberList(std::int32_t& counter, std::int32_t number, std::vector<std::int32_t>& kept,
                            std::int32_t row) {
    if (number > 0) return counter;
    ++counter;
    if (row >= 0) {
        if (static_cast<std::size_t>(row) >= kept.size()) kept.resize(static_cast<std::size_t>(row) + 1, 0);
        kept[static_cast<std::size_t>(row)] = counter;
    }
    return counter;
}

// The offset is compiled into the list with its present values, so a changed SceneOffset shows
// only after the list is built again.
void OpenMemberList(std::int32_t list) {
    GlCalls& gl = Gl();
    gl.NewList(static_cast<std::uint32_t>(list), glc::Compile);
    gl.PushMatrix();
    gl.Translatef(static_cast<float>(Scene.SceneOffset[0]), static_cast<float>(Scene.SceneOffset[1]),
                  static_cast<float>(Scene.SceneOffset[2]));
}

void CloseMemberList() {
    GlCalls& gl = Gl();
    // The pop must come before EndList to be recorded too; otherwise each replay would leave a
    // matrix on the stack.
    gl.PopMatrix();
    gl.EndList();
}

// The real facade keeps a call in the scene's open list before anything
// else; so do these, without the facade's call, for the builders' most
// frequent calls.
void MemberVertex(const ModelPoint& p) {
    // The model's Level becomes the drawn y and its plan Y the drawn z. A vertex kept in the batch
    // must not be sent on as well, or it would be drawn twice.
    const float x = static_cast<float>(p.X), y = static_cast<float>(p.Level), z = static_cast<float>(p.Y);
    if (RealGlInForce() && SceneBatches().KeepInList(ListBatches::Vertex, x, y, z)) return;
    Gl().Vertex3f(x, y, z);
}

void MemberDxfFace(std::int32_t layer, const ModelPoint& a, const ModelPoint& b, const ModelPoint& c,
                   const ModelPoint& d) {
    // A layer of 0 or less draws without exporting. The points go out in model coordinates,
    // untouched by the list's translation.
    if (Scene.DxfExportOn != 1 || layer <= 0) return;
    auto f = [](double v) { return static_cast<float>(v); };
    WriteDxf3dFace(layer, f(a.X), f(a.Level), f(a.Y), f(b.X), f(b.Level), f(b.Y), f(c.X), f(c.Level), f(c.Y), f(d.X),
                   f(d.Level), f(d.Y));
}

// The caller must already have begun quads, as only the four vertices are sent here.
void MemberQuad(std::int32_t layer, const ModelPoint& a, const ModelPoint& b, const ModelPoint& c,
                const ModelPoint& d) {
    MemberVertex(a);
    MemberVertex(b);
    MemberVertex(c);
    MemberVertex(d);
    MemberDxfFace(layer, a, b, c, d);
}

Rgb ColourSlot(int item) {
    const GlColour& c = Scene.GlColourTable[item];
    return {c.Red, c.Green, c.Blue};
}

void GlColour3(const Rgb& c) {
    const float r = static_cast<float>(c.r), g = static_cast<float>(c.g), b = static_cast<float>(c.b);
    if (RealGlInForce() && SceneBatches().KeepInList(ListBatches::Color3, r, g, b)) return;
    Gl().Color3f(r, g, b);
}

// n is used as an index and must not be negative. Storage at least doubles when it grows, and a
// repeated number is counted once.
void MemberNumberSet::insert(std::int32_t n) {
    const auto at = static_cast<std::size_t>(n);
    if (at >= in_.size()) in_.resize(std::max(at + 1, 2 * in_.size()), false);
    if (!in_[at]) ++size_;
    in_[at] = true;
}

namespace {

// The kind lists read in this thread's scene build, with the slice turn
// each was read in.
struct KeptNumbers {
    std::vector<std::int32_t> Kinds;
    std::uint64_t Turn = 0;
    MemberNumbers Numbers;
};
thread_local int SceneReadsDepth = 0;
thread_local std::vector<KeptNumbers> KeptInsufficient;

MemberNumbers ReadInsufficientMemberNumbers(std::initializer_list<std::int32_t> kinds) {
    auto numbers = std::make_shared<MemberNumberSet>();
    const auto& s = model::SaveState;
    const std::int32_t count = std::min<std::int32_t>(s.InsufficientMemberCount, 30000);
    for (std::int32_t i = 1; i <= count; ++i) {
        const model::InsufficientMember& m = s.InsufficientMemberList[i];
        if (m.Mark < 1) continue;
        // A code holds the kind in its millions and the number in the rest: 3000125 is number 125
        // of kind 3.
        for (std::int32_t k : kinds)
            if (m.Code / 1000000 == k) numbers->insert(m.Code - k * 1000000);
    }
    return numbers;
}

}  // namespace

SceneReadsOnce::SceneReadsOnce() {
    // Scopes can nest; only the outermost one clears the kept sets, on entry and on exit.
    if (SceneReadsDepth++ == 0) KeptInsufficient.clear();
}

SceneReadsOnce::~SceneReadsOnce() {
    if (--SceneReadsDepth == 0) KeptInsufficient.clear();
}

MemberNumbers InsufficientMemberNumbers(std::initializer_list<std::int32_t> kinds) {
    if (SceneReadsDepth == 0) return ReadInsufficientMemberNumbers(kinds);
    // Nothing but the window's events between two slices writes the list
    // while the scene is built: the builders only read it.
    const std::uint64_t turn = SliceTurnsHandedBack();
    for (KeptNumbers& k : KeptInsufficient) {
        // The order of kinds counts, so {1, 2} and {2, 1} are kept as separate entries.
        if (!std::equal(k.Kinds.begin(), k.Kinds.end(), kinds.begin(), kinds.end())) continue;
        if (k.Turn != turn) {
            // A new set replaces the pointer instead of changing the old set, so a builder still
            // holding that one sees it unchanged.
            k.Numbers = ReadInsufficientMemberNumbers(kinds);
            k.Turn = turn;
        }
        return k.Numbers;
    }
    KeptInsufficient.push_back({std::vector<std::int32_t>(kinds), turn, ReadInsufficientMemberNumbers(kinds)});
    return KeptInsufficient.back().Numbers;
}

const MemberNumbers& NoMemberNumbers() {
    // One shared empty set, so callers get a valid pointer without an allocation each time.
    static const MemberNumbers none = std::make_shared<const MemberNumberSet>();
    return none;
}

int IsolationStorey() { return model::IsolatedColumnsOf(model::Model).Storey; }

}  // namespace virmon
