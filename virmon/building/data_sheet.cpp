/*
 * Draws a one-page sheet of general project data and material values on result picture 0.
 * Everything is placed by text column and row: the captions go down first in one colour and the
 * values follow in another, so a caption and its value meet only because both use the same row
 * number. The conditions that pick a caption (spectral code, spectrum option, design method,
 * design code 3, mesh in use) are tested again where the value is drawn, and the two tests have to
 * stay in step. The small text helpers turn option numbers into bilingual wording, and the data
 * comes from the shared model, options and material state, which is only read here.
 */
#include "virmon/building/data_sheet.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/analysis_method_text.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/ui/result_surface.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/numtext.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::LangText;

void Label(std::string_view text, double column, double row) { TextOutFont(text, column, row, 0); }
// The defaults suit the general data in the upper rows; material values pass their own width and
// decimals.
void Number(double value, double column, double row, std::int32_t width = 8, std::int32_t decimals = 2) {
    DrawNumberText(value, column, row, width, decimals);
}

// Symbols appended to the captions of rows 7, 8 and 10. They point at string literals, so copying
// the struct is cheap and nothing has to be freed.
struct Symbols {
    const char* zone;
    const char* behaviour;
    const char* period;
};

// The spectral case is tested first and overrides codeNumber. Its zone and period symbols are
// empty because row 7 then has a caption with its own symbols and row 10 shows none. The float
// comparisons are exact, since the number passed in is a converted option number.
Symbols SymbolsOf(bool spectral, float codeNumber) {
    if (spectral) return {"", "R", ""};
    if (codeNumber == 3) return {"Ca/Cv", "R", "To/Ts"};
    if (codeNumber == 0) return {"   Co", "K", "To"};
    return {"   Ao", "R", "Ta/Tb"};
}

// An option outside 0 to 2 gives an empty text, which leaves the value column blank and the rest
// of the sheet unaffected.
std::string FoundationText(int option) {
    switch (option) {
        case 0: return LangText("TEMELLER DIKKATE ALINMADAN, YAPI ANALIZI", "ANALYSIS CONSIDERING RIGID SUPPORTS");
        case 1: return LangText("SADECE TEMEL DONMELERI DIKKATE ALINMASI", "ANALYSIS CONSIDERING SUPPORT ROTATION ONLY");
        case 2: return LangText("TUM TEMEL DEPLASMANLARI DIKKATE ALINMASI", "ANAL. CONSIDERING SUPP SETLMT & ROTATION");
        default: return {};
    }
}

// The check matters only for a method other than 0: method 0 with check 2 still reads as plain
// working stress design. A check outside 1 to 3 adds no suffix.
std::string DesignText(int method, int check) {
    if (method == 0) return LangText("EMNIYET GERILMESI YONTEMI", "WORKING STRESS DESIGN");
    std::string text = LangText("TASIMA GUCU YONTEMI", "ULTIMATE DESIGN");
    switch (check) {
        case 1: text += LangText(" (SEHIM KONTROLU)", " (DEFLECT. CHECK)"); break;
        case 2: text += LangText(" (DEPREM KONTROLU)", " (SEISMIC CHECK)"); break;
        case 3: text += LangText(" (SUNEKLILIK KONTROLU)", " (DUCTILITY CHECK)"); break;
        default: break;
    }
    return text;
}

// Settings held as floating point serve here as option numbers and table indexes. Rounding instead
// of truncating keeps a stored 2.9999 as 2.9999 → 3, not 2.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Without a result picture it returns before anything is changed. Otherwise the picture is cleared
// and redrawn whole, so calling it again leaves no remains of an earlier sheet.
void ReportBuildingData() {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (p == nullptr) return;
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    const common::MaterialState& mat = common::Materials;
    const int code = o.SeismicCodeIndex();
    const bool spectral = code == 6 || code == 8;
    // The symbols and the Ca/Cv pair follow the earthquake line's first
    // value (the spectrum option), as the model's Ca rule does; the seismic
    // code only chooses the spectral block.
    const float codeNumber = static_cast<float>(engineering::ProjectSpectrumOption());
    const int designCode = o.DesignCodeIndex();
    const int method = m.DesignMethod;
    const double stress = o.StressUnitFactor;
    const std::string& unit = o.StressUnitText;
    const float meshSlab = model::BarLibraries.MeshUseFloors, meshFrame = model::BarLibraries.MeshUseMembers;
    // A zero setting means that no mesh steel class was chosen, and class 4 is used. The result
    // indexes the steel strength table directly.
    const int meshClass = model::BarLibraries.BarFileValue3 != 0 ? Whole(model::BarLibraries.BarFileValue3) : 4;
    // Caps the additional material classes at 10. Each takes 12 columns, so the tenth starts its
    // strengths at column 62 + 120 = 182.
    const int classes = std::min<int>(m.MaterialCount, 10);
    const Symbols sym = SymbolsOf(spectral, codeNumber);

    // 1. Title.
    p->Cls();
    SheetHost.ResultPictureIndex = 0;
    // A colour holds until the next SetForeColor, which is why the sheet is drawn in the order
    // title, captions, values and not row by row.
    p->SetForeColor(common::ColorCode(12));
    TextOutFont(LangText("YAPI BILGISI", "BUILDING DATA"), 25, 3, 1);

    // 2. Labels.
    p->SetForeColor(common::ColorCode(10));
    Label(LangText("YAPI PROJE ISMI", "NEW PROJECT NAME"), 3, 5);
    Label(LangText("KAT SAYISI", "STORY NUMBER"), 3, 6);
    if (spectral)
        Label(LangText("SPECTRAL İVME KATSAYISI                  Sds/Sdı", "SPECTRAL ACCERALATION FACTOR     Sds/Sdı"), 3, 7);
    else
        Label(LangText("DEPREM KATSAYISI                         ", "SEISMIC ZONE COEFFICIENT                ") + sym.zone, 3, 7);
    Label(LangText("DEPREM YAPI TIPI KATSAYISI                      ", "STRUCTURAL BEHAVIOR FACTOR            ") + sym.behaviour, 3, 8);
    Label(LangText("DEPREM YAPI ONEM KATSAYISI                   I", "SEISMIC IMPROTANCE FACTOR                 I"), 3, 9);
    Label(LangText("SPEKTRUM PERYODU                          ", "SPECTRUM PERIOD                    ") + sym.period, 3, 10);
    Label(LangText("HAREKETLI YUK KATSAYISI", "LIVE LOAD REDUCTION FACTOR"), 3, 11);
    Label(LangText("DEPREM YUKU ALT YUKSEKLIGI              (m)", "EFFECTIVE SEISMIC LOAD LEVEL           (m)"), 3, 12);
    Label(LangText("ZEMIN YATAK KATSAYISI                     Ko (t/m³)", "MODULUS OF SUBGRADE REACTION     Ko (t/m³)"), 3, 13);
    // Only the caption depends on the kind of soil stress; the value in row 14 comes from the same
    // field in both cases.
    if (m.SoilStressKind != 0)
        Label(LangText("ZEMIN TASIMA GUCU TASARIM GER.   qt (t/m²)", "SOIL ULTIMATE DESIGN STRESS          qt  (t/m²)"), 3, 14);
    else
        Label(LangText("ZEMIN EMNIYET GERILMESI             Gzem (t/m²)", "ALLOWABLE SOIL PRESSURE            Gzem (t/m²)"), 3, 14);
    Label(LangText("HAREKETLI YUK AZALTMA KATSAYISI      Cz", "LIVE LOAD REDUCTION FACTOR           Cz"), 3, 15);
    Label(LangText("HESAP OPSIYONLARI", "ANALYSIS OPTIONS "), 3, 16);
    Label(LangText("DEPREM ANALIZ OPSIYONU", "SEISMIC ANALYSIS OPTIONS"), 3, 17);
    Label(LangText("TEMEL ANALIZ OPSIYONU", "ANALYSIS OPTION FOR FOUNDATIONS"), 3, 18);
    Label(LangText("BETONARME HESAP OPSIYONU", "DESIGN OPTIONS          "), 3, 19);
    Label(LangText("DEPREM SPECTRUM DOSYASI", "READ RESPONCE SPECTRUM CURVE FILE"), 3, 20);
    Label(LangText("BETON ve CELIK MALZEME BILGILERI", "CONCRETE AND REINF MATERIAL DATA"), 3, 21);
    Label(LangText("Doseme                       Temel                 Kiris\\Kolon (E1)",
                   "Floor                          Foundation        Beam\\Column (E1)  "),
          36, 21);
    const std::string concrete = method != 0 ? LangText("Beton dayanim gerilmesi   ", "Concrete allowable stress ")
                                             : LangText("Beton emniyet gerilmesi   ", "concrete allowable stress ");
    const std::string steel = method != 0 ? LangText("Celik  akma   gerilmesi      ", "Reinf. yield stress          ")
                                          : LangText("Celik emniyet gerilmesi      ", "steel working stress         ");
    Label(concrete + unit, 3, 22);
    Label(steel + unit, 3, 23);
    Label(steel + unit + LangText("  (etriye)", "(stirrup) "), 3, 24);
    // The sum shows the row when floors or members use mesh. The values further down repeat this
    // test before choosing their columns.
    if (meshSlab + meshFrame > 0) Label(steel + unit + LangText("  (Hasir)", "  (Grid) "), 3, 25);
    if (method > 0) {
        Label(LangText("TASIMA GUCU MALZEME GUVENLIK FAKTORU", "MATERIAL DESIGN STRENGTH SAFETY FACTOR"), 3, 26);
        Label(LangText("CELIK GUVENLIK FAKTORU", "REINF MATERIAL SAFETY FACTOR"), 3, 27);
        // Design code 3 lists five separate reduction factors, so row 28 becomes a heading and
        // rows 29 to 33 take one factor each.
        if (designCode == 3) {
            Label(LangText("BETON GUVENLIK FAKTORU:", "CONCRETE STRENGTH DESIGN REDUCTION FACTOR:"), 3, 28);
            Label(LangText("EGILME/EKSENEL CEKME ve EGILME", "FLEXURE/AXIAL TENSION or COMPRESSION"), 3, 29);
            Label(LangText("EKSENEL BASINC ve EGILME (Spiral etriye)", "AXIAL COMPRESSION and FLEXURE (Spiral)  "), 3, 30);
            Label(LangText("EKSENEL BASINC ve EGILME (Duz etriye)", "AXIAL COMPRESSION and FLEXURE (tie stir.)"), 3, 31);
            Label(LangText("KESME ve BURULMA (Depremsiz)", "SHEAR and TORSION (non seismic)"), 3, 32);
            Label(LangText("KESME ve BURULMA (Depremli)", "SHEAR and TORSION (seismic)"), 3, 33);
        } else {
            Label(LangText("BETON GUVENLIK FAKTORU", "CONCRETE MATERIAL SAFETY FACTOR"), 3, 28);
        }
    }

    // 3. The colons.
    for (int row = 5; row <= 24; ++row) Label(":", 35 * SheetHost.ScreenScale, row);

    // 4. The material block's texts.
    Label(unit, 62, 26);
    // Rows 26 to 28 are shared: safety factors stand at column 36, while the moduli begin at
    // column 55 and run to the right.
    Label("E=", 55, 27);
    Label("G=", 55, 28);
    for (int k = 1; k <= classes; ++k)
        Label(LangText("Kiris\\Kolon (E", "Beam\\Column (E") + std::to_string(k + 1) + ")", 60 + 12 * k, 21);

    // 5. Values.
    p->SetForeColor(common::ColorCode(11));
    Label(m.ProjectTitle, 36, 5);
    Label(rt::Str(static_cast<int>(m.StoreyCount)), 41, 6);
    // A zero Sds stands for 1 in the corner periods only.
    const float sds = m.SpectralAccelerationS, sd1 = m.SpectralAcceleration1;
    if (spectral) {
        Number(sds, 36, 7);
        Label("/", 45, 7);
        Number(sd1, 42, 7);
    } else if (codeNumber == 3) {
        // The pair takes its second value from ZoneCoefficient, the same field that stands alone
        // in the branch below.
        Number(m.ZoneCoefficientCa, 36, 7);
        Label("/", 45, 7);
        Number(m.ZoneCoefficient, 42, 7);
    } else {
        Number(m.ZoneCoefficient, 36, 7);
    }
    Number(m.BehaviourFactorX, 36, 8);
    Number(m.ImportanceFactor, 36, 9);
    if (spectral) {
        const float s = sds == 0 ? 1.0f : sds;
        // The first corner period is a fifth of the second. With Sds 0.9 and Sd1 0.45 the row
        // reads 0.10 / 0.50.
        Number(0.2 * sd1 / s, 36, 10);
        Label("/", 45, 10);
        Number(sd1 / s, 42, 10);
    } else if (m.SpectrumPeriodA > 0) {
        // The pair is shown only when the first period is set; otherwise the second stands alone
        // without the slash.
        Number(m.SpectrumPeriodA, 36, 10);
        Label("/", 45, 10);
        Number(m.SpectrumPeriodB, 42, 10);
    } else {
        Number(m.SpectrumPeriodB, 36, 10);
    }
    Number(m.LiveLoadFactor, 36, 11);
    Number(m.SeismicLoadLevel, 36, 12);
    if (m.Setting7_6 > 0) {
        Label("/", 45, 12);
        Number(m.Setting7_6, 42, 12);
    }
    Number(m.SubgradeModulus, 36, 13);
    Number(m.SoilStress, 36, 14);
    Number(m.LiveLoadReduction, 36, 15);
    Label(common::AnalysisMethodText(m.AnalysisMethod, m.Nonlinear), 36, 17);
    Label(FoundationText(Whole(m.SupportModel)), 36, 18);
    Label(m.SpectrumFileName, 36, 20);
    Label(DesignText(method, Whole(o.Value[2][4])), 36, 19);

    // Material values, times the stress unit.
    const auto strength = [&](double v, double column, double row) { Number(v * stress, column, row, 6, 0); };
    // Columns 36, 48 and 62 stand under the floor, foundation and beam/column headings of row 21.
    strength(common::ConcreteStrength(m.FloorConcreteClass), 36, 22);
    strength(common::ConcreteStrength(m.FoundationConcreteClass), 48, 22);
    // A strength entered in material entry 0 takes precedence over the strength of the beam and
    // column concrete class; zero means none was entered.
    const float e1 = m.MaterialTable[0].MaterialConcreteStrength;
    strength(e1 != 0 ? e1 : common::ConcreteStrength(m.BeamColumnConcreteClass), 62, 22);
    strength(common::SteelStrength(m.FloorSteelClass), 36, 23);
    strength(common::SteelStrength(m.FoundationSteelClass), 48, 23);
    strength(common::SteelStrength(m.BeamColumnSteelClass), 62, 23);
    // Stirrup steel has no floor value, so column 36 stays empty in this row.
    strength(common::SteelStrength(m.FoundationStirrupClass), 48, 24);
    strength(common::SteelStrength(m.BeamColumnStirrupClass), 62, 24);
    if (meshSlab + meshFrame > 0) {
        if (meshSlab > 0) strength(mat.SteelClassStrength[meshClass], 36, 25);
        if (meshFrame > 0) strength(mat.SteelClassStrength[meshClass], 62, 25);
    }
    if (method > 0) {
        Number(o.SteelMaterialFactor(), 36, 27, 6, 2);
        Number(o.ConcreteMaterialFactor(), 36, 28, 6, 2);
        // Factors 1 to 5 land on rows 29 to 33, in the order of the captions above.
        if (designCode == 3)
            for (int k = 1; k <= 5; ++k) Number(model::CodeTables.PhiFactors[k], 36, 28 + k, 6, 2);
    }
    // The shear modulus is not stored but derived: a ratio of 0.4 and an E of 250000 give a G of
    // 100000, before the stress unit is applied.
    const double ratio = o.Value[7][3];
    const auto modulus = [&](double e, double column) {
        Number(e * stress, column, 27, 10, 0);
        Number(ratio * e * stress, column, 28, 10, 0);
    };
    // Entry 0 is class E1, and the loop below numbers on from it: entry 1 is headed E2. Its
    // modulus is shown as stored, even when the others are worked out from strength.
    modulus(m.MaterialTable[0].ElasticModulus, 58);
    // The risky-building assessment takes the moduli of the existing concrete from its strength.
    const bool fromStrength = model::RiskyBuildingAssessment(m) == 1;
    for (int k = 1; k <= classes; ++k) {
        const model::MaterialEntry& row = m.MaterialTable[k];
        float e = row.ElasticModulus;
        if (fromStrength) {
            // For a strength of 163.15 the root is that of about 16, so z is 5000 · 4 · 10.1971,
            // about 203940. A stored modulus of 210000 lies within a tenth of that and is kept;
            // 250000 does not, and z is shown instead. Only the local copy changes, so the
            // material table keeps its value.
            const float z = static_cast<float>(5000 * std::sqrt(row.MaterialConcreteStrength / 10.1971) * 10.1971);
            if (std::fabs(e - z) > z / 10) e = z;
        }
        // Strengths are 6 wide from column 62 + 12k and moduli 10 wide from 58 + 12k, so both
        // fields end at 68 + 12k. Changing one width means moving its start column too.
        const double column = 62 + 12 * k;
        strength(row.MaterialConcreteStrength, column, 22);
        strength(mat.SteelClassStrength[Whole(row.SteelClass)], column, 23);
        strength(mat.SteelClassStrength[Whole(row.StirrupClass)], column, 24);
        modulus(e, 58 + 12 * k);
    }
}

}  // namespace virmon
