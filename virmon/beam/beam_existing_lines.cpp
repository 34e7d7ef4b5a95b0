// The existing-building stage of the beam sheet.

#include "virmon/beam/beam_existing_lines.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

using common::LangText;

// Shared state that describes the member drawn last; DrawExistingRebarLines sets it anew on each
// call that gets past its first checks.
ZurWrap CurrentBeamWrap;

// Collects the project's switches afresh on each call, so a changed setting takes effect at the
// next drawing. Any ExistingRebarMode other than 1 becomes RetrofitMode 0.
ExistingSheetFlags ExistingSheetFlagsOfProject() {
    ExistingSheetFlags f;
    f.RetrofitMode = model::ResultFiles.ExistingRebarMode == 1 ? 1 : 0;
    f.ExistingRebarFlag = model::Model.AnalysisVariantFlag;
    f.PerformanceMode = model::Model.Nonlinear;
    f.CapacityFilesFlag = model::ResultFiles.CapacityFilesFlag;
    f.MasonryBuildingFlag = model::RiskyBuildingRules(model::Model);
    f.ExistingBuildingFlag = model::RetrofitProject(model::Model);
    return f;
}

// Steel classes from 6 up rule the block out first. After that either route is enough: retrofit
// mode with a material number above 0 or the masonry rules, or the rebar flag at exactly 1
// together with a performance mode of 1 or more.
bool ShowsExistingRebar(const ExistingSheetFlags& f, std::int32_t material, std::int32_t steelClass) {
    if (steelClass >= 6) return false;
    return (f.RetrofitMode == 1 && (material > 0 || f.MasonryBuildingFlag == 1)) ||
           (f.ExistingRebarFlag == 1.0 && f.PerformanceMode >= 1);
}

// The units digit picks the level and a tens digit of 1 adds the brittle suffix: 13 gives Collapse
// Prevention with brittle damage in colour 13, and 2 gives plain Life Safety. The second member of
// each result is a QBColor index.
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

// States outside 0 to 3 return a default value, which DrawExistingRebarLines replaces with its own
// text and colour.
PerformanceLevel DamageStateOf(std::int32_t state) {
    switch (state) {
        case 0: return {LangText("Hasarsız", "Undamaged"), 10};
        case 1: return {LangText("Hafif Hasarlı", "Light Damage"), 11};
        case 2: return {LangText("Orta Hasarlı", "Medium Damage"), 13};
        case 3: return {LangText("Ağır Hasarlı", "Heavy Damage"), 12};
        default: return {};
    }
}

// Hundreds are the layers and the rest is the product: 312 means 3 layers of product 12.
ZurWrap ZurWrapOf(float code) {
    ZurWrap w;
    // Written as a negated range so that a code that is not a number is rejected too. Inside the
    // range the layers run from 1 to 255.
    if (!(code >= 100 && code < 25600)) return w;  // no layers, or more than a byte holds
    w.Layers = static_cast<std::uint8_t>(std::trunc(code / 100));
    const double product = std::trunc(code - 100.0 * w.Layers);
    w.Product = product >= 0 && product <= 255 ? static_cast<std::uint8_t>(product) : 0;
    return w;
}

// An empty text means there is nothing to print, and the caller tests for that. Product 0 and
// numbers beyond the library are sorted out before the table is read; names are cut to 20
// characters.
std::string ZurWrapText(const ZurWrap& w) {
    // A product beyond the library names nothing.
    if (w.Product == 0 || w.Product > model::BarLibraries.ZurCount ||
        !model::BarLibraries.ZurTable.InRange(w.Product))
        return "";
    return rt::Str(static_cast<int>(w.Layers)) + LangText(" kat sargi ", " layer wrapp") +
           model::BarLibraries.ZurTable[w.Product].Name.substr(0, 20);
}

namespace {

// Steps 2 to 6: the existing bars with their corrosion, and the performance
// level; returns the colour of the level text written (0 none).
int DrawExistingRebarBlock(std::int32_t member, const ExistingSheetFlags& f) {
    // No checks here: the caller has already tested the picture and the member number.
    gui::Picture* p = SheetHost.ResultPictures[0];
    const model::BeamEntry& e = model::Model.BeamTable[member];
    int kind = 0;
    // A steel beam keeps its buffer as it is.
    if (e.ProfileNumber == 0) model::ClearMissingExistingRebar(kind, member, 1);
    // Has to come before the bar lines are composed, since those are read from the work buffer.
    model::UseExistingRebar(kind, member, 1);
    const bool strip = member > model::Model.BeamCount;
    const ExistingRebarLines lines = ComposeExistingRebarLines(model::WorkBuffers.BeamRebar[1], strip);
    // One filled line is enough for the full block; the message about missing bars needs both
    // lines empty.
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
    // The level needs capacity results, a building outside the masonry rules and a nonzero mark.
    // If one is lacking, nothing is written and the function returns 0.
    if (f.CapacityFilesFlag == 1 && f.MasonryBuildingFlag == 0 && e.PerformanceMark != 0) {
        const PerformanceLevel l = PerformanceLevelOf(e.PerformanceMark);
        p->SetForeColor(gui::QBColor(15));
        TextOutFont(LangText("Performans seviyesi : ", "Performance Level : "), 82, 25, 0);
        p->SetForeColor(gui::QBColor(l.Colour));
        TextOutFont(l.Text, 98, 25, 0);
        return l.Colour;
    }
    return 0;
}

}  // namespace

// The bar block runs first because the damage text may borrow the colour of its performance level.
// The damage state and the wrap text do not depend on that block and can appear without it.
void DrawExistingRebarLines(std::int32_t member) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p || !model::Model.BeamTable.InRange(member)) return;
    const model::BeamEntry& e = model::Model.BeamTable[member];
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    // Stays 0 when no level is written, so an unknown damage state then prints in QBColor 0, which
    // is black.
    int levelColour = 0;
    if (ShowsExistingRebar(f, e.MaterialNumber, common::Materials.CurrentSteelClass))
        levelColour = DrawExistingRebarBlock(member, f);
    if (f.ExistingBuildingFlag >= 1) {
        const std::string label = LangText("Mevcut Hasar durumu : ", "Damage case : ");
        const std::int32_t state = PlanMembers.Beams[member].DamageLevel;
        p->SetForeColor(gui::QBColor(15));
        TextOutFont(label, 82, 24, 0);
        // A state beyond the four known ones keeps the label as its text and
        // the colour of the performance level written before.
        PerformanceLevel d = DamageStateOf(state);
        if (state < 0 || state > 3) d = {label, levelColour};
        p->SetForeColor(gui::QBColor(d.Colour));
        TextOutFont(d.Text, 98, 24, 0);
    }
    // Stored even when there is nothing to print, so that the wrap of the member drawn before does
    // not linger.
    CurrentBeamWrap = ZurWrapOf(e.PerformanceCode);
    const std::string wrap = ZurWrapText(CurrentBeamWrap);
    if (!wrap.empty()) {
        p->SetForeColor(common::ColorCode(14));
        TextOutFont(wrap, 62, 29, 0);
    }
}


}  // namespace virmon
