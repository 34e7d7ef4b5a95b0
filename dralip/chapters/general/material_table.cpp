// The concrete and steel materials section of the general building data.

#include "dralip/chapters/general/material_table.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace dralip {

// Builds the concrete and steel table as fixed-width text rows and prints them with BodyLine.
// PrintMaterialTable writes the title, the rules and the head, then the member rows assembled by
// FixedCells, then one MaterialRow for each further material. Everything is read from shared
// globals (the project model, common::Materials, the options and MaterialInputs), so these have to
// be filled first. Stresses and moduli are held in one unit and multiplied by StressFactor only
// when they are formatted. Each cell must keep the width that Rule gives its column, or the bars
// no longer meet the rules.
MaterialTableInputs MaterialInputs;

namespace {

constexpr char Bar = '\xA1';

// The shortest text of the value, blanks after it, cut to the width.
std::string PadNumber(double value, int width) {
    std::string t = rt::LTrim(common::StrDot(value));
    // resize both pads and truncates: 25 in width 4 becomes "25  ", and 12.345 becomes "12.3", so
    // the next bar stays in its column.
    t.resize(static_cast<std::size_t>(width), ' ');
    return t;
}

int Round(double v) { return static_cast<int>(rt::CInt(v)); }
float StressFactor() { return model::Options.StressUnitFactor; }
float ClassValue(int concreteClass) {
    // A class outside 0 to 20 yields 0 instead of an index past the table.
    return concreteClass >= 0 && concreteClass <= 20 ? common::Materials.ConcreteClassStrength[concreteClass] : 0;
}
bool CustomSteel() { return MaterialInputs.CustomSteel1 > 0 && MaterialInputs.CustomSteel2 > 0; }
int CodeIndex() { return model::Options.DesignCodeIndex(); }

// The steel field of a fixed row: five blanks, the strength, one blank; the
// custom steel marked in characters 3 to 5.
std::string SteelField(int steelClass) {
    std::string f = "     " + FieldNum(common::SteelStrength(steelClass) * StressFactor(), 5, 0) + " ";
    // Five blanks, five digits and one blank fill the 11 characters of a steel column; the mark
    // overwrites blanks only, so the strength stays readable.
    if (CustomSteel() && steelClass == 5) f.replace(2, 3, "CTP");
    return f;
}

// Two strengths of 5 characters and the slash take the same 11 characters as SteelField, so either
// can stand in the cell.
std::string TwoSteelField(int steelClass) {
    return FieldNum(common::SteelStrength(steelClass) * StressFactor(), 5, 0) + "/" +
           FieldNum(common::SteelStrength(Round(MaterialInputs.SecondSteelClass)) * StressFactor(), 5, 0);
}

// Everything after the member cell of a fixed row.
std::string FixedCells(double classValue, double e, int concreteClass, const std::string& steel, const std::string& stirrup) {
    const float k = StressFactor();
    // The cells match the widths in Rule: E and G 9 + 1, concrete 4 + 5 + 7 = 16, density 2 + 7 +
    // 4 = 13. The class value is divided by 10 for the C name, 250 giving C25. The density is not
    // scaled by the stress factor.
    return PadNumber(classValue / 10, 4) + Bar + FieldNum(e * k, 9, 0) + " " + Bar + FieldNum(e * MaterialInputs.ShearModulusRatio * k, 9, 0) +
           " " + Bar + "    " + FieldNum(common::ConcreteStrength(concreteClass) * k, 5, 0) + "       " + Bar + steel + Bar + stirrup + Bar +
           "  " + FieldNum(MaterialInputs.ConcreteDensity, 7, 2) + "    " + Bar;
}

std::string FixedRow(std::string_view turkish, std::string_view english, int concreteClass, int steelClass, int stirrupClass, int twoSteel) {
    const double value = ClassValue(concreteClass);
    return Converted(Text(turkish, english)) +
           FixedCells(value, RoundedModulus(value, CodeIndex()), concreteClass, twoSteel >= 1 ? TwoSteelField(steelClass) : SteelField(steelClass),
                      SteelField(stirrupClass));
}

// Each text fills the 8 characters of the material column; kinds 1 to 3 share the brick text
// through the default.
const char* ShortKind(int kind, bool english) {
    switch (kind) {
        case 5: return english ? "Stone W." : "Taş duv.";
        case 4: return english ? "Gas con." : "Gaz bet.";
        default: return english ? "  Brick " : "  Tuğla ";
    }
}

std::string LongKind(int kind) {
    switch (kind) {
        case 1: return Text("Düşey delikli tuğla", "Vertical perforated brick");
        case 2: return Text("Dolu harman tuğlası", "Full Brick");
        case 3: return Text("Dolu briketli duvar", "Full briquette");
        case 4: return Text("Gaz beton duvar", "Gas concrete wall");
        case 5: return Text("Taş duvar", "Stone wall");
        default: return {};
    }
}

// A rule of the table: the head's columns 20, 8, 21, 16, 23 and 13, the body
// splitting the third and the fifth in two (E and G, general and stirrup steel).
std::string Rule(char left, char joint, char split, char right) {
    static const int Widths[] = {20, 8, 10, 10, 16, 11, 11, 13};
    std::string r(1, left);
    for (int i = 0; i < 8; ++i) {
        r.append(static_cast<std::size_t>(Widths[i]), '\xC4');
        // The joint after the third width parts E from G, the one after the sixth the general from
        // the stirrup steel. The top rule passes a plain horizontal line as split, because the
        // head cells span both halves there.
        if (i < 7) r += i == 2 || i == 5 ? split : joint;
    }
    return r + right;
}

}  // namespace

int FirstFoundationMaterial() {
    const model::ProjectModel& m = model::Model;
    // The bound of 1000 ends the scan when no record is unused. A used record with material 0 is
    // passed over, not taken as the end, so the third footing can supply the result.
    for (int k = 1; k <= 1000 && m.ContinuousFootingTable[k].V5 != 0; ++k)
        if (m.ContinuousFootingTable[k].V20 != 0) return m.ContinuousFootingTable[k].V20;
    for (int k = 1; k <= 1000 && m.SingleFootingTable[k].V1 != 0; ++k)
        if (m.SingleFootingTable[k].V12 != 0) return m.SingleFootingTable[k].V12;
    namespace ff = model::foundationfields;
    for (int k = 1; k <= 1000 && ff::MatAxis1(k) != 0; ++k)
        if (ff::MatMaterial(ff::Mat(k)) != 0) return ff::MatMaterial(ff::Mat(k));
    return 0;
}

double ConcreteModulus(double fc, int codeIndex) {
    // The constants expect fc in kg/cm2, and fc must not be negative because of the roots.
    if (codeIndex == 2) return 220000.1 * std::pow((fc + 80) / 100, 0.3);
    if (codeIndex == 3) return 15104 * std::sqrt(fc);
    return 10270 * std::sqrt(fc) + 140000;
}

// With fc = 250 and the TS500 formula, the modulus is about 302383; divided by 500 that is 604.77,
// which rounds to 605 and gives 302500.
double RoundedModulus(double fc, int codeIndex) { return rt::CInt(ConcreteModulus(fc, codeIndex) / 500) * 500.0; }

// k counts from 0 in MaterialTable, while the printed number is k + 1 and the concrete class k +
// 5: k = 1 prints E2 with class 6. Material 0 is the beam and column row of PrintMaterialTable.
std::string MaterialRow(int k) {
    const common::MaterialEntry& mat = common::Materials.MaterialTable[k];
    const float f = StressFactor();
    const int steel = Round(mat.SteelClass);
    double e = mat.ElasticModulus;
    // For a retrofitted existing building the stored modulus gives way to 5000 times the root of
    // the strength in MPa when they differ by more than a tenth. At 100 kg/cm2 that is about
    // 159660: a stored 170000 stays, 240000 is replaced. Masonry keeps its own modulus.
    if (AnalysisInputs.ExistingBuilding == 1 && AnalysisInputs.RetrofitFlag == 1 && steel != 6) {
        const double ec = 5000 * std::sqrt(mat.MaterialConcreteStrength / 10.1971) * 10.1971;
        if (std::fabs(e - ec) > ec / 10) e = ec;
    }
    const std::string moduli = Bar + FieldNum(e * f, 9, 0) + " " + Bar + FieldNum(e * MaterialInputs.ShearModulusRatio * f, 9, 0);
    const std::string number = rt::LTrim(common::StrDot(k + 1));
    const std::string density = " " + std::string(1, Bar) + "  " + FieldNum(mat.V4, 7, 2) + "    " + Bar;
    // The masonry tables hold entries 1 to 5 only, so a higher k takes the ordinary row form.
    if (steel == 6 && k < 6) {
        const bool english = common::Language.EnglishFlag != 0;
        const int kind = MaterialInputs.MasonryKind[k];
        // The 12 blanks guarantee enough text for the cut to 12 below, which with "fem=" fills the
        // 16 characters of the concrete column.
        std::string strength = common::FormatNum(common::ConcreteStrength(k + 5) * f, "###0.0") + ",Ôo=" +
                               common::FormatNum(MaterialInputs.MasonryStress[k] * f, "##0.00") + std::string(12, ' ');
        std::string row = Converted(Text("¡Yığma Duvar      E", "¡Masonary wall    E")) + number + " " + Bar + Converted(ShortKind(kind, english)) +
                          moduli + " " + Bar + "fem=" + strength.substr(0, 12) + Bar + " " + "    -    " + " " + Bar + " " + "    -    " + density;
        std::string text = Converted(LongKind(kind));
        // Offset 70 is the start of the general steel column. A name of up to 11 characters covers
        // that cell; a longer one is set to 22 and also runs over the inner bar and most of the
        // stirrup cell. An unknown kind leaves the dashes.
        if (!text.empty() && row.size() > 70) {
            const std::size_t width = text.size() > 11 ? 22 : 11;
            text.resize(width, ' ');
            row.replace(70, std::min(width, row.size() - 70), text);
        }
        return row;
    }
    std::string row = Converted(Text("¡Plak\\Kiriş\\Kolon E", "¡Slab\\Beam\\Column E")) + number;
    if (mat.V5 == 5) row += Text(" ¡  Ahsap ", " ¡  Timber");
    else row += " " + std::string(1, Bar) + "   C" + PadNumber(ClassValue(k + 5) / 10, 4);
    std::string general = "    " + FieldNum(common::SteelStrength(steel) * f, 5, 0);
    if (CustomSteel() && steel == 5) general.replace(2, 3, "CTP");
    const int stirrup = Round(mat.StirrupClass);
    // A stirrup class of 0, or one equal to the main steel, repeats the general field together
    // with its CTP mark.
    const std::string stirrupField = stirrup > 0 && stirrup != steel ? "    " + FieldNum(common::SteelStrength(stirrup) * f, 5, 0) : general;
    return row + moduli + " " + Bar + "    " + FieldNum(common::ConcreteStrength(k + 5) * f, 5, 0) + "       " + Bar + " " + general + " " + Bar + " " +
           stirrupField + density;
}

void PrintMaterialTable() {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mats = common::Materials;
    Engine.LineY += 5;
    WriteTextLine("");
    Engine.LineY += 3;
    PrintLine(Converted(Text(" BETON ve ÇELİK MALZEME BİLGİLERİ           ", " CONCRETE AND REINFORCED MATERIAL DATA          ") +
                        model::Options.StressUnitText),
              Engine.LineX, Engine.LineY, 10, 1);
    BodyLine(Rule('\xDA', '\xC2', '\xC4', '\xBF'));
    // The design method changes only this head line, between characteristic and allowable
    // stresses; the rows are built the same way for both.
    if (m.DesignMethod != 0)
        BodyLine(Converted(Text("¡ Yapı Elemanı       ¡ Malzeme¡  Elastisite Modülü  ¡ Beton dayanım  ¡Çelik  akma   gerilmesi¡Birim Ağırlık¡",
                                "¡    Members         ¡Material¡Modulus of Elastisite¡ Char. Concrete ¡  Char. yield stress   ¡   Density   ¡")));
    else
        BodyLine(Converted(Text("¡ Yapı Elemanı       ¡ Malzeme¡  Elastisite Modülü  ¡ Beton emniyet  ¡Çelik emniyet gerilmesi¡Birim Ağırlık¡",
                                "¡    Members         ¡Material¡Modulus of Elastisite¡Concrete allow.¡Reinf. allowable stress¡   Density   ¡ ")));
    BodyLine(Converted(Text("¡                    ¡        ¡      E          G   ¡    gerilmesi   ¡   (Genel)    (Etriye) ¡     t/m³    ¡",
                            "¡                    ¡        ¡      E          G   ¡     stress     ¡    (All)    (Stirrupt)¡     t/m³    ¡")));
    BodyLine(Rule('\xC3', '\xC5', '\xC2', '\xB4'));

    // Plates without classes of their own take those of the floor slabs.
    const int plateConcrete = MaterialInputs.PlateConcreteClass != 0 ? Round(MaterialInputs.PlateConcreteClass) : m.FloorConcreteClass;
    const int plateSteel = MaterialInputs.PlateSteelClass != 0 ? Round(MaterialInputs.PlateSteelClass) : m.FloorSteelClass;
    BodyLine(FixedRow("¡Plak/Nervür      E1 ¡   C", "¡Slab/Ribbed      E1 ¡   C", m.FloorConcreteClass, m.FloorSteelClass, m.FloorSteelClass,
                      MaterialInputs.SlabTwoSteel));
    BodyLine(FixedRow("¡HNP                 ¡   C", "¡LGP                 ¡   C", plateConcrete, plateSteel, plateSteel, MaterialInputs.SlabTwoSteel));
    BodyLine(FixedRow("¡Temel            E1 ¡   C", "¡Foundation          ¡   C", m.FoundationConcreteClass, m.FoundationSteelClass,
                      m.FoundationStirrupClass, 0));
    if (const int fm = FirstFoundationMaterial(); fm > 0 && fm <= 10) {
        // mats refers to the global state, so this call has to precede the reads of the current
        // foundation steel classes below.
        common::SetElementMaterial2(fm);
        const double e = rt::CInt(mats.MaterialTable[fm].ElasticModulus / 500) * 500.0;
        std::string row = Converted(Text("¡Temel               ¡   C", "¡Foundation          ¡   C"));
        // Offset 18 is where the other rows carry "E1"; fm = 2 puts "E3" there.
        row.replace(18, 2, "E" + rt::LTrim(common::StrDot(fm + 1)).substr(0, 1));
        row += FixedCells(ClassValue(fm + 5), e, fm + 5, SteelField(mats.CurrentFoundationSteelClass), SteelField(mats.CurrentFoundationStirrupClass));
        BodyLine(row);
        // Selects material 0 again, so that the foundation's choice does not stay in the shared
        // state.
        common::SetElementMaterial2(0);
    }
    {
        const int concrete = m.BeamColumnConcreteClass;
        // The strength stored for material 0 goes before the class strength, which serves only
        // when none is stored.
        double classValue = mats.MaterialTable[0].MaterialConcreteStrength;
        if (classValue == 0) classValue = common::ConcreteStrength(concrete);
        double e = RoundedModulus(ClassValue(concrete), CodeIndex());
        const double e0 = mats.MaterialTable[0].ElasticModulus;
        // A small difference counts as rounding: for a computed 302500, a stored 302383 still
        // prints 302500, but a stored 280000 is printed itself.
        if (e0 > 0 && std::fabs(e0 - e) > 5000) e = e0;
        std::string stirrup = SteelField(m.BeamColumnStirrupClass);
        // Overwriting the five lead characters moves the mark that SteelField set one place to the
        // left and leaves the strength alone.
        if (CustomSteel() && m.BeamColumnStirrupClass == 5) stirrup.replace(0, 5, " CTP ");
        BodyLine(Converted(Text("¡Kiriş\\Kolon      E1 ¡   C", "¡Beam\\Column      E1 ¡   C")) +
                 FixedCells(classValue, e, concrete,
                            MaterialInputs.FrameTwoSteel >= 1 ? TwoSteelField(m.BeamColumnSteelClass) : SteelField(m.BeamColumnSteelClass), stirrup));
    }
    for (int k = 1; k <= std::min<int>(m.MaterialCount, 10); ++k) BodyLine(MaterialRow(k));
    BodyLine(Rule('\xC0', '\xC1', '\xC1', '\xD9'));
    BodyLine(Text(" HNP : Hazır Nervürlü Plak", " LGP : Lattice Girder Plate"));
    WriteTextLine("");
}

}  // namespace dralip
