// The heading of the seismic report: title, code, analysis method, the
// ground-motion or zone parameters, options of the analysis, and the first
// periods with the reduction factors Ra(T) read from the period file.

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structure_system_name.h"
#include "dralip/chapters/seismic/time_history.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/force_correction_factor.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/tp_period_file.h"

namespace dralip::seismic {

using common::LangText;

namespace {

void Text(const std::string& text) { Line(Converted(text)); }

std::string Plain(double value) { return common::StrDot(value); }

std::string CodeName(int code) {
    if (code == 8) return "IBC2015 CODE";
    return SeismicCodeText(code);
}

// A level outside 1 to 4 gives an empty text, so the line then ends after the DD number.
std::string ProbabilityText(int level) {
    switch (level) {
        case 1: return LangText("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years");
        case 2: return LangText("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years");
        case 3: return LangText("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years");
        case 4: return LangText("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years");
        default: return {};
    }
}

}  // namespace

namespace {

// Prints the parameters of the newer codes and leaves the building height class in run, where it
// outlives this block. The design and use classes are needed just for the lines printed here.
void NewCodeBlock(const ReportValues& v, SeismicReportRun& run) {
    Text(LangText("    DEPREM YER HAREKETİ DÜZEYİ                    : ", "    SEISMIC GROUND MOVEMENT LEVEL                 : ") +
         "DD" + Plain(v.Level) + "   " + ProbabilityText(v.Level));
    // Character 64 comes right before 'A', so soil class 1 prints as ZA and 5 as ZE.
    Text(LangText("    ZEMİN SINIFI                                  : ", "    SOIL CLASS                                    : ") +
         "Z" + std::string(1, static_cast<char>(64 + v.SoilClass)));
    Text(LangText("    BİNA KOORDİNATI               (ENLEM/BOYLAM)  : ", "    BUILDING COORDINATE      (LATITUDE/LONGITUDE) : ") +
         common::FormatNum(v.Latitude, "########0.0#######") + "° / " + common::FormatNum(v.Longitude, "########0.0#######") + "°");
    Text(LangText("    YEREL SPECTRAL İVME KATSAYISI          Ss/Sı  : ", "    LOCAL SPECTRAL ACCELERATION FACTOR     Ss/Sı  : ") +
         FieldNum(v.Ss, 5, 3) + " / " + FieldNum(v.S1, 5, 3));
    // Level indexes the Sds and Sd1 arrays, so it is checked first; a level outside 1 to 4 prints
    // zeros instead of reading a wrong element.
    const bool known = v.Level >= 1 && v.Level <= 4;
    std::string design = LangText("    TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ", "    SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ") +
                         FieldNum(known ? v.Sds[v.Level] : 0.0f, 5, 3) + " / " + FieldNum(known ? v.Sd1[v.Level] : 0.0f, 5, 3) + "   DD" + Plain(v.Level);
    // The DD3 pair follows for comparison. At level 3 it would repeat the pair already on the
    // line, so it is left out.
    if (v.Level != 3) design += ",   " + FieldNum(v.Sds[3], 5, 3) + " / " + FieldNum(v.Sd1[3], 5, 3) + "   DD3";
    Text(design);
    CompleteStructureSystemClass();
    // The system name is too long for one line: its first part ends the R line and its second part
    // the D line below.
    const auto [first, second] = SplitSystemName(StructureSystemName());
    std::string r = LangText("    YAPI DAVRANIŞ KATSAYISI                  R    :", "    STRUCTURAL BEHAVIOUR FACTOR              R    :") + FieldNum(v.Rx, 5, 2);
    // Equal factors print once; the Y factor follows after a slash only when the directions
    // differ.
    if (v.Ry != v.Rx) r += "/" + FieldNum(v.Ry, 5, 2);
    Text(r + first);
    Text(LangText("    SİSTEM DAYANIM FAZLALIĞI KATSAYISI       D    : ", "    SYSTEM OVERSTRENGTH FACTOR               D    : ") + Plain(v.D) + second);
    int designClass = 0, useClass = 0;
    PerformanceTargetsReport(designClass, run.BuildingHeightClass, useClass, 0);
    // Code 8 prints a letter made from useClass, 1 as A and 4 as D. Other codes print the number
    // of the design class, with an "a" added for use class 1, so design class 1 then reads 1a.
    const std::string classText = v.Code == 8 ? std::string(1, static_cast<char>(64 + useClass)) : Plain(designClass) + (useClass == 1 ? "a" : "");
    Text(LangText("    DEPREM TASARIM SINIFI                   DTS   : ", "    SEISMIC DESIGN CLASS                    SDC   : ") + classText);
    // TopStoreyForHeight counts only between 1 and one below the storey count; otherwise the last
    // storey is taken. With 8 storeys and a value of 6, a level of 21 m at storey 6 and a basement
    // level of 3 m give Hn = 18 m.
    const int k = v.TopStoreyForHeight > 0 && v.TopStoreyForHeight < v.StoreyCount ? v.TopStoreyForHeight : v.StoreyCount;
    const float hn = v.Storey(k) - v.MaxBasementLevel();
    Text(LangText("    BİNA YÜKSEKLİK SINIFI                   BYS   : ", "    BUILDING HEIGHT CLASS                   BHC   : ") +
         Plain(run.BuildingHeightClass) + "   Hn=" + common::FormatNum(hn, "###0.0##") + "m");
    std::string use = LangText("    BİNA KULLANIM  SINIFI                   BKS   : ", "    BUILDING USE CLASS                      BUC   : ") +
                      Plain(useClass) + "   I = " + common::FormatNum(v.I, "#0.0#");
    // An importance factor other than the project's own gets the clause behind it printed on the
    // same line.
    if (v.I != v.ProjectI) use += "  TBDY 2018 15.4.2";
    Text(use);
}

// Counterpart of NewCodeBlock for codes that work with a zone coefficient. It leaves the run
// untouched, so no building height class is set on this path.
void OlderCodeBlock(const ReportValues& v) {
    Text(LangText("    YAPI ÖNEM KATSAYISI                           :", "    SEISMIC IMPORTANCE FACTOR                     :") + FieldNum(v.I, 5, 2));
    std::string zone = LangText("    DEPREM BÖLGE KATSAYISI                        :", "    SEISMIC ZONE COEFFICIENT                      :") + FieldNum(v.A0, 5, 2);
    // Variant 3 shows Ca right after the zone coefficient, joined by a hyphen that is not a minus
    // sign.
    if (v.CodeVariant == 3) zone += "-" + common::FormatNum(v.Ca, "##0.0###");
    Text(zone);
    // Variant 0 has a ductility coefficient in place of the behaviour factor R, so one of the two
    // lines is printed.
    if (v.CodeVariant != 0) {
        std::string r = LangText("    YAPI DAVRANIŞ KATSAYISI                       :", "    STRUCTURAL BEHAVIOUR FACTOR                   :") + FieldNum(v.Rx, 5, 2);
        if (v.Ry != v.Rx) r += "/" + FieldNum(v.Ry, 5, 2);
        Text(r);
    } else {
        Text(LangText("    DÜKTİLİTE KATSAYISI                           :", "    DUCTILITY COEFFICIENT                         :") +
             FieldNum(ReportInputs.DuctilityCoefficient, 5, 2));
    }
}

void OptionLines(const ReportValues& v) {
    // Code 4 shows its damping and soil factors where the other codes show the minimum ratio of
    // the modal analysis.
    if (v.Code == 4) {
        Text(LangText("    YAPI DEPREM SÖNÜM KATSAYISI                   :", "    SEISMIC BUILDING DAMPING FACTOR               :") +
             FieldNum(ReportInputs.SnipDampingFactor, 5, 2));
        Text(LangText("    DEPREM ZEMİN DAVRANIŞ KATSAYISI               :", "    SEISMIC SOIL BEHAVIOR FACTOR                  :") +
             FieldNum(ReportInputs.SnipSoilFactor, 5, 2));
    } else {
        Text(LangText("    Modal Analiz min. deprem yükü oranı    ß      :", "    Modal Analysis min. forces load ratio á     :") +
             FieldNum(v.ModalMinimumRatio, 4, 1));
    }
    Text(LangText("    Deprem yükü eksantirisitesi                   :", "    Seismic loading eccentricity                  :") + FieldNum(v.Eccentricity, 6, 3));
    Text(LangText("    Deprem modal analiz CQC sönüm oranı           :", "    Seismic modal analysis CQC damping ratio      :") +
         Plain(ReportInputs.CqcDampingRatio * 100) + " %");
    // The two basement levels are added so that a basement in either direction brings up the
    // block. A sum of 0.2 or less counts as no basement.
    if (v.Code == 5 && v.BaseLevelX + v.BaseLevelY > 0.2f) {
        Text(LangText("    BODRUM KAT DEPREM OPSİYONLARI                 :", "    BASEMENT STORY SEISMIC OPTIONS                :"));
        Text(LangText("    Eşdeğer deprem analizi davranış katsayısı Rb  :", "    Seismic analysis behavior factor          Rb  :") +
             FieldNum(ReportInputs.RbEquivalent, 4, 1));
        // With RbModalMode below 1 no separate modal Rb is in use, and the line shows the
        // behaviour factor Rx instead.
        Text(LangText("    Modal Analiz davranış katsayısı           Rb  :", "    Modal analysis behavior factor            Rb  :") +
             (ReportInputs.RbModalMode < 1 ? FieldNum(v.Rx, 5, 2) : FieldNum(ReportInputs.RbModal, 4, 1)));
    }
    if (v.Code == 2)
        Text(LangText("    Deprem yükü düzeltme faktörü               è  :", "    Seismic force correction factor           è   :") +
             FieldNum(engineering::EurocodeForceCorrection(v.TopStoreyForHeight), 5, 2));
    if (v.SpectrumCodeFlag == 1 && TwoStageSeismicFlag(2) == 1) {
        // One flag covers two cases, and the structure class picks the label: 2, 3 and 11 are
        // named two-stage analysis, the rest beamless slab. The explanation after the label is the
        // same for both.
        const int c = ChapterInputs.StructureSystemClass;
        std::string label = (c == 2 || c == 3 || c == 11)
                                ? LangText("    İki aşamalı deprem analizi                    :", "    Two stage earthquake analysis                 :")
                                : LangText("    Kirişsiz döşemeli sistem (Mantar sistem)      :", "    Beamless slab system (Two way slab system)    :");
        if (v.Code == 6) label += " TBDY 4.3.4.4";
        Text(label + LangText("- 1. aşama deprem analizi,", "- The 1st stage seismic analysis"));
        Text(common::Blanks(52) + LangText("kolonların iki ucu mafsal alınarak yapılmıştır.", "was carried out by taking the two joints of the columns."));
    }
    // TargetLines counts from 1 and must be filled before this point. A count of 0 prints nothing.
    if (v.Code == 6)
        for (long i = 1; i <= PerformanceTargets.TargetLineCount; ++i) Text("    " + PerformanceTargets.TargetLines[i]);
    Engine.LineY += 3;
    Text(LangText("    DİYAFRAM SAYISI                               :", "    DIAPHRAGM NUMBER                              :") + FieldNum(v.Rows, 3, 0));
    Text(LangText("    Diyafram tanımı : KAT(diyafram no)", "    Diaphragm definition : STORY(diaphragm no)"));
    Engine.LineY += 3;
    WriteTextLine("");
}

// The first periods of the period file and the reduction factor line.
void FirstPeriodLines(const ReportValues& v, SeismicReportRun& run) {
    // The finite-element model's first periods: its first block's.
    const bool fea = v.FeaModel == 1;
    // Reading the block's periods before the file means they are in run even when the period file
    // is missing and the function returns early.
    if (fea) model::FirstBlockPeriods(run.FirstPeriodX, run.FirstPeriodY);
    const std::string path = model::PeriodFilePath(model::Paths.ProjectBasePath, fea);
    // A file that ends early leaves the first periods and the building
    // height as they were.
    model::PeriodFileData periods;
    periods.Tx = run.FirstPeriodX;
    periods.Ty = run.FirstPeriodY;
    periods.Hn = PerformanceTargets.BuildingHeight;
    // Without a readable file the function leaves just a blank line: no Ra(T) line is printed, and
    // ModeParticipation, the mode count and the building height keep their former values.
    if (path.empty() || !model::ReadPeriodFile(path, periods)) {
        WriteTextLine("");
        return;
    }
    // The mode rows, kept for the basement period control of the report.
    ModeParticipation = periods;
    // A first value of 0 in a mode row becomes 0.01, so code that later reads ModeParticipation
    // does not meet a zero there. The second bound keeps the loop within the table should the mode
    // count be larger than its capacity.
    for (int i = 1; i <= ModeParticipation.ModeCount && i <= model::MaxPeriodFileModes; ++i)
        if (ModeParticipation.Modes[static_cast<std::size_t>(i)][0] == 0) ModeParticipation.Modes[static_cast<std::size_t>(i)][0] = 0.01f;
    // The finite-element table wins over the file.
    if (fea) {
        model::FirstBlockPeriods(run.FirstPeriodX, run.FirstPeriodY);
    } else {
        run.FirstPeriodX = static_cast<float>(periods.Tx);
        run.FirstPeriodY = static_cast<float>(periods.Ty);
    }
    // This is the number of modes actually read, which is kept apart from the ModeCount used
    // above.
    run.PeriodModeCount = periods.ModesRead;
    // The analysis' own building height replaces the one of the storey
    // levels for the minimum base shear of tall buildings.
    PerformanceTargets.BuildingHeight = static_cast<float>(periods.Hn);
    // Either the project's retrofit setting or the bit of value 2 in the state flags is enough:
    // flags of 2 or 3 count, 1 does not.
    const bool retrofit = v.Retrofit == 1 || (ReportInputs.RetrofitStateFlags & 2) != 0;
    if (v.Code == 1 || v.Code == 5) {
        const double ta = model::Model.SpectrumPeriodA;
        // Both factors start at the full R, which holds from Ta upward, and are replaced below Ta.
        // By the printed formula R = 8, Ta = 0.2 and T = 0.1 give 1.5 + 6.5 · 0.5 = 4.75.
        engineering::ReductionFactor x{v.Rx, 0}, y{v.Ry, 0};
        int c = 0;
        if (run.FirstPeriodX < ta) { x = engineering::ReductionFactorTdy(v.Rx, run.FirstPeriodX, ta); c = 1; }
        if (run.FirstPeriodY < ta) { y = engineering::ReductionFactorTdy(v.Ry, run.FirstPeriodY, ta); c = 1; }
        // Retrofitting puts both factors back to the full R, whatever the periods gave.
        if (retrofit) { x.Ra = v.Rx; y.Ra = v.Ry; ++c; }
        std::string line = "    Ra(T)x=" + FieldNum(x.Ra, 6, 3) + "   Ra(T)y=" + FieldNum(y.Ra, 6, 3);
        // The line has room for one note on both directions. The retrofit note comes first, and
        // the T<Ta form is used as soon as either period lies below Ta.
        if (retrofit) line += LangText(" (Güçlendirme nedeniyle, Ra=1'e eşdeğer olarak hesaplanmıştır.)", " (Calculated Ra=1 equivalence for retrofitting.)");
        else if (c == 1) line += "   T<Ta => Ra(T) = 1.5 + (R - 1.5) * T / Ta";
        else line += "   T>Ta => Ra(T) = R";
        Text(line);
    } else if (v.SpectrumCodeFlag == 1) {
        // The corner period comes from the level 2 values, whichever level the report is made for.
        float sds = v.Sds[2];
        // Sds divides just below, so 0 is replaced by 1. The project model is changed as well and
        // keeps that 1 after the heading is printed.
        if (sds == 0) {
            sds = 1;
            model::Model.SpectralAccelerationS = 1;
        }
        // Sd1 = 0.4 and Sds = 1.0 give Tb = 0.4. With R = 8, I = 1, D = 3 and T = 0.2, the printed
        // formula then gives 3 + (8 - 3) · 0.5 = 5.5.
        const double tb = v.Sd1[2] / sds;
        const auto x = engineering::ReductionFactorNewCode(v.Rx, v.I, v.D, run.FirstPeriodX, tb);
        const auto y = engineering::ReductionFactorNewCode(v.Ry, v.I, v.D, run.FirstPeriodY, tb);
        std::string line = "    Ra(T)x=" + FieldNum(x.Ra, 6, 3) + "   Ra(T)y=" + FieldNum(y.Ra, 6, 3);
        if (retrofit) line += LangText(" (Güçlendirme nedeniyle, Ra=1'e eşdeğer olarak hesaplanmıştır.)", " (Calculated Ra=1 equivalence for retrofitting.)");
        else if (run.FirstPeriodX <= tb) line += "   T<Tb => Ra(T) = D + (R / I - D) * T / Tb";
        else line += "   T>Tb => Ra(T) = R / I";
        Text(line);
    }
    WriteTextLine("");
}

// Explains the marks and column heads of the pushover output, then prints that output for X and Y.
// It must run after the step counts are checked, which PrintSeismicHeading does.
void NonlinearLegend(const ReportValues& v) {
    // The legend is kept in one piece by turning the page when less than 80 is left for it.
    if (Engine.LineY > Engine.UsablePageHeight - 80) PrintPageHeader(1);
    Engine.LineY += 2;
    Line(Converted(LangText("    NONLINEER ANALİZ DAVRANIS SPECTRUMU/DEPREM YÜKÜ-DEPLASMAN EGRİSİ",
                            "    NONLINEAR ANALYSIS BEHAVIOUR SPECTRUM/SEISMIC FORCE-DEFLECTION CURVE")),
         8, 1);
    if (Engine.LineY > Engine.UsablePageHeight - 15) PrintPageHeader(1);
    // Codes up to 5 name the marks by use and safety, later ones by degree of damage. The short
    // forms IO and LS stay the same, so the tables need no change.
    if (v.Code <= 5) {
        Text(LangText("    IO: Hemen kullanım (Immediate occupancy)", "    IO: Immediate occupancy"));
        Text(LangText("    LS: Can güvenliği  (Life safety)", "    LS: Life safety"));
    } else {
        Text(LangText("    IO: Sınırlı Hasar", "    IO: Limited Damage"));
        Text(LangText("    LS: Kontrollu hasar", "    LS: Controlled Damage"));
    }
    Text(LangText("    CP: Göçme öncesi hasar", "    CP: Collaps prevention"));
    Text(LangText("    PS: Yapı performans seviyesi", "    PS: Building performance level"));
    Text(LangText("    % Kiris,% Kolon : Mpl/äMpl", "    % Beam,% Column : Mpl/äMpl"));
    Text(LangText("    # Kiris,# Kolon : Plastikleşen eleman sayısı", "    # Beam,# Column : Number of plastic members "));
    // The period is explained only for the incremental modal analysis, which is order 3 together
    // with Nonlinear 1.
    if (v.AnalysisOrder == 3 && v.Nonlinear == 1)
        Text(LangText("    T               : Artımsal Modal Analiz, doğrultu 1. peryod (sn.)",
                      "    T               : Incremental Modal Analysis, direction 1. period (s)"));
    for (int direction = 1; direction <= 2; ++direction) {
        // The room is tested again for the second direction because the output of the first has
        // moved the line position by an unknown amount.
        if (Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
        Engine.LineY += 3;
        PrintPushover(direction);
    }
}

}  // namespace

// Prints the heading from top to bottom and fills run on the way. The order matters: the spectrum
// comes before the periods, and the periods before the checks and tables that build on them.
void PrintSeismicHeading(const ReportValues& given, SeismicReportRun& run) {
    // Works on a copy because PrintSpectrumTables may change the spectrum kind. The steps below
    // see the change, the caller's values do not.
    ReportValues v = given;
    Engine.LineY += 6;
    double x = Engine.LineX + 30;
    PrintLine(Converted(LangText("DEPREM RAPORU", "SEISMIC REPORT")), x, Engine.LineY, 12, 1);
    Engine.LineY += 2;
    Text(LangText("    DEPREM STANDARDI                              : ", "    SEISMIC CODE                                  : ") + CodeName(v.Code));
    Text(LangText("    DEPREM ANALIZI                                : ", "    EARTHQUAKE ANALYSIS                           : ") +
         SeismicMethodText(v.AnalysisMethod, v.Nonlinear));
    if (v.SpectrumCodeFlag == 1) NewCodeBlock(v, run);
    else OlderCodeBlock(v);
    OptionLines(v);
    // Without a code the heading goes on only for an analysis method other than 0 with spectrum
    // kind 0 or 1. Code 0 with method 0 stops here, and the periods in run stay as they were.
    if (!(v.Code != 0 || (v.AnalysisMethod != 0 && v.SpectrumKind < 2))) return;
    PrintSpectrumTables(v);
    FirstPeriodLines(v, run);
    // Copied after FirstPeriodLines, which may have replaced the first periods with those of the
    // file or of the finite-element table.
    run.EquivalentPeriodX = run.FirstPeriodX;
    run.EquivalentPeriodY = run.FirstPeriodY;
    if (v.AnalysisMethod == 2) TimeHistoryChapter();
    // The product is 0 as soon as one direction has no steps, so 12 steps in X and none in Y print
    // the message instead of the curves.
    if (v.Nonlinear > 0 && v.PushoverStepsX * v.PushoverStepsY == 0) {
        Engine.LineY += 2;
        Line(Converted(LangText("    Gerekli performansa ulaşılamamıştır.", "    be of essential target performance")), 8, 1);
    } else if (v.Nonlinear > 0) {
        NonlinearLegend(v);
    }
    PrintPeriodTables(v);
    PrintFirstPeriodCheck(v, run);
    WriteTextLine("");
    PrintDirectionalModeTables(v);
    PrintTorsionalInertiaTable(v);
}

}  // namespace dralip::seismic
