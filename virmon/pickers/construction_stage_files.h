#pragma once
// The construction-stage result files the analysis program leaves beside the
// project when it analysed the dead load in stages: ".SQCd" (joint
// displacements, 4-byte records), ".SQCb" (beams), ".SQCc" (columns),
// ".SQCp" (wall panels) and ".SQCf" (foundations), 28-byte records of seven
// values. Records are grouped in blocks, one block per stage, stage 1 first.
//
// The files are only read: each is looked for first and opened for reading,
// so a project without them gets no empty files, and the stage choice of the
// combination picker is offered only when the three files the displays read
// are there.

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "model/project/project_model.h"

namespace virmon {

enum class StageFile { Joints = 0, Beams = 1, Columns = 2, Panels = 3, Foundations = 4 };

struct StageFileSet {
    std::array<std::ifstream, 5> Files;
    std::array<bool, 5> Open{};
};

extern StageFileSet StageFiles;

// Extension and record length of a stage file.
const char* StageFileExtension(StageFile file);
int StageRecordLength(StageFile file);

// Closes and opens again each file that exists: the panel file only with
// panels, the foundation file only with foundation members (without them
// that file is left as it was). True when the
// joint, beam and column files are open (the stage option may be offered).
bool OpenConstructionStageFiles(const std::string& basePath, int32_t panelCount, int32_t foundationCount);
void CloseConstructionStageFiles();

// Record numbers (from 1) of a stage s (from 1): joint j's vertical
// displacement in a model of K records a stage, beam b of B, column c of C.
int64_t StageJointRecord(int32_t stage, int32_t recordsPerStage, int32_t joint);
int64_t StageMemberRecord(int32_t stage, int32_t membersPerStage, int32_t member);

// A stage's block holds a record for every member the analysis has a result
// record of: every line member (the beams and the slab strips after them)
// and every vertical member (the columns and the polygon columns after
// them), in the order of their records in ".BEA" and ".COL".
inline int64_t StageBeamRecord(const model::ProjectModel& m, int32_t stage, int32_t beam) {
    return StageMemberRecord(stage, m.BeamTotal, beam);
}
inline int64_t StageColumnRecord(const model::ProjectModel& m, int32_t stage, int32_t column) {
    return StageMemberRecord(stage, m.ColumnTotal, column);
}

// Reads record `record` (from 1) of an open stage file: the joint file gives
// one value, the member files seven. False (values 0) when the file is not
// open or the record lies beyond its end.
bool ReadStageRecord(StageFile file, int64_t record, float* values);

}  // namespace virmon
