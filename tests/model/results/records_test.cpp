/*
 * Checks that the named fields of the result records read and write exactly their own bytes, since
 * the records are stored as packed binary files. Offsets and widths are written out here as plain
 * numbers, so a changed layout fails against them instead of moving along with the expectation.
 * Three kinds of content are used: random bytes to show that a write spares its surroundings,
 * zeros to show where a write lands, and a ramp of differing bytes to show where a read comes
 * from. Two small tests cover values derived from several fields, and the last one covers the bars
 * of a footing's design record.
 */
#include "model/results/records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>
#include <random>

#include "model/results/hinge_result_fields.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// The generator's sequence is fixed by the standard, so a seed gives the same bytes on every run
// and a failure can be repeated. Only the low 8 bits of each number are used.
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
    // The seed comes from the field's place, so each field gets its own content: offset 70 and
    // width 4 give 70 * 7 + 4 = 494.
    const std::string before = RandomBytes(3 * R::Size, static_cast<unsigned>(offset * 7 + width));
    dir.Write("f.bin", before);
    // The record length given here makes record 2 start at byte R::Size. Records 1 and 3 lie
    // around it, so a write that runs over either end of the record is noticed.
    rt::Open(7, dir.File("f.bin"), rt::OpenMode::Random, static_cast<int>(R::Size));
    R r;
    // The whole record is read before the change, so bytes that no field names are carried back by
    // the write as well.
    rt::Get(7, 2, r);
    change(r);
    rt::Put(7, 2, r);
    // The file is closed before its bytes are read back, so that the comparison sees the finished
    // write.
    rt::Close(7);
    const std::string after = dir.Read("f.bin");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Positions count from the start of the file. For a 900-byte beam record and offset 70 the
        // four bytes allowed to differ are 970 to 973.
        const bool inField = i >= R::Size + offset && i < R::Size + offset + width;
        if (!inField) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i << " changed";
        }
    }
    // Guards against a change that does nothing: at least one byte of the field must differ. A
    // caller therefore has to write a value other than the random one already there.
    EXPECT_NE(after.substr(R::Size + offset, width), before.substr(R::Size + offset, width));
}

TEST(RecordsTest, ChangingOneFieldKeepsEveryOtherByte) {
    // Load cases are numbered from 1, so case 9 lies 8 reals after the first, at 38 + 32 = 70.
    ExpectOnlyFieldChanges<BeamRecord>(38 + 4 * 8, 4, [](BeamRecord& r) { r.Set(BeamRecord::LeftMoment, 9, 1234.5f); });
    ExpectOnlyFieldChanges<BeamRecord>(791, 1, [](BeamRecord& r) {
        // Flipping some bits gives a different byte whatever the random one was; a fixed value
        // could happen to equal it.
        r.Set(BeamRecord::BlockNumber, static_cast<uint8_t>(r.Get(BeamRecord::BlockNumber) ^ 0x5A));
    });
    ExpectOnlyFieldChanges<VerticalMemberRecord>(671, 2, [](VerticalMemberRecord& r) {
        // A 1 becomes 0 and any other content becomes 1, so the stored word changes in both cases.
        r.Set(VerticalMemberRecord::ReachesWallHeight, r.Get(VerticalMemberRecord::ReachesWallHeight) == 1 ? 0 : 1);
    });
    ExpectOnlyFieldChanges<VerticalRebarRecord>(224, 1, [](VerticalRebarRecord& r) {
        // The cast wraps 255 round to 0, so adding 1 changes the byte for every starting value.
        r.Set(VerticalRebarRecord::ZurLayers, static_cast<uint8_t>(r.Get(VerticalRebarRecord::ZurLayers) + 1));
    });
    // Case 22 takes bytes 572 to 575, directly in front of the real at 576 that a later test reads
    // as MaxSpanMoment, so a write that is too wide would run into that field.
    ExpectOnlyFieldChanges<FoundationRecord>(488 + 4 * 21, 4, [](FoundationRecord& r) {
        r.Set(FoundationRecord::FoundationValue6, 22, -7.25f);
    });
}

// A real whose four bytes are all non-zero.
const float AllBytes = std::bit_cast<float>(0xC1C2C3C4u);

// The setter fills a record of its own and copies it whole into the buffer, so the buffer must be
// as long as that record.
struct FieldCase {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::size_t recordLength;
    std::function<void(unsigned char*)> set;  // sets the field through its name in a record over the buffer
};

// Each named field writes exactly its bytes at its offset.
TEST(RecordsTest, NamedFieldsLieAtTheirOffsets) {
    // Every value written has no zero byte, because a zero could not be told from an untouched
    // one: -2 is FFFE in 16 bits, and a single byte takes 255. The cases also pin how numbers
    // count: RightShear case 22 lies 21 reals after 478, while the pile's AxialForce(22) lies 22
    // reals after 4 and ends where Length begins, at 96.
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
        {"Rebar.ZurProduct", 223, 1, 300, [](unsigned char* b) { VerticalRebarRecord r; r.Set(VerticalRebarRecord::ZurProduct, 255); std::memcpy(b, r.data(), 300); }},
        {"Foundation.WallPanel", 14, 2, 700, [](unsigned char* b) { FoundationRecord r; r.Set(FoundationRecord::WallPanel, -2); std::memcpy(b, r.data(), 700); }},
        {"Load.SourceCode", 28, 2, 32, [](unsigned char* b) { MemberLoadRecord r; r.Set(MemberLoadRecord::SourceCode, -2); std::memcpy(b, r.data(), 32); }},
        {"Pile.AxialForce lc22", 4 + 88, 4, 130, [](unsigned char* b) { PileRecord r; r.Set(PileRecord::AxialForce(22), AllBytes); std::memcpy(b, r.data(), 130); }},
        {"Pile.Length", 96, 4, 130, [](unsigned char* b) { PileRecord r; r.Set(PileRecord::Length, AllBytes); std::memcpy(b, r.data(), 130); }},
        {"Pile.PullingLoad", 116, 4, 130, [](unsigned char* b) { PileRecord r; r.Set(PileRecord::PullingLoad, AllBytes); std::memcpy(b, r.data(), 130); }},
        {"Ger.Index", 1, 2, 4, [](unsigned char* b) { InsufficientMemberRecord r; r.Set(InsufficientMemberRecord::Index, -2); std::memcpy(b, r.data(), 4); }},
        {"Slab.EdgeNeighbourSlab4", 82, 2, 200, [](unsigned char* b) { SlabResultRecord r; r.Set(SlabResultRecord::EdgeNeighbourSlab(4), -2); std::memcpy(b, r.data(), 200); }},
    };
    for (const FieldCase& c : cases) {
        std::vector<unsigned char> buf(c.recordLength, 0);
        c.set(buf.data());
        // Both directions are needed. A zero inside the field means that it was written too narrow
        // or in another place, and a non-zero byte outside means that it was too wide or shifted.
        // This also requires a new record to start out as zeros.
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
    // It is the sums that decide, not single corners: -1 + 1 - 2 + 2 gives 0, so the second case
    // has no outline although none of its values is 0. The last one has sums of 10 and 8.6 and
    // counts as stored.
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

// The layers go in front of the product's two digits: 3 * 100 + 12 = 312.
TEST(RecordsTest, PerformanceCodeJoinsLayersAndProduct) {
    VerticalRebarRecord r;
    r.Set(VerticalRebarRecord::ZurLayers, 3);
    r.Set(VerticalRebarRecord::ZurProduct, 12);
    EXPECT_EQ(r.PerformanceCode(), 312);
}

// A hand-made record whose every byte is different from its neighbours (byte
// i holds i mod 251 + 1): a field read two or three bytes off, or with the
// wrong width, reads a different value than the one at its own offset.
template <class R>
R Ramp() {
    R r;
    // Adding 1 keeps zero out of the ramp, so a byte that was never filled cannot pass for one of
    // its values. The pattern repeats after 251 bytes: byte 250 holds 251 and byte 251 holds 1
    // again.
    for (std::size_t i = 0; i < R::Size; ++i) r.data()[i] = static_cast<std::uint8_t>(i % 251 + 1);
    return r;
}
// Builds the same ramp in a plain array and picks the value out by offset, without any record
// type, so the expectation does not depend on the layout under test. The two fill formulas must
// stay the same.
long long RampValue(std::size_t offset, std::size_t width, std::size_t length) {
    std::vector<unsigned char> b(length);
    for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<unsigned char>(i % 251 + 1);
    if (width == 1) return b[offset];
    // Two-byte values are signed, as the fields are. At offset 654 the bytes are 153 and 154,
    // which read as -25959; taken as unsigned they would give 39577 and never match.
    if (width == 2) {
        int16_t v;
        std::memcpy(&v, b.data() + offset, 2);
        return v;
    }
    // Four bytes are taken as an integer's bits whether the field is a real or not, in step with
    // the conversion on the reading side.
    int32_t v;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
}

// The width picks how the expected value is formed, and the length must be the full size of the
// record that the reader uses, as it also limits the shifted reads.
struct SettledField {
    const char* name;
    std::size_t offset;
    std::size_t width;  // 1, 2 or 4 (a 4-byte field is compared by its bits)
    std::size_t length;
    std::function<long long()> read;  // reads the field by its name from a ramp record
};

template <class R, class T>
std::function<long long()> By(rt::Field<T> f) {
    // The field is captured by value, since the function runs long after the call that made it.
    // Each run builds a new ramp, so no case can disturb another.
    return [f] {
        const T v = Ramp<R>().Get(f);
        // A real is compared by its bits. Converting its value to an integer would drop the
        // fraction, and many different reals would then look alike.
        if constexpr (std::is_same_v<T, float>) return static_cast<long long>(std::bit_cast<int32_t>(v));
        else return static_cast<long long>(v);
    };
}

// The fields whose meaning the readers disagreed on: each name reads the bytes
// at its packed offset, and its neighbours read theirs.
TEST(RecordsTest, SettledFieldsReadTheirOwnBytes) {
    using VM = VerticalMemberRecord;
    using VR = VerticalRebarRecord;
    using FR = FoundationRecord;
    // Neighbouring fields are listed on purpose, because the layout is packed without gaps for
    // alignment: LayoutSide is the single byte 156, ShearSteelArea takes 157 to 160 and
    // TieDiameter starts at 161. One wrong width would move all the fields behind it. AxialForce
    // has its own reader since its Get also needs a load case.
    const SettledField cases[] = {
        {"Vertical.TopJoint", 0, 2, 900, By<VM>(VM::TopJoint)},
        {"Vertical.BottomJoint", 2, 2, 900, By<VM>(VM::BottomJoint)},
        {"Vertical.BottomStorey", 4, 2, 900, By<VM>(VM::BottomStorey)},
        {"Vertical.AxialForce lc1", 26, 4, 900, [] { return static_cast<long long>(std::bit_cast<int32_t>(Ramp<VM>().Get(VM::AxialForce, 1))); }},
        {"Vertical.OverBeamSupport", 652, 2, 900, By<VM>(VM::OverBeamSupport)},
        {"Vertical.LiveLoadPermille", 654, 2, 900, By<VM>(VM::LiveLoadPermille)},
        {"Vertical.DiaphragmRow", 656, 2, 900, By<VM>(VM::DiaphragmRow)},
        {"Vertical.SecondDiaphragmRow", 658, 2, 900, By<VM>(VM::SecondDiaphragmRow)},
        {"Vertical.MemberPerformance", 660, 2, 900, By<VM>(VM::MemberPerformance)},
        {"Vertical.RigidZoneY", 679, 2, 900, By<VM>(VM::RigidZoneY)},
        {"Vertical.StrongColumnCheck1", 681, 4, 900, By<VM>(VM::StrongColumnCheck1)},
        {"Vertical.EndHinge 1", 689, 2, 900, By<VM>(VM::EndHinge(1))},
        {"Vertical.EndHinge 4", 695, 2, 900, By<VM>(VM::EndHinge(4))},
        {"Vertical.FeaPiece 1", 753, 2, 900, By<VM>(VM::FeaPiece(1))},
        {"Vertical.FeaPiece 10", 771, 2, 900, By<VM>(VM::FeaPiece(10))},
        {"Beam.LeftSlab", 654, 2, 900, By<BeamRecord>(BeamRecord::LeftSlab)},
        {"Beam.RightSlab", 656, 2, 900, By<BeamRecord>(BeamRecord::RightSlab)},
        {"Beam.DiaphragmRowA", 740, 2, 900, By<BeamRecord>(BeamRecord::DiaphragmRowA)},
        {"Beam.DiaphragmRowB", 742, 2, 900, By<BeamRecord>(BeamRecord::DiaphragmRowB)},
        // The plastic hinges of a beam's ends, one name each.
        {"Beam.BeamStiffnessRatio1", 718, 2, 900, By<BeamRecord>(HingeResults::BeamStiffnessRatio1)},
        {"Beam.BeamStiffnessRatio2", 720, 2, 900, By<BeamRecord>(HingeResults::BeamStiffnessRatio2)},
        {"Beam.BeamYieldMomentTop1", 722, 4, 900, By<BeamRecord>(HingeResults::BeamYieldMomentTop1)},
        {"Beam.BeamYieldMomentTop2", 726, 4, 900, By<BeamRecord>(HingeResults::BeamYieldMomentTop2)},
        {"Beam.BeamYieldMomentBottom1", 730, 4, 900, By<BeamRecord>(HingeResults::BeamYieldMomentBottom1)},
        {"Beam.BeamYieldMomentBottom2", 734, 4, 900, By<BeamRecord>(HingeResults::BeamYieldMomentBottom2)},
        // The hinge-length flags of every reader: byte 714 (715 is carried).
        {"Vertical.HingeLengthFlags", 714, 1, 900, By<VM>(VM::HingeLengthFlags)},
        {"Rebar.LayoutSide", 156, 1, 300, By<VR>(VR::LayoutSide)},
        {"Rebar.ShearSteelArea", 157, 4, 300, By<VR>(VR::ShearSteelArea)},
        {"Rebar.TieDiameter", 161, 2, 300, By<VR>(VR::TieDiameter)},
        {"Rebar.TieSpacing", 163, 2, 300, By<VR>(VR::TieSpacing)},
        {"Rebar.TieSpacingConfined", 165, 2, 300, By<VR>(VR::TieSpacingConfined)},
        {"Rebar.TieLegCode", 167, 2, 300, By<VR>(VR::TieLegCode)},
        {"Rebar.TiePattern", 169, 2, 300, By<VR>(VR::TiePattern)},
        {"Rebar.MainBarCount", 171, 2, 300, By<VR>(VR::MainBarCount)},
        {"Rebar.MainBarDiameter", 173, 2, 300, By<VR>(VR::MainBarDiameter)},
        {"Rebar.WebBarCount", 175, 2, 300, By<VR>(VR::WebBarCount)},
        {"Rebar.WebBarCode", 177, 2, 300, By<VR>(VR::WebBarCode)},
        {"Rebar.CheckFlags", 179, 2, 300, By<VR>(VR::CheckFlags)},
        {"Rebar.ShearAllowOrPunching", 181, 4, 300, By<VR>(VR::ShearAllowOrPunching)},
        {"Rebar.PunchTieCode", 185, 2, 300, By<VR>(VR::PunchTieCode)},
        {"Rebar.CopyMark", 191, 2, 300, By<VR>(VR::CopyMark)},
        {"Rebar.ExtraLegsX", 193, 2, 300, By<VR>(VR::ExtraLegsX)},
        {"Rebar.ExtraLegsY", 195, 2, 300, By<VR>(VR::ExtraLegsY)},
        {"Rebar.StrongColumnMomentX", 197, 4, 300, By<VR>(VR::StrongColumnMomentX)},
        {"Rebar.CaseFeaPart 6", 220, 1, 300, By<VR>(VR::CaseFeaPart(6))},
        {"Rebar.ZurProduct", 223, 1, 300, By<VR>(VR::ZurProduct)},
        {"Rebar.ZurLayers", 224, 1, 300, By<VR>(VR::ZurLayers)},
        {"Rebar.CaseSteelAreaX 3", 92, 4, 300, By<VR>(VR::CaseSteelAreaX(3))},
        {"Rebar.CaseSteelAreaY 1", 144, 4, 300, By<VR>(VR::CaseSteelAreaY(1))},
        {"Foundation.FoundationKind", 0, 2, 700, By<FR>(FR::FoundationKind)},
        {"Foundation.FoundationNumber", 2, 2, 700, By<FR>(FR::FoundationNumber)},
        {"Foundation.SpanType", 8, 2, 700, By<FR>(FR::SpanType)},
        {"Foundation.StartJoint", 10, 2, 700, By<FR>(FR::StartJoint)},
        {"Foundation.EndJoint", 12, 2, 700, By<FR>(FR::EndJoint)},
        {"Foundation.X1", 32, 4, 700, By<FR>(FR::X1)},
        {"Foundation.Y2", 44, 4, 700, By<FR>(FR::Y2)},
        {"Foundation.MaxSpanMoment", 576, 4, 700, By<FR>(FR::MaxSpanMoment)},
        {"Foundation.WallEntry", 588, 2, 700, By<FR>(FR::WallEntry)},
        {"Med.PartNo", 2, 2, 18, By<MedRecord>(MedRecord::PartNo)},
        {"Med.Data7", 16, 2, 18, By<MedRecord>(MedRecord::Data(7))},
    };
    for (const SettledField& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the actual check of the offset. The shifted reads below only confirm that the
        // ramp can tell nearby places apart.
        EXPECT_EQ(c.read(), RampValue(c.offset, c.width, c.length));
        // The same width two and three bytes later reads something else.
        if (c.offset + 3 + c.width <= c.length) {
            // Reached only when the read shifted by three still ends inside the record. Data7 of
            // the 18-byte record starts at 16 and would need 16 + 3 + 2 = 21 bytes, so it is left
            // out here.
            EXPECT_NE(c.read(), RampValue(c.offset + 2, c.width, c.length));
            EXPECT_NE(c.read(), RampValue(c.offset + 3, c.width, c.length));
        }
    }
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// The bar sets of a single footing's design record are stored as the design
// run writes them: diameter, then count, with the spacing further on. The
// bytes of a record holding x bottom bars 9 ø12 at 20 cm (116, 118, 120), y
// bottom bars 7 ø14 at 25 (124, 126, 128) and x top bars 5 ø10 at 30 (100,
// 102, 112) read back through the one layout every reader and the writer use.
TEST(FoundationDesignRecordTest, SingleFootingBarsAreDiameterThenCount) {
    FoundationDesignRecord r;
    // Writes the raw bytes at a fixed offset instead of using the record's own setter. A setter
    // and getter that shared a wrong offset would agree with each other and hide it.
    const auto put = [&](std::size_t at, std::int16_t v) { std::memcpy(r.data() + at, &v, sizeof v); };
    const struct {
        std::size_t at;
        std::int16_t value;
        I16 field;
    } cases[] = {
        {116, 12, FoundationDesignRecord::BottomXDiameter}, {118, 9, FoundationDesignRecord::BottomXCount},
        {120, 20, FoundationDesignRecord::BottomXSpacing},  {124, 14, FoundationDesignRecord::BottomYDiameter},
        {126, 7, FoundationDesignRecord::BottomYCount},     {128, 25, FoundationDesignRecord::BottomYSpacing},
        {100, 10, FoundationDesignRecord::TopXDiameter},    {102, 5, FoundationDesignRecord::TopXCount},
        {112, 30, FoundationDesignRecord::TopXSpacing},
    };
    // All words are written before any is read, so two fields that shared bytes would show up. If
    // diameter and count were exchanged, the field for 116 would read 9 instead of 12.
    for (const auto& c : cases) put(c.at, c.value);
    // A failure prints the byte offset, which identifies the field because no offset occurs twice
    // in the table.
    for (const auto& c : cases) EXPECT_EQ(r.Get(c.field), c.value) << c.at;
}

}  // namespace
}  // namespace model
