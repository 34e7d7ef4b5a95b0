#pragma once
// The capacity schedules of the linear assessment: the heading with the
// assessment parameters in force, the schedule of the columns' and shear
// walls' capacities, the figure of the beam terms and the beam schedule.
// `mode` 0 the designed building, 1 the existing bars under a nonlinear
// moment-capacity analysis, 2 the retrofit project.

#include <cstdint>
#include <string>

namespace dralip::linear {

// The project values the schedules print, read from where the project and
// its options hold them.
struct ScheduleParameters {
    bool Assessment = false, RiskyRegulation = false, JointCheck = false, CrackedSection = false;
    bool Tbdy2018 = false;
    std::int32_t SeismicCode = 0, BuildingKind = 0, StoreyCount = 0, LevelCount = 0;
    double KnowledgeLevel = 1, LiveLoadReduction = 1, BeamMomentReduction = 1, LapLengthFactor = 1;
    double ColumnMinRatio = 0, ColumnBarLoss = 0, WallBarLoss = 0, BeamBarLoss = 0;
    double SpectrumMultiplier = 1, EarthquakeLevel = 1;
    std::int32_t RigidZone = 0, RatioMethod = 0, AxialForceOption = 0, CrackedSectionOption = 0, MasonryWallOptions = 0;
    std::int32_t PerformanceCode = 0, VerticalPlastic = 0;
    bool PerformanceAnalysis = false;
    double MasonryShearShare = 0;
};
ScheduleParameters LoadScheduleParameters();

// The exceedance probability in 50 years (per cent) the heading gives a
// design spectrum multiplier: "50" below 0.6, "10" up to 1.4, else "2".
std::string SpectrumExceedance(float multiplier);
// The least number of cores of a medium or comprehensive knowledge level
// (k 1): the floor area over 200 m² (k 1) or 400 m² a core, rounded, at
// least 9 and at least 3 a storey.
std::int32_t CoreCount(double area, double k, std::int32_t storeys);

// The heading block; false when the schedules end after it (a building of
// masonry walls).
bool PrintCapacityScheduleHeading(std::int32_t mode);
// The columns' and shear walls' schedule with the beam figure; false when no
// beam line is supported at both ends (no figure and no beam schedule).
bool PrintColumnCapacitySchedule(std::int32_t mode);
// The beam schedule.
void PrintBeamCapacitySchedule(std::int32_t mode);

// The three in their order.
void PrintCapacitySchedules(std::int32_t mode);

// The first record of the last beam line the beam schedule printed (0 none).
extern std::int32_t LastListedBeam;

}  // namespace dralip::linear
