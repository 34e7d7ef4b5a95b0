// The reinforcement lines of the slab sheet: the bars of each direction,
// welded-mesh names, rib web bars and the rib-width warning, the stirrups,
// the distribution steel of ribbed slabs and the strands of prestressed
// panels.

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/strand_grade.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/design/panel_report.h"
#include "virmon/design/slab_design.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_sheet_parts.h"

namespace virmon {

namespace {

using common::LangText;
using D = model::SlabDesignRecord;

const std::string Phi = "\xF8";  // ø of the code page

std::string MeshName(std::int32_t i) {
    const auto& lib = model::BarLibraries;
    // An index outside the library gives an empty name, so callers can pass a stored number
    // without checking it.
    if (i < 1 || i > std::min(lib.MeshCount, 1000)) return "";
    return rt::RTrim(lib.MeshLibrary[i].MeshName);
}

// A direction's text with its separator.
struct Line {
    // The separator is empty until the first piece is added and "+" from then on, so the text
    // never starts with a plus, whichever pieces are left out.
    std::string text, separator;
    // Writes diameter and spacing: 10 and 20 give "ø10/20(str)", with the mark in front of the
    // symbol.
    void Spacing(const std::string& mark, double first, double second, const std::string& label) {
        text += separator + mark + Phi + TrimStr(first) + "/" + TrimStr(second) + label;
        separator = "+";
    }
    // Takes the diameter first, as Spacing does, but prints the count first: 14 and 2 give
    // "2ø14(str)".
    void Count(double first, double second, const std::string& label) {
        text += separator + TrimStr(second) + Phi + TrimStr(first) + label;
        separator = "+";
    }
};

struct DirFields {
    // Each bar type has a pair of fields, a diameter or bar code and its S partner. LeftScale and
    // RightScale are places in PositionScale, where X takes 0 to 2 and Y takes 3 to 5.
    model::I16 Straight, StraightS, Mesh, Bent, BentS, Left, LeftS, Right, RightS, Top, TopS;
    int SpanScale, LeftScale, RightScale;
};
// Filled by position, so the order here and in YFields must follow the declaration in DirFields
// exactly.
const DirFields XFields{D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing,
                        D::XLeftAddCode, D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing, D::XMountDiameter,
                        D::XMountSpacing, 1, 0, 2};
const DirFields YFields{D::YStraightCode, D::YStraightSpacing, D::YMeshIndex, D::YBentDiameter, D::YBentSpacing,
                        D::YLeftAddCode, D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing, D::YMountDiameter,
                        D::YMountSpacing, 4, 3, 5};

std::string Label(int piece) {
    switch (piece) {
        case 0: return LangText("(duz)", "(str)");
        case 1: return LangText("(pil.)", "(bent)");
        case 2: return LangText("(sol ila.)", "(lft add) ");
        case 3: return LangText("(sag ila.)", "(rgt.add.)");
        case 4: return LangText("(montaj)", "(mon. bar)");
        default: return LangText("(Montaj)", "(Montage)");
    }
}

// Only a double bar gets a mark, so two bars of 10 at 15 read "2ø10/15".
std::string Mark(std::int32_t count) { return count == 2 ? "2" : ""; }

// A ribbed slab's direction, in the count form or the spacing form.
std::string RibbedLine(const D& d, const DirFields& f, bool spacing) {
    Line l;
    auto add = [&](model::I16 a, model::I16 b, int piece) {
        // A piece without a count or spacing is left out, whatever its diameter field holds.
        if (d.Get(b) < 1) return;
        if (spacing) l.Spacing("", d.Get(a), d.Get(b), Label(piece));
        else l.Count(d.Get(a), d.Get(b), Label(piece));
    };
    add(f.Straight, f.StraightS, 0);
    add(f.Bent, f.BentS, 1);
    add(f.Left, f.LeftS, 2);
    add(f.Right, f.RightS, 3);
    add(f.Top, f.TopS, 4);
    return l.text;
}

// An ordinary slab's direction; `mesh` is the mesh text of the straight bars.
std::string OrdinaryLine(const D& d, const DirFields& f, const std::string& mesh) {
    SlabSheetState& s = SlabSheet;
    Line l;
    if (d.Get(f.Straight) >= 1) {
        std::int32_t k = 1;
        // The stored code holds more than the diameter: decoding returns the diameter and puts the
        // number for Mark in k.
        const double dia = common::DecodeBarCode(d.Get(f.Straight), k);
        l.Spacing(Mark(k), dia, d.Get(f.StraightS), Label(0));
        l.text += mesh;
    }
    if (d.Get(f.Bent) >= 1) l.Spacing("", d.Get(f.Bent), d.Get(f.BentS), Label(1));
    auto extra = [&](model::I16 a, model::I16 b, int piece, int scale) {
        if (d.Get(a) < 1) return;
        std::int32_t k = 1;
        const double dia = common::DecodeBarCode(d.Get(a), k);
        l.Spacing(Mark(k), dia, d.Get(b), Label(piece));
        // Codes from 101 on may stand for a mesh. If one fits these bars, its name is added and
        // the scale of this support is set, so that AreaRows shows the area in mesh steel. If none
        // fits, the bars stay as plain text and the scale stays 1.
        if (d.Get(a) >= 101) {
            std::int32_t i = 0;
            common::FindMesh(k, dia, d.Get(b), 0, 0, 0, i);
            if (i >= 1) {
                l.text += "<" + MeshName(i) + ">";
                s.PositionScale[scale] = s.MeshScale;
            }
        }
    };
    extra(f.Left, f.LeftS, 2, f.LeftScale);
    extra(f.Right, f.RightS, 3, f.RightScale);
    if (d.Get(f.Top) >= 1 && d.Get(f.TopS) >= 1) l.Spacing("", d.Get(f.Top), d.Get(f.TopS), Label(5));
    return l.text;
}

bool Prestressed(const model::FloorEntry& e) {
    const std::int32_t c = SlabSheet.CatalogueNumber;
    // The range is tested before the library is indexed, as V30 may give a catalogue number of 0.
    return e.V25 == 2 && c >= 1 && c <= 20 && model::LoadUse.SlabSystemLibraries[c].Kind == 1;
}

}  // namespace

// Makes the X and Y texts without drawing them. It also changes shared state: PositionScale where
// a mesh is found, and the web bars in the working design record. It therefore has to run after
// the records are loaded and before AreaRows.
SlabBarLines BuildSlabBarLines(std::int32_t slab, const model::FloorEntry& e) {
    SlabSheetState& s = SlabSheet;
    D& d = SlabDesign.Work.Design;
    SlabBarLines out;
    out.Ribbed = IsRibbedSlab(slab) == 1;
    if (out.Ribbed) {
        out.X = RibbedLine(d, XFields, e.V5 == 2);
        out.Y = RibbedLine(d, YFields, e.V5 == 1);
        const SlabDesignOptions& o = SlabDesign.Options;
        if (e.V2 >= o.WebBarDepthLimit && o.WebBarSpacing > 0) {
            // A depth of 50 with a spacing of 20 gives 2.5, rounded up to 3 intervals. That leaves
            // 2 rows between them and, with a bar on each side, 4 bars.
            const std::int32_t n = common::RoundUp(e.V2 / o.WebBarSpacing);
            // Filled in just when both fields are 0, so bars already in the record are kept.
            if (d.Get(D::WebBarCount) + d.Get(D::WebBarDiameter) == 0) {
                d.Set(D::WebBarCount, std::int16_t((n - 1) * 2));
                d.Set(D::WebBarDiameter, std::int16_t(rt::CInt(o.WebBarDiameter)));
            }
            const double count = d.Get(D::WebBarCount), dia = d.Get(D::WebBarDiameter);
            if (count * dia >= 1) {
                const std::string piece = TrimStr(count) + Phi + TrimStr(dia) + LangText("(gov.)", "(web)");
                // Web bars belong to the direction of the ribs: X for V5 of 1, Y for 2, and both
                // for 0. The plus is left out when the line is still empty.
                if (e.V5 == 0 || e.V5 == 1) out.X += (out.X.empty() ? "" : "+") + piece;
                if (e.V5 == 0 || e.V5 == 2) out.Y += (out.Y.empty() ? "" : "+") + piece;
            }
        }
        if (e.V13 / 100 > 4) {
            auto lgp = [&](const DirFields& f, std::string& text) {
                if (d.Get(f.Straight) < 1) return;
                std::int32_t k = 1;
                const double dia = common::DecodeBarCode(d.Get(f.Straight), k);
                const std::string m = d.Get(f.Straight) >= 101 && d.Get(f.Mesh) >= 1 ? "<" + MeshName(d.Get(f.Mesh)) + ">" : "";
                // Replaces the whole line, including any other pieces RibbedLine had put there.
                // This is the direction across the ribs, so the web bars added above are not lost.
                // Without straight bars the earlier text stays.
                text = Mark(k) + Phi + TrimStr(dia) + "/" + TrimStr(d.Get(f.StraightS)) + Label(0) + m;
            };
            if (e.V5 == 2) lgp(XFields, out.X);
            if (e.V5 == 1) lgp(YFields, out.Y);
        }
    } else {
        std::string mesh;
        // A single mesh has to match the bars of both directions, so they are looked up together.
        // Its name goes on both lines, and the two span columns, 1 and 4, take the mesh scale.
        if (d.Get(D::XStraightCode) >= 101) {
            std::int32_t k = 1, ky = 1, i = 0;
            const double dx = common::DecodeBarCode(d.Get(D::XStraightCode), k);
            const double dy = common::DecodeBarCode(d.Get(D::YStraightCode), ky);
            common::FindMesh(k, dx, d.Get(D::XStraightSpacing), ky, dy, d.Get(D::YStraightSpacing), i);
            if (i >= 1) {
                mesh = "<" + MeshName(i) + ">";
                s.PositionScale[1] = s.PositionScale[4] = s.MeshScale;
            }
        }
        out.X = OrdinaryLine(d, XFields, mesh);
        out.Y = OrdinaryLine(d, YFields, mesh);
    }
    if (e.V7 >= 1 && e.V8 >= 1) {
        auto warn = [&](const DirFields& f, std::string& text) {
            // The S fields are added as bar counts, so 2 straight and 1 bent bar make a row of 3.
            // If that row needs 12.5 cm and V7 is 10, the line ends with "[Bw<12.5cm]".
            const double w = common::MinWidthForBarRow(d.Get(f.BentS) + d.Get(f.StraightS), d.Get(f.Straight), 2.5);
            if (e.V7 < w) text += "       [Bw<" + common::FormatNum(w, "##0.0") + "cm]";
        };
        warn(XFields, out.X);
        warn(YFields, out.Y);
    }
    return out;
}

void WriteSlabBarLines(std::int32_t, const model::FloorEntry& e, const SlabBarLines& lines) {
    const D& d = SlabDesign.Work.Design;
    SheetColour(14);
    // A prestressed panel shows its strands on row 26 in place of the two direction lines.
    if (Prestressed(e)) {
        const std::string g = model::StrandGrade(model::Model) == 1 ? "  Grade250" : "  Grade270";
        const std::int32_t q = d.Get(D::StrandSize);
        std::string t;
        // Sizes 1 to 6 are in the strand table. A size of 7 or more prints the message for an
        // insufficient section, and one below 1 leaves the text empty.
        if (q >= 1 && q <= 6) {
            // D and the size in sixteenths of an inch, as the panel choice list names it
            // (size 6, the 0.6-inch strand, is D10).
            const auto& st = model::BarLibraries.StrandTable[q];
            t = VbStr(d.Get(D::StrandCount)) + LangText(" adet  D", " adet  D") + TrimStr(st[3]) + "   (" + TrimStr(st[4]) +
                "/" + TrimStr(st[5]) + "')" + g;
        } else if (q >= 7) {
            t = LangText("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!");
        }
        TextOutFont(t, 12, 26, 0);
    } else {
        TextOutFont(lines.X, 12, 27, 0);
        TextOutFont(lines.Y, 12, 28, 0);
    }
    if (lines.Ribbed) {
        SheetColour(10);
        TextOutFont(LangText("Etriye  :", "Stirrup :"), 3, 29, 0);
        SheetColour(14);
        // Two-way slabs, with V5 of 0, use the X stirrups, as those with ribs in X do.
        const bool y = e.V5 >= 2;
        TextOutFont(Phi + TrimStr(d.Get(y ? D::StirrupDiameterY : D::StirrupDiameterX)) + "/" +
                        TrimStr(d.Get(y ? D::StirrupSpacingY : D::StirrupSpacingX)),
                    12, 29, 0);
    }
    if (e.V7 >= 1 && e.V8 >= 1 && d.Get(D::TopBarCode) >= 1) {
        SheetColour(10);
        TextOutFont(LangText("dagıtma:", "temp. : "), 3, 30, 0);
        SheetColour(14);
        const double a = d.Get(D::TopBarCode), b = d.Get(D::TopBarSpacing);
        std::string t;
        // Above 1000 the code joins the diameter in tenths of a millimetre and a two-digit mesh
        // index. For 8512, Int(85.12) / 10 gives 8.5, and 8512 - 8500 leaves mesh 12. CInt removes
        // the small remainder that a diameter such as 8.1 can leave in the product.
        if (a > 1000) {
            const double dia = rt::Int(a / 100) / 10;
            const std::int32_t i = rt::CInt(a - dia * 1000);
            t = Phi + TrimStr(dia) + "/" + TrimStr(b) + "  <" + MeshName(i) + ">  ";
        } else {
            t = Phi + TrimStr(a) + "/" + TrimStr(b);
        }
        const double factor = common::NumberText.MomentUnitFactor;
        // The unit follows the moment factor: 1 means tcm, any other value kNcm. A stored moment
        // of 52 with factor 1 reads "Md=5.2 tcm".
        t += "(ust dag.)  Md=" + common::FormatNum(d.Get(D::TopMoment) * factor / 10, "###0.0") +
             (factor == 1 ? " tcm" : " kNcm");
        TextOutFont(t, 12, 30, 0);
    }
}

}  // namespace virmon
