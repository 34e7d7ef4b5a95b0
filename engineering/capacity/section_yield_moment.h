#pragma once
// The moment a rectangular reinforced-concrete section carries when its
// tension bars reach their strength, with the bars of the compression side
// (kg and cm; the result in t·m).

namespace engineering {

struct YieldSection {
    double Width = 0;          // b, cm
    double Height = 0;         // h, cm
    double TensionArea = 0;    // As, cm²
    double CompressionArea = 0;  // As′, cm²
    double Cover = 0;          // d′ on both faces, cm (d = h − d′)
};

// Ultimate strength method: the cracked elastic section at the yield of the
// tension bars (concrete linear to the top fibre, none in tension), steel
// modulus Es and concrete modulus Ec: k = √(n²(ρ + ρ′)² + 2n(ρ + ρ′d′/d))
// − n(ρ + ρ′), My = fy·As·(d − zc) / 100000 with zc the depth of the
// compression resultant. 0 without a compression force (no bars) or
// without a section.
double SectionYieldMomentUltimate(const YieldSection& s, double fy, double Es, double Ec);

// Working stress: the tension bars alone with the modular ratio 15,
// x = 15·As/b·(√(1 + b·d/(7.5·As)) − 1), My = As·fs·(d − x/3) / 100000;
// 0 without tension bars or without a section.
double SectionYieldMomentWorking(const YieldSection& s, double fs);

}  // namespace engineering
