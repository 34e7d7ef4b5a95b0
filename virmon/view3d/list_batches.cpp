#include "virmon/view3d/list_batches.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

#include <QOpenGLContext>

#include <GL/gl.h>

namespace virmon {

namespace {

ListBatches Batches;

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

// The state set so far inside one batch; a call that sets it again to the
// same value is left out. Nothing is known at the start of a batch.
struct KnownState {
    std::map<std::uint32_t, bool> Caps;
    bool HaveLineWidth = false;
    float Width = 0;
    bool HaveBlend = false;
    std::uint32_t BlendSrc = 0, BlendDst = 0;
    bool HavePolygonMode = false;
    std::uint32_t ModeFace = 0, Mode = 0;
    bool HaveCullFace = false;
    std::uint32_t Cull = 0;
    void Forget() { *this = KnownState{}; }
};

std::uint32_t U(float f) { return std::bit_cast<std::uint32_t>(f); }

// Replays one call into GL, leaving out a state call that the known state says changes nothing.
void Replay(std::uint8_t code, const float* a, KnownState& s) {
    switch (code) {
        case ListBatches::CallList:
            glCallList(U(a[0]));
            s.Forget();
            break;
        case ListBatches::Begin: glBegin(U(a[0])); break;
        case ListBatches::End: glEnd(); break;
        case ListBatches::Vertex: glVertex3f(a[0], a[1], a[2]); break;
        case ListBatches::Normal: glNormal3f(a[0], a[1], a[2]); break;
        case ListBatches::Color3: glColor3f(a[0], a[1], a[2]); break;
        case ListBatches::Color4: glColor4f(a[0], a[1], a[2], a[3]); break;
        case ListBatches::LineWidth:
            if (s.HaveLineWidth && U(s.Width) == U(a[0])) break;
            s.HaveLineWidth = true;
            s.Width = a[0];
            glLineWidth(a[0]);
            break;
        case ListBatches::PolygonMode:
            if (s.HavePolygonMode && s.ModeFace == U(a[0]) && s.Mode == U(a[1])) break;
            s.HavePolygonMode = true;
            s.ModeFace = U(a[0]);
            s.Mode = U(a[1]);
            glPolygonMode(U(a[0]), U(a[1]));
            break;
        case ListBatches::Enable:
        case ListBatches::Disable: {
            const bool on = code == ListBatches::Enable;
            const auto it = s.Caps.find(U(a[0]));
            if (it != s.Caps.end() && it->second == on) break;
            s.Caps[U(a[0])] = on;
            if (on) {
                glEnable(U(a[0]));
            } else {
                glDisable(U(a[0]));
            }
            break;
        }
        case ListBatches::BlendFunc:
            if (s.HaveBlend && s.BlendSrc == U(a[0]) && s.BlendDst == U(a[1])) break;
            s.HaveBlend = true;
            s.BlendSrc = U(a[0]);
            s.BlendDst = U(a[1]);
            glBlendFunc(U(a[0]), U(a[1]));
            break;
        case ListBatches::CullFace:
            if (s.HaveCullFace && s.Cull == U(a[0])) break;
            s.HaveCullFace = true;
            s.Cull = U(a[0]);
            glCullFace(U(a[0]));
            break;
        case ListBatches::PushMatrix: glPushMatrix(); break;
        case ListBatches::PopMatrix: glPopMatrix(); break;
        case ListBatches::Translate: glTranslatef(a[0], a[1], a[2]); break;
        case ListBatches::PushName: glPushName(U(a[0])); break;
        case ListBatches::LoadName: glLoadName(U(a[0])); break;
        default: break;
    }
}

}  // namespace

ListBatches& SceneBatches() { return Batches; }

void ListBatches::Reset(const void* context) {
    context_ = context;
    lists_.clear();
    batches_.clear();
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

void ListBatches::OpenList(std::uint32_t list) {
    open_ = 0;
    if (list == 0 || list >= FirstBatchList || !Keeping()) return;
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

void ListBatches::Compile(std::size_t k, std::int32_t lo, std::int32_t hi) {
    ++batchCompiles_;
    glNewList(FirstBatchList + static_cast<std::uint32_t>(k), GL_COMPILE);
    KnownState state;
    bool group = false;
    float t[3] = {0, 0, 0};
    auto closeGroup = [&] {
        if (group) glPopMatrix();
        group = false;
    };
    for (std::int32_t i = lo; i <= hi; ++i) {
        if (!Kept(i)) {
            // A list compiled some other way: the batch calls it.
            if (glIsList(static_cast<GLuint>(i))) {
                closeGroup();
                glCallList(static_cast<GLuint>(i));
                state.Forget();
            }
            continue;
        }
        const ListCopy& c = lists_[static_cast<std::size_t>(i)];
        std::uint32_t first = c.CodeStart, last = c.CodeStart + c.CodeCount;
        const float* a = args_.data() + c.ArgStart;
        if (c.Wrapped) {
            if (!group || U(t[0]) != U(c.T[0]) || U(t[1]) != U(c.T[1]) || U(t[2]) != U(c.T[2])) {
                closeGroup();
                glPushMatrix();
                glTranslatef(c.T[0], c.T[1], c.T[2]);
                group = true;
                std::copy(c.T, c.T + 3, t);
            }
            first += 2;
            --last;
            a += 3;
        } else {
            closeGroup();
        }
        for (std::uint32_t j = first; j < last; ++j) {
            if (codes_[j] == Begin && U(a[0]) == GL_POLYGON && FourCornerPolygon(j, last) &&
                !(state.HavePolygonMode && state.Mode != GL_FILL)) {
                // Joins the quadrilaterals around it in one vertex run.
                glBegin(GL_QUADS);
                ++polygonsJoined_;
                a += 1;
                continue;
            }
            Replay(codes_[j], a, state);
            a += ArgCount(codes_[j]);
        }
    }
    closeGroup();
    glEndList();
    Batch& b = batches_[k];
    b.Compiled = true;
    b.Dirty = false;
    b.Last = hi;
}

void ListBatches::Draw(std::int32_t count, const std::function<bool(std::int32_t)>& skip) {
    batchesCalled_ = listsCalled_ = 0;
    if (count < 1) return;
    const std::size_t n = static_cast<std::size_t>(count) / ListsPerBatch + 1;
    if (batches_.size() < n) batches_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::int32_t lo = std::max<std::int32_t>(1, static_cast<std::int32_t>(k) * ListsPerBatch);
        const std::int32_t hi = std::min<std::int32_t>(count, static_cast<std::int32_t>(k + 1) * ListsPerBatch - 1);
        if (lo > hi) continue;
        bool anySkipped = false;
        for (std::int32_t i = lo; i <= hi && !anySkipped; ++i) anySkipped = skip(i);
        if (anySkipped) {
            for (std::int32_t i = lo; i <= hi; ++i)
                if (!skip(i)) {
                    glCallList(static_cast<GLuint>(i));
                    ++listsCalled_;
                }
            continue;
        }
        Batch& b = batches_[k];
        if (!b.Compiled || b.Dirty || b.Last != hi) Compile(k, lo, hi);
        glCallList(FirstBatchList + static_cast<GLuint>(k));
        ++batchesCalled_;
    }
}

}  // namespace virmon

