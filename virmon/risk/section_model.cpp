/*
 * Fills the shared section model with a rectangular wall section and finds the moment a section
 * carries under a given axial force. The outline goes to the work polygon and the bars to the
 * member section table; the capacity search then reads both, together with the material classes in
 * work. The section must therefore be set up and the material chosen before the search starts.
 * Results are left in RiskSection and in the bar table, where the next call overwrites them.
 */
#include "virmon/risk/section_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "engineering/walls/wall_section_layout.h"
#include "model/results/records.h"
#include "virmon/columns/section_clip.h"
#include "virmon/design/member_bars.h"

namespace virmon {

RiskSectionState RiskSection;

namespace {

// Steel modulus of the bar stresses (kg/cm²) and the strain of the face.
constexpr double SteelModulus = 2000000;
constexpr double FaceStrainStress = 6000;  // 0.003 × the modulus

// Bars stand at 1 to SectionBarCount, so the count is raised before the slot is used. Once the
// table is full, further bars are dropped without a message.
void AppendBar(double d, double x, double y) {
    engineering::MemberSectionState& s = engineering::MemberSection;
    if (s.SectionBarCount >= engineering::MaxSectionBars) return;
    ++s.SectionBarCount;
    engineering::SectionBar& b = s.SectionBars[s.SectionBarCount];
    // Clears what an earlier section left in the slot, its stress included.
    b = engineering::SectionBar{};
    b.Diameter = static_cast<float>(d);
    b.X = static_cast<float>(x);
    b.Y = static_cast<float>(y);
    b.SavedX = x;
    b.SavedY = y;
}

}  // namespace

void SetRectSectionOutline(double dimX, double dimY, double setFlag) {
    const VerticalDesignOptions& o = MemberBars.Options;
    common::CentredRectangle(dimX, dimY);
    RiskSection.SectionCentreX = 0;
    RiskSection.SectionCentreY = 0;

    const model::VerticalRebarRecord& rec = model::WorkBuffers.Rebar[setFlag == 0 ? 0 : 1];
    const engineering::WallSectionLayout layout = engineering::WallSectionBars(
        dimX, dimY, rec,
        {o.BarCover, o.EndZoneMinLength, o.EndZoneThicknessFactor, o.EndZoneLengthFactor},
        engineering::AssessmentWallSection);
    engineering::MemberSection.WebLength = layout.WebLength;
    // AppendBar continues from the current count, so without this reset the bars of the previous
    // section would stay in the model.
    engineering::MemberSection.SectionBarCount = 0;
    for (const engineering::WallSectionBar& b : layout.Bars) AppendBar(b.Diameter, b.X, b.Y);
}

// Tries a neutral-axis depth c, adds up the forces of concrete and bars, and halves the bracket
// until the sum meets the axial force.
void MemberEndMomentCapacity(double axialForce, int bendingCase, double& yieldCurvature, float concreteFloor) {
    RiskSectionState& rs = RiskSection;
    const common::WorkPolygonState& w = common::WorkPolygon;
    engineering::MemberSectionState& section = engineering::MemberSection;

    float fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    if (fc < concreteFloor) fc = concreteFloor;
    const double target = axialForce * 1000;

    double T = 0, C = 0, s = 0, H = 0;
    // T is the compression face, C the moment reference, H the depth and s the sign that makes
    // distances toward the compression face positive, so one set of formulas serves all four
    // cases.
    switch (bendingCase) {
        case 1: T = w.PolygonMaxX, C = rs.SectionCentreX, s = 1, H = w.PolygonMaxX - w.PolygonMinX; break;
        case 2: T = w.PolygonMinX, C = rs.SectionCentreX, s = -1, H = w.PolygonMaxX - w.PolygonMinX; break;
        case 3: T = w.PolygonMaxY, C = rs.SectionCentreY, s = 1, H = w.PolygonMaxY - w.PolygonMinY; break;
        case 4: T = w.PolygonMinY, C = rs.SectionCentreY, s = -1, H = w.PolygonMaxY - w.PolygonMinY; break;
        default: break;
    }
    // A section without depth (a case outside the table leaves it 0) starts
    // with a stress block of no depth, which has no compression zone: the
    // first pass's stop, without dividing by the depth 0. A strength of 0 is
    // no stop: the concrete or the bars then carry nothing.
    if (!(H > 0)) {
        rs.NeutralAxisDepth = 0;
        rs.SectionMoment = NoSectionCapacity;
        return;
    }
    const bool alongX = bendingCase <= 2;
    const double k1 = common::Materials.DesignMethod != 0 ? 0.85 : 1.0;

    // For a depth of 50 cm the bracket is 0 to 60 and the first trial 15.
    double cmax = 1.2 * H, cmin = 0, c = 0.3 * H;
    rs.NeutralAxisDepth = static_cast<float>(c / 100);
    // The bracket halves on every pass and the search ends below 0.01 cm.
    for (int pass = 0; pass < 200; ++pass) {
        std::int32_t count = 0;
        double area = 0, centroid = 0;
        // The stress block ends k1·c inside the face: with T 25, c 15 and k1 0.85 the cut lies at
        // 12.25.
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
            // Bar area in cm² from a diameter in mm: 16 gives 256 / 127.38 = 2.01.
            const double a = static_cast<double>(bar.Diameter) * bar.Diameter / 127.38;
            const double y = (bar.LeverSourceY - C) * s;
            // Linear strain: 6000 at the face, 0 at the neutral axis, negative in tension. With c
            // 15, a bar 45 cm from the face gets -12000, which the next line limits to -fy.
            double sigma = ((y - e) / c + 1) * FaceStrainStress;
            if (std::fabs(sigma) > fy) sigma = std::copysign(fy, sigma);
            bar.Stress = static_cast<float>(sigma);
            sum += sigma * a;
            moment += sigma * a * y;
        }
        rs.SectionMoment = static_cast<float>(moment);
        // The divisor stays positive because a c above 0.99·H has already ended the search.
        yieldCurvature = (fy / SteelModulus) * 100 / (H - c);
        rs.NeutralAxisDepth = static_cast<float>(std::max(c / 100, 0.01));
        // Balance within 100 kg, or 0.1 t, is accepted.
        if (std::fabs(sum - target) <= 100) return;
        // Too little compression calls for a deeper zone, so c becomes the lower bound.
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
        // The bracket has closed without meeting the tolerance; the moment of the last trial
        // stands.
        if (std::fabs(cmin - cmax) < 0.01) return;
    }
}

}  // namespace virmon
