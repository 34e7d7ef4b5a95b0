#include "tools/demo/demo_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <cstring>
#include <set>

#include "common/helpers/axis_state.h"
#include "common/helpers/steel_profile_state.h"
#include "platform/rt/filetable.h"
#include "platform/rt/textstream.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/stroke_font.h"
#include "model/settings/code_table.h"
#include "model/libraries/isolator_library.h"
#include "model/settings/options_file.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/storey_mass.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "support/processor_time.h"

using namespace model;

namespace demo {
namespace {

using namespace model;

template <typename R>
std::vector<R> ReadRecords(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    std::vector<R> out(bytes.size() / R::Size);
    for (std::size_t i = 0; i < out.size(); ++i) std::memcpy(out[i].data(), bytes.data() + i * R::Size, R::Size);
    return out;
}

class DemoProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }

    DemoResult Generate(const BuildingSpec& spec) {
        DemoResult r = WriteDemoProject(dir.File("data"), spec);
        EXPECT_TRUE(r.ok) << r.message;
        return r;
    }

    testing_support::TempFolder dir;
};

TEST_F(DemoProjectTest, ProjectReadsBackAndOpensThroughTheFileSet) {
    const BuildingSpec spec{3, 2, 3, 5.0, 4.0, 3.0};
    const DemoResult r = Generate(spec);
    const DemoBuilding b = BuildDemoBuilding(spec);

    ResetProjectModel();
    ReadProjectTextFile(r.projectPath);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.StoreyCount, 3);
    EXPECT_EQ(Model.NodeCount, 12);
    EXPECT_EQ(Model.XAxisCount, 3);
    EXPECT_EQ(Model.YAxisCount, 4);
    EXPECT_EQ(Model.FloorCount, 18);
    EXPECT_EQ(Model.BeamCount, b.BeamCount());
    EXPECT_EQ(Model.ColumnCount, 36);
    Model.BeamTotal = Model.BeamCount;
    Model.ColumnTotal = Model.ColumnCount;

    ResultFileContext context{r.basePath, 0, 3};
    ASSERT_EQ(OpenResultFileSet(context), ResultLengthStatus::Ok);
    // A load on each slab edge, then the two column load records.
    EXPECT_EQ(ResultFiles.LoadRecordCount, 4 * 18 + 2);
    EXPECT_EQ(ResultFiles.LoadRefTable.size(), 4u * 18 + 2 + 101);
    // Two continuous-footing spans on the front line, nine single footings,
    // six tie beams between them (no raft with two bays in X).
    EXPECT_EQ(ResultFiles.FoundationRecordCount, 2 + 9 + 6);
    EXPECT_EQ(ResultFiles.BmcPresent, 1);
    // Ten basement walls round storey 1, two shear-wall panels above it per storey.
    EXPECT_EQ(ResultFiles.PanelRecordCount, 10 + 2 * 2);
    EXPECT_EQ(b.WallCount(), 14);
    EXPECT_FLOAT_EQ(Model.SeismicLoadLevel, 3.0f);
    EXPECT_FLOAT_EQ(Model.Setting7_6, 3.0f);
    EXPECT_EQ(ResultFiles.PileRecordCount, 0);
    EXPECT_EQ(ResultFiles.RaftRecordCount, 0);
    EXPECT_EQ(ResultFiles.WallMemberRecordCount, 0);
    EXPECT_EQ(ResultFiles.StrongColumnFailed, 0);
    EXPECT_EQ(ResultFiles.HcrPresent, 1);  // the wall critical heights
    // The buckling file of the printed buckling chapter.
    EXPECT_EQ(ResultFiles.BucklingPresent, 1);
    EXPECT_EQ(ResultFiles.Mc1Present, 0);
    EXPECT_EQ(context.StartMode, 0);
    // The first slab: the members on its four edges and the slab across X2.
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeSupportMember[0], b.YBeam(1, 0, 0));
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeSupportMember[3], b.XBeam(1, 0, 1));
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeNeighbourSlab[1], 2);
    for (int i = 1; i <= 4 * 18; ++i) {
        const int owner = ResultFiles.LoadRefTable[i];
        EXPECT_TRUE(owner >= 1 && owner <= Model.BeamTotal) << i;
    }
    EXPECT_EQ(ResultFiles.LoadRefTable[4 * 18 + 1], 100000 + OutsideLoadColumn(b));
    EXPECT_EQ(ResultFiles.LoadRefTable[4 * 18 + 2], 100000 + 2);
}

TEST_F(DemoProjectTest, RecordsReferToEachOther) {
    const BuildingSpec spec{4, 3, 2, 6.0, 5.0, 3.2};
    const DemoResult r = Generate(spec);
    const auto beams = ReadRecords<BeamRecord>(r.basePath + ".BEA");
    const auto cols = ReadRecords<VerticalMemberRecord>(r.basePath + ".COL");
    const auto slabs = ReadRecords<SlabResultRecord>(r.basePath + ".FLO");
    const auto footings = ReadRecords<FoundationRecord>(r.basePath + ".THE");
    auto beam = [&](int k) -> const BeamRecord& { return beams.at(static_cast<std::size_t>(k - 1)); };
    auto col = [&](int k) -> const VerticalMemberRecord& { return cols.at(static_cast<std::size_t>(k - 1)); };

    for (int k = 1; k <= static_cast<int>(beams.size()); ++k) {
        const BeamRecord& e = beam(k);
        // The beams of a storey meet the columns under them at the columns' top joints.
        EXPECT_EQ(col(e.Get(BeamRecord::StartColumn)).Get(VerticalMemberRecord::TopJoint), e.Get(BeamRecord::StartNode));
        EXPECT_EQ(col(e.Get(BeamRecord::EndColumn)).Get(VerticalMemberRecord::TopJoint), e.Get(BeamRecord::EndNode));
        // The slabs on the beam's two sides have it on one of their edges.
        EXPECT_NE(e.Get(BeamRecord::LeftSlab) + e.Get(BeamRecord::RightSlab), 0) << k;
        for (const I16 side : {BeamRecord::LeftSlab, BeamRecord::RightSlab})
            if (const int n = e.Get(side)) {
                bool onEdge = false;
                for (int edge = 1; edge <= 4; ++edge)
                    onEdge = onEdge || slabs[static_cast<std::size_t>(n - 1)].Get(SlabResultRecord::EdgeSupportMember(edge)) == k;
                EXPECT_TRUE(onEdge) << k << " slab " << n;
            }
        if (const int next = e.Get(BeamRecord::NextSpan)) {
            EXPECT_EQ(beam(next).Get(BeamRecord::PreviousSpan), k);
            EXPECT_EQ(beam(next).Get(BeamRecord::StartNode), e.Get(BeamRecord::EndNode));
        }
        for (I16 f : {BeamRecord::StartCrossBeam1, BeamRecord::StartCrossBeam2}) {
            if (const int c = e.Get(f)) {
                const BeamRecord& x = beam(c);
                EXPECT_TRUE(x.Get(BeamRecord::StartNode) == e.Get(BeamRecord::StartNode) ||
                            x.Get(BeamRecord::EndNode) == e.Get(BeamRecord::StartNode));
            }
        }
    }
    std::set<int> tops;
    for (int k = 1; k <= static_cast<int>(cols.size()); ++k) {
        // Every column has a joint of its own at the top; its bottom joint is
        // the top joint of the column below, 0 at the base.
        const int top = col(k).Get(VerticalMemberRecord::TopJoint), bottom = col(k).Get(VerticalMemberRecord::BottomJoint);
        EXPECT_TRUE(tops.insert(top).second) << k;
        EXPECT_NE(top, bottom) << k;
        const int below = col(k).Get(VerticalMemberRecord::MemberBelow);
        EXPECT_EQ(bottom, below ? col(below).Get(VerticalMemberRecord::TopJoint) : 0) << k;
        if (const int above = col(k).Get(VerticalMemberRecord::MemberAbove)) {
            EXPECT_EQ(col(above).Get(VerticalMemberRecord::MemberBelow), k);
            EXPECT_EQ(col(above).Get(VerticalMemberRecord::BottomStorey), col(k).Get(VerticalMemberRecord::BottomStorey) + 1);
        }
    }
    for (int k = 1; k <= static_cast<int>(slabs.size()); ++k)
        for (int e = 1; e <= 4; ++e) {
            if (const int n = slabs[k - 1].Get(SlabResultRecord::EdgeNeighbourSlab(e))) {
                const int back = e % 2 == 1 ? e + 1 : e - 1;  // X1 <-> X2, Y1 <-> Y2
                EXPECT_EQ(slabs[n - 1].Get(SlabResultRecord::EdgeNeighbourSlab(back)), k);
                EXPECT_EQ(slabs[n - 1].Get(SlabResultRecord::EdgeSupportMember(back)),
                          slabs[k - 1].Get(SlabResultRecord::EdgeSupportMember(e)));
            }
        }
    // Foundations: every kind names its columns on storey 1; a single footing
    // carries its column's axial force where its readers take it (the third
    // array), the spans their end points and the line of their columns.
    std::set<int> kinds;
    for (const FoundationRecord& f : footings) {
        const int kind = f.Get(FoundationRecord::FoundationKind);
        kinds.insert(kind);
        const VerticalMemberRecord& c = col(f.Get(FoundationRecord::ColumnA));
        EXPECT_EQ(c.Get(VerticalMemberRecord::BottomStorey), 0);  // starts at the base
        EXPECT_EQ(c.Get(VerticalMemberRecord::BottomJoint), 0);
        if (kind == SingleFootingKind) {
            EXPECT_EQ(f.Get(FoundationRecord::ColumnB), 0);
            EXPECT_EQ(f.Get(FoundationRecord::SpanType), 1);
            for (int lc = 1; lc <= 22; ++lc)
                EXPECT_EQ(f.Get(FoundationRecord::FoundationValue3, lc), c.Get(VerticalMemberRecord::AxialForce, lc));
        } else {
            const VerticalMemberRecord& d = col(f.Get(FoundationRecord::ColumnB));
            EXPECT_EQ(d.Get(VerticalMemberRecord::BottomStorey), 0);
            const double length = std::hypot(f.Get(FoundationRecord::X2) - f.Get(FoundationRecord::X1),
                                             f.Get(FoundationRecord::Y2) - f.Get(FoundationRecord::Y1));
            EXPECT_NEAR(length, kind == TieBeamKind ? spec.spanY : spec.spanX, 1e-5);
            EXPECT_NE(f.Get(FoundationRecord::StartJoint), f.Get(FoundationRecord::EndJoint));
            EXPECT_GT(f.Get(FoundationRecord::MaxSpanMoment), 0);
        }
        // The basement wall on a continuous-footing span is a wall panel of
        // storey 1: it stands on the foundation.
        if (const int wall = f.Get(FoundationRecord::WallPanel)) {
            EXPECT_EQ(kind, ContinuousFootingKind);
            const auto panels = ReadRecords<VerticalMemberRecord>(r.basePath + ".SWL");
            EXPECT_EQ(panels.at(static_cast<std::size_t>(wall - 1)).Get(VerticalMemberRecord::BottomStorey), 0);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{ContinuousFootingKind, SingleFootingKind, TieBeamKind}));
    // With three bays or more in X the last bay stands on a raft.
    EXPECT_TRUE(std::filesystem::exists(r.basePath + ".RTE"));
    EXPECT_EQ(std::filesystem::file_size(r.basePath + ".RHE"), 150u);
}

// Forces agree between the files: beam loads, beam shears and column axial
// forces under gravity; joint moments and storey shears under the earthquake.
TEST_F(DemoProjectTest, ForcesAreInEquilibrium) {
    const BuildingSpec spec{3, 2, 2, 5.0, 4.0, 3.0};
    const DemoResult r = Generate(spec);
    const DemoBuilding b = BuildDemoBuilding(spec);
    const auto beams = ReadRecords<BeamRecord>(r.basePath + ".BEA");
    const auto cols = ReadRecords<VerticalMemberRecord>(r.basePath + ".COL");
    const auto loads = ReadRecords<MemberLoadRecord>(r.basePath + ".LOA");

    // Slab loads plus the beam's own weight give its end shears.
    // (A column's loads name it as 100000 + its number.)
    std::vector<double> slabLoad(beams.size() + 1, 0);
    for (const MemberLoadRecord& l : loads) {
        const std::int32_t beam = l.Get(MemberLoadRecord::LoadRef);
        if (beam < 1 || static_cast<std::size_t>(beam) > beams.size()) continue;
        slabLoad[static_cast<std::size_t>(beam)] += l.Get(MemberLoadRecord::DeadStart) * l.Get(MemberLoadRecord::Length);
    }
    for (std::size_t k = 1; k <= beams.size(); ++k) {
        const Beam& e = b.beams[k];
        const double own = e.width / 100.0 * (e.depth / 100.0 - 0.15) * 2.5 * e.length;
        EXPECT_NEAR(2 * beams[k - 1].Get(BeamRecord::LeftShear, 1), slabLoad[k] + own, 1e-3) << k;
    }
    // Column axial force = the one above + beam reactions + own weight.
    std::vector<double> reaction(cols.size() + 1, 0);
    for (const BeamRecord& e : beams) {
        reaction[static_cast<std::size_t>(e.Get(BeamRecord::StartColumn))] += e.Get(BeamRecord::LeftShear, 1);
        reaction[static_cast<std::size_t>(e.Get(BeamRecord::EndColumn))] -= e.Get(BeamRecord::RightShear, 1);
    }
    for (std::size_t k = 1; k <= cols.size(); ++k) {
        const VerticalMemberRecord& c = cols[k - 1];
        const int above = c.Get(VerticalMemberRecord::MemberAbove);
        const double a = b.columns[k].size / 100.0;
        const double expected = reaction[k] + a * a * spec.storeyHeight * 2.5 +
                                (above ? cols[static_cast<std::size_t>(above - 1)].Get(VerticalMemberRecord::AxialForce, 1) : 0);
        EXPECT_NEAR(c.Get(VerticalMemberRecord::AxialForce, 1), expected, 1e-3) << k;
    }
    // Earthquake X: the column shears of a storey add up to the storey shear,
    // and the ground storey's to the base shear of the seismic files.
    // Walls in X take their share: the basement storey carries the whole shear.
    const auto panels = ReadRecords<VerticalMemberRecord>(r.basePath + ".SWL");
    for (int s = 1; s <= spec.storeys; ++s) {
        double shear = 0;
        for (int n = 1; n <= b.nodesPerStorey; ++n)
            shear += cols[static_cast<std::size_t>(b.ColumnIndex(s, n) - 1)].Get(VerticalMemberRecord::ShearX, 9);
        int walls = 0;
        for (const VerticalMemberRecord& p : panels) {
            if (p.Get(VerticalMemberRecord::BottomStorey) != s - 1) continue;  // panels of storey s
            shear += p.Get(VerticalMemberRecord::ShearX, 9);
            walls += p.Get(VerticalMemberRecord::WallDirection) == 1;
            EXPECT_EQ(beams[static_cast<std::size_t>(p.Get(VerticalMemberRecord::PanelLink) - 1)].Get(BeamRecord::PanelRecord),
                      &p - panels.data() + 1);
        }
        EXPECT_GE(walls, 1) << s;
        EXPECT_NEAR(shear, b.storeys[static_cast<std::size_t>(s)].shearX, 1e-3 * b.baseShearX) << s;
    }
    EXPECT_NEAR(b.storeys[1].shearX, b.baseShearX, 1e-6);
    EXPECT_EQ(b.storeys[1].forceX, 0);  // the basement takes no seismic force
    // At every joint the X-beam end moments balance the column end moments,
    // which the X earthquake leaves in the X set with its shear. In the analysis sign both ends of a beam turn the same way when
    // positive (positive stresses the top face at the left end, the bottom
    // face at the right end), so the beam ends at a joint add with one sign.
    for (int n = 1; n <= b.nodesPerStorey; ++n) {
        const int k = b.ColumnIndex(1, n);
        const VerticalMemberRecord& below = cols[static_cast<std::size_t>(k - 1)];
        const VerticalMemberRecord& above = cols[static_cast<std::size_t>(below.Get(VerticalMemberRecord::MemberAbove) - 1)];
        const double columns = -below.Get(VerticalMemberRecord::TopMomentX, 9) + above.Get(VerticalMemberRecord::BottomMomentX, 9);
        EXPECT_EQ(below.Get(VerticalMemberRecord::TopMomentY, 9), 0) << n;  // nothing of it in the Y set
        double beamsSum = 0;
        for (const BeamRecord& e : beams) {
            if (b.beams[static_cast<std::size_t>(&e - beams.data() + 1)].alongX == false) continue;
            if (e.Get(BeamRecord::StartColumn) == k) beamsSum -= e.Get(BeamRecord::LeftMoment, 9);
            if (e.Get(BeamRecord::EndColumn) == k) beamsSum -= e.Get(BeamRecord::RightMoment, 9);
        }
        EXPECT_NEAR(beamsSum, columns, 1e-3) << n;
    }
    // The load cases hold the analysis cases alone: G, Q and the earthquake
    // cases; the building has no live-load patterns, soil, wind (13, 14),
    // thermal (15), first-stage (16, 17), wall-effect, vertical modal or
    // time-history (21, 22) results, so those cases hold 0 in every array;
    // no case holds a design combination such as G + Q + EX.
    for (const BeamRecord& e : beams) {
        EXPECT_NE(e.Get(BeamRecord::LeftMoment, 1) + e.Get(BeamRecord::LeftMoment, 9), 0);
        for (int c = 3; c <= 22; ++c) {
            if (c >= 9 && c <= 12) continue;
            for (const model::CaseArray a : {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear, BeamRecord::RightShear})
                EXPECT_EQ(e.Get(a, c), 0) << c;
        }
    }
    for (const VerticalMemberRecord& c : cols)
        for (int k = 3; k <= 22; ++k) {
            if (k >= 9 && k <= 12) continue;
            for (const model::CaseArray a : {VerticalMemberRecord::AxialForce, VerticalMemberRecord::TopMomentX, VerticalMemberRecord::BottomMomentY,
                                              VerticalMemberRecord::ShearX, VerticalMemberRecord::ShearY})
                EXPECT_EQ(c.Get(a, k), 0) << k;
        }
}

TEST_F(DemoProjectTest, SeismicFilesAgree) {
    const BuildingSpec spec{5, 2, 2, 5.0, 5.0, 3.0};
    const DemoResult r = Generate(spec);
    const DemoBuilding b = BuildDemoBuilding(spec);
    rt::TextReader ear(ReadBytes(r.basePath + ".EAR"));
    int n = 0;
    double joints = 0;
    ear.Input(n);
    ear.Input(joints);
    ASSERT_EQ(n, 5);
    std::vector<double> wg(6), wq(6);
    for (int s = 1; s <= n; ++s) {
        double h = 0;
        int la = 0, lb = 0, st = 0, flag = 0;
        ear.Input(wg[s]);
        ear.Input(wq[s]);
        ear.Input(h);
        ear.Input(la);
        ear.Input(lb);
        ear.Input(st);
        ear.Input(flag);
        EXPECT_EQ(st, s);
        EXPECT_DOUBLE_EQ(h, 3.0 * s);
    }
    int unused = 0, B = 0, C = 0, n2 = 0, dropped = 0;
    ear.Input(unused);
    ear.Input(B);
    ear.Input(C);
    ear.Input(n2);
    ear.Input(dropped);
    EXPECT_EQ(B, 3 * static_cast<int>(joints));
    EXPECT_EQ(C, 3 * n);
    std::vector<double> d9(6);
    for (int s = 1; s <= n; ++s) {
        double v[8];
        for (double& x : v) ear.Input(x);
        d9[s] = v[0];
    }
    // ".DIS": case 9, diaphragm d at record (9 - 1) x S + B + d.
    const std::string dis = ReadBytes(r.basePath + ".DIS");
    const int S = B + C;
    for (int s = 1; s <= n; ++s) {
        float x = 0;
        std::memcpy(&x, dis.data() + 4 * static_cast<std::size_t>(8 * S + B + s - 1), 4);
        EXPECT_NEAR(x, d9[s], 1e-6);
    }
    // ".MASS": the floor area, its second moments, its centre and Jmass,
    // read by the viewer's reader; the area is not the storey mass.
    const std::vector<StoreyMassRow> mass = ReadStoreyMassFile(r.basePath + ".MASS", n);
    ASSERT_EQ(mass.size(), static_cast<std::size_t>(n));
    for (int s = 1; s <= n; ++s) {
        const StoreyMassRow& m = mass[static_cast<std::size_t>(s - 1)];
        EXPECT_NEAR(m.Area, 10.0 * 10.0, 1e-4);
        EXPECT_GT(std::abs(m.Area - (wg[s] + 0.3 * wq[s]) / 9.81), 1);
        EXPECT_NEAR(m.Ix, 10.0 * 1000 / 12, 1e-6);
        EXPECT_NEAR(m.CentreX, 5.0, 1e-9);
        EXPECT_NEAR(m.Jmass, (m.Ix + m.Iy) / m.Area, 1e-6);
    }
    // ".CQC": the design forces add up to the base shear.
    rt::TextReader cqc(ReadBytes(r.basePath + ".CQC"));
    int modes = 0;
    cqc.Input(modes);
    double skip = 0;
    for (int k = 0; k < modes * 5 + modes * 3 * n + 3 * n; ++k) cqc.Input(skip);
    double sum = 0;
    for (int s = 1; s <= n; ++s) {
        double f[6];
        for (double& x : f) cqc.Input(x);
        sum += f[2];
    }
    EXPECT_NEAR(sum, b.baseShearX, 1e-6);
}

// Wherever two readers took a field at different bytes, the demo writes
// different values there, so a reader of the wrong bytes shows in a test.
TEST_F(DemoProjectTest, NeighbouringFieldsHoldDistinctValues) {
    BuildingSpec spec{3, 3, 2, 5.0, 4.0, 3.0};
    spec.existing = true;
    const DemoResult r = Generate(spec);
    const auto cols = ReadRecords<VerticalMemberRecord>(r.basePath + ".COL");
    const auto bars = ReadRecords<VerticalRebarRecord>(r.basePath + ".SMX");
    const auto wallBars = ReadRecords<VerticalRebarRecord>(r.basePath + ".SWX");
    using VM = VerticalMemberRecord;
    using VR = VerticalRebarRecord;
    for (const VM& c : cols) {
        EXPECT_NE(c.Get(VM::TopJoint), c.Get(VM::BottomJoint));
        EXPECT_NE(c.Get(VM::LiveLoadPermille), c.Get(VM::DiaphragmRow));
        EXPECT_NE(c.Get(VM::DiaphragmRow), c.Get(VM::MemberPerformance));
        EXPECT_NE(c.Get(VM::AxialForce, 1), c.Get(VM::AxialForce, 2));
    }
    for (const auto* set : {&bars, &wallBars})
        for (const VR& x : *set) {
            const int values[] = {x.Get(VR::TieDiameter), x.Get(VR::TieSpacing), x.Get(VR::TieSpacingConfined),
                                  x.Get(VR::MainBarCount), x.Get(VR::MainBarDiameter)};
            EXPECT_EQ(std::set<int>(std::begin(values), std::end(values)).size(), 5u);
            EXPECT_GT(x.Get(VR::MainBarDiameter), 0);
        }
    // The wrapped ground-storey columns: two layers of product 1.
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const bool ground = cols[k].Get(VM::BottomStorey) == 0;
        EXPECT_EQ(bars[k].Get(VR::ZurProduct), ground ? 1 : 0);
        EXPECT_EQ(bars[k].Get(VR::ZurLayers), ground ? 2 : 0);
    }
}

// The existing-building variant: the bars found in the members (".MED"), the
// tested material, performance codes in the member records and the ZUR wraps,
// with the model's performance codes matching the records so that a save
// finds nothing changed.
TEST_F(DemoProjectTest, TheExistingBuildingVariantCarriesItsAssessmentData) {
    BuildingSpec spec{3, 2, 2, 5.0, 4.0, 3.0};
    spec.existing = true;
    const DemoResult r = Generate(spec);
    const DemoBuilding b = BuildDemoBuilding(spec);
    const auto med = ReadRecords<MedRecord>(r.basePath + ".MED");
    ASSERT_EQ(med.size(), static_cast<std::size_t>(3 * b.BeamCount() + b.ColumnCount()));
    EXPECT_EQ(med[0].Get(MedRecord::MemberKey), 1);  // beam 1, part 0
    EXPECT_EQ(med[2].Get(MedRecord::PartNo), 2);
    const MedRecord& column = med[static_cast<std::size_t>(3 * b.BeamCount())];
    EXPECT_EQ(column.Get(MedRecord::MemberKey), 10001);
    EXPECT_EQ(column.Get(MedRecord::Data(1)), 12);
    EXPECT_EQ(column.Get(MedRecord::Data(7)) / 100, 10);  // corrosion per cent

    ResetProjectModel();
    ReadProjectTextFile(r.projectPath);
    EXPECT_EQ(Model.MaterialCount, 1);
    EXPECT_FLOAT_EQ(Model.MaterialTable[1].MaterialConcreteStrength, 160);
    EXPECT_EQ(Model.ColumnTable[1].MaterialNumber, 1);
    const auto bars = ReadRecords<VerticalRebarRecord>(r.basePath + ".SMX");
    const auto cols = ReadRecords<VerticalMemberRecord>(r.basePath + ".COL");
    const auto beams = ReadRecords<BeamRecord>(r.basePath + ".BEA");
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        EXPECT_FLOAT_EQ(Model.ColumnTable[k].PerformanceCode, static_cast<float>(bars[static_cast<std::size_t>(k - 1)].PerformanceCode()));
        EXPECT_GE(cols[static_cast<std::size_t>(k - 1)].Get(VerticalMemberRecord::MemberPerformance), 11);
    }
    EXPECT_GE(beams[0].Get(BeamRecord::MemberPerformance), 11);

    // The plain demo has none of it.
    const DemoResult plain = WriteDemoProject(dir.File("plain"), BuildingSpec{3, 2, 2, 5.0, 4.0, 3.0});
    ASSERT_TRUE(plain.ok);
    EXPECT_FALSE(std::filesystem::exists(plain.basePath + ".MED"));
    EXPECT_EQ(ReadRecords<VerticalMemberRecord>(plain.basePath + ".COL")[0].Get(VerticalMemberRecord::MemberPerformance), 0);
}

TEST_F(DemoProjectTest, BeamBarsCoverTheDesignMoments) {
    const BuildingSpec spec{6, 3, 2, 7.0, 5.0, 3.0};
    const DemoResult r = Generate(spec);
    const DemoBuilding b = BuildDemoBuilding(spec);
    const auto beams = ReadRecords<BeamRecord>(r.basePath + ".BEA");
    const auto bars = ReadRecords<BeamRebarRecord>(r.basePath + ".KMX");
    ASSERT_EQ(bars.size(), beams.size());
    auto area = [](int count, int diameter) { return count * 3.14159265 * diameter * diameter / 4e6; };
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const BeamRebarRecord& x = bars[k];
        const double lever = 0.9 * (b.beams[k + 1].depth / 100.0 - 0.05) * 36520;
        const double topStart = area(x.Get(BeamRebarRecord::TopHangerCount), x.Get(BeamRebarRecord::TopHangerDiameter)) +
                                area(x.Get(BeamRebarRecord::StartExtraTopCount), x.Get(BeamRebarRecord::StartExtraTopDiameter));
        const double bottomEnd = area(x.Get(BeamRebarRecord::BottomStraightCount), x.Get(BeamRebarRecord::BottomStraightDiameter)) +
                                 area(x.Get(BeamRebarRecord::EndExtraBottomCount), x.Get(BeamRebarRecord::EndExtraBottomDiameter));
        for (int c = 13; c <= 21; ++c) {
            // A positive moment at the left end stresses the top face.
            EXPECT_GE(topStart * lever, beams[k].Get(BeamRecord::LeftMoment, c) - 1e-4) << k << " case " << c;
            EXPECT_GE(bottomEnd * lever, beams[k].Get(BeamRecord::RightMoment, c) - 1e-4) << k << " case " << c;
        }
        EXPECT_GE(x.Get(BeamRebarRecord::BottomStraightCount), 2);
    }
}

TEST_F(DemoProjectTest, LargestBuildingGeneratesInSeconds) {
    const BuildingSpec spec{99, 10, 12, 5.0, 5.0, 3.0};
    ASSERT_EQ(CheckSpec(spec), "");
    DemoResult r;
    const double seconds = testing_support::FastestProcessorSeconds(1, [&] { r = Generate(spec); });
    EXPECT_LT(seconds, 20.0 * testing_support::SlowBuildFactor);
    EXPECT_EQ(std::filesystem::file_size(r.basePath + ".BEA"), 99u * 262 * 900);
    Model = ProjectModel{};
    ReadProjectTextFile(r.projectPath);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ColumnCount, 99 * 143);
    EXPECT_EQ(Model.BeamCount, 99 * 262);
}

TEST_F(DemoProjectTest, BuildingsBeyondTheTablesAreRefused) {
    const BuildingSpec tooMany[] = {{100, 1, 1}, {99, 12, 12}, {10, 40, 40}, {0, 1, 1}};
    for (const BuildingSpec& s : tooMany) {
        const DemoResult r = WriteDemoProject(dir.File("data"), s);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.empty());
    }
}

TEST_F(DemoProjectTest, ProgramFolderHoldsTheDataFiles) {
    const DemoResult r = WriteProgramFolder(dir.File("prog"), dir.File("data"), DefaultDataSource());
    ASSERT_TRUE(r.ok) << r.message;
    for (const char* f : {"ZOVCARD.OPS", "ZOV4.COD", "FIYAT.BIL", "ISOLATOR.DAT", "LOAD.USE", "ZOVprofil.lst", "TDY97.SPC",
                          "TDY75.SPC", "ZOV4.TXT", "ZOV4$.TXT", "WORKING.DIR"})
        EXPECT_TRUE(dir.Exists(std::string("prog/") + f)) << f;
    rt::TextReader working(dir.Read("prog/WORKING.DIR"));
    EXPECT_EQ(working.InputText(), dir.File("data"));
    // The options file has its 36 lines.
    const std::string ops = dir.Read("prog/ZOVCARD.OPS");
    EXPECT_EQ(std::count(ops.begin(), ops.end(), '\n'), 36);
    // Writing the program folder onto itself keeps the files.
    ASSERT_TRUE(WriteProgramFolder(dir.File("prog"), dir.File("data"), dir.File("prog")).ok);
    EXPECT_EQ(dir.Read("prog/ZOVCARD.OPS"), ops);
}

// The data files of the program folder read through the readers of the viewer.
TEST_F(DemoProjectTest, ProgramFolderFilesReadThroughTheViewersReaders) {
    ASSERT_TRUE(WriteProgramFolder(dir.File("prog"), dir.File("data"), DefaultDataSource()).ok);
    Paths = ProjectPaths{};
    Paths.ProgramFolder = dir.File("prog");
    Model = ProjectModel{};
    Options = OptionsState{};
    ReadOptionsFile();
    EXPECT_DOUBLE_EQ(Options.Version, 14.02);
    EXPECT_EQ(Options.SeismicCodeIndex(), 5);
    EXPECT_EQ(Options.BarDiameters[1], 8);
    EXPECT_EQ(Options.BarDiameters[13], 32);
    EXPECT_EQ(Options.Value[36][1], 10);  // the last line was read
    CodeTables = CodeTableState{};
    EXPECT_TRUE(ReadCodeTable());
    EXPECT_EQ(CodeTables.CodeRowCount, 8);
    EXPECT_FLOAT_EQ(CodeTables.PhiFactors[8], 0.65f);
    Isolators = IsolatorLibrary{};
    ReadIsolatorFile();
    EXPECT_EQ(Isolators.IsolatorCount, 8);
    common::SteelProfiles = common::SteelProfileState{};
    ReadProfileLists();
    EXPECT_EQ(common::SteelProfiles.SteelProfileCount, 83);  // IPE 18, HEA 24, HEB 24, UPN 16, one angle
    EXPECT_EQ(common::SteelProfiles.SteelProfileTable[1].ProfileKind, 1);
    EXPECT_EQ(common::SteelProfiles.SteelProfileTable[82].ProfileKind, 2);
    // The angle the purlin cleats and stubs are cut from: legs 100 and 65,
    // 8 thick, root radius 10, toe radius 5; its back at x = 0.
    const common::SteelProfileRecord& angle = common::SteelProfiles.SteelProfileTable[83];
    EXPECT_EQ(angle.ProfileName.substr(0, 10), "L 100x65x8");
    EXPECT_EQ(angle.ProfileKind, 3);
    EXPECT_EQ(angle.ProfileDepth, 100);
    EXPECT_EQ(angle.ProfileWidth, 65);
    EXPECT_FLOAT_EQ(angle.WebThickness, 8);
    EXPECT_FLOAT_EQ(angle.FlangeThickness, 8);
    EXPECT_FLOAT_EQ(angle.RootRadius, 10);
    EXPECT_FLOAT_EQ(angle.ToeRadius, 5);
    EXPECT_FLOAT_EQ(angle.XMin, 0);
    EXPECT_FLOAT_EQ(angle.XMax, 65);
    EXPECT_FLOAT_EQ(angle.Reals76[1], 12.6673f);  // cm²
}

TEST_F(DemoProjectTest, StrokeFontHasEveryPrintableAndTurkishLetter) {
    const std::string hershey = FindHersheyRomanSimplex();
    if (hershey.empty()) GTEST_SKIP() << "no Hershey font installed";
    std::vector<StrokeRecord> font;
    ASSERT_TRUE(BuildStrokeFont(hershey, font));
    EXPECT_LE(font.size(), 5000u);
    std::set<int> codes;
    for (const StrokeRecord& s : font) codes.insert(std::abs(s.code));
    for (int c = 32; c <= 126; ++c) EXPECT_TRUE(codes.count(c)) << c;
    for (int c : {199, 231, 208, 240, 221, 253, 214, 246, 222, 254, 220, 252}) EXPECT_TRUE(codes.count(c)) << c;
    // Each glyph leaves the pen on the baseline, right of where it started,
    // with a move.
    long x = 0, y = 0;
    for (std::size_t i = 0; i < font.size(); ++i) {
        x += font[i].stepX;
        y += font[i].stepY;
        if (i + 1 == font.size() || std::abs(font[i + 1].code) != std::abs(font[i].code)) {
            EXPECT_LT(font[i].code, 0) << i;
            EXPECT_EQ(y, 0) << font[i].code;
            EXPECT_GT(x, 0) << font[i].code;
            x = y = 0;
        }
    }
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

// The slab variety reads back through the project text: the slab kinds and
// their rib and catalogue codes, the strips, the openings of each kind, the
// masonry members and the circular node; the program folder gets the two
// slab catalogues, and a one-way slab carries its whole load in its span.
TEST_F(DemoProjectTest, TheSlabVarietyReadsBack) {
    BuildingSpec spec;
    spec.slabVariety = true;
    const std::string program = dir.File("program");
    std::filesystem::create_directories(program);
    const DemoResult r = WriteDemoProject(dir.File("data"), spec, "DEMO.ZO4", program + "/ZOVCARD.OPS");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(std::filesystem::exists(program + "/PLASTBAU.ext"));
    EXPECT_TRUE(std::filesystem::exists(program + "/PANELTON.pre"));
    const DemoBuilding b = BuildDemoBuilding(spec);
    ResetProjectModel();
    ReadProjectTextFile(r.projectPath);
    const auto slab = [&](int i, int j) -> const FloorEntry& { return Model.FloorTable[b.FloorIndex(2, i, j)]; };
    EXPECT_EQ(slab(0, 0).V5, 1);
    EXPECT_EQ(slab(1, 0).V5, 2);
    EXPECT_EQ(slab(1, 0).V13, 107);
    EXPECT_EQ(slab(2, 0).V8, 60);
    EXPECT_EQ(slab(0, 1).V30, 101);
    EXPECT_EQ(slab(1, 1).V25, 2);
    EXPECT_EQ(slab(1, 1).V30, 301);
    EXPECT_EQ(slab(2, 1).V5, 0);
    EXPECT_EQ(Model.ContinuousFloorTable[1].V1, 1);
    EXPECT_EQ(Model.ContinuousFloorTable[2].V1, 101);
    EXPECT_EQ(Model.ContinuousFloorTable[2].Text.substr(0, 13), "D201 - D204  ");
    std::set<int> kinds;
    for (long i = 1; i <= 20 && Model.OpeningTable[i].V1 != 0; ++i) kinds.insert(Model.OpeningTable[i].V2);
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 4}));
    EXPECT_EQ(Model.BeamTable[b.XBeam(2, 1, 1)].V18, 270);
    const int masonry = Model.ColumnTable[b.ColumnIndex(spec.storeys, b.NodeIndex(1, 0))].MaterialNumber;
    ASSERT_GT(masonry, 0);
    EXPECT_FLOAT_EQ(Model.MaterialTable[masonry].SteelClass, 6);
    EXPECT_EQ(Model.NodeTable[b.NodeIndex(1, 1)].Kind, 2);
    const auto flo = ReadRecords<SlabResultRecord>(r.basePath + ".FLO");
    const SlabResultRecord& oneWay = flo[static_cast<std::size_t>(b.FloorIndex(2, 0, 0) - 1)];
    EXPECT_FLOAT_EQ(oneWay.Get(SlabResultRecord::LoadShareX), 1.0f);
    EXPECT_FLOAT_EQ(oneWay.Get(SlabResultRecord::LeftMomentY(1)), 0.0f);
    // pd = 1.4 (0.15 + 0.30) + 1.6 x 0.2 = 0.95 t/m2 over 5 m, continuous at its right end.
    EXPECT_NEAR(oneWay.Get(SlabResultRecord::RightMomentX(1)), -0.95 * 25 / 12, 1e-4);
}

}  // namespace
}  // namespace demo
