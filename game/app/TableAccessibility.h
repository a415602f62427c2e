// The screen-reader side of the game table: the parts that show no words of their own
// (pictures, frames, empty panels, switches drawn as marks) are named by their purpose.
#pragma once

namespace vorpane {

class Game;
class GameTable;

void NameTableParts(GameTable &table, const Game &game);

}  // namespace vorpane
