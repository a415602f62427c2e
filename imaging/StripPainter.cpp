/*
 * Draws a strip picture. Each face is drawn at full size on a canvas over its background, first
 * its mark and then its texts. It is then shrunk with the Mitchell filter into its cell, copied
 * into the strip and framed. While consecutive faces share a background, the canvas is reused:
 * only what the previous face touched is copied back. That rectangle plus the current face's
 * drawing is what the per-cell-size TResampleSeries redoes. Coverages of texts in fonts that
 * CoverageRepeatsText accepts are measured once and cached.
 */
#include "imaging/StripPainter.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "imaging/Resampler.h"
#include "imaging/TextCoverage.h"

namespace vorpane::imaging {

// Copies a 3-byte-per-pixel picture into dst at (x, y), dropping rows and columns outside dst. For
// example, with x = -2, source column 2 lands in dst column 0.
void BlitBgr(const QImage &src, QImage &dst, int x, int y) {
  for (int row = 0; row < src.height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= dst.height()) continue;
    const int from = std::max(0, -x);
    const int to = std::min(src.width(), dst.width() - x);
    if (to <= from) continue;
    std::memcpy(dst.scanLine(ty) + 3 * (x + from), src.constScanLine(row) + 3 * from,
                static_cast<size_t>(3 * (to - from)));
  }
}

// Draws each side of the one-pixel outline only if that side lies inside the image. A side past an
// edge is left out, not moved in: a cell at x = 0 widened by one has left = -1 and gets no left
// line.
void FrameRect(QImage &image, const QRect &rect, WinColor color) {
  const uchar bgr[3] = {static_cast<uchar>(BlueOf(color)), static_cast<uchar>(GreenOf(color)),
                        static_cast<uchar>(RedOf(color))};
  auto put = [&](int x, int y) { std::memcpy(image.scanLine(y) + 3 * x, bgr, 3); };
  const QRect r = rect.intersected(image.rect());
  if (r.isEmpty()) return;
  for (int x = r.left(); x <= r.right(); ++x) {
    if (rect.top() >= 0) put(x, rect.top());
    if (rect.bottom() < image.height()) put(x, rect.bottom());
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    if (rect.left() >= 0) put(rect.left(), y);
    if (rect.right() < image.width()) put(rect.right(), y);
  }
}

namespace {

// Same support as the Mitchell entry of ResampleFilters.
constexpr float kMitchellSupport = 2.0f;

// Copies the pixels of rect (clipped) from one picture to another of the same size and
// format.
void CopyRect(const QImage &from, QImage &to, const QRect &rect) {
  const QRect r = rect.intersected(to.rect());
  if (r.isEmpty()) return;
  // Bytes per pixel come from to; from must share its layout.
  const int depth = to.depth() / 8;
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(to.scanLine(y) + depth * r.left(), from.constScanLine(y) + depth * r.left(),
                static_cast<size_t>(depth * r.width()));
}

// The coverages drawn so far, by font, text and rectangle.
class TCoverageCache {
 public:
  TCoverageCache(const TStripPlan &plan, QSize pictureSize) : plan_(plan), size_(pictureSize) {}

  const TTextCoverage &Of(const TFaceText &text) {
    // The rectangle is part of the key, so the same text at another place is measured again.
    const Key key{text.Font, text.Text, text.Rect.x(), text.Rect.y(), text.Rect.width(), text.Rect.height()};
    auto found = coverages_.find(key);
    if (found == coverages_.end())
      found = coverages_.emplace(key, MeasureText(size_, plan_.Fonts[static_cast<size_t>(text.Font)], text.Rect,
                                                  text.Text)).first;
    return found->second;
  }

 private:
  using Key = std::tuple<int, QString, int, int, int, int>;
  const TStripPlan &plan_;
  QSize size_;
  std::map<Key, TTextCoverage> coverages_;
};

}  // namespace

void DrawMark(QPainter &painter, const QPolygon &mark, const QColor &color) {
  painter.save();
  painter.setPen(QPen(color, 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(mark);
  painter.restore();
}

QImage DrawStrip(const TStripPlan &plan) {
  if (plan.Size.isEmpty()) return {};
  QImage strip(plan.Size, QImage::Format_BGR888);
  strip.fill(ToQColor(plan.Frame));
  if (plan.Backgrounds.empty()) return strip;
  const QSize faceSize = plan.Backgrounds.front().size();
  TCoverageCache coverages(plan, faceSize);
  // Per cell size: the shrink and the picture it saw last, as a background and the
  // rectangle drawn over it.
  struct TShrink {
    TResampleSeries Series;
    int Background = -1;
    QRect Touched;
  };
  // A TResampleSeries is fixed to one target size, so there is one per cell width and height.
  std::map<std::pair<int, int>, TShrink> shrinks;

    // One canvas: a face's drawing is undone by copying back what it touched.
  QImage canvas;
  int canvasBackground = -1;
  QRect touched;
  for (const TStripFace &face : plan.Faces) {
    const QImage &background = plan.Backgrounds[static_cast<size_t>(face.Background)];
    if (face.Background != canvasBackground) {
      canvas = background.copy();
      canvasBackground = face.Background;
    } else {
      // Undoes the previous face by restoring only what it drew. An empty rectangle copies
      // nothing.
      CopyRect(background, canvas, touched);
    }
    touched = QRect();
    if (!face.Mark.isEmpty()) {
      QPainter painter(&canvas);
      DrawMark(painter, face.Mark, face.MarkColor);
      // A mark's extent is not tracked, so the whole canvas counts as touched.
      touched = canvas.rect();
    }
    for (const TFaceText &text : face.Texts) {
      const QFont &font = plan.Fonts[static_cast<size_t>(text.Font)];
      if (CoverageRepeatsText(font)) {
        const TTextCoverage &coverage = coverages.Of(text);
        PaintText(canvas, coverage, text.Color);
        touched |= coverage.Bounds;
      } else {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(text.Color);
        DrawCentredText(painter, text.Rect, text.Text);
        // Text drawn through QPainter has no known bounds either.
        touched = canvas.rect();
      }
    }
    if (!face.Cell.isEmpty()) {
      const QSize cell = face.Cell.size();
      const auto key = std::make_pair(cell.width(), cell.height());
      auto found = shrinks.find(key);
      if (found == shrinks.end()) {
        TShrink fresh{TResampleSeries(faceSize, cell, FilterMitchell, kMitchellSupport), -1, QRect()};
        found = shrinks.emplace(key, std::move(fresh)).first;
      }
      TShrink &shrink = found->second;
      // If this series last saw the same background, the canvas differs from its last input only
      // where that face and this one drew. Faces of other sizes in between were undone by
      // CopyRect. With another background, everything is redone.
      const QRect changed = shrink.Background == face.Background ? shrink.Touched | touched : canvas.rect();
      QImage shrunk(cell, QImage::Format_BGR888);
      shrink.Series.Run(canvas, changed, shrunk);
      shrink.Background = face.Background;
      shrink.Touched = touched;
      BlitBgr(shrunk, strip, face.Cell.x(), face.Cell.y());
    }
    // The frame sits one pixel outside the cell, on the line shared with the neighbouring cells.
    FrameRect(strip, face.Cell.adjusted(-1, -1, 1, 1), plan.Frame);
  }
  return strip;
}

}  // namespace vorpane::imaging
