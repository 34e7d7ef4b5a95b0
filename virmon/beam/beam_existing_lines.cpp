// The existing-building stage of the beam sheet.

#include "virmon/beam/beam_existing_lines.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

using common::LangText;

ExistingSheetFlags ExistingSheetFlagsOfProject() {
    ExistingSheetFlags f;
    f.RetrofitMode = model::ResultFiles.ExistingRebarMode == 1 ? 1 : 0;
    f.ExistingRebarFlag = model::Model.AnalysisVariantFlag;
    f.PerformanceMode = model::Model.Nonlinear;
    f.CapacityFilesFlag =
        rt::Files.IsOpen(model::CapacityColumnFileNo) && rt::Files.IsOpen(model::CapacityBeamFileNo) ? 1 : 0;
    return f;
}

bool ShowsExistingRebar(const ExistingSheetFlags& f, std::int32_t material, std::int32_t steelClass) {
    if (steelClass >= 6) return false;
    return (f.RetrofitMode == 1 && (material > 0 || f.MasonryBuildingFlag == 1)) ||
           (f.ExistingRebarFlag == 1.0 && f.PerformanceMode >= 1);
}

PerformanceLevel PerformanceLevelOf(double code) {
    const int tens = static_cast<int>(std::trunc(code / 10));
    const int units = static_cast<int>(code - 10 * tens);
    PerformanceLevel l;
    switch (units) {
        case 1: l = {LangText("Sınırlı Hasar", "Immediate Occupancy"), 10}; break;
        case 2: l = {LangText("Belirgin Hasar", "Life Safety"), 11}; break;
        case 3: l = {LangText("İleri Hasar", "Collapse Prevention"), 13}; break;
        case 4: l = {LangText("Göçme Bölgesi", "Collaps Case"), 12}; break;
        default: break;
    }
    if (tens == 1) l.Text += LangText("/Gevrek Hasar", "/Brittle Damage");
    return l;
}

void DrawExistingRebarLines(std::int32_t member) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p || !model::Model.BeamTable.InRange(member)) return;
    const model::BeamEntry& e = model::Model.BeamTable[member];
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    if (!ShowsExistingRebar(f, e.MaterialNumber, common::Materials.CurrentSteelClass)) return;
    int kind = 0;
    model::UseExistingRebar(kind, member, 1);
    const bool strip = member > model::Model.BeamCount;
    const ExistingRebarLines lines = ComposeExistingRebarLines(model::WorkBuffers.BeamRebar[1], strip);
    if (!lines.Top.empty() || !lines.Bottom.empty()) {
        p->SetForeColor(gui::QBColor(15));
        const std::string title = f.RetrofitMode != 1
                                      ? LangText("NONLINEER ANALIZ", "NONLINEAR ANALYSIS") + "  " +
                                            LangText("HESAP DONATISI", "DESIGN REBAR")
                                      : LangText("GUCLENDIRME KONTROLU", "RETROFIT CHECK") + "  " +
                                            LangText("MEVCUT KIRIS DONATISI", "EXISTING BEAM REBARS");
        TextOutFont(title, 82, 27, 1);
        TextOutFont(LangText("Korozyon %", "Corrosion %") +
                        common::FormatNum(model::ExistingRebar.CorrosionPercent, "##0"),
                    82, 26, 0);
        p->SetForeColor(common::ColorCode(14));
        TextOutFont(lines.Top, 82, 28, 0);
        TextOutFont(lines.Bottom, 82, 29, 0);
    } else {
        p->SetForeColor(gui::QBColor(14));
        TextOutFont(LangText("MEVCUT DONATI GIRILMEMIS", "EXISTING REBARS NOT ENTERED"), 82, 28, 0);
    }
    if (f.CapacityFilesFlag == 1 && f.MasonryBuildingFlag == 0 && e.PerformanceCode != 0) {
        const PerformanceLevel l = PerformanceLevelOf(e.PerformanceCode);
        p->SetForeColor(gui::QBColor(15));
        TextOutFont(LangText("Performans seviyesi : ", "Performance Level : "), 82, 25, 0);
        p->SetForeColor(gui::QBColor(l.Colour));
        TextOutFont(l.Text, 98, 25, 0);
    }
}

}  // namespace virmon
