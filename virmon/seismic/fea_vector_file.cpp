#include "virmon/seismic/fea_vector_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/record.h"

namespace virmon {

FeaVectorState FeaVectors;

namespace {

constexpr int VectorFileNo = 85;

// One single per record.
struct FeaVectorRecord : rt::Record<4> {
    static constexpr rt::Field<float> Value{0};
};

}  // namespace

float& FeaJointValue(std::int32_t joint, int row, int slot) {
    auto& joints = FeaVectors.Joints;
    if (joints.size() < static_cast<std::size_t>(FeaVectors.JointCount) + 1)
        joints.resize(static_cast<std::size_t>(std::max(FeaVectors.JointCount, 0)) + 1, {});
    return joints.at(static_cast<std::size_t>(joint)).at(static_cast<std::size_t>((row - 1) * 21 + slot - 1));
}

bool InDevelopmentFolder(std::string_view programFolder) {
    std::string upper(programFolder);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("\\VBZOV") != std::string::npos || upper.find("/VBZOV") != std::string::npos;
}

void ReadFeaVectorFile() {
    if (model::ResultFiles.FeaResultsFlag == 0 || !InDevelopmentFolder(model::Paths.ProgramFolder)) return;
    FeaVectorState& v = FeaVectors;
    v.SelectedVector = 1;
    const std::string path = model::Paths.ProjectBasePath + ".FeaVec";
    if (!rt::FileExists(path) || v.VectorStride <= 0 || v.JointCount <= 0) return;
    rt::Open(VectorFileNo, path, rt::OpenMode::Random, 4);
    FeaVectorRecord r;
    const std::int64_t stride = v.VectorStride;
    for (std::int64_t i = 1; i <= 6LL * v.JointCount; ++i) {
        const auto joint = static_cast<std::int32_t>((i - 1) / 6 + 1);
        const int component = static_cast<int>(i - 6 * (joint - 1));
        rt::Get(VectorFileNo, (i - 1) * stride + v.SelectedVector, r);
        FeaJointValue(joint, component, 21) = r.Get(FeaVectorRecord::Value);
    }
    rt::Close(VectorFileNo);
}

}  // namespace virmon
