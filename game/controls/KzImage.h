// The base of every textured view: a widget that shows only its own back buffer. Inside
// an optional frame it shows the part of one shared backdrop picture that lies under it,
// so that neighbouring views read as one surface. The main window's own background is one
// of these too; it tiles a small picture into its buffer, which becomes everyone's backdrop.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "controls/BackBufferWidget.h"

namespace vorpane {

class TKzImage : public BackBufferWidget {
  Q_OBJECT
 public:
  explicit TKzImage(QWidget *parent = nullptr);

  // Moves and sizes the view; the buffer follows at once (its content is not redrawn).
  void SetBounds(int left, int top, int width, int height);

  // Draws the two inner frame lines in c on the buffer; no repaint.
  void SetFrameColour(std::uint32_t c);
  // 0 no frame, 1 a two-pixel etched frame, 2 an eight-pixel bevel. Style 0 refreshes
  // the backdrop; styles 1 and 2 draw on the buffer without a repaint.
  void SetFrameStyle(int style);
  // Copies the backdrop under the view into the area inside the frame, then repaints.
  virtual void RefreshBackdrop();
  // Fills the buffer with name tiled ("Default" or a picture file); a missing or bad
  // picture falls back to the built-in one and the name becomes "Default". No repaint.
  void LoadBackground(const QString &name);

  // The shared backdrop in the parent's coordinates; not owned.
  void SetBackdrop(const QImage *backdrop) { backdrop_ = backdrop; }
  const QImage *Backdrop() const { return backdrop_; }

  QImage &BackBuffer();
  const QImage &BackBuffer() const { return buffer_; }
  int FrameWidth() const { return frameWidth_; }
  std::uint32_t FrameColour() const { return frameColour_; }
  int FrameStyle() const { return frameStyle_; }
  const QString &BackgroundName() const { return backgroundName_; }

  // Repaints one changed rectangle of the buffer.
  void Invalidate(const QRect &r) { update(r); }

 protected:
  void BeforePaint() override { FitBuffer(); }
  void resizeEvent(QResizeEvent *event) override;

 private:
  void FitBuffer();
  void DrawFrameLines();
  void DrawEtchedFrame();
  void DrawBevelledFrame();

  int frameWidth_ = 0;
  std::uint32_t frameColour_ = 0x606060;
  const QImage *backdrop_ = nullptr;
  int frameStyle_ = 0;
  QString backgroundName_;
};

}  // namespace vorpane
