#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "imaging/JpegPicture.h"

using namespace vorpane::imaging;

namespace {

// A baseline JPEG of a flat colour, encoded in memory.
QByteArray EncodeFlat(int w, int h, int r, int g, int b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(3 * w));
  for (int x = 0; x < w; ++x) {
    row[static_cast<size_t>(3 * x)] = static_cast<unsigned char>(r);
    row[static_cast<size_t>(3 * x + 1)] = static_cast<unsigned char>(g);
    row[static_cast<size_t>(3 * x + 2)] = static_cast<unsigned char>(b);
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<int>(size));
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

QImage Flat(int w, int h, int level) {
  QImage image(w, h, QImage::Format_BGR888);
  image.fill(QColor(level, level, level));
  return image;
}

}  // namespace

TEST(Jpeg, DecodesFromMemory) {
  const JpegPicture picture = DecodeJpeg(EncodeFlat(32, 20, 200, 40, 90));
  ASSERT_TRUE(picture.Ok()) << picture.Error.toStdString();
  EXPECT_EQ(picture.Image.size(), QSize(32, 20));
  EXPECT_EQ(picture.Image.format(), QImage::Format_BGR888);
  const QColor c = picture.Image.pixelColor(10, 10);
  EXPECT_NEAR(c.red(), 200, 3);
  EXPECT_NEAR(c.green(), 40, 3);
  EXPECT_NEAR(c.blue(), 90, 3);
}

TEST(Jpeg, DamagedOrMissingPicturesAreErrors) {
  const QByteArray good = EncodeFlat(16, 16, 1, 2, 3);
  for (const QByteArray &bad : {QByteArray(), QByteArray("not a picture at all"), good.left(good.size() / 3),
                                QByteArray(1000, '\xff')}) {
    const JpegPicture picture = DecodeJpeg(bad);
    EXPECT_FALSE(picture.Ok());
    EXPECT_TRUE(picture.Image.isNull());
  }
  // Cut inside the compressed scan: the decoder only warns there and would fill the rest
  // with grey, which must not pass for a good picture.
  const QByteArray larger = EncodeFlat(64, 64, 1, 2, 3);
  const int scan = larger.indexOf("\xFF\xDA");
  ASSERT_GT(scan, 0);
  const JpegPicture cut = DecodeJpeg(larger.left(scan + (larger.size() - scan) / 2));
  EXPECT_FALSE(cut.Ok());
  EXPECT_TRUE(cut.Image.isNull());
  const JpegPicture missing = LoadJpegResource("NoSuchPicture");
  EXPECT_FALSE(missing.Ok());
  EXPECT_TRUE(missing.Error.contains("NoSuchPicture"));
}

// The picture's size as its header (the SOF marker) gives it.
QByteArray WithHeaderSize(QByteArray bytes, int w, int h) {
  const int sof = bytes.indexOf("\xFF\xC0");
  if (sof < 0) return {};
  bytes[sof + 5] = static_cast<char>(h >> 8);
  bytes[sof + 6] = static_cast<char>(h & 0xFF);
  bytes[sof + 7] = static_cast<char>(w >> 8);
  bytes[sof + 8] = static_cast<char>(w & 0xFF);
  return bytes;
}

// A header may claim any size up to 65535 x 65535; the decoder would set aside room for
// all of it (12.8 GB for the largest) before reading a single pixel.
TEST(Jpeg, HeaderSizeBeyondTheLimitIsRefusedFirst) {
  const QByteArray small = EncodeFlat(16, 16, 1, 2, 3);
  const struct {
    int w, h;
  } tooLarge[] = {{65296, 65496}, {4097, 16}, {16, 4097}};
  for (const auto &size : tooLarge) {
    const QByteArray bytes = WithHeaderSize(small, size.w, size.h);
    ASSERT_FALSE(bytes.isEmpty());
    const JpegPicture picture = DecodeJpeg(bytes);
    EXPECT_FALSE(picture.Ok()) << size.w << "x" << size.h;
    EXPECT_TRUE(picture.Error.contains("larger than 4096 x 4096")) << picture.Error.toStdString();
  }
  // At the limit the size is allowed, and the missing data is what refuses it.
  const JpegPicture short4096 = DecodeJpeg(WithHeaderSize(small, 4096, 4096));
  EXPECT_FALSE(short4096.Ok());
  EXPECT_FALSE(short4096.Error.contains("larger than")) << short4096.Error.toStdString();
  // A real picture as wide as the limit loads.
  const JpegPicture wide = DecodeJpeg(EncodeFlat(4096, 8, 9, 9, 9));
  ASSERT_TRUE(wide.Ok()) << wide.Error.toStdString();
  EXPECT_EQ(wide.Image.size(), QSize(4096, 8));
}

TEST(CompositeThroughMask, DarkensThroughTheMaskThenOrsThePicture) {
  QImage picture = Flat(4, 4, 0);
  QImage patch = Flat(4, 4, 200);
  QImage mask = Flat(4, 4, 128);
  ASSERT_TRUE(CompositeThroughMask(picture, patch, mask));
  EXPECT_EQ(patch.pixelColor(1, 1), QColor(100, 100, 100));  // 200 - MulDiv(200, 128, 255)

  // Black mask: the desktop unchanged; white mask: the picture unchanged.
  picture = Flat(2, 1, 0);
  picture.setPixelColor(1, 0, QColor(17, 99, 250));
  patch = Flat(2, 1, 0);
  patch.setPixelColor(0, 0, QColor(30, 60, 90));
  patch.setPixelColor(1, 0, QColor(30, 60, 90));
  mask = Flat(2, 1, 0);
  mask.setPixelColor(1, 0, QColor(255, 255, 255));
  ASSERT_TRUE(CompositeThroughMask(picture, patch, mask));
  EXPECT_EQ(patch.pixelColor(0, 0), QColor(30, 60, 90));
  EXPECT_EQ(patch.pixelColor(1, 0), QColor(17, 99, 250));

  // OR, not a blend: 100 | 28 = 124.
  picture = Flat(1, 1, 28);
  patch = Flat(1, 1, 200);
  mask = Flat(1, 1, 128);
  ASSERT_TRUE(CompositeThroughMask(picture, patch, mask));
  EXPECT_EQ(patch.pixelColor(0, 0).red(), 124);
}

TEST(CompositeThroughMask, SizesMustMatch) {
  QImage picture = Flat(4, 4, 0), patch = Flat(4, 3, 9), mask = Flat(4, 4, 0);
  EXPECT_FALSE(CompositeThroughMask(picture, patch, mask));
  EXPECT_EQ(patch.pixelColor(0, 0).red(), 9);
}
