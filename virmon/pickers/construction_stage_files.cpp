/*
 * Holds the stage result files open in one shared set and reads single records from them by
 * number. A stage and a joint or member are first turned into a record number, which the read then
 * turns into a byte offset. The files have to be opened before a read can succeed; a read from a
 * closed one gives zeros and false.
 */
#include "virmon/pickers/construction_stage_files.h"

#include <cstring>

#include "platform/rt/filesys.h"

namespace virmon {

StageFileSet StageFiles;

namespace {

constexpr const char* Extensions[5] = {".SQCd", ".SQCb", ".SQCc", ".SQCp", ".SQCf"};

void CloseStageFile(int i) {
    if (StageFiles.Files[i].is_open()) StageFiles.Files[i].close();
    StageFiles.Files[i].clear();
    StageFiles.Open[i] = false;
}

}  // namespace

const char* StageFileExtension(StageFile file) { return Extensions[static_cast<int>(file)]; }

int StageRecordLength(StageFile file) { return file == StageFile::Joints ? 4 : 28; }

void CloseConstructionStageFiles() {
    for (int i = 0; i < 5; ++i) CloseStageFile(i);
}

bool OpenConstructionStageFiles(const std::string& basePath, int32_t panelCount, int32_t foundationCount) {
    for (int i = 0; i < 5; ++i) {
        // The panel and foundation files of a project without those
        // members are left as they are.
        if (i == 3 && panelCount <= 0) continue;
        if (i == 4 && foundationCount <= 0) continue;
        CloseStageFile(i);
        const std::string path = basePath + Extensions[i];
        if (!rt::FileExists(path)) continue;
        StageFiles.Files[i].open(path, std::ios::binary | std::ios::in);
        StageFiles.Open[i] = StageFiles.Files[i].is_open();
    }
    return StageFiles.Open[0] && StageFiles.Open[1] && StageFiles.Open[2];
}

// A joint takes three records and the last of them is returned: with 30 records a stage, stage 2
// and joint 4 give 30 + 12 = 42.
int64_t StageJointRecord(int32_t stage, int32_t recordsPerStage, int32_t joint) {
    return static_cast<int64_t>(stage - 1) * recordsPerStage + 3LL * joint;
}

int64_t StageMemberRecord(int32_t stage, int32_t membersPerStage, int32_t member) {
    return static_cast<int64_t>(stage - 1) * membersPerStage + member;
}

bool ReadStageRecord(StageFile file, int64_t record, float* values) {
    const int i = static_cast<int>(file);
    const int length = StageRecordLength(file);
    const int count = length / 4;
    // The caller's array needs room for one value of a joint record and seven of the others.
    for (int k = 0; k < count; ++k) values[k] = 0;
    if (!StageFiles.Open[i] || record < 1) return false;
    std::ifstream& in = StageFiles.Files[i];
    in.clear();
    // Records count from 1, so record 3 of a member file starts at byte 56.
    in.seekg((record - 1) * length);
    char bytes[28] = {};
    if (!in.read(bytes, length)) {
        in.clear();
        return false;
    }
    std::memcpy(values, bytes, static_cast<size_t>(length));  // little-endian singles, as written
    return true;
}

}  // namespace virmon
