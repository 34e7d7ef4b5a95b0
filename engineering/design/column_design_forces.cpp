/*
 * Reduces a column's end forces per load case to one block of design moments, axial forces and
 * codes. ColumnDesignEnvelope walks the user combinations, finds the extremes of four end moments
 * in each, and merges them into running gravity and lateral envelopes through the Keep rules. The
 * pairs from GoverningSeismicCase are worked out beforehand and only copied into the block. A
 * moment, its axial force and its code describe one state, so the rules replace all three
 * together. ApplyMinimumEccentricity comes last, because it raises moments from the axial forces
 * already in the block.
 */
#include "engineering/design/column_design_forces.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "model/settings/option_flags.h"

namespace engineering {

namespace {

// Codes are sums of these powers. The lowest case coded is 2, worth 4, which leaves the values 1
// and 2 free for the top-end and minus-sign marks.
constexpr std::int32_t Bit(int k) { return static_cast<std::int32_t>(1) << k; }
// Starts just above Bit(22), so the number never mixes with the case bits. Combination 3, case 9,
// top end gives 3·8388608 + 512 + 1 = 25166337. Numbers up to 255 fit the signed 32 bits.
constexpr std::int32_t CombinationCode(std::size_t i) { return static_cast<std::int32_t>(i) << 23; }

// Compares in single precision, so values that differ only beyond a float's digits count as equal
// and the held one stays.
bool SingleLess(double a, double b) { return static_cast<float>(a) < static_cast<float>(b); }

}  // namespace

GoverningPair GoverningSeismicCase(std::int32_t direction, const ColumnCaseForces& f, const SeismicCaseSettings& s) {
    const bool first = direction == 1;
    const CaseValues& T = first ? f.Tx : f.Ty;
    const CaseValues& B = first ? f.Bx : f.By;
    const CaseValues& N = f.N;
    const double fG = s.DeadFactor;
    const double fQ = s.LiveFactor != 0 ? s.LiveReduction * s.LiveFactor : 0;

    int kv = 1;
    double sv = 0;
    if (s.SeismicCodeIndex == 6 && s.VerticalSeismicOption > 0) {
        // Option 2 brings in case 20, signed so that it lowers the compression. Any other positive
        // option takes a part off the dead load through kv = 1: with Sds = 1 and fG = 0.9 the dead
        // load acts with 0.9 - 0.2 = 0.7.
        if (s.VerticalSeismicOption == 2) {
            kv = 20;
            sv = N[20] > 0 ? -1 : 1;
        } else {
            sv = -0.2 * s.Sds;
        }
    }

    // The fourth case is tried only in time-history mode 2, where the scale applies to the first
    // two cases alone. The order matters, as the first entry becomes the held pair without a test.
    const int list[4] = {first ? 9 : 11, first ? 10 : 12, first ? 13 : 14, first ? 21 : 22};
    double factor[4] = {1, 1, 1, 1};
    int candidates = 3;
    if (s.TimeHistoryMode == 2) {
        factor[0] = factor[1] = s.SeismicCaseScale;
        candidates = 4;
    }

    const double GT = fG * T[1] + fQ * T[2];
    const double GB = fG * B[1] + fQ * B[2];
    double OT = 0, OB = 0;
    if (model::OrthogonalEffectOnSkewedVerticals(s.OrthogonalEffectMask, model::RectangularNodeKind)) {
        const CaseValues& stored = first ? f.StoredTopX : f.StoredTopY;
        // The cases compared belong to the other direction. The top case is chosen on the stored
        // moments, but its value is read from T. The add-on is a magnitude, so it enters with a
        // plus sign whatever the sign of the case.
        const int a = first ? 12 : 10, b = first ? 11 : 9;
        const int kt = std::abs(stored[a]) >= std::abs(stored[b]) ? a : b;
        const int kb = std::abs(B[a]) >= std::abs(B[b]) ? a : b;
        OT = 0.3 * std::abs(static_cast<float>(T[kt]));
        OB = 0.3 * std::abs(static_cast<float>(B[kb]));
    }

    GoverningPair held;
    for (int i = 0; i < candidates; ++i) {
        const int k = list[i];
        const double fk = factor[i];
        // Turns the case so that its axial force always reduces compression: N[k] = 30 gives sgn =
        // -1 and a contribution of -30. The moments take the same sign, which keeps them
        // consistent with that axial force.
        const double sgn = N[k] > 0 ? -1 : 1;
        const double Mt = sgn * fk * T[k] + GT + OT + sv * T[kv];
        const double Mb = sgn * fk * B[k] + GB + OB + sv * B[kv];
        bool top;
        if (N[k] == 0)
            top = !(std::abs(Mb) >= std::abs(Mt));
        else
            top = !(std::abs(Mb) <= std::abs(Mt));
        const double M = top ? Mt : Mb;
        const double Nk = sgn * fk * N[k] + fG * N[1] + fQ * N[2] + sv * N[kv];
        bool take = i == 0;
        if (!take) {
            // Weighs moment change against axial change. Held N = 100, M = 20 against N = 90, M =
            // 25 gives 5 / 10 = 0.5, so the lower axial force wins. With M = 35 the ratio is 1.5
            // and the larger moment decides.
            const double dM = std::abs(std::abs(held.M) - std::abs(M));
            double dN = std::abs(held.N - Nk);
            // Keeps the division below from running into zero when both axial forces agree.
            if (dN < 0.0001) dN = 0.0001;
            if (dM / dN >= 1 || dN <= 0.001)
                take = std::abs(M) > std::abs(held.M);
            else
                take = Nk < held.N;
        }
        if (take) {
            held.N = Nk;
            held.M = M;
            held.LoadCase = k;
            held.Code = Bit(k) + (top ? 1 : 0);
        }
    }
    // Added once at the end, since the candidates' codes hold only the case and the end.
    held.Code += CombinationCode(static_cast<std::size_t>(s.CombinationNumber));
    return held;
}

namespace {

// The larger- and smaller-moment rules after their first test.
void MomentRule(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn) {
    bool replace;
    // A moment within a tenth of the held magnitude counts as equal, and then the greater axial
    // force decides: with M0 = 100, M = 105 replaces it only if N > N0.
    if (std::abs(std::abs(M) - std::abs(M0)) > 0.1 * std::abs(M0)) {
        const double f = N0 < 0 && N < 0 ? 0.2 : -0.2;
        replace = std::abs(N - N0) > f * N0;
    } else {
        replace = N > N0;
    }
    if (replace) {
        M0 = M;
        N0 = N;
        C0 = Cn;
    }
}

}  // namespace

void KeepLargerMoment(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn) {
    // The test is on signed values, and an equal moment passes, so that the axial force can still
    // settle a tie.
    if (M0 > M) return;
    MomentRule(M0, M, N0, N, C0, Cn);
}

void KeepSmallerMoment(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn) {
    // Mirror of the larger-moment rule: only a moment at or below the held one, sign included,
    // goes on to the shared test.
    if (M0 < M) return;
    MomentRule(M0, M, N0, N, C0, Cn);
}

void KeepHigherStress(double& M0, double M, double& N0, double N, std::int32_t& C0, std::int32_t Cn, double A,
                      double W) {
    if (A > 0 && W > 0) {
        // Compares edge stresses, so a smaller moment can win through its axial force. With A =
        // 0.25 and W = 0.02, M0 = 10 and N0 = 100 give 500 + 400 = 900, while M = 8 and N = 150
        // give 400 + 600 = 1000 and replace them. A tie keeps the held state.
        if (std::abs(M / W) + std::abs(N / A) > std::abs(M0 / W) + std::abs(N0 / A)) {
            M0 = M;
            N0 = N;
            C0 = Cn;
        }
        return;
    }
    // Without a usable section no stress can be formed, so the moment rule decides, here without a
    // sign test before it.
    MomentRule(M0, M, N0, N, C0, Cn);
}

namespace {

// The envelope values of one of the four end moments (Tx, Bx, Ty, By).
struct Extreme {
    // The two extremes may come from different cases, which is why each has its own code and axial
    // force. The top-end mark is not in these codes; it is added when the design values are
    // picked.
    double Max = 0, Min = 0;
    std::int32_t CodeMax = 0, CodeMin = 0;
    double NMax = 0, NMin = 0;  // accompanying axial forces (lateral values)
};

// One state carried whole: the axial force and all four moments act together, unlike the separate
// extremes above.
struct Combined {
    double N = 0;
    std::array<double, 4> X{};
    std::int32_t Code = 0;
};

// The index order is relied on throughout: j < 2 is the first direction, and even j is the top
// end.
const CaseValues& EndMoments(const ColumnCaseForces& f, int j) {
    switch (j) {
    case 0: return f.Tx;
    case 1: return f.Bx;
    case 2: return f.Ty;
    default: return f.By;
    }
}

}  // namespace

DesignForceBlock ColumnDesignEnvelope(const ColumnCaseForces& f, const EnvelopeSettings& s, double area, double W1,
                                      double W2, const WallHeightRule& wall, const GoverningPair& leastX,
                                      const GoverningPair& leastY) {
    DesignForceBlock out;
    auto X = [&](int j, int k) { return EndMoments(f, j)[static_cast<std::size_t>(k)]; };
    // Only the lateral steps read this copy; dead, live, soil and thermal terms use the untouched
    // f.N.
    CaseValues n = f.N;
    if (s.LinkedWall)
        for (int k = 9; k <= 22; ++k) n[static_cast<std::size_t>(k)] = std::abs(n[static_cast<std::size_t>(k)]);
    const auto& N = f.N;

    // Orthogonal add-ons per end moment and seismic case 9..12.
    std::array<std::array<double, 23>, 4> O{};
    // 1: start values.
    const double fG1 = s.Combinations.empty() ? 1.0 : s.Combinations[0].G;
    std::array<Extreme, 4> grav, lat;
    for (int j = 0; j < 4; ++j) {
        // Starting from the dead load instead of zero lets an envelope lie wholly on one side of
        // zero. Code 0 stays if nothing replaces the start value.
        grav[j].Max = grav[j].Min = fG1 * X(j, 1);
        lat[j].Max = lat[j].Min = X(j, 1);
        lat[j].NMax = lat[j].NMin = N[1];
    }
    // Starts unfactored and only grows in the loop, so the gravity axial force is at least N[1]
    // unless the tension check replaces it.
    double Ng = N[1];
    Combined tensionG, tensionL;

    for (std::size_t ci = 0; ci < s.Combinations.size(); ++ci) {
        const UserCombination& u = s.Combinations[ci];
        const std::int32_t C = CombinationCode(ci + 1);
        // 3: dead load.
        std::array<Extreme, 4> c;
        for (int j = 0; j < 4; ++j) c[j].Max = c[j].Min = u.G * X(j, 1);
        double Nmax = u.G * N[1];
        Combined L;
        L.N = u.G * N[1];
        for (int j = 0; j < 4; ++j) L.X[j] = u.G * X(j, 1);
        // 4: live-load patterns, each on the dead-load value.
        if (u.Q != 0) {
            int pstar = 2;
            for (int p = 2; p <= 7; ++p) {
                for (int j = 0; j < 4; ++j) {
                    // Each pattern is set on the dead load alone and patterns never add up, so the
                    // code is assigned, not summed. With G = 1.2, Q = 1.6, dead moment 10 and
                    // patterns 5 and 8, the values are 20 and 24.8, and the second gives the
                    // maximum.
                    const double v = u.G * X(j, 1) + u.Q * X(j, p);
                    if (v > c[j].Max) {
                        c[j].Max = v;
                        c[j].CodeMax = Bit(p);
                    }
                    if (v < c[j].Min) {
                        c[j].Min = v;
                        c[j].CodeMin = Bit(p);
                    }
                }
                // The live-load reduction enters this axial force only; the moments above and the
                // tension state below take the pattern in full.
                const double v = u.G * N[1] + u.Q * s.LiveReduction[static_cast<std::size_t>(p)] * N[p];
                if (v > Nmax) Nmax = v;
                // Finds the pattern with the least axial force for the tension state; on a tie the
                // lower number stays.
                if (N[p] < N[pstar]) pstar = p;
            }
            L.N = u.G * N[1] + u.Q * N[pstar];
            for (int j = 0; j < 4; ++j) L.X[j] = u.G * X(j, 1) + u.Q * X(j, pstar);
            L.Code = Bit(pstar);
        }
        // 5: soil and thermal effect.
        const std::pair<int, double> extra[2] = {{8, u.S}, {15, u.T}};
        for (const auto& [k, fk] : extra) {
            if (fk == 0) continue;
            for (int j = 0; j < 4; ++j) {
                const double v = fk * X(j, k);
                // An effect is added only on the side it widens: from Max = 24.8 and Min = 12, v =
                // -3 leaves Max alone and lowers Min to 9. The tension state L takes the effect in
                // either case, as it is one real state and not a bound.
                if (c[j].Max + v > c[j].Max) {
                    c[j].Max += v;
                    c[j].CodeMax += Bit(k);
                }
                if (c[j].Min + v < c[j].Min) {
                    c[j].Min += v;
                    c[j].CodeMin += Bit(k);
                }
                L.X[j] += v;
            }
            if (Nmax + fk * N[k] > Nmax) Nmax += fk * N[k];
            L.N += fk * N[k];
            L.Code += Bit(k);
        }
        // 6: gravity envelope; the bases of the lateral cases.
        for (int j = 0; j < 4; ++j) {
            // The gravity part of each combination counts here, also where seismic or wind factors
            // follow. This has to come before the lateral steps, which widen the same c.
            if (c[j].Max > grav[j].Max) {
                grav[j].Max = c[j].Max;
                grav[j].CodeMax = C + c[j].CodeMax;
            }
            if (c[j].Min < grav[j].Min) {
                grav[j].Min = c[j].Min;
                grav[j].CodeMin = C + c[j].CodeMin;
            }
        }
        if (Nmax > Ng) Ng = Nmax;
        // The bases stay fixed while c moves, so lateral cases are alternatives to each other and
        // do not pile up.
        std::array<double, 4> bmax{}, bmin{};
        for (int j = 0; j < 4; ++j) {
            bmax[j] = c[j].Max;
            bmin[j] = c[j].Min;
            c[j].NMax = c[j].NMin = Nmax;
        }
        const double N0 = Nmax;
        std::array<std::int32_t, 4> latMax{}, latMin{};
        int kstar = 9;
        double held = 0;
        double sigma = 1;

        // Tries the case with both signs against both extremes. With bmax = 20, bmin = 5, v = -12
        // and fk = 1, the plus sign gives Min = -7 and the minus sign gives Max = 32, marked with
        // + 2. The axial force kept with each follows the same sign.
        auto lateral = [&](int k, double fk, bool addOns) {
            for (int j = 0; j < 4; ++j) {
                const double v = X(j, k) + (addOns && k >= 9 && k <= 12 ? O[j][static_cast<std::size_t>(k)] : 0);
                const double nk = n[static_cast<std::size_t>(k)];
                if (bmax[j] + fk * v > c[j].Max) {
                    c[j].Max = bmax[j] + fk * v;
                    c[j].NMax = N0 + fk * nk;
                    latMax[j] = C + Bit(k);
                }
                if (bmax[j] - fk * v > c[j].Max) {
                    c[j].Max = bmax[j] - fk * v;
                    c[j].NMax = N0 - fk * nk;
                    latMax[j] = C + Bit(k) + 2;
                }
                if (bmin[j] + fk * v < c[j].Min) {
                    c[j].Min = bmin[j] + fk * v;
                    c[j].NMin = N0 + fk * nk;
                    latMin[j] = C + Bit(k);
                }
                if (bmin[j] - fk * v < c[j].Min) {
                    c[j].Min = bmin[j] - fk * v;
                    c[j].NMin = N0 - fk * nk;
                    latMin[j] = C + Bit(k) + 2;
                }
            }
            // Also tracks the case that relieves the axial force most; sigma is the sign that
            // makes it do so, and is needed to turn the moments of L the same way.
            const double v = -std::abs(n[static_cast<std::size_t>(k)]) * fk;
            if (v < held) {
                held = v;
                kstar = k;
                sigma = n[static_cast<std::size_t>(k)] > 0 ? -1 : 1;
            }
        };
        // Must run after the last lateral call of a group, when kstar and the lateral codes are
        // final. It adds the codes to c and moves L by the chosen case.
        auto complete = [&](double fk, bool addOns) {
            for (int j = 0; j < 4; ++j) {
                c[j].CodeMax += latMax[j];
                c[j].CodeMin += latMin[j];
                const double add = addOns && kstar >= 9 && kstar <= 12 ? O[j][static_cast<std::size_t>(kstar)] : 0;
                L.X[j] += sigma * fk * (X(j, kstar) + add);
            }
            L.N -= std::abs(n[static_cast<std::size_t>(kstar)]) * fk;
            L.Code = C + Bit(kstar) + L.Code;
        };
        // Seeds the search for a new group, so that wind does not inherit the seismic case. The
        // sign must be set here, because a seed case that only ties with itself in lateral never
        // updates it.
        auto restart = [&](int k, double fk) {
            kstar = k;
            held = -std::abs(n[static_cast<std::size_t>(k)]) * fk;
            sigma = n[static_cast<std::size_t>(k)] > 0 ? -1 : 1;
        };

        // 7: seismic cases.
        if (u.E != 0) {
            if (s.OrthogonalAddOns) {
                for (int j = 0; j < 4; ++j) {
                    // Takes 30 % of the other direction's larger case and gives it the sign of the
                    // main moment, so it always increases the magnitude. X10 = -20 with X11 = 8
                    // and X12 = -10 gives an add-on of -3 and a total of -23.
                    const double o = 0.3 * std::max(std::abs(X(j, 11)), std::abs(X(j, 12)));
                    O[j][10] = X(j, 10) >= 0 ? o : -o;
                    O[j][9] = X(j, 9) >= 0 ? o : -o;
                    const double o2 = 0.3 * std::max(std::abs(X(j, 9)), std::abs(X(j, 10)));
                    O[j][12] = X(j, 12) >= 0 ? o2 : -o2;
                    O[j][11] = X(j, 11) >= 0 ? o2 : -o2;
                }
            }
            restart(9, u.E);
            double e = u.E;
            // Cases 21 and 22 enter with the full factor, while cases 9 to 12 are scaled.
            if (s.TimeHistoryMode == 2) {
                lateral(21, u.E, false);
                lateral(22, u.E, false);
                e = s.SeismicCaseScale * u.E;
            }
            for (int k = 9; k <= 12; ++k) lateral(k, e, true);
            if (s.ProjectFlagWord > 0)
                for (int k = 17; k <= 20; ++k) lateral(k, u.E, false);
            complete(u.E, true);
        }
        // 8: wind cases.
        if (u.W != 0) {
            // Cleared because complete adds these to c, and what the seismic group left has
            // already been added.
            latMax = {};
            latMin = {};
            restart(13, u.W);
            lateral(13, u.W, false);
            lateral(14, u.W, false);
            complete(u.W, false);
        }
        // 9: lateral envelope.
        if (u.E != 0 || u.W != 0) {
            // With a positive wind factor, a direction whose wind moment is below that of its
            // seismic case (9 or 11) at both ends stays out of the lateral envelope. The tension
            // state is still considered below.
            const bool skipX = u.W > 0 && std::abs(f.Tx[13]) < std::abs(f.Tx[9]) && std::abs(f.Bx[13]) < std::abs(f.Bx[9]);
            const bool skipY = u.W > 0 && std::abs(f.Ty[14]) < std::abs(f.Ty[11]) && std::abs(f.By[14]) < std::abs(f.By[11]);
            for (int j = 0; j < 4; ++j) {
                if (j < 2 ? skipX : skipY) continue;
                KeepLargerMoment(lat[j].Max, c[j].Max, lat[j].NMax, c[j].NMax, lat[j].CodeMax, c[j].CodeMax);
                KeepSmallerMoment(lat[j].Min, c[j].Min, lat[j].NMin, c[j].NMin, lat[j].CodeMin, c[j].CodeMin);
            }
        }
        // 10: held tension combinations.
        Combined& t = u.E == 0 && u.W == 0 ? tensionG : tensionL;
        // Both held states start at N = 0, so only a net tension is ever kept, and the strongest
        // one remains.
        if (L.N < t.N) t = L;
    }

    // 12-13: tension checks.
    if (area > 0 && W1 > 0 && W2 > 0) {
        if (tensionG.N < 0 && tensionG.Code > 0) {
            bool replaced = false;
            for (int j = 0; j < 4; ++j) {
                const double W = j < 2 ? W1 : W2;
                // Compares tension at the section's edge. With W = 0.02 and A = 0.25, M = 6 and Ng
                // = 100 give 300 - 400 = -100, while M = 4 and N = -20 give 200 + 80 = 280 and
                // take over.
                if (std::abs(grav[j].Max / W) - Ng / area < std::abs(tensionG.X[j] / W) - tensionG.N / area) {
                    grav[j].Max = grav[j].Min = tensionG.X[j];
                    grav[j].CodeMax = grav[j].CodeMin = tensionG.Code;
                    replaced = true;
                }
            }
            // Waits until all four moments are tested, since each comparison needs the same Ng.
            if (replaced) Ng = tensionG.N;
        }
        if (tensionL.N < 0 && tensionL.Code > 0) {
            for (int j = 0; j < 4; ++j) {
                const double W = j < 2 ? W1 : W2;
                // Each lateral moment has its own axial force, so it can be replaced at once
                // without affecting the other ends.
                if (std::abs(lat[j].Max / W) - lat[j].NMax / area < std::abs(tensionL.X[j] / W) - tensionL.N / area) {
                    lat[j].Max = lat[j].Min = tensionL.X[j];
                    lat[j].CodeMax = lat[j].CodeMin = tensionL.Code;
                    lat[j].NMax = lat[j].NMin = tensionL.N;
                }
            }
        }
    }

    // 14: gravity design values.
    auto gravity = [&](int top, int bottom, double& moment, std::int32_t& code) {
        // The order settles ties: a later candidate must be strictly larger in magnitude. The sign
        // of the winner is kept.
        const std::pair<double, std::int32_t> cand[4] = {{grav[top].Max, grav[top].CodeMax + 1},
                                                         {grav[bottom].Max, grav[bottom].CodeMax},
                                                         {grav[top].Min, grav[top].CodeMin + 1},
                                                         {grav[bottom].Min, grav[bottom].CodeMin}};
        moment = cand[0].first;
        code = cand[0].second;
        for (int i = 1; i < 4; ++i)
            if (SingleLess(std::abs(moment), std::abs(cand[i].first))) {
                moment = cand[i].first;
                code = cand[i].second;
            }
    };
    gravity(0, 1, out.GravityMomentX, out.Codes[0]);
    gravity(2, 3, out.GravityMomentY, out.Codes[2]);
    out.GravityAxialForce = Ng;

    // 15: seismic design values.
    auto seismic = [&](int top, int bottom, double W, double& moment, double& force, std::int32_t& code) {
        moment = lat[top].Max;
        force = lat[top].NMax;
        code = lat[top].CodeMax + 1;
        // Every call tests against the state held so far, so the three variables must be passed on
        // together from call to call.
        KeepHigherStress(moment, lat[bottom].Max, force, lat[bottom].NMax, code, lat[bottom].CodeMax, area, W);
        KeepHigherStress(moment, lat[top].Min, force, lat[top].NMin, code, lat[top].CodeMin + 1, area, W);
        KeepHigherStress(moment, lat[bottom].Min, force, lat[bottom].NMin, code, lat[bottom].CodeMin, area, W);
    };
    seismic(0, 1, W1, out.SeismicMomentX, out.SeismicAxialForceX, out.Codes[1]);
    seismic(2, 3, W2, out.SeismicMomentY, out.SeismicAxialForceY, out.Codes[3]);

    // 16: wall critical height.
    if (wall.Active && wall.WallHeight != 0 && wall.CriticalHeight != 0) {
        const double H = wall.WallHeight, Hc = wall.CriticalHeight;
        auto moment = [&](double M0, double z) {
            // The moment is constant up to Hc, then falls linearly. With M0 = 300, H = 30 and Hc =
            // 6, z = 12 gives 300·24 / 30 = 240 and the wall top gives 60; from H + 0.1 upwards it
            // is zero.
            if (z <= Hc) return M0;
            if (z < H + 0.1) return M0 * (H - z + Hc) / H;
            return 0.0;
        };
        auto apply = [&](double M0, double zTop, double zBottom, int a, int b, double& Ms, double& Ns) {
            for (const double z : {zTop, zBottom}) {
                const double m = moment(M0, z);
                // The rule only raises the seismic moment. When it does, the axial force is
                // rebuilt from the larger seismic case plus unfactored dead and reduced live load,
                // so that it belongs to the new moment.
                if (std::abs(m) > std::abs(Ms)) {
                    Ms = m;
                    Ns = std::max(std::abs(N[static_cast<std::size_t>(a)]), std::abs(N[static_cast<std::size_t>(b)])) +
                         N[1] + wall.LiveReduction * N[2];
                }
            }
        };
        apply(wall.BaseMomentX, wall.TopX, wall.BottomX, 9, 10, out.SeismicMomentX, out.SeismicAxialForceX);
        apply(wall.BaseMomentY, wall.TopY, wall.BottomY, 11, 12, out.SeismicMomentY, out.SeismicAxialForceY);
    }

    // 17: least-axial pairs.
    out.LeastAxialForceX = leastX.N;
    out.LeastAxialMomentX = leastX.M;
    out.LeastAxialForceY = leastY.N;
    out.LeastAxialMomentY = leastY.M;
    out.Codes[4] = leastX.Code;
    out.Codes[5] = leastY.Code;
    return out;
}

// For b = 0.3 and h = 0.5 this gives an area of 0.15, W1 = 0.0075 and W2 = 0.0125.
SectionModuli RectangleModuli(double b, double h) { return {b * h, h * b * b / 6, b * h * h / 6}; }

SectionModuli CircleModuli(double D) {
    constexpr double pi = 3.14159265358979;
    const double w = pi * D * D * D / 32;
    return {pi * D * D / 4, w, w};
}

void ApplyMinimumEccentricity(DesignForceBlock& block, double deadTopX, double deadTopY, double b, double h,
                              bool tensionRule) {
    // A dead-load moment of exactly zero counts as negative.
    const double sx = deadTopX > 0 ? 1 : -1;
    const double sy = deadTopY > 0 ? 1 : -1;
    // Replaces M by sign x |N| e when that is strictly larger in magnitude.
    auto raise = [](double& M, double N, double e, double sign) {
        const double m = std::abs(N) * e;
        if (SingleLess(std::abs(M), m)) M = sign * m;
    };
    auto both = [&](double ex, double ey) {
        raise(block.GravityMomentX, block.GravityAxialForce, ex, sx);
        raise(block.GravityMomentY, block.GravityAxialForce, ey, sy);
        // Seismic moments raised here become positive whatever the dead load's sign; the
        // least-axial pairs are not touched.
        raise(block.SeismicMomentX, block.SeismicAxialForceX, ex, 1);
        raise(block.SeismicMomentY, block.SeismicAxialForceY, ey, 1);
    };
    if (tensionRule) {
        // A side of 0.5 m gives an eccentricity of 0.015 + 0.015 = 0.03 m.
        both(0.015 + 0.03 * b, 0.015 + 0.03 * h);
    } else {
        // Two passes make the larger eccentricity govern, since a pass never lowers a moment: b =
        // 0.2 gives 0.02 and then 0.025, while b = 0.4 stays at 0.04.
        both(0.1 * b, 0.1 * h);
        both(0.025, 0.025);
    }
}

}  // namespace engineering
