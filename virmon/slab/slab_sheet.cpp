// The slab result sheet: its frame, the loads and analysis section, the
// design rows, stresses, areas, material line, crack width and status.

#include "virmon/slab/slab_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "engineering/design/panel_material_pair.h"
#include "model/libraries/load_use.h"
#include "model/project/member_codes.h"
#include "model/project/project_model.h"
#include "model/project/strand_grade.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/design/panel_report.h"
#include "virmon/design/slab_crack_width.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/shells/shell_sheet.h"
#include "virmon/slab/slab_sheet_parts.h"
#include "virmon/slab/slab_thickness_check.h"
#include "virmon/startup/load_case_adapter.h"
#include "virmon/startup/view_reset.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {

// The drawing steps pass values through this object instead of arguments. ShowSlabResults resets
// part of it, SlabMaterials sets the classes and MeshScale, LoadsSection sets ThicknessFlag and
// BuildSlabBarLines changes PositionScale; AreaRows, MaterialLine and SheetStatus then read them.
// The slab's records travel the same way in SlabDesign.Work, so the steps depend on the order in
// which ShowSlabResults calls them. SheetStatus is not reset there: it carries each slab's last
// status over to the next time its sheet is drawn.
SlabSheetState SlabSheet;

using common::LangText;
using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// Acts on the picture ResultPictureIndex selects and does nothing if there is none. The colour
// stays for the text drawn after it, so each block sets its own first.
void SheetColour(std::int32_t n) {
    if (gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex]) p->SetForeColor(common::ColorCode(n));
}

// The value is narrowed to float first, so the text has single-precision digits and not the tail
// of a double.
std::string VbStr(double v) { return rt::Str(static_cast<float>(v)); }
// Without the leading blank a number can stand directly after a letter or symbol, as in "C25".
std::string TrimStr(double v) { return rt::LTrim(VbStr(v)); }

bool TimberSlab(const model::FloorEntry& e) {
    // V24 is 0 for a slab without a material of its own. The range test comes before the table
    // lookup, so 0 or a value above 10 counts as not timber and is never used as an index.
    const std::int32_t set = e.V24;
    return set >= 1 && set <= 10 && model::Model.MaterialTable[set].V5 == 5;
}

namespace {

// The frames of a member: the member menu over frame 0, the navigation over frame 1.
void MemberFrames() {
    ZovMain* w = MainWindow();
    if (!w) return;
    w->Frame[4].SetLeft(w->Frame[0].Left());
    w->Frame[4].SetTop(w->Frame[0].Top());
    w->Frame[4].SetVisible(true);
    w->Frame[3].SetLeft(w->Frame[1].Left());
    w->Frame[3].SetTop(w->Frame[1].Top());
    w->Frame[3].SetVisible(true);
}

// Settles the classes in rising priority: the project's floor class, or the beam and column class
// where that is 0; then the slab's own material; then the panel pair. Later steps read the result
// from SlabSheet, so this must run before any of them.
void SlabMaterials(const model::FloorEntry& e) {
    SlabSheetState& s = SlabSheet;
    auto& m = common::Materials;
    s.ConcreteClass = model::Model.FloorConcreteClass > 0 ? model::Model.FloorConcreteClass : m.BeamColumnConcreteClass;
    s.SteelClass = model::Model.FloorSteelClass > 0 ? model::Model.FloorSteelClass : m.BeamColumnSteelClass;
    common::SetElementMaterial(e.V24);
    // The Current classes replace the floor classes just for a slab with its own material; with
    // V24 at 0 the choice above stands.
    if (e.V24 != 0) {
        s.ConcreteClass = m.CurrentConcreteClass;
        s.SteelClass = m.CurrentSteelClass;
    }
    engineering::SlabClassPair pair{s.ConcreteClass, s.SteelClass};
    if (engineering::ApplyPanelMaterialPair(e.V13, SlabDesign.Options.PanelConcreteClass,
                                            SlabDesign.Options.PanelSteelClass, pair)) {
        s.ConcreteClass = pair.Concrete;
        s.SteelClass = pair.Steel;
    }
    // MeshScale turns an area of slab steel into the equal-strength area of mesh steel. With
    // strengths 420 and 500 it is 0.84, so 5.00 cm² is shown as 4.20. A mesh strength of 0 gives
    // 1, which leaves areas as they are and avoids the division.
    const double mesh = m.SteelClassStrength[std::clamp(SlabDesign.Options.MeshSteelClass, 0, 10)];
    s.MeshScale = mesh > 0 ? m.SteelClassStrength[std::clamp(s.SteelClass, 0, 10)] / mesh : 1.0;
}

// ---- Loads and analysis ----

void LoadsSection(std::int32_t slab, const model::FloorEntry& e) {
    const F& r = SlabDesign.Work.Result;
    const auto& o = model::Options;
    const double area = o.PressureUnitFactor, moment = common::NumberText.MomentUnitFactor;
    // Slabs with V25 of 2 or more get a minimum of 0, so their depth does not raise ThicknessFlag.
    // SheetStatus adds the flag to the status later, which is why it is set here, before that
    // call.
    const double minimum = e.V25 < 2 ? CheckSlabThickness(slab, 0) : 0;
    SlabSheet.ThicknessFlag = e.V2 < minimum ? 1 : 0;
    SheetColour(12);
    TextOutFont(LangText("DOSEME YUKLERI", "SLAB LOADS    "), 3, 3, 5);
    TextOutFont(LangText("X yonu", "X dir."), 20, 4, 0);
    TextOutFont(LangText("Y yonu", "Y dir."), 31, 4, 0);
    TextOutFont(LangText("Olu yuk", "Dead load"), 41, 4, 0);
    TextOutFont(LangText("Kaplama", "Cover  "), 51, 4, 0);
    TextOutFont(LangText("X Yonu STATIK SONUCLARI", "X dir. ANALYSIS RESULTS"), 3, 8, 5);
    TextOutFont(LangText("solMx", "lftMx") + o.MomentUnitText, 17, 9, 0);
    TextOutFont(LangText("sagMx", "rgtMx") + o.MomentUnitText, 28, 9, 0);
    TextOutFont(LangText("Y Yonu STATIK SONUCLARI", "Y dir. ANALYSIS RESULTS"), 3, 14, 5);
    TextOutFont(LangText("ustMy", "topMy") + o.MomentUnitText, 17, 15, 0);
    TextOutFont(LangText("altMy", "botMy") + o.MomentUnitText, 28, 15, 0);
    SheetColour(10);
    // With factors of 1.4 and 1.6 the text reads "(1.4xG+1.6xQ)". It stands beside both analysis
    // titles, as the X and Y moments share the factors.
    if (common::Materials.DesignMethod == 1) {
        const auto& c = model::CodeTables;
        const std::string f = "(" + common::FormatNum(c.DesignDeadFactor, "0.0") + "xG+" +
                              common::FormatNum(c.DesignLiveFactor, "0.0") + "xQ)";
        TextOutFont(f, 28, 8, 0);
        TextOutFont(f, 28, 14, 0);
    }
    TextOutFont("G " + o.PressureUnitText, 3, 5, 0);
    TextOutFont("Q " + o.PressureUnitText, 3, 6, 0);
    // The bases 10 and 16 are the first rows of the X and Y blocks. They must agree with 9 + k and
    // 15 + k in the loop below, which puts load case k on the row of its label.
    for (int base : {10, 16}) {
        TextOutFont("1.(G+G+G+G)", 3, base, 0);
        TextOutFont("2.(Q+o+Q+o)", 3, base + 1, 0);
        TextOutFont("3.(o+Q+o+Q)", 3, base + 2, 0);
    }
    SheetColour(11);
    // LoadShareX is the part of the load carried in X and the rest goes to Y. A dead load of 0.60
    // with a share of 0.7 is shown as 0.42 under X and 0.18 under Y, so the two columns add up to
    // the slab's load.
    const double alpha = r.Get(F::LoadShareX);
    DrawNumberText(e.V3 * alpha * area, 17, 5, 7, 3);
    DrawNumberText(e.V3 * (1 - alpha) * area, 28, 5, 7, 3);
    DrawNumberText(e.V4 * alpha * area, 17, 6, 7, 3);
    DrawNumberText(e.V4 * (1 - alpha) * area, 28, 6, 7, 3);
    for (int k = 1; k <= 3; ++k) {
        DrawNumberText(r.Get(F::LeftMomentX(k)) * moment, 16, 9 + k, 7, 3);
        DrawNumberText(r.Get(F::RightMomentX(k)) * moment, 27, 9 + k, 7, 3);
        DrawNumberText(r.Get(F::LeftMomentY(k)) * moment, 16, 15 + k, 7, 3);
        DrawNumberText(r.Get(F::RightMomentY(k)) * moment, 27, 15 + k, 7, 3);
    }
}

// ---- Header values and self-weight ----

void HeaderValues(const model::FloorEntry& e) {
    SheetColour(11);
    TextOutFont("D   =" + VbStr(e.V2) + " cm", 65, 4, 0);
    TextOutFont(LangText("Kot =", "El. =") + VbStr(e.V6) + " cm", 65, 5, 0);
    const std::string d = e.V5 == 1 ? "X" : e.V5 == 2 ? "Y" : "X,Y";
    TextOutFont(LangText("Yon =", "Dir.=") + d + LangText(" yonu", " dir."), 65, 6, 0);
    if (gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex]) p->SetFillStyle(1);
    // The section sketch has its turn before this call in ShowSlabResults, and k is read as it
    // stands afterwards. Moving HeaderValues ahead of the sketch could change the formula used
    // below.
    const std::int32_t k = SlabSheet.SketchSystem;
    const double gc = SlabDesign.Options.ConcreteUnitWeight;
    const double h = e.V2 / 100.0, bw = e.V7 / 100.0, s = e.V8 / 100.0;
    // Taking k from V13 / 100 leaves the topping thickness in metres: V13 of 307 with k of 3 gives
    // 0.07. Anything under 0.05 is raised to 0.05.
    double t = std::max(e.V13 / 100.0 - k, 0.05);
    double g0 = 0;
    // A solid section weighs unit weight times depth. A rib spacing of 0 also ends up here, which
    // keeps the formulas below from dividing by s.
    if (k == 0 || k == 9 || s <= 0) {
        g0 = gc * h;
    } else {
        const auto& u = model::LoadUse;
        double gi = 0;
        // gi is the unit weight of the fill between the ribs, found differently for each system.
        // It stays 0 when the system has none or its catalogue entry can't be used.
        switch (k) {
            case 1: gi = u.LoadUseValueA; break;
            case 2: gi = u.LoadUseValueB; break;
            case 3: gi = u.LoadUseMode != 0 ? u.LoadUseValueD / 100.0 : 0; break;
            case 4: {
                const std::int32_t c = SlabSheet.CatalogueNumber, i = SlabSheet.CatalogueItem;
                // Both numbers come from V30 and may be 0 or too large, so they are checked before
                // they index the library.
                if (c >= 1 && c <= 20 && i >= 1 && i <= 20) {
                    const model::SlabSystemItem& item = u.SlabSystemLibraries[c].Items[i];
                    // The item's weight is spread over its volume, and a volume of 0 gives a fill
                    // weight of 0 instead of a division by zero.
                    const double v = (item.Int42 - item.Int40) * 10.0 * (item.Int36 - item.Int38);
                    gi = v != 0 ? item.Weight / v : 0;
                }
                break;
            }
            case 5: gi = gc / 100; break;
            default: break;
        }
        const bool oneWay = e.V5 != 0 || k >= 4;
        // From system 5 on the section has the thickness t twice, so both layers are taken off the
        // rib height h - t.
        if (k >= 5) t *= 2;
        // Averages one rib spacing. With h 0.32, t 0.07, bw 0.10, s 0.50, gc 2.5 and gi 0.6, the
        // fill gives 0.25 × 0.6 × 0.8 = 0.12 and the concrete (0.05 + 0.07) × 2.5 = 0.30, together
        // 0.42.
        if (oneWay) g0 = (h - t) * gi * (s - bw) / s + ((h - t) * bw / s + t) * gc;
        else g0 = (gc * ((2 * bw * s - bw * bw) * (h - t) + t * s * s) + gi * (s - bw) * (s - bw) * (h - t)) / (s * s);
    }
    const double area = model::Options.PressureUnitFactor;
    DrawNumberText(g0 * area, 39, 5, 7, 3);
    DrawNumberText((e.V3 - g0) * area, 49, 5, 7, 3);
}

// ---- Design rows and status ----

constexpr int Columns[6] = {17, 27, 37, 47, 57, 67};
// These tables and PositionScale run in column order: left, span, right for X, then the same for
// Y. One index must mean the same place in all of them.
const model::R32 Moments[6] = {D::MxLeft, D::MxSpan, D::MxRight, D::MyLeft, D::MySpan, D::MyRight};
const model::R32 Tension[6] = {D::AsxLeft, D::AsxSpan, D::AsxRight, D::AsyLeft, D::AsySpan, D::AsyRight};
// The design record numbers its sections end, end, span, while the columns run end, span, end.
// Column 1, the X span, therefore reads section 3, and column 2 reads section 2.
constexpr int Sections[6] = {1, 3, 2, 4, 6, 5};

void DesignHeadings(const model::FloorEntry& e) {
    const auto& o = model::Options;
    const bool limit = common::Materials.DesignMethod == 1;
    std::string stress = limit ? "fcd" : "Gb ";
    if (common::Materials.DesignCodeIndex == 3) stress = "fc' ";
    SheetColour(12);
    TextOutFont(LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :"), 3, 20, 5);
    SheetColour(10);
    TextOutFont(LangText("solMx                 acMx                sagMx                 ustMy                  acMy                  altMy",
                         "lftMx                 spMx                rhtMx                 topMy                  spMy                  botMy"),
                21, 21, 0);
    TextOutFont("max M        " + o.MomentUnitText + ":", 3, 22, 0);
    TextOutFont(stress + "      " + o.StressUnitText + ":", 3, 23, 0);
    TextOutFont(std::string(limit ? "As'" : "Feu") + "            (cm²):", 3, 24, 0);
    TextOutFont(std::string(limit ? "As" : "Fe") + "             (cm²):", 3, 25, 0);
    TextOutFont(LangText("DONATI :", "REBAR  :"), 3, 26, 1);
    // With V25 of 2 and catalogue 3 the two direction labels are left out; WriteSlabBarLines puts
    // a strand text on row 26 for prestressed panels.
    if (!(e.V25 == 2 && SlabSheet.CatalogueNumber == 3)) {
        TextOutFont(LangText("x yonu :", "x dir. :"), 3, 27, 0);
        TextOutFont(LangText("y yonu :", "y dir. :"), 3, 28, 0);
    }
    SheetColour(11);
    const D& d = SlabDesign.Work.Design;
    for (int i = 0; i < 6; ++i) DrawNumberText(d.Get(Moments[i]) * common::NumberText.MomentUnitFactor, Columns[i], 22, 7, 3);
}

void StressRow() {
    const D& d = SlabDesign.Work.Design;
    const double fc = common::ConcreteStrength(SlabSheet.ConcreteClass);
    // The warning colour starts one unit below the strength: with fc 130, a value of 129.5 is
    // already drawn in colour 12. SheetStatus uses the same limit, so colour and status agree.
    const float f1 = static_cast<float>(fc - 1);
    const double factor = model::Options.StressUnitFactor;
    for (int i = 0; i < 6; ++i) {
        const float v = d.Get(D::SectionCheck(Sections[i]));
        SheetColour(f1 < v ? 12 : 11);
        // Design code 3 prints the strength itself in all columns, yet the colour still follows
        // the section check.
        DrawNumberText(factor * (common::Materials.DesignCodeIndex == 3 ? fc : v), Columns[i], 23, 7, 3);
    }
}

// Must run after BuildSlabBarLines, which sets PositionScale where a mesh was found. Called
// earlier, it would show these areas unconverted, with a scale of 1.
void AreaRows() {
    const D& d = SlabDesign.Work.Design;
    SheetColour(11);
    for (int i = 0; i < 6; ++i) {
        const double scale = SlabSheet.PositionScale[i];
        DrawNumberText(static_cast<double>(d.Get(D::AsComp(Sections[i]))) * scale, Columns[i], 24, 7, 3);
        DrawNumberText(static_cast<double>(d.Get(Tension[i])) * scale, Columns[i], 25, 7, 3);
    }
}

void MaterialLine(std::int32_t slab, const model::FloorEntry& e, bool timber) {
    const auto& m = common::Materials;
    SheetColour(14);
    // The strength is divided by ten for the class name, so 250 reads "C25".
    std::string t = "C" + TrimStr(m.ConcreteClassStrength[std::clamp(SlabSheet.ConcreteClass, 0, 20)] / 10);
    if (timber) t = LangText("AHSAP MALZEME", "TIMBER MATERIAL");
    // The material number is shown one higher than stored: V24 of 2 gives "E3  -  C25".
    if (e.V24 != 0) t = "E" + TrimStr(e.V24 + 1) + "  -  " + t;
    const std::int32_t grade = model::StrandGrade(model::Model);
    // For these panels the strand grade takes the place of the steel class. Timber gets neither,
    // as the else branch excludes it.
    if (e.V25 == 2 && SlabSheet.CatalogueNumber == 3 && grade >= 1) t += grade == 1 ? " / Grade250" : " / Grade270";
    else if (!timber) t += "/" + common::SteelClassName(SlabSheet.SteelClass);
    TextOutFont(t, 55, 16, 0);
    // The crack width is calculated just when this option is on. The colour is then put back to
    // 14.
    if (model::Options.Value[6][2] > 0) {
        const float w = SlabCrackWidth(slab);
        SheetColour(1);
        TextOutFont("Wk=" + common::FormatNum(w, "#0.00 mm"), 55, 17, 0);
        SheetColour(14);
    }
}

// The display list the last build of the 3D view gave slab `slab`, 0 none.
std::int32_t SlabListId(std::int32_t slab) {
    const std::vector<ListRecord>& lists = Scene.Lists;
    // Starts at 1 because 0 is the answer for "no list".
    for (std::size_t id = 1; id < lists.size(); ++id)
        if (lists[id].Kind == PickKind::Slab && lists[id].Row == slab) return static_cast<std::int32_t>(id);
    return 0;
}

// A slab whose status changed: its list compiled again, its failure mark
// set from the new status, and the view drawn again.
void RefreshSlabInView(std::int32_t slab, bool failing) {
    std::int32_t id = SlabListId(slab);
    // A slab without a list in the current view has nothing to refresh.
    if (id < 1) return;
    SelectView3DContext();
    BuildSlabList(id, slab);
    // Set after the rebuild, so the new status is what remains in the list's record.
    ListAt(id).Insufficient = failing;
    RequestView3DRedraw();
}

void SheetStatus(std::int32_t slab, const model::FloorEntry& e) {
    const D& d = SlabDesign.Work.Design;
    const F& r = SlabDesign.Work.Result;
    const float f1 = static_cast<float>(common::ConcreteStrength(SlabSheet.ConcreteClass) - 1);
    double excess = 0;
    for (int i = 0; i < 6; ++i) {
        const float v = d.Get(D::SectionCheck(Sections[i]));
        // Keeps the largest overrun, rounded to a whole number. With f1 129, a check of 131.6
        // gives 2.6 and so 3; a later 131.8 is below 129 + 3 and changes nothing. An overrun of
        // 0.5 or less rounds to 0 and does not count as a failure.
        if (static_cast<float>(excess + f1) < v) excess = rt::RoundEven(v - f1);
    }
    const std::int32_t e16 = static_cast<std::int32_t>(excess);
    std::int32_t deflection = 0;
    // A limit of 0 or less means there is nothing to compare with, so the deflection passes.
    if (r.Get(F::DeflectionLimit) > 0 && r.Get(F::Deflection) > r.Get(F::DeflectionLimit)) deflection = 1;
    if (e.V25 == 4 || e.Number < model::Model.SlabDivisor) deflection = 0;
    // An excess of 3 with both flags set gives 3 + 2 + 4 = 9. The sum can't be taken apart again,
    // since 2 may be an excess of 2 or a deflection failure, so the code here tests it just
    // against 0.
    const std::int32_t status = e16 + 2 * deflection + 4 * SlabSheet.ThicknessFlag;
    std::int16_t& stored = SlabSheet.SheetStatus[slab];
    // Compared before the new value is stored; the other way round no change would ever be seen.
    const bool changed = stored != status;
    stored = static_cast<std::int16_t>(status);
    // The sheet has hidden the 3D view (CloseToolViews); a view opened in
    // this run that marks failing members still gets the new mark.
    if (changed && View3D.View3DOpened != 0 && View3D.InsufficientMode) RefreshSlabInView(slab, status != 0);
    // A thickness failure alone writes no message, though its status of 4 still marks the slab in
    // the 3D view.
    if (e16 + deflection >= 1) {
        SheetColour(14);
        std::string text = LangText("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!");
        if (e16 >= 1) text += "   As>0.02×B×D";
        if (deflection == 1) text += LangText(" (Sehim kontrolu)", " (Defln. check analysis)");
        TextOutFont(text, 20, 26, 1);
    }
}

bool StripSlab(const F& r) {
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t m = r.Get(F::EdgeSupportMember(k));
        // One special support among the four edges is enough to make it a strip slab.
        if (model::SpecialSlabSupport(m, model::Model.BeamCount)) return true;
    }
    return false;
}

}  // namespace

// Reads the deflection from SlabDesign.Work.Result, so that slab's record must already be loaded;
// the index serves just to find the floor entry.
void ShowSlabDeflectionLine(std::int32_t slab, std::int32_t) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    if (e.V5 > 2) return;
    const F& r = SlabDesign.Work.Result;
    // A negative deflection is shown as 0. Values are in metres and printed in millimetres, so
    // 0.0123 reads "12.30".
    const float f = r.Get(F::Deflection) > 0 ? r.Get(F::Deflection) : 0.0f;
    const float L = r.Get(F::DeflectionLimit);
    const bool over = f > L;
    if (e.V25 == 4 || e.Number < model::Model.SlabDivisor) return;
    SheetColour(over ? 12 : 11);
    TextOutFont("max.f=" + common::FormatNum(f * 1000.0, "##0.00") + " mm " + (over ? "> " : "< ") +
                    common::FormatNum(L * 1000.0, "##0.00") + " mm",
                50, 18, 0);
}

void ShowSlabResults(std::int32_t slab, std::int32_t mode) {
    ResultSheetCalls.LastSheet = "slab";
    ResultSheetCalls.LastArgument = slab;
    // Counted before the checks below, so a call that draws nothing is recorded too.
    ++ResultSheetCalls.Calls;
    using Floors = decltype(model::Model.FloorTable);
    if (slab == 0 || !Floors::InRange(slab)) return;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    if (e.V25 == 4) return;
    HideLoadCaseStrip();
    SlabSheetState& s = SlabSheet;
    s.Slab = slab;
    // BuildSlabBarLines sets scales to MeshScale but never back to 1. Without this reset a slab
    // without mesh would take over the scales of the slab shown before it.
    for (double& v : s.PositionScale) v = 1;
    s.ThicknessFlag = 0;
    s.SketchSystem = 0;
    s.SlowOpen = false;
    MemberFrames();
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = slab;
    CloseToolViews(0);
    // These slabs get the shell report instead. The member frames and current member are already
    // set by then, but the result picture has not been touched.
    if (e.V5 >= 3) {
        ReportShellDesign(slab);
        return;
    }
    if (ZovMain* w = MainWindow()) w->Command[21].SetEnabled(true);
    // Chosen before any drawing, because SheetColour works on the picture this index selects.
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (p) p->Cls();
    const std::int32_t divisor = std::max(model::Model.SlabDivisor, 1);
    PrintOnPicture(common::ElementLetter("D") + common::StrDot(e.Number) +
                   LangText(" DOSEME BETONARME SONUCLARI", " SLAB DESIGN RESULTS ") + "  ->  " +
                   common::ElementLetter("D") + common::ElementName(e.Number, divisor));
    SlabWork& w = SlabDesign.Work;
    // Both records are cleared first, so that a file that isn't open leaves zeros on the sheet and
    // not the previous slab's values.
    w.Result = F{};
    w.Design = D{};
    if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, w.Result);
    if (rt::Files.IsOpen(model::SlabDesignFileNo)) rt::Get(model::SlabDesignFileNo, slab, w.Design);
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;
    SlabMaterials(e);
    // V30 holds both numbers: 304 gives catalogue 3, item 4.
    s.CatalogueNumber = e.V30 / 100;
    s.CatalogueItem = e.V30 - 100 * s.CatalogueNumber;
    s.UsageIndex = e.V33;
    // Needs the result record read above, which holds the edge supports.
    s.StripFlag = StripSlab(w.Result) ? 1 : 0;
    if (p) {
        p->Line(5, 23, 652, 480, gui::Color(0x351B00), gui::BoxMode::Filled);
        p->Line(5, 23, 652, 480, gui::Color(0x654B00), gui::BoxMode::Box);
    }
    if (model::ResultFiles.FeaResultsFlag != 0 || s.StripFlag == 0) LoadsSection(slab, e);
    else ShowSlabStripResults();
    DesignHeadings(e);
    const bool timber = TimberSlab(e);
    if (timber) {
        // DesignHeadings has already written its rows, so they are painted over here. A timber
        // slab then gets its material line alone, and its stored status stays as it was.
        if (p) p->Line(6, 350, 600, 470, gui::Color(0x351B00), gui::BoxMode::Filled);
        MaterialLine(slab, e, true);
    } else {
        StressRow();
        // Comes before AreaRows for the sake of PositionScale. The texts are kept and written
        // after the material line.
        SlabBarLines bars = BuildSlabBarLines(slab, e);
        AreaRows();
        MaterialLine(slab, e, false);
        WriteSlabBarLines(slab, e, bars);
        SheetStatus(slab, e);
        if (e.V25 != 0 || s.StripFlag == 0) DrawSlabSectionSketch(slab, e);
        HeaderValues(e);
        ShowSlabDeflectionLine(slab, 0);
        if (mode == 0) SlabSheetEditor(slab, e);
    }
    if (mode == 0 && MainState.ScreenWidthPx > 790) SlabSheetSecondPicture(slab, e);
    // Leaves the first picture selected for later drawing, whatever the second picture's step did.
    SheetHost.ResultPictureIndex = 0;
}

}  // namespace virmon
