#include "display/DecodificadorPng.h"

#include <png.h>

#include "display/LimitPixels.h"

namespace DecodificadorPng {

QImage decodificar(const QByteArray &bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The simplified interface keeps libpng's error jumps inside the library.
  if (!png_image_begin_read_from_memory(&image, bytes.constData(),
                                        static_cast<size_t>(bytes.size())))
    return {};
  if (!LimitPixels::dins(image.width, image.height)) {
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_BGRA;  // the memory order of QImage::Format_ARGB32 on this machine
  QImage out(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
  if (out.isNull()) {
    png_image_free(&image);
    return {};
  }
  // The stride is counted in components, which are single bytes here.
  if (!png_image_finish_read(&image, nullptr, out.bits(),
                             static_cast<png_int_32>(out.bytesPerLine()), nullptr)) {
    png_image_free(&image);
    return {};
  }
  return out;
}

}  // namespace DecodificadorPng
