#pragma once
// The plan detail of a shear-wall panel: the wall cut horizontally with its
// end columns, end-zone bars, web bars, hoops, bar texts and the colour
// legend of the bar diameters, on the panel design sheet (mode 0), on the
// section picture of the wall reinforcement editor (mode 1) or, smaller and
// without clearing, on a check sheet (mode 2).

#include <cstdint>
#include <vector>

namespace virmon {

// The last detail's origin and scale (pixels per cm), and the picture x of
// the end columns' reference points that a check sheet reads.
struct PanelDetailState {
    double X0 = 0, Y0 = 0, Scale = 1;
    double StartReferenceX = 0, EndReferenceX = 0;
    std::int32_t Draws = 0;
};
extern PanelDetailState PanelDetail;

// The picture x of the web bars of a straight wall between the web's two
// ends: `count` bars, an inset of `cover` pixels at each end when the panel
// has end zones; with panBasOps 0 and more than two gaps an end with a
// column has no inset and an end without one keeps the cover and gives up a gap.
std::vector<double> WebBarPositions(double webStart, double webEnd, int count, bool zone, double cover,
                                    bool startColumn, bool endColumn, int panBasOps);

// The colour-order slot of the web bars of `diameter` mm: half the
// diameter less 4, rounded to the nearest whole number; 0 outside 1 to 20.
int WebBarColourSlot(double diameter);

// Draws the detail of beam-table panel `panel` with `webCount` bars in one
// face of the web of `webDiameter` mm and `edgeCount` bars in one end zone
// (both faces) of `edgeDiameter` mm; a wood panel gets its two counts set
// to 0. Panel 0 hides the second result picture and draws nothing.
void DrawPanelReinforcement(std::int32_t panel, std::int32_t mode, double& webCount, double webDiameter,
                            double& edgeCount, double edgeDiameter);

}  // namespace virmon
