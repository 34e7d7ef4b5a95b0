#pragma once
// The slab pass of the design run: options, the slab in work, the support
// cases and support minimums, and the bar and mesh choices of solid slabs.
// Tests reset the state with `SlabDesign = SlabDesignState{}`.

#include <cstdint>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// Slab options; named settings with their defaults until their places in
// the options file are known.
struct SlabDesignOptions {
    std::int32_t SlabConcreteClass = 0;  // 0: the project's beam and column classes
    std::int32_t SlabSteelClass = 0;
    std::int32_t PanelConcreteClass = 0;
    std::int32_t PanelSteelClass = 0;
    std::int32_t MeshInUse = 0;
    std::int32_t MeshSteelClass = 4;
    std::int32_t DesignStartNumber = 100;
    double SpanReachLimit = 1000;      // cm
    std::int32_t SupportMinOptions = 0;
    double SupportMinRatio = 0.002;
    double MaxSpacingFactor = 1.5;
    double MaxSlabBarSpacing = 20;     // cm
    double MinMainDiameter = 8;        // mm
    double MinBentDiameter = 8;
    double EdgeCaseDiameter = 10;
    double SpecialEdgeDiameter = 10;
    double MinBarSpacing = 7;          // cm
    double MinBentSpan = 1;            // m
    std::int32_t SlabBarOptions = 0;
    double MinExtraDiameter = 8;
    double MinStripExtraDiameter = 8;  // mushroom-slab strip top and support bars
    double MaxExtraSpacing = 25;       // cm
    double OneWaySupportRatio = 0.6;
    double TwoWaySupportRatio = 0;
    double WallSupportFactor = 0;
    double WallSupportSwitch = 0;
    double WebBarDepthLimit = 60;      // cm
    double WebBarSpacing = 30;
    double WebBarDiameter = 10;
    // Ribbed slabs.
    double MinRibBarDiameter = 10;     // mm
    double MinRibSecondDiameter = 10;
    double MinRibMontageDiameter = 8;  // also the least stirrup
    double RibMontageOption = 0;
    double MinRibExtraDiameter = 10;
    std::int32_t FlangeBarGroup = 1;
    double MinFlangeDiameter = 6;
    double RibStirrupMaxSpacing = 20;  // cm
    double ConcreteUnitWeight = 2.5;   // t/m³
    double LightConcreteUnitWeight = 0;    // t/m³, the lightweight concrete filler of precast panels
};

// The slab in work and its neighbour.
struct SlabWork {
    std::int32_t Slab = 0;
    model::SlabResultRecord Result;
    model::SlabDesignRecord Design;
    std::int32_t ConcreteClass = 0, SteelClass = 0;
    std::int32_t SpecialEdgeFlag = 0;
    std::int32_t CatalogueMark = 0;
    std::int32_t EdgeCase = 0;
};

struct SlabDesignState {
    SlabDesignOptions Options;
    SlabWork Work;
    // 1 when a section of the slab is insufficient (slab table index).
    rt::Table<std::uint8_t, 0, 15001> InsufficientMark;
    // The pass keeps the records it reads again (off: every read from the
    // files; tests compare the two).
    bool KeepRecords = true;
};

extern SlabDesignState SlabDesign;

// Slab table values the pass reads.
struct SlabTableValues {
    std::int32_t SlabNumber = 0;
    double Thickness = 0;               // cm
    std::int32_t MaterialFlag = 0;
    std::int32_t SpanMode = 0;          // 0 two-way, 1 one-way X, 2 one-way Y, 3.. shells
    std::int32_t SlabKind = 0;          // 2 catalogue, 4 not designed
    std::int32_t CatalogueCode = 0;
    std::int32_t LevelOffsetA = 0, LevelOffsetB = 0;
    std::int32_t RibWidth = 0, RibSpacing = 0;
    std::int32_t EdgeAxis[4] = {0, 0, 0, 0};  // X1, X2, Y1, Y2
    std::int32_t TypeCode = 0;          // type x 100 + top-slab thickness
};

SlabTableValues SlabValues(std::int32_t slab);
// Result record `slab` as the slab pass has it: kept while `DesignSlabs`
// runs, else read from its file.
void ReadSlabResult(std::int32_t slab, model::SlabResultRecord& r);

// Edge case of the slab: 1 or 3 by its kind, else 0.
std::int32_t SlabEdgeCase(std::int32_t slab);
// Floor group of the slab (0 in no group); slabs of a group take no meshes.
std::int32_t SlabFloorGroup(std::int32_t slab);
// Support cases 0..6 of the two directions of the slab in work.
void SlabSupportCases(std::int32_t slab, std::int32_t& caseX, std::int32_t& caseY);
// Raise the supports of a direction (1 X, 2 Y) to the one-way minimum by case.
void RaiseSupportSteelByCase(std::int32_t slab, std::int32_t supportCase, std::int32_t direction);
// The same with the two-way ratio, whatever the case.
void RaiseSupportSteel(std::int32_t slab, std::int32_t direction);
// Least support area (cm²/m) of the slab steel.
double SupportMinimumArea();

// The largest main bar spacing of a slab `thickness` (cm) thick: the
// options' thickness factor times the thickness, at most the largest slab
// bar spacing; the main-bar choice caps the pitch of its bars with it.
double LargestMainSpacing(double thickness);
// Main bars for the area A of a solid direction: straight d1, bent d2
// (0 none), spacing s of each set.
void ChooseMainBars(double A, std::int32_t flag, std::int32_t direction, std::int32_t optionBits, double clearSpan,
                    double smax, std::int32_t edgeCase, double& d1, double& d2, double& s);
// Top bars for the area v: diameter and spacing, (0, 0) for none.
void ChooseTopBars(double v, double& d, double& s);
// Support extra bars for the area v; a strip length above 0 lets strip
// meshes serve. Diameter or bar code, and spacing.
void ChooseExtraBars(double v, double stripLength, double& code, double& s);
// Distribution bars of the secondary direction of a one-way slab.
void ChooseDistributionBars(double Amain, double& d, double& s, double smax);

// Bars of a rib for the area A (cm² per rib): c1 bars of d1 and c2 of d2;
// typeCode and the clear span (m) and thickness (cm) as the pass has them.
void ChooseRibBars(double A, std::int32_t typeCode, double clearSpan, double thickness, double& d1, std::int32_t& c1,
                   double& d2, std::int32_t& c2);
// The montage bar of a rib: diameter and count (1 or 2).
void ChooseRibMontage(std::int32_t typeCode, double& d, std::int32_t& count);
// Rib stirrups for a requirement (cm² per metre of rib) and the largest spacing.
void ChooseRibStirrups(double requirement, double largestSpacing, double& d, double& s);
// Support extras of a rib for the area v per rib: diameter and count.
void ChooseRibExtras(double v, double& d, std::int32_t& n);
// Distribution bars of the top slab of a ribbed slab for the requirement (cm²/m).
void ChooseFlangeBars(double requirement, std::int32_t spanMode, double& code, double& s);
// The classes of the slab in work (SlabDesign.Work, its result record read)
// made current, the mesh steel factor and the special edge flag.
void SlabMaterials(const SlabTableValues& v);
// Buckling of the top chord of a precast panel under the construction load
// (system codes above 4): may raise the top bar of the main direction and
// take one main bar less per rib, in SlabDesign.Work.Design.
void PrecastTopChordCheck(const SlabTableValues& v);
// 1 when the slab is designed with ribs.
std::int32_t IsRibbedSlab(std::int32_t slab);
// The same from the slab's table values as SlabValues gives them.
std::int32_t IsRibbedSlab(const SlabTableValues& v);

// One slab designed again as the run designs it: its sections, then its
// support extras with its neighbours' bars; written to ".DMX".
void RedesignSlab(std::int32_t slab);
// The slab pass: both passes over the slab table.
void DesignSlabs();

}  // namespace virmon
