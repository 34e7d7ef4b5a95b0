/*
 * Keeps a product table in memory and its text file in step. Loading first fills the table with
 * the built-in products, then lays the file's mask and products over them, and rewrites the file
 * when it is absent, too old or damaged. Writing builds the whole text before a file is opened.
 * The reader and the writer must agree on field order, and names pass through FitZurName in both
 * directions.
 */
#include "zur/zur_library.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"

namespace zur {

namespace {

ZurProduct MakeProduct(std::string_view name, float tf, float ef, float efu, float fy) {
    ZurProduct p;
    p.Name = FitZurName(name);
    p.Tf = tf;
    p.Ef = ef;
    p.Efu = efu;
    p.Fy = fy;
    p.InUse = 1;
    return p;
}

// Built on the first call and shared by reference afterwards.
const rt::Table<ZurProduct, 1, BuiltInZurCount>& BuiltInTable() {
    static const rt::Table<ZurProduct, 1, BuiltInZurCount> table = [] {
        rt::Table<ZurProduct, 1, BuiltInZurCount> t;
        t[1] = MakeProduct("DowAksa CFU10T", 0.5334f, 250000.0f, 0.013f, 4900.0f);
        t[2] = MakeProduct("DowAksa CFU20T", 0.889f, 250000.0f, 0.013f, 4900.0f);
        t[3] = MakeProduct("DowAksa CFU40T", 1.854f, 250000.0f, 0.0093f, 4900.0f);
        t[4] = MakeProduct("DowAksa CFB10T", 0.6096f, 250000.0f, 0.011f, 4900.0f);
        t[5] = MakeProduct("DowAksa CFB20T", 0.8182f, 250000.0f, 0.016f, 4900.0f);
        t[6] = MakeProduct("TeknoWrap 300", 0.17f, 230000.0f, 0.021f, 4900.0f);
        t[7] = MakeProduct("TeknoWrap 600", 0.34f, 230000.0f, 0.021f, 4900.0f);
        t[8] = MakeProduct("MasterBrace-FIB 230", 0.111f, 230000.0f, 2.1f, 4900.0f);
        t[9] = MakeProduct("MasterBrace-FIB 300", 0.166f, 230000.0f, 2.1f, 4900.0f);
        t[10] = MakeProduct("MasterBrace-FIB 600", 0.337f, 230000.0f, 2.1f, 4900.0f);
        t[11] = MakeProduct("MasterBrace-FIB 300H", 0.167f, 340000.0f, 1.4f, 4600.0f);
        return t;
    }();
    return table;
}

// The built-in library with every product in use, written over the file.
void WriteBuiltInLibrary(const std::string& path, ZurTable& table) {
    // The fill must come first, because the writer takes the version, the mask and the products
    // from the table.
    FillBuiltInZurProducts(table);
    WriteZurLibrary(path, table, BuiltInZurCount);
}

// Reads products 1..wanted into the table; stops at the first product that
// cannot be read whole. Returns how many were read.
std::int32_t ReadProducts(rt::TextReader& reader, ZurTable& table, std::int32_t wanted) {
    for (std::int32_t i = 1; i <= wanted; ++i) {
        // A fresh product for each pass, stored only after its six fields were read, so a faulty
        // line leaves the slot's earlier value in place.
        ZurProduct p;
        try {
            std::string name;
            reader.Input(name);
            reader.Input(p.Tf);
            reader.Input(p.Ef);
            reader.Input(p.Efu);
            // The in-use value comes before Fy in the file, unlike the order of the struct's
            // fields.
            reader.Input(p.InUse);
            reader.Input(p.Fy);
            p.Name = FitZurName(name);
        } catch (const rt::VbError&) {
            // A failure at product 4 returns 3, the number of whole products before it.
            return i - 1;
        }
        table.Products[i] = p;
    }
    return wanted;
}

}  // namespace

std::string FitZurName(std::string_view name) {
    std::string s(name.substr(0, std::min<std::size_t>(name.size(), ZurNameLength)));
    for (char& c : s) {
        if (c == '"') {
            // WriteZurLibrary puts the name between double quotes, so one inside it would end the
            // field early.
            c = '\'';
        } else if (static_cast<unsigned char>(c) < 32) {
            // Without the unsigned cast, letters above 127 would be negative where char is signed
            // and would be blanked too.
            c = ' ';
        }
    }
    s.resize(ZurNameLength, ' ');
    return s;
}

std::string ZurNumberText(float value) {
    // Zero has no digits to place; negative zero, infinities and NaN are also written as "0".
    if (!std::isfinite(value) || value == 0.0f) return "0";
    // Shortest round-trip digits in scientific form: "d.dddde+XX".
    char buf[64];
    // The sign is left out here and put back below. For 0.5334 this gives "5.334e-01", so digits
    // becomes "5334" and exp10 becomes -1.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exp10 = std::atoi(sci.c_str() + e + 1);
    const int n = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : "";
    // Exponents -4 to 6 are written plainly. 0.00001 has exponent -5 and becomes "1E-05", the
    // exponent padded to two digits.
    if (exp10 < -4 || exp10 >= 7) {
        out += digits.substr(0, 1);
        if (n > 1) out += "." + digits.substr(1);
        const int a = std::abs(exp10);
        out += exp10 < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exp10 < 0) {
        // 0.013 has digits "13" and exponent -2, so one zero goes after the point: ".013".
        out += "." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    } else if (n <= exp10 + 1) {
        // 250000 has digits "25" and exponent 5, so four zeros are added to make six places.
        out += digits + std::string(static_cast<std::size_t>(exp10 + 1 - n), '0');
    } else {
        // 1.854 has exponent 0, so one digit stands before the point and "854" after it.
        out += digits.substr(0, static_cast<std::size_t>(exp10 + 1)) + "." +
               digits.substr(static_cast<std::size_t>(exp10 + 1));
    }
    return out;
}

const ZurProduct& BuiltInZurProduct(int number) { return BuiltInTable()[number]; }

void FillBuiltInZurProducts(ZurTable& table) {
    // Erasing first keeps products of an earlier, longer library from surviving above the built-in
    // ones.
    table.Products.Erase();
    for (int i = 1; i <= BuiltInZurCount; ++i) table.Products[i] = BuiltInZurProduct(i);
    table.Count = BuiltInZurCount;
    table.ZurUsageMask = BuiltInZurUsageMask;
    table.Version = std::string(ZurVersionText);
}

std::string ZurLibraryPath(std::string_view programFolder) {
    return rt::ResolvePath(rt::JoinPath(programFolder, ZurLibraryFileName));
}

void WriteZurLibrary(const std::string& path, const ZurTable& table, std::int32_t count) {
    // The count is the caller's and may differ from table.Count; it is checked before any file is
    // touched.
    if (count < 0 || count > MaxZurProducts) rt::Raise(rt::ErrSubscript);
    std::string text;
    text += table.Version + "\r\n";
    text += std::to_string(count) + "," + std::to_string(table.ZurUsageMask) + "\r\n";
    for (std::int32_t i = 1; i <= count; ++i) {
        const ZurProduct& p = table.Products[i];
        text += "\"" + FitZurName(p.Name) + "\",";
        text += ZurNumberText(p.Tf) + "," + ZurNumberText(p.Ef) + "," + ZurNumberText(p.Efu) + ",";
        text += std::to_string(static_cast<int>(p.InUse)) + ",";
        text += ZurNumberText(p.Fy) + "\r\n";
    }

    const int n = rt::FreeFile();
    rt::ReplaceFileWith(path, n, [&](const std::string& fresh) {
        rt::Open(n, fresh, rt::OpenMode::Output);
        rt::Files.Writer(n).Put(text);
    });
}

ZurLoadResult LoadZurLibrary(const std::string& programFolder, ZurTable& table) {
    // Done before any file access, so the table is usable even if a later step raises.
    FillBuiltInZurProducts(table);
    const std::string path = ZurLibraryPath(programFolder);
    if (!rt::FileExists(path)) {
        WriteBuiltInLibrary(path, table);
        return ZurLoadResult::Created;
    }

    const int n = rt::FreeFile();
    rt::Open(n, path, rt::OpenMode::Input);
    rt::TextReader& reader = rt::Files.Reader(n);
    std::string versionLine;
    if (!reader.AtEnd()) reader.LineInput(versionLine);
    if (rt::Val(versionLine) < 1.1) {
        // The file is closed before it is rewritten under the same path.
        rt::Close(n);
        WriteBuiltInLibrary(path, table);
        return ZurLoadResult::Replaced;
    }

    std::int32_t count = 0;
    std::int32_t mask = 0;
    try {
        reader.Input(count);
        reader.Input(mask);
    } catch (const rt::VbError&) {
        // An unreadable count or mask is treated like a negative count, so one branch below
        // handles both.
        count = -1;
    }
    if (count < 0) {
        // Nothing of the library can be used: start again from the built-in products.
        rt::Close(n);
        WriteBuiltInLibrary(path, table);
        return ZurLoadResult::Replaced;
    }
    table.ZurUsageMask = mask;
    const std::int32_t wanted = std::min<std::int32_t>(count, MaxZurProducts);
    const std::int32_t read = ReadProducts(reader, table, wanted);
    rt::Close(n);
    table.Count = read;
    // Compared with the file's own count, not with wanted: a count of 120 with 100 good products
    // still leads to a rewrite with 100. With a count of 12 and a fault in product 5, four are
    // kept and written.
    if (read != count) {
        WriteZurLibrary(path, table, read);
        return ZurLoadResult::Repaired;
    }
    return ZurLoadResult::Read;
}

}  // namespace zur
