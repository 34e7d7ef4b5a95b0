#pragma once
// Registers the combined panel and foundation chapters, the panel soil
// loads and the foundation punching chapter with the dispatchers, and hands
// the shell tables to the slab chapters.

namespace dralip::combined {

void RegisterPanelFoundationChapters();

}  // namespace dralip::combined
