/*
 * Maps option numbers 1..7 to the switches of TGameOptions and sets them, refreshing the view at
 * once for the three switches that show during a game. One template serves both reading and
 * writing, and a number outside 1..7 gives no field, so OptionIsOn reports off and
 * SwitchGameOption does nothing.
 */
#include "engine/OptionSwitches.h"

#include "engine/Game.h"
#include "engine/Pacing.h"

namespace vorpane {

const std::array<const char *, OptionSwitchCount + 1> OptionCaptions = {
    "",
    "Sound effects",
    "Play fast",
    "See player tiles",
    "Blank tile exchange",
    "Auto tile select",
    "Player time limit",
    "Hints enabled",
};

namespace {

// One switch for the const and the changing use.
template <typename Options>
auto OptionField(Options &o, int option) -> decltype(&o.SoundEffects) {
  switch (option) {
    case 1: return &o.SoundEffects;
    case 2: return &o.PlayFast;
    case 3: return &o.SeeTiles;
    case 4: return &o.BlankExchange;
    case 5: return &o.AutoTile;
    case 6: return &o.TimeLimit;
    case 7: return &o.HintsOn;
    default: return nullptr;
  }
}

}  // namespace

bool OptionIsOn(const TGameOptions &options, int option) {
  const bool *field = OptionField(options, option);
  return field && *field;
}

void SwitchGameOption(Game &game, int option, bool on) {
  GameState &s = game.State;
  bool *field = OptionField(s.GameOptions, option);
  if (!field) return;
  *field = on;
  PlaySound(game, Sound::ButtonUp, false);
  // With no game in progress only the switch and the click change; the view is left as it is.
  if (!s.GameInProgress) return;
  Display &view = game.display();
  switch (option) {
    case 7:
      view.ShowControl(GameControl::Hint, on && s.HintsLeft > 0);
      break;
    case 3:
      view.PaintRack();
      break;
    case 6:
      s.TurnClockRunning = on;
      if (!on) view.ShowStatus(StatusField::StatusText, "");
      break;
    default:
      break;
  }
}

}  // namespace vorpane
