// The time-history results: the ground acceleration of a load case from the
// project's records and entries, the diaphragm histories of ".TH2d" and the
// member forces at the current step.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/displacements/time_history_files.h"

namespace {

using namespace virmon;

class TimeHistoryFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::SeismicResults = model::SeismicResultsState{};
        TimeHistory = TimeHistoryState{};
        model::Paths.ProjectBasePath = dir.File("TH");
    }
    void TearDown() override { rt::CloseAll(); }

    // Record r of `count` samples at `step` s, sample i = f(i).
    template <class F>
    void Record(int r, const std::string& name, int count, float step, F f) {
        model::ProjectModel& m = model::Model;
        m.TimeHistoryCount = std::max(m.TimeHistoryCount, r);
        model::TimeHistoryRecord& rec = m.TimeHistoryRecords[r];
        rec.Name = name;
        rec.SampleCount = count;
        rec.Step = step;
        for (int i = 1; i <= count; ++i) rec.Samples[i] = static_cast<float>(f(i));
    }
    void Entry(const std::string& name, int loadCase, double angle, double c, double to) {
        model::ProjectModel& m = model::Model;
        m.TimeHistoryCases[++m.TimeHistoryCaseCount] = {name, static_cast<std::int16_t>(loadCase), angle, c, to};
    }
    void Scan() {
        TimeHistory.EffectiveLength.assign(21, 0);
        for (int r = 1; r <= model::Model.TimeHistoryCount; ++r) ScanSeriesExtremes(r);
    }

    // ".TH2d" of the given header offsets and counts, then `data` from record 41.
    void WriteDisplacements(const std::vector<std::int32_t>& offsets, const std::vector<std::int32_t>& counts,
                            const std::vector<double>& data) {
        std::string bytes(40 * 8 + data.size() * 8, '\0');
        for (std::size_t k = 0; k < offsets.size(); ++k) std::memcpy(bytes.data() + k * 8, &offsets[k], 4);
        for (std::size_t k = 0; k < counts.size(); ++k) std::memcpy(bytes.data() + (20 + k) * 8, &counts[k], 4);
        if (!data.empty()) std::memcpy(bytes.data() + 40 * 8, data.data(), data.size() * 8);
        testing_support::WriteFile(dir.File("TH.TH2d"), bytes);
    }

    testing_support::TempFolder dir;
};

TEST_F(TimeHistoryFilesTest, AccelerationBetweenAndOnTheSamples) {
    // Samples 1, 2, 0, 0 at 0.25 s: the effective length is 2.
    Record(1, "R", 4, 0.25f, [](int i) { return i <= 2 ? i : 0; });
    Scan();
    EXPECT_EQ(TimeHistory.EffectiveLength[1], 2);
    struct Row {
        double t, value;
    };
    const Row rows[] = {
        {0, 0},        {-1, 0},      // at or before 0
        {0.125, 0.5},                // between 0 and the first sample, from slot 0
        {0.25, 1},     {0.5, 2},     // on a sample
        {0.375, 1.5},                // between two samples
        {0.625, 1},                  // after the last non-zero sample, toward slot 3 (0)
        {0.75, 0},     {0.875, 0},   // from the slot after it on
        {10, 0},                     // far past the record
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(GroundAccelerationAt(1, r.t), r.value) << "t " << r.t;
    EXPECT_EQ(GroundAccelerationAt(2, 0.25), 0);  // no such record
    Record(2, "Z", 3, 0.0f, [](int) { return 1; });
    EXPECT_EQ(GroundAccelerationAt(2, 0.25), 0);  // time step 0
}

TEST_F(TimeHistoryFilesTest, TheLastSlotOfAFullRecordInterpolatesTowardZero) {
    Record(1, "FULL", 6000, 0.5f, [](int) { return 2; });
    Scan();
    EXPECT_EQ(TimeHistory.EffectiveLength[1], 6000);
    EXPECT_DOUBLE_EQ(GroundAccelerationAt(1, 3000.0), 2);
    EXPECT_DOUBLE_EQ(GroundAccelerationAt(1, 3000.25), 1);
    EXPECT_DOUBLE_EQ(GroundAccelerationAt(1, 3000.5), 0);
}

TEST_F(TimeHistoryFilesTest, NamesAreFoundWithoutRegardToCase) {
    Record(1, "ElCentro.acc", 1, 0.5f, [](int) { return 1; });
    Record(2, "ELCENTRO.ACC", 1, 0.5f, [](int) { return 1; });
    EXPECT_EQ(FindGroundMotionRecord("elcentro.ACC"), 1);
    EXPECT_EQ(FindGroundMotionRecord("other"), 0);
}

TEST_F(TimeHistoryFilesTest, CaseDurationAndStepCount) {
    // A record of 1000 values at 0.01 s and To 0: 1001 steps at 0.01 s.
    Record(1, "A", 1000, 0.01f, [](int) { return 1; });
    Entry("A", 1, 0, 1, 0);
    // Case 2 without entries: one step of value 0.
    // Case 3: an entry of C = 0 still lengthens the case to its end time
    // (10 s of record after 5 s), one naming no record counts with its start
    // time alone (12 s): 15 s, 1501 steps.
    Entry("A", 3, 0, 0, 5.0);
    Entry("MISSING", 3, 0, 1, 12.0);
    Scan();
    struct Row {
        int loadCase;
        int steps;
    };
    for (const Row& r : {Row{1, 1001}, Row{2, 1}, Row{3, 1501}}) {
        ClearGroundAcceleration();
        BuildGroundAcceleration(0.01, r.loadCase);
        EXPECT_EQ(TimeHistory.GroundMotionStepCount, r.steps) << "case " << r.loadCase;
        EXPECT_EQ(TimeHistory.GroundAccelerationX.ValueCount, r.steps);
        EXPECT_EQ(TimeHistory.GroundAccelerationY.ValueCount, r.steps);
    }
    // Case 3 adds nothing anywhere.
    for (int j = 1; j <= 1501; ++j) ASSERT_EQ(TimeHistory.GroundAccelerationX.Value(j), 0) << j;
    ClearGroundAcceleration();
    BuildGroundAcceleration(0.01, 2);
    EXPECT_EQ(TimeHistory.GroundAccelerationX.Value(1), 0);
}

TEST_F(TimeHistoryFilesTest, DirectionsAndScaleOfTheEntries) {
    // A constant record of 1 at 0.5 s, four samples.
    Record(1, "C", 4, 0.5f, [](int) { return 1; });
    Entry("C", 1, 0, 2.0, 0);     // X only
    Entry("C", 2, 90, 3.0, 0);    // Y only: cos 90 counts as 0
    Entry("C", 3, 45, 1.0, 0);    // both
    Entry("c", 4, 0, 1.0, 0);     // two entries of one case, names in another case: both add
    Entry("C", 4, 0, 1.0, 0);
    Entry("C", 5, 0, 1.0, 1.0);   // starts one second later
    Scan();
    struct Row {
        int loadCase;
        double x, y;  // at t = 1 s (step 2 at dt 0.5)
    };
    const double h = std::sqrt(0.5);
    for (const Row& r : {Row{1, 2, 0}, Row{2, 0, 3}, Row{3, h, h}, Row{4, 2, 0}, Row{5, 0, 0}}) {
        ClearGroundAcceleration();
        BuildGroundAcceleration(0.5, r.loadCase);
        EXPECT_NEAR(TimeHistory.GroundAccelerationX.Value(2), r.x, 1e-6) << "case " << r.loadCase;
        EXPECT_NEAR(TimeHistory.GroundAccelerationY.Value(2), r.y, 1e-6) << "case " << r.loadCase;
    }
    // Case 5: 0 up to its start, then the record from t - To.
    EXPECT_EQ(TimeHistory.GroundMotionStepCount, 7);
    EXPECT_NEAR(TimeHistory.GroundAccelerationX.Value(3), 1, 1e-6);
    EXPECT_NEAR(TimeHistory.GroundAccelerationX.Value(6), 1, 1e-6);
}

TEST_F(TimeHistoryFilesTest, ALongCaseKeepsAllItsSteps) {
    // 6000 samples at 0.02 s read at 0.01 s: 12001 steps, every one kept.
    Record(1, "LONG", 6000, 0.02f, [](int i) { return 1 + i % 7; });
    Entry("LONG", 1, 0, 1, 0);
    Scan();
    BuildGroundAcceleration(0.01, 1);
    ASSERT_EQ(TimeHistory.GroundMotionStepCount, 12001);
    ASSERT_EQ(TimeHistory.GroundAccelerationX.Values.size(), 12002u);
    // Step 11990 is t = 119.9 s, sample 5995 (1 + 5995 % 7 = 4).
    EXPECT_NEAR(TimeHistory.GroundAccelerationX.Value(11990), 4, 1e-3);
    model::SeismicResults.DiaphragmCount = 1;
    LoadDisplacementHistory(1);  // no ".TH2d": the steps of the ground motion, all 0
    EXPECT_EQ(TimeHistory.TimeHistoryStepCount, 12001);
    EXPECT_EQ(TimeHistory.D(3, 12001), 0);
}

TEST_F(TimeHistoryFilesTest, DisplacementHistoryOfEachCase) {
    // Two diaphragms (6 degrees), case 1: 2 steps at record 40, case 2: 1 step after it.
    model::SeismicResults.DiaphragmCount = 2;
    std::vector<double> data;
    for (int s = 1; s <= 3; ++s)
        for (int j = 1; j <= 6; ++j) data.push_back(10 * s + j);
    WriteDisplacements({40, 52}, {2, 1}, data);
    LoadDisplacementHistory(1);
    EXPECT_EQ(TimeHistory.StoredStepCount, 2);
    ASSERT_EQ(TimeHistory.TimeHistoryStepCount, 2);
    EXPECT_EQ(TimeHistory.D(1, 1), 11);
    EXPECT_EQ(TimeHistory.D(6, 2), 26);
    EXPECT_EQ(TimeHistory.D(0, 2), 0);
    EXPECT_EQ(TimeHistory.D(3, 0), 0);
    EXPECT_THROW(TimeHistory.D(7, 1), rt::VbError);
    EXPECT_THROW(TimeHistory.D(1, 3), rt::VbError);
    LoadDisplacementHistory(2);
    ASSERT_EQ(TimeHistory.TimeHistoryStepCount, 1);
    EXPECT_EQ(TimeHistory.D(4, 1), 34);
    // The ground motion has more steps: they stay 0, not the next case's data.
    TimeHistory.GroundMotionStepCount = 3;
    LoadDisplacementHistory(1);
    ASSERT_EQ(TimeHistory.TimeHistoryStepCount, 3);
    EXPECT_EQ(TimeHistory.D(6, 2), 26);
    EXPECT_EQ(TimeHistory.D(1, 3), 0);
}

// The start step is 234, within the case: a case of fewer steps starts at
// its last step, so the member forces at the start step read a step the
// history holds.
TEST_F(TimeHistoryFilesTest, AShortCaseStartsAtItsLastStep) {
    model::SeismicResults.DiaphragmCount = 1;
    Record(1, "EQ", 2, 0.01f, [](int i) { return i; });
    Entry("EQ", 1, 0, 1, 0);
    WriteDisplacements({40}, {3}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    OpenTimeHistoryFiles();
    // 2 samples at 0.01 s read at the options' step (0.01 s when none): 3 steps.
    ASSERT_EQ(TimeHistory.TimeHistoryStepCount, 3);
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 3);
    EXPECT_EQ(TimeHistory.D(1, TimeHistory.TimeHistoryStep), 7);
}

TEST_F(TimeHistoryFilesTest, OffsetsAndCountsAreTakenOnlyAsFarAsTheFileHolds) {
    model::SeismicResults.DiaphragmCount = 1;
    std::vector<double> data;
    for (int k = 1; k <= 7; ++k) data.push_back(k);  // two whole steps of 3, one value more
    // Case 1 asks for 1000 steps, case 2 starts past the end, case 3 before
    // the file, case 4 has a negative count.
    WriteDisplacements({40, 5000, -9, 40}, {1000, 5, 5, -3}, data);
    struct Row {
        int loadCase, stored;
    };
    for (const Row& r : {Row{1, 2}, Row{2, 0}, Row{3, 0}, Row{4, 0}, Row{5, 0}}) {
        TimeHistory.GroundMotionStepCount = 1;
        LoadDisplacementHistory(r.loadCase);
        EXPECT_EQ(TimeHistory.StoredStepCount, r.stored) << "case " << r.loadCase;
        EXPECT_EQ(TimeHistory.TimeHistoryStepCount, std::max(r.stored, 1));
    }
    LoadDisplacementHistory(1);
    EXPECT_EQ(TimeHistory.D(3, 2), 6);
    // The file is closed after each reading.
    EXPECT_THROW(rt::LOF(TimeHistoryDisplacementFileNo), rt::VbError);
}

TEST_F(TimeHistoryFilesTest, MemberForcesAreTheDegreesWeightedByTheStep) {
    // One diaphragm, three degrees; two columns; step 1: 0.5, 2, -1.
    model::SeismicResults.DiaphragmCount = 1;
    model::Model.ColumnTotal = 2;
    WriteDisplacements({40}, {1}, {0.5, 2, -1});
    LoadDisplacementHistory(1);
    TimeHistory.TimeHistoryStep = 1;
    // Record m + (j - 1) x 2: field f of column m under degree j = 100 m + 10 j + f.
    std::vector<float> forces;
    for (int j = 1; j <= 3; ++j)
        for (int m = 1; m <= 2; ++m)
            for (int f = 1; f <= 7; ++f) forces.push_back(static_cast<float>(100 * m + 10 * j + f));
    testing_support::WriteFile(dir.File("TH.TH2c"), std::string(reinterpret_cast<const char*>(forces.data()), forces.size() * 4));
    rt::Open(TimeHistoryColumnFileNo, dir.File("TH.TH2c"), rt::OpenMode::Random, 28);
    ColumnForcesAtStep(2);
    for (int f = 1; f <= 7; ++f) {
        const double expected = 0.5 * (210 + f) + 2 * (220 + f) - 1 * (230 + f);
        EXPECT_FLOAT_EQ(TimeHistory.VerticalStepForces.Get(model::MemberForceRecord::Force(f)), static_cast<float>(expected)) << f;
    }
    // Step 0 gives zeros; a member past the file's count gives zeros.
    TimeHistory.TimeHistoryStep = 0;
    ColumnForcesAtStep(2);
    EXPECT_EQ(TimeHistory.VerticalStepForces.Get(model::MemberForceRecord::Force(1)), 0);
    TimeHistory.TimeHistoryStep = 1;
    ColumnForcesAtStep(3);
    EXPECT_EQ(TimeHistory.VerticalStepForces.Get(model::MemberForceRecord::Force(1)), 0);
    // Without ".TH2b" open the beam forces are 0.
    BeamForcesAtStep(1);
    EXPECT_EQ(TimeHistory.BeamStepForces.Get(model::MemberForceRecord::Force(1)), 0);
}

}  // namespace
