// Where the program's big buffers come from.
#pragma once

namespace vorpane::cli {

// Serves big buffers (a lexicon store is about 3.5 MB in four arrays and an index) from
// one region of the heap backed by 2 MB pages where the system offers them. Every page a
// process touches first costs a fault, and on the virtual machines the game is measured
// on a fault costs about 6 to 12 microseconds: the 4 KB pages of a store cost more than
// loading it. Call first thing in main; does nothing where the system cannot.
void BackBigBuffersWithHugePages();

}  // namespace vorpane::cli
