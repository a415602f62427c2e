// What the notebook hands the pages it hosts: its own shared controls, which a page
// writes to but does not own, and the pictures the pages draw from. Every page control is
// a child of the notebook background at fixed pixel bounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>

#include "controls/KzPanel.h"
#include "controls/KzTabPage.h"

namespace vorpane {

// The notebook's own controls. A missing one (a page alone in a test) is skipped.
struct NotebookShared {
  TKzPanel *title = nullptr;        // 48, 19, 112, 25; hosts the seat-name editor
  QLabel *valueLabel = nullptr;     // 25, 196, 96, 13
  TKzPanel *valuePanel = nullptr;   // 125, 191, 57, 23
  QWidget *listFrame = nullptr;     // 26, 56, 156, 130
  TkzTabPage *tabs = nullptr;       // seat names are the captions of tabs 2..5
};

struct PageResources {
  const QImage *smallStrip = nullptr;  // the renderer's small strip (17 by 17 cells, pitch 16)
  const QImage *backdrop = nullptr;    // the main window's backdrop: empty mini-rack cells show it
  QPoint notebookOrigin;               // the notebook background's top-left in the backdrop
  const QWidget *notebook = nullptr;   // when set, its position is the origin (it may move)
  const bool *buttonsBusy = nullptr;   // while set, every word button ignores the mouse
};

// Page colours and font colours of the tab table (pages 1..9).
QColor PageColour(int page);
QColor PageFontColour(int page);
// "Arial" at a pixel size, as the pages use it.
QFont PageFont(int pixels, bool bold);
QString ToQt(const std::string &text);
std::string FromQt(const QString &text);

}  // namespace vorpane
