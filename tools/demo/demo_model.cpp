#include <string>

#include "tools/demo/demo_project.h"
#include "tools/demo/demo_record_meanings.h"
#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"

using namespace model;

namespace demo {

using model::Model;

namespace {

// Y axis labels: A..Z, then AA, AB, ...
std::string LetterLabel(int k) {
    std::string s;
    for (int n = k; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

}  // namespace

namespace {
// The project is assessed as an existing building: its existing bars take
// the designed bars' place.
void MarkExistingBuildingAssessment() { Model.OptionBits = 1; }
}  // namespace

void FillProjectModel(const DemoBuilding& b) {
    model::ResetProjectModel();
    const BuildingSpec& spec = b.spec;
    const int N = spec.storeys;

    Model.ProjectRemark = "ZOV DEMO PROJECT";
    Model.ProjectTitle = "DEMO BUILDING " + std::to_string(N) + " STOREYS " + std::to_string(spec.baysX) + "x" +
                         std::to_string(spec.baysY) + " BAYS";
    // Group 1
    Model.StoreyCount = static_cast<int16_t>(N);
    Model.NodeCount = static_cast<int16_t>(b.nodesPerStorey);
    Model.ZoneCoefficient = static_cast<float>(b.zoneCoefficient);
    Model.BehaviourFactorX = static_cast<float>(b.behaviourFactor);
    Model.ImportanceFactor = static_cast<float>(b.importance);
    Model.SpectrumPeriodA = static_cast<float>(b.periodA);
    Model.SpectrumPeriodB = b.periodB;
    Model.LiveLoadFactor = static_cast<float>(b.liveLoadFactor);
    // Group 2
    Model.XAxisCount = static_cast<int16_t>(spec.baysX + 1);
    Model.YAxisCount = static_cast<int16_t>(spec.baysY + 1);
    Model.SlabDivisor = b.slabDivisor;
    Model.BeamDivisor = b.beamDivisor;
    Model.ColumnDivisor = b.columnDivisor;
    Model.MaterialCount = 0;
    Model.Setting2_7 = 1.0f;
    // Group 3: concrete class 3 (250 kg/cm2), steel class 2 (4200 kg/cm2).
    Model.BeamColumnConcreteClass = Model.FloorConcreteClass = Model.FoundationConcreteClass = 3;
    Model.BeamColumnSteelClass = Model.FloorSteelClass = Model.FoundationSteelClass = 2;
    Model.BeamColumnStirrupClass = Model.FoundationStirrupClass = 2;
    // Group 4
    // The seismic load level: the top of the basement (0 without one), the
    // same in X and Y.
    Model.SeismicLoadLevel = static_cast<float>(b.seismicBaseLevel);
    Model.Setting7_6 = static_cast<float>(b.seismicBaseLevel);
    Model.SubgradeModulus = 5000;
    Model.SoilStress = SoilPressure;
    Model.Eccentricity = 5;
    Model.ModalMinimumRatio = 0.9;
    Model.LiveLoadReduction = 1;
    // Group 5: ultimate strength design, equivalent seismic load.
    Model.DesignMethod = 1;
    Model.AnalysisMethod = 0;
    // Group 7
    Model.BehaviourFactorY = static_cast<float>(b.behaviourFactor);
    Model.Setting7_7 = 1.0f;
    // Group 6: the least longitudinal bar ratio of the existing columns
    // (1 per cent); their bars have no shortfall.
    Model.Setting6_5 = 0.01f;
    // Groups 8 to 13
    Model.Setting8_8 = Model.Setting8_9 = 1;
    Model.Setting9_3 = 1.8;
    Model.Setting9_4 = 30;
    Model.Setting10_6 = 3;
    Model.Setting10_7 = 1;
    Model.Setting13_4High = 20;
    Model.Setting13_4Low = 30;

    Model.MaterialTable[0] = {250, 2, 302500, 0, 0, 2};
    if (spec.existing) {
        // The concrete found by the material tests of the existing building
        // (cores of 16 MPa) with plain S220 bars; every member is made of it.
        Model.MaterialCount = 1;
        Model.MaterialTable[1] = {160, 1, 265000, 0, 0, 1};
        MarkExistingBuildingAssessment();
        Model.StiffnessFactorsPacked = ExistingAssessmentFactors;
        if (spec.capacityRun) SetCapacityAssessmentValues();
    }
    Model.SpectrumFileName = "TDY97.SPC";

    for (int s = 0; s <= N; ++s) {
        model::StoreyEntry& st = Model.StoreyTable[s];
        st.Label = s == 0 ? "TEMEL" : "KAT " + std::to_string(s);
        st.Name = std::to_string(s);
        st.Level = static_cast<float>(b.storeys[s].level);
        st.LiveLoadFactor = static_cast<float>(StoreyLiveLoadFactorOf(b, s));
    }
    for (int i = 0; i <= spec.baysX; ++i) {
        common::Axes.XAxisTable[i + 1].Coefficient2 = static_cast<float>(i * spec.spanX);
        common::Axes.XAxisTable[i + 1].AxisLabel = std::to_string(i + 1);
    }
    for (int j = 0; j <= spec.baysY; ++j) {
        common::Axes.YAxisTable[j + 1].Coefficient2 = static_cast<float>(j * spec.spanY);
        common::Axes.YAxisTable[j + 1].AxisLabel = LetterLabel(j + 1);
    }
    for (int k = 1; k <= b.nodesPerStorey; ++k) {
        model::NodeEntry& n = Model.NodeTable[k];
        n.Kind = 1;
        n.XAxisId = 1001 + b.nodes[k].i;
        n.YAxisId = 2001 + b.nodes[k].j;
        n.V6 = static_cast<float>(spec.columnFootLevel);  // the column line's foot
    }

    for (int k = 1; k <= b.FloorCount(); ++k) {
        const Floor& f = b.floors[k];
        model::FloorEntry& e = Model.FloorTable[k];
        e.Number = f.storey * b.slabDivisor + (k - (f.storey - 1) * b.floorsPerStorey);
        e.V2 = static_cast<float>(f.thickness);
        e.V3 = static_cast<float>(b.slabDead);  // the whole dead load, the slab's own weight with it
        e.V4 = static_cast<float>(b.slabLive);
        e.V9 = static_cast<int16_t>(f.edgeAxis[0]);
        e.V10 = static_cast<int16_t>(f.edgeAxis[1]);
        e.V11 = static_cast<int16_t>(f.edgeAxis[2]);
        e.V12 = static_cast<int16_t>(f.edgeAxis[3]);
        e.DiaphragmNumber = 1;
        e.DiaphragmCopy = 1;
    }
    Model.FloorCount = b.FloorCount();

    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        model::BeamEntry& m = Model.BeamTable[k];
        m.Number = e.storey * b.beamDivisor + (k - (e.storey - 1) * b.beamsPerStorey);
        m.Width = static_cast<int16_t>(e.width);
        m.Depth = static_cast<int16_t>(e.depth);
        m.LineAxis = static_cast<int16_t>(e.lineAxis);
        m.StartAxis = static_cast<int16_t>(e.startAxis);
        m.EndAxis = static_cast<int16_t>(e.endAxis);
        m.DiaphragmNumber = 1;
        m.DiaphragmCopy = 1;
        if (e.panel) m.V15 = 1;  // the line of a wall panel
        if (ExistingBeam(b, k)) m.MaterialNumber = 1;
        if (ExistingBeam(b, k)) m.PerformanceCode = static_cast<float>(ZurBeamWrapCode(b, k));
    }
    Model.BeamCount = Model.BeamTotal = b.BeamCount();
    Model.SlabBeamCount = 0;

    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const Column& c = b.columns[k];
        model::ColumnEntry& m = Model.ColumnTable[k];
        m.Number = c.storey * b.columnDivisor + c.node;
        m.SizeX = m.SizeY = static_cast<int16_t>(c.size);
        // The top and bottom levels: those of its storey and the one below.
        m.V22 = static_cast<float>(b.storeys[static_cast<std::size_t>(c.storey)].level);
        m.V23 = static_cast<float>(b.storeys[static_cast<std::size_t>(c.storey) - 1].level);
        m.DiaphragmNumber = 1;
        m.DiaphragmCopy = 1;
        m.OrthogonalFlag = OrthogonalFlagOf(b, k);
        m.LapOptions = LapOptionsOf(b, k);
        if (ExistingColumn(b, k)) {
            m.MaterialNumber = 1;
            // The wrap of the column's ".SMX" record, layers x 100 + product.
            m.PerformanceCode = static_cast<float>(ZurWrapCode(b, k));
        }
    }
    Model.ColumnCount = Model.ColumnTotal = b.ColumnCount();

    // Foundations (FoundationAt): a continuous footing along the front line,
    // a raft under the last bay in X, single footings under the other
    // columns and tie beams between the single footings of a column line.
    const int nx = spec.baysX, ny = spec.baysY;
    int lastFront = 0;  // last front-line node on the continuous footing
    for (int i = 0; i <= nx; ++i)
        if (FoundationAt(b, b.NodeIndex(i, 0)) == FoundationUnder::ContinuousFooting) lastFront = i;
    if (lastFront >= 1) {
        model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
        f.Label = "S1";
        f.V2 = 40;                   // web height, cm
        f.V3 = f.V4 = ContinuousFootingWidth;  // web width and base width, cm
        f.V5 = 2001;                 // along the front line
        f.V6 = 1001;
        f.V7 = static_cast<int16_t>(1001 + lastFront);
    }
    for (int k = 1; k <= b.nodesPerStorey; ++k) {
        const int row = SingleFootingRow(b, k);
        if (!row) continue;
        model::SingleFootingEntry& f = Model.SingleFootingTable[row];
        f.Label = "F" + std::to_string(row);
        f.V1 = static_cast<int16_t>(b.columnDivisor + k);  // the column's member number
        const auto side = static_cast<int16_t>(FootingSide(b, k) * 100 + 0.5);
        f.V2 = side;
        f.V3 = side;
        f.V6 = 60;                   // height, cm
    }
    int tie = 0;
    for (int i = 0; i <= nx; ++i)
        for (int j = 1; j < ny; ++j) {
            if (!SingleFootingRow(b, b.NodeIndex(i, j)) || !SingleFootingRow(b, b.NodeIndex(i, j + 1))) continue;
            model::TieBeamEntry& t = Model.TieBeamTable[++tie];
            t.Label = "TB" + std::to_string(tie);
            t.V1 = 50;               // width, cm
            t.V2 = 30;               // height, cm
            t.V3 = static_cast<int16_t>(1001 + i);
            t.V4 = static_cast<int16_t>(2001 + j);
            t.V5 = static_cast<int16_t>(2002 + j);
        }
    if (nx >= 3) {
        model::SlabFoundationEntry& r = Model.SlabFoundationTable[1];
        r.Label = "R1";
        r.V1 = 60;                   // thickness, cm
        r.V2 = static_cast<int16_t>(1000 + nx);
        r.V3 = static_cast<int16_t>(1001 + nx);
        r.V4 = 2001;
        r.V5 = static_cast<int16_t>(2001 + ny);
    }
    Model.ProjectNotes = "Generated demo project.";
    Model.ProjectTextComplete = true;
}

}  // namespace demo
