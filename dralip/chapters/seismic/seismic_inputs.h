#pragma once
// Project values the seismic chapters read that the printing program's
// model does not hold yet; each keeps the value a project without it has.

#include <vector>

namespace dralip::seismic {

struct SeismicChapterInputs {
    // 2 when storey rows carry differing seismic factors (the mode-shape
    // graphs then trim the upper storeys of a mode); 0 the building's
    // factors apply to every storey.
    int PerStoreyFactorsOption = 0;
    // The structural-system classification of the member preparation (0..3);
    // 2 prints no buckling chapter.
    int StructuralSystemKind = 0;
    // Bit 0: the columns' live-load reduction of their records applies.
    int LiveLoadReductionSwitch = 0;
    // The storey holding the most isolator columns, and their number.
    int IsolationStorey = 0;
    int IsolatorColumnCount = 0;
    // The structure system class (1..12 A11..A33, 13 masonry, 14 A16, 20
    // retrofit members), the reinforced-masonry flag and the wall direction
    // bits (1, 2) of the member preparation.
    int StructureSystemClass = 0;
    int ReinforcedMasonryFlag = 0;
    int WallDirectionFlags = 0;
    // The time-history analysis values of the options: time step (s),
    // Newmark γ and β, Hilber-Hughes-Taylor α.
    double TimeHistoryStep = 0.01;
    double NewmarkGamma = 0.5, NewmarkBeta = 0.25, HhtAlpha = -0.1;
    // The basement period check: its four periods (Tx all, Tx top, Ty all,
    // Ty top) and its flags (bit 0 X passed, bit 1 Y passed), as the start-up
    // takes them from the finite-element seismic results (the header values
    // and flag word of ".WrkRep"); the chapter works them out again when the
    // project has a basement analysis.
    float BasementPeriodCheck[4] = {0, 0, 0, 0};
    int BasementCheckFlags = 0;
    // The seismic joint factor of the options (a value below 0.2 is 0.5).
    float JointGapFactor = 0.5f;
    // Per project storey 0..99, the seismic displacement (m) in X and Y of
    // the finite-element results; empty (all 0) without them.
    std::vector<float> StoreySeismicDisplacementX, StoreySeismicDisplacementY;
    // The long-period corner TL of the 2018 spectrum (s) and the viscous
    // damping ratio of the EUROCODE spectrum (0 takes 0.05, kept).
    double TransitionPeriodTL = 6;
    double SpectrumDampingRatio = 0;
    // The periods of the 3D finite-element modes from index 1 (empty
    // without them).
    std::vector<double> FeaModePeriods;
};

extern SeismicChapterInputs ChapterInputs;

}  // namespace dralip::seismic
