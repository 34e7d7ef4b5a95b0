// The steps of the balanced moment chapter worked on the demo's existing
// building after its capacity computation: the building's plastic capacity
// held at the first storey's shear capacity, the wall pass's split of each
// panel's moment between the joints, the storey rows' mechanism capacity,
// and the turn of a column's section between its two curves.

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "model/libraries/seismic_code_library.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CAP = model::ColumnCapacityRecord;

// The column, wall and joint sums of one run of the chapter.
struct Sums {
    std::vector<std::array<float, 5>> joints, rows;
    std::vector<float> shearX, shearY;
};

class BalancedMomentStepsOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.polygonColumns = true;
        s.panelChecks = true;
        s.linearSchedules = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        ComputeMemberCapacities(2);
    }
    std::string Chapter() {
        return PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    }
    Sums ChapterSums() {
        (void)Chapter();
        Sums s;
        s.joints.assign(15001, {});
        for (std::size_t j = 0; j < s.joints.size(); ++j)
            for (std::size_t k = 1; k <= 4; ++k) s.joints[j][k] = LinearCapacity.Joints->Column[j][k];
        s.rows = BalancedMoments.StoreyColumnCapacitySum;
        s.shearX = BalancedMoments.StoreyShearCapacityX;
        s.shearY = BalancedMoments.StoreyShearCapacityY;
        return s;
    }
    // The text of the line that holds `lead`.
    static std::string LineOf(const std::string& text, const std::string& lead) {
        const std::size_t at = text.find(lead);
        if (at == std::string::npos) return {};
        const std::size_t end = text.find('\n', at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    static double After(const std::string& line, const std::string& lead) {
        const std::size_t at = line.rfind(lead);
        return at == std::string::npos ? -1 : std::atof(line.c_str() + at + lead.size());
    }
};

// Step 9: Px = SX · ΣFx / ΣFhx, held at the first X row's shear capacity
// Σ 2·Mc / H when it is larger; the line shows the formula's own terms and
// the held value after " = ". On the demo (storeys of 3 m, the seismic rows'
// ΣFx = 28.85 t and ΣFhx = 144.23 t·m, the first row's column sums McX =
// 530.43 and the joints' beam sums BX = 61.96 t·m):
//   columns of 3 m:  Px = 28.85 · (530.43 + 61.96) / 144.23 = 118.49 (118.48
//     from the unrounded terms), below the soft storey's 353.66: not held;
//   columns of 30 m: the same terms (the height enters only 2·Mc/H), the
//     soft storey's capacity a tenth, 35.37: Px is held at 35.37.
// Py likewise: 28.85 · (422.24 + 61.58) / 144.23 = 96.76 against 281.55,
// and a tenth of it, 28.155 (28.15 printed), at 30 m.
TEST_F(BalancedMomentStepsOnDemo, ThePlasticCapacityIsHeldAtTheFirstStoreysShearCapacity) {
    model::ProjectModel& m = model::Model;
    const struct {
        float height;
        double px, py, softX, softY;
    } cases[] = {{3.0f, 118.48, 96.76, 353.66, 281.55}, {30.0f, 35.366, 28.155, 35.366, 28.155}};
    for (const auto& k : cases) {
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].V22 = m.ColumnTable[c].V23 + k.height;
        const std::string text = Chapter();
        const std::string x = LineOf(text, "X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY");
        const std::string y = LineOf(text, "Y DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY");
        const std::string soft = LineOf(text, "SOFT STORY HORIZONTAL LOAD PLASTIC CAPACITY");
        ASSERT_FALSE(x.empty()) << k.height;
        EXPECT_NE(x.find("Px=28.85 \xD7 ( 530.43 + 61.96 ) / 144.23 = "), std::string::npos) << x;
        EXPECT_NE(y.find("Py=28.85 \xD7 ( 422.24 + 61.58 ) / 144.23 = "), std::string::npos) << y;
        EXPECT_NEAR(After(x, " = "), k.px, 0.006) << k.height;
        EXPECT_NEAR(After(y, " = "), k.py, 0.006) << k.height;
        EXPECT_NEAR(After(soft, "Px="), k.softX, 0.006) << k.height;
        EXPECT_NEAR(After(soft, "Py="), k.softY, 0.006) << k.height;
        EXPECT_NEAR(BalancedMoments.Px, k.px, 0.006) << k.height;
        EXPECT_NEAR(BalancedMoments.Py, k.py, 0.006) << k.height;
    }
}

// Step 15: the seismic load lines, Vt = factor · u · W with W the storey
// forces summed from the first row, and λ = factor / behaviour factor (1
// when the project carries nonlinear results, the load still × factor). The
// demo: behaviour factors 8, the storey factor option on, two storeys above
// the basement (factor 8 · 1), W = 28.8469 t in each direction, u = 1:
//   as built:        Vt = 8 · 28.8469 = 230.775 -> "230.78", λ = 8/8 = 1;
//   one basement row fewer (three storeys above it): factor 8 · 0.85 = 6.8,
//                    Vt = 6.8 · 28.8469 = 196.159 -> "196.16", λ = 0.85;
//   nonlinear results with the factor left at 6.8: Vt = 196.16, λ = 1.
TEST_F(BalancedMomentStepsOnDemo, TheSeismicLoadLinesByHand) {
    model::ProjectModel& m = model::Model;
    ASSERT_FLOAT_EQ(m.BehaviourFactorX, 8);
    ASSERT_FLOAT_EQ(m.BehaviourFactorY, 8);
    ASSERT_NE(model::SeismicCodeValues.StoreyFactorOption, 0);
    ASSERT_EQ(m.StoreyCount - model::BuildingClass.BasementStoreysX, 2);
    ASSERT_EQ(m.StoreyCount - model::BuildingClass.BasementStoreysY, 2);
    const auto lines = [this] {
        const std::string text = Chapter();
        const auto line = [&text](const char* lead) {
            std::string l = LineOf(text, lead);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            return l;
        };
        return line("   Vtx=") + "\n" + line("   Vty=");
    };
    EXPECT_EQ(lines(), "   Vtx=\xE8.Ao.I.S(t).W=230.78 (t) (\xE8=1)\n   Vty=\xE8.Ao.I.S(t).W=230.78 (t) (\xE8=1)");
    double wx = 0;
    for (float f : BalancedMoments.StoreyForceX) wx += f;
    EXPECT_NEAR(wx, 28.8469, 1e-4);

    model::BuildingClass.BasementStoreysX -= 1;
    model::BuildingClass.BasementStoreysY -= 1;
    ComputeMemberCapacities(2);
    EXPECT_EQ(lines(), "   Vtx=\xE8.Ao.I.S(t).W=196.16 (t) (\xE8=0.85)\n   Vty=\xE8.Ao.I.S(t).W=196.16 (t) (\xE8=0.85)");

    m.Nonlinear = 1;
    EXPECT_EQ(lines(), "   Vtx=\xE8.Ao.I.S(t).W=196.16 (t) (\xE8=1)\n   Vty=\xE8.Ao.I.S(t).W=196.16 (t) (\xE8=1)");
}

// Step 5: a wall's moment G of case k goes half to each of two joints at
// each end of its panel beam: at end i the beam's joint there and the
// wall's top joint when the beam's material set is the set of the column at
// end i, else the wall's two other joints A1 and A2 (".SWL" offsets 10 and
// 14, as reals, rounded); at end j the beam's joint there and the wall's
// bottom joint, or A1 and A2 again; a joint of 0 takes nothing. The wall's
// storey row takes G in its column sum and 2·G / L in its shear capacity,
// L the mean height of the two end columns (3 m each on the demo: 2G/3).
// Worked against a run whose walls carry no moment, for the demo as it is
// (every panel beam of its end columns' set) and with each panel beam put
// in another set than its columns; for that case each wall's A1 and A2
// (0 on the demo) are set to its beam's two joints, so each of them takes G
// (a half from each end) and the wall's own joints nothing.
TEST_F(BalancedMomentStepsOnDemo, TheWallPassSplitsEachPanelsMoment) {
    model::ProjectModel& m = model::Model;
    auto& walls = LinearCapacity.WallCapacityTable;
    const std::int32_t count = std::min<std::int32_t>(model::ResultFiles.PanelRecordCount, static_cast<std::int32_t>(walls.size()) - 1);
    ASSERT_GT(count, 0);
    std::vector<CaseValues> kept;
    for (std::int32_t w = 1; w <= count; ++w) kept.push_back(walls[static_cast<std::size_t>(w)].WallMoment);
    std::vector<std::int32_t> panels, sets;
    for (std::int32_t w = 1; w <= count; ++w) {
        V r;
        rt::Get(model::PanelFileNo, w, r);
        panels.push_back(r.Get(V::PanelLink));
        sets.push_back(m.BeamTable[r.Get(V::PanelLink)].MaterialNumber);
    }
    for (const bool otherSet : {false, true}) {
        for (std::int32_t w = 1; w <= count; ++w) {
            m.BeamTable[panels[static_cast<std::size_t>(w - 1)]].MaterialNumber = sets[static_cast<std::size_t>(w - 1)] + (otherSet ? 7 : 0);
            V r;
            rt::Get(model::PanelFileNo, w, r);
            ASSERT_EQ(r.Get(V::WallFirstJoint), 0);
            ASSERT_EQ(r.Get(V::WallSecondJoint), 0);
            if (!otherSet) continue;
            B beam;
            rt::Get(model::BeamFileNo, r.Get(V::PanelLink), beam);
            r.Set(V::WallFirstJoint, static_cast<float>(beam.Get(B::StartNode)));
            r.Set(V::WallSecondJoint, static_cast<float>(beam.Get(B::EndNode)));
            rt::Put(model::PanelFileNo, w, r);
        }
        for (std::int32_t w = 1; w <= count; ++w) walls[static_cast<std::size_t>(w)].WallMoment = CaseValues{};
        const Sums none = ChapterSums();
        for (std::int32_t w = 1; w <= count; ++w) walls[static_cast<std::size_t>(w)].WallMoment = kept[static_cast<std::size_t>(w - 1)];
        const Sums with = ChapterSums();
        std::map<std::int32_t, std::array<double, 5>> joints;
        std::map<std::int32_t, std::array<double, 5>> rows;
        std::map<std::int32_t, double> shearX, shearY;
        int split = 0;
        for (std::int32_t w = 1; w <= count; ++w) {
            V r;
            rt::Get(model::PanelFileNo, w, r);
            B beam;
            rt::Get(model::BeamFileNo, r.Get(V::PanelLink), beam);
            const std::int32_t set = m.BeamTable[r.Get(V::PanelLink)].MaterialNumber;
            const std::int32_t ci = beam.Get(B::StartColumn), cj = beam.Get(B::EndColumn);
            const std::int32_t a1 = static_cast<std::int32_t>(std::lround(r.Get(V::WallFirstJoint)));
            const std::int32_t a2 = static_cast<std::int32_t>(std::lround(r.Get(V::WallSecondJoint)));
            const std::int32_t row = r.Get(V::DiaphragmRow);
            for (std::size_t k = 1; k <= 4; ++k) {
                const double g = kept[static_cast<std::size_t>(w - 1)][k];
                const auto give = [&](std::int32_t j) {
                    if (j > 0) joints[j][k] += g / 2;
                };
                const auto end = [&](std::int32_t column, std::int32_t beamJoint, std::int32_t wallJoint) {
                    if (set == (m.ColumnTable.InRange(column) ? m.ColumnTable[column].MaterialNumber : 0)) {
                        give(beamJoint), give(wallJoint);
                    } else {
                        give(a1), give(a2);
                        ++split;
                    }
                };
                end(ci, beam.Get(B::StartNode), r.Get(V::TopJoint));
                end(cj, beam.Get(B::EndNode), r.Get(V::BottomJoint));
                rows[row][k] += g;
                if (k == 1) shearX[row] += 2 * g / 3.0;
                if (k == 3) shearY[row] += 2 * g / 3.0;
            }
        }
        EXPECT_EQ(split > 0, otherSet);
        double moved = 0;
        for (std::size_t j = 1; j < with.joints.size(); ++j)
            for (std::size_t k = 1; k <= 4; ++k) {
                const auto it = joints.find(static_cast<std::int32_t>(j));
                const double expected = it == joints.end() ? 0.0 : it->second[k];
                EXPECT_NEAR(with.joints[j][k] - none.joints[j][k], expected, 2e-3 + 1e-5 * std::fabs(expected)) << otherSet << " " << j << " " << k;
                moved += std::fabs(expected);
            }
        EXPECT_GT(moved, 0) << otherSet;
        for (std::size_t r = 1; r < with.rows.size(); ++r) {
            for (std::size_t k = 1; k <= 4; ++k) {
                const auto it = rows.find(static_cast<std::int32_t>(r));
                const double expected = it == rows.end() ? 0.0 : it->second[k];
                EXPECT_NEAR(with.rows[r][k] - none.rows[r][k], expected, 2e-3 + 1e-5 * std::fabs(expected)) << otherSet << " " << r << " " << k;
            }
            EXPECT_NEAR(with.shearX[r] - none.shearX[r], shearX[static_cast<std::int32_t>(r)], 2e-3 + 1e-5 * std::fabs(shearX[static_cast<std::int32_t>(r)]))
                << otherSet << " " << r;
            EXPECT_NEAR(with.shearY[r] - none.shearY[r], shearY[static_cast<std::int32_t>(r)], 2e-3 + 1e-5 * std::fabs(shearY[static_cast<std::int32_t>(r)]))
                << otherSet << " " << r;
        }
    }
}

// A new wall between existing columns: the first wall's panel beam is of
// the project's set 0 and its end columns of the existing set 1, so at each
// end its moment G goes half to A1 and half to A2, the wall record's two
// other joints, which the project holds as 0: no joint takes any of G. Its
// storey row still takes G in its column sum and 2·G / L in its shear
// capacity, L = (3 + 3) / 2 = 3 m. Worked against a run in which only this
// wall carries no moment.
class NewWallPanelOnDemo : public BalancedMomentStepsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BalancedMomentStepsOnDemo::Spec();
        s.newWallPanel = true;
        return s;
    }
};

TEST_F(NewWallPanelOnDemo, ItsMomentReachesNoJointButItsStoreyRow) {
    const model::ProjectModel& m = model::Model;
    auto& walls = LinearCapacity.WallCapacityTable;
    ASSERT_GE(walls.size(), 2u);
    V r;
    rt::Get(model::PanelFileNo, 1, r);
    B beam;
    rt::Get(model::BeamFileNo, r.Get(V::PanelLink), beam);
    ASSERT_EQ(m.BeamTable[r.Get(V::PanelLink)].MaterialNumber, 0);
    ASSERT_EQ(m.ColumnTable[beam.Get(B::StartColumn)].MaterialNumber, 1);
    ASSERT_EQ(m.ColumnTable[beam.Get(B::EndColumn)].MaterialNumber, 1);
    ASSERT_EQ(r.Get(V::WallFirstJoint), 0);
    ASSERT_EQ(r.Get(V::WallSecondJoint), 0);
    ASSERT_FLOAT_EQ(m.ColumnTable[beam.Get(B::StartColumn)].V22 - m.ColumnTable[beam.Get(B::StartColumn)].V23, 3);
    ASSERT_FLOAT_EQ(m.ColumnTable[beam.Get(B::EndColumn)].V22 - m.ColumnTable[beam.Get(B::EndColumn)].V23, 3);
    const CaseValues g = walls[1].WallMoment;
    ASSERT_GT(g[1], 0);
    ASSERT_GT(g[3], 0);
    const Sums with = ChapterSums();
    walls[1].WallMoment = CaseValues{};
    const Sums none = ChapterSums();
    walls[1].WallMoment = g;
    for (std::size_t j = 1; j < with.joints.size(); ++j)
        for (std::size_t k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(with.joints[j][k], none.joints[j][k]) << j << " " << k;
    const std::size_t row = static_cast<std::size_t>(r.Get(V::DiaphragmRow));
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(with.rows[row][k] - none.rows[row][k], g[k], 2e-3 + 1e-5 * g[k]) << k;
    EXPECT_NEAR(with.shearX[row] - none.shearX[row], 2 * g[1] / 3.0, 2e-3 + 1e-5 * g[1]);
    EXPECT_NEAR(with.shearY[row] - none.shearY[row], 2 * g[3] / 3.0, 2e-3 + 1e-5 * g[3]);
}

// Step 17, each printed storey row a of its block: the base row b (the row
// below, or the largest analysis row linking up to a in the block), the
// rows above b in the block and above the rigid base: FX = Σ F and FHX =
// Σ (h − h0)·F, fx the lowest of them; BX the beams' sums at the top joints
// of the block's columns in rows fx and up; SX = BX + the row fx's column
// sum in the governing case; PX = SX · FX / FHX, lowered to the shear
// capacity of row fx. The top row of a block holds only its own force over
// its own 3 m storey: FX / FHX = 1/3. A row at or below the basement level
// prints nothing and keeps 0. On the demo of one block and on the demo of
// two blocks.
class StoreyRowsOnDemo : public BalancedMomentStepsOnDemo, public ::testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BalancedMomentStepsOnDemo::Spec();
        s.twoBlocks = GetParam();
        return s;
    }
};

TEST_P(StoreyRowsOnDemo, EachRowsMechanismCapacity) {
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& e = model::SeismicResults;
    (void)Chapter();
    const BalancedMomentResults& r = BalancedMoments;
    const std::int32_t rows = e.DiaphragmCount;
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    ASSERT_EQ(blocks, GetParam() ? 2 : 1);
    const std::int32_t analysisRows = e.AnalysisStoreyCount > 0 ? e.AnalysisStoreyCount : rows;
    const float basement = model::LowerBasementLevel();
    const auto block = [&](std::int32_t i) { return model::DiaphragmBlocks.BlockOf[i]; };
    int printed = 0, tops = 0;
    for (std::int32_t a = 1; a <= rows; ++a) {
        if (!(e.DiaphragmLevel[a] > basement + 0.5f)) {
            EXPECT_EQ(r.StoreyShearResultX[static_cast<std::size_t>(a)], 0) << a;
            continue;
        }
        const std::int32_t B = block(a);
        std::int32_t base = e.DiaphragmLinkA[a];
        for (std::int32_t l = 1; l <= analysisRows; ++l)
            if (e.DiaphragmLinkB[l] == a && block(l) == B && l > base) base = l;
        const double h0 = e.DiaphragmLevel[base];
        double FX = 0, FHX = 0, FY = 0, FHY = 0;
        std::int32_t fx = rows, fy = rows;
        for (std::int32_t s = base + 1; s <= rows; ++s) {
            if (block(s) != B) continue;
            const double h = e.DiaphragmLevel[s];
            if (h > m.SeismicLoadLevel + 0.5f) {
                FX += r.StoreyForceX[static_cast<std::size_t>(s)], FHX += (h - h0) * r.StoreyForceX[static_cast<std::size_t>(s)];
                fx = std::min(fx, s);
            }
            if (h > m.Setting7_6 + 0.5f) {
                FY += r.StoreyForceY[static_cast<std::size_t>(s)], FHY += (h - h0) * r.StoreyForceY[static_cast<std::size_t>(s)];
                fy = std::min(fy, s);
            }
        }
        // A block's top row: its own force over its own storey.
        bool top = true;
        for (std::int32_t s = a + 1; s <= rows; ++s) top = top && block(s) != B;
        if (top && FX > 0) {
            EXPECT_NEAR(FHX / FX, 3.0, 1e-4) << a;
            ++tops;
        }
        std::array<double, 5> beams{};
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            V col;
            rt::Get(model::ColumnFileNo, c, col);
            const std::int32_t row = col.Get(V::DiaphragmRow);
            if (row < 1 || row > rows || block(row) != B) continue;
            const std::int32_t joint = col.Get(V::TopJoint);
            for (std::size_t k = 1; k <= 4; ++k)
                if (row >= (k <= 2 ? fx : fy)) beams[k] += LinearCapacity.Joints->Beam[joint][k];
        }
        const auto& cx = r.StoreyColumnCapacitySum[static_cast<std::size_t>(fx)];
        const auto& cy = r.StoreyColumnCapacitySum[static_cast<std::size_t>(fy)];
        const double SX = std::min<double>(cx[1] + beams[1], cx[2] + beams[2]);
        const double SY = std::min<double>(cy[3] + beams[3], cy[4] + beams[4]);
        const double PX = FHX > 0 ? std::min<double>(SX * FX / FHX, r.StoreyShearCapacityX[static_cast<std::size_t>(fx)]) : 0;
        const double PY = FHY > 0 ? std::min<double>(SY * FY / FHY, r.StoreyShearCapacityY[static_cast<std::size_t>(fy)]) : 0;
        EXPECT_GT(PX, 0) << a;
        EXPECT_NEAR(r.StoreyShearResultX[static_cast<std::size_t>(a)], PX, 1e-3 * PX) << a;
        EXPECT_NEAR(r.StoreyShearResultY[static_cast<std::size_t>(a)], PY, 1e-3 * PY) << a;
        ++printed;
    }
    EXPECT_GT(printed, 1);
    EXPECT_EQ(tops, blocks);
}

INSTANTIATE_TEST_SUITE_P(Blocks, StoreyRowsOnDemo, ::testing::Bool());

// The two rows above the basement of the one-block demo, worked from the
// run's sums (t, t·m):
//   row 3 (the top, base row 2): FX = 19.2313, FHX = 57.6938 = 3 · FX;
//     SX1 = 509.2349 + 24.5996 = 533.8345 > SX2 = 509.3043 + 23.1422 =
//     532.4465, so case 2 governs: McX 509.30, BX 23.14, PX = 532.4465 / 3 =
//     177.48, below the row's shear capacity 339.49;
//   row 2 (base row 1, the basement's top at the rigid base): FX = 28.8469
//     and FHX = 144.2344, the building's own ΣFx and ΣFhx; SX1 = 530.4877 +
//     64.2935 = 594.7812 > SX2 = 530.4273 + 61.9564 = 592.3837: case 2,
//     McX 530.43, BX 61.96, PX = 592.3837 · 28.8469 / 144.2344 = 118.48,
//     below 353.66: the building's Px.
TEST_F(BalancedMomentStepsOnDemo, TheStoreyRowsByHand) {
    const std::string text = Chapter();
    const struct {
        std::int32_t row;
        const char* line;
        double px;
    } cases[] = {{3, "    3 \xA1    509.30 \xA1      23.14     \xA1    177.48 \xA1", 177.4822},
                 {2, "    2 \xA1    530.43 \xA1      61.96     \xA1    118.48 \xA1", 118.4767}};
    for (const auto& k : cases) {
        EXPECT_NEAR(BalancedMoments.StoreyShearResultX[static_cast<std::size_t>(k.row)], k.px, 1e-3) << k.row;
        EXPECT_NE(text.find(k.line), std::string::npos) << k.row;
    }
}

// Step 4.3: a column on a plan node of kind 1 turned by θ degrees (θ /
// 57.295 radians) takes Mc = M1·|cos θ| + M2·|sin θ| in the X cases and
// M1·|sin θ| + M2·|cos θ| in the Y cases, M1 and M2 its two ".CAP" curves
// at its axial force N = n·Q + G + the case's increment; a node of another
// kind takes θ = 0 whatever its angle. Against the same nodes at 0°, every
// column on a turned node moves its storey row's sums by Mc − Mc(0°).
class TurnedColumnOnDemo : public BalancedMomentStepsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.columnVariety = true;
        return s;
    }
    static std::int32_t NodeOf(std::int32_t c) {
        return model::MemberInStorey(model::Model.ColumnTable[c].Number, model::Model.ColumnDivisor);
    }
    // The storey rows' column sums of a run of the chapter.
    std::vector<std::array<float, 5>> RowSums() {
        (void)Chapter();
        return BalancedMoments.StoreyColumnCapacitySum;
    }
    // The shift of each storey row's sums from 0° when the columns on node p
    // take |cos θ| = cx and |sin θ| = cy; `differ` tells whether any of them
    // has two curves of different moments.
    static std::map<std::int32_t, std::array<double, 5>> RowShifts(std::int32_t p, double cx, double cy, bool& differ) {
        const model::ProjectModel& m = model::Model;
        const double n = model::StrengtheningDesign(m) == 1 ? m.PackedFactor1 : 1.0;
        std::map<std::int32_t, std::array<double, 5>> shifts;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            if (NodeOf(c) != p) continue;
            V rec;
            rt::Get(model::ColumnFileNo, c, rec);
            CAP cap;
            rt::Get(model::ColumnCapacityFileNo, c, cap);
            for (std::size_t k = 1; k <= 4; ++k) {
                const double N = n * rec.Get(V::AxialForce, 2) + rec.Get(V::AxialForce, 1) +
                                 LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].AxialIncrement[k];
                bool outside = false;
                const double m1 = InterpolateCurve10(cap, 1, N, outside), m2 = InterpolateCurve10(cap, 2, N, outside);
                const double mc = k <= 2 ? m1 * cx + m2 * cy : m1 * cy + m2 * cx;
                shifts[rec.Get(V::DiaphragmRow)][k] += mc - (k <= 2 ? m1 : m2);
                differ = differ || std::fabs(m1 - m2) > 1;
            }
        }
        return shifts;
    }
    static void ExpectShifts(const std::vector<std::array<float, 5>>& turned, const std::vector<std::array<float, 5>>& flat,
                             const std::map<std::int32_t, std::array<double, 5>>& shifts, const std::string& name) {
        ASSERT_EQ(turned.size(), flat.size());
        for (std::size_t r = 1; r < flat.size(); ++r)
            for (std::size_t k = 1; k <= 4; ++k) {
                const auto it = shifts.find(static_cast<std::int32_t>(r));
                const double want = it == shifts.end() ? 0.0 : it->second[k];
                EXPECT_NEAR(turned[r][k] - flat[r][k], want, 2e-3 + 1e-4 * std::fabs(want)) << name << " " << r << " " << k;
            }
    }
};

// The column variety demo's 25 × 200 wall-like column (on the plan node of
// the first column line, kind 1, at 0°), whose two curves differ, with that
// node turned:
//   kind 1, 90°:  |cos| = 2.14e-5 (57.295 is not quite 180/π), |sin| = 1:
//                 the X cases take curve 2 and the Y cases curve 1;
//   kind 1, 10°:  |cos| = 0.984807, |sin| = 0.173651;
//   kind 2, 90°:  as at 0°.
TEST_F(TurnedColumnOnDemo, TheAngleTurnsTheCurvesOfAKindOneNode) {
    model::ProjectModel& m = model::Model;
    const std::int32_t p = NodeOf(1);
    ASSERT_EQ(m.ColumnTable[1].SizeX, 25);
    ASSERT_EQ(m.ColumnTable[1].SizeY, 200);
    ASSERT_EQ(m.NodeTable[p].Kind, 1);
    ASSERT_EQ(m.NodeTable[p].Angle, 0);
    const auto flat = RowSums();
    const struct {
        std::int32_t kind;
        double angle, cx, cy;
    } cases[] = {{1, 90, 2.14e-5, 1.0}, {1, 10, 0.984807, 0.173651}, {2, 90, 1.0, 0.0}};
    for (const auto& k : cases) {
        m.NodeTable[p].Kind = k.kind;
        m.NodeTable[p].Angle = static_cast<float>(k.angle);
        const auto turned = RowSums();
        bool differ = false;
        const auto shifts = RowShifts(p, k.cx, k.cy, differ);
        EXPECT_TRUE(differ);
        ExpectShifts(turned, flat, shifts, std::to_string(k.kind) + " " + std::to_string(k.angle));
    }
}

// The skewed columns demo as it is read: the top storey's rectangle on a
// kind 1 node at 10° (|cos| 0.984807, |sin| 0.173651: its square section's
// equal curves give it 1.158458 times its moment in every case), the
// circular and the polygon column on nodes of kinds 2 and 3 at 10° that
// keep 0°. Against the three nodes at 0°.
class SkewedColumnsOnDemo : public TurnedColumnOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BalancedMomentStepsOnDemo::Spec();
        s.skewedColumns = true;
        return s;
    }
};

TEST_F(SkewedColumnsOnDemo, OnlyTheKindOneNodeIsTurned) {
    model::ProjectModel& m = model::Model;
    std::map<std::int32_t, std::int32_t> skewed;  // node -> kind
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const std::int32_t p = NodeOf(c);
        if (m.NodeTable.InRange(p) && m.NodeTable[p].Angle == 10) skewed[p] = m.NodeTable[p].Kind;
    }
    ASSERT_EQ(skewed.size(), 3u);
    std::int32_t rectangle = 0;
    for (const auto& [p, kind] : skewed)
        if (kind == 1) rectangle = p;
    ASSERT_GT(rectangle, 0);
    const auto turned = RowSums();
    for (const auto& [p, kind] : skewed) m.NodeTable[p].Angle = 0;
    const auto flat = RowSums();
    bool differ = false;
    const auto shifts = RowShifts(rectangle, 0.984807, 0.173651, differ);
    EXPECT_FALSE(differ);  // a square: its two curves alike
    double moved = 0;
    for (const auto& [row, v] : shifts) moved += std::fabs(v[1]);
    EXPECT_GT(moved, 0.01);
    ExpectShifts(turned, flat, shifts, "skewed");
}

}  // namespace
}  // namespace dralip::test
