#include "virmon/view3d/list_batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <bit>
#include <map>

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>

#include <GL/gl.h>

namespace virmon {

namespace {

ListBatches Batches;

// The buffer functions of the current context (nullptr: none).
QOpenGLFunctions_2_1* BufferFunctions() {
    QOpenGLContext* c = QOpenGLContext::currentContext();
    if (!c) return nullptr;
    auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(c);
    return f && f->initializeOpenGLFunctions() ? f : nullptr;
}

// Floats of one vertex in a batch's buffer: position, then colour.
constexpr int VertexFloats = 7;
constexpr GLsizei VertexStride = VertexFloats * sizeof(float);

// How many argument slots each call keeps.
int ArgCount(std::uint8_t code) {
    switch (code) {
        case ListBatches::Vertex: case ListBatches::Normal: case ListBatches::Color3: case ListBatches::Translate:
            return 3;
        case ListBatches::Color4: return 4;
        case ListBatches::PolygonMode: case ListBatches::BlendFunc: return 2;
        case ListBatches::End: case ListBatches::PushMatrix: case ListBatches::PopMatrix: return 0;
        default: return 1;
    }
}

// Vertices of one separate primitive (0: the type runs on as one primitive).
int SeparateVertices(std::uint32_t mode) {
    switch (mode) {
        case GL_POINTS: return 1;
        case GL_LINES: return 2;
        case GL_TRIANGLES: return 3;
        case GL_QUADS: return 4;
        default: return 0;
    }
}

std::uint32_t U(float f) { return std::bit_cast<std::uint32_t>(f); }

// The state calls of one batch. A call is made only before the next draw
// (or list call) that could depend on it, and only when it changes what the
// calls made so far set: a member list that switches a state on for its
// faces and off again at its end lets the next such list's faces join its
// draw. The states kept are independent of each other, so the order in
// which they are set does not matter. Nothing is known at the start of a
// batch.
class LazyState {
public:
    using Call = BatchStateCall;
    // The state known at the start: what the calls made so far set.
    void Start(const std::vector<Call>& known) {
        for (const Call& c : known) want_[Key(c)] = made_[Key(c)] = c;
    }
    template <class Make>
    void Set(std::uint8_t code, const float* a, Make make) {
        const Call c{code, U(a[0]), ArgCount(code) > 1 ? U(a[1]) : 0};
        if (code != ListBatches::PolygonMode) {
            want_[Key(c)] = c;
            return;
        }
        // The modes of the front, the back and both faces overlap: made in order.
        Flush(make);
        make(c);
        for (std::uint32_t face : {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK}) {
            want_.erase(Key({code, face}));
            made_.erase(Key({code, face}));
        }
        want_[Key(c)] = made_[Key(c)] = c;
    }
    // Makes (through `make`) the calls that change what was made so far.
    template <class Make>
    void Flush(Make make) {
        for (const auto& [key, c] : want_) {
            const auto it = made_.find(key);
            if (it != made_.end() && it->second == c) continue;
            make(c);
            made_[key] = c;
        }
    }
    // After a list call: nothing is known.
    void Forget() {
        want_.clear();
        made_.clear();
    }
    // Polygons are filled as far as the calls tell.
    bool Filled() const {
        for (const auto& [key, c] : want_)
            if (c.Code == ListBatches::PolygonMode && c.A1 != GL_FILL) return false;
        return true;
    }
    // The calls tell that `cap` is off.
    bool KnownOff(std::uint32_t cap) const {
        const auto it = want_.find(Key({ListBatches::Enable, cap}));
        return it != want_.end() && it->second.Code == ListBatches::Disable;
    }
    // The calls tell that polygons are filled on both sides.
    bool KnownFilled() const {
        const auto it = want_.find(Key({ListBatches::PolygonMode, GL_FRONT_AND_BACK}));
        return it != want_.end() && it->second.A1 == GL_FILL && Filled();
    }
    // The state the calls leave.
    std::vector<Call> Known() const {
        std::vector<Call> calls;
        for (const auto& [key, c] : want_) calls.push_back(c);
        return calls;
    }

private:
    // One key per state: a capability, the polygon mode of a face, or the
    // line width, blend function or culled face.
    static std::uint64_t Key(const Call& c) {
        switch (c.Code) {
            case ListBatches::Enable:
            case ListBatches::Disable: return (std::uint64_t{ListBatches::Enable} << 32) | c.A0;
            case ListBatches::PolygonMode: return (std::uint64_t{c.Code} << 32) | c.A0;
            default: return std::uint64_t{c.Code} << 32;
        }
    }
    std::map<std::uint64_t, Call> want_, made_;
};

// The state a frame starts with.
const std::vector<BatchStateCall>& FrameStartState() {
    static const std::vector<BatchStateCall> calls{{ListBatches::Disable, GL_BLEND, 0},
                                                   {ListBatches::Disable, GL_CULL_FACE, 0},
                                                   {ListBatches::PolygonMode, GL_FRONT_AND_BACK, GL_FILL}};
    return calls;
}

// Makes one state or matrix call of a batch's program.
void Apply(std::uint8_t code, const float* a) {
    switch (code) {
        case ListBatches::CallList: glCallList(U(a[0])); break;
        case ListBatches::LineWidth: glLineWidth(a[0]); break;
        case ListBatches::PolygonMode: glPolygonMode(U(a[0]), U(a[1])); break;
        case ListBatches::Enable: glEnable(U(a[0])); break;
        case ListBatches::Disable: glDisable(U(a[0])); break;
        case ListBatches::BlendFunc: glBlendFunc(U(a[0]), U(a[1])); break;
        case ListBatches::CullFace: glCullFace(U(a[0])); break;
        case ListBatches::PushMatrix: glPushMatrix(); break;
        case ListBatches::PopMatrix: glPopMatrix(); break;
        case ListBatches::Translate: glTranslatef(a[0], a[1], a[2]); break;
        default: break;
    }
}

}  // namespace

ListBatches& SceneBatches() { return Batches; }

void ListBatches::ForgetBuffers() {
    QOpenGLFunctions_2_1* f = context_ && QOpenGLContext::currentContext() == context_ ? BufferFunctions() : nullptr;
    for (Batch& b : batches_)
        if (b.Buffers[0] != 0 && f) f->glDeleteBuffers(3, b.Buffers);
    batches_.clear();
}

void ListBatches::Reset(const void* context) {
    ForgetBuffers();
    QObject::disconnect(contextGone_);
    context_ = context;
    if (context_) {
        // The buffers go with the context: forget them when it goes.
        auto* c = static_cast<QOpenGLContext*>(const_cast<void*>(context_));
        contextGone_ = QObject::connect(c, &QOpenGLContext::aboutToBeDestroyed, [this] { Reset(nullptr); });
    }
    lists_.clear();
    codes_.clear();
    args_.clear();
    liveCodes_ = 0;
    open_ = 0;
}

bool ListBatches::Keeping() const {
    return context_ != nullptr && QOpenGLContext::currentContext() == context_;
}

bool ListBatches::Kept(std::int32_t list) const {
    return list > 0 && static_cast<std::size_t>(list) < lists_.size() && lists_[static_cast<std::size_t>(list)].Kept;
}

std::int64_t ListBatches::BatchVertices() const {
    std::int64_t n = 0;
    for (const Batch& b : batches_) n += b.Vertices;
    return n;
}

void ListBatches::OpenList(std::uint32_t list) {
    open_ = 0;
    if (list == 0 || !Keeping()) return;
    open_ = list;
    openCodeStart_ = static_cast<std::uint32_t>(codes_.size());
    openArgStart_ = static_cast<std::uint32_t>(args_.size());
}

void ListBatches::Op(std::uint8_t code, std::uint32_t a, std::uint32_t b) {
    if (open_ == 0) return;
    codes_.push_back(code);
    const int n = ArgCount(code);
    if (n >= 1) args_.push_back(std::bit_cast<float>(a));
    if (n >= 2) args_.push_back(std::bit_cast<float>(b));
}

void ListBatches::OpF(std::uint8_t code, float x, float y, float z, float w, int count) {
    if (open_ == 0) return;
    codes_.push_back(code);
    const float v[4] = {x, y, z, w};
    for (int i = 0; i < count; ++i) args_.push_back(v[i]);
}

void ListBatches::CloseList() {
    if (open_ == 0) return;
    const std::size_t id = open_;
    open_ = 0;
    if (lists_.size() <= id) lists_.resize(id + 1);
    ListCopy& c = lists_[id];
    if (c.Kept) liveCodes_ -= c.CodeCount;
    c.Kept = true;
    c.CodeStart = openCodeStart_;
    c.CodeCount = static_cast<std::uint32_t>(codes_.size()) - openCodeStart_;
    c.ArgStart = openArgStart_;
    c.ArgCount = static_cast<std::uint32_t>(args_.size()) - openArgStart_;
    liveCodes_ += c.CodeCount;
    // Wrapped: push, translate first and pop last, no other matrix call.
    c.Wrapped = false;
    if (c.CodeCount >= 3 && codes_[c.CodeStart] == PushMatrix && codes_[c.CodeStart + 1] == Translate &&
        codes_[c.CodeStart + c.CodeCount - 1] == PopMatrix) {
        bool other = false;
        for (std::uint32_t i = c.CodeStart + 2; i + 1 < c.CodeStart + c.CodeCount && !other; ++i)
            other = codes_[i] == PushMatrix || codes_[i] == PopMatrix || codes_[i] == Translate;
        if (!other) {
            c.Wrapped = true;
            for (int k = 0; k < 3; ++k) c.T[k] = args_[c.ArgStart + static_cast<std::uint32_t>(k)];
        }
    }
    const std::size_t b = id / ListsPerBatch;
    if (b < batches_.size()) batches_[b].Dirty = true;
    // A member compiled again leaves its old copy behind; keep the store small.
    if (codes_.size() > 2 * liveCodes_ + 65536) Compact();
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
    codes_.swap(codes);
    args_.swap(args);
}

// True when the Begin at `j` opens a polygon of exactly four vertices,
// before `last`.
bool ListBatches::FourCornerPolygon(std::uint32_t j, std::uint32_t last) const {
    int vertices = 0;
    for (std::uint32_t i = j + 1; i < last; ++i) {
        if (codes_[i] == End) return vertices == 4;
        if (codes_[i] == Vertex) ++vertices;
    }
    return false;
}

void ListBatches::Build(std::size_t k, std::int32_t lo, std::int32_t hi) {
    ++batchCompiles_;
    Batch& b = batches_[k];
    const std::vector<BatchStateCall> endBefore = b.EndState;
    b.Steps.clear();
    b.Offsets.clear();
    b.Counts.clear();
    b.Faces.clear();
    b.Indices.clear();
    b.SolidFaces = 0;
    b.FrameBuilt = false;
    b.ListByList = false;
    std::vector<float> v;
    std::vector<GLuint>& indices = b.Indices;
    // The batch starts in the state the one before it leaves.
    LazyState state;
    if (k == 0)
        state.Start(FrameStartState());
    else if (batches_[k - 1].Built)
        state.Start(batches_[k - 1].EndState);
    bool colourKnown = false, normalKnown = false;
    float colour[4] = {0, 0, 0, 1}, normal[3] = {0, 0, 1};
    auto step = [&](std::uint8_t code, const float* a = nullptr) {
        Step s;
        s.Code = code;
        if (a) std::copy(a, a + std::min(ArgCount(code), 3), s.A);
        b.Steps.push_back(s);
    };
    auto make = [&](const LazyState::Call& c) {
        const float a[2] = {std::bit_cast<float>(c.A0), std::bit_cast<float>(c.A1)};
        step(c.Code, a);
    };
    // The translation on top of the scene's model-view, while it is known.
    std::vector<std::array<double, 3>> pushed;
    std::array<double, 3> shift{0, 0, 0};
    bool shiftKnown = true;
    auto matrix = [&](std::uint8_t code, const float* a = nullptr) {
        step(code, a);
        if (code == PushMatrix) {
            pushed.push_back(shift);
        } else if (code == PopMatrix) {
            if (pushed.empty()) {
                shiftKnown = false;
            } else {
                shift = pushed.back();
                pushed.pop_back();
            }
        } else if (code == Translate) {
            for (int i = 0; i < 3; ++i) shift[static_cast<std::size_t>(i)] += a[i];
        }
    };
    // The filled faces of the list being replayed, for the closed solid
    // check: their corners, and each one's entry in Faces (-1: none).
    std::vector<float> corners;
    std::vector<std::uint32_t> starts{0};
    std::vector<std::int64_t> faceOf;
    bool solid = true;
    bool listShiftSet = false;
    std::array<double, 3> listShift{0, 0, 0};
    auto face = [&](std::uint32_t first, std::uint32_t n, std::int64_t entry) {
        for (std::uint32_t i = first; i < first + n; ++i) {
            const float* p = v.data() + static_cast<std::size_t>(i) * VertexFloats;
            corners.insert(corners.end(), p, p + 3);
            if (p[6] != 1.0f) solid = false;  // not opaque
        }
        starts.push_back(static_cast<std::uint32_t>(corners.size() / 3));
        faceOf.push_back(entry);
    };
    // The vertices from `start` on are one Begin / End block of `mode`.
    // The renderer splits the primitives of an indexed draw the way it
    // splits those of a compiled list, so every draw goes through indices.
    auto block = [&](std::uint32_t mode, std::uint32_t start) {
        state.Flush(make);
        auto n = static_cast<std::uint32_t>(v.size() / VertexFloats) - start;
        const int per = SeparateVertices(mode);
        // A last primitive left incomplete draws nothing.
        if (per > 0) n -= n % static_cast<std::uint32_t>(per);
        if (n == 0) return;
        const bool filled = mode == GL_QUADS || mode == GL_TRIANGLES || mode == GL_POLYGON;
        if (filled) {
            // Opaque and seen from both sides, in a known place.
            if (!state.KnownOff(GL_BLEND) || !state.KnownOff(GL_CULL_FACE) || !state.KnownFilled() || !shiftKnown)
                solid = false;
            if (listShiftSet && listShift != shift) solid = false;
            listShiftSet = true;
            listShift = shift;
        } else if (mode != GL_LINES && mode != GL_LINE_STRIP && mode != GL_LINE_LOOP && mode != GL_POINTS) {
            solid = false;  // strips and fans: not looked into
        }
        const auto at = static_cast<std::uint32_t>(indices.size());
        for (std::uint32_t i = 0; i < n; ++i) indices.push_back(start + i);
        Step* last = b.Steps.empty() ? nullptr : &b.Steps.back();
        if (per > 0) {
            if (!last || last->Code != DrawIndexed || last->Mode != mode) {
                Step s;
                s.Code = DrawIndexed;
                s.Mode = mode;
                s.First = at;
                s.FirstFace = static_cast<std::uint32_t>(b.Faces.size());
                b.Steps.push_back(s);
                last = &b.Steps.back();
            }
            last->Count += n;
            for (std::uint32_t p = 0; p < n; p += static_cast<std::uint32_t>(per)) {
                if (filled) face(start + p, static_cast<std::uint32_t>(per), static_cast<std::int64_t>(b.Faces.size()));
                Face f;
                f.At = at + p;
                f.Count = static_cast<std::uint32_t>(per);
                b.Faces.push_back(f);
                ++last->FaceCount;
            }
            return;
        }
        if (!last || last->Code != MultiDraw || last->Mode != mode) {
            Step s;
            s.Code = MultiDraw;
            s.Mode = mode;
            s.First = static_cast<std::uint32_t>(b.Offsets.size());
            b.Steps.push_back(s);
            last = &b.Steps.back();
        }
        b.Offsets.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(at) * sizeof(GLuint)));
        b.Counts.push_back(static_cast<std::int32_t>(n));
        ++last->Count;
        if (filled) face(start, n, -1);
    };
    // At the end of a list: the faces of a closed solid get their planes.
    auto endList = [&] {
        if (solid && !faceOf.empty()) {
            const std::vector<OutwardPlane> planes = ClosedConvexSolidPlanes(corners, starts);
            for (std::size_t f = 0; f < planes.size(); ++f) {
                if (faceOf[f] < 0) continue;
                Face& entry = b.Faces[static_cast<std::size_t>(faceOf[f])];
                entry.Solid = true;
                entry.Plane = planes[f];
                // The plane in the scene's co-ordinates.
                for (int i = 0; i < 3; ++i) entry.Plane.D += entry.Plane.N[i] * listShift[static_cast<std::size_t>(i)];
                ++b.SolidFaces;
            }
        }
        corners.clear();
        starts.assign(1, 0);
        faceOf.clear();
        solid = true;
        listShiftSet = false;
    };
    auto callList = [&](const float* a) {
        state.Flush(make);
        step(CallList, a);
        state.Forget();
        colourKnown = normalKnown = false;
        shiftKnown = false;  // the list may move the model-view
    };
    bool group = false;
    float t[3] = {0, 0, 0};
    auto closeGroup = [&] {
        if (group) matrix(PopMatrix);
        group = false;
    };
    for (std::int32_t i = lo; i <= hi && !b.ListByList; ++i) {
        if (!Kept(i)) {
            // A list compiled some other way: the batch calls it.
            if (glIsList(static_cast<GLuint>(i))) {
                closeGroup();
                const float id = std::bit_cast<float>(static_cast<std::uint32_t>(i));
                callList(&id);
            }
            continue;
        }
        const ListCopy& c = lists_[static_cast<std::size_t>(i)];
        std::uint32_t first = c.CodeStart, last = c.CodeStart + c.CodeCount;
        const float* a = args_.data() + c.ArgStart;
        if (c.Wrapped) {
            if (!group || U(t[0]) != U(c.T[0]) || U(t[1]) != U(c.T[1]) || U(t[2]) != U(c.T[2])) {
                closeGroup();
                matrix(PushMatrix);
                matrix(Translate, c.T);
                group = true;
                std::copy(c.T, c.T + 3, t);
            }
            first += 2;
            --last;
            a += 3;
        } else {
            closeGroup();
        }
        bool inBlock = false;
        std::uint32_t blockMode = 0, blockStart = 0;
        for (std::uint32_t j = first; j < last; a += ArgCount(codes_[j]), ++j) {
            const std::uint8_t code = codes_[j];
            switch (code) {
                case Begin:
                    inBlock = true;
                    blockMode = U(a[0]);
                    blockStart = static_cast<std::uint32_t>(v.size() / VertexFloats);
                    if (blockMode == GL_POLYGON && state.Filled() && FourCornerPolygon(j, last)) {
                        // Joins the quadrilaterals around it in one draw.
                        blockMode = GL_QUADS;
                        ++polygonsJoined_;
                    }
                    break;
                case End:
                    if (inBlock) block(blockMode, blockStart);
                    inBlock = false;
                    break;
                case Vertex:
                    if (!inBlock) break;
                    // The colour in force is not known here: only the list knows.
                    if (!colourKnown) b.ListByList = true;
                    v.insert(v.end(), a, a + 3);
                    v.insert(v.end(), colour, colour + 4);
                    break;
                case Color3:
                case Color4:
                    colourKnown = true;
                    std::copy(a, a + 3, colour);
                    colour[3] = code == Color4 ? a[3] : 1.0f;
                    break;
                case Normal:
                    normalKnown = true;
                    std::copy(a, a + 3, normal);
                    break;
                case PushName:
                case LoadName:
                    break;  // names count only while selecting, which calls the member lists
                case CallList:
                    callList(a);
                    break;
                case PushMatrix:
                case PopMatrix:
                case Translate:
                    matrix(code, a);
                    break;
                default:
                    // Lit vertices would need their normals: such a list draws itself.
                    if (code == Enable && U(a[0]) == GL_LIGHTING) b.ListByList = true;
                    state.Set(code, a, make);
                    break;
            }
        }
        endList();
    }
    state.Flush(make);
    closeGroup();
    b.EndColourKnown = colourKnown;
    std::copy(colour, colour + 4, b.EndColour);
    b.EndNormalKnown = normalKnown;
    std::copy(normal, normal + 3, b.EndNormal);
    b.EndState = state.Known();
    b.Vertices = static_cast<std::int64_t>(v.size() / VertexFloats);
    b.Built = true;
    b.Dirty = false;
    b.Last = hi;
    // The next batch starts where this one ends.
    if (b.EndState != endBefore && k + 1 < batches_.size()) batches_[k + 1].Dirty = true;
    QOpenGLFunctions_2_1* f = gl_;
    if (b.ListByList || !f) {
        b.ListByList = true;
        b.Steps.clear();
        b.Faces.clear();
        b.Indices.clear();
        b.SolidFaces = 0;
        b.Vertices = 0;
        return;
    }
    if (b.Buffers[0] == 0) f->glGenBuffers(3, b.Buffers);
    f->glBindBuffer(GL_ARRAY_BUFFER, b.Buffers[0]);
    f->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.empty() ? nullptr : v.data(),
                    GL_STATIC_DRAW);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[1]);
    f->glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                    indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (b.SolidFaces == 0) {
        b.Faces.clear();
        b.Indices.clear();
    }
}

void ListBatches::SelectFaces(Batch& b, const double eye[3]) {
    std::vector<GLuint> frame;
    frame.reserve(b.Indices.size());
    b.LeftOut = 0;
    for (Step& s : b.Steps) {
        if (s.Code != DrawIndexed) continue;
        s.FrameFirst = static_cast<std::uint32_t>(frame.size());
        for (std::uint32_t i = s.FirstFace; i < s.FirstFace + s.FaceCount; ++i) {
            const Face& f = b.Faces[i];
            if (f.Solid && f.Plane.FacesAway(eye)) {
                ++b.LeftOut;
                continue;
            }
            frame.insert(frame.end(), b.Indices.begin() + f.At, b.Indices.begin() + f.At + f.Count);
        }
        s.FrameCount = static_cast<std::uint32_t>(frame.size()) - s.FrameFirst;
    }
    gl_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[2]);
    gl_->glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.size() * sizeof(GLuint)),
                      frame.empty() ? nullptr : frame.data(), GL_STREAM_DRAW);
    std::copy(eye, eye + 3, b.FrameEye);
    b.FrameBuilt = true;
}

void ListBatches::DrawBatch(const Batch& b, bool leaveOut) {
    QOpenGLFunctions_2_1* f = gl_;
    const GLuint elements = leaveOut ? b.Buffers[2] : b.Buffers[1];
    f->glBindBuffer(GL_ARRAY_BUFFER, b.Buffers[0]);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glVertexPointer(3, GL_FLOAT, VertexStride, nullptr);
    glColorPointer(4, GL_FLOAT, VertexStride, reinterpret_cast<const void*>(3 * sizeof(float)));
    for (const Step& s : b.Steps) {
        if (s.Code == DrawIndexed) {
            const std::uint32_t first = leaveOut ? s.FrameFirst : s.First, count = leaveOut ? s.FrameCount : s.Count;
            if (count == 0) continue;
            glDrawElements(s.Mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(GLuint)));
            ++drawsLastFrame_;
        } else if (s.Code == MultiDraw) {
            if (leaveOut) f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Buffers[1]);
            f->glMultiDrawElements(s.Mode, b.Counts.data() + s.First, GL_UNSIGNED_INT, b.Offsets.data() + s.First,
                                   static_cast<GLsizei>(s.Count));
            if (leaveOut) f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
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

// The eye in the co-ordinates of the current model-view, when the
// projection is a perspective one (false otherwise).
bool EyeOfTheFrame(double eye[3]) {
    double m[16], p[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    if (p[15] != 0 || p[11] != -1) return false;
    // The model-view takes x to R x + t; the eye is where that is 0.
    const double r[3][3] = {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}, {m[2], m[6], m[10]}};
    const double t[3] = {-m[12], -m[13], -m[14]};
    const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                       r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                       r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
    if (!(std::fabs(det) > 1e-12)) return false;
    // Cramer's rule for R eye = t.
    for (int c = 0; c < 3; ++c) {
        double a[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) a[i][j] = j == c ? t[i] : r[i][j];
        eye[c] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                  a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
                 det;
    }
    return true;
}

}  // namespace

void ListBatches::Draw(std::int32_t count, const std::function<bool(std::int32_t)>& skip) {
    batchesCalled_ = listsCalled_ = drawsLastFrame_ = 0;
    facesLeftOut_ = 0;
    if (count < 1) return;
    gl_ = BufferFunctions();
    double eye[3] = {0, 0, 0};
    const bool haveEye = leaveOutHidden_ && EyeOfTheFrame(eye);
    const std::size_t n = static_cast<std::size_t>(count) / ListsPerBatch + 1;
    if (batches_.size() < n) batches_.resize(n);
    bool arrays = false;
    auto listByList = [&](std::int32_t lo, std::int32_t hi) {
        for (std::int32_t i = lo; i <= hi; ++i)
            if (!skip(i)) {
                glCallList(static_cast<GLuint>(i));
                ++listsCalled_;
            }
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::int32_t lo = std::max<std::int32_t>(1, static_cast<std::int32_t>(k) * ListsPerBatch);
        const std::int32_t hi = std::min<std::int32_t>(count, static_cast<std::int32_t>(k + 1) * ListsPerBatch - 1);
        if (lo > hi) continue;
        Batch& b = batches_[k];
        if (gl_ && (!b.Built || b.Dirty || b.Last != hi)) Build(k, lo, hi);
        bool anySkipped = false;
        for (std::int32_t i = lo; i <= hi && !anySkipped; ++i) anySkipped = skip(i);
        if (anySkipped || !gl_ || b.ListByList) {
            listByList(lo, hi);
            continue;
        }
        const bool leaveOut = haveEye && b.SolidFaces > 0;
        if (leaveOut && !(b.FrameBuilt && std::equal(eye, eye + 3, b.FrameEye))) SelectFaces(b, eye);
        if (leaveOut) facesLeftOut_ += b.LeftOut;
        if (!arrays) {
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            arrays = true;
        }
        DrawBatch(b, leaveOut);
        ++batchesCalled_;
    }
    if (arrays) {
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        gl_->glBindBuffer(GL_ARRAY_BUFFER, 0);
        gl_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

std::int64_t ListBatches::SolidFaces() const {
    std::int64_t n = 0;
    for (const Batch& b : batches_) n += b.SolidFaces;
    return n;
}

}  // namespace virmon
