#include "virmon/capacity/joint_moment_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

JointReportState JointReport;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

constexpr double Pi = 3.14159265358979323846;

std::size_t Row(std::int32_t r, std::size_t rows) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows) rt::Raise(rt::ErrSubscript);
    return static_cast<std::size_t>(r);
}

std::int32_t ColumnMaterial(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t BeamMaterial(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// "Ä" repeated n times.
std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

struct StoreyLoading {
    double Vt = 0, Mot = 0;
    std::int32_t lowest = 0;
};

StoreyLoading Loading(bool x) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const double top = x ? CapacityRun.In.BasementTopLevelX : CapacityRun.In.BasementTopLevelY;
    StoreyLoading l;
    l.lowest = s.DiaphragmCount;
    for (std::int32_t i = 1; i <= s.DiaphragmCount; ++i) {
        if (!(s.DiaphragmLevel[i] > top + 0.5)) continue;
        const double f = x ? s.DesignForceX[i] : s.DesignForceY[i];
        l.Vt += f;
        l.Mot += f * (s.DiaphragmLevel[i] - top);
        l.lowest = std::min(l.lowest, i);
    }
    return l;
}

void ColumnPass() {
    JointReportState& J = JointReport;
    auto& jc = JointMoments.JointColumnMomentTable;
    const std::size_t rows = J.StoreyColumnMoments.size();
    const double n = AssessmentLiveLoadShare();
    for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount; ++c) {
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        const double angle = ColumnKindOf(c) == 1 ? ColumnAngleOf(c) * Pi / 180 : 0;
        const double cs = std::fabs(std::cos(angle)), sn = std::fabs(std::sin(angle));
        const std::int32_t j1 = rec.Get(V::TopJoint), j2 = rec.Get(V::BottomJoint);
        if (jc[j1][0] == 0) jc[j1][0] = static_cast<float>(model::Model.ColumnTable[c].Number);
        const double Ng = rec.Get(V::AxialForce, 1) + n * rec.Get(V::AxialForce, 2);
        const std::size_t r = Row(rec.Get(V::DiaphragmRow), rows);
        double H = rec.Get(V::Height);
        if (H == 0) H = 1;
        const model::MemberCapacityRecord& e = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
        for (int k = 1; k <= 4; ++k) {
            const double N = Ng + e.Get(CapacityValue(CR::CapacityAxial, k));
            const double M1 = CurveMoment(c, 1, N), M2 = CurveMoment(c, 2, N);
            const double M = k <= 2 ? M1 * cs + M2 * sn : M1 * sn + M2 * cs;
            const std::size_t kk = static_cast<std::size_t>(k);
            J.StoreyColumnMoments[r][kk] += static_cast<float>(M);
            jc[j1][kk] += static_cast<float>(M);
            if (j2 >= 1) jc[j2][kk] += static_cast<float>(M);
            if (ColumnMaterial(c) != 0) J.StoreyExistingColumnMoments[r][kk] += static_cast<float>(M);
            if (k == 1) J.SoftStoreyCapacityX[r] += static_cast<float>(2 * M / H);
            if (k == 3) J.SoftStoreyCapacityY[r] += static_cast<float>(2 * M / H);
        }
    }
}

void WallPass() {
    JointReportState& J = JointReport;
    auto& jc = JointMoments.JointColumnMomentTable;
    const std::size_t rows = J.StoreyColumnMoments.size();
    for (std::int32_t w = 1; w <= CapacityRun.In.WallCount; ++w) {
        const V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
        const std::int32_t p = rec.Get(V::PanelLink);
        static const B none{};
        const B& beam = p >= 1 && p <= CapacityRun.In.BeamCount ? CapacityRun.Beams[static_cast<std::size_t>(p)] : none;
        const std::size_t r = Row(rec.Get(V::DiaphragmRow), rows);
        const std::int32_t E1 = static_cast<std::int32_t>(std::lround(rec.Get(V::WallFirstJoint)));
        const std::int32_t E2 = static_cast<std::int32_t>(std::lround(rec.Get(V::WallSecondJoint)));
        const std::int32_t B1 = beam.Get(B::StartNode), B2 = beam.Get(B::EndNode);
        const std::int32_t W1 = rec.Get(V::TopJoint), W2 = rec.Get(V::BottomJoint);
        const std::int32_t mw = BeamMaterial(p);
        const std::int32_t m1 = ColumnMaterial(beam.Get(B::StartColumn)), m2 = ColumnMaterial(beam.Get(B::EndColumn));
        double H = rec.Get(V::Height);
        if (H == 0) H = 1;
        const WR& e = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        for (int k = 1; k <= 4; ++k) {
            const float M = e.Get(CapacityValue(WR::CapacityMoment, k));
            const float h = M / 2;
            const std::size_t kk = static_cast<std::size_t>(k);
            auto end = [&](bool same, std::int32_t bj, std::int32_t wj) {
                if (same) {
                    jc[bj][kk] += h;
                    if (wj >= 1) jc[wj][kk] += h;
                } else {
                    jc[E1][kk] += h;
                    if (E2 >= 1) jc[E2][kk] += h;
                }
            };
            end(mw == m1, B1, W1);
            end(mw == m2, B2, W2);
            J.StoreyColumnMoments[r][kk] += M;
            if (mw != 0) J.StoreyExistingColumnMoments[r][kk] += M;
            if (k == 1) J.SoftStoreyCapacityX[r] += static_cast<float>(2 * M / H);
            if (k == 3) J.SoftStoreyCapacityY[r] += static_cast<float>(2 * M / H);
        }
    }
}

void BeamPass() {
    JointReportState& J = JointReport;
    auto& jb = JointMoments.JointBeamMomentTable;
    const CapacityInputs& in = CapacityRun.In;
    const float base = model::LowerBasementLevel();
    double SX1 = 0, SX2 = 0, SY3 = 0, SY4 = 0;
    std::int32_t c = 1;
    while (c <= in.BeamCount) {
        const B& rec = CapacityRun.Beams[static_cast<std::size_t>(c)];
        if (rec.Get(B::PanelRecord) >= 1) {
            ++c;
            continue;
        }
        const std::int32_t t = model::MemberStorey(model::Model.BeamTable[c].Number, in.BeamDivisor);
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(c)];
        std::int32_t last = e.Get(BR::ChainLastBeam);
        if (last < 1 || last > in.BeamCount) last = c;
        const B& lastRec = CapacityRun.Beams[static_cast<std::size_t>(last)];
        const std::int32_t cI = rec.Get(B::StartColumn), jI = rec.Get(B::StartNode);
        const std::int32_t cJ = lastRec.Get(B::EndColumn), jJ = lastRec.Get(B::EndNode);
        if (cI >= 1 && cJ >= 1) ++J.FramedBeamCount;
        const double sx = e.Get(BR::ShareX), sy = e.Get(BR::ShareY);
        const float code = BeamMaterial(c) == 0 ? 100.0f : 1.0f;
        const float level = model::Model.StoreyTable.InRange(t) ? model::Model.StoreyTable[t].Level : 0.0f;
        if (level > static_cast<float>(base + 0.5)) {
            double fI = 0, fJ = 0;
            for (int k = 1; k <= 4; ++k) {
                const std::size_t kk = static_cast<std::size_t>(k);
                if (jI >= 1 && cI >= 1) {
                    jb[jI][0] += code;
                    jb[jI][kk] += e.Get(CapacityValue(BR::CapacityMomentLeft, k));
                    fI = 1;
                }
                if (jJ >= 1 && cJ >= 1) {
                    jb[jJ][0] += code;
                    jb[jJ][kk] += e.Get(CapacityValue(BR::CapacityMomentRight, k));
                    fJ = 1;
                }
            }
            auto sum = [&](int k) {
                return fI * e.Get(CapacityValue(BR::CapacityMomentLeft, k)) + fJ * e.Get(CapacityValue(BR::CapacityMomentRight, k));
            };
            if (level > static_cast<float>(in.BasementTopLevelX + 0.5)) {
                SX1 += sx * sum(1);
                SX2 += sx * sum(2);
            }
            if (level > static_cast<float>(in.BasementTopLevelY + 0.5)) {
                SY3 += sy * sum(3);
                SY4 += sy * sum(4);
            }
        }
        c = std::max(c, last) + 1;
    }
    J.BeamCapacityTotalX = static_cast<float>(SX2 < SX1 ? SX2 : SX1);
    J.BeamCapacityTotalY = static_cast<float>(SY4 < SY3 ? SY4 : SY3);
}

void StageJointTable(ZovMain* w, std::int32_t reportFlag) {
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    const float F = common::NumberText.MomentUnitFactor;
    if (reportFlag != -1 && w != nullptr) {
        gui::ListBox& l = w->List1;
        l.AddItem(common::LangText("KOLON UÇLARINDA KİRİŞ-KOLON MOMENT KAPASİTE KONTROLU", "COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK"));
        std::string top = "\xDA" + Rule(6);
        for (int k = 0; k < 4; ++k) top += "\xC2" + Rule(27);
        l.AddItem(top + "\xBF");
        l.AddItem(common::LangText(
            "\xA1 KOLON\xA1           (-X)            \xA1           (+X)            \xA1           (-Y)            \xA1           (+Y)            \xA1",
            "\xA1" "COLUMN\xA1           (-X)            \xA1           (+X)            \xA1           (-Y)            \xA1           (+Y)            \xA1"));
        l.AddItem("\xA1   NO \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1");
        std::string sep = "\xC3" + Rule(6);
        for (int k = 0; k < 4; ++k) sep += "\xC5" + Rule(18) + "\xC2" + Rule(8);
        l.AddItem(sep + "\xB4");
        for (long j = 1; j <= jc.LastJoint(); ++j) {
            if (!(jc[j][0] > 0)) continue;
            // The letter, then the label padded and cut to five characters:
            // six under the "COLUMN" heading.
            const std::string name =
                common::ElementName(static_cast<std::int32_t>(jc[j][0]), model::Model.ColumnDivisor) + "   ";
            std::string line = "\xA1" + common::ElementLetter("S") + name.substr(0, 5) + "\xA1";
            for (std::size_t k = 1; k <= 4; ++k) {
                const float mc = jc[j][k], before = j <= jb.LastJoint() ? jb[j][k + 4] : 0.0f;
                const float after = j <= jb.LastJoint() ? jb[j][k] : 0.0f;
                line += common::FieldNum(static_cast<float>(F * mc), 8, 2) + (mc >= before ? " >" : " <") +
                        common::FieldNum(static_cast<float>(F * before), 8, 2) + "\xA1" +
                        common::FieldNum(static_cast<float>(F * after), 8, 2) + "\xA1";
            }
            l.AddItem(line);
        }
        std::string bottom = "\xC0" + Rule(6);
        for (int k = 0; k < 4; ++k) bottom += "\xC1" + Rule(18) + "\xC1" + Rule(8);
        l.AddItem(bottom + "\xD9");
    }
    JointReportState& J = JointReport;
    for (long j = 1; j <= jb.LastJoint(); ++j)
        for (std::size_t k = 1; k <= 4; ++k) J.ArrangedBeamSums[k] += jb[j][k];
    if (reportFlag == 0 && w != nullptr) {
        std::string line(21, ' ');
        for (std::size_t k = 1; k <= 4; ++k) {
            if (k > 1) line += std::string(14, ' ');
            line += "\xE4Mb=" + common::FieldNum(static_cast<double>(F) * J.ArrangedBeamSums[k], 10, 2);
        }
        w->List1.AddItem(line);
    }
}

}  // namespace

void ResetJointStoreyTables() {
    const std::size_t rows = static_cast<std::size_t>(std::max(model::SeismicResults.DiaphragmCount, 0)) + 1;
    JointReportState& J = JointReport;
    J.StoreyColumnMoments.assign(rows, {});
    J.StoreyExistingColumnMoments.assign(rows, {});
    J.SoftStoreyCapacityX.assign(rows, 0.0f);
    J.SoftStoreyCapacityY.assign(rows, 0.0f);
}

void ReportJointMomentCapacity(std::int32_t mode, std::int32_t reportFlag) {
    const CapacityInputs& in = CapacityRun.In;
    if (mode == 1 && in.RetrofitProject == 0) return;
    // The member records of the capacity run that every caller makes first.
    if (CapacityRun.Columns.size() != static_cast<std::size_t>(in.ColumnCount) + 1 ||
        CapacityRun.Curves.size() != CapacityRun.Columns.size())
        return;
    JointReportState& J = JointReport;
    ++J.Runs;
    J.FramedBeamCount = 0;
    J.LabelledJointCount = 0;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (long j = 1; j <= jc.LastJoint(); ++j) jc[j] = {};
    for (long j = 1; j <= jb.LastJoint(); ++j)
        for (std::size_t k = 0; k <= 4; ++k) jb[j][k] = 0;
    const StoreyLoading x = Loading(true), y = Loading(false);
    if (x.Mot == 0 || y.Mot == 0) return;
    if (J.StoreyColumnMoments.empty()) ResetJointStoreyTables();
    ColumnPass();
    WallPass();
    BeamPass();
    ZovMain* w = MainWindow();
    if (w != nullptr) w->List1.Clear();
    for (long j = 1; j <= jc.LastJoint(); ++j)
        if (jc[j][0] > 0) ++J.LabelledJointCount;
    // The arranged beam sums stay 0 where no joint carries a label.
    for (double& s : J.ArrangedBeamSums) s = 0;
    if (J.LabelledJointCount > 0) StageJointTable(w, reportFlag);
    const BalancedCapacitySums sums = PlasticCapacities(x.Vt, x.Mot, x.lowest, y.Vt, y.Mot, y.lowest);
    // The seismic report keeps the ratios of a design-bar run, at least 1.4.
    if (mode == 0 && reportFlag == -1) {
        DesignRuns.JointCapacityRatioX = std::max(static_cast<double>(BalancedCapacity.LinearPerformanceRatioX), 1.4);
        DesignRuns.JointCapacityRatioY = std::max(static_cast<double>(BalancedCapacity.LinearPerformanceRatioY), 1.4);
    }
    ReportBalancedCapacity(mode, reportFlag, sums);
}

}  // namespace virmon
