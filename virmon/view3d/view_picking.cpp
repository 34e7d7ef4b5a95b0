// Picking in the 3D view: a ray test against the bounding sphere of every
// display list, then OpenGL selection of the candidates; the member under
// the cursor is named and highlighted, a click opens its sheet.

#include <algorithm>
#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/geometry/work_polygon.h"
#include "platform/gl/host_view.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/cover_lists.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/pick_dispatch.h"
#include "virmon/view3d/pick_labels.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_driver.h"

namespace virmon {

namespace {

double Distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

// List numbers start at 1 and index listHighlight_ directly, so ten lists need eleven entries. The
// vector only grows: flags already set stay, and new ones start at 0.
void CXXX::SetListCount(std::int32_t count) {
    listCount_ = count;
    if (static_cast<std::size_t>(count) >= listHighlight_.size()) listHighlight_.resize(static_cast<std::size_t>(count) + 1, 0);
}

// Gives the scene point on the near plane. Here y counts from the bottom of the window, as
// gluUnProject expects, so callers flip mouse coordinates themselves. Without matrices the result
// is the origin.
std::array<double, 3> CXXX::UnprojectScreenPoint(double x, double y) {
    std::array<double, 3> p{};
    if (!haveMatrices_) return p;
    gluUnProject(x, y, 0, modelView_.data(), projection_.data(), viewport_.data(), &p[0], &p[1], &p[2]);
    return p;
}

// Depth 0 gives the near end and depth 1 the far end. Mouse y counts from the top, so in a
// viewport 600 high a y of 100 becomes 500. Without matrices both ends stay zero, which callers
// see as a ray of no length.
void CXXX::RayEnds(double N[3], double F[3]) {
    N[0] = N[1] = N[2] = F[0] = F[1] = F[2] = 0;
    if (!haveMatrices_) return;
    const double h = viewport_[3];
    gluUnProject(lastX_, h - lastY_, 0, modelView_.data(), projection_.data(), viewport_.data(), &N[0], &N[1], &N[2]);
    gluUnProject(lastX_, h - lastY_, 1, modelView_.data(), projection_.data(), viewport_.data(), &F[0], &F[1], &F[2]);
}

// The ray test: every list whose sphere (radius + extra) the ray from the
// last mouse point passes is a candidate. With `markCandidates` each list's
// RayDistance becomes its eye distance (candidates) or 0, and a list whose
// triangle is degenerate stops the test when `stopAtBadList` is set; `nearest` is
// the smallest eye distance of a candidate (1000000 when none).
bool CXXX::RayTest(double radiusExtra, bool markCandidates, bool stopAtBadList, double& nearest,
                   bool& stoppedAtBadList) {
    double N[3], F[3];
    RayEnds(N, F);
    double L = Distance(N, F);
    // L divides below, so a ray of no length gets a small one.
    if (L == 0) L = 0.1;
    nearest = 1000000;
    stoppedAtBadList = false;
    bool any = false;
    for (std::int32_t i = 1; i <= listCount_; ++i) {
        ListRecord& r = ListAt(i);
        const double C[3] = {r.CentreX + Scene.SceneOffset[0], r.CentreY + Scene.SceneOffset[1],
                             r.CentreZ + Scene.SceneOffset[2]};
        const double dF = Distance(F, C), dN = Distance(N, C);
        // Heron's formula gives the area of the triangle between the two ray ends and the sphere's
        // centre; twice the area over L is the centre's distance from the ray. For N (0,0,0), F
        // (0,0,10) and C (3,0,4) the area is 15 and the distance 3, so a radius of 3.5 is a
        // candidate and 3 is not.
        const double s = (dF + L + dN) / 2;
        const double product = s * (s - L) * (s - dF) * (s - dN);
        // The negated test also catches NaN. Without stopAtBadList a flat triangle counts as
        // distance 0, so the ray passes through the centre. When the test stops here, later lists
        // keep the RayDistance they had.
        if (!(product > 0) && stopAtBadList) {
            stoppedAtBadList = true;
            return any;
        }
        const double area = product > 0 ? std::sqrt(product) : 0;
        const double distance = 2 * area / L;
        const bool candidate = distance < r.Radius + radiusExtra;
        // SelectHits reads zero as "not a candidate", so this is what decides which lists the
        // selection pass draws.
        if (markCandidates) r.RayDistance = candidate ? static_cast<float>(dN) : 0.0f;
        if (candidate) {
            any = true;
            nearest = std::min(nearest, dN);
        }
    }
    return any;
}

// Narrows the projection to a small square around the cursor. The pick matrix has to be multiplied
// in before the perspective, hence the fresh identity. The former projection stays pushed until
// UndoPickFrustum pops it, so the two calls must be paired.
void CXXX::DoPickFrustum() {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(lastX_, vp[3] - lastY_, pickSize_, pickSize_, vp);
    // A view without height uses an aspect of 1 instead of dividing by zero.
    const double aspect = viewHeight_ > 0 ? static_cast<double>(viewWidth_) / viewHeight_ : 1.0;
    gluPerspective(40, aspect, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
}

void CXXX::UndoPickFrustum() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Draws the lists marked by an earlier RayTest in GL selection mode and returns the number of hit
// records. Without that marking pass it would work from old distances.
std::int32_t CXXX::SelectHits(bool noCull, std::vector<std::uint32_t>& buffer) {
    // The candidates' lists are in GL before the selection pass begins.
    for (std::int32_t i = 1; i <= listCount_; ++i)
        if (ListRecordOf(i).RayDistance != 0) SceneBatches().CompileSceneList(static_cast<std::uint32_t>(i));
    buffer.assign(1024, 0);
    // GL writes into this memory until the mode goes back to GL_RENDER, so the vector must not be
    // resized before then.
    glSelectBuffer(1024, buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top name and needs one on the stack. Keeping the stack one deep
    // makes every record exactly four words, as the readers of the buffer assume.
    glPushName(0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (haveMatrices_) glLoadMatrixd(modelView_.data());
    DoPickFrustum();
    const bool culled = glIsEnabled(GL_CULL_FACE);
    if (noCull) glDisable(GL_CULL_FACE);
    for (std::int32_t i = 1; i <= listCount_; ++i) {
        if (ListRecordOf(i).RayDistance == 0) continue;
        glLoadName(static_cast<GLuint>(i));
        SceneBatches().CallSceneList(static_cast<GLuint>(i));
    }
    if (noCull && culled) glEnable(GL_CULL_FACE);
    // This also returns to the modelview mode, so the pop that follows takes off the matrix pushed
    // at the start of the pass.
    UndoPickFrustum();
    glPopMatrix();
    const GLint hits = glRenderMode(GL_RENDER);
    // A negative count means the buffer overflowed. It then holds 1024 / 4 = 256 full records, and
    // that number is returned.
    return hits < 0 ? 1024 / 4 : hits;
}

// Marks candidates, draws them for selection, hands the hits to DispatchPickResult and then moves
// the highlight to the member now under the cursor. A nonzero noCull lets faces turned away be hit
// too.
void CXXX::PickScene_Select(std::int32_t& noCull, std::int32_t& openFlag) {
    host_.SelectContext();
    double nearest = 0;
    bool stopped = false;
    RayTest(0, true, false, nearest, stopped);
    std::vector<std::uint32_t> buffer;
    std::int32_t hits = SelectHits(noCull != 0, buffer);
    DispatchPickResult(hits, buffer, openFlag);
    lastHitCount_ = hits;
    std::int32_t kind = 0, row = 0;
    std::string label;
    if (hits < 1) {
        if (hoverListId_ > 0) DecodePickId(hoverListId_, 1, kind, row, label);
        hoverListId_ = 0;
        return;
    }
    // Word 3 is the name in the first record, that is, the list number.
    std::int32_t id = static_cast<std::int32_t>(buffer[3]);
    // Lists are compiled again only when the member changes: the old one plain, the new one
    // highlighted. Moving about over the same member costs no compiling here.
    if (id != hoverListId_) {
        if (hoverListId_ > 0) DecodePickId(hoverListId_, 1, kind, row, label);
        DecodePickId(id, 2, kind, row, label);
    }
    hoverListId_ = id;
    if (openFlag != 0)
        for (std::int32_t i = 1; i <= listCount_; ++i) SetListHighlight(i, false);
}

// Mode 0 gives the mouse back to turning, zooming and panning.
void CXXX::ClearPick() {
    interactionMode_ = 0;
    ClearPickColor();
    RequestRedraw();
}

void CXXX::ClearPickColor() {
    for (std::int32_t i = 1; i <= listCount_; ++i) SetListHighlight(i, false);
}

// Looks up the member behind a list and returns its kind, row and label. Code 0 does no more than
// that, 1 also compiles its list again plain, and 2 compiles it highlighted.
void CXXX::DecodePickId(std::int32_t& listId, std::int32_t code, std::int32_t& kind, std::int32_t& row,
                        std::string& label) {
    // The builders compile the member's list again: a scene being built ends first.
    if (SceneWaiting()) FinishView3DScene();
    const ListRecord r = ListRecordOf(listId);
    Scene.HighlightBuild = 0;
    kind = static_cast<std::int32_t>(r.Kind);
    row = r.Row;
    label = MemberPickLabel(r.Kind, r.Row, r.Sub, false);
    if (code > 0 && r.Kind != PickKind::None) {
        if (code == 2) Scene.HighlightBuild = 1;
        // The builders get a copy, so the caller's number, often pivotListId_ or hoverListId_
        // itself, stays unchanged.
        std::int32_t id = listId;
        switch (r.Kind) {
            case PickKind::Slab: BuildSlabList(id, r.Row); break;
            case PickKind::Beam: {
                // A beam's wall has a list of its own: the beam is compiled
                // again under the beam's own list, the wall under the wall's.
                std::int32_t second = BeamSecondListId(r.Row);
                std::int32_t own = KeptListId(MemberListIds.Beam, r.Row);
                // When no list is kept for the beam, the picked one is taken as its own unless it
                // is the wall's. With 57 picked and a wall list of 60, own becomes 57; with 60
                // picked, only the wall is compiled.
                if (own == 0 && id != second) own = id;
                if (own > 0) BuildBeamPanelList(own, r.Row);
                if (second > 0) BuildBeamWallList(second, r.Row);
                break;
            }
            case PickKind::Column: BuildColumnList(id, r.Row); break;
            case PickKind::PolygonColumn: BuildPolygonColumnList(id, r.Row); break;
            case PickKind::ContinuousFooting: BuildContinuousFootingList(id, r.Row); break;
            case PickKind::SingleFooting: BuildSingleFootingList(id, r.Row); break;
            case PickKind::TieBeam: BuildTieBeamList(id, r.Row); break;
            case PickKind::Mat: BuildMatFoundationList(id, r.Row); break;
            case PickKind::Wall: BuildWallList(id, r.Row); break;
            case PickKind::Pile: BuildPileList(id, r.Row); break;
            case PickKind::TrussMember: BuildTrussMemberLists(id, r.Row, r.Sub); break;
            case PickKind::TrussPlate: BuildTrussPlateLists(id, r.Row, r.Sub); break;
            case PickKind::SteelCover: BuildCoverLists(id, r.Row); break;
            case PickKind::BracedMember: BuildSteelDetailLists(id, r.Row); break;
            default: break;
        }
    }
    // The flag is shared through Scene, so it is put back before anything else is built; otherwise
    // later lists would be compiled with it still set.
    Scene.HighlightBuild = 0;
    if (code > 0 && r.Kind != PickKind::None) RequestRedraw();
    common::WorkPolygon.WorkPolygonCount = 0;
}

}  // namespace virmon
