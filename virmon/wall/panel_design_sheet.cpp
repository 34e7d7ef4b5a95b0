/*
 * Draws the design-results sheet of one panel on result picture 0: records are read, lengths and
 * levels derived, then the table, rebar lines, notes and elevation are drawn in turn.
 * DrawPanelDesignResults drives the helpers, which share PanelDesignSheet for derived values and
 * the work buffers for records. The element material must be set before any helper compares
 * strengths, because they read it from common::Materials. Slot 0 of the buffers holds the panel's
 * own records and slot 1 the panel below or the existing bars; the assessment lines later change
 * slot 0, so they come after the existing-bar block.
 */
#include "virmon/wall/panel_design_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/result_surface.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/panel_list.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/load_case_adapter.h"
#include "virmon/wall/panel_elevation.h"
#include "virmon/wall/panel_reinforcement.h"
#include "virmon/wall/wall_services.h"

namespace virmon {

PanelDesignSheetState PanelDesignSheet;

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

constexpr std::int32_t MeshEntries = 1000;

std::string Diameter() { return std::string(1, '\xF8'); }

// A number as the platform turns it into text (a single as a single),
// without its leading blank.
template <class T>
std::string Plain(T v) {
    return rt::LTrim(rt::Str(v));
}

gui::Picture* Sheet() { return SheetHost.ResultPictures[0]; }

// The number passes through ColorCode here, while QB below gives it straight to QBColor. The
// helpers use both, so a copied line should keep the call it came with.
void Colour(int code) {
    if (gui::Picture* p = Sheet()) p->SetForeColor(common::ColorCode(code));
}
void QB(int code) {
    if (gui::Picture* p = Sheet()) p->SetForeColor(gui::QBColor(code));
}

// The sheet panel between two corners.
void MarkBox(double x1, double y1, double x2, double y2) {
    if (gui::Picture* p = Sheet()) {
        // The fill comes first, since drawn after the outline it would cover the border.
        p->Line(x1, y1, x2, y2, gui::RGB(0, 27, 53), gui::BoxMode::Filled);
        p->Line(x1, y1, x2, y2, gui::RGB(0, 75, 101), gui::BoxMode::Box);
    }
}

// The record is blanked before anything can fail, so a number below 1 or a closed file leaves an
// empty record instead of old data. The callers here ignore the result and rely on that: a missing
// record simply reads as zeros.
template <std::size_t N>
bool ReadRecord(int file, long long n, rt::Record<N>& r) {
    r = rt::Record<N>{};
    if (n < 1 || !rt::Files.IsOpen(file)) return false;
    try {
        rt::Get(file, n, r);
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

double StoreyLevel(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0;
}

// Top level of beam-table member `b`, m: its storey's level with the mean
// level offset of its ends.
double TopLevel(std::int32_t b) {
    const model::BeamEntry& e = model::Model.BeamTable[b];
    // Member numbers carry the storey in front: number 305 with divisor 100 lies on storey 3. The
    // lower bound of 1 prevents a division by zero. End levels are in cm, so offsets of 20 and 10
    // give (20 + 10) / 200 = 0.15 m above the storey level. The caller must have checked that the
    // member is in the table.
    const std::int32_t divisor = std::max(model::Model.BeamDivisor, 1);
    return (e.StartLevel + e.EndLevel) / 200.0 + StoreyLevel(e.Number / divisor);
}

const model::MeshEntry* MeshOf(std::int32_t code) {
    // Valid mesh codes run from 10001 to 11000, and 10001 is the first library entry. Null means
    // that the code is an ordinary bar diameter, and the rebar lines take it that way.
    if (code <= 10000 || code - 10000 > MeshEntries) return nullptr;
    const auto& lib = model::BarLibraries.MeshLibrary;
    if (!lib.InRange(code - 10000)) return nullptr;
    return &lib[code - 10000];
}

// What the material set of the panel is.
struct Material {
    std::int32_t kind = 0;       // the set's kind: 3 unreinforced concrete, 5 timber
    std::int32_t setClass = 0;   // the set's own steel class: 6 masonry
    std::int32_t steel = 0;      // MainSteelClass after SetElementMaterial
    bool timber() const { return kind == 5; }
    // Reinforced concrete as the title and the existing lines take it.
    bool concreteSet() const { return kind != 5 && kind != 3 && setClass != 6; }
    // Reinforced concrete as the table takes it.
    bool concreteTable() const { return steel < 6 || steel == 9; }
};

// Step 1 of the existing-building lines: an end column of another material
// lets the rod calculation run.
void RodButton(const model::BeamEntry& e, const BR& beam) {
    ZovMain* w = MainWindow();
    // This helper can switch the button on but not off. It runs before the title step, which
    // disables the same button for panels that are not reinforced concrete, so that step has the
    // last word.
    if (!w || model::RetrofitProject(model::Model) != 1) return;
    const auto& columns = model::Model.ColumnTable;
    for (const std::int32_t c : {std::int32_t(beam.Get(BR::StartColumn)), std::int32_t(beam.Get(BR::EndColumn))})
        if (c >= 1 && columns.InRange(c) && columns[c].MaterialNumber != e.MaterialNumber) w->Command[33].SetEnabled(true);
}

// Step 6: the panel's lengths and levels.
void Geometry(std::int32_t panel, const BR& beam, const VM& wall) {
    PanelDesignSheetState& s = PanelDesignSheet;
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[panel];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    // Axis and centre lengths are in metres, the clear length in centimetres. An axis length of 5
    // m with inner support distances of 0.3 and 0.2 m gives a clear length of 450.
    s.AxisLength = std::hypot(x2 - x1, y2 - y1);
    s.ClearLength = (s.AxisLength - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
    const std::int32_t startColumn = beam.Get(BR::StartColumn), endColumn = beam.Get(BR::EndColumn);
    // Half the difference between the outer and inner support distances is how far the column's
    // middle lies beyond the axis crossing: 0.4 outside and 0.2 inside give 0.1 m. An end without
    // a column adds nothing, so the centre length then stops at the axis.
    const double eI = startColumn >= 1 ? (beam.Get(BR::StartSupportOuter) - beam.Get(BR::StartSupportInner)) / 2 : 0;
    const double eJ = endColumn >= 1 ? (beam.Get(BR::EndSupportOuter) - beam.Get(BR::EndSupportInner)) / 2 : 0;
    s.CentreLength = s.AxisLength + eI + eJ;
    // The width lies along x for a panel on a line numbered below 2001 and along y otherwise; the
    // other side is the clear length. Both are in cm, so their product is the section area in cm².
    if (e.LineAxis < 2001) s.BX = e.Width, s.BY = s.ClearLength;
    else s.BX = s.ClearLength, s.BY = e.Width;
    s.Top = TopLevel(panel);
    const std::int32_t below = wall.Get(VM::MemberBelow);
    if (below < 1) {
        // Without a panel below, the bottom is the top less the panel's depth. If both end columns
        // exist, that level is kept as long as it lies between their two V23 values; outside them
        // it becomes their mean. With 0.0 and 0.2, a bottom of 0.1 stays and one of 0.5 becomes
        // 0.1.
        s.Bottom = s.Top - e.Depth / 100.0;
        const auto& columns = m.ColumnTable;
        if (startColumn >= 1 && endColumn >= 1 && columns.InRange(startColumn) && columns.InRange(endColumn)) {
            double c1 = columns[startColumn].V23, c2 = columns[endColumn].V23;
            if (c1 > c2) std::swap(c1, c2);
            if (c2 < s.Bottom || c1 > s.Bottom) s.Bottom = (c1 + c2) / 2;
        }
    } else {
        // The bottom of this panel is the top of the panel below, reached through that record's
        // link back to the beam table. A link outside the table falls back on the depth. The lower
        // record is also left in buffer slot 1, which keeps its earlier content when there is no
        // panel below.
        VM lower;
        ReadRecord(model::PanelFileNo, below, lower);
        model::WorkBuffers.Vertical[1] = lower;
        const std::int32_t b = lower.Get(VM::PanelLink);
        s.Bottom = m.BeamTable.InRange(b) && b >= 1 ? TopLevel(b) : s.Top - e.Depth / 100.0;
    }
    // The height is rounded to the millimetre so that differences of levels print cleanly: 2.99996
    // becomes 3.
    s.Hk = std::nearbyint((s.Top - s.Bottom) * 1000) / 1000;
}

// Step 10: the header line.
void HeaderLine(const model::BeamEntry& e, const BR& beam, const VM& wall) {
    const PanelDesignSheetState& s = PanelDesignSheet;
    Colour(11);
    std::string joints = "I/J :" + rt::Str(beam.Get(BR::StartNode)) + "/" + rt::Str(wall.Get(VM::TopJoint)) + "-";
    // The middle pair appears when its top joint is set; otherwise the line holds the start and
    // end pairs alone.
    const float middleTop = wall.Get(VM::MiddleJointTop);
    if (middleTop > 0) joints += rt::Str(middleTop) + "/" + rt::Str(wall.Get(VM::MiddleJointBottom)) + "-";
    joints += rt::Str(beam.Get(BR::EndNode)) + "/" + rt::Str(wall.Get(VM::BottomJoint));
    TextOutFont(joints, 2, 2.6, 0);
    TextOutFont("BX/BY :" + common::FormatNum(s.BX, "####.#") + "/" + common::FormatNum(s.BY, "####.#"), 30, 2.6, 0);
    TextOutFont("Hk:" + Plain(s.Hk) + " m", 50, 2.6, 0);
    TextOutFont("MATERIAL=E" + Plain(e.MaterialNumber + 1), 63, 2.6, 0);
    // The reduction switch of the options and the project's live load
    // reduction factor Cz.
    if (model::LiveLoadReductionOfVerticalMembers() && model::Model.LiveLoadReduction > 0)
        TextOutFont("Cqa=" + common::FormatNum(LiveLoadReductionFactor(wall, 2), "#0.000"), 95, 2.6, 0);
    if (common::Materials.MemberBehaviourMode > 0 && e.BehaviourFactor > 0)
        TextOutFont("Req=" + common::FormatNum(e.BehaviourFactor, "#0.0##"), 115, 2.6, 0);
}

// Steps 9, 11 and 12: the labels and the value cells; returns whether the
// section is insufficient.
bool DesignTable(const Material& mt, const VR& rec) {
    const model::OptionsState& o = model::Options;
    const auto& mat = common::Materials;
    const model::ProjectModel& m = model::Model;
    Colour(10);
    TextOutFont("   (G+Q) x              (G+Q+E) x                   (G+Q) y              (G+Q+E) y", 17, 22, 0);
    TextOutFont("max. N      " + o.ForceUnitText + " :", 3, 23, 0);
    TextOutFont("max. M   " + o.MomentUnitText + ":", 3, 24, 0);
    // Row 26 has two meanings, As/Ac for reinforced concrete and a stress otherwise. Just its
    // label is written here: the ratios follow in DrawPanelDesignResults once the section area is
    // known, the stresses in AllowableStresses.
    if (mt.concreteTable()) {
        TextOutFont(m.ConcreteStressLabel + "   " + o.StressUnitText + ":", 3, 25, 0);
        TextOutFont("As/Ac                :", 3, 26, 0);
        TextOutFont(m.TensionSteelLabel + "         (cm²):", 3, 27, 0);
        TextOutFont(LangText("DONATI :", "REBAR  :"), 3, 28, 0);
    } else if (mt.timber() || mt.setClass == 6 || mt.setClass == 8) {
        TextOutFont("Gb    " + o.StressUnitText + ":", 3, 25, 0);
        TextOutFont("Ô " + o.StressUnitText + ":", 3, 26, 3);
    }
    // These are the text columns of the four cases, in the order of the heading above: gravity x,
    // seismic x, gravity y, seismic y. The field lists below must keep that order, because the
    // loop takes indexes 0 and 2 as gravity.
    const double columns[4] = {16, 27, 39, 50};
    const model::R32 N[4] = {VR::CaseAxialForceX(1), VR::CaseAxialForceX(2), VR::CaseAxialForceY(1), VR::CaseAxialForceY(2)};
    const model::R32 M[4] = {VR::CaseMajorMomentX(1), VR::CaseMajorMomentX(2), VR::CaseMajorMomentY(1),
                             VR::CaseMajorMomentY(2)};
    const model::R32 fcd[4] = {VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1),
                               VR::CaseConcreteValueY(2)};
    const model::R32 As[4] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2)};
    const float classStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
    const bool aci = mat.DesignCodeIndex == 3;
    const bool designStrength = mat.DesignMethod == 1;
    const double F = o.ForceUnitFactor, Mu = common::NumberText.MomentUnitFactor, S = o.StressUnitFactor;
    for (int c = 0; c < 4; ++c) {
        Colour(11);
        DrawNumberText(F * rec.Get(N[c]), columns[c], 23, 8, 3);
        DrawNumberText(Mu * rec.Get(M[c]), columns[c], 24, 8, 3);
        // Compared as singles: the gravity cases against the class strength
        // less 0.1 (0.005 for masonry), the seismic cases against the class
        // strength, less 0.1 under the design-strength method.
        const bool gravity = c == 0 || c == 2;
        // With a class strength of 250 a gravity value of 249.95 is above 249.9 and is coloured
        // 12. The same value in a seismic case is coloured under the design-strength method, where
        // the threshold is also 249.9, but not otherwise, where it is 250.
        const float threshold = gravity ? classStrength - (mt.steel == 6 ? 0.005f : 0.1f)
                                        : classStrength - (designStrength ? 0.1f : 0.0f);
        const float value = rec.Get(fcd[c]);
        Colour(threshold < value ? 12 : 11);
        // Under ACI the cell prints the class strength, yet its colour still comes from the
        // computed value.
        DrawNumberText(S * (aci ? classStrength : value), columns[c], 25, 8, 3);
        Colour(11);
        if (mt.concreteTable()) DrawNumberText(rec.Get(As[c]), columns[c], 27, 8, 3);
    }
    // The insufficient-section test against the class table's strength.
    const float limit = static_cast<float>(mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)]) -
                        (designStrength ? 0.1f : 0.0f);
    bool insufficient = false;
    // One case over the limit is enough. The gravity allowance of the colours does not apply here:
    // if both strengths are 250 and the design-strength method is off, a gravity value of 249.95
    // colours its cell but does not exceed this limit of 250.
    for (const model::R32 f : fcd) insufficient = insufficient || limit < rec.Get(f);
    return insufficient;
}

// Step 7 of the materials: the stress cells and the allowable stresses of
// masonry, timber and unreinforced concrete.
void AllowableStresses(const Material& mt, const VR& rec) {
    // Reinforced concrete leaves here, its row 26 being a steel ratio. The second test keeps out
    // further materials that have no such stress lines, such as a steel section.
    if (mt.steel < 6 || mt.steel == 9) return;
    if (!(mt.timber() || mt.setClass == 8 || mt.steel == 6)) return;
    const model::OptionsState& o = model::Options;
    const auto& mat = common::Materials;
    const double S = o.StressUnitFactor;
    const double columns[4] = {16, 27, 39, 50};
    // For these materials the four steel-area fields are read as stresses, and the shear allowance
    // field as the value they must not exceed. A stress equal to the allowance is not coloured.
    const model::R32 stress[4] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1),
                                  VR::CaseSteelAreaY(2)};
    const float allowed = rec.Get(VR::ShearAllowOrPunching);
    for (int c = 0; c < 4; ++c) {
        const float v = rec.Get(stress[c]);
        Colour(v > allowed ? 12 : 11);
        DrawNumberText(S * v, columns[c], 26, 8, 3);
    }
    Colour(11);
    const double compressive = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    TextOutFont(" < Gbem=" + common::FormatNum(compressive * S, "###0.0#") + "  " + o.StressUnitText, 60, 25, 3);
    const std::string allowable = common::FormatNum(allowed * S, "###0.0#") + "  " + o.StressUnitText;
    TextOutFont(mt.timber() ? " < Ôem   =" + allowable : " < Ôem   =Ôo+µ·å=" + allowable, 60, 26, 3);
    if (model::ResultFiles.FeaResultsFlag == 1.0f)
        TextOutFont(LangText("Gerilmeler, Fea analiz panel mesh noktalarının max. gerilmelerinden alınmıştır.",
                             "Stresses, fea analysis panel mesh points max. from points stress"),
                    60, 22, 3);
    // The third concrete slot is read as the wall's share of the seismic stress, not as a
    // strength. It is shown when it lies above 0 and below 0.99, so 0.75 prints and a full share
    // of 1 does not.
    const float ct = rec.Get(VR::CaseConcreteValueX(3));
    if (ct > 0 && ct < 0.99f) {
        QB(1);
        TextOutFont(LangText("Yığma duvar deprem gerilme dağılım oranı:", "Masonry wall seismic stress distribution ratio:"),
                    60, 23, 3);
        TextOutFont("Ct=(Ew×Bw)/(Ew×Bw+Ec×Bc)=" + common::FormatNum(ct, "##0.0##"), 60, 24, 3);
    }
}

// Steps 13 and 14: the two rebar lines.
void RebarLines(std::int32_t panel, const Material& mt, const VR& rec, bool insufficient) {
    PanelDesignSheetState& s = PanelDesignSheet;
    const std::int32_t webCode = rec.Get(VR::WebBarCode);
    // A mesh replaces the separate tie bars in this line: its second diameter and spacing describe
    // the horizontal wires, its first pair the vertical ones in the second line.
    const model::MeshEntry* mesh = MeshOf(webCode);
    std::string line;
    if (mesh)
        line = Diameter() + Plain(mesh->MeshDiameter2) + "/" + Plain(mesh->MeshSpacing2) +
               LangText(" (yatay)<", " (horizontal)<") + rt::RTrim(mesh->MeshName) + ">";
    else
        line = Diameter() + Plain(rec.Get(VR::TieDiameter)) + "/" + Plain(rec.Get(VR::TieSpacing)) +
               LangText(" (yatay)", " (horizontal)");
    // The special materials replace the bar text altogether, except class 9, which keeps it and
    // adds a remark. The warnings are appended after this choice, so they survive the replacement.
    switch (mt.steel) {
        case 6: line = LangText("Yığma duvar", "Masonry wall"); break;
        case 7: line = LangText("Çelik Malzeme", "Steel Material"); break;
        case 8: line = LangText("Donatısız Beton", "UnRebar Concrete"); break;
        case 9: line += "   " + LangText("Ortadan hasırlı Beton", "Middle rebar         "); break;
        case 10: line = LangText("Ahsap malzeme", "Timber Material"); break;
        default: break;
    }
    if (insufficient) {
        line += LangText("     !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!   ");
        if (mt.steel < 6) line += "  (As>0.04·Ac)";
    }
    // Bit 8 is the shear-area mark that the capacity check sheet sets or clears in the same
    // record, so its remark follows the last run of that check. Bit 128 reports the force transfer
    // between wall and slab.
    const std::int16_t flags = rec.Get(VR::CheckFlags);
    if ((flags & 8) != 0) line += LangText("  (kesme alanı)", "  (shear area) ");
    if ((flags & 128) != 0)
        line += LangText("  PERDE-PLAK DEPREM YUKU TRANSFERI YETERSIZ", "  SWALL-SLAB SEISMIC FORCE TRANSFER INCREASE");
    Colour(14);
    TextOutFont(line, 12, 28, 0);
    s.RebarLine1 = line;
    // A positive flag value marks the panel on the plan even where its bit has no text here; 16,
    // for example, sets the warning without a remark. A value of 0 or less clears it.
    PlanMembers.Beams[panel].PanelWarning = flags > 0 ? 1 : 0;

    std::string second;
    const std::int32_t n = rec.Get(VR::MainBarCount);
    if (n >= 1) second = "2×" + Plain(n) + Diameter() + Plain(rec.Get(VR::MainBarDiameter)) + "+";
    // For masonry with V25 set, the shotcrete label takes the place of the end-bar text built just
    // before, so the two are not shown together. The web bars are still appended to it.
    if (mt.steel == 6 && model::Model.BeamTable[panel].V25 != 0)
        second = LangText("Püskürtme beton donatısı: ", "Shotcrete concrete rebar: ");
    const std::int32_t k = rec.Get(VR::WebBarCount);
    if (k >= 1) {
        if (!mesh)
            second += "2×" + Plain(k) + Diameter() + Plain(webCode) + LangText(" (dusey)", " (vert.)");
        else
            second += "2×" + Diameter() + Plain(mesh->MeshDiameter1) + (mesh->BarsPerPlace1 == 2 ? "d" : "") + "/" +
                      Plain(mesh->MeshSpacing1 / 10) + LangText(" (dusey)", " (vert.)") + "<" + mesh->MeshName + ">";
        // These walls have one layer of bars, so the doubling mark is removed wherever it occurs,
        // in the end-bar part too: 2×4ø16+2×10ø8 becomes 4ø16+10ø8. The length is taken from the
        // literal itself because the sign may need more than one byte.
        if (mt.steel == 6 || mt.steel == 9)
            for (std::size_t at = second.find("2×"); at != std::string::npos; at = second.find("2×"))
                second.erase(at, std::string("2×").size());
    }
    // These materials carry no bars in this line, so the text is dropped whatever the record
    // holds, and the state stores an empty string.
    if (mt.timber() || mt.steel == 7 || mt.steel == 8) second.clear();
    TextOutFont(second, 12, 29, 0);
    s.RebarLine2 = second;
}

// Step 3 of the existing-building lines: the existing bars beside the design.
void ExistingBlock(std::int32_t panel, const Material& mt) {
    PanelDesignSheetState& s = PanelDesignSheet;
    const model::ProjectModel& m = model::Model;
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    const bool available = model::RetrofitProject(m) == 1 && f.RetrofitMode == 1;
    const bool risky = model::RiskyBuildingRules(m) == 1;
    const model::BeamEntry& e = m.BeamTable[panel];
    // Three separate conditions open the block: a retrofit run on a panel with material number 1
    // or more, the risky-building rules, or the existing-rebar flag together with a performance
    // mode. A retrofit panel with material 0 therefore needs one of the last two.
    if (!((e.MaterialNumber >= 1 && available) || risky || (f.ExistingRebarFlag == 1.0 && f.PerformanceMode > 0))) return;
    s.ExistingBlock = true;
    MarkBox(590, 405, 970, 465);
    // The existing bars come into their own buffer, empty first: a panel
    // without existing records shows none, whatever the last member had.
    VR& bars = model::WorkBuffers.Rebar[1];
    for (const model::I16 field : {VR::TieDiameter, VR::TieSpacing, VR::MainBarCount, VR::MainBarDiameter,
                                   VR::WebBarCount, VR::WebBarCode})
        bars.Set(field, 0);
    int kind = 0;
    model::ClearMissingExistingRebar(kind, panel, 1);
    model::UseExistingRebar(kind, panel, 1);
    std::string text;
    const std::int32_t n = bars.Get(VR::MainBarCount), de = bars.Get(VR::MainBarDiameter);
    if (n >= 1 && de >= 1) text = "2×" + Plain(n) + Diameter() + Plain(de) + " + ";
    const std::int32_t k = bars.Get(VR::WebBarCount);
    if (k >= 1)
        text += "2×" + Plain(k) + Diameter() + Plain(bars.Get(VR::WebBarCode)) + LangText(" (govde)", " (web)  ");
    const std::int32_t dh = bars.Get(VR::TieDiameter), sh = bars.Get(VR::TieSpacing);
    // Horizontal bars are added to a text that already has end or web bars. On their own they
    // leave it empty, and the panel is then reported as having no bars entered.
    if (!text.empty() && dh >= 1 && sh >= 1)
        text += "+" + Diameter() + Plain(dh) + "/" + Plain(sh) + LangText(" (yatay)", " (horizontal)");
    s.ExistingBars = text;
    if (!text.empty()) {
        Colour(15);
        TextOutFont(available ? LangText("GUCLENDIRME KONTROLU", "RETROFIT CHECK") + "  " +
                                    LangText("MEVCUT PANEL DONATISI", "EXISTING PANEL REBAR")
                              : LangText("NONLINEER ANALIZ", "NONLINEAR ANALYSIS") + "  " +
                                    LangText("HESAP DONATISI", "DESIGN REBAR"),
                    76, 27, 1);
        Colour(14);
        TextOutFont(text, 76, 28, 0);
        TextOutFont(LangText("Korozyon %", "Corrosion %") + common::FormatNum(model::ExistingRebar.CorrosionPercent, "##0"),
                    76, 29, 0);
        // The wrap is taken from slot 0, which still holds the panel's record as read from the
        // file. AssessmentLines later overwrites these two fields, so calling it first would
        // change what is shown here.
        const VR& rec = model::WorkBuffers.Rebar[0];
        const std::int32_t product = rec.Get(VR::ZurProduct), layers = rec.Get(VR::ZurLayers);
        const auto& zur = model::BarLibraries.ZurTable;
        if (product != 0 && layers != 0 && product <= 50 && zur.InRange(product))
            TextOutFont(rt::Str(layers) + LangText(" kat sargi ", " layer wrapp") + rt::RTrim(zur[product].Name) + " ZUR " +
                            LangText("secilmistir", "selected"),
                        45, 29, 0);
    } else if (mt.steel != 6) {
        Colour(14);
        TextOutFont(LangText("MEVCUT DONATI GIRILMEMIS", "EXISTING REBARS NOT ENTERED"), 76, 28, 0);
    }
}

// Steps 4 to 6 of the existing-building lines: the performance level, the
// damage case and the ZUR wrap.
void AssessmentLines(std::int32_t panel, const Material& mt) {
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[panel];
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    const double offset = mt.setClass == 6 ? 6 : 0;
    if (f.CapacityFilesFlag == 1 && model::RiskyBuildingRules(m) == 0 && e.PerformanceMark != 0) {
        // The mark packs two digits: the units give the performance level and a tens digit of 1
        // adds brittle damage. A mark of 12 splits into 1 and 2 and prints \"Life Safety/Brittle
        // Damage\"; a level outside 1..4 gives no level text.
        const int tens = e.PerformanceMark / 10, level = e.PerformanceMark - 10 * tens;
        std::string text;
        int colour = 15;
        switch (level) {
            case 1: text = LangText("Sınırlı Hasar", "Immediate Occupancy"), colour = 10; break;
            case 2: text = LangText("Belirgin Hasar", "Life Safety"), colour = 11; break;
            case 3: text = LangText("İleri Hasar", "Collapse Prevention"), colour = 14; break;
            case 4: text = LangText("Göçme Bölgesi", "Collaps Case"), colour = 12; break;
            default: break;  // no level of its own: an empty cell
        }
        if (tens == 1) text += LangText("/Gevrek Hasar", "/Brittle Damage");
        Colour(15);
        TextOutFont(LangText("Performans seviyesi:", "Performance level:  "), 86 + offset, 25, 0);
        Colour(colour);
        TextOutFont(text, 105 + offset, 25, 0);
    }
    if (model::RetrofitProject(m) >= 1) {
        // The damage code comes from the plan's member values, not from the panel's records.
        // Unlike the performance mark, a code of 0 is meaningful here and prints as undamaged.
        const std::int16_t code = PlanMembers.Beams[panel].DamageLevel;
        std::string text;
        int colour = 15;
        switch (code) {
            case 0: text = LangText("Hasarsız", "Undamaged"), colour = 10; break;
            case 1: text = LangText("Hafif hasarlı", "Light damage"), colour = 11; break;
            case 2: text = LangText("Orta hasarlı", "Medium damage"), colour = 13; break;
            case 3: text = LangText("Ağır hasarlı", "Heavy damage"), colour = 12; break;
            default: break;  // no damage case of its own: an empty cell
        }
        QB(15);
        TextOutFont(LangText("Mevcut Hasar durumu : ", "Damage case : "), 86 + offset, 24, 0);
        QB(colour);
        TextOutFont(text, 105 + offset, 24, 0);
    }
    // The member's ZUR code into the wall record variable (not the file).
    const ZurWrap wrap = ZurWrapOf(e.PerformanceCode);
    VR& rec = model::WorkBuffers.Rebar[0];
    // Both fields are set even when the member has no wrap, so the file's values are gone from
    // slot 0 from here on. The wrap line itself is drawn for masonry sets; concrete panels have
    // theirs in the existing-bar block.
    rec.Set(VR::ZurLayers, wrap.Layers);
    rec.Set(VR::ZurProduct, wrap.Product);
    const auto& zur = model::BarLibraries.ZurTable;
    if (mt.setClass == 6 && wrap.Product != 0 && wrap.Product <= 50 && zur.InRange(wrap.Product)) {
        Colour(14);
        TextOutFont(rt::Str(static_cast<int>(wrap.Layers)) + LangText(" kat sargi ", " layer wrapp") +
                        zur[wrap.Product].Name.substr(0, 20),
                    62, 29, 0);
    }
}

// Step 16: the Hw/Lw note of the codes that ask for it.
void SlendernessNote(std::int32_t panel, const VM& wall) {
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    if (code != 5 && code != 6) return;
    const float hw = wall.Get(VM::Slenderness);
    const std::int32_t divisor = std::max(model::Model.BeamDivisor, 1);
    const double level = StoreyLevel(model::Model.BeamTable[panel].Number / divisor);
    // The note needs a ratio above 0 and up to 2, and a storey more than 0.5 m above the seismic
    // load level; a ratio of 0, as in an empty record, shows nothing.
    if (!(hw > 0 && hw <= 2 && level > model::Model.SeismicLoadLevel + 0.5)) return;
    MarkBox(460, 340, 640, 380);
    Colour(15);
    TextOutFont(code == 5 ? "TDY 2007-2.5.2.3" : "TBDY2018-4.3.4.9", 60, 22.8, 0);
    // The factor is capped at 2. A ratio of 1.5 gives 3 / 2.5 = 1.20, while 0.4 would give 2.14
    // and prints 2.00.
    TextOutFont("Hw/Lw=" + common::FormatNum(hw, "##.##") + " > 3/(1+Hw/Lw)=" +
                    common::FieldNum(std::min(3.0 / (1 + hw), 2.0), 5, 2),
                60, 23.8, 0);
}

}  // namespace

void DrawPanelDesignResults(std::int32_t member, std::int16_t mode) {
    // The run counter and last panel are updated before the range checks, so they also register
    // calls that draw nothing.
    ++WallSheets.PanelSheetRuns;
    WallSheets.LastPanel = member;
    model::ProjectModel& m = model::Model;
    // Beyond the beam table or a storey the tables hold: nothing to show.
    if (member < 1 || member > 30001 || !m.BeamTable.InRange(member)) return;
    const std::int32_t divisor = std::max(m.BeamDivisor, 1);
    if (m.BeamTable[member].Number / divisor > 100) return;
    PanelDesignSheetState& s = PanelDesignSheet;
    // The state is rebuilt from its defaults so that no value of the last panel survives; the run
    // count alone is carried across.
    const std::int32_t runs = s.Runs;
    s = PanelDesignSheetState{};
    s.Panel = member;
    s.Runs = runs + 1;
    const model::BeamEntry& e = m.BeamTable[member];
    ZovMain* w = MainWindow();
    SheetHost.ResultPictureIndex = 0;

    // 1. The rod calculation (the caller has read the panel's record).
    BR beam;
    ReadRecord(model::BeamFileNo, member, beam);
    RodButton(e, beam);
    // 2. The panel rebar table takes the place of the deflection check.
    if (w) {
        // The rebar table button takes over the position of the deflection button before that one
        // is hidden, so the two share one place in the window.
        w->Command[86].SetTop(w->Command[28].Top());
        w->Command[86].SetVisible(true);
        w->Command[28].SetVisible(false);
    }
    // 3. Material and the mesh steel ratio.
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    // The clamp keeps the material number within entries 0..10. The set's own kind and steel class
    // come from this entry, while the current class comes from the material set just before; the
    // helpers test both, and they need not agree.
    const common::MaterialEntry& set = mat.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)];
    Material mt;
    mt.kind = set.V5;
    mt.setClass = static_cast<std::int32_t>(set.SteelClass);
    mt.steel = mat.CurrentSteelClass;
    {
        const float mesh = mat.SteelClassStrength[model::MeshSteelClass()];
        // The ratio compares the panel's steel with the mesh steel: 4200 against 5000 gives 0.84.
        // A mesh strength of 0 gives 1, which avoids the division. PanelCheck receives the same
        // number.
        s.MeshSteelRatio = mesh > 0 ? mat.SteelClassStrength[std::clamp(mt.steel, 0, 10)] / mesh : 1.0f;
        PanelCheck.MeshSteelRatio = s.MeshSteelRatio;
    }
    // 4. Title.
    std::string title;
    if (mt.concreteSet()) {
        title = LangText(" PANELI BETONARME SONUCLARI", " PANEL DESIGN RESULTS");
    } else {
        if (w) w->Command[33].SetEnabled(false), w->Command[88].SetEnabled(false);
        title = LangText(" PANELI STATIK SONUCLARI", " PANEL DESIGN RESULTS");
    }
    if (Sheet())
        PrintOnPicture("P" + common::StrDot(e.Number) + title + "  ->  " + common::ElementLetter("P") +
                       common::ElementName(e.Number, divisor));
    // 5. Records.
    ReadRecord(model::BeamFileNo, member, beam);
    // A panel without a record number gives blank wall and rebar records, and the sheet goes on
    // with zeros in its cells, where the capacity check sheet stops after its title.
    const std::int32_t wallNo = beam.Get(BR::PanelRecord);
    VM wall;
    VR rec;
    ReadRecord(model::PanelFileNo, wallNo, wall);
    ReadRecord(model::PanelRebarFileNo, wallNo, rec);
    // The copies in slot 0 serve the steps that do not get the records as arguments. They must be
    // in place before the existing-bar block and the assessment lines, which work on slot 0.
    model::WorkBuffers.Vertical[0] = wall;
    model::WorkBuffers.Rebar[0] = rec;
    // 6. Geometry.
    Geometry(member, beam, wall);
    PanelList.PanelMeshLength = s.ClearLength;
    // Geometry and the mesh length are set before this exit, so a run without a picture still
    // leaves the panel's lengths and levels behind.
    if (!Sheet()) return;
    // 7. The case names (of this panel beam's record) and the box.
    common::LoadCaseNames(BeamCaseRecordOf(beam));
    // The box ends with the result-case strip; a strip that is not laid out
    // ends where it does on a full sheet, as on the beam sheet.
    constexpr double StripEnd = 596;
    double right = 1100;
    // Masonry keeps the full width of 1100, since its allowable-stress texts stand to the right of
    // the table; other panels end the box at the strip's right edge.
    if (mt.setClass != 6) right = w && w->ResPrn1.Visible() ? w->ResPrn1.Left() + w->ResPrn1.Width() : StripEnd;
    MarkBox(5, 315, right, 465);
    // 8. Heading.
    std::string heading = LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :");
    if (mt.setClass == 6) heading = LangText("YIGMA DUVAR TASARIM SONUCLARI ", "MASONRY WALL DESIGN RESULTS ");
    else if (mt.timber()) heading = LangText("AHSAP DUVAR TASARIM SONUCLARI ", "WOOD WALL DESIGN RESULTS ");
    else if (model::RetrofitProject(m) == 1 && e.MaterialNumber >= 1)
        heading = LangText("YENIDEN TASARIM DURUMU ", "NEW DESIGN CASE ") + heading;
    Colour(12);
    TextOutFont(heading, 3, 21, 5);
    // 9-12. The table.
    s.Insufficient = DesignTable(mt, rec);
    AllowableStresses(mt, rec);
    // 10. Header line.
    HeaderLine(e, beam, wall);
    // 13, 14. Rebar lines, then the steel ratios.
    RebarLines(member, mt, rec, s.Insufficient);
    s.SectionArea = s.BX * s.BY;
    // The area test guards the division. Steel of 30 cm² in a section of 25 × 400 cm gives 30 /
    // 10000 = 0.0030, hence four decimals where the other rows have three.
    if (mt.concreteTable() && s.SectionArea > 0) {
        Colour(11);
        const model::R32 As[4] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1),
                                  VR::CaseSteelAreaY(2)};
        const double columns[4] = {17, 28, 40, 51};
        for (int c = 0; c < 4; ++c) DrawNumberText(rec.Get(As[c]) / s.SectionArea, columns[c], 26, 7, 4);
    }
    // 15. Stiffness note.
    if (BeamStiffnessReduced(member)) {
        Colour(15);
        TextOutFont(LangText("RIJITLIK AZALTMASI YAPILMISTIR", "STIFFNESS REDUCTION HAS BEEN MADE"), 63, 29.5, 0);
    }
    // 16. The existing bars and the Hw/Lw note of a concrete panel.
    if (mt.concreteSet()) {
        ExistingBlock(member, mt);
        SlendernessNote(member, wall);
    }
    // 17. Assessment lines, then the elevation and the side views.
    AssessmentLines(member, mt);
    // The drawing mode is used by the elevation alone; the table and notes above do not depend on
    // it.
    DrawPanelElevation(member, mode);
}

}  // namespace virmon
