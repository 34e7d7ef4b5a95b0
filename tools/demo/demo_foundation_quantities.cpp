// The foundation members of the printed quantity take-off that the demo adds
// on request (BuildingSpec::foundationQuantities): the front continuous
// footing with a base wider than its web and a downstand, a second footing
// meeting it in an L at the first front joint (a cantilever start span, two
// stirrup sets), a sloped single footing, the bars of every footing span,
// and three extra mat bar records in ".MATBQF" (one of no bars). On further
// request a footing of five spans along the back line
// (BuildingSpec::multiSpanFooting) and a mat foundation's totals in the soil
// file's trailer (BuildingSpec::matQuantityTotals).

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "model/results/mat_bar_record.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;
using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

namespace {

void SetSpanBars(TD& d, std::int16_t legs) {
    const auto set = [&](model::I16 f, int v) { d.Set(f, static_cast<std::int16_t>(v)); };
    set(TD::MontageCount, 2), set(TD::MontageDiameter, 14);
    set(TD::StraightCount, 3), set(TD::StraightDiameter, 16);
    set(TD::BentCount, 2), set(TD::BentDiameter, 16);
    set(TD::WebBarCount, 2), set(TD::WebBarDiameter, 12);
    set(TD::LeftTopExtraCount, 2), set(TD::LeftTopExtraDiameter, 14);
    set(TD::LeftBottomExtraCount, 2), set(TD::LeftBottomExtraDiameter, 12);
    set(TD::RightTopExtraCount, 2), set(TD::RightTopExtraDiameter, 14);
    set(TD::RightBottomExtraCount, 0), set(TD::RightBottomExtraDiameter, 12);
    set(TD::StirrupLegs, legs), set(TD::StirrupDiameter, 8);
    set(TD::StirrupSpacing, 20), set(TD::StirrupEndSpacing, 10);
    set(TD::BaseSlabDepth, 25);
    set(TD::BaseSlabBarDiameter, 12), set(TD::BaseSlabBarSpacing, 20);
    set(TD::VerticalBarDiameter, 12), set(TD::VerticalBarSpacing, 15), set(TD::HorizontalBarCount, 2);
}

// The back-line footing's spans: from the first column 2.25 m to a support
// of no column, 2.75 m on to the second column, 5 m to the third, 2.75 m to
// a support of no column and 2.25 m to the last column (at node i of the
// back line, or `at` m beyond it towards the next node).
struct BackSpanEnd {
    int node;
    double at;
    bool column;
};
constexpr BackSpanEnd BackSpanEnds[] = {{0, 0, true},  {0, 2.25, false}, {1, 0, true},
                                        {2, 0, true},  {2, 2.75, false}, {3, 0, true}};

void AppendBackLineFooting(const DemoBuilding& b, RecordPatch<FR>& the, RecordPatch<TD>& tmx) {
    const int ny = b.spec.baysY;
    for (std::size_t k = 0; k + 1 < std::size(BackSpanEnds); ++k) {
        const BackSpanEnd& s = BackSpanEnds[k];
        const BackSpanEnd& e = BackSpanEnds[k + 1];
        const int na = b.NodeIndex(s.node, ny), ne = b.NodeIndex(e.node, ny);
        const Node& p = b.nodes[static_cast<std::size_t>(na)];
        const Node& q = b.nodes[static_cast<std::size_t>(ne)];
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
        r.Set(FR::FoundationNumber, std::int16_t{3});
        r.Set(FR::ColumnA, static_cast<std::int16_t>(s.column ? b.ColumnIndex(1, na) : 0));
        r.Set(FR::ColumnB, static_cast<std::int16_t>(e.column ? b.ColumnIndex(1, ne) : 0));
        r.Set(FR::SpanType, std::int16_t{1});
        for (const model::R32 f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.125f);
        r.Set(FR::X1, static_cast<float>(p.x + s.at));
        r.Set(FR::Y1, static_cast<float>(p.y));
        r.Set(FR::X2, static_cast<float>(q.x + e.at));
        r.Set(FR::Y2, static_cast<float>(q.y));
        TD d;
        SetSpanBars(d, 1);
        the.Append(r);
        tmx.Append(d);
    }
}

// The trailer of the soil file (its last 17 singles: formwork, concrete,
// then the bar weights of diameter slots 1 to 15): a mat of 80 m² of
// formwork and 24 m³ of concrete, 300 kg of bars in slot 3 and 150 kg in
// slot 6.
void WriteMatTotals(const std::string& base) {
    std::string bytes = ReadBytes(base + ".ZEM");
    if (bytes.size() < 17 * 4) return;
    float trailer[17] = {};
    trailer[0] = 80, trailer[1] = 24;
    trailer[1 + 3] = 300, trailer[1 + 6] = 150;
    std::memcpy(bytes.data() + bytes.size() - sizeof trailer, trailer, sizeof trailer);
    WriteBytes(base + ".ZEM", bytes);
}

}  // namespace

void AddFoundationQuantityMembers(const DemoBuilding& b) {
    model::ContinuousFootingEntry& s1 = Model.ContinuousFootingTable[1];
    if (s1.V5 == 0) return;
    s1.V4 = ContinuousFootingWidth + 60;  // a base 60 cm wider than the web
    s1.V8 = 30;                           // 30 cm beyond the start joint
    s1.V12 = 40;                          // the downstand: 40 wide, 30 deep
    s1.V13 = 30;
    model::ContinuousFootingEntry& s2 = Model.ContinuousFootingTable[2];
    s2.Label = "S2";
    s2.V2 = 60;  // higher than the front footing
    s2.V3 = s2.V4 = 50;
    s2.V5 = 1001;  // along the first X axis, from the front joint to the next
    s2.V6 = 2001;
    s2.V7 = 2002;
    s2.V9 = 20;
    // A sloped single footing: 30 cm at its edges.
    for (int k = 1; k <= b.nodesPerStorey; ++k)
        if (const int row = SingleFootingRow(b, k)) {
            Model.SingleFootingTable[row].V9 = 30;
            Model.SingleFootingTable[row].V11 = 150;
            break;
        }
    if (b.spec.multiSpanFooting && b.spec.baysX == 3) {
        model::ContinuousFootingEntry& s3 = Model.ContinuousFootingTable[3];
        s3.Label = "S3";
        s3.V2 = 50;  // web height
        s3.V3 = s3.V4 = 40;
        s3.V5 = static_cast<std::int16_t>(2001 + b.spec.baysY);  // along the back line, first to last column
        s3.V6 = 1001;
        s3.V7 = static_cast<std::int16_t>(1001 + b.spec.baysX);
    }
}

void WriteFoundationQuantityResults(const DemoBuilding& b, const std::string& base) {
    if (Model.ContinuousFootingTable[2].V5 == 0) return;
    RecordPatch<FR> the(base + ".THE");
    RecordPatch<TD> tmx(base + ".TMX");
    for (std::size_t i = 1; i <= the.Count() && i <= tmx.Count(); ++i)
        if (the[i].Get(FR::FoundationKind) == model::ContinuousFootingKind) SetSpanBars(tmx[i], 2);
    // The second footing's one span, from the front joint inwards.
    const int a = b.NodeIndex(0, 0), e = b.NodeIndex(0, 1);
    const Node& p = b.nodes[static_cast<std::size_t>(a)];
    const Node& q = b.nodes[static_cast<std::size_t>(e)];
    FR r;
    r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
    r.Set(FR::FoundationNumber, std::int16_t{2});
    r.Set(FR::ColumnA, static_cast<std::int16_t>(b.ColumnIndex(1, a)));
    r.Set(FR::ColumnB, static_cast<std::int16_t>(b.ColumnIndex(1, e)));
    r.Set(FR::SpanType, std::int16_t{3});
    r.Set(FR::StartJoint, static_cast<std::int16_t>(a));
    r.Set(FR::EndJoint, static_cast<std::int16_t>(e));
    for (const model::R32 f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.2f);
    r.Set(FR::X1, static_cast<float>(p.x));
    r.Set(FR::Y1, static_cast<float>(p.y));
    r.Set(FR::X2, static_cast<float>(q.x));
    r.Set(FR::Y2, static_cast<float>(q.y));
    TD d;
    SetSpanBars(d, 1);
    the.Append(r);
    tmx.Append(d);
    if (b.spec.multiSpanFooting && b.spec.baysX == 3) AppendBackLineFooting(b, the, tmx);
    the.Write();
    tmx.Write();
    if (b.spec.matQuantityTotals) WriteMatTotals(base);
    // The extra mat bars: 10 ø16 of 12 m, 6 ø12 of 8 m, and a record of no bars.
    model::MatBarRecord m;
    std::string bytes;
    for (const auto& row : {std::array<int, 3>{10, 16, 1200}, std::array<int, 3>{6, 12, 800}, std::array<int, 3>{0, 14, 500}}) {
        m.Set(model::MatBarRecord::BarCount, static_cast<std::int16_t>(row[0]));
        m.Set(model::MatBarRecord::Diameter, static_cast<std::int16_t>(row[1]));
        m.Set(model::MatBarRecord::Length, static_cast<std::int16_t>(row[2]));
        bytes.append(reinterpret_cast<const char*>(m.data()), model::MatBarRecord::Size);
    }
    WriteBytes(base + ".MATBQF", bytes);
}

}  // namespace demo
