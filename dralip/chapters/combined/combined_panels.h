#pragma once
// The combined chapter of the shear-wall panels: per panel a title, a block
// of lines (heading, load-case table, design lines, soil-thrust column) and
// beside it a scaled elevation of the panel with its end zones, nodes and
// openings, then a separator.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/results/records.h"

namespace dralip::combined {

// The chapter index entry of the combined panel chapter.
inline constexpr int CompactPanelsChapter = 40;

// A wall opening of a panel: offset from the first axis, width, sill height
// and height (cm).
struct PanelOpening {
    int Offset = 0, Width = 0, Sill = 0, Height = 0;
};

// The wall openings of every panel beam, from one pass over the opening
// table (the pass ends at the first entry without a host).
class PanelOpeningIndex {
public:
    PanelOpeningIndex();
    const std::vector<PanelOpening>& Of(std::int32_t beam) const;

private:
    std::unordered_map<std::int32_t, std::vector<PanelOpening>> byBeam_;
    std::vector<PanelOpening> none_;
};

// The working values and the text block of one panel.
struct PanelBlock {
    model::VerticalMemberRecord Member;
    model::VerticalRebarRecord Rebar;
    model::BeamRecord Beam;
    model::BeamRebarRecord BeamBars;
    std::int32_t BeamNumber = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Length = 0, Height = 0, Bx = 0, By = 0, Area = 0;
    int MaterialIndex = 0;
    std::string MaterialText, ConcreteClassText, SteelClassText, UnitText, CqaText;
    double Cqa = 1, ClassStrength = 0;
    int Insufficient = 0;
    int MeshType = 0;
    int DesignHeader = 0;     // line of the design header
    std::vector<std::string> Lines{""};  // from 1
    std::vector<int> Bold{0};
    std::vector<PanelOpening> Openings;
};

// Reads the panel of ".SWL" record `record` and builds its block; false when
// the panel's beam lies outside the beam table.
bool BuildPanelBlock(std::int32_t record, const PanelOpeningIndex& openings, PanelBlock& block);

// Draws the panel's elevation with its top at y0 (page mm).
void DrawPanelPicture(const PanelBlock& block, double y0);

// The chapter: every panel of the ticked storeys in print order.
void PrintCombinedPanelResults();

}  // namespace dralip::combined
