#pragma once
// Longitudinal bars of a rectangular column or wall for two required steel
// areas: the end bars of the two short faces (a column's corner bars, a
// wall's end-zone bars), the intermediate web bars of the two long faces and
// the bar text " 4ø16+ 2ø14 (web) ". Sides and spacings in cm, areas in cm²,
// diameters in mm; a bar of d mm has d² / 127.3 cm².

#include <array>
#include <cstdint>
#include <string>

namespace engineering {

struct BarLayoutOptions {
    double Cover = 3;
    double ColumnMinSteelRatio = 0.01;
    double ColumnMinTensionRatio = 0.0025;
    double ColumnMinBarDiameter = 14;
    double ColumnMinTieDiameter = 8;
    double TieLegSpacingFactor = 25;
    double WallAspectLimit = 7;
    double ColumnMinRatioHalving = 0;
    double WallMinWebRatio = 0.0025;
    double WallEndZoneMinLength = 20;
    double WallEndZoneFactorB = 2;
    double WallEndZoneFactorD = 0.1;
    double WallEndZoneCriticalFactorB = 2;
    double WallEndZoneCriticalFactorD = 0.2;
    double MinEndZoneBarDiameter = 14;
    double MinWebBarDiameter = 10;
    double MinBarClearDistance = 2.5;
    double WallMaxWebSpacing = 25;
    double WallEndBarPairOption = 0;
    double IntermediateBarSideLimit = 0;
    double ConcreteTensionRuleOption = 0;
    double AxialLimitOption = 0;
    double OwnMaterialMinSteelRatio = 0;
    double ExistingDetailingOption = 0;
    double ExistingRebarMode = 0;
    double ExistingClassFactor = 0;
    std::int32_t SeismicCodeIndex = 0;
    double RetrofitPanelEndZoneOption = 0;
    double WallEndTieOption = 0;
};

// What the member in work gives the layout.
struct BarLayoutMember {
    std::array<double, 14> Diameter{};  // column bar group, rows 1..Count
    std::int32_t Count = 0;
    std::int32_t From8 = 1;             // row of the first bar of at least 8 mm
    std::int32_t ConcreteClass = 0;
    std::int32_t SteelClass = 0;
    double RequiredSectionArea = 0;     // cm²
    double SeismicTensionFlag = 0;
    double MinAxialForceX = 0, MinAxialForceY = 0;  // t
    double ConcreteStrength = 0;        // kg/cm²
    double TensionMaterialFactor = 1;
    double SteelDesignStrength = 0;     // kg/cm²
    std::int32_t WallFlag = 0;
    bool OwnMaterial = false;
    double TieAreaDemand = 0;
    double TieDiameter = 0;             // mm
    bool WithinCriticalHeight = false;  // only for a member with its own critical-height record
};

struct BarLayout {
    std::string Text;
    double b = 0, h = 0;            // after the exchange
    std::int32_t n1 = 0, k1 = 0;    // end bars per face and their row
    std::int32_t n2 = 0, k2 = 0;    // web bars per face and their row
    double dL = 0;                  // smallest diameter used
    std::int32_t Uniform = 0;
};

// wallSwitch 1 wall, -1 column, other values by the ratio of the sides;
// uniform 1: column web bars take the corner diameter; mode 1 column, 2 panel
// between columns, 3 panel with end zones. maxSpacing in mm (0: 30 cm).
BarLayout LayOutSectionBars(double b, double h, double A1, double A2, double maxSpacing, std::int32_t wallSwitch,
                            std::int32_t uniform, std::int32_t mode, const BarLayoutMember& m,
                            const BarLayoutOptions& o);

}  // namespace engineering
