// Project values of the printed chapters away from their defaults
// (BuildingSpec::printValues): the vertical seismic and P-delta settings,
// the live-load reduction factor, the SNIP factors, the plate concrete
// class, the mesh width and the masonry materials of the project text; the
// options of the general, detailing, column and wall, joint, seismic,
// time-history, masonry and material chapters; the project's own code table
// with load factors other than 1.4 and 1.6, its code name and its strength
// reduction factors.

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
    m.Setting6_2 = 4;             // concrete class of the prefabricated floor plates
    m.Setting10_5 = 0.5f;         // unit mesh width of the finite-element model, m
    m.OptionFlags2 = 1;           // bit value 1 of the flags beside the finite-element option
    // fdc and the unit kind of the five masonry materials.
    for (int k = 1; k <= 5; ++k) {
        m.MasonryTable[k][4] = 10.0f + k;
        m.MasonryTable[k][5] = static_cast<float>(k);
    }
}

void WritePrintValueFiles(const std::string& basePath) {
    ReplaceOptionValues(basePath + ".OPS", {
        {2, 1, "0"},          // slab deduction from the beams' dead loads
        {2, 5, "1.4"},        // magnification of columns standing on beams
        {2, 6, "2"},          // semi-rigid beam and column ends
        {6, 2, "0.3"},        // crack width limit, mm
        {8, 3, "0.7"},        // joint factors of confined and unconfined joints
        {8, 4, "0.5"},
        {8, 6, "2"},          // the joints check the yield of the beam bars
        {9, 1, "3"},          // slab cover, cm
        {9, 2, "0.0018"},     // least tension ratio of two-way slabs
        {9, 6, "25"},         // largest slab bar spacing, cm, and its factor of d
        {9, 7, "2"},
        {7, 3, "0.35"},       // G / E
        {10, 1, "4"},         // longitudinal cover of beams, cm
        {10, 9, "14"},        // least beam web bar
        {11, 1, "25"},        // largest beam stirrup spacing S, cm
        {11, 2, "6"},         // least beam stirrup spacing, cm
        {11, 3, "12"},        // Sk (1), cm, and Sk (2), the divisor of d
        {11, 4, "5"},
        {11, 5, "10"},        // Sk (3), bar diameters
        {12, 3, "0.012"},     // least gross column ratio
        {12, 9, "16"},        // least column bar
        {12, 11, "4"},        // wall ratio D
        {12, 13, "0"},        // the least ratio of the gross section in full
        {13, 7, "35"},        // least end-zone length, cm
        {13, 8, "2.5"},       // end-zone length factors of B and D within Hcr
        {13, 9, "0.25"},
        {13, 10, "1.5"},      // and above it
        {13, 11, "0.15"},
        {14, 1, "6"},         // foundation cover, cm
        {14, 2, "0.0025"},    // least tension ratio of foundations
        {14, 4, "60"},        // bent-bar angle of foundations
        {14, 5, "8"},         // least and largest foundation stirrup spacing, cm
        {14, 6, "25"},
        {14, 7, "3"},         // spacing of straight and montage bars, cm
        {14, 10, "80"},       // largest stirrup width, cm
        {15, 4, "16"},        // least straight and bent bar of continuous footings
        {15, 5, "14"},        // and their least montage and web bars
        {15, 6, "10"},
        {17, 1, "1000"},      // mill length of bars, cm
        {17, 3, "6"},         // bent-bar span ratio
        {17, 4, "30"},        // least bend set-back, cm, and its divisor of d
        {17, 5, "3"},
        {17, 9, "0"},         // bent bars allowed
        {17, 11, "0"},        // an odd bar is a bent bar
        {17, 12, "1"},        // dense stirrups always
        {20, 2, "1"},         // TS500-2000
        {23, 8, "40"},        // least clear bar spacing, mm
        {24, 4, "1"},         // members may carry their own behaviour factors
        {25, 1, "2"},         // live-load participation of the foundations only
        {25, 7, "130"},       // orthogonal effect: bits 2 and 128
        {28, 5, "0.6"},       // the time history: Newmark gamma and beta, HHT alpha, step
        {28, 6, "0.3"},
        {28, 7, "-0.05"},
        {28, 8, "0.02"},
        {29, 5, "4"},         // cracked-section rigidity multipliers
        {29, 9, "12025"},     // basement Rb: equivalent 2.5
        {29, 10, "3030"},     // modal 3.0, mode 3
        {31, 3, "35070"},     // the given cracked-section multipliers Igb 0.35, Igc 0.70
        {31, 10, "0.3"},      // the masonry walls' shear-crack stress ratio
        {32, 7, "5"},         // masonry wall model bits: the piece model and 1.2 A / Hw
        {35, 3, "4500"},      // the custom steel
        {35, 4, "2100000"},
        {35, 1, "5"},         // the performance checks: columns and beams
    });
    // The project's code table: its own factors of G and Q and its name.
    WriteBytes(basePath + ".COD",
               "4\r\n1.35,1.5,0,0,0,0\r\n1.0,1.0,0,1.0,0,0\r\n1.0,1.0,0,-1.0,0,0\r\n0.9,0,0,1.0,0,0\r\n"
               "\"PROJECT CODE 2026\"\r\n0.85,0.65,0.75,0.75,0.85,0.75,0.9,0.65\r\n");
}

}  // namespace demo
