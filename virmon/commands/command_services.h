#pragma once
// Routines of the subsystems that the command rows call and that are not
// built yet. Each does nothing visible; it notes its call (name and
// argument) in StandInCalls so that the rows can be followed.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/rebar_edit/column_size_window.h"

namespace virmon {

struct StandInCall {
    std::string Name;
    int32_t Argument = 0;
};

extern std::vector<StandInCall> StandInCalls;

// True when `name` was called since StandInCalls was last cleared.
bool StandInCalled(const std::string& name);

#define ZOV_COMMAND_STAND_INS(X)                                                                      \
    X(ShowFaqHelp)                                                                                    \
    X(ShowQuantityWindow) X(ShowFrameDrawing)                                                         \
    X(DrawFrameDiagrams) X(CloseDisplacementView) X(LoadJointDisplacements) X(DrawDisplacedStorey)   \
    X(StepAnimation) X(DrawPushoverCurve) X(ReportBuildingData) X(ReportWindSoilLoads)               \
    X(ReportSeismicLoads) X(ReportModalPeriods) X(DrawModeShapeGraph)                                \
    X(ReportJointDisplacements) X(ComputeQuantityTakeoff) X(ShowQuantityFile)     \
    X(ShowUnitPriceWindow) X(DrawColumnPunchingSheet)   \
    X(DrawBeamPlasticHingeCheck) X(DrawPanelPlasticHingeCheck) X(DrawColumnPlasticHingeCheck)        \
    X(DrawPanelCapacityCheck) X(ShowPanelSoilPressureDesign)                    \
    X(ShowWallWindow) X(ReportStoreyBuckling)          \
    X(ReportDiaphragmTransferCheck)                   \
    X(DrawPanelSizeOptimization)               \
    X(DrawPanelShearCapacityCheck)                \
    X(JointShearCheck) X(ShearDesignCheck)                     \
    X(DrawPanelRetrofitShearCheck) X(StrongColumnCheck) X(ShowSlab)        \
    X(SlabSizeChange)         \
    X(MakePrintCopy) X(LeavePrintCopy) X(StartTimeHistory) X(ShowFrameWindow)        \
                                                     \
    X(CheckBuildingSymmetry)                    \
    X(DrawSoilStressPlan) X(DrawFrameTexts) X(DrawAnimationFrame)    \
    X(ReportBuildingCommentary) X(AssignBlockNumbers) X(CheckFoundations) \
    X(ShowElementInfoMenu) X(ResultFileStamp)                                                       \
    X(ShowInfillWallWindow) X(UnloadInfillWallWindow) X(DiyaframFea3D)             \
    X(DiyaframFea3DReturn) X(FeaReDraw) X(ProcessPerformanceDisplacements) \
    X(ProcessEncodedMemberList) X(MarkPerformanceMembers) X(ListMasonryWalls) X(EdgeColumnPerformance) \
    X(EdgeColumnPerformanceEnd) X(PaintJointPicture) X(PaintWallPicture)   \
    X(ReportRiskyBuilding)      \
    X(ShowJointDisplacement) X(StartAnimation) X(PlaceJointMarkers)

// The size optimisation of a column and the section analysis of its design
// case (case x 10 + direction 3 or 4) (virmon/column_results).
void ColumnSizeOptimisation(int32_t column);
void ColumnCombinationMoments(int32_t code);

#define ZOV_DECLARE_STAND_IN(Name) void Name(int32_t argument = 0);
ZOV_COMMAND_STAND_INS(ZOV_DECLARE_STAND_IN)
#undef ZOV_DECLARE_STAND_IN

}  // namespace virmon
