/*
 * Draws the right-hand part of the column sheet at fixed pixel and text positions on the first
 * result picture. DrawColumnExistingPanel decides from the project flags which blocks appear,
 * brings the existing reinforcement into the shared buffers and has ExistingBarText word it.
 * SupportPictureOf then picks the support sketch, which SupportPicture draws beside the height,
 * storeys, diaphragms and rigid zone. The caller must have the column's member record in
 * Vertical[0] before the call.
 */
#include "virmon/column_results/column_existing_panel.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/column_sheet_lines.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;

std::string N(std::int64_t v) { return std::to_string(v); }
// The leading space stands where a minus would, so 3 and -3 take the same width.
std::string Signed(std::int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

void Colour(gui::Picture& p, std::int32_t n) { p.SetForeColor(common::ColorCode(n)); }

// The support conditions of a column, 26 x 109 pixels from (x, y): the
// shaft, and at its ends a fixed base, a pin, an isolator or hinges.
void SupportPicture(gui::Picture& p, std::int32_t kind, double x, double y) {
    const gui::Color shaft = gui::RGB(150, 150, 150), mark = gui::RGB(255, 255, 0), ground = gui::RGB(120, 90, 60);
    p.Line(x + 8, y + 12, x + 18, y + 95, shaft, gui::BoxMode::Filled);
    p.Line(x, y + 8, x + 26, y + 12, shaft, gui::BoxMode::Filled);  // the floor above
    const auto hinge = [&](double cy) {
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(gui::QBColor(0));
        p.Circle(x + 13, cy, 4, mark);
        // The fill style goes back to transparent so that shapes drawn after a hinge are not
        // filled by it.
        p.SetFillStyle(gui::vbFSTransparent);
    };
    switch (kind) {
    case 1:  // pinned foot
    case 3:
        p.Line(x + 13, y + 95, x + 5, y + 104, mark);
        p.Line(x + 13, y + 95, x + 21, y + 104, mark);
        p.Line(x + 3, y + 104, x + 23, y + 104, mark);
        if (kind == 3) hinge(y + 14);
        break;
    case 4:  // on an isolator, or hinged at the top
    case 5:
    case 6:
        if (kind == 4) {
            p.Line(x + 4, y + 95, x + 22, y + 103, gui::RGB(40, 40, 40), gui::BoxMode::Filled);
            for (int k = 0; k < 4; ++k) p.Line(x + 5 + 4 * k, y + 97, x + 7 + 4 * k, y + 101, mark);
        }
        // Kind 5 puts its hinge at the foot. Kind 6 gets the top one here and the foot one from
        // the next line, so it shows both.
        if (kind != 4) hinge(kind == 5 ? y + 92 : y + 14);
        if (kind == 6) hinge(y + 92);
        p.Line(x, y + 104, x + 26, y + 108, ground, gui::BoxMode::Filled);
        break;
    default:  // fixed
        p.Line(x, y + 95, x + 26, y + 108, ground, gui::BoxMode::Filled);
        for (int k = 0; k < 6; ++k) p.Line(x + 2 + 4 * k, y + 108, x + 6 + 4 * k, y + 96, gui::RGB(60, 40, 20));
        if (kind == 2) hinge(y + 14);
        break;
    }
}

// The top of a column under a beam, with the rigid zone shaded.
void RigidZonePicture(gui::Picture& p, double x, double y) {
    p.Line(x + 10, y, x + 40, y + 70, gui::RGB(150, 150, 150), gui::BoxMode::Filled);
    p.Line(x, y, x + 90, y + 14, gui::RGB(120, 120, 120), gui::BoxMode::Filled);
    p.Line(x + 10, y + 14, x + 40, y + 28, gui::RGB(221, 0, 0), gui::BoxMode::Filled);
    p.Line(x + 44, y + 14, x + 44, y + 28, gui::RGB(255, 255, 0));
    p.Line(x + 42, y + 14, x + 46, y + 14, gui::RGB(255, 255, 0));
    p.Line(x + 42, y + 28, x + 46, y + 28, gui::RGB(255, 255, 0));
}

}  // namespace

// Builds the text in order: longitudinal bars, then ties, then the closing word. When nothing was
// added, the result is the text for missing bars, or an empty string for masonry.
std::string ExistingBarText(const VR& r, const ExistingBarTextInput& in) {
    const char phi = static_cast<char>(248);
    const std::string times = "×";
    std::string text;
    if (in.ShapeKind >= 3) {
        std::string sep;
        // Index i stands for 2i + 4 mm, so three bars at index 6 read 3ø16. The separator is empty
        // until the first entry has been written, which keeps a plus sign from leading the list.
        for (int i = 1; i <= 13; ++i) {
            if (in.BarsPerIndex[i] <= 0) continue;
            text += sep + N(in.BarsPerIndex[i]) + phi + N(2 * i + 4);
            sep = "+";
        }
    } else if (r.Get(VR::MainBarCount) > 0 && r.Get(VR::MainBarDiameter) > 0) {
        // Main and web counts of a rectangular section are both printed with this factor, so a
        // count of 4 with 16 mm reads 2×4ø16. Circular sections print the bare count.
        const std::string two = in.ShapeKind == 1 ? "2" + times : "";
        text = two + N(r.Get(VR::MainBarCount)) + phi + N(r.Get(VR::MainBarDiameter));
        if (in.ShapeKind == 1 && r.Get(VR::WebBarCount) > 0)
            text += " + " + two + N(r.Get(VR::WebBarCount)) + phi + N(r.Get(VR::WebBarCode)) +
                    LangText(" (govde)", " (web)  ");
    }
    // Ties need both a diameter and a spacing. The confinement spacing follows only when it is
    // positive, as in ø8/20/10, and otherwise the text ends at ø8/20.
    if (r.Get(VR::TieDiameter) > 0 && r.Get(VR::TieSpacing) > 0) {
        text += "+" + TieLegPrefix(r.Get(VR::TieLegCode), in.ShapeKind, in.WallMark) + phi + N(r.Get(VR::TieDiameter)) + "/" +
                N(r.Get(VR::TieSpacing));
        if (r.Get(VR::TieSpacingConfined) > 0) text += "/" + N(r.Get(VR::TieSpacingConfined));
    }
    if (!text.empty()) text += LangText(" (etriye)", "(stirrup)");
    else if (!in.Masonry) text = LangText("MEVCUT DONATI GIRILMEMIS", "EXISTING REBARS NOT ENTERED");
    // The search resumes at the position of the replacement. That ends the loop, since the
    // inserted word does not contain the one searched for.
    for (std::size_t at = text.find("stirrup"); at != std::string::npos; at = text.find("stirrup", at))
        text.replace(at, 7, "tie");
    return text;
}

std::int32_t SupportPictureOf(std::int32_t supportType, std::int32_t isolatorMark, bool performance, const VM& col) {
    // Later rules override earlier ones: the support type is limited to 0..3, an isolator replaces
    // it, and hinged ends under a performance analysis replace both. With no hinged end the
    // earlier choice stands.
    std::int32_t p = std::clamp(supportType, 0, 3);
    if (isolatorMark > 0) p = 4;
    if (performance) {
        // A hinge value below 10000 marks a hinged end. Entries 3 and 4 belong to the top and 1
        // and 2 to the foot, and one of a pair is enough.
        const bool top = col.Get(VM::EndHinge(3)) < 10000 || col.Get(VM::EndHinge(4)) < 10000;
        const bool foot = col.Get(VM::EndHinge(1)) < 10000 || col.Get(VM::EndHinge(2)) < 10000;
        if (top && foot) p = 6;
        else if (foot) p = 5;
        else if (top) p = 4;
    }
    return p;
}

void DrawColumnExistingPanel(std::int32_t column, bool masonryTie) {
    gui::Picture* pp = SheetHost.ResultPictures[0];
    // Without a picture, or with a number outside 1..15000, nothing is drawn and the shared
    // buffers stay untouched.
    if (!pp || column < 1 || column > 15000) return;
    gui::Picture& p = *pp;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    // This is a copy, so the values printed at the end stay those of the column even if the shared
    // buffer is refilled while existing bars are loaded.
    const VM col = model::WorkBuffers.Vertical[0];
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const bool existingBuilding = model::RetrofitProject(model::Model) == 1;

    // Existing bars.
    const bool ownSet = e.MaterialNumber > 0;
    // Steel class 7 and masonry ties never get this block. Otherwise one of three conditions is
    // enough: a column with its own existing set in retrofit mode, a masonry building, or existing
    // bars used in a performance analysis.
    if (steel != 7 && !masonryTie &&
        ((ownSet && f.RetrofitMode == 1) || f.MasonryBuildingFlag == 1 || (f.ExistingRebarFlag == 1.0 && f.PerformanceMode >= 1))) {
        int kind = 1;
        // An existing column without records shows no bars, never its designed ones.
        model::ClearMissingExistingRebar(kind, column, 1);
        model::UseExistingRebar(kind, column, 1);
        ExistingBarTextInput in;
        in.ShapeKind = ColumnShapeKindOf(column);
        // An undetermined shape is worded as a rectangular section.
        if (in.ShapeKind == 0) in.ShapeKind = 1;
        in.WallMark = col.Get(VM::WallDirection);
        in.Masonry = steel == 6;
        if (in.ShapeKind >= 3) {
            const model::ExistingRebarState& x = model::ExistingRebar;
            for (std::int32_t g = 1; g <= std::min(x.WallGroupCount, model::MaxWallBarGroups); ++g) {
                double d = x.WallGroups[g].Diameter;
                if (d == 0) d = 12;
                // Inverts the 2i + 4 rule: 16 mm gives index 6, and a missing diameter, taken as
                // 12 mm, gives 4. Groups outside 1..13 are left out, such as 34 mm with index 15,
                // so the array is not overrun. Groups of equal index add up.
                const auto i = static_cast<std::int32_t>(rt::RoundEven(d / 2 - 2));
                if (x.WallGroups[g].BarCount > 0 && i >= 1 && i <= 13) in.BarsPerIndex[i] += x.WallGroups[g].BarCount;
            }
        }
        // UseExistingRebar has run by now, and the existing bars are read from Rebar[1]; polygonal
        // sections take theirs from the group counts gathered above.
        const std::string text = ExistingBarText(model::WorkBuffers.Rebar[1], in);
        p.Line(750, 40, 1050, 155, gui::RGB(0, 27, 53), gui::BoxMode::Filled);
        p.Line(750, 40, 1050, 155, gui::RGB(0, 75, 101), gui::BoxMode::Box);
        Colour(p, 12);
        TextOutFont(f.RetrofitMode == 1 ? LangText("GUCLENDIRME KONTROLU", "RETROFIT CHECK")
                                        : LangText("NONLINEER ANALIZ", "NONLINEAR ANALYSIS"),
                    97, 4, 1);
        Colour(p, 15);
        TextOutFont(f.RetrofitMode == 1 ? LangText("MEVCUT KOLON DONATISI", "EXISTING COLUMN REBAR")
                                        : LangText("KOLON HESAP DONATISI", "COLUMN DESIGN REBAR "),
                    97, 6, 1);
        TextOutFont(LangText("Korozyon %", "Corrosion %") + common::FormatNum(model::ExistingRebar.CorrosionPercent, "##0"),
                    97, 8, 0);
        // The bar text is limited to steel classes below 6 and class 9; other classes that reach
        // this block show only the headings and the corrosion.
        if (steel < 6 || steel == 9) TextOutFont(text, 97, 7, 0);
    }

    // Performance level and damage state.
    if (e.PerformanceCode != 0 && f.CapacityFilesFlag == 1) {
        const PerformanceLevel l = PerformanceLevelOf(e.PerformanceCode);
        Colour(p, 15);
        TextOutFont(LangText("Performans seviyesi:", "Performance level:  "), 97, 9, 0);
        Colour(p, l.Colour);
        TextOutFont(l.Text, 115, 9, 0);
    }
    if (existingBuilding) {
        static const char* const tr[4] = {"Hasarsız", "Hafif Hasarlı", "Orta Hasarlı", "Ağır Hasarlı"};
        static const char* const en[4] = {"Undamaged", "Light Damaged", "Medium Damaged", "Heavy Damaged"};
        static const std::int32_t colours[4] = {10, 11, 13, 12};
        // Limits the level to the four names and colours, so a stored value of 5 shows as the
        // heaviest damage and -1 as none.
        const std::int32_t d = std::clamp<std::int32_t>(PlanMembers.Columns[column].DamageLevel, 0, 3);
        Colour(p, 15);
        TextOutFont(LangText("Mevcut Hasar durumu : ", "Damage case : "), 97, 10, 0);
        Colour(p, colours[d]);
        TextOutFont(LangText(tr[d], en[d]), 115, 10, 0);
    }

    // Supports, height, storeys and diaphragms, the top rigid zone.
    SupportPicture(p, SupportPictureOf(e.V12, e.V20, f.PerformanceMode > 0, col), 870, 190);
    p.Line(905, 195, 905, 290, gui::QBColor(8));
    p.Line(902, 195, 908, 195, gui::QBColor(8));
    p.Line(902, 290, 908, 290, gui::QBColor(8));
    Colour(p, 11);
    TextOutFont("Hk:" + common::FormatNum(ColumnHeightShown(e), "##0.00#") + " m", 115, 16, 0);
    // At least 1, so that the division for the top storey cannot be by zero. With a divisor of
    // 100, column number 305 stands at storey 3.
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    TextOutFont(LangText("Ust kat:", "Top sto:") + Signed(e.Number / divisor), 100, 13, 0);
    TextOutFont(LangText("Diyafram:", "Diaphrag:") + Signed(col.Get(VM::DiaphragmRow)), 100, 14, 0);
    TextOutFont(LangText("Alt kat:", "Bot sto:") + Signed(col.Get(VM::BottomStorey)), 100, 18, 0);
    TextOutFont(LangText("Diyafram:", "Diaphrag:") + Signed(col.Get(VM::SecondDiaphragmRow)), 100, 19, 0);
    RigidZonePicture(p, 865, 320);
    TextOutFont(LangText("Ust rijit bolge", "Top rigid zone "), 112, 23, 0);
    // Rigid zone lengths are held in cm and shown in m: 50 reads 0.50.
    TextOutFont("Rx=" + common::FormatNum(col.Get(VM::RigidZoneX) / 100.0, "##0.00") + " m", 112, 24, 0);
    TextOutFont("Ry=" + common::FormatNum(col.Get(VM::RigidZoneY) / 100.0, "##0.00") + " m", 112, 25, 0);
}

}  // namespace virmon
