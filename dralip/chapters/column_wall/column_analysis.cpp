/*
 * Prints the column end forces load case by load case, as a table with two blocks for each shown
 * column. BuildColumnCaseColumns turns the project's load flags into a map from print position to
 * case number, with matching header texts, and both blocks read their values through that map. The
 * loop follows Engine.MemberOrderList, so BuildMemberOrder has to run first; for each column it
 * reads the record, sets the element material, works out the levels, completes case 16 where the
 * seismic code needs it, and only then formats cells. The page position and the output mode live
 * in the shared Engine state, which is tested between columns.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/column_wall/column_analysis.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/first_stage.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/column_wall/wall_critical_height.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::column_wall {

using model::Model;
using model::VerticalMemberRecord;

namespace {

const std::string V(1, slab_beam::BoxVertical);
// Character widths between the rules: the row name, eight value cells, the information cell. The
// row texts below are built to the same counts, so a change here needs the same change in the row
// names, the 9-wide cells and the 13-wide information texts.
const std::initializer_list<int> Widths = {10, 9, 9, 9, 9, 9, 9, 9, 9, 13};


// The information cell: 13 characters closed by the rule, or a text that
// already ends with the rule as it is.
std::string Info(const std::string& text) {
    if (!text.empty() && text.back() == slab_beam::BoxVertical) return text;
    return slab_beam::PadText(text, 13) + V;
}

// The member letter and the label in 5 characters.
std::string Label(std::int32_t column) {
    return common::ElementLetter("S") + slab_beam::PadText(MemberLabel(Model.ColumnTable[column].Number, Model.ColumnDivisor), 5);
}

}  // namespace

// Positions 1 to 8 fill the first block, 9 to 16 the second, and 17 sits in the second block's
// information column. The branches from SeismicMethod down exclude each other and the first match
// wins, so a branch has to set its header text and its case numbers together. For example, soil
// and thermal loads under code index 6 with VerticalSeismicMode 2 give position 15 case 15,
// position 16 case 20 and a case count of 16.
ColumnCaseLayout BuildColumnCaseColumns(const slab_beam::LoadCaseFlags& p) {
    ColumnCaseLayout l;
    for (int c = 1; c <= 14; ++c) l.Columns[static_cast<std::size_t>(c)] = c;
    const bool soil = p.SoilLoads, thermal = p.ThermalDifference != 0;
    std::string eighth = common::LangText("    Zemin¡  ", "    Soil ¡  ");
    // Without soil loads position 8 is free, and the thermal case 15 moves into the first block.
    // With both loads soil keeps position 8 and the thermal case needs a place in the second
    // block, which is what `both` decides below.
    if (!soil && thermal) {
        eighth = common::LangText("    ISI  ¡  ", "   Therm ¡  ");
        l.Columns[8] = 15;
    }
    l.FirstHeader = "    ¡   GGGGGG¡   QQQQQQ¡   Q_Q_Q_¡   _Q_Q_Q¡   QQ_QQ_¡   _QQ_QQ¡   Q_QQ_Q¡" + eighth;
    l.SecondHeader = common::LangText("¡          ¡ Deprem+X¡ Deprem-X¡ Deprem+Y¡ Deprem-Y¡ Rüzgar X¡ Rüzgar Y¡",
                                      "¡          ¡Seismic+X¡Seismic-X¡Seismic+Y¡Seismic-Y¡  Wind  X¡  Wind  Y¡");
    const bool both = thermal && soil, tbdy = p.SeismicCode == 6;
    int e15 = 0, e16 = 0, e17 = 0;
    if (p.SeismicMethod == 2) {
        // Time-history results take positions 15 and 16, so a thermal case beside soil loads goes
        // to position 17, under a 13-character header instead of a 9-character one.
        e15 = 21, e16 = 22;
        l.SecondHeader += "X-Time H.¡Y-Time H.¡";
        if (both) {
            e17 = 15;
            l.SecondHeader += common::LangText("    ISI      ¡", "    Therm    ¡");
        } else {
            l.SecondHeader += "             ¡";
        }
    } else if (both && tbdy) {
        e15 = 15, e16 = p.VerticalSeismicMode == 2 ? 20 : 16;
        l.SecondHeader += common::LangText("    ISI  ¡         ¡             ¡", "  Therm  ¡         ¡             ¡");
        // Offset 82 is the blank cell after the thermal one: 12 characters for the row name with
        // its rules, six seismic and wind cells of 10, then the thermal cell of 10. It counts one
        // byte per character, and the replacement is 9 long so that the rules keep their places.
        l.SecondHeader.replace(82, 9, common::LangText(" Deprem Z", "Seismic Z"));
    } else if (both) {
        e15 = 15;
        l.SecondHeader += common::LangText("    ISI  ¡         ¡             ¡", "  Therm  ¡         ¡             ¡");
    } else if (tbdy && p.VerticalSeismicMode == 2) {
        // No thermal case needs room in this block, so the vertical case 16 comes first and the
        // modal vertical result beside it, read from case 22 when WallEffectOption is at least 1
        // and from case 20 otherwise.
        e15 = 16, e16 = p.WallEffectOption >= 1 ? 22 : 20;
        l.SecondHeader += common::LangText(" Deprem Z¡  Modal Z¡             ¡", "Seismic Z¡  Modal Z¡             ¡");
    } else if (tbdy) {
        e15 = 16;
        l.SecondHeader += common::LangText(" Deprem Z¡         ¡             ¡", "Seismic Z¡         ¡             ¡");
    } else {
        l.SecondHeader += "         ¡         ¡             ¡";
    }
    l.Columns[15] = e15, l.Columns[16] = e16, l.Columns[17] = e17;
    // The count is the highest filled position. A 17 also tells PrintColumnAnalysis that the
    // information column holds a load case, so the wall moments are left out.
    l.CaseCount = e17 > 0 ? 17 : e16 > 0 ? 16 : e15 > 0 ? 15 : 14;
    return l;
}

double ColumnBottomLevel(const VerticalMemberRecord& r, std::int32_t position) {
    const std::int16_t below = r.Get(VerticalMemberRecord::MemberBelow);
    if (below <= 0) return model::sheetfields::NodeBaseLevel(position);
    VerticalMemberRecord b;
    rt::Get(model::ColumnFileNo, below, b);
    const float level = b.Get(VerticalMemberRecord::BaseValue);
    // Only a level above 0 counts as given; a stored 0 or a negative level falls through to the
    // storey table.
    if (level > 0) return level;
    // The member below gives no top level: the level of the storey the
    // member starts at.
    const std::int16_t storey = r.Get(VerticalMemberRecord::BottomStorey);
    // Outside storeys 0 to 99 the table is not read and the level is taken as 0.
    return storey >= 0 && storey <= 99 ? static_cast<double>(Model.StoreyTable[storey].Level) : 0.0;
}

// Rounding is half to even on millimetres: a top of 6.0 over a bottom of 3.0004 gives 2999.6, then
// 3000, so 3.0 m. Equal or reversed levels still give a positive height through the lower limit.
double ColumnHeight(double top, double bottom) {
    const double h = rt::RoundEven(1000 * (top - bottom)) / 1000;
    return h < 0.5 ? 0.5 : h;
}

// Case 1 is the source, and whatever case 16 held is overwritten, in the passed record only. With
// sds 0.9 a dead load axial force of 100 gives 2/3 × 0.9 × 100 = 60, and the sign follows the dead
// load.
void DeriveColumnVerticalSeismic(VerticalMemberRecord& r, double sds) {
    for (const rt::LoadCaseField f : {VerticalMemberRecord::AxialForce, VerticalMemberRecord::TopMomentX, VerticalMemberRecord::BottomMomentX,
                                      VerticalMemberRecord::TopMomentY, VerticalMemberRecord::BottomMomentY, VerticalMemberRecord::ShearX,
                                      VerticalMemberRecord::ShearY})
        r.Set(f, 16, static_cast<float>(2.0 / 3.0 * sds * r.Get(f, 1)));
}

void PrintColumnAnalysis(int mode) {
    // Every column record counts, the polygon columns after the others.
    if (Model.ColumnTotal <= 0) return;
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    StartChapterEntry(ColumnAnalysisChapter, "KOLON STATİK HESAP SONUÇLARI", "COLUMN ANALYSIS RESULTS");
    // Lowered after the first heading, so the pages after a break repeat the title and the top
    // rule without the note.
    bool noteDue = model::CrackedSectionAnalysis(Model) != 0;
    const auto line = [](const std::string& text) { BodyLine(Converted(text)); };
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(mode == 1 ? common::LangText(" KOLON NONLINEER STATİK HESAP SONUÇLARI", " COLUMN NONLINEAR STATIC ANALYSIS RESULTS")
                                          : common::LangText(" KOLON STATİK HESAP SONUÇLARI", " COLUMN ANALYSIS RESULTS")),
                  x, Engine.LineY, 10, 1);
        if (noteDue) PrintCrackedSectionNote();
        noteDue = false;
        line(slab_beam::TopRule("", Widths));
    };
    head();
    const ColumnCaseLayout layout = BuildColumnCaseColumns(slab_beam::ProjectLoadCaseFlags());
    const double km = common::NumberText.MomentUnitFactor, kf = model::Options.ForceUnitFactor;
    const bool tbdy = model::Options.SeismicCodeIndex() == 6;
    const std::int32_t divisor = Model.ColumnDivisor;
    // An index outside the table maps to 0, which the loop takes as the end: the order list is
    // closed by its first entry without a number.
    const auto numberOf = [](std::int32_t c) {
        return c > 0 && c <= decltype(Model.ColumnTable)::Upper ? Model.ColumnTable[c].Number : 0;
    };
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        const std::int32_t number = numberOf(c);
        if (number == 0 || divisor <= 0) break;
        // A column number holds storey and position together: with a divisor of 100, number 305 is
        // storey 3, position 5. The check above keeps a zero divisor from getting here.
        const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor));
        const std::int32_t position = number - storey * divisor;
        if (!ColumnShown(number)) continue;
        // The two blocks of a column belong on one page, so the break comes before its first line
        // when less than 52 of the page height is left. The table is closed on the old page and
        // head opens it again on the new one; text-file output skips this.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 52) {
            line(slab_beam::BottomRule("", Widths));
            PrintPageHeader(1);
            head();
        }
        VerticalMemberRecord r;
        // Only the file record moves to the second set; the number, the sizes and the material
        // still come from the table entry of c itself.
        rt::Get(model::ColumnFileNo, mode == 1 ? model::SecondSetColumnRecord(Model, c) : c, r);
        const model::ColumnEntry& e = Model.ColumnTable[c];
        // Makes this column's material the current one; the concrete class tested for the shape
        // texts below is read from that shared state.
        common::SetElementMaterial(e.MaterialNumber);
        const std::string material = "Material:E" + rt::LTrim(rt::Str(e.MaterialNumber + 1));
        const float topRecord = r.Get(VerticalMemberRecord::BaseValue);
        const double top = topRecord > 0 ? static_cast<double>(topRecord) : static_cast<double>(Model.StoreyTable[storey].Level);
        const double height = ColumnHeight(top, ColumnBottomLevel(r, position));
        // Has to come before the cells are formatted, since they read case 16 from this same
        // record.
        if (tbdy) DeriveColumnVerticalSeismic(r, Model.SpectralAccelerationS);
        // Formats a range of positions through the layout. A position without a case gives 9
        // blanks and still its rule, so the columns stay aligned.
        const auto cells = [&](rt::LoadCaseField f, double k, int from, int to) {
            std::string s;
            for (int p = from; p <= to; ++p) {
                const int lc = layout.Columns[static_cast<std::size_t>(p)];
                s += (lc > 0 ? FieldNum(static_cast<float>(k * r.Get(f, lc)), 9, 2) : std::string(9, ' ')) + V;
            }
            return s;
        };
        std::string sectionX, sectionY;
        // The kind picks the two section texts: sides for 0 and 1, one size R for 2. Kind 3 prints
        // as a steel jacket only when the current class strength is above 2000 and the record
        // links another member; what remains prints as a polygon. Texts that carry their own
        // closing rule pass through Info unpadded.
        const std::int32_t shape = Model.NodeTable[position].Kind;
        if (shape == 0 || shape == 1) {
            sectionX = "   Bx=" + FieldNum(e.SizeX, 4, 0) + " cm";
            sectionY = "   By=" + FieldNum(e.SizeY, 4, 0) + " cm";
        } else if (shape == 2) {
            sectionX = "   R =" + FieldNum(e.SizeX, 4, 0) + " cm";
            sectionY = "             ¡";
        } else if (shape == 3 && common::Materials.ConcreteClassStrength[std::clamp(common::Materials.CurrentConcreteClass, 0, 20)] > 2000 &&
                   r.Get(VerticalMemberRecord::LinkedMember) > 0) {
            sectionX = common::LangText("   ÇELİK     ¡", "   STEEL     ¡");
            sectionY = common::LangText("   MANTO     ¡", "   JACKED    ¡");
        } else {
            sectionX = common::LangText("   POLİGON   ¡", "   POLYGON   ¡");
            sectionY = common::LangText("   KOLON     ¡", "   COLUMN    ¡");
        }
        struct Row {
            const char* turkish;
            const char* english;
            rt::LoadCaseField field;
            double factor;
        };
        // One row order serves both blocks, and firstInfo and wall are matched to it by index, so
        // moving a row means moving their entries too. Moments take the moment unit factor, shears
        // and axial force the force unit factor.
        const Row rows[7] = {{"¡    Üst Mx¡", "¡    Top Mx¡", VerticalMemberRecord::TopMomentX, km},
                             {"¡    Alt Mx¡", "¡    Bot Mx¡", VerticalMemberRecord::BottomMomentX, km},
                             {"¡    Üst My¡", "¡    Top My¡", VerticalMemberRecord::TopMomentY, km},
                             {"¡    Alt My¡", "¡    Bot My¡", VerticalMemberRecord::BottomMomentY, km},
                             {"¡        Tx¡", "¡        Tx¡", VerticalMemberRecord::ShearX, kf},
                             {"¡        Ty¡", "¡        Ty¡", VerticalMemberRecord::ShearY, kf},
                             {"¡        Nz¡", "¡        Nz¡", VerticalMemberRecord::AxialForce, kf}};
        const std::string firstInfo[7] = {"",
                                          "   I =" + rt::Str(r.Get(VerticalMemberRecord::TopJoint)),
                                          "   J =" + rt::Str(r.Get(VerticalMemberRecord::BottomJoint)),
                                          "",
                                          sectionX,
                                          sectionY,
                                          "   H =" + FieldNum(height, 5, 2) + " m"};
        line(V + Label(c) + layout.FirstHeader + material + V);
        for (int k = 0; k < 7; ++k)
            line(common::LangText(rows[k].turkish, rows[k].english) + cells(rows[k].field, rows[k].factor, 1, 8) + Info(firstInfo[k]));
        std::array<std::string, 5> wall;
        if (layout.CaseCount != 17) wall = WallCriticalHeightMoments(c, r);
        line(layout.SecondHeader);
        for (int k = 0; k < 7; ++k) {
            std::string last;
            // In the 17-case layout a 9-character value and 4 blanks fill the 13 of the
            // information column. Otherwise the five wall texts stand beside the first five rows
            // and the last two rows stay blank.
            if (layout.CaseCount == 17)
                last = FieldNum(static_cast<float>(rows[k].factor * r.Get(rows[k].field, layout.Columns[17])), 9, 2) + "    " + V;
            else
                last = slab_beam::PadText(k < 5 ? "  " + wall[static_cast<std::size_t>(k)] : std::string(), 13) + V;
            line(common::LangText(rows[k].turkish, rows[k].english) + cells(rows[k].field, rows[k].factor, 9, 16) + last);
        }
        // Looks one entry ahead, so no separator is drawn when the list ends. The limit of 55 is 3
        // more than in the page-break test, as the separator takes height of its own; nearer the
        // page end the bottom rule closes the table instead.
        const std::int32_t next = i < decltype(Engine.MemberOrderList)::Upper ? numberOf(Engine.MemberOrderList[i + 1]) : 0;
        if (next > 0 && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 55))
            line(slab_beam::SeparatorRule("", Widths));
    }
    line(slab_beam::BottomRule("", Widths));
    // Follows the bottom rule, so that the first-stage table starts after this one is closed.
    if (FirstStageTableDue()) PrintFirstStageSeismicTable();
}

}  // namespace dralip::column_wall
