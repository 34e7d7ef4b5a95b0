#pragma once
// Value input and output of the project text file, shared by its reader and
// writer (not for use elsewhere).

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt/textstream.h"
#include "model/project/project_text_fields.h"

namespace model::project_text {

// Thrown inside the reader to end the reading; `complete` tells whether the
// file had nothing more to read.
struct StopReading {
    bool complete;
};

// The sections of the file in their order: 1 the header, 2 "/Materials/" ...
// 30 "/Notes/". The reader notes where each one begins; the writer can stop
// before one and append the text that the reader did not take in.
inline constexpr int HeaderSection = 1;
inline constexpr int LastSection = 30;

// The input side: the text stream of the open project file and a copy of
// its bytes to look ahead in.
class TextIn {
public:
    TextIn(rt::TextReader& reader, int fileNumber, std::string bytes)
        : r_(reader), fileNumber_(fileNumber), bytes_(std::move(bytes)) {}

    int FileNumber() const { return fileNumber_; }
    bool AtEnd() const { return r_.AtEnd(); }

    // The end of the file where a batch is due ends the reading.
    void BeforeBatch() const {
        if (r_.AtEnd()) throw StopReading{false};
    }

    template <class T>
    void Get(T& v) { r_.Input(v); }
    void Skip() {
        double d;
        r_.Input(d);
    }

    // A whole line (the end of the file ends the reading).
    std::string Line() {
        BeforeBatch();
        return r_.LineInput();
    }

    // One value read as a text. A line holding nothing but blanks is an empty
    // value (and is consumed), as a blank line is for the classic reader.
    std::string ValueText();

    // ValueText padded with blanks or cut to `width` characters.
    std::string FixedText(std::size_t width);

    // Skips lines that hold nothing but blanks (where a marker is due).
    void SkipBlankLines();

    // True when the next value begins with a double quote.
    bool NextValueQuoted() const;

    // Byte offset of the next unread byte.
    std::size_t Position() const { return r_.Position(); }
    // The bytes from `offset` to the end of the file.
    std::string BytesFrom(std::size_t offset) const {
        return offset < bytes_.size() ? bytes_.substr(offset) : std::string();
    }

    // Opens section `number` (see HeaderSection): it begins at the next
    // unread byte.
    void BeginSection(int number, std::string_view name) {
        SectionNumber = number;
        SectionStart = r_.Position();
        Section = std::string(name);
        Entry = 0;
    }

    // Where the reading is, for the description of a read error.
    std::string Section;
    long Entry = 0;
    // The section in work and the offset of its first byte.
    int SectionNumber = HeaderSection;
    std::size_t SectionStart = 0;

private:
    rt::TextReader& r_;
    int fileNumber_;
    std::string bytes_;
};

// Hands an entry's values to TextIn, testing for the end of the file before
// each batch.
template <std::size_t N>
class BatchIn {
public:
    BatchIn(TextIn& in, const std::array<int, N>& batches) : in_(in), batches_(batches) {}
    template <class T>
    void operator()(T& v) {
        Step();
        in_.Get(v);
    }
    void Any() {
        Step();
        in_.Skip();
    }

private:
    void Step() {
        if (left_ == 0) {
            in_.BeforeBatch();
            left_ = next_ < N ? batches_[next_++] : 1 << 30;
        }
        --left_;
    }
    TextIn& in_;
    const std::array<int, N>& batches_;
    std::size_t next_ = 0;
    int left_ = 0;
};

// Reads every value of an entry in its batches.
template <class E, std::size_t N>
void ReadEntry(TextIn& in, E& e, const std::array<int, N>& batches) {
    BatchIn<N> f(in, batches);
    Fields(e, f);
}

// Text padded with blanks or cut to `width` characters.
std::string FixedWidth(std::string_view text, std::size_t width);

// ---- Output -----------------------------------------------------------------

// Builds the text of the file: each batch of values on one line, values
// separated by commas, texts in double quotes, numbers in plain decimal
// notation with a point (shortest form that reads back to the same value).
class TextOut {
public:
    std::string& Text() { return text_; }

    // Notes that section `n` (see HeaderSection) begins here.
    void BeginSection(int n) { starts_.at(static_cast<std::size_t>(n)) = text_.size(); }
    // Where section `n` begins in the text.
    std::size_t SectionStart(int n) const { return starts_.at(static_cast<std::size_t>(n)); }

    void Line(std::string_view s) {
        text_.append(s);
        text_.append("\r\n", 2);
    }
    void EndLine() {
        text_.append("\r\n", 2);
        first_ = true;
    }

    void Value(std::int64_t v) {
        Sep();
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        text_.append(buf, r.ptr);
    }
    void Value(std::int32_t v) { Value(static_cast<std::int64_t>(v)); }
    void Value(std::int16_t v) { Value(static_cast<std::int64_t>(v)); }
    void Value(std::uint8_t v) { Value(static_cast<std::int64_t>(v)); }
    void Value(float v) {
        Sep();
        PutReal(v);
    }
    void Value(double v) {
        Sep();
        PutReal(v);
    }
    void Value(std::string_view s) {
        Sep();
        text_.push_back('"');
        text_.append(s);
        text_.push_back('"');
    }
    void Value(const std::string& s) { Value(std::string_view(s)); }
    void Value(const char* s) { Value(std::string_view(s)); }

    // A whole batch on one line.
    template <class... T>
    void Batch(const T&... v) {
        (Value(v), ...);
        EndLine();
    }

private:
    void Sep() {
        if (!first_) text_.push_back(',');
        first_ = false;
    }
    template <class R>
    void PutReal(R v) {
        if (v == 0) {
            text_.push_back('0');
            return;
        }
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        for (char* p = buf; p != r.ptr; ++p)
            if (*p == 'e') *p = 'E';
        text_.append(buf, r.ptr);
    }

    std::string text_;
    bool first_ = true;
    std::array<std::size_t, LastSection + 1> starts_{};
};

// Hands an entry's values to TextOut, ending a line after each count of
// `lines`.
template <std::size_t N>
class LinesOut {
public:
    LinesOut(TextOut& out, const std::array<int, N>& lines) : out_(out), lines_(lines) {}
    ~LinesOut() {
        if (started_) out_.EndLine();
    }
    template <class T>
    void operator()(T& v) {
        Step();
        out_.Value(v);
    }
    void Any() {
        Step();
        out_.Value(std::int64_t{0});
    }

private:
    void Step() {
        if (left_ == 0) {
            if (started_) out_.EndLine();
            left_ = next_ < N ? lines_[next_++] : 1 << 30;
        }
        started_ = true;
        --left_;
    }
    TextOut& out_;
    const std::array<int, N>& lines_;
    std::size_t next_ = 0;
    int left_ = 0;
    bool started_ = false;
};

// Writes every value of an entry in lines of the given counts.
template <class E, std::size_t N>
void WriteEntry(TextOut& out, E& e, const std::array<int, N>& lines) {
    LinesOut<N> f(out, lines);
    Fields(e, f);
}

// Reading and writing of section 27 ("/Steel Construction/"), after its marker.
void ReadSteelConstruction(TextIn& in);
void WriteSteelConstruction(TextOut& out);

}  // namespace model::project_text
