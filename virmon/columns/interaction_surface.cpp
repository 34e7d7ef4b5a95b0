/*
 * Computes the axial force and moment capacity surface of a column section and shows it as a
 * turning 3D wire model with the column's load and design points. BuildSection puts the outline
 * and bars into two shared tables, common::WorkPolygon and engineering::MemberSection, and
 * ComputeInteractionSurface works on those, so it has to run second. It keeps its own copy, turns
 * the shared tables in steps of 15 degrees, solves the moments at each angle and turns the tables
 * back at the end. ColumnInteraction3D reads the records, sets the material, runs both and
 * compiles the drawing into two OpenGL lists. Forces are in kg and moments in kg cm until it
 * converts them for the view.
 */
#include "virmon/columns/interaction_surface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/vec_types.h"
#include "common/helpers/work_polygon.h"
#include "common/ogl/ogl.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/section_clip.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

namespace {

constexpr double Pi = 3.14159265358979323846;

// In the view y carries the axial force, compression upwards, while x and z carry the two moments.
struct P3 {
    double x = 0, y = 0, z = 0;
};

struct SectionProps {
    double area = 0, xc = 0, yc = 0, ixx = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Area, centroid and the second moment about the centroid's vertical line
// (the one that goes with bending in x) of the closed work polygon.
SectionProps Props() {
    // Shoelace sums over the edges i to i + 1. The last point has to repeat the first, as no edge
    // is added to close the outline.
    const auto& w = common::WorkPolygon;
    SectionProps p;
    double a = 0, sx = 0, sy = 0, sxx = 0;
    for (int i = 1; i < w.WorkPolygonCount; ++i) {
        const double x1 = w.WorkPolygonX[i], y1 = w.WorkPolygonY[i], x2 = w.WorkPolygonX[i + 1], y2 = w.WorkPolygonY[i + 1];
        const double c = x1 * y2 - x2 * y1;
        a += c;
        sx += (x1 + x2) * c;
        sy += (y1 + y2) * c;
        sxx += (x1 * x1 + x1 * x2 + x2 * x2) * c;
    }
    // An outline that runs clockwise gives negative sums. All four change sign together, which
    // leaves the centroid as it is and makes the area and second moment positive.
    if (a < 0) {
        a = -a;
        sx = -sx;
        sy = -sy;
        sxx = -sxx;
    }
    p.area = a / 2;
    // Here a is still twice the area. For a rectangle 40 wide and 60 high with a corner at the
    // origin, xc = 20 and ixx = 1280000 - 2400 * 400 = 320000, which is 60 * 40^3 / 12. An outline
    // without area keeps zeros.
    if (p.area > 0) {
        p.xc = sx / (3 * a);
        p.yc = sy / (3 * a);
        p.ixx = sxx / 12 - p.area * p.xc * p.xc;
    }
    // The extents are read from the shared polygon, so they have to be refreshed for the outline
    // as it is now turned.
    common::PolygonExtents();
    p.minX = w.PolygonMinX;
    p.maxX = w.PolygonMaxX;
    p.minY = w.PolygonMinY;
    p.maxY = w.PolygonMaxY;
    return p;
}

// Moment capacities M(m, j), m = 1..n-1, of the section as now turned, about
// its centroid in its x direction.
void MomentCapacitiesAtAngle(int n, const SurfaceMaterials& mat, int j, InteractionSurface& s, const SectionProps& p) {
    // For each force level s.N[m] this finds the moment that goes with it. A steel member has a
    // closed formula; a concrete one needs a search for the neutral axis depth c, measured from
    // the edge at maxX, at which the section's inner force equals the level. The first and last
    // levels are not solved here.
    auto& bars = engineering::MemberSection;
    for (int m = 1; m <= n - 1; ++m) {
        const double target = s.N[static_cast<std::size_t>(m)];
        double moment = 0.1;
        if (mat.SteelMember) {
            const double fcd = mat.SteelFactor != 0 ? mat.Fck / mat.SteelFactor : mat.Fck;
            const double a100 = 100 * p.area;
            // The farther edge is stressed first, so it gives the governing section modulus when
            // the centroid is off centre.
            const double far = std::max(p.xc - p.minX, p.maxX - p.xc);
            const double W = far > 0 ? 10000 * p.ixx / far : 0;
            moment = a100 > 0 ? W * (fcd - std::fabs(target) / a100) : 0;
        } else {
            // At the ultimate limit the concrete stress block is 0.85 c deep; otherwise the whole
            // depth c is taken.
            const double k1 = mat.Ultimate ? 0.85 : 1.0;
            const double H = p.maxX - p.minX;
            // The search halves the bracket from 0 to 1.2 H. With H = 40 it starts at c = 12; too
            // small a force makes lo = 12 and the next c = 30. A level that needs more than 1.2 H
            // ends with the moment of a depth close to that limit.
            double hi = 1.2 * H, lo = 0, c = 0.3 * H;
            const double edge = p.maxX - p.xc;
            for (int step = 0; step < 200; ++step) {
                std::int32_t count = 0;
                double acc = 0, xcc = 0;
                ClipSectionOutline(1, p.maxX - k1 * c, count, acc, xcc);
                // Nothing is compressed, so there is no equilibrium to solve; the small 0.1 stands
                // in for the moment, as it does below for a depth under 0.01.
                if (acc == 0 || c <= 0) {
                    moment = 0.1;
                    break;
                }
                const double fc = 0.85 * mat.Fcd * acc;
                double F = fc, M = fc * (xcc - p.xc);
                for (int i = 1; i <= bars.SectionBarCount; ++i) {
                    engineering::SectionBar& b = bars.SectionBars[i];
                    // Diameters are in mm and areas in cm²: 20 mm gives 400 / 127.38 = 3.14.
                    // ComputeInteractionSurface uses the same divisor for its end forces, and the
                    // two have to agree.
                    const double area = b.Diameter * b.Diameter / 127.38;
                    const double u = b.X - p.xc;
                    // The strain is linear, 0.003 at the compressed edge and zero at depth c. With
                    // edge = 30 and c = 20, a bar at u = 25 has 0.00225 and one at u = -25 has
                    // -0.00525, which is tension. The other design method takes 15 times the
                    // concrete stress at the bar.
                    double sigma = mat.Ultimate ? ((u - edge) / c + 1) * 0.003 * mat.Es : 15 * mat.Fcd * (u + c - edge) / c;
                    // The bar yields at Fyd; copysign keeps tension negative.
                    if (std::fabs(sigma) > mat.Fyd) sigma = std::copysign(mat.Fyd, sigma);
                    // The stress stays in the shared bar table, overwritten by every later step,
                    // level and angle.
                    b.Stress = static_cast<float>(sigma);
                    F += sigma * area;
                    M += u * sigma * area;
                }
                moment = M;
                if (std::fabs(F - target) <= 5) break;
                // A deeper neutral axis compresses more of the section, so too small a force
                // raises the lower bound.
                if (F < target)
                    lo = c;
                else
                    hi = c;
                c = (hi + lo) / 2;
                if (c < 0.01) {
                    moment = 0.1;
                    break;
                }
                // The bracket closes to 0.01 cm after a dozen or so halvings, long before the 200
                // steps run out, so this ends the search when the force tolerance of 5 kg is not
                // met.
                if (std::fabs(lo - hi) < 0.01) break;
            }
        }
        s.M[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)] = moment;
    }
}

// Turns the stored copy, not the tables' present content, so theta is the angle from the original
// position and rounding does not build up. Point and bar counts and diameters are left alone and
// must still be those the copy was taken from.
void TurnSection(const InteractionSurface& s, double theta) {
    auto& w = common::WorkPolygon;
    const double c = std::cos(theta), sn = std::sin(theta);
    for (std::size_t i = 0; i < s.Outline.size(); ++i) {
        w.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(s.Outline[i][0] * c - s.Outline[i][1] * sn);
        w.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(s.Outline[i][0] * sn + s.Outline[i][1] * c);
    }
    auto& bars = engineering::MemberSection;
    for (std::size_t i = 0; i < s.Bars.size(); ++i) {
        engineering::SectionBar& b = bars.SectionBars[static_cast<long>(i) + 1];
        b.X = static_cast<float>(s.Bars[i][0] * c - s.Bars[i][1] * sn);
        b.Y = static_cast<float>(s.Bars[i][0] * sn + s.Bars[i][1] * c);
    }
}

// ---- The view ----

void Cone(const P3& base, double radius, double height, int axis) {
    GlCalls& g = Gl();
    g.Begin(glc::TriangleFan);
    P3 tip = base;
    (axis == 0 ? tip.x : axis == 1 ? tip.y : tip.z) += height;
    g.Vertex3d(tip.x, tip.y, tip.z);
    for (int k = 0; k <= 16; ++k) {
        const double a = 2 * Pi * k / 16, u = radius * std::cos(a), v = radius * std::sin(a);
        if (axis == 0) g.Vertex3d(base.x, base.y + u, base.z + v);
        else if (axis == 1) g.Vertex3d(base.x + u, base.y, base.z + v);
        else g.Vertex3d(base.x + u, base.y + v, base.z);
    }
    g.End();
}

// Sixteen latitude bands from pole to pole, each a strip closed by repeating its first pair. The
// direction from the centre has length one, so it serves as the normal as well.
void Sphere(double x, double y, double z, double r) {
    GlCalls& g = Gl();
    for (int i = 0; i < 16; ++i) {
        const double a1 = Pi * i / 16 - Pi / 2, a2 = Pi * (i + 1) / 16 - Pi / 2;
        g.Begin(glc::QuadStrip);
        for (int k = 0; k <= 16; ++k) {
            const double b = 2 * Pi * k / 16;
            for (double a : {a1, a2}) {
                const double nx = std::cos(a) * std::cos(b), ny = std::sin(a), nz = std::cos(a) * std::sin(b);
                g.Normal3f(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz));
                g.Vertex3d(x + r * nx, y + r * ny, z + r * nz);
            }
        }
        g.End();
    }
}

// Two cones share one base circle: the long one is the head, the flat one of negative height
// closes it from behind in the cap colour.
void Arrow(const P3& at, double tick, int axis, const float colour[3], const float cap[3]) {
    GlCalls& g = Gl();
    g.Color3f(colour[0], colour[1], colour[2]);
    Cone(at, 0.1 * tick, 0.4 * tick, axis);
    g.Color3f(cap[0], cap[1], cap[2]);
    Cone(at, 0.1 * tick, -0.1 * tick, axis);
}

// The fixed upward normal gives lines the same shading whatever their direction when lighting is
// on.
void Line(const P3& a, const P3& b) {
    GlCalls& g = Gl();
    g.Begin(glc::Lines);
    g.Normal3f(0, 1, 0);
    g.Vertex3d(a.x, a.y, a.z);
    g.Normal3f(0, 1, 0);
    g.Vertex3d(b.x, b.y, b.z);
    g.End();
}

// The section of the column in the work polygon and the bar table, by its
// position's section type; false when it has none.
bool BuildSection(std::int32_t column, int type, const model::VerticalMemberRecord& member,
                  const model::VerticalRebarRecord& rebar, bool steel) {
    using VR = model::VerticalRebarRecord;
    // Each section type fills the same two tables in its own way. The bar count is cleared first
    // so that bars of the column worked on before cannot remain.
    auto& w = common::WorkPolygon;
    auto& bars = engineering::MemberSection;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    bars.SectionBarCount = 0;
    if (type == 0 || type == 1) {
        // Called for the outline and bars it leaves in the shared tables.
        ColumnSectionCapacity(column, 1, member, rebar);
    } else if (type == 2) {
        const double D = e.SizeX;
        // A circle as 36 sides of 10 degrees. Point 37 is then copied from point 1, because the
        // float values after a full turn may differ slightly and Props needs a closed outline.
        for (int i = 1; i <= 37; ++i) {
            w.WorkPolygonX[i] = static_cast<float>(D / 2 * std::cos((i - 1) * Pi / 18));
            w.WorkPolygonY[i] = static_cast<float>(D / 2 * std::sin((i - 1) * Pi / 18));
        }
        w.WorkPolygonX[37] = w.WorkPolygonX[1];
        w.WorkPolygonY[37] = w.WorkPolygonY[1];
        w.WorkPolygonCount = 37;
        // At least four bars and at most what the bar table holds, whatever the record says; this
        // also keeps the division by n below valid.
        const int n = std::clamp<int>(rebar.Get(VR::MainBarCount), 4, engineering::MaxSectionBars);
        const double r = D / 2 - model::Options.Value[12][1];
        for (int i = 1; i <= n; ++i) {
            engineering::SectionBar& b = bars.SectionBars[i];
            b.X = static_cast<float>(r * std::cos((i - 1) * 2 * Pi / n));
            b.Y = static_cast<float>(r * std::sin((i - 1) * 2 * Pi / n));
            b.Diameter = rebar.Get(VR::MainBarDiameter);
        }
        bars.SectionBarCount = n;
    } else if (type == 3) {
        // Polygon columns are numbered after the ordinary ones, so the first has k = 1. A number
        // outside the table loads outline tag 0.
        const long k = column - model::Model.ColumnCount;
        common::LoadElementPolygon(k >= 1 && k <= 4001 ? model::Model.PolygonColumnTable[k].OutlineTag : 0);
        if (!steel) {
            std::string summary;
            // The column bars have to be loaded before they are copied into the section's bar
            // table.
            LoadColumnBars(column, summary, member.Get(model::VerticalMemberRecord::WallDirection), rebar.Get(VR::WebBarCode));
            SectionBarsFromColumnBars();
        }
        const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
        // The column number carries its position in the remainder: with a divisor of 100, number
        // 512 stands at position 12.
        const long position = e.Number % div;
        if (position >= 1 && position <= 10001) common::RotatePolygon(model::Model.NodeTable[position].Angle * Pi / 180);
    } else {
        return false;
    }
    // The steel capacities do not use bars, so this count only affects what the section plan
    // shows.
    if (steel && type != 2) bars.SectionBarCount = 0;
    return w.WorkPolygonCount >= 3;
}

}  // namespace

// Expects the outline and bars in the shared tables and returns the capacities M[level][direction]
// with their forces N[level]. The unturned outline, bars and extents are kept in the result, both
// for turning and for the section plan drawn later.
InteractionSurface ComputeInteractionSurface(const SurfaceMaterials& mat, bool circular) {
    InteractionSurface s;
    auto& w = common::WorkPolygon;
    auto& bars = engineering::MemberSection;
    SectionProps p = Props();
    s.MinX = p.minX;
    s.MaxX = p.maxX;
    s.MinY = p.minY;
    s.MaxY = p.maxY;
    for (int i = 1; i <= w.WorkPolygonCount; ++i) s.Outline.push_back({w.WorkPolygonX[i], w.WorkPolygonY[i]});
    double as = 0;
    for (int i = 1; i <= bars.SectionBarCount; ++i) {
        const engineering::SectionBar& b = bars.SectionBars[i];
        s.Bars.push_back({b.X, b.Y, b.Diameter});
        as += b.Diameter * b.Diameter / 127.38;
    }
    if (mat.SteelMember) {
        s.N[0] = 100 * mat.Fyd * p.area;
        s.N[SurfaceLevels] = -s.N[0];
    } else {
        // The levels run from full compression down to all bars yielding in tension. A section of
        // 2400 cm² with 25 cm² of bars, Fcd = 170 and Fyd = 3650 spans 434437.5 to -91250 kg. The
        // concrete area is taken net of the bars.
        s.N[0] = 0.85 * mat.Fcd * (p.area - as) + as * mat.Fyd;
        s.N[SurfaceLevels] = -as * mat.Fyd;
    }
    const double step = (s.N[0] - s.N[SurfaceLevels]) / SurfaceLevels;
    for (int i = 1; i <= SurfaceLevels; ++i) s.N[static_cast<std::size_t>(i)] = s.N[static_cast<std::size_t>(i - 1)] - step;
    // A circular section is solved in one direction only and taken as the same in the others.
    const int directions = circular ? 1 : SurfaceDirections;
    for (int j = 0; j < directions; ++j) {
        if (j >= 1) {
            TurnSection(s, j * Pi / 12);
            // Turning is about the origin, so the centroid, extents and second moment all change
            // and have to be taken again.
            p = Props();
        }
        MomentCapacitiesAtAngle(SurfaceLevels, mat, j, s, p);
    }
    // Fills the directions not solved. For a circular section each one copies direction 0;
    // otherwise only the extra closing column is left, and the modulo gives it direction 0 too.
    for (std::size_t i = 0; i <= SurfaceLevels; ++i)
        for (std::size_t j = static_cast<std::size_t>(directions); j <= SurfaceDirections; ++j) s.M[i][j] = s.M[i][j % static_cast<std::size_t>(directions)];
    // Puts the shared tables back to the unturned section for whatever reads them next.
    TurnSection(s, 0);
    return s;
}

// Gathers the column's records, type and material, computes the surface, scales it and draws it in
// a new viewport of the member tool window. It returns without opening anything when the column
// number is out of range, a record cannot be read or no section can be built.
void ColumnInteraction3D(std::int32_t column) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    if (column < 1 || column > 15001) return;
    VM c;
    VR r;
    try {
        // A file that is not open leaves its record at the default values and the work goes on;
        // only a failing read stops it.
        if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, column, c);
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, r);
    } catch (const rt::VbError&) {
        return;
    }
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long position = e.Number - (e.Number / div) * div;
    int type = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 1;
    // Columns numbered past the ordinary ones are polygon columns, whatever kind their position
    // has.
    if (column > model::Model.ColumnCount && model::Model.ColumnCount > 0) type = 3;
    // This has to come first: the current classes and factors read below are those of the element
    // material last set.
    common::SetElementMaterial(e.MaterialNumber);
    const auto& materials = common::Materials;
    SurfaceMaterials mat;
    mat.Fck = common::ConcreteStrength(materials.CurrentConcreteClass);
    const double fyk = common::SteelStrength(materials.CurrentSteelClass);
    const double gc = common::MaterialFactor(3);
    // A zero factor would divide by zero, so the strength is then used undivided.
    mat.Fcd = gc != 0 ? mat.Fck / gc : mat.Fck;
    mat.Ultimate = materials.DesignMethod == 1;
    mat.SteelFactor = materials.CurrentSteelFactor != 0 ? materials.CurrentSteelFactor : 1;
    mat.Fyd = mat.Ultimate ? fyk / mat.SteelFactor : fyk;
    mat.SteelMember = materials.CurrentSteelClass == 7;
    if (!BuildSection(column, type, c, r, mat.SteelMember)) return;
    InteractionSurface s = ComputeInteractionSurface(mat, type == 2);
    // With all moments at zero the surface shrinks to a line on the force axis, and the scale
    // below falls back to 1.
    if (type == 0) {
        for (auto& row : s.M) row.fill(0);
    }

    // View units: t and t·m, moments scaled so that their larger span equals the axial range.
    for (double& n : s.N) n /= 1000;
    // Only the real directions are divided, so the closing column is copied again afterwards to
    // stay equal to the first.
    for (auto& row : s.M) {
        for (int j = 0; j < SurfaceDirections; ++j) row[static_cast<std::size_t>(j)] /= 100000;
        row[SurfaceDirections] = row[0];
    }
    double minX = 10000, maxX = -10000, minZ = 10000, maxZ = -10000;
    for (int j = 0; j < SurfaceDirections; ++j) {
        const double t = 15.0 * j * Pi / 180;
        for (const auto& row : s.M) {
            const double x = std::cos(t) * row[static_cast<std::size_t>(j)], z = std::sin(t) * row[static_cast<std::size_t>(j)];
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
        }
    }
    // Forces of 434 and -91 t give a range of 525; with a larger moment span of 42 t·m each t·m is
    // then drawn 12.5 units long. The arrows, spheres and label take their size from tick, here
    // 35.
    const double n0 = s.N[0], n18 = s.N[SurfaceLevels];
    const double range = n0 - n18;
    double spanX = maxX - minX, spanZ = maxZ - minZ;
    // A section without moment capacity keeps the moments unscaled.
    const double S = std::max(spanX, spanZ) > 0 ? range / std::max(spanX, spanZ) : 1;
    const double tick = range / 15;
    minX *= S;
    maxX *= S;
    spanX *= S;
    minZ *= S;
    maxZ *= S;
    spanZ *= S;

    // The 3D building view holds its animation while the surface is built.
    bool held = false;
    if (VIEW3D* view = View3DWindow(); view && view->Loaded() && view->Timer1.Enabled()) {
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
        held = true;
    }
    const bool light = MemberTool.ToolLight[0];
    tool1& w = MemberToolWindow();
    common::Ogl& v = w.NewViewport(2);
    // The viewport's context has to be current before the first OpenGL call, or the lists and
    // states would go to another one.
    v.MakeCurrent();
    GlCalls& g = Gl();
    // Lit, the surface stands on a dark blue ground; unlit, on the viewport's own.
    if (light) g.ClearColor(0.01f, 0.2f, 0.3f, 1);
    v.m_ViewZdirops = 0;
    v.Perspektive = true;
    v.SetProjectEye(1, 0.4f, 1, 0, static_cast<float>((n0 + n18) / 2), 0, 0.6 * range);
    // One full-strength light stands half the range above the top of the surface, and a
    // half-strength one equally far below its bottom.
    v.SetLightPos(0, static_cast<float>(minX + spanX / 2), static_cast<float>(n0 + range / 2), static_cast<float>(minZ + spanZ / 2));
    v.SetLightColor(0, 1, 1, 1);
    v.SetLightPos(1, static_cast<float>(minX + spanX / 2), static_cast<float>(n18 - range / 2), static_cast<float>(minZ + spanZ / 2));
    v.SetLightColor(1, 0.5f, 0.5f, 0.5f);
    g.Disable(glc::Lighting);
    g.Enable(glc::PolygonOffsetFill);
    v.SetTranslate(0, 0, 0);

    // List 1: the axes.
    g.NewList(1, glc::Compile);
    g.LineWidth(1);
    g.Color3f(0.7f, 0.2f, 0.1f);
    Line({0, 0, 0}, {1.2 * maxX + 2, 0, 0});
    g.Color3f(0, 0.2f, 0.8f);
    Line({0, 1.2 * n0 + 2, 0}, {0, 1.2 * n18 - 2, 0});
    g.Color3f(0, 0.7f, 0.2f);
    Line({0, 0, 0}, {0, 0, 1.2 * maxZ + 2});
    g.Enable(glc::Lighting);
    const float ax[3] = {0.5f, 0.1f, 0}, axc[3] = {0.3f, 0.1f, 0}, ay[3] = {0, 0.1f, 0.5f}, ayc[3] = {0, 0.1f, 0.3f},
                az[3] = {0, 0.4f, 0.1f}, azc[3] = {0, 0.3f, 0.1f};
    // The x arrow starts 0.2 before the end of its axis line, so no gap shows between them; the z
    // arrow does the same.
    Arrow({1.2 * maxX + 1.8, 0, 0}, tick, 0, ax, axc);
    Arrow({0, 1.2 * n0 - 1.8, 0}, tick, 1, ay, ayc);
    Arrow({0, 0, 1.2 * maxZ + 1.8}, tick, 2, az, azc);
    g.Color3f(0.3f, 0.3f, 0.3f);
    Sphere(0, 0, 0, 0.1 * tick);
    g.Disable(glc::Lighting);
    g.EndList();
    g.CallList(1);

    // List 2: the surface, its label, the load and design points and the section plan.
    v.SetTranslate(0, 0, 0);
    g.NewList(2, glc::Compile);
    // The push has its pop at the end of this same list, so calling the list leaves the matrix
    // stack as it was.
    g.PushMatrix();
    if (light) g.Enable(glc::Lighting);
    g.LineWidth(1);
    light ? g.Color3f(0.2f, 0.5f, 0.6f) : g.Color3f(0.4f, 0.6f, 0.8f);
    const auto at = [&](int i, int j) {
        // Turning the section by +15 degrees brings the direction at -15 degrees onto the x axis,
        // hence the minus sign: each moment is drawn in the direction it acts on the unturned
        // section.
        const double phi = -15.0 * j * Pi / 180, m = s.M[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        return P3{S * std::cos(phi) * m, s.N[static_cast<std::size_t>(i)], S * std::sin(phi) * m};
    };
    for (int j = 0; j < SurfaceDirections; ++j)
        for (int i = 1; i <= SurfaceLevels; ++i) Line(at(i - 1, j), at(i, j));
    light ? g.Color3f(0.1f, 0.3f, 0.4f) : g.Color3f(0.6f, 0.8f, 0.8f);
    // Each loop joins the points of one force level; the lines before it join the levels of one
    // direction.
    for (int i = 1; i <= SurfaceLevels; ++i) {
        g.Begin(glc::LineLoop);
        for (int j = 0; j <= SurfaceDirections; ++j) {
            const P3 p = at(i, j);
            g.Normal3f(0, 1, 0);
            g.Vertex3d(p.x, p.y, p.z);
        }
        g.End();
    }
    if (light) g.Disable(glc::Lighting);
    g.Color3f(0.1f, 0.4f, 0.7f);
    Draw3DStrokeText("Nz=" + common::FormatNum(n0, "####0.00") + "t", common::Vec3{0, 0, static_cast<float>(n0)}, common::Vec3{0, 1, 0}, -0.006 * tick, -0.03 * tick, 90, 4 * tick,
                     "0");

    // Load points of the gravity cases and design points of the three families.
    const double nl = model::Model.LiveLoadFactor;
    const double nG = c.Get(VM::AxialForce, 1), nQ = c.Get(VM::AxialForce, 2);
    const double mxG = c.Get(VM::TopMomentX, 1), mxQ = c.Get(VM::TopMomentX, 2), myG = c.Get(VM::TopMomentY, 1),
                 myQ = c.Get(VM::TopMomentY, 2);
    // The origin, then permanent plus reduced live load, then permanent load alone: 100 t and 40 t
    // with a factor of 0.3 give 112 t and 100 t. Moments take the scale S while the force goes in
    // as it is, exactly as for the surface points, so that a point can be read against the
    // surface.
    const P3 loads[3] = {{0, 0, 0}, {-S * (mxG + nl * mxQ), nG + nl * nQ, S * (myG + nl * myQ)}, {-S * mxG, nG, S * myG}};
    for (int k = 1; k <= 3; ++k) {
        const P3 pk = loads[k - 1];
        const P3 xp{-S * r.Get(VR::CaseMajorMomentX(k)), r.Get(VR::CaseAxialForceX(k)), S * r.Get(VR::CaseMinorMomentX(k))};
        const P3 yp{-S * r.Get(VR::CaseMinorMomentY(k)), r.Get(VR::CaseAxialForceY(k)), S * r.Get(VR::CaseMajorMomentY(k))};
        // The first load point is the origin itself, so a line to it would have no length.
        if (k >= 2) {
            g.Color3f(0.6f, 0.6f, 0.6f);
            Line({0, 0, 0}, pk);
        }
        g.Color3f(0.9f, 0.4f, 0.4f);
        Line(pk, xp);
        g.Color3f(0.3f, 0.7f, 0.3f);
        Line(pk, yp);
        g.Enable(glc::Lighting);
        g.Color3f(0.9f, 0.4f, 0.4f);
        Sphere(xp.x, xp.y, xp.z, 0.1 * tick);
        g.Color3f(0.3f, 0.7f, 0.3f);
        Sphere(yp.x, yp.y, yp.z, 0.1 * tick);
        g.Disable(glc::Lighting);
    }

    // The section plan under the surface.
    if (light) g.Enable(glc::Lighting);
    g.Color3f(0.5f, 0.5f, 0.5f);
    const double halfX = (s.MaxX - s.MinX) / 2, halfY = (s.MaxY - s.MinY) / 2;
    // The larger half side is drawn a third of the range long. For a 60 x 40 section and a range
    // of 525 the scale is 17.5 / 3, and 30 cm becomes 175. A section without extent collapses to a
    // point instead of dividing by zero.
    const double S2 = std::max(halfX, halfY) > 0 ? range / std::max(halfX, halfY) / 3 : 0;
    // n18 is negative, so 1.2 times it puts the plan below the lowest point of the surface.
    const double cx = (s.MaxX + s.MinX) / 2, cy = (s.MaxY + s.MinY) / 2, level = 1.2 * n18;
    const auto plan = [&](double x, double y) { return P3{(x - cx) * S2, level, (y - cy) * S2}; };
    const int count = static_cast<int>(s.Outline.size());
    const int m = count - 1, h = m / 2;
    const auto point = [&](int i) { return s.Outline[static_cast<std::size_t>(i - 1)]; };
    const auto dist = [&](int a, int b) { return std::hypot(point(a)[0] - point(b)[0], point(a)[1] - point(b)[1]); };
    // Detects an outline made of two closed loops with equally many points, such as a hollow
    // section. With 11 points m = 10 and h = 5: points 1 to 5 and 6 to 10 each close on themselves
    // and point 11 leads back. The size test comes first, so dist is only called with points that
    // exist.
    const bool twoLoops = type == 3 && m >= 10 && m % 2 == 0 && dist(1, h) < 0.001 && dist(h + 1, m) < 0.001;
    for (int i = 2; i <= count; ++i) {
        // These two segments merely connect the loops and are not edges of the section.
        if (twoLoops && (i == h + 1 || i == m + 1)) continue;
        Line(plan(point(i - 1)[0], point(i - 1)[1]), plan(point(i)[0], point(i)[1]));
    }
    for (const auto& b : s.Bars) {
        // From a diameter in mm to a radius in cm: 20 mm gives 1. The bar is drawn as an octagon.
        const double rad = b[2] / 20;
        for (int k = 1; k <= 8; ++k) {
            const double a1 = (k - 1) * Pi / 4, a2 = k * Pi / 4;
            Line(plan(b[0] + rad * std::cos(a1), b[1] + rad * std::sin(a1)), plan(b[0] + rad * std::cos(a2), b[1] + rad * std::sin(a2)));
        }
    }
    if (light) g.Disable(glc::Lighting);
    g.PopMatrix();
    g.EndList();
    g.CallList(2);

    v.m_OGLListSA = 3;
    v.Display(0);
    // Window events are handled here and the building view may be closed meanwhile, so it is
    // looked up again below instead of reusing the earlier pointer.
    gui::DoEvents();
    // The 3D building view, when still open, animates again; one whose
    // animation the engineer had stopped stays still.
    if (VIEW3D* view = View3DWindow(); held && view && view->Loaded() && !view->Timer1.Enabled()) {
        view->SetEnabled(true);
        view->Timer1.SetEnabled(true);
    }
    gui::DoEvents();
    // The turning starts only from state 0; in another state the speed, position and timer stay as
    // they are.
    if (MemberTool.SpinState == 0) {
        MemberTool.SpinState = 3;
        MemberTool.SpinSpeed = 1;
        MemberTool.SpinPosition = 0;
        w.Timer1.SetEnabled(true);
    }
}

}  // namespace virmon
