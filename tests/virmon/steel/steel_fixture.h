#pragma once
// The frame of the member builders with the steel tables cleared, an
// I-section "HE 160 A" (row 1) and a channel "UPN 100" (row 2) in the
// profile list, and helpers to read what the steel builders drew.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/steel_profile_state.h"
#include "common/helpers/vectors_state.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/view3d/gl_calls.h"

class SteelPartsTest : public FrameSolidsTest {
protected:
    using Blocks = std::vector<virmon::RecordingGlCalls::Block>;

    void SetUp() override {
        FrameSolidsTest::SetUp();
        common::SteelProfiles = common::SteelProfileState{};
        Profile(1, "HE 160 A", 1, 152, 160, 6, 9);
        Profile(2, "UPN 100", 2, 100, 50, 6, 8.5f);
        common::SteelProfiles.SteelProfileCount = 2;
        common::Vectors.LightPoint = common::Vec3{150, 600, 260};
        virmon::View3D.LightAngle = 60;
    }

    static void Profile(int row, const std::string& name, int kind, int depth, int width, float web, float flange) {
        auto& p = common::SteelProfiles.SteelProfileTable[row];
        p.ProfileName = name + std::string(20 - name.size(), ' ');
        p.ProfileKind = static_cast<std::int16_t>(kind);
        p.ProfileDepth = static_cast<std::int16_t>(depth);
        p.ProfileWidth = static_cast<std::int16_t>(width);
        p.WebThickness = web;
        p.FlangeThickness = flange;
    }

    // The colour of a block's first vertex and its ratios to red.
    static double GreenRatio(const virmon::RecordingGlCalls::Block& b) { return b.Colours[0][1] / b.Colours[0][0]; }
    static double BlueRatio(const virmon::RecordingGlCalls::Block& b) { return b.Colours[0][2] / b.Colours[0][0]; }

    // GL vertices are (x, level, y).
    static std::array<double, 3> Min(const std::vector<std::array<double, 3>>& v) {
        std::array<double, 3> m{1e30, 1e30, 1e30};
        for (const auto& p : v)
            for (int i = 0; i < 3; ++i) m[i] = std::min(m[i], p[i]);
        return m;
    }
    static std::array<double, 3> Max(const std::vector<std::array<double, 3>>& v) {
        std::array<double, 3> m{-1e30, -1e30, -1e30};
        for (const auto& p : v)
            for (int i = 0; i < 3; ++i) m[i] = std::max(m[i], p[i]);
        return m;
    }
    static std::array<double, 3> Centre(const std::vector<std::array<double, 3>>& v) {
        std::array<double, 3> c{0, 0, 0};
        for (const auto& p : v)
            for (int i = 0; i < 3; ++i) c[i] += p[i] / static_cast<double>(v.size());
        return c;
    }
    // The bolts drawn: four hexagons (head and nut, two faces each) per
    // bolt in the bolts' grey; the centres of their first hexagons (just
    // outside the bolts' first points).
    static std::vector<std::array<double, 3>> BoltHeads(const Blocks& blocks) {
        std::vector<std::array<double, 3>> heads;
        int hexes = 0;
        for (const auto& b : blocks) {
            if (b.Mode != virmon::glc::Polygon || b.Vertices.size() != 6 || b.Colours[0][0] <= 0) continue;
            if (std::abs(GreenRatio(b) - 0.8 / 0.75) > 1e-4) continue;
            if (hexes++ % 4 == 0) heads.push_back(Centre(b.Vertices));
        }
        return heads;
    }
    // What `build` draws, recorded; every value it sends finite.
    template <class Build>
    static Blocks Recorded(Build&& build) {
        virmon::ScopedGlRecorder rec;
        build();
        EXPECT_TRUE(AllFinite(rec.Recorder));
        return rec.Recorder.Blocks();
    }
    // What the braced panel's list draws, rebuilt on its own.
    static Blocks BuildBracedPanel(int panel) {
        return Recorded([panel] {
            std::int32_t id = 80;
            virmon::BuildSteelDetailLists(id, panel);
        });
    }
    static bool AllFinite(const virmon::RecordingGlCalls& rec) {
        for (const auto& c : rec.Calls)
            for (const double v : c.Reals)
                if (!std::isfinite(v)) return false;
        return true;
    }
};
