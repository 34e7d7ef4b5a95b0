// The prestressed precast panel design of a floor slab and its formula sheet.

#include "virmon/design/panel_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/prestressed_panel_sheet.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/project/strand_grade.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// Designs the prestressed panel of one slab and sends the result to the target its mode picks.
// PaneltonPrestressReport drives the work: PanelInputOfSlab gathers geometry, loads, spans and
// materials into a trial, the engineering module tries the strand sizes, and the design ends in
// the report list, the slab's design record or PanelReport.Summary. In every mode a positive
// strand grade is also stored in the project model, so even a summary changes the project. The
// slab number indexes the floor table and is at the same time the record number in the two slab
// files.
PanelReportState PanelReport;

namespace {

using engineering::PanelDesign;
using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;

// Null stands for a number outside the floor table, so callers test the pointer before reading an
// entry.
const model::FloorEntry* Slab(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    return Floors::InRange(slab) ? &model::Model.FloorTable[slab] : nullptr;
}

// The catalogue and entry of a system code; false outside the tables. An
// entry number 0 stands for the first entry.
bool CatalogueEntry(std::int32_t code, const model::SlabSystemLibrary*& lib, const model::SlabSystemItem*& item) {
    // The code packs catalogue and entry as 100 * catalogue + entry: 1204 is catalogue 12, entry
    // 4, and 1200 is catalogue 12, entry 1.
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t c = code / 100;
    std::int32_t e = code - 100 * c;
    if (e == 0 && c >= 1) e = 1;
    // The limit of 20 holds beside the stored count, so a larger count cannot carry the index past
    // 20.
    if (c < 1 || c > u.SlabSystemCount || c > 20) return false;
    lib = &u.SlabSystemLibraries[c];
    // On this failure lib is already set while item is not: callers go by the result or by item.
    if (e < 1 || e > lib->ItemCount || e > 20) return false;
    item = &lib->Items[e];
    return true;
}

// A class of 0 or less counts as not chosen and falls back to the beam and column class; the steel
// class below works the same way.
std::int32_t ProjectConcreteClass() {
    const SlabDesignOptions& o = SlabDesign.Options;
    return o.SlabConcreteClass > 0 ? o.SlabConcreteClass : common::Materials.BeamColumnConcreteClass;
}

std::int32_t ProjectSteelClass() {
    const SlabDesignOptions& o = SlabDesign.Options;
    return o.SlabSteelClass > 0 ? o.SlabSteelClass : common::Materials.BeamColumnSteelClass;
}

// Halves round away from zero, so 9.5 is written as 10.
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// The viewer's sheet: the strand named by its sixteenths of an inch, Ffi in
// kg and fcir in kg/cm², the transfer length in metres, no lines of their
// own for the topping stress and the flexural capacity.
engineering::PanelSheetRules SheetRules() {
    engineering::PanelSheetRules r;
    r.DesignationInSixteenths = true;
    r.ForceInKilograms = true;
    r.TransferLengthInMetres = true;
    r.ToppingStressLine = false;
    r.CapacityLine = false;
    r.Field = [](double value, int width, int decimals) { return common::FieldNum(value, width, decimals); };
    return r;
}

}  // namespace

bool IsPrestressedPanelSlab(std::int32_t slab) {
    const model::FloorEntry* e = Slab(slab);
    if (e == nullptr || e->V25 != 2) return false;
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t c = e->V30 / 100;
    // Kind comes last because the index is valid only after the range tests. The entry number is
    // not tested here; PanelInputOfSlab reports a missing entry through Found.
    return c >= 1 && c <= u.SlabSystemCount && c <= 20 && u.SlabSystemLibraries[c].Kind == 1;
}

std::int32_t FirstStrandSize() {
    return engineering::PanelFirstStrandSize(RebarOptionValues.StrandIndex);
}

PanelSlabInput PanelInputOfSlab(std::int32_t slab, std::int32_t mode) {
    PanelSlabInput p;
    p.FirstSize = FirstStrandSize();
    p.EntryName = std::string(15, ' ');
    const model::FloorEntry* e = Slab(slab);
    if (e == nullptr) return p;
    engineering::PanelTrialInput& in = p.Trial;

    const model::SlabSystemLibrary* lib = nullptr;
    const model::SlabSystemItem* item = nullptr;
    p.Found = CatalogueEntry(e->V30, lib, item);
    if (p.Found) {
        // Padding before cutting gives exactly 15 characters: a name of 4 gets 11 blanks, a longer
        // one is cut.
        p.EntryName = (item->Name + std::string(15, ' ')).substr(0, 15);
        in.PanelWeight = item->Weight;
        in.Ay = item->Long48;
        in.Iy = item->Long52;
        in.Yalt = item->Real56;
    }
    in.H = mode == 2 ? (item != nullptr ? item->Int42 : 0) : e->V2;
    // The last two digits of V13 are taken: 1207 gives 7.
    in.htop = e->V13 - 100 * (e->V13 / 100);
    p.RibSpacing = e->V8;
    // The trial takes metres, while RibSpacing keeps the stored centimetres: 120 becomes 1.2.
    in.B = e->V8 / 100.0;
    in.G = e->V3;
    in.Q = e->V4;

    // Spans, support widths and the clear width from the slab's record.
    F r;
    // With the file closed or too short for this slab, r stays as constructed and the span step
    // works from that.
    if (rt::Files.IsOpen(model::SlabResultFileNo) && slab >= 1 &&
        slab <= rt::LOF(model::SlabResultFileNo) / static_cast<long long>(F::Size))
        rt::Get(model::SlabResultFileNo, slab, r);
    PanelSpanOfRecord(r, e->V5, in);

    // Materials: the panels' concrete class, the project's slab classes.
    const auto& m = common::Materials;
    // Three levels of choice: the panel's own class, then the slab class, then the beam and column
    // class. The clamp keeps the table index within 0 to 20.
    const std::int32_t panelClass =
        SlabDesign.Options.PanelConcreteClass > 0 ? SlabDesign.Options.PanelConcreteClass : ProjectConcreteClass();
    in.fc = m.ConcreteClassStrength[std::clamp(panelClass, 0, 20)];
    const std::int32_t steel = ProjectSteelClass();
    // The lower modulus needs steel class 5 and both option values above 0; otherwise 2000000 is
    // used.
    in.Es = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 && steel == 5 ? 550000 : 2000000;
    in.GammaG = BeamDesign.Options.FirstCombinationDeadFactor;
    in.GammaQ = BeamDesign.Options.FirstCombinationLiveFactor;
    in.ProjectSteelStrength = common::SteelStrength(steel);
    in.ProjectConcreteStrength = common::ConcreteStrength(ProjectConcreteClass());
    in.SteelFactor = m.SteelMaterialFactor;
    in.ConcreteFactor = m.ConcreteMaterialFactor;
    if (!p.Found) in.Ay = in.Iy = in.Yalt = 0;  // nothing to design: the trial fails
    return p;
}

void WritePanelReport(ReportLines& out, const PanelSlabInput& input, const PanelDesign& design) {
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    engineering::PanelSheetHeading heading;
    heading.EntryName = input.EntryName;
    heading.RibSpacing = input.RibSpacing;
    heading.Size = std::clamp(design.Size, 1, 6);
    // Sizes count from 1 but this array from 0, so size 3 is read from strands[2]. The clamp above
    // keeps the index valid when no size sufficed.
    heading.Sixteenths = strands[heading.Size - 1].Sixteenths;
    for (const engineering::PanelSheetLine& l : engineering::PanelSheetLines(heading, design, SheetRules()))
        out.AddItem(l.Text, l.Style);
    out.AddItem("", 0);
}

std::string PanelDesignSummary(const PanelDesign& design) {
    if (design.Size < 1 || design.Size > 6)
        return common::LangText("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!");
    // This table is indexed by the size itself, unlike the zero-based strands array.
    const auto& s = model::BarLibraries.StrandTable[design.Size];
    return " " + std::to_string(design.Trial.n) + " adet  D" + Whole(s[3]) + "   (" + Whole(s[4]) + "/" + Whole(s[5]) +
           "')" + (engineering::PanelStrandGrade(design.Size) == 1 ? "  Grade250" : "  Grade270");
}

void PaneltonPrestressReport(std::int32_t slab, std::int32_t mode) {
    // A null window means no list output, either by mode or because none exists; the design itself
    // still runs.
    ZovMain* w = mode == 0 ? MainWindow() : nullptr;
    if (w != nullptr) {
        w->ZovList1.SetCaption(common::LangText("PANELTON ÖNGERİLME HESABI", "PANELTON PRESTRESS DESIGN"));
        w->ZovList1.SetFontSize(9);
        w->ZovList1.Clear();
        MainEvents.ReportListHeld = 1;
    }
    const PanelSlabInput input = PanelInputOfSlab(slab, mode);
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    // The project keeps the grade of the last strand size tried.
    if (design.Grade > 0) model::SetStrandGrade(model::Model, design.Grade);

    // The slab's own record only: a slab without one gets none written.
    if (mode == 1 && rt::Files.IsOpen(model::SlabDesignFileNo) && slab >= 1 &&
        slab <= rt::LOF(model::SlabDesignFileNo) / static_cast<long long>(D::Size)) {
        D d;
        // The record is read before it is written back so that its fields other than these four
        // survive.
        rt::Get(model::SlabDesignFileNo, slab, d);
        d.Set(D::StrandSize, static_cast<std::int16_t>(design.Size));
        // The field has 16 bits, so the count is held to its range before the cast.
        d.Set(D::StrandCount, static_cast<std::int16_t>(std::clamp(design.Trial.n, 0, 32767)));
        // Stored times ten: 1.25 becomes 12.5.
        d.Set(D::PanelFinalDeflection, static_cast<float>(design.Checks.Deflection.Final * 10));
        d.Set(D::PanelDeflectionLimit, engineering::PanelDeflectionLimitField(design.Trial.lnet));
        rt::Put(model::SlabDesignFileNo, slab, d);
    }
    if (mode == 2) PanelReport.Summary = PanelDesignSummary(design);
    if (w != nullptr) {
        ZovListLines list(w->ZovList1);
        WritePanelReport(list, input, design);
        list.Finish();
    }
}

void ShowPanelReport(std::int32_t slab) {
    ZovMain* w = MainWindow();
    if (w != nullptr) {
        // The top stays at 470 and the height follows the screen: with Top 30 and Height 900 it is
        // 458, so the list ends at 928, 2 above the lower edge.
        w->ZovList1.Move(w->SCR.Left() + 2, 470, 660, w->SCR.Top() + w->SCR.Height() - 470 - 2);
        w->ZovList1.SetVisible(true);
    }
    PaneltonPrestressReport(slab, 0);
}

}  // namespace virmon
