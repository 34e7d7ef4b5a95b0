#include "model/results/records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <vector>
#include <random>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// Reads record 2 of a three-record file of random bytes, changes one field,
// writes it back and returns the file, so that only the field's bytes may differ.
template <typename R, typename Change>
void ExpectOnlyFieldChanges(std::size_t offset, std::size_t width, Change change) {
    testing_support::TempFolder dir;
    const std::string before = RandomBytes(3 * R::Size, static_cast<unsigned>(offset * 7 + width));
    dir.Write("f.bin", before);
    rt::Open(7, dir.File("f.bin"), rt::OpenMode::Random, static_cast<int>(R::Size));
    R r;
    rt::Get(7, 2, r);
    change(r);
    rt::Put(7, 2, r);
    rt::Close(7);
    const std::string after = dir.Read("f.bin");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool inField = i >= R::Size + offset && i < R::Size + offset + width;
        if (!inField) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i << " changed";
        }
    }
    EXPECT_NE(after.substr(R::Size + offset, width), before.substr(R::Size + offset, width));
}

TEST(RecordsTest, ChangingOneFieldKeepsEveryOtherByte) {
    ExpectOnlyFieldChanges<BeamRecord>(38 + 4 * 8, 4, [](BeamRecord& r) { r.Set(BeamRecord::LeftMoment, 9, 1234.5f); });
    ExpectOnlyFieldChanges<BeamRecord>(791, 1, [](BeamRecord& r) {
        r.Set(BeamRecord::BlockNumber, static_cast<uint8_t>(r.Get(BeamRecord::BlockNumber) ^ 0x5A));
    });
    ExpectOnlyFieldChanges<VerticalMemberRecord>(671, 2, [](VerticalMemberRecord& r) {
        r.Set(VerticalMemberRecord::ReachesWallHeight, r.Get(VerticalMemberRecord::ReachesWallHeight) == 1 ? 0 : 1);
    });
    ExpectOnlyFieldChanges<VerticalRebarRecord>(224, 1, [](VerticalRebarRecord& r) {
        r.Set(VerticalRebarRecord::PerformanceHundreds, static_cast<uint8_t>(r.Get(VerticalRebarRecord::PerformanceHundreds) + 1));
    });
    ExpectOnlyFieldChanges<FoundationRecord>(488 + 4 * 21, 4, [](FoundationRecord& r) {
        r.Set(FoundationRecord::FoundationValue6, 22, -7.25f);
    });
}

// A real whose four bytes are all non-zero.
const float AllBytes = std::bit_cast<float>(0xC1C2C3C4u);

struct FieldCase {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::size_t recordLength;
    std::function<void(unsigned char*)> set;  // sets the field through its name in a record over the buffer
};

// Each named field writes exactly its bytes at its offset.
TEST(RecordsTest, NamedFieldsLieAtTheirOffsets) {
    const FieldCase cases[] = {
        {"Beam.StartColumn", 0, 2, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::StartColumn, -2); std::memcpy(b, r.data(), 900); }},
        {"Beam.NextSpan", 14, 2, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::NextSpan, -2); std::memcpy(b, r.data(), 900); }},
        {"Beam.RightShear lc22", 478 + 84, 4, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::RightShear, 22, AllBytes); std::memcpy(b, r.data(), 900); }},
        {"Beam.OutlineStoredY4", 712, 4, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::OutlineStoredY4, AllBytes); std::memcpy(b, r.data(), 900); }},
        {"Beam.PanelRecord", 716, 2, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::PanelRecord, -2); std::memcpy(b, r.data(), 900); }},
        {"Beam.MemberPerformance", 758, 2, 900, [](unsigned char* b) { BeamRecord r; r.Set(BeamRecord::MemberPerformance, -2); std::memcpy(b, r.data(), 900); }},
        {"Vertical.ShearX lc9", 498, 4, 900, [](unsigned char* b) { VerticalMemberRecord r; r.Set(VerticalMemberRecord::ShearX, 9, AllBytes); std::memcpy(b, r.data(), 900); }},
        {"Vertical.ShearY lc11", 594, 4, 900, [](unsigned char* b) { VerticalMemberRecord r; r.Set(VerticalMemberRecord::ShearY, 11, AllBytes); std::memcpy(b, r.data(), 900); }},
        {"Vertical.PanelLink", 642, 2, 900, [](unsigned char* b) { VerticalMemberRecord r; r.Set(VerticalMemberRecord::PanelLink, -2); std::memcpy(b, r.data(), 900); }},
        {"Vertical.TransferValue2", 782, 4, 900, [](unsigned char* b) { VerticalMemberRecord r; r.Set(VerticalMemberRecord::TransferValue2, AllBytes); std::memcpy(b, r.data(), 900); }},
        {"Rebar.PerformanceUnits", 223, 1, 300, [](unsigned char* b) { VerticalRebarRecord r; r.Set(VerticalRebarRecord::PerformanceUnits, 255); std::memcpy(b, r.data(), 300); }},
        {"Foundation.WallPanel", 14, 2, 700, [](unsigned char* b) { FoundationRecord r; r.Set(FoundationRecord::WallPanel, -2); std::memcpy(b, r.data(), 700); }},
        {"Load.SourceCode", 28, 2, 32, [](unsigned char* b) { MemberLoadRecord r; r.Set(MemberLoadRecord::SourceCode, -2); std::memcpy(b, r.data(), 32); }},
        {"Pile.AxialForce lc22", 4 + 88, 4, 130, [](unsigned char* b) { PileRecord r; r.Set(PileRecord::AxialForce(22), AllBytes); std::memcpy(b, r.data(), 130); }},
        {"Ger.Index", 1, 2, 4, [](unsigned char* b) { InsufficientMemberRecord r; r.Set(InsufficientMemberRecord::Index, -2); std::memcpy(b, r.data(), 4); }},
        {"Slab.EdgeNeighbourSlab4", 82, 2, 200, [](unsigned char* b) { SlabResultRecord r; r.Set(SlabResultRecord::EdgeNeighbourSlab(4), -2); std::memcpy(b, r.data(), 200); }},
    };
    for (const FieldCase& c : cases) {
        std::vector<unsigned char> buf(c.recordLength, 0);
        c.set(buf.data());
        for (std::size_t i = 0; i < c.recordLength; ++i) {
            const bool inField = i >= c.offset && i < c.offset + c.width;
            if (inField) {
                EXPECT_NE(buf[i], 0) << c.name << " byte " << i;
            } else {
                EXPECT_EQ(buf[i], 0) << c.name << " byte " << i;
            }
        }
    }
}

TEST(RecordsTest, StoredOutlineNeedsBothSums) {
    struct Case {
        float x[4];
        float y[4];
        bool has;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {{-1, 1, -2, 2}, {3, 3, 4, 4}, false},  // X values add up to 0
        {{1, 1, 4, 4}, {-1, 1, -1, 1}, false},  // Y values add up to 0
        {{1, 1, 4, 4}, {2, 2.3f, 2, 2.3f}, true},
    };
    for (const Case& c : cases) {
        BeamRecord r;
        r.Set(BeamRecord::OutlineStoredX1, c.x[0]);
        r.Set(BeamRecord::OutlineStoredX2, c.x[1]);
        r.Set(BeamRecord::OutlineStoredX3, c.x[2]);
        r.Set(BeamRecord::OutlineStoredX4, c.x[3]);
        r.Set(BeamRecord::OutlineStoredY1, c.y[0]);
        r.Set(BeamRecord::OutlineStoredY2, c.y[1]);
        r.Set(BeamRecord::OutlineStoredY3, c.y[2]);
        r.Set(BeamRecord::OutlineStoredY4, c.y[3]);
        EXPECT_EQ(r.HasStoredOutline(), c.has);
    }
}

TEST(RecordsTest, PerformanceCodeJoinsHundredsAndUnits) {
    VerticalRebarRecord r;
    r.Set(VerticalRebarRecord::PerformanceHundreds, 3);
    r.Set(VerticalRebarRecord::PerformanceUnits, 12);
    EXPECT_EQ(r.PerformanceCode(), 312);
}

}  // namespace
}  // namespace model
