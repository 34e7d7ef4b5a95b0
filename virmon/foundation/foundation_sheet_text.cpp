/*
 * Sets a colour code on the current result picture and then draws a text or number on the sheet
 * grid, formats values for the sheets, and picks the load slot that governs a member's end loads.
 * The colour goes first because the drawing calls carry none of their own.
 */
#include "virmon/foundation/foundation_sheet_text.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "platform/rt/numtext.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon::foundation_sheet {

namespace {

void Colour(std::int32_t code) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(common::ColorCode(code));
}

}  // namespace

void Text(std::int32_t colour, std::string_view text, double column, double row, std::int32_t style) {
    Colour(colour);
    TextOutFont(text, column, row, style);
}

void Number(std::int32_t colour, double value, double column, double row, std::int32_t width, std::int32_t decimals) {
    Colour(colour);
    DrawNumberText(value, column, row, width, decimals);
}

std::string BlankLed(double v) { return rt::Str(static_cast<float>(v)); }

std::string Whole(double v) { return common::StrDot(v); }

int GoverningLoadSlot(const model::FoundationRecord& r, int from) {
    using FR = model::FoundationRecord;
    int choice = from;
    float best = 0;
    for (int k = from; k <= from + 3; ++k) {
        // Narrowed to float before comparing, so sums that differ only below single precision tie.
        // Sums 4, 9, 9, 2 from slot 1 give slot 2.
        const float sum =
            static_cast<float>(std::fabs(r.Get(FR::FoundationValue3, k)) + std::fabs(r.Get(FR::FoundationValue4, k)));
        if (sum > best) best = sum, choice = k;
    }
    return choice;
}

}  // namespace virmon::foundation_sheet
