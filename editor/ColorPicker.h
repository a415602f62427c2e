// TkzColorPicker: a saturation/value field, a hue strip under it and three RGB edits,
// all kept on one hue/saturation/value triple. A user change raises colorChanged;
// setting PickColor from code does not.
#pragma once

#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "editor/ColorMath.h"
#include "imaging/WinColor.h"

namespace gildry {

using vorpane::imaging::WinColor;

// The eyedropper cursor of the embedded "PICKER" picture (loaded once).
const QCursor &PickerCursor();

// Kind 0: the 88 x 88 saturation/value field; kind 1: the hue strip.
class TkzGraphicPanel : public QWidget {
  Q_OBJECT
 public:
  TkzGraphicPanel(int kind, QWidget *parent);
  int Kind() const { return kind_; }
  const THSV &HSV() const { return hsv_; }
  const QImage &FieldBitmap() const { return fieldBitmap_; }
  QPoint Marker() const { return {markerX_, markerY_}; }
  void SetHSV(const THSV &t);
  void PickAt(int x, int y);
  void DrawMarker(int x, int y);
  void RenderField();

 signals:
  void changed(QObject *sender, const gildry::THSV &t);

 protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;

 private:
  int kind_;
  QImage fieldBitmap_;
  THSV hsv_;
  int markerX_ = 0, markerY_ = 0;
  bool markerShown_ = false;
};

class TkzRGBEditPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TkzRGBEditPanel(QWidget *parent);
  QLineEdit *Edit(int channel) const { return edits_[channel]; }
  const THSV &HSV() const { return hsv_; }
  WinColor Colour() const { return colour_; }
  bool HexEdit() const { return hexEdit_; }
  void SetHSV(const THSV &t);
  void SetHexEdit(bool b);

 signals:
  void changed(QObject *sender, const gildry::THSV &t);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void EditChange();
  void EditExit(int channel);
  // The channel value of a text, clamped to 0..255; false for a decimal text that is
  // not a number (a paste).
  bool ParseChannel(const QString &text, int &value) const;
  QString Format(int value) const;

  std::array<QLineEdit *, 3> edits_{};
  THSV hsv_;
  bool hexEdit_ = false;
  WinColor colour_ = 0;
  bool updating_ = false;
};

class TkzColorPicker : public QFrame {
  Q_OBJECT
 public:
  explicit TkzColorPicker(QWidget *parent);

  WinColor PickColor() const { return rgbEdits_->Colour(); }
  void SetPickColor(WinColor c);
  QCursor PickCursor() const { return svField_->cursor(); }
  void SetPickCursor(const QCursor &c);
  bool EditVisible() const { return !rgbEdits_->isHidden(); }
  void SetEditVisible(bool visible);
  bool HexEdit() const { return rgbEdits_->HexEdit(); }
  void SetHexEdit(bool b) { rgbEdits_->SetHexEdit(b); }
  bool AutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool b);

  TkzGraphicPanel *SVField() const { return svField_; }
  TkzGraphicPanel *HueStrip() const { return hueStrip_; }
  TkzRGBEditPanel *RGBEdits() const { return rgbEdits_; }

 signals:
  void colorChanged(gildry::TkzColorPicker *sender, vorpane::imaging::WinColor color);

 private:
  void PanelChanged(QObject *sender, const THSV &t);
  void AdjustHeight();

  TkzGraphicPanel *svField_;
  TkzGraphicPanel *hueStrip_;
  TkzRGBEditPanel *rgbEdits_;
  bool autoHeight_ = true;
};

}  // namespace gildry
