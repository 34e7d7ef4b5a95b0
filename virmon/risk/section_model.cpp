#include "virmon/risk/section_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "virmon/columns/section_clip.h"
#include "virmon/design/member_bars.h"

namespace virmon {

RiskSectionState RiskSection;

namespace {

using R = model::VerticalRebarRecord;

// Steel modulus of the bar stresses (kg/cm²) and the strain of the face.
constexpr double SteelModulus = 2000000;
constexpr double FaceStrainStress = 6000;  // 0.003 × the modulus

double Near(double x) { return std::nearbyint(x); }

void AppendBar(double d, double x, double y) {
    engineering::MemberSectionState& s = engineering::MemberSection;
    if (s.SectionBarCount >= engineering::MaxSectionBars) return;
    ++s.SectionBarCount;
    engineering::SectionBar& b = s.SectionBars[s.SectionBarCount];
    b = engineering::SectionBar{};
    b.Diameter = static_cast<float>(d);
    b.X = static_cast<float>(x);
    b.Y = static_cast<float>(y);
    b.SavedX = x;
    b.SavedY = y;
}

// The web bars of a welded mesh over the length between the end zones: the
// count and the wire diameter of the library entry; none for a code outside
// the library or an entry without a spacing.
void MeshWebBars(double code, double webLength, double& count, double& diameter) {
    const double index = Near(code - 10000);
    count = 0;
    diameter = 0;
    if (index < 1 || index > 1000) return;
    const model::MeshEntry& m = model::BarLibraries.MeshLibrary[static_cast<int>(index)];
    const double spacing = m.MeshSpacing1 / 10.0;
    if (spacing <= 0) return;
    count = std::floor(webLength / spacing) * m.BarsPerPlace1;
    diameter = m.MeshDiameter1;
}

}  // namespace

void SetRectSectionOutline(double dimX, double dimY, double setFlag) {
    const VerticalDesignOptions& o = MemberBars.Options;
    const double cover = o.BarCover;
    const double L = std::max(dimX, dimY), B = std::min(dimX, dimY);
    const double hx = (dimX - 2 * cover) / 2, hy = (dimY - 2 * cover) / 2;

    common::CentredRectangle(dimX, dimY);
    RiskSection.SectionCentreX = 0;
    RiskSection.SectionCentreY = 0;

    const model::VerticalRebarRecord& rec = model::WorkBuffers.Rebar[setFlag == 0 ? 0 : 1];
    const double nEnd = rec.Get(R::MainBarCount);
    const double dEnd = rec.Get(R::MainBarDiameter);
    double nWeb = rec.Get(R::WebBarCount);
    double dWeb = rec.Get(R::WebBarCode);

    // Bars closer than 4 cm along the length are taken 4 cm apart.
    if (nWeb + 1 > 0 && L / (nWeb + 1) < 4) nWeb = L / 4;

    double z = 0;
    if (nEnd > 0 && dEnd > 0) {
        z = o.EndZoneMinLength;
        if (o.EndZoneThicknessFactor * B > z) z = o.EndZoneThicknessFactor * B;
        if (o.EndZoneLengthFactor * L > z)
            z = o.EndZoneLengthFactor * L;
        else if (4 * z > L)
            z = 0;
    }
    if (dWeb > 10000) MeshWebBars(dWeb, L - 2 * z, nWeb, dWeb);
    engineering::MemberSection.WebLength = L - 2 * z;

    engineering::MemberSection.SectionBarCount = 0;
    if (dimX == dimY) return;
    const bool alongY = dimX < dimY;
    const double shortSide = alongY ? dimX : dimY;

    int rows = static_cast<int>(std::floor(nEnd / 2));
    double extra = nEnd - 2 * rows;
    if (z == 0) {
        rows = 1;
        extra = nEnd - 2;
    }
    if (extra < 0) extra = 0;
    const double r = z > 0 && rows >= 2 ? z / (rows - 1) : 0;
    for (int j = 0; j < rows; ++j) {
        const int n = j == 0 ? static_cast<int>(extra) + 2 : 2;
        const double t = (shortSide - 2 * cover) / (n - 1);
        for (int i = 0; i < n; ++i) {
            if (alongY) {
                AppendBar(dEnd, i * t - hx, j * r - hy);
                AppendBar(dEnd, i * t - hx, hy - j * r);
            } else {
                AppendBar(dEnd, j * r - hx, i * t - hy);
                AppendBar(dEnd, hx - j * r, i * t - hy);
            }
        }
    }

    if (nWeb > 0) {
        const double webSpacing = ((L - 2 * cover) - 2 * z) / (nWeb + 1);
        const int count = static_cast<int>(Near(nWeb));
        for (int j = 1; j <= count; ++j) {
            if (alongY) {
                AppendBar(dWeb, -hx, j * webSpacing - hy + z);
                AppendBar(dWeb, hx, j * webSpacing - hy + z);
            } else {
                AppendBar(dWeb, j * webSpacing - hx + z, -hy);
                AppendBar(dWeb, j * webSpacing - hx + z, hy);
            }
        }
    }
}

void MemberEndMomentCapacity(double axialForce, int bendingCase, double& yieldCurvature, float concreteFloor) {
    RiskSectionState& rs = RiskSection;
    const common::WorkPolygonState& w = common::WorkPolygon;
    engineering::MemberSectionState& section = engineering::MemberSection;

    float fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    if (fc < concreteFloor) fc = concreteFloor;
    const double target = axialForce * 1000;

    double T = 0, C = 0, s = 0, H = 0;
    switch (bendingCase) {
        case 1: T = w.PolygonMaxX, C = rs.SectionCentreX, s = 1, H = w.PolygonMaxX - w.PolygonMinX; break;
        case 2: T = w.PolygonMinX, C = rs.SectionCentreX, s = -1, H = w.PolygonMaxX - w.PolygonMinX; break;
        case 3: T = w.PolygonMaxY, C = rs.SectionCentreY, s = 1, H = w.PolygonMaxY - w.PolygonMinY; break;
        case 4: T = w.PolygonMinY, C = rs.SectionCentreY, s = -1, H = w.PolygonMaxY - w.PolygonMinY; break;
        default: break;
    }
    // No section depth, no concrete or no steel strength: no capacity.
    if (s == 0 || !(H > 0) || !(fc > 0) || !(fy > 0)) {
        rs.SectionMoment = NoSectionCapacity;
        yieldCurvature = 0;
        return;
    }
    const bool alongX = bendingCase <= 2;
    const double k1 = common::Materials.DesignMethod != 0 ? 0.85 : 1.0;

    double cmax = 1.2 * H, cmin = 0, c = 0.3 * H;
    rs.NeutralAxisDepth = static_cast<float>(c / 100);
    // The bracket halves on every pass and the search ends below 0.01 cm.
    for (int pass = 0; pass < 200; ++pass) {
        std::int32_t count = 0;
        double area = 0, centroid = 0;
        ClipSectionOutline(bendingCase, T - k1 * c * s, count, area, centroid);
        for (std::int32_t b = 1; b <= section.SectionBarCount; ++b) {
            engineering::SectionBar& bar = section.SectionBars[b];
            bar.LeverSourceY = alongX ? bar.X : bar.Y;
        }
        if (area == 0) {
            rs.SectionMoment = NoSectionCapacity;
            return;
        }
        const double Fc = 0.85 * fc * area;
        double sum = Fc;
        double moment = Fc * (centroid - C) * s;
        const double e = (T - C) * s;
        for (std::int32_t b = 1; b <= section.SectionBarCount; ++b) {
            engineering::SectionBar& bar = section.SectionBars[b];
            const double a = static_cast<double>(bar.Diameter) * bar.Diameter / 127.38;
            const double y = (bar.LeverSourceY - C) * s;
            double sigma = ((y - e) / c + 1) * FaceStrainStress;
            if (std::fabs(sigma) > fy) sigma = std::copysign(fy, sigma);
            bar.Stress = static_cast<float>(sigma);
            sum += sigma * a;
            moment += sigma * a * y;
        }
        rs.SectionMoment = static_cast<float>(moment);
        yieldCurvature = (fy / SteelModulus) * 100 / (H - c);
        rs.NeutralAxisDepth = static_cast<float>(std::max(c / 100, 0.01));
        if (std::fabs(sum - target) <= 100) return;
        if (sum < target)
            cmin = c;
        else
            cmax = c;
        c = (cmax + cmin) / 2;
        if (c > 0.99 * H) {
            rs.SectionMoment = NoSectionCapacity;
            yieldCurvature = 0;
            return;
        }
        if (c < 0.01) {
            rs.SectionMoment = NoSectionCapacity;
            return;
        }
        if (std::fabs(cmin - cmax) < 0.01) return;
    }
}

}  // namespace virmon
