// Building a batch: replaying the kept copies of its lists into a vertex
// buffer, an index buffer and a program of draws and state calls (see
// list_batches.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include <QOpenGLFunctions_2_1>

#include <GL/gl.h>

#include "virmon/view3d/list_batches.h"



namespace virmon {

namespace {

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

// What the kept lists of a batch put in its arrays at most: the vertices of
// their blocks, the primitives of the separate draws and the corners of the
// filled ones (a four-cornered polygon counted as the quadrilateral it
// becomes when filled), so that the arrays are made once at their size.
struct BatchRoom {
    std::size_t Vertices = 0, Faces = 0, FilledCorners = 0;
    void Add(const std::uint8_t* codes, std::size_t n, const float* args) {
        bool inBlock = false;
        std::uint32_t mode = 0;
        std::size_t inThis = 0;
        for (std::size_t i = 0; i < n; args += ListBatches::ArgCount(codes[i]), ++i) {
            switch (codes[i]) {
                case ListBatches::Begin:
                    inBlock = true;
                    mode = ListBatches::Bits(args[0]);
                    inThis = 0;
                    break;
                case ListBatches::End: {
                    if (!inBlock) break;
                    inBlock = false;
                    const int per = mode == GL_POLYGON && inThis == 4 ? 4 : SeparateVertices(mode);
                    if (per == 0) break;
                    const std::size_t drawn = inThis - inThis % static_cast<std::size_t>(per);
                    Faces += drawn / static_cast<std::size_t>(per);
                    if (mode == GL_QUADS || mode == GL_TRIANGLES || mode == GL_POLYGON) FilledCorners += drawn;
                    break;
                }
                case ListBatches::Vertex:
                    if (inBlock) {
                        ++Vertices;
                        ++inThis;
                    }
                    break;
                default: break;
            }
        }
    }
};

// Gives back the room a vector was made with when far less was used (a
// batch drawn list by list, or polygons drawn as lines).
template <class T>
void GiveBackRoom(std::vector<T>& v) {
    if (v.capacity() > 2 * v.size() + 16) v.shrink_to_fit();
}

// The state calls of one batch. A call is made only before the next draw
// (or list call) that could depend on it, and only when it changes what the
// calls made so far set: a member list that switches a state on for its
// faces and off again at its end lets the next such list's faces join its
// draw. The states kept are independent of each other, so the order in
// which they are set does not matter. A batch starts with the state the
// batch before it leaves (the first with the frame's).
class LazyState {
public:
    using Call = BatchStateCall;
    // The state known at the start: what the calls made so far set.
    void Start(const std::vector<Call>& known) {
        for (const Call& c : known) want_[Key(c)] = made_[Key(c)] = c;
    }
    template <class Make>
    void Set(std::uint8_t code, const float* a, Make make) {
        const Call c{code, ListBatches::Bits(a[0]), ListBatches::ArgCount(code) > 1 ? ListBatches::Bits(a[1]) : 0};
        if (code != ListBatches::PolygonMode) {
            want_[Key(c)] = c;
            wanted_ = true;
            return;
        }
        // The modes of the front, the back and both faces overlap: made in order.
        Flush(make);
        make(c);
        for (std::uint32_t face : {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK}) {
            want_.erase(Key({code, face}));
            made_.erase(Key({code, face}));
        }
        polygonModesErased_ = true;
        want_[Key(c)] = made_[Key(c)] = c;
    }
    // Makes (through `make`) the calls that change what was made so far.
    template <class Make>
    void Flush(Make make) {
        // Every call wanted since the last flush is made; nothing else changed.
        if (!wanted_) return;
        wanted_ = false;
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
        forgot_ = true;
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
    // The state the calls seen by this one (started in nothing) leave when
    // they start in `start` instead: what they set over what they left of
    // `start` (nothing after a list call; no polygon mode after one was set).
    std::vector<Call> KnownAfter(const std::vector<Call>& start) const {
        if (forgot_) return Known();
        std::map<std::uint64_t, Call> state;
        for (const Call& c : start) state[Key(c)] = c;
        if (polygonModesErased_)
            for (std::uint32_t face : {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK})
                state.erase(Key({ListBatches::PolygonMode, face}));
        for (const auto& [key, c] : want_) state[key] = c;
        std::vector<Call> calls;
        for (const auto& [key, c] : state) calls.push_back(c);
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
    bool forgot_ = false, polygonModesErased_ = false;
    bool wanted_ = false;  // a call was wanted since the last flush
};

// The state a frame starts with.
const std::vector<BatchStateCall>& FrameStartState() {
    static const std::vector<BatchStateCall> calls{{ListBatches::Disable, GL_BLEND, 0},
                                                   {ListBatches::Disable, GL_CULL_FACE, 0},
                                                   {ListBatches::PolygonMode, GL_FRONT_AND_BACK, GL_FILL}};
    return calls;
}

}  // namespace

namespace {

// The centre and the area times the unit normal of the face of `n` corners
// at `xyz` (`stride` floats apart) moved by `shift` (N: n known when built).
template <int N>
void SizeFace(const float* xyz, int n, std::ptrdiff_t stride, const double shift[3], float centreOut[3],
              float areaOut[3]) {
    if constexpr (N > 0) n = N;
    double centre[3] = {0, 0, 0}, area[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const float* p = xyz + static_cast<std::ptrdiff_t>(i) * stride;
        const float* q = xyz + static_cast<std::ptrdiff_t>(i + 1 < n ? i + 1 : 0) * stride;
        for (int k = 0; k < 3; ++k) centre[k] += p[k];
        // Newell's sum: the area times the unit normal.
        area[0] += (static_cast<double>(p[1]) - q[1]) * (static_cast<double>(p[2]) + q[2]) / 2;
        area[1] += (static_cast<double>(p[2]) - q[2]) * (static_cast<double>(p[0]) + q[0]) / 2;
        area[2] += (static_cast<double>(p[0]) - q[0]) * (static_cast<double>(p[1]) + q[1]) / 2;
    }
    for (int k = 0; k < 3; ++k) {
        centreOut[k] = static_cast<float>(centre[k] / n + shift[k]);
        areaOut[k] = static_cast<float>(area[k]);
    }
}

}  // namespace

void ListBatches::Face::Size(const float* xyz, int n, const double shift[3]) {
    // Most faces are quadrilaterals and triangles.
    if (n == 4)
        SizeFace<4>(xyz, n, VertexFloats, shift, Centre, Area);
    else if (n == 3)
        SizeFace<3>(xyz, n, VertexFloats, shift, Centre, Area);
    else
        SizeFace<0>(xyz, n, VertexFloats, shift, Centre, Area);
    Sized = true;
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

const std::vector<BatchStateCall>& ListBatches::FrameStart() { return FrameStartState(); }

struct ListBatches::StateChange {
    LazyState State;
};

std::vector<BatchStateCall> ListBatches::EndStateAfter(const StateChange& change,
                                                       const std::vector<BatchStateCall>* start) {
    return start ? change.State.KnownAfter(*start) : change.State.Known();
}

std::shared_ptr<ListBatches::StateChange> ListBatches::StateChangeOf(std::int32_t lo, std::int32_t hi) const {
    auto change = std::make_shared<StateChange>();
    LazyState& state = change->State;
    const auto none = [](const LazyState::Call&) {};
    bool colourKnown = false, byList = false;
    for (std::int32_t i = lo; i <= hi && !byList; ++i) {
        if (!Kept(i)) continue;
        const ListCopy& c = lists_[static_cast<std::size_t>(i)];
        const float* a = args_.data() + c.ArgStart;
        bool inBlock = false;
        for (std::uint32_t j = c.CodeStart; j < c.CodeStart + c.CodeCount; a += ArgCount(codes_[j]), ++j) {
            switch (codes_[j]) {
                case Begin: inBlock = true; break;
                case End: inBlock = false; break;
                case Vertex:
                    if (inBlock && !colourKnown) byList = true;
                    break;
                case Color3:
                case Color4: colourKnown = true; break;
                case CallList:
                    state.Forget();
                    colourKnown = false;
                    break;
                case Normal:
                case PushName:
                case LoadName:
                case PushMatrix:
                case PopMatrix:
                case Translate: break;
                default:
                    if (codes_[j] == Enable && Bits(a[0]) == GL_LIGHTING) byList = true;
                    state.Set(codes_[j], a, none);
                    break;
            }
        }
    }
    return change;
}

void ListBatches::Build(std::size_t k, std::int32_t lo, std::int32_t hi, const std::vector<BatchStateCall>* start) {
    Batch& b = batches_[k];
    ++batchCompiles_;
    b.NeedsUpload = false;
    std::vector<float>().swap(b.Pending);
    const std::vector<BatchStateCall> endBefore = b.EndState;
    b.Steps.clear();
    b.Offsets.clear();
    b.Counts.clear();
    b.Faces.clear();
    b.Indices.clear();
    b.Corners.clear();
    b.ListBounds.clear();
    b.SolidFaces = b.SizedFaces = 0;
    b.FrameBuilt = false;
    b.ListByList = false;
    // The vertices: made at the room counted below, `vertices` of them written.
    std::vector<float> v;
    std::size_t vertices = 0;
    // So too the indices and the corners of the faces: the indices and floats written.
    std::size_t indexCount = 0, cornerFloats = 0;
    std::vector<GLuint>& indices = b.Indices;
    // The batch starts in the state the one before it leaves.
    LazyState state;
    if (!start && k == 0)
        start = &FrameStartState();
    else if (!start && batches_[k - 1].Built)
        start = &batches_[k - 1].EndState;
    b.StartKnown = start != nullptr;
    b.StartState = start ? *start : std::vector<BatchStateCall>{};
    if (start) state.Start(*start);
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
    // The box round the list's filled faces in the scene's co-ordinates,
    // while their place is known.
    std::array<double, 3> low{}, high{};
    bool boxed = false, placed = true;
    std::uint32_t list = 0;  // the list's place in the batch
    auto face = [&](std::uint32_t first, std::uint32_t n, std::int64_t entry) {
        if (!shiftKnown) placed = false;
        for (std::uint32_t i = first; i < first + n; ++i) {
            const float* p = v.data() + static_cast<std::size_t>(i) * VertexFloats;
            corners.push_back(p[0]);
            corners.push_back(p[1]);
            corners.push_back(p[2]);
            if (p[6] != 1.0f) solid = false;  // not opaque
            for (std::size_t k = 0; k < 3; ++k) {
                const double x = p[k] + shift[k];
                low[k] = boxed ? std::min(low[k], x) : x;
                high[k] = boxed ? std::max(high[k], x) : x;
            }
            boxed = true;
        }
        starts.push_back(static_cast<std::uint32_t>(corners.size() / 3));
        faceOf.push_back(entry);
    };
    // The vertices from `start` on are one Begin / End block of `mode`.
    // The renderer splits the primitives of an indexed draw the way it
    // splits those of a compiled list, so every draw goes through indices.
    auto block = [&](std::uint32_t mode, std::uint32_t start) {
        state.Flush(make);
        auto n = static_cast<std::uint32_t>(vertices) - start;
        const int per = SeparateVertices(mode);
        // A last primitive left incomplete draws nothing.
        if (per > 0) n -= n % static_cast<std::uint32_t>(per);
        if (n == 0) return;
        const bool filled = mode == GL_QUADS || mode == GL_TRIANGLES || mode == GL_POLYGON;
        const bool fill = filled && state.KnownFilled();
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
        const auto at = static_cast<std::uint32_t>(indexCount);
        if (indexCount + n > indices.size()) indices.resize(indexCount + n);
        for (std::uint32_t i = 0; i < n; ++i) indices[at + i] = start + i;
        indexCount += n;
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
                const auto entry = static_cast<std::int64_t>(b.Faces.size());
                Face& f = b.Faces.emplace_back();
                f.At = at + p;
                f.Count = static_cast<std::uint32_t>(per);
                if (filled) {
                    face(start + p, static_cast<std::uint32_t>(per), entry);
                    f.List = list;  // lines are always drawn: wide ones reach past their ends
                    if (shiftKnown) {
                        const float* corner = v.data() + static_cast<std::size_t>(start + p) * VertexFloats;
                        f.Size(corner, per, shift.data());
                        ++b.SizedFaces;
                        if (fill) {
                            f.Filled = true;
                            f.CornerAt = static_cast<std::uint32_t>(cornerFloats);
                            cornerFloats += 3 * static_cast<std::size_t>(per);
                            if (cornerFloats > b.Corners.size()) b.Corners.resize(cornerFloats);
                            float* out = b.Corners.data() + f.CornerAt;
                            for (int c = 0; c < per; ++c)
                                for (std::size_t k = 0; k < 3; ++k)
                                    *out++ = static_cast<float>(corner[c * VertexFloats + static_cast<int>(k)] + shift[k]);
                        }
                    }
                }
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
    // At the end of a list: its bounds, and the faces of a closed solid get their planes.
    auto endList = [&] {
        BoundingSphere& bounds = b.ListBounds[list];
        if (boxed && placed) {
            double r = 0, size = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                bounds.C[k] = (low[k] + high[k]) / 2;
                r += (high[k] - low[k]) * (high[k] - low[k]) / 4;
                size += bounds.C[k] * bounds.C[k];
            }
            // A margin for the renderer's rounding.
            bounds.R = std::sqrt(r) * (1 + 1e-6) + 1e-6 * (1 + std::sqrt(size));
        }
        boxed = false;
        placed = true;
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
    b.ListBounds.assign(static_cast<std::size_t>(hi - lo + 1), BoundingSphere{});
    BatchRoom room;
    for (std::int32_t i = lo; i <= hi; ++i) {
        if (!Kept(i)) continue;
        const ListCopy& c = lists_[static_cast<std::size_t>(i)];
        room.Add(codes_.data() + c.CodeStart, c.CodeCount, args_.data() + c.ArgStart);
    }
    v.resize(room.Vertices * VertexFloats);
    auto addVertex = [&](const float* xyz) {
        // The room counted holds every vertex: growing here is a safeguard.
        if ((vertices + 1) * VertexFloats > v.size()) v.resize((vertices + 1) * VertexFloats);
        float* out = v.data() + vertices * VertexFloats;
        std::copy(xyz, xyz + 3, out);
        std::copy(colour, colour + 4, out + 3);
        ++vertices;
    };
    indices.resize(room.Vertices);
    b.Faces.reserve(room.Faces);
    b.Corners.resize(room.FilledCorners * 3);
    for (std::int32_t i = lo; i <= hi && !b.ListByList; ++i) {
        list = static_cast<std::uint32_t>(i - lo);
        if (!Kept(i)) {
            // A list compiled some other way: the batch calls it. (Without
            // GL, the scene built in slices, every list of the view is kept.)
            if (gl_ && glIsList(static_cast<GLuint>(i))) {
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
            if (!group || Bits(t[0]) != Bits(c.T[0]) || Bits(t[1]) != Bits(c.T[1]) || Bits(t[2]) != Bits(c.T[2])) {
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
                    blockMode = Bits(a[0]);
                    blockStart = static_cast<std::uint32_t>(vertices);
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
                    addVertex(a);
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
                    if (code == Enable && Bits(a[0]) == GL_LIGHTING) b.ListByList = true;
                    state.Set(code, a, make);
                    break;
            }
        }
        endList();
    }
    state.Flush(make);
    closeGroup();
    indices.resize(indexCount);
    b.Corners.resize(cornerFloats);
    b.EndColourKnown = colourKnown;
    std::copy(colour, colour + 4, b.EndColour);
    b.EndNormalKnown = normalKnown;
    std::copy(normal, normal + 3, b.EndNormal);
    b.EndState = state.Known();
    v.resize(vertices * VertexFloats);
    b.Vertices = static_cast<std::int64_t>(vertices);
    b.Built = true;
    b.Dirty = false;
    b.Last = hi;
    // The next batch starts where this one ends (batches built side by side
    // were given their start).
    if (b.EndState != endBefore && k + 1 < batches_.size() && !sideBySide_) batches_[k + 1].Dirty = true;
    QOpenGLFunctions_2_1* f = gl_;
    if (b.ListByList) {
        b.Steps.clear();
        b.Faces.clear();
        b.Indices.clear();
        b.Corners.clear();
        b.SolidFaces = b.SizedFaces = 0;
        b.Vertices = 0;
        GiveBackRoom(b.Faces);
        GiveBackRoom(b.Indices);
        GiveBackRoom(b.Corners);
        return;
    }
    GiveBackRoom(b.Faces);
    GiveBackRoom(b.Corners);
    b.Pending.swap(v);
    b.NeedsUpload = true;
    if (f) Upload(b, f);
}

}  // namespace virmon
