#pragma once
// Where the seismic report puts its lines: the main window's report list, or
// a plain list of lines for tests and golden files.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QImage;

namespace common {
class ZovList;
}

namespace virmon {

class ReportLines {
public:
    virtual ~ReportLines() = default;
    // One report line; colour 0 is none, 1 the title box, 12 a heading, 4 a warning.
    virtual void AddItem(std::string_view text, int colour = 0) = 0;
    virtual void Clear() = 0;
    // The number of lines; RemoveFrom drops the lines from zero-based
    // `first` to the end (nothing when `first` is past the end).
    virtual int Count() const = 0;
    virtual void RemoveFrom(int first) = 0;
    virtual void SetCaption(std::string_view) {}
    virtual void Finish() {}  // after the last line: one refresh
    // A picture line (text "", colour 0), the picture `left` pixels in; with
    // `ownRows` the lines it spans are kept free for it, else the lines that
    // follow stand beside it.
    virtual void AddPicture(const QImage& picture, int left = 10, bool ownRows = true) = 0;
    // A line of text (in colour code `colour`) with a picture beside it, as AddPicture places it.
    virtual void AddTitledPicture(std::string_view text, const QImage& picture, int left, bool ownRows, int colour = 0) = 0;
    // A picture line (text "", colour 0) given `rows` lines of height: the
    // list keeps that many lines free below it, whatever the picture's size.
    virtual void AddPictureRows(const QImage& picture, int left, int rows) = 0;
};

// Lines kept in memory.
class ReportLineList : public ReportLines {
public:
    void AddItem(std::string_view text, int colour = 0) override { lines.emplace_back(std::string(text), colour); }
    void Clear() override { lines.clear(); }
    int Count() const override { return static_cast<int>(lines.size()); }
    void RemoveFrom(int first) override {
        if (first >= 0 && first < Count()) lines.resize(static_cast<std::size_t>(first));
    }
    void SetCaption(std::string_view c) override { caption = c; }
    // A picture line is an empty line here; its size is kept in `pictures`.
    void AddPicture(const QImage& picture, int left = 10, bool ownRows = true) override;
    void AddTitledPicture(std::string_view text, const QImage& picture, int left, bool ownRows, int colour = 0) override;
    void AddPictureRows(const QImage& picture, int left, int rows) override;
    // The lines joined with CR LF, the colour as "[c] " before a coloured line.
    std::string Text() const;
    std::vector<std::pair<std::string, int>> lines;
    std::string caption;
    std::vector<std::pair<int, int>> pictures;  // width, height in pixels
};

// The main window's report list.
class ZovListLines : public ReportLines {
public:
    explicit ZovListLines(common::ZovList& list) : list_(list) {}
    void AddItem(std::string_view text, int colour = 0) override;
    void Clear() override;
    int Count() const override;
    void RemoveFrom(int first) override;
    void SetCaption(std::string_view caption) override;
    void Finish() override;
    void AddPicture(const QImage& picture, int left = 10, bool ownRows = true) override;
    void AddTitledPicture(std::string_view text, const QImage& picture, int left, bool ownRows, int colour = 0) override;
    void AddPictureRows(const QImage& picture, int left, int rows) override;

private:
    common::ZovList& list_;
};

}  // namespace virmon
