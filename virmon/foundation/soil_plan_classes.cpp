#include "virmon/foundation/soil_plan_classes.h"

#include <algorithm>
#include <cmath>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "virmon/foundation/joint_soil_stresses.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

constexpr int ClassRgb[12][3] = {{0, 40, 153},    {51, 50, 224},   {90, 90, 255},   {127, 180, 220},
                                 {127, 205, 200}, {137, 245, 200}, {157, 255, 150}, {215, 235, 107},
                                 {244, 209, 74},  {255, 140, 50},  {255, 40, 40},   {255, 100, 100}};

}  // namespace

SoilStressLimits SoilStressClassLimits(double maxStress, double allowable) {
    SoilStressLimits r;
    double step = maxStress / 10;
    r.L[10] = allowable;
    if (maxStress > 0 && allowable > 0) {
        const double h = rt::Int(allowable / maxStress);
        step = allowable / 10;
        if (h > 1) {
            step = allowable / 10 / h;
            r.L[10] = allowable / h;
        }
    }
    r.L[11] = 1.1 * r.L[10];
    for (int c = 9; c >= 1; --c) r.L[static_cast<std::size_t>(c)] = r.L[static_cast<std::size_t>(c + 1)] - step;
    return r;
}

std::int32_t SoilStressClass(const SoilStressLimits& limits, double s) {
    for (int c = 10; c >= 1; --c)
        if (limits.L[static_cast<std::size_t>(c)] < s) return c;
    return 1;
}

gui::Color SoilClassColour(std::int32_t c) {
    const auto& k = ClassRgb[std::clamp<std::int32_t>(c, 0, 11)];
    return gui::RGB(k[0], k[1], k[2]);
}

gui::Color MatSoilColour(const SoilStressLimits& limits, double s) {
    gui::Color colour = 0;
    for (int c = 1; c <= 10; ++c)
        if (limits.L[static_cast<std::size_t>(c)] < s) colour = SoilClassColour(c);
    return colour;
}

double JointSoilStress(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction, double lever,
                       const FoundationSheetValues& v) {
    return RaiseSoilStress(JointSoilStressRows(soil, joint, direction, lever, v), v, 0);
}

SegmentSoilStress SegmentSoilStresses(const FR& r, const model::SoilJointIndex& soil, const FoundationSheetValues& v,
                                      const SoilStressLimits& limits) {
    SegmentSoilStress s;
    const double x1 = r.Get(FR::X1), y1 = r.Get(FR::Y1), x2 = r.Get(FR::X2), y2 = r.Get(FR::Y2);
    const std::int32_t direction = x2 - x1 >= y2 - y1 ? 1 : 2;
    const std::int32_t t = r.Get(FR::FoundationNumber);
    const bool entry = model::Model.ContinuousFootingTable.InRange(t);
    const double width = entry ? ff::StripBaseWidth(t) : 0;  // cm
    const double lever = entry && ff::StripEccentricSide(t) != 0 ? width / 100 : width / 200;
    const std::int32_t i = r.Get(FR::StartJoint), j = r.Get(FR::EndJoint);
    s.Start = JointSoilStress(soil, i > 0 ? i : j, direction, lever, v);
    s.End = JointSoilStress(soil, j > 0 ? j : i, direction, lever, v);
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double b = std::max(width / 100, static_cast<double>(r.Get(FR::DesignWidth)) / 100);
    // A segment without length or width carries no mean stress.
    if (length > 0 && b > 0) {
        const double load = -r.Get(FR::FoundationValue3, 1) - r.Get(FR::FoundationValue3, 2) +
                            r.Get(FR::FoundationValue4, 1) + r.Get(FR::FoundationValue4, 2);
        s.Mean = load / length / b;
    }
    s.StartClass = SoilStressClass(limits, s.Start);
    s.EndClass = SoilStressClass(limits, s.End);
    s.MeanClass = SoilStressClass(limits, s.Mean);
    return s;
}

double FootingSoilStress(const model::FoundationDesignRecord& d) {
    const double a = d.Get(model::FoundationDesignRecord::FootingSoilStressX);
    const double b = d.Get(model::FoundationDesignRecord::FootingSoilStressY);
    return a > b ? a : b;
}

}  // namespace virmon
