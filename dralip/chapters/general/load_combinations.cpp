// The factors and load combinations sections of the general building data.

#include "dralip/chapters/general/load_combinations.h"

#include "common/helpers/materials.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"

namespace dralip {

namespace {

// Prints the strength factors, the design load combinations and the soil bearing combinations as
// framed tables. PrintFactorsAndCombinations runs the three sections in that order, and the
// project's design method, design code and soil stress kind choose which tables appear. Rows go
// out through BodyLine at the engine's shared position, with values read from the model, the code
// tables, the options and AnalysisInputs. FrameRule draws the rules from column widths, and the
// padding in the row builders has to add up to those same widths.
constexpr char Bar = '\xA1';

// Moves the engine's own line position before printing, so lines that follow continue below the
// heading.
void Bold(const std::string& text, double step, double size) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, size, 1);
}

// Six characters with two decimals; the blanks around it in the rows are chosen for that width.
std::string Cell(double value) { return FieldNum(value, 6, 2); }

// The second column is 11 wide: two blanks at the end of the label, the six-character cell and
// three blanks before the bar.
void PrintAciTable() {
    const model::CodeTableState& c = model::CodeTables;
    Bold(Converted(Text("  ACI 318 TAŞIMA GÜCÜ GÜVENLİK KATSAYILARI", "  ACI 318 ULTIMATE STRENGTH DESIGN REDUCTION FACTOR")), 3, 8);
    BodyLine(FrameRule(FrameLine::Top, {44, 11}));
    BodyLine(Converted(Text("¡ ÇELİK GÜVENLİK FAKTÖRÜ                     ¡  ", "¡ REINFORCEMENT STRENGTH REDUCTION FACTOR    ¡  ")) +
             Cell(common::Materials.CurrentSteelFactor) + "   " + Bar);
    BodyLine(FrameRule(FrameLine::Separator, {44, 11}));
    BodyLine(Converted(Text("¡ BETON GÜVENLİK FAKTÖRÜ                     ¡           ¡",
                            "¡ CONCRETE STRENGTH DESIGN REDUCTION FACTOR  ¡           ¡")));
    // Turkish and English label of each reduction factor. Their order must follow PhiFactors 1 to
    // 5, since the loop below pairs them by position.
    static const char* const Labels[5][2] = {
        {"¡   EĞİLME/EKSENEL ÇEKME ve EĞİLME           ¡  ", "¡   FLEXURE/AXIAL TENSION or COMPRESSION     ¡  "},
        {"¡   EKSENEL BASINÇ ve EĞİLME (Spiral etriye) ¡  ", "¡   AXIAL COMPRESSION and FLEXURE (Spiral)   ¡  "},
        {"¡   EKSENEL BASINÇ ve EĞİLME ( Düz   etriye) ¡  ", "¡   AXIAL COMPRESSION and FLEXURE (tie stir.)¡  "},
        {"¡   KESME ve BURULMA         (Depremsiz)     ¡  ", "¡   SHEAR and TORSION        (non seismic)   ¡  "},
        {"¡   KESME ve BURULMA         (Depremli)      ¡  ", "¡   SHEAR and TORSION         (seismic)      ¡  "},
    };
    for (int k = 1; k <= 5; ++k)
        BodyLine(Converted(Text(Labels[k - 1][0], Labels[k - 1][1])) + Cell(c.PhiFactors[k]) + "   " + Bar);
    BodyLine(FrameRule(FrameLine::Bottom, {44, 11}));
}

// The label must end with four blanks after its bar: 4 + 6 + 7 fills the 17-wide column, and 3 + 6
// + 7 the 16-wide one.
std::string FactorRow(const std::string& label, double concrete, double steel) {
    return label + Cell(concrete) + "       " + Bar + "   " + Cell(steel) + "       " + Bar;
}

// Two blocks in one frame, material factors above and load coefficients below, both laid out by
// FactorRow in the same two columns.
void PrintMaterialFactorTable() {
    const model::OptionsState& o = model::Options;
    const AnalysisOptionInputs& in = AnalysisInputs;
    const std::string empty = Text("¡                                             ¡    ", "¡                                             ¡    ");
    BodyLine(FrameRule(FrameLine::Top, {45, 17, 16}));
    BodyLine(Converted(Text("¡TAŞIMA GÜCÜ MALZEME KATSAYILARI              ¡      BETON      ¡     ÇELİK      ¡",
                            "¡ULTIMATE STRENGTH DESIGN MATERIAL FACTORS    ¡     CONCRETE    ¡     REINF      ¡")));
    // The first row is named as new members only when there is an existing building to tell them
    // from; otherwise its label stays blank.
    const std::string newLabel = in.ExistingBuilding == 1
                                     ? Converted(Text("¡  YENI ELEMANLAR                             ¡    ", "¡  NEW MEMBERS                                ¡    "))
                                     : empty;
    BodyLine(FactorRow(newLabel, o.ConcreteMaterialFactor(), o.SteelMaterialFactor()));
    if (in.ExistingBuilding == 1) {
        // Separate factors for existing members apply to a retrofit with linear analysis. Other
        // existing-building cases print 1 and 1, factors that leave the material strengths
        // unchanged.
        if (in.RetrofitFlag == 1 && model::Model.Nonlinear == 0)
            BodyLine(FactorRow(Converted(Text("¡  GUCLENDIRME PROJESI-MEVCUT ELEMANLAR       ¡    ",
                                              "¡  RESISTANCE PROJECT-EXISTING MEMBERS        ¡    ")),
                               in.ExistingConcreteFactor, in.ExistingSteelFactor));
        else
            BodyLine(FactorRow(Converted(Text("¡  PERFORMANS HESABI TUM ELEMANLAR            ¡    ",
                                              "¡  PERFORMANCE ANALYSIS ALL MEMBERS           ¡    ")),
                               1, 1));
    }
    BodyLine(FrameRule(FrameLine::Separator, {45, 17, 16}));
    BodyLine(Converted(Text("¡TAŞIMA GÜCÜ YÜK KATSAYILARI                  ¡    SABİT YÜK    ¡ HAREKETLİ YÜK  ¡",
                            "¡ULTIMATE STRENGTH LOAD COEFFICIENT           ¡    DEAD LOAD    ¡   LIVE LOAD    ¡")));
    BodyLine(FactorRow(empty, model::CodeTables.DesignDeadFactor, model::CodeTables.DesignLiveFactor));
    BodyLine(FrameRule(FrameLine::Bottom, {45, 17, 16}));
}

// With design method 0 no table is printed and only the last blank line remains. Code index 3
// selects the ACI table, other codes the material factor table.
void PrintUltimateFactors() {
    if (model::Model.DesignMethod != 0) {
        Engine.LineY += 3;
        if (model::Options.DesignCodeIndex() == 3) PrintAciTable();
        else PrintMaterialFactorTable();
        WriteTextLine("");
    }
    WriteTextLine("");
}

// Six columns of nine characters; the lead and trail blanks given to CombinationCell must add up
// to three, as its number takes six.
constexpr std::initializer_list<int> ComboWidths = {9, 9, 9, 9, 9, 9};

// The two heading lines of the combination tables; `bearing` puts the
// thermal heading into the first line too.
void PrintCombinationHeads(bool bearing) {
    const bool thermal = model::Model.Setting7_2 != 0;
    std::string first = Converted(Text("¡ Ölü yük ¡Hareketli¡  Zemin  ¡ Deprem  ¡ Rüzgar  ¡   Isı   ¡",
                                       "¡Dead load¡Live load¡  Soil   ¡ Seismic ¡  Wind   ¡ Thermal ¡"));
    std::string second = Converted(Text("¡   Cg    ¡ yük Cq  ¡   Cs    ¡  ± Ce   ¡  ± Cw   ¡   Ct    ¡",
                                        "¡   Cg    ¡   Cq    ¡   Cs    ¡  ± Ce   ¡  ± Cw   ¡   Ct    ¡"));
    if (thermal) {
        // Offset 21 is the start of the third column: the left bar, then two columns of nine with
        // their bars (1 + 10 + 10). The replacement must be nine characters long to keep the later
        // bars in place, and it is made after conversion so that the offsets count converted text.
        if (bearing) first.replace(21, 9, Converted(Text("   Isı   ", "  Therm  ")));
        second.replace(21, 9, "   T c°  ");
    }
    BodyLine(FrameRule(FrameLine::Top, ComboWidths));
    BodyLine(first);
    BodyLine(second);
    BodyLine(FrameRule(FrameLine::Separator, ComboWidths));
}

// The array reference accepts exactly six values, so a row cannot fall out of step with the six
// columns.
void CombinationRow(const double (&values)[6], int lead, int trail) {
    std::string row(1, Bar);
    for (double v : values) row += CombinationCell(v, lead, trail);
    BodyLine(row);
}

// Prints nothing at all when the code table has no rows. Otherwise a new page is started first if
// less than 100 is left below the current line.
void PrintDesignCombinations() {
    const model::CodeTableState& c = model::CodeTables;
    if (c.CodeRowCount == 0) return;
    if (Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
    Engine.LineY += 3;
    Bold(Converted(Text(" BETONARME HESAP YÜK KOMBİNASYONU", " DESING LOAD COMBINATION")), 3, 10);
    PrintCombinationHeads(false);
    for (long i = 1; i <= c.CodeRowCount; ++i) {
        const auto& r = c.LoadFactorTable[i];
        // Factor columns are numbered from 1 and follow the headings: dead, live, soil, seismic,
        // wind, thermal.
        const double values[6] = {r[1], r[2], r[3], r[4], r[5], r[6]};
        CombinationRow(values, 1, 2);
    }
    BodyLine(FrameRule(FrameLine::Bottom, ComboWidths));
    // The vertical earthquake note needs both the spectral parameter flag and a vertical option
    // above 0.
    if (SpectralParameterFlag() == 1 && AnalysisInputs.VerticalSeismicOption > 0)
        BodyLine(Text("TBDY2018  Düşey Deprem Kombinasyonu : ", "TBDY2018  Vertical Seismic Combination : ") +
                 "G + Q + 0.2 S + Edh + 0.3 Edz,  0.9 G + H + Edh - 0.3 Edz");
    BodyLine("CODE:" + AnalysisInputs.CombinationCodeName);
    WriteTextLine("");
}

// The soil stress kind decides the source of the rows: design stress reuses the code's load factor
// table, allowable pressure uses four fixed rows.
void PrintBearingCombinations() {
    const model::ProjectModel& m = model::Model;
    const model::CodeTableState& c = model::CodeTables;
    const bool ultimate = m.SoilStressKind != 0;
    if (Engine.LineY > Engine.UsablePageHeight - 60) PrintPageHeader(1);
    Bold(Converted(Text(" ZEMİN GERİLMESİ YÜK KOMBİNASYONU", " LOAD COMBINATION FOR BEARING")) +
             (ultimate ? "    qo < qt" : "    Gz < Gzem"),
         6, 10);
    Engine.LineY += 2;
    BodyLine(Text(" ZEMİN GERİLMESİ OPSİYONU:", " SOIL STRESS OPTION:") +
             (ultimate ? Text("ZEMİN TAŞIMA GÜCÜ TASARIM GERİLMESİ", "SOIL ULTIMATE DESIGN STRESS")
                       : Text("ZEMİN EMNİYET GERİLMESİ", "ALLOWABLE BEARING PRESSURE")));
    PrintCombinationHeads(true);
    if (ultimate) {
        for (long i = 1; i <= c.CodeRowCount; ++i) {
            const auto& r = c.LoadFactorTable[i];
            const double values[6] = {r[1], r[2], r[3], r[4], r[5], r[6]};
            CombinationRow(values, 2, 1);
        }
    } else {
        // The allowed rise in soil pressure is turned into a reduction of the loads, so one
        // pressure limit serves all rows: an increase of 0.5 gives 1 / 1.5, printed as 0.67.
        const double fe = 1 / (1 + AnalysisInputs.SeismicBearingIncrease);
        const double fw = 1 / (1 + model::Options.Value[15][2]);
        // Dead and live load; the same with soil and thermal; the seismic row without wind; the
        // wind row without seismic. The last two are scaled by fe and fw throughout.
        const double rows[4][6] = {{1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 1}, {fe, fe, fe, fe, 0, fe}, {fw, fw, fw, 0, fw, fw}};
        for (const auto& r : rows) CombinationRow(r, 1, 2);
    }
    BodyLine(FrameRule(FrameLine::Bottom, ComboWidths));
    WriteTextLine("");
}

}  // namespace

// The kind indexes the corner table directly, so FrameLine's values must run top, separator,
// bottom from 0. The length is the widths plus one character per column plus one: {44, 11} gives
// 58.
std::string FrameRule(FrameLine kind, std::initializer_list<int> widths) {
    static const char Corners[3][3] = {{'\xDA', '\xC2', '\xBF'}, {'\xC3', '\xC5', '\xB4'}, {'\xC0', '\xC1', '\xD9'}};
    const char* c = Corners[static_cast<int>(kind)];
    std::string s(1, c[0]);
    bool first = true;
    for (int w : widths) {
        if (!first) s += c[1];
        s.append(static_cast<std::size_t>(w), '\xC4');
        first = false;
    }
    return s + c[2];
}

// Carries only its right bar; the row starts with the left one. Lead 1 and trail 2 put 1.40 in a
// nine-character column.
std::string CombinationCell(double value, int lead, int trail) {
    return std::string(static_cast<std::size_t>(lead), ' ') + FieldNum(value, 6, 2) + std::string(static_cast<std::size_t>(trail), ' ') + Bar;
}

// The two combination sections check the room left on the page themselves, while the factors
// section prints on from the current line.
void PrintFactorsAndCombinations() {
    PrintUltimateFactors();
    PrintDesignCombinations();
    PrintBearingCombinations();
}

}  // namespace dralip
