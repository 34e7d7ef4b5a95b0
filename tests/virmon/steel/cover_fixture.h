#pragma once
// Covers for the cover list tests: the steel fixture's profiles with an
// angle "L 100x65x8" (row 3, the cleats) and a channel "UPN 160" (row 4),
// a flat roof at level 6 over x 0..6 and y 0..7 with purlins of "UPN 100",
// and counters of what a cover list drew, by colour.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/steel/cover_lists.h"
#include "virmon/steel/steel_records.h"

class CoverListsTest : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        Profile(3, "L 100x65x8", 3, 100, 65, 8, 8);
        Profile(4, "UPN 160", 2, 160, 65, 7.5f, 10.5f);
        common::SteelProfiles.SteelProfileCount = 4;
        virmon::CoverListIds = virmon::CoverListIdState{};
    }

    // Cover c: a flat roof (stored kind 0) with `purlins` purlins 1.5 apart
    // from 0.5 up the slope, purlin profile "UPN 100", no tie rods.
    static model::SteelShellEntry& Roof(int c, int purlins = 3) {
        model::Model.SteelShellCount = std::max(model::Model.SteelShellCount, c);
        model::SteelShellEntry& e = model::Model.SteelShellTable[c];
        e = model::SteelShellEntry{};
        e.V33 = 0, e.V34 = 0, e.LevelValue = 6;
        e.V36 = 6, e.V37 = 0, e.V38 = 6;
        e.V39 = 0, e.V40 = 7, e.V41 = 6;
        e.V42 = 6, e.V43 = 7, e.V44 = 6;
        e.V3 = 2;
        e.StoreyIndex = 2;
        e.ValueCount = static_cast<std::int16_t>(purlins);
        for (int i = 1; i <= purlins; ++i) e.Values[i] = 0.5f + 1.5f * static_cast<float>(i - 1);
        return e;
    }
    // Cover c: a wall (p3 straight above p1) on y = 0 from level z0 to z1.
    static model::SteelShellEntry& Wall(int c, float z0, float z1, int girts) {
        model::SteelShellEntry& e = Roof(c, 0);
        e.V9 = 1;
        e.LevelValue = z0, e.V38 = z0;
        e.V39 = 0, e.V40 = 0, e.V41 = z1;
        e.V42 = 6, e.V43 = 0, e.V44 = z1;
        e.ValueCount = static_cast<std::int16_t>(girts);
        for (int i = 1; i <= girts; ++i) e.Values[i] = 0.5f + 1.0f * static_cast<float>(i - 1);
        return e;
    }

    // Cover c built alone under list 70.
    static Blocks Build(int c) {
        return Recorded([c] {
            std::int32_t id = 70;
            virmon::BuildCoverLists(id, c);
        });
    }

    static bool Hue(const virmon::RecordingGlCalls::Block& b, double r, double g, double bl) {
        if (b.Colours.empty() || b.Colours[0][0] <= 0) return false;
        return std::abs(GreenRatio(b) - g / r) < 1e-4 && std::abs(BlueRatio(b) - bl / r) < 1e-4;
    }
    // Members drawn in that colour: each prism's one block of side faces.
    static int Members(const Blocks& blocks, double r, double g, double b) {
        int n = 0;
        for (const auto& k : blocks) n += k.Mode == virmon::glc::Quads && Hue(k, r, g, b) && k.Vertices.size() >= 8;
        return n;
    }
    static int Purlins(const Blocks& b) { return Members(b, 0.5, 0.9, 1.0); }
    static int Cleats(const Blocks& b) { return Members(b, 1.0, 0.4, 0.7); }
    static int Braces(const Blocks& b) { return Members(b, 0.8, 1.0, 0.6); }
    // Tie rods: each begins with its axis line in grey 0.6.
    static std::vector<virmon::RecordingGlCalls::Block> RodAxes(const Blocks& blocks) {
        std::vector<virmon::RecordingGlCalls::Block> out;
        for (const auto& k : blocks)
            if (k.Mode == virmon::glc::Lines && k.Vertices.size() == 2 && !k.Colours.empty() &&
                std::abs(k.Colours[0][0] - 0.6) < 1e-6 && std::abs(k.Colours[0][1] - 0.6) < 1e-6 &&
                std::abs(k.Colours[0][2] - 0.6) < 1e-6)
                out.push_back(k);
        return out;
    }
    // Cladding strips: one quad each in the sheets' colour.
    static int Strips(const Blocks& blocks, double r = 0.85, double g = 1.0, double b = 1.0) {
        int n = 0;
        for (const auto& k : blocks) n += k.Mode == virmon::glc::Quads && k.Vertices.size() == 4 && Hue(k, r, g, b);
        return n;
    }
};
