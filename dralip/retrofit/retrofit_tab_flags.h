#pragma once
// What the performance and retrofit tab of the chapter selection reads of
// the project: the assessment options, the kind of analysis and of member
// evaluation, the structure class and the counts that steer its boxes.

#include <cstdint>
#include <string>

namespace dralip::retrofit {

struct RetrofitTabFlags {
    int SeismicCodeIndex = 0;      // 1 TDY97, 5 TDY2007, 6 TBDY2018, 8 IBC2015
    int ExistingBuildingFlag = 0;  // the project is an existing building under assessment
    int RiskDetectionFlag = 0;     // the risky-building detection assessment is chosen
    int JointCheckFlag = 0;        // initial tick of the column-beam connection box
    int ExistingRebarData = 0;     // an existing building with its ".MED" file
    int NonlinearAnalysis = 0;
    int PerformResults = 0;        // results of the outside performance analysis
    int PerformanceKind = 1;       // 1 linear moment capacity, 2 nonlinear moment capacity, 3 plastic rotation
    int GroundMotionLevel = 0;     // n of DD-n
    int StructureTypeFlags = 0;    // 0 reinforced concrete, 1 or 3 mixed, 2 masonry
    std::int32_t ShearWallCount = 0;
};

// The flags the dialog and the dispatcher use for the rest of the run: read
// from the project the first time, kept afterwards (the dialog clears the
// nonlinear flags once when the performance results are missing).
RetrofitTabFlags& RetrofitFlags();
// Reads the flags from the open project.
RetrofitTabFlags ReadRetrofitTabFlags();
// Forgets the flags read (a new project, tests).
void ResetRetrofitFlags();

// The TBDY2018 DD-2 case of a new linear building that is no masonry.
bool NewBuildingDd2Case(const RetrofitTabFlags& f);

// The survey storey the risk group's box holds first, and a job without the
// dialog takes: the storey above the last one whose level lies less than
// 0.5 m above the basement level, or the critical storey the masonry
// report stored in the first wall-panel rebar record.
std::string SurveyStoreyText();

}  // namespace dralip::retrofit
