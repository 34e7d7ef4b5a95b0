/*
 * Turns two option bits into three 0-or-1 answers: without the first bit all are 0, with it
 * exactly one of the other two is 1.
 */
#include "model/project/retrofit_project.h"

namespace model {

std::int32_t RetrofitProject(const ProjectModel& m) { return m.OptionBit1 == 1 ? 1 : 0; }

std::int32_t RiskyBuildingAssessment(const ProjectModel& m) { return RetrofitProject(m) == 1 && m.OptionBit2 == 1 ? 1 : 0; }

std::int32_t StrengtheningDesign(const ProjectModel& m) {
    return RetrofitProject(m) == 1 && RiskyBuildingAssessment(m) == 0 ? 1 : 0;
}

}  // namespace model
