// Reading of the project text file into the model.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "model/project/model_completion.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_text_io.h"
#include "model/project/project_text_version.h"
#include "model/project/working_folder.h"

namespace model {

namespace project_text {

std::string FixedWidth(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    // Short text is filled up on the right: "Ab" with width 5 becomes "Ab" and three blanks.
    // Longer text was already cut by substr, so the result has exactly `width` characters, even
    // for an empty input.
    s.resize(width, ' ');
    return s;
}

std::string TextIn::ValueText() {
    // Throws StopReading when the file has ended, so a caller cannot mistake a missing value for
    // an empty one.
    BeforeBatch();
    // A line of blanks where the value stands is an empty value.
    std::size_t i = r_.Position();
    while (i < bytes_.size() && (bytes_[i] == ' ' || bytes_[i] == '\t')) ++i;
    // The look-ahead runs over the byte copy only, and the stream stays where it was until
    // LineInput or Input moves it. Blanks that run up to the end of the file without a line end do
    // not count as a blank line here and go on to Input.
    if (i < bytes_.size() && (bytes_[i] == '\r' || bytes_[i] == '\n')) {
        r_.LineInput();
        return std::string();
    }
    std::string s;
    r_.Input(s);
    return s;
}

std::string TextIn::FixedText(std::size_t width) { return FixedWidth(ValueText(), width); }

void TextIn::SkipBlankLines() {
    for (;;) {
        // Each round starts again from the stream position, because LineInput below has moved it.
        // The loop ends at the first line with other content or at the end of the bytes.
        std::size_t i = r_.Position();
        if (i >= bytes_.size()) return;
        while (i < bytes_.size() && (bytes_[i] == ' ' || bytes_[i] == '\t')) ++i;
        // On this return nothing of the line has been consumed, not even its leading blanks, so a
        // section start noted next lies at the beginning of the marker's line. Trailing blanks at
        // the end of the file are consumed instead, so that AtEnd can be tested afterwards.
        if (i < bytes_.size() && bytes_[i] != '\r' && bytes_[i] != '\n') return;
        r_.LineInput();
    }
}

bool TextIn::NextValueQuoted() const {
    std::size_t i = r_.Position();
    // Line ends are passed over as well, unlike in ValueText, because the next value may stand on
    // a following line. Only the byte copy is looked at; the stream does not move.
    while (i < bytes_.size() &&
           (bytes_[i] == ' ' || bytes_[i] == '\t' || bytes_[i] == '\r' || bytes_[i] == '\n'))
        ++i;
    return i < bytes_.size() && bytes_[i] == '"';
}

}  // namespace project_text

namespace {

using namespace project_text;

// The marker may stand anywhere in the line and upper and lower case must match. This lets marker
// lines carry further text, such as the remarks of sections 7, 9 and 15.
bool Contains(const std::string& line, std::string_view marker) {
    return line.find(marker) != std::string::npos;
}

// A marker of sections 2 to 15 (`section` its number): a missing one ends
// the reading. Blank lines before a marker are passed over.
std::string ChainMarker(TextIn& in, int section, std::string_view marker, bool asValue = false) {
    // Blank lines go first so that the section start noted by BeginSection is the marker itself.
    // BeginSection in turn must come before the tests below: if one of them stops the reading, the
    // text from this marker on is what gets kept as unread.
    in.SkipBlankLines();
    in.BeginSection(section, marker);
    if (in.AtEnd()) throw StopReading{false};
    // With `asValue` the marker is taken as one value of the stream instead of a whole line. The
    // text returned is what callers search for a remark behind the marker.
    std::string line = asValue ? in.ValueText() : in.Line();
    if (!Contains(line, marker)) throw StopReading{false};
    return line;
}

// A marker from section 16 on: the end of the file there is a clean end.
std::string OptionalMarker(TextIn& in, int section, std::string_view marker, bool asValue = false) {
    in.SkipBlankLines();
    in.BeginSection(section, marker);
    // Stopping with `complete` set means that no unread text is kept. A line that is there but
    // holds another marker stops as incomplete below, and the text from that line on is kept.
    if (in.AtEnd()) throw StopReading{true};
    std::string line = asValue ? in.ValueText() : in.Line();
    if (!Contains(line, marker)) throw StopReading{false};
    return line;
}

int32_t WholeNumber(double v) { return static_cast<int32_t>(rt::Int(v)); }

// A column or polygon column stands on the node its number within the storey
// names: a number whose node index lies outside the node table is a read error.
void CheckColumnNode(int32_t number) {
    // Zero has to pass, since the column list calls this for its end entry too, before it tests
    // for Number 0.
    if (number <= 0) return;
    const int32_t node = MemberInStorey(number, Model.ColumnDivisor);
    if (!decltype(Model.NodeTable)::InRange(node))
        rt::Raise(rt::ErrSubscript, "column " + std::to_string(number) + ": node index " + std::to_string(node) +
                                        " outside 1.." + std::to_string(decltype(Model.NodeTable)::Upper));
}

// Steel profile numbers of the user's own profiles follow the profile list:
// keep them pointing at those when the list has another length now.
void MoveProfileNumber(int16_t& number) {
    const int32_t listed = Model.ProfileListCount;
    const int32_t now = SteelProfileCount();
    // With 200 profiles listed in the file and 220 now, number 205 becomes 225, while 150 lies
    // within the list and stays. Equal lengths change nothing. ProfileListCount comes from the
    // header, so this can run only after ReadHeader.
    if (number > listed && listed != now) number = rt::CInt(double(number) - listed + now);
}

// ---- Header -----------------------------------------------------------------

double VersionNumber(const std::string& line) {
    const long p = rt::InStr(line, "VER.");
    // At least three characters must follow "VER.", otherwise the version counts as 0. For
    // "VER.14.5" p is 1 and four characters follow, so Val gets "14.5".
    if (p == 0 || rt::Len(line) - (p + 3) <= 2) return 0;
    return rt::Val(rt::Mid(line, p + 4));
}

// The header's values, read in place.
struct HeaderIn {
    TextIn& in;
    template <class T>
    void operator()(std::string_view, T& v) { in.Get(v); }
    void Any() { in.Skip(); }
};

void ReadHeader(TextIn& in) {
    ProjectModel& m = Model;
    // Only the name is set here, not through BeginSection: the section number and start keep their
    // initial values 1 and 0. A stop within the header therefore keeps the whole file as unread
    // text.
    in.Section = "header";
    const std::string versionLine = in.Line();
    m.ProjectRemark = in.Line();
    m.ProjectTitle = in.Line();
    const double version = VersionNumber(versionLine);
    SetProjectTextVersion(version);

    HeaderIn get{in};
    int32_t packed = 0;
    // Tests for the end of the file before each group, so a file cut off between groups stops the
    // reading. The same `packed` is passed to every group and is taken apart after groups 11 and
    // 13.
    const auto group = [&](int g) {
        in.BeforeBatch();
        HeaderFields(m, g, get, packed);
    };

    group(1);
    group(2);
    // The storey and axis counts and the divisors steer the later sections, so a zero in one of
    // them ends the reading as incomplete before anything is built on it.
    if (m.StoreyCount == 0 || m.XAxisCount == 0 || m.YAxisCount == 0 || m.SlabDivisor == 0 ||
        m.BeamDivisor == 0 || m.ColumnDivisor == 0)
        throw StopReading{false};
    group(3);
    group(4);
    group(5);

    group(6);
    DecodeOptionBits();
    if (m.OptionBit1 == 0) m.Setting6_7 = 0;

    group(7);
    // Counts below 100 are replaced by the present length of the list. MoveProfileNumber then
    // finds both lengths equal and leaves the profile numbers alone.
    if (m.ProfileListCount < 100) m.ProfileListCount = SteelProfileCount();
    if (m.BehaviourFactorY == 0) m.BehaviourFactorY = m.BehaviourFactorX;

    group(8);
    // Values outside 1 to 5 fall back to 1, here and for the next setting.
    if (m.Setting8_8 < 1 || m.Setting8_8 > 5) m.Setting8_8 = 1;
    if (m.Setting8_9 < 1 || m.Setting8_9 > 5) m.Setting8_9 = 1;

    group(9);
    group(10);
    DecodeOptionFlags2();

    group(11);
    // Splits a number into its tens and its last digit: 37 gives 3 and 37 - 30 = 7.
    m.Setting11_6Tens = WholeNumber(packed / 10.0);
    m.Setting11_6Units = packed - 10 * m.Setting11_6Tens;
    if (m.BehaviourFactorX > 5 && m.Setting10_6 == 0) m.Setting10_6 = 3;

    // A version line without a usable number gives 0 and so also ends here. Groups 12 and 13 are
    // then not read, and the next text expected is the marker of section 2.
    if (version <= 14) {
        m.Setting10_10 = 1;
        return;
    }
    group(12);
    group(13);
    // Values up to and including 1200 give the fixed pair 20 and 30. Above that the hundreds and
    // the rest are split: 2530 gives 25 and 30.
    if (packed <= 1200) {
        m.Setting13_4High = 20;
        m.Setting13_4Low = 30;
    } else {
        m.Setting13_4High = WholeNumber(packed / 100.0);
        m.Setting13_4Low = packed - 100 * m.Setting13_4High;
    }
}

// ---- Sections 2 to 9 --------------------------------------------------------

void ReadGeneralData(TextIn& in) {
    ProjectModel& m = Model;

    ChainMarker(in, 2, "/Materials/");
    // Starts at 0, so the file holds MaterialCount + 1 entries.
    for (long k = 0; k <= m.MaterialCount; ++k) {
        in.Entry = k;
        MaterialEntry& e = m.MaterialTable[k];
        in.BeforeBatch();
        in.Get(e.MaterialConcreteStrength); in.Get(e.SteelClass); in.Get(e.ElasticModulus);
        in.Get(e.V4); in.Get(e.V5); in.Get(e.StirrupClass);
        // Zero stands for "same as the steel class", so this needs the SteelClass read just
        // before.
        if (e.StirrupClass == 0) e.StirrupClass = e.SteelClass;
    }
    // Only columns 1 to 3 of the table are filled here. Columns 4 and 5 come with the first five x
    // axes in section 7.
    for (long r = 1; r <= 5; ++r) {
        in.BeforeBatch();
        for (long c = 1; c <= 3; ++c) in.Get(m.MasonryTable[r][c]);
    }
    for (long r = 1; r <= 5; ++r) {
        in.BeforeBatch();
        for (long c = 1; c <= 3; ++c) in.Get(m.FactorTable2[r][c]);
    }

    ChainMarker(in, 3, "/Symmetri/");
    in.BeforeBatch();
    in.Get(m.Symmetry1);
    in.Get(m.Symmetry2);

    ChainMarker(in, 4, "/Spectra/");
    m.SpectrumFileName = in.Line();

    ChainMarker(in, 5, "/Wind parameters/");
    in.BeforeBatch();
    in.Get(m.Wind1);
    in.Get(m.Wind2);
    for (long k = 1; k <= 5; ++k) {
        in.Get(m.WindX[k]);
        in.Get(m.WindY[k]);
    }

    ChainMarker(in, 6, "/Story/", true);
    // Entry 0 is read as well, which makes StoreyCount + 1 entries, each of two text lines and one
    // batch of four values.
    for (long s = 0; s <= m.StoreyCount; ++s) {
        in.Entry = s;
        StoreyEntry& e = m.StoreyTable[s];
        e.Label = in.Line();
        e.Name = in.Line();
        in.BeforeBatch();
        in.Get(e.Level); in.Get(e.V2); in.Get(e.LiveLoadFactor); in.Get(e.V4);
    }

    const std::string axisLine = ChainMarker(in, 7, "/Axis data/");
    // The remark follows the first "&" on the marker line; without one it is emptied. "/Axis
    // data/&North" gives "North".
    const std::size_t amp = axisLine.find('&');
    m.AxisRemark = amp == std::string::npos ? std::string() : axisLine.substr(amp + 1);
    for (long k = 1; k <= m.XAxisCount; ++k) {
        in.Entry = k;
        common::AxisEntry& e = common::Axes.XAxisTable[k];
        in.BeforeBatch();
        in.Get(e.Coefficient1);
        in.Get(e.Coefficient2);
        // Each x axis has five values after the end test. In the first five entries the third and
        // fourth belong to the masonry table, whose rows go up to 5; later entries still hold
        // values there, which must be consumed to stay in step.
        if (k <= 5) {
            in.Get(m.MasonryTable[k][4]);
            in.Get(m.MasonryTable[k][5]);
        } else {
            in.Skip();
            in.Skip();
        }
        in.Skip();
    }
    for (long k = 1; k <= m.YAxisCount; ++k) {
        in.Entry = k;
        common::AxisEntry& e = common::Axes.YAxisTable[k];
        in.BeforeBatch();
        in.Get(e.Coefficient1);
        in.Get(e.Coefficient2);
        // The y axes have the same five values, but the last three are not kept. Leaving out a
        // Skip would shift the values of all following entries.
        in.Skip();
        in.Skip();
        in.Skip();
    }

    ChainMarker(in, 8, "/Circle Axis/");
    for (long k = 1; k <= m.CircleAxisCount; ++k) {
        in.Entry = k;
        CircleAxisEntry& e = m.CircleAxisTable[k];
        in.BeforeBatch();
        in.Get(e.V1); in.Get(e.V2); in.Get(e.V3);
    }

    const std::string nodeLine = ChainMarker(in, 9, "/Column axis data/");
    // The marker is 18 characters long, so at the start of a line its remark begins at character
    // 19. A line of 20 characters or fewer leaves ColumnAxisRemark as it was.
    if (rt::Len(nodeLine) > 20) m.ColumnAxisRemark = rt::LTrim(rt::Mid(nodeLine, 19));
    for (long k = 1; k <= m.NodeCount; ++k) {
        in.Entry = k;
        NodeEntry& e = m.NodeTable[k];
        ReadEntry(in, e, NodeBatches);
        // Short axis numbers are lifted into separate ranges for the two directions: 3 becomes
        // 1003 as an x axis and 2003 as a y axis. Numbers from 1000 on are taken as they are.
        if (e.XAxisId < 1000) e.XAxisId += 1000;
        if (e.YAxisId < 1000) e.YAxisId += 2000;
    }
}

// ---- Sections 10 to 15 ------------------------------------------------------

// Reads a list that ends with an entry whose Number is 0; returns the count.
template <class E, long Lo, long Hi, std::size_t N, class After>
int32_t ReadNumberedList(TextIn& in, rt::Table<E, Lo, Hi>& table, const std::array<int, N>& batches,
                         After after) {
    // The list has no count in the file. The end entry is read in full and stays in the table, and
    // `after` runs on it too, so it must accept Number 0. With three entries the end is found at k
    // = 4 and 3 is returned.
    for (long k = 1;; ++k) {
        in.Entry = k;
        E& e = table[k];
        ReadEntry(in, e, batches);
        after(e);
        if (e.Number == 0) return static_cast<int32_t>(k - 1);
    }
}

void ReadMembers(TextIn& in) {
    ProjectModel& m = Model;

    ChainMarker(in, 10, "/Floors Data/");
    m.FloorCount = ReadNumberedList(in, m.FloorTable, FloorBatches,
                                    [](FloorEntry& e) { e.DiaphragmCopy = e.DiaphragmNumber; });

    ChainMarker(in, 11, "/Floors Continuous/");
    for (long k = 1;; ++k) {
        in.Entry = k;
        ContinuousFloorEntry& e = m.ContinuousFloorTable[k];
        in.BeforeBatch();
        in.Get(e.V1);
        e.Text = in.FixedText(50);
        // The first text without a capital D ends the list, and that entry is stored as well. An
        // empty value, padded to 50 blanks, also ends it.
        if (!Contains(e.Text, "D")) break;
    }

    ChainMarker(in, 12, "/Beams Data/");
    m.BeamCount = ReadNumberedList(in, m.BeamTable, BeamBatches, [](BeamEntry& e) {
        MoveProfileNumber(e.ProfileNumber);
        e.DiaphragmCopy = e.DiaphragmNumber;
    });

    ChainMarker(in, 13, "/Slabs Data/");
    m.SlabBeamCount = ReadNumberedList(in, m.SlabBeamTable, SlabBeamBatches, [](SlabBeamEntry&) {});

    ChainMarker(in, 14, "/Columns Data/");
    m.ColumnCount = ReadNumberedList(in, m.ColumnTable, ColumnBatches, [](ColumnEntry& e) {
        CheckColumnNode(e.Number);
        MoveProfileNumber(e.ProfileNumber);
        e.DiaphragmCopy = e.DiaphragmNumber;
    });
    // Holds for a file without polygon columns; section 16 raises the total as it appends its
    // entries.
    m.ColumnTotal = m.ColumnCount;

    const std::string loadLine = ChainMarker(in, 15, "/External loads/");
    m.ExternalLoadRemark = loadLine;
    // Cuts out the 16 characters of the marker and keeps what stands before and after it. The find
    // cannot fail, because ChainMarker has already stopped on a line without the marker.
    m.ExternalLoadRemark.erase(loadLine.find("/External loads/"), 16);
    m.ExternalLoadCount = rt::CInt(ReadNumberedList(in, m.ExternalLoadTable, ExternalLoadBatches,
                                                    [](ExternalLoadEntry&) {}));
}

// ---- Sections 16 to 26 ------------------------------------------------------

void AppendPolygonColumn(const PolygonColumnEntry& p, long slot) {
    // Polygon columns are placed behind the ordinary ones: with 40 columns, the first goes to slot
    // 41, where the end entry of section 14 was read. The diaphragm number is copied twice, as for
    // the other columns.
    ColumnEntry& c = Model.ColumnTable[slot];
    c.Number = p.Number;
    c.MaterialNumber = p.V3;
    c.V12 = p.V4;
    c.V10 = p.V5;
    c.DiaphragmNumber = p.DiaphragmNumber;
    c.DiaphragmCopy = p.DiaphragmNumber;
    c.BehaviourFactor = p.BehaviourFactor;
    c.V15 = p.V8;
    c.V20 = p.V9;
    c.V21 = p.V10;
    c.V32 = p.V20;
}

// A foundation list: each entry a label and its values; `ends` tells the end entry.
template <class E, long Lo, long Hi, std::size_t N, class Ends>
void ReadFoundationList(TextIn& in, rt::Table<E, Lo, Hi>& table, const std::array<int, N>& batches,
                        Ends ends) {
    for (long k = 1;; ++k) {
        in.Entry = k;
        E& e = table[k];
        // The label comes before the values, and the end test follows both, so the end entry needs
        // a label and a full set of values too.
        e.Label = in.FixedText(5);
        ReadEntry(in, e, batches);
        if (ends(e)) return;
    }
}

template <class E, long Lo, long Hi, std::size_t N, class Ends>
long ReadPlainList(TextIn& in, rt::Table<E, Lo, Hi>& table, const std::array<int, N>& batches, Ends ends) {
    for (long k = 1;; ++k) {
        in.Entry = k;
        E& e = table[k];
        ReadEntry(in, e, batches);
        // The end entry is read into slot k and not counted.
        if (ends(e)) return k - 1;
    }
}

void ReadOptionalSections(TextIn& in) {
    ProjectModel& m = Model;

    OptionalMarker(in, 16, "/Polygon columns/");
    for (long k = 1;; ++k) {
        in.Entry = k;
        PolygonColumnEntry& e = m.PolygonColumnTable[k];
        ReadEntry(in, e, PolygonColumnBatches);
        // Both must be zero to end the list; an entry with only one of them zero is still taken.
        if (e.Number == 0 && e.OutlineTag == 0) break;
        CheckColumnNode(e.Number);
        AppendPolygonColumn(e, m.ColumnCount + k);
        // Both counts are raised with each entry, so when the file ends within the list they match
        // the columns already appended.
        m.PolygonColumnCount = static_cast<int32_t>(k);
        m.ColumnTotal = m.ColumnCount + m.PolygonColumnCount;
    }

    OptionalMarker(in, 17, "/Polygon section/");
    {
        // Worked out in 64 bits so that the product cannot overflow. With 4 storeys and a divisor
        // of 1000 the limit is 5000: tag 5000 is kept and 5001 is dropped.
        const int64_t tagLimit = (int64_t(m.StoreyCount) + 1) * m.ColumnDivisor;
        using PointList = decltype(common::PolygonSections.PolygonPointList);
        PointList& list = common::PolygonSections.PolygonPointList;
        long i = 1;
        for (;;) {
            in.Entry = i;
            common::PolygonPoint& p = list[i];
            ReadEntry(in, p, PolygonPointBatches);
            // A tag is the number of a column of the building: a point whose
            // tag lies above the last storey's numbers belongs to no column and
            // is dropped; the next point is read into its slot.
            if (p.Tag > tagLimit) {
                // The index stays where it is, and the cleared tag leaves the slot marked empty if
                // the file ends before another point is read.
                p.Tag = 0;
                continue;
            }
            if (p.Tag == 0) {
                // InRange must be tested first, so that the slot behind the last one of the table
                // is never indexed.
                const bool nextEmpty = !PointList::InRange(i + 1) || list[i + 1].Tag == 0;
                if (nextEmpty) break;
            }
            ++i;
        }
    }

    OptionalMarker(in, 18, "/Soil story loads/");
    for (long s = 1; s <= m.StoreyCount; ++s) {
        in.Entry = s;
        ReadEntry(in, m.SoilLoadTable[s], SoilLoadBatches);
    }

    OptionalMarker(in, 19, "/Continuous foundations/");
    ReadFoundationList(in, m.ContinuousFootingTable, ContinuousFootingBatches,
                       [](const ContinuousFootingEntry& e) { return !InUse(e); });
    OptionalMarker(in, 20, "/Single footings/");
    ReadFoundationList(in, m.SingleFootingTable, SingleFootingBatches,
                       [](const SingleFootingEntry& e) { return !InUse(e); });
    OptionalMarker(in, 21, "/Tie beams/");
    ReadFoundationList(in, m.TieBeamTable, TieBeamBatches, [](const TieBeamEntry& e) { return !InUse(e); });
    OptionalMarker(in, 22, "/Slab foundations/");
    ReadFoundationList(in, m.SlabFoundationTable, SlabFoundationBatches,
                       [](const SlabFoundationEntry& e) { return e.V2 == 0; });

    OptionalMarker(in, 23, "/Walls/");
    ReadPlainList(in, m.WallTable, WallBatches, [](const WallEntry& e) { return e.V6 <= 0; });
    OptionalMarker(in, 24, "/Windows/");
    ReadPlainList(in, m.OpeningTable, OpeningBatches, [](const OpeningEntry& e) { return e.V1 <= 0; });
    OptionalMarker(in, 25, "/Piles/");
    // The pile list is the one plain list whose count is kept; for walls and windows the end entry
    // in the table marks the end.
    m.PileEntryCount = static_cast<int32_t>(
        ReadPlainList(in, m.PileTable, PileBatches, [](const PileEntry& e) { return e.PileValue <= 0; }));

    OptionalMarker(in, 26, "/Ground Location/");
    // Stops at the first unused point, or after 500 without needing an end entry.
    for (long k = 1; k <= 500; ++k) {
        in.Entry = k;
        GroundPoint& g = m.GroundPointTable[k];
        ReadEntry(in, g, GroundPointBatches);
        if (g.Used == 0) break;
    }
}

// ---- Sections 27 to 30 ------------------------------------------------------

void ReadNotes(TextIn& in) {
    ProjectModel& m = Model;
    in.Section = "/Notes/";
    m.ProjectNotes.clear();
    // A flag rather than a test for empty notes, so that a blank first line keeps its line break.
    // Breaks are put between lines only, none after the last.
    bool first = true;
    // The end of the file closes the notes just as "/EndNotes/" does, without stopping the reading
    // as incomplete.
    while (!in.AtEnd()) {
        const std::string line = in.Line();
        if (Contains(line, "/EndNotes/")) break;
        if (!first) m.ProjectNotes += "\r\n";
        m.ProjectNotes += line;
        first = false;
    }
}

void ReadLinkValue(TextIn& in, LinkValue& v) {
    v = LinkValue{};
    // Has to be asked before Get, which consumes the value; afterwards it could not be told
    // whether it was quoted.
    const bool quoted = in.NextValueQuoted();
    in.Get(v.Text);
    double d = 0;
    // The number must cover the whole text: an unquoted 12 becomes a number, while "12" in quotes,
    // 12a and an empty value become texts.
    if (!quoted && !v.Text.empty() && rt::ScanNumber(v.Text, d) == v.Text.size()) {
        v.Number = d;
    } else {
        v.IsText = true;
    }
}

void ReadClosingSections(TextIn& in) {
    ProjectModel& m = Model;

    OptionalMarker(in, 27, "/Steel Construction/", true);
    ReadSteelConstruction(in);

    OptionalMarker(in, 28, "/Time History/");
    in.BeforeBatch();
    in.Get(m.TimeHistoryCount); in.Get(m.TimeHistoryCaseCount); in.Get(m.TimeHistoryValue3);
    in.Get(m.TimeHistoryValue4); in.Get(m.TimeHistoryValue5);
    for (long k = 1; k <= m.TimeHistoryCount; ++k) {
        in.Entry = k;
        TimeHistoryRecord& r = m.TimeHistoryRecords[k];
        // Each record is a name, a batch with the sample count and step, and then the samples,
        // with an end test before every one. A file cut off among the samples thus stops the
        // reading.
        r.Name = in.ValueText();
        in.BeforeBatch();
        in.Get(r.SampleCount);
        in.Get(r.Step);
        for (long j = 1; j <= r.SampleCount; ++j) {
            float& sample = r.Samples[j];
            in.BeforeBatch();
            in.Get(sample);
        }
    }
    for (long k = 1; k <= m.TimeHistoryCaseCount; ++k) {
        in.Entry = k;
        TimeHistoryCase& c = m.TimeHistoryCases[k];
        c.Name = in.ValueText();
        ReadEntry(in, c, TimeHistoryCaseBatches);
    }

    // "/Multi Project/" may be missing: "/Notes/" may follow directly.
    in.SkipBlankLines();
    // Section 29 is opened before it is known whether its marker is there. If the line turns out
    // to hold neither marker, the unread text begins with it.
    in.BeginSection(29, "/Multi Project/");
    if (in.AtEnd()) throw StopReading{true};
    // Noted before the line is consumed, because this line may already be "/Notes/", whose start
    // is needed below.
    std::size_t lineStart = in.Position();
    std::string line = in.Line();
    if (Contains(line, "/Multi Project/")) {
        for (long k = 1;; ++k) {
            in.Entry = k;
            // The end of the file between two linked projects is a clean end; in the middle of an
            // entry it is not.
            if (in.AtEnd()) throw StopReading{true};
            lineStart = in.Position();
            line = in.Line();
            if (Contains(line, "/Notes/")) break;
            if (rt::Trim(line).empty()) {
                // An empty name ends the list; blank lines before "/Notes/"
                // are only a gap between the two sections.
                in.SkipBlankLines();
                if (in.AtEnd()) throw StopReading{true};
                lineStart = in.Position();
                line = in.Line();
                if (Contains(line, "/Notes/")) break;
                // Other text after the gap is not taken as a project. The section is still 29, so
                // everything from its marker on is kept as unread, including the entries already
                // read.
                throw StopReading{false};
            }
            LinkedProjectEntry& e = m.LinkedProjectTable[k];
            e.Name = line;
            in.BeforeBatch();
            ReadLinkValue(in, e.Link1);
            ReadLinkValue(in, e.Link2);
        }
    } else if (!Contains(line, "/Notes/")) {
        throw StopReading{false};
    }
    // The "/Notes/" line has already been consumed, so BeginSection would note a start one line
    // too late. Number and start are set by hand instead.
    in.SectionNumber = LastSection;
    in.SectionStart = lineStart;
    ReadNotes(in);
}

std::string FileBytes(const std::string& resolvedPath) {
    // Opened in binary so that carriage returns stay in the copy and its offsets count the bytes
    // of the file. A file that cannot be opened gives an empty string.
    std::ifstream f(rt::ToOsPath(resolvedPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

void ReadProjectTextFile(const std::string& projectPath) {
    const int number = rt::FreeFile();
    rt::Open(number, projectPath, rt::OpenMode::Input);
    TextIn in(rt::Files.Reader(number), number, FileBytes(rt::Files.Path(number)));
    // Reset before the reading, so that an error does not leave the unread text of an earlier
    // project in the model.
    Model.ProjectTextComplete = false;
    Model.ProjectTextStopSection = 0;
    Model.ProjectTextUnread.clear();
    try {
        ReadHeader(in);
        ReadGeneralData(in);
        ReadMembers(in);
        ReadOptionalSections(in);
        ReadClosingSections(in);
        Model.ProjectTextComplete = true;
    } catch (const StopReading& stop) {
        Model.ProjectTextComplete = stop.complete;
        if (!stop.complete) {
            // Keep the section where the reading stopped and all after it, so
            // that a save can put them back as they were.
            Model.ProjectTextStopSection = in.SectionNumber;
            Model.ProjectTextUnread = in.BytesFrom(in.SectionStart);
        }
    } catch (const rt::VbError& e) {
        // The file is closed before the error goes on, so its file number does not stay in use.
        rt::Close(number);
        std::string where = in.Section;
        // Entry 0 is left out, so an error in the first material or storey names the section only.
        // Otherwise the place reads like "/Beams Data/ entry 12".
        if (in.Entry > 0) where += " entry " + std::to_string(in.Entry);
        throw rt::VbError(e.number, e.description + " (" + projectPath + ", " + where + ")");
    } catch (...) {
        rt::Close(number);
        throw;
    }
    rt::Close(number);
}

void ReadAxisLabelFile() {
    ProjectModel& m = Model;
    const std::string path = Paths.ProjectBasePath + ".AKS";
    // The label file is optional; without it the axis labels stay as they are. The counts below
    // come from the project text, which must therefore have been read before.
    if (!rt::FileExists(path)) return;
    const int number = rt::FreeFile();
    rt::Open(number, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(number);
    for (long k = 1; k <= m.XAxisCount && !r.AtEnd(); ++k) common::Axes.XAxisTable[k].AxisLabel = r.LineInput();
    // The y labels follow the x labels without a separator, so the axis counts decide where they
    // begin. A short file leaves the remaining labels unchanged.
    for (long k = 1; k <= m.YAxisCount && !r.AtEnd(); ++k) common::Axes.YAxisTable[k].AxisLabel = r.LineInput();
    rt::Close(number);
}

void ReadProjectText(const std::string& projectPath) {
    std::string base;
    // The base path is changed only when one can be derived from the project path, and before the
    // reading starts.
    if (BasePathOf(projectPath, base)) Paths.ProjectBasePath = base;
    ReadProjectTextFile(projectPath);
    // Also runs after a reading that stopped early, since StopReading is caught inside. An error
    // skips it.
    CompleteProjectModel();
}

}  // namespace model
