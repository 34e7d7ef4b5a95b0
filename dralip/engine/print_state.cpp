#include "dralip/engine/print_state.h"

namespace dralip {

PrintEngineState Engine;
ChapterChoices Choices;

}  // namespace dralip
