/*
 * Feeds the load case table with data from the program's global state and result files, converted
 * into plain structures of the common layer. Values of the member on display come from record 0 of
 * WorkBuffers, which must already be loaded; other members are read from their files by record
 * number. Both routes end in the same converters, so a field added there reaches both. The
 * remaining methods pass the table's layout and choices on to controls of the main window and to
 * the finite-element view lists.
 */
#include "virmon/startup/load_case_adapter.h"

#include <algorithm>
#include <cstring>

#include "common/helpers/number_text_state.h"
#include "platform/rt/filetable.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/project_flags.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

using namespace model;

namespace virmon {

namespace {

// Element i for load case i (1..22); element 0 stays 0.
template <class R>
common::CaseArray Cases(const R& r, rt::LoadCaseField f) {
    // The array starts out zeroed and the loop starts at 1, so index i is load case i and needs no
    // shifting.
    common::CaseArray a{};
    for (int i = 1; i <= rt::LoadCaseCount; ++i) a[static_cast<std::size_t>(i)] = r.Get(f, i);
    return a;
}

// The four capacity values X-, X+, Y-, Y+ of a quantity at `offset`.
template <class R>
common::CapacityFour Four(const R& r, std::size_t offset) {
    // The record counts the four values from 1 and the result from 0, so value 1 (X-) lands in
    // element 0 and value 4 (Y+) in element 3.
    common::CapacityFour v{};
    for (int d = 1; d <= 4; ++d) v[static_cast<std::size_t>(d - 1)] = r.Get(CapacityValue(offset, d));
    return v;
}

// Record `n` of file `file`, zeros when the file is not open.
template <class R>
R Read(int file, std::int32_t n) {
    // A record number below 1 skips the read just as a closed file does, so callers may pass 0 for
    // a member that does not exist and need no check of their own.
    R r;
    if (rt::Files.IsOpen(file) && n >= 1) rt::Get(file, n, r);
    return r;
}

// Shared by the working record and the records read from file, so both show the same quantities.
// PanelRecord is a single number and not a value per load case.
common::BeamCaseRecord BeamCases(const BeamRecord& r) {
    common::BeamCaseRecord b;
    b.LeftMoment = Cases(r, BeamRecord::LeftMoment);
    b.RightMoment = Cases(r, BeamRecord::RightMoment);
    b.LeftTorsion = Cases(r, BeamRecord::LeftTorsion);
    b.RightTorsion = Cases(r, BeamRecord::RightTorsion);
    b.LeftShear = Cases(r, BeamRecord::LeftShear);
    b.RightShear = Cases(r, BeamRecord::RightShear);
    b.AxialForce = Cases(r, BeamRecord::AxialForce);
    b.PanelRecord = r.Get(BeamRecord::PanelRecord);
    return b;
}

// Used for columns and for the nonlinear wall records, which share one record layout. The last
// four fields are single values that describe the member, not forces by load case.
common::VerticalCaseRecord VerticalCases(const VerticalMemberRecord& r) {
    using VM = VerticalMemberRecord;
    common::VerticalCaseRecord v;
    v.AxialForce = Cases(r, VM::AxialForce);
    v.TopMomentX = Cases(r, VM::TopMomentX);
    v.BottomMomentX = Cases(r, VM::BottomMomentX);
    v.TopMomentY = Cases(r, VM::TopMomentY);
    v.BottomMomentY = Cases(r, VM::BottomMomentY);
    v.ShearX = Cases(r, VM::ShearX);
    v.ShearY = Cases(r, VM::ShearY);
    v.BottomStorey = r.Get(VM::BottomStorey);
    v.MemberBelow = r.Get(VM::MemberBelow);
    v.WallDirection = r.Get(VM::WallDirection);
    v.FeaPieceCount = r.Get(VM::FeaPieceCount);
    return v;
}

}  // namespace

// Opens the file-local conversion to callers that already hold a beam record, so they need neither
// the adapter nor a file read.
common::BeamCaseRecord BeamCaseRecordOf(const model::BeamRecord& record) { return BeamCases(record); }

// Returns a copy of the settings as they stand at the call; later changes to the project or the
// options do not reach it, so it has to be fetched again after one.
common::LoadCaseInputs LoadCaseAdapter::Inputs() const {
    const ProjectModel& m = Model;
    common::LoadCaseInputs in;
    in.CurrentMemberKind = MainState.CurrentMemberKind;
    in.CurrentMemberNumber = MainState.CurrentMemberNumber;
    in.MomentUnitText = Options.MomentUnitText;
    in.MomentUnitFactor = common::NumberText.MomentUnitFactor;
    in.ForceUnitText = Options.ForceUnitText;
    in.ForceUnitFactor = Options.ForceUnitFactor;
    // The storey count is limited to the size of the soil load table, so a taller building does
    // not read past its end.
    const long storeys = std::min<long>(m.StoreyCount, decltype(m.SoilLoadTable)::Upper);
    // Storeys are counted from 1 but appended from 0, so the loads of storey s are found at
    // SoilStoreyLoads[s - 1].
    for (long s = 1; s <= storeys; ++s)
        in.SoilStoreyLoads.push_back({m.SoilLoadTable[s].SoilLoadX, m.SoilLoadTable[s].SoilLoadY});
    in.SoilLoadFlag = static_cast<float>(m.SoilLoadsPresent);
    in.SeismicCodeIndex = Options.SeismicCodeIndex();
    in.AnalysisMethod = m.AnalysisMethod;
    in.Setting7_2 = m.Setting7_2;
    in.InfillWallEffect = static_cast<float>(m.Setting8_10);
    // These three come from functions that evaluate the project, not from a stored field, so they
    // follow whatever settings those functions look at.
    in.Setting10_4 = static_cast<float>(model::FiniteElementAnalysis(m));
    in.OutsidePerformance = model::OutsidePerformanceAnalysis(m);
    in.FeaAnalysisOption = model::FeaAnalysisOption(m);
    in.ZModalMode = static_cast<float>(m.Setting10_9);
    in.SpectralAccelerationS = m.SpectralAccelerationS;
    in.Nonlinear = m.Nonlinear;
    in.SpectrumCodeFlag = m.SpectrumCodeFlag;
    in.StructuralSystemFlag = static_cast<float>(StructuralSystem.TwoStageSeismicFlag);
    in.BeamCount = m.BeamCount;
    in.BeamTotal = m.BeamTotal;
    in.ColumnTotal = m.ColumnTotal;
    in.PileRecordCount = ResultFiles.PileRecordCount;
    in.FeaResultsFlag = ResultFiles.FeaResultsFlag;
    in.ShowNonlinearCases = MainState.ShowNonlinearCases;
    in.ShowCapacityCases = MainState.ShowCapacityCases;
    return in;
}

// Reads no file: the result is right only while the working buffer holds the member on display.
// The vertical and foundation versions below depend on their buffers in the same way.
common::BeamCaseRecord LoadCaseAdapter::MainBeamRecord() const { return BeamCases(WorkBuffers.Beam[0]); }

common::VerticalCaseRecord LoadCaseAdapter::MainVerticalRecord() const {
    return VerticalCases(WorkBuffers.Vertical[0]);
}

common::FoundationCaseRecord LoadCaseAdapter::MainFoundationRecord() const {
    const FoundationRecord& r = WorkBuffers.Foundation[0];
    common::FoundationCaseRecord f;
    // The order of this list fixes the meaning of the result: FoundationValue1 goes to element 0
    // and FoundationValue6 to element 5.
    const rt::LoadCaseField arrays[6] = {FoundationRecord::FoundationValue1, FoundationRecord::FoundationValue2,
                                         FoundationRecord::FoundationValue3, FoundationRecord::FoundationValue4,
                                         FoundationRecord::FoundationValue5, FoundationRecord::FoundationValue6};
    for (std::size_t k = 0; k < 6; ++k) f.FoundationValue[k] = Cases(r, arrays[k]);
    return f;
}

common::BeamCaseRecord LoadCaseAdapter::ReadBeamRecord(std::int32_t record) {
    return BeamCases(Read<BeamRecord>(BeamFileNo, record));
}

common::VerticalCaseRecord LoadCaseAdapter::ReadColumnRecord(std::int32_t record) {
    return VerticalCases(Read<VerticalMemberRecord>(ColumnFileNo, record));
}

// Same layout and conversion as a column record; only the file differs, so a column's record
// number must not be passed here.
common::VerticalCaseRecord LoadCaseAdapter::ReadNonlinearWallRecord(std::int32_t record) {
    return VerticalCases(Read<VerticalMemberRecord>(Panel2FileNo, record));
}

common::CaseArray LoadCaseAdapter::ReadPileAxialForce(std::int32_t record) {
    const PileRecord r = Read<PileRecord>(PileFileNo, record);
    common::CaseArray a{};
    // Starts at 0, unlike Cases, so element 0 is filled from the record too. The pile record has
    // one field per case, hence the field lookup inside the loop.
    for (int i = 0; i <= rt::LoadCaseCount; ++i) a[static_cast<std::size_t>(i)] = r.Get(PileRecord::AxialForce(i));
    return a;
}

common::ColumnCapacityRecord LoadCaseAdapter::ReadColumnCapacity(std::int32_t record) {
    using R = MemberCapacityRecord;
    const R r = Read<R>(CapacityColumnFileNo, record);
    // The values are matched to the result's members by position, so this order must follow the
    // declaration of ColumnCapacityRecord: top moment, bottom moment, axial, shear. The beam and
    // wall versions depend on order in the same way.
    return {Four(r, R::CapacityMomentTop), Four(r, R::CapacityMomentBottom), Four(r, R::CapacityAxial),
            Four(r, R::CapacityShear)};
}

common::BeamCapacityRecord LoadCaseAdapter::ReadBeamCapacity(std::int32_t record) {
    using R = BeamEndCapacityRecord;
    const R r = Read<R>(CapacityBeamFileNo, record);
    return {Four(r, R::CapacityMomentLeft), Four(r, R::CapacityMomentRight), Four(r, R::CapacityShear)};
}

common::WallCapacityRecord LoadCaseAdapter::ReadWallCapacity(std::int32_t record) {
    using R = model::WallCapacityRecord;
    const R r = Read<R>(CapacityWallFileNo, record);
    return {Four(r, R::CapacityMoment), Four(r, R::CapacityAxial), Four(r, R::CapacityShear)};
}

// Fetches the forces of one finite-element piece of the vertical member in the working buffer;
// page counts from 1. On false, `forces` is left as it was.
bool ReadFeaSegmentForces(std::int32_t page, common::FeaMemberForces& forces) {
    using VM = model::VerticalMemberRecord;
    const VM& col = model::WorkBuffers.Vertical[0];
    const std::int32_t pieces = col.Get(VM::FeaPieceCount);
    // A page must lie within the member's own piece count and within 10, whichever is smaller; a
    // member without pieces fails here for any page.
    if (page < 1 || page > pieces || page > 10) return false;
    // Going through an unsigned 16-bit value recovers record numbers above 32767 that a signed
    // field shows as negative: -25536 becomes 40000.
    const auto record = static_cast<std::uint16_t>(col.Get(VM::FeaPiece(page)));
    const model::FeaModelTables& m = model::FeaModel;
    // Checked against the table's real size as well as the stored count, since the count may be
    // larger than what is loaded.
    if (record < 1 || record > m.FeaMemberCount || static_cast<std::size_t>(record) >= m.FeaMember.size()) return false;
    const model::FeaMemberRecord& r = m.FeaMember[record];
    // Start of each force array within the raw record. The length copied is taken from the target
    // array, so an offset and the size of its array have to be changed together.
    static constexpr std::size_t Offsets[7] = {24, 108, 192, 276, 444, 612, 864};
    for (std::size_t a = 0; a < 7; ++a)
        std::memcpy(forces.Arrays[a].data(), r.data() + Offsets[a], sizeof(float) * forces.Arrays[a].size());
    return true;
}

void HideLoadCaseStrip() {
    if (ZovMain* w = MainWindow()) w->ResPrn1.SetVisible(false);
}

// Hands the strip its reader, units, place and column layout first and shows it last, so it does
// not appear with settings of the previous member. Without a main window nothing happens.
void LoadCaseAdapter::ShowLoadCaseStrip() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    const common::LoadCaseTableState& t = common::LoadCaseTable;
    common::ResPrn& strip = w->ResPrn1;
    // The strip keeps this function and can call it later; it then reads whichever member is in
    // the working buffer at that moment.
    strip.ReadSegment = ReadFeaSegmentForces;
    strip.FeaCaseCount = model::FeaModel.FeaCaseCount;
    strip.MomentUnitFactor = static_cast<float>(common::NumberText.MomentUnitFactor);
    strip.ForceUnitFactor = static_cast<float>(model::Options.ForceUnitFactor);
    strip.Move(t.StripLeft, t.StripTop);
    strip.SetDecimal_Length(t.StripDecimalLength);
    strip.SetDecimal_Right(t.StripDecimalRight);
    strip.SetMultiColumn(t.StripMultiColumn);
    strip.SetVisible(true);
    // Refresh follows the property changes so that a strip that was already visible is redrawn
    // with the new values.
    strip.Refresh();
}

void LoadCaseAdapter::SetFeaCasePickers(const std::vector<std::string>& cases, const std::vector<std::string>& components) {
    SetFeaViewLists(cases, components);
}

// Sets the check box to 0 and leaves its visibility alone.
void LoadCaseAdapter::UntickFeaSlabMovie() {
    if (ZovMain* w = MainWindow()) w->FeaSlabMovie.SetValue(0);
}

}  // namespace virmon
