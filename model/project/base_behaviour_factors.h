#pragma once
// The behaviour factors R of the structural system before the engineer
// lowered them for an irregularity (the behaviour-factor arrangement of the
// seismic report), header values 8.6 and 8.7 of the project text: 0 until
// the first arrangement. `BehaviourFactorX` and `BehaviourFactorY` then hold
// the lowered factors the analysis runs with; the seismic report sets the
// two against each other to tell a building already solved with a reduced R.

#include "model/project/project_model.h"

namespace model {

inline double BaseBehaviourFactorX(const ProjectModel& m) { return m.Setting8_6; }
inline double BaseBehaviourFactorY(const ProjectModel& m) { return m.Setting8_7; }

inline void SetBaseBehaviourFactors(ProjectModel& m, double x, double y) {
    m.Setting8_6 = x;
    m.Setting8_7 = y;
}

}  // namespace model
