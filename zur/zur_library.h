#pragma once
// The ZUR product library "ZUR.LIB": the fibre-reinforced polymer wrap
// products used for strengthening, their built-in table and the reading and
// writing of the library file in the program folder. No window code here, so
// any program can make sure the library exists without opening a window.
//
// File layout (single-byte code-page text, every line ended by CR LF):
//   1.1
//   <count>,<usage mask>
//   "<name, 20 characters>",tf,Ef,efu,<in use 1/0>,fy      (count lines)
// Numbers are the shortest texts that read back as the same 32-bit values,
// with a point and without a zero before it (".5334", "250000").

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt/table.h"

namespace zur {

inline constexpr int ZurNameLength = 20;
inline constexpr int MaxZurProducts = 100;
inline constexpr int BuiltInZurCount = 11;
inline constexpr std::int32_t BuiltInZurUsageMask = 3;
inline constexpr std::string_view ZurVersionText = "1.1";
inline constexpr std::string_view ZurLibraryFileName = "ZUR.LIB";

// Bits of the usage mask: for which members ZUR strengthening is applied
// when the performance calculation finds them insufficient.
inline constexpr std::int32_t ZurForColumnWrapping = 1;
inline constexpr std::int32_t ZurForPanelWalls = 2;
inline constexpr std::int32_t ZurForBeamWrapping = 4;

// One product of the library.
struct ZurProduct {
    std::string Name = std::string(ZurNameLength, ' ');   // always 20 characters
    float Tf = 0;            // fibre thickness, mm
    float Ef = 0;            // elasticity modulus, MPa
    float Efu = 0;           // elongation at break (strain)
    float Fy = 0;            // tensile strength, MPa
    std::uint8_t InUse = 0;  // 1: ticked in the editor's list

    bool operator==(const ZurProduct&) const = default;
};

// The library as the editor holds it: products 1..100 (slot 0 unused).
struct ZurTable {
    rt::Table<ZurProduct, 0, MaxZurProducts> Products;
    std::int32_t Count = 0;
    std::int32_t ZurUsageMask = 0;
    std::string Version = std::string(ZurVersionText);
};

// How LoadZurLibrary found the library file.
enum class ZurLoadResult {
    Read,       // a current library was read; the file was not touched
    Created,    // there was none: written from the built-in products
    Replaced,   // older than 1.1 (or no version): rewritten from the built-in products
    Repaired,   // damaged: the products that could be read were written back
};

// A product name as stored: cut to 20 characters or padded with blanks. A
// double quote (which the file cannot carry) becomes a single quote and a
// control character a blank.
std::string FitZurName(std::string_view name);

// The shortest text of the number that reads back as the same 32-bit value:
// a point as the decimal separator, no zero before it (".013"), "-" for
// negative values, exponent form ("1E-05", "1.6777216E+07") for very small
// and very large values.
std::string ZurNumberText(float value);

// The eleven built-in products, every one in use.
const ZurProduct& BuiltInZurProduct(int number);   // 1..11

// Products 1..11 from the built-in table, count 11, mask 3, version "1.1";
// the slots above 11 are emptied.
void FillBuiltInZurProducts(ZurTable& table);

// The path of "ZUR.LIB" in a folder (found without regard to case).
std::string ZurLibraryPath(std::string_view programFolder);

// Writes the library: the version line, the count with the table's usage
// mask, then products 1..count with their in-use bytes as held. The file is
// written beside the old one and renamed over it, so readers never see half
// a library and a failed write leaves the old file whole. A count outside
// 0..100 raises 9; a file that cannot be written raises the file error
// (75 or 76).
void WriteZurLibrary(const std::string& path, const ZurTable& table, std::int32_t count);

// Fills the table with the built-in products, then reads "ZUR.LIB" in the
// program folder, or writes it from the built-in products when it is missing
// or its version is below 1.1 (a first line that is no number counts as
// version 0). Products above a library's count keep the built-in values.
// A damaged library is mended and written back: one whose count line cannot
// be read or is negative is replaced by the built-in products; one with a
// count above 100, fewer products than its count or values that do not fit
// their fields keeps the products that could be read in front of the first
// faulty one (at most 100). When reading or writing fails the table still
// holds the library (the built-in products when nothing was read) and the
// file error is raised.
ZurLoadResult LoadZurLibrary(const std::string& programFolder, ZurTable& table);

}  // namespace zur
