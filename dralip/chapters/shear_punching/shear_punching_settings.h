#pragma once
// The option values the beam shear check chapter reads, loaded once by the
// start-up; tests reset them with `ShearPunchingSettings = ShearPunchingSettingValues{}`
// and load them again with LoadShearPunchingSettings().

namespace dralip::shear_punching {

struct ShearPunchingSettingValues {
    int ShearCapOption = 0;         // 1 caps the capacity shear Ve
    int OrthogonalComboBits = 0;    // 1 beams inclined more than 5 degrees, 128 all beams
    int FreeEndCheckOption = 0;     // 0 leaves out beams with a free end and a missing support
    double BeamCover = 0;           // cm, d = h - cover
    double ConcreteShearShare = 0;  // factor on the concrete term
    double GravityDeadFactor = 0;   // c1 and c2 of the factored gravity combination
    double GravityLiveFactor = 0;
    double OverstrengthD = 0;       // the project's overstrength factor D
    // The shear-wall shear check.
    int WallShearCapOption = 0;     // 1 bounds Ve of the walls
    int WallShearAreaOption = 0;    // 1 polygon walls their stored shear areas, rectangles 5/6 of the area
    int CollapseFlags = 0;          // 1 the collapse-load ratios apply, 2 the capacity floor
    double CollapseRatioX = 0, CollapseRatioY = 0;  // Vu/Ve
    int SixPhiOption = 0;           // 1 limits the end-zone spacing to 0.6 of the end bar (mm)
    double Friction = 0;            // mu of the working joint
    double LongitudinalCover = 0;   // cm, the columns' and walls' longitudinal cover
    double FoundationCover = 0;     // cm, the foundations' longitudinal cover (the footings' d = h - cover)
    double EndZoneMin = 0, EndZoneB = 0, EndZoneD = 0;                  // Lu0 (cm), fB, fD
    double CriticalEndZoneB = 0, CriticalEndZoneD = 0;                  // fBh, fDh
    int DynamicOptionCode = 0;      // 3 takes Bv as H1/H2
    double MinDynamicFactor = 1;    // at least 1
    int StructuralSystemCode = 0;
    int BasementRuleCount = 0;      // above 0 the basement rule is on
    double BasementR = 1.5;         // Rb
    int SecondStage = 0;            // above 0 cases 16 and 17 count
    int ExistingMode = 0, PerformanceRun = 0;
    double DeadFactor = 1.4, LiveFactor = 1.6;                          // gamma g and q
    double ServiceDead = 1, ServiceLive = 1, ServiceSeismic = 1;        // combination 0
    int MeshSteelClass = 0;
    double WallBarSpacing = 0;      // cm, the largest spacing w0 of the bar counts
    double WallTieSpacingFactor = 0;  // the bar counts' spacing is at most the tie diameter times this / 10
    int FiniteElementWalls = 0;     // 1 the walls were analysed as finite elements
    // The column punching check.
    double SlabCover = 0;           // cm, d = h - cover up to h = 40 (above it BeamCover)
    int BeamSupportedPunching = 0;  // 1 the slab beside a real beam gives the thickness and the beams' ends add
    int Ts500Edition = 0;           // not 0 TS500-2000: 3 times the outline edges in a side's length limit
};

extern ShearPunchingSettingValues ShearPunchingSettings;

void LoadShearPunchingSettings();

}  // namespace dralip::shear_punching
