// The quantity take-off report ".KSF" of the demo building: concrete and
// formwork by storey and member kind, as a table framed by the report
// font's box characters, fields between its bar characters.

#include <cstdio>
#include <string>

#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

// The report font's box characters in the system code page.
const std::string Rule(56, '\xC4');

// The padded fields make a 53-character line, well inside the 96-byte buffer; a number wider than
// its field pushes the later bars to the right.
std::string Row(const char* storey, const char* kind, double concrete, double formwork) {
    char line[96];
    std::snprintf(line, sizeof line, "\xA1 %-8s\xA1 %-10s\xA1 %12.3f \xA1 %12.2f \xA1", storey, kind, concrete, formwork);
    return line;
}

}  // namespace

void WriteQuantityReport(const DemoBuilding& b, const std::string& base) {
    const double h = b.spec.storeyHeight;
    std::string out = "  METRAJ  /  QUANTITY TAKE-OFF\r\n";
    out += "\xDA" + Rule + "\xBF\r\n";
    out += "\xA1 KAT     \xA1 ELEMAN    \xA1   BETON (m3) \xA1   KALIP (m2) \xA1\r\n";
    out += "\xC3" + Rule + "\xB4\r\n";
    double totalConcrete = 0, totalFormwork = 0;
    for (int s = 1; s <= b.spec.storeys; ++s) {
        double cv = 0, cf = 0, bv = 0, bf = 0, fv = 0, ff = 0;
        // Members are numbered from 1, so entry 0 is skipped here and in the loops below.
        for (std::size_t k = 1; k < b.columns.size(); ++k) {
            const Column& c = b.columns[k];
            if (c.storey != s) continue;
            // Sizes are in cm: a 40 cm column 3 m high gives 0.4 * 0.4 * 3 = 0.48 m3, and 4.8 m2
            // on its four sides.
            const double a = c.size / 100.0;
            cv += a * a * h;
            cf += 4 * a * h;
        }
        for (std::size_t k = 1; k < b.beams.size(); ++k) {
            const Beam& e = b.beams[k];
            if (e.storey != s) continue;
            bv += e.width / 100.0 * e.depth / 100.0 * e.length;
            // Underside and two sides, no top: 25 x 50 cm over 5 m gives (0.25 + 1.0) * 5 = 6.25
            // m2.
            bf += (e.width / 100.0 + 2 * e.depth / 100.0) * e.length;
        }
        for (std::size_t k = 1; k < b.floors.size(); ++k) {
            const Floor& f = b.floors[k];
            if (f.storey != s) continue;
            // Each slab takes the full bay, beam widths not deducted; only its underside counts as
            // formwork.
            const double area = b.spec.spanX * b.spec.spanY;
            fv += area * f.thickness / 100.0;
            ff += area;
        }
        const std::string storey = std::to_string(s);
        out += Row(storey.c_str(), "KOLON", cv, cf) + "\r\n";
        out += Row(storey.c_str(), "KIRIS", bv, bf) + "\r\n";
        out += Row(storey.c_str(), "DOSEME", fv, ff) + "\r\n";
        // The totals add unrounded values, so the last row can differ in its final digit from the
        // sum of the printed rows.
        totalConcrete += cv + bv + fv;
        totalFormwork += cf + bf + ff;
    }
    out += "\xC3" + Rule + "\xB4\r\n";
    out += Row("TOPLAM", "", totalConcrete, totalFormwork) + "\r\n";
    out += "\xC0" + Rule + "\xD9\r\n";
    WriteBytes(base + ".KSF", out);
}

}  // namespace demo
