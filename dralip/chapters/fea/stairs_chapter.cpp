/*
 * Prints the stair analysis chapter: for each stair group that passes the storey tests it writes a
 * title, places four pictures in two rows and sets the reinforcement table below them. The group
 * label and the storey come from the plate's mesh records and the axis tables, and a group without
 * a label is passed over. The pictures go through StairPictures: the view is set up once per
 * group, then the view kind is set, the list built and the picture cut out into SCRimg, in that
 * order. Engine.LineY is the shared print position that the code moves down the page.
 */
#include "dralip/chapters/fea/stairs_chapter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/fea/fea_table_layout.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/fea/stair_pictures.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/picture_page_printer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/plan/bar_codes.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::fea {

namespace {

using SD = model::SlabDesignRecord;

// The clamp bounds the loops that index FloorTable from 1; a negative FloorCount gives 0 and so no
// passes.
std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

// Moves down 3 before printing, so LineY ends on the line just printed and not below it. Whatever
// follows a table has to add its own distance.
void Line(std::string_view text, double size = 8, int bold = 0, double x = 10) {
    Engine.LineY += 3;
    PrintLine(text, x, Engine.LineY, size, bold);
}

// Builds a horizontal rule whose runs match the table's columns: 7 for the slab label, six of 12
// for "moment/area" (6 + 1 + 5) and 23 for the rebar text. A changed field width in the rows needs
// the same change here.
std::string Frame(std::string_view l, std::string_view m, std::string_view r) {
    std::string s = std::string(l) + std::string(7, '\xC4');
    for (int k = 0; k < 6; ++k) s += std::string(m) + std::string(12, '\xC4');
    return s + std::string(m) + std::string(23, '\xC4') + std::string(r);
}

// A number in its shortest decimal form.
std::string Short(double v) { return rt::LTrim(rt::Str(v)); }

const char Diameter = static_cast<char>(248);

// One item of straight or extra bars: "2" for two bars, the diameter sign,
// the diameter, "/", the spacing and the position's text.
std::string CodeItem(std::int16_t code, std::int16_t spacing, std::string_view what) {
    // ParseBarCode returns the diameter and sets count through its second argument. A count of 2
    // with diameter 12, spacing 15 and "(lft)" gives a leading "2", the sign and "12/15(lft)";
    // other counts are not printed.
    double count = 0;
    const double d = ParseBarCode(code, count);
    return std::string(count == 2 ? "2" : "") + Diameter + Short(d) + "/" + Short(spacing) + std::string(what);
}

// An entry outside 1 to 1000 yields empty text, so an index still at its starting 0 adds nothing
// to the item.
std::string MeshMark(std::int32_t entry) {
    if (entry < 1 || entry > 1000) return {};
    return "<" + rt::RTrim(model::BarLibraries.MeshLibrary[entry].MeshName) + ">";
}

// The rebar text of one direction (0 X, 1 Y); the X straight bars' mesh mark
// follows the straight item of both.
std::string RebarText(const SD& r, int dir, std::string& mesh) {
    // Items are gathered first and joined with "+" at the end, so a missing kind of bar leaves no
    // stray separator. With no bars at all the text is empty.
    std::vector<std::string> items;
    const std::int16_t straight = r.Get(dir == 0 ? SD::XStraightCode : SD::YStraightCode);
    const std::int16_t straightSpacing = r.Get(dir == 0 ? SD::XStraightSpacing : SD::YStraightSpacing);
    if (straight > 0) {
        std::string item = CodeItem(straight, straightSpacing, common::LangText("(düz)", "(str)"));
        if (dir == 0) {
            // The mark is reset only here, in the X pass. The Y pass appends what it finds in the
            // same string, so X has to be run first for each slab with a string that starts empty.
            mesh.clear();
            // Straight codes above 100 are looked up in the mesh library, with both directions'
            // diameters, counts and spacings as the key.
            if (straight > 100) {
                double c1 = 0, c2 = 0;
                const double d1 = ParseBarCode(straight, c1), d2 = ParseBarCode(r.Get(SD::YStraightCode), c2);
                std::int32_t e = 0;
                FindMeshEntry(c1, d1, straightSpacing, c2, d2, r.Get(SD::YStraightSpacing), e);
                mesh = MeshMark(e);
            }
        }
        items.push_back(item + mesh);
    }
    // Bent bars are stored as a plain diameter, not a bar code, so this item skips ParseBarCode;
    // the mounting bars below do the same.
    const std::int16_t bent = r.Get(dir == 0 ? SD::XBentDiameter : SD::YBentDiameter);
    if (bent > 0)
        items.push_back(Diameter + Short(bent) + "/" + Short(r.Get(dir == 0 ? SD::XBentSpacing : SD::YBentSpacing)) +
                        common::LangText("(pil)", "(bend)"));
    // Formats an additional bar item. Unlike the straight bars, its mesh lookup passes zeros for
    // the second direction, and the mark goes on this item alone.
    const auto extra = [&](std::int16_t code, std::int16_t spacing, std::string_view what) {
        if (code <= 0) return;
        std::string item = CodeItem(code, spacing, what);
        if (code > 100) {
            double c = 0;
            const double d = ParseBarCode(code, c);
            std::int32_t e = 0;
            FindMeshEntry(c, d, spacing, 0, 0, 0, e);
            item += MeshMark(e);
        }
        items.push_back(item);
    };
    extra(r.Get(dir == 0 ? SD::XLeftAddCode : SD::YLeftAddCode), r.Get(dir == 0 ? SD::XLeftAddSpacing : SD::YLeftAddSpacing),
          common::LangText("(sol)", "(lft)"));
    extra(r.Get(dir == 0 ? SD::XRightAddCode : SD::YRightAddCode), r.Get(dir == 0 ? SD::XRightAddSpacing : SD::YRightAddSpacing),
          common::LangText("(sağ)", "(rgt)"));
    const std::int16_t mon = r.Get(dir == 0 ? SD::XMountDiameter : SD::YMountDiameter);
    const std::int16_t monSpacing = r.Get(dir == 0 ? SD::XMountSpacing : SD::YMountSpacing);
    // Mounting bars need both a diameter and a spacing above zero; the other items test only their
    // code or diameter.
    if (mon > 0 && monSpacing > 0) items.push_back(Diameter + Short(mon) + "/" + Short(monSpacing) + "(Mon.)");
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? "+" : "") + items[i];
    return text;
}

}  // namespace

// Finds the group's label, its slab count and, if the caller passes storey as 0, its storey. The
// label names the outermost labelled axes at the slab corners; without them it falls back to one
// representative slab, and it is empty when neither exists.
void StairGroupLabel(std::int32_t& storey, std::int32_t group, std::string& text, std::int32_t& slabCount) {
    const model::StairMeshTables& p = Stairs.Plate;
    // Axis 0 means no corner found yet. The starting values lie beyond real coordinates, so the
    // first labelled corner fills all four extremes.
    struct Extreme {
        long Value;
        std::int32_t Axis = 0;
    } minX{LONG_MAX}, maxX{LONG_MIN}, minY{LONG_MAX}, maxY{LONG_MIN};
    // The representative is the slab with the smallest absolute sum of V6 and V16. The strict
    // comparison keeps the first one on a tie, and sums of 1000 or more are never taken.
    std::int32_t representative = 0;
    long least = 1000;
    const auto& m = model::Model;
    for (std::int32_t e = 1; e <= p.StairMeshCount && static_cast<std::size_t>(e) < p.MeshMer.size(); ++e) {
        const model::StairMeshRecord& r = p.MeshMer[static_cast<std::size_t>(e)];
        const std::int16_t s = r.Get(model::StairMeshRecord::SlabIndex);
        if (r.Get(model::StairMeshRecord::StairGroup) != group || s < 1 || s > SlabCount()) continue;
        const model::FloorEntry& f = m.FloorTable[s];
        // The two lists pair up into the four corners: V9 and V10 are X axes, V11 and V12 are Y
        // axes.
        const std::int32_t xs[4] = {f.V9, f.V10, f.V10, f.V9}, ys[4] = {f.V11, f.V11, f.V12, f.V12};
        for (int k = 0; k < 4; ++k) {
            const std::int32_t a = xs[k], b = ys[k];
            // The range tests come before the table reads because the axis number less 1000 or
            // 2000 is the index: 1003 reads X entry 3, 2002 reads Y entry 2. A corner counts only
            // if both its axes carry a label.
            const bool labelled = a >= 1001 && a <= 1999 && !rt::RTrim(common::Axes.XAxisTable[a - 1000].AxisLabel).empty() && b >= 2001 && b <= 3000 &&
                                  !rt::RTrim(common::Axes.YAxisTable[b - 2000].AxisLabel).empty();
            if (!labelled) continue;
            const double x = common::AxisCrossX(a, b), y = common::AxisCrossY(a, b);
            if (x < static_cast<double>(minX.Value)) minX = {rt::CLng(x), a};
            if (x > static_cast<double>(maxX.Value)) maxX = {rt::CLng(x), a};
            if (y < static_cast<double>(minY.Value)) minY = {rt::CLng(y), b};
            if (y > static_cast<double>(maxY.Value)) maxY = {rt::CLng(y), b};
        }
        const long levels = std::labs(static_cast<long>(f.V6) + f.V16);
        if (levels < least) least = levels, representative = s;
    }
    // Counted in a separate pass over the slabs, since the loop above meets a slab once for every
    // mesh record that refers to it.
    slabCount = 0;
    for (std::int32_t s = 1; s <= SlabCount(); ++s) slabCount += Stairs.GroupOf(s) == group ? 1 : 0;
    // The storey is the whole part of slab number over divisor: number 203 with divisor 100 gives
    // storey 2. A storey passed in as nonzero is kept.
    if (storey == 0 && representative > 0 && m.SlabDivisor > 0)
        storey = static_cast<std::int32_t>(std::floor(static_cast<double>(m.FloorTable[representative].Number) / m.SlabDivisor));
    if (minX.Axis && maxX.Axis && minY.Axis && maxY.Axis) {
        // Each end is written Y label first, then X label. Lowest axes A and 1 with highest C and
        // 4 give " (A1-C4)". The two labels of an end may come from different corners, so the text
        // describes the bounding rectangle.
        text = " (" + rt::RTrim(common::Axes.YAxisTable[minY.Axis - 2000].AxisLabel) + rt::RTrim(common::Axes.XAxisTable[minX.Axis - 1000].AxisLabel) + "-" +
               rt::RTrim(common::Axes.YAxisTable[maxY.Axis - 2000].AxisLabel) + rt::RTrim(common::Axes.XAxisTable[maxX.Axis - 1000].AxisLabel) + ")";
    } else if (representative > 0) {
        text = " (" + common::ElementLetter("D") + column_wall::MemberLabel(m.FloorTable[representative].Number, m.SlabDivisor) + ")";
    } else {
        text.clear();
    }
}

// Prints one row per slab of the group, between frame rules, starting at the current LineY.
void PrintStairSlabDesign(std::int32_t, std::int32_t group) {
    double x = 10;
    PrintLine(common::LangText("  MERDİVEN PLAK BETONARME HESAP SONUÇLARI", "  STAIRS SLAP DESIGN RESULTS"), x, Engine.LineY, 8, 0);
    Line(Frame("Ú", "Â", "¿"));
    Line(common::LangText("¡ Plak  ¡  Msol / As ¡ Mx Aç. / As¡  Msağ / As ¡  Müst / As ¡ My Aç. / As¡  Malt / As ¡         Donatı        ¡",
                          "¡ Slab  ¡  Mlft / As ¡ Mx Span/ As¡  Mrgt / As ¡  Mtop / As ¡ My Span/ As¡  Mbot / As ¡         Rebar         ¡"));
    const bool tm = model::Options.MomentUnitSwitch() == 0;
    const std::string unit = std::string(tm ? "  tm" : " kNm") + "  / cm²";
    std::string units = "¡  no   ¡ ";
    for (int k = 0; k < 6; ++k) units += (k > 0 ? "¡ " : "") + unit;
    Line(units + "¡                       ¡");
    Line(Frame("Ã", "Å", "´"));
    // The factor comes from NumberText while the heading and decimals follow the moment unit
    // option, so the two settings must agree for the figures to fit their unit.
    const double factor = common::NumberText.MomentUnitFactor;
    const int decimals = tm ? 2 : 1;
    const auto& m = model::Model;
    const bool open = rt::Files.IsOpen(model::SlabDesignFileNo);
    for (std::int32_t i = 1; i <= SlabCount(); ++i) {
        if (Stairs.GroupOf(i) != group) continue;
        SD r;
        // Records are 250 bytes and numbered by slab, so a file of 1000 bytes serves slabs 1 to 4.
        // For a later slab, or with the file closed, r stays as constructed and the row is still
        // printed.
        if (open && i <= rt::LOF(model::SlabDesignFileNo) / 250) rt::Get(model::SlabDesignFileNo, i, r);
        std::string row = "¡" + common::ElementLetter("D") + rt::Left(column_wall::MemberLabel(m.FloorTable[i].Number, m.SlabDivisor) + "      ", 6);
        const rt::Field<float> moments[6] = {SD::MxLeft, SD::MxSpan, SD::MxRight, SD::MyLeft, SD::MySpan, SD::MyRight};
        const rt::Field<float> areas[6] = {SD::AsxLeft, SD::AsxSpan, SD::AsxRight, SD::AsyLeft, SD::AsySpan, SD::AsyRight};
        for (int k = 0; k < 6; ++k) row += "¡" + FieldNum(r.Get(moments[k]) * factor, 6, decimals) + "/" + FieldNum(r.Get(areas[k]), 5, 2);
        std::string mesh;
        // The X text is built first because it fills mesh, which the Y text then uses.
        const std::string xText = RebarText(r, 0, mesh), yText = RebarText(r, 1, mesh);
        const std::int16_t way = m.FloorTable[i].V5;
        const std::int16_t xs = r.Get(SD::XStraightCode), ys = r.Get(SD::YStraightCode);
        // Only one direction's bars fit the column. V5 of 1 selects X and 2 selects Y; otherwise
        // the larger straight code wins, and equal codes are decided by the right additional
        // spacings, with Y taken when those are equal too.
        const bool useX = way == 1 ? true : way == 2 ? false : xs > ys ? true : xs < ys ? false
                                                                     : r.Get(SD::XRightAddSpacing) < r.Get(SD::YRightAddSpacing);
        // Padded and cut to 23 characters to keep the right border in line; longer rebar text
        // loses its end.
        row += "¡" + rt::Left((useX ? xText : yText) + std::string(23, ' '), 23) + "¡";
        Line(row);
    }
    Line(Frame("À", "Á", "Ù"));
}

// Needs the stair groups and the plate's mesh in Stairs to be ready.
void PrintStairsChapter() {
    if (Engine.OutputMode == OutputPrinter) SetUpPicturePagePrinter();
    PrintPageHeader(0);
    StoreChapterPage(70);
    PrintLine(PrintableText(common::LangText("MERDIVEN FEA ANALIZI", "STAIRS FEA ANALYSIS")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 5;
    StairPictures.StairViewKind = 1;
    const double p = 96.0 / 25.4;  // screen pixels per millimetre
    for (std::int32_t g = 1; g <= Stairs.StairGroupCount; ++g) {
        std::int32_t storey = Stairs.StairGroupStorey[g], slabs = 0;
        std::string label;
        StairGroupLabel(storey, g, label, slabs);
        // The range tests on storey stand before the flag lookup, which uses it as an index.
        // Groups dropped here have printed nothing and not moved LineY.
        if (label.empty() || storey == 0 || storey < 0 || storey > 100 || Engine.StairStoreyFlags[storey] == 0) continue;
        SetUpStairView(storey, g);
        // Starts a new page unless 150 units remain for the group. Text file output skips this
        // test.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 150) PrintPageHeader(1);
        PrintLine(rt::LTrim(rt::Str(g)) + common::LangText(". MERDIVEN GRUBU  ", ". STAIRS GROUP  ") + label, Engine.LineX, Engine.LineY, 8, 1);
        Engine.LineY += 3;
        // The view plan: Mdx and Asx in the first row, Mdy and Asy in the second.
        const struct {
            int Kind;
            double X;
        } views[4] = {{1, 12}, {4, 105}, {2, 12}, {5, 105}};
        bool complete = true;
        double h = 0;
        for (int v = 0; v < 4 && complete; ++v) {
            StairPictures.StairViewKind = views[v].Kind;
            BuildStairPictureList(storey, g);
            // Reads the view kind and list set just before, and leaves its result in SCRimg, which
            // the next pass replaces.
            if (MakeStairPicture(slabs) > 0) {
                complete = false;  // an empty view ends the group
                break;
            }
            const QImage& picture = StairPictures.SCRimg;
            // Pixels to millimetres: a height of 192 pixels becomes 50.8.
            h = picture.height() / p;
            // Only the third picture moves LineY, so the two pictures of a row share the same top.
            if (v == 2) Engine.LineY += h + 8;
            if (Engine.OutputMode == OutputPrinter) {
                Pages.GifPicture[0] = picture;
                print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + views[v].X, Engine.PageOffsetY + Engine.LineY,
                                                     picture.width() / p, picture.height() / p);
            } else if (Engine.OutputMode == OutputGraphicFile) {
                // One number ties the picture to its place on the page: it selects the slot, the
                // GifPicture entry and, plus 101, the last argument of the segment. Picture 3 is
                // therefore passed as 104.
                Pages.PicturesLoaded += 1;
                LoadPictureSlot(Pages.PicturesLoaded);
                PrintLineSegment(views[v].X, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
                Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = picture;
            }
        }
        // A group with an empty view gets no table either.
        if (!complete) continue;
        // Steps below the second row before the table; this happens in every output mode, even
        // where no picture was placed.
        Engine.LineY += h + 8;
        PrintStairSlabDesign(storey, g);
        Engine.LineY += 100;
    }
}

}  // namespace dralip::fea
