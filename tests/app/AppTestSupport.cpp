#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "app/BoardForm.h"

namespace apptest {

const char *const QuietSettings = "[Options]\nSoundEffects=0\nPlayFast=1\n";

Folders::Folders(const QString &settings, bool withLexicon) {
  QDir root(root_.path());
  root.mkpath(QStringLiteral("bin"));
  root.mkpath(QStringLiteral("share/Plenfor Software/Vorpane"));
  qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("share")).toLocal8Bit());
  if (withLexicon)
    QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(UK).vr1"), ProgramFolder() + QStringLiteral("/English(UK).vr1"));
  if (!settings.isEmpty()) {
    QFile file(DataFolder() + QStringLiteral("/Vorpane.ini"));
    if (file.open(QIODevice::WriteOnly)) file.write(settings.toUtf8());
  }
}

QString Folders::ProgramFolder() const { return root_.filePath(QStringLiteral("bin")); }
QString Folders::DataFolder() const { return root_.filePath(QStringLiteral("share/Plenfor Software/Vorpane")); }

bool ScriptedShell::Confirm(const std::string &text) {
  questions.push_back(text);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool WaitForStart(vorpane::TBoardForm &form, int ms) {
  QSignalSpy finished(&form, &vorpane::TBoardForm::startupFinished);
  return form.StartupFinished() || finished.wait(ms);
}

}  // namespace apptest
