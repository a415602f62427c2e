/*
 * Builds the panel under the notebook: three caption and value label pairs, a status line, and a
 * hidden message strip at the bottom, all on the notebook's backdrop. As a Display, it sends each
 * status field to its label and each message to the strip. Errors and alerts are shown in red,
 * other messages in the seat's colour. Labels start at 75 by 15 pixels and widen to fit their text
 * when the panel is shown and on layout requests.
 */
#include "views/KzStatusPanel.h"

#include <QEvent>
#include <algorithm>

#include "controls/Canvas.h"
#include "controls/KzTabPage.h"
#include "engine/GameState.h"
#include "imaging/WinColor.h"

namespace vorpane {

namespace {
constexpr int LabelWidth = 75;
constexpr int LabelHeight = 15;
}  // namespace

TKzStatusPanel::TKzStatusPanel(QWidget &window, const TKzImage &notebook, const TKzImage &board)
    : TKzImage(&window) {
  QFont panelFont = font();
  panelFont.setPixelSize(12);
  setFont(panelFont);
  QPalette panelPalette = palette();
  panelPalette.setColor(QPalette::WindowText, Qt::white);
  setPalette(panelPalette);

  const QRect n = notebook.geometry();
  // The panel is as wide as the notebook and starts right under it. Its height is the board's
  // height minus the notebook's, so a 480-high board and a 300-high notebook give a 180-high
  // panel.
  SetBounds(n.left(), n.top() + n.height(), n.width(), board.height() - n.height());
  SetBackdrop(notebook.Backdrop());
  SetFrameColour(0x606060);
  SetFrameStyle(2);

  // Rows are 18 pixels apart (10, 28, 46, 64), and values start at x 97.
  AddLabel(12, 10, QStringLiteral("Tiles left"));
  TilesLeftField = AddLabel(97, 10, QString());
  AddLabel(12, 28, QStringLiteral("Elapsed time"));
  ElapsedField = AddLabel(97, 28, QString());
  AddLabel(12, 46, QStringLiteral("Best word"));
  BestMoveField = AddLabel(97, 46, QString());
  StatusLine = AddLabel(12, 64, QString());

  MessageStrip = new TKzPanel(this);
  // This uses the size just set by SetBounds, so SetBounds must come first: the strip sits 26
  // pixels above the bottom with 9-pixel margins.
  MessageStrip->setGeometry(9, height() - 26, width() - 18, 17);
  MessageStrip->SetAlignment(Qt::AlignLeft);
  MessageStrip->SetBevelOuter(TKzPanel::Bevel::None);
  MessageStrip->hide();

  // Called after the strip exists, so the line above the strip is drawn.
  RefreshBackdrop();
}

QLabel *TKzStatusPanel::AddLabel(int left, int top, const QString &text) {
  auto *label = new QLabel(text, this);
  label->setGeometry(left, top, LabelWidth, LabelHeight);
  label->setAutoFillBackground(false);
  label->setContextMenuPolicy(Qt::NoContextMenu);
  return label;
}

void TKzStatusPanel::FitLabels() {
  // Labels grow with their text, as auto-sized labels do.
  for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
    // A label never gets narrower than 75 pixels, and its height stays at 15.
    const int want = std::max(LabelWidth, label->sizeHint().width());
    if (label->width() != want) label->resize(want, LabelHeight);
  }
}

bool TKzStatusPanel::event(QEvent *event) {
  // A child label whose size hint changes posts a layout request to the panel, so a longer text
  // widens its label here.
  if (event->type() == QEvent::LayoutRequest) FitLabels();
  return TKzImage::event(event);
}

void TKzStatusPanel::showEvent(QShowEvent *event) {
  TKzImage::showEvent(event);
  FitLabels();
}

void TKzStatusPanel::RefreshBackdrop() {
  TKzImage::RefreshBackdrop();
  // The line is skipped while the strip does not yet exist. It is drawn one pixel above the strip,
  // between the frame edges.
  if (MessageStrip) {
    const int y = MessageStrip->y() - 1;
    Line(BackBuffer(), {FrameWidth(), y}, {width() - FrameWidth(), y}, Qt::black);
  }
  update();
}

QColor TKzStatusPanel::SeatColour(int seat) {
  return imaging::ToQColor(static_cast<imaging::WinColor>(vorpane::SeatColour(seat)));
}
void TKzStatusPanel::ShowStatus(StatusField field, const std::string &text) {
  QLabel *label = nullptr;
  switch (field) {
    case StatusField::TilesLeft: label = TilesLeftField; break;
    case StatusField::GameClock: label = ElapsedField; break;
    case StatusField::BestMove: label = BestMoveField; break;
    case StatusField::StatusText: label = StatusLine; break;
  }
  // A field not listed leaves label null and is ignored.
  if (label) label->setText(QString::fromStdString(text));
}

void TKzStatusPanel::ShowStrip(const QString &caption, const QColor &colour) {
  TKzPanel *strip = MessageStrip;
  strip->SetColour(colour);
  strip->SetCaption(caption);
  strip->show();
  // raise keeps the strip above the sibling labels.
  strip->raise();
}

void TKzStatusPanel::ShowErrorLine(const std::string &text) {
  // The engine's error texts come with their leading space.
  ShowStrip(QString::fromStdString(text), Qt::red);
}

void TKzStatusPanel::HideErrorLine() { MessageStrip->hide(); }

void TKzStatusPanel::ShowGameMessage(const std::string &text, int seat, bool alert) {
  // The added space lines a game message up with the error texts.
  ShowStrip(QStringLiteral(" ") + QString::fromStdString(text), alert ? QColor(Qt::red) : SeatColour(seat));
}

void TKzStatusPanel::Flush() {
  // Paints at once while visible, so a message shows during long engine work; a hidden panel is
  // left alone.
  if (isVisible()) repaint();
}

}  // namespace vorpane
