// The header of the seismic report: one line per design parameter of the
// earthquake analysis, then the diaphragm count.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/force_correction_factor.h"
#include "model/results/seismic_results.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/reports.h"
#include "virmon/seismic/seismic_report.h"

#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/pushover_report.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

// Replaces the two characters at positions 46 and 47 (counted from 1).
std::string WithSymbol(std::string line, const char* symbol) {
    // Overwrites two characters instead of inserting them, so the colon and the value keep their
    // column. In the English R line the R stands at position 46, so "K2" replaces it and the blank
    // after it. A line shorter than 47 characters comes back unchanged.
    if (line.size() >= 47) line.replace(45, 2, symbol);
    return line;
}

// The building height shown: the top storey counted for the height over
// the higher of the two rigid-base levels.
double PrintedHn(const SeismicReportInputs& in) {
    // A limit outside 1..StoreyCount counts as not set, and the top storey is used. With 8
    // storeys, a limit of 6 gives storey 6, while 0 or 9 gives storey 8.
    const int top = in.TopStoreyLimit >= 1 && in.TopStoreyLimit <= in.StoreyCount ? in.TopStoreyLimit : in.StoreyCount;
    return in.StoreyLevel[std::clamp(top, 0, 100)] - std::max(in.RigidBaseX, in.RigidBaseY);
}

// The inputs with a structural system class 0 named by its subtype
// (subtype 3 the class 4, subtype 1 the class 2).
SeismicReportInputs WithSystemOfSubtype(const SeismicReportInputs& in) {
    // Works on a copy, so the caller's inputs keep class 0 and only the text choices see the
    // derived class. A class other than 0 passes through whatever its subtype, and class 0 with
    // another subtype stays 0.
    SeismicReportInputs s = in;
    if (s.StructuralSystem == 0) {
        if (s.StructuralSystemSubtype == 3) s.StructuralSystem = 4;
        if (s.StructuralSystemSubtype == 1) s.StructuralSystem = 2;
    }
    return s;
}

std::string CodeName(int code) {
    static const char* const names[] = {"TDY75 CODE",    "TDY97 CODE",    "EUROCODE",      "UBC97 CODE",
                                        "SNIP CODE",     "TDY2007 CODE",  "TBDY2018 CODE", "IRAN2018 CODE",
                                        "IBC2015 CODE",  "ASCE7 CODE"};
    // The position in the table is the code number, so new names may only go at the end, together
    // with a higher upper bound here. An unknown code gives an empty name, not a read past the
    // array.
    return code >= 0 && code <= 9 ? names[code] : "";
}

// The nonlinear flag changes the name only for kinds 0 and 1. Time history has a single name, and
// an unknown kind leaves the value of its line blank.
std::string AnalysisName(const SeismicReportInputs& in) {
    const bool nl = in.Nonlinear != 0;
    switch (in.AnalysisKind) {
        case 0:
            return nl ? LangText("TEK MODLU NONLINEER ANALİZ", "SINGLE MODE NONLINEER ANALYSIS")
                      : LangText("TEK MODLU EŞDEĞER DEPREM ANALİZİ", "SINGLE MODE EQUIVALENT EARTHQUAKE ANALYSIS");
        case 1:
            return nl ? LangText("ÇOK MODLU NONLINEER MODAL ANALİZ", "MULTIMOD NONLINEER MODAL ANALYSIS")
                      : LangText("MOD SÜPERPOZİSYONU İLE MODAL ANALİZ", "MODAL ANALYSIS WITH MOD SUPERPOSITION");
        case 2: return LangText("ZAMAN TANIM ALANINDA ANALİZ  (TIME HISTORY)", "TIME HISTORY ANAYSIS");
        default: return "";
    }
}

std::string LevelText(int level) {
    switch (level) {
        case 1: return LangText("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years");
        case 2: return LangText("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years");
        case 3: return LangText("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years");
        case 4: return LangText("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years");
        default: return "";
    }
}

// Rx, and "/" Ry when they differ.
std::string BehaviourFactors(const SeismicReportInputs& in) {
    std::string t = FieldNum(in.Rx, 5, 2);
    // The comparison is exact, so the second factor appears as soon as the two differ at all, even
    // where both round to the same two decimals.
    if (in.Ry != in.Rx) t += "/" + FieldNum(in.Ry, 5, 2);
    return t;
}

// The arrays are read at levels 1 to 4. Any other level yields 0, so the header prints a zero
// coefficient instead of reading outside the array.
float LevelSds(const SeismicReportInputs& in, int level) { return level >= 1 && level <= 4 ? in.Sds[level] : 0; }
float LevelSd1(const SeismicReportInputs& in, int level) { return level >= 1 && level <= 4 ? in.Sd1[level] : 0; }

}  // namespace

// Adds the lines in their fixed printed order, with blocks chosen by code number and flags.
// Besides the inputs it reads the shared PerformanceTargets, SeismicResults and ReportRun, so the
// analysis results must be in place before it is called for the pushover and diaphragm parts to be
// right.
void ReportHeader(ReportLines& out, const SeismicReportInputs& in) {
    // This flag tests SeismicCodeValue, while the K1, Ko and Kw lines further down test
    // SeismicCode. They are separate inputs, so a change to one test does not carry over to the
    // others.
    const bool snip = in.SeismicCodeValue == 4;
    out.AddItem(common::ReplaceCharPairs(LangText("    DEPREM STANDARDI                              : ",
                                                  "    SEISMIC CODE                                  : ")) +
                CodeName(in.SeismicCode));
    out.AddItem(LangText("    DEPREM ANALİZİ                                : ",
                         "    EARTHQUAKE ANALYSIS                           : ") +
                AnalysisName(in));
    // Flag 0 prints a single zone coefficient. Any other value prints the site data, spectral
    // values and building classes instead. Later tests in this function ask for exactly 1.
    if (in.NewCodeFlag == 0) {
        std::string line = LangText("    DEPREM BÖLGE KATSAYISI                        :",
                                    "    SEISMIC ZONE COEFFICIENT                      :") +
                           FieldNum(in.A, 5, 2);
        out.AddItem(snip ? WithSymbol(line, "Ar") : line);
    } else {
        const int level = in.Level;
        out.AddItem(LangText("    DEPREM YER HAREKETİ DÜZEYİ                    : ",
                             "    SEISMIC GROUND MOVEMENT LEVEL                 : ") +
                    "DD" + std::to_string(level) + "   " + LevelText(level));
        // Class 1 becomes A, 2 becomes B and so on, so class 3 prints as "ZC". A class outside
        // 1..26 leaves only the "Z".
        const std::string soil = in.SoilClass >= 1 && in.SoilClass <= 26 ? std::string(1, char('A' + in.SoilClass - 1)) : "";
        out.AddItem(LangText("    ZEMİN SINIFI                                  : ",
                             "    SOIL CLASS                                    : ") +
                    "Z" + soil);
        out.AddItem(LangText("    BİNA KOORDİNATI               (ENLEM/BOYLAM)  : ",
                             "    BUILDING COORDINATE      (LATITUDE/LONGITUDE) : ") +
                    FormatNum(in.Latitude, "########0.0#######") + "° / " +
                    FormatNum(in.Longitude, "########0.0#######") + "°");
        out.AddItem(LangText("    YEREL SPECTRAL İVME KATSAYISI          Ss/Sı  : ",
                             "    LOCAL SPECTRAL ACCELERATION FACTOR     Ss/Sı  : ") +
                    FieldNum(in.Ss, 5, 3) + " / " + FieldNum(in.S1, 5, 3));
        std::string sds = LangText("    TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ",
                                   "    SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ") +
                          FieldNum(LevelSds(in, level), 5, 3) + " / " + FieldNum(LevelSd1(in, level), 5, 3) + "   DD" +
                          std::to_string(level);
        // The DD3 pair is added for comparison with the chosen level. At level 3 it would repeat
        // the pair just printed, so it is left out.
        if (level != 3)
            sds += ",   " + FieldNum(in.Sds[3], 5, 3) + " / " + FieldNum(in.Sd1[3], 5, 3) + "   DD3";
        out.AddItem(sds);
        out.AddItem(LangText("    SİSTEM DAYANIM FAZLALIĞI KATSAYISI       D    : ",
                             "    SYSTEM OVERSTRENGTH FACTOR               D    : ") +
                    rt::LTrim(rt::Str(in.D)));
        // Has to run before the lines below, which read the classes from the shared
        // PerformanceTargets. The target lines printed near the end of this function come from the
        // same state.
        PerformanceTargetsReport(in, 0);
        const engineering::SeismicClasses& c = PerformanceTargets.Classes;
        // Code 8 shows a letter taken from the use class, so use 2 gives "B". The other codes show
        // the design class number, with "a" added for use class 1: design 1 with use 1 gives "1a",
        // and with use 3 gives "1".
        const std::string design =
            in.SeismicCode == 8 ? std::string(1, char('A' + c.Use - 1))
                                : std::to_string(c.Design) + (c.Use == 1 ? "a" : "");
        out.AddItem(LangText("    DEPREM TASARIM SINIFI                   DTS   : ",
                             "    SEISMIC DESIGN CLASS                    SDC   : ") +
                    design);
        out.AddItem(LangText("    BİNA YÜKSEKLİK SINIFI                   BYS   : ",
                             "    BUILDING HEIGHT CLASS                   BHC   : ") +
                    std::to_string(c.Height) + "   Hn=" + FormatNum(PrintedHn(in), "###0.0##") + "m");
        std::string use = LangText("    BİNA KULLANIM  SINIFI                   BKS   : ",
                                   "    BUILDING USE CLASS                      BUC   : ") +
                          std::to_string(c.Use) + "   I = " + FormatNum(in.I, "#0.0#");
        // The clause is cited only when the importance factor in use is not the one held for the
        // use class, which tells the reader that the two differ on purpose or by entry.
        if (in.I != in.UseImportance) use += "  TBDY 2018 15.4.2";
        out.AddItem(use);
    }
    // A code value of 0 has no behaviour factor line and prints the ductility coefficient in its
    // place, so exactly one of the two lines appears.
    if (in.SeismicCodeValue != 0) {
        std::string line = LangText("    YAPI DAVRANIŞ KATSAYISI                  R    :",
                                    "    STRUCTURAL BEHAVIOUR FACTOR              R    :") +
                           BehaviourFactors(in);
        // The system text needs the class resolved from the subtype. With the raw inputs a class
        // of 0 would reach it unresolved.
        if (in.NewCodeFlag == 1) line += StructuralSystemText(WithSystemOfSubtype(in));
        out.AddItem(snip ? WithSymbol(line, "K2") : line);
    } else {
        out.AddItem(common::ReplaceCharPairs(LangText("    DÜKTİLİTE KATSAYISI                           :",
                                                      "    DUCTILITY COEFFICIENT                         :")) +
                    FieldNum(in.Ductility, 5, 2));
    }
    // Codes 6, 8 and 9 get no separate importance line. When the new code flag is set, their
    // factor already stands in the building use class line.
    if (in.SeismicCode != 6 && in.SeismicCode != 8 && in.SeismicCode != 9) {
        const std::string line = LangText("    YAPI ÖNEM KATSAYISI                           :",
                                          "    SEISMIC IMPORTANCE FACTOR                     :") +
                                 FieldNum(in.I, 5, 2);
        out.AddItem(in.SeismicCode == 4 ? WithSymbol(line, "K1") : line);
    }
    // Code 4 replaces the modal minimum ratio with its own damping and soil factors, so Ko and Kw
    // never appear beside that ratio.
    if (in.SeismicCode != 4) {
        out.AddItem(LangText("    Modal Analiz min. deprem yükü oranı      ß    :",
                             "    Modal Analysis min. forces load ratio    á    :") +
                    FieldNum(in.ModalMinimumRatio, 4, 1));
    } else {
        out.AddItem(LangText("    YAPI DEPREM SÖNÜM KATSAYISI              Ko   :",
                             "    SEISMIC BUILDING DAMPING FACTOR          Ko   :") +
                    FieldNum(in.Ko, 5, 2));
        out.AddItem(LangText("    DEPREM ZEMİN DAVRANIŞ KATSAYISI          Kw   :",
                             "    SEISMIC SOIL BEHAVIOR FACTOR             Kw   :") +
                    FieldNum(in.Kw, 5, 2));
    }
    out.AddItem(LangText("    Deprem yükü eksantirisitesi                   :",
                         "    Seismic loading eccentricity                  :") +
                FieldNum(in.Eccentricity, 6, 3));
    // The basement block belongs to code 5 and needs a rigid base in at least one direction. The
    // two levels are added, so 3.0 in x and 0 in y is enough, while 0 in both skips the block.
    if (in.SeismicCode == 5 && in.RigidBaseX + in.RigidBaseY > 0.2f) {
        out.AddItem(LangText("    BODRUM KAT DEPREM OPSİYONLARI                 :",
                             "    BASEMENT STORY SEISMIC OPTIONS                :"),
                    4);
        // A ratio of zero or less counts as not given, and its line is dropped. The two Rb lines
        // below print in either case.
        if (in.BasementModalMinimumRatio > 0)
            out.AddItem(common::ReplaceCharPairs(LangText("    Modal Analiz  min. deprem yükü oranı   ß      :",
                                                          "    Modal Analysis min. seicmic load ratio  ß     :")) +
                        FieldNum(in.BasementModalMinimumRatio, 4, 1));
        out.AddItem(LangText("    Eşdeğer deprem analizi davranış katsayısı Rb  :",
                             "    Seismic analysis behavior factor          Rb  :") +
                    FieldNum(in.BasementRbEquivalent, 4, 1));
        // Without the switch the modal analysis uses the building's own factors, so the line
        // repeats Rx, and Ry if it differs, in place of a basement value.
        out.AddItem(LangText("    Modal Analiz davranış katsayısı           Rb  :",
                             "    Modal analysis behavior factor            Rb  :") +
                    (in.BasementRbModalSwitch >= 1 ? FieldNum(in.BasementRbModal, 4, 1) : BehaviourFactors(in)));
    }
    if (in.SeismicCode == 2) {
        out.AddItem(LangText("    Deprem yükü düzeltme faktörü               è  :",
                             "    Seismic force correction factor           è   :") +
                    FieldNum(engineering::EurocodeForceCorrection(in.TopStoreyLimit), 5, 2));
    }
    if (in.NewCodeFlag == 1 && in.SystemVariantFlag == 1) {
        // The subtype has to be resolved before the test. Class 0 with subtype 1 becomes 2 and
        // prints as a two stage analysis, while class 0 with subtype 3 becomes 4 and prints as a
        // beamless slab system.
        const int system = WithSystemOfSubtype(in).StructuralSystem;
        std::string line = system == 2 || system == 3 || system == 11
                               ? LangText("    İki aşamalı deprem analizi                    :",
                                          "    Two stage earthquake analysis                 :")
                               : LangText("    Kirişsiz döşemeli sistem (Mantar sistem)      :",
                                          "    Beamless slab system (Two way slab system)    :");
        // Added to both titles, since either system is reported with the same first stage, in
        // which the column ends are taken as hinged.
        line += LangText(" 1. aşama deprem analizi; kolonların iki ucu mafsal alınarak yapılmıştır.",
                         " The 1st stage seismic analysis was carried out by taking the two joints of the columns.");
        if (in.SeismicCode == 6) line += "  TBDY 4.3.4.4";
        out.AddItem(line);
    }
    // Last is the index of the final line and is included in the loop, so 0 prints one line and a
    // negative value prints none.
    if (in.SeismicCode == 6)
        for (int k = 0; k <= PerformanceTargets.Last; ++k)
            out.AddItem("    " + PerformanceTargets.Lines[static_cast<std::size_t>(k)]);
    out.AddItem("");
    // The pushover results, on screen only: the warning when either direction's
    // history marks no performance step (its line with flag 0).
    if (in.Nonlinear != 0 && ReportRun.SummaryMode != 1) {
        const PushoverReportInputs pushover = PushoverReportInputsOfProject();
        // One direction without a performance step is enough for the warning, and the level report
        // is then left out. Both directions need a nonzero step to reach it.
        if (SeismicResults.PushoverX.PerformanceStep == 0 || SeismicResults.PushoverY.PerformanceStep == 0) {
            out.AddItem(LangText("    Gerekli performansa ulaşılamamıştır.", "    be of essential target performance"), 4);
            out.AddItem("");
        } else {
            AnalyticalPerformanceLevelReport(out, pushover);
        }
    }
    // The diaphragm part is dropped only when both finite element settings are 1. With just one of
    // them set it still prints.
    if (!(in.FiniteElementMode == 1 && in.FiniteElementBlocks == 1)) {
        out.AddItem(common::ReplaceCharPairs(LangText("    DİYAFRAM SAYISI                               :",
                                                      "    DIAPHRAGM NUMBER                              :")) +
                    FieldNum(SeismicResults.DiaphragmCount, 3, 0));
        out.AddItem(common::ReplaceCharPairs(
            LangText("    Diyafram tanımı : KAT(diyafram no)", "    Diaphragm definition : STORY(diaphragm no)")));
        out.AddItem("");
        // Summary mode keeps the count and the definition line but leaves out the list of
        // diaphragms for each storey.
        if (ReportRun.SummaryMode != 1) ReportStoreyDiaphragms(out);
    }
}

}  // namespace virmon
