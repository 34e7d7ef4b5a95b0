// The construction-stage files of load combination 16 (".SQCd" joints,
// ".SQCb" beams, ".SQCc" columns, ".SQCp" panels, ".SQCt" foundations):
// opened by existence and read record by record at stage positions.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/rt/errors.h"
#include "virmon/pickers/construction_stage_files.h"

ZOV_FUZZ_TARGET(stage_files) {
    fuzz::ResetReaderStates();
    const std::string base = model::Paths.ProjectBasePath;
    for (int f = 0; f < 5; ++f)
        fuzz::WriteFile(base + virmon::StageFileExtension(static_cast<virmon::StageFile>(f)), fuzz::Text(data, size));
    try {
        virmon::OpenConstructionStageFiles(base, 1, 1);
        // Records at the stage positions the windows ask for, the first
        // bytes choosing the stage and the member.
        const std::int32_t stage = size > 0 ? data[0] : 1, member = size > 1 ? data[1] : 1;
        float values[7];
        for (int f = 0; f < 5; ++f) {
            const auto file = static_cast<virmon::StageFile>(f);
            virmon::ReadStageRecord(file, virmon::StageJointRecord(stage, 3, member), values);
            virmon::ReadStageRecord(file, virmon::StageMemberRecord(stage, 2, member), values);
            virmon::ReadStageRecord(file, 1, values);
            virmon::ReadStageRecord(file, -1, values);
            virmon::ReadStageRecord(file, static_cast<std::int64_t>(size) + 1, values);
        }
    } catch (const rt::VbError&) {
    }
    virmon::CloseConstructionStageFiles();
}
