/*
 * Prints the reinforced concrete results of the slabs: two rows per slab with moments, steel areas
 * and bar texts, and a third with the rib shear for joist slabs. PrintSlabDesign walks
 * Engine.MemberOrderList, reads the result and design records of each slab and lets
 * OrdinarySlabTexts or JoistSlabTexts turn the bar fields into text. These texts come back with
 * area ratios that the moment and area cells need, so they are built before the cells. Domes,
 * cones and vaults are only counted, and precast catalogue slabs only grouped, during the walk;
 * their chapters follow once the table is closed.
 */
#include "dralip/chapters/slab_beam/slab_design.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "engineering/design/slab_ribs.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/rib_shear.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/bar_codes.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"

namespace dralip::slab_beam {

using model::Model;
using D = model::SlabDesignRecord;

namespace {

const std::string V(1, BoxVertical);
const std::string Phi = "ø";

// The conversion needs a variable for its offset; the value left in it is not used.
std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

// A number as plain text: no leading blank, a point for decimals.
std::string Num(double v) { return rt::Replace(rt::LTrim(rt::Str(v)), ",", "."); }

// The plus sign goes between items only, so an empty text takes its first item as it is.
void Add(std::string& text, const std::string& item) {
    if (!text.empty()) text += "+";
    text += item;
}

// "<name>" of a loaded mesh library entry; empty outside the library.
std::string MeshName(long index) {
    const model::BarLibraryState& lib = model::BarLibraries;
    // An index has to lie both within the loaded count and within the array, because the two
    // limits are independent.
    if (index < 1 || index > lib.MeshCount || index > decltype(lib.MeshLibrary)::Upper) return {};
    return "<" + rt::RTrim(lib.MeshLibrary[index].MeshName) + ">";
}

// Only a count of 2 is shown, ahead of the diameter sign; a single bar gets no number.
std::string Prefix(double count) { return count == 2 ? "2" : ""; }

}  // namespace

// Factor that turns an area of the slab's steel into mesh steel of equal force. With strengths of
// 420 for the slab and 500 for the mesh it is 0.84, so 10 cm² become 8.4 cm². A class outside 0 to
// 10, or a mesh class without strength, gives 1 and leaves the areas as they are.
double MeshSteelRatio(std::int32_t slabSteelClass, double meshSteelClass) {
    const auto& steel = common::Materials.SteelClassStrength;
    const double mesh = rt::Int(meshSteelClass);
    const double divisor = mesh >= 0 && mesh <= 10 ? steel[static_cast<int>(mesh)] : 0;
    if (!(divisor > 0) || slabSteelClass < 0 || slabSteelClass > 10) return 1;
    return steel[slabSteelClass] / divisor;
}

// Val reads the leading number of the setting. A text without one gives 0, which PrintSlabDesign
// takes as no base mesh.
double BaseSlabMesh() { return rt::Val(rt::GetSetting(model::SettingsApp, "ZOVKAL", "BaseSlabRebar", "24")); }

// Joins the bar groups of each direction with plus signs and notes where a mesh was recognised.
// AreaRatio runs left, span, right for X in 0 to 2 and for Y in 3 to 5, the order in which the
// cells of PrintSlabDesign use it.
SlabBarTexts OrdinarySlabTexts(const D& r, double meshRatio, const SolidSlabLabels& labels) {
    SlabBarTexts t;
    const std::string straight = PrintableText(common::LangText("(düz)", "(str)"));
    const std::string bent = PrintableText(common::LangText(labels.BentTr, labels.BentEn));
    const std::string left = PrintableText(common::LangText(labels.LeftTr, labels.LeftEn));
    const std::string right = PrintableText(common::LangText(labels.RightTr, labels.RightEn));
    // Kept outside the lambda because the X pass finds the mesh and the Y pass prints the same
    // name again.
    std::string straightMesh;
    // One direction: straight, bent, left and right additional, mounting.
    const auto direction = [&](bool x, std::string& text) {
        const int code = r.Get(x ? D::XStraightCode : D::YStraightCode), spacing = r.Get(x ? D::XStraightSpacing : D::YStraightSpacing);
        if (code > 0) {
            double n = 0;
            const double d = ParseBarCode(code, n);
            std::string item = Prefix(n) + Phi + Num(d) + "/" + Num(spacing) + straight;
            // A mesh is looked up once, from the bars of both directions together, so only the X
            // pass does it. Codes up to 100 are never looked up.
            if (x && code > 100) {
                double ny = 0;
                const double dy = ParseBarCode(r.Get(D::YStraightCode), ny);
                std::int32_t entry = 0;
                // A missing Y bar is passed with diameter 0, whatever ParseBarCode made of its
                // code.
                FindMeshEntry(n, d, spacing, ny, r.Get(D::YStraightCode) > 0 ? dy : 0, r.Get(D::YStraightSpacing), entry);
                if (entry > 0) {
                    straightMesh = MeshName(entry);
                    // One mesh covers both spans, so the X and the Y span area are scaled
                    // together.
                    t.AreaRatio[1] = t.AreaRatio[4] = meshRatio;
                }
            }
            Add(text, item + straightMesh);
        }
        const int bentD = r.Get(x ? D::XBentDiameter : D::YBentDiameter);
        if (bentD > 0) Add(text, Phi + Num(bentD) + "/" + Num(r.Get(x ? D::XBentSpacing : D::YBentSpacing)) + bent);
        // An additional bar group over a support. Its mesh is searched with zeros for the cross
        // direction, and its name and area ratio belong to this one support alone, unlike the span
        // mesh above.
        const auto extra = [&](model::I16 codeField, model::I16 spacingField, const std::string& label, int ratio) {
            const int c = r.Get(codeField);
            if (c <= 0) return;
            double n = 0;
            const double d = ParseBarCode(c, n);
            std::string item = Prefix(n) + Phi + Num(d) + "/" + Num(r.Get(spacingField)) + label;
            if (c > 100) {
                std::int32_t entry = 0;
                FindMeshEntry(n, d, r.Get(spacingField), 0, 0, 0, entry);
                if (entry > 0) {
                    item += MeshName(entry);
                    t.AreaRatio[ratio] = meshRatio;
                }
            }
            Add(text, item);
        };
        extra(x ? D::XLeftAddCode : D::YLeftAddCode, x ? D::XLeftAddSpacing : D::YLeftAddSpacing, left, x ? 0 : 3);
        extra(x ? D::XRightAddCode : D::YRightAddCode, x ? D::XRightAddSpacing : D::YRightAddSpacing, right, x ? 2 : 5);
        // Mounting bars need both a diameter and a spacing; either one at 0 drops the group.
        const int mountD = r.Get(x ? D::XMountDiameter : D::YMountDiameter), mountS = r.Get(x ? D::XMountSpacing : D::YMountSpacing);
        if (mountD > 0 && mountS > 0) Add(text, Phi + Num(mountD) + "/" + Num(mountS) + "(Mon.)");
    };
    // X has to come first, since the Y text takes the mesh name found there.
    direction(true, t.X);
    direction(false, t.Y);
    return t;
}

bool IsJoistSlab(std::int32_t s) {
    // The values are matched by position: kind, rib width, rib spacing, system code, rib type
    // code.
    return engineering::SlabHasRibs({SlabKindCode(s), SlabRibWidth(s), SlabRibSpacing(s), SlabSystemCode(s), SlabRibTypeCode(s)},
                                    engineering::PrintedSlabRibRules);
}

// The second field of a group is read as a bar count when perRib is set and as a spacing
// otherwise: 12 and 2 print as "2ø12(str)" per rib, while 12 and 20 print as "ø12/20(str)" spread
// over the slab.
std::string JoistBarGroupsText(const D& r, bool x, bool perRib) {
    struct Labels {
        const char *spacingTr, *spacingEn, *countTr, *countEn;
    };
    static const Labels labels[5] = {{"(duz)", "(str)", "(düz)", "(str)"},
                                     {"(pil.)", "(bent)", "(pil)", "(bend)"},
                                     {"(sol ila.)", "(lft add) ", "(sol ila)", "(lft add)"},
                                     {"(sag ila.)", "(rgt.add.)", "(sağ ila)", "(rgt add)"},
                                     {"(montaj)", "(mon. bar)", "(mon)", "(top)"}};
    // The rows must stay in the order of the labels, as both tables are read with the same index.
    const model::I16 fields[5][2] = {{x ? D::XStraightCode : D::YStraightCode, x ? D::XStraightSpacing : D::YStraightSpacing},
                                     {x ? D::XBentDiameter : D::YBentDiameter, x ? D::XBentSpacing : D::YBentSpacing},
                                     {x ? D::XLeftAddCode : D::YLeftAddCode, x ? D::XLeftAddSpacing : D::YLeftAddSpacing},
                                     {x ? D::XRightAddCode : D::YRightAddCode, x ? D::XRightAddSpacing : D::YRightAddSpacing},
                                     {x ? D::XMountDiameter : D::YMountDiameter, x ? D::XMountSpacing : D::YMountSpacing}};
    std::string text;
    for (int g = 0; g < 5; ++g) {
        const int d = r.Get(fields[g][0]), second = r.Get(fields[g][1]);
        // A group without count or spacing is left out, even when it has a diameter.
        if (second <= 0) continue;
        if (perRib)
            Add(text, Num(second) + Phi + Num(d) + PrintableText(common::LangText(labels[g].countTr, labels[g].countEn)));
        else
            Add(text, Phi + Num(d) + "/" + Num(second) + common::LangText(labels[g].spacingTr, labels[g].spacingEn));
    }
    return text;
}

// Builds the X and Y texts of a ribbed slab and, where ribs are present, the shear line below
// them. The record is not const because missing web bars are filled into it; PrintSlabDesign
// passes its own copy as read from file. AreaRatio is not touched here.
SlabBarTexts JoistSlabTexts(std::int32_t s, D& r, int decimals) {
    SlabBarTexts t;
    const int direction = SlabDirection(s);
    // Bars are counted per rib in the directions in which ribs run: both for direction 0, X alone
    // for 1, Y alone for 2.
    t.X = JoistBarGroupsText(r, true, direction == 0 || direction == 1);
    t.Y = JoistBarGroupsText(r, false, direction == 0 || direction == 2);
    bool joist = IsJoistSlab(s);
    const long ribType = static_cast<long>(rt::Int(SlabRibTypeCode(s) / 100.0));
    const long system = static_cast<long>(rt::Int(SlabSystemCode(s) / 100.0));
    // With rib types above 4 the direction across the ribs gets its text anew, from the straight
    // bars and the mesh index stored in the record instead of a library search. The text built
    // before is discarded, so its other bar groups do not appear there.
    if (ribType > 4) {
        const auto meshText = [&](int code, int spacing, int mesh) {
            double n = 0;
            const double d = ParseBarCode(code, n);
            std::string text = Prefix(n) + Phi + Num(d) + "/" + Num(spacing) + PrintableText(common::LangText("(düz)", "(str)"));
            if (code > 100 && mesh > 0) text += MeshName(mesh);
            return text;
        };
        if (direction == 2 && r.Get(D::XStraightCode) > 0) t.X = meshText(r.Get(D::XStraightCode), r.Get(D::XStraightSpacing), r.Get(D::XMeshIndex));
        if (direction == 1 && r.Get(D::YStraightCode) > 0) t.Y = meshText(r.Get(D::YStraightCode), r.Get(D::YStraightSpacing), r.Get(D::YMeshIndex));
    }
    // The top distribution bars are left out only for rib types from 4 on without a catalogue
    // system. In the other cases the slab also counts as a joist slab for the shear line, whatever
    // IsJoistSlab said.
    if (!(ribType >= 4 && system <= 0)) {
        joist = true;
        const int code = r.Get(D::TopBarCode);
        std::string text;
        // Above 1000 the code packs a diameter in tenths of a millimetre and a mesh number: 4507
        // gives 45 / 10 = 4.5 mm and 4507 - 4500 = mesh 7. CLng removes the rounding residue of
        // that subtraction. Up to 1000 the code is the diameter itself.
        if (code > 1000) {
            const double d = rt::Int(code / 100.0) / 10;
            const long mesh = static_cast<long>(rt::CLng(code - 1000 * d));
            text = Phi + Num(d) + "/" + Num(r.Get(D::TopBarSpacing)) + "  " + (MeshName(mesh).empty() ? "<>" : MeshName(mesh)) + "  ";
        } else {
            text = Phi + Num(code) + "/" + Num(r.Get(D::TopBarSpacing));
        }
        const double k = common::NumberText.MomentUnitFactor;
        text += "(ust dag.)  Md=" + common::FormatNum(r.Get(D::TopMoment) * k / 10, "###0.0") + (k == 1 ? " tcm" : " kNcm");
        // The text joins the shorter of the two cells to spare room; at equal length it goes to X.
        Add(rt::Len(t.Y) < rt::Len(t.X) ? t.Y : t.X, text);
    }
    if (SlabRibWidth(s) > 0 && SlabRibSpacing(s) > 0 && joist) {
        // The zeros are what gets printed when no rib shear routine is set.
        double vd = 0, vc = 0, vw = 0, asw = 0;
        if (Services.JoistRibShear) Services.JoistRibShear(s, vd, vc, vw, asw);
        const double f = model::Options.ForceUnitFactor;
        // The forces come in kg; dividing by 1000 gives tonnes, and the force factor then brings
        // them to the printed unit.
        const std::string left = "¡Vd¡Vc¡Vw¡" + FieldNum(f * vd / 1000, 8, decimals) + V + FieldNum(f * vc / 1000, 7, decimals) + V +
                                 FieldNum(f * vw / 1000, 8, decimals) + "¡       ¡    Asw=¡" + FieldNum(asw, 7, 2) + "¡cm²/m ";
        // Directions 0 and 1 show the stirrups of the X ribs, direction 2 those of the Y ribs.
        const bool alongY = direction > 1;
        std::string stirrups = Phi + Num(r.Get(alongY ? D::StirrupDiameterY : D::StirrupDiameterX)) + "/" +
                               Num(r.Get(alongY ? D::StirrupSpacingY : D::StirrupSpacingX)) + common::LangText("(Etr.)", "(Stir.)");
        if (SlabThickness(s) >= Services.WebBarHeightLimit && Services.WebBarSpacing > 0) {
            // One less than the number of spacings in the height, and the record receives twice
            // that: 75 cm at 30 cm gives 2.5, rounded up to 3, so n = 2 and 4 bars.
            const long n = RoundUpInt(SlabThickness(s) / Services.WebBarSpacing) - 1;
            // Defaults are set only when both count and diameter are 0, so web bars from the
            // design file are kept.
            if (r.Get(D::WebBarCount) + r.Get(D::WebBarDiameter) == 0) {
                r.Set(D::WebBarCount, static_cast<std::int16_t>(2 * n));
                r.Set(D::WebBarDiameter, static_cast<std::int16_t>(Services.WebBarDiameter));
            }
            if (r.Get(D::WebBarCount) * r.Get(D::WebBarDiameter) > 0)
                stirrups += " + " + Num(r.Get(D::WebBarCount)) + Phi + Num(r.Get(D::WebBarDiameter)) + common::LangText("(gov.)", "(web)");
        }
        // The stirrup text is padded so that the line is 107 characters long, the width of the
        // table: 98 for the eight columns and 9 bars.
        t.Third = left + " " + PadText(stirrups, 107 - rt::Len(left) - 2) + V;
    }
    return t;
}

// Determines both classes in order of precedence: the project's floor classes are made current,
// RibShearClasses fills the results for the rib type, and a material of the slab's own replaces
// both. The shared Materials state stays changed afterwards, which is why PrintSlabDesign resets
// it after the last slab.
void SlabMaterialClasses(std::int32_t s, std::int32_t& concreteClass, std::int32_t& steelClass) {
    common::SetElementMaterial(0);
    common::Materials.CurrentConcreteClass = Model.FloorConcreteClass;
    common::Materials.CurrentSteelClass = Model.FloorSteelClass;
    RibShearClasses(SlabRibTypeCode(s), concreteClass, steelClass);
    if (SlabMaterial(s) != 0) {
        common::SetElementMaterial(SlabMaterial(s));
        concreteClass = common::Materials.CurrentConcreteClass;
        steelClass = common::Materials.CurrentSteelClass;
    }
}

// The slab in its group: a new group when no key matches, none past the
// group table or the slab table.
void PrecastGrouping::Add(std::int32_t s, std::int32_t system, std::int32_t entry, const model::SlabResultRecord& r) {
    // SlabGroup is indexed by the slab itself, so index 0 and slabs past its end are refused
    // before anything is looked up.
    if (s < 1 || s >= static_cast<std::int32_t>(SlabGroup.size())) return;
    const int direction = SlabDirection(s);
    const float spanX = r.Get(model::SlabResultRecord::SpanX), spanY = r.Get(model::SlabResultRecord::SpanY);
    // The span follows the load direction; for a slab bearing in neither or both directions the
    // larger one counts.
    const float span = direction == 1 ? spanX : direction == 2 ? spanY : std::max(spanX, spanY);
    const float topping = static_cast<float>(SlabRibTypeCode(s) - 100 * static_cast<long>(rt::Int(SlabRibTypeCode(s) / 100.0)));
    // The order of the key is also the order of the first five values of a group. The floats are
    // compared exactly, so spans of 4.50 and 4.51 form two groups.
    const std::array<float, 5> key{static_cast<float>(entry), static_cast<float>(system), SlabLiveLoad(s), span, topping};
    for (std::size_t g = 0; g < Groups.size(); ++g) {
        if (std::equal(key.begin(), key.end(), Groups[g].begin())) {
            // Group numbers start at 1, one above the position in Groups.
            if (s < static_cast<std::int32_t>(SlabGroup.size())) SlabGroup[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(g + 1);
            return;
        }
    }
    if (static_cast<long>(Groups.size()) >= MaxGroups || s < 0 || s >= static_cast<std::int32_t>(SlabGroup.size())) return;
    // The sixth value is the slab that opened the group; it is not part of the key, so later
    // members do not change it.
    Groups.push_back({key[0], key[1], key[2], key[3], key[4], static_cast<float>(s)});
    SlabGroup[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(Groups.size());
}

// Slabs leave the walk in stages: shells after being counted, then those outside the selected
// storeys or beyond the symmetry axis, then kind code 4, and last the precast ones. What remains
// is printed from local copies of the records, which are adjusted in memory and not written back
// here.
void PrintSlabDesign() {
    const double baseMesh = BaseSlabMesh();
    BuildMemberOrder(OrderSlabs);
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(13);
    const int decimals = model::Options.PressureUnitFactor == 1 ? 2 : 1;
    int domes = 0, cones = 0, vaults = 0;
    PrecastGrouping precast;
    const std::string unit = model::Options.MomentUnitText;
    // The area symbol follows the design method alone, also under ACI 318.
    const std::string area = common::Materials.DesignMethod != 0 ? "As" : "Fe";
    const auto widths = {8, 8, 7, 8, 7, 8, 7, 45};
    ChapterFrame f;
    f.StepTitle = false;
    f.Title = common::LangText("  DÖŞEME BETONARME HESAP SONUÇLARI", "  SLAB DESIGN RESULTS");
    f.HeadLines = {Converted(TopRule("", widths)),
                   PrintableText(common::LangText("¡Döşeme  ¡  Msol  ¡   ", "¡Slab    ¡  Mlft  ¡   ")) + area +
                       PrintableText(common::LangText("  ¡  Maç   ¡   ", "  ¡  Mspan ¡   ")) + area +
                       PrintableText(common::LangText("  ¡  Msağ  ¡   ", "  ¡  Mrgt  ¡   ")) + area +
                       PrintableText(common::LangText("  ¡       Donatı                                ¡", "  ¡       Reinforcement                         ¡")),
                   Converted("¡  no    ¡ " + unit + "  ¡   cm² ¡ " + unit + "  ¡   cm² ¡ " + unit + "  ¡   cm² ¡                                             ¡"),
                   Converted(SeparatorRule("", widths))};
    f.Bottom = Converted(BottomRule("", widths));
    f.PrintHead();
    const double k = common::NumberText.MomentUnitFactor;
    const bool drawingCompatible = Choices.DrawingCompatibleRebar != 0;
    for (long i = 1; i <= 30000; ++i) {
        const std::int32_t s = Engine.MemberOrderList[i];
        // The first entry that is no valid slab ends the whole list.
        if (s <= 0 || s > decltype(Model.FloorTable)::Upper || Slab(s).Number == 0) break;
        const int direction = SlabDirection(s);
        // Shells are counted before the storey and symmetry tests, so the numbers handed to their
        // chapters include slabs those tests would drop.
        if (direction == 3) ++domes;
        else if (direction == 4) ++cones;
        else if (direction >= 5) ++vaults;
        if (direction >= 3) continue;
        const long storey = static_cast<long>(rt::Int(static_cast<double>(Slab(s).Number) / Model.SlabDivisor));
        if (!StoreySelected(Slab(s).Number, Model.SlabDivisor)) continue;
        if (SlabBeyondSymmetry(s)) continue;
        if (SlabKindCode(s) == 4) continue;
        model::SlabResultRecord result;
        D r;
        rt::Get(model::SlabResultFileNo, s, result);
        rt::Get(model::SlabDesignFileNo, s, r);
        const std::int32_t system = static_cast<std::int32_t>(rt::Int(SlabSystemCode(s) / 100.0));
        const std::int32_t entry = SlabSystemCode(s) - 100 * system;
        // A catalogue system outside the library is taken as no system.
        if (SlabKindCode(s) == 2 && system >= 1 && system <= 20 && model::LoadUse.SlabSystemLibraries[system].Kind == 1) {
            // Slabs of a catalogue system of kind 1 get no row here; they go into groups for the
            // panel report after the table.
            precast.Add(s, system, entry, result);
            continue;
        }
        f.BreakTest(15);
        // Classes of the slab and the mesh steel ratio.
        std::int32_t concreteClass = 0, steelClass = 0;
        SlabMaterialClasses(s, concreteClass, steelClass);
        const double meshRatio = MeshSteelRatio(steelClass, Services.MeshSteelClass);
        // Left and right change places in Y only. Codes, spacings, moments and areas are swapped
        // together, and before the texts and cells are built, so that bars, area ratios and
        // moments still belong to the same support.
        if (drawingCompatible) {
            const auto swap16 = [&](model::I16 a, model::I16 b) {
                const auto va = r.Get(a);
                r.Set(a, r.Get(b));
                r.Set(b, va);
            };
            const auto swap32 = [&](model::R32 a, model::R32 b) {
                const auto va = r.Get(a);
                r.Set(a, r.Get(b));
                r.Set(b, va);
            };
            swap16(D::YLeftAddCode, D::YRightAddCode);
            swap16(D::YLeftAddSpacing, D::YRightAddSpacing);
            swap32(D::MyLeft, D::MyRight);
            swap32(D::AsyLeft, D::AsyRight);
        }
        // A rib spacing alone decides which text is built. This has to precede the cells, which
        // multiply the areas by t.AreaRatio.
        SlabBarTexts t = SlabRibSpacing(s) != 0 ? JoistSlabTexts(s, r, decimals) : OrdinarySlabTexts(r, meshRatio);
        // For catalogue system 3 the bar texts are cleared, but a shear line already in t.Third is
        // still printed.
        if (SlabKindCode(s) == 2 && system == 3) t.X.clear(), t.Y.clear();
        // Three pairs of moment and area make up one row. The last argument is where the row
        // starts in AreaRatio, 0 for X and 3 for Y, so that each area meets the ratio of its own
        // section.
        const auto cells = [&](model::R32 m1, model::R32 m2, model::R32 m3, model::R32 a1, model::R32 a2, model::R32 a3, int first) {
            const model::R32 ms[3] = {m1, m2, m3}, as[3] = {a1, a2, a3};
            std::string row;
            for (int c = 0; c < 3; ++c)
                row += V + FieldNum(static_cast<float>(r.Get(ms[c]) * k), 8, decimals) + V +
                       FieldNum(static_cast<float>(r.Get(as[c]) * t.AreaRatio[first + c]), 7, 2);
            return row + V;
        };
        const std::string label = (common::ElementName(Slab(s).Number, Model.SlabDivisor) + std::string(6, ' ')).substr(0, 5);
        const std::string xRow = V + common::ElementLetter("D") + label + " X" +
                                 cells(D::MxLeft, D::MxSpan, D::MxRight, D::AsxLeft, D::AsxSpan, D::AsxRight, 0);
        const std::string yRow = rt::Left("¡d=" + common::StrDot(SlabThickness(s)) + "cm    ", 8) + "Y" +
                                 cells(D::MyLeft, D::MySpan, D::MyRight, D::AsyLeft, D::AsySpan, D::AsyRight, 3);
        const std::uint8_t material = SlabMaterial(s);
        if (material <= 10 && Model.MaterialTable[material].V5 == 5) {
            t.X = common::LangText(" AHSAP DOSEME ", " TIMBER FLOOR");
            t.Y.clear();
        }
        std::string warning;
        const double strength = common::ConcreteStrength(concreteClass);
        // One of the six checks reaching the concrete strength is enough: the warning takes the
        // place of the bar texts in both rows, while moments and areas stay visible.
        for (int c = 1; c <= 6; ++c)
            if (r.Get(D::SectionCheck(c)) >= strength) {
                warning = PrintableText(common::LangText("!! KESIT YETERSIZ !!", "!! INCREASE SIZE  !!"));
                t.X.clear();
                t.Y.clear();
                break;
            }
        const std::string marker = common::LangText(" ila", " add");
        // A text too long for its cell loses its first two markers.
        const auto shorten = [&](std::string& text, long extra) {
            // The limit of 44 includes the warning that follows the X text. Two markers go at once
            // even if one would do: 46 characters with two markers of 4 become 38. What is still
            // too long is cut by rt::Left when the row is put together.
            if (rt::Len(text) + extra <= 44) return;
            for (int n = 0; n < 2; ++n) {
                const std::size_t at = text.find(marker);
                if (at == std::string::npos) break;
                text.erase(at, marker.size());
            }
        };
        shorten(t.X, rt::Len(warning));
        shorten(t.Y, 0);
        // Storey 0 shows its own wording instead of the X bars; a warning is still appended to it.
        if (storey == 0) t.X = common::LangText("Su basman plağı", "Base floor slab");
        // One blank and 44 characters fill the last column of 45.
        f.Line(Converted(xRow + " " + rt::Left(t.X + warning + std::string(44, ' '), 44) + V));
        // The mesh of the base slabs, when the setting names a loaded one.
        if (baseMesh > 0 && storey == 0) {
            const std::string name = MeshName(static_cast<long>(baseMesh));
            // The angle brackets of MeshName are taken off and at most 8 characters kept, so
            // "<ABC>" prints as "ABC". An unloaded mesh leaves the Y text as it was.
            if (!name.empty()) t.Y = rt::Left(name.substr(1, name.size() - 2), 8);
        }
        f.Line(Converted(yRow + " " + rt::Left(t.Y + std::string(44, ' '), 44) + V));
        if (!t.Third.empty()) f.Line(Converted(t.Third));
        // A rule is drawn only if a further slab stands next in the list and, on pages, at least
        // 17 units remain above the lower limit. The last position has no successor, so it is
        // taken as 0 instead of reading on.
        const std::int32_t next = i < 30000 ? Engine.MemberOrderList[i + 1] : 0;
        if (next >= 1 && next <= decltype(Model.FloorTable)::Upper && Slab(next).Number >= 1 &&
            (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 17))
            f.Line(Converted(SeparatorRule("", widths)));
    }
    f.Close();
    // Undoes the element material that SlabMaterialClasses left set for the last slab, before
    // other chapters print.
    common::SetElementMaterial(0);
    PrintShellAndPrecastChapters(domes, cones, vaults, precast);
}

// A shell chapter needs both a count above 0 and a registered routine; without the routine its
// slabs go unprinted. The panel report is called directly and depends on the groups alone,
// receiving them together with the group number of each slab.
void PrintShellAndPrecastChapters(int domes, int cones, int vaults, const PrecastGrouping& precast) {
    if (domes > 0 && Services.PrintDomeDesign) Services.PrintDomeDesign(domes);
    if (cones > 0 && Services.PrintConicalShellDesign) Services.PrintConicalShellDesign(cones);
    if (vaults > 0 && Services.PrintCylindricalShellDesign) Services.PrintCylindricalShellDesign(vaults);
    if (!precast.Groups.empty()) PrecastPanelReport(static_cast<int>(precast.Groups.size()), precast.Groups, precast.SlabGroup);
}

}  // namespace dralip::slab_beam
