/*
 * Three colour-picking panels and the frame that keeps them on one hue/saturation/value triple.
 * TkzGraphicPanel paints either the saturation/value field for the current hue or the fixed hue
 * strip into an RGB888 bitmap, turns mouse positions into channel values and emits changed.
 * TkzRGBEditPanel shows the triple as decimal or hexadecimal channel edits, filters keystrokes and
 * emits changed when typed text parses. TkzColorPicker routes every changed signal through
 * PanelChanged, which pushes the triple into the other two panels and then raises colorChanged
 * with the edits' colour. SetHSV on a panel emits nothing, which keeps these updates from looping.
 */
#include "editor/ColorPicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/Look.h"
#include "game/controls/SharedResources.h"
#include "imaging/TileMaker.h"

namespace gildry {

using vorpane::imaging::MulDiv;

namespace {
// Side of the saturation/value field in pixels. RenderField scales saturation and value by this
// constant, while PickAt and SetHSV scale by width() and height(); the two agree because the
// picker sets the field to 88 x 88.
constexpr int kFieldSide = 88;
}

const QCursor &PickerCursor() {
  // Function-local static: the resource is loaded on the first call, and every later caller gets
  // the same cursor.
  static const QCursor cursor = vorpane::LoadCursorResource(QStringLiteral("PICKER"));
  return cursor;
}

// ---- TkzGraphicPanel --------------------------------------------------------------

TkzGraphicPanel::TkzGraphicPanel(int kind, QWidget *parent) : QWidget(parent), kind_(kind) {
  // paintEvent covers the whole widget with the bitmap, so Qt may skip erasing the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(PickerCursor());
}

// Rebuilds the bitmap at the widget's current size. The strip (kind 1) runs the hue across the
// width at full saturation and value, so every row is alike; for example, x = 44 of 88 gives H =
// 180, which is cyan. The field spreads saturation from left to right and value from 255 at the
// top row downwards, both at the stored hue, which is why SetHSV re-renders when the hue moves.
void TkzGraphicPanel::RenderField() {
  const int w = width(), h = height();
  // A zero-sized widget has nothing to render; resizeEvent calls this again once the widget has a
  // size.
  if (w <= 0 || h <= 0) return;
  fieldBitmap_ = QImage(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y) {
    uchar *row = fieldBitmap_.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const THSV t = kind_ == 1 ? THSV{MulDiv(360, x, w), 255, 255}
                                : THSV{hsv_.H, MulDiv(255, x, kFieldSide),
                                       MulDiv(255, kFieldSide - y, kFieldSide)};
      const TRGB c = HSVToRGB(t);
      // Format_RGB888 stores three bytes per pixel, in R, G, B order.
      row[3 * x] = static_cast<uchar>(c.R);
      row[3 * x + 1] = static_cast<uchar>(c.G);
      row[3 * x + 2] = static_cast<uchar>(c.B);
    }
  }
}

// The strip's pixels never depend on the triple, so for the strip only the stored value and the
// marker change. The 5 passed as y is ignored, because DrawMarker pins the strip's marker to row
// 4.
void TkzGraphicPanel::SetHSV(const THSV &t) {
  if (kind_ == 1) {
    hsv_ = t;
    DrawMarker(MulDiv(t.H, width(), 360), 5);
    return;
  }
  // Saturation maps to x and value to y, upside down: V = 255 is row 0. On an 88-pixel field, S =
  // 255 gives x = 88, which the clamp brings to 87.
  const int x = MulDiv(t.S, width(), 255);
  const int y = MulDiv(255 - t.V, height(), 255);
  // With the same hue the field's pixels are still right, so only the marker moves.
  if (t.H == hsv_.H) {
    hsv_ = t;
    DrawMarker(x, y);
    return;
  }
  // A new hue changes every pixel of the field, so the bitmap is rebuilt before the repaint.
  hsv_ = t;
  markerX_ = Clamp(x, 0, width() - 1);
  markerY_ = Clamp(y, 0, height() - 1);
  RenderField();
  update();
}

// Inverse of the mapping in SetHSV. The strip sets only the hue and the field only saturation and
// value; the other channels of hsv_ carry over, so the emitted triple is complete.
void TkzGraphicPanel::PickAt(int x, int y) {
  if (kind_ == 1) {
    hsv_.H = MulDiv(360, x, width());
  } else {
    hsv_.S = MulDiv(255, x, width());
    hsv_.V = MulDiv(255, height() - y, height());
  }
  emit changed(this, hsv_);
}

// The marker is painted inverted over the field in paintEvent; here it only moves.
void TkzGraphicPanel::DrawMarker(int x, int y) {
  // Clamped, so a drag beyond the edge leaves the marker on the last pixel. The strip's marker
  // sits on row 4, the middle of its 9-pixel height.
  markerX_ = Clamp(x, 0, width() - 1);
  markerY_ = Clamp(kind_ == 1 ? 4 : y, 0, height() - 1);
  markerShown_ = true;
  update();
}

void TkzGraphicPanel::paintEvent(QPaintEvent *) {
  // The marker is drawn onto a fresh RGB32 copy on each paint. Drawing it into fieldBitmap_ itself
  // would leave old markers behind, since nothing rebuilds the bitmap between marker moves.
  QImage shown = fieldBitmap_.convertToFormat(QImage::Format_RGB32);
  {
    QPainter p(&shown);
    // XOR with white inverts the pixels under the ring, so the marker shows on light and dark
    // colours alike. The 9 x 9 ring is centred on the marker point.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(markerX_ - 4, markerY_ - 4, 9, 9));
  }
  // The inner painter is already destroyed here, so its work on shown is finished before the image
  // is drawn.
  QPainter(this).drawImage(0, 0, shown);
}

// Only the bitmap follows the new size; the marker keeps its pixel position until the next SetHSV
// or pick.
void TkzGraphicPanel::resizeEvent(QResizeEvent *) { RenderField(); }

void TkzGraphicPanel::mousePressEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton) return;
  setFocus();
  const QPoint pos = e->position().toPoint();
  // Picks first, so hsv_ and the other panels are updated, then moves this panel's own marker,
  // which PanelChanged does not touch.
  PickAt(pos.x(), pos.y());
  DrawMarker(pos.x(), pos.y());
}

void TkzGraphicPanel::mouseMoveEvent(QMouseEvent *e) {
  // Drags count only while the left button is held.
  if (!(e->buttons() & Qt::LeftButton)) return;
  const QPoint pos = e->position().toPoint();
  PickAt(pos.x(), pos.y());
  DrawMarker(pos.x(), pos.y());
}

// ---- TkzRGBEditPanel --------------------------------------------------------------

TkzRGBEditPanel::TkzRGBEditPanel(QWidget *parent) : QWidget(parent) {
  // Light red, green and blue backgrounds mark the three channels, in edits_ order 0, 1, 2.
  static const char *const backgrounds[3] = {"#ff5f5f", "#5fff5f", "#5f5fff"};
  for (int i = 0; i < 3; ++i) {
    auto *edit = new QLineEdit(this);
    // Two pixels wider than the classic 20: Qt keeps two pixels free either side of
    // the text, and "255" must show whole.
    edit->setGeometry(34 * i + 1, 1, 22, 13);
    edit->setFrame(false);
    edit->setMaxLength(3);
    edit->setTextMargins(0, 0, 0, 0);
    SetOwnFont(edit, ArialPx(10));
    edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; "
                                       "border: none; padding: 0; }")
                            .arg(QLatin1String(backgrounds[i])));
    // The panel filters its own edits, so each edit's focus-out and key presses reach eventFilter
    // before the edit handles them.
    edit->installEventFilter(this);
    // textChanged also fires on setText from code, so EditChange relies on updating_ to ignore
    // those changes.
    connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    edits_[i] = edit;
  }
}

// No padding: 10 shows as A in hex mode and as 10 in decimal mode.
QString TkzRGBEditPanel::Format(int value) const {
  return hexEdit_ ? QString::number(value, 16).toUpper() : QString::number(value);
}

bool TkzRGBEditPanel::ParseChannel(const QString &text, int &value) const {
  // An edit emptied while typing counts as 0 rather than blocking the update.
  if (text.isEmpty()) {
    value = 0;
    return true;
  }
  // Hex text always parses, because ParseHex turns anything it rejects into 0.
  if (hexEdit_) {
    value = Clamp(ParseHex(text), 0, 255);
    return true;
  }
  bool ok = false;
  const int parsed = text.toInt(&ok);
  if (!ok) return false;
  // For example, 300 becomes 255 and a negative number becomes 0.
  value = Clamp(parsed, 0, 255);
  return true;
}

void TkzRGBEditPanel::SetHSV(const THSV &t) {
  hsv_ = t;
  const TRGB c = HSVToRGB(t);
  colour_ = vorpane::imaging::MakeWinColor(c.R, c.G, c.B);
  // updating_ makes each setText's textChanged return early in EditChange, so showing a colour
  // from code raises no changed signal.
  updating_ = true;
  edits_[0]->setText(Format(c.R));
  edits_[1]->setText(Format(c.G));
  edits_[2]->setText(Format(c.B));
  updating_ = false;
}

void TkzRGBEditPanel::SetHexEdit(bool b) {
  if (b == hexEdit_) return;
  updating_ = true;
  for (QLineEdit *edit : edits_) {
    // The value is read under the old mode, before setMaxLength, because shortening the limit to 2
    // would cut a decimal 255 down to 25. Entering hex mode, 255 becomes FF; leaving it, FF
    // becomes 255. A decimal text that toInt cannot read becomes 0.
    const int value = Clamp(b ? edit->text().toInt() : ParseHex(edit->text()), 0, 255);
    edit->setMaxLength(b ? 2 : 3);
    edit->setText(b ? QString::number(value, 16).toUpper() : QString::number(value));
  }
  hexEdit_ = b;
  updating_ = false;
}

void TkzRGBEditPanel::EditChange() {
  if (updating_) return;
  int rgb[3];
  for (int i = 0; i < 3; ++i)
    // A pasted text that is not a number leaves the colour as it was.
    if (!ParseChannel(edits_[i]->text(), rgb[i])) return;
  // The typed channels are the source here, so hsv_ and colour_ are both rebuilt from them before
  // changed is emitted.
  hsv_ = RGBToHSV(rgb[0], rgb[1], rgb[2]);
  colour_ = vorpane::imaging::MakeWinColor(rgb[0], rgb[1], rgb[2]);
  emit changed(this, hsv_);
}

// On leaving an edit, its text is rewritten in canonical form: 007 becomes 7, and an empty edit
// shows 0.
void TkzRGBEditPanel::EditExit(int channel) {
  QLineEdit *edit = edits_[channel];
  int value = 0;
  if (!ParseChannel(edit->text(), value)) {
    // Not a number: show the channel the colour really has.
    const int shift = 8 * channel;
    // colour_ is read with red in bits 0..7, green in 8..15 and blue in 16..23, the order that
    // channels 0, 1, 2 give.
    value = (colour_ >> shift) & 0xFF;
  }
  const QString text = Format(value);
  // Only a differing text is written. A rewrite still passes through textChanged and EditChange,
  // which read back the same value.
  if (edit->text() != text) edit->setText(text);
}

bool TkzRGBEditPanel::eventFilter(QObject *watched, QEvent *event) {
  const int channel = static_cast<int>(
      std::find(edits_.begin(), edits_.end(), watched) - edits_.begin());
  // Any watched object that is not one of the three edits falls through to the base filter.
  if (channel >= 3) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    EditExit(channel);
  } else if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint()) return false;  // navigation, backspace
    QChar c = text[0];
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) c = c.toUpper();
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const bool hexLetter = hexEdit_ && c >= QLatin1Char('A') && c <= QLatin1Char('F');
    // Digits always pass, and A..F pass only in hex mode; any other printable key is swallowed,
    // such as a letter in decimal mode.
    if (!digit && !hexLetter) return true;
    // A lower-case a..f in hex mode is swallowed and its upper-case form is inserted instead,
    // since ParseHex reads upper case only.
    if (c != text[0]) {
      edits_[channel]->insert(QString(c));
      return true;
    }
  }
  // Focus-out and accepted keys still go on to the edit as usual.
  return false;
}

// ---- TkzColorPicker ----------------------------------------------------------------

TkzColorPicker::TkzColorPicker(QWidget *parent)
    : QFrame(parent),
      svField_(new TkzGraphicPanel(0, this)),
      hueStrip_(new TkzGraphicPanel(1, this)),
      rgbEdits_(new TkzRGBEditPanel(this)) {
  MakeLowered(this);
  resize(100, 130);
  svField_->setGeometry(6, 6, kFieldSide, kFieldSide);
  hueStrip_->setGeometry(6, 98, 88, 9);
  rgbEdits_->setGeometry(5, 110, 92, 15);
  for (QObject *panel : {static_cast<QObject *>(svField_), static_cast<QObject *>(hueStrip_)})
    connect(static_cast<TkzGraphicPanel *>(panel), &TkzGraphicPanel::changed, this,
            &TkzColorPicker::PanelChanged);
  connect(rgbEdits_, &TkzRGBEditPanel::changed, this, &TkzColorPicker::PanelChanged);
  // SetPickColor emits nothing, so building the picker raises no colorChanged.
  SetPickColor(0x000080);
  AdjustHeight();
}

// The triple is derived from c, so PickColor afterwards returns the edits' rebuild of it through
// HSVToRGB, which can differ slightly from c.
void TkzColorPicker::SetPickColor(WinColor c) {
  const WinColor rgb = vorpane::imaging::ColorToRGB(c);
  const THSV t = RGBToHSV(vorpane::imaging::RedOf(rgb), vorpane::imaging::GreenOf(rgb),
                          vorpane::imaging::BlueOf(rgb));
  rgbEdits_->SetHSV(t);
  hueStrip_->SetHSV(t);
  svField_->SetHSV(t);
}

void TkzColorPicker::SetPickCursor(const QCursor &c) {
  svField_->setCursor(c);
  hueStrip_->setCursor(c);
}

void TkzColorPicker::SetEditVisible(bool visible) {
  rgbEdits_->setVisible(visible);
  AdjustHeight();
}

void TkzColorPicker::SetAutoHeight(bool b) {
  autoHeight_ = b;
  AdjustHeight();
}

void TkzColorPicker::AdjustHeight() {
  // With auto height off, the frame keeps whatever size it was given.
  if (!autoHeight_) return;
  // With the edits shown, the height reaches 5 pixels below their bottom: geometry (5, 110, 92,
  // 15) ends at row 124, so 124 + 1 + 5 = 130, the constructor's height. With the edits hidden, it
  // stops at 110 + 3 = 113. The width never drops below 100.
  const int h = EditVisible() ? rgbEdits_->geometry().bottom() + 1 + 5 : rgbEdits_->y() + 3;
  resize(std::max(width(), 100), h);
}

void TkzColorPicker::PanelChanged(QObject *sender, const THSV &t) {
  // Each source updates only the other two panels: the edits move both graphic panels, the strip's
  // new hue re-renders the field, and the field moves the strip's marker.
  if (sender == rgbEdits_) {
    svField_->SetHSV(t);
    hueStrip_->SetHSV(t);
  } else {
    if (sender == hueStrip_)
      svField_->SetHSV(t);
    else
      hueStrip_->SetHSV(t);
    rgbEdits_->SetHSV(t);
  }
  // The edits' colour is current in every branch, because EditChange set it before emitting and
  // SetHSV set it in the other branches.
  emit colorChanged(this, rgbEdits_->Colour());
}

}  // namespace gildry
