// JPEG pictures embedded in the programs and the splash blend.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vorpane::imaging {

struct JpegPicture {
  QImage Image;   // Format_BGR888; null on failure
  QString Error;  // empty on success
  bool Ok() const { return Error.isEmpty(); }
};

// Larger than any picture the programs use; a header claiming more is refused before
// anything is allocated for it.
inline constexpr int kLargestPictureSide = 4096;

// Decodes a baseline JPEG held in memory.
JpegPicture DecodeJpeg(const QByteArray &bytes);

// Decodes the embedded picture Name of type "JPEG" (Qt resource ":/JPEG/<Name>"); a
// name starting with ':' or '/' is taken as a path. A missing or corrupt picture is
// reported in Error.
JpegPicture LoadJpegResource(const QString &name);

// patch := patch - MulDiv(patch, mask, 255) per channel, then OR the picture in. All
// three end up Format_BGR888. Returns false (patch unchanged) when sizes differ.
bool CompositeThroughMask(QImage &picture, QImage &patch, QImage &mask);

}  // namespace vorpane::imaging
