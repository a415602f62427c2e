// The Options page: seven option switches with their labels, and four file buttons
// ("Load game", "Save game", "Save preferences", "Change background") with theirs.
// A switch changes its option at once (engine/OptionSwitches); a file button reports
// its release to the notebook, which does the work.
#pragma once

#include <QImage>
#include <QLabel>
#include <QObject>
#include <array>

#include "controls/NbButtons.h"
#include "views/FrameBevel.h"

namespace vorpane {

class Game;

enum class FileButton { LoadGame = 1, SaveGame, SavePreferences, ChangeBackground };

class TOptionsPage : public QObject {
  Q_OBJECT
 public:
  // Builds the controls hidden on background (their owner); smallStrip, buttonsBusy
  // and the game outlive them.
  TOptionsPage(Game &game, const QImage &smallStrip, const bool &buttonsBusy, QWidget &background);

  void ShowOptions(bool visible);
  // The switches and labels take the options' values (after loading a game or settings).
  void ShowOptionValues();
  void EnableFileButton(FileButton button, bool enabled);

  TNbButton &OptionButton(int option) { return *options_[static_cast<size_t>(option)]; }
  QLabel &OptionLabel(int option) { return *optionLabels_[static_cast<size_t>(option)]; }
  TNbButton &FileButtonAt(FileButton button) { return *files_[static_cast<size_t>(button)]; }

 signals:
  void fileButtonReleased(FileButton button);

 private:
  void OptionPressed(int option);
  void ColourLabel(int option);

  Game &game_;
  TFrameBevel *optionsFrame_;
  TFrameBevel *fileFrame_;
  std::array<TNbButton *, 8> options_{};
  std::array<QLabel *, 8> optionLabels_{};
  std::array<TNbButton *, 5> files_{};
  std::array<QLabel *, 5> fileLabels_{};
};

}  // namespace vorpane
