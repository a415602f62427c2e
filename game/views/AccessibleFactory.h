// Gives the game's owner-drawn controls and views their screen-reader side (names,
// roles and states through Qt's accessibility interfaces). Once per program, after the
// application object exists; later calls do nothing.
#pragma once

namespace vorpane {

void InstallAccessibility();

}  // namespace vorpane
