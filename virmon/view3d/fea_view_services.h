#pragma once
// What the member tool window uses of the finite-element results and of the
// beam and column sheets that draw into it, with the record of the last
// call of each.
// Tests reset the record with `FeaViewCalls = FeaViewCallState{}`.

#include <cstdint>
#include <string>

#include "virmon/fea/fea_legend.h"

namespace common {
class Ogl;
}
namespace gui {
class PictureBox;
}

namespace virmon {

struct FeaViewCallState {
    // The current member of the finite-element drawing, its remembered
    // (component, load case) pair, its redraw switches and last component.
    std::int32_t CurrentMember = 0;
    std::int32_t PairComponent = 0, PairLoadCase = 1;
    bool RedrawSwitches = false;
    std::int32_t LastComponent = 0;
    // What the member views set before the contours are drawn: the storey to
    // draw, the four display switches and the beam switch, the font list of
    // the texts and the view kind (2 a beam, 3 a panel).
    std::int32_t Storey = 0;
    bool DisplaySwitches[4] = {false, false, false, false};
    bool BeamSwitch = false;
    std::int32_t FontBase = 0;
    std::int32_t ViewKind = 0;
    // The smallest and largest diaphragm force per unit length of the
    // displayed component that the last contour drawing met, with their
    // elements; the drawing starts from 10000 and -10000.
    float Gmin = 10000, Gmax = -10000;
    std::int32_t GminElement = 0, GmaxElement = 0;
    std::int32_t Component = 0;  // 0 the resultant, 1 N, 2 V
    std::int32_t DrawingFlag = 0;
    // Record of the calls.
    std::int32_t ContourCalls = 0;
    std::string LastSheet;
    std::int32_t LastRow = 0;
};

extern FeaViewCallState FeaViewCalls;

// Compiles the finite-element scene into display list n + 1 (n advanced):
// elements, members and supports deformed by the shown load case, the
// load-case arrow and the result of the shown component. The viewport's
// context is current.
void DrawFeaStressContours(std::int32_t& n);
// The displacement magnification of the scene for storey s and case c.
float FeaDisplacementScale(int s, int c);
// The floor slab (slab table index) finite-element element `element` belongs
// to; 0 when it is not known.
std::int16_t FeaElementSlab(std::int32_t element);
// The loads sheet of beam `row` (virmon/beam) once the window is up.
void BeamAnalysisResults(std::int32_t row);
void ColumnInteractionDiagram(std::int32_t row);

}  // namespace virmon
