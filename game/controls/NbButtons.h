// The game's word button: its caption is a row of small letter tiles copied from the
// tile renderer's small strip, so the button always matches the tile style. A click is
// reported on release and leaves the button pressed; the owner's handler does the work
// and then releases it with SetUp(true).
#pragma once

#include <QString>

#include "controls/StripButton.h"

namespace vorpane {

class TNbButton : public StripButton {
  Q_OBJECT
 public:
  // glyphs is the renderer's small strip and buttonsBusy the owner's switch that makes
  // every button ignore the mouse; both must outlive the button.
  TNbButton(const QImage &glyphs, const bool &buttonsBusy, QWidget *parent = nullptr);

  void SetCaption(const QString &text);
  void SetFramed(bool framed);
  void SetUp(bool up);

  const QString &Caption() const { return caption_; }
  bool Framed() const { return framed_; }
  bool Up() const { return up_; }
  // Strip cell shown for a caption character: '@'..'^' map to cells 0..30; anything
  // else shows the empty face of cell 0.
  static int CellOf(QChar c);

  // Plain fields that owners write directly; writing them does not redraw.
  bool Locked = false;
  bool AnyMouseButton = false;
  bool Toggle = false;
  int Tag = 0;

  // Sizes the button for its caption and redraws it into its back buffer.
  void DrawButton();

 protected:
  void Redraw() override { DrawButton(); }
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  bool Ignores(Qt::MouseButton button) const;
  void NotifyUpChanged();

  const bool &buttonsBusy_;
  QString caption_;
  bool framed_ = true;
  bool up_ = true;
};

}  // namespace vorpane
