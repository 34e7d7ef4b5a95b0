/*
 * Turns a template and a set of slot texts into a finished form on disk. RtfValue prepares a text
 * for a slot; WriteFilledForm then reads the template, runs FillPlaceholders over it and swaps the
 * result in for the older file. Slots must already hold RTF text, since FillPlaceholders inserts
 * them as they are. Each exit of WriteFilledForm leaves its outcome in the shared LastFormWrite.
 */
#include "dralip/office_export/risk_form_document.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/project/working_folder.h"
#include "platform/office/open_document.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

namespace office_export {

FormWriteRecord LastFormWrite;

std::string RtfValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    static const char hex[] = "0123456789abcdef";
    for (char c : value) {
        // The unsigned cast keeps letters beyond 7 bits from comparing as negative where char is
        // signed; 0xFD then splits into 15 and 13, the digits f and d.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 128) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
            continue;
        }
        if (c == '\r') {
            out += "\\line ";  // a line break inside the cell
            continue;
        }
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

std::string FillPlaceholders(std::string text, const FormSlots& filled, int lastSlot) {
    for (int n = 1; n <= lastSlot && n <= FormSlots::Upper; ++n) {
        // The closing # keeps slot 1 from matching the start of $$12#.
        const std::string token = "$$" + std::to_string(n) + "#";
        const std::string& value = filled[n];
        // The search resumes behind the inserted value, so a value that contains its own token
        // cannot loop forever.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

std::string FormTemplatePath(int id) {
    return rt::JoinPath(model::Paths.ProgramFolder, "RBTF" + std::to_string(id) + ".RTF");
}

bool FormHasRtfRoute(int format) { return format == 0 || format == 1; }

namespace {

bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in) || in.eof();
}

bool WriteWhole(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing before the state is tested makes a failed final flush count as a failed write.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

FormOutcome WriteFilledForm(const FormRequest& request, const FormSlots& filled) {
    std::string text;
    if (!ReadWhole(FormTemplatePath(request.rtfTemplate), text) || text.empty())
        return LastFormWrite.outcome = FormOutcome::NoTemplate;
    const std::string target = request.outputBase + ".RTF";
    // The temporary file lies in the target's folder, so the swap is a rename and not a copy
    // across drives.
    const std::string fresh = target + ".new";
    if (!WriteWhole(fresh, FillPlaceholders(std::move(text), filled, request.lastSlot))) {
        std::remove(fresh.c_str());
        return LastFormWrite.outcome = FormOutcome::WriteFailed;
    }
    try {
        rt::RenameFile(fresh, target);
    } catch (const rt::VbError&) {
        std::remove(fresh.c_str());
        return LastFormWrite.outcome = FormOutcome::WriteFailed;
    }
    LastFormWrite = {FormOutcome::Written, target};
    if (!std::getenv("ZOV_TEST")) office::OpenDocument(target);
    return FormOutcome::Written;
}

}  // namespace office_export
