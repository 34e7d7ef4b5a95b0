/*
 * Builds the report text for a structure system class: it fills a table of names and codes in the
 * report language, lets the behaviour factors and building height replace some entries, then picks
 * the row of the class. The overrides must run between filling and picking, because they rewrite
 * rows already set and one copies its code from another row. The table is local to the call, so
 * one building's overrides never reach the next. The codes are appended only afterwards, so the
 * name alone is a complete result.
 */
#include "engineering/seismic/structure_system_name.h"

#include <array>

#include "common/helpers/lang_text.h"

namespace engineering {

std::string StructureSystemName(const StructureSystemInputs& in) {
    struct Entry {
        std::string Code, Text;
    };
    // Row 0 and rows 15 to 19 stay empty, so those classes give only the four blanks. Row 20 never
    // gets a code, and gets its text only when Rx is above 1.
    std::array<Entry, 21> rows;
    // Takes the English text before the Turkish one, while LangText wants Turkish first; a swapped
    // pair would show the wrong language without any error.
    const auto set = [&](int k, const char* code, const char* english, const char* turkish) {
        rows[static_cast<std::size_t>(k)] = {code, common::LangText(turkish, english)};
    };
    set(1, "A11", "COMPLETE HD. FRAME STRUCTURE", "TÜMÜ YS. ÇERÇEVELİ YAPILAR");
    set(2, "A12", "COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE", "TÜMÜ YS. BOŞLUKLU PERDELİ YAPILAR");
    set(3, "A13", "COMPLETE HD. R.C. SOLID WALLS STRUCTURE", "TÜMÜ YS. BOŞLUKSUZ PERDELİ YAPILAR");
    set(4, "A14", "HD. FRAMED AND WALLED WITH HOLES STRUCTURE", "YS. ÇERÇEVELİ ve BOŞLUKLU PERDELİ YAPILAR");
    set(5, "A15", "HD. FRAMED AND SOLID WALLED STRUCTURE", "YS. ÇERÇEVELİ ve BOŞLUKSUZ PERDELİ YAPILAR");
    set(6, "A21", "LD. FRAMED AND WALLED WITH HOLES STRUCTURE", "SS. ÇERÇEVELİ ve YS. BOŞLUKLU PERDELİ YAPILAR");
    set(7, "A22", "LD. FRAMED AND SOLID WALLED STRUCTURE", "SS. ÇERÇEVELİ ve YS. BOŞLUKSUZ PERDELİ YAPILAR");
    set(8, "A23", "Filled or ribbed floor in LD. FRAMED AND WALLED WITH HOLES STRUCTURE",
        "Dolgulu veya dişli döşemeli SS. ÇERÇEVELİ ve YS. BOŞLUKLU PERDELİ YAPILAR");
    set(9, "A24", "Filled or ribbed floor in LD. FRAMED AND SOLID WALLED STRUCTURE",
        "Dolgulu veya dişli döşemeli SS. ÇERÇEVELİ ve YS. BOŞLUKSUZ PERDELİ YAPILAR");
    set(10, "A31", "DUCTILITY LIMITED LEVEL (LD) Framed structure", "SÜNEKLİLİK DÜZEYİ SINIRLI (SS) Çerçeveli yapılar");
    set(11, "A32", "DUCTILITY LIMITED LEVEL (LD) Framed and walled structure",
        "SÜNEKLİLİK DÜZEYİ SINIRLI (SS) Deprem Etkisi perdelerle taşınan yapılar");
    set(12, "A33", "DUCTILITY LIMITED LEVEL (LD) Framed and walled structure", "SÜNEKLİLİK DÜZEYİ SINIRLI (SS) Çerçeveli ve perdeli yapılar");
    // Row 13 is the one row whose code depends on the input; the override for Rx 3 and D 2 below
    // changes its text but leaves E21 or E22 as chosen here.
    if (in.ConfinedMasonry != 0) set(13, "E21", "MASONRY BUILDING WITH REBAR", "KUSATILMIS YIĞMA YAPI");
    else set(13, "E22", "MASONRY BUILDING WITHOUT REBAR", "DONATISIZ YIĞMA YAPI");
    set(14, "A16", "Upper hinged and column structures less than 12m in height", "Üstten mafsallı ve yüksekliği 12m den az kolonlu yapılar");
    const float r = in.Rx, ry = in.Ry, d = in.D;
    if (r == 3.0f && d == 2.0f) rows[13].Text = common::LangText("KUŞATILMIŞ YIĞMA YAPI", "MASONRY BUILDING WITH CONFINED TIE");
    if (r > 1.0f) rows[20].Text = common::LangText("YENI GUCLENDIRME ELEMANLARI ICIN", "FOR NEW RETROFIT MEMBERS");
    const int cls = in.SystemClass;
    // Needs row 14 to be set already, since class 1 borrows its code A16 here. The level limit of
    // 12 is inclusive, and at most two storeys qualify.
    if (r == 3.0f && cls == 1 && d == 2.0f && in.TopLevel <= 12 && in.StoreyCount < 3) {
        rows[1].Text += " Hn<12m";
        rows[1].Code = rows[14].Code;
    }
    // A class outside the table has no name.
    if (cls < 0 || cls > 20) return "    ";
    const Entry& e = rows[static_cast<std::size_t>(cls)];
    std::string name = "    " + e.Text;
    // Class 20 stops here even under seismic code 6, because its row has no code to append.
    if (in.SeismicCode != 6 || cls <= 0 || e.Code.empty()) return name;
    name += " - " + e.Code;
    if (r == ry) return name;
    int other = 0;
    // Exact float comparison works here because 7 and 8 are represented exactly; any other unequal
    // pair adds no second system.
    const bool eightSeven = r == 8.0f && ry == 7.0f, sevenEight = r == 7.0f && ry == 8.0f;
    // Class 1 with Rx 8 and Ry 7 ends in " - A11 / A15". Class 2 with Rx 7 and Ry 8 ends in " /
    // A13" when bit 1 is set, else in " / A11".
    if (cls == 1 && (eightSeven || sevenEight)) other = 5;
    else if (cls > 1 && sevenEight) other = (in.WallDirectionFlags & 2) != 0 ? 3 : 1;
    else if (cls > 1 && eightSeven) other = (in.WallDirectionFlags & 1) != 0 ? 3 : 1;
    if (other != 0) name += " / A1" + std::to_string(other);
    return name;
}

}  // namespace engineering
