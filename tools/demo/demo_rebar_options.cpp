// The rebar selection's files (BuildingSpec::rebarOptions).
//
// The project's bar table ".BAR": the slab line holds 11, which is no table
// diameter (the rebar selection moves it up to 12 and writes the file
// again); the slab mesh switch is on, the wall mesh off, the mesh steel is
// class 4; the company is "DEMMA"; then one selected flag per mesh of the
// library. In the program folder: "HASIR.LIB" with ten meshes (square and
// rectangular ones, one with double bars and one with a name longer than
// the list shows) and the company lists "DEMMA.HAS" (a name prefix "Q2"
// picks two meshes) and "ORNEK.HAS".

#include <initializer_list>
#include <string>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

struct Mesh {
    const char* name;
    double length, width;  // m
    double spacing1, spacing2;  // mm
    int kind1;
    double diameter1;
    int kind2;
    double diameter2;
    double area1, area2;  // cm²/m
    double weight;        // kg/m²
};

const Mesh Meshes[] = {
    {"Q131", 5, 2.15, 150, 150, 1, 5, 1, 5, 1.31, 1.31, 2.10},
    {"Q188", 5, 2.15, 150, 150, 1, 6, 1, 6, 1.89, 1.89, 3.02},
    {"Q221", 5, 2.15, 150, 150, 1, 6.5, 1, 6.5, 2.21, 2.21, 3.54},
    {"Q257", 5, 2.15, 150, 150, 1, 7, 1, 7, 2.57, 2.57, 4.11},
    {"Q335", 5, 2.15, 150, 150, 1, 8, 1, 8, 3.35, 3.35, 5.37},
    {"Q424", 5, 2.15, 150, 150, 1, 9, 1, 9, 4.24, 4.24, 6.78},
    {"R188", 5, 2.15, 150, 250, 1, 6, 1, 5, 1.89, 0.79, 2.11},
    {"R257", 5, 2.15, 150, 250, 1, 7, 1, 5, 2.57, 0.79, 2.75},
    {"Q589D", 5, 2.15, 150, 150, 2, 7.5, 1, 7.5, 5.89, 2.95, 7.03},
    {"Q335-GENIS", 6, 2.45, 150, 150, 1, 8, 1, 8, 3.35, 3.35, 5.37},
};

// Numbers as a print list writes them: the sign place, the digits, a blank.
std::string Numbers(std::initializer_list<int> values) {
    std::string line;
    for (int v : values) line += " " + std::to_string(v) + " ";
    return line + "\r\n";
}

std::string Real(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void WriteRebarOptionFiles(const std::string& basePath, const std::string& programFolder) {
    std::string bar;
    bar += Numbers({8, 10, 11, 14, 16, 0, 0, 0, 0, 0, 0, 0, 0});
    bar += Numbers({10, 12, 14, 16, 18, 20, 22, 24, 26, 0, 0, 0, 0});
    bar += Numbers({12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 0, 0});
    bar += Numbers({10, 12, 14, 16, 18, 20, 0, 0, 0, 0, 0, 0, 0});
    bar += Numbers({1, 0, 4});
    bar += "DEMMA\r\n";
    const int selected[] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0};
    for (int s : selected) bar += Numbers({s});
    WriteBytes(basePath + ".BAR", bar);

    std::string library;
    for (const Mesh& m : Meshes) {
        library += std::string("\"") + m.name + "\"," + Real(m.length) + "," + Real(m.width) + "," +
                   Real(m.spacing1) + "," + Real(m.spacing2) + "," + std::to_string(m.kind1) + "," +
                   Real(m.diameter1) + "," + std::to_string(m.kind2) + "," + Real(m.diameter2) + "," +
                   Real(m.area1) + "," + Real(m.area2) + "," + Real(m.weight) + "\r\n";
    }
    WriteBytes(programFolder + "/HASIR.LIB", library);
    WriteBytes(programFolder + "/DEMMA.HAS", "Q131\r\nQ188\r\nQ2\r\nR188\r\n");
    WriteBytes(programFolder + "/ORNEK.HAS", "Q335-GENIS\r\nQ589D\r\n");
}

}  // namespace demo
