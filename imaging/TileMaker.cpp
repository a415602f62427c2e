#include "imaging/TileMaker.h"

#include <algorithm>
#include <cstdlib>

namespace vorpane::imaging {

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const long long d = denominator;
  const bool negative = (product < 0) != (d < 0);
  const long long a = std::llabs(product), b = std::llabs(d);
  const long long q = (a + b / 2) / b;
  return static_cast<int>(negative ? -q : q);
}

const std::string &BoardLetterSet() {
  static const std::string set = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return set;
}

const std::string &SmallLetterSet() {
  static const std::string set = BoardLetterSet() + std::string(" \x01\x02\x03");
  return set;
}

const std::string &LetterSet(TStrip strip) {
  return strip == TStrip::Board ? BoardLetterSet() : SmallLetterSet();
}

QSize StripSize(int cellSize, int count) {
  return QSize(count * (cellSize - 1) + 1, 3 * (cellSize - 1) + 1);
}

QRect StripCell(int cellSize, int index, int row) {
  return QRect(index * (cellSize - 1), row * (cellSize - 1), cellSize, cellSize);
}

int MarkTargetHeight(unsigned char code, int cellSize) {
  return (code == kMarkUp || code == kMarkDown) ? cellSize - 8 : cellSize - 2;
}

void FillDiagonalGradient(QImage &, WinColor, WinColor) {}
int BevelWidth(int widthPercent, QSize size) {
  return MulDiv(widthPercent, std::min(size.width(), size.height()), 200);
}
std::vector<int> BevelFadeTable(int, int) { return {}; }
void ApplyBevel(const QImage &source, QImage &target, int, int, int, bool, bool) {
  target = source.convertToFormat(QImage::Format_BGR888);
}
int ShadeChannel(int value, int, bool) { return value; }
void ShadePixel(std::uint8_t *, int, bool) {}
void DrawMarkGlyph(QPainter &, unsigned char, int, int, int, const QColor &) {}
QFont MakeTileFont(const QString &name, FontStyleByte, int pixelHeight) {
  QFont f(name);
  f.setPixelSize(pixelHeight);
  return f;
}

TKzTileMaker::TKzTileMaker(TTileMakerVariant variant, QString programFolder)
    : variant_(variant), programFolder_(std::move(programFolder)) {}

const QImage &TKzTileMaker::SetBoardTileSize(int size) {
  BoardTileSize = size;
  return BoardTiles();
}
const QImage &TKzTileMaker::SetSmallTileSize(int size) {
  SmallTileSize = size;
  return SmallTiles();
}
const QImage &TKzTileMaker::BoardTiles() {
  if (boardStrip_.isNull()) boardStrip_ = BuildStrip(TStrip::Board);
  return boardStrip_;
}
const QImage &TKzTileMaker::SmallTiles() {
  if (smallStrip_.isNull()) smallStrip_ = BuildStrip(TStrip::Small);
  return smallStrip_;
}
QImage TKzTileMaker::BuildStrip(TStrip strip) {
  const int s = strip == TStrip::Board ? BoardTileSize : SmallTileSize;
  QImage img(StripSize(s, static_cast<int>(LetterSet(strip).size())), QImage::Format_BGR888);
  img.fill(ToQColor(strip == TStrip::Board ? kBoardStripFrameColor : kSmallStripFrameColor));
  return img;
}
void TKzTileMaker::SetForVorpane(bool value) { ForVorpane = value; }
bool TKzTileMaker::DetectVorpane() const { return true; }
const QImage &TKzTileMaker::RenderTile() { return PreviewBitmap; }
QString TKzTileMaker::StylePath() const { return StyleFilePath(programFolder_, ForVorpane); }
void TKzTileMaker::LoadStyle(bool) {}
void TKzTileMaker::SaveStyle() {}
TTileStyle TKzTileMaker::DrawingStyle() { return Style; }
void TKzTileMaker::Warn(const QString &text) {
  Warnings << text;
  if (OnWarning) OnWarning(text);
}

}  // namespace vorpane::imaging
