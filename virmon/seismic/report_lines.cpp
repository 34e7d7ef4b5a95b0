/*
 * Implements the two targets for report lines: one keeps texts and picture sizes in memory, the
 * other hands the calls on to the list control. In both a picture is itself a line of the list, so
 * pictures and text keep one common order.
 */
#include "virmon/seismic/report_lines.h"

#include <QImage>

#include "common/controls/zov_list.h"

namespace virmon {

std::string ReportLineList::Text() const {
    std::string t;
    for (const auto& [text, colour] : lines) {
        if (colour != 0) t += "[" + std::to_string(colour) + "] ";
        // The last line is closed with CR LF too.
        t += text + "\r\n";
    }
    return t;
}

// Just the size is kept; the offset and the row flag have no effect here.
void ReportLineList::AddPicture(const QImage& picture, int, bool) {
    lines.emplace_back(std::string(), 0);
    pictures.emplace_back(picture.width(), picture.height());
}

void ReportLineList::AddTitledPicture(std::string_view text, const QImage& picture, int, bool, int colour) {
    lines.emplace_back(std::string(text), colour);
    pictures.emplace_back(picture.width(), picture.height());
}

void ZovListLines::AddTitledPicture(std::string_view text, const QImage& picture, int left, bool ownRows, int colour) {
    list_.AddItem(text, static_cast<std::uint8_t>(colour), picture, left, ownRows ? 1 : 0);
}

void ZovListLines::AddPicture(const QImage& picture, int left, bool ownRows) {
    list_.AddItem("", 0, picture, left, ownRows ? 1 : 0);
}

void ReportLineList::AddPictureRows(const QImage& picture, int left, int) { AddPicture(picture, left, false); }

// The free lines are real empty items, so this call raises the count by rows + 1, where the
// in-memory list grows by one.
void ZovListLines::AddPictureRows(const QImage& picture, int left, int rows) {
    list_.AddItem("", 0, picture, left, 0);
    for (int k = 0; k < rows; ++k) list_.AddItem("");
}

void ZovListLines::AddItem(std::string_view text, int colour) {
    list_.AddItem(text, static_cast<std::uint8_t>(colour));
}
void ZovListLines::Clear() { list_.Clear(); }
int ZovListLines::Count() const { return list_.ListCount(); }
void ZovListLines::RemoveFrom(int first) {
    // Runs from the end, so that the indexes still to be removed do not shift; a negative `first`
    // stops at 0.
    for (int k = list_.ListCount() - 1; k >= first && k >= 0; --k) list_.RemoveItem(k);
}
void ZovListLines::SetCaption(std::string_view caption) { list_.SetCaption(caption); }
void ZovListLines::Finish() { list_.Refresh(); }

}  // namespace virmon
