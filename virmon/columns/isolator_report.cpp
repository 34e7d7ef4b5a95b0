/*
 * Checks the rubber bearings under a column and prints the result on the report sheet.
 * WorkOutIsolatorCheck takes the bearing number and count from the column table, the axial forces
 * from the column results file and the sizes from the isolator table; ColumnIsolatorReport calls
 * it, then formats and compares the values. The check itself stays in t and cm, and the force unit
 * factor enters only where text is printed.
 */
#include "virmon/columns/isolator_report.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;
using VM = model::VerticalMemberRecord;

constexpr double Pi = 3.14159265358979323846;

// A number outside 1..100 yields the static blank entry, so the returned reference outlives the
// call and callers need no null test.
const model::IsolatorEntry& Entry(int number) {
    static const model::IsolatorEntry none;
    if (number < 1 || number > 100) return none;
    return model::Isolators.IsolatorTable[number];
}

// A whole number with the leading blank of a non-negative number.
std::string Signed(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

}  // namespace

IsolatorCheck WorkOutIsolatorCheck(std::int32_t column) {
    IsolatorCheck k;
    if (column < 1 || column > 15001) return k;
    const model::ColumnEntry& e = Model.ColumnTable[column];
    // The last two digits of V20 pick the table entry: 312 gives 12, while 300 gives 0, which
    // Entry answers with its blank entry.
    k.Number = e.V20 % 100;
    // A count below 1 becomes 1, which keeps the division of the total load defined.
    k.Count = e.V21 < 1 ? 1 : e.V21;
    VM c;
    try {
        rt::Get(model::ColumnFileNo, column, c);
    } catch (const rt::VbError&) {
        // When the read fails, whatever it left in the record is dropped and the check goes on
        // with a default record.
        c = VM{};
    }
    const model::IsolatorEntry& iso = Entry(k.Number);
    const double d = iso.D, t = iso.T;
    k.TotalLoad = static_cast<double>(c.Get(VM::AxialForce, 1)) + c.Get(VM::AxialForce, 2);
    k.Load = k.TotalLoad / k.Count;
    // The first 0.5 cm is a rubber layer, and each further 0.7 cm is a shim with its rubber. T =
    // 10 gives floor(13.57) = 13 shims and 14 x 0.5 = 7 cm of rubber. Rounding must go down, not
    // towards zero: T = 0 then gives -1 shims and no rubber height, which the test further down
    // catches.
    k.Shims = static_cast<int>(std::floor((t - 0.5) / 0.7));
    k.RubberHeight = (k.Shims + 1) * 0.5;
    k.Area = Pi * d * d / 4;
    k.EffectiveArea = 0.283 * k.Area;
    k.ShapeFactor = d / (4 * 0.5);
    k.Modulus = 30 * k.ShapeFactor * k.ShapeFactor;
    // A bearing of no size carries nothing: its strains and loads stay 0.
    if (k.EffectiveArea > 0 && k.Modulus > 0) k.CompressionStrain = 6 * k.ShapeFactor * 1000 * k.Load / (k.EffectiveArea * k.Modulus);
    // The shear strain of the design displacement over the rubber height.
    if (k.RubberHeight > 0) {
        k.SeismicStrain = iso.Ddsg / k.RubberHeight;
        // Dividing by 1000 turns kg into t. D = 50 with 7 cm of rubber gives 6812500 / 3.5 / 1000
        // = 1946 t, and the reduced value is about 551 t.
        k.CriticalLoad = 1.09 * std::pow(d, 4) / (0.5 * k.RubberHeight) / 1000;
    }
    k.ReducedCriticalLoad = 0.283 * k.CriticalLoad;
    return k;
}

void ColumnIsolatorReport(std::int32_t column) {
    gui::Picture* p = ColumnReportSheet();
    const long number = column >= 1 && column <= 15001 ? Model.ColumnTable[column].Number : 0;
    PrintOnPicture(common::ElementLetter("S") + std::to_string(number) + LangText(" KOLONU ISOLATOR KONTROLU", " COLUMN ISOLATOR CHECK"));
    HideColumnToolWindows();
    const IsolatorCheck k = WorkOutIsolatorCheck(column);
    // The bearing with the check's formulas, and its force-displacement loop.
    if (p) {
        p->PaintPicture(DetailPicture("Picture1", 15), 500, 10);
        p->PaintPicture(DetailPicture("Picture1", 16), 30, 310);
    }
    const model::IsolatorEntry& iso = Entry(k.Number);
    // Only a factor of exactly 1 is labelled t; any other value is labelled kN.
    const double u = model::Options.ForceUnitFactor;
    const std::string unit = u == 1 ? " t" : " kN";
    if (p) p->SetForeColor(gui::QBColor(14));
    const auto line = [](const std::string& text, int row) { TextOutFont(text, 5, row, 1); };
    // Cut or padded to exactly ten characters, so the name takes the same number of characters for
    // every entry.
    std::string name = iso.Name.substr(0, 10);
    name.resize(10, ' ');
    line(std::to_string(k.Count) + LangText(" adet  ", " item  ") + name, 3);
    line("D=" + FormatNum(iso.D, "##0.0#") + " cm   DL=" + FormatNum(iso.DL, "##0.##") + " cm", 4);
    line("T=" + FormatNum(iso.T, "##0.##") + " cm  =" + Signed(k.Shims) + LangText(" x 2mm (Plaka) + ", " x 2mm (Plate) + ") +
             Signed(k.Shims + 1) + LangText(" x 5mm (Kaucuk)", " x 5mm (Rubber)"),
         5);
    line("Ar=" + FormatNum(k.Area, "####0.0#") + " cm²   Are=" + FormatNum(k.EffectiveArea, "####0.0#") + " cm²    S=" +
             FormatNum(k.ShapeFactor, "##0.0#"),
         6);
    line("G=0.5 Mpa   Ec=" + FormatNum(k.Modulus, "######0.0#") + " kg/cm²", 7);
    std::string load = "Nd=" + FormatNum(u * k.Load, "####0.0#") + unit;
    if (k.Count >= 2) load += "    (" + FormatNum(u * k.TotalLoad, "####0.0#") + " / " + std::to_string(k.Count) + " )";
    line(load, 9);
    // The limit is strict: a sum of exactly 5 does not get the Ok.
    const double sum = k.CompressionStrain + k.SeismicStrain;
    line("yc=" + FormatNum(k.CompressionStrain, "####0.0#") + ",    ys=" + FormatNum(k.SeismicStrain, "####0.0#") +
             ",    yc + ys =" + FormatNum(sum, "####0.0#") + (sum < 5 ? " <  %o 5 Ok." : " >  %o 5 !"),
         11);
    // Compares the load of one bearing, not of the whole column, and does so in t before the unit
    // factor, so the verdict does not depend on the display unit.
    const bool holds = k.ReducedCriticalLoad > k.Load;
    line("Pcr=" + FormatNum(u * k.CriticalLoad, "####0.0#") + unit + ",  Pcr'=" + FormatNum(u * k.ReducedCriticalLoad, "####0.0#") +
             unit + (holds ? " > " : " < ") + "Nd=" + FormatNum(u * k.Load, "####0.0#") + unit + (holds ? " Ok." : " !"),
         13);
}

}  // namespace virmon
