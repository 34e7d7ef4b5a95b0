/*
 * Defines the one shared copy of the form data.
 */
#include "dralip/office_export/risk_form_state.h"

namespace office_export {

rt::Table<std::string, 0, 100> RiskFormFields;
rt::Table<float, 0, 300> RiskFormNumbers;
RiskFormInputs FormInputs;

}  // namespace office_export
