// Writing of the model as the project text file.

#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_text_fields.h"
#include "model/project/project_text_io.h"

namespace model {

namespace {

using namespace project_text;

// Kind of the node a column or polygon column stands on; -1 when its number
// within the storey is not a node index.
int32_t ColumnNodeKind(int32_t number) {
    // The range test must come before the table lookup. The -1 is treated differently by the two
    // callers: the column list still writes such a column, while the polygon column list leaves it
    // out, because -1 is below 3.
    const long node = MemberInStorey(number, Model.ColumnDivisor);
    if (!decltype(Model.NodeTable)::InRange(node)) return -1;
    return Model.NodeTable[node].Kind;
}

// A text read back as one value, written as a line of `width` characters;
// quoted when it holds a comma, which would end the value early.
std::string ValueLine(const std::string& text, std::size_t width) {
    // The comma is looked for in the text already brought to its width, and the quotes come on top
    // of it: "A,1" at width 5 becomes a line of 7 characters.
    const std::string fixed = FixedWidth(text, width);
    if (fixed.find(',') == std::string::npos) return fixed;
    return "\"" + fixed + "\"";
}

// The header's values as the model holds them, but for the profile list's
// length now and the Y behaviour factor with 0 standing for the X one.
struct HeaderOut {
    // HeaderFields calls this object with the name and value of a field. Two names are singled out
    // and the rest pass through unchanged, so renaming either of them in the field list would
    // silently write the stored value again.
    TextOut& out;
    float factorY;
    template <class T>
    void operator()(std::string_view name, const T& v) {
        if (name == "ProfileListCount") out.Value(SteelProfileCount());
        else if (name == "BehaviourFactorY") out.Value(factorY);
        else out.Value(v);
    }
    void Any() { out.Value(int32_t{0}); }
};

void WriteHeader(TextOut& out) {
    ProjectModel& m = Model;
    // The version written is fixed, whatever version was read. It has to stay above 14, since that
    // is what tells a reader that groups 12 and 13 are present.
    std::string version = "MELVORA VER.14.1";
    if (!m.TransferProgramName.empty()) version += "      TRANSFER PROGRAM: " + m.TransferProgramName;
    out.Line(version);
    // Commas in the remark become blanks, so "A,B" is written as "A B"; the title on the next line
    // keeps its commas.
    out.Line(rt::Replace(m.ProjectRemark, ",", " "));
    out.Line(m.ProjectTitle);

    // With an X factor of 4 and a Y factor of 0 the text gets 4 for both directions, while the
    // model keeps its 0.
    HeaderOut put{out, m.BehaviourFactorY == 0 ? m.BehaviourFactorX : m.BehaviourFactorY};
    for (int g = 1; g <= HeaderGroupCount; ++g) {
        int32_t packed = 0;
        // Two settings share one number in this group: units 3 and tens 2 give 3 + 20 = 23.
        if (g == 11) packed = rt::SaturatedLng(double(m.Setting11_6Units) + 10.0 * double(m.Setting11_6Tens));
        // Here the high part counts hundreds: high 2 and low 5 give 205. For groups other than 11
        // and 13 `packed` stays 0.
        if (g == 13) packed = rt::SaturatedLng(double(m.Setting13_4High) * 100 + double(m.Setting13_4Low));
        HeaderFields(m, g, put, packed);
        out.EndLine();
    }
}

void WriteGeneralData(TextOut& out) {
    ProjectModel& m = Model;

    out.BeginSection(2);
    out.Line("/Materials/ /");
    // The bound is inclusive and the list starts at material 0, so a MaterialCount of 3 writes
    // four lines.
    for (long k = 0; k <= m.MaterialCount; ++k) {
        const MaterialEntry& e = m.MaterialTable[k];
        out.Batch(e.MaterialConcreteStrength, e.SteelClass, e.ElasticModulus, e.V4, e.V5, e.StirrupClass);
    }
    // Only columns 1 to 3 of the masonry table go here; columns 4 and 5 travel on the lines of the
    // first five X axes in section 7.
    for (long r = 1; r <= 5; ++r) out.Batch(m.MasonryTable[r][1], m.MasonryTable[r][2], m.MasonryTable[r][3]);
    for (long r = 1; r <= 5; ++r) out.Batch(m.FactorTable2[r][1], m.FactorTable2[r][2], m.FactorTable2[r][3]);

    out.BeginSection(3);
    out.Line("/Symmetri/");
    out.Batch(m.Symmetry1, m.Symmetry2);
    out.BeginSection(4);
    out.Line("/Spectra/");
    out.Line(m.SpectrumFileName);
    out.BeginSection(5);
    out.Line("/Wind parameters/");
    out.Batch(m.Wind1, m.Wind2, m.WindX[1], m.WindY[1], m.WindX[2], m.WindY[2], m.WindX[3], m.WindY[3],
              m.WindX[4], m.WindY[4], m.WindX[5], m.WindY[5]);

    out.BeginSection(6);
    out.Line("/Story/");
    for (long s = 0; s <= m.StoreyCount; ++s) {
        StoreyEntry& e = m.StoreyTable[s];
        // Writing changes the model here: the trimmed name is stored back, and a storey with a
        // blank name gets its index, so storey 3 is called "3" from now on.
        e.Name = rt::RTrim(e.Name);
        if (e.Name.empty()) e.Name = std::to_string(s);
        out.Line(e.Label);
        out.Line(e.Name);
        out.Batch(e.Level, e.V2, e.LiveLoadFactor, e.V4);
    }

    out.BeginSection(7);
    out.Line(m.AxisRemark.empty() ? std::string("/Axis data/") : "/Axis data/     &" + m.AxisRemark);
    for (long k = 1; k <= m.XAxisCount; ++k) {
        common::AxisEntry& e = common::Axes.XAxisTable[k];
        // A coefficient nearer to zero than 0.0001 is set to 0 in the axis table itself, not just
        // in the text: 0.00005 becomes 0, 0.0002 stays.
        if (std::fabs(e.Coefficient1) < 0.0001f) e.Coefficient1 = 0;
        // Row k of the masonry table has its last two columns on the line of X axis k. The table
        // is used for rows 1 to 5 only, so later axes write zeros there and each line keeps five
        // values.
        if (k <= 5)
            out.Batch(e.Coefficient1, e.Coefficient2, m.MasonryTable[k][4], m.MasonryTable[k][5], 0);
        else
            out.Batch(e.Coefficient1, e.Coefficient2, 0, 0, 0);
    }
    for (long k = 1; k <= m.YAxisCount; ++k) {
        common::AxisEntry& e = common::Axes.YAxisTable[k];
        if (std::fabs(e.Coefficient1) < 0.0001f) e.Coefficient1 = 0;
        out.Batch(e.Coefficient1, e.Coefficient2, 0, 0, 0);
    }

    out.BeginSection(8);
    out.Line("/Circle Axis/");
    for (long k = 1; k <= m.CircleAxisCount; ++k) {
        const CircleAxisEntry& e = m.CircleAxisTable[k];
        out.Batch(e.V1, e.V2, e.V3);
    }

    out.BeginSection(9);
    out.Line("/Column axis data/" + m.ColumnAxisRemark);
    for (long k = 1; k <= m.NodeCount; ++k) {
        NodeEntry& e = m.NodeTable[k];
        // Puts a node's two axis numbers in a fixed order, the 1001 to 1999 one first: the pair
        // 2003 and 1005 is stored and written as 1005 and 2003. Pairs outside these ranges are
        // left as entered.
        if (e.XAxisId > 2000 && e.YAxisId >= 1001 && e.YAxisId <= 1999) std::swap(e.XAxisId, e.YAxisId);
        WriteEntry(out, e, NodeBatches);
    }
}

// Writes the entries from 1 up to and including the first one that `ends`.
template <class E, long Lo, long Hi, std::size_t N, class Ends>
void WriteUntil(TextOut& out, rt::Table<E, Lo, Hi>& table, const std::array<int, N>& lines, Ends ends) {
    // The ending entry is written before it is tested, since it serves as the end mark of the
    // list. A table filled up to Hi ends without one. `ends` has to agree with the reader's own
    // test, or the sections after it would be read out of step.
    for (long k = 1; k <= Hi; ++k) {
        E& e = table[k];
        WriteEntry(out, e, lines);
        if (ends(e)) return;
    }
}

template <class E, long Lo, long Hi, std::size_t N, class Ends>
void WriteFoundations(TextOut& out, rt::Table<E, Lo, Hi>& table, const std::array<int, N>& lines, Ends ends) {
    for (long k = 1; k <= Hi; ++k) {
        E& e = table[k];
        // Each entry is preceded by its label on a line of its own, the ending entry too, so the
        // lines per entry stay the same throughout the list.
        out.Line(ValueLine(e.Label, 5));
        WriteEntry(out, e, lines);
        if (ends(e)) return;
    }
}

void WriteMembers(TextOut& out) {
    ProjectModel& m = Model;

    out.BeginSection(10);
    out.Line("/Floors Data/");
    WriteUntil(out, m.FloorTable, FloorLines, [](const FloorEntry& e) { return e.Number == 0; });

    out.BeginSection(11);
    out.Line("/Floors Continuous/");
    for (long k = 1; k <= decltype(m.ContinuousFloorTable)::Upper; ++k) {
        const ContinuousFloorEntry& e = m.ContinuousFloorTable[k];
        out.Batch(e.V1);
        out.Line(ValueLine(e.Text, 50));
        // This list has no number to end it: the first text without a 'D' is the last one, and it
        // is already written at this point.
        if (e.Text.find('D') == std::string::npos) break;
    }

    out.BeginSection(12);
    out.Line("/Beams Data/");
    for (long k = 1; k <= m.BeamCount; ++k) {
        BeamEntry& e = m.BeamTable[k];
        // The cap at 1 is stored in the model as well as written.
        if (e.V15 > 1) e.V15 = 1;
        WriteEntry(out, e, BeamLines);
        if (e.Number == 0) break;
    }
    {
        // The beam loop runs to BeamCount and may stop without meeting an entry of number 0, so an
        // empty entry in its own line layout always closes the list.
        BeamEntry end{};
        WriteEntry(out, end, BeamEndLines);
    }

    out.BeginSection(13);
    out.Line("/Slabs Data/");
    WriteUntil(out, m.SlabBeamTable, SlabBeamBatches, [](const SlabBeamEntry& e) { return e.Number == 0; });

    out.BeginSection(14);
    out.Line("/Columns Data/");
    for (long k = 1; k <= decltype(m.ColumnTable)::Upper; ++k) {
        ColumnEntry& e = m.ColumnTable[k];
        // Columns on a node of kind 3 are left to the polygon column list. The test on Number
        // keeps the node lookup away from the ending entry of number 0, which must still be
        // written below.
        if (e.Number > 0 && ColumnNodeKind(e.Number) == 3) continue;
        WriteEntry(out, e, ColumnBatches);
        if (e.Number == 0) break;
    }

    out.BeginSection(15);
    out.Line("/External loads/" + m.ExternalLoadRemark);
    WriteUntil(out, m.ExternalLoadTable, ExternalLoadBatches,
               [](const ExternalLoadEntry& e) { return e.Number == 0; });
}

void WriteOptionalSections(TextOut& out) {
    ProjectModel& m = Model;

    out.BeginSection(16);
    out.Line("/Polygon columns/");
    std::unordered_set<int32_t> outlineTags;
    for (long k = 1; k <= decltype(m.PolygonColumnTable)::Upper; ++k) {
        PolygonColumnEntry& e = m.PolygonColumnTable[k];
        // The list ends only where both the number and the outline tag are 0. An entry with number
        // 0 but a tag is written, and the list goes on.
        if (e.Number == 0 && e.OutlineTag == 0) {
            WriteEntry(out, e, PolygonColumnLines);
            break;
        }
        // The tag is noted before the column may be skipped, so section 17 keeps the outline
        // points even of a column that is not written. This set must be complete before the point
        // list is filtered.
        outlineTags.insert(e.OutlineTag);
        if (e.Number > 0 && ColumnNodeKind(e.Number) < 3) continue;
        WriteEntry(out, e, PolygonColumnLines);
    }

    out.BeginSection(17);
    out.Line("/Polygon section/");
    using PointList = decltype(common::PolygonSections.PolygonPointList);
    PointList& points = common::PolygonSections.PolygonPointList;
    for (long i = 1; i <= PointList::Upper; ++i) {
        common::PolygonPoint& p = points[i];
        // Points whose tag no polygon column entry uses are dropped; points of tag 0 are kept as
        // separators. The tags 7, 7, 0, 9, 0, 0 with 9 unused are written as 7, 7, 0, 0.
        if (p.Tag != 0 && outlineTags.count(p.Tag) == 0) continue;
        WriteEntry(out, p, PolygonPointBatches);
        if (p.Tag == 0) {
            // One tag of 0 only separates outlines; the list ends when the next point has tag 0
            // too or lies past the table. The range test comes first so that no point beyond the
            // table is read.
            const bool nextEmpty = !PointList::InRange(i + 1) || points[i + 1].Tag == 0;
            if (nextEmpty) break;
        }
    }

    out.BeginSection(18);
    out.Line("/Soil story loads/");
    // Soil loads start at storey 1, unlike the storey table of section 6, which includes storey 0.
    for (long s = 1; s <= m.StoreyCount; ++s) WriteEntry(out, m.SoilLoadTable[s], SoilLoadBatches);

    out.BeginSection(19);
    out.Line("/Continuous foundations/");
    WriteFoundations(out, m.ContinuousFootingTable, ContinuousFootingLines,
                     [](const ContinuousFootingEntry& e) { return !InUse(e); });
    out.BeginSection(20);
    out.Line("/Single footings/");
    WriteFoundations(out, m.SingleFootingTable, SingleFootingBatches,
                     [](const SingleFootingEntry& e) { return !InUse(e); });
    out.BeginSection(21);
    out.Line("/Tie beams/");
    WriteFoundations(out, m.TieBeamTable, TieBeamBatches, [](const TieBeamEntry& e) { return !InUse(e); });
    // The list ends where the reader ends it (V2 0): an entry with V1 0 and
    // V2 not 0 is written and the list goes on.
    out.BeginSection(22);
    out.Line("/Slab foundations/");
    WriteFoundations(out, m.SlabFoundationTable, SlabFoundationLines,
                     [](const SlabFoundationEntry& e) { return e.V2 == 0; });

    // Walls, openings and piles end where the reader ends them (0 or below).
    out.BeginSection(23);
    out.Line("/Walls/");
    WriteUntil(out, m.WallTable, WallBatches, [](const WallEntry& e) { return e.V6 <= 0; });
    out.BeginSection(24);
    out.Line("/Windows/");
    WriteUntil(out, m.OpeningTable, OpeningBatches, [](const OpeningEntry& e) { return e.V1 <= 0; });
    out.BeginSection(25);
    out.Line("/Piles/");
    WriteUntil(out, m.PileTable, PileBatches, [](const PileEntry& e) { return e.PileValue <= 0; });

    out.BeginSection(26);
    out.Line("/Ground Location/");
    WriteUntil(out, m.GroundPointTable, GroundPointBatches, [](const GroundPoint& g) { return g.Used == 0; });
}

void WriteLinkValue(TextOut& out, const LinkValue& v) {
    if (v.IsText)
        out.Value(v.Text);
    else
        out.Value(v.Number);
}

void WriteClosingSections(TextOut& out) {
    ProjectModel& m = Model;

    out.BeginSection(27);
    out.Line("/Steel Construction/");
    WriteSteelConstruction(out);

    out.BeginSection(28);
    out.Line("/Time History/");
    out.Batch(m.TimeHistoryCount, m.TimeHistoryCaseCount, m.TimeHistoryValue3, m.TimeHistoryValue4,
              m.TimeHistoryValue5);
    // Time history lists have no end mark: the counts written ahead of them tell how many records,
    // samples and cases follow, so counts and loops must change together.
    for (long k = 1; k <= m.TimeHistoryCount; ++k) {
        const TimeHistoryRecord& r = m.TimeHistoryRecords[k];
        out.Batch(r.Name);
        out.Batch(r.SampleCount, r.Step);
        for (long j = 1; j <= r.SampleCount; ++j) out.Batch(r.Samples[j]);
    }
    for (long k = 1; k <= m.TimeHistoryCaseCount; ++k) {
        TimeHistoryCase& c = m.TimeHistoryCases[k];
        out.Batch(c.Name);
        WriteEntry(out, c, TimeHistoryCaseBatches);
    }

    out.BeginSection(29);
    out.Line("/Multi Project/");
    // An empty first name leaves the section with its title alone. Otherwise the whole table is
    // gone through and blank names are skipped, so the links written close up without gaps.
    if (!m.LinkedProjectTable[1].Name.empty()) {
        for (long k = 1; k <= decltype(m.LinkedProjectTable)::Upper; ++k) {
            const LinkedProjectEntry& e = m.LinkedProjectTable[k];
            if (rt::RTrim(e.Name).empty()) continue;
            out.Line(e.Name);
            WriteLinkValue(out, e.Link1);
            WriteLinkValue(out, e.Link2);
            out.EndLine();
        }
    }

    out.BeginSection(30);
    out.Line("/Notes/");
    // The notes go out as they stand, and the closing line marks where they end.
    out.Line(m.ProjectNotes);
    out.Line("/EndNotes/");
}

}  // namespace

// Builds the whole text in memory from Model, in ascending section order. The writers tidy some
// entries on the way (storey names, small axis coefficients, node axis order, a beam value), so a
// call can change the model.
std::string ProjectTextImage() {
    TextOut out;
    out.Text().reserve(1 << 20);
    out.BeginSection(HeaderSection);
    WriteHeader(out);
    WriteGeneralData(out);
    WriteMembers(out);
    WriteOptionalSections(out);
    WriteClosingSections(out);
    const int stop = Model.ProjectTextStopSection;
    if (!Model.ProjectTextComplete && stop >= HeaderSection && stop <= LastSection) {
        // The sections the reader took in, then the rest of the file as it was.
        std::string& text = out.Text();
        // With a stop at section 28, sections before 28 come from the model, and everything from
        // the start of 28 is replaced by the text kept unread. This relies on the sections being
        // written in order. A complete read, or a stop outside the section range, leaves the full
        // image.
        text.resize(out.SectionStart(stop));
        text += Model.ProjectTextUnread;
    }
    // Text() gives a reference to the buffer in `out`; the move hands that buffer over instead of
    // copying it, which is fine because `out` ends here.
    return std::move(out.Text());
}

void WriteProjectText(const std::string& projectPath) {
    // The text is complete before a file is touched, so an error raised while building it leaves
    // the project file as it was. The callback then writes to the path it is handed, not to
    // projectPath.
    const std::string text = ProjectTextImage();
    const int number = rt::FreeFile();
    rt::ReplaceFileWith(projectPath, number, [&](const std::string& fresh) {
        rt::Open(number, fresh, rt::OpenMode::Output);
        rt::Files.Writer(number).Put(text);
    });
}

}  // namespace model
