#pragma once
// The deflection and crack model of a beam line: the line as one straight
// beam cut into 200 segments with its loads, its shear and moment diagrams,
// the effective moments of inertia of its cracked sections, its elastic,
// instantaneous and long-time deflections and the crack width of its
// tension face. The model holds everything it works on, so that it can be
// filled from the result files or by hand.

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/design/beam_line_loads.h"
#include "model/results/records.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/fea/fea_member_tables.h"

namespace virmon {

inline constexpr int LineStations = 200;
// Station tables reach past the 200 stations: loads are binned up to
// segment 205, inner support forces up to 250 and depths up to 300; the
// diagrams read 0..201 only.
inline constexpr int StationSlots = 302;
using StationArray = std::array<double, StationSlots>;

struct LinePoint {
    double x = 0, y = 0;
};

// A ".LOA" record of a span (m, t/m or t).
struct SpanMemberLoad {
    float Start = 0, Length = 0, DeadStart = 0, DeadEnd = 0, LiveStart = 0, LiveEnd = 0;
};

// An opening in the wall standing on a span (cm).
using SpanWallOpening = engineering::WallOpeningValues;

struct DeflectionSpan {
    std::int32_t Beam = 0;  // beam-table index
    model::BeamRecord Record;
    model::BeamRebarRecord Rebar;
    LinePoint S, E;         // the span's axis crossings with its start and end axes, m
    double LineLoad = 0;    // t/m, less what the slab loads already carry
    std::vector<SpanMemberLoad> Loads;
    std::vector<SpanWallOpening> Openings;
};

// Options of the deflection check: the named settings and the beam cover
// (option 10.1), loaded with the beam design values.
struct DeflectionOptions {
    double DeflectionLimit1 = 240;  // L / D for beams without a wall above 10000 in code
    double DeflectionLimit2 = 480;  // for the others
    bool PointSupports = false;     // end supports taken as points
    bool FullSpanLoad = false;      // line loads over the full span between support centres
    std::int32_t CrackWidthMethod = 0;
    std::int32_t RectangularBeamOption = 0;  // bit 1: no slab flanges
    std::int32_t AnalysisOptionBits = 0;     // bit 4: cracked-section analysis
    double ConcreteUnitWeight = 2.5;         // t/m³
    double ConcreteCover = 4;                // cm, to the bar centres
};

// Strengths and moduli in kgf/cm².
struct DeflectionMaterials {
    double Ec = 300000;
    double fck = 300, fcd = 200, fct = 12.7;
    double fyk = 4200, SteelFactor = 1.15;
    bool SpecialSteel = false;  // the project's special fifth steel class in work
};

// What a line's model is loaded with from the result files; the rest of
// the model is worked out from these.
struct BeamLineInputs {
    std::vector<DeflectionSpan> Spans;  // the line, first to last
    std::int32_t Given = 0;             // the beam the check was asked for
    std::int32_t BeamCount = 0;         // entries above it are slab strips
    double L = 0;                       // between the end support centres, m
    double LoadFactor = 1;              // member-load factor of a slab strip
    bool Fea = false;                   // finite-element results in force
    // Their member and node tables; with none (or empty ones) the line's
    // own deflection stands.
    const FeaModelTables* FeaTables = nullptr;
    std::int16_t EndCondition = 0;      // of the line, 0..5
    std::int32_t Mode = 0;
    std::int32_t RebarIncreasePercent = 0;
    // Neighbours of the line's two ends (0 none) and their bars.
    std::int32_t LeftNeighbour = 0, RightNeighbour = 0;
    model::BeamRebarRecord LeftRebar, RightRebar;
    DeflectionOptions Opt;
    DeflectionMaterials Mat;
    BeamFlanges Flanges;  // the slab flanges of the given beam's section
    // What the flanges are worked out from when the loading left them to be
    // worked out later (WorkOutDueInputs); Due is false once they stand.
    struct FlangeArguments {
        bool Due = false;
        std::int32_t Family = 0, Slab1 = 0, Slab2 = 0, EndCondition = 0;
        double Span = 0;
    } FlangesDue;
    // The spans' axis crossings S and E are left to be worked out later.
    bool CrossingsDue = false;
    // Half widths of the end supports as the sheet draws them (m): those of
    // the line's design, 0 at an end that is pinned or free by the end
    // condition the line was given.
    double SheetCL = 0, SheetCR = 0;
};

// The station tables of a line's model. Each step of the check fills the
// tables it works out before it reads them (the loads x, G, Q and P, the
// statics V and M, the deflection the rest), so a model reused line after
// line need not clear them.
struct BeamLineStations {
    StationArray x{}, G{}, Q{};
    std::array<std::uint8_t, StationSlots> P{};
    StationArray V{}, M{};
    StationArray h{}, I{}, w{}, theta{}, y{}, ElasticCurve{};
};

// What the check works out besides its station tables.
struct BeamLineWork {
    // ---- Load model ----
    double dx = 0;
    std::vector<double> Offset;  // span start along the line
    double cL = 0, cR = 0, eL = 0, eR = 0;
    int iL = 1, iR = LineStations;
    double SumG = 0, SumQ = 0;

    // ---- Statics ----
    double VL = 0, VR = 0, ML = 0, MR = 0;
    double Mspan = 0, z1 = 0, z2 = 0;
    int im = 0;
    bool BecameSimple = false;

    // ---- Effective inertia of the last span evaluated ----
    double Ig[3] = {0, 0, 0}, Ie[3] = {0, 0, 0}, Yt[3] = {0, 0, 0};  // left, mid, right
    double Iefo = 0, At = 0, b = 0, PreviousBottom = 0;

    // ---- Deflection ----
    double Results[4] = {0, 0, 0, 0};  // 1 elastic, 2 instantaneous, 3 long-time (m)
    int MaxStation = 0;                // station of the largest elastic deflection
    double Drawn = 0;                  // the drawn largest deflection, m
    double Allowed = 0;                // mm
    double Divisor = 0;
    bool Passes = true;
    double CrackWidth = -1;            // mm; below 0 when there is no tension steel
};

struct BeamLineModel : BeamLineInputs, BeamLineStations, BeamLineWork {};

double Distance(LinePoint a, LinePoint b);

// The segment of position p (m): Int(p / dx) + 1, at least 0.
int SegmentOf(const BeamLineModel& m, double p);

// Adds a force per metre varying from qa at p to qb at p + c to `to`,
// segment by segment up to segment 205.
void AddDistributedLoad(const BeamLineModel& m, StationArray& to, double p, double c, double qa, double qb);

// The loads of the line on its 200 segments, the support zones and faces and
// the load sums.
void BuildLineLoads(BeamLineModel& m);

// End forces, shear and moment diagrams, span moment and zero-moment points.
void SolveLineStatics(BeamLineModel& m);

// The effective moment of inertia of span k (an index into Spans) at its
// left, mid and right sections and their average Iefo.
void EvaluateEffectiveInertia(BeamLineModel& m, std::size_t k);

// The two deflection passes, the long-time factor, the limit and the check;
// under finite-element results the deflection of the element nodes.
void ComputeLineDeflection(BeamLineModel& m);

// The rise of a curved line (the given beam's plan radius) above its chord at
// each station, m; 0 along a straight line.
void LineArcRise(const BeamLineModel& m, StationArray& rise);

// The deflection of the line from the finite-element displacements of its
// element nodes (the results, the drawn station and value); false, and
// nothing changed, when the tables hold no element of the line.
bool FeaLineDeflection(BeamLineModel& m, const FeaModelTables& t, double creep);

// While it lives, the elements of `t` stand indexed by the beam they belong
// to (by the beam table's numbers as they are when it is made), so the check
// of a line reads only the elements of its own beam; the index goes with it.
// Made before the lines are checked side by side, it is only read by them.
class FeaBeamElementIndex {
public:
    explicit FeaBeamElementIndex(FeaModelTables& t);
    ~FeaBeamElementIndex();
    FeaBeamElementIndex(const FeaBeamElementIndex&) = delete;
    FeaBeamElementIndex& operator=(const FeaBeamElementIndex&) = delete;

private:
    FeaModelTables& t_;
};

// Crack width (mm) of the line's tension face; below 0 when there is no
// tension steel. `record` is the given beam's reinforcement; for a
// cantilever line `neighbour` (may be null) is the beam that continues it
// beyond its fixed end.
double LineCrackWidth(const BeamLineModel& m, const model::BeamRebarRecord& record,
                      const model::BeamRebarRecord* neighbour, bool slabStrip, double width);

// The whole check of a filled model: loads, statics, deflection.
void CheckLineDeflection(BeamLineModel& m);

}  // namespace virmon
