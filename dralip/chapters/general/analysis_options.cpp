// The loads, soil and analysis options sections of the general building data.

#include "dralip/chapters/general/analysis_options.h"

#include <cmath>

#include "common/helpers/analysis_method_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/option_flags.h"

namespace dralip {

// Writes three blocks of report lines: load and soil values, the analysis and design methods, and
// the cracked-section rigidities. PrintAnalysisOptions runs one printer per block, and they share
// the engine's line position, so their order is the order on the page. Values come from the
// project model, the options table and AnalysisInputs, which must be filled before printing or its
// defaults are shown. The public helpers turn codes into words, or storey percentages into a mean
// ratio, and PrintMethods sets the results behind its labels. Printing is not free of side
// effects, because PrintMethods can store 1 in option 2.5.
AnalysisOptionInputs AnalysisInputs;

namespace {

// Options are stored as numbers that may carry a fraction, so a code is rounded to the nearest
// integer rather than cut: 1.9999 gives 2, where a plain cast would give 1.
int OptionInt(int line, int value) { return static_cast<int>(std::lround(model::Options.Value[line][value])); }

// Label and line: the label converted, then the whole line once more.
std::string LabelAndLine(std::string_view label, const std::string& value) { return Converted(Converted(label) + value); }

// The soil stress and the subgrade modulus are multiplied by ForceUnitFactor, and their labels
// carry a unit that has to agree with that factor. The concrete density and the temperature
// difference are printed without it, because their labels have a fixed unit.
void PrintLoadsAndSoil() {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    BodyLine(LabelAndLine(Text("HAREKETLİ YÜK AZALTMA KATSAYISI........(Cz)..: ", "LIVE LOAD REDUCTION FACTOR.............(Cz)..: "),
                          common::FormatNum(m.LiveLoadReduction, "###0.0#")));
    // SoilStressKind changes the label alone; the number printed behind it is m.SoilStress in both
    // cases. PrintMethods tests the same field to decide whether the increase ratios are shown.
    const std::string soil = m.SoilStressKind != 0 ? Text("ZEMİN TAŞIMA GÜCÜ TASARIM GERİLMESİ.", "SOIL ULTIMATE DESIGN STRESS.........")
                                                   : Text("ZEMİN EMNİYET GERİLMESİ.............", "ALLOWABLE BEARING PRESSURE .........");
    BodyLine(Converted(soil + o.PressureUnitText + "..: " + common::FormatNum(m.SoilStress * o.ForceUnitFactor, "###0.0#")));
    // The unit text is chosen by the moment unit switch while the number is scaled by the force
    // factor, so the two settings have to describe the same unit system.
    BodyLine(Converted(Text("ZEMİN YATAK KATSAYISI...............", "MODULUS OF SUBGRADE REACTION........") +
                       (o.MomentUnitSwitch() == 0 ? " (t/m³)" : "(kN/m³)") + "..: " +
                       common::FormatNum(m.SubgradeModulus * o.ForceUnitFactor, "#####0.0#")));
    BodyLine(Converted(Text("BETON YOĞUNLUĞU......................(t/m³)..: ", "CONCRETE DENSITY.....................(t/m³)..: ") +
                       common::FormatNum(model::Options.ConcreteUnitWeight(), "#####0.0")));
    BodyLine(Converted(Text("GENLEŞME ISI FARKI.....................(°C)..: ", "THERMAL EXPANSION DIFFERENCE...(°C)..........: ") +
                       common::FormatNum(m.Setting7_2, "#####0.0")));
}

// Gives the words for the rounded SupportModel code. A code outside 0 to 2 yields an empty text,
// so the printed line then ends after its label.
std::string FoundationOptionText(int option) {
    switch (option) {
        case 0: return Text("TEMELLER DİKKATE ALINMADAN, YAPI ANALİZİ", "ANALYSIS WITH RIGID SUPPORTS (EXCLUDING FOUNDATION)");
        case 1: return Text("SADECE TEMEL DÖNMELERİ DİKKATE ALINMASI", "ANALYSIS WITH ONLY SUPPORT ROTATIONS   ");
        case 2: return Text("TÜM TEMEL DEPLASMANLARI DİKKATE ALINMASI", "ANAL. CONSIDERING SUPP SETLMT & ROTATION");
        default: return {};
    }
}

// Prints one line per method or option, turning each code into words with the helpers. The options
// reference is not const because the branch for vertical seismic analysis writes to it.
void PrintMethods() {
    model::ProjectModel& m = model::Model;
    model::OptionsState& o = model::Options;
    BodyLine(PrintableText(Text("STATİK ANALİZ YÖNTEMİ .......................: ", "STATIC ANALYSIS METHOD.......................: ") +
                           StaticMethodText(m.AnalysisVariant, m.Setting9_8, model::ResultFiles.FeaResultsFlag,
                                            AnalysisInputs.UnitMeshWidth)));
    BodyLine(Converted(Text("DEPREM STANDARDI ............................: ", "SEISMIC CODE ................................: ") +
                       SeismicCodeText(SeismicCodeIndex())));
    BodyLine(Converted(Text("BETONARME HESAP YÖNTEMİ .....................: ", "DESIGN METHOD................................: ") +
                       DesignMethodText(m.DesignMethod, o.DesignCodeIndex(), OptionInt(20, 2), OptionInt(2, 4))));
    // Option 12.13 is a two-way choice: 0 means the gross section, and any other value the section
    // required for minimum reinforcement.
    BodyLine(Converted(Text("BETONARME KESİT DONATI HESAP YÖNTEMİ ........: ", "REINFORCED CONCRETE DESIGN METHOD ...........: ") +
                       (OptionInt(12, 13) == 0 ? Text("BRÜT KESİTE GÖRE", "GROSS CROSS SECT")
                                               : Text("STATİKÇE GEREKLİ KESİTE GÖRE", "CROSS SECTION FOR MIN REINF."))));
    BodyLine(PrintableText(Text("DEPREM HESABI YÖNTEMİ .......................: ", "SEISMIC ANALYSIS METHOD .....................: ") +
                           SeismicMethodText(m.AnalysisMethod, m.Nonlinear)));
    BodyLine(Converted(Text("TEMEL ANALİZ OPSİYONU........................: ", "ANALYSIS OPTIONS FOR FOUNDATIONS ............: ") +
                       FoundationOptionText(static_cast<int>(std::lround(m.SupportModel)))));
    // The reduction is averaged over the storeys, so the single number printed here can differ
    // from the reduction of a given storey.
    BodyLine(Converted(Text("Zemin gerilmesi hareketli yük azaltma degeri.: ", "Bearing pressure decrease for live load      : ")) +
             common::FormatNum(MeanBearingReduction(m.StoreyCount, m.LiveLoadReduction), "##0.00"));
    // The seismic and wind increases are ratios on an allowable stress, so both lines are left out
    // when the soil value is an ultimate design stress.
    if (m.SoilStressKind == 0) {
        BodyLine(Converted(Text("Zemin gerilmesi deprem artırım oranı.........: ", "Bearing capacity of seismic increasing.......: ")) +
                 common::FormatNum(AnalysisInputs.SeismicBearingIncrease, "##0.00"));
        BodyLine(Converted(Text("Zemin gerilmesi rüzgar artırım oranı.........: ", "Bearing pressure increasing for wind load....: ")) +
                 common::FormatNum(o.Value[15][2], "##0.00"));
    }
    std::string factor;
    // When the spectral flag is 1 and a vertical option is chosen, a sentence replaces the number
    // and option 2.5 becomes 1. Code that reads this option afterwards therefore sees 1 and not
    // the value that was entered. Otherwise the stored value is kept and its magnitude is printed,
    // so -1.5 appears as 1.50.
    if (SpectralParameterFlag() == 1 && AnalysisInputs.VerticalSeismicOption > 0) {
        factor = Text("Düşey deprem analizi yapılmıştır.", "Vertical seismic analysis done");
        o.Value[2][5] = 1;
    } else {
        factor = common::FormatNum(std::fabs(o.Value[2][5]), "#0.00");
    }
    BodyLine(Converted(Text("Kolonun oturduğu kiriş tesir çarpanı.........: ", "Column on beam resultant magnification factor: ")) + factor);
    // Code 0 is infinitely rigid and 1 is not rigid; any other code, negative ones included, is
    // shown as semi rigid.
    const int rigid = OptionInt(2, 6);
    BodyLine(Converted(Text("Kiriş & Kolon rijitlik bölgesi opsiyonu......: ", "Beam & column OFF-SET (rigidity) options.....: ") +
                       (rigid == 0   ? Text("Sonsuz rijit davranış", "Infinitely rigid behavior")
                        : rigid == 1 ? Text("Rijit olmayan davranış", "Non-rigid behavior    ")
                                     : Text("Yarı Sonsuz Rijit davranış", "Semi rigid behavior       "))));
    BodyLine(Converted(Text("Kiriş uçlarında elastik ankastrelik opsiyonu : ", "Pinned (moment release) option at beam ends..: ") +
                       (OptionInt(2, 7) == 0 ? Text("Rijit baglantı", "Rigid connection") : Text("Elastik ankastre", "Elastic support "))));
}

// The multipliers are constant text and do not depend on the project. Each row has cells of 26,
// 16, 16, 16 and 16 characters between the bars, the same widths that the three frame rules
// receive, so a changed cell must keep its length or the frame no longer lines up.
void PrintRigidityTable() {
    Engine.LineY += 6;
    PrintLine(Converted(Text(" ÇATLAMIŞ KESİT ETKİN KESİT RİJİTLİĞİ BİLGİLERİ", " CRACK SECTION EFFECTIVE CROSS SECTIONAL RIGIDITY MULTIPLIERS")),
              Engine.LineX, Engine.LineY, 10, 1);
    BodyLine(FrameRule(FrameLine::Top, {26, 16, 16, 16, 16}));
    BodyLine(Text("¡    Elemanlar             ¡    Eğilme      ¡    Eksenel     ¡ Lokal X kesme  ¡ Lokal Y kesme  ¡",
                  "¡    Members               ¡    Bending     ¡    Axial       ¡ Local X shear  ¡ Local Y shear  ¡"));
    BodyLine(FrameRule(FrameLine::Separator, {26, 16, 16, 16, 16}));
    struct Row {
        const char* turkish;
        const char* english;
        const char* values;
    };
    // The name text holds the opening bar and the first divider, and the values text ends with the
    // closing bar. The numbers follow the heading order: bending, axial, local X shear, local Y
    // shear. A frame beam thus has 0.35 for bending and 1.00 for the other three.
    static const Row rows[] = {
        {"¡    Perde                 ¡", "¡    Shearwall             ¡", "      0.25      ¡     0.50       ¡     0.50       ¡     1.00       ¡"},
        {"¡    Bodrum perdesi        ¡", "¡    Basement RC wall      ¡", "      0.50      ¡     0.80       ¡     0.50       ¡     1.00       ¡"},
        {"¡    Döşeme                ¡", "¡    Slab                  ¡", "      0.25      ¡     0.25       ¡     0.25       ¡     1.00       ¡"},
        {"¡    Çerçeve kirişi        ¡", "¡    Frame beam            ¡", "      0.35      ¡     1.00       ¡     1.00       ¡     1.00       ¡"},
        {"¡    Çerçeve kolonu        ¡", "¡    Frame column          ¡", "      0.70      ¡     1.00       ¡     1.00       ¡     1.00       ¡"},
        {"¡    Bağ kirişi            ¡", "¡    Tie beam              ¡", "      0.15      ¡     1.00       ¡     1.00       ¡     1.00       ¡"},
        {"¡    Perde çubuk           ¡", "¡    Shearwall beam model  ¡", "      0.50      ¡     1.00       ¡     0.50       ¡     0.50       ¡"},
    };
    for (const Row& r : rows) BodyLine(Text(r.turkish, r.english) + r.values);
    BodyLine(FrameRule(FrameLine::Bottom, {26, 16, 16, 16, 16}));
}

// Prints either the rigidity table or a single option line, then a warning if it applies. Option
// 29.5 matters just for the single line: nonzero prints the axial-load formula, and 0 prints the
// two given factors from AnalysisInputs.
void PrintCrackedSection() {
    const int option = OptionInt(29, 5);
    if (model::CrackedSectionRigidityTable()) {
        PrintRigidityTable();
    } else {
        // The formula is printed as text and is not evaluated here. As a reading example,
        // Nd/(Ac·fc) = 0.25 gives (0.8 + 4 · 0.25) / 3 = 0.6, which lies within the stated limits
        // of 0.4 and 0.8.
        const std::string value =
            option != 0 ? std::string("Igb= 0.4,   Igc=Ic·(0.8+4·Nd/(Ac·fc))/3,   0.4<Igc<0.8")
                        : "Igb=" + common::FormatNum(AnalysisInputs.BeamRigidityFactor, "##.##") + ",  Igc=" +
                              common::FormatNum(AnalysisInputs.ColumnRigidityFactor, "##.##");
        BodyLine(LabelAndLine(Text("Çatlamış kesit opsiyonu......................: ", "Crack section option.........................: "), value));
    }
    // This is the setting that also makes StaticMethodText append the cracked-section words. The
    // warning is printed whichever form the rigidities took above, and the clause reference is
    // added for design code index 0 alone.
    if (model::Model.Setting9_8 == 1) {
        std::string warning = Text("ÇATLAMIŞ KESİTE GÖRE P-DELTA ANALİZİ DURUMUNDA, BURKULMA İÇİN MOMENT BÜYÜTME YÖNTEMİ KULLANILMAZ.",
                                   "WHEN PDELTA ANALYSIS WITH CRACK SECTION IN CASE, DON'T USE MOMENT MAGNIFICITION METHOD FOR BUCKLING.");
        if (model::Options.DesignCodeIndex() == 0) warning += " TS500 7.6.1";
        BodyLine(warning, 4);
    }
}

}  // namespace

// Builds the text from the inside out: the analysis type, then the cracked-section suffix, then
// the model prefix, then the mesh width. For example, type 1 without cracking, model kind 1 and
// width 0.5 give "FEA3D LINEAR ANALYSIS + P-DELTA (SECOND ORDER) / Unit mesh width 0.5m". Types
// below 0 count as linear and types above 1 as nonlinear.
std::string StaticMethodText(int analysisType, int crackedFlag, float modelKind, float meshWidth) {
    std::string text;
    if (analysisType <= 0) text = Text("LINEER ANALİZ", "LINEAR ANALYSIS");
    else if (analysisType == 1) text = Text("LINEER ANALİZ + P-DELTA (2. MERTEBE)", "LINEAR ANALYSIS + P-DELTA (SECOND ORDER)");
    else text = Text("NONLINEER ANALİZ + P-DELTA (2. MERTEBE)", "NONLINEAR ANALYSIS + P-DELTA (SECOND ORDER)");
    if (crackedFlag == 1) text += Text(" + ÇATLAMIŞ KESİT", " + CRACK SECTION ");
    // Exact comparison: a model kind of precisely 1 selects the finite-element wording, and any
    // other value is reported as a frame model without a mesh width.
    const bool fea = modelKind == 1.0f;
    text = (fea ? "FEA3D " : "FRAME3D ") + text;
    if (fea) {
        // The shortest number text, with its leading zero.
        std::string width = common::StrDot(meshWidth);
        // Puts back the zero before the decimal point: ".5" becomes "0.5" and "-.5" becomes
        // "-0.5". Texts such as "2" or "1.25" pass unchanged.
        if (!width.empty() && width[0] == '.') width.insert(0, "0");
        else if (width.rfind("-.", 0) == 0) width.insert(1, "0");
        text += Text(" / Birim Mesh Genisligi", " / Unit mesh width") + " " + width + "m";
    }
    return text;
}

// The position in the array is the code index, so the order of the names is fixed. The bound 9
// belongs to the array size of 10, and both must change together when a name is added.
std::string SeismicCodeText(int codeIndex) {
    static const char* const Names[10] = {"TDY75 CODE",    "TDY97 CODE",    "EUROCODE",     "UBC97 CODE",    "SNIP CODE",
                                          "TDY2007 CODE",  "TBDY2018 CODE", "IRAN2018 CODE", "IBC 2015 CODE", "ASCE7 CODE"};
    return codeIndex >= 0 && codeIndex <= 9 ? Names[codeIndex] : "";
}

// Joins the method and the code name; the blanks that end the method text separate the two. With
// code index 0 the flag picks the edition, and the check suffixes 1 to 3 belong to the 1984
// edition. So ultimate 1, index 0, flag 1 and option 3 give "ULTIMATE  DESIGN    TS500-2000" with
// no suffix. An unknown index returns the method alone.
std::string DesignMethodText(int ultimate, int codeIndex, int ts500Flag, int balancedOption) {
    std::string text = ultimate != 0 ? Text("TAŞIMA GÜCÜ YÖNTEMİ ", "ULTIMATE  DESIGN    ")
                                     : Text("EMNİYET GERİLMELERİ YÖNTEMİ", "WORKING STRESS DESIGN      ");
    switch (codeIndex) {
        case 0:
            if (ts500Flag != 0) return text + "TS500-2000";
            text += "TS500-1984";
            if (balancedOption == 1) text += Text(" (Sehim kontrolu)", " (Defln. check analysis)");
            else if (balancedOption == 2) text += Text(" (Deprem kontrolu)", " (Seismic check analysis)");
            else if (balancedOption == 3) text += Text(" (Süneklilik kontrolu)", " (Ductility check analysis)");
            return text;
        case 1: return text + "TS500-1984";
        case 2: return text + "EUROCODE";
        case 3: return text + "ACI 318";
        case 4: return text + "SNIP";
        case 5: return text + "British Code";
        default: return text;
    }
}

std::string SeismicMethodText(int method, int nonlinear) { return common::AnalysisMethodText(method, nonlinear); }

// Worked example: two storeys with percentages 0 and 20 and Cz 0.5 give 1 and 1 - 20 · 0.5 / 100 =
// 0.9, so the mean is 0.95. The early return also keeps the division by the storey count away from
// zero.
double MeanBearingReduction(int storeys, double cz) {
    if (storeys <= 0) return 1;
    double sum = 0;
    // The clamp keeps the index within 1 to 10. With 12 storeys, entry 10 is therefore counted
    // three times, for storeys 10, 11 and 12.
    for (int i = 1; i <= storeys; ++i) sum += 1 - model::LoadUse.LoadUseValues[std::min(i, 10)] * cz / 100;
    return sum / storeys;
}

void PrintAnalysisOptions() {
    PrintLoadsAndSoil();
    PrintMethods();
    PrintCrackedSection();
}

}  // namespace dralip
