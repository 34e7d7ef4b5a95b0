/*
 * Pins down the byte layout of fixed-size records: little-endian numbers at unaligned offsets,
 * load case arrays counted from 1, and text cut or padded to its field. Values go in through raw
 * offsets or through the field constants of a sample record, and are often read back the other
 * way, so both routes must agree on the layout. Failures are checked by number: 6 for a value that
 * does not fit, 9 for an index or offset outside the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/rt/errors.h"
#include "platform/rt/record.h"

namespace {

// Offsets 681 and 791 are odd on purpose, to exercise unaligned access. Name fills bytes 100 to
// 107 and pads with blanks, Code pads with zero bytes.
struct SampleRecord : rt::Record<900> {
    static constexpr rt::Field<std::int16_t> StartColumn{0};
    static constexpr rt::LoadCaseField LeftMoment{38};
    static constexpr rt::Field<std::uint8_t> BlockNumber{791};
    static constexpr rt::Field<float> OddReal{681};
    static constexpr rt::TextField Name{100, 8};
    static constexpr rt::TextField Code{110, 4, '\0'};
};

// A result of 0 means f finished normally; an exception of another type escapes and fails the
// test.
int ErrorOf(auto f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

TEST(Record, FieldsAreLittleEndianAtOddOffsets) {
    rt::Record<16> r;
    r.SetInt16(1, -2);           // FE FF
    r.SetInt32(3, 0x01020304);   // 04 03 02 01
    r.SetSingle(7, 1.0f);        // 00 00 80 3F
    r.SetByte(11, 200);
    const std::uint8_t want[16] = {0, 0xFE, 0xFF, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 200, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(r.data(), want, 16), 0);
    EXPECT_EQ(r.Int16(1), -2);
    EXPECT_EQ(r.Int32(3), 0x01020304);
    EXPECT_EQ(r.Single(7), 1.0f);
    EXPECT_EQ(r.Byte(11), 200);
    // Covers bytes 8 to 15, overwriting part of the single and the byte at 11, so it must follow
    // their checks.
    r.SetDouble(8, -2.5);
    EXPECT_EQ(r.Double(8), -2.5);
}

TEST(Record, LoadCaseArraysCountFromOne) {
    SampleRecord r;
    r.Set(SampleRecord::LeftMoment, 9, 4.5f);
    EXPECT_EQ(r.Single(38 + 32), 4.5f);   // load case 9 lies 32 bytes into the array
    EXPECT_EQ(r.Get(SampleRecord::LeftMoment, 9), 4.5f);
    r.SetLoadCase(466, 11, -1.0f);
    EXPECT_EQ(r.Single(466 + 40), -1.0f);
    EXPECT_EQ(ErrorOf([&] { r.Get(SampleRecord::LeftMoment, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { r.Get(SampleRecord::LeftMoment, 23); }), 9);
}

TEST(Record, ChangingOneFieldLeavesEveryOtherByte) {
    SampleRecord r;
    // Neighbouring bytes differ in this pattern, so a shifted or too wide write shows up.
    for (std::size_t i = 0; i < r.size(); ++i) r.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const SampleRecord before = r;
    r.Set(SampleRecord::OddReal, 1.25f);
    r.Set(SampleRecord::BlockNumber, 17);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const bool touched = (i >= 681 && i < 685) || i == 791;
        if (!touched) {
            EXPECT_EQ(r.data()[i], before.data()[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(r.Get(SampleRecord::OddReal), 1.25f);
    EXPECT_EQ(r.Get(SampleRecord::BlockNumber), 17);
}

TEST(Record, TextFieldsArePaddedAndCut) {
    SampleRecord r;
    r.Set(SampleRecord::Name, "K101");
    EXPECT_EQ(r.Get(SampleRecord::Name), "K101    ");
    r.Set(SampleRecord::Name, "LONGERTHANEIGHT");
    EXPECT_EQ(r.Get(SampleRecord::Name), "LONGERTH");
    EXPECT_EQ(r.Byte(108), 0);   // nothing written past the field
    r.Set(SampleRecord::Code, "AB");
    EXPECT_EQ(r.Get(SampleRecord::Code), std::string("AB\0\0", 4));
}

TEST(Record, RangeAndOffsetChecks) {
    rt::Record<8> r;
    EXPECT_EQ(ErrorOf([&] { r.SetInt16(0, 32768); }), 6);
    EXPECT_EQ(ErrorOf([&] { r.SetInt16(0, -32769); }), 6);
    EXPECT_EQ(ErrorOf([&] { r.SetByte(0, 256); }), 6);
    EXPECT_EQ(ErrorOf([&] { r.SetByte(0, -1); }), 6);
    EXPECT_EQ(ErrorOf([&] { r.SetInt32(0, 2147483648LL); }), 6);
    EXPECT_EQ(ErrorOf([&] { r.Int32(5); }), 9);     // would reach byte 8
    EXPECT_EQ(ErrorOf([&] { r.SetDouble(1, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { r.Text(6, 3); }), 9);
    // Bytes 4 to 7 are the last legal place for four bytes.
    EXPECT_EQ(ErrorOf([&] { r.Int32(4); }), 0);
    // Holds only if the range and offset checks come before the first byte is written.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(r.data()[i], 0) << "a failed set changed byte " << i;
}
