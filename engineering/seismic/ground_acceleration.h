#pragma once
// The ground acceleration of a time-history load case: the acceleration of
// one ground-motion record at a time (linear between its samples, 0 before
// the start and past its last non-zero sample), and the X and Y series of a
// case combined from its components (record, angle, factor, start time).
// The viewer and the report both take their series from here.

#include <cstdint>
#include <functional>
#include <vector>

namespace model {
struct ProjectModel;
}

namespace engineering {

// What the two programs do differently when they combine a case.
struct GroundCombinationRules {
    std::int32_t MaxRecords = 0;   // records searched by name (0: all the project has)
    std::int32_t MaxEntries = 0;   // combination entries read (0: all)
    std::int32_t MaxPoints = 0;    // points of the combined series (0: no limit)
    bool NoPointsWithoutStep = false;  // a step of 0 gives no points (else one)
};

// The samples of a record as the routines read them: value i (1..Count)
// belongs to the time i x Step; value 0 and values past Count are 0; Last is
// its last non-zero sample.
struct GroundSamples {
    std::function<double(std::int32_t)> Value;
    std::int32_t Count = 0;
    double Step = 0;
    std::int32_t Last = 0;
};

// Record `record` of the project (1..its record count; an empty one for any
// other number), its last non-zero sample found.
GroundSamples ProjectGroundSamples(const model::ProjectModel& m, std::int32_t record);

// The acceleration at time t (s): 0 at or before 0, for a step of 0 and from
// the sample after the last non-zero one on; on a sample its value, between
// two samples the straight line between them.
double GroundAccelerationAt(const GroundSamples& r, double t);

// The record named `name` (letter case ignored) among the first `maxRecords`
// (0: all); 0 when none.
std::int32_t FindGroundRecord(const model::ProjectModel& m, const char* name, std::int32_t maxRecords);

struct GroundAccelerationSeries {
    std::int32_t Count = 0;   // points 1..Count at j x Step
    double Step = 0;
    std::vector<float> X, Y;  // [0..Count], value 0 stays 0
};

// Case `loadCase` combined at step dt: Count = (the latest end of its
// components) / dt + 1 rounded half to even; point j at the running time
// j x dt adds cos / sin(angle) x factor x the record's acceleration at
// (time - start) to X / Y.
GroundAccelerationSeries CombineGroundAcceleration(const model::ProjectModel& m, double dt, std::int32_t loadCase,
                                                   const GroundCombinationRules& rules);

}  // namespace engineering
