#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/demo/demo_files.h"
#include "model/results/records.h"

using namespace model;

namespace demo {

using namespace model;

namespace {

// Records collected in memory and written as one file.
template <typename R>
class RecordFile {
public:
    explicit RecordFile(std::size_t count) : records_(count) {}
    R& operator[](std::size_t n) { return records_.at(n - 1); }  // numbered from 1
    void Write(const std::string& path) const {
        std::string bytes;
        bytes.reserve(records_.size() * R::Size);
        for (const R& r : records_) bytes.append(reinterpret_cast<const char*>(r.data()), R::Size);
        WriteBytes(path, bytes);
    }

private:
    std::vector<R> records_;
};

int16_t I16(long v) { return static_cast<int16_t>(v); }

template <typename R>
void SetCases(R& r, rt::LoadCaseField f, const Base& v) {
    for (int c = 1; c <= CaseCount; ++c) r.Set(f, c, static_cast<float>(v.Case(c)));
}

constexpr double SteelDesignStrength = 36520;  // fyd of S420, t/m2
constexpr double MinimumRatio = 0.0026;        // least tension ratio of a beam

double BarArea(int diameter) { return 3.14159265358979 * diameter * diameter / 4 / 1e6; }  // m2

// Bars of `diameter` that give at least `area` m2 (none when area <= 0).
int16_t BarsFor(double area, int diameter) {
    return area <= 0 ? int16_t{0} : static_cast<int16_t>(std::ceil(area / BarArea(diameter) - 1e-9));
}

// Beam reinforcement sized for the design combinations (cases 13..21): the
// hanger and straight bottom bars run through, extra bars at the supports
// make up the support moments.
void WriteBeamReinforcement(const DemoBuilding& b, const std::string& base) {
    RecordFile<BeamRebarRecord> f(static_cast<std::size_t>(b.BeamCount()));
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        const double width = e.width / 100.0, d = e.depth / 100.0 - 0.05;
        auto area = [&](double moment) { return moment / (0.9 * d * SteelDesignStrength); };
        double topStart = 0, topEnd = 0, bottomStart = 0, bottomEnd = 0;
        for (int c = 13; c <= 21; ++c) {
            topStart = std::max(topStart, -e.leftMoment.Case(c));
            topEnd = std::max(topEnd, -e.rightMoment.Case(c));
            bottomStart = std::max(bottomStart, e.leftMoment.Case(c));
            bottomEnd = std::max(bottomEnd, e.rightMoment.Case(c));
        }
        const double span = (1.4 * e.lineLoadG + 1.6 * e.lineLoadQ) * e.length * e.length / 24;
        const double minimum = MinimumRatio * width * d;
        const int16_t hanger = 2;
        const double topSupport = std::max({area(topStart), area(topEnd), minimum});
        const int16_t straight = std::max<int16_t>(2, BarsFor(std::max({area(span), minimum, topSupport / 2}), 14));
        BeamRebarRecord& r = f[static_cast<std::size_t>(k)];
        r.Set(BeamRebarRecord::TopHangerCount, hanger);
        r.Set(BeamRebarRecord::TopHangerDiameter, 14);
        r.Set(BeamRebarRecord::BottomStraightCount, straight);
        r.Set(BeamRebarRecord::BottomStraightDiameter, 14);
        r.Set(BeamRebarRecord::StartExtraTopCount, BarsFor(std::max(area(topStart), minimum) - hanger * BarArea(14), 16));
        r.Set(BeamRebarRecord::StartExtraTopDiameter, 16);
        r.Set(BeamRebarRecord::EndExtraTopCount, BarsFor(std::max(area(topEnd), minimum) - hanger * BarArea(14), 16));
        r.Set(BeamRebarRecord::EndExtraTopDiameter, 16);
        r.Set(BeamRebarRecord::StartExtraBottomCount, BarsFor(area(bottomStart) - straight * BarArea(14), 14));
        r.Set(BeamRebarRecord::StartExtraBottomDiameter, 14);
        r.Set(BeamRebarRecord::EndExtraBottomCount, BarsFor(area(bottomEnd) - straight * BarArea(14), 14));
        r.Set(BeamRebarRecord::EndExtraBottomDiameter, 14);
        const int through = (e.previousSpan ? 1 : 0) | (e.nextSpan ? 2 : 0);
        r.Set(BeamRebarRecord::BottomContinuation, through);
        r.Set(BeamRebarRecord::TopContinuation, through);
    }
    f.Write(base + ".KMX");
}

}  // namespace

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteResultFiles(const DemoBuilding& b, const std::string& base) {
    const int nb = b.BeamCount(), nc = b.ColumnCount(), nf = b.FloorCount();

    // ".BEA"
    {
        RecordFile<BeamRecord> f(static_cast<std::size_t>(nb));
        for (int k = 1; k <= nb; ++k) {
            const Beam& e = b.beams[k];
            BeamRecord& r = f[k];
            r.Set(BeamRecord::StartColumn, I16(e.startColumn));
            r.Set(BeamRecord::StartCrossBeam1, I16(e.startCross[0]));
            r.Set(BeamRecord::StartCrossBeam2, I16(e.startCross[1]));
            r.Set(BeamRecord::PreviousSpan, I16(e.previousSpan));
            r.Set(BeamRecord::EndColumn, I16(e.endColumn));
            r.Set(BeamRecord::EndCrossBeam1, I16(e.endCross[0]));
            r.Set(BeamRecord::EndCrossBeam2, I16(e.endCross[1]));
            r.Set(BeamRecord::NextSpan, I16(e.nextSpan));
            r.Set(BeamRecord::StartNode, I16(e.startNode));
            r.Set(BeamRecord::EndNode, I16(e.endNode));
            SetCases(r, BeamRecord::LeftMoment, e.leftMoment);
            SetCases(r, BeamRecord::RightMoment, e.rightMoment);
            SetCases(r, BeamRecord::LeftShear, e.leftShear);
            SetCases(r, BeamRecord::RightShear, e.rightShear);
            // Plan outline: the two long faces, trimmed at the column faces.
            const Node& p = b.nodes[e.startNode];
            const Node& q = b.nodes[e.endNode];
            const double hs = b.columns[e.startColumn].size / 200.0, he = b.columns[e.endColumn].size / 200.0;
            const double w = e.width / 200.0;
            if (e.alongX) {
                r.Set(BeamRecord::OutlineStoredX1, static_cast<float>(p.x + hs));
                r.Set(BeamRecord::OutlineStoredY1, static_cast<float>(p.y - w));
                r.Set(BeamRecord::OutlineStoredX2, static_cast<float>(p.x + hs));
                r.Set(BeamRecord::OutlineStoredY2, static_cast<float>(p.y + w));
                r.Set(BeamRecord::OutlineStoredX3, static_cast<float>(q.x - he));
                r.Set(BeamRecord::OutlineStoredY3, static_cast<float>(q.y - w));
                r.Set(BeamRecord::OutlineStoredX4, static_cast<float>(q.x - he));
                r.Set(BeamRecord::OutlineStoredY4, static_cast<float>(q.y + w));
            } else {
                r.Set(BeamRecord::OutlineStoredX1, static_cast<float>(p.x - w));
                r.Set(BeamRecord::OutlineStoredY1, static_cast<float>(p.y + hs));
                r.Set(BeamRecord::OutlineStoredX2, static_cast<float>(p.x + w));
                r.Set(BeamRecord::OutlineStoredY2, static_cast<float>(p.y + hs));
                r.Set(BeamRecord::OutlineStoredX3, static_cast<float>(q.x - w));
                r.Set(BeamRecord::OutlineStoredY3, static_cast<float>(q.y - he));
                r.Set(BeamRecord::OutlineStoredX4, static_cast<float>(q.x + w));
                r.Set(BeamRecord::OutlineStoredY4, static_cast<float>(q.y - he));
            }
            r.Set(BeamRecord::DiaphragmRowA, I16(e.storey));
            r.Set(BeamRecord::DiaphragmRowB, I16(e.storey));
        }
        f.Write(base + ".BEA");
    }

    // ".COL": one record per column and storey, chained through MemberAbove/MemberBelow.
    {
        RecordFile<VerticalMemberRecord> f(static_cast<std::size_t>(nc));
        for (int k = 1; k <= nc; ++k) {
            const Column& c = b.columns[k];
            VerticalMemberRecord& r = f[k];
            r.Set(VerticalMemberRecord::BottomNode, I16(c.node));
            r.Set(VerticalMemberRecord::TopNode, I16(c.node));
            r.Set(VerticalMemberRecord::BottomStorey, I16(c.storey));
            r.Set(VerticalMemberRecord::MemberAbove, I16(c.above));
            r.Set(VerticalMemberRecord::MemberBelow, I16(c.below));
            SetCases(r, VerticalMemberRecord::AxialForce, c.axial);
            SetCases(r, VerticalMemberRecord::TopMomentX, c.topMomentX);
            SetCases(r, VerticalMemberRecord::BottomMomentX, c.bottomMomentX);
            SetCases(r, VerticalMemberRecord::TopMomentY, c.topMomentY);
            SetCases(r, VerticalMemberRecord::BottomMomentY, c.bottomMomentY);
            SetCases(r, VerticalMemberRecord::ShearX, c.shearX);
            SetCases(r, VerticalMemberRecord::ShearY, c.shearY);
            r.Set(VerticalMemberRecord::DiaphragmRow, I16(c.storey));
            // The strong-column check passed: both check values below 1.
            r.Set(VerticalMemberRecord::StrongColumnCheck1, 0.5f);
            r.Set(VerticalMemberRecord::StrongColumnCheck2, 0.5f);
        }
        f.Write(base + ".COL");
    }

    // ".FLO": edge members and neighbours of every slab.
    {
        RecordFile<SlabResultRecord> f(static_cast<std::size_t>(nf));
        for (int k = 1; k <= nf; ++k) {
            const Floor& s = b.floors[k];
            SlabResultRecord& r = f[k];
            for (int e = 0; e < 4; ++e) {
                r.Set(SlabResultRecord::EdgeSupportMember(e + 1), s.edgeBeam[e]);
                r.Set(SlabResultRecord::EdgeNeighbourSlab(e + 1), I16(s.neighbour[e]));
            }
            r.Set(SlabResultRecord::SpanX, static_cast<float>(b.spec.spanX));
            r.Set(SlabResultRecord::SpanY, static_cast<float>(b.spec.spanY));
            r.Set(SlabResultRecord::FloorByteValue, I16(s.storey % 256));
        }
        f.Write(base + ".FLO");
    }

    // ".LOA": the slab loads on their edge beams, one record per slab edge;
    // the owner is the beam, the source the slab.
    {
        RecordFile<MemberLoadRecord> f(static_cast<std::size_t>(nf) * 4);
        int n = 0;
        for (int k = 1; k <= nf; ++k) {
            const Floor& s = b.floors[k];
            for (int e = 0; e < 4; ++e) {
                const Beam& beam = b.beams[s.edgeBeam[e]];
                const double area = EdgeArea(beam.length, b.spec.spanX, b.spec.spanY);
                const auto g = static_cast<float>(area * b.slabDead / beam.length);
                const auto q = static_cast<float>(area * b.slabLive / beam.length);
                MemberLoadRecord& r = f[static_cast<std::size_t>(++n)];
                r.Set(MemberLoadRecord::Start, 0.0f);
                r.Set(MemberLoadRecord::Length, static_cast<float>(beam.length));
                r.Set(MemberLoadRecord::DeadStart, g);
                r.Set(MemberLoadRecord::DeadEnd, g);
                r.Set(MemberLoadRecord::LiveStart, q);
                r.Set(MemberLoadRecord::LiveEnd, q);
                r.Set(MemberLoadRecord::LoadRef, s.edgeBeam[e]);
                r.Set(MemberLoadRecord::SourceCode, I16(k <= 10000 ? k : 0));
            }
        }
        f.Write(base + ".LOA");
    }

    // Design files: one record per member, zero where no design has run yet.
    RecordFile<SlabDesignRecord>(static_cast<std::size_t>(nf)).Write(base + ".DMX");
    WriteBeamReinforcement(b, base);
    RecordFile<VerticalRebarRecord>(static_cast<std::size_t>(nc)).Write(base + ".SMX");
    RecordFile<PmxRecord>(static_cast<std::size_t>(nc)).Write(base + ".PMX");
    RecordFile<BmcRecord>(static_cast<std::size_t>(nb)).Write(base + ".BMC");
    WriteBytes(base + ".ERR", "");

    // ".THE": one single footing under every ground-storey column.
    {
        const int n = b.nodesPerStorey;
        RecordFile<FoundationRecord> f(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            const Column& c = b.columns[b.ColumnIndex(1, k)];
            FoundationRecord& r = f[k];
            r.Set(FoundationRecord::FoundationKind, I16(3));
            r.Set(FoundationRecord::FoundationNumber, I16(k));
            r.Set(FoundationRecord::ColumnA, I16(b.ColumnIndex(1, k)));
            SetCases(r, FoundationRecord::FoundationValue1, c.axial);
            SetCases(r, FoundationRecord::FoundationValue2, c.bottomMomentX);
            SetCases(r, FoundationRecord::FoundationValue3, c.bottomMomentY);
            SetCases(r, FoundationRecord::FoundationValue4, c.shearX);
            SetCases(r, FoundationRecord::FoundationValue5, c.shearY);
            const double side = FootingSide(b, k);
            Base pressure = c.axial;
            pressure.g /= side * side;
            pressure.q /= side * side;
            pressure.ex /= side * side;
            pressure.ey /= side * side;
            SetCases(r, FoundationRecord::FoundationValue6, pressure);
        }
        f.Write(base + ".THE");
        RecordFile<FoundationDesignRecord>(static_cast<std::size_t>(n)).Write(base + ".TMX");
    }

    // ".ZEM": no soil records; the trailer of raft quantities (none here).
    WriteBytes(base + ".ZEM", std::string(17 * 4, '\0'));
}

}  // namespace demo
