#pragma once
// The figures of the beam window's picture and the checks of each redraw:
// the picture quantities, the continuing counts over the supports, the bar
// box texts, the area checks of the nine sections with their labels, the
// stirrup and web areas, and the notes and moment capacities printed at
// the bottom of the window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/colors.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

// Picture quantities of a window W x H pixels.
struct BeamToolPicture {
    double W = 0, H = 0;
    double xL = 0, xR = 0, S = 0, q = 0, c = 0;
    double LeftReach = 0, RightReach = 0, AddReach = 0;
};
BeamToolPicture BeamToolPictureOf(double W, double H, const BeamToolState& s);

// Width ratios and the counts of the support top bars and of the montage
// that continue into each neighbour (BeamToolSide::ContinuingCount ...).
void SetContinuingCounts(BeamToolState& s, const BeamToolOptions& o);

// Text of a bar box ("2Ø12", "2Ø8/20/10", "--------").
std::string BeamToolBoxText(const BeamToolState& s, int box);
// Area text beside a box ("2.26 cm²"), empty when the box has none.
std::string BeamToolBoxAreaText(const std::string& boxText, int box);

// One of the nine section labels UL, UR, AL, AR, KUL, KAL, KUR, KAR, AC.
struct SectionLabel {
    bool Checked = false;   // the section was checked on this redraw
    bool Short = false;
    double Provided = 0, Required = 0;
    std::string Text;
    gui::Color Colour = 0;
};
struct BeamToolCheck {
    std::array<SectionLabel, 9> Labels;
    bool MontageShort = false;
};
inline constexpr const char* SectionLabelNames[9] = {"UL", "UR", "AL", "AR", "KUL", "KAL", "KUR", "KAR", "AC"};

// The label text and colour of a section: provided against required area,
// with the steel ratio over the section area (none when that area is 0).
SectionLabel SectionLabelOf(double provided, double required, double sectionArea, bool withRatio);

// Montage check, section checks, stirrup and web areas: fills the slots of
// BeamToolAreas and SectionShortfall.
BeamToolCheck CheckBeamToolSections(BeamToolState& s, const BeamToolOptions& o);

// Stirrups over a beam of length L (m) with a confinement zone z (cm), mid
// spacing s and confinement spacing s2 (cm).
double StirrupCountOf(double L, double z, double s, double s2);

// A text printed on the window (top left at X, Y).
struct ToolText {
    double X = 0, Y = 0;
    std::string Text;
    gui::Color Colour = 0;
    bool FixedFont = false;
};
// A dimension line across a support whose bars are limited in diameter.
struct AnchorageMark {
    double X1 = 0, X2 = 0, Y = 0;
    float Diameter = 0;
};
struct BeamToolNotes {
    std::vector<ToolText> Texts;
    std::vector<AnchorageMark> Marks;
};
// The notes, widths and moment capacities of the window (Hs its height).
BeamToolNotes BeamToolNotesOf(const BeamToolState& s, const BeamToolOptions& o, const BeamToolPicture& p, double Hs);

}  // namespace virmon
