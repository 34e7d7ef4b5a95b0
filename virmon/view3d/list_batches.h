#pragma once
// Batches of the scene's display lists. The 3D view keeps one display list
// per member (picking, highlighting and rebuilding a member all work on its
// list), but a software renderer pays a fixed cost for every list called and
// plays display lists back slowly: tens of thousands of small lists make a
// slow frame. So every list that the real GL facade opens in the view's
// context is kept here as a compact copy of its calls, and each run of
// `ListsPerBatch` consecutive list ids is turned into one vertex buffer
// (position and colour of every vertex), an index buffer and a short
// program of draws and state calls, by replaying the copies in the same
// order (list_batch_build.cpp):
//
// - the vertices of consecutive blocks of one primitive type with no state
//   call between them go in one draw (separate triangles, quadrilaterals,
//   lines and points run on; polygons, strips, fans and loops go in one
//   multiple draw, each its own primitive);
// - filled four-cornered polygons (the end faces of columns) go in as
//   quadrilaterals, which the renderer splits into the same two triangles;
// - a member list's own matrix push, scene translation and pop are shared
//   by the run of lists that have the same translation;
// - a state call is made only before the draw that needs it, and only when
//   it changes the state: lists that switch a state on and off again around
//   their faces share one draw.
//
// Vertices, colours, primitive order, state and matrices are those of the
// member lists, so a batch draws what its lists draw, and the current colour
// after a batch is the one its last list left. (The renderer splits a face
// of a compiled list into triangles in another vertex order than a face of
// an indexed draw; a colour channel lying exactly half-way between two
// steps may then come out one step up or down at a few pixels, and where
// faces of two members lie in one plane a few pixels may go to the other.)
//
// A kept list is compiled into GL only when it is first called (a member
// drawn list by list, highlighted or picked): the frames draw the batches,
// and most lists are never called. A list compiled again with the very same
// calls as its kept copy (a new scene of the same building, after a storey
// change or a restart of the view) changes nothing: its batch and its GL
// list stay as they are. The copies and batches of one context stay across
// restarts of the view until the context goes.
//
// Each frame the batches leave out the faces of members that lie wholly
// outside the view. The faces of a member that is a closed convex solid,
// drawn opaque, hide those of its faces that look away from the eye; a
// lighter frame (while the mouse drags the view or the wheel zooms it)
// leaves those out as well and draws the others as they are, in their
// order: the picture differs from the full one only at a few pixels on the
// edges of such solids, where a hidden face drawn first kept a pixel that
// the face in front reached at the same depth. A lighter frame also leaves
// out the filled faces that cover less than `LighterFramePixelArea` pixels
// on the screen (the end faces of columns and beams of a whole tall
// building seen from afar): the renderer pays for every face, and such a
// face shows at a pixel or none.
//
// A batch that holds a highlighted list, or a vertex drawn before any colour
// was set in it, is drawn list by list (the highlighted one is drawn later
// in its own look); a batch whose list was compiled again is built again
// before it is drawn next. Without vertex buffers (an old GL) every batch is
// drawn list by list.

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QMetaObject>

#include "virmon/view3d/closed_solids.h"
#include "virmon/view3d/frame_view.h"

class QOpenGLFunctions_2_1;

namespace virmon {

// A state call of a batch: its code (a `ListBatches::Code`) and arguments.
struct BatchStateCall {
    std::uint8_t Code = 0;
    std::uint32_t A0 = 0, A1 = 0;
    bool operator==(const BatchStateCall&) const = default;
};

class ListBatches {
public:
    static constexpr std::int32_t ListsPerBatch = 512;

    ListBatches() = default;
    ~ListBatches();
    ListBatches(const ListBatches&) = delete;
    ListBatches& operator=(const ListBatches&) = delete;

    // From now on keeps the lists compiled while `context` is the current
    // GL context (nullptr: none). Another context than the one kept for
    // forgets every copy and batch (their buffers are freed when the old
    // context is current); the same context keeps them, so that lists
    // compiled again unchanged cost nothing.
    void Reset(const void* context);
    const void* Context() const { return context_; }
    // True when lists compiled now are kept (the current context is the
    // view's, or the scene is being built in slices).
    bool Keeping() const;
    // True while the scene is built in slices: calls made outside a list
    // are kept too, and made in GL by MakeLooseCalls, in their order.
    bool Deferring() const;
    void MakeLooseCalls();
    // Builds the batches of lists 1..count that have none so far, as far
    // as that needs no GL (their buffers are filled at the next frame). On
    // the helper of a build in slices, the window's thread, which waits for
    // it, fills each batch's buffers as the batch is built meanwhile, in the
    // view's context, which `selectContext` makes current (false: it could
    // not; nothing: the next frame fills them).
    void Prepare(std::int32_t count, std::function<bool()> selectContext = {});

    // ---- Called by the real GL facade ----
    // True when the list is kept here: the calls up to CloseList go to Op /
    // OpF and not to GL, which gets the list when it is first called.
    bool OpenList(std::uint32_t list);
    void CloseList();
    // glCallList of `list`, compiling a kept list first when GL has not got
    // it as it stands.
    void CallSceneList(std::uint32_t list);
    // Compiles a kept list into GL now when GL has not got it as it stands
    // (before a selection pass, which must not compile).
    void CompileSceneList(std::uint32_t list);
    bool ListOpen() const { return open_ != 0; }
    void Op(std::uint8_t code, std::uint32_t a = 0, std::uint32_t b = 0);
    void OpF(std::uint8_t code, float x, float y = 0, float z = 0, float w = 0, int count = 1);
    // A call of three float arguments (a vertex, a normal, a colour, a
    // translation: most of the calls a scene makes) kept in the open list,
    // as OpF keeps it; false, and nothing kept, when no list is open.
    bool KeepInList(std::uint8_t code, float x, float y, float z) {
        if (room_ == 0) [[unlikely]]
            return KeepInListAfterRoom(code, x, y, z);
        --room_;
        CountMatrixCall(code);
        float* a = args_.data() + argEnd_;
        a[0] = x;
        a[1] = y;
        a[2] = z;
        argEnd_ += 3;
        codes_[codeEnd_++] = code;
        return true;
    }
    // Any other call kept in the open list, as Op keeps it.
    bool KeepCallInList(std::uint8_t code, std::uint32_t a = 0, std::uint32_t b = 0) {
        if (room_ == 0 && !RoomInOpenList()) return false;
        --room_;
        Keep(code, a, b);
        return true;
    }

    // Draws lists 1..count in order, leaving out those for which
    // `skip(list)` is true, through the batches (needs the view's context).
    // The frame starts with blending and face culling off and polygons
    // filled; the model-view matrix is the scene's, which the lists draw in,
    // under a perspective projection.
    void Draw(std::int32_t count, const std::function<bool(std::int32_t)>& skip);
    // Frames are lighter (leave out the faces that look away and those
    // smaller than a pixel) or full.
    void SetLighterFrames(bool on) { lighter_ = on; }
    bool LighterFrames() const { return lighter_; }
    // A lighter frame leaves out filled faces smaller than this on the screen (pixels).
    static constexpr double LighterFramePixelArea = 1.0;
    // Every frame leaves out the filled faces that reach no pixel centre
    // (on), or draws them (off: for comparison).
    void SetLeaveOutUnreached(bool on) { leaveOutUnreached_ = on; }
    bool LeaveOutUnreached() const { return leaveOutUnreached_; }
    // Faces larger than this on the screen (pixels) are taken to reach a
    // pixel centre without looking at their corners.
    static constexpr double UnreachedLookArea = 64.0;

    // ---- For checks ----
    std::int32_t BatchesCalledLastFrame() const { return batchesCalled_; }
    std::int32_t ListsCalledLastFrame() const { return listsCalled_; }
    // Draw calls the batches made in the last frame.
    std::int32_t DrawsLastFrame() const { return drawsLastFrame_; }
    std::int32_t BatchCompiles() const { return batchCompiles_; }
    // Kept lists compiled into GL so far; lists compiled again with the calls
    // they had (left as they were).
    std::int64_t ListsCompiled() const { return listsCompiled_; }
    std::int64_t ListsUnchanged() const { return listsUnchanged_; }
    // Raised by every change of what the kept lists draw.
    std::int64_t Changes() const { return changes_; }
    // Four-cornered polygons built as quadrilaterals so far.
    std::int64_t PolygonsJoined() const { return polygonsJoined_; }
    // Vertices held by the batches' buffers.
    std::int64_t BatchVertices() const;
    // Faces of closed solids in the batches; faces that looked away or were
    // smaller than a pixel (of those, the small ones) and lists that lay
    // outside the view in the last frame.
    std::int64_t SolidFaces() const;
    std::int64_t FacesLeftOutLastFrame() const { return facesLeftOut_; }
    std::int64_t SmallFacesLeftOutLastFrame() const { return smallLeftOut_; }
    std::int64_t ListsOutOfViewLastFrame() const { return listsOutOfView_; }
    // Filled faces the last frame left out because they reach no pixel centre.
    std::int64_t UnreachedFacesLastFrame() const { return unreached_; }
    // A frame that selects the faces of batches anew selects them side by
    // side when they hold at least this many faces together.
    static constexpr std::size_t SelectSideBySideFaces = 50000;
    void SetSelectSideBySideFrom(std::size_t faces) { selectSideBySideFrom_ = faces; }
    // Batches whose faces the last frame selected anew, and whether side by side.
    std::int32_t BatchesSelectedLastFrame() const { return batchesSelected_; }
    bool SelectedSideBySideLastFrame() const { return selectedSideBySide_; }
    bool Kept(std::int32_t list) const;
    std::size_t KeptCalls() const { return codeEnd_; }
    // The kept copy of list `id`: the codes of its calls and their argument
    // slots, in order (nothing when it is not kept).
    std::vector<std::uint8_t> KeptCodes(std::int32_t id) const;
    std::vector<float> KeptArgs(std::int32_t id) const;
    // True when kept list `id` is its own matrix push, translation first and
    // pop last with no other matrix call (its batch shares them), and the
    // translation then.
    bool KeptWrapped(std::int32_t id) const { return Kept(id) && lists_[static_cast<std::size_t>(id)].Wrapped; }
    std::array<float, 3> KeptTranslation(std::int32_t id) const {
        if (!Kept(id)) return {0, 0, 0};
        const ListCopy& c = lists_[static_cast<std::size_t>(id)];
        return {c.T[0], c.T[1], c.T[2]};
    }
    // The state batch k was built to start in (nothing when not known or
    // not built), and the state its lists leave.
    std::vector<BatchStateCall> BatchStartState(std::size_t k) const {
        return k < batches_.size() && batches_[k].Built ? batches_[k].StartState : std::vector<BatchStateCall>{};
    }
    std::vector<BatchStateCall> BatchEndState(std::size_t k) const {
        return k < batches_.size() && batches_[k].Built ? batches_[k].EndState : std::vector<BatchStateCall>{};
    }
    std::size_t BatchCount() const { return batches_.size(); }

    enum Code : std::uint8_t {
        CallList = 1, Begin, End, Vertex, Normal, Color3, Color4, LineWidth, PolygonMode, Enable, Disable,
        BlendFunc, CullFace, PushMatrix, PopMatrix, Translate, PushName, LoadName, DeleteLists,
    };
    // How many argument slots a kept call of `code` has, and the bits of
    // one (the integer arguments are kept as the floats of their bits).
    static constexpr int ArgCount(std::uint8_t code) {
        switch (code) {
            case Vertex: case Normal: case Color3: case Translate: return 3;
            case Color4: return 4;
            case PolygonMode: case BlendFunc: case DeleteLists: return 2;
            case End: case PushMatrix: case PopMatrix: return 0;
            default: return 1;
        }
    }
    static std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

private:
    struct ListCopy {
        std::uint32_t CodeStart = 0, CodeCount = 0, ArgStart = 0, ArgCount = 0;
        bool Kept = false;
        bool Compiled = false;  // GL holds the list as kept
        bool Wrapped = false;   // push, translate, ..., pop with no other matrix call
        float T[3] = {0, 0, 0};
    };
    // One step of a batch's program: a draw of its vertices, a state call,
    // a matrix call or a call of a list it could not copy.
    struct Step {
        std::uint8_t Code = 0;      // a Code, or DrawIndexed / MultiDraw
        std::uint32_t Mode = 0;     // primitive type of a draw
        std::uint32_t First = 0;    // first index, or first entry of Offsets / Counts
        std::uint32_t Count = 0;    // indices, or entries
        float A[3] = {0, 0, 0};     // arguments of a state or matrix call
        // An indexed draw: its primitives in Faces, and its indices in the last frame.
        std::uint32_t FirstFace = 0, FaceCount = 0;
        std::uint32_t FrameFirst = 0, FrameCount = 0;
    };
    static constexpr std::uint32_t NoList = 0xFFFFFFFFu;
    // One primitive of an indexed draw: its indices, the list it belongs to
    // (its place in the batch; NoList: always drawn), the plane that tells
    // when it looks away from the eye (a face of a closed solid), and for a
    // filled face in a known place its centre and its area times its unit
    // normal, in the scene's co-ordinates (for its size on the screen).
    struct Face {
        std::uint32_t At = 0, Count = 0;
        std::uint32_t List = NoList;
        bool Solid = false;
        bool Sized = false;
        bool Filled = false;        // drawn filled on both sides; its corners in Corners
        std::uint32_t CornerAt = 0;
        OutwardPlane Plane;
        float Centre[3] = {0, 0, 0};
        float Area[3] = {0, 0, 0};
        // Sets the centre and area from its `n` corners at `xyz` (a batch's
        // vertices) moved by `shift`.
        void Size(const float* xyz, int n, const double shift[3]);
    };
    struct Batch {
        bool Built = false;
        bool Dirty = false;
        bool ListByList = false;    // drawn list by list (see the header comment)
        bool NeedsUpload = false;   // built without GL: its arrays wait in Pending
        // Its index buffer waits for the first frame that draws all of its
        // faces or a multiple draw (a frame that selects faces has its own).
        bool IndicesWaiting = false;
        std::vector<float> Pending;
        std::int32_t Last = 0;      // the last list id it was built with
        // The vertex and index buffers, and the indices of the last frame (0: none yet).
        std::uint32_t Buffers[3] = {0, 0, 0};
        std::int64_t Vertices = 0;
        std::vector<Step> Steps;
        // The primitives of the multiple draws: byte offsets of their first
        // index in the index buffer, and their index counts.
        std::vector<const void*> Offsets;
        std::vector<std::int32_t> Counts;
        // The current colour and normal its last list left (if it set them).
        bool EndColourKnown = false, EndNormalKnown = false;
        float EndColour[4] = {0, 0, 0, 1};
        float EndNormal[3] = {0, 0, 1};
        // The state its lists leave, as far as known (the next batch starts
        // with it), and the state it was built to start with.
        std::vector<BatchStateCall> EndState, StartState;
        bool StartKnown = false;
        std::vector<Face> Faces;
        std::vector<std::uint32_t> Indices;
        std::vector<float> Corners;             // of the faces in a known place, in the scene's co-ordinates
        std::vector<BoundingSphere> ListBounds;  // round the faces of each list
        std::int64_t SolidFaces = 0, SizedFaces = 0;
        // What the indices of the last frame were selected for, and what they left out.
        bool FrameBuilt = false, FrameLighter = false, FrameUnreached = false;
        FrameView FrameFor;
        std::vector<char> FrameInView;
        std::int64_t LeftOut = 0, SmallLeftOut = 0, OutOfView = 0, Unreached = 0;
    };
    static constexpr std::uint8_t DrawIndexed = 100, MultiDraw = 101;
    // Floats of one vertex in a batch's buffer: position, then colour.
    static constexpr int VertexFloats = 7;

    // Builds batch k of lists lo..hi, starting in `start` (nullptr: the
    // state the batch before it left, when that one is built).
    void Build(std::size_t k, std::int32_t lo, std::int32_t hi, const std::vector<BatchStateCall>* start = nullptr);
    // The state a frame starts with (the first batch's start).
    static const std::vector<BatchStateCall>& FrameStart();
    // What the state calls of lists lo..hi do, found without the state they
    // start in (so the batches' are found side by side), and the state they
    // leave when they start in `start` (nullptr: nothing known), as Build
    // without GL finds it.
    struct StateChange;
    std::shared_ptr<StateChange> StateChangeOf(std::int32_t lo, std::int32_t hi) const;
    static std::vector<BatchStateCall> EndStateAfter(const StateChange& change, const std::vector<BatchStateCall>* start);
    // Writes the indices of the faces the frame draws into `frame` (room for
    // all of the batch's) and returns how many; no GL, so batches can be
    // selected side by side.
    std::size_t SelectFaces(Batch& b, const FrameView& view, const std::vector<char>& inView, std::uint32_t* frame);
    void DrawBatch(const Batch& b, bool selected);
    void Compact();
    // Compiles kept list `id` into GL (and the kept lists it calls first).
    void Compile(std::uint32_t id);
    bool SameCalls(const ListCopy& old) const;
    void Replay(const std::uint8_t* codes, std::size_t n, const float* args);
    // Fills the buffers of a batch built without GL through `f`; its index
    // buffer when a frame first needs it.
    void Upload(Batch& b, QOpenGLFunctions_2_1* f);
    // On the window's thread, meanwhile: fills the buffers of batch k, built
    // by Prepare, when they wait and the view's context can be made current.
    void UploadBuilt(std::size_t k, const std::function<bool()>& selectContext);
    void UploadIndices(Batch& b);
    void ForgetBuffers();
    bool FourCornerPolygon(std::uint32_t j, std::uint32_t last) const;

    const void* context_ = nullptr;
    QMetaObject::Connection contextGone_;
    QOpenGLFunctions_2_1* gl_ = nullptr;   // the buffer functions of the frame being drawn
    std::vector<ListCopy> lists_;
    std::vector<Batch> batches_;
    std::vector<std::uint8_t> codes_;
    std::vector<float> args_;
    std::unique_ptr<std::uint32_t[]> frameIndices_;  // the indices a frame selects, each batch in its own region
    std::size_t frameIndicesRoom_ = 0;
    std::vector<std::vector<char>> frameInView_;  // which lists of each batch are in view this frame
    std::vector<std::uint8_t> looseCodes_;
    std::vector<float> looseArgs_;
    bool compiling_ = false;
    bool sideBySide_ = false;   // Prepare builds batches side by side
    std::size_t liveCodes_ = 0;
    std::uint32_t open_ = 0;
    std::uint32_t openCodeStart_ = 0, openArgStart_ = 0;
    std::int32_t batchesCalled_ = 0, listsCalled_ = 0, drawsLastFrame_ = 0;
    // Counted by batches built side by side.
    std::atomic<std::int32_t> batchCompiles_{0};
    std::atomic<std::int64_t> polygonsJoined_{0};
    std::int64_t listsCompiled_ = 0, listsUnchanged_ = 0, changes_ = 0;
    std::int64_t facesLeftOut_ = 0, smallLeftOut_ = 0, listsOutOfView_ = 0, unreached_ = 0;
    bool lighter_ = false;
    bool leaveOutUnreached_ = true;
    std::size_t selectSideBySideFrom_ = SelectSideBySideFaces;
    std::int32_t batchesSelected_ = 0;
    bool selectedSideBySide_ = false;
    // The kept calls are codes_[0, codeEnd_) and args_[0, argEnd_); the
    // arrays run on past them with room made ahead, so that keeping a call
    // looks once for room and never reallocates on its own.
    std::size_t codeEnd_ = 0, argEnd_ = 0;
    // Calls (of up to four argument slots) the open list may keep before the
    // arrays need room again; 0 whenever no list is open.
    std::size_t room_ = 0;
    // While a list is open: makes room for at least one more call, sets
    // room_ and returns true.
    bool RoomInOpenList();
    // KeepInList when the room counted is used up (or no list is open).
    bool KeepInListAfterRoom(std::uint8_t code, float x, float y, float z);
    // Matrix pushes, pops and translations kept in the open list.
    std::uint32_t openMatrixCalls_ = 0;
    void CountMatrixCall(std::uint8_t code) {
        if (code == PushMatrix || code == PopMatrix || code == Translate) ++openMatrixCalls_;
    }
    // Keeps a call in the open list (room_ counted already).
    void Keep(std::uint8_t code, std::uint32_t a, std::uint32_t b) {
        CountMatrixCall(code);
        const int n = ArgCount(code);
        if (n >= 1) args_[argEnd_++] = std::bit_cast<float>(a);
        if (n >= 2) args_[argEnd_++] = std::bit_cast<float>(b);
        codes_[codeEnd_++] = code;
    }
};

namespace scene_batches {
extern ListBatches Batches;
}  // namespace scene_batches

// The batches of the 3D view's scene.
inline ListBatches& SceneBatches() { return scene_batches::Batches; }

}  // namespace virmon
