// The bar libraries of the program folder and the project's bar table, put
// into a demo on request (BuildingSpec::rebarLibraries):
//
//  - "HASIR.LIB": a welded-mesh library of square, rectangular, double-wire
//    and "TR" support-strip meshes (name, sheet length and width in m, the
//    two wire spacings in mm, wires per place and wire diameter in mm of each
//    direction, the two areas in cm²/m and the weight in kg/m²);
//  - "ZUR.LIB": the ZUR product library with its built-in products, as the
//    ZUR editor writes it;
//  - "<project>.BAR": the bar diameters of every bar group from the options
//    file's bar line, welded meshes allowed in slabs and members, and every
//    mesh of the library offered in the lists.

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "zur/zur_library.h"

namespace demo {

namespace {

struct Mesh {
    const char* name;
    double length, width;
    int spacing1, spacing2;
    int wires1;
    double diameter1;
    int wires2;
    double diameter2;
    double weight;
};

constexpr Mesh Meshes[] = {
    {"Q131/131", 5, 2.15, 150, 150, 1, 5, 1, 5, 2.05},
    {"Q188/188", 5, 2.15, 150, 150, 1, 6, 1, 6, 2.96},
    {"Q221/221", 5, 2.15, 150, 150, 1, 6.5, 1, 6.5, 3.47},
    {"Q257/257", 5, 2.15, 150, 150, 1, 7, 1, 7, 4.03},
    {"Q295/295", 5, 2.15, 150, 150, 1, 7.5, 1, 7.5, 4.62},
    {"R188/131", 5, 2.15, 150, 150, 1, 6, 1, 5, 2.51},
    {"R257/131", 5, 2.15, 150, 150, 1, 7, 1, 5, 3.04},
    {"Q377/377d", 5, 2.15, 150, 150, 2, 6, 2, 6, 5.92},
    {"TR131/257", 5, 1.2, 150, 150, 1, 5, 1, 7, 3.04},
    {"TR131/335", 5, 1.2, 150, 150, 1, 5, 1, 8, 3.66},
};
constexpr int MeshCount = static_cast<int>(sizeof(Meshes) / sizeof(Meshes[0]));

// Area of one direction, cm²/m.
double Area(int wires, double d, int spacing) { return wires * d * d / 127.3 * 1000.0 / spacing; }

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

std::string MeshLibraryText() {
    std::string text;
    for (const Mesh& m : Meshes) {
        text += "\"" + std::string(m.name) + "\"," + Number(m.length) + "," + Number(m.width) + "," +
                std::to_string(m.spacing1) + "," + std::to_string(m.spacing2) + "," + std::to_string(m.wires1) +
                "," + Number(m.diameter1) + "," + std::to_string(m.wires2) + "," + Number(m.diameter2) + "," +
                Number(Area(m.wires1, m.diameter1, m.spacing1)) + "," + Number(Area(m.wires2, m.diameter2, m.spacing2)) +
                "," + Number(m.weight) + "\r\n";
    }
    return text;
}

// The bar line of the options file (line 27: thirteen diameters, mm).
std::vector<std::string> OptionBarDiameters(const std::string& optionsFile) {
    std::istringstream lines(ReadBytes(optionsFile));
    std::string line;
    for (int n = 1; n <= 27 && std::getline(lines, line); ++n) {
    }
    std::vector<std::string> values;
    std::istringstream fields(line);
    for (std::string v; std::getline(fields, v, ',');) {
        while (!v.empty() && (v.back() == '\r' || v.back() == ' ')) v.pop_back();
        if (!v.empty()) values.push_back(v);
    }
    return values;
}

std::string BarTableText(const std::vector<std::string>& diameters) {
    std::string text;
    for (int group = 1; group <= 4; ++group)
        for (int k = 0; k < 13; ++k) text += (k < static_cast<int>(diameters.size()) ? diameters[k] : "0") + "\r\n";
    text += "1,1,0\r\n\r\n";
    for (int k = 1; k <= 1000; ++k) text += k <= MeshCount ? "1\r\n" : "0\r\n";
    return text;
}

}  // namespace

void WriteRebarLibraries(const std::string& programFolder, const std::string& optionsFile, const std::string& basePath) {
    namespace fs = std::filesystem;
    WriteBytes((fs::path(programFolder) / "HASIR.LIB").string(), MeshLibraryText());
    zur::ZurTable zur;
    zur::FillBuiltInZurProducts(zur);
    zur::WriteZurLibrary((fs::path(programFolder) / std::string(zur::ZurLibraryFileName)).string(), zur, zur.Count);
    WriteBytes(basePath + ".BAR", BarTableText(OptionBarDiameters(optionsFile)));
}

}  // namespace demo
