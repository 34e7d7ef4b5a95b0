/*
 * Picks a mesh row and orientation for two required areas by scoring how fully each usable mesh is
 * used, and sets the web areas a wall asks of its mesh. ChooseMesh scans the library with Use,
 * which gives the used share per direction, and copies out the winner only after the scan.
 */
#include "engineering/design/mesh_choice.h"

#include "model/libraries/libraries.h"
#include "engineering/design/section_design_state.h"

namespace engineering {

namespace {

// Share of a wire area used by a requirement; the nominal 0.1 cm²/m for none.
double Use(double need, double area) {
    const double f = SectionDesign.SteelRatioFactor;
    if (area <= 0) return 2;  // a row without wires in that direction carries nothing
    return need > 0 ? f * need / area : 0.1 / area;
}

}  // namespace

void ChooseMesh(double AX, double AY, std::int32_t& countX, double& diameterX, double& spacingX,
                std::int32_t& countY, double& diameterY, double& spacingY, std::int32_t& row,
                std::int32_t orientations, std::int32_t allowStrip) {
    const model::BarLibraryState& r = model::BarLibraries;
    row = 0;
    bool turned = false;
    double bestSum = 0;
    const std::int32_t rows = r.MeshCount < 1000 ? r.MeshCount : 1000;
    for (std::int32_t i = 1; i <= rows; ++i) {
        const model::MeshEntry& m = r.MeshLibrary[i];
        if (m.MeshUsable == 0) continue;
        if (allowStrip <= 0 && m.MeshName.find("TR") != std::string::npos) continue;
        for (int o = 1; o <= 2; ++o) {
            if ((orientations & o) == 0) continue;
            const double areaX = o == 1 ? m.V9 : m.V10;
            const double areaY = o == 1 ? m.V10 : m.V9;
            const double rX = Use(AX, areaX), rY = Use(AY, areaY);
            // Both shares must stay within 1. On an equal sum the later row wins, and within a row
            // the turned position, because the test is >=. Needs of 3 and 1 on areas of 4 and 2,
            // at factor 1, score 0.75 + 0.5 = 1.25.
            if (rX <= 1 && rY <= 1 && rX + rY >= bestSum) {
                bestSum = rX + rY;
                row = i;
                turned = o == 2;
            }
        }
    }
    if (row == 0) return;
    const model::MeshEntry& m = r.MeshLibrary[row];
    std::int32_t c1 = m.BarsPerPlace1, c2 = m.BarsPerPlace2;
    double d1 = m.MeshDiameter1, d2 = m.MeshDiameter2, s1 = m.MeshSpacing1 / 10.0, s2 = m.MeshSpacing2 / 10.0;
    if (turned) {
        std::swap(c1, c2);
        std::swap(d1, d2);
        std::swap(s1, s2);
    }
    countX = c1;
    diameterX = d1;
    spacingX = s1;
    countY = c2;
    diameterY = d2;
    spacingY = s2;
}

MeshWebAreas WallMeshWebAreas(double horizontal, double vertical, double Amin, double f) {
    if (f <= 0) f = 1;
    MeshWebAreas a{horizontal, vertical};
    // With f = 0.8 and Amin = 2.5, a demand of 3 gives 2.4, below the minimum, and becomes 3.125;
    // a demand of 4 gives 3.2 and becomes 5.
    if (f * a.Horizontal < Amin)
        a.Horizontal = Amin / f;
    else if (a.Horizontal > Amin)
        a.Horizontal /= f;
    if (f * a.Vertical < Amin) a.Vertical = Amin / f;
    return a;
}

}  // namespace engineering

