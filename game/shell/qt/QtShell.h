// The shell of the game's window: real time, sounds through Qt Multimedia, Qt message
// boxes and file dialogs, and waits that keep the window alive.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QElapsedTimer>
#include <memory>
#include <random>

#include "shell/Shell.h"
#include "shell/qt/WavePlayer.h"

namespace vorpane {

// "Saved game (*.vr2)|*.vr2|All files|*.*" to Qt's "Saved game (*.vr2);;All files (*.*)".
QString DialogFilterToQt(const QString &filter);
// The Qt filter of an open dialog: for pictures (default extension "bmp") the given
// filter stays first and the picture formats Qt reads follow it.
QString OpenDialogFilter(const QString &filter, const QString &defaultExt);
// What a picture dialog's choice stands for: "Default" (the built-in picture) for a name
// "Default" or "Default.bmp" that no file carries, else the path itself.
QString PictureChoice(const QString &path);

class QtShell : public Shell {
 public:
  // deviceAvailable as for WavePlayer: -1 asks Qt Multimedia.
  explicit QtShell(int deviceAvailable = -1);
  ~QtShell() override;

  // The window that owns message boxes and dialogs, and their caption.
  void SetWindow(QWidget *window) { window_ = window; }
  void SetTitle(const QString &title) { title_ = title; }
  // The style sheet of the standard windows the shell opens (message boxes, file
  // dialogs); empty for the platform's look. The game's own views never take it.
  void SetSkin(const QString &styleSheet) { skin_ = styleSheet; }
  const QString &Skin() const { return skin_; }

  std::int64_t TickCount() override;
  // Local time as days since 30 December 1899, the game clock's unit.
  double Now() override;
  // Sleeps inside the event dispatcher: events are handled as they come until ms have
  // passed, so the window never freezes for the length of a pause.
  void Sleep(int ms) override;
  void ProcessMessages() override;
  void PlayWave(const std::string &name, bool asynchronous) override;
  void QueueWave(const std::string &name) override;
  void Beep() override;
  // True while the window set by SetWindow is minimised.
  bool ApplicationMinimised() override;
  int Random(int n) override;
  void Randomize() override;
  bool Confirm(const std::string &text) override;
  void Inform(const std::string &text) override;
  void ShowError(const std::string &text) override;
  std::string OpenFileDialog(const std::string &title, const std::string &fileName,
                             const std::string &filter, const std::string &defaultExt,
                             const std::string &initialFolder) override;
  std::string SaveFileDialog(const std::string &title, const std::string &fileName,
                             const std::string &filter, const std::string &defaultExt,
                             const std::string &initialFolder) override;
  // The letter PickBlankLetter reported, once; 0 while none.
  unsigned char TakePickedBlankLetter() override;

  // The picker's buttons call this with the chosen letter ('A'..'Z'); the engine's wait
  // for the letter takes it.
  void PickBlankLetter(unsigned char letter) { pickedLetter_ = letter; }

  WavePlayer &Sounds() { return *sounds_; }

 private:
  // QMessageBox::Icon, StandardButtons, StandardButton; the button pressed.
  int MessageBox(int icon, const std::string &text, int buttons, int defaultButton);

  QPointer<QWidget> window_;
  QString skin_;
  QString title_ = QStringLiteral("Vorpane - Plenfor Software");
  QElapsedTimer clock_;
  std::mt19937_64 random_;
  std::unique_ptr<WavePlayer> sounds_;
  unsigned char pickedLetter_ = 0;
};

}  // namespace vorpane
