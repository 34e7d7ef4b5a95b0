/*
 * Parses values out of a text held in memory and formats values into a byte buffer. Reading moves
 * one cursor, pos_, forward: a value read skips to the value's first byte, takes the field, then
 * consumes a single terminator, so repeated calls walk a list. Numeric targets share one path that
 * yields a double and narrow it last. Writing keeps column_ in step with the appended bytes,
 * because print zones are measured from it.
 */
#include "platform/rt/textstream.h"

#include <cstring>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"

namespace rt {

namespace {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// ---- Reading ----------------------------------------------------------------

void TextReader::SkipToValue() {
    const std::size_t n = text_.size();
    const char* p = text_.data();
    std::size_t i = pos_;
    while (i < n && (IsBlank(p[i]) || IsLineEnd(p[i]))) ++i;
    // Stored before the raise, so a failed read leaves the cursor at the end. After a normal
    // return text_[pos_] is a valid byte, which the callers index without a check.
    pos_ = i;
    if (i >= n) Raise(ErrInputPastEnd);
}

void TextReader::EndValue() {
    const std::size_t n = text_.size();
    const char* p = text_.data();
    std::size_t i = pos_;
    while (i < n && IsBlank(p[i])) ++i;
    // Takes at most one terminator: after the 5 in "5 ,,7" the blank and first comma go, and the
    // second comma makes the next field empty. Any other byte stays, so "12 34" reads as two
    // numbers.
    if (i < n) {
        if (p[i] == ',') {
            ++i;
        } else if (p[i] == '\r') {
            ++i;
            if (i < n && p[i] == '\n') ++i;
        } else if (p[i] == '\n') {
            ++i;
        }
    }
    pos_ = i;
}

// The view points into text_, so it survives EndValue, which moves only pos_, but not a change of
// the text.
std::string_view TextReader::NumberField() {
    const std::size_t n = text_.size();
    const char* p = text_.data();
    const std::size_t start = pos_;
    std::size_t i = start;
    while (i < n) {
        const char c = p[i];
        if (c == ',' || IsBlank(c) || IsLineEnd(c)) break;
        ++i;
    }
    pos_ = i;
    return std::string_view(p + start, i - start);
}

void TextReader::Input(std::string& value) {
    SkipToValue();
    const std::size_t n = text_.size();
    const char* p = text_.data();
    std::size_t i = pos_;
    if (p[i] == '"') {
        const std::size_t start = i + 1;
        const void* q = std::memchr(p + start, '"', n - start);
        // Without a closing quote the value runs to the end of the whole text, line ends included.
        const std::size_t close = q ? static_cast<std::size_t>(static_cast<const char*>(q) - p) : n;
        value.assign(p + start, close - start);
        i = close < n ? close + 1 : n;
        // Anything between the closing quote and the terminator is dropped.
        while (i < n && p[i] != ',' && !IsLineEnd(p[i])) ++i;
        pos_ = i;
        EndValue();
        return;
    }
    const std::size_t start = i;
    while (i < n && p[i] != ',' && !IsLineEnd(p[i])) ++i;
    std::size_t end = i;
    while (end > start && IsBlank(p[end - 1])) --end;
    value.assign(p + start, end - start);
    pos_ = i;
    EndValue();
}

double TextReader::ReadNumber() {
    SkipToValue();
    if (text_[pos_] == '"') {
        std::string quoted;
        // The text overload already consumes the terminator; a second EndValue here would swallow
        // the comma of an empty field that follows.
        Input(quoted);
        return Val(quoted);
    }
    const std::string_view field = NumberField();
    EndValue();
    double v = 0;
    if (field.empty()) return 0;
    if (ScanNumber(field, v) == field.size()) return v;
    return Val(field);
}

void TextReader::Input(double& value) { value = ReadNumber(); }
void TextReader::Input(float& value) { value = CSng(ReadNumber()); }
// Conversion comes after the read, so when it raises, the cursor is already past the value.
void TextReader::Input(std::int32_t& value) { value = CLng(ReadNumber()); }
void TextReader::Input(std::int16_t& value) { value = CInt(ReadNumber()); }
void TextReader::Input(std::uint8_t& value) { value = CByte(ReadNumber()); }

void TextReader::LineInput(std::string& line) {
    const std::size_t n = text_.size();
    if (pos_ >= n) Raise(ErrInputPastEnd);
    const char* p = text_.data();
    const std::size_t start = pos_;
    std::size_t i = start;
    while (i < n && !IsLineEnd(p[i])) ++i;
    line.assign(p + start, i - start);
    if (i < n) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
        ++i;
    }
    pos_ = i;
}

// ---- Writing ----------------------------------------------------------------

void TextWriter::Put(std::string_view text) {
    buf_.append(text);
    // For "ab\r\ncd" the last line end is at index 3 of 6 bytes, so the column becomes 2.
    const std::size_t lastEnd = text.find_last_of("\r\n");
    if (lastEnd == std::string_view::npos) {
        column_ += static_cast<int>(text.size());
    } else {
        column_ = static_cast<int>(text.size() - lastEnd - 1);
    }
}

void TextWriter::NewLine() {
    buf_.append("\r\n", 2);
    column_ = 0;
}

void TextWriter::PrintItem(PrintZone) {
    // Moves at least one column: 13 goes to 14, but 14 goes to 28.
    const int next = (column_ / PrintZoneWidth + 1) * PrintZoneWidth;
    buf_.append(static_cast<std::size_t>(next - column_), ' ');
    column_ = next;
}

void TextWriter::PrintItem(double v) { Put(Str(v)); Put(" "); }
void TextWriter::PrintItem(float v) { Put(Str(v)); Put(" "); }
void TextWriter::PrintItem(long long v) { Put(StrInteger(v)); Put(" "); }

namespace {

// The view borrows from s, so callers hand it to Put within the same expression, while a temporary
// string still lives.
std::string_view NoLeadingBlank(const std::string& s) {
    std::string_view v(s);
    if (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    return v;
}

}  // namespace

void TextWriter::WriteItem(std::string_view text) {
    Put("\"");
    Put(text);
    Put("\"");
}

void TextWriter::WriteItem(double v) { Put(NoLeadingBlank(Str(v))); }
void TextWriter::WriteItem(float v) { Put(NoLeadingBlank(Str(v))); }
void TextWriter::WriteItem(long long v) { Put(NoLeadingBlank(StrInteger(v))); }

}  // namespace rt
