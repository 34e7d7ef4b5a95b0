/*
 * Evaluates storey drift, stiffness, eccentricity, joint and second-order rules as independent
 * calculations that hold no state. The limits and factors come from one function by code, while
 * the row function takes its direction's factor as input and returns unjudged values, so comparing
 * the two is left to the caller. Zero divisors are mostly replaced by fixed results.
 */
#include "engineering/seismic/drift_checks.h"

#include <algorithm>
#include <cmath>

namespace engineering {

DriftLimits DriftLimitsByCode(int code, int newCodeFlag, float rx, float ry, float d, bool higherLimit,
                              double lambdaX, double lambdaY, double period) {
    // A code that matches no branch keeps factors of 1 and limits of 0.
    DriftLimits l;
    if (code == 1) {
        l.ShownRatio = rx != 0 ? 0.02 / rx : 0;
        // With rx = 4 the quotient 0.005 is capped at 0.0035; with rx = 8 the limit is 0.0025.
        // ShownRatio stays uncapped.
        l.LimitX = l.LimitY = static_cast<float>(rx != 0 ? std::min(0.02 / rx, 0.0035) : 0.0035);
        l.StabilityLimit = 0.12f;
    } else if (newCodeFlag == 1) {
        l.FactorX = rx * lambdaX;
        l.FactorY = ry * lambdaY;
        l.LimitX = l.LimitY = higherLimit ? 0.016f : 0.008f;
        l.StabilityLimit = static_cast<float>(rx != 0 ? 0.12 * d / (0.5 * rx) : 0);
    } else if (code >= 2 && code <= 5) {
        l.FactorX = rx;
        l.FactorY = ry;
        l.LimitX = l.LimitY = 0.02f;
        l.StabilityLimit = 0.12f;
    } else if (code == 7) {
        l.LimitX = l.LimitY = period < 0.7 ? 0.02f : 0.025f;
        // With rx = 8 this gives 0.15625; with rx = 4 the quotient 0.3125 is capped at 0.25.
        l.StabilityLimit = static_cast<float>(rx != 0 ? std::min(1.25 / rx, 0.25) : 0.25);
    }
    return l;
}

DriftRow StoreyDriftRow(const DriftRowInput& in, const DriftRatioRules& rules) {
    DriftRow r;
    const double h = (in.Height1 + in.Height2) / 2;
    if (h == 0) return r;
    r.Valid = true;
    r.MeanDrift = (in.Drift1 + in.Drift2) / (in.BothElements ? 2 : 1);
    if (r.MeanDrift == 0) r.MeanDrift = 0.001;
    r.Theta = (in.AboveBase && in.Shear > 0) ? r.MeanDrift * in.Weight / (in.Shear * h) : 0;
    r.Eta = std::max(in.Drift1, in.Drift2) / r.MeanDrift;
    double drift = 0, height = h;
    // Each end is judged by its own drift over its own height if both exceed 0.5 m. Otherwise the
    // larger drift is set against the mean height.
    if (in.Height1 > 0.5 && in.Height2 > 0.5) {
        if (in.Drift1 / in.Height1 > in.Drift2 / in.Height2) {
            drift = in.Drift1;
            height = in.Height1;
        } else {
            drift = in.Drift2;
            height = in.Height2;
        }
    } else {
        drift = in.Drift1 > in.Drift2 ? in.Drift1 : in.Drift2;
    }
    r.Ratio = in.Factor * drift / height;
    if (in.NewCodeFlag == 1) r.Ratio /= in.Importance != 0 ? in.Importance : 1.0f;
    else if (in.Code == 2 && rules.EurocodeHalfRatio) r.Ratio = 0.5 * drift / height;
    return r;
}

StiffnessIrregularity StiffnessCoefficient(int code, double meanDrift, double height, double upperMeanDrift,
                                           double upperHeight) {
    StiffnessIrregularity s;
    // The small addend avoids a division by zero when the upper storey does not drift.
    const double up = upperMeanDrift + 1e-13;
    if (code == 1) {
        s.Eta = meanDrift / up;
        s.Limit = 1.5;
    } else {
        const double hup = upperHeight != 0 ? upperHeight : height;
        s.Eta = height != 0 ? (meanDrift / height) / (up / hup) : 0;
        s.Limit = 2.0;
    }
    return s;
}

double AmplifiedEccentricityPercent(double eta) {
    // Flooring before the division by 10 cuts to one decimal: 1.5 gives 78.125, then 78, then 7.8.
    return std::floor(50 * (eta / 1.2) * (eta / 1.2)) / 10;
}

double MinimumSeismicJoint(double joint, double level) {
    // A level of 10 m is 4 m above the threshold, which starts two steps of 3 m and gives 50 mm.
    const double minimum = level >= 6 ? 30 + 10 * std::ceil((level - 6) / 3) : 30;
    return std::max(joint, minimum);
}

}  // namespace engineering

namespace engineering {

float SecondOrderMagnification(float r, float d, double theta) {
    if (d == 0) return 1.0f;  // no overstrength factor: no magnification
    // With r = 8 and d = 3, a theta of 0.12 gives 1.04, while 0.05 gives about 0.947 and is raised
    // to 1.
    const float b = static_cast<float>(0.88 + (0.5 * r / d) * theta);
    return b < 1.0f ? 1.0f : b;
}

double RoundTheta(double theta) {
    if (theta >= 50000) return theta;
    return std::nearbyint(theta * 10000) / 10000;
}

}  // namespace engineering
