/*
 * Draws the result sheet of one mat from its analysis record, its design record and its project
 * table entry. It first checks that all three exist, then selects the material, clears the picture
 * and writes labels, values, bars, sketch and material block. The material is selected before the
 * concrete strength is looked up, because that lookup goes through the shared material state. The
 * bar line and the section check work on a design record alone and draw nothing themselves.
 */
#include "virmon/foundation/mat_sheet_drawing.h"

#include <algorithm>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/foundation/foundation_sheet_text.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using RR = model::RaftRecord;
using RD = model::RaftDesignRecord;
namespace ff = model::foundationfields;
using common::LangText;
using namespace foundation_sheet;

// The six places of the design table, in the order of its heading: left
// edge x, x span, right edge x, top edge y, y span, bottom edge y.
struct Place {
    model::R32 Moment, Stress, Area;
};
// The drawing loop pairs these entries with PlaceColumns by index, and the heading string follows
// the same order. A change of order here has to be made in all three. The section check walks the
// same list, so it covers exactly the stresses of the table.
constexpr Place Places[6] = {
    {RD::MomentLeft, RD::StressLeft, RD::SteelLeft},    {RD::MomentSpanX, RD::StressSpanX, RD::SteelSpanX},
    {RD::MomentRight, RD::StressRight, RD::SteelRight}, {RD::MomentTop, RD::StressTop, RD::SteelTop},
    {RD::MomentSpanY, RD::StressSpanY, RD::SteelSpanY}, {RD::MomentBottom, RD::StressBottom, RD::SteelBottom},
};
constexpr double PlaceColumns[6] = {17, 27, 37, 47, 57, 67};

}  // namespace

std::string MatBarLine(const RD& d, int direction) {
    struct Group {
        model::I16 Diameter, Spacing;
        std::string Name;
    };
    // Every direction other than 1 is taken as y.
    const bool x = direction == 1;
    const Group groups[4] = {
        {x ? RD::XStraightDia : RD::YStraightDia, x ? RD::XStraightSpacing : RD::YStraightSpacing,
         LangText("(duz)", "(str)")},
        {x ? RD::XBentDia : RD::YBentDia, x ? RD::XBentSpacing : RD::YBentSpacing, LangText("(pil.)", "(bent)")},
        {x ? RD::XLeftAddDia : RD::YLeftAddDia, x ? RD::XLeftAddSpacing : RD::YLeftAddSpacing,
         LangText("(sol ila.)", "(lft add) ")},
        {x ? RD::XRightAddDia : RD::YRightAddDia, x ? RD::XRightAddSpacing : RD::YRightAddSpacing,
         LangText("(sag ila.)", "(rgt.add.)")},
    };
    std::string line;
    for (const Group& g : groups) {
        // A group without a diameter is left out together with its plus sign. Straight bars 12/20
        // and right additional bars 14/25 give ø12/20(str)+ø14/25(rgt.add.) in English. With no
        // group at all the line is empty.
        if (d.Get(g.Diameter) <= 0) continue;
        if (!line.empty()) line += "+";
        line += Phi + Whole(d.Get(g.Diameter)) + "/" + Whole(d.Get(g.Spacing)) + g.Name;
    }
    return line;
}

bool MatSectionInadequate(const RD& d, double fck) {
    // A stress equal to fck already counts as inadequate. Both sides must be in the record's unit,
    // before the display factor is applied: with fck 250, a single stress of 250 is enough for
    // true.
    return std::any_of(std::begin(Places), std::end(Places), [&](const Place& p) { return d.Get(p.Stress) >= fck; });
}

void DrawMatFoundationSheet(std::int32_t n) {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    common::MaterialState& mat = common::Materials;
    // The file lengths and the reads below need both files open. A return here leaves the picture
    // and the material state as they were.
    if (!rt::Files.IsOpen(model::RaftFileNo) || !rt::Files.IsOpen(model::RaftDesignFileNo)) return;
    // A record outside either file or the mat table has no sheet.
    const long long records = std::min(rt::LOF(model::RaftFileNo) / static_cast<long long>(RR::Size),
                                       rt::LOF(model::RaftDesignFileNo) / static_cast<long long>(RD::Size));
    // The shorter file sets the limit, and an incomplete last record is not counted: 5 and 4 whole
    // records allow n up to 4.
    if (n < 1 || n > records || !m.SlabFoundationTable.InRange(n)) return;
    const model::SlabFoundationEntry& e = ff::Mat(n);

    // 1. The records, the material, the picture.
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, n, r);
    rt::Get(model::RaftDesignFileNo, n, d);
    // These factors are shared state and keep their new values after the sheet is drawn.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    const std::int32_t material = ff::MatMaterial(e);
    common::SetElementMaterial2(material);
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = CurrentResultPicture();
    // The picture can be null. Direct drawing is then skipped, while the text helpers are still
    // called and deal with the picture on their own.
    if (p) p->Cls();

    // 2, 3. Title and panel.
    PrintOnPicture(rt::RTrim(e.Label) + LangText(" RADYE PLAK BETONARME SONUCLARI", "  MAT FOUNDATION DESIGN RESULTS"));
    if (p) DrawMarkLines(*p, 5, 23, 652, 480);

    // 4. Headings and labels.
    const std::string& momentUnit = o.MomentUnitText;
    Text(12, LangText("PLAK YUKLERI", "SLAB LOADS  "), 3, 3, 1);
    Text(12, LangText("X yonu", "X dir."), 18, 4);
    Text(12, LangText("Y yonu", "Y dir."), 29, 4);
    Text(12, LangText("X Yonu STATIK SONUCLARI", "X dir. ANALYSIS RESULTS"), 3, 8, 1);
    Text(12, LangText("solMx", "lftMx") + momentUnit, 17, 9);
    Text(12, LangText("sagMx", "rgtMx") + momentUnit, 28, 9);
    Text(12, LangText("Y Yonu STATIK SONUCLARI", "Y dir. ANALYSIS RESULTS"), 3, 14, 1);
    Text(12, LangText("ustMy", "topMy") + momentUnit, 17, 15);
    Text(12, LangText("altMy", "botMy") + momentUnit, 28, 15);
    Text(12, LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :"), 2, 20, 1);
    Text(10, "G " + o.PressureUnitText, 3, 5);
    Text(10, "1.(G+G+G+G)", 3, 10);
    Text(10, "1.(G+G+G+G)", 3, 16);
    // The six headings are one string, and its blanks place them over PlaceColumns. Moving a
    // column means adjusting the blanks in both languages.
    Text(10,
         LangText("solMx                 acMx                sagMx                 ustMy                  acMy                  altMy",
                  "lftMx                 spMx                rhtMx                 topMy                  spMy                  botMy"),
         21, 21);
    Text(10, "max M  " + momentUnit + ":", 3, 22);
    Text(10, m.ConcreteStressLabel + " " + o.StressUnitText + ":", 3, 23);
    Text(10, m.TensionSteelLabel + "     (cm²):", 3, 24);
    Text(10, LangText("DONATI :", "REBAR  :"), 3, 26, 1);
    Text(10, LangText("x yonu :", "x dir. :"), 3, 27);
    Text(10, LangText("y yonu :", "y dir. :"), 3, 28);

    // 5. Values.
    const double share = r.Get(RR::LoadShareX), g = d.Get(RD::SoilLoad);
    // The records stay in their own units and the factors are applied only on printing, so the
    // section check is independent of the units chosen. Bar areas get no factor because their
    // label fixes cm².
    const double pf = o.PressureUnitFactor, mf = common::NumberText.MomentUnitFactor, sf = o.StressUnitFactor;
    // The x share splits the slab load and y takes the rest: a load of 10 with share 0.6 prints 6
    // for x and 4 for y, before the unit factor.
    Number(11, g * share * pf, 17, 5, 7, 3);
    Number(11, g * (1 - share) * pf, 28, 5, 7, 3);
    Number(11, r.Get(RR::MomentLeft) * mf, 17, 10, 7, 3);
    Number(11, r.Get(RR::MomentRight) * mf, 28, 10, 7, 3);
    Number(11, r.Get(RR::MomentTop) * mf, 17, 16, 7, 3);
    Number(11, r.Get(RR::MomentBottom) * mf, 28, 16, 7, 3);
    const double fck = common::ConcreteStrength(mat.CurrentFoundationConcreteClass);
    const bool aci = mat.DesignCodeIndex == 3;
    for (int k = 0; k < 6; ++k) {
        const Place& place = Places[k];
        Number(11, d.Get(place.Moment) * mf, PlaceColumns[k], 22, 7, 3);
        // With design code index 3 the row shows the concrete strength in all six places. The
        // section check still compares the stresses of the record.
        Number(11, (aci ? fck : d.Get(place.Stress)) * sf, PlaceColumns[k], 23, 7, 3);
        Number(11, d.Get(place.Area), PlaceColumns[k], 24, 7, 3);
    }

    // 6-8. The section check and the bars.
    const bool inadequate = MatSectionInadequate(d, fck);
    Text(14, MatBarLine(d, 1), 12, 27);
    Text(14, MatBarLine(d, 2), 12, 28);
    // The warning stands above the bar lines and does not replace them.
    if (inadequate) Text(14, LangText("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!"), 20, 26);

    // 9. The section sketch (the dimension leaves the text white).
    const std::int16_t thickness = ff::MatThickness(e);
    if (p) {
        p->SetForeColor(common::ColorCode(11));
        // The fill goes first, otherwise it would cover the outline. The sketch has the same size
        // for every mat, and only the dimension text tells the thickness.
        p->Line(400, 130, 525, 145, gui::QBColor(7), gui::BoxMode::Filled);
        p->Line(400, 130, 525, 145, gui::QBColor(12), gui::BoxMode::Box);
    }
    DrawVerticalDimension(common::StrDot(thickness), 550, 145, 15);

    // 10. Material and thickness.
    const auto block = [](std::string_view text, double row) { TextOutFont(text, 50, row, 0); };
    // The material index counts from 0 but prints from 1, so index 0 shows as E1. The clamp keeps
    // the class index within 0 to 20 for the strength lookup, and a strength of 250 prints as C25.
    block("Mat=E" + Whole(material + 1) + "-  C" +
              common::FormatNum(mat.ConcreteClassStrength[std::clamp(mat.CurrentFoundationConcreteClass, 0, 20)] / 10.0, "##0") +
              "/" + common::SteelClassName(mat.CurrentFoundationSteelClass),
          3);
    block("D   =" + BlankLed(thickness) + " cm", 4);
}

}  // namespace virmon
