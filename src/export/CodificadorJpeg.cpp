/*
 * Encodes a QImage as JPEG with libjpeg. The picture is first painted onto a white RGB888 copy. It
 * is then compressed into a memory buffer that libjpeg allocates. Library errors are turned into a
 * longjmp back to codificar, which frees what it holds and returns an empty array.
 */
#include "export/CodificadorJpeg.h"

#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace CodificadorJpeg {
namespace {

// `pub` must be the first member, because sortir casts the `cinfo->err` pointer back to Error to
// reach `salt`.
struct Error {
  jpeg_error_mgr pub;
  std::jmp_buf salt;
};

// Replaces libjpeg's default error exit, so a fatal error jumps back into codificar instead of
// ending the process.
void sortir(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<Error *>(cinfo->err)->salt, 1);
}
// Keeps libjpeg from printing warnings and messages.
void callar(j_common_ptr) {}

}  // namespace

QByteArray codificar(const QImage &imatge, int qualitat) {
  if (imatge.isNull()) return {};
  QImage rgb(imatge.size(), QImage::Format_RGB888);
  // Painting onto a white background means transparent pixels end up white in the JPEG.
  rgb.fill(Qt::white);
  {
    QPainter p(&rgb);
    p.drawImage(0, 0, imatge);
  }

  jpeg_compress_struct cinfo{};
  Error err{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = sortir;
  err.pub.output_message = callar;
  unsigned char *buffer = nullptr;
  unsigned long mida = 0;
  // setjmp returns nonzero only when sortir jumps back here. The compressor is then destroyed, any
  // output buffer is freed, and the result is empty.
  if (setjmp(err.salt)) {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &mida);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, qualitat, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Each RGB888 scanline already holds three bytes per pixel in R, G, B order, which matches the
    // 3 components and JCS_RGB set above. libjpeg reads rows without writing to them.
    JSAMPROW fila = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &fila, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray out(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(mida));
  std::free(buffer);
  return out;
}

}  // namespace CodificadorJpeg
