// Saving a workbook as an ".xlsx" package: the sheets' XML written straight
// into the zip writer's compressor, a buffer at a time (compressed on its
// thread while the next buffer is filled), with the texts in
// one shared table (each text converted once) and one cell format for each
// face, weight and size in use.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/gui/fonts.h"
#include "platform/office/workbook.h"
#include "platform/office/zip_writer.h"
#include "platform/rt/codepage.h"
#include "platform/rt/paths.h"

namespace office {

namespace {

constexpr std::size_t kMaxCellBytes = 32767;        // longest text a cell holds (UTF-8 bytes)
constexpr std::size_t kChunk = std::size_t{1} << 20;  // sheet text handed to the compressor at a time
constexpr double kDefaultColumnWidth = 8.43;         // characters, the sheet's own column width
// Pixels of a digit of the default font and of a column's margins: a width
// in characters is stored as the whole pixels the spreadsheet shows.
constexpr double kDigitPixels = 7, kColumnPadding = 5;

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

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

std::string CellTextUtf8(const std::string& bytes, gui::FaceKind kind) {
    if (kind == gui::FaceKind::Report) return gui::DisplayText(bytes, kind).toStdString();
    return rt::ToUnicode(bytes);
}

// UTF-8 text as XML: the markup characters as entities, and the control
// characters XML has no place for as the spreadsheet's "_xHHHH_".
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"' && attribute) {
            out += "&quot;";
        } else if (u < 0x20 && c != '\t' && c != '\n') {
            char code[8];
            std::snprintf(code, sizeof code, "_x%04X_", u);
            out += code;
        } else {
            out += c;
        }
    }
}

void AppendInt(std::string& out, std::int64_t v) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

// A number as the spreadsheet stores it: 16 significant digits, the
// shortest form ("%.16G").
void AppendNumber(std::string& out, double v) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 16);
    for (char* p = buffer; p != end; ++p) {
        if (*p == 'e') *p = 'E';
    }
    out.append(buffer, end);
}

// "A1" style reference.
void AppendCellRef(std::string& out, int row, int column) {
    char letters[4];
    int n = 0;
    for (int c = column; c > 0; c = (c - 1) / 26) letters[n++] = static_cast<char>('A' + (c - 1) % 26);
    while (n > 0) out += letters[--n];
    AppendInt(out, row);
}

std::string CellRef(int row, int column) {
    std::string s;
    AppendCellRef(s, row, column);
    return s;
}

// The face a cell is written in: its own, else the sheet's (empty: none).
const std::string& CellFace(const CellFont& font, const std::string& sheetFace) {
    return font.name ? *font.name : sheetFace;
}

// A cell with a format of its own: a face, weight or size.
bool HasFormat(const CellFont& font, const std::string& face) { return !face.empty() || font.bold || font.size; }

// A cell that appears in the file: a value, or an empty cell with a format.
bool Written(const Cell& cell, const CellFont& font, const std::string& sheetFace) {
    return cell.isNumber || !cell.text.empty() || HasFormat(font, CellFace(font, sheetFace));
}

// The package's texts: every distinct text once, numbered in first use.
class SharedStrings {
public:
    std::uint32_t Index(const std::string& bytes, gui::FaceKind kind) {
        ++uses_;
        auto& known = byBytes_[kind == gui::FaceKind::Report ? 1 : 0];
        auto it = known.find(bytes);
        if (it != known.end()) return it->second;
        std::string utf8 = CutUtf8(CellTextUtf8(bytes, kind), kMaxCellBytes);
        auto [at, added] = byText_.emplace(std::move(utf8), static_cast<std::uint32_t>(texts_.size()));
        if (added) texts_.push_back(&at->first);
        known.emplace(bytes, at->second);
        return at->second;
    }

    void Write(ZipWriter& zip) const {
        std::string xml = kXmlHead;
        xml += "<sst xmlns=\"";
        xml += kMainNs;
        xml += "\" count=\"";
        AppendInt(xml, uses_);
        xml += "\" uniqueCount=\"";
        AppendInt(xml, static_cast<std::int64_t>(texts_.size()));
        xml += "\">";
        for (const std::string* text : texts_) {
            const bool keepBlanks = !text->empty() && (std::isspace(static_cast<unsigned char>(text->front())) ||
                                                       std::isspace(static_cast<unsigned char>(text->back())));
            xml += keepBlanks ? "<si><t xml:space=\"preserve\">" : "<si><t>";
            AppendEscaped(xml, *text, false);
            xml += "</t></si>";
            if (xml.size() >= kChunk) zip.Hand(xml);
        }
        xml += "</sst>";
        zip.Write(xml);
    }

private:
    std::unordered_map<std::string, std::uint32_t> byBytes_[2];   // code-page text -> index, by kind
    std::unordered_map<std::string, std::uint32_t> byText_;       // UTF-8 -> index
    std::vector<const std::string*> texts_;                       // by index (keys of byText_)
    std::int64_t uses_ = 0;
};

// The cell formats: number 0 is the sheet's default (Calibri 11), the rest
// one for each face, weight and size, numbered in first use.
class CellFormats {
public:
    using Key = std::tuple<std::string, bool, double>;   // family (UTF-8), bold, size

    int Index(const Key& key) {
        auto [it, added] = index_.emplace(key, static_cast<int>(keys_.size()) + 1);
        if (added) keys_.push_back(key);
        return it->second;
    }

    void Write(ZipWriter& zip) const {
        std::string xml = kXmlHead;
        xml += "<styleSheet xmlns=\"";
        xml += kMainNs;
        xml += "\"><fonts count=\"";
        AppendInt(xml, static_cast<std::int64_t>(keys_.size()) + 1);
        xml += "\">";
        Font(xml, Key{"Calibri", false, DefaultFontSize});
        for (const Key& key : keys_) Font(xml, key);
        xml += "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
               "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
               "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
               "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
               "<cellXfs count=\"";
        AppendInt(xml, static_cast<std::int64_t>(keys_.size()) + 1);
        xml += "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
        for (std::size_t i = 1; i <= keys_.size(); ++i) {
            xml += "<xf numFmtId=\"0\" fontId=\"";
            AppendInt(xml, static_cast<std::int64_t>(i));
            xml += "\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>";
        }
        xml += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
               "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" "
               "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>";
        zip.Write(xml);
    }

private:
    static void Font(std::string& xml, const Key& key) {
        xml += "<font>";
        if (std::get<1>(key)) xml += "<b/>";
        xml += "<sz val=\"";
        AppendNumber(xml, std::get<2>(key));
        xml += "\"/><name val=\"";
        AppendEscaped(xml, std::get<0>(key), true);
        xml += "\"/><family val=\"2\"/></font>";
    }

    std::map<Key, int> index_;
    std::vector<Key> keys_;
};

// A column width in characters as the file holds it.
double StoredWidth(double width) {
    if (width <= 0) return width;
    if (width < 1) {
        return static_cast<std::uint16_t>(static_cast<std::uint16_t>(width * (kDigitPixels + kColumnPadding) + 0.5) /
                                          kDigitPixels * 256.0) /
               256.0;
    }
    return static_cast<std::uint16_t>(
               (static_cast<std::uint16_t>(width * kDigitPixels + 0.5) + kColumnPadding) / kDigitPixels * 256.0) /
           256.0;
}

std::string Utc(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, format, &t);
    return buffer;
}

void WritePart(ZipWriter& zip, const char* name, const std::string& xml) {
    zip.Begin(name);
    zip.Write(xml);
}

}  // namespace

bool Workbook::Save(const std::string& path, std::string* error) const {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    const std::string osPath = rt::ToOsPath(path);
    const std::string partPath = osPath + ".part";

    ZipWriter zip;
    if (!zip.Open(partPath)) return fail("cannot create " + rt::ToUnicode(path) + ": " + zip.Error());

    bool anyText = false;
    for (const Sheet& sheet : sheets_) {
        for (const Row& row : sheet.rows) {
            for (const auto& [column, cell] : row) anyText = anyText || (!cell.isNumber && !cell.text.empty());
            if (anyText) break;
        }
        if (anyText) break;
    }
    const int count = SheetCount();

    std::string types = kXmlHead;
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/docProps/core.xml\" "
             "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (int i = 1; i <= count; ++i) {
        types += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    }
    if (anyText) {
        types += "<Override PartName=\"/xl/sharedStrings.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    }
    types += "</Types>";
    WritePart(zip, "[Content_Types].xml", types);

    WritePart(zip, "_rels/.rels",
              std::string(kXmlHead) + "<Relationships xmlns=\"" + kPackageRelNs +
                  "\"><Relationship Id=\"rId1\" Type=\"" + kRelNs +
                  "/officeDocument\" Target=\"xl/workbook.xml\"/><Relationship Id=\"rId2\" "
                  "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
                  "Target=\"docProps/core.xml\"/></Relationships>");

    const std::string now = Utc("%Y-%m-%dT%H:%M:%SZ");
    WritePart(zip, "docProps/core.xml",
              std::string(kXmlHead) +
                  "<cp:coreProperties "
                  "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                  "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                  "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator></dc:creator>"
                  "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" +
                  now + "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + now +
                  "</dcterms:modified></cp:coreProperties>");

    std::string book = kXmlHead;
    book += "<workbook xmlns=\"";
    book += kMainNs;
    book += "\" xmlns:r=\"";
    book += kRelNs;
    book += "\"><workbookPr/><bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" "
            "windowHeight=\"9660\"/></bookViews><sheets>";
    std::string rels = std::string(kXmlHead) + "<Relationships xmlns=\"" + kPackageRelNs + "\">";
    for (int i = 1; i <= count; ++i) {
        const std::string id = std::to_string(i);
        book += "<sheet name=\"";
        AppendEscaped(book, rt::ToUnicode(sheets_[i - 1].name), true);
        book += "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
        rels += "<Relationship Id=\"rId" + id + "\" Type=\"" + kRelNs + "/worksheet\" Target=\"worksheets/sheet" +
                id + ".xml\"/>";
    }
    book += "</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
    rels += "<Relationship Id=\"rId" + std::to_string(count + 1) + "\" Type=\"" + kRelNs +
            "/styles\" Target=\"styles.xml\"/>";
    if (anyText) {
        rels += "<Relationship Id=\"rId" + std::to_string(count + 2) + "\" Type=\"" + kRelNs +
                "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    }
    rels += "</Relationships>";
    WritePart(zip, "xl/workbook.xml", book);
    WritePart(zip, "xl/_rels/workbook.xml.rels", rels);

    SharedStrings strings;
    CellFormats formats;
    std::string xml;
    xml.reserve(kChunk + 4096);
    for (int i = 1; i <= count; ++i) {
        const Sheet& sheet = sheets_[i - 1];
        const std::string sheetFace = sheet.font.value_or(std::string());

        // The used range, from the cells that are written.
        int firstRow = 0, lastRow = 0, firstColumn = MaxColumns + 1, lastColumn = 0;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const Row& row = sheet.rows[r];
            auto written = [&](const auto& c) { return Written(c.second, FontOf(c.second), sheetFace); };
            auto first = std::find_if(row.begin(), row.end(), written);
            if (first == row.end()) continue;
            auto last = std::find_if(row.rbegin(), row.rend(), written);
            if (firstRow == 0) firstRow = static_cast<int>(r) + 1;
            lastRow = static_cast<int>(r) + 1;
            firstColumn = std::min(firstColumn, first->first);
            lastColumn = std::max(lastColumn, last->first);
        }

        zip.Begin("xl/worksheets/sheet" + std::to_string(i) + ".xml");
        xml = kXmlHead;
        xml += "<worksheet xmlns=\"";
        xml += kMainNs;
        xml += "\" xmlns:r=\"";
        xml += kRelNs;
        xml += "\"><dimension ref=\"";
        if (firstRow == 0) {
            xml += "A1";
        } else {
            xml += CellRef(firstRow, firstColumn);
            if (firstRow != lastRow || firstColumn != lastColumn) xml += ":" + CellRef(lastRow, lastColumn);
        }
        xml += "\"/><sheetViews><sheetView ";
        if (i == 1) xml += "tabSelected=\"1\" ";
        xml += "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
        if (!sheet.widths.empty()) {
            xml += "<cols>";
            for (const auto& [column, width] : sheet.widths) {
                xml += "<col min=\"";
                AppendInt(xml, column);
                xml += "\" max=\"";
                AppendInt(xml, column);
                xml += "\" width=\"";
                AppendNumber(xml, StoredWidth(width));
                xml += width != kDefaultColumnWidth ? "\" customWidth=\"1\"/>" : "\"/>";
            }
            xml += "</cols>";
        }
        xml += "<sheetData>";

        // Neighbouring cells mostly share a face and format: each is worked
        // out again only when it changes from the cell before.
        std::optional<std::string> lastFace;
        FaceOut out;
        std::optional<CellFormats::Key> lastKey;
        int lastFormat = 0;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const int rowNumber = static_cast<int>(r) + 1;
            bool open = false;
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
                int format = 0;
                if (formatted) {
                    CellFormats::Key key{out.family, font.bold.value_or(false), font.size.value_or(DefaultFontSize)};
                    if (!lastKey || *lastKey != key) {
                        lastFormat = formats.Index(key);
                        lastKey = std::move(key);
                    }
                    format = lastFormat;
                }
                if (!open) {
                    xml += "<row r=\"";
                    AppendInt(xml, rowNumber);
                    xml += "\">";
                    open = true;
                }
                xml += "<c r=\"";
                AppendCellRef(xml, rowNumber, column);
                xml += '"';
                if (format != 0) {
                    xml += " s=\"";
                    AppendInt(xml, format);
                    xml += '"';
                }
                if (cell.isNumber) {
                    xml += "><v>";
                    AppendNumber(xml, cell.number);
                    xml += "</v></c>";
                } else if (!cell.text.empty()) {
                    // Written as a text always: a text never becomes a formula.
                    xml += " t=\"s\"><v>";
                    AppendInt(xml, strings.Index(cell.text, out.kind));
                    xml += "</v></c>";
                } else {
                    xml += "/>";
                }
            }
            if (open) xml += "</row>";
            if (xml.size() >= kChunk) zip.Hand(xml);
        }
        xml += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
               "footer=\"0.3\"/></worksheet>";
        zip.Write(xml);
    }

    if (anyText) {
        zip.Begin("xl/sharedStrings.xml");
        strings.Write(zip);
    }
    zip.Begin("xl/styles.xml");
    formats.Write(zip);

    std::error_code ec;
    if (!zip.Close()) {
        std::filesystem::remove(partPath, ec);
        return fail("cannot write " + rt::ToUnicode(path) + ": " + zip.Error());
    }
    std::filesystem::rename(partPath, osPath, ec);
    if (ec) {
        std::filesystem::remove(partPath, ec);
        return fail("cannot write " + rt::ToUnicode(path));
    }
    return true;
}

}  // namespace office
