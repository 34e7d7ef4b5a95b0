/*
 * Prints the combined slab chapter: it walks the shared print order, reads two records per slab,
 * lets SlabBlock turn them into 15 text lines, and prints these with a sketch beside them. Shells
 * and precast panels get no block; they are counted or gathered on the way and handed to a closing
 * chapter. SlabBlock sets the shared material state and may change the records it is given, so the
 * chapter passes local copies and returns to material 0 at the end. The exchange of Y sides has to
 * happen before a slab's records are used.
 */
#include "dralip/chapters/combined/compact_slabs.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/compact_chapter_start.h"
#include "dralip/chapters/combined/slab_rebar_lines.h"
#include "dralip/chapters/combined/slab_sketch.h"
#include "dralip/chapters/combined/slab_statics_lines.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/rib_shear.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using namespace slab_beam;

namespace {

std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }
// Non-negative values get a leading blank in place of the sign, so 15 becomes " 15" and -15 stays
// "-15", both three characters wide.
std::string S(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }
std::string T(long v) { return std::to_string(v); }

void PrintConverted(const std::string& text, double size, int bold) {
    int offset = 0;
    double x = Engine.LineX;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, size, bold);
}

void Swap16(D& r, model::I16 a, model::I16 b) {
    const auto v = r.Get(a);
    r.Set(a, r.Get(b));
    r.Set(b, v);
}

}  // namespace

// Lines are added in a fixed sequence: nine for loads and statics, then six for design and bars.
// Each branch has to add the same number of lines, blank ones included, because the statics of a
// line-supported slab later overwrite the first nine by index.
ColumnBlock SlabBlock(std::int32_t s, F& result, D& r) {
    const model::ProjectModel& M = model::Model;
    const common::MaterialState& mat = common::Materials;
    ColumnBlock block;
    const int type = SlabDirection(s);
    const int bo = SlabRibWidth(s), bt = SlabRibSpacing(s);
    // A rib width or a rib spacing below 1 is enough to treat the slab as solid.
    const bool solid = bo < 1 || bt < 1;
    // The system code packs two numbers: 305 is catalogue 3, item 5. Codes below 100 give
    // catalogue 0, which means no catalogue system.
    const std::int32_t catalogue = static_cast<std::int32_t>(SlabSystemCode(s) / 100), item = SlabSystemCode(s) - 100 * catalogue;
    // The hundreds of the rib code are the rib kind and the rest is the topping: 512 gives kind 5
    // and a topping of 12 cm.
    const int ribCode = SlabRibTypeCode(s), ribKind = ribCode / 100;
    // Classes: the project's, the second pair for a rib code of 501 and up, the slab's own material.
    // The current classes become the project's slab classes; a rib code of
    // 501 and up works with the panel pair while the current classes stay.
    common::SetElementMaterial(0);
    // These go into the shared material state and remain there after the return, so a later reader
    // sees the classes of the last slab handled.
    common::Materials.CurrentConcreteClass = M.FloorConcreteClass;
    common::Materials.CurrentSteelClass = M.FloorSteelClass;
    std::int32_t concreteClass = 0, steelClass = 0;
    RibShearClasses(ribCode, concreteClass, steelClass);
    // The slab's own material comes last so that it overrides both the project classes and the
    // pair chosen by the rib code. The reference mat sees the values just set.
    if (SlabMaterial(s) != 0) {
        common::SetElementMaterial(SlabMaterial(s));
        concreteClass = mat.CurrentConcreteClass, steelClass = mat.CurrentSteelClass;
    }
    const int meshClass = Services.MeshSteelClass;
    const auto& steel = mat.SteelClassStrength;
    // Ratio of bar steel strength to mesh steel strength, passed on to the bar texts of a solid
    // slab: 4200 against 5000 gives 0.84. A class out of range or a mesh strength of zero gives 1,
    // which also keeps the division defined.
    const double meshRatio =
        meshClass > 0 && meshClass <= 10 && steel[meshClass] > 0 && steelClass >= 0 && steelClass <= 10 ? steel[steelClass] / steel[meshClass] : 1;
    std::string typeText, mark, topping, minimum;
    bool joist = false;
    if (solid) {
        if (type == 1) typeText = Lang("  X-HURDI  ", "  X-1wSLAB "), mark = "-X";
        else if (type == 2) typeText = Lang("  Y-HURDI  ", "  Y-1wSLAB "), mark = "-Y";
        else typeText = Lang("  PLAK     ", "  SLAB     ");
        // The stair text replaces the slab type but keeps the one-way mark set just above; a
        // two-way slab has an empty mark.
        if (SlabKindCode(s) == 1) typeText = Lang(" MERDIVEN", " LADDER  ") + mark;
        const int code = model::Options.DesignCodeIndex();
        // The minimum thickness is worked out only for design codes 0 and 1; under other codes its
        // place on the second line stays empty.
        if (code == 0 || code == 1) {
            minimum = "Dmin=" + common::FormatNum(slab_beam::MinimumSlabThickness(s, result), "###.0") + "cm  (TS500)";
        }
    } else {
        if (catalogue < 1) {
            static const char* const Kinds[9][2] = {{"", ""},
                                                    {"ASMOLEN", "RIBBED "},
                                                    {"GazBeton", "GasConc."},
                                                    {"KASET  ", "2wRIBBED"},
                                                    {"", ""},
                                                    {"HNP+(monolitik beton)", "LGP+(monolithic concrete)"},
                                                    {"HNP+(hafif beton)", "LGP+(lightweight concrete)"},
                                                    {"HNP+(stropor)", "LGP+(polystyrene block)"},
                                                    {"HNP+(tugla)", "LGP+(clay block)"}};
            if (ribKind >= 0 && ribKind <= 8) typeText = Lang(Kinds[ribKind][0], Kinds[ribKind][1]);
            joist = ribKind < 4;
        } else {
            // Only catalogues 1 to 20 are looked up. A higher number gets no title, but it is
            // still treated as a joist system below.
            if (catalogue <= 20) {
                const model::SlabSystemLibrary& lib = model::LoadUse.SlabSystemLibraries[catalogue];
                typeText = "  " + rt::RTrim(lib.Title) + " - " + (item >= 1 && item <= 20 ? rt::RTrim(lib.Items[item].Name) : std::string());
            }
            joist = true;
        }
        // The topping is printed as at least 5 cm: rib code 103 leaves 3 and prints 5, while 512
        // prints 12.
        topping = "Dt=" + T(std::max(ribCode - 100 * ribKind, 5)) + " cm ";
        typeText = (type == 0 ? "X,Y-" : type == 1 ? "  X-" : type == 2 ? "  Y-" : "") + typeText;
    }
    const std::uint8_t material = SlabMaterial(s);
    // The index is checked before the material row is read. A timber slab keeps its load and
    // moment lines, while its stress, area and bar lines are added blank so that the block keeps
    // its length.
    const bool timber = material <= 10 && M.MaterialTable[material].V5 == 5;
    if (timber) typeText = Lang(" AHSAP DOSEME ", " TIMBER FLOOR");
    const double kf = model::Options.PressureUnitFactor, km = common::NumberText.MomentUnitFactor, ks = model::Options.StressUnitFactor;
    const float g = SlabDeadLoad(s), q = SlabLiveLoad(s), alpha = result.Get(F::LoadShareX);
    block.Add("D=" + rt::Str(SlabThickness(s)) + Lang(" cm  kot: ", " cm  lev: ") + S(SlabLevel(s)) +
              Lang(" cm  DOSEME TIPI =", " cm  SLAB TYPE   =") + typeText);
    block.Add((solid ? minimum : "bo=" + S(bo) + " cm  bt=" + S(bt) + " cm " + topping) + "    E" + T(material + 1));
    block.Add(Lang("YUKLER : ", "LOADS  : ") + model::Options.PressureUnitText + "   g       q       gx      gy      qx      qy", true);
    std::string loads(13, ' ');
    // The Y share is the remainder after the X share, so the two add up to the total: g = 0.5 with
    // a share of 0.6 gives 0.3 in X and 0.2 in Y.
    for (const double v : {static_cast<double>(g), static_cast<double>(q), static_cast<double>(alpha * g), static_cast<double>(g - alpha * g),
                           static_cast<double>(alpha * q), static_cast<double>(q - alpha * q)})
        loads += FieldNum(v * kf, 8, 3);
    block.Add(loads);
    block.Add(Lang("KOMBINASYON :   SolMx   SagMx   SolMy   SagMy ", "COMBINATION :   LftMx   RgtMx   LftMy   RgtMy ") + model::Options.MomentUnitText, true);
    static const char* const Combinations[3] = {"1. (Q+Q+Q)  :", "2. (Q+G+Q)  :", "3. (G+Q+G)  :"};
    for (int j = 1; j <= 3; ++j)
        block.Add(Combinations[j - 1] + FieldNum(result.Get(F::LeftMomentX(j)) * km, 8, 2) + FieldNum(result.Get(F::RightMomentX(j)) * km, 8, 2) +
                  FieldNum(result.Get(F::LeftMomentY(j)) * km, 8, 2) + FieldNum(result.Get(F::RightMomentY(j)) * km, 8, 2));
    // Line 9: the rib shear of a joist slab, then the deflection. The shear
    // values start at 0 for every slab: nothing is kept from the slab before.
    std::string shear(43, ' ');
    if (!solid && joist) {
        double vd = 0, vc = 0, vw = 0, asw = 0;
        // The shear comes from an optional service. Without it the four values stay 0 and are
        // printed as zeros.
        if (Services.JoistRibShear) Services.JoistRibShear(s, vd, vc, vw, asw);
        const double k = model::Options.ForceUnitFactor / 1000.0;
        const auto f = [](double v) { return common::FormatNum(v, "###0.0#"); };
        // Padding and cutting to 43 characters makes the deflection start at the same character
        // position as on a slab without shear values.
        shear = rt::Left("Vd=" + f(vd * k) + "  Vc=" + f(vc * k) + "  Vw=" + f(vw * k) + "  Asw=" + f(asw) + "cm²/m" + std::string(43, ' '), 43);
    }
    double deflection = result.Get(F::Deflection), limit = result.Get(F::DeflectionLimit);
    bool estimated = true;
    // Stored values are used only when both are positive, and are scaled by 1000 to the printed
    // mm. Otherwise SlabDeflection fills both, and if it reports false the line shows a dash.
    if (deflection > 0 && limit > 0) {
        deflection *= 1000, limit *= 1000;
    } else {
        estimated = slab_beam::SlabDeflection(s, result, deflection, limit);
    }
    if (estimated)
        block.Add(shear + "f=" + common::FormatNum(deflection, "###0.0mm") + (deflection > limit ? ">" : "<") + "fmax=" +
                  common::FormatNum(limit, "###0.0mm"));
    else
        block.Add(shear + "f=-");
    // Lines 10 to 13.
    const double fck = common::ConcreteStrength(concreteClass);
    std::string warning;
    for (int c = 1; c <= 6; ++c)
        if (r.Get(D::SectionCheck(c)) >= fck) warning = Lang("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!");
    // Must follow the warning test above. Once the checks are set to the strength itself, the test
    // for greater or equal would warn for every slab under this code.
    if (model::Options.DesignCodeIndex() == 3)
        for (int c = 1; c <= 6; ++c) r.Set(D::SectionCheck(c), static_cast<float>(fck));
    // The rebar lines take the rib design's joist test; line 9 above keeps the type text's flag.
    SlabBarTexts t = bt != 0 ? RibbedSlabRebarLines(s, r, IsJoistSlab(s)) : OrdinarySlabTexts(r, meshRatio, CombinedSlabLabels);
    // Only the bar texts are dropped; the area factors in t are still needed for the area line.
    if (SlabKindCode(s) == 2 && catalogue == 3) t.X.clear(), t.Y.clear();
    // Area factors in the order left X, right X, span X, left Y, right Y, span Y.
    const double factor[6] = {t.AreaRatio[0], t.AreaRatio[2], t.AreaRatio[1], t.AreaRatio[3], t.AreaRatio[5], t.AreaRatio[4]};
    block.Add(Lang("               Sol Mx  Sag Mx   ac.Mx  Ust My  Alt My   ac.My", "               Lft Mx  Rgt Mx   sp.Mx  Top My  Bot My   sp.My"), true);
    // The moments, the areas and the factors above share one column order, which the heading line
    // also follows. A change to one of them has to be made in all.
    const model::R32 moments[6] = {D::MxLeft, D::MxRight, D::MxSpan, D::MyLeft, D::MyRight, D::MySpan};
    const model::R32 areas[6] = {D::AsxLeft, D::AsxRight, D::AsxSpan, D::AsyLeft, D::AsyRight, D::AsySpan};
    std::string l11 = "Moment " + model::Options.MomentUnitText + " ", l12, l13;
    for (int c = 0; c < 6; ++c) l11 += FieldNum(r.Get(moments[c]) * km, 8, 2);
    const bool ultimate = mat.DesignMethod != 0;
    l12 = std::string(model::Options.DesignCodeIndex() == 3 ? "fc'" : ultimate ? "fcd" : "Gb ") + " " + model::Options.StressUnitText + " ";
    for (int c = 1; c <= 6; ++c) l12 += FieldNum(r.Get(D::SectionCheck(c)) * ks, 8, 2);
    l12 += "    " + warning;
    l13 = std::string(ultimate ? "As" : "Fe") + "     (cm²) ";
    // Areas are printed after multiplication by the factor of the same section, so they can differ
    // from the values in the record.
    for (int c = 0; c < 6; ++c) l13 += FieldNum(r.Get(areas[c]) * factor[c], 8, 2);
    // A slab carried by further line members: the statics lines take lines 1 to 9.
    bool lineMemberEdge = false;
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t m = result.Get(F::EdgeSupportMember(k));
        // Supports numbered above the beam count and below 100000 are the further line members;
        // one such edge out of the four is enough.
        if (m > M.BeamCount && m < 100000) lineMemberEdge = true;
    }
    if (lineMemberEdge) {
        // At most nine lines are replaced, with the second and sixth in bold. If fewer come back,
        // the ordinary lines stay in the remaining places.
        const std::vector<std::string> statics = SlabStaticsLines(s, result);
        for (std::size_t i = 0; i < 9 && i < statics.size(); ++i) block.Lines[i] = {statics[i], i == 1 || i == 5};
    }
    block.Add(l11);
    block.Add(timber ? std::string() : l12);
    block.Add(timber ? std::string() : l13);
    block.Add(timber ? std::string() : Lang("DONATI: <x yönü> ", "REBAR : <x dir.> ") + t.X, true);
    block.Add(timber ? std::string() : Lang("        <y yönü> ", "        <y dir.> ") + t.Y, true);
    return block;
}

void PrintCombinedSlabs(double& start) {
    const model::ProjectModel& M = model::Model;
    BeginCompactChapter(OrderSlabs, CompactSlabsChapter, "DÖŞEME STATİK ve BETONARME HESAP SONUÇLARI", "SLAB ANALYSIS and DESIGN RESULTS");
    const auto numberOf = [](std::int32_t s) { return s >= 1 && s <= 15001 ? model::Model.FloorTable[s].Number : 0; };
    // Unlike the column chapter, a scan that runs out here falls back to position 1, so an unknown
    // number prints from the first slab.
    const std::int32_t first = CompactStartPosition(start, 15001, numberOf, 1);
    start = first;
    int domes = 0, cones = 0, vaults = 0;
    PrecastGrouping precast;
    const bool drawingCompatible = Choices.CombinedDrawingCompatibleRebar != 0;
    // The walls and openings of the sketches, gathered once.
    const SlabSketchIndex sketches = BuildSlabSketchIndex();
    for (std::int32_t p = first; p <= decltype(Engine.MemberOrderList)::Upper; ++p) {
        const std::int32_t s = Engine.MemberOrderList[p];
        if (numberOf(s) == 0) break;
        const int type = SlabDirection(s);
        // Types 3 and up are counted before the storey selection is tested, so the counts handed
        // to the closing chapter include slabs on storeys that are not selected.
        if (type >= 3) {
            (type == 3 ? domes : type == 4 ? cones : vaults) += 1;
            continue;
        }
        if (!StoreySelected(numberOf(s), M.SlabDivisor) || SlabBeyondSymmetry(s) || SlabKindCode(s) == 4) continue;
        F result;
        D design;
        rt::Get(model::SlabResultFileNo, s, result);
        rt::Get(model::SlabDesignFileNo, s, design);
        // The Y sides are exchanged in the local records only: 16-bit codes and spacings of the
        // added bars, and the Y support moments of the three combinations. It comes before both
        // uses of the records, the precast list and the block.
        if (drawingCompatible) {
            Swap16(design, D::YLeftAddCode, D::YRightAddCode);
            Swap16(design, D::YLeftAddSpacing, D::YRightAddSpacing);
            for (int j = 1; j <= 3; ++j) {
                const float v = result.Get(F::LeftMomentY(j));
                result.Set(F::LeftMomentY(j), result.Get(F::RightMomentY(j)));
                result.Set(F::RightMomentY(j), v);
            }
        }
        const std::int32_t catalogue = static_cast<std::int32_t>(SlabSystemCode(s) / 100);
        // Panels of a catalogue of kind 1 are gathered for the closing chapter and get no block
        // here.
        if (SlabKindCode(s) == 2 && catalogue >= 1 && catalogue <= 20 && model::LoadUse.SlabSystemLibraries[catalogue].Kind == 1) {
            precast.Add(s, catalogue, SlabSystemCode(s) - 100 * catalogue, result);
            continue;
        }
        const ColumnBlock block = SlabBlock(s, result, design);
        // The title takes 4, the 15 lines take 45, and the rule lies 4 further down, 53 in all, so
        // 55 is enough for one slab. A longer block needs a larger reserve.
        if (Engine.LineY > Engine.UsablePageHeight - 55) {
            PrintPageHeader(1);
            Engine.LineY -= 3;
        }
        Engine.LineY += 3;
        PrintConverted(common::ElementLetter("D") + (column_wall::MemberLabel(numberOf(s), M.SlabDivisor) + std::string(8, ' ')).substr(0, 7), 10, 1);
        Engine.LineY += 1;
        for (const BlockLine& l : block.Lines) {
            Engine.LineY += 3;
            PrintConverted(l.Text, 8, l.Bold ? 1 : 0);
        }
        DrawSlabSketch(s, sketches);
        Engine.LineY += 2;
        PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    }
    Engine.LineY += 3;
    PrintConverted(Lang(" Rh    : Plak kenar yay yüksekliği", " Rh    : Slab side arc height     "), 8, 0);
    // The last slab may have left its own material in the shared state, so material 0 is set again
    // before the closing chapters.
    common::SetElementMaterial(0);
    PrintShellAndPrecastChapters(domes, cones, vaults, precast);
}

}  // namespace dralip::combined
