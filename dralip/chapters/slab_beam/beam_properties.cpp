/*
 * Prints two boxed tables of line members, ordinary beams and panels first and masonry walls
 * second, each under its own sketch. PrintBeamProperties builds the member order and starts the
 * page, then sends both tables through one shared walk that filters the members, tests for a page
 * break, reads the two result records and prints a row built by a lambda. CommonColumns supplies
 * the cells both rows begin with. Everything is placed through the shared Engine.LineY, so
 * sketches, heads and rows must be issued in page order. The cell widths of the rules and of the
 * rows have to be changed together.
 */
#include "dralip/chapters/slab_beam/beam_properties.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/load_pictures.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::slab_beam {

using model::Model;

namespace {

const std::string V(1, BoxVertical);

// The conversion works on an offset passed by reference; each call starts it at 0 and drops what
// comes back, so the result can be used inside an expression.
std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

std::string Plain(long v) { return std::to_string(v); }

// Right-aligned in five characters, with an id up to 2000 marked X and a higher one Y. Index 12 in
// the X family becomes " 12X" and is padded to "  12X"; index 1234 gives six characters and loses
// the leading blank, so the letter is kept.
std::string AxisLabel(std::int32_t id) {
    const std::int32_t n = common::AxisIndex(id);
    std::string t = (n >= 0 ? " " : "") + std::to_string(n) + (id <= 2000 ? "X" : "Y");
    if (t.size() > 5) return t.substr(t.size() - 5);
    return std::string(5 - t.size(), ' ') + t;
}

// A material number outside 0 to 10 has kind 0, so such a member is listed with the beams and
// panels.
bool Masonry(std::int32_t b) { return MaterialKind(Beam(b).MaterialNumber) == 6; }

// The first columns both tables share: letter and label, axes, D, B, G, I/J.
struct MemberRow {
    // Ends after the I/J cell without a closing bar; each table adds the bar itself before its
    // next cell.
    std::string Start;
    double Length = 0;
    std::string MaterialLabel;
};

MemberRow CommonColumns(std::int32_t b, const model::BeamRecord& r) {
    const model::BeamEntry& e = Beam(b);
    std::string letter = common::ElementLetter("K");
    if (b > Model.BeamCount) letter = "M";
    // Tested last so that a panel record overrides both other letters, also for a member numbered
    // above BeamCount.
    if (r.Get(model::BeamRecord::PanelRecord) > 0) letter = "P";
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    MemberRow row;
    // The distance between the two axis crossings, changed at each end by half the difference
    // between the outer and inner support values. Equal values leave the axis distance as it is,
    // and an inner value above the outer one shortens the member.
    row.Length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) +
                 (r.Get(model::BeamRecord::StartSupportOuter) - r.Get(model::BeamRecord::StartSupportInner)) / 2 +
                 (r.Get(model::BeamRecord::EndSupportOuter) - r.Get(model::BeamRecord::EndSupportInner)) / 2;
    // The load is stored in hundredths: 300 with a unit factor of 1 is printed as 3.000.
    const float g = static_cast<float>(BeamLineLoad(b) * model::Options.LineLoadUnitFactor / 100);
    row.Start = V + letter + PadText(common::ElementName(e.Number, Model.BeamDivisor), 5) + V + AxisLabel(e.LineAxis) + V + AxisLabel(e.StartAxis) + V +
                AxisLabel(e.EndAxis) + V + FieldNum(e.Depth, 5, 0) + V + FieldNum(e.Width, 5, 0) + V + FieldNum(g, 6, 3) + "¡ " +
                PadText(Plain(r.Get(model::BeamRecord::StartNode)) + "-" + Plain(r.Get(model::BeamRecord::EndNode)), 9);
    // Materials are numbered from 0 in the model and from 1 in the report, so number 0 is shown as
    // E1.
    row.MaterialLabel = "E" + Plain(e.MaterialNumber + 1);
    return row;
}

}  // namespace

// Codes from 0 up are haunch lengths, so height 50 and code 80 give "50/80", while -1030 gives
// "@%30". A code from -3 to -999 matches no case and leaves nine blanks. The cell is cut as well
// as padded, and the English words already fill all nine characters.
std::string BeamEndText(std::int32_t haunchHeight, std::int32_t code) {
    std::string t;
    if (code >= 0) t = Plain(haunchHeight) + "/" + Plain(code);
    else if (code == -1) t = PrintableText(common::LangText("0/ Mafsal", "0/ Pinned"));
    else if (code == -2) t = PrintableText(common::LangText("Çat.kesit", "CrackSec."));
    else if (code <= -1000) t = "@%" + Plain(-code - 1000);
    return PadText(t, 9);
}

void PrintBeamProperties() {
    const std::int32_t count = Model.BeamTotal;
    if (count == 0) return;
    long masonry = 0, others = 0;
    // Counted over all members, before the storey and symmetry filters, so the counts decide which
    // tables appear and not how many rows they get.
    for (std::int32_t b = 1; b <= count; ++b) (Masonry(b) ? masonry : others) += 1;
    // Must come before the walk, which takes its members from the list in Engine.
    BuildMemberOrder(OrderBeams);
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(14);
    // Runs once per table with the same filters; `masonryTable` selects the members and `row`
    // turns a member and its two records into the text. The head and the closing rule are printed
    // even when no member passes.
    const auto walk = [&](ChapterFrame& f, bool masonryTable, const auto& row) {
        f.PrintHead();
        for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t b = Engine.MemberOrderList[i];
            // The first empty entry, or one whose member has number 0, ends the list; the filters
            // below only skip a member.
            if (b <= 0 || b > decltype(Model.BeamTable)::Upper || Beam(b).Number == 0) break;
            const model::BeamEntry& e = Beam(b);
            if (!StoreySelected(e.Number, Model.BeamDivisor)) continue;
            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            if (BeyondSymmetry(x1, y1, x2, y2)) continue;
            if (Masonry(b) != masonryTable) continue;
            // Placed after the filters so that a skipped member cannot cause a page break, and
            // before the row so that the row lands on the new page.
            f.BreakTest(10);
            model::BeamRecord r;
            model::BeamRebarRecord k;
            rt::Get(model::BeamFileNo, b, r);
            rt::Get(model::BeamRebarFileNo, b, k);
            common::SetElementMaterial(e.MaterialNumber);
            f.Line(Converted(row(b, r, k)));
        }
        f.Close();
    };
    if (others > 0) {
        PlaceBeamPropertiesPicture(false);
        // One number per cell, matching the characters the row lambda puts between two bars: 6 for
        // letter and name, 10 for a blank and the joints, 7 for the length and a blank.
        const auto widths = {6, 5, 5, 5, 5, 5, 6, 10, 7, 6, 9, 9, 9, 4};
        ChapterFrame f;
        f.Title = PrintableText(common::LangText(" KİRİŞ VE PANEL BİLGİLERİ", " BEAM AND PANEL PROPERTIES"));
        f.HeadLines = {Converted(TopRule("", widths)),
                       PrintableText(common::LangText(
                           "¡Kiriş ¡ aks ¡ sol ¡ sağ ¡  D  ¡  B  ¡   G  ¡   I/J    ¡   L   ¡  Rh  ¡ Tabla   ¡   sol   ¡   sağ   ¡Mal ¡",
                           "¡ Beam ¡ axis¡ lft ¡ rgt ¡  D  ¡  B  ¡   G  ¡   I/J    ¡   L   ¡  Rh  ¡ T beam  ¡   left  ¡  right  ¡Mat.¡")),
                       PrintableText(common::LangText(
                           "¡ no   ¡     ¡ aks ¡ aks ¡  cm ¡  cm ¡ (t/m)¡  Nokta   ¡   m   ¡   m  ¡ b/d(cm) ¡Hg/Lg(cm)¡Hg/Lg(cm)¡zeme¡",
                           "¡ no   ¡     ¡ axis¡ axis¡  cm ¡  cm ¡ (t/m)¡  Joint   ¡   m   ¡   m  ¡ b/d(cm) ¡Hg/Lg(cm)¡Hg/Lg(cm)¡    ¡")),
                       Converted(SeparatorRule("", widths))};
        f.Bottom = Converted(BottomRule("", widths));
        walk(f, false, [](std::int32_t b, const model::BeamRecord& r, const model::BeamRebarRecord& k) {
            const MemberRow m = CommonColumns(b, r);
            using K = model::BeamRebarRecord;
            std::string flange;
            // The flange widths of both sides are added and the larger thickness is taken: widths
            // 40 and 35 with thicknesses 12 and 10 give "75/12". Members above BeamCount keep a
            // blank cell.
            if (b <= Model.BeamCount)
                flange = Plain(k.Get(K::FlangeB1) + k.Get(K::FlangeB2)) + "/" + Plain(std::max(k.Get(K::FlangeD1), k.Get(K::FlangeD2)));
            return m.Start + V + FieldNum(m.Length, 6, 2) + " " + V + FieldNum(BeamRise(b) / 1000.0, 5, 2) + " " + V + PadText(flange, 9) + V +
                   BeamEndText(BeamHaunchHeight(b), BeamStartHaunch(b)) + V + BeamEndText(BeamHaunchHeight(b), BeamEndHaunch(b)) + "¡ " +
                   m.MaterialLabel + " ¡";
        });
        if (masonry == 0) return;
        Engine.LineY += 10;
        // Keeps the wall sketch and the start of its table together: 45 for the sketch and 15 for
        // title and head leave about 40 of the 100 for rows.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(0);
    }
    PlaceBeamPropertiesPicture(true);
    // The wall sketch is 45 high and does not move LineY itself, unlike the beam sketch, so the
    // room is made here.
    Engine.LineY += 45;
    const auto widths = {6, 5, 5, 5, 5, 5, 6, 10, 7, 9, 6, 6, 9};
    ChapterFrame f;
    f.Title = PrintableText(common::LangText(" YIĞMA DUVAR BİLGİLERİ", " MASONARY WALL PROPERTIES"));
    f.HeadLines = {Converted(TopRule("", widths)),
                   PrintableText(common::LangText("¡Panel ¡ aks ¡ sol ¡ sağ ¡  D  ¡  B  ¡   G  ¡   I/J    ¡   L   ¡ Hatıl   ¡  Bc1 ¡  Bc2 ¡ Malzeme ¡",
                                                  "¡Panel ¡ axis¡ lft ¡ rgt ¡  D  ¡  B  ¡   G  ¡   I/J    ¡   L   ¡Tie beam ¡  Bc1 ¡  Bc2 ¡ Material¡")),
                   PrintableText(common::LangText("¡ no   ¡     ¡ aks ¡ aks ¡  cm ¡  cm ¡ (t/m)¡  Nokta   ¡   m   ¡ b/d(cm) ¡   cm ¡   cm ¡         ¡",
                                                  "¡ no   ¡     ¡ axis¡ axis¡  cm ¡  cm ¡ (t/m)¡  Joint   ¡   m   ¡ b/d(cm) ¡   cm ¡   cm ¡         ¡")),
                   Converted(SeparatorRule("", widths))};
    f.Bottom = Converted(BottomRule("", widths));
    walk(f, true, [](std::int32_t b, const model::BeamRecord& r, const model::BeamRebarRecord&) {
        const MemberRow m = CommonColumns(b, r);
        // The layers as every reader of the wall takes them: hundreds the
        // first face, units the second, exchanged by a negative code.
        int first = 0, second = 0;
        common::ShotcreteLayers(BeamCoatingCode(b), first, second);
        // The tie beam is shown with the wall's own width; width 20 and height 25 give " 20/25".
        const std::string tie = (Beam(b).Width >= 0 ? " " : "") + Plain(Beam(b).Width) + "/" + Plain(BeamHaunchHeight(b));
        return m.Start + V + FieldNum(m.Length, 6, 2) + " " + V + PadText(tie, 9) + V + FieldNum(first, 5, 0) + " " + V +
               FieldNum(second, 5, 0) + " " + "¡    " + m.MaterialLabel + "   ¡";
    });
}

}  // namespace dralip::slab_beam
