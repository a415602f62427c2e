// The program the long kill test kills: it starts as the game does (recovery, then the
// selected lexicon), says "ready" on its standard output, and then adds and deletes one
// word over and over until it is killed.
// Usage: lexicon_edit_child DATAFOLDER/ DICTIONARY WORD
#include <cstdio>
#include <cstdlib>

#include "EditSupport.h"

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lexicon_edit_child DATAFOLDER/ DICTIONARY WORD\n");
    return 2;
  }
  crash_test::EditingGame editing;
  if (!editing.Open(argv[1], std::atoi(argv[2]))) return 3;
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  for (;;)
    if (!crash_test::ToggleWord(*editing.game, argv[3])) return 4;
}
