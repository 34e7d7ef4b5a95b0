#pragma once
// The load-case table of the member in work: one row per load case and load
// combination pattern with the member's end forces under it, shown by the
// load-case strip beside the result sheet; and the two case pickers of the
// finite-element views.
//
// LoadCaseTable is rebuilt by every LoadCaseNames call: rows 1..RowCount
// (row 0 stays empty), the columns of the member kind, the values and the
// marks. Tests reset it with `LoadCaseTable = LoadCaseTableState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace common {

struct LoadCaseTableState {
    std::int32_t RowCount = 0;
    rt::Table<std::string, 0, 40> CaseName;
    rt::Table<std::int32_t, 0, 40> CaseIndex;  // 1..22 a load case; 23..26 nonlinear; 27..30 capacity
    rt::Table<std::int32_t, 0, 40> CaseKind;   // row group 1..12
    std::int32_t ValueColumnCount = 0;
    std::int32_t ShownRowCount = 0;
    rt::Table<std::string, 0, 20> ColumnHeader;
    rt::Table<std::int32_t, 0, 20> ColumnWidth;
    rt::Table<rt::Table<double, 0, 20>, 0, 40> CaseValue;
    rt::Table<rt::Table<std::int16_t, 0, 20>, 0, 40> CaseMark;  // -1: drawn highlighted
    std::int32_t SoilCasePresent = 0;
    std::int32_t ThermalCasePresent = 0;
    std::int32_t TimeHistoryPresent = 0;
    // Properties of the strip that shows the table.
    std::int16_t StripMultiColumn = 0;
    float StripLeft = 0;
    float StripTop = 0;
    std::int16_t StripDecimalLength = 0;
    std::int16_t StripDecimalRight = 0;
};

extern LoadCaseTableState LoadCaseTable;

// A per-case array of a result record: element i for load case i (0..22).
using CaseArray = std::array<float, 23>;

struct BeamCaseRecord {
    CaseArray LeftMoment{}, RightMoment{}, LeftTorsion{}, RightTorsion{}, LeftShear{}, RightShear{}, AxialForce{};
    std::int16_t PanelRecord = 0;  // wall-panel record of a panel beam; 0 an ordinary beam
};

struct VerticalCaseRecord {
    CaseArray AxialForce{}, TopMomentX{}, BottomMomentX{}, TopMomentY{}, BottomMomentY{}, ShearX{}, ShearY{};
    std::int16_t BottomStorey = 0;
    std::int16_t MemberBelow = 0;
    std::int16_t WallDirection = 0;  // positive for a shear wall
    std::int16_t FeaPieceCount = 0;
};

struct FoundationCaseRecord {
    std::array<CaseArray, 6> FoundationValue{};  // FoundationValue1..6 at 0..5
};

// Capacity values come in fours: X-, X+, Y-, Y+.
using CapacityFour = std::array<float, 4>;
struct ColumnCapacityRecord {
    CapacityFour CapacityMomentTop{}, CapacityMomentBottom{}, CapacityAxial{}, CapacityShear{};
};
struct BeamCapacityRecord {
    CapacityFour CapacityMomentLeft{}, CapacityMomentRight{}, CapacityShear{};
};
struct WallCapacityRecord {
    CapacityFour CapacityMoment{}, CapacityAxial{}, CapacityShear{};
};

// The project and viewer values the table is built from.
struct LoadCaseInputs {
    std::int32_t CurrentMemberKind = 0;  // 2 beam, 3 column, 7 continuous footing, 8 single footing, 9 tie beam, 15 pile
    std::int32_t CurrentMemberNumber = 0;
    std::string MomentUnitText = " (tm)";
    float MomentUnitFactor = 1;
    std::string ForceUnitText = " (t)";
    float ForceUnitFactor = 1;
    // Values 1 and 3 of "/Soil story loads/" for storeys 1..StoreyCount.
    std::vector<std::array<float, 2>> SoilStoreyLoads;
    float SoilLoadFlag = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t AnalysisMethod = 0;  // 2 time history
    float Setting7_2 = 0;             // temperature change, degrees C
    float InfillWallEffect = 0;       // Setting8_10
    float Setting10_4 = 0;
    std::int32_t OutsidePerformance = 0;  // the outside performance analysis (its own seismic cases)
    std::int32_t FeaAnalysisOption = 0;   // the finite-element analysis option
    float ZModalMode = 0;             // Setting10_9
    float SpectralAccelerationS = 0;  // SDS
    std::int32_t Nonlinear = 0;
    std::int32_t SpectrumCodeFlag = 0;
    float StructuralSystemFlag = 0;
    std::int32_t BeamCount = 0;
    std::int32_t BeamTotal = 0;
    std::int32_t ColumnTotal = 0;
    std::int32_t PileRecordCount = 0;
    float FeaResultsFlag = 0;
    std::uint8_t ShowNonlinearCases = 0;
    std::uint8_t ShowCapacityCases = 0;
};

// What LoadCaseNames and FillFeaCasePickers need of the viewer: the values
// above, the member's records (the main work buffers the calling sheet
// filled, and records read here), the strip and the pickers.
class LoadCasePort {
public:
    virtual ~LoadCasePort() = default;
    virtual LoadCaseInputs Inputs() const = 0;
    virtual BeamCaseRecord MainBeamRecord() const = 0;
    virtual VerticalCaseRecord MainVerticalRecord() const = 0;
    virtual FoundationCaseRecord MainFoundationRecord() const = 0;
    virtual BeamCaseRecord ReadBeamRecord(std::int32_t record) = 0;
    virtual VerticalCaseRecord ReadColumnRecord(std::int32_t record) = 0;
    virtual VerticalCaseRecord ReadNonlinearWallRecord(std::int32_t record) = 0;
    virtual CaseArray ReadPileAxialForce(std::int32_t record) = 0;
    virtual ColumnCapacityRecord ReadColumnCapacity(std::int32_t record) = 0;
    virtual BeamCapacityRecord ReadBeamCapacity(std::int32_t record) = 0;
    virtual WallCapacityRecord ReadWallCapacity(std::int32_t record) = 0;
    // The strip takes the Strip... properties of the table, is shown and redrawn.
    virtual void ShowLoadCaseStrip() {}
    // The finite-element pickers get these lists; the animation box is unticked.
    virtual void SetFeaCasePickers(const std::vector<std::string>& /*cases*/,
                                   const std::vector<std::string>& /*components*/) {}
    virtual void UntickFeaSlabMovie() {}
};

void SetLoadCasePort(LoadCasePort* port);
LoadCasePort* CurrentLoadCasePort();

// The temperature change as the case names write it ("20", "-5", "2.5").
std::string TemperatureText(float change);

// Rebuilds LoadCaseTable for the member in work and shows the strip.
void LoadCaseNames();
// The same for a beam or a wall-panel beam: `beam` is the member's record as
// its sheet read it (the wall-panel record in work stays the main vertical
// work buffer the sheet filled).
void LoadCaseNames(const BeamCaseRecord& beam);

// Refills the two pickers of the finite-element views.
void FillFeaCasePickers();

}  // namespace common
