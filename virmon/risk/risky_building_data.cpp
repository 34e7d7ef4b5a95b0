// The building data and settings block of the risky-building report, the
// shear-wall participation ratios (".DRP" or the storey forces), the plan
// areas of the storeys (".MASS"), eta and the critical storey.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "engineering/risk/risk_limits.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/report_summary.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;

// A label of 55 plus ": " puts the value after 57 characters, the same 57 blanks that
// WriteMaterialLines puts before its further lines.
std::string DataLine(const std::string& label, const std::string& value) {
    return common::PadRight(label, 55) + ": " + value;
}

std::string HeightClassText(const RiskyReportInputs& in, std::int32_t& ns, float& ht) {
    // The roof storey counts only when it lies in 1..StoreyCount: with 6 storeys, 5 gives ns 5,
    // while 0 or 7 gives 6.
    ns = in.RoofStorey >= 1 && in.RoofStorey <= in.StoreyCount ? in.RoofStorey : in.StoreyCount;
    // The clamp holds the index in 0..100; ns itself is passed on unclamped.
    ht = in.StoreyLevel[std::clamp(ns, 0, 100)];
    const std::int32_t heightClass = engineering::risk::HeightClass(ns, ht);
    // Classes 3 and 2 have their own texts, and any other value gets the low-rise one.
    if (heightClass == 3)
        return LangText("Yüksek katlı betonarme binaların riskli yapı tesbiti",
                        "Determination of risky structure of high-rise reinforced concrete buildings");
    if (heightClass == 2)
        return LangText("Orta katlı betonarme binaların riskli yapı tesbiti",
                        "Determination of risky structure of middle-rise reinforced concrete buildings");
    return LangText("Az katlı betonarme binaların riskli yapı tesbiti",
                    "Determination of risky structure of low-rise reinforced concrete buildings");
}

void WriteMaterialLines(ReportLines& out, const RiskyReportInputs& in, const std::string& label) {
    const common::MaterialState& m = common::Materials;
    // At most ten materials are listed, and a negative count lists none.
    const std::int32_t count = std::clamp(model::Model.MaterialCount, 0, 10);
    for (std::int32_t i = 1; i <= count; ++i) {
        const common::MaterialEntry& e = m.MaterialTable[i];
        std::string line = i == 1 ? common::PadRight(label, 55) + ": " : common::Blanks(57);
        // The number shown is one above the table index, so material 1 prints as E2; only the
        // first line carries the label.
        line += "E" + rt::LTrim(rt::Str(i + 1));
        const std::int32_t steel = rt::CLng(e.SteelClass);
        // Steel class 6 marks the entry as wall material, printed with its own strength, modulus
        // and V4 instead of concrete and steel classes.
        if (steel != 6) {
            double modulus = e.ElasticModulus;
            if (in.ExistingBuilding == 1 && in.RiskyRules == 1) {
                // The strength is turned from kg/cm² into MPa and the modulus back by 10.1971: 100
                // gives 9.81 MPa, 5000·√9.81 is about 15 658 MPa, or 159 700 kg/cm². A negative
                // strength counts as 0.
                const double ec = 5000 * std::sqrt(std::max(0.0, static_cast<double>(e.MaterialConcreteStrength)) / 10.1971) * 10.1971;
                // A modulus within 10 % of the computed one is kept, and one further off is
                // replaced in the printed line only: against 159 700, 150 000 stays and 200 000
                // becomes 159 700.
                if (std::fabs(modulus - ec) > ec / 10) modulus = ec;
            }
            // i is at most 10, so the class index runs from 6 to 15.
            const float concreteClass = m.ConcreteClassStrength[std::min(i + 5, 20)] / 10;
            // A steel class outside 0..10 yields strength 0 instead of an index beyond that range.
            const float steelClass = steel >= 0 && steel <= 10 ? m.SteelClassStrength[steel] / 10 : 0.0f;
            line += ": C" + FormatNum(concreteClass, "###") + ",S" + FormatNum(steelClass, "####") + ",E=" +
                    FormatNum(modulus * in.StressUnit, "###########") + in.StressUnitText;
        } else {
            line += LangText(": Tugla fem=", ": Wall  fem=") +
                    FormatNum(e.MaterialConcreteStrength * in.StressUnit, "###") + in.StressUnitText + ", E=" +
                    FormatNum(e.ElasticModulus * in.StressUnit, "###########") + in.StressUnitText + ", g=" +
                    FormatNum(e.V4 * in.StressUnit, "#######0.##") + "(t/m³)";
        }
        out.AddItem(line);
    }
}

// The storey box of the critical storey (2013 rules): filled without
// running the report again, then ready for the user's choice.
void FillCriticalStoreyBox(ZovMain& w, const RiskyReportInputs& in, std::int32_t choice) {
    gui::ComboBox& box = w.ComboKat;
    box.SetTag("");
    box.SetLeft(w.SCR.Width() - 400);
    box.SetTop(5);
    box.Clear();
    box.AddItem("Auto");
    // Auto sits at index 0, so the list index equals the storey number. Only 7 storeys are
    // offered: with 9 storeys and choice 8 nothing is selected here, yet the text below shows 8.
    for (std::int32_t s = 1; s <= std::min(7, in.StoreyCount); ++s) box.AddItem(rt::LTrim(rt::Str(s)));
    if (choice >= 0 && choice < box.ListCount()) box.SetListIndex(choice);
    box.SetText(LangText("Kritik Kat =", "Critical Story =") + (choice == 0 ? std::string("Auto") : rt::LTrim(rt::Str(choice))));
    box.SetVisible(true);
    box.SetTag("1");
}

// Plan areas: the first value of each ".MASS" line, at the storey of its
// earthquake row (the reader keeps them per row, 0 past the file's end).
void ReadPlanAreas() {
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t rows = std::min<std::int32_t>(s.DiaphragmCount, model::MaxDiaphragmRows);
    for (std::int32_t row = 1; row <= rows; ++row) {
        const std::int32_t storey = s.DiaphragmStorey[row];
        // Rows naming a storey outside the area table are skipped, which keeps the index below in
        // range.
        if (storey < 0 || storey >= RiskStoreyRows) continue;
        // Rows of one storey add up, 120 and 80 giving 200. The sum goes on top of what the table
        // holds, so it must be cleared before each run.
        RiskyReport.StoreyAreaTable[static_cast<std::size_t>(storey)][0] += s.StoreyArea[row];
    }
}

}  // namespace

bool ReadParticipationFromSummary(const std::string& path, double& x, double& y) {
    return model::ReadReportSummaryShares(path, x, y);
}

// Writes the data block and, on the way, fills state for the rest of the report: participation
// ratios, plan areas, eta, the critical storey and CeX and CeY of RiskyResults. RiskRuleYear must
// be set before the call, since it decides which lines appear and where the participation ratios
// come from. A null window only skips the storey box.
void WriteRiskBuildingData(ReportLines& out, const RiskyReportInputs& in, ZovMain* window) {
    RiskyReportState& r = RiskyReport;
    if (r.RiskRuleYear == 2019) {
        std::string kind;
        // Bit 1 is tested first, so a value of 3 is reported as karma and not as masonry.
        if (in.BuildingTypeClass & 1)
            kind = LangText("Karma binaların riskli yapı tesbiti", "Risky structure detection in karma buildings");
        else if (in.BuildingTypeClass & 2)
            kind = LangText("Yığma binaların riskli yapı tesbiti", "Risky structure detection in masonry buildings");
        else
            kind = LangText("Betonarme binaların riskli yapı tesbiti", "Risky structure detection in reinforced concrete buildings");
        out.AddItem(DataLine(LangText("YAPI TIPI SINIFI", "STRUCTURE TYPE CLASS"), kind));
        std::int32_t ns = 0;
        float ht = 0;
        const std::string height = HeightClassText(in, ns, ht);
        out.AddItem(DataLine(LangText("YAPI YUKSEKLIK SINIFI", "STRUCTURE HEIGHT CLASS"),
                             height + "   Ns=" + rt::LTrim(rt::Str(ns)) + ",   Ht=" + FormatNum(ht, "###0.0##m")));
    }
    out.AddItem(DataLine(LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "),
                         FormatNum(in.DataLevelFactor, "##0.0##")));
    out.AddItem(DataLine(LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "),
                         FormatNum(in.LiveLoadFactor, "0.##")));
    // The factors 0.3 and 0.5 of this line and the next are fixed text, not values read from the
    // analysis.
    out.AddItem(DataLine(LangText("KIRIS ve PERDELERIN ETKIN EGILME RIJITLIGI", "BEAM and SHEARWALL EFFECTIVE SECTION INERTIA"),
                         "(EI)e= 0.3 (EcmI)o"));
    out.AddItem(DataLine(LangText("KOLONLARIN ETKIN EGILME RIJITLIGI", "COLUMN EFFECTIVE SECTION INERTIA "),
                         "(EI)e= 0.5 (EcmI)o"));
    WriteMaterialLines(out, in, LangText("MEVCUT BETON MALZEMESI", "EXISTING CONCRETE MATERIAL"));
    if (r.RiskRuleYear == 2013 && window != nullptr) FillCriticalStoreyBox(*window, in, in.CriticalStoreyChoice);
    out.AddItem(DataLine(LangText("RİSKLİ YAPI LİNEER HESABINDA KULLANILAN DEPREM ETKİSİ ",
                                  "RISKY BUILDING DETECTION LINEAR ANALYSIS SEISMIC EFFECT"),
                         in.ModalAnalysis == 1 ? LangText("MOD BİRLEŞTİRME YÖNTEMİYLE DEPREM ANALİZİ", "MODAL ANALYSIS")
                                               : LangText("EŞDEĞER DEPREM ANALİZİ", "EQUIVALENCE SEISMIC ANALSIS")));
    out.AddItem(DataLine(LangText("KOLON ETRİYELERİNİN İKİ UCUNDA 135° KANCA KOŞULU",
                                  "EACH END OF THE COLUMN STIRRUPS AT 135° HOOK CONDITION"),
                         in.HookConditionMet == 1 ? LangText("EVET ò", "YES ò ") : LangText("HAYIR ñ", "NO ñ   ")));
    out.AddItem("");
    out.AddItem(LangText("YAPI LİNEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                         "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"));
    if (in.SeismicCode == 6) {
        if (in.FiniteElementAnalysis == 0)
            out.AddItem(LangText("RİSKLİ YAPI ANALİZİ, FEA3D ANALİZLE YAPILMALIDIR.",
                                 "RISKY BUILDING ANALYSIS SHOULD BE DONE WITH FEA3D ANALYSIS."));
        else if (in.WallsSolvedAsShells == 0)
            out.AddItem(LangText("PERDELER KABUK OLARAK ÇÖZÜLMELİDİR.", "SHEARWALL SHOULD BE SHELL."));
    }
    out.AddItem("");

    // Participation ratios of the shear walls.
    r.WallParticipationX = r.WallParticipationY = 0;
    // The result is not checked; the zeros set just before keep a pass from starting with the
    // ratios of an earlier one.
    ReadParticipationFromSummary(in.BasePath + ".DRP", r.WallParticipationX, r.WallParticipationY);
    ReadPlanAreas();
    // The ratios worked out here replace those read from the summary file.
    if (r.RiskRuleYear == 2019) {
        // The storey forces under the 2013 code's rules, for the walls'
        // shares of the base moment that this pass hands back in its third
        // and fourth results: their lines leave the list again.
        const int first = out.Count();
        // A local copy, so the switch to code 5 below is not written into the project's own
        // inputs.
        SeismicReportInputs forces = SeismicReportInputsOfProject();
        forces.SeismicCode = 5;
        forces.SeismicCodeValue = 5;
        forces.NewCodeFlag = 0;
        StoreyForceResults result;
        StoreySeismicForces(out, forces, result, 1);
        out.RemoveFrom(first);
        // Whatever their names say, these two fields carry the walls' shares here.
        r.WallParticipationX = result.BasementWallAreaX;
        r.WallParticipationY = result.BasementWallAreaY;
    }

    // Eta and the critical storey.
    r.StoreysAboveBasementX = rt::CLng(in.StoreyCount - in.BasementStoreysX);
    r.StoreysAboveBasementY = rt::CLng(in.StoreyCount - in.BasementStoreysY);
    r.EtaX = engineering::risk::EtaFactor(r.StoreysAboveBasementX, in.ModalAnalysis == 1);
    r.EtaY = engineering::risk::EtaFactor(r.StoreysAboveBasementY, in.ModalAnalysis == 1);
    r.CriticalStorey = engineering::risk::CriticalStorey(in.BasementStoreysX, in.BasementStoreysY, in.CriticalStoreyChoice,
                                                         engineering::risk::ViewerCriticalStoreyRules);
    // Needs the eta values set just above; eta 0.85 with Rx 2 gives 1.7.
    RiskyResults.CeX = r.EtaX * in.Rx;
    RiskyResults.CeY = r.EtaY * in.Ry;

    if (r.RiskRuleYear == 2013) {
        // A choice above 0 is reported as selected, otherwise as found by the program.
        out.AddItem(LangText("Kritik Kat no:", "Critical Story no:") + rt::Str(r.CriticalStorey) + "    èx=" +
                    FormatNum(r.EtaX, "#0.0#") + ",   èy=" + FormatNum(r.EtaY, "#0.0#") +
                    (in.CriticalStoreyChoice > 0 ? LangText("   (Kritik kat seçilmiştir.)", "   (Selected Critical story.)")
                                                 : LangText("   (Kritik katı, ZOV seçmiştir.)",
                                                            "   (Critical story has choosen ZOV)")));
        out.AddItem("");
    }
}

}  // namespace virmon
