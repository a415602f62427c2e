// What the notebook hands the pages it hosts: the captions of its own controls, which a
// page writes but never shows or hides, and the pictures the pages draw from. Every page
// control is a child of the notebook background at fixed pixel bounds.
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

// The notebook's own controls whose captions the pages write; all exist before any page
// is built. Which of them show on a page is the notebook's table alone.
struct NotebookCaptions {
  TKzPanel &title;        // 48, 19, 112, 25; hosts the seat-name editor
  QLabel &valueLabel;     // 25, 196, 96, 13
  TKzPanel &valuePanel;   // 125, 191, 57, 23
  TkzTabPage &tabs;       // seat names are the captions of tabs 2..5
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
