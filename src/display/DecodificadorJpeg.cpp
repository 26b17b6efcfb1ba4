/*
 * Decodes JPEG bytes held in memory with libjpeg, whose fatal errors jump back into decodificar
 * through setjmp/longjmp instead of returning. The header is read and the size checked against
 * LimitPixels before any pixel memory is taken. The picture is then read one scanline at a time
 * into an RGB32 QImage; CMYK rows go through a side buffer and are converted pixel by pixel.
 */
#include "display/DecodificadorJpeg.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <algorithm>
#include <cmath>

#include "display/LimitPixels.h"

namespace DecodificadorJpeg {
namespace {

struct ErrorJpeg {
  jpeg_error_mgr mgr;
  std::jmp_buf salt;
};

// libjpeg's standard error_exit ends the process; jumping to `salt` instead lets decodificar
// release everything and return an empty result.
void errorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorJpeg *>(cinfo->err)->salt, 1);
}

// Warnings (a truncated file, corrupt data) keep the part decoded so far, as viewers do.
void silenci(j_common_ptr) {}

// Adobe writes CMYK inverted; anything else is plain CMYK.
QRgb cmykARgb(const JSAMPLE *p, bool adobe) {
  int c = p[0], m = p[1], y = p[2], k = p[3];
  if (!adobe) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  // Both branches end with c, m, y, k where 255 means no ink. Plain CMYK c=0, k=0 becomes 255,
  // 255, giving red 255 × 255 / 255 = 255.
  return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

}  // namespace

Resultat decodificar(const QByteArray &bytes, bool vuitena, QSize minim) {
  Resultat resultat;
  jpeg_decompress_struct cinfo{};
  ErrorJpeg error{};
  // Only plain pointers cross the jump; they are cleaned up on both ways out.
  QImage *volatile imatge = nullptr;
  JSAMPLE *volatile fila = nullptr;

  cinfo.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = errorExit;
  error.mgr.output_message = silenci;
  if (setjmp(error.salt)) {
    jpeg_destroy_decompress(&cinfo);
    delete imatge;
    delete[] fila;
    return {};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
      !LimitPixels::dins(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }

  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // alpha byte 0xFF: QImage::Format_RGB32
  cinfo.scale_num = 1;
  cinfo.scale_denom = vuitena ? 8 : 1;
  jpeg_calc_output_dimensions(&cinfo);
  const int pw = static_cast<int>(cinfo.output_width);
  const int ph = static_cast<int>(cinfo.output_height);
  resultat.midaPropia = QSize(pw, ph);

  // Reduced-size decoding (M/8) when the picture will only be shown smaller.
  if (!vuitena && minim.isValid() && pw > 0 && ph > 0) {
    // The larger ratio is kept so that the result stays at least as large as `minim` in one
    // direction. Example: 800x600 with minim 200x100 gives s = max(0.25, 0.167) = 0.25, so
    // scale_num = ceil(2) = 2, and 2/8 decodes to 200x150.
    const double s = std::max(double(minim.width()) / pw, double(minim.height()) / ph);
    if (s < 1.0) {
      cinfo.scale_num = static_cast<unsigned>(std::clamp(int(std::ceil(s * 8.0)), 1, 8));
      cinfo.scale_denom = 8;
    }
  }

  jpeg_start_decompress(&cinfo);
  imatge = new QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                      QImage::Format_RGB32);
  if (imatge->isNull()) {
    delete imatge;
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  if (cmyk) fila = new JSAMPLE[cinfo.output_width * 4];
  const bool adobe = cinfo.saw_Adobe_marker;
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    JSAMPROW row = cmyk ? fila : reinterpret_cast<JSAMPROW>(imatge->scanLine(y));
    // A call that returns no line ends the loop early.
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
    if (cmyk) {
      auto *out = reinterpret_cast<QRgb *>(imatge->scanLine(y));
      for (unsigned x = 0; x < cinfo.output_width; ++x) out[x] = cmykARgb(fila + 4 * x, adobe);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  // QImage shares its pixel data on copy, so deleting the heap object afterwards leaves the result
  // intact.
  resultat.imatge = *imatge;
  delete imatge;
  delete[] fila;
  return resultat;
}

}  // namespace DecodificadorJpeg
