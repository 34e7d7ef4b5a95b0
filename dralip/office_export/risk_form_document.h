#pragma once
// The document mechanism of the risk forms: a template of the program folder
// ("RBTF<id>.RTF") filled by replacing its numbered placeholders "$$n#" and
// written beside the project, then opened with the desktop's default program.
//
// The forms exist as RTF documents only; a word-processor form (format 0,
// DOC) has no server to fill it here, so it falls back to the RTF form of the
// same rules, as a failed DOC form does.

#include <string>
#include <string_view>

#include "platform/rt/errors.h"
#include "platform/rt/table.h"

namespace office_export {

// Replacement texts by placeholder number (1..70); empty ones delete their
// placeholder.
using FormSlots = rt::Table<std::string, 0, 70>;

// A value as RTF text: "\", "{" and "}" escaped, so that no text can change
// the document's structure, and letters beyond 7 bits written as code-page
// 1254 escapes ("\'fd"), as the templates hold them; a carriage return
// becomes a line break of the cell.
std::string RtfValue(std::string_view value);

// Replaces "$$n#" for n = 1..lastSlot, in this order, by the slot n.
std::string FillPlaceholders(std::string text, const FormSlots& filled, int lastSlot);

// Where the outcome of a form writer is told (tests; the report has none).
enum class FormOutcome { Written, NoTemplate, WriteFailed, NotWritten };

struct FormRequest {
    int rtfTemplate = 0;        // 103, 104, 107, 108
    int lastSlot = 0;           // highest placeholder number of the template
    std::string outputBase;     // project base path and "_RBTF" or "_RBTF1"
    int format = 0;             // 1 RTF, 0 DOC falling back to RTF, other DOC only
};

// Writes the form: the template read from the program folder, the slots
// filled in, the result written under a temporary name and renamed over
// "<outputBase>.RTF" (a failure leaves an older form whole), then opened.
// `fill` computes the slots; an rt error it raises leaves the form unwritten.
template <class Fill>
FormOutcome WriteForm(const FormRequest& request, Fill fill);

// The template path of a form id in the program folder.
std::string FormTemplatePath(int id);

// The last outcome and the file written (for tests and the start-up log).
struct FormWriteRecord {
    FormOutcome outcome = FormOutcome::NotWritten;
    std::string path;
};
extern FormWriteRecord LastFormWrite;

// The steps of WriteForm without the template parameter.
FormOutcome WriteFilledForm(const FormRequest& request, const FormSlots& filled);
bool FormHasRtfRoute(int format);

template <class Fill>
FormOutcome WriteForm(const FormRequest& request, Fill fill) {
    LastFormWrite = {};
    if (!FormHasRtfRoute(request.format)) return LastFormWrite.outcome = FormOutcome::NotWritten;
    FormSlots filled;
    try {
        fill(filled);
    } catch (const rt::VbError&) {
        return LastFormWrite.outcome = FormOutcome::NotWritten;
    }
    return WriteFilledForm(request, filled);
}

}  // namespace office_export
