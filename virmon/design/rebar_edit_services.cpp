/*
 * Turns a bar count and diameter into steel area, reading codes above 10000 as mesh library rows.
 */
#include "virmon/design/rebar_edit_services.h"

#include "model/libraries/libraries.h"
#include "platform/rt/convert.h"

namespace virmon {

double BarArea(double count, double diameter) { return count * diameter * diameter / 127.3; }

double BarOrMeshArea(double n, double code) {
    if (n == 0 || code == 0) return 0;
    if (code <= 10000) return BarArea(n, code);
    // Code 10012 means row 12; a row outside the library yields zero.
    const std::int32_t row = rt::CLng(code - 10000);
    using Library = decltype(model::BarLibraries.MeshLibrary);
    if (!Library::InRange(row)) return 0;
    return BarArea(n, model::BarLibraries.MeshLibrary[row].MeshDiameter1);
}

}  // namespace virmon
