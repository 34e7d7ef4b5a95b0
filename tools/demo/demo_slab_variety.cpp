// The slab, wall and column kinds the member and combined chapters print
// apart, put into a demo project on request (BuildingSpec::slabVariety):
//
//  - storey 2 (its six bays numbered 201..206 on the 3 x 2 grid): 201 a
//    one-way slab spanning in X, 202 a ribbed one-way slab spanning in Y,
//    203 a two-way ribbed (waffle) slab, 204 a joist slab of the PLASTBAU
//    catalogue, 205 a precast slab of the PANELTON catalogue; 206 stays an
//    ordinary two-way slab with a shaft. The moments, loads shares and designs of ".FLO"
//    and ".DMX" follow each kind; two continuous slab strips run over them;
//  - a 2.7 m brick wall with a door and a window on the middle X beam of
//    storey 2, and a window in the top storey's first shear-wall panel
//    (opening kinds: 1 in a wall on a beam, 2 in a panel, 4 in a slab);
//  - masonry members: that panel and the top storey's middle column;
//  - circular columns on the plan node at the second X and Y axes (".SMX":
//    the bar count is the whole ring, ".PMX": the ring as single bars).
// Needs two storeys and a 3 x 2 grid at least; smaller buildings get what fits.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

constexpr int VarietyStorey = 2;
constexpr double SteelDesignStrength = 36520;  // fyd of S420, t/m2
constexpr double PatternFactor[3] = {1.0, 0.92, 0.85};

// The kinds of the storey's bays, by bay (i, j).
enum class SlabKind { OneWayX, RibbedY, Waffle, CatalogueJoist, Precast, TwoWay };

SlabKind KindOf(int i, int j) {
    static const SlabKind kinds[2][3] = {{SlabKind::OneWayX, SlabKind::RibbedY, SlabKind::Waffle},
                                         {SlabKind::CatalogueJoist, SlabKind::Precast, SlabKind::TwoWay}};
    return kinds[j][i];
}

bool Fits(const DemoBuilding& b) { return b.spec.storeys >= VarietyStorey && b.spec.baysX >= 3 && b.spec.baysY >= 2; }

int MasonryMaterial() {
    model::ProjectModel& m = Model;
    for (int k = 1; k <= m.MaterialCount; ++k)
        if (static_cast<int>(m.MaterialTable[k].SteelClass) == 6) return k;
    const int k = ++m.MaterialCount;
    m.MaterialTable[k] = {20, 6, 20000, 1.8f, 0, 0};
    return k;
}

int FreeOpening() {
    int free = 1;
    while (free <= decltype(Model.OpeningTable)::Upper && Model.OpeningTable[free].V1 != 0) ++free;
    return free;
}

// The beam of the top storey's first shear-wall panel (0 none).
int TopPanelBeam(const DemoBuilding& b) {
    for (int w = 1; w <= b.WallCount(); ++w) {
        const Wall& wall = b.walls[static_cast<std::size_t>(w)];
        if (wall.storey == b.spec.storeys && !wall.basement) return wall.beam;
    }
    return 0;
}

int CircularNode(const DemoBuilding& b) { return b.NodeIndex(1, 1); }

int MasonryColumn(const DemoBuilding& b) { return b.ColumnIndex(b.spec.storeys, b.NodeIndex(1, 0)); }

float F(double v) { return static_cast<float>(v); }
std::int16_t S(double v) { return static_cast<std::int16_t>(std::lround(v)); }


}  // namespace

void AddSlabVariety(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = Model;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            model::FloorEntry& e = m.FloorTable[b.FloorIndex(VarietyStorey, i, j)];
            switch (KindOf(i, j)) {
                case SlabKind::OneWayX:
                    e.V5 = 1;
                    e.V2 = 12;
                    break;
                case SlabKind::RibbedY:
                    // Ribs of 12 cm every 50 cm, 7 cm topping, 32 cm deep.
                    e.V5 = 2;
                    e.V2 = 32;
                    e.V7 = 12;
                    e.V8 = 50;
                    e.V13 = 107;
                    break;
                case SlabKind::Waffle:
                    e.V5 = 0;
                    e.V2 = 35;
                    e.V7 = 12;
                    e.V8 = 60;
                    e.V13 = 308;
                    break;
                case SlabKind::CatalogueJoist:
                    // PLASTBAU (catalogue 1), its first entry.
                    e.V5 = 1;
                    e.V2 = 32;
                    e.V7 = 12;
                    e.V8 = 50;
                    e.V13 = 107;
                    e.V25 = 2;
                    e.V30 = 101;
                    break;
                case SlabKind::Precast:
                    // PANELTON (catalogue 3, precast), its first entry.
                    e.V5 = 1;
                    e.V2 = 20;
                    e.V7 = 20;
                    e.V8 = 120;
                    e.V13 = 5;
                    e.V25 = 2;
                    e.V30 = 301;
                    // The panel design left the grade of its last strand
                    // size with the project: Grade270.
                    m.Setting6_1 = 2;
                    break;
                case SlabKind::TwoWay: break;
            }
            e.V3 = SlabDeadLoadOf(e.V2, e.V7 > 0);
        }
    const auto number = [&](int i, int j) { return std::to_string(m.FloorTable[b.FloorIndex(VarietyStorey, i, j)].Number); };
    m.ContinuousFloorTable[1] = {1, "D" + number(0, 0) + " - D" + number(1, 0) + " - D" + number(2, 0)};
    m.ContinuousFloorTable[2] = {101, "D" + number(0, 0) + " - D" + number(0, 1)};

    // A brick wall, 20 cm, 2.7 m high, 1.5 t/m, with a door and a window.
    const int wallBeam = b.XBeam(VarietyStorey, 1, 1);
    model::BeamEntry& w = m.BeamTable[wallBeam];
    w.V4 = 150;
    w.V17 = 20;
    w.V18 = 270;
    int free = FreeOpening();
    if (free + 2 <= decltype(m.OpeningTable)::Upper) {
        m.OpeningTable[free] = {static_cast<std::int16_t>(wallBeam), 1, 50, 90, 0, 210, 1};
        m.OpeningTable[free + 1] = {static_cast<std::int16_t>(wallBeam), 1, 250, 120, 90, 120, 1};
    }
    // The masonry panel with its window, and the masonry column.
    const int masonry = MasonryMaterial();
    if (const int panel = TopPanelBeam(b); panel > 0) {
        m.BeamTable[panel].MaterialNumber = static_cast<std::uint8_t>(masonry);
        free = FreeOpening();
        if (free <= decltype(m.OpeningTable)::Upper) m.OpeningTable[free] = {static_cast<std::int16_t>(panel), 2, 100, 100, 100, 120, 1};
    }
    // A shaft in the ordinary slab: 150 cm along X and 100 cm along Y from its
    // first corner, 120 cm wide along X and 80 cm long across.
    free = FreeOpening();
    if (free <= decltype(m.OpeningTable)::Upper) m.OpeningTable[free] = {static_cast<std::int16_t>(b.FloorIndex(VarietyStorey, 2, 1)), 4, 150, 120, 100, 80, 0};
    m.ColumnTable[MasonryColumn(b)].MaterialNumber = static_cast<std::uint8_t>(masonry);
    m.NodeTable[CircularNode(b)].Kind = 2;
}

void WriteSlabCatalogues(const std::string& programFolder) {
    // PLASTBAU: rib spacing 50, rib width 12, block 25 cm, 7 cm topping.
    WriteBytes(programFolder + "/PLASTBAU.ext", "PLASTBAU\r\n32,50,12,25,7,0.32\r\n40,60,14,33,7,0.38\r\n");
    // PANELTON: name, width, depth, weight, and the panel's capacities.
    WriteBytes(programFolder + "/PANELTON.pre", "PANELTON\r\n\"PT-20\",120,20,0.28,400,1200,2.5\r\n\"PT-25\",120,25,0.33,600,1800,3.1\r\n");
}

// The analysis and design of one slab of the kinds above (floor index k),
// by its entry's span direction, ribs and thickness.
void WriteSlabKindResults(const DemoBuilding& b, int k, model::SlabResultRecord& r, model::SlabDesignRecord& d) {
    using R = model::SlabResultRecord;
    using D = model::SlabDesignRecord;
    const model::FloorEntry& e = Model.FloorTable[k];
    const Floor& f = b.floors[static_cast<std::size_t>(k)];
    d = D{};
    // One-way slabs carry everything in their direction; the waffle
    // slab shares like a two-way slab (keeps the record's share).
    const double share = e.V5 == 1 ? 1.0 : e.V5 == 2 ? 0.0 : r.Get(R::LoadShareX);
    r.Set(R::LoadShareX, F(share));
    const double pd = 1.4 * e.V3 + 1.6 * e.V4;
    const double lx = b.spec.spanX, ly = b.spec.spanY;
    double spanMoment[2] = {0, 0}, left[2] = {0, 0}, right[2] = {0, 0};
    for (int dir = 0; dir < 2; ++dir) {
        const double w = (dir == 0 ? share : 1 - share) * pd, l = dir == 0 ? lx : ly;
        const bool lc = f.neighbour[dir * 2] != 0, rc = f.neighbour[dir * 2 + 1] != 0;
        for (int p = 1; p <= 3; ++p) {
            const double wk = w * PatternFactor[p - 1];
            const float lm = F(-wk * l * l / (lc ? 12.0 : 24.0)), rm = F(-wk * l * l / (rc ? 12.0 : 24.0));
            r.Set(dir == 0 ? R::LeftMomentX(p) : R::LeftMomentY(p), lm);
            r.Set(dir == 0 ? R::RightMomentX(p) : R::RightMomentY(p), rm);
        }
        left[dir] = w * l * l / (lc ? 12.0 : 24.0);
        right[dir] = w * l * l / (rc ? 12.0 : 24.0);
        spanMoment[dir] = w * l * l / 8 - (left[dir] + right[dir]) / 2;
    }
    r.Set(R::SpanMomentX, F(spanMoment[0]));
    r.Set(R::SpanMomentY, F(spanMoment[1]));
    // Elastic deflection of the carrying strip under the service load:
    // the span of a one-way slab, else the shorter one; a ribbed
    // slab's inertia is that of its T-shaped rib spread over bt.
    {
        const double h = e.V2, service = e.V3 + e.V4;
        double inertia = h * h * h / 12 * 100;  // cm4 per metre
        if (e.V7 > 0 && e.V8 > 0) {
            const double bw = e.V7, bt = e.V8, t = std::max(5, e.V13 % 100);
            const double a1 = bw * (h - t), y1 = (h - t) / 2, a2 = bt * t, y2 = h - t / 2;
            const double yc = (a1 * y1 + a2 * y2) / (a1 + a2);
            inertia = (bw * std::pow(h - t, 3) / 12 + a1 * (y1 - yc) * (y1 - yc) + bt * t * t * t / 12 + a2 * (y2 - yc) * (y2 - yc)) * 100 / bt;
        }
        const double l = e.V5 == 1 ? lx : e.V5 == 2 ? ly : std::min(lx, ly);
        const double part = e.V5 == 1 || e.V5 == 2 ? 1.0 : (lx <= ly ? share : 1 - share);
        r.Set(R::Deflection, F(5.0 / 384 * part * service * std::pow(l, 4) / (b.elasticModulus * inertia * 1e-8)));
        r.Set(R::DeflectionLimit, F(l / 300));
    }
    const double dEff = e.V2 / 100.0 - 0.03;
    const bool ribbed = e.V7 > 0 && e.V8 > 0;
    // Steel of a metre, or of a rib for a ribbed slab (cm2).
    const double perRib = ribbed ? e.V8 / 100.0 : 1.0;
    const auto as = [&](double moment) {
        return F(std::fabs(moment) * perRib / (0.9 * dEff * SteelDesignStrength) * 1e4);
    };
    d.Set(D::MxLeft, F(left[0]));
    d.Set(D::MxSpan, F(spanMoment[0]));
    d.Set(D::MxRight, F(right[0]));
    d.Set(D::MyLeft, F(left[1]));
    d.Set(D::MySpan, F(spanMoment[1]));
    d.Set(D::MyRight, F(right[1]));
    d.Set(D::AsxLeft, as(left[0]));
    d.Set(D::AsxSpan, as(spanMoment[0]));
    d.Set(D::AsxRight, as(right[0]));
    d.Set(D::AsyLeft, as(left[1]));
    d.Set(D::AsySpan, as(spanMoment[1]));
    d.Set(D::AsyRight, as(right[1]));
    const double moments[6] = {left[0], spanMoment[0], right[0], left[1], spanMoment[1], right[1]};
    for (int c = 1; c <= 6; ++c) d.Set(D::SectionCheck(c), F(moments[c - 1] * 6 / (dEff * dEff) / 10 * (ribbed ? perRib : 1.0)));
    if (!ribbed) {
        // The one-way slab: 10 mm bars every 15 cm in the span, half
        // bent up; 8 mm every 25 cm across.
        d.Set(D::XStraightCode, 10);
        d.Set(D::XStraightSpacing, 30);
        d.Set(D::XBentDiameter, 10);
        d.Set(D::XBentSpacing, 30);
        d.Set(D::YStraightCode, 8);
        d.Set(D::YStraightSpacing, 25);
        return;
    }
    // A rib: two straight bars and a bent one along each span
    // direction (counts, not spacings), the topping's mesh bars and
    // the rib stirrups.
    const bool alongX = e.V5 != 2, alongY = e.V5 != 1;
    if (alongX) {
        d.Set(D::XStraightCode, 12);
        d.Set(D::XStraightSpacing, 2);
        d.Set(D::XBentDiameter, 12);
        d.Set(D::XBentSpacing, 1);
        if (f.neighbour[1] != 0) d.Set(D::XRightAddCode, 12), d.Set(D::XRightAddSpacing, 1);
        d.Set(D::StirrupDiameterX, 8);
        d.Set(D::StirrupSpacingX, 20);
    }
    if (alongY) {
        d.Set(D::YStraightCode, 12);
        d.Set(D::YStraightSpacing, 2);
        d.Set(D::YBentDiameter, 12);
        d.Set(D::YBentSpacing, 1);
        if (f.neighbour[3] != 0) d.Set(D::YRightAddCode, 12), d.Set(D::YRightAddSpacing, 1);
        d.Set(D::StirrupDiameterY, 8);
        d.Set(D::StirrupSpacingY, 20);
    }
    // The topping between the ribs: a plate of span bt fixed at the
    // ribs under the design load, M = p bt^2 / 12 (tenths of t.cm).
    const double bt = e.V8 / 100.0;
    // A mesh code above 1000: ten times the wire diameter in mm, then the
    // mesh's row of the library (6503: 6.5 mm, mesh 3).
    d.Set(D::TopBarCode, b.spec.slabMeshTopping ? 6503 : 8);
    d.Set(D::TopBarSpacing, b.spec.slabMeshTopping ? 15 : 25);
    d.Set(D::TopMoment, S(pd * bt * bt / 12 * 100 * 10));
}

void WriteSlabVarietyResults(const DemoBuilding& b, const std::string& base) {
    if (!Fits(b)) return;
    RecordPatch<model::SlabResultRecord> flo(base + ".FLO");
    RecordPatch<model::SlabDesignRecord> dmx(base + ".DMX");
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const SlabKind kind = KindOf(i, j);
            if (kind == SlabKind::TwoWay) continue;
            const int k = b.FloorIndex(VarietyStorey, i, j);
            if (static_cast<std::size_t>(k) > flo.Count() || static_cast<std::size_t>(k) > dmx.Count()) continue;
            WriteSlabKindResults(b, k, flo[static_cast<std::size_t>(k)], dmx[static_cast<std::size_t>(k)]);
        }
    flo.Write();
    dmx.Write();

    // The circular columns: the whole ring's bar count, the ring as bars.
    RecordPatch<model::VerticalRebarRecord> smx(base + ".SMX");
    using VR = model::VerticalRebarRecord;
    std::string pmx = ReadBytes(base + ".PMX");
    std::string kept;
    const int node = CircularNode(b);
    for (std::size_t at = 0; at + model::PmxRecord::Size <= pmx.size(); at += model::PmxRecord::Size) {
        model::PmxRecord line;
        std::memcpy(line.data(), pmx.data() + at, model::PmxRecord::Size);
        const int c = line.Get(model::PmxRecord::Member);
        if (c >= 1 && c <= b.ColumnCount() && b.columns[static_cast<std::size_t>(c)].node == node) continue;
        kept.append(pmx, at, model::PmxRecord::Size);
    }
    for (int c = 1; c <= b.ColumnCount() && static_cast<std::size_t>(c) <= smx.Count(); ++c) {
        const Column& col = b.columns[static_cast<std::size_t>(c)];
        if (col.node != node) continue;
        VR& r = smx[static_cast<std::size_t>(c)];
        const int n = std::max(6, 4 * (r.Get(VR::MainBarCount) - 1));
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(n));
        const double radius = col.size / 2.0 - 4;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * 3.14159265358979 * k / n;
            model::PmxRecord line;
            line.Set(model::PmxRecord::Member, static_cast<std::int16_t>(c));
            line.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(k + 1));
            line.Set(model::PmxRecord::Diameter, r.Get(VR::MainBarDiameter));
            line.Set(model::PmxRecord::BarCount, std::int16_t{1});
            line.Set(model::PmxRecord::AX, F(radius * std::cos(a)));
            line.Set(model::PmxRecord::AY, F(radius * std::sin(a)));
            line.Set(model::PmxRecord::BX, F(radius * std::cos(a)));
            line.Set(model::PmxRecord::BY, F(radius * std::sin(a)));
            kept.append(reinterpret_cast<const char*>(line.data()), model::PmxRecord::Size);
        }
    }
    smx.Write();
    WriteBytes(base + ".PMX", kept);
}

}  // namespace demo
