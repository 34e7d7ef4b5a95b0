#pragma once
// The impact/capacity ratio EKO = Md/Mr of the linear performance
// assessment as the viewer's ratio tables and the printed ratio chapter both
// work it: the demand of a member direction (gravity plus live load plus the
// earthquake share of each earthquake case, in both signs), the ratio of a
// frame beam from its two ends, and the ten-point capacity curves of a
// column section taken from its 41-point interaction table. What the two
// programs do differently is a rule of EkoRules.

#include <array>
#include <cstddef>
#include <span>

#include "model/results/records.h"

namespace engineering {

// Both programs work the demand in single precision, as the records hold it.
struct EkoRules {
    // A frame beam's second end takes the moments and shears of the run's
    // last beam; otherwise the run's first beam gives both ends.
    bool LastBeamAtSecondEnd = false;
};

inline constexpr EkoRules ViewerEkoRules{false};
inline constexpr EkoRules PrintedEkoRules{true};

// The loads of one member end, per load case 1..22 (the index is the case):
// moments M and shears V, and the distance a (m) from the joint to the face
// where the moment is taken (0 takes the joint's moment).
struct EkoEnd {
    std::array<double, 23> M{}, V{};
    double a = 0;
};

// The end of a result record: its case arrays `moment` and `shear`.
template <class Record, class Field>
EkoEnd EkoEndOf(const Record& r, Field moment, Field shear, double a) {
    return EkoEnd{model::CaseValuesOf(r, moment), model::CaseValuesOf(r, shear), a};
}

struct EkoDemand {
    double Md = 0, Nd = 0;
};

// Case k's two candidates of end e, |Mgq + R·Me| then |Mgq − R·Me|, against
// the running demand d: each that is strictly larger replaces d.Md and sets
// d.Nd to caseN.
void AddEkoCandidates(const EkoEnd& e, int k, double r, double caseN, const EkoRules& rules, EkoDemand& d);

// The demand of one direction of a member: for the earthquake cases k = 9
// to 12, for each case the ends in turn, and for each end |Mgq + R·Me| then
// |Mgq − R·Me| (Mgq the face moment of case 1 plus that of case 2, Me that
// of case k). A candidate strictly larger than the running demand (from 0)
// replaces it, and Nd becomes N(1) + N(2) + RN·N(k) of the axial forces N
// (index the case; without them Nd stays 0).
EkoDemand EkoEndsDemand(std::span<const EkoEnd> ends, const std::array<double, 23>* N, double r, double rn,
                        const EkoRules& rules);

// md/mr, 0 when the capacity is not above 0.
double EkoRatio(double md, double mr);

// A frame beam's ratio: the sum of its end ratios over the number of ends
// with a capacity above 0; 0 when neither end has one.
double EkoBeamRatio(double ekoI, double ekoJ, double mri, double mrj);

// A ten-point curve: axial forces (t, compression end first) and moment
// capacities (t·m).
struct EkoCurve {
    std::array<double, 10> N{}, M{};
};

// From a 41-point interaction table (index 1..41: axial force kg, falling,
// and moment kg·cm; both lists at least 42 long), moments times kc. The
// fixed points 1, 5, ..., 33 and 41 (rectangles and circles); the points
// that the capacity records choose (polygons).
EkoCurve FixedEkoCurve(std::span<const double> N, std::span<const double> M, double kc);
EkoCurve ChosenEkoCurve(std::span<const double> N, std::span<const double> M, double kc);

// Points 1..8 of the curve lowered to the other sense's table (N2, M2) at
// their axial force where that is weaker (moments times kc); a force that
// no segment of the table holds leaves its point. Points 0 and 9 stay.
void LowerEkoCurve(EkoCurve& curve, std::span<const double> N2, std::span<const double> M2, double kc);

}  // namespace engineering
