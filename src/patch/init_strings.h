// The language, and the few texts that are needed in it before any table is loaded. Both come with the application.
#pragma once

namespace kage {

// Stores the application's first language, unless one is stored.
void ChooseDefaultLanguage();

// Replaces GlobalData's start-up strings by those of the chosen language, or failing that by the English ones.
void LoadInitStrings();

}  // namespace kage
