/*
 * Copies the six components of one vector per joint from the vector file into a shared table that
 * is sized on access. JointCount and VectorStride must be set in the shared state beforehand,
 * because they describe the file and the first also sizes the table.
 */
#include "virmon/seismic/fea_vector_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/project/working_folder.h"
#include "model/results/fea_mode_vector_file.h"
#include "model/results/result_files.h"

namespace virmon {

FeaVectorState FeaVectors;

// Growing the table invalidates references returned earlier. Row 2, slot 21 lands at index 1 × 21
// + 20 = 41; an index outside the table throws.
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
    // Set before the checks below, so it becomes 1 even when no vector is read.
    v.SelectedVector = 1;
    if (v.VectorStride <= 0 || v.JointCount <= 0) return;
    model::FeaModeVectorTable table;
    if (model::ReadFeaModeVectorFile(model::Paths.ProjectBasePath + ".FeaVec", v.JointCount, v.VectorStride, table) ==
        model::FeaVectorRead::Missing)
        return;
    for (std::int32_t joint = 1; joint <= v.JointCount; ++joint)
        for (int component = 1; component <= 6; ++component)
            FeaJointValue(joint, component, 21) = table.At(joint, component, v.SelectedVector);
}

}  // namespace virmon
