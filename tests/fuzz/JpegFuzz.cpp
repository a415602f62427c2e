/*
 * Decodes each input as a JPEG; a success must bring a nonempty BGR888 image within the side
 * limit, and a failure no image.
 */
#include <QByteArray>

#include "FuzzTargets.h"
#include "imaging/JpegPicture.h"

namespace vorpane::fuzz {

int FuzzJpeg(const std::uint8_t *data, std::size_t size) {
  const imaging::JpegPicture picture =
      imaging::DecodeJpeg(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
  // Ok and a null image must always disagree.
  if (picture.Ok() != !picture.Image.isNull()) Broken("a picture and its error disagree");
  if (!picture.Ok()) return 0;
  if (picture.Image.width() > imaging::kLargestPictureSide || picture.Image.height() > imaging::kLargestPictureSide)
    Broken("a picture larger than the limit");
  if (picture.Image.format() != QImage::Format_BGR888) Broken("a picture not in the BGR format");
  return 0;
}

}  // namespace vorpane::fuzz
