#pragma once
// The pushover chapter of one direction: the capacity-spectrum figure (the
// elastic demand spectrum and the capacity curve in Sa-Sd form with its
// bilinear idealisation, the elastic and inelastic demand and the
// performance point), its values and performance level, then the base-shear
// figure and the iteration table. Graphic outputs only.

#include "engineering/seismic/capacity_spectrum.h"

namespace dralip::seismic {

// Project values of the pushover chapters that the printing program's model
// does not hold yet; each keeps the value a project without it has.
struct PushoverChapterInputs {
    int PerformanceMethod = 0;     // 3: the plastic-hinge rotation method
    int PerformanceLevelCode = 0;  // 1..4 with that method
    int NonlinearAnalysisFlag = 0;
    int AnalysisType = 0;          // 3: incremental modal analysis
};

extern PushoverChapterInputs PushoverInputs;

// The step of a direction at which the building reached its performance
// point: the last step the history marks 2; at ground-motion level 3 a
// direction without one whose last of more than two steps has a displacement
// above a positive column-10 value takes its last step; 0 none.
int PushoverPerformanceStep(int direction);

// The elastic demand of the capacity-spectrum figure: the project's design
// spectrum with the importance factor the spectrum takes.
engineering::DemandSpectrum PushoverDemand();

// direction 1 X, any other Y. Sets FigureOriginX/Y.
void PrintPushover(int direction);

extern double FigureOriginX, FigureOriginY;

}  // namespace dralip::seismic
