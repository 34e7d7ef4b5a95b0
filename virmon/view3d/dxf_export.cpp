/*
 * Writes the 3D scene as a DXF text file, one group code or value to a line. ExportDxf3D drives
 * the run: AUTOCAD opens the file and writes the header and tables, the scene is rebuilt with the
 * export flag set, and the faces passed to WriteDxf3dFace fill the entities section until
 * EndDxfExport closes it. The file is held in the one pointer Open that all the writers share, so
 * a single export can run at a time and faces offered outside a run are dropped.
 */
#include "virmon/view3d/dxf_export.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "common/helpers/lang_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/paths.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

using namespace model;

namespace virmon {

namespace {

struct DxfFile {
    std::ofstream out;
    float limitY = 0;
};

// Null means that no export is running. Line dereferences it unchecked, so a writer that may be
// called outside a run has to test it first, as Face does.
std::unique_ptr<DxfFile> Open;

// The stream is opened in binary mode, so the CR LF goes out exactly as written here.
void Line(const std::string& text) { Open->out << text << "\r\n"; }

void Lines(std::initializer_list<const char*> texts) {
    for (const char* t : texts) Line(t);
}

template <typename T>
void Face(std::int32_t layer, const T (&c)[12], int digits) {
    if (!Open) return;
    Lines({"  0", "3DFACE", "100", "AcDbEntity", "  8"});
    Line(DxfLayerName(layer));
    Lines({"  6", "CONTINUOUS", " 100", "AcDbFace"});
    static const char* codes[4][3] = {
        {" 10", " 20", " 30"}, {" 11", " 21", " 31"}, {" 12", " 22", " 32"}, {" 13", " 23", " 33"}};
    for (int k = 0; k < 4; ++k) {
        // Corners arrive as x, elevation, plan y, while the codes 10, 20 and 30 stand for X, Y and
        // Z; the elevation is therefore written last.
        const double x = c[3 * k], e = c[3 * k + 1], y = c[3 * k + 2];
        // With a limit of 100 a plan y of 12.5 becomes 87.5. Seen from the view's axes (x,
        // elevation, plan y) this is a turn and not a mirroring, so the corner order keeps the
        // side a face looks to. Float corners are subtracted in float, double ones keep their
        // precision.
        const double dxfY = digits <= 7 ? static_cast<double>(static_cast<float>(Open->limitY - static_cast<float>(y)))
                                        : static_cast<double>(Open->limitY) - y;
        Line(codes[k][0]);
        Line(DxfNumber(x, digits));
        Line(codes[k][1]);
        Line(DxfNumber(dxfY, digits));
        Line(codes[k][2]);
        Line(DxfNumber(e, digits));
    }
}

}  // namespace

std::string DxfNumber(double value, int significantDigits) {
    if (value == 0 || !std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", significantDigits, value);
    std::string s = buf;
    // The g format changes to exponent form below 0.0001 and for numbers with more whole digits
    // than asked for.
    if (s.find_first_of("eE") != std::string::npos) {
        // Written out in full: the magnitude decides the places after the point.
        const double rounded = std::strtod(buf, nullptr);
        // With 7 digits 0.00001234567 has exponent -5 and gets 7 - 1 + 5 = 11 places, which keeps
        // all seven digits; 12345678 is rounded to 12345680 and gets none.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
        const int places = std::max(0, significantDigits - 1 - exponent);
        std::snprintf(buf, sizeof buf, "%.*f", places, rounded);
        s = buf;
        // Zeros are cut only behind a point; those ending a whole number such as 12345680 are part
        // of its size.
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
    }
    return s;
}

std::string DxfLayerName(std::int32_t layerCode) {
    switch (layerCode) {
        case 1: return "SLAB";
        case 2: return "BEAM";
        case 3: return "COLUMN";
        case 4: return "WALL";
        case 5: return "GLASS";
        case 6: return "PEND4";
        case 7: return "FND-BEAM";
        case 8: return "FND-FOOTING";
        case 9: return "FND-TIEBEAM";
        case 10: return "FND-MAT";
        case 11: return "OLCU";
        case 12: return "LGP";
        default: return "PENC3";
    }
}

bool AUTOCAD(const std::string& path) {
    auto file = std::make_unique<DxfFile>();
    file->out.open(rt::ToOsPath(path), std::ios::binary | std::ios::trunc);
    if (!file->out) return false;
    file->limitY = Options.DxfLimitY();
    // Line writes through Open, so the file has to be handed over before the first header line.
    Open = std::move(file);
    Lines({"0", "SECTION", "2", "HEADER", "9", "$LIMMIN", "10", "0.0", "20", "0.0", "9", "$LIMMAX", "10"});
    Line(DxfNumber(Options.DxfLimitX(), 7));
    Line("20");
    Line(DxfNumber(Options.DxfLimitY(), 7));
    Lines({"9", "$TEXTSIZE", "40", "0.08", "9", "$TRACEWID", "40", "0.02", "9", "$TEXTSTYLE", "7", "STANDARD", "9",
           "$LUNITS", "70", "2", "0", "ENDSEC"});
    Lines({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "70", "3"});
    Lines({"0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "Solid Line", "72", "65", "73", "0", "40", "0.0"});
    Lines({"0", "LTYPE", "2", "HIDDEN", "70", "64", "3", "_ _ _ _ _ _", " 72", "65", "73", "2", "40", "0.003", "49",
           "0.001", "49", "-0.002"});
    Lines({"0", "LTYPE", "2", "CENTER", "70", "64", "3", "__ __ __ __ __", "72", "65", "73", "4", "40", "0.011", "49",
           "0.006", "49", "-.002", "49", ".001", "49", "-.002"});
    Lines({"0", "ENDTAB"});
    Lines({"0", "TABLE", "2", "LAYER", "70", "11"});
    static const char* layers[9][2] = {{"SLAB", "142"},       {"BEAM", "50"},         {"COLUMN", "31"},
                                       {"WALL", "51"},        {"GLASS", "131"},       {"FND-BEAM", "125"},
                                       {"FND-FOOTING", "124"}, {"FND-TIEBEAM", "123"}, {"FND-MAT", "142"}};
    // Code 62 is the layer's colour number and code 6 its line type, which is declared in the
    // LTYPE table above.
    for (const auto& l : layers) {
        Lines({"0", "LAYER", "2"});
        Line(l[0]);
        Lines({"70", "0", "62"});
        Line(l[1]);
        Lines({"6", "CONTINUOUS"});
    }
    Lines({"0", "ENDTAB"});
    const bool standard = Options.DxfTextStyle == "STANDARD";
    Lines({"0", "TABLE", "2", "STYLE", "70"});
    // The announced number of styles must match the entries that follow: the second one is written
    // only when the option names a style other than STANDARD.
    Line(standard ? " 1" : " 2");
    Lines({"0", "STYLE", "2", "STANDARD", "70", "0", "40", "0.003", "41", "0.75", "50", "0.0", "71", "0", "42", "0.04",
           "3", "txt", "4", ""});
    if (!standard) {
        Lines({" 0", "STYLE", "2"});
        Line(Options.DxfTextStyle);
        Lines({" 70", "  0", " 40", "0.003", " 41", "0.75", "50", "0.0", "71", "0", "42", "0.04", "3"});
        Line(Options.DxfFontFile);
        Lines({"  4", ""});
    }
    Lines({"0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
    // A stream that has failed once stays failed, so this one test covers every line written
    // above.
    return static_cast<bool>(Open->out);
}

void WriteDxf3dFace(std::int32_t layerCode, float x1, float e1, float y1, float x2, float e2, float y2, float x3,
                    float e3, float y3, float x4, float e4, float y4) {
    const float c[12] = {x1, e1, y1, x2, e2, y2, x3, e3, y3, x4, e4, y4};
    Face(layerCode, c, 7);
}

void WriteDxf3dFace(std::int32_t layerCode, double x1, double e1, double y1, double x2, double e2, double y2,
                    double x3, double e3, double y3, double x4, double e4, double y4) {
    const double c[12] = {x1, e1, y1, x2, e2, y2, x3, e3, y3, x4, e4, y4};
    Face(layerCode, c, 15);
}

bool EndDxfExport() {
    // Cleared before the test for an open file, so the flag goes off on both ways out.
    Scene.DxfExportOn = 0;
    if (!Open) return false;
    Lines({"  0", "ENDSEC", "  0", "EOF"});
    // Closing flushes what is still buffered, so a full disk may show only now; the state is read
    // after it.
    Open->out.close();
    const bool written = !Open->out.fail();
    Open.reset();
    return written;
}

bool ExportDxf3D() {
    const std::string path = Paths.ProjectBasePath + ".DXF";
    if (!AUTOCAD(path)) {
        // AUTOCAD may also fail with the file already open, when the header could not be written;
        // the reset closes it then.
        Open.reset();
        gui::MsgBox(common::LangText("DXF dosyası yazılamadı: ", "The DXF file could not be written: ") + path,
                    gui::vbExclamation);
        return false;
    }
    Scene.DxfExportOn = 1;
    VIEW3D* w = View3DWindow();
    if (w && w->Visible()) {
        w->Restart();
    } else {
        // No view on the screen: the builders run without a GL context.
        ScopedGlRecorder discard;
        std::int32_t counter = 1;
        BuildScene(counter);
    }
    const bool written = EndDxfExport();
    if (!written)
        gui::MsgBox(common::LangText("DXF dosyası yazılamadı: ", "The DXF file could not be written: ") + path,
                    gui::vbExclamation);
    return written;
}

}  // namespace virmon
