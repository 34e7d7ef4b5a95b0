#pragma once
// The project's options file: 36 lines of comma-separated values that steer
// every design rule (codes, units, material factors and strengths, bar
// diameters, colours and about three hundred numeric settings). Option L.k
// is the k-th value of line L, kept in Options.Value[L][k] with the
// precision of its type (32-bit real, 32-bit integer, 64-bit real, byte);
// the text lines 1, 18 and 19 are kept apart.
//
// ReadOptions reads the options file (the project's "<base>.OPS", else
// "ZOVCARD.OPS" in the program folder), applies the corrections and sets
// the unit texts and factors; then it reads the code table, the current
// project file, the unit prices and the letter table (code_table.h).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace model {

struct OptionsState {
    // Option L.k (lines 1..36, values 1..15).
    rt::Table<rt::Table<double, 1, 15>, 1, 36> Value;
    std::string OptionsVersion;  // line 1, "Ver14.02" in current files
    std::string DxfTextStyle;    // line 18
    std::string DxfFontFile;     // line 19
    double Version = 0;          // version number taken from OptionsVersion

    int32_t OptionsFromProject = 0;  // 1 when the project's own file was read
    int32_t OptionsReloadFlag = 0;   // set by the caller after the options program ran
    std::string OptionsFilePath;     // the file read last

    // Bar diameters in mm (entries 1..13 from line 27, rising), and the
    // position of each whole diameter 0..50 in that list.
    rt::Table<float, 1, 15> BarDiameters;
    rt::Table<int16_t, 0, 50> BarDiameterIndex;

    double Pi = 0;
    double DegPerRad = 0;
    double RadPerDeg = 0;

    // Unit texts and factors (the moment factor is common::NumberText.MomentUnitFactor).
    std::string MomentUnitText;
    std::string MomentPairText;
    std::string ForceUnitText;
    float ForceUnitFactor = 1;
    std::string PressureUnitText;
    float PressureUnitFactor = 1;
    std::string LineLoadUnitText;
    float LineLoadUnitFactor = 1;
    std::string StressUnitText;
    float StressUnitFactor = 1;

    // The mode value the seismic result reader takes from the seismic
    // result file; SeismicOptionCode = 2 x it + option 30.3.
    int32_t SeismicModeValue = 0;
    int32_t SeismicOptionCode = 0;
    int32_t SeismicCodeFactor = 1;  // 2 under seismic code 2, else 1
    // The effective value D of option 12.11.
    double EffectiveD = 0;

    // Values derived from options and kept beside them.
    int32_t Option2_5NegativeFlag = 0;  // 1: option 2.5 was read 0 or negative (written back negated)
    double Option11_11Saved = 0;        // option 11.11 as read (written back)
    int32_t Option30_9Whole = 0;        // option 30.9: whole part W
    double Option30_9Tenths = 0;        // and tenths digit F
    int32_t Option29_9Thousands = 0;    // option 29.9: T and R
    double Option29_9Rest = 0;
    int32_t Option29_10Thousands = 0;   // option 29.10: T and R
    double Option29_10Rest = 0;
    int32_t Option23_5Bit16 = 0;        // bit value 16 of option 23.5
    // Option 35.1, set to 1 before each read: the performance checks' bits
    // (1 columns, 2 shear-wall panels, 4 beams take the shear-stress
    // reduction of their concrete damage limits; 8 the plastic-rotation
    // upper-limit report). The concrete damage limit report clears it under
    // the older seismic codes.
    int32_t PerformanceCheckOptions = 1;

    // Values of the file outside the range their computations define, each
    // replaced by its default in Value (the last read's; the writer writes
    // the file's own value back, so the file keeps what the engineer wrote).
    struct OutOfRangeValue {
        int Line = 0, K = 0;
        double Read = 0, Default = 0;
    };
    std::vector<OutOfRangeValue> OutOfRange;

    // Set by ReadOptions when the current-project file "WORKING" is missing:
    // the caller closes every file and ends the program without a message.
    bool CurrentProjectMissing = false;

    // ---- Named options ----
    float ConcreteMaterialFactor() const { return float(Value[2][2]); }
    float SteelMaterialFactor() const { return float(Value[2][3]); }
    // The widest tie and bar spacing of the section counts (cm): option 22.1,
    // a value below 25 read as 25.
    double TieSpacingLimit() const { return std::max(Value[22][1], 25.0); }
    float MomentUnitSwitch() const { return float(Value[3][1]); }
    float ForceUnitSwitch() const { return float(Value[3][2]); }
    float StressUnitSwitch() const { return float(Value[3][3]); }
    float DxfLimitX() const { return float(Value[16][1]); }
    float DxfLimitY() const { return float(Value[16][2]); }
    // Line 20 value 4: the concrete unit weight (t/m3), 2.5 when 0.
    double ConcreteUnitWeight() const { return Value[20][4] != 0 ? Value[20][4] : 2.5; }
    float DamageShareTolerance() const { return float(Value[31][7]) > 0.02f ? 0.02f : float(Value[31][7]); }
    int32_t DesignCodeIndex() const { return int32_t(Value[22][2]); }
    int32_t SeismicCodeIndex() const { return int32_t(Value[22][3]); }
    float MinClearSpacing() const { return float(Value[23][8]); }
    float MemberBehaviourMode() const { return float(Value[24][4]); }
    int32_t PlanBackColour() const { return int32_t(Value[25][4]); }
    int32_t PlanForeColour() const { return int32_t(Value[25][5]); }
    double KnPerTonne() const { return Value[28][2]; }
    // Option 31.3, the code of the given cracked-section multipliers: the
    // beams' Igb and the columns' Igc as two three-digit percentages AAABBB
    // (35070 gives 0.35 and 0.70), as the project packs its stiffness factors.
    double GivenBeamRigidity() const { return double(int32_t(Value[31][3]) / 1000) / 100; }
    double GivenColumnRigidity() const { return double(int32_t(Value[31][3]) % 1000) / 100; }
    // Line 8 values 3 and 4: the factors gamma of the capacity of a confined
    // and of an unconfined beam-column joint; under the seismic code index 5
    // a pair whose sum is below 0.9 is taken as 0.60 and 0.45.
    double JointFactorConfined() const { return JointFactorsCorrected() ? 0.60 : Value[8][3]; }
    double JointFactorUnconfined() const { return JointFactorsCorrected() ? 0.45 : Value[8][4]; }
    bool JointFactorsCorrected() const { return SeismicCodeIndex() == 5 && Value[8][3] + Value[8][4] < 0.9; }
    // Line 8 value 6, the joints' beam option (0 to 3): 0 leaves cantilevers
    // with a back-span value below 2 out of a joint; 2 or more checks the
    // yield of the beam bars with each beam's own steel.
    double BeamYieldOption() const { return Value[8][6]; }
    // Line 28 values 5 to 8, its four 64-bit reals: the time history's
    // Newmark gamma and beta, the Hilber-Hughes-Taylor alpha and the time
    // step (s); the corrections turn a 0 gamma, beta and step into 0.5, 0.25
    // and 0.01.
    double NewmarkGamma() const { return Value[28][5]; }
    double NewmarkBeta() const { return Value[28][6]; }
    double HhtAlpha() const { return Value[28][7]; }
    double TimeHistoryStep() const { return Value[28][8]; }
};

extern OptionsState Options;

// What the options reader asks of the window layer; an unset hook does
// nothing.
struct OptionsHooks {
    // The plan surface takes the colours of options 25.4 (back) and 25.5
    // (fore), each only when it differs; when one changed and `fromProject`
    // is set the current storey plan is drawn again.
    std::function<void(int32_t back, int32_t fore, bool fromProject)> ApplyPlanColours;
};

extern OptionsHooks OptionsCallbacks;

// The file number the options file is read and written on.
constexpr int OptionsFileNumber = 29;

// The value types of option line 1..36 (error 9 beyond), one letter per
// value in order: r 32-bit real, i 32-bit integer, d 64-bit real, b byte,
// t text. Reader and writer both go by it, so a rewritten file reads back
// the same.
const char* OptionValueTypes(int line);

// The lines that tell the engineer which values of the options file were out
// of range and which default stands in for each (empty when none); both
// programs show them once at start-up.
std::string OutOfRangeOptionsText();

// Reads the options and what follows them (see above). Returns false when
// the current-project file is missing (Options.CurrentProjectMissing).
// Without a code table file it returns at once, the current project and the
// unit prices not read (CodeTables.CodeTableMissing). A missing options or
// price file fails, naming the file, and the failure goes to the caller.
bool ReadOptions();

// Only the options file: choice, reading, corrections, unit texts. A missing
// file fails (rt::ErrFileNotFound) before any correction.
void ReadOptionsFile();

}  // namespace model
