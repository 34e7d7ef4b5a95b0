#include "dralip/chapters/fea/fea_model_loader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dralip/chapters/fea/fea_joint_map.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/fea_page_estimates.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/fea_mode_vector_file.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"

namespace dralip::fea {

FeaLoadState FeaLoad;

namespace {

using JR = model::FeaJointRecord;
using MR = model::FeaMemberRecord;

void Tell(const std::string& table) {
    FeaLoad.LastMessage = table + " Error reading file ...";
    gui::MsgBox(FeaLoad.LastMessage, gui::vbOKOnly);
}

std::string FilePath(const char* extension) { return model::ResultPath(model::Paths.ProjectBasePath, extension); }

// Column 0 of the constraint vectors: the joint of each dynamic equation,
// six rows per constraint joint in joint order.
void NumberDynamicEquations() {
    model::FeaModelTables& t = model::FeaModel;
    const std::int32_t rows = t.FeaModeJointCount;
    if (t.FeaConstraintVectors.empty()) return;
    std::int64_t k = 0;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        if (t.KoorG[static_cast<std::size_t>(j)].Get(JR::Constraint) <= 0) continue;
        ++k;
        for (std::int64_t r = 6 * k - 5; r <= 6 * k && r <= rows; ++r) t.FeaConstraintVectors[static_cast<std::size_t>(r)] = j;
        if (6 * k >= rows) break;
    }
}

// The finite-element counts the chapter selection shows.
void ShareCounts(std::int32_t constraintJoints) {
    const model::FeaModelTables& t = model::FeaModel;
    FeaCounts c;
    c.Joints = t.FeaJointCount;
    c.ConstraintJoints = constraintJoints;
    c.AreaElements = t.FeaMeshCount;
    c.Modes = t.FeaModeCount;
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) c.FrameKinds.push_back(t.FeaMember[static_cast<std::size_t>(i)].Get(MR::Kind));
    FeaModelCounts = c;
}

}  // namespace

void BorrowModeVectors() {
    const model::FeaModelTables& t = model::FeaModel;
    model::FeaModeVectorTable& v = model::FeaModeVectors;
    if (!v.Loaded()) return;
    const std::int32_t n = v.ModeCount;
    // The first one-joint member touching each joint, with its far end (the
    // other joint of the first record that names the joint and whose other
    // joint is above 0).
    std::vector<std::int32_t> farEnd(static_cast<std::size_t>(t.FeaJointCount) + 1, 0);
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const MR& m = t.FeaMember[static_cast<std::size_t>(i)];
        if (m.Get(MR::Kind) != 0) continue;
        const std::int32_t a = m.Get(MR::I), b = m.Get(MR::J);
        if (a >= 1 && a <= t.FeaJointCount && b > 0 && farEnd[static_cast<std::size_t>(a)] == 0) farEnd[static_cast<std::size_t>(a)] = b;
        if (b >= 1 && b <= t.FeaJointCount && b != a && a > 0 && farEnd[static_cast<std::size_t>(b)] == 0) farEnd[static_cast<std::size_t>(b)] = a;
    }
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        if (t.KoorG[static_cast<std::size_t>(j)].Get(JR::Storey) < 1) continue;
        double sum = 0;
        for (std::int32_t m = 1; m <= n; ++m)
            for (int c = 1; c <= 3; ++c) sum += std::fabs(v.At(j, c, m));
        const std::int32_t source = farEnd[static_cast<std::size_t>(j)];
        if (sum != 0 || source < 1 || source > t.FeaJointCount) continue;
        for (std::int32_t m = 1; m <= n; ++m)
            for (int c = 1; c <= 6; ++c) v.Ref(j, c, m) = v.At(source, c, m);
    }
}

void ReadFeaModel() {
    FeaLoad = FeaLoadState{};
    model::FeaModel = model::FeaModelTables{};
    model::FeaModeVectors = model::FeaModeVectorTable{};
    FeaJoints = FeaJointMapState{};
    model::FeaModelTables& t = model::FeaModel;
    // 1-5. The model file; a table it cannot hold ends the load, the earlier ones stay read.
    const std::string path = FilePath(".Fea3D");
    if (!rt::FileExists(path)) return;
    const model::FeaReadOutcome read = model::ReadFeaModelFile(path, t);
    if (read.Result == model::FeaReadOutcome::Damaged) {
        // The counts and the tables read before the damaged one stay, and
        // the chapter selection shows them; no joint was counted.
        ShareCounts(0);
        return Tell(read.Table);
    }
    if (read.Result != model::FeaReadOutcome::Read) return;
    // 6. The modes; what a short file does not reach stays 0.
    const std::string modes = FilePath(".FeaMod");
    const bool modesRead = rt::FileExists(modes) && model::ReadFeaModeFile(modes, t);
    // The periods are the modal file's: the seismic chapters read them
    // whatever the vectors below give.
    seismic::SeismicChapterInputs& in = seismic::ChapterInputs;
    in.FeaModePeriods = t.FeaModePeriod;
    // 7. The joint of each dynamic equation.
    if (modesRead) NumberDynamicEquations();
    // 8. The joints' mode vectors.
    const std::string vectors = FilePath(".FeaVec");
    if (modesRead && t.FeaModeCount > 0 && rt::FileExists(vectors)) {
        if (model::ReadFeaModeVectorFile(vectors, t.FeaJointCount, t.FeaModeCount, model::FeaModeVectors) ==
            model::FeaVectorRead::Damaged) {
            ShareCounts(0);
            return Tell("KoorG");
        }
        BorrowModeVectors();
    }
    // 9. Constraint joints.
    std::int32_t constraints = 0;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j)
        if (t.KoorG[static_cast<std::size_t>(j)].Get(JR::Constraint) != 0) ++constraints;
    FeaLoad.ConstraintJointCount = constraints;
    // 9-10. The storeys' seismic displacements: the larger mean of each direction.
    in.StoreySeismicDisplacementX.resize(100, 0.0f);
    in.StoreySeismicDisplacementY.resize(100, 0.0f);
    const model::FeaStoreyMeans means =
        model::FeaStoreySeismicMeans(t, std::min<std::int32_t>(model::Model.StoreyCount, 99));
    for (std::size_t s = 1; s < in.StoreySeismicDisplacementX.size(); ++s) {
        if (!means.HasJoints[s]) continue;
        in.StoreySeismicDisplacementX[s] = means.X[s];
        in.StoreySeismicDisplacementY[s] = means.Y[s];
    }
    ShareCounts(constraints);
    // 11. The joint map, then the block seismic loads report.
    BuildFeaJointMap(static_cast<std::int32_t>(rt::RoundEven(std::clamp(model::SeismicResults.JointCount, 0.0, 1e7))));
    model::ReportBlockSeismicLoads(model::BlockReportInputsOfProject());
    FeaLoad.Loaded = true;
}

void LoadFeaModelAtStartup() {
    if (model::ResultFiles.FeaResultsFlag != 1.0f || !rt::FileExists(FilePath(".Fea3D")) || model::FiniteElementAnalysis(model::Model) == 0) return;
    try {
        ReadFeaModel();
    } catch (const rt::VbError&) {
        // Whatever the loader meets, the start-up goes on.
    }
    model::ReadSeismicResults();
    model::ReportBlockSeismicLoads(model::BlockReportInputsOfProject());
}

}  // namespace dralip::fea
