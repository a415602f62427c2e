// The word finder's own copies of the lexicon store's characters.
#pragma once

#include "engine/Game.h"
#include "engine/GameScratch.h"

namespace vorpane {

// Derives Finder.Nodes, or Finder.Tree where the store allows it, again whenever the
// store's revision or size has changed since the last time.
void DeriveFinderTables(const LexiconStore &lex, WordFinderState &f);

}  // namespace vorpane
