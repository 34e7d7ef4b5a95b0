// Saving a workbook as an ".xlsx" file with libxlsxwriter: the sheets' cells
// handed to the library row by row, each distinct text turned into Unicode
// once and one cell format for each face, weight and size in use.
//
// The library builds the package in the temporary folder (where it also keeps
// the package's parts while it writes them); the finished package is then
// written beside the target by the runtime's whole-file write and renamed over
// it. A save that fails anywhere leaves the earlier file whole and no part of
// the new one.

#include <xlsxwriter.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gui/fonts.h"
#include "platform/office/workbook.h"
#include "platform/rt/codepage.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace office {

namespace {

constexpr std::size_t kMaxCellBytes = 32767;   // longest text a cell holds (UTF-8 bytes)
// The creation time written into the document properties (1980-01-01 00:00
// UTC, the time the library gives the package's members): two saves of one
// workbook are the same bytes.
constexpr std::time_t kCreated = 315532800;
constexpr std::size_t kCopyChunk = std::size_t{1} << 20;

// UTF-8 text cut to at most `limit` bytes without splitting a character.
std::string CutUtf8(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// How a face is written into the file: the program's own faces are only
// present on this system through their stand-ins, so the stand-in is named
// and the report face's symbols are written as the Unicode symbols it shows.
struct FaceOut {
    std::string family;     // UTF-8
    gui::FaceKind kind = gui::FaceKind::Normal;
};

FaceOut FaceOf(const std::string& face) {
    if (face.empty()) return FaceOut{"Calibri", gui::FaceKind::Normal};
    FaceOut out;
    out.kind = gui::FaceKindOf(face);
    out.family = out.kind == gui::FaceKind::Normal ? rt::ToUnicode(face) : gui::StandInFamily(face).toStdString();
    return out;
}

// The face a cell is written in: its own, else the sheet's (empty: none).
const std::string& CellFace(const CellFont& font, const std::string& sheetFace) {
    return font.name ? *font.name : sheetFace;
}

// A cell with a format of its own: a face, weight or size.
bool HasFormat(const CellFont& font, const std::string& face) { return !face.empty() || font.bold || font.size; }

// The cells' texts as the file holds them, each distinct text converted once.
class CellTexts {
public:
    const std::string& Of(const std::string& bytes, gui::FaceKind kind) {
        auto& known = byBytes_[kind == gui::FaceKind::Report ? 1 : 0];
        auto it = known.find(bytes);
        if (it != known.end()) return it->second;
        std::string utf8 = kind == gui::FaceKind::Report ? gui::DisplayText(bytes, kind).toStdString()
                                                         : rt::ToUnicode(bytes);
        return known.emplace(bytes, CutUtf8(std::move(utf8), kMaxCellBytes)).first->second;
    }

private:
    std::array<std::unordered_map<std::string, std::string>, 2> byBytes_;   // by kind
};

// The library's workbook, closed (and freed) once whatever happens.
class LibraryBook {
public:
    LibraryBook(const std::string& file, const std::string& tempFolder) {
        lxw_workbook_options options{};
        options.tmpdir = const_cast<char*>(tempFolder.c_str());
        book_ = workbook_new_opt(file.c_str(), &options);
    }
    ~LibraryBook() {
        if (book_ != nullptr) workbook_close(book_);
    }
    LibraryBook(const LibraryBook&) = delete;
    LibraryBook& operator=(const LibraryBook&) = delete;

    lxw_workbook* get() const { return book_; }
    lxw_error Close() {
        lxw_workbook* book = book_;
        book_ = nullptr;
        return workbook_close(book);
    }

private:
    lxw_workbook* book_ = nullptr;
};

// A file of the temporary folder, removed when it goes.
class TempFile {
public:
    TempFile() {
        std::error_code ec;
        folder_ = std::filesystem::temp_directory_path(ec).string();
        if (ec) return;
        std::string name = folder_ + "/zov-xlsx-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return;
        ::close(fd);
        path_ = std::move(name);
    }
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Folder() const { return folder_; }
    const std::string& Path() const { return path_; }   // empty: none could be made

private:
    std::string folder_, path_;
};

}  // namespace

int Workbook::Fill(lxw_workbook* book) const {
    lxw_doc_properties properties{};
    properties.created = kCreated;
    lxw_error status = workbook_set_properties(book, &properties);
    auto note = [&status](lxw_error e) {
        if (e != LXW_NO_ERROR && status == LXW_NO_ERROR) status = e;
    };

    using FormatKey = std::tuple<std::string, bool, double>;   // family (UTF-8), bold, size
    std::map<FormatKey, lxw_format*> formats;
    auto formatFor = [&](const FormatKey& key) {
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* format = workbook_add_format(book);
        if (format == nullptr) {
            note(LXW_ERROR_MEMORY_MALLOC_FAILED);
            return format;
        }
        format_set_font_name(format, std::get<0>(key).c_str());
        if (std::get<1>(key)) format_set_bold(format);
        format_set_font_size(format, std::get<2>(key));
        formats.emplace(key, format);
        return format;
    };

    CellTexts texts;
    for (const Sheet& sheet : sheets_) {
        lxw_worksheet* ws = workbook_add_worksheet(book, rt::ToUnicode(sheet.name).c_str());
        if (ws == nullptr) {
            note(LXW_ERROR_SHEETNAME_ALREADY_USED);
            break;
        }
        for (const auto& [column, width] : sheet.widths) {
            note(worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1),
                                      width, nullptr));
        }
        // Neighbouring cells mostly share a face and format: each is worked
        // out again only when it changes from the cell before.
        const std::string sheetFace = sheet.font.value_or(std::string());
        std::optional<std::string> lastFace;
        FaceOut out;
        std::optional<FormatKey> lastKey;
        lxw_format* lastFormat = nullptr;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r);
            for (const auto& [column, cell] : sheet.rows[r]) {
                const CellFont& font = FontOf(cell);
                const std::string& face = CellFace(font, sheetFace);
                const bool formatted = HasFormat(font, face);
                if (!cell.isNumber && cell.text.empty() && !formatted) continue;   // nothing to write
                if (!lastFace || *lastFace != face) {
                    lastFace = face;
                    out = FaceOf(face);
                    lastKey.reset();
                }
                lxw_format* format = nullptr;
                if (formatted) {
                    FormatKey key{out.family, font.bold.value_or(false), font.size.value_or(DefaultFontSize)};
                    if (!lastKey || *lastKey != key) {
                        lastFormat = formatFor(key);
                        lastKey = std::move(key);
                    }
                    format = lastFormat;
                }
                const auto col = static_cast<lxw_col_t>(column - 1);
                if (cell.isNumber) {
                    note(worksheet_write_number(ws, row, col, cell.number, format));
                } else if (!cell.text.empty()) {
                    // Written as a text always: a text never becomes a formula.
                    note(worksheet_write_string(ws, row, col, texts.Of(cell.text, out.kind).c_str(), format));
                } else {
                    note(worksheet_write_blank(ws, row, col, format));
                }
            }
        }
    }
    return status;
}

bool Workbook::Save(const std::string& path, std::string* error) const {
    auto fail = [&](const char* what, const std::string& why) {
        if (error) *error = std::string(what) + rt::ToUnicode(path) + ": " + why;
        return false;
    };

    TempFile package;
    if (package.Path().empty()) return fail("cannot write ", "no temporary file could be made");
    {
        LibraryBook book(package.Path(), package.Folder());
        if (book.get() == nullptr) return fail("cannot write ", lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        const auto filled = static_cast<lxw_error>(Fill(book.get()));
        const lxw_error closed = book.Close();
        const lxw_error status = filled != LXW_NO_ERROR ? filled : closed;
        if (status != LXW_NO_ERROR) return fail("cannot write ", lxw_strerror(status));
    }

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(package.Path().c_str(), "rb"), &std::fclose);
    if (in == nullptr) return fail("cannot write ", "the written package cannot be read");
    bool created = false;
    try {
        const int number = rt::FreeFile();
        rt::ReplaceFileWith(path, number, [&](const std::string& fresh) {
            rt::Open(number, fresh, rt::OpenMode::Binary);
            created = true;
            std::vector<std::uint8_t> chunk(kCopyChunk);
            std::size_t n;
            while ((n = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0) {
                rt::Files.Put(number, std::span<const std::uint8_t>(chunk.data(), n));
            }
            if (std::ferror(in.get())) rt::Raise(rt::ErrDeviceIO);
        });
    } catch (const rt::VbError& e) {
        return fail(created ? "cannot write " : "cannot create ", e.description);
    }
    return true;
}

}  // namespace office
