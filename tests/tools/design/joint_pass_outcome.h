#pragma once
// What the beam and joint shear passes leave, to compare two ways of making
// them: the columns' and beams' reinforcement records, the last column's
// kept beam list and the last direction the joints' geometry worked out.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/joint_shear_check.h"

namespace virmon::test {

struct JointPassOutcome {
    std::vector<model::VerticalRebarRecord> columns;
    std::vector<model::BeamRebarRecord> beams;
    std::vector<std::int16_t> beamList;
    double direction = 0;
    float directionS = 0;
};

// The outcome as the passes left it, with the bar records of beams 1..beams.
inline JointPassOutcome TakeJointPassOutcome(std::int32_t beams) {
    JointPassOutcome out;
    out.direction = common::Axes.LastDirectionDeg;
    out.directionS = common::Axes.LastDirectionDegS;
    out.beamList.push_back(JointShear.JointBeamList[1]);
    for (std::int32_t k = 2; k <= 15000; ++k) {
        out.beamList.push_back(JointShear.JointBeamList[k]);
        if (JointShear.JointBeamList[k] == 0) break;
    }
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, i, r);
        out.columns.push_back(r);
    }
    for (std::int32_t k = 1; k <= beams; ++k) {
        model::BeamRebarRecord r;
        rt::Get(model::BeamRebarFileNo, k, r);
        out.beams.push_back(r);
    }
    return out;
}

inline void ExpectSameJointPassOutcome(const JointPassOutcome& a, const JointPassOutcome& b) {
    using VR = model::VerticalRebarRecord;
    using KR = model::BeamRebarRecord;
    EXPECT_EQ(a.direction, b.direction);
    EXPECT_EQ(a.directionS, b.directionS);
    EXPECT_EQ(a.beamList, b.beamList);
    ASSERT_EQ(a.columns.size(), b.columns.size());
    for (std::size_t i = 0; i < a.columns.size(); ++i)
        EXPECT_EQ(std::memcmp(a.columns[i].data(), b.columns[i].data(), VR::Size), 0) << "column " << i + 1;
    ASSERT_EQ(a.beams.size(), b.beams.size());
    for (std::size_t i = 0; i < a.beams.size(); ++i)
        EXPECT_EQ(std::memcmp(a.beams[i].data(), b.beams[i].data(), KR::Size), 0) << "beam " << i + 1;
}

}  // namespace virmon::test
