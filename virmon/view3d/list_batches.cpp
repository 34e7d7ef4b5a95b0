// The batches' kept copies of the lists, and the frames drawn through them
// (list_batch_build.cpp builds a batch).

#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_slices.h"
#include "virmon/design/side_by_side.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>

#include <GL/gl.h>

namespace virmon {

namespace scene_batches {
ListBatches Batches;
}  // namespace scene_batches

namespace {

using scene_batches::Batches;

// The buffer functions of the current context (nullptr: none).
QOpenGLFunctions_2_1* BufferFunctions() {
    QOpenGLContext* c = QOpenGLContext::currentContext();
    if (!c) return nullptr;
    auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(c);
    return f && f->initializeOpenGLFunctions() ? f : nullptr;
}

// Runs `work(i)` for every i below `count`, on up to `most` threads (this
// one among them) when `sideBySide`, else here in order.
void ShareOut(std::size_t count, bool sideBySide, const std::function<void(std::size_t)>& work,
              unsigned most = SideBySideThreads) {
    if (sideBySide) {
        RunSideBySideUpTo(most, count, work);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) work(i);
}

// A scene's batches are made on every core: each takes hundreds of lists.
constexpr unsigned PrepareThreads = 64;

// Makes one state or matrix call of a batch's program.
void Apply(std::uint8_t code, const float* a) {
    switch (code) {
        case ListBatches::CallList: Batches.CallSceneList(ListBatches::Bits(a[0])); break;
        case ListBatches::LineWidth: glLineWidth(a[0]); break;
        case ListBatches::PolygonMode: glPolygonMode(ListBatches::Bits(a[0]), ListBatches::Bits(a[1])); break;
        case ListBatches::Enable: glEnable(ListBatches::Bits(a[0])); break;
        case ListBatches::Disable: glDisable(ListBatches::Bits(a[0])); break;
        case ListBatches::BlendFunc: glBlendFunc(ListBatches::Bits(a[0]), ListBatches::Bits(a[1])); break;
        case ListBatches::CullFace: glCullFace(ListBatches::Bits(a[0])); break;
        case ListBatches::PushMatrix: glPushMatrix(); break;
        case ListBatches::PopMatrix: glPopMatrix(); break;
        case ListBatches::Translate: glTranslatef(a[0], a[1], a[2]); break;
        default: break;
    }
}

}  // namespace

void ListBatches::ForgetBuffers() {
    QOpenGLFunctions_2_1* f = context_ && QOpenGLContext::currentContext() == context_ ? BufferFunctions() : nullptr;
    for (Batch& b : batches_)
        if (b.Buffers[0] != 0 && f) f->glDeleteBuffers(3, b.Buffers);
    batches_.clear();
}

// A context that goes after the batches finds nobody to tell.
ListBatches::~ListBatches() { QObject::disconnect(contextGone_); }

void ListBatches::Reset(const void* context) {
    if (context != nullptr && context == context_) {
        open_ = 0;
        room_ = 0;
        return;
    }
    ForgetBuffers();
    ++changes_;
    QObject::disconnect(contextGone_);
    context_ = context;
    if (context_) {
        // The buffers go with the context: forget them when it goes.
        auto* c = static_cast<QOpenGLContext*>(const_cast<void*>(context_));
        contextGone_ = QObject::connect(c, &QOpenGLContext::aboutToBeDestroyed, [this] { Reset(nullptr); });
    }
    lists_.clear();
    // The arrays keep their room for the lists to come.
    codeEnd_ = argEnd_ = 0;
    liveCodes_ = 0;
    open_ = 0;
    room_ = 0;
}

bool ListBatches::Keeping() const {
    // The slice thread first: it has no context, and asking for the
    // current one costs more than the list it opens.
    return context_ != nullptr && (OnSliceThread() || QOpenGLContext::currentContext() == context_);
}

bool ListBatches::Deferring() const { return context_ != nullptr && OnSliceThread(); }

bool ListBatches::Kept(std::int32_t list) const {
    return list > 0 && static_cast<std::size_t>(list) < lists_.size() && lists_[static_cast<std::size_t>(list)].Kept;
}

std::vector<std::uint8_t> ListBatches::KeptCodes(std::int32_t id) const {
    if (!Kept(id)) return {};
    const ListCopy& c = lists_[static_cast<std::size_t>(id)];
    return {codes_.begin() + c.CodeStart, codes_.begin() + c.CodeStart + c.CodeCount};
}

std::vector<float> ListBatches::KeptArgs(std::int32_t id) const {
    if (!Kept(id)) return {};
    const ListCopy& c = lists_[static_cast<std::size_t>(id)];
    return {args_.begin() + c.ArgStart, args_.begin() + c.ArgStart + c.ArgCount};
}

std::int64_t ListBatches::BatchVertices() const {
    std::int64_t n = 0;
    for (const Batch& b : batches_) n += b.Vertices;
    return n;
}

bool ListBatches::OpenList(std::uint32_t list) {
    open_ = 0;
    room_ = 0;
    SliceCheckpoint();
    if (list == 0 || !Keeping()) return false;
    open_ = list;
    openMatrixCalls_ = 0;
    openCodeStart_ = static_cast<std::uint32_t>(codeEnd_);
    openArgStart_ = static_cast<std::uint32_t>(argEnd_);
    return true;
}

bool ListBatches::SameCalls(const ListCopy& old) const {
    const auto codes = static_cast<std::uint32_t>(codeEnd_) - openCodeStart_;
    const auto args = static_cast<std::uint32_t>(argEnd_) - openArgStart_;
    if (!old.Kept || old.CodeCount != codes || old.ArgCount != args) return false;
    if (!std::equal(codes_.begin() + old.CodeStart, codes_.begin() + old.CodeStart + codes,
                    codes_.begin() + openCodeStart_))
        return false;
    // The very same floats, bit for bit.
    return std::memcmp(args_.data() + old.ArgStart, args_.data() + openArgStart_, args * sizeof(float)) == 0;
}

void ListBatches::CompileSceneList(std::uint32_t list) {
    if (!compiling_ && list > 0 && list < lists_.size() && lists_[list].Kept && !lists_[list].Compiled && Keeping())
        Compile(list);
}

void ListBatches::CallSceneList(std::uint32_t list) {
    CompileSceneList(list);
    glCallList(list);
}

void ListBatches::Compile(std::uint32_t id) {
    ListCopy& c = lists_[id];
    c.Compiled = true;  // before the lists it calls: a list that calls itself compiles once
    const float* a = args_.data() + c.ArgStart;
    for (std::uint32_t j = c.CodeStart; j < c.CodeStart + c.CodeCount; a += ArgCount(codes_[j]), ++j) {
        const std::uint32_t inner = Bits(a[0]);
        if (codes_[j] == ListBatches::CallList && inner < lists_.size() && lists_[inner].Kept &&
            !lists_[inner].Compiled)
            Compile(inner);
    }
    ++listsCompiled_;
    glNewList(id, GL_COMPILE);
    // Inside a list being compiled a call of another list is compiled as a call.
    compiling_ = true;
    Replay(codes_.data() + c.CodeStart, c.CodeCount, args_.data() + c.ArgStart);
    compiling_ = false;
    glEndList();
}

void ListBatches::Op(std::uint8_t code, std::uint32_t a, std::uint32_t b) {
    if (room_ != 0 || RoomInOpenList()) {
        --room_;
        Keep(code, a, b);
        return;
    }
    if (!Deferring()) return;
    looseCodes_.push_back(code);
    const int n = ArgCount(code);
    if (n >= 1) looseArgs_.push_back(std::bit_cast<float>(a));
    if (n >= 2) looseArgs_.push_back(std::bit_cast<float>(b));
}

void ListBatches::OpF(std::uint8_t code, float x, float y, float z, float w, int count) {
    const float v[4] = {x, y, z, w};
    if (room_ != 0 || RoomInOpenList()) {
        --room_;
        CountMatrixCall(code);
        for (int i = 0; i < count; ++i) args_[argEnd_++] = v[i];
        codes_[codeEnd_++] = code;
        return;
    }
    if (!Deferring()) return;
    looseCodes_.push_back(code);
    for (int i = 0; i < count; ++i) looseArgs_.push_back(v[i]);
}

bool ListBatches::RoomInOpenList() {
    if (open_ == 0) return false;
    auto calls = [this] { return std::min(codes_.size() - codeEnd_, (args_.size() - argEnd_) / 4); };
    if (calls() == 0) {
        // At least doubles the room (the kept calls alone are copied).
        constexpr std::size_t least = std::size_t{1} << 20;
        codes_.resize(codeEnd_);
        codes_.resize(std::max(2 * codeEnd_, codeEnd_ + least));
        args_.resize(argEnd_);
        args_.resize(std::max(2 * argEnd_, argEnd_ + 4 * least));
    }
    room_ = calls();
    return true;
}

bool ListBatches::KeepInListAfterRoom(std::uint8_t code, float x, float y, float z) {
    return RoomInOpenList() && KeepInList(code, x, y, z);
}

void ListBatches::MakeLooseCalls() {
    Replay(looseCodes_.data(), looseCodes_.size(), looseArgs_.data());
    looseCodes_.clear();
    looseArgs_.clear();
}

void ListBatches::Replay(const std::uint8_t* codes, std::size_t n, const float* a) {
    for (std::size_t j = 0; j < n; a += ArgCount(codes[j]), ++j) {
        switch (codes[j]) {
            case ListBatches::CallList: CallSceneList(Bits(a[0])); break;
            case Begin: glBegin(Bits(a[0])); break;
            case End: glEnd(); break;
            case Vertex: glVertex3f(a[0], a[1], a[2]); break;
            case Normal: glNormal3f(a[0], a[1], a[2]); break;
            case Color3: glColor3f(a[0], a[1], a[2]); break;
            case Color4: glColor4f(a[0], a[1], a[2], a[3]); break;
            case PushName: glPushName(Bits(a[0])); break;
            case LoadName: glLoadName(Bits(a[0])); break;
            case DeleteLists: glDeleteLists(Bits(a[0]), static_cast<GLsizei>(Bits(a[1]))); break;
            default: Apply(codes[j], a); break;
        }
    }
}

void ListBatches::CloseList() {
    if (open_ == 0) return;
    const std::size_t id = open_;
    open_ = 0;
    room_ = 0;
    if (lists_.size() <= id) lists_.resize(id + 1);
    ListCopy& c = lists_[id];
    if (SameCalls(c)) {
        // Compiled again as it was: the list, its GL list and its batch stay.
        codeEnd_ = openCodeStart_;
        argEnd_ = openArgStart_;
        ++listsUnchanged_;
        return;
    }
    if (c.Kept) liveCodes_ -= c.CodeCount;
    c.Kept = true;
    c.Compiled = false;
    ++changes_;
    c.CodeStart = openCodeStart_;
    c.CodeCount = static_cast<std::uint32_t>(codeEnd_) - openCodeStart_;
    c.ArgStart = openArgStart_;
    c.ArgCount = static_cast<std::uint32_t>(argEnd_) - openArgStart_;
    liveCodes_ += c.CodeCount;
    // Wrapped: push, translate first and pop last, no other matrix call
    // (those three are all the list's matrix calls).
    c.Wrapped = c.CodeCount >= 3 && codes_[c.CodeStart] == PushMatrix && codes_[c.CodeStart + 1] == Translate &&
                codes_[c.CodeStart + c.CodeCount - 1] == PopMatrix && openMatrixCalls_ == 3;
    if (c.Wrapped)
        for (int k = 0; k < 3; ++k) c.T[k] = args_[c.ArgStart + static_cast<std::uint32_t>(k)];
    const std::size_t b = id / ListsPerBatch;
    if (b < batches_.size()) batches_[b].Dirty = true;
    // A member compiled again leaves its old copy behind; keep the store small.
    if (codeEnd_ > 2 * liveCodes_ + 65536) Compact();
}

void ListBatches::Compact() {
    std::vector<std::uint8_t> codes;
    std::vector<float> args;
    codes.reserve(liveCodes_);
    for (ListCopy& c : lists_) {
        if (!c.Kept) continue;
        const auto cs = static_cast<std::uint32_t>(codes.size()), as = static_cast<std::uint32_t>(args.size());
        codes.insert(codes.end(), codes_.begin() + c.CodeStart, codes_.begin() + c.CodeStart + c.CodeCount);
        args.insert(args.end(), args_.begin() + c.ArgStart, args_.begin() + c.ArgStart + c.ArgCount);
        c.CodeStart = cs;
        c.ArgStart = as;
    }
    codeEnd_ = codes.size();
    argEnd_ = args.size();
    codes_.swap(codes);
    args_.swap(args);
}

std::size_t ListBatches::SelectFaces(Batch& b, const FrameView& view, const std::vector<char>& inView,
                                     std::uint32_t* frame) {
    // `frame` has room for every index: the faces are copied in without a check.
    std::uint32_t* out = frame;
    b.LeftOut = b.SmallLeftOut = b.Unreached = 0;
    const bool lighter = lighter_ && view.Known;
    const bool unreached = leaveOutUnreached_ && view.Known && b.SizedFaces > 0;
    for (Step& s : b.Steps) {
        if (s.Code != DrawIndexed) continue;
        s.FrameFirst = static_cast<std::uint32_t>(out - frame);
        for (std::uint32_t i = s.FirstFace; i < s.FirstFace + s.FaceCount; ++i) {
            const Face& f = b.Faces[i];
            if (f.List != NoList && !inView[f.List]) continue;
            if (lighter && f.Solid && f.Plane.FacesAway(view.Eye)) {
                ++b.LeftOut;
                continue;
            }
            if (lighter && f.Sized && view.ScreenArea(f.Centre, f.Area) < LighterFramePixelArea) {
                ++b.LeftOut;
                ++b.SmallLeftOut;
                continue;
            }
            // Only faces small on the screen are looked at corner by corner.
            if (unreached && f.Filled && view.ScreenArea(f.Centre, f.Area) < UnreachedLookArea &&
                view.ReachesNoPixel(b.Corners.data() + f.CornerAt, static_cast<int>(f.Count))) {
                ++b.Unreached;
                continue;
            }
            out = std::copy_n(b.Indices.data() + f.At, f.Count, out);
        }
        s.FrameCount = static_cast<std::uint32_t>(out - frame) - s.FrameFirst;
    }
    b.FrameFor = view;
    b.FrameLighter = lighter;
    b.FrameUnreached = unreached;
    b.FrameInView = inView;
    b.FrameBuilt = true;
    return static_cast<std::size_t>(out - frame);
}

void ListBatches::DrawBatch(const Batch& b, bool selected) {
    QOpenGLFunctions_2_1* f = gl_;
    const GLuint elements = selected ? b.Buffers[2] : b.Buffers[1];
    constexpr GLsizei stride = VertexFloats * sizeof(float);
    f->glBindBuffer(GL_ARRAY_BUFFER, b.Buffers[0]);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glVertexPointer(3, GL_FLOAT, stride, nullptr);
    glColorPointer(4, GL_FLOAT, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    for (const Step& s : b.Steps) {
        if (s.Code == DrawIndexed) {
            const std::uint32_t first = selected ? s.FrameFirst : s.First, count = selected ? s.FrameCount : s.Count;
            if (count == 0) continue;
            glDrawElements(s.Mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(GLuint)));
            ++drawsLastFrame_;
        } else if (s.Code == MultiDraw) {
            if (selected) f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[1]);
            f->glMultiDrawElements(s.Mode, b.Counts.data() + s.First, GL_UNSIGNED_INT, b.Offsets.data() + s.First,
                                   static_cast<GLsizei>(s.Count));
            if (selected) f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
            ++drawsLastFrame_;
        } else {
            Apply(s.Code, s.A);
        }
    }
    // Array draws leave the current colour and normal alone; the lists set them.
    if (b.EndColourKnown) glColor4f(b.EndColour[0], b.EndColour[1], b.EndColour[2], b.EndColour[3]);
    if (b.EndNormalKnown) glNormal3f(b.EndNormal[0], b.EndNormal[1], b.EndNormal[2]);
}

namespace {

// The view of the current matrices and viewport.
FrameView CurrentFrameView() {
    double m[16], p[16];
    GLint port[4] = {0, 0, 0, 0};
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, port);
    return FrameViewOf(m, p, port);
}

// The same eye, looking the same way with the same pixels: the faces
// that look away or are small stay the same.
bool SameEye(const FrameView& a, const FrameView& b) {
    return std::equal(a.Eye, a.Eye + 3, b.Eye) && std::equal(a.Depth, a.Depth + 4, b.Depth) &&
           a.PixelArea == b.PixelArea;
}

}  // namespace

void ListBatches::Draw(std::int32_t count, const std::function<bool(std::int32_t)>& skip) {
    batchesCalled_ = listsCalled_ = drawsLastFrame_ = 0;
    facesLeftOut_ = smallLeftOut_ = listsOutOfView_ = unreached_ = 0;
    batchesSelected_ = 0;
    selectedSideBySide_ = false;
    if (count < 1) return;
    gl_ = BufferFunctions();
    const FrameView view = CurrentFrameView();
    const std::size_t n = static_cast<std::size_t>(count) / ListsPerBatch + 1;
    if (batches_.size() < n) batches_.resize(n);
    auto listByList = [&](std::int32_t lo, std::int32_t hi) {
        for (std::int32_t i = lo; i <= hi; ++i)
            if (!skip(i)) {
                CallSceneList(static_cast<GLuint>(i));
                ++listsCalled_;
            }
    };
    // First every batch is built as needed and told what it draws; then the
    // batches whose faces this frame selects anew are selected side by side
    // (no GL); then, in order, each batch's selected indices go to GL and the
    // batch is drawn. The GL calls of one batch come in the order they
    // always did; only the building of the later batches' buffers comes
    // before the earlier batches' draws.
    struct Planned {
        std::int32_t lo = 0, hi = 0;
        bool byList = false, selected = false, select = false;
        std::size_t at = 0, used = 0;   // its region of frameIndices_, and the indices selected
    };
    std::vector<Planned> plan(n);
    if (frameInView_.size() < n) frameInView_.resize(n);
    std::vector<std::size_t> toSelect;
    std::size_t room = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Planned& p = plan[k];
        p.lo = std::max<std::int32_t>(1, static_cast<std::int32_t>(k) * ListsPerBatch);
        p.hi = std::min<std::int32_t>(count, static_cast<std::int32_t>(k + 1) * ListsPerBatch - 1);
        if (p.lo > p.hi) continue;
        Batch& b = batches_[k];
        if (gl_ && (!b.Built || b.Dirty || b.Last != p.hi))
            Build(k, p.lo, p.hi);
        else if (gl_ && b.NeedsUpload)
            Upload(b, gl_);
        bool anySkipped = false;
        for (std::int32_t i = p.lo; i <= p.hi && !anySkipped; ++i) anySkipped = skip(i);
        if (anySkipped || !gl_ || b.ListByList) {
            p.byList = true;
            continue;
        }
        // The faces this frame draws: those of the lists in view, less those looking away.
        std::vector<char>& inView = frameInView_[k];
        inView.assign(b.ListBounds.size(), 1);
        std::int64_t outOfView = 0;
        if (view.Known)
            for (std::size_t i = 0; i < inView.size(); ++i)
                if (!view.Sees(b.ListBounds[i])) {
                    inView[i] = 0;
                    ++outOfView;
                }
        const bool lighter = lighter_ && view.Known && (b.SolidFaces > 0 || b.SizedFaces > 0);
        const bool unreached = leaveOutUnreached_ && view.Known && b.SizedFaces > 0;
        p.selected = outOfView > 0 || lighter || unreached;
        p.select = p.selected && !(b.FrameBuilt && b.FrameLighter == lighter && b.FrameUnreached == unreached &&
                                   b.FrameInView == inView && (!lighter || SameEye(view, b.FrameFor)) &&
                                   (!unreached || view.SameProjection(b.FrameFor)));
        if (p.select) {
            p.at = room;
            room += b.Indices.size();
            toSelect.push_back(k);
        }
        listsOutOfView_ += outOfView;
    }
    // Left unset: each batch's selection writes the indices it uses.
    if (frameIndicesRoom_ < room) {
        frameIndices_.reset(new std::uint32_t[room]);
        frameIndicesRoom_ = room;
    }
    std::size_t faces = 0;
    for (std::size_t k : toSelect) faces += batches_[k].Faces.size();
    batchesSelected_ = static_cast<std::int32_t>(toSelect.size());
    selectedSideBySide_ = toSelect.size() > 1 && faces >= selectSideBySideFrom_;
    ShareOut(toSelect.size(), selectedSideBySide_, [&](std::size_t i) {
        Planned& p = plan[toSelect[i]];
        p.used = SelectFaces(batches_[toSelect[i]], view, frameInView_[toSelect[i]], frameIndices_.get() + p.at);
    });
    bool arrays = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Planned& p = plan[k];
        if (p.lo > p.hi) continue;
        if (p.byList) {
            listByList(p.lo, p.hi);
            continue;
        }
        Batch& b = batches_[k];
        if (b.IndicesWaiting &&
            (!p.selected || std::any_of(b.Steps.begin(), b.Steps.end(), [](const Step& s) { return s.Code == MultiDraw; })))
            UploadIndices(b);
        if (p.select) {
            gl_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[2]);
            gl_->glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(p.used * sizeof(GLuint)),
                              p.used == 0 ? nullptr : frameIndices_.get() + p.at, GL_STREAM_DRAW);
        }
        if (p.selected) {
            facesLeftOut_ += b.LeftOut;
            smallLeftOut_ += b.SmallLeftOut;
            unreached_ += b.Unreached;
        }
        if (!arrays) {
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            arrays = true;
        }
        DrawBatch(b, p.selected);
        ++batchesCalled_;
    }
    if (arrays) {
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        gl_->glBindBuffer(GL_ARRAY_BUFFER, 0);
        gl_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

void ListBatches::Prepare(std::int32_t count, std::function<bool()> selectContext) {
    if (count < 1) return;
    gl_ = nullptr;
    const std::size_t n = static_cast<std::size_t>(count) / ListsPerBatch + 1;
    if (batches_.size() < n) batches_.resize(n);
    // The state each batch starts in follows from the state calls of the
    // lists before it alone: what each batch's calls do is found side by
    // side, then each batch's start in order from the end of the one
    // before, then the batches that are not built for that start are built
    // side by side.
    auto range = [count](std::size_t k) {
        return std::pair{std::max<std::int32_t>(1, static_cast<std::int32_t>(k) * ListsPerBatch),
                         std::min<std::int32_t>(count, static_cast<std::int32_t>(k + 1) * ListsPerBatch - 1)};
    };
    std::vector<std::shared_ptr<StateChange>> changes(n);
    ShareOut(n, true, [&](std::size_t k) {
        const auto [lo, hi] = range(k);
        if (lo <= hi) changes[k] = StateChangeOf(lo, hi);
    }, PrepareThreads);
    struct Work {
        std::size_t k;
        std::int32_t lo, hi;
        std::vector<BatchStateCall> start;
        bool startKnown;
    };
    std::vector<Work> work;
    std::vector<BatchStateCall> end;
    bool endKnown = false;
    for (std::size_t k = 0; k < n; ++k) {
        const auto [lo, hi] = range(k);
        if (lo > hi) continue;
        SliceCheckpoint();
        Batch& b = batches_[k];
        std::vector<BatchStateCall> start = k == 0 ? FrameStart() : end;
        const bool startKnown = k == 0 || endKnown;
        if (b.Built && !b.Dirty && b.Last == hi && b.StartKnown == startKnown && b.StartState == start) {
            end = b.EndState;
        } else {
            end = EndStateAfter(*changes[k], startKnown ? &start : nullptr);
            work.push_back(Work{k, lo, hi, std::move(start), startKnown});
        }
        endKnown = true;
    }
    // The window's thread, waiting for a build in slices, fills the buffers
    // of each batch as soon as it is built.
    const WindowThreadWork meanwhile = selectContext ? WindowThreadWorkDuringSlice() : WindowThreadWork{};
    sideBySide_ = true;
    ShareOut(work.size(), true, [&](std::size_t i) {
        const Work& w = work[i];
        Build(w.k, w.lo, w.hi, w.startKnown ? &w.start : nullptr);
        if (meanwhile) meanwhile([this, k = w.k, selectContext] { UploadBuilt(k, selectContext); });
    }, PrepareThreads);
    sideBySide_ = false;
}

void ListBatches::UploadBuilt(std::size_t k, const std::function<bool()>& selectContext) {
    if (k >= batches_.size()) return;
    Batch& b = batches_[k];
    if (!b.Built || !b.NeedsUpload || b.ListByList || context_ == nullptr) return;
    if (QOpenGLContext::currentContext() != context_ && (!selectContext() || QOpenGLContext::currentContext() != context_))
        return;
    if (QOpenGLFunctions_2_1* f = BufferFunctions()) Upload(b, f);
}

void ListBatches::Upload(Batch& b, QOpenGLFunctions_2_1* f) {
    b.NeedsUpload = false;
    if (b.Buffers[0] == 0) f->glGenBuffers(3, b.Buffers);
    f->glBindBuffer(GL_ARRAY_BUFFER, b.Buffers[0]);
    f->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.Pending.size() * sizeof(float)),
                    b.Pending.empty() ? nullptr : b.Pending.data(), GL_STATIC_DRAW);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    std::vector<float>().swap(b.Pending);
    b.IndicesWaiting = true;
}

void ListBatches::UploadIndices(Batch& b) {
    QOpenGLFunctions_2_1* f = gl_;
    b.IndicesWaiting = false;
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[1]);
    f->glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.Indices.size() * sizeof(GLuint)),
                    b.Indices.empty() ? nullptr : b.Indices.data(), GL_STATIC_DRAW);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

std::int64_t ListBatches::SolidFaces() const {
    std::int64_t n = 0;
    for (const Batch& b : batches_) n += b.SolidFaces;
    return n;
}

}  // namespace virmon
