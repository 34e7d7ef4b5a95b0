#pragma once
// The quantities of the masonry wall assessment, one routine per quantity,
// for every report that shows them: the minimum segment lengths, the
// segment area and stiffness, the slenderness factors (Ca, lambda, eta), the
// slenderness limit of the axial check, the required concrete thickness of
// the shear check, the three shear capacities of the risk rules and the
// storey ratios of the risk verdict. Lengths are cm unless said otherwise,
// stresses kg/cm2, forces t.

#include <cstdint>

namespace engineering::masonry {

// The masonry behaviour factor Ra of the assessment: 2 under the seismic
// codes 0 to 5; under IRAN2018 and ASCE7 (7, 9) 1 by the risky-building
// rules, else 2.5; under TBDY2018 and IBC2015 (6, 8) 1 by the rules, else
// the analysis's own factor `rx`. The printed wall assessment takes ASCE7
// as a code of the new spectrum too (1 by the rules, else `rx`); the
// viewer's reports and the printed storey shear capacity table do not.
struct BehaviourFactorRules {
    bool Asce7TakesAnalysisFactor = false;
};
constexpr BehaviourFactorRules ViewerBehaviourFactorRules{false};
constexpr BehaviourFactorRules PrintedAssessmentBehaviourFactorRules{true};
float MasonryBehaviourFactor(int seismicCode, bool riskRules, float rx, const BehaviourFactorRules& rules);

// The equivalent seismic load of a masonry building: the top force
// Ft = 0.0075 N Vt of a building of N storeys, and the force of a storey
// row whose weight times level is `wiHi`. The viewer follows the printed
// formula Fdi = (Vt - Ft) Wi Hi / sum Wi Hi, the top row taking Ft besides,
// so that the forces add up to Vt; the printed chapter prints Ft only and
// shares the whole Vt by Wi Hi. No force when `sumWiHi` is 0.
struct EquivalentLoadRules {
    bool TopForceAtTopRow = true;
};
constexpr EquivalentLoadRules ViewerEquivalentLoadRules{true};
constexpr EquivalentLoadRules PrinterEquivalentLoadRules{false};
double EquivalentTopForce(double vt, int storeys);
double EquivalentStoreyForce(double vt, double ft, double wiHi, double sumWiHi, bool topRow, const EquivalentLoadRules& rules);
// The least lengths of a segment at a wall end (corner) and between
// openings (pier): 150 and 100 cm when Ao is above 0.25, else 100 and 80.
struct MinimumSegmentLengths {
    int Corner = 0, Pier = 0;
};
MinimumSegmentLengths MinimumSegmentLengthsOf(double ao);

// The segment's area (m2): the edge concrete counts five times (Ec = 5 Ew);
// `endFactor` multiplies the area by 1.2 (a segment at a wall end that meets
// another member, when the options ask for it).
double SegmentArea(double bw, double bc, double lw, bool endFactor);

// Pier stiffness (t/m) of the 2018 rules: height h (m), modulus e (t/m2; 0
// takes 100000), length lw and thickness with concrete t (cm), area a (m2).
// The risky-building rules take the shear term as 1.2 H / (G A), the design
// rules as H / (1.2 G A).
double PierStiffness(double h, double e, double lw, double t, double a, bool riskRules);
// The older rules' stiffness: the area over the height (m), the height in cm.
double AreaOverHeight(double a, double hs);

// The slenderness factors of Hd/t.
double SlendernessCa(double hdt);      // 1 up to 6, down to 0.51 at 24, 0.51 beyond
double SlendernessLambda(double hdt);  // 1, 0.8, 0.7 up to 6, 10, 15; 0 beyond
double SlendernessEta(double hdt);     // the eta table, 1 at 6 to 0.51 at 24
// Which seismic codes take the newer slenderness factors: the viewer's
// report codes 6 and 8, the printed report the codes of the newer spectrum
// (6, 8 and 9).
struct SlendernessRules {
    bool NinthCodeTakesNewerFactors = false;
};
inline constexpr SlendernessRules ViewerSlendernessRules{false};
inline constexpr SlendernessRules PrintedSlendernessRules{true};

// The factor a segment keeps: Ca below code index 6 and for the other codes
// the rules leave to it; for the newer codes lambda, with Hd/t times 0.75
// when the wall has slabs on both sides, or eta under the risky-building
// rules (Hd/t as it is).
double SlenderFactor(int seismicCode, bool riskRulesTbdy, double hdt, bool slabsOnBothSides, SlendernessRules rules);

// The slenderness limit of the axial check: 25, 20, 16 by Sd1 (0.25 and 0.4
// compared in single precision) for a storey below the top one or a
// building with fewer than 3 storeys above ground, else 21, 15, 11; times
// 0.55 on a storey whose diaphragm is reduced.
double SlendernessLimit(bool lowLimits, double sd1, bool diaphragmReduced);

// The edge concrete (cm) that makes a short shear capacity sufficient:
// bc + shortfall 1000 / (fctd lw) + 1, rounded (halves to even), at least 5.
std::int32_t RequiredConcreteThickness(double bc, double shortfall, double fctd, double lw);

// The shear capacities of the risky-building rules (t) of a segment of
// thickness t, length ld and height hd: sliding Vk, diagonal cracking Vdc
// and the slenderness value Ve, the governing one and its ratio limit.
// Without a diagonal cracking strength (fdc 0) there is no Vdc and it does
// not govern; a height or an fm of 0 leaves Ve at 0 (and Ld/Hd at 0).
struct RiskShearCapacity {
    double Beta = 0, Vk = 0, Vdc = 0, Ve = 0;
    double Vr = 0;    // the least, 1.0 when it is 0
    int Limit = 2;    // 2 for Vk, 1 for Vdc, 3 for Ve
    bool HasVdc = true;
};
// What the two reports do differently: the viewer tests the tension cut
// (1 + sigma / fdc below 0) and the floor 0.1 fm ld2 t / hd of Ve in single
// precision and takes the floor as a single value; the printed chapter
// tests both in double precision and takes the floor 2/3 of beta as a
// single value.
struct RiskShearRules {
    bool SingleTests = true;
    bool SingleBetaFloor = false;
};
constexpr RiskShearRules ViewerRiskShearRules{true, false};
constexpr RiskShearRules PrinterRiskShearRules{false, true};
// beta of the diagonal cracking capacity at Ld/Hd = ratio: 1 from 1, the
// ratio down to 2/3 (compared in single precision), 2/3 below.
double CrackingBeta(double ratio, const RiskShearRules& rules);
RiskShearCapacity RiskShearCapacityOf(double tauEm, double fdc, double fm, double sigma, double t, double ld,
                                      double hd, const RiskShearRules& rules = ViewerRiskShearRules);

// The strength values of a segment (lengths cm, areas cm2, stresses kg/cm2,
// forces t) from its sizes and loads: the compressive strength fm (kappa
// times the class strength), the cracking stress tauO (kappa times the
// class's masonry row value when it has one above 0, else the ratio times
// fm, times kappa once more in the viewer's reports), the friction mu and
// the concrete's fctd. A segment too short (excluded) has no capacity.
struct WallStrengthInputs {
    double Bw = 0, Lw = 0, Bc = 0;   // cm
    double Ng = 0, Nq = 0;           // t
    double LiveLoadFactor = 1;       // n
    bool AbsoluteAxial = false;      // |Ng + n Nq|
    bool TooShort = false;
    double Kappa = 1;                // knowledge factor
    double ClassStrength = 0;        // kg/cm2
    double RowTauO = 0;              // the class's masonry row value; 0 when none belongs to it
    double ShearStrengthRatio = 0.25;
    double Friction = 0.5;
    double Fctd = 0;
};
struct WallStrengthValues {
    double Ab = 0, Fm = 0, Sigma = 0, TauO = 0, TauEm = 0, Ac = 0, Vcap = 0, SumTauEm = 0;
};
struct WallStrengthRules {
    bool RatioTauOTimesKappa = true;
};
constexpr WallStrengthRules ViewerWallStrengthRules{true};
constexpr WallStrengthRules PrinterWallStrengthRules{false};
WallStrengthValues WallStrengthOf(const WallStrengthInputs& in, const WallStrengthRules& rules);
// The friction shear capacity of a whole masonry wall or a masonry column
// (stresses kg/cm2, forces t): sigma = (Ng + n Nq) 1000 / Ab, 0 when Ab is
// 0; the cracking stress tauO is the class's masonry row value when one
// belongs to it (as tabulated), else the ratio times kappa times the class
// strength; tauEm = mu sigma + tauO and Vr = tauEm Ab / 1000. The viewer's
// reports take a row value for the classes below 5, the printed wall-based
// analysis for the classes 1 to 5.
struct WallFrictionInputs {
    double Ab = 0;                   // shear area, cm2
    double Ng = 0, Nq = 0;           // t
    double LiveLoadFactor = 1;       // n
    std::int32_t MaterialClass = 0;
    double RowTauO = 0;              // the class's masonry row value; 0 when none belongs to it
    double Kappa = 1;                // strength factor
    double ClassStrength = 0;        // kg/cm2
    double ShearStrengthRatio = 0.25;
    double Friction = 0.5;
};
struct WallFrictionValues {
    double Sigma = 0, TauO = 0, TauEm = 0, Vr = 0;
};
struct WallFrictionRules {
    std::int32_t LastRowClass = 4;
};
constexpr WallFrictionRules ViewerWallFrictionRules{4};
constexpr WallFrictionRules PrinterWallFrictionRules{5};
WallFrictionValues WallFrictionShearOf(const WallFrictionInputs& in, const WallFrictionRules& rules);
// fctd = 1.106 sqrt(fck) / the material factor.
double ConcreteTensileStrength(double fck, double materialFactor);

// The shear of a wall or pier along one direction: its stiffness K's share
// of the storey shear V over the storey's sum of K, plus the torsion term
// M·K·d/J (M the storey's torsional moment about the rigidity centre, d the
// wall's offset from it across the direction, J the storey's polar sum).
// The wall-based analysis adds the term's magnitude, the pier-based one the
// term with its sign.
struct WallShareRules {
    bool TorsionMagnitude = false;
};
constexpr WallShareRules WallBasedShareRules{true};
constexpr WallShareRules PierBasedShareRules{false};
double WallShearShare(double V, double K, double sumK, double M, double d, double J, const WallShareRules& rules);

// The storey ratio: the shear of the failed walls, capped at the storey's
// seismic shear, over that shear; 0 when the shear is not above 0. The risk
// verdict table holds it as a single, the storey shear capacity chapter as
// a double.
struct StoreyShearRatioRules {
    bool Single = true;
};
constexpr StoreyShearRatioRules RiskVerdictStoreyRatioRules{true};
constexpr StoreyShearRatioRules CapacityChapterStoreyRatioRules{false};
double StoreyShearRatio(double& failedShear, double seismicShear, const StoreyShearRatioRules& rules);
// A storey is risky when its ratio reaches 35 %, the building only when its
// largest ratio exceeds 35 % (the constant in single precision).
bool StoreyIsRisky(float ratio);
bool BuildingIsRisky(float largestRatio);

}  // namespace engineering::masonry
