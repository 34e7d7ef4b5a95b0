/*
 * Builds the X and Y reinforcement texts of a ribbed slab in stages. The bar groups of both
 * directions come first, and a panel deck then replaces one of them with its straight bars. For a
 * joist slab the stirrups and the top distribution bars follow, each appended to whichever line is
 * shorter at that moment, so the order of the stages affects the layout. Default web bars are
 * written into the caller's record on the way.
 */
#include "dralip/chapters/combined/slab_rebar_lines.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/plan/bar_codes.h"
#include "model/libraries/libraries.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

using D = model::SlabDesignRecord;
using namespace slab_beam;

namespace {

const std::string Phi = "ø";

// Drops the leading blank and turns a decimal comma into a point.
std::string Num(double v) { return rt::Replace(rt::LTrim(rt::Str(v)), ",", "."); }

void Add(std::string& text, const std::string& item) {
    if (!text.empty()) text += "+";
    text += item;
}

// An index outside the filled part or the capacity of the library gives an empty text, which
// callers test for.
std::string MeshName(long index) {
    const model::BarLibraryState& lib = model::BarLibraries;
    if (index < 1 || index > lib.MeshCount || index > decltype(lib.MeshLibrary)::Upper) return {};
    return "<" + rt::RTrim(lib.MeshLibrary[index].MeshName) + ">";
}

std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

}  // namespace

SlabBarTexts RibbedSlabRebarLines(std::int32_t s, D& r, bool joist) {
    SlabBarTexts t;
    const int direction = SlabDirection(s);
    // Direction 0 sets the flag for both lines, 1 for X alone and 2 for Y alone.
    t.X = JoistBarGroupsText(r, true, direction == 0 || direction == 1);
    t.Y = JoistBarGroupsText(r, false, direction == 0 || direction == 2);

    // Web bars of a deep joist slab; the defaults go into the record buffer.
    std::string web;
    const double depth = SlabThickness(s);
    if (joist && depth >= Services.WebBarHeightLimit && Services.WebBarSpacing > 0) {
        // The defaults apply only if count and diameter are both 0; a record with either one
        // filled is left as it is.
        if (r.Get(D::WebBarCount) + r.Get(D::WebBarDiameter) == 0) {
            // One less than the number of spacings in the depth, doubled: depth 60 and spacing 20
            // give 3 - 1 = 2, so 4 bars.
            r.Set(D::WebBarCount, static_cast<std::int16_t>(2 * (common::RoundUp(depth / Services.WebBarSpacing) - 1)));
            r.Set(D::WebBarDiameter, static_cast<std::int16_t>(Services.WebBarDiameter));
        }
        // The product is 0 when either value is missing, so incomplete web bars print nothing.
        if (r.Get(D::WebBarCount) * r.Get(D::WebBarDiameter) >= 1)
            web = Num(r.Get(D::WebBarCount)) + Phi + Num(r.Get(D::WebBarDiameter)) + Lang("(gov.)", "(web)");
    }
    // Panel decks: the straight bars of the span direction from their code,
    // with the mesh the record names.
    const int ribKind = SlabRibTypeCode(s) / 100;
    // The hundreds of the type code give the rib kind: 500 and above are the panel decks.
    if (ribKind > 4) {
        const auto deck = [&](int code, int spacing, int mesh) {
            double n = 0;
            const double d = ParseBarCode(code, n);
            std::string text = (n == 2 ? "2" : "") + Phi + Num(d) + "/" + Num(spacing) + Lang("(düz)", "(str)");
            if (code >= 101 && mesh >= 1) text += MeshName(mesh);
            return text;
        };
        // The deck text replaces the bar groups of that line instead of being added to them.
        if (direction == 2 && r.Get(D::XStraightCode) >= 1) t.X = deck(r.Get(D::XStraightCode), r.Get(D::XStraightSpacing), r.Get(D::XMeshIndex));
        if (direction == 1 && r.Get(D::YStraightCode) >= 1) t.Y = deck(r.Get(D::YStraightCode), r.Get(D::YStraightSpacing), r.Get(D::YMeshIndex));
    }
    // The lengths are compared at each call, and a tie goes to X.
    const auto place = [&](const std::string& item) { Add(rt::Len(t.Y) < rt::Len(t.X) ? t.Y : t.X, item); };
    if (SlabRibWidth(s) >= 1 && SlabRibSpacing(s) >= 1 && joist) {
        const bool alongY = direction >= 2;
        std::string stirrups = Phi + Num(r.Get(alongY ? D::StirrupDiameterY : D::StirrupDiameterX)) + "/" +
                               Num(r.Get(alongY ? D::StirrupSpacingY : D::StirrupSpacingX)) + Lang("(Etr.)", "(Stir.)");
        // Web bars travel with the stirrups as one item, so they stay on the same line.
        if (!web.empty()) stirrups += "+" + web;
        place(stirrups);
    }
    if (joist) {
        const int code = r.Get(D::TopBarCode), spacing = r.Get(D::TopBarSpacing);
        std::string text;
        // Above 1000 the code packs two values: the last two digits are the mesh index and the
        // rest is the diameter in tenths. 8512 gives diameter 8.5 and mesh 12. An unknown mesh
        // prints as "<>". Codes up to 1000 are the diameter itself.
        if (code > 1000) {
            const long hundreds = code / 100;
            text = Phi + Num(hundreds / 10.0) + "/" + Num(spacing) + "  " + (MeshName(code - 100 * hundreds).empty() ? "<>" : MeshName(code - 100 * hundreds)) +
                   "  ";
        } else {
            text = Phi + Num(code) + "/" + Num(spacing);
        }
        const double k = common::NumberText.MomentUnitFactor;
        // A factor of exactly 1 selects the tonne unit; a stored moment of 50 then prints as 5.0
        // tcm.
        text += "(ust dag.)  Md=" + common::FormatNum(r.Get(D::TopMoment) * k / 10, "###0.0") + (k == 1 ? " tcm" : " kNcm");
        place(text);
    }
    return t;
}

}  // namespace dralip::combined
