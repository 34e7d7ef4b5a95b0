#include <string>

#include "tools/demo/demo_project.h"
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
    Model.SeismicLoadLevel = 0;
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
    // Groups 8 to 13
    Model.Setting8_8 = Model.Setting8_9 = 1;
    Model.Setting9_3 = 1.8;
    Model.Setting9_4 = 30;
    Model.Setting10_6 = 3;
    Model.Setting10_7 = 1;
    Model.Setting13_4High = 20;
    Model.Setting13_4Low = 30;

    Model.MaterialTable[0] = {250, 2, 302500, 0, 0, 2};
    Model.SpectrumFileName = "TDY97.SPC";

    for (int s = 0; s <= N; ++s) {
        model::StoreyEntry& st = Model.StoreyTable[s];
        st.Label = s == 0 ? "TEMEL" : "KAT " + std::to_string(s);
        st.Name = std::to_string(s);
        st.Level = static_cast<float>(b.storeys[s].level);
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
    }

    for (int k = 1; k <= b.FloorCount(); ++k) {
        const Floor& f = b.floors[k];
        model::FloorEntry& e = Model.FloorTable[k];
        e.Number = f.storey * b.slabDivisor + (k - (f.storey - 1) * b.floorsPerStorey);
        e.V2 = static_cast<float>(f.thickness);
        e.V3 = static_cast<float>(b.slabDead - f.thickness / 100.0 * 2.5);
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
    }
    Model.BeamCount = Model.BeamTotal = b.BeamCount();
    Model.SlabBeamCount = 0;

    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const Column& c = b.columns[k];
        model::ColumnEntry& m = Model.ColumnTable[k];
        m.Number = c.storey * b.columnDivisor + c.node;
        m.SizeX = m.SizeY = static_cast<int16_t>(c.size);
        m.DiaphragmNumber = 1;
        m.DiaphragmCopy = 1;
    }
    Model.ColumnCount = Model.ColumnTotal = b.ColumnCount();

    // One single footing under every ground-storey column.
    for (int k = 1; k <= b.nodesPerStorey; ++k) {
        model::SingleFootingEntry& f = Model.SingleFootingTable[k];
        f.Label = "F" + std::to_string(k);
        f.V1 = static_cast<int16_t>(k);
        const auto side = static_cast<int16_t>(FootingSide(b, k) * 100 + 0.5);
        f.V2 = side;
        f.V3 = side;
        f.V4 = 60;
        f.V7 = static_cast<float>(SoilPressure);
    }
    Model.ProjectNotes = "Generated demo project.";
    Model.ProjectTextComplete = true;
}

}  // namespace demo
