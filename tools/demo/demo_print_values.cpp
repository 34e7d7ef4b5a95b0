// Project values of the printed chapters away from their defaults
// (BuildingSpec::printValues): the vertical seismic and P-delta settings,
// the live-load reduction factor, the SNIP factors and the masonry
// materials of the project text; the options of the general, column and
// wall, seismic and material chapters; the project's own code table with
// load factors other than 1.4 and 1.6 and its code name.

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

void ApplyPrintValues(const DemoBuilding&) {
    model::ProjectModel& m = model::Model;
    m.Setting10_9 = 2;            // vertical seismic effect analysed
    m.AnalysisVariant = 1;        // P-delta analysis
    m.Setting9_8 = 1;             // with cracked sections
    m.LiveLoadReduction = 0.3;    // Cz
    m.Setting8_1 = 1.3;           // SNIP damping factor Ko
    m.Setting8_2 = 1.1;           // SNIP soil behaviour factor Kw
    m.Setting10_7 = 5;            // structure system class A15
    // fdc and the unit kind of the five masonry materials.
    for (int k = 1; k <= 5; ++k) {
        m.MasonryTable[k][4] = 10.0f + k;
        m.MasonryTable[k][5] = static_cast<float>(k);
    }
}

void WritePrintValueFiles(const std::string& basePath) {
    ReplaceOptionValues(basePath + ".OPS", {
        {2, 5, "1.4"},        // magnification of columns standing on beams
        {7, 3, "0.35"},       // G / E
        {10, 1, "4"},         // longitudinal cover of beams, cm
        {10, 9, "14"},        // least beam web bar
        {12, 3, "0.012"},     // least gross column ratio
        {12, 9, "16"},        // least column bar
        {12, 11, "4"},        // wall ratio D
        {13, 7, "35"},        // least end-zone length, cm
        {13, 8, "2.5"},       // end-zone length factors of B and D within Hcr
        {13, 9, "0.25"},
        {13, 10, "1.5"},      // and above it
        {13, 11, "0.15"},
        {15, 4, "16"},        // least straight and bent bar of continuous footings
        {20, 2, "1"},         // TS500-2000
        {23, 8, "40"},        // least clear bar spacing, mm
        {25, 1, "2"},         // live-load participation of the foundations only
        {25, 7, "130"},       // orthogonal effect: bits 2 and 128
        {29, 5, "4"},         // cracked-section rigidity multipliers
        {29, 9, "12025"},     // basement Rb: equivalent 2.5
        {29, 10, "3030"},     // modal 3.0, mode 3
        {35, 3, "4500"},      // the custom steel
        {35, 4, "2100000"},
    });
    // The project's code table: its own factors of G and Q and its name.
    WriteBytes(basePath + ".COD",
               "4\r\n1.35,1.5,0,0,0,0\r\n1.0,1.0,0,1.0,0,0\r\n1.0,1.0,0,-1.0,0,0\r\n0.9,0,0,1.0,0,0\r\n"
               "\"PROJECT CODE 2026\"\r\n0.9,0.65,0.75,0.75,0.85,0.75,0.9,0.65\r\n");
}

}  // namespace demo
