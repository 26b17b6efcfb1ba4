#include "display/DecodificadorWmf.h"

#include <algorithm>
#include <cmath>
#include <mutex>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace DecodificadorWmf {
namespace {

std::mutex &mutexWmf() {
  static std::mutex m;
  return m;
}

constexpr int kCostatMaxim = 4096;  // a metafile may claim any size; we never draw one larger

}  // namespace

Resultat decodificar(const QByteArray &bytes, QSize minim) {
  std::lock_guard<std::mutex> lock(mutexWmf());
  Resultat resultat;
  wmfAPI *api = nullptr;
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return {};
  }
  // libwmf reads the buffer without changing it.
  auto *data = reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.constData()));
  wmfD_Rect bbox{};
  unsigned int w = 0, h = 0;
  const bool obert = wmf_mem_open(api, data, static_cast<long>(bytes.size())) == wmf_E_None;
  bool ok = obert && wmf_scan(api, 0, &bbox) == wmf_E_None &&
            wmf_display_size(api, &w, &h, 96.0, 96.0) == wmf_E_None && w > 0 && h > 0;
  if (ok) {
    resultat.midaPropia = QSize(int(std::min<unsigned>(w, 1u << 20)), int(std::min<unsigned>(h, 1u << 20)));
    double s = 1.0;
    if (minim.isValid())
      s = std::max(double(minim.width()) / w, double(minim.height()) / h);
    s = std::min(s, double(kCostatMaxim) / std::max(w, h));
    const int rw = std::max(1, int(std::lround(w * s)));
    const int rh = std::max(1, int(std::lround(h * s)));
    wmf_gd_t *device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->width = static_cast<unsigned>(rw);
    device->height = static_cast<unsigned>(rh);
    device->bbox = bbox;
    ok = wmf_play(api, 0, &bbox) == wmf_E_None && device->gd_image != nullptr;
    if (ok) {
      const int *pixels = wmf_gd_image_pixels(device->gd_image);
      QImage image(rw, rh, QImage::Format_ARGB32);
      ok = pixels != nullptr && !image.isNull();
      if (ok) {
        // gd's true colour: 7 bits of alpha, 0 opaque and 127 transparent.
        for (int y = 0; y < rh; ++y) {
          auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
          for (int x = 0; x < rw; ++x) {
            const unsigned p = static_cast<unsigned>(pixels[y * rw + x]);
            const int alpha = 255 - int((p >> 24) & 0x7F) * 255 / 127;
            line[x] = qRgba(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), alpha);
          }
        }
        resultat.imatge = image;
      }
    }
  }
  if (obert) wmf_mem_close(api);
  wmf_api_destroy(api);
  if (!ok) return {};
  return resultat;
}

}  // namespace DecodificadorWmf
