#pragma once
// The beam run of the design: options, the flexural pass over every beam
// line, and the bar choice of a beam face.
// Tests reset the state with `BeamDesign = BeamDesignState{}`.

#include <cstdint>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// Beam options, loaded at start-up and after every options read by
// LoadBeamDesignValues from the options file, the code table and the named
// settings; the values below hold only until then.
struct BeamDesignOptions {
    double BeamMinSteelFactor = 0.8;
    double SupportBottomSteelRatio = 0.3;
    double BottomRatioReductionValue = 1;
    double ContinuousTopFraction = 0.25;
    double MinMainBarDiameter = 12;     // mm
    double MinSecondBarDiameter = 12;
    double MinStepDownDiameter = 12;
    double ExtensionDivisor = 5;
    double ExtensionDepthDivisor = 1;
    double ExtensionMinimum = 50;       // cm
    double MidLengthDivisor = 3;
    std::int32_t SingleGroupOption = 0;
    std::int32_t OddCountSplit = 0;
    std::int32_t SupportBarOption = 0;
    double MinClearSpacing = 2.5;       // cm
    double WidthPerBar = 15;            // cm
    double CrackWidthLimit = 0;         // mm; 0 no crack-width check
    // Stirrups.
    double StirrupZoneMode = 0;
    double MinStirrupDiameter = 8;      // mm
    double MaxStirrupSpacing = 20;      // cm
    double ZoneSpacingLimit = 10;
    double ZoneSpacingCap = 15;
    double ZoneDepthDivisor = 4;
    double ZoneBarFactor = 8;
    double ZoneDepthFactor = 2;
    double ZoneMinLength = 50;          // cm
    double StirrupSpacingThresholds[3] = {0, 0, 0};  // 8 mm or less, 10 mm, 12 mm
    double DoubleStirrupAllowed[3] = {1, 1, 1};
    // Shear step.
    double DeadLoadFactor = 1.4;
    double LiveLoadFactor = 1.6;
    double ShearSectionShift = 0;
    double ConcreteShearFactor = 0.8;
    std::int32_t StirrupOptions = 0;
    double WebBarDepthLimit = 60;       // cm
    double WebBarSpacing = 30;
    double MinWebBarDiameter = 12;
    double MinTopBarDiameter = 12;
    double MaxBarSpacing = 30;          // cm
    double FirstCombinationDeadFactor = 1.4;
    double FirstCombinationLiveFactor = 1.6;
    std::int32_t SeismicDetailingOption = 1;
    // Capacity shear.
    double CapacityShearBoundOption = 0;
    std::int32_t OrthogonalCombinationFlags = 0;
    double SeismicShearFactor = 1.5;
    std::int32_t CantileverOption = 0;
    double ShareLengthLimit = 1200;        // cm: bar runs from this length share only by option
    // Montage bars of beam lines: the share of the uncovered support top
    // steel they carry (0..1), their least diameter, spacing and the cover.
    double MontageShare = 0;
    double MinMontageDiameter = 12;     // mm
    double MontageBarSpacing = 30;      // cm
    double BeamCover = 3;               // cm
};

struct BeamDesignState {
    BeamDesignOptions Options;
    std::int32_t CurrentBeam = 0;
    std::int32_t RepeatCycle = 0;
    double CrackTensionArea = 0;
    // The beam in work: its end fixity and its top and bottom bar diameters.
    std::int32_t EndFixity = 0;
    double TopBarDiameter = 0, BottomBarDiameter = 0;
    // Written per beam: the line it belongs to and its design span (m).
    rt::Table<std::int16_t, 0, 30001> ChainFirst;
    rt::Table<std::int16_t, 0, 30001> ChainLast;
    rt::Table<float, 0, 30001> DesignSpan;
    // Section state after the arrangement: the section flags word, value 8
    // when a section is insufficient.
    rt::Table<std::int16_t, 0, 30001> SectionState;
    // The montage and bar arrangement passes take the records they read
    // again from those in hand, and the largest anchored bar of a support
    // once (off: every read from the files; tests compare the two).
    bool KeepRecords = true;
};

extern BeamDesignState BeamDesign;

// BeamDesign's work values that one beam's stirrup and face bar choices
// leave: written to BeamDesign, or on a thread that designs beams ahead of
// the beam run's walk (set there for the time of its work) kept here for
// the walk to write at the beam's turn.
struct BeamWorkLeft {
    bool Stirrups = false;  // EndFixity, TopBarDiameter, BottomBarDiameter
    std::int32_t EndFixity = 0;
    double TopBarDiameter = 0, BottomBarDiameter = 0;
    bool Crack = false;     // CrackTensionArea
    double CrackTensionArea = 0;
};
inline thread_local BeamWorkLeft* BeamWorkOfThread = nullptr;

// Two bar groups for the required area As of a beam face: U bars of d1 and
// q bars of d2 (q = 0 one group). A negative As is set to 0.
void ChooseBeamFaceBars(std::int32_t beam, double& As, double Msup, double Mspan, std::int32_t& U, std::int32_t& q,
                        double& d1, double& d2, double L, std::int32_t fixity, std::int32_t kind);

// Stirrups of a beam from the stirrup demands of its two shear regions:
// diameter d, middle spacing u, zone spacings w (start) and v (end), sets.
void DesignBeamStirrups(std::int32_t beam, double A1, double A2, double nb, double db, double x1, double x2, double& d,
                        double& u, double& w, double& v, std::int32_t& sets, std::int32_t kind, double a);

// The stirrups of a beam whose reinforcement record `rec` holds its bars:
// stores the stirrup areas A1, A2 of the two shear regions (lengths x1, x2
// cm) and chooses the stirrups with the record's bars (DesignBeamStirrups):
// diameter d, middle spacing u and the larger zone spacing `zone`.
void DesignRecordStirrups(std::int32_t beam, model::BeamRebarRecord& rec, double A1, double A2, double x1, double x2,
                          std::int32_t fixity, double a, double& d, double& u, double& zone, std::int32_t& sets);

// The share ks of the support top steel that the support bottom carries
// at least (0 without an earthquake under the older codes).
double SupportBottomRatio();

// Side-face (web) bars of a beam b cm wide, hmax cm deep at its deepest,
// cover c cm, with the span's tension steel spanAs and a required web area
// Ar (0: only the least web area, and no bars below the web-bar depth):
// count (pairs × 2) and diameter (mm).
void ChooseBeamWebBars(double b, double hmax, double c, double spanAs, double Ar, double& webCount, double& webD);

// The bar arrangement pass over every beam: the support extras, shared
// with the flush neighbour beyond each support, short beams' equal extras
// merged into the continuous bars, deep-beam web bars and the section state.
void ArrangeBeamBars();

// The beam run: the flexural pass over every beam, then the passes of the
// beam details, line bars and shear report.
void DesignBeams();

}  // namespace virmon
