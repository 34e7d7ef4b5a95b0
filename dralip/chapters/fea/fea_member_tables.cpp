// The member tables of the finite-element report: the end forces of the
// beam, foundation-beam and tie-beam elements, and of the column elements,
// fifteen rows of load cases per element.

#include <algorithm>
#include <functional>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/fea/fea_table_layout.h"
#include "dralip/chapters/fea/fea_tables.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"

namespace dralip::fea {

namespace {

using MR = model::FeaMemberRecord;

// Thirteen cell widths: the label, the load case, N, then five forces at each of the two ends.
// Headings and rows spell out the same widths by hand, so a change here must be repeated in the
// heading texts, RowText and MemberBlock.
const std::vector<int> MemberWidths = {9, 4, 8, 8, 8, 7, 7, 7, 8, 8, 7, 7, 7};

struct Section {
    std::string Title, Heading;
};

// Opens a table, at the start of a section and again after each page break, so a continued table
// repeats its title and unit. The heading text brings its own column separators, which have to
// fall where FrameLine puts them for MemberWidths.
void SectionHeader(const Section& s) {
    const std::string unit = model::Options.MomentUnitSwitch() == 0 ? "   (t,tm)" : "   (kN,kNm)";
    TableLine(Converted(s.Title) + unit, 10, 1);
    TableLine(Converted(FrameLine("Ú", "Â", "¿", MemberWidths)));
    TableLine(s.Heading);
    TableLine(FrameLine("Ã", "Å", "´", MemberWidths));
}

void SectionBottom() { TableLine(FrameLine("À", "Á", "Ù", MemberWidths)); }

// Closes the frame, then moves the line position on by 5 and writes an empty line, so that the
// next section's title stands clear of this table.
void SectionEnd() {
    SectionBottom();
    Engine.LineY += 5;
    WriteTextLine("");
}

// Called before a row is written: the frame is closed on the full page and reopened under the new
// page header, so each page holds a complete frame. The member's label is not repeated when its
// block is split.
void BreakIfFull(const Section& s) {
    if (!PageFull(10)) return;
    SectionBottom();
    PrintPageHeader(1);
    SectionHeader(s);
}

// The member's data of the block's first column.
struct MemberData {
    std::string Label;  // row 1, 9 characters
    double Width = 0, Depth = 0;
    // Kept apart from Load so that a load of zero still prints as a G= figure, while members
    // without a load column entry leave row 11 blank.
    bool LineLoad = false;
    double Load = 0;    // t/m or kN/m
};

// Adds n blanks before cutting to n, so short and long texts both come out n characters long: with
// n = 7, "101" gains four blanks and "12345678" loses its last character.
std::string Padded(std::string_view text, std::size_t n) { return rt::Left(std::string(text) + std::string(n, ' '), static_cast<long>(n)); }

// Text of the first cell in row c of a block. Each case has to fill nine characters, here a
// two-character prefix and a seven-wide number, or the separators after it shift.
std::string RowText(const MR& m, const MemberData& d, int c) {
    switch (c) {
        case 1: return d.Label;
        case 4: return "I=" + FieldNum(m.Get(MR::I), 7, 0);
        case 5: return "J=" + FieldNum(m.Get(MR::J), 7, 0);
        case 8: return "B=" + FieldNum(d.Width, 7, 0);
        case 9: return "D=" + FieldNum(d.Depth, 7, 0);
        case 11: return d.LineLoad ? "G=" + FieldNum(d.Load, 7, 3) : std::string(9, ' ');
        default: return std::string(9, ' ');
    }
}

// Writes one element as fifteen rows; c is both the load case printed and the row that RowText
// fills with member data.
void MemberBlock(const Section& s, const MR& m, const MemberData& d) {
    for (int c = 1; c <= 15; ++c) {
        BreakIfFull(s);
        std::string row = "¡" + RowText(m, d, c) + "¡" + FieldNum(c, 4, 0) + "¡" + FieldNum(m.Value(MR::N, c), 8, 2) + "¡";
        // End I's five forces, then end J's, in the order of the heading's columns; reordering one
        // without the other would mislabel the figures.
        const int order[10] = {MR::MxI, MR::MyI, MR::MbI, MR::TxI, MR::TyI, MR::MxJ, MR::MyJ, MR::MbJ, MR::TxJ, MR::TyJ};
        for (int k = 0; k < 10; ++k) {
            // Repeats the widths 8, 8, 7, 7, 7 for each end: k = 0, 1, 5 and 6 give 8, the others
            // 7.
            const int width = k % 5 < 2 ? 8 : 7;
            row += FieldNum(m.Value(order[k], c), width, 2) + "¡";
        }
        TableLine(row);
    }
    // Tested again after the block, so that a full page ends with the bottom frame instead of a
    // separator and the next member starts below a fresh header.
    if (PageFull(10)) {
        SectionBottom();
        PrintPageHeader(1);
        SectionHeader(s);
    } else {
        TableLine(FrameLine("Ã", "Å", "´", MemberWidths));
    }
}

const model::FeaModelTables& T() { return model::FeaModel; }
// Records count from 1, so the last usable index is the size less one. The cast comes before the
// subtraction, so an empty table gives -1 and the loops do not run.
std::int32_t Members() { return std::min<std::int32_t>(T().FeaMemberCount, static_cast<std::int32_t>(T().FeaMember.size()) - 1); }

int CountKind(int kind) {
    int n = 0;
    for (std::int32_t i = 1; i <= Members(); ++i) n += T().FeaMember[static_cast<std::size_t>(i)].Get(MR::Kind) == kind ? 1 : 0;
    return n;
}

// The listed entries of a foundation table: those before the first whose end mark is 0.
template <typename Table, typename Mark>
int ListedEntries(const Table& table, Mark mark) {
    // Entries after a gap are not counted: marks 5, 3, 0, 7 give 2. The bound is tested first, so
    // table[n + 1] stays within Upper.
    int n = 0;
    while (n < Table::Upper && mark(table[n + 1]) != 0) ++n;
    return n;
}

// One section: the blocks of every record of `kind` the member data accepts.
void PrintSection(int kind, const Section& s, const std::function<bool(const MR&, MemberData&)>& data) {
    SectionHeader(s);
    for (std::int32_t i = 1; i <= Members(); ++i) {
        const MR& m = T().FeaMember[static_cast<std::size_t>(i)];
        MemberData d;
        // The kind is tested first, so the callback sees records of its own section alone. It gets
        // a fresh MemberData each time, and returning false drops the whole block.
        if (m.Get(MR::Kind) == kind && data(m, d)) MemberBlock(s, m, d);
    }
    SectionEnd();
}

std::string BeamHeading() {
    return common::LangText("¡  Kiriş  ¡Kom.¡    N   ¡   Mxi  ¡   Myi  ¡  Mbi  ¡  Txi  ¡  Tyi  ¡   Mxj  ¡   Myj  ¡  Mbj  ¡  Txj  ¡  Tyj  ¡",
                            "¡  Beam   ¡Com.¡    N   ¡   Mxi  ¡   Myi  ¡  Mbi  ¡  Txi  ¡  Tyi  ¡   Mxj  ¡   Myj  ¡  Mbj  ¡  Txj  ¡  Tyj  ¡");
}

}  // namespace

// Prints up to three sections in the order beams, foundation beams, tie beams. The counts come
// first, so a model without these kinds stores no chapter page.
void PrintFeaBeamStaticResults() {
    const int beams = CountKind(1), footings = CountKind(4), ties = CountKind(5);
    if (beams == 0 && footings == 0 && ties == 0) return;
    RoomCheck();
    StoreChapterPage(65);
    const model::ProjectModel& pm = model::Model;
    const double lineLoad = model::Options.LineLoadUnitFactor;
    if (beams > 0)
        PrintSection(1, {common::LangText("   KİRİŞ STATİK SONUÇLARI", "   BEAM STATIC RESULTS"), BeamHeading()}, [&](const MR& m, MemberData& d) {
            const std::int16_t b = m.Get(MR::Element);
            // Must stand before the table is indexed below, as the element number comes straight
            // from the record.
            if (b != 0 && !decltype(pm.BeamTable)::InRange(b)) return false;  // beyond the beam table: no block
            // Entry 0 names no beam: its block has the label of number 0 and no sizes.
            const model::BeamEntry e = b == 0 ? model::BeamEntry{} : pm.BeamTable[b];
            // A blank, the element letter and seven characters of label make the nine of the first
            // cell when the letter is one character.
            d.Label = " " + common::ElementLetter("K") + Padded(column_wall::MemberLabel(e.Number, pm.BeamDivisor), 7);
            d.Width = e.Width;
            d.Depth = e.Depth;
            d.LineLoad = true;
            // The factor is a double, so the division by 100 keeps its fraction: V4 = 250 with a
            // factor of 1 gives 2.5.
            d.Load = e.V4 * lineLoad / 100;
            return true;
        });
    if (footings > 0) {
        const int listed = ListedEntries(pm.ContinuousFootingTable, [](const model::ContinuousFootingEntry& e) { return e.V5; });
        // Without a listed footing the section is left out, title included, even when the model
        // has members of kind 4.
        if (listed > 0) {
            RoomCheck();
            PrintSection(4, {common::LangText("   SÜREKLİ TEMEL STATİK SONUÇLARI", "   FOUNDATION BEAM STATIC RESULTS"), BeamHeading()},
                         [&](const MR& m, MemberData& d) {
                             const std::int16_t f = m.Get(MR::Element);
                             // A record is skipped when both joints are 0; one joint above 0 is
                             // enough to keep it. The limit f > listed also keeps the index inside
                             // the table.
                             if ((m.Get(MR::I) == 0 && m.Get(MR::J) == 0) || f < 0 || f > listed) return false;
                             // Entry 0 names no footing: its block has a blank name and no sizes.
                             const model::ContinuousFootingEntry e = f == 0 ? model::ContinuousFootingEntry{} : pm.ContinuousFootingTable[f];
                             d.Label = " " + Padded(e.Label, 8);
                             d.Width = model::foundationfields::StripBaseWidth(e);
                             d.Depth = model::foundationfields::StripDepth(e);
                             d.LineLoad = true;
                             d.Load = model::foundationfields::StripFillLoad(e) * lineLoad / 100;
                             return true;
                         });
        }
    }
    if (ties > 0) {
        // Tie beams end at the first entry whose V3 is 0, where the footings above use V5.
        const int listed = ListedEntries(pm.TieBeamTable, [](const model::TieBeamEntry& e) { return e.V3; });
        if (listed > 0) {
            RoomCheck();
            PrintSection(5, {common::LangText("   BAĞ KIRIS STATİK SONUÇLARI", "   TIE BEAM STATIC RESULTS"), BeamHeading()},
                         [&](const MR& m, MemberData& d) {
                             const std::int16_t t = m.Get(MR::Element);
                             if ((m.Get(MR::I) == 0 && m.Get(MR::J) == 0) || t < 0 || t > listed) return false;
                             const model::TieBeamEntry e = t == 0 ? model::TieBeamEntry{} : pm.TieBeamTable[t];
                             d.Label = " " + Padded(e.Label, 8);
                             d.Width = e.V1;
                             d.Depth = e.V2;
                             // LineLoad stays false here, so row 11 of a tie beam's block is
                             // blank.
                             return true;
                         });
        }
    }
}

// Same path as the beam tables with a single section of kind 2; its heading differs in the first
// cell but keeps the nine characters.
void PrintFeaColumnStaticResults() {
    if (CountKind(2) == 0) return;
    RoomCheck();
    StoreChapterPage(66);
    const model::ProjectModel& pm = model::Model;
    PrintSection(2,
                 {common::LangText("   KOLON STATİK SONUÇLARI", "   COLUMN STATIC RESULTS"),
                  common::LangText("¡  Kolon  ¡Kom.¡    N   ¡   Mxi  ¡   Myi  ¡  Mbi  ¡  Txi  ¡  Tyi  ¡   Mxj  ¡   Myj  ¡  Mbj  ¡  Txj  ¡  Tyj  ¡",
                                   "¡  Column ¡Com.¡    N   ¡   Mxi  ¡   Myi  ¡  Mbi  ¡  Txi  ¡  Tyi  ¡   Mxj  ¡   Myj  ¡  Mbj  ¡  Txj  ¡  Tyj  ¡")},
                 [&](const MR& m, MemberData& d) {
                     const std::int16_t c = m.Get(MR::Element);
                     if (c != 0 && !decltype(pm.ColumnTable)::InRange(c)) return false;  // beyond the column table: no block
                     // Element 0 takes an empty entry instead of reading the table, so its block
                     // is still printed, with the label of a default entry's number.
                     const model::ColumnEntry e = c == 0 ? model::ColumnEntry{} : pm.ColumnTable[c];
                     d.Label = " " + common::ElementLetter("S") + Padded(column_wall::MemberLabel(e.Number, pm.ColumnDivisor), 7);
                     d.Width = e.SizeX;
                     d.Depth = e.SizeY;
                     return true;
                 });
}

}  // namespace dralip::fea
