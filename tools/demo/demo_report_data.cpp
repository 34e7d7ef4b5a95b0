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

namespace demo {

void WriteProjectLoadTypes(const std::string& basePath) {
    // The project's own load library: the program's live-load reduction and
    // storey values, clay block, gas concrete and styrofoam unit weights
    // (styrofoam stored x 100, not used as waffle fill), three slab load types
    // with their finishes and two wall load types, one with a window.
    WriteBytes(basePath + ".USE",
               "Load Version=14.1\r\n"
               "0.2,0.15,0.35,0.2,0.5,0.3,0.1,0.2,0.35,0.5\r\n"
               "3,2,0,0,0,0\r\n"
               "1,0.6,0.35,0,0,3,0\r\n"
               "0,0,0,0,0,0,0,0,0,0\r\n"
               "PLASTBAU\r\n"
               "KONUT DOSEMESI\r\nParke\r\nAsma tavan\r\n"
               "0.8,0.02,0.03,0.05,0.02,0,0,0.5,0.02\r\n"
               "ISLAK HACIM\r\nSeramik\r\n\r\n"
               "2.2,0.01,0.03,0.05,0.02,1.8,0.1,0,0\r\n"
               "CATI TERASI\r\nMozaik\r\nIsi yalitimi\r\n"
               "2.2,0.02,0.02,0.06,0.02,0.8,0.08,0.3,0.05\r\n"
               "DIS DUVAR\r\n"
               "0,20,0.3,2.7,0,0,0,0,0,0\r\n"
               "DUVAR VE PENCERE\r\n"
               "0,20,0.3,1.5,0.05,1.2,0,0,0,0\r\n");
}

}  // namespace demo
