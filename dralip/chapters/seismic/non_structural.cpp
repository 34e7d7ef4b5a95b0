/*
 * Computes and prints the seismic forces of the non-structural members. The shared NonStructural
 * state holds the member rows and the default masses; it is loaded from and saved to the project's
 * file, and the chapter reads its rows directly. PrintNonStructuralChapter gathers the design
 * values and the two first periods, prints them as a heading block, then sends the rows one by one
 * through NonStructuralMemberForces into a bordered table that continues over page breaks. The
 * storey displacements close the chapter. Seismic results must be present beforehand, because the
 * forces are derived from them.
 */
#include "dralip/chapters/seismic/non_structural.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/report_pictures.h"
#include "dralip/engine/page_picture.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"

namespace dralip::seismic {

using common::LangText;

// The index is the kind number stored in a member row, and entry 0 stands for no kind. Reordering
// entries would therefore change the meaning of rows already set. The three numbers are Be, Re and
// mass.
const NonStructuralKind NonStructuralKinds[NonStructuralKindCount + 1] = {
    {"", "", 0, 0, 0},
    {"Asansor", "Elevator", 1.0f, 2.5f, 1000},
    {"Kombi", "Combi", 1.0f, 2.5f, 40},
    {"Klima", "Air conditioner", 1.0f, 2.5f, 40},
    {"Panel radyator", "Panel radiator", 1.0f, 2.5f, 20},
    {"Asma tavan", "Suspended ceiling", 1.0f, 2.5f, 30},
    {"Cephe kaplama", "Siding", 1.0f, 1.5f, 15},
    {"Balkon parapet", "Balcony parapet", 1.0f, 2.5f, 100},
    {"Bacalar", "Chimneys", 2.5f, 2.5f, 200},
    {"Bolme duvar", "Partition wall", 1.0f, 2.5f, 40},
    {"Su deposu", "Water tank", 1.0f, 2.5f, 1000},
    {"Yuruyen merdiven", "Escalator", 1.0f, 2.5f, 20000},
};

NonStructuralState NonStructural;

std::string NonStructuralPath() { return model::Paths.ProjectBasePath + ".NonStr"; }

void LoadNonStructuralMembers() { model::ReadNonStructuralFile(NonStructuralPath(), NonStructural.Rows); }

void FillNonStructuralKinds() {
    // The flag protects typed masses: once kind 2 has been changed from 40 to 60, a second call
    // must not put 40 back.
    if (NonStructural.KindsFilled) return;
    for (int k = 1; k <= NonStructuralKindCount; ++k) NonStructural.KindMass[k] = NonStructuralKinds[k].Mass;
    NonStructural.KindsFilled = true;
}

void ClearNonStructuralMembers() {
    // The masses in KindMass stay, so kinds picked after clearing still offer what was typed
    // before.
    for (model::NonStructuralRow& r : NonStructural.Rows) r = model::NonStructuralRow{};
}

void SaveNonStructuralMembers() { model::SaveNonStructuralFile(NonStructuralPath(), NonStructural.Rows); }

// Derives the acceleration from the storey displacement and the period, then the force from mass,
// Be and Re. For tx 0.5, r 8, importance 1 and a displacement of 0.01, Aiex is 157.91 * 8 * 0.01 =
// 12.63; a mass of 100 with Be 1 and Re 2.5 then gives Fiex 505.3. MinFie is returned beside the
// forces and not applied to them: with sds 1 it is 100 * 0.3 = 30.
NonStructuralForces NonStructuralMemberForces(const model::NonStructuralRow& row, double tx, double ty, double r, double importance, double sds) {
    NonStructuralForces f;
    const long s = row.Storey;
    // A storey outside the result table counts as no displacement, which makes the forces 0
    // without reading past the array.
    auto disp = [&](int c) { return s >= 0 && s <= model::MaxDiaphragmRows ? std::fabs(model::SeismicResults.SeismicDisp[c][s]) : 0.0; };
    f.Uix = static_cast<float>(std::max(disp(1), disp(2)));
    f.Uiy = static_cast<float>(std::max(disp(3), disp(4)));
    const double pi = 3.14159265358979;
    // Re and the importance are divisors below, so a zero in either is taken as 1.
    const double re = row.Re == 0 ? 1.0 : row.Re;
    const double i = importance != 0 ? importance : 1.0;
    f.PeriodX = tx != 0;
    f.PeriodY = ty != 0;
    // Without a period the acceleration and force stay 0, and the flag lets the table print a dash
    // instead of a misleading zero.
    if (f.PeriodX) f.Aiex = static_cast<float>((2 * pi / tx) * (2 * pi / tx) * (r / i) * f.Uix);
    if (f.PeriodY) f.Aiey = static_cast<float>((2 * pi / ty) * (2 * pi / ty) * (r / i) * f.Uiy);
    f.Fiex = static_cast<float>(f.Aiex * row.Mass * row.Be / re);
    f.Fiey = static_cast<float>(f.Aiey * row.Mass * row.Be / re);
    f.MinFie = static_cast<float>(row.Mass * 0.3 * i * sds);
    return f;
}

namespace {

std::string Rule(const char* left, const char* mid, const char* right) {
    // The widths must match the cells composed in PrintNonStructuralChapter and the heading texts.
    // The last six are 7 because those cells are a blank plus a field of 6.
    static const int widths[12] = {10, 18, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7};
    std::string s = left;
    for (int k = 0; k < 12; ++k) {
        for (int n = 0; n < widths[k]; ++n) s += "Ä";
        s += k < 11 ? mid : right;
    }
    return s;
}

std::string Cell(bool defined, double value, int width, int decimals) {
    // The dash is right-aligned like a number: width 6 gives five blanks and the dash.
    return defined ? FieldNum(value, width, decimals) : std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
}

}  // namespace

void PrintNonStructuralChapter() {
    const ReportValues v = ReportValuesOfProject();
    PrintPageHeader(1);
    int dts = 0, bys = 0, bks = 0;
    // The class lines further down use bks and dts, so this call has to come before them.
    PerformanceTargetsReport(dts, bys, bks, 0);
    PlacePagePicture(MakeNonStructuralPicture(), 137, 0, 48, 40);
    Engine.LineY += 3;
    PrintLine(Converted(LangText("YAPISAL OLMAYAN ELEMANLARIN DEPREM HESABI", "NONSTRUCTURAL MEMBERS SEISMIC LOADS")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 2;
    const int level = v.Level;
    // The level indexes Sds and Sd1, so outside 1..4 both are taken as 0, which also makes the
    // minimum force 0.
    const bool known = level >= 1 && level <= 4;
    const float sds = known ? v.Sds[level] : 0.0f, sd1 = known ? v.Sd1[level] : 0.0f;
    std::string probability;
    switch (level) {
        case 1: probability = LangText("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years"); break;
        case 2: probability = LangText("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years"); break;
        case 3: probability = LangText("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years"); break;
        case 4: probability = LangText("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years"); break;
        default: break;
    }
    auto text = [](const std::string& t) { Line(Converted(t)); };
    text(LangText("DEPREM YER HAREKETİ DÜZEYİ                    : ", "SEISMIC GROUND MOVEMENT LEVEL                 : ") + "DD" + common::StrDot(level) + " " + probability);
    text(LangText("YAPI DAVRANIŞ KATSAYISI                  R    :", "STRUCTURAL BEHAVIOUR FACTOR              R    :") + FieldNum(v.Rx, 5, 2));
    text(LangText("BİNA KULLANIM  SINIFI                   BKS   : ", "BUILDING USE CLASS                      BKS   : ") + common::StrDot(bks) + "   I = " +
         common::FormatNum(v.I, "#0.0#"));
    text(LangText("TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ", "SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ") + FieldNum(sds, 5, 3) + " / " +
         FieldNum(sd1, 5, 3) + "   DD" + common::StrDot(level));
    text(LangText("DEPREM TASARIM SINIFI                   DTS   : ", "SEISMIC DESIGN CLASS                    SDC   : ") +
         (v.Code == 8 ? std::string(1, static_cast<char>(64 + bks)) : common::StrDot(dts) + (bks == 1 ? "a" : "")));
    // Both periods stay 0 if neither source below supplies them, and the table then shows dashes
    // for Aie and Fie.
    double tx = 0, ty = 0;
    model::PeriodFileData periods;
    // The finite-element model's: its first block's; else those of ".TP1".
    const std::string periodPath = model::PeriodFilePath(model::Paths.ProjectBasePath, false);
    if (v.FeaModel == 1) {
        float bx = 0, by = 0;
        model::FirstBlockPeriods(bx, by);
        tx = bx, ty = by;
    } else if (!periodPath.empty() && model::ReadPeriodFile(periodPath, periods)) {
        tx = periods.Tx, ty = periods.Ty;
    }
    text(LangText("X YÖNÜ  1. DOĞAL TİTREŞİM PERYODU         Tx  : ", "X DIRECTION SEISMIC ANALYSIS 1.PERIOD     Tx  : ") + FieldNum(tx, 6, 3));
    text(LangText("Y YÖNÜ  1. DOĞAL TİTREŞİM PERYODU         Ty  : ", "Y DIRECTION SEISMIC ANALYSIS 1.PERIOD     Ty  : ") + FieldNum(ty, 6, 3));
    Line(Converted("Aie = (R/I)·(2ã/Tp)²·ui      Fie = (me·Aie·Be)/Re > 0.3·me·I·Sds·g"), 8, 0, 5);
    Engine.LineY += 3 + 25;

    // The heading is kept as a list because it is printed again after a page break.
    const std::vector<std::string> head = {
        Rule("Ú", "Â", "¿"),
        Converted(LangText("¡   Kat    ¡ Yapisal olmayan  ¡  Be  ¡  Re  ¡   G  ¡  Uix  ¡  Uiy  ¡  Aiex ¡  Aiey ¡  Fiex ¡  Fiey ¡min.Fie¡",
                           "¡   Story  ¡  Non structure   ¡  Be  ¡  Re  ¡   G  ¡  Uix  ¡  Uiy  ¡  Aiex ¡  Aiey ¡  Fiex ¡  Fiey ¡min.Fie¡")),
        Converted(LangText("¡   ismi   ¡     Eleman       ¡      ¡      ¡   kg ¡       ¡       ¡       ¡       ¡   kg  ¡   kg  ¡   kg  ¡",
                           "¡   name   ¡     Member       ¡      ¡      ¡   kg ¡       ¡       ¡       ¡       ¡   kg  ¡   kg  ¡   kg  ¡")),
        Rule("Ã", "Å", "´")};
    const std::string bottom = Rule("À", "Á", "Ù");
    for (const std::string& h : head) Line(h);
    for (int k = 1; k <= model::MaxNonStructuralRows; ++k) {
        model::NonStructuralRow& row = NonStructural.Rows[static_cast<std::size_t>(k)];
        // The first row with neither storey nor kind ends the table, so rows after such a gap are
        // not printed.
        if (row.Storey == 0 && row.Kind == 0) break;
        const long s = row.Storey;
        const std::string storeyName = s >= 0 && s <= 99 ? model::Model.StoreyTable[static_cast<int>(s)].Name : std::string{};
        std::string line = "¡" + common::PadRight(std::to_string(s) + "» " + storeyName + LangText(".kat", ".sto"), 10) + "¡" +
                           common::PadRight(row.Name, 18) + "¡" + FieldNum(row.Be, 6, 2) + "¡" + FieldNum(row.Re, 6, 2) + "¡" +
                           FieldNum(row.Mass, 6, 0);
        const NonStructuralForces f = NonStructuralMemberForces(row, tx, ty, v.Rx, v.ProjectI, sds);
        // The stored row takes over the 1 that the calculation used for a zero Re. The Re cell of
        // this line has already been composed above.
        if (row.Re == 0) row.Re = 1;
        line += "¡" + FieldNum(f.Uix, 7, 5) + "¡" + FieldNum(f.Uiy, 7, 5) + "¡ " + Cell(f.PeriodX, f.Aiex, 6, 3) + "¡ " + Cell(f.PeriodY, f.Aiey, 6, 3) +
                "¡ " + Cell(f.PeriodX, f.Fiex, 6, 2) + "¡ " + Cell(f.PeriodY, f.Fiey, 6, 2) + "¡ " + FieldNum(f.MinFie, 6, 2) + "¡";
        // The check runs before the row is written, so the table can be closed with its bottom
        // border on the old page and reopened with its heading on the new one. Text file output
        // skips the break.
        if (Engine.LineY > Engine.UsablePageHeight - 28 && Engine.OutputMode != OutputTextFile) {
            Line(bottom);
            PrintPageHeader(1);
            for (const std::string& h : head) Line(h);
        }
        Line(Converted(line));
    }
    Line(bottom);
    Line(Converted("Burada belirtilen elemanların montajı, elemanların deprem yükleri dikkate alınarak yapılmalıdır."));
    Engine.LineY += 8;
    // The displacement block is kept together: 10 rows need 3 * 10 + 25 = 55 of height, and with
    // less left it starts on a new page.
    if (Engine.UsablePageHeight - (3.0 * v.Rows + 25) < Engine.LineY) PrintPageHeader(1);
    PrintStoreyDisplacements(v, false);
}

}  // namespace dralip::seismic
