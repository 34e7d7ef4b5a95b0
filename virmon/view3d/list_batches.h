#pragma once
// Batches of the scene's display lists. The 3D view keeps one display list
// per member (picking, highlighting and rebuilding a member all work on its
// list), but a software renderer pays a fixed cost for every list called:
// tens of thousands of small lists make a slow frame. So every list that the
// real GL facade compiles in the view's context is also kept here as a
// compact copy of its calls, and each run of `ListsPerBatch` consecutive
// list ids is compiled once more into one batch list by replaying the
// copies in the same order. A member list's own matrix push, scene
// translation and pop are shared by the run of lists that have the same
// translation, state calls that repeat the state already set in the batch
// are left out, and filled four-cornered polygons (the end faces of
// columns) go in as quadrilaterals, which the renderer splits into the same
// two triangles, so the renderer gets a few large vertex runs instead of
// many small ones; vertices, colours, primitive order and matrices are
// those of the member lists, so a batch draws the same pixels as calling
// its lists one by one (the tests compare whole frames).
//
// A batch that holds a highlighted list is drawn list by list (the
// highlighted one is drawn later in its own look); a batch whose list was
// compiled again is compiled again before it is drawn next.

#include <cstdint>
#include <functional>
#include <vector>

namespace virmon {

class ListBatches {
public:
    static constexpr std::int32_t ListsPerBatch = 512;
    // Batch k is display list FirstBatchList + k, far above the member lists.
    static constexpr std::uint32_t FirstBatchList = 0x40000000u;

    // Forgets every copy and batch; from now on keeps the lists compiled
    // while `context` is the current GL context (nullptr: none).
    void Reset(const void* context);
    const void* Context() const { return context_; }
    // True when lists compiled now are kept (the current context is the view's).
    bool Keeping() const;

    // ---- Called by the real GL facade ----
    void OpenList(std::uint32_t list);
    void CloseList();
    bool ListOpen() const { return open_ != 0; }
    void Op(std::uint8_t code, std::uint32_t a = 0, std::uint32_t b = 0);
    void OpF(std::uint8_t code, float x, float y = 0, float z = 0, float w = 0, int count = 1);

    // Draws lists 1..count in order, leaving out those for which
    // `skip(list)` is true, through the batches (needs the view's context).
    void Draw(std::int32_t count, const std::function<bool(std::int32_t)>& skip);

    // ---- For checks ----
    std::int32_t BatchesCalledLastFrame() const { return batchesCalled_; }
    std::int32_t ListsCalledLastFrame() const { return listsCalled_; }
    std::int32_t BatchCompiles() const { return batchCompiles_; }
    // Four-cornered polygons compiled as quadrilaterals so far.
    std::int64_t PolygonsJoined() const { return polygonsJoined_; }
    bool Kept(std::int32_t list) const;
    std::size_t KeptCalls() const { return codes_.size(); }

    enum Code : std::uint8_t {
        CallList = 1, Begin, End, Vertex, Normal, Color3, Color4, LineWidth, PolygonMode, Enable, Disable,
        BlendFunc, CullFace, PushMatrix, PopMatrix, Translate, PushName, LoadName,
    };

private:
    struct ListCopy {
        std::uint32_t CodeStart = 0, CodeCount = 0, ArgStart = 0, ArgCount = 0;
        bool Kept = false;
        bool Wrapped = false;   // push, translate, ..., pop with no other matrix call
        float T[3] = {0, 0, 0};
    };
    struct Batch {
        bool Compiled = false;
        bool Dirty = false;
        std::int32_t Last = 0;  // the last list id it was compiled with
    };
    void Compile(std::size_t k, std::int32_t lo, std::int32_t hi);
    void Compact();
    bool FourCornerPolygon(std::uint32_t j, std::uint32_t last) const;

    const void* context_ = nullptr;
    std::vector<ListCopy> lists_;
    std::vector<Batch> batches_;
    std::vector<std::uint8_t> codes_;
    std::vector<float> args_;
    std::size_t liveCodes_ = 0;
    std::uint32_t open_ = 0;
    std::uint32_t openCodeStart_ = 0, openArgStart_ = 0;
    std::int32_t batchesCalled_ = 0, listsCalled_ = 0, batchCompiles_ = 0;
    std::int64_t polygonsJoined_ = 0;
};

// The batches of the 3D view's scene.
ListBatches& SceneBatches();

}  // namespace virmon
