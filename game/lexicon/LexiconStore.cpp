#include "lexicon/LexiconStore.h"

namespace vorpane {

const char *const TerminatorWord = "[KZQ07";

LexiconStore::LexiconStore()
    : LexiconChars(LexiconCapacity + 1),
      LexiconDepth(LexiconCapacity + 1),
      LexiconNext(LexiconCapacity + 1),
      LexiconWordEnd(LexiconCapacity + 1) {}

}  // namespace vorpane
