/*
 * Settles a beam line's end forces and draws its shear and moment diagrams. SolveBeamLineStatics
 * sums fixed-end actions by end condition, chooses between them and the analysis's forces, shifts
 * the shears to bring the span moments seen from the two ends together, and integrates from the
 * left end. FromStart and FromEnd supply those two moments, and Balanceable decides whether they
 * may be compared. In the diagram a sagging moment is negative.
 */
#include "engineering/design/beam_line_statics.h"

#include <cmath>
#include <cstdlib>

namespace engineering {

namespace {

// The station where the shear running from one end changes sign and the
// moment there; station 0 when it never does.
struct ZeroShear {
    double M = 0;
    int i = 0;
};

template <class T>
ZeroShear FromStart(const DeflectionStationArray<T>& q, T dx, double ML, double VL) {
    ZeroShear z;
    // The end moment enters with its sign turned, as ML is positive for hogging while the running
    // moment is positive for sagging.
    T m = static_cast<T>(-ML);
    double v = VL;
    for (int i = 1; i <= DeflectionStations; ++i) {
        m = static_cast<T>(m + v * dx);
        v -= q[i];
        if ((v < 0 && VL > 0) || (v > 0 && VL < 0)) {
            z.M = m, z.i = i;
            break;
        }
    }
    return z;
}

template <class T>
ZeroShear FromEnd(const DeflectionStationArray<T>& q, T dx, double MR, double VR) {
    ZeroShear z;
    T m = static_cast<T>(MR);
    double v = VR;
    for (int i = DeflectionStations; i >= 1; --i) {
        m = static_cast<T>(m - v * dx);
        v += q[i];
        if ((v < 0 && VR > 0) || (v > 0 && VR < 0)) {
            z.M = m, z.i = DeflectionStations - i + 1;
            break;
        }
    }
    return z;
}

// Both zero-shear points lie between 5 % and 80 % of the line, and about
// at the same station.
bool Balanceable(const ZeroShear& a, const ZeroShear& b) {
    const auto inside = [](int i) { return i >= 0.05 * DeflectionStations && i <= 0.8 * DeflectionStations; };
    // The station counts run from opposite ends, so one shared point gives a sum of 200; sums of
    // 191 to 209 pass.
    return inside(a.i) && inside(b.i) && std::abs(a.i + b.i - DeflectionStations) < DeflectionStations / 20;
}

constexpr int MostCorrections = 5;

}  // namespace

template <class T>
BeamLineStatics<T> SolveBeamLineStatics(const BeamLineStaticsInput<T>& in, const DeflectionStationArray<T>& x,
                                        const DeflectionStationArray<T>& q) {
    BeamLineStatics<T> out;
    out.VL = in.VL, out.ML = in.ML, out.VR = in.VR, out.MR = in.MR;
    const double L = in.L;
    const int C = in.Case;
    if (L <= 0) return out;
    // Fixed-end actions of the station loads between the support faces.
    double FL = 0, FR = 0, RL = 0, RR = 0;
    // On a cantilever the analysis's shear at the free end acts as a further load there, with the
    // whole length as its arm.
    if (C == 3) RR = in.VL, FR = in.VL * L;
    if (C == 4) RL = in.VR, FL = in.VR * L;
    for (int i = 1; i <= DeflectionStations; ++i) {
        const double a = x[i], b = L - a, L2 = L * L;
        if (a < in.cL || a > L - in.cR) continue;
        const double P = q[i];
        switch (C) {
            case 0:
                // For L 6 and P 3 at a 2: FL = 2.667, FR = −1.333, RL = 2, RR = −1.
                FL += P * a * b * b / L2;
                FR -= P * a * a * b / L2;
                RL += P * b / L;
                RR -= P * a / L;
                break;
            case 1:
                FR -= P * a * b * (L + a) / (2 * L2);
                RL += P * b / L;
                RR -= P * a / L;
                break;
            case 2:
                FL += P * a * b * (L + b) / (2 * L2);
                RL += P * b / L;
                RR -= P * a / L;
                break;
            case 3:
                FR -= P * b;
                RR -= P;
                break;
            case 4:
                FL += P * a;
                RL += P;
                break;
            default:
                RL += P * b / L;
                RR -= P * a / L;
                break;
        }
    }
    // The analysis's end forces stand when they balance the loads (their
    // shears scaled to the loads' total); else the fixed-end actions.
    const float dM = static_cast<float>(out.ML - out.MR - FL + FR);
    const double dV = out.VL - out.VR - RL + RR;
    if (dM <= 0.1f && !in.SlabStripLast && dV >= -0.1 && !in.CrackedRigidity) {
        const double total = out.VL - out.VR;
        if (std::abs(total) > 0) {
            // Scaling keeps the ratio of the two shears: 6 and −4 against loads of 9 become 5.4
            // and −3.6, whose difference is 9.
            const double vl = (RL - RR) * out.VL / total, vr = (RL - RR) * out.VR / total;
            out.VL = vl, out.VR = vr;
        }
    } else if (in.SlabStripLast || C < 3 || C == 4) {
        // Unequal end moments shift both shears alike: FL 2.667 and FR −1.333 over 6 m give e =
        // 0.222, so reactions 2 and −1 become 2.222 and −0.778, still 3 apart. The cantilever's
        // reactions already hold its full load.
        const double e = C < 3 ? (FL + FR) / L : 0.0;
        out.VL = RL + e, out.VR = RR + e;
        out.ML = FL, out.MR = FR;
    }
    // The span moment balanced from its two ends.
    for (int pass = 0; pass < MostCorrections; ++pass) {
        const ZeroShear a = FromStart(q, in.dx, out.ML, out.VL), b = FromEnd(q, in.dx, out.MR, out.VR);
        if (!Balanceable(a, b)) break;
        const double Mm = std::abs(a.M + b.M) / 2;
        // Raising both shears by c lifts the moment seen from the left by c times its distance and
        // lowers the one from the right, hence the minus sign. Moments 10 and 12, each 3 m from
        // its end, give c = 1/3 and meet at 11. VL − VR stays the load total. The station counts
        // can't be 0, as Balanceable asks for at least 10.
        const double c = ((Mm - a.M) / (a.i * in.dx) - (Mm - b.M) / (b.i * in.dx)) / 2;
        out.VL += c, out.VR += c;
        // Tested on the moments before this correction: a gap of at most 5 % of their mean needs
        // no further pass.
        if (std::abs(a.M - b.M) <= std::abs(a.M + b.M) / 40) break;
    }
    // The diagrams, each station in single precision.
    auto& V = out.V;
    auto& M = out.M;
    V[0] = static_cast<float>(out.VL);
    M[0] = static_cast<float>(out.ML);
    for (int i = 1; i <= DeflectionStations; ++i) {
        V[i] = static_cast<float>(V[i - 1] - q[i]);
        M[i] = static_cast<float>(M[i - 1] - (V[i] + V[i - 1]) / 2 * in.dx);
    }
    bool z2Found = false;
    for (int i = 1; i <= DeflectionStations; ++i) {
        // A later change overwrites z1, while z2 keeps the first one found. With dx 0.03, a change
        // between stations 40 and 41 gives z1 = 1.23.
        if (M[i - 1] > 0 && M[i] < 0) out.z1 = i * static_cast<double>(in.dx);
        if (!z2Found && M[i - 1] < 0 && M[i] > 0) {
            out.z2 = (DeflectionStations - i) * static_cast<double>(in.dx);
            z2Found = true;
        }
        if (M[i] < out.Smallest) out.Smallest = M[i], out.SmallestStation = i;
    }
    return out;
}

template BeamLineStatics<float> SolveBeamLineStatics(const BeamLineStaticsInput<float>&, const DeflectionStationArray<float>&,
                                                     const DeflectionStationArray<float>&);
template BeamLineStatics<double> SolveBeamLineStatics(const BeamLineStaticsInput<double>&,
                                                      const DeflectionStationArray<double>&,
                                                      const DeflectionStationArray<double>&);

}  // namespace engineering
