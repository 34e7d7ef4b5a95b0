#include "dralip/office_export/risk_form_state.h"

namespace office_export {

rt::Table<std::string, 0, 100> RiskFormFields;
RiskFormInputs FormInputs;

}  // namespace office_export
