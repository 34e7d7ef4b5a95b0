// What the wall analysis yields as numbers: the lateral stiffness of the
// frame with its infill at a step, the infill's share, the stiffness of an
// equivalent diagonal strut by three methods, and the end forces of the
// frame's columns and beams at a stored step.

#include <cmath>

#include "virmon/infill/wall_model.h"

namespace virmon {

namespace {

// Turns the results the iteration has stored into figures for reporting, without solving anything
// again. Stiffness queries read the step and bare frame values, so the analysis of the direction
// has to be done first. The strut methods 1 and 2 need just the geometry and moduli, while method
// 0 falls back on the analysed infill share. End forces are rebuilt from the stored displacements
// and the element blocks, one member at a time or for the whole frame.
std::size_t U(int32_t i) { return static_cast<std::size_t>(i); }

WallMatrix Block(const WallBlock& b) {
    WallMatrix m(4, std::vector<double>(4, 0.0));
    for (std::size_t r = 1; r <= 3; ++r)
        for (std::size_t c = 1; c <= 3; ++c) m[r][c] = b[r][c];
    return m;
}

}  // namespace

// Picks a step by number, where a is the last one. For a = 6, step 2 gives step 2, step 7 gives
// the bare frame, whatever SadeceTugla says, and -1 or 8 falls back to step 6.
double cDuvar::Rijitlik(bool SadeceTugla, uint8_t YON, int16_t AdimNo) const {
    const int32_t a = LastStepCount[YON & 1];
    if (AdimNo == a + 1) return FrameStiffness;
    int32_t step = AdimNo;
    if (step > a || step < 0) step = a;
    const double k = StepStiffness(step, YON & 1);
    return SadeceTugla ? k - FrameStiffness : k;
}

double cDuvar::EsdegerBasincCubRij(uint8_t Yontem, uint8_t YON) {
    const double L = duvGen_, H = duvYuk_, t = kalin_, Ew = duvarE_, Ec = betonE_;
    switch (Yontem) {
        case 0: return Rijitlik(true, YON, -1);
        case 1: {
            const double theta = std::atan(H / L);
            // The mean inertia of the two columns: the sum of b*h^3 over 12, halved, hence 24.
            const double Icol = dikdortKes_ ? (kolonSagB_ * std::pow(kolonSagH_, 3) + kolonSolB_ * std::pow(kolonSolH_, 3)) / 24
                                            : (kolonSagB_ + kolonSolB_) / 2;
            const double lambda = std::pow((Ew / Ec) * t * std::sin(2 * theta) / 4 / Icol / H, 0.25);
            const double r = std::sqrt(L * L + H * H);
            const double a = 0.175 * std::pow(lambda * kolYukH_, -0.4) * r;
            // The strut area is kept in a member for the caller; the other methods leave it as it
            // was.
            EsdegerAlan = a * t;
            // The axial stiffness of the strut is projected on the horizontal twice. For L = 4 and
            // H = 3, r = 5 and the factor is 0.8 * 0.8 = 0.64.
            return (L / r) * (L / r) * Ew * EsdegerAlan / r;
        }
        case 2: {
            double IL = kolonSolB_, IR = kolonSagB_;
            if (dikdortKes_) {
                const double bL = kolonSolB_, hL = kolonSolH_, bR = kolonSagB_, hR = kolonSagH_;
                // Distance from the wall's middle to the column's axis, for the parallel axis
                // term: L = 4 and hL = 0.5 give 2.25.
                const double dL = (L + hL) / 2, dR = (hR + L) / 2;
                IL = bL * hL * hL * hL / 12 + bL * hL * dL * dL;
                IR = bR * hR * hR * hR / 12 + bR * hR * dR * dR;
            }
            const double Ieq = (IL + IR) * Ec / Ew + L * L * L * t / 12;
            const double Aw = L * t, G = Ew / 2 / (poisson_ + 1);
            // Treats the wall as a cantilever and adds the bending and shear flexibilities,
            // H^3/(3EI) and H/(AG), before inverting.
            return 1 / ((H * H / 3 / Ew / Ieq + 1 / Aw / G) * H);
        }
        default: return 0;
    }
}

// Without stored history the displacements stay 0, and so do the forces. Results are 1-based with
// three rows in column 1.
void cDuvar::FrameEndForces(int32_t element, int32_t step, WallMatrix& SonucI, WallMatrix& SonucJ,
                            uint8_t YON) const {
    const WallFrameRecord& f = Frames[U(element)];
    WallMatrix dI(4, std::vector<double>(2, 0.0)), dJ(4, std::vector<double>(2, 0.0));
    if (HasHistory())
        for (int k = 1; k <= 3; ++k) {
            dI[U(k)][1] = StepDisplacement(step, f.Du1, k, YON);
            dJ[U(k)][1] = StepDisplacement(step, f.Du2, k, YON);
        }
    const WallMatrix Kii = Block(f.Kii), Kij = Block(f.Kij), Kjj = Block(f.Kjj);
    WallMatrix a, b;
    MatrisCarp(Kii, dI, 3, 3, 1, a);
    MatrisCarp(Kij, dJ, 3, 3, 1, b);
    MatrisTopla(a, b, SonucI, 3, 1);
    // The blocks hold no modulus, so it is applied here, for columns and beams alike.
    MatrisSkalCarp(SonucI, TypeModulus[4], 3, 1);
    MatrisCarp2(Kij, dI, 3, 3, 1, a);
    MatrisCarp(Kjj, dJ, 3, 3, 1, b);
    MatrisTopla(a, b, SonucJ, 3, 1);
    MatrisSkalCarp(SonucJ, TypeModulus[4], 3, 1);
    // A beam lies along X and a column across it, so swapping the first two rows gives both the
    // same order: shear, axial force, moment.
    if (f.Tip == 5) {
        std::swap(SonucI[1][1], SonucI[2][1]);
        std::swap(SonucJ[1][1], SonucJ[2][1]);
    }
}

void cDuvar::ShowRCFrame(int32_t AdimNo, std::vector<int32_t>& Index, WallMatrix& SonucI, WallMatrix& SonucJ,
                         uint8_t YON) const {
    // The frame has as many pieces as the grid has steps around its edge, plus the unused entry 0:
    // a 5 x 4 grid gives 2 * 7 + 1 = 15. Entries not filled keep Index 0.
    const auto count = U(2 * (NumOfX + NumOfY - 2)) + 1;
    Index.assign(count, 0);
    SonucI.assign(count, std::vector<double>(4, 0.0));
    SonucJ.assign(count, std::vector<double>(4, 0.0));
    std::size_t c = 0;
    for (int32_t e = 1; e <= NumFrames; ++e) {
        const int32_t tip = Frames[U(e)].Tip;
        if (tip != 4 && tip != 5) continue;
        if (++c >= count) break;
        WallMatrix I, J;
        FrameEndForces(e, AdimNo, I, J, YON);
        Index[c] = e;
        for (std::size_t k = 1; k <= 3; ++k) {
            SonucI[c][k] = I[k][1];
            SonucJ[c][k] = J[k][1];
        }
    }
}

}  // namespace virmon
