// The coupled shear-wall check on the demo building: the columns at the two
// ends of one or two beam lines made into wide walls, the beams given a
// clear span by their rigid ends, and the wall base moments and beam shears
// set so that the ratio Nv.C / (Mde + Nv.C) is known by hand.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/coupled_walls.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;

// One beam line: the single-span beam between the same two axes on every
// storey, with its end columns.
struct BeamLine {
    std::vector<long> Beams, Starts, Ends;  // by storey 1..N (0 none)
    double Length = 0;                       // between the axis crossings, m
    double Ex = 0, Ey = 0;                   // its direction
};

class CoupledWallTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        SetCode(6, 1, 1);
        Model.Setting10_7 = 0;  // no coupled system
        seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = 0;
        storeys = Model.StoreyCount;
        lb = std::min(Model.SeismicLoadLevel, Model.Setting7_6);
        ASSERT_GE(storeys, 3);
        lines = FindLines();
        ASSERT_GE(lines.size(), 2U) << "two single-span beam lines on every storey";
    }

    bool Single(long u) const {
        const auto n = Model.BeamTable[u].Number;
        return (u == 1 || Model.BeamTable[u - 1].Number != n) && (u == Model.BeamTotal || Model.BeamTable[u + 1].Number != n);
    }

    // Beam lines of single spans between two columns on every storey, with
    // no column in common.
    std::vector<BeamLine> FindLines() const {
        std::vector<BeamLine> found;
        std::vector<long> used;
        for (long u = 1; u <= Model.BeamCount && found.size() < 2; ++u) {
            const model::BeamEntry& e = Model.BeamTable[u];
            if (model::MemberStorey(e.Number, Model.BeamDivisor) != storeys || e.V15 != 0 || !Single(u)) continue;
            BeamLine l;
            l.Beams.assign(static_cast<std::size_t>(storeys) + 1, 0);
            l.Starts = l.Ends = l.Beams;
            bool complete = true;
            for (long s = 1; s <= storeys && complete; ++s) {
                complete = false;
                for (long b = 1; b <= Model.BeamCount; ++b) {
                    const model::BeamEntry& f = Model.BeamTable[b];
                    if (model::MemberStorey(f.Number, Model.BeamDivisor) != s || f.LineAxis != e.LineAxis || f.StartAxis != e.StartAxis ||
                        f.EndAxis != e.EndAxis || f.V15 != 0 || !Single(b))
                        continue;
                    BR r;
                    rt::Get(model::BeamFileNo, b, r);
                    const long cs = r.Get(BR::StartColumn), ce = r.Get(BR::EndColumn);
                    if (cs == 0 || ce == 0 || cs == ce) continue;
                    if (std::count(used.begin(), used.end(), cs) + std::count(used.begin(), used.end(), ce) > 0) continue;
                    l.Beams[static_cast<std::size_t>(s)] = b;
                    l.Starts[static_cast<std::size_t>(s)] = cs;
                    l.Ends[static_cast<std::size_t>(s)] = ce;
                    complete = true;
                    break;
                }
            }
            if (!complete) continue;
            const common::LineValue axis = common::AxisLine(e.LineAxis);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            common::CrossLines(axis, common::AxisLine(e.StartAxis), x1, y1);
            common::CrossLines(axis, common::AxisLine(e.EndAxis), x2, y2);
            l.Length = std::hypot(x2 - x1, y2 - y1);
            if (l.Length < 1) continue;
            l.Ex = (x2 - x1) / l.Length;
            l.Ey = (y2 - y1) / l.Length;
            for (long s = 1; s <= storeys; ++s) {
                used.push_back(l.Starts[static_cast<std::size_t>(s)]);
                used.push_back(l.Ends[static_cast<std::size_t>(s)]);
            }
            found.push_back(l);
        }
        return found;
    }

    bool AboveBase(long s) const { return Model.StoreyTable[s].Level > lb + 0.5; }
    // The lowest storey above the base: its walls are the base walls.
    long BaseStorey() const {
        for (long s = 1; s <= storeys; ++s)
            if (AboveBase(s)) return s;
        return 0;
    }
    long StoreysAbove() const {
        long k = 0;
        for (long s = 1; s <= storeys; ++s) k += AboveBase(s) ? 1 : 0;
        return k;
    }

    // The line's end columns become 3 m square walls at the beam's axis
    // crossings; each beam has the clear span `span` and shear V in both
    // earthquake cases; the two base walls carry the moment M.
    void MakeWalls(const BeamLine& l, double span, float v, float m, long fromStorey = 1, long toStorey = 0) {
        const double rigid = (l.Length - span) / 2;
        const common::LineValue axis = common::AxisLine(Model.BeamTable[l.Beams[1]].LineAxis);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        common::CrossLines(axis, common::AxisLine(Model.BeamTable[l.Beams[1]].StartAxis), x1, y1);
        common::CrossLines(axis, common::AxisLine(Model.BeamTable[l.Beams[1]].EndAxis), x2, y2);
        for (long s = fromStorey; s <= (toStorey > 0 ? toStorey : storeys); ++s) {
            const long b = l.Beams[static_cast<std::size_t>(s)];
            BR r;
            rt::Get(model::BeamFileNo, b, r);
            r.Set(BR::StartSupportInner, static_cast<float>(rigid));
            r.Set(BR::EndSupportInner, static_cast<float>(rigid));
            r.Set(BR::PreviousSpan, std::int16_t{0});
            r.Set(BR::NextSpan, std::int16_t{0});
            r.Set(BR::LeftShear, 9, v);
            r.Set(BR::LeftShear, 11, v);
            rt::Put(model::BeamFileNo, b, r);
            for (const auto& [c, x, y] : {std::tuple{l.Starts[static_cast<std::size_t>(s)], x1, y1}, std::tuple{l.Ends[static_cast<std::size_t>(s)], x2, y2}}) {
                Model.ColumnTable[c].SizeX = Model.ColumnTable[c].SizeY = 300;
                VM w;
                rt::Get(model::ColumnFileNo, c, w);
                w.Set(VM::WallDirection, std::int16_t{3});
                w.Set(VM::LinkedMember, std::int16_t{0});
                w.Set(VM::BottomStorey, static_cast<std::int16_t>(s - 1));
                w.Set(VM::PlanX, static_cast<float>(x));
                w.Set(VM::PlanY, static_cast<float>(y));
                w.Set(VM::BottomMomentX, 9, s == BaseStorey() ? m : 0.0f);
                w.Set(VM::BottomMomentY, 11, s == BaseStorey() ? m : 0.0f);
                rt::Put(model::ColumnFileNo, c, w);
            }
        }
    }

    // The moment M of the base walls that gives the ratio N / (2 M + N).
    float MomentFor(const BeamLine& l, float v, double ratio) const {
        const double n = StoreysAbove() * v * l.Length;
        return static_cast<float>(n * (1 - ratio) / ratio / 2);
    }

    std::vector<std::string> Run() { return Lines(PrintText(seismic::CoupledWallBaseMomentCheck)); }

    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    long storeys = 0;
    double lb = 0;
    std::vector<BeamLine> lines;
};

TEST_F(CoupledWallTest, OnlyTheNewCodesPrintIt) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    for (const int code : {5, 3, 7}) {
        model::Options.Value[22][3] = code;
        EXPECT_EQ(PrintText(seismic::CoupledWallBaseMomentCheck), "") << code;
    }
    model::Options.Value[22][3] = 8;
    EXPECT_TRUE(Has(Run(), "PERDE TABAN MOMENT KONTROLU")) << "IBC 2015 prints the check";
}

// The ratio N / (Mde + N) of one group against 1/3 and 2/3, with its mark
// and conclusion; the direction is the beam's.
TEST_F(CoupledWallTest, RatioMarksAndConclusions) {
    struct Case {
        double ratio;
        int systemClass;
        const char* mark;
        const char* conclusion;
        const char* r;  // the R line, "" none
    };
    const Case cases[] = {
        {0.5, 0, " > 1/3  ò", "Tüm boşluklu perdelerde", "boşluklu perde olarak"},
        {0.5, 2, " > 1/3  ò", "Tüm boşluklu perdelerde", ""},
        {0.8, 0, " > 2/3 !ò", "Tüm boşluklu perdelerde", "boşluklu perde olarak"},
        {0.2, 2, " < 1/3  ñ", "sağlanmamıştır", "boşluksuz perde olarak"},
        {0.2, 0, " < 1/3  ñ", "boşluksuz perde seçilmiştir", ""},
    };
    const BeamLine& l = lines[0];
    for (const Case& c : cases) {
        Model.Setting10_7 = c.systemClass;
        MakeWalls(l, 2.0, 1.5f, MomentFor(l, 1.5f, c.ratio));
        const std::vector<std::string> out = Run();
        const bool x = std::fabs(l.Ex) > std::fabs(l.Ey);
        const double n = StoreysAbove() * 1.5 * l.Length * std::fabs(x ? l.Ex : l.Ey);
        const double w = 2.0 * MomentFor(l, 1.5f, c.ratio);
        std::string row;
        for (const std::string& s : out)
            if (s.rfind("   ¡     1     ", 0) == 0) row = s;
        ASSERT_FALSE(row.empty()) << c.ratio;
        EXPECT_EQ(row.substr(15, 1), x ? "X" : "Y");
        EXPECT_NE(row.find(FieldNum(w, 10, 2) + " ¡" + FieldNum(n, 10, 2) + " ¡" + FieldNum(c.ratio, 5, 3) + c.mark), std::string::npos) << row;
        EXPECT_TRUE(Has(out, c.conclusion)) << c.ratio;
        if (*c.r) EXPECT_TRUE(Has(out, c.r)) << c.ratio << " " << c.systemClass;
        else EXPECT_FALSE(Has(out, "R davranış")) << c.ratio << " " << c.systemClass;
        EXPECT_EQ(seismic::CoupledWalls.Groups, 1);
    }
}

// A clear span of 3.99 m couples; 3.991 m does not.
TEST_F(CoupledWallTest, ClearSpanLimit) {
    MakeWalls(lines[0], 3.99, 1, MomentFor(lines[0], 1, 0.5));
    EXPECT_EQ((Run(), seismic::CoupledWalls.Groups), 1);
    MakeWalls(lines[0], 3.991, 1, MomentFor(lines[0], 1, 0.5));
    const std::vector<std::string> out = Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 0);
    EXPECT_TRUE(Has(out, "Boşluklu perde bulunmamıştır"));
}

// A group coupled on fewer than 0.6 of the storeys is dropped; on 0.6 of
// them it stays.
TEST_F(CoupledWallTest, ThinGroupsAreDropped) {
    const long enough = static_cast<long>(std::ceil(0.6 * storeys)), first = BaseStorey();
    ASSERT_LE(first + enough - 1, storeys);
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5), first, first + enough - 2);
    Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 0);
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5), first, first + enough - 1);
    Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 1);
}

// Some groups satisfied: the share of the satisfied groups' W + N is taken
// against the base overturning moment Mo of the structural-system checks;
// without Mo no share is stated (no stand-in moment).
TEST_F(CoupledWallTest, ShareAgainstTheBaseOverturningMoment) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    Model.Setting10_7 = 2;  // a coupled system: a small share asks for solid walls
    std::vector<std::string> out = Run();
    ASSERT_EQ(seismic::CoupledWalls.Groups, 2);
    EXPECT_EQ(seismic::CoupledWalls.Satisfied, 1);
    EXPECT_TRUE(Has(out, "Bazı boşluklu perdelerde"));
    EXPECT_DOUBLE_EQ(seismic::CoupledWalls.Share, -1);
    EXPECT_FALSE(Has(out, "R davranış"));

    const double coupled = seismic::CoupledWalls.CoupledMomentX + seismic::CoupledWalls.CoupledMomentY;
    ASSERT_GT(coupled, 0);
    struct Case {
        double share;
        int systemClass;
        const char* r;
    };
    for (const Case c : {Case{0.25, 2, "boşluksuz perde olarak"}, Case{0.5, 0, "boşluklu perde olarak"}, Case{0.25, 0, ""}, Case{0.5, 2, ""}}) {
        Model.Setting10_7 = c.systemClass;
        seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = coupled / c.share;
        out = Run();
        EXPECT_NEAR(seismic::CoupledWalls.Share, c.share, 1e-9);
        if (*c.r) EXPECT_TRUE(Has(out, c.r)) << c.share << " " << c.systemClass;
        else EXPECT_FALSE(Has(out, "R davranış")) << c.share << " " << c.systemClass;
    }
}

// Two groups, one coupled enough and one not, against Mo: the table and its
// conclusion as reviewed, in the text file and on the graphic page.
TEST_F(CoupledWallTest, TableMatchesTheReviewedFiles) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    Model.Setting10_7 = 2;
    seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = 1000;
    ExpectGolden(PrintText(seismic::CoupledWallBaseMomentCheck), "coupled_walls_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintGraphic(seismic::CoupledWallBaseMomentCheck), "coupled_walls_en.GPR");
    common::Language.EnglishFlag = 0;
}

// The check in the printed seismic report: the job reaches it after the
// structural-system checks, whose Mo it measures the share against.
TEST_F(CoupledWallTest, PrintedInTheSeismicReport) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    const std::string pdf = dir.File("COUPLED.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("PERDE TABAN MOMENT KONTROLU"), std::string::npos);
    EXPECT_NE(text.find("0.500 > 1/3"), std::string::npos);
    EXPECT_NE(text.find("0.200 < 1/3"), std::string::npos);
    EXPECT_GT(seismic::SystemTables.BaseMomentX + seismic::SystemTables.BaseMomentY, 0);
    EXPECT_GE(seismic::CoupledWalls.Share, 0);
}

}  // namespace
}  // namespace dralip::test
