/*
 * Finds the neutral-axis depth of a cracked section and multiplies the tension force by its lever
 * arm; the two methods are independent and return 0 for unusable sections.
 */
#include "engineering/capacity/section_yield_moment.h"

#include <cmath>

namespace engineering {

double SectionYieldMomentUltimate(const YieldSection& s, double fy, double Es, double Ec) {
    const double b = s.Width, d = s.Height - s.Cover, dc = s.Cover;
    if (b <= 0 || d <= 0 || Ec <= 0 || Es <= 0) return 0;
    const double rho = s.TensionArea / (b * d), rhoC = s.CompressionArea / (b * d);
    const double n = Es / Ec;
    const double k = std::sqrt(n * n * (rho + rhoC) * (rho + rhoC) + 2 * n * (rho + rhoC * dc / d)) - n * (rho + rhoC);
    // At k of 1 or more the neutral axis reaches the tension bars, and the divisors 1 - k and d -
    // x would be zero or negative.
    if (k >= 1) return 0;
    const double x = k * d;
    const double ey = fy / Es;
    const double sigmaC = k * ey / (1 - k) * Ec;
    // Strain scales from the yielding tension bars; when x is less than dc this turns negative and
    // Cs becomes a pull.
    const double sigmaS = Es * (x - dc) * ey / (d - x);
    const double Cc = sigmaC * b * x / 2;
    const double Cs = sigmaS * s.CompressionArea;
    const double T = fy * s.TensionArea;
    if (Cs + Cc == 0) return 0;
    const double zc = (Cs * dc + Cc * x / 3) / (Cs + Cc);
    return T * (d - zc) / 100000;
}

double SectionYieldMomentWorking(const YieldSection& s, double fs) {
    const double b = s.Width, d = s.Height - s.Cover, As = s.TensionArea;
    if (b <= 0 || d <= 0 || As <= 0) return 0;
    const double x = 15 * As / b * (std::sqrt(1 + b * d / (7.5 * As)) - 1);
    return As * fs * (d - x / 3) / 100000;
}

}  // namespace engineering
