#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/demo/demo_design_combinations.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"
#include "model/results/records.h"
#include "model/results/single_footing_offsets.h"

using namespace model;

namespace demo {

using namespace model;

void SetPanelPlanPosition(const DemoBuilding& b, int panel, VerticalMemberRecord& r) {
    const Beam& beam = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(panel)].beam)];
    const Node& n1 = b.nodes[static_cast<std::size_t>(beam.startNode)];
    const Node& n2 = b.nodes[static_cast<std::size_t>(beam.endNode)];
    r.Set(VerticalMemberRecord::PlanX, static_cast<float>((n1.x + n2.x) / 2));
    r.Set(VerticalMemberRecord::PlanY, static_cast<float>((n1.y + n2.y) / 2));
}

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

// Beam reinforcement sized for the design combinations 1..9: the
// hanger and straight bottom bars run through, extra bars at the supports
// make up the support moments.
void WriteBeamReinforcement(const DemoBuilding& b, const std::string& base) {
    RecordFile<BeamRebarRecord> f(static_cast<std::size_t>(b.BeamCount()));
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        const double width = e.width / 100.0, d = e.depth / 100.0 - 0.05;
        auto area = [&](double moment) { return moment / (0.9 * d * SteelDesignStrength); };
        double topStart = 0, topEnd = 0, bottomStart = 0, bottomEnd = 0;
        for (int c = 1; c <= 9; ++c) {
            topStart = std::max(topStart, DesignCombination(e.leftMoment, c));
            topEnd = std::max(topEnd, -DesignCombination(e.rightMoment, c));
            bottomStart = std::max(bottomStart, -DesignCombination(e.leftMoment, c));
            bottomEnd = std::max(bottomEnd, DesignCombination(e.rightMoment, c));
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

// Bars of `diameter` mm for at least `cm2` square centimetres.
int BarsForCm2(double cm2, int diameter) { return static_cast<int>(std::ceil(cm2 / (BarArea(diameter) * 1e4) - 1e-9)); }

// The minor moments and the concrete stress values (kg/cm2, the elastic
// edge stress of the square section) of a column's six design cases.
void SetColumnDesignStresses(const Column& c, VerticalRebarRecord& r, const int (&casesX)[3], const int (&casesY)[3]) {
    using VR = VerticalRebarRecord;
    const double area = static_cast<double>(c.size) * c.size, modulus = area * c.size / 6;  // cm2, cm3
    const auto stress = [&](double n, double m) { return static_cast<float>(n * 1000 / area + std::fabs(m) * 1e5 / modulus); };
    for (int g = 1; g <= 3; ++g) {
        const int x = casesX[g - 1], y = casesY[g - 1];
        r.Set(VR::CaseMinorMomentX(g), static_cast<float>(DesignCombination(c.bottomMomentY, x)));
        r.Set(VR::CaseConcreteValueX(g), stress(DesignCombination(c.axial, x), DesignCombination(c.bottomMomentX, x)));
        r.Set(VR::CaseMinorMomentY(g), static_cast<float>(DesignCombination(c.bottomMomentX, y)));
        r.Set(VR::CaseConcreteValueY(g), stress(DesignCombination(c.axial, y), DesignCombination(c.bottomMomentY, y)));
    }
}

// The least ratios of the demo's column design, those of the program card:
// the tension-side steel of each face (option 12.2), the gross steel
// (12.3) and the transverse steel of a seismic design (the shear design's
// least ratio, of the smaller side over the height).
constexpr double LeastFaceRatio = 0.002, LeastGrossRatio = 0.01, LeastTieRatio = 0.002;

// Column reinforcement (".SMX"), as the design of the analysis program
// leaves it for the demo's lightly loaded columns, where the least steel
// governs: each face requires the tension-side minimum, the section 1 % in
// bars of 16 mm (14 mm for the small sections) spread over the four faces;
// the ties require the least transverse steel over the column height and
// are 8 mm at 15 cm, 10 cm in the confinement zones, a cross tie each way
// from 50 cm up; the design cases of the two direction groups. An existing
// building's ground-storey columns carry their ZUR wrap.
void WriteColumnReinforcement(const DemoBuilding& b, const std::string& base) {
    RecordFile<VerticalRebarRecord> f(static_cast<std::size_t>(b.ColumnCount()));
    using VR = VerticalRebarRecord;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        VR& r = f[static_cast<std::size_t>(k)];
        const int diameter = c.size >= 40 ? 16 : 14;
        const double section = static_cast<double>(c.size) * c.size;  // cm2
        const double area = LeastFaceRatio * section;                  // cm2 per face
        const int total = std::max(4, 4 * ((BarsForCm2(LeastGrossRatio * section, diameter) + 3) / 4));
        const std::size_t s = static_cast<std::size_t>(c.storey);
        const double height = s >= 1 && s < b.storeys.size() ? b.storeys[s].level - b.storeys[s - 1].level : 0;  // m
        r.Set(VR::ShearSteelArea, static_cast<float>(LeastTieRatio * c.size * height * 100));
        r.Set(VR::BetaX, 1.0f);
        r.Set(VR::BetaY, 1.0f);
        // G+Q, G+Q+E and 0.9G+E of the load cases, per direction.
        const int casesX[3] = {1, 2, 6}, casesY[3] = {1, 4, 8};  // design combinations
        for (int g = 1; g <= 3; ++g) {
            r.Set(VR::CaseAxialForceX(g), static_cast<float>(DesignCombination(c.axial, casesX[g - 1])));
            r.Set(VR::CaseMajorMomentX(g), static_cast<float>(DesignCombination(c.bottomMomentX, casesX[g - 1])));
            r.Set(VR::CaseSteelAreaX(g), static_cast<float>(area));
            r.Set(VR::CaseAxialForceY(g), static_cast<float>(DesignCombination(c.axial, casesY[g - 1])));
            r.Set(VR::CaseMajorMomentY(g), static_cast<float>(DesignCombination(c.bottomMomentY, casesY[g - 1])));
            r.Set(VR::CaseSteelAreaY(g), static_cast<float>(area));
        }
        SetColumnDesignStresses(c, r, casesX, casesY);
        r.Set(VR::TieDiameter, 8);
        r.Set(VR::TieSpacing, 15);
        r.Set(VR::TieSpacingConfined, 10);
        r.Set(VR::TieLegCode, c.size >= 50 ? 11 : 0);
        r.Set(VR::MainBarCount, total / 4 + 1);  // per face, corners counted on both faces
        r.Set(VR::MainBarDiameter, diameter);
        const int wrap = ZurWrapCode(b, k);
        r.Set(VR::ZurProduct, wrap % 100);
        r.Set(VR::ZurLayers, wrap / 100);
    }
    f.Write(base + ".SMX");
}

// Wall panels (".SWL", ".SWX"): each panel names its beam, its direction and
// the panels above and below, and carries its share of the storey shear; the
// reinforcement is two end zones of 6 bars of 16 mm, 10 mm web bars and 8 mm
// ties at 20 cm (10 cm in the end zones). A project without walls has neither file.
void WriteWallPanels(const DemoBuilding& b, const std::string& base) {
    const int nw = b.WallCount();
    if (nw < 1) return;
    RecordFile<VerticalMemberRecord> panels(static_cast<std::size_t>(nw));
    RecordFile<VerticalRebarRecord> bars(static_cast<std::size_t>(nw));
    using VM = VerticalMemberRecord;
    using VR = VerticalRebarRecord;
    for (int t = 1; t <= nw; ++t) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        VM& r = panels[static_cast<std::size_t>(t)];
        r.Set(VM::BottomStorey, I16(w.storey - 1));  // the storey at the foot, 0 on the foundation
        SetPanelPlanPosition(b, t, r);
        r.Set(VM::MemberAbove, I16(w.above));
        r.Set(VM::MemberBelow, I16(w.below));
        SetCases(r, VM::AxialForce, w.axial);
        if (w.alongX) {
            SetCases(r, VM::ShearX, w.shear);
            SetCases(r, VM::TopMomentX, w.topMoment);
            SetCases(r, VM::BottomMomentX, w.bottomMoment);
        } else {
            SetCases(r, VM::ShearY, w.shear);
            SetCases(r, VM::TopMomentY, w.topMoment);
            SetCases(r, VM::BottomMomentY, w.bottomMoment);
        }
        r.Set(VM::PanelLink, I16(w.beam));
        if (w.below == 0) r.Set(VM::FoundationWallFlag, std::uint8_t{1});  // the lowest panel stands on the foundation
        r.Set(VM::WallDirection, I16(w.alongX ? 1 : 2));
        r.Set(VM::LiveLoadPermille, I16(1000));
        r.Set(VM::DiaphragmRow, I16(w.storey));
        r.Set(VM::SecondDiaphragmRow, I16(w.storey - 1));  // the row at the panel's foot, 0 on the foundation
        // The analysis marks a panel that reaches the wall height limit of its group.
        r.Set(VM::ReachesWallHeight, I16(WallRisesToTheRoof(b, t) ? 1 : 0));
        if (b.spec.slenderWalls) r.Set(VM::Slenderness, static_cast<float>(SlenderWallRatio(w.storey)));
        VR& x = bars[static_cast<std::size_t>(t)];
        const double web = std::max(0.0, w.length * 100 - 2 * 40);  // cm between the end zones
        x.Set(VR::TieDiameter, 8);
        x.Set(VR::TieSpacing, 20);
        x.Set(VR::TieSpacingConfined, 10);
        x.Set(VR::MainBarCount, 6);
        x.Set(VR::MainBarDiameter, 16);
        x.Set(VR::WebBarCount, static_cast<int>(web / 20) + 1);
        x.Set(VR::WebBarCode, 10);
        for (int g = 1; g <= 3; ++g) {
            x.Set(VR::CaseSteelAreaX(g), static_cast<float>(6 * BarArea(16) * 1e4));
            x.Set(VR::CaseSteelAreaY(g), static_cast<float>(0.0025 * w.thickness * 100));
        }
    }
    panels.Write(base + ".SWL");
    bars.Write(base + ".SWX");
}

// The raft's analysis record (".RHE", the edge moments added to `raft`) and
// its design record (".RMX"): the soil pressure of the allowable stress, the
// moments of a strip of 1 m over the span of the bay in X as a continuous
// slab (wl²/10 at the edges, wl²/14 in the span), the stresses and steel
// areas of a 60 cm slab, 14 mm bars at 15 cm and additional bars at the edges.
void WriteRaftResults(const DemoBuilding& b, RaftRecord raft, const std::string& base) {
    using RD = RaftDesignRecord;
    const double w = SoilPressure, lx = b.spec.spanX, ly = b.spec.spanY;
    const double edgeX = w * lx * lx / 10, spanX = w * lx * lx / 14, edgeY = w * ly * ly / 10, spanY = w * ly * ly / 14;
    raft.Set(RaftRecord::MomentLeft, static_cast<float>(-edgeX));
    raft.Set(RaftRecord::MomentRight, static_cast<float>(-edgeX));
    raft.Set(RaftRecord::MomentTop, static_cast<float>(-edgeY));
    raft.Set(RaftRecord::MomentBottom, static_cast<float>(-edgeY));
    RecordFile<RaftRecord> rhe(1);
    rhe[1] = raft;
    rhe.Write(base + ".RHE");
    RD d;
    d.Set(RD::SoilLoad, static_cast<float>(w));
    const double d0 = 55;  // effective depth, cm
    const auto steel = [&](double m) { return static_cast<float>(m * 1e5 / (0.9 * d0 * 3650)); };            // cm2 per m, fyd 3650
    const auto stress = [&](double m) { return static_cast<float>(6 * m * 1e5 / (100.0 * 60 * 60)); };        // kg/cm2
    const double values[6] = {edgeY, edgeY, spanX, edgeX, edgeX, spanY};
    const model::R32 moments[6] = {RD::MomentTop, RD::MomentBottom, RD::MomentSpanX, RD::MomentLeft, RD::MomentRight, RD::MomentSpanY};
    const model::R32 steels[6] = {RD::SteelTop, RD::SteelBottom, RD::SteelSpanX, RD::SteelLeft, RD::SteelRight, RD::SteelSpanY};
    const model::R32 stresses[6] = {RD::StressTop, RD::StressBottom, RD::StressSpanX, RD::StressLeft, RD::StressRight, RD::StressSpanY};
    for (int k = 0; k < 6; ++k) {
        d.Set(moments[k], static_cast<float>(values[k]));
        d.Set(steels[k], steel(values[k]));
        d.Set(stresses[k], stress(values[k]));
    }
    for (const model::I16 f : {RD::XStraightDia, RD::YStraightDia, RD::XBentDia}) d.Set(f, int16_t{14});
    for (const model::I16 f : {RD::XStraightSpacing, RD::YStraightSpacing, RD::XBentSpacing}) d.Set(f, int16_t{15});
    d.Set(RD::XLeftAddDia, int16_t{12});
    d.Set(RD::XLeftAddSpacing, int16_t{30});
    d.Set(RD::YRightAddDia, int16_t{12});
    d.Set(RD::YRightAddSpacing, int16_t{30});
    RecordFile<RD> rmx(1);
    rmx[1] = d;
    rmx.Write(base + ".RMX");
}

// The foundation records (".THE") of FoundationAt's layout, each with the
// values its kind's readers take: continuous-footing spans and tie-beam spans
// with their end points, joints, end values and shears and their largest span
// moment; single footings with their column's extents and axial force. The
// raft is a project entry with its own files (".RTE", ".RHE", ".RMX").
void WriteFoundations(const DemoBuilding& b, const std::string& base) {
    using FR = FoundationRecord;
    const int nx = b.spec.baysX, ny = b.spec.baysY;
    std::vector<FR> records;
    auto column = [&](int node) { return b.ColumnIndex(1, node); };
    // A span between two nodes carrying a uniform line load q per load case
    // (t/m): fixed-end values at its ends, the shears, the largest span moment.
    auto span = [&](FR& r, int kind, int number, int nodeA, int nodeB, const Base& q, double length) {
        const Node& p = b.nodes[static_cast<std::size_t>(nodeA)];
        const Node& e = b.nodes[static_cast<std::size_t>(nodeB)];
        r.Set(FR::FoundationKind, kind);
        r.Set(FR::FoundationNumber, I16(number));
        r.Set(FR::ColumnA, I16(column(nodeA)));
        r.Set(FR::ColumnB, I16(column(nodeB)));
        r.Set(FR::StartJoint, I16(nodeA));
        r.Set(FR::EndJoint, I16(nodeB));
        const float hs = static_cast<float>(b.columns[static_cast<std::size_t>(column(nodeA))].size / 200.0);
        const float he = static_cast<float>(b.columns[static_cast<std::size_t>(column(nodeB))].size / 200.0);
        r.Set(FR::StartOffset1, hs);
        r.Set(FR::StartOffset2, hs);
        r.Set(FR::EndOffset1, he);
        r.Set(FR::EndOffset2, he);
        r.Set(FR::X1, static_cast<float>(p.x));
        r.Set(FR::Y1, static_cast<float>(p.y));
        r.Set(FR::X2, static_cast<float>(e.x));
        r.Set(FR::Y2, static_cast<float>(e.y));
        Base end = q, shear = q, shearEnd = q;
        for (double Base::*v : {&Base::g, &Base::q, &Base::ex, &Base::ey}) {
            end.*v = -(q.*v) * length * length / 12;
            shear.*v = q.*v * length / 2;
            shearEnd.*v = -(q.*v) * length / 2;
        }
        SetCases(r, FR::FoundationValue1, end);
        SetCases(r, FR::FoundationValue2, end);
        SetCases(r, FR::FoundationValue3, shear);
        SetCases(r, FR::FoundationValue4, shearEnd);
        r.Set(FR::MaxSpanMoment, static_cast<float>((q.g + q.q) * length * length / 24));
        r.Set(FR::MaxSpanMomentAt, static_cast<float>(length / 2));
    };
    // Continuous footing: the front line's column loads spread over its length.
    int last = -1;
    for (int i = 0; i <= nx; ++i)
        if (FoundationAt(b, b.NodeIndex(i, 0)) == FoundationUnder::ContinuousFooting) last = i;
    if (last >= 1) {
        Base load;
        for (int i = 0; i <= last; ++i) {
            const Base& n = b.columns[static_cast<std::size_t>(column(b.NodeIndex(i, 0)))].axial;
            load.g += n.g;
            load.q += n.q;
            load.ex += n.ex;
            load.ey += n.ey;
        }
        const double length = last * b.spec.spanX;
        for (double Base::*v : {&Base::g, &Base::q, &Base::ex, &Base::ey}) load.*v /= length;
        for (int i = 0; i < last; ++i) {
            FR r;
            span(r, ContinuousFootingKind, 1, b.NodeIndex(i, 0), b.NodeIndex(i + 1, 0), load, b.spec.spanX);
            r.Set(FR::DesignWidth, static_cast<float>(ContinuousFootingWidth));
            // The basement wall standing on the span.
            const int beam = b.XBeam(1, i, 0);
            r.Set(FR::WallPanel, I16(b.beams[static_cast<std::size_t>(beam)].panel));
            records.push_back(r);
        }
    }
    // Single footings.
    for (int k = 1; k <= b.nodesPerStorey; ++k) {
        const int row = SingleFootingRow(b, k);
        if (!row) continue;
        const Column& c = b.columns[static_cast<std::size_t>(column(k))];
        FR r;
        r.Set(FR::FoundationKind, SingleFootingKind);
        r.Set(FR::FoundationNumber, I16(row));
        r.Set(FR::ColumnA, I16(column(k)));
        r.Set(FR::SpanType, 1);  // one column on the footing
        r.Set(FR::StartJoint, I16(k));
        // The column centred on the joint: half its size on each side.
        const auto half = static_cast<float>(c.size / 2.0 * model::SingleFootingOffsetUnitsPerCm);
        r.Set(FR::X1, half);
        r.Set(FR::X2, half);
        r.Set(FR::Y1, half);
        r.Set(FR::Y2, half);
        SetCases(r, FR::FoundationValue1, c.bottomMomentX);
        SetCases(r, FR::FoundationValue2, c.bottomMomentY);
        SetCases(r, FR::FoundationValue3, c.axial);
        SetCases(r, FR::FoundationValue4, c.bottomMomentY);
        const double side = FootingSide(b, k);
        Base pressure = c.axial;
        for (double Base::*v : {&Base::g, &Base::q, &Base::ex, &Base::ey}) pressure.*v /= side * side;
        SetCases(r, FR::FoundationValue6, pressure);
        records.push_back(r);
    }
    // Tie beams between the single footings of a column line, own weight only.
    int tie = 0;
    for (int i = 0; i <= nx; ++i)
        for (int j = 1; j < ny; ++j) {
            const int a = b.NodeIndex(i, j), e = b.NodeIndex(i, j + 1);
            if (!SingleFootingRow(b, a) || !SingleFootingRow(b, e)) continue;
            Base q;
            q.g = 0.30 * 0.50 * 2.5;
            FR r;
            span(r, TieBeamKind, ++tie, a, e, q, b.spec.spanY);
            records.push_back(r);
        }
    RecordFile<FR> f(records.size());
    for (std::size_t n = 1; n <= records.size(); ++n) f[n] = records[n - 1];
    f.Write(base + ".THE");
    RecordFile<FoundationDesignRecord>(records.size()).Write(base + ".TMX");

    if (nx >= 3) {
        // The raft: its analysis marker and one record with half the slab
        // load carried in X and no cantilevers.
        WriteBytes(base + ".RTE", "");
        RaftRecord raft;
        raft.Set(RaftRecord::LoadShareX, 0.5f);
        WriteRaftResults(b, raft, base);
    }
}

// What the existing-bar report finds in a survey: the last column's record
// blanked (its bars were not recorded) and beam 2 with a negative straight-bar
// count (a typing slip).
void LeaveBarsMissingAndFaulty(std::vector<MedRecord>& records, int beamCount) {
    if (records.size() > static_cast<std::size_t>(3 * beamCount)) records.back().Set(MedRecord::MemberKey, I16(0));
    if (beamCount >= 2) records[3].Set(MedRecord::Data(4), I16(-3));
}

// The soil records of the foundation joints (".ZEM"): per joint the
// rotations about the two plan directions and the settlement under each load
// case, from the loads of the column standing on it and the subgrade modulus
// (5000 t/m3) over the footing's base, then the trailer of raft quantities.
void WriteSoilRecords(const DemoBuilding& b, const std::string& base) {
    const double ko = 5000;
    std::vector<SoilRecord> records;
    const auto joint = [&](int node, double width, double length) {
        const Column& c = b.columns[static_cast<std::size_t>(b.ColumnIndex(1, node))];
        const double area = width * length, inertia = width * length * length * length / 12;
        for (int direction = 1; direction <= 3; ++direction) {
            SoilRecord r;
            r.Set(SoilRecord::Joint, I16(node));
            r.Set(SoilRecord::Direction, I16(direction));
            for (int k = 1; k <= CaseCount; ++k) {
                const double m = direction == 1 ? c.bottomMomentX.Case(k) : c.bottomMomentY.Case(k);
                const double v = direction == 3 ? c.axial.Case(k) / (ko * area) : m / (ko * inertia);
                r.Set(SoilRecord::Values, k, static_cast<float>(v));
            }
            records.push_back(r);
        }
    };
    for (int k = 1; k <= b.nodesPerStorey; ++k) {
        if (SingleFootingRow(b, k)) {
            const double side = FootingSide(b, k);
            joint(k, side, side);
        } else if (FoundationAt(b, k) == FoundationUnder::ContinuousFooting) {
            joint(k, ContinuousFootingWidth / 100.0, b.spec.spanX);
        }
    }
    std::string bytes;
    for (const SoilRecord& r : records) bytes.append(reinterpret_cast<const char*>(r.data()), SoilRecord::Size);
    bytes.append(std::string(17 * 4, '\0'));
    WriteBytes(base + ".ZEM", bytes);
}

// The critical heights of the walls (".HCR"), one record per column
// position: the corner column of the front line acts as a wall over the
// lower half of the building, with its base moments; the others have none.
void WriteCriticalHeights(const DemoBuilding& b, const std::string& base) {
    RecordFile<WallCriticalHeightRecord> f(static_cast<std::size_t>(b.nodesPerStorey));
    const double top = b.storeys[static_cast<std::size_t>(b.spec.storeys)].level - b.seismicBaseLevel;
    WallCriticalHeightRecord& r = f[1];
    r.Set(WallCriticalHeightRecord::ZeroMomentHeight, static_cast<float>(top));
    r.Set(WallCriticalHeightRecord::CriticalHeight, static_cast<float>(std::max(b.spec.storeyHeight, top / 3)));
    // A tenth of the overturning moment of the base shears at two thirds of the height.
    const Storey& first = b.storeys[1];
    r.Set(WallCriticalHeightRecord::BaseMomentX, static_cast<float>(0.1 * first.shearX * top * 2 / 3));
    r.Set(WallCriticalHeightRecord::BaseMomentY, static_cast<float>(0.1 * first.shearY * top * 2 / 3));
    f.Write(base + ".HCR");
}

// The bars found in the existing members (".MED"): smaller than designed,
// plain 12 mm column bars and 8 mm ties at 20 cm, beams with 12 mm bars; 10 %
// corrosion loss in the columns.
void WriteExistingBars(const DemoBuilding& b, const std::string& base) {
    std::vector<MedRecord> records;
    auto add = [&](int kind, int index, int part, std::array<int, 7> data) {
        MedRecord r;
        r.Set(MedRecord::MemberKey, I16(kind * 10000 + index));
        r.Set(MedRecord::PartNo, I16(part));
        for (int k = 1; k <= 7; ++k) r.Set(MedRecord::Data(k), I16(data[static_cast<std::size_t>(k - 1)]));
        records.push_back(r);
    };
    // New members have no survey.
    int surveyedBeams = 0;
    for (int k = 1; k <= b.BeamCount(); ++k) {
        if (!ExistingBeam(b, k) || UnsurveyedSegment(b, k)) continue;
        ++surveyedBeams;
        add(0, k, 0, {12, 2, 12, 3, 12, 1, 8});       // montage, straight, bent bars; one stirrup set of 8 mm
        add(0, k, 1, {0, 0, 12, 2, 0, 0, 20});        // start top extra bars; stirrups at 20 cm
        add(0, k, 2, {12, 2, 0, 0, 0, 0, 20});        // end top extra bars
    }
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        if (!ExistingColumn(b, k)) continue;
        const int perFace = b.columns[static_cast<std::size_t>(k)].size >= 40 ? 3 : 2;
        const int tieValue = k == b.spec.arrangedColumn ? 1 : b.spec.surveyTieValue;
        add(1, k, 20, {12, perFace, 0, 0, tieValue, 8, 10 * 100 + 20});  // second tie spacing 20; 10 % corrosion, ties at 20
    }
    LeaveBarsMissingAndFaulty(records, surveyedBeams);
    if (b.spec.polygonColumns)
        for (const SurveyRecord& r : PolygonColumnSurvey(b)) add(2, 1, r.part, r.data);
    RecordFile<MedRecord> f(records.size());
    for (std::size_t n = 1; n <= records.size(); ++n) f[n] = records[n - 1];
    f.Write(base + ".MED");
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
            r.Set(BeamRecord::StartNode, I16(e.startJoint));
            r.Set(BeamRecord::EndNode, I16(e.endJoint));
            SetCases(r, BeamRecord::LeftMoment, e.leftMoment);
            SetCases(r, BeamRecord::RightMoment, e.rightMoment);
            SetCases(r, BeamRecord::LeftShear, e.leftShear);
            SetCases(r, BeamRecord::RightShear, e.rightShear);
            r.Set(BeamRecord::LeftSlab, I16(e.slabs[0]));
            r.Set(BeamRecord::RightSlab, I16(e.slabs[1]));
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
            // One diaphragm row per storey: the rows of the two ends.
            r.Set(BeamRecord::DiaphragmRowA, I16(e.storey));
            r.Set(BeamRecord::DiaphragmRowB, I16(e.storey));
            r.Set(BeamRecord::PanelRecord, I16(e.panel));
            if (ExistingBeam(b, k)) r.Set(BeamRecord::MemberPerformance, I16(MemberPerformanceCode(k)));
        }
        f.Write(base + ".BEA");
    }

    // ".COL": one record per column and storey, chained through MemberAbove/MemberBelow.
    {
        RecordFile<VerticalMemberRecord> f(static_cast<std::size_t>(nc));
        for (int k = 1; k <= nc; ++k) {
            const Column& c = b.columns[k];
            VerticalMemberRecord& r = f[k];
            r.Set(VerticalMemberRecord::TopJoint, I16(c.topJoint));
            r.Set(VerticalMemberRecord::BottomJoint, I16(c.bottomJoint));
            // The storey at whose level the column starts: the one below it, 0 at the base.
            r.Set(VerticalMemberRecord::BottomStorey, I16(c.storey - 1));
            r.Set(VerticalMemberRecord::MemberAbove, I16(c.above));
            r.Set(VerticalMemberRecord::MemberBelow, I16(c.below));
            // Its plan position (the node's), its top level and its height.
            const Node& n = b.nodes[static_cast<std::size_t>(c.node)];
            r.Set(VerticalMemberRecord::PlanX, static_cast<float>(n.x));
            r.Set(VerticalMemberRecord::PlanY, static_cast<float>(n.y));
            r.Set(VerticalMemberRecord::BaseValue, static_cast<float>(b.storeys[static_cast<std::size_t>(c.storey)].level));
            r.Set(VerticalMemberRecord::Height, static_cast<float>(b.StoreyHeight(c.storey)));
            SetCases(r, VerticalMemberRecord::AxialForce, c.axial);
            SetCases(r, VerticalMemberRecord::TopMomentX, c.topMomentX);
            SetCases(r, VerticalMemberRecord::BottomMomentX, c.bottomMomentX);
            SetCases(r, VerticalMemberRecord::TopMomentY, c.topMomentY);
            SetCases(r, VerticalMemberRecord::BottomMomentY, c.bottomMomentY);
            SetCases(r, VerticalMemberRecord::ShearX, c.shearX);
            SetCases(r, VerticalMemberRecord::ShearY, c.shearY);
            r.Set(VerticalMemberRecord::LiveLoadPermille, I16(1000));
            r.Set(VerticalMemberRecord::DiaphragmRow, I16(c.storey));
            r.Set(VerticalMemberRecord::SecondDiaphragmRow, I16(c.storey - 1));
            if (ExistingColumn(b, k)) r.Set(VerticalMemberRecord::MemberPerformance, I16(MemberPerformanceCode(k)));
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
    WriteColumnReinforcement(b, base);
    WriteWallPanels(b, base);
    RecordFile<PmxRecord>(static_cast<std::size_t>(nc)).Write(base + ".PMX");
    RecordFile<BmcRecord>(static_cast<std::size_t>(nb)).Write(base + ".BMC");
    WriteBytes(base + ".ERR", "");

    WriteFoundations(b, base);
    WriteFoundationDesignInputs(b, base);
    if (b.spec.existing) WriteExistingBars(b, base);
    if (b.spec.capacityCurves) WriteColumnCapacityCurves(b, base);

    WriteSoilRecords(b, base);
    WriteCriticalHeights(b, base);
}

}  // namespace demo
