#pragma once
// The existing building's values of the project text, read one way by both
// programs, each by its meaning:
//   group 6 value 5   the least longitudinal bar ratio of the existing
//                     columns (a ratio, 0.01 for one per cent, printed as
//                     stored);
//   group 6 value 6   the shortfall of the column bars, per cent (the bars
//                     found are 100 less this per cent of those designed);
//   group 12 value 7  the same for the shear walls;
//   group 9 value 10  the same for the beams;
//   group 7 value 7   the building knowledge (data) level factor: the
//                     existing members' capacities are taken times it; a
//                     value below 0.75 (a blank one too) is the full
//                     knowledge level, 1 (the completion of the model raises
//                     it when the project is read, and every reader takes it
//                     through the accessor, so one rule holds);
//   group 7 value 8   the assessment's three packed factors (hundredths,
//                     three digits each, unpacked by the completion of the
//                     model): the first is the live-load share n of the
//                     existing members, N = Ng + n Nq (at least 0.3, 1 when
//                     the value is blank). The live-load participation
//                     factors of the header's group 1 and of the storey
//                     lines are other values.
// The risky-building report sets the three shortfalls to 0 while it works
// out its capacities and puts them back afterwards, so every computation
// reads them from the project when it runs, never from a copy.

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"

namespace model {

inline double ExistingColumnMinRebarRatio(const ProjectModel& m) { return m.Setting6_5; }
inline double ColumnRebarLossPercent(const ProjectModel& m) { return m.Setting6_6; }
inline double WallRebarLossPercent(const ProjectModel& m) { return m.Setting12_7; }
inline double BeamRebarLossPercent(const ProjectModel& m) { return m.Setting9_10; }
inline float KnowledgeLevelFactor(const ProjectModel& m) { return m.Setting7_7 < 0.75f ? 1.0f : m.Setting7_7; }

// The assessment's purpose value 2: no member's existing bars enter its
// capacities (each member takes its design bars).
inline bool ExistingBarsUsed() { return NamedSettingWhole("AssessmentPurpose") != 2; }

inline double AssessmentLiveLoadFactor(const ProjectModel& m) { return m.PackedFactor1; }

// The comprehensive knowledge level: the factor is exactly 1 (any other
// factor is a limited or medium level).
inline bool ComprehensiveKnowledgeLevel(const ProjectModel& m) { return KnowledgeLevelFactor(m) == 1.0f; }

// The shortfall of a vertical member: the wall's for a wall-like member,
// else the column's.
inline double VerticalRebarLossPercent(const ProjectModel& m, bool wall) {
    return wall ? WallRebarLossPercent(m) : ColumnRebarLossPercent(m);
}

}  // namespace model
