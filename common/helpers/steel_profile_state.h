#pragma once
// The steel profile table, the built-up group table, the working copies of
// the profile in work and the outline the profile outline builder leaves.
//
// SteelProfileTable rows 1..SteelProfileCount hold the listed profiles; after
// them one row of kind 6 per group (row SteelProfileCount + j for group j,
// named by the group, GroupNumber j). Row 0 stays empty. The settings
// reader fills both tables at start-up; SteelProfileOutline later changes
// XMin/XMax of the rows it builds, and for groups also their depth, width,
// PartIndex and GroupPartCount. Lengths in millimetres.
// Tests reset the state with `SteelProfiles = SteelProfileState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

struct SteelProfileRecord {
    std::string ProfileName;      // 20 characters, space-padded
    std::int16_t ProfileKind = 0;  // 1 I, 2 channel, 3 angle, 4 circular tube, 5 built like 1, 6 group
    std::int16_t GroupNumber = 0;  // kind 6: row of ProfileGroupTable
    std::int16_t ProfileDepth = 0;  // h (a tube's diameter)
    std::int16_t ProfileWidth = 0;  // b
    float WebThickness = 0;        // tw (an angle's leg thickness)
    float FlangeThickness = 0;     // tf (an angle's second leg at its toe)
    float RootRadius = 0;          // r1
    float ToeRadius = 0;           // r2
    float FlangeSlope = 0;         // inner flange faces, percent
    std::int16_t Int68 = 0, Int70 = 0, Int72 = 0;  // further values of the list line
    rt::Table<float, 1, 11> Reals76;               // the second list line
    float XMin = 0;                // smallest / largest x of the (turned) outline
    float XMax = 0;
    std::int16_t Int128 = 0;       // older list file only
};

struct ProfileGroupRecord {
    std::string GroupName;          // 12 characters
    std::int16_t GroupType = 0;     // 3: castellated (I parts 1.5 times as deep)
    std::int16_t GroupPartCount = 0;  // the last part handled by the outline builder
    rt::Table<std::string, 1, 4> PartName;  // 12 characters: a plate "#..", a tube "Ø..", or a profile name's start
    rt::Table<std::int16_t, 1, 4> PartIndex;  // profile row; 0 not looked up yet; 1000 a plate
    rt::Table<std::int16_t, 1, 4> PartDx;     // mm
    rt::Table<std::int16_t, 1, 4> PartDy;
    rt::Table<std::int16_t, 1, 4> PartAngle;  // degrees
    float Real188 = 0;
    std::int16_t Int192 = 0;
    rt::Table<float, 1, 9> Reals196;
};

struct SteelProfileState {
    rt::Table<SteelProfileRecord, 0, 5000> SteelProfileTable;
    std::int32_t SteelProfileCount = 0;
    rt::Table<ProfileGroupRecord, 0, 1000> ProfileGroupTable;
    std::int32_t ProfileGroupCount = 0;

    // Working copies.
    SteelProfileRecord CurrentProfile;
    SteelProfileRecord FoundProfile;
    SteelProfileRecord PartProfile;
    ProfileGroupRecord CurrentProfileGroup;
    ProfileGroupRecord FoundProfileGroup;

    // The outline (besides the work polygon, which holds it in cm).
    rt::Table<float, 0, 500> OutlineScaledX;
    rt::Table<float, 0, 500> OutlineScaledY;
    rt::Table<std::int32_t, 0, 500> OutlineVertexFlags;  // 1: a main vertex of a single profile
    rt::Table<std::int32_t, 0, 500> OutlinePointPart;    // group: the part (1..4) of each point
    std::int16_t OutlinePartCount = 0;
    rt::Table<std::int16_t, 1, 4> PartPointCount;
    rt::Table<rt::Table<float, 0, 100>, 1, 4> PartX;     // cm, points 1..100
    rt::Table<rt::Table<float, 0, 100>, 1, 4> PartY;
    // PartFlag[k][j]: vertex flag of point j of part k; PartFlag[k][0] the
    // part's kind; PartFlag[0][0] 1 (single profile) or 6 (group).
    rt::Table<rt::Table<std::int16_t, 0, 100>, 0, 4> PartFlag;
};

extern SteelProfileState SteelProfiles;

}  // namespace common
