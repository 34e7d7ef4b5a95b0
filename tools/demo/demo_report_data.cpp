// Data the printed general chapters read beyond the frame itself: a masonry
// wall material and a timber material beside the project's concrete.

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddReportMaterials(const DemoBuilding& b) {
    // An existing building keeps its one tested concrete.
    if (b.spec.existing) return;
    model::ProjectModel& m = model::Model;
    // Material 1: masonry walls (steel class 6) of 20 kg/cm2, 1.8 t/m3.
    m.MaterialTable[1] = {20, 6, 20000, 1.8f, 0, 0};
    // Material 2: timber (kind 5) with an E of 100000 kg/cm2, 0.6 t/m3.
    m.MaterialTable[2] = {100, 1, 100000, 0.6f, 5, 0};
    m.MaterialCount = 2;
}

}  // namespace demo

namespace demo {

void WriteBuildingCommentary(const DemoBuilding& b, const std::string& basePath) {
    const std::string storeys = std::to_string(b.spec.storeys);
    WriteBytes(basePath + ".YORUM",
               "YAPI " + storeys + " KATLI BETONARME CERCEVE VE PERDE SISTEMIDIR.\r\n"
               "DUZENSIZLIK KONTROLLERI SAGLANMISTIR.\r\n"
               "KOLON VE PERDE BOYUTLARI YETERLIDIR.\r\n");
}

}  // namespace demo
