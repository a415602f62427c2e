#include "imaging/JpegPicture.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "imaging/TileMaker.h"

namespace vorpane::imaging {

namespace {

// A generous bound on what the decoder may hold for a picture within the size limit.
constexpr long kMostDecoderMemory = 512L << 20;
constexpr int kMostScans = 100;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto *err = reinterpret_cast<ErrorManager *>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Level -1 is a warning, which libjpeg gives only for damaged data (a cut-off scan, bad
// Huffman codes) before filling the rest with grey: that is no picture to show.
// Higher levels are trace messages.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0) OnJpegError(info);
}

[[noreturn]] void Refuse(j_common_ptr info, const char *reason) {
  auto *err = reinterpret_cast<ErrorManager *>(info->err);
  std::snprintf(err->message, sizeof err->message, "%s", reason);
  std::longjmp(err->jump, 1);
}

// A progressive picture can hold many scans in few bytes, each a pass over the whole
// picture; ours have one to a dozen.
void OnJpegProgress(j_common_ptr info) {
  const auto *d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number > kMostScans) Refuse(info, "the picture holds too many scans");
}

// Everything that must survive the longjmp lives outside the setjmp frame's locals.
struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  jpeg_progress_mgr progress{};
  QImage image;
};

bool Decode(Decoder &d, const QByteArray &bytes) {
  d.info.err = jpeg_std_error(&d.err.base);
  d.err.base.error_exit = OnJpegError;
  d.err.base.emit_message = OnJpegMessage;
  if (setjmp(d.err.jump)) {
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  // The header's size is checked before the decoder allocates anything for it.
  if (d.info.image_width > kLargestPictureSide || d.info.image_height > kLargestPictureSide) {
    std::snprintf(d.err.message, sizeof d.err.message, "the picture is %u x %u pixels, larger than %d x %d",
                  d.info.image_width, d.info.image_height, kLargestPictureSide, kLargestPictureSide);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  d.info.mem->max_memory_to_use = kMostDecoderMemory;
  d.progress.progress_monitor = OnJpegProgress;
  d.info.progress = &d.progress;
  d.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.info);
  d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   QImage::Format_RGB888);
  if (d.image.isNull()) {
    std::snprintf(d.err.message, sizeof d.err.message, "out of memory");
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
    if (jpeg_read_scanlines(&d.info, &row, 1) != 1) Refuse(reinterpret_cast<j_common_ptr>(&d.info), "the data ran out");
  }
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return true;
}

}  // namespace

JpegPicture DecodeJpeg(const QByteArray &bytes) {
  JpegPicture result;
  if (bytes.isEmpty()) {
    result.Error = QStringLiteral("JPEG picture is empty");
    return result;
  }
  Decoder d;
  if (!Decode(d, bytes)) {
    result.Error = QStringLiteral("JPEG picture cannot be read: %1").arg(QString::fromLocal8Bit(d.err.message));
    return result;
  }
  result.Image = d.image.convertToFormat(QImage::Format_BGR888);
  return result;
}

JpegPicture LoadJpegResource(const QString &name) {
  const QString path = name.startsWith(':') || name.startsWith('/')
                           ? name
                           : QStringLiteral(":/JPEG/") + name;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    JpegPicture result;
    result.Error = QStringLiteral("JPEG picture \"%1\" not found").arg(name);
    return result;
  }
  JpegPicture result = DecodeJpeg(file.readAll());
  if (!result.Ok()) result.Error = QStringLiteral("\"%1\": %2").arg(name, result.Error);
  return result;
}

bool CompositeThroughMask(QImage &picture, QImage &patch, QImage &mask) {
  if (picture.size() != patch.size() || mask.size() != patch.size()) return false;
  for (QImage *img : {&picture, &patch, &mask})
    if (img->format() != QImage::Format_BGR888) *img = img->convertToFormat(QImage::Format_BGR888);
  const int bytes = 3 * patch.width();
  for (int y = 0; y < patch.height(); ++y) {
    uchar *p = patch.scanLine(y);
    const uchar *m = mask.constScanLine(y);
    const uchar *s = picture.constScanLine(y);
    for (int i = 0; i < bytes; ++i) {
      const int darkened = std::clamp(p[i] - MulDiv(p[i], m[i], 255), 0, 255);
      p[i] = static_cast<uchar>(darkened | s[i]);
    }
  }
  return true;
}

}  // namespace vorpane::imaging
