/*
 * Builds the window's Tab chain with the board first, the given controls next and the other
 * Tab-reachable controls after, and rings the control Tab reached with a four-piece frame. An
 * application-wide event filter notes whether the last key was Tab or Shift+Tab, clears the frame
 * on a mouse press, and places it again when the framed control or an ancestor hides, moves or
 * resizes. The focusChanged connection clears it when focus leaves the window.
 */
#include "app/TableFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "controls/KzTabPage.h"
#include "controls/NbButtons.h"
#include "controls/ScrollUpDown.h"
#include "views/DictionaryChooser.h"
#include "views/KindChooser.h"

namespace vorpane {

namespace {

constexpr int FrameWidth = 2;
// Far from the page colours and the seats' colours, seen on light and dark alike.
const QColor FrameColour(255, 0, 255);


}  // namespace

void LetControlsTakeFocus(QWidget &window) {
  // Only controls with no focus at all are changed; one with click or strong focus keeps its
  // policy.
  const auto byTab = [](QWidget *w) {
    if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::TabFocus);
  };
  for (auto *w : window.findChildren<StripButton *>()) byTab(w);
  for (auto *w : window.findChildren<TkzTabPage *>()) byTab(w);
  for (auto *w : window.findChildren<TPComboBox *>()) byTab(w);
  for (auto *w : window.findChildren<TDComboBox *>()) byTab(w);
}

TableFocus::TableFocus(QWidget &window, QWidget &board, const std::vector<QWidget *> &first)
    : window_(window), board_(board) {
  board_.setFocusPolicy(Qt::StrongFocus);
  LetControlsTakeFocus(window_);
  // The chain as Qt built it, then the first stops moved to its head.
  std::vector<QWidget *> chain;
  // Walks Qt's chain once round, stopping back at the window, and keeps only Tab-reachable widgets
  // whose top-level window is this one.
  for (QWidget *w = window_.nextInFocusChain(); w && w != &window_; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus && w->window() == &window_) chain.push_back(w);
  std::vector<QWidget *> order{&board_};
  for (QWidget *w : first) {
    if (!w) continue;
    if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::TabFocus);
    order.push_back(w);
  }
  for (QWidget *w : chain)
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Four child widgets (top, bottom, left, right) make the frame, so the framed control's own
  // painting is untouched; they ignore the mouse and never take the focus.
  for (QWidget *&edge : edges_) {
    edge = new QWidget(&window_);
    edge->setObjectName(QStringLiteral("FocusFrame"));
    edge->setAccessibleName(QStringLiteral("Focus frame"));
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);
    edge->setFocusPolicy(Qt::NoFocus);
    edge->setAutoFillBackground(true);
    QPalette palette = edge->palette();
    palette.setColor(QPalette::Window, FrameColour);
    edge->setPalette(palette);
    edge->hide();
  }
  board_.setFocus(Qt::OtherFocusReason);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    // The reason is known only to the focus event; this catches focus lost to nothing.
    if (!now || now->window() != &window_) FocusChanged(nullptr, Qt::OtherFocusReason);
  });
  qApp->installEventFilter(this);
}

void TableFocus::BackToBoard() { board_.setFocus(Qt::OtherFocusReason); }

bool TableFocus::eventFilter(QObject *watched, QEvent *event) {
  if (!watched->isWidgetType()) return false;
  auto *widget = static_cast<QWidget *>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (widget->window() == &window_) FocusChanged(widget, static_cast<QFocusEvent *>(event)->reason());
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent *>(event)->key();
      // Any other key clears the flag, so only a focus change right after Tab or Shift+Tab shows
      // the frame.
      tabPressed_ = key == Qt::Key_Tab || key == Qt::Key_Backtab;
      break;
    }
    case QEvent::MouseButtonPress:
      tabPressed_ = false;
      if (widget->window() == &window_) FocusChanged(nullptr, Qt::MouseFocusReason);
      break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
      // Placed again only when the framed control or one of its ancestors changes; a hidden one
      // clears the frame in PlaceFrame.
      if (framed_ && (widget == framed_ || widget->isAncestorOf(framed_))) PlaceFrame();
      break;
    default:
      break;
  }
  return false;
}

void TableFocus::FocusChanged(QWidget *now, Qt::FocusReason reason) {
  // Qt also gives the Tab reason when a focused control hides (a closed name editor):
  // only a Tab key press shows the frame.
  const bool byKeys = tabPressed_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
  framed_ = byKeys && now && now != &window_ ? now : nullptr;
  PlaceFrame();
}

void TableFocus::PlaceFrame() {
  if (!framed_ || !framed_->isVisibleTo(&window_)) {
    for (QWidget *edge : edges_) edge->hide();
    return;
  }
  // The control's top-left is mapped into window coordinates and grown by FrameWidth on each side:
  // a 100x20 control at (10,10) gives a 104x24 rect at (8,8).
  const QRect r(framed_->mapTo(&window_, QPoint(0, 0)) - QPoint(FrameWidth, FrameWidth),
                framed_->size() + QSize(2 * FrameWidth, 2 * FrameWidth));
  edges_[0]->setGeometry(r.left(), r.top(), r.width(), FrameWidth);
  // QRect::bottom() and right() are the last pixel inside, hence the +1; for the rect above,
  // bottom is 31 and the bottom edge covers rows 30 and 31.
  edges_[1]->setGeometry(r.left(), r.bottom() - FrameWidth + 1, r.width(), FrameWidth);
  edges_[2]->setGeometry(r.left(), r.top(), FrameWidth, r.height());
  edges_[3]->setGeometry(r.right() - FrameWidth + 1, r.top(), FrameWidth, r.height());
  for (QWidget *edge : edges_) {
    edge->show();
    edge->raise();
  }
}

}  // namespace vorpane
