#pragma once
// What every member list builder of the 3D scene does the same way: the
// storey filter, taking a list number and recording the list, the list's
// opening and closing with the scene offset, vertices in (plan x, level,
// plan y) order, quadrilateral faces with their DXF copy, and the
// insufficient members of a kind.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "virmon/view3d/scene_state.h"

namespace virmon {

// The list number each member took in the last full build, per row (view
// only; the model keeps no list numbers). 0 = none yet.
struct MemberListIdTables {
    std::vector<std::int32_t> Column, PolygonColumn, Beam, BeamWall;
};
extern MemberListIdTables MemberListIds;

// The kept list number of `row` (0 when none).
std::int32_t KeptListId(const std::vector<std::int32_t>& table, std::int32_t row);

// Whether a member of storey `storey` is drawn under the storey filter of
// the view (always while the view shows the whole building).
bool StoreyInView(std::int32_t storey);

// The list number of a member: in a full build (`number` 0) the counter is
// raised and kept for the row; a rebuild uses the number passed in.
// The list is recorded with its kind, row and bounding sphere (plan x,
// plan y, level; before the scene offset).
std::int32_t TakeMemberList(std::int32_t& counter, std::int32_t number, std::vector<std::int32_t>& kept,
                            std::int32_t row);

// glNewList, glPushMatrix and the scene offset; and the closing pair.
void OpenMemberList(std::int32_t list);
void CloseMemberList();

// A model point: plan x, level, plan y (m).
struct ModelPoint {
    double X = 0, Level = 0, Y = 0;
};

// The vertex of a model point, in single precision.
void MemberVertex(const ModelPoint& p);

// Four vertices of a quadrilateral (inside a GL_QUADS block) and, while the
// DXF export runs and `layer` is above 0, the same corners as one 3DFACE.
void MemberQuad(std::int32_t layer, const ModelPoint& a, const ModelPoint& b, const ModelPoint& c,
                const ModelPoint& d);
// The DXF copy alone (while the export runs).
void MemberDxfFace(std::int32_t layer, const ModelPoint& a, const ModelPoint& b, const ModelPoint& c,
                   const ModelPoint& d);

// A colour of the builders (components 0 to 1).
struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
};
// The colour of a masonry panel's plaster jacket.
inline constexpr Rgb kJacketColour{0.9, 1.0, 0.9};
// Colour item `item` of the 3D colour table.
Rgb ColourSlot(int item);
// glColor3f of the colour, as it stands.
void GlColour3(const Rgb& c);

// A set of member numbers (0 or more; those of a list lie below 1000000),
// kept as a bit of each number up to the highest.
class MemberNumberSet {
public:
    // 1 when `n` was put in, else 0.
    std::size_t count(std::int32_t n) const {
        return n >= 0 && static_cast<std::size_t>(n) < in_.size() && in_[static_cast<std::size_t>(n)] ? 1 : 0;
    }
    void insert(std::int32_t n);  // n >= 0
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    std::vector<bool> in_;  // by number
    std::size_t size_ = 0;
};
using MemberNumbers = std::shared_ptr<const MemberNumberSet>;
// Member numbers that the insufficient-member list marks (mark 1 or more)
// under one of the list's kind codes. Within a scene build (a
// SceneReadsOnce on this thread) each kind list is read once and handed to
// every builder that asks for it, until the build hands its slice's turn
// back to the window (whose events may change the list).
MemberNumbers InsufficientMemberNumbers(std::initializer_list<std::int32_t> kinds);
// No member numbers.
const MemberNumbers& NoMemberNumbers();
// While one lives, what the scene's builders read alike is read once (see
// InsufficientMemberNumbers); all of it is read again afterwards.
class SceneReadsOnce {
public:
    SceneReadsOnce();
    ~SceneReadsOnce();
    SceneReadsOnce(const SceneReadsOnce&) = delete;
    SceneReadsOnce& operator=(const SceneReadsOnce&) = delete;
};

// The storey of the columns that stand on seismic isolators: the one with
// the most columns whose isolator code and count are both above 0 (the
// lowest on a tie); 0 when there are none.
int IsolationStorey();

}  // namespace virmon
