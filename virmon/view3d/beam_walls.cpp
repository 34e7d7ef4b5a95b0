// BuildBeamWallList: the wall on each beam, as the beam's second list.

#include "virmon/view3d/beam_walls.h"

#include "virmon/view3d/beam_wall_openings.h"
#include "virmon/view3d/curved_beam_walls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

namespace {

struct SupportWidths {
    double Start = 0, End = 0;
};

// The support widths (m) at the two ends of beam `row`: its result record,
// 0 without one.
SupportWidths SteelBeamSupportWidths(std::int32_t row) {
    // Both widths start at 0, so a row outside the beams, such as a line member past BeamCount, or
    // a closed results file leaves the wall at its full length.
    SupportWidths w;
    if (row < 1 || row > Model.BeamCount || !rt::Files.IsOpen(BeamFileNo)) return w;
    BeamRecord rec;
    rt::Get(BeamFileNo, row, rec);
    w.Start = rec.Get(BeamRecord::StartSupportInner);
    w.End = rec.Get(BeamRecord::EndSupportInner);
    return w;
}

// Splits a thickness `t` (cm) about the axis by an eccentricity `e` (mm) into two distances in
// metres that add up to t / 100. With t = 24 and e = 100 they are 0.10 and 0.14, with e = -100
// they are 0.14 and 0.10, and with e = 0 both are 0.12. An eccentricity larger than the thickness
// makes one of them negative.
void SplitByEccentricity(double e, double t, double& d1, double& d2) {
    if (e > 0) {
        d1 = e / 1000;
        d2 = (t - e / 10) / 100;
    } else if (e < 0) {
        d1 = (t + e / 10) / 100;
        d2 = -e / 1000;
    } else {
        d1 = d2 = t / 200;
    }
}

// A storey outside 0 to 100 gets level 0 instead of reading past the table.
float StoreyLevel(int s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0f; }

// The storey is the part of the beam number above the divisor: 2015 with divisor 1000 is storey 2.
// A divisor that is not positive counts as 1000.
int BeamStorey(const BeamEntry& e) {
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1000;
    return static_cast<int>(std::floor(static_cast<double>(e.Number) / divisor));
}

// The beams by storey and their three axes, to find the beam above a wall.
using BeamKey = std::tuple<int, int, int, int>;
// The two cross axes are stored smaller first, so a beam is found whichever way it runs. Look-ups
// must order them likewise.
std::map<BeamKey, std::int32_t> BeamsByPlace() {
    std::map<BeamKey, std::int32_t> places;
    for (std::int32_t r = 1; r <= 30001; ++r) {
        const BeamEntry& e = Model.BeamTable[r];
        if (e.Number == 0) break;
        // emplace keeps the first entry, so of several beams at one place the lowest row wins.
        places.emplace(BeamKey{BeamStorey(e), e.LineAxis, std::min(e.StartAxis, e.EndAxis),
                               std::max(e.StartAxis, e.EndAxis)},
                       r);
    }
    return places;
}

// True when a beam of the table (up to its first empty row) carries a wall.
bool AnyBeamCarriesAWall() {
    for (std::int32_t r = 1; r <= 30001; ++r) {
        const BeamEntry& e = Model.BeamTable[r];
        if (e.Number == 0) break;
        if (e.V17 != 0) return true;
    }
    return false;
}

// Returns before a list is taken when the beam has no wall or its storey is out of view, so
// `counter` stays as it was. `number` is 0 in a build of all walls and the row when one wall is
// built alone.
void BuildOneWall(std::int32_t& counter, std::int32_t number, std::int32_t row,
                  const MemberNumberSet& insufficient, const std::map<BeamKey, std::int32_t>& places,
                  const std::unordered_map<std::int32_t, std::vector<BeamWallOpening>>& openings) {
    const BeamEntry& e = Model.BeamTable[row];
    if (e.V17 == 0) return;
    const int st = BeamStorey(e);
    if (!StoreyInView(st)) return;
    // The thickness (cm) is what V17 holds below its thousands: 2024 gives 24.
    const double t = e.V17 - 1000 * std::floor(e.V17 / 1000.0);
    // V18 packs the height (cm) below 10000 and, above it, the mark for a wall reaching up to the
    // next beam: 10280 gives H = 280 and `up` true.
    const double H = e.V18 - 10000 * std::floor(e.V18 / 10000.0);
    const bool up = std::floor(e.V18 / 10000.0) > 0;
    double d1 = 0, d2 = 0;
    BeamWallFaces(e.FaceOffset, t, e.Width, row > Model.BeamCount, d1, d2);

    double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double a = common::VectorAngle(x1, x2, y1, y2);
    // The wall on a steel beam stops at the faces of its supports: the two
    // support widths of the beam's result record.
    if (e.ProfileNumber > 0) {
        // Both ends move along the axis towards each other, so the angle taken before the trimming
        // still holds.
        const SupportWidths trim = SteelBeamSupportWidths(row);
        x1 += trim.Start * std::cos(a), y1 += trim.Start * std::sin(a);
        x2 -= trim.End * std::cos(a), y2 -= trim.End * std::sin(a);
    }
    // Face A lies a quarter turn from the wall's direction and face B three quarters. For line
    // axes 1000 to 1999 the two distances change sides.
    const double dA = e.LineAxis / 1000 == 1 ? d2 : d1, dB = e.LineAxis / 1000 == 1 ? d1 : d2;
    const double oAx = dA * std::cos(a + 1.57), oAy = dA * std::sin(a + 1.57);
    const double oBx = dB * std::cos(a + 4.712), oBy = dB * std::sin(a + 4.712);
    const ModelPoint A1{x1 + oAx, 0, y1 + oAy}, B1{x1 + oBx, 0, y1 + oBy}, A2{x2 + oAx, 0, y2 + oAy},
        B2{x2 + oBx, 0, y2 + oBy};

    const double level = StoreyLevel(st);
    const double Zs = level + e.StartLevel / 100.0, Ze = level + e.EndLevel / 100.0;
    double Ts = Zs + H / 100, Te = Ze + H / 100;
    bool underBeam = false;
    if (up) {
        // Only a beam exactly one storey up on the same three axes counts. A level one leaves the
        // tops at the wall's own height, while a sloping one sets them to its underside: storey
        // level 6.00, beam level 20 and depth 50 give 6.00 + 0.20 - 0.50 = 5.70.
        const auto above = places.find(BeamKey{st + 1, e.LineAxis, std::min(e.StartAxis, e.EndAxis),
                                               std::max(e.StartAxis, e.EndAxis)});
        if (above != places.end()) {
            underBeam = true;
            const BeamEntry& j = Model.BeamTable[above->second];
            if (j.StartLevel != j.EndLevel) {
                // The beam above may run the other way.
                const bool same = j.StartAxis == e.StartAxis;
                const float js = same ? j.StartLevel : j.EndLevel, je = same ? j.EndLevel : j.StartLevel;
                const double lj = StoreyLevel(BeamStorey(j));
                Ts = lj + js / 100.0 - j.Depth / 100.0;
                Te = lj + je / 100.0 - j.Depth / 100.0;
            }
        }
    }

    const std::int32_t L = TakeMemberList(counter, number, MemberListIds.BeamWall, row);
    RecordList(L, PickKind::Beam, row,
               static_cast<float>(std::hypot(x2 - x1, y2 - y1) / 2 + std::abs(Zs - Ts) + std::abs(Zs - Ze)),
               static_cast<float>((x1 + x2) / 2), static_cast<float>((y1 + y2) / 2),
               static_cast<float>((Zs + Ts + Ze + Te) / 4));

    const bool transparent = t < 3 || (Scene.View3DOptions & OptTransparentBrick);
    Rgb colour = ColourSlot(GlBrickPanel);
    GlCalls& gl = Gl();
    OpenMemberList(L);
    if (transparent) {
        gl.Enable(glc::CullFace);
        gl.CullFace(glc::Front);
        gl.BlendFunc(glc::SrcAlpha, 0x0301);  // one minus the source colour
        gl.Enable(glc::Blend);
        // The pale blue is for thin walls while the option is off; with the option on, every wall
        // gets the same see-through brown.
        colour = t < 3 && !(Scene.View3DOptions & OptTransparentBrick) ? Rgb{0.6, 0.8, 1.0} : Rgb{0.5, 0.5, 0.3};
    } else {
        if (View3D.InsufficientMode && insufficient.count(e.Number) > 0) {
            colour = {1.0, 0.65, 1.0};
            ListAt(L).Insufficient = true;
        }
        // Set after the insufficiency colour, so the highlight wins, yet the list keeps its
        // Insufficient flag.
        if (Scene.HighlightBuild > 0 && number > 0) colour = {1.0, 0.8, 0.4};
    }
    const int layer = t < 3 ? 5 : 4;
    const bool highlight = Scene.HighlightBuild > 0 && number > 0;
    WallFrame w;
    w.P1x = x1, w.P1y = y1, w.P2x = x2, w.P2y = y2;
    w.L = std::hypot(x2 - x1, y2 - y1);
    // A wall of no length gets a zero direction and zero slopes instead of a division by zero.
    w.ux = w.L > 0 ? (x2 - x1) / w.L : 0, w.uy = w.L > 0 ? (y2 - y1) / w.L : 0;
    w.oAx = oAx, w.oAy = oAy, w.oBx = oBx, w.oBy = oBy;
    w.Zs = Zs, w.Ze = Ze, w.Ts = Ts, w.Te = Te, w.H = H / 100;
    w.kb = w.L > 0 ? (Ze - Zs) / w.L : 0;
    w.kt = w.L > 0 && up && underBeam ? (Te - Ts) / w.L : 0;
    std::vector<BeamWallOpening> cut, closed;
    // With 120 beams, row 123 is the third line member and has key 27003.
    const std::int32_t key = row <= Model.BeamCount ? row : 27000 + row - Model.BeamCount;
    if (const auto own = openings.find(key); own != openings.end())
        for (const BeamWallOpening& o : own->second) (o.Closed ? closed : cut).push_back(o);
    // Both the arc and the straight cutting take the cut openings by start.
    SortCutOpeningsByStart(cut);
    auto at = [](const ModelPoint& p, double lv) { return ModelPoint{p.X, lv, p.Y}; };
    gl.Begin(glc::Quads);
    if (e.V16 != 0) {
        CurvedWallInput in;
        in.Frame = &w;
        in.D1 = d1, in.D2 = d2;
        in.Family = e.LineAxis / 1000;
        in.Bulge = e.V16;
        in.Colour = colour;
        in.Grey = highlight ? 0.95 : 0.75;
        in.Transparent = transparent;
        in.Layer = layer;
        // On success the arc has drawn the whole wall, so the list is closed here. On failure the
        // code below goes on in the same quads block, which must still be open.
        if (DrawCurvedBeamWall(in, cut, closed)) {
            gl.End();
            if (transparent) LeaveSeeThroughWall();
            CloseMemberList();
            return;
        }
        // An arc that cannot be made: the wall stands along the chord.
    }
    if (!closed.empty()) {
        // The blocks are opaque even in a see-through wall.
        if (transparent) {
            // GL accepts no state changes between Begin and End, so the quads block is closed
            // around the switch and opened again.
            gl.End();
            LeaveSeeThroughWall();
            gl.Begin(glc::Quads);
        }
        DrawClosedOpenings(w, closed, highlight ? 0.95 : 0.75);
        if (transparent) {
            gl.End();
            // Only the two switches are turned on again; the culled side and the blend function
            // must still be those set at the start of the list.
            gl.Enable(glc::CullFace);
            gl.Enable(glc::Blend);
            gl.Begin(glc::Quads);
        }
    }
    std::vector<WallPiece> pieces;
    if (!cut.empty()) pieces = CutBeamWall(w, cut);
    if (cut.empty()) {
        const double s = 0.5 + 0.3 * FaceShade(A1.X, A2.X, A1.Y, A2.Y);
        GlColour3(colour * s);
        // The two long faces are wound in opposite senses, so both turn the same side outwards,
        // which the culling of a see-through wall relies on.
        MemberQuad(layer, at(B1, Zs), at(B2, Ze), at(B2, Te), at(B1, Ts));
        GlColour3(colour * s);
        MemberQuad(layer, at(A1, Zs), at(A1, Ts), at(A2, Te), at(A2, Ze));
        // A wall of 2 cm or less is just its two long faces; a thicker one also gets a top and two
        // ends. No underside is drawn, as the wall stands on the beam.
        if (t > 2) {
            SetGlColour(colour.r, colour.g, colour.b);
            MemberQuad(layer, at(A1, Ts), at(B1, Ts), at(B2, Te), at(A2, Te));
            const double s2 = 0.5 + 0.3 * FaceShade(A1.X, B1.X, A1.Y, B1.Y);
            GlColour3(colour * s2);
            MemberQuad(layer, at(A1, Zs), at(B1, Zs), at(B1, Ts), at(A1, Ts));
            GlColour3(colour * s2);
            MemberQuad(layer, at(A2, Ze), at(A2, Te), at(B2, Te), at(B2, Ze));
        }
    } else {
        DrawWallPieces(w, pieces, colour, layer);
    }
    gl.End();
    if (transparent) LeaveSeeThroughWall();
    DrawWallPanes(w, pieces, highlight);
    CloseMemberList();
}

}  // namespace

void SortCutOpeningsByStart(std::vector<BeamWallOpening>& cut) {
    // By exchange: each place in turn takes the smallest start from it on.
    for (std::size_t i1 = 0; i1 + 1 < cut.size(); ++i1)
        for (std::size_t i2 = i1 + 1; i2 < cut.size(); ++i2)
            if (cut[i1].Start > cut[i2].Start) std::swap(cut[i1], cut[i2]);
}

// For a line member with an eccentricity, the member's own width is split first and the wall is
// set flush with the member face nearer the axis, but at most half the wall lies on that side.
// Width 30, e = 50 and t = 20 split into 0.05 and 0.25, so d1 = 0.05 and d2 = 0.15, then 0.045 and
// 0.145 after the 5 mm.
void BeamWallFaces(double e, double t, double memberWidth, bool lineMember, double& d1, double& d2) {
    if (lineMember && e != 0) {
        double m1 = 0, m2 = 0;
        SplitByEccentricity(e, memberWidth, m1, m2);
        if (m2 > m1) {
            d1 = std::min(m1, t / 200);
            d2 = t / 100 - d1;
        } else {
            d2 = std::min(m2, t / 200);
            d1 = t / 100 - d2;
        }
    } else if (lineMember) {
        d1 = d2 = t / 200;
    } else {
        SplitByEccentricity(e, t, d1, d2);
    }
    d1 -= 0.005;
    d2 -= 0.005;
}

// A positive `number` builds the wall of that table row alone, and 0 builds them all up to the
// first empty row.
void BuildBeamWallList(std::int32_t& counter, std::int32_t number) {
    if (!(Scene.View3DOptions & OptBrickDrawing)) return;
    // A beam without a wall on it has no wall list: when no beam of the
    // table carries one, the whole build makes no list and needs none of
    // the look-ups below.
    if (number == 0 && !AnyBeamCarriesAWall()) return;
    const MemberNumbers insufficient = View3D.InsufficientMode ? InsufficientMemberNumbers({2, 4, 5}) : NoMemberNumbers();
    const std::map<BeamKey, std::int32_t> places = BeamsByPlace();
    if (number > 0) {
        // Rows past the end of the table are ignored before the openings are gathered.
        if (number <= 30001) BuildOneWall(counter, number, number, *insufficient, places, BeamWallOpeningsByKey());
        return;
    }
    // Gathered once for the whole loop, since the map holds the openings of all walls.
    const auto openings = BeamWallOpeningsByKey();
    for (std::int32_t r = 1; r <= 30001; ++r) {
        if (Model.BeamTable[r].Number == 0) break;
        // Passing 0 keeps the highlight colour out of a full build.
        BuildOneWall(counter, 0, r, *insufficient, places, openings);
    }
}

std::int32_t BeamSecondListId(std::int32_t row) { return KeptListId(MemberListIds.BeamWall, row); }

}  // namespace virmon
