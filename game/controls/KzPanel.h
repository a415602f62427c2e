// A plain coloured panel with a one-line caption that paints every pixel itself (it
// never has its background erased) and can show a new caption at once, even in the
// middle of a long computation.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vorpane {

class TKzPanel : public QWidget {
  Q_OBJECT
 public:
  enum class Bevel { None, Raised, Lowered };

  explicit TKzPanel(QWidget *parent = nullptr);

  // Sets the caption and repaints before returning.
  void SetTextNow(const QString &text);
  void SetCaption(const QString &text);
  const QString &Caption() const { return caption_; }

  void SetColour(const QColor &colour);
  const QColor &Colour() const { return colour_; }
  void SetFontColour(const QColor &colour);
  const QColor &FontColour() const { return fontColour_; }
  // Horizontal placement of the caption; it is always centred vertically.
  void SetAlignment(Qt::Alignment alignment);
  void SetBevelOuter(Bevel bevel);
  Bevel BevelOuter() const { return bevel_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QString caption_;
  QColor colour_{0xC0, 0xC0, 0xC0};
  QColor fontColour_{Qt::black};
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  Bevel bevel_ = Bevel::Raised;
};

}  // namespace vorpane
