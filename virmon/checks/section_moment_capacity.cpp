#include "virmon/checks/section_moment_capacity.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/circular_column.h"
#include "engineering/design/member_section_state.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/capacity_iteration.h"

namespace virmon {

CapacityWorkState CapacityWork;

namespace {

constexpr int Steps = 40;

// Class and design strengths of the member in work; `characteristic` puts
// the class strengths in place of the design ones.
void TakeStrengths(bool characteristic) {
    const common::MaterialState& m = common::Materials;
    CapacityWork.CharConcreteStrength = common::ConcreteStrength(m.CurrentConcreteClass);
    CapacityWork.CharSteelStrength = common::SteelStrength(m.CurrentSteelClass);
    CapacityWork.DesignConcreteStrength = CapacityWork.CharConcreteStrength / common::MaterialFactor(3);
    CapacityWork.DesignSteelStrength = m.DesignMethod == 1 ? CapacityWork.CharSteelStrength / m.CurrentSteelFactor
                                                           : CapacityWork.CharSteelStrength;
    if (characteristic) {
        CapacityWork.DesignConcreteStrength = CapacityWork.CharConcreteStrength;
        CapacityWork.DesignSteelStrength = CapacityWork.CharSteelStrength;
    }
}

// The share of the bar areas an existing member of its own material still
// has, for the class-strength tables.
double ExistingBarFactor(std::int32_t member) {
    using Columns = decltype(model::Model.ColumnTable);
    if (model::RetrofitProject(model::Model) != 1 || !Columns::InRange(member) || model::Model.ColumnTable[member].MaterialNumber == 0)
        return 1.0;
    int wallMarker = 0;
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, member, rec);
        wallMarker = WallDirectionCode(rec);
    }
    const double p = model::VerticalRebarLossPercent(model::Model, wallMarker != 0);
    const double q = model::ExistingRebar.CorrosionPercent;
    if (p + q <= 0) return 1.0;
    return (1 - p / 100) * (1 - q / 100);
}

double SteelStress(double y, double e, double c, double fc) {
    if (common::Materials.DesignMethod == 1) return 6000 * ((y - e) / c + 1);
    return (y + c - e) * 15 * fc / c;
}

double Capped(double s, double fy) { return std::fabs(s) > fy ? std::copysign(fy, s) : s; }

void Store(int i, double N, double M) {
    CapacityWork.CapacityTableN[i] = static_cast<float>(N);
    CapacityWork.CapacityTableM[i] = static_cast<float>(M);
}

// Compression zone of depth a on a circle of radius r: area and lever of its
// centroid about the centre.
void CircleZone(double r, double a, double& area, double& lever) {
    constexpr double pi = 3.14;
    auto cap = [&](double d, double& A, double& y) {
        const double h = std::sqrt(2 * r * d - d * d);
        const double beta = std::atan(h / (r - d));
        A = r * r * (beta - std::sin(2 * beta) / 2);
        const double s = std::sin(beta);
        y = A != 0 ? 2 * r * r * r * s * s * s / (3 * A) : 0;
    };
    if (a < r) {
        cap(a, area, lever);
    } else if (a == r) {
        area = pi * r * r / 2;
        lever = 2 * r * r * r / (3 * area);
    } else if (a >= 2 * r) {
        area = pi * r * r;
        lever = 0;
    } else {
        double A1 = 0, y1 = 0;
        cap(a - r, A1, y1);
        const double A2 = pi * r * r / 2, y2 = 2 * r * r * r / (3 * A2);
        area = A1 + A2;
        lever = (y2 * A2 - y1 * A1) / (A1 + A2);
    }
}

}  // namespace

double CapacityTableMoment(double axial, std::int32_t last) {
    const auto& N = CapacityWork.CapacityTableN;
    const auto& M = CapacityWork.CapacityTableM;
    int k = 39;
    for (int i = 1; i <= last; ++i)
        if (N[i] >= axial && N[i + 1] <= axial) k = i;
    double moment = M[k];
    if (static_cast<float>(N[k + 1] - N[k]) != 0)
        moment += (static_cast<double>(M[k + 1]) - M[k]) * (axial - N[k]) / (static_cast<double>(N[k + 1]) - N[k]);
    return moment;
}

void ColumnMomentCapacity(std::int32_t member, std::int32_t direction, double axial, double& moment) {
    const bool characteristic = direction < 0;
    const int dir = direction < 0 ? -direction : direction;
    TakeStrengths(characteristic);
    CapacityWork.CapacityPointCount = Steps;
    const double fc = CapacityWork.DesignConcreteStrength, fy = CapacityWork.DesignSteelStrength;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const double cx = common::PolygonSections.SectionCentroidX, cy = common::PolygonSections.SectionCentroidY;
    const double e0 = dir == 1 ? w.PolygonMaxX : dir == 2 ? w.PolygonMinX : dir == 3 ? w.PolygonMaxY : w.PolygonMinY;
    const double s = dir == 1 || dir == 3 ? 1.0 : -1.0;
    const double c0 = dir <= 2 ? cx : cy;
    const double D = dir <= 2 ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY;
    const double area = CapacityWork.SectionArea;
    const auto& bars = engineering::MemberSection;
    double As = 0;

    if (common::Materials.CurrentSteelClass <= 5) {
        const double k = characteristic ? ExistingBarFactor(member) : 1.0;
        for (std::int32_t j = 1; j <= bars.SectionBarCount; ++j) {
            const double d = bars.SectionBars[j].Diameter;
            As += d * d * k / 127.38;
        }
        const double e = (e0 - c0) * s;
        const double alpha = common::Materials.DesignMethod == 1 ? 0.85 : 1.0;
        Store(1, alpha * fc * area + fy * As, 0);
        const double h = 1.2 * D / Steps;
        for (int i = 1; i <= Steps; ++i) {
            const double c = 1.2 * D - i * h + 0.5;
            double Ac = 0, g = 0;
            CapacityIteration(dir, e0 - alpha * c * s, Ac, g);
            const double Cc = 0.85 * fc * Ac;
            double N = Cc, M = Cc * (g - c0) * s;
            for (std::int32_t j = 1; j <= bars.SectionBarCount; ++j) {
                const double dj = bars.SectionBars[j].Diameter;
                const double a = dj * dj * k / 127.38;
                const double y = (CapacityWork.BarCoordinate[j] - c0) * s;
                const double sigma = SteelStress(y, e, c, fc);
                CapacityWork.BarStress[j] = static_cast<float>(sigma);
                const double capped = Capped(sigma, fy);
                N += capped * a;
                M += y * capped * a;
            }
            Store(i + 1, N, M);
        }
        Store(Steps + 1, -As * fy, 0);
    } else {
        const double I = dir <= 2 ? CapacityWork.SectionInertiaX : CapacityWork.SectionInertiaY;
        const double mx = dir <= 2 ? w.PolygonMaxX : w.PolygonMaxY, mn = dir <= 2 ? w.PolygonMinX : w.PolygonMinY;
        const double t1 = mx - c0, t2 = c0 - mn;
        const double W1 = t1 > 0 ? I * 10000 / t1 : 0, W2 = t2 > 0 ? I * 10000 / t2 : 0;
        const double W = W1 < W2 ? W1 : W2;
        const double Nmax = area * fc;
        for (int i = 1; i <= Steps; ++i) {
            const double N = Nmax - (i - 1) * Nmax / 20;
            Store(i, N, area != 0 ? (Nmax - std::fabs(N)) / area * W : 0);
        }
        Store(Steps + 1, -Nmax, 0);
    }

    const double m = CapacityTableMoment(axial, Steps);
    const auto& N = CapacityWork.CapacityTableN;
    if ((axial < 0 && (axial < N[Steps + 1] || std::fabs(axial) > fy * As)) || (axial >= 0 && axial > N[1]))
        moment = 0;
    else
        moment = m / 100000;
}

void CircularMomentCapacity(double radius, std::int32_t& barCount, double barDiameter, double axial, double& moment,
                            std::int32_t& basis, double innerRadius) {
    TakeStrengths(basis == 1);
    CapacityWork.CapacityPointCount = Steps;
    if (barCount == 0) barCount = 4;
    const std::int32_t n = barCount;
    const double fc = CapacityWork.DesignConcreteStrength, fy = CapacityWork.DesignSteelStrength;
    const bool ultimate = common::Materials.DesignMethod == 1;
    constexpr double pi = 3.14;

    const double rb = radius - model::Options.Value[12][1];
    const double phi = 8 * std::atan(1.0) / n;
    auto& x = CapacityWork.RingCoordinate;
    x[1] = static_cast<float>(-rb);
    for (std::int32_t m = 1; 2 * m <= n; ++m) {
        const float v = static_cast<float>(-rb * std::cos(m * phi));
        x[2 * m] = v;
        if (2 * m + 1 <= n) x[2 * m + 1] = v;
    }
    const double a = barDiameter * barDiameter / 127.38;

    // A hollow section's concrete is the ring between the two radii.
    const double ri = innerRadius > 0 && innerRadius < radius ? innerRadius : 0;
    const double ring = pi * (radius * radius - ri * ri);
    const double N1 = ultimate ? 0.85 * fc * ring + n * a * fy : fc * ring + n * a * fy;
    Store(1, N1, 0);
    for (int i = 1; i <= Steps; ++i) {
        const double c = 2.05 * radius - i * 2.05 * radius / 41;
        const double depth = ultimate ? 0.85 * c : c;
        double Ac = 0, lever = 0;
        if (ri > 0) {
            const engineering::ZoneArea z = engineering::CircularCompressionZone(radius, ri, depth);
            Ac = z.A;
            lever = z.Y;
        } else {
            CircleZone(radius, depth, Ac, lever);
        }
        const double Cc = ultimate ? Ac * 0.85 * fc : Ac * fc;
        double N = Cc, M = Cc * lever;
        for (std::int32_t j = 1; j <= n; ++j) {
            const double xj = x[j];
            double sigma = ultimate ? 6000 * ((xj - radius) / c + 1) : (xj + c - radius) * 15 * fc / c;
            sigma = Capped(sigma, fy);
            N += a * sigma;
            M += xj * a * sigma;
        }
        Store(i + 1, N < 0 ? 0 : N, M);
    }
    moment = std::fabs(CapacityTableMoment(axial, Steps - 1) / 100000);
}

}  // namespace virmon
