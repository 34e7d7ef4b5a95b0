#pragma once
// The values of the stair pictures: the factored plate moment of a stair
// joint in the picture's direction, or the tension reinforcement that moment
// needs in a strip one metre wide (the bending design of a rectangular slab
// section).

#include <cstdint>

namespace dralip::fea {

// What the section design reads of the project: material strengths
// (kgf/cm2), covers (cm), the minimum ratio, the steel material factor, the
// concrete divisor, the code (3 ACI 318) with its flexure factor, and the
// load factors of G and Q.
struct StairDesignInputs {
    double Fck = 0, Fyk = 0;
    double ConcreteCover = 0, SlabClearCover = 0;
    double MinRatio = 0;
    double SteelFactor = 1, ConcreteDivisor = 1;
    int CodeIndex = 0;
    double FlexureFactor = 0.9;
    double DeadLoadFactor = 0, LiveLoadFactor = 0;
};

// Required tension reinforcement (cm2) on the width b (cm) of a section of
// depth h (cm) under the moment M (t·m): 0 without moment, for a depth the
// cover leaves below 4 cm and for an insufficient section.
double DesignStairSlabSection(double b, double h, double M, const StairDesignInputs& in);

// The picture kinds: 1 Mdx, 2 Mdy, 4 Asx, 5 Asy.
struct StairJointMoments {
    double M11G = 0, M11Q = 0, M22G = 0, M22Q = 0;
};

// The value of a joint for picture kind `kind`: the factored moment (kinds
// 1, 2, signed) or the reinforcement of its magnitude on a 100 cm strip of
// the joint's slab thickness (kinds 4, 5). A thickness of 0 or below takes
// the last positive thickness met (`thicknessMemory`, 0 at first).
double StairJointValue(const StairJointMoments& m, int kind, double slabThickness, double& thicknessMemory,
                       const StairDesignInputs& in);

}  // namespace dralip::fea
