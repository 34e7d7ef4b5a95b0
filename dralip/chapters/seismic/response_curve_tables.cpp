// The design spectrum tables of the seismic report heading: the spectrum of
// the code formula (with its side texts) or of the project's spectrum file,
// with its graph beside it, and the vertical spectrum of an acceleration
// file.

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_curve_table.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/spectrum_table.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/results/spectrum_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"

namespace dralip::seismic {

using common::LangText;

// Kind 2 under Code 5 is caught before the general lookup; under other codes it takes the suffix
// of SpectrumTitleSuffix.
std::string SpectrumSuffix(int kind, int code) {
    // The report names no computed spectrum of type 11; TDY under TDY2007.
    if (kind == 11) return {};
    if (kind == 2 && code == 5) return " (TDY2007 SPECTRUM)";
    return engineering::SpectrumTitleSuffix(kind);
}

// The two cells are 13 and 17 characters wide between their borders, as in the head lines and the
// bottom rule. A changed field width needs the same change there and in the dash row of
// PrintSpectrumTables.
std::string SpectrumTableRow(double period, double value) {
    return "   ¡    " + FieldNum(period, 6, 2) + "   ¡      " + FieldNum(value, 7, 3) + "    ¡";
}

// Brings a file value to the quantity in the table head, then scales it. Kind 0 shows velocity in
// cm/s, the others acceleration, and 6.283 is 2π from Sa = Sv · 2π / T. An acceleration of 2.5 at
// T = 0.5 becomes 2.5 · 0.5 · 100 / 6.283 = 19.9.
double ShownSpectrumValue(const ReportValues& v, int fileKind, int kind, double value, double period, bool& defined) {
    defined = true;
    if (kind == 0 && fileKind == 1) value = value * period * 100 / 6.283;
    else if (kind != 0 && fileKind == 0) {
        // A velocity at period 0 has no acceleration.
        if (period == 0) {
            defined = false;
            return 0;
        }
        value = value * 6.283 / period / 100;
    }
    // Codes 6 to 9 need just the importance factor. The others also take 9.81 and A0, so 2.5 with
    // A0 = 0.4 and I = 1 gives 9.81, or four times that when CodeVariant is 0.
    if (v.Code >= 6 && v.Code <= 9) return v.I * value;
    const double a = v.CodeVariant == 0 ? 4.0 * v.A0 : v.A0;
    return value * 9.81 * a * v.I;
}

namespace {

const char* const Bottom = "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

// The graph draws the rows as the table shows them; a period 0 ends it.
void FileCurvePoints(const ReportValues& v, const model::SpectrumFile& file, int kind) {
    long i = 0;
    // A file row holds the value first and the period second, the reverse of the arguments of
    // SpectrumTableRow.
    for (const auto& [value, period] : file.Rows) {
        if (++i > 200) break;
        bool defined = true;
        const double shown = ShownSpectrumValue(v, file.Kind, kind, value, period, defined);
        CurvePoints.Periods[i] = static_cast<float>(period);
        CurvePoints.Values[i] = static_cast<float>(defined ? shown : 0);
    }
    // The end mark needs a free slot. With exactly 200 rows i is 200, after a break it is 201, and
    // in both cases none is written.
    if (i < 200) CurvePoints.Periods[i + 1] = CurvePoints.Values[i + 1] = 0;
    for (int r = 1; r <= 200; ++r) {
        // Slots without a vertical row are set to 0, so nothing from an earlier spectrum stays in
        // the graph. Periods lie at r and values at 201 + r, so row 1 uses 1 and 202.
        const bool held = file.VerticalClosed && r <= file.VerticalCount;
        CurvePoints.VerticalPeriods[r] = held ? file.Vertical[r] : 0;
        CurvePoints.VerticalValues[r] = held ? file.Vertical[201 + r] : 0;
    }
}

// Reprints the head from Engine.ReportTextLines, so those lines must still hold it when a page
// turns.
void Heads(int n) {
    for (int k = 1; k <= n; ++k) Line(Engine.ReportTextLines[k]);
}

// Setting top to 0 makes later calls do nothing, so a graph drawn at a page turn is not drawn
// again after the table.
void Graph(double& top) {
    if (top > 0) PrintElasticDesignSpectrum(top);
    top = 0;
}

}  // namespace

// May change v.SpectrumKind and the stored spectrum option when it falls back to a computed
// spectrum, so steps that use v afterwards see the new kind.
void PrintSpectrumTables(ReportValues& v) {
    Line(Converted(LangText("    DİNAMİK ANALİZ BİLGİLERİ", "    MODAL ANALYSIS DATA")), 8, 1);
    int kind = v.SpectrumKind;
    std::string suffix = SpectrumSuffix(kind, v.Code);
    Engine.LineY += 2;
    Line(Converted(LangText("    TASARIM SPECTURUM BİLGİSİ", "    SPECTRUM DATA") + suffix));
    double graphTop = Engine.LineY + 5;
    Engine.ReportTextLines[1] = "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
    std::string unit;
    if (kind == 0) {
        Engine.ReportTextLines[2] = "   ¡     T (s)   ¡    Sv (cm/s)    ¡";
    } else {
        Engine.ReportTextLines[2] = kind == 9 ? "   ¡      T      ¡      Sa         ¡" : "   ¡      T      ¡    Sa (m/s²)    ¡";
        unit = kind >= 5 && kind <= 7 ? "   ¡     (s)     ¡ Ar.K1.K2.Ko.Kw.ß¡"
               : (kind == 1 || kind == 9) ? "   ¡     (s)     ¡                 ¡"
               : kind == 10             ? "   ¡     (s)     ¡    A.I.B(t)     ¡"
                                        : "   ¡     (s)     ¡    Ao.I.S(t)    ¡";
    }
    const float scale = model::Model.Setting2_7;
    // The scale goes on a copy, which keeps it out of the heads repeated on later pages.
    std::string second = Engine.ReportTextLines[2];
    if (scale > 1) second += "   SCALE=" + common::FormatNum(scale, "##0.##");
    Engine.ReportTextLines[3] = "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
    Line(Engine.ReportTextLines[1]);
    Line(second);
    if (!unit.empty()) Line(unit);
    Line(Engine.ReportTextLines[3]);

    // The program folder is searched first, and the data folder serves when the file is not there.
    std::string path = model::Paths.ProgramFolder + "/" + model::Model.SpectrumFileName;
    if (!rt::FileExists(path)) path = model::Paths.DataFolder + "/" + model::Model.SpectrumFileName;
    // A name with a path separator is refused, and an empty one would leave the path pointing at
    // the folder itself.
    const bool plainName = model::Model.SpectrumFileName.find_first_of("/\\") == std::string::npos && !model::Model.SpectrumFileName.empty();
    model::SpectrumFile file;
    // The vertical rows follow only when the line right after the rows
    // names them.
    model::SpectrumFileRules rules;
    rules.VerticalOnNextLine = true;
    // Kinds 2 to 11 are computed and never open the file. Other kinds use it if it can be read,
    // and otherwise fall back to kind 2 below.
    const bool fromFile = !(kind >= 2 && kind <= 11) && plainName && model::ReadSpectrumFile(path, file, false, rules);
    if (!fromFile) {
        if (kind < 2 || kind > 11) {
            kind = 2;
            v.SpectrumKind = 2;
            model::Options.Value[SpectrumOptionsLine][2] = 2;
        }
        for (long i = 1; i <= 5000; ++i) Engine.ReportTextLines[i].clear();
        int n = 0;
        // BuildSpectrumTable counts kinds from one lower: kind 2 is passed as 1, kind 11 as 10.
        BuildSpectrumTable(kind - 1, n);
        n = std::min(n, 200);
        for (long i = 1; i <= n; ++i) {
            // A row with both period and value 0 ends the table, except the first, since a
            // spectrum may begin at period 0.
            if (i > 1 && CurvePoints.Periods[i] == 0 && CurvePoints.Values[i] == 0) break;
            std::string row = SpectrumTableRow(CurvePoints.Periods[i], CurvePoints.Values[i]);
            if (!Engine.ReportTextLines[i].empty()) row += std::string(11, ' ') + Engine.ReportTextLines[i];
            Line(Converted(row));
        }
    } else {
        FileCurvePoints(v, file, kind);
        long printed = 0;
        for (const auto& [value, period] : file.Rows) {
            if (printed >= 200) break;  // the table's end
            if (Engine.LineY > Engine.UsablePageHeight - 10) {
                Line(Bottom);
                if (!(kind == 1 && v.CodeVariant >= 1)) Graph(graphTop);
                PrintPageHeader(1);
                Heads(3);
            }
            bool defined = true;
            const double shown = ShownSpectrumValue(v, file.Kind, kind, value, period, defined);
            Line(defined ? SpectrumTableRow(period, shown) : "   ¡    " + FieldNum(period, 6, 2) + "   ¡            -    ¡");
            ++printed;
        }
    }
    Line(Bottom);
    Graph(graphTop);
    if (fromFile && kind == 1 && v.CodeVariant >= 1) {
        RoomFor(100, 3);
        Line(Converted(LangText("    DÜŞEY TASARIM SPECTURUM BİLGİSİ", "   VERTICAL SPECTRUM DATA") + suffix));
        Engine.ReportTextLines[2] = "   ¡     T (s)   ¡    Sav (cm/s)   ¡";
        Heads(3);
        // Rows without their closing row are not listed.
        for (int i = 1; file.VerticalClosed && i <= file.VerticalCount; ++i) {
            if (Engine.LineY > Engine.UsablePageHeight - 10) {
                Line(Bottom);
                PrintPageHeader(1);
                Heads(3);
            }
            Line(SpectrumTableRow(file.Vertical[i], file.Vertical[201 + i]));
        }
        Line(Bottom);
    }
}

}  // namespace dralip::seismic
