/*
 * Turns the text of a page file into pages and pictures in one forward pass. Each line at the top
 * level is a picture block's start, a blank line, or a page line whose second and third fields
 * tell how many line and text records follow. Numbers pass through the shared CsvFields, which
 * every SplitCsvLine overwrites, so a line's fields must be read before the next split.
 */
#include "dralip/chapters/custom/page_file_parse.h"

#include <cmath>

#include "common/helpers/csv_line.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

// A cursor over the text; Number() is the 1-based number of the line given last, used in the
// problem texts. Check AtEnd before Next: after a last line without a line feed the position lies
// one past the end.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::string Next() {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string line(text_.substr(pos_, end - pos_));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pos_ = end + 1;
        ++number_;
        return line;
    }
    long Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    long number_ = 0;
};

// Field k of the line split last, as a 16-bit value (error 6 when it does not fit).
std::int16_t Field(int k) {
    const double v = rt::Val(common::NumberText.CsvFields[k]);
    if (!std::isfinite(v)) throw rt::VbError{6, "Overflow"};
    return rt::CInt(v);
}

// Zero, negative and NaN counts become 0. Huge ones are capped before the cast, which could not
// hold them, and the cap still exceeds the page limits, so the reading stops there.
long Count(int k) {
    const double v = rt::Val(common::NumberText.CsvFields[k]);
    if (!(v > 0)) return 0;
    return v > 1e9 ? 1000000000L : static_cast<long>(v);
}

std::string Damaged(long line) {
    return common::LangText("SAYFA DOSYASI BOZUK, SATIR ", "THE PAGE FILE IS DAMAGED AT LINE ") + std::to_string(line);
}

}  // namespace

PageFileContent ParsePageFile(std::string_view file) {
    PageFileContent c;
    Lines in(file);
    try {
        while (!in.AtEnd()) {
            const std::string line = in.Next();
            if (rt::Left(line, 14) == "//GifPicture//") {
                PageFilePicture p;
                const long hash = rt::InStr(line, "#");
                // "//GifPicture//#12" gives label 12; without "#" the label stays 0.
                if (hash > 0) p.Label = rt::SaturatedLng(rt::Val(rt::Mid(line, hash + 1)));
                bool ended = false;
                while (!in.AtEnd()) {
                    const std::string inner = in.Next();
                    if (rt::Left(inner, 20) == "//EndOffGifPicture//") {
                        ended = true;
                        break;
                    }
                    p.Text += inner;
                }
                if (!ended) {
                    c.Problem = Damaged(in.Number());
                    return c;
                }
                c.Pictures.push_back(std::move(p));
                continue;
            }
            if (rt::Trim(line).empty()) continue;
            common::SplitCsvLine(line);
            const long lines = Count(2), texts = Count(3);
            // The job's closing line.
            if (lines == 0 && texts == 0 && rt::Val(common::NumberText.CsvFields[1]) == 0) continue;
            if (lines > PageFileMaxLines || texts > PageFileMaxTexts) {
                c.Problem = common::LangText("SAYFA DOSYASINDA BIR SAYFAYA SIGMAYAN KAYITLAR VAR, SATIR ",
                                             "A PAGE OF THE PAGE FILE HOLDS MORE RECORDS THAN A PAGE TAKES, LINE ") +
                            std::to_string(in.Number());
                return c;
            }
            // Added before its records are read, so a file that ends early or a bad number leaves
            // the part read so far in the result.
            PageFilePage& page = c.Pages.emplace_back();
            for (long k = 0; k < lines; ++k) {
                if (in.AtEnd()) return c;
                common::SplitCsvLine(in.Next());
                std::array<std::int16_t, 9> r{};
                for (int f = 0; f < 9; ++f) r[static_cast<std::size_t>(f)] = Field(f + 1);
                page.Lines.push_back(r);
            }
            for (long k = 0; k < texts; ++k) {
                if (in.AtEnd()) return c;
                common::SplitCsvLine(in.Next());
                PageFileText t;
                for (int f = 0; f < 6; ++f) t.Values[static_cast<std::size_t>(f)] = Field(f + 1);
                if (in.AtEnd()) return c;
                // The text is a line of its own, taken unsplit so that its commas survive. If the
                // file ends before it, the values just read are dropped.
                t.Text = in.Next();
                page.Texts.push_back(std::move(t));
            }
        }
    } catch (const rt::VbError&) {
        // Reached when Field meets a number too large for 16 bits; the last line read is the one
        // that held it.
        c.Problem = Damaged(in.Number());
    }
    return c;
}

}  // namespace dralip
