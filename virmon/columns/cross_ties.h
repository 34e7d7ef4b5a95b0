#pragma once
// Cross-ties of a column or wall section: which longitudinal bars a hoop
// corner does not hold get a single-leg tie to the bar on the opposite face,
// how many of them the section's tie requirement and the engineer's choice
// allow, their drawing (a leg, an arc around each bar and a hook), and the
// tie lists (the outer tie, the inner hoops) of a rectangular section they
// are laid out against.
//
// The bars are the column bars in work (ColumnBars), their side codes the
// face codes: 1 and 2 the faces along the longer side, 3 and 4 those along
// the shorter side (a wall: its first end zone), 5 and 6 a wall's second
// end zone, 9 and 10 the axis bars of a wall's end zones, a negative code a
// corner bar that needs no cross-tie, 0 a bar of no face. Lengths are cm in
// the bar and point tables and m inside the layout.
// Tests reset the state with `CrossTies = CrossTieState{}`.

#include <cstdint>
#include <vector>

#include "model/results/records.h"
#include "platform/gui/colors.h"
#include "virmon/columns/inner_ties.h"

namespace gui {
class Picture;
}

namespace virmon {

// Where the ties are drawn: picture point = origin + scale x section point.
struct CrossTieFrame {
    gui::Picture* Surface = nullptr;  // nothing is drawn without one
    double OriginX = 0, OriginY = 0, Scale = 1;
    double EndZoneTieLength = 0;      // E of a wall, cm
};

struct CrossTieState {
    std::int32_t HookSide = 0;          // flips at every cross-tie drawn
    // The engineer's pick in the editor's X and Y tie-bar lists: 0 normal,
    // 1 just picked, 2 while the lists are being set (their clicks wait).
    std::int32_t ChoiceState = 0;
    std::int32_t ChosenX = 0, ChosenY = 0;
    // Set to 0 when the editor opens; 1 once the counts follow the layout.
    std::int32_t LayoutOwnsCounts = 0;
    // Per bar (1-based) after the last layout.
    std::vector<std::int32_t> Hold;     // 1 still needs a cross-tie
    std::vector<double> CornerDistance; // m, to the nearest tie corner
    std::vector<double> Before, After;  // m, the gaps of the bars a pass worked on
};

extern CrossTieState CrossTies;

struct CrossTieMark {
    std::int32_t From = 0, To = 0;      // bars; 0 for the wall end-bar ties
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Diameter = 0;                // mm; negative for the light style
};

struct CrossTieLayout {
    std::vector<CrossTieMark> Ties;     // in drawing order
    std::int32_t Count1 = 0, Count2 = 0;   // drawn in the first pass, in the later ones
    std::int32_t Target1 = 0, Target2 = 0;
    std::int32_t NeededFirst = 0, NeededSecond = 0;  // x_b, x_h
    bool Stopped = false;               // existing bars shown and the record has none
};

// Lays out and draws the cross-ties of column `column` (the current member)
// on `frame` and returns them. `rebar` is the reinforcement record in work
// and `second` the second record buffer; `member` its ".COL" record.
// The layout stores the counts it gives into `rebar` and `second` (the tie
// spacings the requirement fills in stay in `rebar`). target 0 (a result
// sheet) does so only for a record that holds no cross-ties, then marks the
// counts as the layout's and writes `rebar` to ".SMX" at the member in work
// (MainState.CurrentMemberNumber); 1 (the column editor's section picture)
// and 2 (nothing drawn, the hook sides left as they are) always. The
// editor's tie-bar lists are read when the editor's tool window is loaded.
CrossTieLayout LayoutColumnCrossTies(std::int32_t target, std::int32_t column, SectionDrawingLists& lists,
                                     const CrossTieFrame& frame, model::VerticalRebarRecord& rebar,
                                     model::VerticalRebarRecord& second, const model::VerticalMemberRecord& member);

// One cross-tie between the bar centres (x1, y1) and (x2, y2), cm; a
// negative diameter draws it light and thin. Successive ties hook on
// alternating sides.
void DrawCrossTie(double x1, double y1, double x2, double y2, double diameter, const CrossTieFrame& frame);

// The bend radius (cm) of a cross-tie drawn `width` pixels wide at `scale`.
double CrossTieBendRadius(double diameter, int width, double scale);
// Its line width in pixels at `scale`.
int CrossTieWidth(double diameter, double scale);

// The tie lists of the rectangular section in work: the outer tie (points
// 1..4, the work polygon 1.5 cm inside the cover) and the inner hoops or
// diamond tie of `rebar`.
SectionDrawingLists RectangularTieLists(std::int32_t position, std::int32_t column, const model::VerticalMemberRecord& member,
                                        const model::VerticalRebarRecord& rebar);

// Draws the inner hoops (tie groups 1 and up) and the diamond's extra
// lines of `lists`: a rim `width` pixels wide in `rim`, and a core in `core`
// when that leaves one.
void DrawInnerTies(const SectionDrawingLists& lists, const CrossTieFrame& frame, int width, gui::Color rim, gui::Color core);

// The inner ties (in `rim` and `core`, as the outer tie) and the cross-ties
// of rectangular column `column` whose section (work polygon, ColumnBars)
// has just been drawn on `frame` from `rebar`; its ".COL" record is the one
// in work. Targets as CrossTiesOverTies.
CrossTieLayout DrawColumnTies(std::int32_t target, std::int32_t column, const CrossTieFrame& frame,
                              const model::VerticalRebarRecord& rebar, gui::Color rim, gui::Color core);

// The cross-ties of rectangular column `column` over the ties of `lists`
// (section cm, drawn already by the caller), as DrawColumnTies lays them
// out after its inner ties. Target 0 lays out the reinforcement record in
// work (WorkBuffers.Rebar[0], taken from `rebar`) itself; 1 and 2 a copy of
// `rebar`, whose kept counts go to the record in work.
CrossTieLayout CrossTiesOverTies(std::int32_t target, std::int32_t column, SectionDrawingLists& lists,
                                 const CrossTieFrame& frame, const model::VerticalRebarRecord& rebar);

}  // namespace virmon
