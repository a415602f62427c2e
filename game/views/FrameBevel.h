// A raised frame line drawn over its parent, for grouping the controls of a page. It
// shows nothing inside and lets every click through to what lies under it.
#pragma once

#include <QWidget>

namespace vorpane {

class TFrameBevel : public QWidget {
  Q_OBJECT
 public:
  TFrameBevel(const QRect &bounds, QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace vorpane
