/*
 * Finds the moment a column section can carry under a given axial force, by building a curve of
 * force and moment pairs and reading it at that force. Polygon sections live in the shared work
 * polygon and section workspace: RotateColumnSection turns them, MeasureColumnSection stores their
 * area and inertias, and ColumnMomentCapacity then uses both, so the calls must come in that
 * order. CircularColumnCapacity needs only a radius and bar data. Both capacity methods take their
 * strengths from the current classes in common::Materials.
 */
#include "dralip/chapters/joints/column_moment_capacity.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/capacity/section_moment_table.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

// Both capacity methods write the step count and strengths here, but the circular one keeps its
// curve in local tables, so SectionCurveN and SectionCurveM still show the last polygon section.
ColumnCapacityWorkState ColumnCapacityWork;

namespace {

constexpr int Steps = 40;
constexpr int CircleSteps = 20;
constexpr double SteelModulusStrain = 6000;  // 2000000 x 0.003

// Class strengths and the design strengths of the member in work.
void TakeStrengths(double& fc, double& fy, double& fcd, double& fyd) {
    const common::MaterialState& m = common::Materials;
    fc = common::ConcreteStrength(m.CurrentConcreteClass);
    fy = common::SteelStrength(m.CurrentSteelClass);
    fcd = fc / common::MaterialFactor(3);
    // Steel is divided by its factor under method 1 alone; under the others fyd equals fy, while
    // the concrete is divided in every case.
    fyd = m.DesignMethod == 1 ? fy / m.CurrentSteelFactor : fy;
}

double Capped(double s, double fy) { return std::fabs(s) > fy ? std::copysign(fy, s) : s; }

// The share of its bars an existing member of its own material keeps.
double ExistingBarFactor(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    // The range test has to come before the table is indexed.
    if (model::RetrofitProject(model::Model) != 1 || !Columns::InRange(column) || model::Model.ColumnTable[column].MaterialNumber == 0)
        return 1;
    // Stays false when the column file is not open. The record is read into a local, so the shared
    // buffers keep their contents.
    bool wallLike = false;
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, column, rec);
        wallLike = rec.Get(model::VerticalMemberRecord::WallDirection) != 0;
    }
    return engineering::ExistingBarShare(model::VerticalRebarLossPercent(model::Model, wallLike), model::ExistingRebar.CorrosionPercent);
}

// The moment of the curve at force P: the last interval that holds it,
// `fallback` when none does.
double CurveMoment(const rt::Table<double, 0, 50>& N, const rt::Table<double, 0, 50>& M, double P, int intervals,
                   int fallback) {
    return engineering::MomentTableReading([&](int i) { return N[i]; }, [&](int i) { return M[i]; }, P, intervals, fallback);
}

// Compressed circular segment of depth a on a circle of radius r: its area
// and the distance of its centroid from the centre.
void CircleZone(double r, double a, double& area, double& lever) {
    // CircularColumnCapacity uses the same rounded value for the full section; changing one alone
    // would make the two areas disagree.
    constexpr double pi = 3.14;
    const auto segment = [r](double d, double& A, double& y) {
        const double q = std::sqrt(2 * r * d - d * d);
        // u is half the angle of the segment, and the quotient needs d below r. With r = 10 and d
        // = 4, q is 8 and u is 0.927, so A is 44.7 and y is 7.63.
        const double u = std::atan(q / (r - d));
        A = r * r * (u - std::sin(2 * u) / 2);
        const double s = std::sin(u);
        y = A != 0 ? 2.0 / 3.0 * r * r * r * s * s * s / A : 0;
    };
    if (a < r) {
        segment(a, area, lever);
    } else if (a == r) {
        area = pi * r * r / 2;
        lever = 2.0 / 3.0 * r * r * r / area;
    } else if (a >= 2 * r) {
        area = pi * r * r;
        lever = 0;
    } else {
        double D = 0, yD = 0;
        segment(a - r, D, yD);
        const double E = pi * r * r / 2, yE = 2.0 / 3.0 * r * r * r / E;
        area = D + E;
        lever = (E * yE - D * yD) / (D + E);
    }
}

}  // namespace

// Has to run again after the section is changed or turned, because ColumnMomentCapacity reads the
// stored area and inertias and does not renew them.
void MeasureColumnSection() {
    common::PolygonExtents();
    float area = 0, inertiaX = 0, inertiaY = 0, product = 0;
    common::PolygonAreaCentroid(area, inertiaX, inertiaY, product);
    SectionWorkspace.SectionArea = area;
    ColumnCapacityWork.SectionInertiaX = inertiaX;
    ColumnCapacityWork.SectionInertiaY = inertiaY;
}

void ColumnMomentCapacity(std::int32_t column, std::int32_t mode, double axialForce, double& moment) {
    ColumnCapacityWorkState& cw = ColumnCapacityWork;
    SectionWorkspaceState& s = SectionWorkspace;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const common::PolygonSectionState& p = common::PolygonSections;
    double fc = 0, fy = 0, fcd = 0, fyd = 0;
    TakeStrengths(fc, fy, fcd, fyd);
    cw.CurveStepCount = Steps;
    // The size of mode is the direction and its sign the strengths: -2 means direction 2 with the
    // undivided class strengths and the reduced bars of an existing member, 2 the same direction
    // with design strengths. The column number matters only for negative modes.
    const int m = mode < 0 ? -mode : mode;
    double r = 1;
    if (mode < 0) {
        fcd = fc;
        fyd = fy;
        r = ExistingBarFactor(column);
    }
    cw.DesignConcreteStrength = fcd;
    cw.DesignSteelStrength = fyd;

    engineering::MomentTableSection section;
    section.Direction = m;
    section.MaxX = w.PolygonMaxX, section.MinX = w.PolygonMinX, section.MaxY = w.PolygonMaxY, section.MinY = w.PolygonMinY;
    section.CentroidX = p.SectionCentroidX, section.CentroidY = p.SectionCentroidY;
    section.Area = s.SectionArea;
    section.InertiaX = cw.SectionInertiaX, section.InertiaY = cw.SectionInertiaY;
    section.BarCount = s.SectionBarCount;
    section.BarDiameter = [&](std::int32_t j) { return s.SectionBarDiameter[j]; };
    section.Zone = [m](double cut, double& area, double& centroid) {
        std::int16_t count = 0;
        CompressionZoneCut(static_cast<std::int16_t>(m), cut, count, area, centroid);
    };
    section.BarCoordinate = [&](std::int32_t j) { return s.SectionBarAxisPos[j]; };
    section.KeepStress = [&](std::int32_t j, double sigma) { s.SectionBarStress[j] = sigma; };
    engineering::MomentTableMaterial material;
    material.fcd = fcd;
    material.fyd = fyd;
    // Any method but 0 counts as ultimate here, whereas TakeStrengths divides the steel strength
    // under method 1 only.
    material.Ultimate = common::Materials.DesignMethod != 0;
    material.Reinforced = common::Materials.CurrentSteelClass <= 5;
    // For steel classes above 5 the loss of an existing member's bars is ignored.
    material.BarFactor = material.Reinforced ? r : 1.0;
    const engineering::MomentTable t = engineering::SectionMomentTable(section, material, engineering::MomentTableRules{});
    for (int i = 1; i <= Steps + 1; ++i) {
        cw.SectionCurveN[i] = t.N[static_cast<std::size_t>(i)];
        cw.SectionCurveM[i] = t.M[static_cast<std::size_t>(i)];
    }
    moment = engineering::SectionMomentCapacity(t, axialForce, fyd);
}

void CircularColumnCapacity(double radius, std::int32_t barCount, double barDiameter, double axialForce, double& moment,
                            std::int32_t characteristic) {
    ColumnCapacityWorkState& cw = ColumnCapacityWork;
    double fc = 0, fy = 0, fcd = 0, fyd = 0;
    TakeStrengths(fc, fy, fcd, fyd);
    cw.CurveStepCount = CircleSteps;
    if (characteristic == 1) {
        fcd = fc;
        fyd = fy;
    }
    cw.DesignConcreteStrength = fcd;
    cw.DesignSteelStrength = fyd;
    moment = 0;
    // The moment is already 0 here, so a section without bars returns 0 and not the caller's old
    // value.
    if (barCount <= 0) return;
    const std::int32_t n = barCount > 10005 ? 10005 : barCount;
    const bool ultimate = common::Materials.DesignMethod != 0;
    constexpr double pi = 3.14;

    const double theta = 8 * std::atan(1.0) / n;
    // Gives cm² from a diameter in mm: 16 mm makes 2.01.
    const double a = barDiameter * barDiameter / 127.38;
    const double R = radius - JointSettings.ColumnCover;
    auto& pos = cw.CircleBarPos;
    pos[1] = -R;
    // Bars are spaced evenly from the one at -R; four bars stand at -R, 0, R and 0.
    for (std::int32_t j = 2; j <= n; ++j) pos[j] = -R * std::cos(theta * (j - 1));

    rt::Table<double, 0, 50> N, M;
    const double k1 = ultimate ? 0.85 : 1.0;
    // The first point is pure compression with every bar at fyd; the even spacing leaves no
    // moment.
    N[1] = (ultimate ? 0.85 * fcd : fcd) * pi * radius * radius + fyd * a * n;
    M[1] = 0;
    // Dividing by 21 while taking 20 steps keeps c above 0, which the stress formulas divide by: a
    // radius of 21 gives depths from 41 down to 2.05.
    const double step = 2.05 * radius / 21;
    for (int w = 1; w <= CircleSteps; ++w) {
        const double c = 2.05 * radius - w * step;
        double A = 0, y = 0;
        CircleZone(radius, k1 * c, A, y);
        double F = (ultimate ? 0.85 * fcd : fcd) * A;
        double Mw = y * F;
        for (std::int32_t j = 1; j <= n; ++j) {
            // The compressed edge is at +radius. In the ultimate case, with radius 20 and c = 20,
            // a bar at 10 gets 3000 and one at -15 gets -4500, which Capped then limits to fyd
            // with its sign kept.
            double sigma = ultimate ? (1 + (pos[j] - radius) / c) * SteelModulusStrain : (pos[j] + c - radius) * 15 * fcd / c;
            sigma = Capped(sigma, fyd);
            F += sigma * a;
            Mw += sigma * a * pos[j];
        }
        N[w + 1] = F < 0 ? 0 : F;
        M[w + 1] = Mw;
    }
    moment = std::fabs(CurveMoment(N, M, axialForce, CircleSteps - 1, 19) / 100000);
}

void RotateColumnSection(std::int32_t columnNo, double angleOffset) {
    const auto& nodes = model::Model.NodeTable;
    // A number outside the node table counts as angle 0, so the section is turned by -angleOffset
    // alone.
    const double angle = nodes.InRange(columnNo) ? nodes[columnNo].Angle : 0;
    const double delta = (angle - angleOffset) / 57.2957795130823;
    common::WorkPolygonState& w = common::WorkPolygon;
    SectionWorkspaceState& s = SectionWorkspace;
    // A turn by nothing leaves every point exactly where it is.
    common::RotatePolygon(delta);
    // The bars take the same turn as the outline, or they would no longer sit in their places
    // within it.
    for (std::int32_t j = 1; j <= s.SectionBarCount; ++j) common::TurnAboutOrigin(delta, s.SectionBarX[j], s.SectionBarY[j]);
    if (w.WorkPolygonCount >= 1) {
        // The last point repeats the first to close the outline; copying it makes the two exactly
        // equal after the turn.
        w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
        w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
    }
    // ColumnMomentCapacity reads these extents, and those from before the turn no longer fit the
    // outline.
    common::PolygonExtents();
}

}  // namespace dralip::joints
