/*
 * Loads the results of a time-history analysis into the shared TimeHistory state and derives
 * member forces and base shear from them. OpenTimeHistoryFiles prepares load case 1: it builds the
 * ground acceleration, reads the displacement history and leaves the member files open for later
 * reads. The member files hold forces per unit of each degree of freedom, so forces at a step are
 * the sum of those records multiplied by the displacements of that step. The ground acceleration
 * has to be built before the history is loaded, because its step count helps to size the table,
 * and the base shear can be built only after both.
 */
#include "virmon/displacements/time_history_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "common/helpers/axis_geometry.h"
#include "engineering/seismic/ground_acceleration.h"
#include "model/project/working_folder.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/time_history_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

TimeHistoryState TimeHistory;

namespace {

using model::MemberForceRecord;
using VM = model::VerticalMemberRecord;

std::int32_t DiaphragmCount() { return model::SeismicResults.DiaphragmCount; }

std::string BasePath() { return model::Paths.ProjectBasePath; }

bool FileOpen(int number) {
    try {
        // Asking for the length of a file number that is not open raises an error, which serves
        // here as the test.
        rt::LOF(number);
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

// The sample i of a ground-motion record of the project: 0 outside the
// values the record holds (slot 0 and slots past its count).
double SampleOf(const model::TimeHistoryRecord& r, std::int32_t i) {
    // The count stored in the record may exceed the array, so the index is checked against both.
    if (i < 1 || i > r.SampleCount || i > decltype(r.Samples)::Upper) return 0;
    return r.Samples[i];
}

std::int32_t EffectiveLengthOf(std::int32_t record) {
    const std::vector<std::int32_t>& e = TimeHistory.EffectiveLength;
    // A record that has not been scanned has length 0.
    return record >= 0 && static_cast<std::size_t>(record) < e.size() ? e[static_cast<std::size_t>(record)] : 0;
}

// Sizes the series to `count` values, keeping what it holds.
void SizeSeries(GroundMotionSeries& g, std::int32_t count, double timeStep) {
    g.ValueCount = count;
    g.TimeStep = timeStep;
    // The extra element is the unused slot 0. Values already held stay in place, so changing the
    // case without clearing first would mix the two cases.
    g.Values.resize(static_cast<std::size_t>(count) + 1, 0.0f);
}

// The forces at the current step of member m of the file on `number` with
// `count` records, into `out`.
void MemberForcesAtStep(int number, std::int32_t count, std::int32_t member, MemberForceRecord& out) {
    // Cleared first, so a missing file or a member number out of range leaves zero forces and not
    // those of the member asked for before.
    out = MemberForceRecord{};
    TimeHistoryState& h = TimeHistory;
    if (!FileOpen(number) || count < 1 || member < 1 || member > count) return;
    float sums[7] = {0, 0, 0, 0, 0, 0, 0};
    MemberForceRecord r;
    for (std::int32_t j = 1; j <= h.DofCount; ++j) {
        // Records are grouped by degree of freedom, one per member: with 40 members, member 3
        // under degree 2 is record 3 + 1 x 40 = 43. The 64-bit product avoids overflow in large
        // files.
        rt::Get(number, static_cast<long long>(member) + static_cast<long long>(j - 1) * count, r);
        // The current step must lie within 0..TimeHistoryStepCount, else D raises error 9. Step 0
        // gives zero forces.
        const double d = h.D(j, h.TimeHistoryStep);
        // The sum is brought back to single precision after each term, so the order of the degrees
        // can affect the last digits.
        for (int f = 1; f <= 7; ++f) sums[f - 1] = static_cast<float>(sums[f - 1] + r.Get(MemberForceRecord::Force(f)) * d);
    }
    for (int f = 1; f <= 7; ++f) out.Set(MemberForceRecord::Force(f), sums[f - 1]);
}

// Adds the shears of member i of the file on `number` (`count` records),
// turned by (c, s), to the base shear of every step.
void AddBaseShear(int number, std::int32_t count, std::int32_t member, double c, double s) {
    TimeHistoryState& h = TimeHistory;
    MemberForceRecord r;
    // Each unit-force record is read once and then applied to all steps, which keeps file reads to
    // one per degree of freedom. The base shear vectors must already be sized to the step count.
    for (std::int32_t j = 1; j <= h.DofCount; ++j) {
        rt::Get(number, static_cast<long long>(member) + static_cast<long long>(j - 1) * count, r);
        const double f6 = r.Get(MemberForceRecord::Force(6)), f7 = r.Get(MemberForceRecord::Force(7));
        // A degree that causes no shear in this member adds nothing, so the pass over the steps is
        // skipped.
        if (f6 == 0 && f7 == 0) continue;
        for (std::int32_t step = 1; step <= h.TimeHistoryStepCount; ++step) {
            const double d = h.D(j, step);
            const double a6 = static_cast<float>(f6 * d), a7 = static_cast<float>(f7 * d);
            // With c = 1 and s = 0, force 6 goes to X and force 7 to Y. With c = 0 and s = 1,
            // force 7 goes to X and force 6 to Y with its sign reversed.
            h.BaseShearX[static_cast<std::size_t>(step)] += a6 * c + a7 * s;
            h.BaseShearY[static_cast<std::size_t>(step)] += a7 * c - a6 * s;
        }
    }
}

// A member standing on the base: no storey link and no member below.
bool OnTheBase(const VM& r) { return r.Get(VM::BottomStorey) == 0 && r.Get(VM::MemberBelow) == 0; }

}  // namespace

float GroundMotionSeries::Value(std::int32_t i) const {
    // The vector is checked as well as the count, since ValueCount is a public field that can be
    // set without resizing Values.
    if (i < 1 || i > ValueCount || static_cast<std::size_t>(i) >= Values.size()) return 0;
    return Values[static_cast<std::size_t>(i)];
}

double TimeHistoryState::D(std::int32_t j, std::int32_t s) const {
    if (j < 0 || j > DofCount || s < 0 || s > TimeHistoryStepCount) throw rt::VbError(9);
    // Each step takes DofCount + 1 slots because degree 0 has a place too: with 6 degrees, degree
    // 2 at step 3 is element 3 x 7 + 2 = 23.
    const std::size_t at = static_cast<std::size_t>(s) * (static_cast<std::size_t>(DofCount) + 1) + static_cast<std::size_t>(j);
    if (at >= History.size()) throw rt::VbError(9);
    return History[at];
}

// The writable twin of the reader above; both must use the same index formula and limits.
double& TimeHistoryState::D(std::int32_t j, std::int32_t s) {
    if (j < 0 || j > DofCount || s < 0 || s > TimeHistoryStepCount) throw rt::VbError(9);
    const std::size_t at = static_cast<std::size_t>(s) * (static_cast<std::size_t>(DofCount) + 1) + static_cast<std::size_t>(j);
    if (at >= History.size()) throw rt::VbError(9);
    return History[at];
}

// Walks back from the end of the record over trailing zeros. A record of 500 samples whose last 20
// are zero gets length 480, and one with zeros throughout gets 0. A record number outside the
// project is ignored.
void ScanSeriesExtremes(std::int32_t record) {
    const model::ProjectModel& m = model::Model;
    if (record < 1 || record > m.TimeHistoryCount) return;
    const model::TimeHistoryRecord& r = m.TimeHistoryRecords[record];
    std::vector<std::int32_t>& e = TimeHistory.EffectiveLength;
    // Grows the table when needed, so a single record can be scanned without the start-up step.
    if (e.size() <= static_cast<std::size_t>(record)) e.resize(static_cast<std::size_t>(record) + 1, 0);
    std::int32_t n = r.SampleCount;
    while (n >= 1 && SampleOf(r, n) == 0) --n;
    e[static_cast<std::size_t>(record)] = n;
}

std::int32_t FindGroundMotionRecord(const std::string& name) {
    const model::ProjectModel& m = model::Model;
    const std::string wanted = rt::LCase(name);
    // The search runs upwards, so of two records with the same name the lower number is returned.
    for (std::int32_t r = 1; r <= m.TimeHistoryCount; ++r)
        if (rt::LCase(m.TimeHistoryRecords[r].Name) == wanted) return r;
    return 0;
}

double GroundAccelerationAt(std::int32_t record, double t) {
    // The samples are taken from the project at each call, but the length is the scanned one.
    // ScanSeriesExtremes must therefore run again after a record's samples change.
    engineering::GroundSamples r = engineering::ProjectGroundSamples(model::Model, record);
    // The record's length as the opening scan found it.
    r.Last = EffectiveLengthOf(record);
    return engineering::GroundAccelerationAt(r, t);
}

void ClearGroundAcceleration() {
    TimeHistoryState& h = TimeHistory;
    // Sets the values to zero but keeps the sizes and step counts; the next build adjusts those.
    std::fill(h.GroundAccelerationX.Values.begin(), h.GroundAccelerationX.Values.end(), 0.0f);
    std::fill(h.GroundAccelerationY.Values.begin(), h.GroundAccelerationY.Values.end(), 0.0f);
}

void BuildGroundAcceleration(double timeStep, std::int32_t loadCase) {
    TimeHistoryState& h = TimeHistory;
    // The series are sized by the case: as many steps as its duration takes.
    const engineering::GroundAccelerationSeries g =
        engineering::CombineGroundAcceleration(model::Model, timeStep, loadCase, engineering::GroundCombinationRules{});
    // Must be current before LoadDisplacementHistory runs, which reads it to size the history.
    h.GroundMotionStepCount = g.Count;
    SizeSeries(h.GroundAccelerationX, g.Count, timeStep);
    SizeSeries(h.GroundAccelerationY, g.Count, timeStep);
    for (std::int32_t j = 1; j <= g.Count; ++j) {
        // Adds to what is there, so building the same case twice without clearing doubles the
        // acceleration.
        h.GroundAccelerationX.Values[static_cast<std::size_t>(j)] += g.X[static_cast<std::size_t>(j)];
        h.GroundAccelerationY.Values[static_cast<std::size_t>(j)] += g.Y[static_cast<std::size_t>(j)];
    }
}

void LoadDisplacementHistory(std::int32_t loadCase) {
    TimeHistoryState& h = TimeHistory;
    const std::int32_t n = DiaphragmCount();
    // Three degrees per diaphragm, with a negative count treated as none.
    const std::int32_t dofs = 3 * std::max<std::int32_t>(n, 0);
    const model::TimeHistoryCaseValues c =
        model::ReadTimeHistoryCase(TimeHistoryDisplacementFileNo, BasePath() + ".TH2d", loadCase, dofs);
    const std::int32_t stored = static_cast<std::int32_t>(c.Steps);
    const std::vector<double>& data = c.Values;
    h.StoredStepCount = stored;
    // The longer of the two records sets the length, so the curves can run over both. With 1200
    // stored steps and 1500 of ground motion, steps 1201 to 1500 keep zero displacement. The
    // current case and step are not touched here, so the caller has to bring them in line.
    h.TimeHistoryStepCount = std::max(stored, h.GroundMotionStepCount);
    h.DofCount = dofs;
    h.History.assign((static_cast<std::size_t>(h.TimeHistoryStepCount) + 1) * (static_cast<std::size_t>(dofs) + 1), 0.0);
    for (std::int32_t s = 1; s <= stored; ++s)
        for (std::int32_t j = 1; j <= dofs; ++j)
            h.D(j, s) = data[static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(dofs) + static_cast<std::size_t>(j - 1)];
}

void BeamForcesAtStep(std::int32_t member) {
    // The total passed is the stride between degrees in the file, so it must equal the member
    // count the analysis wrote.
    MemberForcesAtStep(TimeHistoryBeamFileNo, model::Model.BeamTotal, member, TimeHistory.BeamStepForces);
}

void ColumnForcesAtStep(std::int32_t member) {
    MemberForcesAtStep(TimeHistoryColumnFileNo, model::Model.ColumnTotal, member, TimeHistory.VerticalStepForces);
}

void PanelForcesAtStep(std::int32_t member) {
    // Shares its result field with the columns, so a caller must use the forces before asking for
    // another column or panel.
    MemberForcesAtStep(TimeHistoryPanelFileNo, model::ResultFiles.PanelRecordCount, member, TimeHistory.VerticalStepForces);
}

void BuildBaseShearHistory() {
    TimeHistoryState& h = TimeHistory;
    // Records which case the shears belong to, so a later change of TimeHistoryCase can be
    // noticed. The displacement history must already be that of the current case.
    h.BaseShearCase = h.TimeHistoryCase;
    // Sized and zeroed before any file test, so without member files the shears read 0 at each
    // step instead of being absent.
    h.BaseShearX.assign(static_cast<std::size_t>(std::max(h.TimeHistoryStepCount, 0)) + 1, 0.0);
    h.BaseShearY.assign(h.BaseShearX.size(), 0.0);
    constexpr double RadPerDeg = 3.14159265358979323846 / 180;
    const model::ProjectModel& m = model::Model;
    const std::int32_t columns = m.ColumnTotal;
    // Both files are needed: the results give the forces, and the column records tell which
    // columns stand on the base.
    if (FileOpen(TimeHistoryColumnFileNo) && FileOpen(model::ColumnFileNo)) {
        VM rec;
        for (std::int32_t i = 1; i <= columns; ++i) {
            rt::Get(model::ColumnFileNo, i, rec);
            if (!OnTheBase(rec)) continue;
            double c = 1, s = 0;
            // Shape kinds below 2 are turned by the angle of their node, given in degrees; for the
            // others the forces are added unturned.
            if (ColumnShapeKindOf(i) < 2) {
                const std::int32_t p = ColumnPositionOf(i);
                const double angle = p >= 1 && p <= 10001 ? m.NodeTable[p].Angle * RadPerDeg : 0.0;
                c = std::cos(angle);
                s = std::sin(angle);
            }
            AddBaseShear(TimeHistoryColumnFileNo, columns, i, c, s);
        }
    }
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (FileOpen(TimeHistoryPanelFileNo) && FileOpen(model::PanelFileNo)) {
        VM rec;
        for (std::int32_t p = 1; p <= panels; ++p) {
            rt::Get(model::PanelFileNo, p, rec);
            if (!OnTheBase(rec)) continue;
            const std::int32_t line = rec.Get(VM::PanelLink);
            // A panel whose link points outside the beam table has no line to take a direction
            // from and is left out.
            if (line < 1 || line > decltype(m.BeamTable)::Upper) continue;
            const model::BeamEntry& b = m.BeamTable[line];
            const double x1 = common::AxisCrossX(b.LineAxis, b.StartAxis), y1 = common::AxisCrossY(b.LineAxis, b.StartAxis);
            const double x2 = common::AxisCrossX(b.LineAxis, b.EndAxis), y2 = common::AxisCrossY(b.LineAxis, b.EndAxis);
            const double L = std::hypot(x2 - x1, y2 - y1);
            // A panel without length has no direction: it adds nothing.
            if (!(L > 0)) continue;
            // The direction cosines are taken as absolute values, so exchanging the panel's two
            // ends changes nothing. A panel from (0, 0) to (3, 4) gives 0.6 and 0.8.
            AddBaseShear(TimeHistoryPanelFileNo, panels, p, std::fabs(x2 - x1) / L, std::fabs(y2 - y1) / L);
        }
    }
}

void OpenTimeHistoryFiles() {
    const model::ProjectModel& m = model::Model;
    TimeHistoryState& h = TimeHistory;
    double dt = model::Options.TimeHistoryStep();
    // A step of 0 in the options would leave the series without a time scale, so 0.01 s is used.
    if (dt == 0) dt = 0.01;
    h.TimeStep = dt;
    h.TimeHistoryCaseCount = 0;
    for (std::int32_t e = 1; e <= m.TimeHistoryCaseCount; ++e)
        h.TimeHistoryCaseCount = std::max<std::int32_t>(h.TimeHistoryCaseCount, m.TimeHistoryCases[e].V1);
    h.EffectiveLength.assign(static_cast<std::size_t>(std::max(m.TimeHistoryCount, 0)) + 1, 0);
    // The table has just been zeroed, so each record is scanned again for the project now loaded.
    for (std::int32_t r = 1; r <= m.TimeHistoryCount; ++r) ScanSeriesExtremes(r);
    h.TimeHistoryCase = 1;
    ClearGroundAcceleration();
    BuildGroundAcceleration(dt, 1);
    const std::string base = BasePath();
    h.DisplacementFilePresent = rt::FileExists(base + ".TH2d");
    if (!h.DisplacementFilePresent) {
        // Without displacements the member files are of no use, so the command is disabled and the
        // method ends with the ground acceleration alone prepared.
        if (ZovMain* w = MainWindow()) w->Command[81].SetEnabled(false);
        return;
    }
    LoadDisplacementHistory(1);
    // The member files that are there; a missing one leaves its forces 0.
    const auto open = [&](int number, const char* extension) {
        const std::string path = base + extension;
        // Random mode with a record length of 28 bytes lets the later reads address records by
        // number. The files stay open after this method.
        if (rt::FileExists(path)) rt::Open(number, path, rt::OpenMode::Random, 28);
    };
    open(TimeHistoryBeamFileNo, ".TH2b");
    open(TimeHistoryColumnFileNo, ".TH2c");
    if (model::ResultFiles.PanelRecordCount > 0) open(TimeHistoryPanelFileNo, ".TH2p");
    if (model::ResultFiles.FoundationRecordCount > 0) open(TimeHistoryFoundationFileNo, ".TH2f");
    // The start step, within the case.
    h.TimeHistoryStep = std::min<std::int32_t>(234, h.TimeHistoryStepCount);
}

}  // namespace virmon
