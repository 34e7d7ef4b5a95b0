#include "virmon/view3d/fea_view_services.h"

namespace virmon {

FeaViewCallState FeaViewCalls;

void DrawFeaStressContours(std::int32_t&) { ++FeaViewCalls.ContourCalls; }
void DrawFeaUnitsAndLegend(gui::PictureBox&, common::Ogl&) { ++FeaViewCalls.LegendCalls; }
void BeamAnalysisResults(std::int32_t row) {
    FeaViewCalls.LastSheet = "beam analysis";
    FeaViewCalls.LastRow = row;
}
void ColumnInteractionDiagram(std::int32_t row) {
    FeaViewCalls.LastSheet = "interaction diagram";
    FeaViewCalls.LastRow = row;
}
void ColumnInteraction3D(std::int32_t row) {
    FeaViewCalls.LastSheet = "interaction 3D";
    FeaViewCalls.LastRow = row;
}

}  // namespace virmon
