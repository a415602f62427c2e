// The quick check a load runs accepts exactly what the full check accepts: a file the
// quick one let through wrongly would be written into the store unchecked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconCheck.h"

using namespace vorpane;
using namespace lexicon_test;

namespace {

// Sound files that reach every kind of entry: heads, extensions, entries that climb back
// several depths, ten-letter words, runs across the 64-byte blocks the quick check reads.
std::vector<std::string> SoundFiles() {
  return {
      LexiconBytes({}),
      LexiconBytes({"C", "CAT", "CATS", "COT"}),
      LexiconBytes({"A", "AB", "ABCDEFGHIJ", "ABCDEFGHIK", "AC", "B", "BA", "Z", "ZYZZYVA", "ZZZZZZZZZZ"}),
      LexiconBytes({"D", "DO", "DOG", "DOGS", "DOTE", "DOVETAILED", "E", "EGG", "EGGS", "F", "FA", "FAB",
                    "FABLE", "FABLED", "FABLES", "FABRIC", "FACE", "FACED", "FACET", "FACETED", "G", "GO"}),
  };
}

void ExpectSameVerdict(const std::string &bytes) {
  const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
  LexiconShape shape;
  int n = 0;
  const bool quick = AcceptLexicon(data, bytes.size(), shape);
  const std::string problem = DiagnoseLexicon(data, bytes.size(), n);
  ASSERT_EQ(quick, problem.empty()) << problem;
  if (quick) {
    ASSERT_EQ(shape.characters, n);
  }
}

}  // namespace

TEST(LexiconCheck, QuickAndFullAgreeOnEveryChangedByte) {
  // The quick check reads 64 bytes at a time: the last file spans two blocks.
  ASSERT_GT(SoundFiles().back().size(), 64u);
  for (const std::string &sound : SoundFiles()) {
    SCOPED_TRACE(sound.size());
    ExpectSameVerdict(sound);
    for (std::size_t at = 0; at < sound.size(); ++at) {
      for (int value = 0; value < 256; ++value) {
        std::string changed = sound;
        changed[at] = static_cast<char>(value);
        ExpectSameVerdict(changed);
        std::string inserted = sound;
        inserted.insert(at, 1, static_cast<char>(value));
        ExpectSameVerdict(inserted);
      }
      ExpectSameVerdict(sound.substr(0, at));
      ExpectSameVerdict(std::string(sound).erase(at, 1));
      ExpectSameVerdict(sound.substr(at));
    }
  }
}

// Files too big for the store are refused by both, and one that fills it accepted.
TEST(LexiconCheck, QuickAndFullAgreeAtTheStoreLimit) {
  for (const int characters : {LexiconCapacity - 1, LexiconCapacity, LexiconCapacity + 1})
    ExpectSameVerdict(FileOfCharacters(characters));
}
