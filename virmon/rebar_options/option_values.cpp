/*
 * Defines the single shared instance of the option dialogs' named values.
 */
#include "virmon/rebar_options/option_values.h"

namespace virmon {

RebarOptionValuesState RebarOptionValues;

}  // namespace virmon
