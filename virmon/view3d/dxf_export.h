#pragma once
// The 3D DXF export: the building as the 3D view shows it, one 3DFACE per
// face that the list builders draw, on the layer of its member kind, in
// "<project base path>.DXF" (8-bit text, CR LF line ends).

#include <cstdint>
#include <string>

namespace virmon {

// Writes the header and the tables, rebuilds the scene with
// Scene.DxfExportOn set so that every face builder writes its faces, and
// ends the file. A file that cannot be written is reported; the flag is
// always 0 afterwards. True when the file was written whole.
bool ExportDxf3D();

// Opens `path` for the export and writes everything up to and including the
// line "ENTITIES". False when the file cannot be created.
bool AUTOCAD(const std::string& path);

// Ends the entities and the file and closes it; the export flag becomes 0.
// False when no file was open or it could not be written whole.
bool EndDxfExport();

// The layer of a face writer's layer code.
std::string DxfLayerName(std::int32_t layerCode);

// One 3DFACE with the four corners (plan x, elevation, plan y) in the order
// given; DXF X = plan x, Y = limit Y - plan y, Z = elevation. Float corners
// are written with at most 7 significant digits, double ones with 15.
// Nothing happens while no export file is open.
void WriteDxf3dFace(std::int32_t layerCode, float x1, float e1, float y1, float x2, float e2, float y2, float x3,
                    float e3, float y3, float x4, float e4, float y4);
void WriteDxf3dFace(std::int32_t layerCode, double x1, double e1, double y1, double x2, double e2, double y2,
                    double x3, double e3, double y3, double x4, double e4, double y4);

// The text of a data number: plain decimal form, a point, no blank.
std::string DxfNumber(double value, int significantDigits);

}  // namespace virmon
