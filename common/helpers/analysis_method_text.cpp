/*
 * Chooses an analysis name by method number and nonlinear flag, handing LangText the Turkish
 * wording first and the English second.
 */
#include "common/helpers/analysis_method_text.h"

#include "common/helpers/lang_text.h"

namespace common {

std::string AnalysisMethodText(int method, int nonlinear) {
    switch (method) {
        case 0:
            return nonlinear != 0 ? LangText("TEK MODLU NONLINEER ANALİZ", "SINGLE MODE NONLINEER ANALYSIS")
                                  : LangText("TEK MODLU EŞDEĞER DEPREM ANALİZİ", "SINGLE MODE EQUIVALENT EARTHQUAKE ANALYSIS");
        case 1:
            return nonlinear != 0 ? LangText("ÇOK MODLU NONLINEER MODAL ANALİZ", "MULTIMOD NONLINEER MODAL ANALYSIS")
                                  : LangText("MOD SÜPERPOZİSYONU İLE MODAL ANALİZ", "MODAL ANALYSIS WITH MOD SUPERPOSITION");
        // The nonlinear flag has no effect on this method.
        case 2: return LangText("ZAMAN TANIM ALANINDA ANALİZ  (TIME HISTORY)", "TIME HISTORY ANAYSIS");
        // Negative numbers and those above 2 end here with an empty string.
        default: return {};
    }
}

}  // namespace common
