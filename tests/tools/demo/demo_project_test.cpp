#include "tools/demo/demo_project.h"

#include <gtest/gtest.h>

#include <chrono>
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
#include "model/results/result_files.h"
#include "model/project/working_folder.h"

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
    EXPECT_EQ(ResultFiles.LoadRecordCount, 4 * 18);
    EXPECT_EQ(ResultFiles.LoadRefTable.size(), 4u * 18 + 101);
    EXPECT_EQ(ResultFiles.FoundationRecordCount, 12);
    EXPECT_EQ(ResultFiles.BmcPresent, 1);
    EXPECT_EQ(ResultFiles.PanelRecordCount, 0);
    EXPECT_EQ(ResultFiles.PileRecordCount, 0);
    EXPECT_EQ(ResultFiles.RaftRecordCount, 0);
    EXPECT_EQ(ResultFiles.WallMemberRecordCount, 0);
    EXPECT_EQ(ResultFiles.StrongColumnFailed, 0);
    EXPECT_EQ(ResultFiles.HcrPresent, 0);
    EXPECT_EQ(ResultFiles.BucklingPresent, 0);
    EXPECT_EQ(ResultFiles.Mc1Present, 0);
    EXPECT_EQ(context.StartMode, 0);
    // The first slab: the members on its four edges and the slab across X2.
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeSupportMember[0], b.YBeam(1, 0, 0));
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeSupportMember[3], b.XBeam(1, 0, 1));
    EXPECT_EQ(ResultFiles.FloorResults[1].EdgeNeighbourSlab[1], 2);
    for (int i = 1; i <= ResultFiles.LoadRecordCount; ++i) {
        const int owner = ResultFiles.LoadRefTable[i];
        EXPECT_TRUE(owner >= 1 && owner <= Model.BeamTotal) << i;
    }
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
        EXPECT_EQ(col(e.Get(BeamRecord::StartColumn)).Get(VerticalMemberRecord::BottomNode), e.Get(BeamRecord::StartNode));
        EXPECT_EQ(col(e.Get(BeamRecord::EndColumn)).Get(VerticalMemberRecord::BottomNode), e.Get(BeamRecord::EndNode));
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
    for (int k = 1; k <= static_cast<int>(cols.size()); ++k) {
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
    for (const FoundationRecord& f : footings) {
        const VerticalMemberRecord& c = col(f.Get(FoundationRecord::ColumnA));
        EXPECT_EQ(c.Get(VerticalMemberRecord::BottomStorey), 1);
        for (int lc = 1; lc <= 22; ++lc)
            EXPECT_EQ(f.Get(FoundationRecord::FoundationValue1, lc), c.Get(VerticalMemberRecord::AxialForce, lc));
    }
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
    std::vector<double> slabLoad(beams.size() + 1, 0);
    for (const MemberLoadRecord& l : loads)
        slabLoad[static_cast<std::size_t>(l.Get(MemberLoadRecord::LoadRef))] +=
            l.Get(MemberLoadRecord::DeadStart) * l.Get(MemberLoadRecord::Length);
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
    double base = 0;
    for (int n = 1; n <= b.nodesPerStorey; ++n) base += cols[static_cast<std::size_t>(b.ColumnIndex(1, n) - 1)].Get(VerticalMemberRecord::ShearX, 9);
    EXPECT_NEAR(base, b.baseShearX, 1e-3);
    // At every joint the X-beam end moments balance the column end moments.
    for (int n = 1; n <= b.nodesPerStorey; ++n) {
        const int k = b.ColumnIndex(1, n);
        const VerticalMemberRecord& below = cols[static_cast<std::size_t>(k - 1)];
        const VerticalMemberRecord& above = cols[static_cast<std::size_t>(below.Get(VerticalMemberRecord::MemberAbove) - 1)];
        const double columns = -below.Get(VerticalMemberRecord::TopMomentY, 9) + above.Get(VerticalMemberRecord::BottomMomentY, 9);
        double beamsSum = 0;
        for (const BeamRecord& e : beams) {
            if (b.beams[static_cast<std::size_t>(&e - beams.data() + 1)].alongX == false) continue;
            if (e.Get(BeamRecord::StartColumn) == k) beamsSum += e.Get(BeamRecord::LeftMoment, 9);
            if (e.Get(BeamRecord::EndColumn) == k) beamsSum -= e.Get(BeamRecord::RightMoment, 9);
        }
        EXPECT_NEAR(beamsSum, columns, 1e-3) << n;
    }
    // Load combinations: case 14 = G + Q + EX.
    const BeamRecord& e = beams[0];
    EXPECT_NEAR(e.Get(BeamRecord::LeftMoment, 14),
                e.Get(BeamRecord::LeftMoment, 1) + e.Get(BeamRecord::LeftMoment, 2) + e.Get(BeamRecord::LeftMoment, 9), 1e-3);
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
    // ".MASS": first value of each line is the storey mass.
    rt::TextReader mass(ReadBytes(r.basePath + ".MASS"));
    for (int s = 1; s <= n; ++s) {
        float m = 0;
        double rest = 0;
        mass.Input(m);
        for (int k = 0; k < 5; ++k) mass.Input(rest);
        EXPECT_NEAR(m, (wg[s] + 0.3 * wq[s]) / 9.81, 1e-3);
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
            EXPECT_GE(topStart * lever, -beams[k].Get(BeamRecord::LeftMoment, c) - 1e-4) << k << " case " << c;
            EXPECT_GE(bottomEnd * lever, beams[k].Get(BeamRecord::RightMoment, c) - 1e-4) << k << " case " << c;
        }
        EXPECT_GE(x.Get(BeamRebarRecord::BottomStraightCount), 2);
    }
}

TEST_F(DemoProjectTest, LargestBuildingGeneratesInSeconds) {
    const BuildingSpec spec{99, 10, 12, 5.0, 5.0, 3.0};
    ASSERT_EQ(CheckSpec(spec), "");
    const auto start = std::chrono::steady_clock::now();
    const DemoResult r = Generate(spec);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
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
    EXPECT_EQ(common::SteelProfiles.SteelProfileCount, 82);  // IPE 18, HEA 24, HEB 24, UPN 16
    EXPECT_EQ(common::SteelProfiles.SteelProfileTable[1].ProfileKind, 1);
    EXPECT_EQ(common::SteelProfiles.SteelProfileTable[82].ProfileKind, 2);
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
