#pragma once
// Text streams with the classic BASIC rules of `Input #`, `Line Input`,
// `Print #` and `Write #`. The reader works on a whole text held in memory
// (the file table reads an input file whole when it opens it); the writer
// appends to a byte buffer that its owner flushes.
//
// Reading values (`Input #`):
//  - blanks, tabs and line ends before a value are skipped;
//  - a text in double quotes runs to the closing quote (quotes dropped);
//    anything up to the next comma or line end after it is dropped;
//  - an unquoted text runs to the next comma or line end, trailing blanks
//    dropped;
//  - a number runs to the next comma, blank or line end and is converted by
//    the Val rules; an empty field is 0 or an empty text;
//  - the terminator after a value (blanks, then one comma or one line end:
//    CR, LF or CR LF) is consumed;
//  - a read that finds nothing but blanks and line ends raises error 62.
// Integer targets are rounded half to even and range-checked (error 6).
//
// `Line Input` reads up to CR, LF or CR LF (consumed, not returned); at the
// end of the text it raises error 62.
//
// Writing (`Print #`): texts as they are; a number as its Str text (leading
// blank when not negative) followed by one blank. Items are joined directly
// (the `;` separator); `Zone` moves to the next 14-column print zone (the `,`
// separator). A statement ends with CR LF unless it ends with a separator.
// `Write #`: texts in double quotes, numbers without the leading blank,
// commas between the values, CR LF at the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class TextReader {
public:
    TextReader() = default;
    explicit TextReader(std::string text) : text_(std::move(text)) {}

    // Replaces the contents and goes back to the start.
    void Assign(std::string text) { text_ = std::move(text); pos_ = 0; }

    // True when no byte is left (the classic EOF).
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }   // bytes consumed so far
    std::size_t Length() const { return text_.size(); }

    // One value (`Input #`).
    void Input(std::string& value);
    void Input(double& value);
    void Input(float& value);
    void Input(std::int32_t& value);   // CLng rules
    void Input(std::int16_t& value);   // CInt rules
    void Input(std::uint8_t& value);   // CByte rules
    std::string InputText() { std::string s; Input(s); return s; }
    double InputNumber() { double d; Input(d); return d; }

    // One line (`Line Input`).
    void LineInput(std::string& line);
    std::string LineInput() { std::string s; LineInput(s); return s; }

private:
    // Skips blanks and line ends; raises 62 when the text ends first.
    void SkipToValue();
    // Consumes blanks and one comma or line end after a value.
    void EndValue();
    // The field of a number or of an unquoted text (no terminator consumed).
    std::string_view NumberField();
    double ReadNumber();

    std::string text_;
    std::size_t pos_ = 0;
};

// The `,` separator of `Print #`: move to the start of the next 14-column zone.
struct PrintZone {};
inline constexpr PrintZone Zone{};

// Width of a print zone.
inline constexpr int PrintZoneWidth = 14;

class TextWriter {
public:
    // Appended bytes not yet taken by the owner.
    std::string& Buffer() { return buf_; }
    const std::string& Buffer() const { return buf_; }
    // Column of the next byte on the current line, from 0.
    int Column() const { return column_; }
    void SetColumn(int column) { column_ = column; }

    // Raw text, keeping track of the column.
    void Put(std::string_view text);
    void NewLine();   // CR LF

    // `Print #` items.
    void PrintItem(std::string_view text) { Put(text); }
    void PrintItem(const std::string& text) { Put(text); }
    void PrintItem(const char* text) { Put(text); }
    void PrintItem(PrintZone);
    void PrintItem(double v);
    void PrintItem(float v);
    void PrintItem(long long v);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    void PrintItem(T v) { PrintItem(static_cast<long long>(v)); }

    // `Write #` values (the caller puts the commas with WriteSeparator).
    void WriteItem(std::string_view text);
    void WriteItem(const std::string& text) { WriteItem(std::string_view(text)); }
    void WriteItem(const char* text) { WriteItem(std::string_view(text)); }
    void WriteItem(double v);
    void WriteItem(float v);
    void WriteItem(long long v);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    void WriteItem(T v) { WriteItem(static_cast<long long>(v)); }
    void WriteSeparator() { Put(","); }

    // A whole `Print #` statement that ends the line: Print(a, b, Zone, c).
    template <typename... A>
    void PrintLine(const A&... items) { (PrintItem(items), ...); NewLine(); }
    // A `Print #` statement ending with `;` (the line stays open).
    template <typename... A>
    void PrintPart(const A&... items) { (PrintItem(items), ...); }
    // A whole `Write #` statement.
    template <typename... A>
    void WriteLine(const A&... values) {
        bool first = true;
        ((first ? void(first = false) : WriteSeparator(), WriteItem(values)), ...);
        NewLine();
    }

private:
    std::string buf_;
    int column_ = 0;
};

}  // namespace rt
