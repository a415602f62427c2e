// TKzTileMaker paints the letter tiles of both programs: large faces with a diagonal
// gradient, bevelled edges and a letter with a drop shadow, shrunk with the Mitchell
// resampler. The game variant builds two strips once; the editor variant renders one
// preview tile at a time and edits the style file.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imaging/StripGeometry.h"
#include "imaging/StripPainter.h"
#include "imaging/TileStyle.h"
#include "imaging/WinColor.h"

namespace vorpane::imaging {

// ---- Integer helpers -------------------------------------------------------------

// number * numerator / denominator in 64 bits, rounded to nearest (halves away from
// zero); -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// ---- Strip geometry (cell sizes, rows and the cell of a character: StripGeometry.h) ----

enum class TStrip { Board, Small };

inline constexpr WinColor kBoardStripFrameColor = 9276813;  // grey 141
inline constexpr WinColor kSmallStripFrameColor = 0;
inline constexpr WinColor kPreviewFrameColor = 9276813;
inline constexpr WinColor kPreviewCornerColor = 14079702;  // grey 214

// Codes of the small strip's drawn marks.
inline constexpr unsigned char kMarkTick = 1;
inline constexpr unsigned char kMarkUp = 2;
inline constexpr unsigned char kMarkDown = 3;

// " ABC...Z" (27) and the same then " ", 1, 2, 3 (31).
const std::string &BoardLetterSet();
const std::string &SmallLetterSet();
const std::string &LetterSet(TStrip strip);

// Strip of count cells of size s (frame included): count*(s-1)+1 by 3*(s-1)+1.
QSize StripSize(int cellSize, int count);
// The s x s square of cell index in row; neighbours share their frame line.
QRect StripCell(int cellSize, int index, int row);
// Height of the resampled face in a cell: s-8 for the chevrons, else s-2.
int MarkTargetHeight(unsigned char code, int cellSize);

// ---- Face drawing (24-bit rows) --------------------------------------------------

// Diagonal gradient from start (top-left) to nearly end (bottom-right). Colours must
// be RGB values (checked by the callers).
void FillDiagonalGradient(QImage &bitmap, WinColor startColor, WinColor endColor);

enum TBevelMode { bmNone = 0, bmUniform = 1, bmFading = 2 };

// Band width of a bevel: MulDiv(widthPercent, min(w, h), 200).
int BevelWidth(int widthPercent, QSize size);
// Strength by distance from the edge, outermost first, innermost 0.
std::vector<int> BevelFadeTable(int width, int amount);
// Target becomes a 24-bit copy of source with all four edges shaded.
void ApplyBevel(const QImage &source, QImage &target, int widthPercent, int amount, int mode,
                bool highlightTopLeft, bool highlightBottomRight);
// One channel, and the three channels of a pixel: lighten or darken by strength/255.
int ShadeChannel(int value, int strength, bool lighten);
void ShadePixel(std::uint8_t *pixel, int strength, bool lighten);

// The mark of a small-strip face (tick, up or down chevron) as a polyline on the letter
// bitmap, drawn with DrawMark; w and h are the right and bottom of the shadow rectangle.
// Empty for other codes, and for the tick of the pressed row.
QPolygon MarkPolyline(unsigned char code, int row, int w, int h);

// QFont of a face name, a style byte and a character height in pixels.
QFont MakeTileFont(const QString &name, FontStyleByte style, int pixelHeight);

// ---- The renderer ----------------------------------------------------------------

enum class TTileMakerVariant { Game, Editor };
enum class TTileState : std::uint8_t { tsNormal = 0, tsHot = 1, tsBlank = 2 };

class TKzTileMaker {
 public:
  // programFolder holds the shipped style file (the game passes its own folder). The
  // game variant reads "ConfigVorpane.ini"; the editor picks its file with DetectVorpane.
  // A userFolder (an installed program's, whose shipped file is not the user's to
  // change) holds the user's own copy: read when it is there, and the one saved.
  TKzTileMaker(TTileMakerVariant variant, QString programFolder, QString userFolder = {});

  TTileMakerVariant Variant() const { return variant_; }
  const QString &ProgramFolder() const { return programFolder_; }
  const QString &UserFolder() const { return userFolder_; }

  // The sixteen settings; the editor writes them directly.
  TTileStyle Style;

  // Shows "<path> - saved" after SaveStyle (the editor sets it to a message box).
  std::function<void(const QString &)> OnInformation;
  // Reports a problem: a value that is not a number (read as its default) or a colour
  // that is not RGB (drawn with the default colour instead), each told once per loaded
  // style, or a failed save (told every time).
  std::function<void(const QString &)> OnWarning;
  // Every warning so far, also when no hook is set.
  QStringList Warnings;

  // ---- Game variant ----
  int BoardTileSize = BoardCellSize;
  int SmallTileSize = SmallCellSize;
  // Store the size and return the strip; a strip is built on its first request and
  // never rebuilt.
  const QImage &SetBoardTileSize(int size);
  const QImage &SetSmallTileSize(int size);
  const QImage &BoardTiles();
  const QImage &SmallTiles();
  // Builds a strip from the current style (what BoardTiles/SmallTiles keep).
  QImage BuildStrip(TStrip strip);
  // What BuildStrip draws: backgrounds, texts and cells (an empty plan for a tile size
  // below 3, which is warned about).
  TStripPlan PlanStrip(TStrip strip);

  // ---- Editor variant ----
  bool ActualSize = false;
  bool ForVorpane = true;
  TTileState TileState = TTileState::tsNormal;
  QString FaceLetter = QStringLiteral("M");
  int FaceValue = 3;
  QImage FaceBitmap;
  QImage PreviewBitmap;
  void SetForVorpane(bool value);
  // True when "Tessalin" is absent from the program folder and "Vorpane" is there
  // (with or without ".exe"), or, as in an installed game's shared folder, only the
  // game's style file "ConfigVorpane.ini" is.
  bool DetectVorpane() const;
  // Draws one tile from the current fields into PreviewBitmap and returns it.
  const QImage &RenderTile();

  // ---- Style file ----
  // The file read: the user's copy when there is one, else the shipped file.
  QString StylePath() const;
  // The file written: the user's copy when there is a user folder, else the shipped file.
  QString SavePath() const;
  // Extracts the default to SavePath when no file is there to read (errors ignored),
  // then reads it. resetToDefaults writes the default over SavePath first.
  void LoadStyle(bool resetToDefaults = false);
  // Rebuilds the file from the default text and writes the sixteen values into it, then
  // tells OnInformation "<path> - saved". A failed write goes to OnWarning; false.
  bool SaveStyle();
  void ReloadStyle() { LoadStyle(false); }
  void ResetStyle() { LoadStyle(true); }

 private:
  TTileStyle DrawingStyle();
  // A colour value that is not RGB becomes the variant's default, with a warning.
  void ReplaceNonRgbColours(TTileStyle &s);
  void Warn(const QString &text, bool once = true);

  TTileMakerVariant variant_;
  QString programFolder_;
  QString userFolder_;
  QImage boardStrip_;
  QImage smallStrip_;
  QStringList warned_;
};

}  // namespace vorpane::imaging
