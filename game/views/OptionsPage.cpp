/*
 * Builds the Options page's controls hidden on the notebook background: a switch and a label for
 * each option, and a file button and a white label for each file action, all numbered from 1. A
 * switch's label is white while the switch is up (the option is on) and black while it is down.
 * Pressing a switch recolours its label and hands the switch's state to SwitchGameOption. A file
 * button only pops back up and emits fileButtonReleased with its number as a FileButton, leaving
 * the work to the notebook. ShowOptions shows or hides every control together.
 */
#include "views/OptionsPage.h"

#include "controls/Hint.h"
#include "engine/Game.h"
#include "engine/OptionSwitches.h"
#include "views/BagGeometry.h"

namespace vorpane {

namespace {

// Labels are 13 pixels tall and as wide as their text needs; they start hidden and show only with
// the page.
QLabel *MakeLabel(QWidget &parent, QPoint at, const QString &text) {
  auto *label = new QLabel(text, &parent);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(at);
  label->resize(label->sizeHint().width(), 13);
  label->hide();
  return label;
}

void SetLabelColour(QLabel &label, const QColor &colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

// Indexed by FileButton's value, which starts at 1, so entry 0 only keeps the numbers aligned.
const char *const FileCaptions[] = {"", "Load game", "Save game", "Save preferences", "Change background"};

}  // namespace

TOptionsPage::TOptionsPage(Game &game, const QImage &smallStrip, const bool &buttonsBusy, QWidget &background)
    : QObject(&background), game_(game) {
  optionsFrame_ = new TFrameBevel(notebook::OptionsFrame, &background);
  optionsFrame_->hide();
  for (int i = 1; i <= notebook::OptionCount; ++i) {
    auto *button = new TNbButton(smallStrip, buttonsBusy, &background);
    button->SetCaption(QStringLiteral("\\"));
    button->SetFramed(false);
    // A toggle keeps its up or down state between presses; that state is the option's value, read
    // back in OptionPressed.
    button->Toggle = true;
    button->Tag = i;
    button->move(notebook::OptionButton(i));
    SetHint(*button, QString::fromLatin1(OptionCaptions[static_cast<size_t>(i)]) + QStringLiteral(" on or off"));
    button->hide();
    // The lambda captures the index, so OptionPressed knows which option changed.
    connect(button, &TNbButton::mouseDown, this, [this, i] { OptionPressed(i); });
    options_[static_cast<size_t>(i)] = button;
    optionLabels_[static_cast<size_t>(i)] =
        MakeLabel(background, notebook::OptionLabel(i), QString::fromLatin1(OptionCaptions[static_cast<size_t>(i)]));
  }
  // Sets the switches from the game's current options before anything is shown.
  ShowOptionValues();

  fileFrame_ = new TFrameBevel(notebook::FileFrame, &background);
  fileFrame_->hide();
  for (int i = 1; i <= notebook::FileButtonCount; ++i) {
    auto *button = new TNbButton(smallStrip, buttonsBusy, &background);
    button->SetCaption(QStringLiteral("@"));
    button->SetFramed(false);
    button->Tag = i;
    button->move(notebook::FileButton(i));
    SetHint(*button, QString::fromLatin1(FileCaptions[i]));
    button->hide();
    // Only left-button releases count; the button is set up again before the signal, so a handler
    // that opens a dialog or starts a game finds it already released.
    connect(button, &TNbButton::mouseUp, this, [this, button, i](Qt::MouseButton pressed) {
      if (pressed != Qt::LeftButton) return;
      button->SetUp(true);
      emit fileButtonReleased(static_cast<FileButton>(i));
    });
    files_[static_cast<size_t>(i)] = button;
  }
  // Save game starts disabled until the notebook's EnableControl enables it.
  files_[static_cast<size_t>(FileButton::SaveGame)]->setEnabled(false);
  for (int i = 1; i <= notebook::FileButtonCount; ++i) {
    // File labels get a loop of their own after all buttons exist; unlike option labels, they are
    // always white.
    QLabel *label = MakeLabel(background, notebook::FileLabel(i), QString::fromLatin1(FileCaptions[i]));
    SetLabelColour(*label, Qt::white);
    fileLabels_[static_cast<size_t>(i)] = label;
  }
}

void TOptionsPage::ShowOptions(bool visible) {
  optionsFrame_->setVisible(visible);
  fileFrame_->setVisible(visible);
  for (int i = 1; i <= notebook::OptionCount; ++i) {
    options_[static_cast<size_t>(i)]->setVisible(visible);
    optionLabels_[static_cast<size_t>(i)]->setVisible(visible);
  }
  for (int i = 1; i <= notebook::FileButtonCount; ++i) {
    files_[static_cast<size_t>(i)]->setVisible(visible);
    fileLabels_[static_cast<size_t>(i)]->setVisible(visible);
  }
}

void TOptionsPage::ShowOptionValues() {
  for (int i = 1; i <= notebook::OptionCount; ++i) {
    // Up means on here: OptionIsOn's result goes straight to SetUp, and ColourLabel then paints
    // that label white.
    options_[static_cast<size_t>(i)]->SetUp(OptionIsOn(game_.State.GameOptions, i));
    ColourLabel(i);
  }
}

// The enum value indexes files_ directly, since FileButton starts at 1.
void TOptionsPage::EnableFileButton(FileButton button, bool enabled) {
  files_[static_cast<size_t>(button)]->setEnabled(enabled);
}

void TOptionsPage::ColourLabel(int option) {
  QLabel &label = *optionLabels_[static_cast<size_t>(option)];
  SetLabelColour(label, options_[static_cast<size_t>(option)]->Up() ? Qt::white : Qt::black);
  // repaint redraws the label at once rather than waiting for the event loop.
  label.repaint();
}

// The label is recoloured first, then the game option is switched to the button's current up
// state.
void TOptionsPage::OptionPressed(int option) {
  ColourLabel(option);
  SwitchGameOption(game_, option, options_[static_cast<size_t>(option)]->Up());
}

}  // namespace vorpane
