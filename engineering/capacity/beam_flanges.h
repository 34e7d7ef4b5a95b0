#pragma once
// Flanged beam sections: the slab flanges beside a beam, the gross moment of
// inertia of the T- or L-section they make with the web, and the torsion
// constant of a rectangle. No drawing and no file reads: both programs' capacity
// and performance checks call these, the viewer's beam sheets too.

#include <cstdint>

namespace engineering {

// The flanges of one beam section, cm.
struct BeamFlanges {
    double Overhang1 = 0, Thickness1 = 0, Overhang2 = 0, Thickness2 = 0;
    double SlabLevel1 = 0, SlabLevel2 = 0;  // slab top against the beam's storey
};

// What a side slab as thick as the beam (a hidden beam) leaves: the viewer's
// sheets keep its thickness with no overhang and no level; the printed
// capacity and performance chapters count nothing of it.
enum class HiddenBeamSlab { KeepsThickness, CountsNothing };

// What the chapters that take a beam's flanges ask differently.
struct FlangeRules {
    HiddenBeamSlab Hidden = HiddenBeamSlab::KeepsThickness;
    // A slab of shape code 1 to 4 falls across itself, with a level offset
    // for each of two opposite sides. The viewer's sheets give the flange the
    // offset of the side the beam lies on; the printed flange data take the
    // slab's own offset on the edge the code names (B1, B2, A1, A2 for 1 to
    // 4) and none on the others.
    bool OffsetOnNamedEdgeOnly = false;
    // Under ACI 318 the overhang is the web's height below the slab, at most
    // the web's and 4 t.
    bool AciOverhang = true;
};
inline constexpr FlangeRules ViewerFlangeRules{};
// The printed capacity and performance chapters.
inline constexpr FlangeRules PrintedCapacityFlangeRules{HiddenBeamSlab::CountsNothing, false, true};
// The printed flange data of the deflection and crack control chapter.
inline constexpr FlangeRules PrintedFlangeDataRules{HiddenBeamSlab::CountsNothing, true, false};

// The effective flanges of beam `beam` over `span` (m) from its two side
// slabs (0 none). `axisFamily` is the beam's axis id / 1000 (1 or 2; another
// value measures no slab width, so no span-based overhang is taken on that
// side: the overhang stays 0 unless the ribbed or ACI rule sets it).
// `endCondition` is the beam line's end-condition code 0..5.
BeamFlanges BeamEffectiveFlanges(std::int32_t beam, std::int32_t axisFamily, double span, std::int32_t slab1,
                                 std::int32_t slab2, std::int32_t endCondition,
                                 const FlangeRules& rules = ViewerFlangeRules);

// Torsion constant of a rectangle x by y (cm⁴); 0 when a side is not above 0.
double TorsionConstant(double x, double y);

// Which beam-table entries count their web alone: the viewer's sections
// every wall-panel entry (flag not 0), the printed chapters the entries whose
// panel flag is exactly 1.
struct TSectionRules {
    bool WebAloneOnlyAtFlagOne = false;
};
inline constexpr TSectionRules ViewerTSectionRules{false};
inline constexpr TSectionRules PrintedTSectionRules{true};

struct TSection {
    double Inertia = 0;   // m⁴
    double Centroid = 0;  // cm, on the level scale of T
};

// The gross section of beam `beam`: depth D (cm), top at level T, the
// flanges f. A flange rising above the web top is lowered to it; then one
// whose bottom lies below the web's bottom hangs directly below the web
// (its top at T − D); f comes back with the levels so clamped and, for an
// entry counting its web alone, no overhangs. Ix about the centroid, 1e-8
// m⁴ per cm⁴; a section of no area gives 0 with the web's mid level.
TSection TSectionOf(std::int32_t beam, double D, double T, BeamFlanges& f, const TSectionRules& rules);

// Gross moment of inertia (m⁴) of the section under the viewer's rules.
double BeamGrossInertia(std::int32_t beam, double D, double T, BeamFlanges& f);

// The gross section as the member static results window shows it (cm², cm⁴).
struct WindowSectionProperties {
    double Ac = 0, Ix = 0, Ib = 0;
};

// The section of beam `beam` (depth D, top level T, cm) with the flanges f,
// for the member static results window: the flange levels clamped to the
// web; no overhangs for a wall panel entry or with bit 1 of
// `rectangularOption`; the flanges' own inertia but not their parallel-axis
// terms unless `feaFloorSwitch` is above 0, when bit 2 of
// `rectangularOption` drops the flanges instead; each flange in the torsion
// constant as a rectangle of the web width plus its overhang. f comes back
// as the section stands after these rules.
WindowSectionProperties MemberWindowSection(std::int32_t beam, double D, double T, BeamFlanges& f,
                                            std::int32_t rectangularOption, double feaFloorSwitch);

}  // namespace engineering
