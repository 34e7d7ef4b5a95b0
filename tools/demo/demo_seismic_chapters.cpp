// The data of the printed seismic chapters: the joints' own values of the
// displacement file and the buckling file ".PDE".

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

constexpr double Pi = 3.14159265358979323846;

}  // namespace

// Fills the caller's block in place, so it needs room for 3 * storeys * nodesPerStorey floats, and
// loadCase must be a valid zero-based index into LoadCases().
void WriteJointValues(const DemoBuilding& b, int loadCase, float* block) {
    const int N = b.spec.storeys, P = b.nodesPerStorey;
    const CaseFactors& f = LoadCases()[static_cast<std::size_t>(loadCase)];
    const double h = b.spec.storeyHeight;
    for (int s = 1; s <= N; ++s) {
        const Storey& st = b.storeys[s];
        // Entry 0 of storeys is the level under storey 1, so the array holds N + 1 entries and the
        // lowest storey needs no special case.
        const Storey& below = b.storeys[s - 1];
        // Chord rotations of the storey under the earthquake cases and a
        // settlement that grows with the gravity load towards the top (the
        // vertical displacement is positive downwards).
        const double rotY = f.ex * (st.dispX - below.dispX) / h, rotX = f.ey * (st.dispY - below.dispY) / h;
        const double vertical = (0.0004 * f.g + 0.0001 * f.q) * s / N;
        for (int k = 1; k <= P; ++k) {
            // Joints run storey by storey with three floats each: with P = 4, s = 2 and k = 3 give
            // joint 6, which fills floats 18 to 20.
            const std::size_t joint = static_cast<std::size_t>((s - 1) * P + k - 1);
            block[3 * joint] = static_cast<float>(rotY);
            block[3 * joint + 1] = static_cast<float>(rotX);
            // The factor cycles through 1.0, 1.1 and 1.2 along the storey. In the top storey with
            // g = q = 1, vertical is 0.0005 and node 2 gets 0.0006.
            block[3 * joint + 2] = static_cast<float>(vertical * (1 + 0.1 * (k % 3)));
        }
    }
}

// Works in two passes over one record array. The columns fill the first nc records and add their
// loads up by storey; the storeys then fill the N records behind them from those sums, so the
// passes cannot be swapped.
void WriteBucklingFile(const DemoBuilding& b, const std::string& base) {
    using R = model::StoreyBucklingRecord;
    const int nc = b.ColumnCount(), N = b.spec.storeys;
    std::vector<R> records(static_cast<std::size_t>(nc + N));
    const double h = b.spec.storeyHeight, E = b.elasticModulus;
    // Indexed by storey number, hence the extra entry 0.
    std::vector<double> sumNd(static_cast<std::size_t>(N) + 1, 0), sumNkr(static_cast<std::size_t>(N) + 1, 0);
    for (int k = 1; k <= nc; ++k) {
        const Column& c = b.columns[k];
        R& r = records[static_cast<std::size_t>(k - 1)];
        // The section is square, so one inertia serves both directions: size 50 gives a = 0.5 and
        // 0.5^4 / 12 = 0.0052.
        const double a = c.size / 100.0, inertia = a * a * a * a / 12, depth = 0.5;
        const double psiTop = c.above ? 1.2 : 0.8, psiBottom = c.below ? 1.2 : 0.0;
        // With a column above and below, k1 = 0.7 + 0.05 * 2.4 = 0.82; a top column standing on
        // another gets 0.80, a lowest column with one above it 0.76.
        const double k1 = 0.7 + 0.05 * (psiTop + psiBottom), rm = 0.6;
        // The buckling length is the clear height times k1: h = 3 gives 2.5 * 0.82 = 2.05. The
        // storey height must exceed depth, since lkr is squared in the divisor below. With rm =
        // 0.6 the stiffness comes to a quarter of E * inertia.
        const double lkr = (h - depth) * k1, ei = 0.4 * E * inertia / (1 + rm);
        const double nkr = Pi * Pi * ei / (lkr * lkr);
        // Factored load, for example g = 100 and q = 50 give 140 + 80 = 220.
        const double nd = 1.4 * c.axial.g + 1.6 * c.axial.q;
        sumNd[static_cast<std::size_t>(c.storey)] += nd;
        sumNkr[static_cast<std::size_t>(c.storey)] += nkr;
        const auto f = [](double v) { return static_cast<float>(v); };
        // The record's integer fields are 16 bits wide here, so column numbers must stay within
        // 32767.
        const auto i16 = [](long v) { return static_cast<std::int16_t>(v); };
        r.Set(R::ColumnAboveX, i16(c.above));
        r.Set(R::ColumnBelowX, i16(c.below));
        r.Set(R::ColumnAboveY, i16(c.above));
        r.Set(R::ColumnBelowY, i16(c.below));
        r.Set(R::TopRowX, i16(c.storey));
        // A column of storey 1 gets bottom row 0, the base.
        r.Set(R::BottomRowX, i16(c.storey - 1));
        r.Set(R::TopRowY, i16(c.storey));
        r.Set(R::BottomRowY, i16(c.storey - 1));
        r.Set(R::PsiTopX, f(psiTop));
        r.Set(R::PsiBottomX, f(psiBottom));
        r.Set(R::PsiTopY, f(psiTop));
        r.Set(R::PsiBottomY, f(psiBottom));
        r.Set(R::DepthX, f(depth));
        r.Set(R::DepthY, f(depth));
        r.Set(R::InertiaX, f(inertia));
        r.Set(R::InertiaY, f(inertia));
        r.Set(R::Area, f(a * a));
        r.Set(R::HeightX, f(h));
        r.Set(R::HeightY, f(h));
        r.Set(R::CriticalLoadX, f(nkr));
        r.Set(R::CriticalLoadY, f(nkr));
        r.Set(R::LengthFactorX, f(k1));
        r.Set(R::LengthFactorY, f(k1));
        r.Set(R::RmX, f(rm));
        r.Set(R::RmY, f(rm));
        r.Set(R::CmX, f(1.0));
        r.Set(R::CmY, f(0.6 + 0.4 * 0.5));
        // Inertia over span of a 0.3 by 0.6 beam: 0.0054 / 6 = 0.0009 for a span of 6. The bottom
        // values drop to 0 where no column stands below.
        r.Set(R::BeamStiffnessTopX, f(0.3 * 0.6 * 0.6 * 0.6 / 12 / b.spec.spanX));
        r.Set(R::BeamStiffnessBottomX, f(c.below ? 0.3 * 0.6 * 0.6 * 0.6 / 12 / b.spec.spanX : 0));
        r.Set(R::BeamStiffnessTopY, f(0.3 * 0.6 * 0.6 * 0.6 / 12 / b.spec.spanY));
        r.Set(R::BeamStiffnessBottomY, f(c.below ? 0.3 * 0.6 * 0.6 * 0.6 / 12 / b.spec.spanY : 0));
        r.Set(R::FlagsX, i16(0));
        r.Set(R::FlagsY, i16(c.storey == 1 ? 2 : 0));
    }
    for (int s = 1; s <= N; ++s) {
        // Storey s follows the columns at index nc + s - 1; the same record type is used, but
        // other fields are set.
        R& r = records[static_cast<std::size_t>(nc + s - 1)];
        const Storey& st = b.storeys[s];
        const Storey& below = b.storeys[s - 1];
        const double nd = sumNd[static_cast<std::size_t>(s)], nkr = sumNkr[static_cast<std::size_t>(s)];
        const double driftX = (st.dispX - below.dispX) * nd / h, driftY = (st.dispY - below.dispY) * nd / h;
        // A storey without shear gets 0 instead of a division by zero. A drift of 0.006 over h = 3
        // with nd = 2000 gives driftX = 4; with a shear of 200, thetaX is 1.5 * 4 / 200 = 0.03,
        // which is under the 0.05 limit used for SwayPreventedX.
        const double thetaX = st.shearX > 0 ? 1.5 * driftX / st.shearX : 0, thetaY = st.shearY > 0 ? 1.5 * driftY / st.shearY : 0;
        // The condition keeps the denominator positive; at or below 1.3 * nd the formula would
        // divide by zero or turn negative, and 1 is used. nd = 1000 and nkr = 5200 give 1 / (1 -
        // 0.25) = 1.33.
        const double beta = nkr > 1.3 * nd ? 1 / (1 - 1.3 * nd / nkr) : 1;
        r.Set(R::DriftSumX, static_cast<float>(driftX));
        r.Set(R::StoreyShearX, static_cast<float>(st.shearX));
        r.Set(R::DriftSumY, static_cast<float>(driftY));
        r.Set(R::StoreyShearY, static_cast<float>(st.shearY));
        r.Set(R::StabilityX, static_cast<float>(thetaX));
        r.Set(R::StabilityY, static_cast<float>(thetaY));
        r.Set(R::DesignAxialSum, static_cast<float>(nd));
        r.Set(R::CriticalSumX, static_cast<float>(nkr));
        r.Set(R::CriticalSumY, static_cast<float>(s == 1 ? 2 * nd : nkr));
        r.Set(R::SwayPreventedX, thetaX <= 0.05 ? 1.0f : 0.0f);
        r.Set(R::SwayPreventedY, 0.0f);
        // The lower bound matters for a storey in net tension: a negative nd makes beta smaller
        // than 1.
        r.Set(R::StoreyMagnifierX, static_cast<float>(std::max(1.0, beta)));
        r.Set(R::StoreyMagnifierY, static_cast<float>(std::max(1.0, beta)));
    }
    std::string bytes;
    // Records go out back to back with no header or count, so a reader has to know nc to find the
    // storey records.
    for (const R& r : records) bytes.append(reinterpret_cast<const char*>(r.data()), R::Size);
    WriteBytes(base + ".PDE", bytes);
}

}  // namespace demo

namespace demo {

// The file is a 4-byte count followed by one pair of doubles per mode, period then participation,
// 52 bytes for three modes.
void WriteVerticalModeFile(const DemoBuilding& b, const std::string& base) {
    // Three vertical modes of the frame: the axial period of the columns
    // and its odd harmonics, with most of the mass in the first.
    const int n = 3;
    const double first = 0.02 * b.spec.storeys;
    const double participation[n] = {0.82, 0.09, 0.03};
    std::string bytes(4 + 16 * n, '\0');
    const std::int32_t count = n;
    std::memcpy(bytes.data(), &count, 4);
    for (int i = 0; i < n; ++i) {
        // The divisors are 1, 3 and 5: ten storeys give periods of 0.2, 0.067 and 0.04.
        const double t = first / (2 * i + 1);
        // Copied bytewise because offsets 4 + 16 * i are not aligned for a double.
        std::memcpy(bytes.data() + 4 + 16 * i, &t, 8);
        std::memcpy(bytes.data() + 12 + 16 * i, &participation[i], 8);
    }
    WriteBytes(base + ".VMod", bytes);
}

}  // namespace demo

namespace demo {

void WriteStoreyStiffnessFile(const DemoBuilding& b, const std::string& base) {
    // The storey stiffness matrix of the shear building: lateral stiffness
    // of each storey and the one above it on the diagonal, the coupling
    // between neighbouring storeys beside it; the torsional stiffness from
    // the lateral stiffnesses spread over the plan.
    const int N = b.spec.storeys, dofs = 3 * N;
    const double lx = b.spec.baysX * b.spec.spanX, ly = b.spec.baysY * b.spec.spanY;
    // Row and column 0 are unused, so the indices match the numbers printed in the file.
    std::vector<std::vector<double>> k(static_cast<std::size_t>(dofs) + 1, std::vector<double>(static_cast<std::size_t>(dofs) + 1, 0));
    for (int s = 1; s <= N; ++s) {
        const double kx = b.storeys[s].stiffnessX, ky = b.storeys[s].stiffnessY;
        const double kr = (kx * ly * ly + ky * lx * lx) / 12;
        const double own[3] = {kx, ky, kr};
        for (int d = 0; d < 3; ++d) {
            // Degrees of freedom are grouped by direction, all X, then all Y, then all rotations:
            // with N = 3, storey 2 in Y is number 5.
            const int i = d * N + s;
            k[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] += own[d];
            // Storey 1 rests on the base and has no partner. Without this test its j would fall
            // into the previous direction's group, or on the unused index 0. Stiffnesses 100 and
            // 80 of two storeys give diagonals 180 and 80 with -80 beside them.
            if (s > 1) {
                const int j = i - 1;
                k[static_cast<std::size_t>(j)][static_cast<std::size_t>(j)] += own[d];
                k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] -= own[d];
                k[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] -= own[d];
            }
        }
    }
    std::string text = "STOREY STIFFNESS MATRIX\r\n" + std::to_string(dofs) + "\r\n";
    char buf[40];
    for (int i = 1; i <= dofs; ++i) {
        text += std::to_string(i);
        for (int j = 1; j <= dofs; ++j) {
            // Six significant digits keep each value well within buf, whatever its size.
            std::snprintf(buf, sizeof buf, ",%.6g", k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            text += buf;
        }
        text += "\r\n";
    }
    WriteBytes(base + ".SSM", text);
}

}  // namespace demo
