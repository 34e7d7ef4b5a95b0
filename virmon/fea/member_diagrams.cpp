/*
 * Draws the force and moment diagrams of the members as coloured bands standing off their axes.
 * Each member record is filtered, sorted into a family, given end points and two cross directions,
 * and then its end values become offsets along one of these. One factor scales the whole picture,
 * so members can be compared with each other. Beam pieces also pass their J end on to the next
 * one, which is how steps along a beam are found, so the records must be walked in table order.
 */
#include "virmon/fea/member_diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "common/helpers/vec_types.h"
#include "common/helpers/vectors.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_scene_parts.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"

namespace virmon {

namespace {

using common::Vec3;
using model::FeaMemberRecord;
using model::FeaModel;
constexpr double Pi = 3.14159265358979;

// The family decides the cross directions, the colours, which ends are closed and when values are
// written.
enum class Family { None, Beam, Column, Panel };

struct Colours {
    float Outline[3], Fill[3], Label[3];
};
constexpr Colours BeamColours{{0.1f, 0.35f, 1.0f}, {0.3f, 0.45f, 1.0f}, {0, 0.1f, 0.3f}};
constexpr Colours StripColours{{0.1f, 0.6f, 0.1f}, {0.4f, 1.0f, 0.4f}, {0, 0.3f, 0.1f}};
constexpr Colours ColumnColours{{1.0f, 0.3f, 0.2f}, {1.0f, 0.4f, 0.25f}, {0.35f, 0, 0}};
constexpr Colours PanelColours{{0.5f, 0.3f, 0.3f}, {0.75f, 0.4f, 0.4f}, {0.4f, 0.1f, 0.1f}};

void Colour(const float (&c)[3]) { Gl().Color3f(c[0], c[1], c[2]); }

Vec3 ToVec(const FeaPoint& p) { return {p.X, p.Y, p.Z}; }
// Swaps Y and Z, as the scene's vertical axis is OpenGL's Y.
void Vertex(const Vec3& p) { Gl().Vertex3f(p.x, p.z, p.y); }
void Segment(const Vec3& a, const Vec3& b) {
    Gl().Begin(glc::Lines);
    Vertex(a);
    Vertex(b);
    Gl().End();
}

Vec3 EndI(const FeaMemberRecord& m) { return {m.Get(FeaMemberRecord::XI), m.Get(FeaMemberRecord::YI), m.Get(FeaMemberRecord::ZI)}; }
Vec3 EndJ(const FeaMemberRecord& m) { return {m.Get(FeaMemberRecord::XJ), m.Get(FeaMemberRecord::YJ), m.Get(FeaMemberRecord::ZJ)}; }

Family FamilyOf(const FeaMemberRecord& m) {
    const int kind = m.Get(FeaMemberRecord::Kind), element = m.Get(FeaMemberRecord::Element);
    // Tested first because the element number indexes BeamTable below.
    if (element <= 0) return Family::None;
    // Kind 6 strips count as beams only while ribbed drawing is on. A kind 1 beam with a nonzero
    // V15 gets no diagram.
    if (kind == 1 || kind == 4 || kind == 7 || (kind == 6 && model::Settings.FeaRibbedDraw == 1)) {
        if (kind == 1 && element <= 30001 && model::Model.BeamTable[element].V15 != 0) return Family::None;
        return Family::Beam;
    }
    if (kind == 2) return Family::Column;
    if (kind == 3) return Family::Panel;
    return Family::None;
}

// A column number outside the mesh table counts as not meshed.
bool ColumnWallMeshed(int column) {
    return column >= 1 && static_cast<std::size_t>(column) < FeaModel.ColumnWallMesh.size() &&
           FeaModel.ColumnWallMesh[static_cast<std::size_t>(column)] != 0;
}

// The first and last beam-table entries sharing the member number of entry b.
void BeamRun(std::int32_t b, std::int32_t& first, std::int32_t& last) {
    // An entry outside the table is returned as its own run. If entries 5 to 7 share a number and
    // their neighbours differ, b = 6 gives 5 and 7.
    first = last = b;
    if (b < 1 || b > 30001) return;
    const model::ProjectModel& m = model::Model;
    const std::int32_t number = m.BeamTable[b].Number;
    while (first > 1 && m.BeamTable[first - 1].Number == number) --first;
    while (last < 30001 && m.BeamTable[last + 1].Number == number) ++last;
}

// The unit factor touches only the written number; ordinates and thresholds use the stored value.
void Label(float value, float f, const Vec3& at, const Vec3& normal, double v) {
    Draw3DStrokeText(common::FormatNum(value * f, "###0.0#"), at, normal, -0.006, v, 0, 4, "0");
}

}  // namespace

// In logarithmic mode small values stay visible beside large ones. The 1 added inside keeps 0 at 0
// and the sign is put back afterwards: 9 becomes about 2.30 and -99 about -4.61.
void DiagramEndOrdinates(float vI, float vJ, float& dI, float& dJ) {
    if (model::Settings.Fea3DLogMoment != 1) {
        dI = vI;
        dJ = vJ;
        return;
    }
    const auto log = [](float v) {
        return v > 0 ? std::log(1 + std::fabs(v)) : v < 0 ? -std::log(1 + std::fabs(v)) : 0.0f;
    };
    dI = log(vI);
    dJ = log(vJ);
}

void DrawFeaMemberDiagrams(float& scale) {
    const model::FeaModelTables& t = FeaModel;
    const FeaDisplayState& d = FeaDisplay;
    const model::ViewerSettings& o = model::Settings;
    const int component = d.FeaComponent;
    // Leaves before any drawing state is changed. The range also keeps component - 7 within 1 to 5
    // for the table of maxima.
    if (component < 8 || component > 12) return;
    const int c = std::clamp(d.FeaLoadCase, 0, 20);
    const int s = std::max(0, model::Model.CurrentStorey);
    const float f = feascene::ValueUnitFactor(component);
    const float maximum = t.FeaMaxMember[c][component - 7];
    float k = 1;
    // The largest value stands 1.9 off the axis. With a maximum of 380 the factor is 0.005, so 190
    // is drawn at 0.95. The logarithmic form must match DiagramEndOrdinates: with a maximum of 99,
    // a value of 9 is drawn at 0.95. A maximum of 0 keeps the factor 1 and avoids a division by
    // zero.
    if (maximum > 0) k = o.Fea3DLogMoment == 1 ? 1.9f / std::log(1 + maximum) : 1.9f / maximum;
    Gl().Enable(glc::Blend);
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
    Gl().Disable(glc::Lighting);

    const int memberKind = MainState.CurrentMemberKind;
    const std::int32_t current = MainState.CurrentMemberNumber;
    // An empty run, so no beam matches it unless a beam is the current member.
    std::int32_t runFirst = 0, runLast = -1;
    if (memberKind == 2) BeamRun(current, runFirst, runLast);

    int rowI = 0, rowJ = 0;
    // Only the axial force has one row for both ends; the sign rule for end J further down depends
    // on that.
    switch (component) {
        case 8: rowI = FeaMemberRecord::MyI, rowJ = FeaMemberRecord::MyJ; break;
        case 9: rowI = FeaMemberRecord::MxI, rowJ = FeaMemberRecord::MxJ; break;
        case 10: rowI = FeaMemberRecord::TxI, rowJ = FeaMemberRecord::TxJ; break;
        case 11: rowI = FeaMemberRecord::TyI, rowJ = FeaMemberRecord::TyJ; break;
        default: rowI = rowJ = FeaMemberRecord::N; break;
    }

    // Values of the last beam piece drawn; columns and panels leave them untouched.
    float previousJ = 0;
    Vec3 previousDJ{};
    for (std::int32_t e = 1; e <= t.FeaMemberCount; ++e) {
        const FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
        const int kind = m.Get(FeaMemberRecord::Kind), element = m.Get(FeaMemberRecord::Element);
        if (o.Fea3DOnlyStory == 1 && m.Get(FeaMemberRecord::Storey) != s) continue;
        // In a main window view with member kind 1 only the kind 6 strips of the current element
        // remain.
        if (d.FeaMainViewState > 0 && memberKind == 1 && !(element == current && kind == 6)) continue;
        const Family family = FamilyOf(m);
        if (family == Family::None) continue;
        const std::int32_t I = m.Get(FeaMemberRecord::I), J = m.Get(FeaMemberRecord::J);
        const int marker = m.Get(FeaMemberRecord::MemberFlags);

        // End points.
        Vec3 PI = ToVec(feascene::Deformed(I, scale)), PJ = ToVec(feascene::Deformed(J, scale));
        // These members take the end coordinates of their own record instead of the displaced
        // joints. A meshed wall column does so only when a joint number is missing: with I = 0 it
        // uses the record, with both above 0 the joints.
        if ((family == Family::Beam && kind == 7) || family == Family::Panel ||
            (family == Family::Column && !(!ColumnWallMeshed(element) || (I > 0 && J > 0)))) {
            PI = EndI(m);
            PJ = EndJ(m);
        }

        // Local directions.
        const Vec3 a = common::Vec3UnitDirection(PI, PJ);
        Vec3 e1{}, e2{};
        if (family == Family::Beam) {
            // For a beam along X, e1 lies along Y and e2 along Z. Reversing the up vector turns
            // both round, which puts the component 8 diagram of kind 1 beams on the other side.
            const Vec3 up{0, 0, component == 8 && kind == 1 ? -1.0f : 1.0f};
            e1 = common::Vec3UnitCross(a, up);
            e2 = common::Vec3UnitCross(a, e1);
        } else if (family == Family::Column) {
            const std::int32_t divisor = model::Model.ColumnDivisor;
            const std::int32_t number = element <= 15001 ? model::Model.ColumnTable[element].Number : 0;
            // The remainder of the column number is its node: with a divisor of 100, number 305
            // gives node 5. A divisor of 0 gives node 0, which counts as unknown and leaves the
            // angle 0.
            const std::int32_t p = divisor > 0 ? number - (number / divisor) * divisor : 0;
            const bool known = p >= 1 && p <= 10001;
            const double theta = known ? model::Model.NodeTable[p].Angle * Pi / 180 : 0;
            const bool flipped = known && model::Model.NodeTable[p].V8 == 1;
            // The section's direction is the X axis turned about the column. A node angle of 30
            // degrees gives a turn of 120, or 60 when flipped.
            e2 = common::Vec3RotateAboutAxis(Vec3{1, 0, 0}, a, flipped ? Pi / 2 - theta : theta + Pi / 2);
            e1 = common::Vec3UnitCross(a, e2);
        } else {
            const model::BeamEntry& b = model::Model.BeamTable[std::min<std::int32_t>(element, 30001)];
            // The panel's plan direction runs between the points where its line axis meets its
            // start and end axes.
            const Vec3 end1{common::AxisCrossX(b.LineAxis, b.StartAxis), common::AxisCrossY(b.LineAxis, b.StartAxis), 0};
            const Vec3 end2{common::AxisCrossX(b.LineAxis, b.EndAxis), common::AxisCrossY(b.LineAxis, b.EndAxis), 0};
            const Vec3 w = common::Vec3UnitDirection(end2, end1);
            // Axis numbers below 2001 put the wall's own direction in e2, the others in e1, so the
            // same component is drawn along the wall for one group and across it for the other.
            if (b.LineAxis < 2001) {
                e2 = w;
                e1 = common::Vec3UnitCross(a, w);
            } else {
                e1 = w;
                e2 = common::Vec3UnitCross(a, w);
            }
        }

        // Values and the direction they are drawn in.
        float vI = m.Value(rowI, c), vJ = rowJ == FeaMemberRecord::N ? m.Value(rowJ, c) : -m.Value(rowJ, c);
        Vec3 offset = e1;
        if (family == Family::Beam) {
            if (component == 9 || component == 10) offset = e2;
            // Beams show nothing for component 11; zero values suppress both outline and labels.
            if (component == 11) vI = vJ = 0;
        } else {
            offset = component == 8 || component == 11 ? e2 : e1;
        }
        float dI = 0, dJ = 0;
        DiagramEndOrdinates(vI, vJ, dI, dJ);
        const Vec3 DI = common::Vec3AddScaled(PI, offset, k * dI), DJ = common::Vec3AddScaled(PJ, offset, k * dJ);
        // Both signs must be strict, so vI - vJ cannot be 0 in the division below.
        const bool crossing = (vI > 0 && vJ < 0) || (vI < 0 && vJ > 0);
        Vec3 Z0{};
        if (crossing) {
            float L = common::Vec3Distance(PI, PJ);
            if (L == 0) L = 1;
            const float x0 = vI * L / (vI - vJ);
            Z0 = common::Vec3AddScaled(PI, common::Vec3UnitDirection(PJ, PI), x0);
        }

        // Drawing.
        const Colours& colours = family == Family::Column ? ColumnColours
                                 : family == Family::Panel ? PanelColours
                                 : (kind == 6 || kind == 7) ? StripColours
                                                            : BeamColours;
        Gl().Normal3f(e1.x, e1.z, e1.y);
        // The strip's axis is drawn here because with the grid off no other line would mark it;
        // kind 7 gets it in either case.
        if (family == Family::Beam && ((kind == 6 && o.FeaGridDraw == 0) || kind == 7)) {
            Gl().Color3f(0.2f, 0.45f, 0.2f);
            Segment(PI, PJ);
        }
        if (family == Family::Panel) {
            Gl().LineWidth(3);
            Gl().Color3f(0.4f, 0.1f, 0.05f);
            Segment(PI, PJ);
            Gl().LineWidth(1);
        }
        const bool beam = family == Family::Beam;
        // Near-zero diagrams lose their outline, while the fill below is still drawn.
        if (std::fabs(vI) + std::fabs(vJ) > 0.05f) {
            Colour(colours.Outline);
            // Beam pieces are closed only at the marked ends, so a row of pieces reads as one
            // diagram without cross lines at the joints between them.
            if (!beam || marker == 1) Segment(PI, DI);
            if (crossing) {
                Segment(DI, Z0);
                Segment(Z0, DJ);
            } else {
                Segment(DI, DJ);
            }
            if (!beam || marker == 2) Segment(DJ, PJ);
        }
        bool jump = false;
        // Where the value steps between two pieces of the same element, a line joins the two
        // ordinates, for example from 12 to 9. The test of e comes before the lookup of the
        // preceding record.
        if (beam && kind == 4 && std::fabs(previousJ - vI) > 0.05f && e > 1 &&
            t.FeaMember[static_cast<std::size_t>(e - 1)].Get(FeaMemberRecord::Element) == element) {
            Segment(previousDJ, DI);
            jump = true;
        }
        Colour(colours.Fill);
        Gl().Begin(glc::Polygon);
        // With a sign change the contour starts at the zero point, so it forms two triangles on
        // opposite sides of the axis instead of a crossed quadrilateral.
        if (crossing) Vertex(Z0);
        Vertex(DI);
        Vertex(PI);
        Vertex(PJ);
        Vertex(DJ);
        Gl().End();

        // Labels.
        bool labels = d.FeaToolViewState < 1 && o.Fea3DYazMoment >= 1;
        // In a tool view only the current member is labelled, whatever the label setting; for a
        // beam this covers its whole run of entries with the same number.
        if (d.FeaToolViewState >= 1) {
            if (beam) labels = memberKind == 2 && kind == 1 && element >= runFirst && element <= runLast;
            else if (family == Family::Column) labels = memberKind == 3 && element == current;
            else labels = memberKind == 2 && element == current;
        }
        if (labels) {
            Colour(colours.Label);
            if (beam) {
                const Vec3 normal = component == 8 ? e2 : component == 12 ? common::Vec3Negate(e2) : e1;
                if (component == 12) {
                    // The axial force is the same at both ends, so it is written once.
                    if (std::fabs(vI) > 1) Label(vI, f, DI, normal, 0.1);
                } else {
                    if (std::fabs(vI) > 0.1f) Label(vI, f, DI, normal, 0.1);
                    if ((marker & 2) != 0 && std::fabs(vJ) > 0.1f) Label(vJ, f, DJ, normal, -0.03);
                    if (jump && std::fabs(previousJ) > 0.1f) Label(previousJ, f, previousDJ, normal, 0.1);
                }
            } else {
                const Vec3 normal = component == 8 || component == 11 ? e1 : e2;
                if (vI != 0) Label(vI, f, DI, normal, 0.1);
                if (component != 12 && vJ != 0) Label(vJ, f, DJ, normal, -0.03);
            }
        }
        if (beam) {
            // Kept for small values too, so a step up from nearly zero is still found.
            previousJ = vJ;
            previousDJ = DJ;
        }
    }
    // Only blending is switched back; lighting is still off on return.
    Gl().Disable(glc::Blend);
}

}  // namespace virmon
