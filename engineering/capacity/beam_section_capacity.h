#pragma once
// Bending capacity of a beam section at a column joint under bending alone:
// a rectangle, or a T-section whose flange is the slab, with tension and
// compression bars; both programs take it. Lengths in cm, bar areas in cm²,
// strengths in kg/cm².

namespace engineering {

// materialSet: the beam's material set (0 the project's classes), made
// current and used for the concrete modulus; bw the web width; d the depth
// from the compression face to the tension bars (the section is d deep); hf
// and bf the flange thickness and width (0 and 0 for a rectangle); As and
// AsComp the tension and compression bar areas; dComp the depth of the
// compression bars; capDepth the depth of the bar cap. Each bar area is
// capped at 5 % of bw·capDepth and bf raised to bw, both written back into
// the caller's variables. Returns t·m; 0 when the section has no usable
// bars, and no capacity (0) for a section without area, strength or
// modulus or whose neutral axis cannot be found.
double BeamSectionMomentCapacity(double materialSet, double bw, double d, double hf, double& bf, double& As,
                                 double& AsComp, double dComp, double capDepth);

// The same with the bars capped at 5 % of bw·d.
inline double BeamSectionMomentCapacity(double materialSet, double bw, double d, double hf, double& bf, double& As,
                                        double& AsComp, double dComp) {
    return BeamSectionMomentCapacity(materialSet, bw, d, hf, bf, As, AsComp, dComp, d);
}

// How a beam end's bars are capped: at 5 % of bw times the end's whole
// depth (the viewer's capacity run) or times its depth to the tension bars
// (the printed assessment and both programs' impact/capacity ratios).
struct BeamEndCapRules {
    bool CapAtWholeDepth = false;
};

inline constexpr BeamEndCapRules ViewerBeamEndCap{true};
inline constexpr BeamEndCapRules PrintedBeamEndCap{false};

// The depth to the tension bars of a beam end whose section is endDepth
// deep with its bars the cover from either face.
inline double BeamEndEffectiveDepth(double endDepth, double cover) { return endDepth - cover; }

// The section of a beam end at a joint: endDepth is the end's section height
// with its haunch, cover the depth of either face's bars from its face. The
// tension bars lie the cover above the far face, so the section works at
// endDepth − cover, with the compression bars at the cover.
double BeamEndMomentCapacity(double materialSet, double bw, double endDepth, double hf, double& bf, double& As,
                             double& AsComp, double cover, BeamEndCapRules rules);

}  // namespace engineering
