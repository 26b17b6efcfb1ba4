/*
 * Plays a Windows metafile through libwmf's gd back end into PNG bytes gathered by a sink, then
 * decodes those bytes with DecodificadorPng. One process-wide mutex takes calls one at a time. The
 * memory stream is closed only if it was opened, and the API handle is destroyed on every way out
 * once created.
 */
#include "display/DecodificadorWmf.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "display/DecodificadorPng.h"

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

// libwmf calls this with each chunk of PNG output; `context` is the QByteArray being filled, and
// returning `length` reports every byte as taken.
int afegir(void *context, char *buffer, int length) {
  static_cast<QByteArray *>(context)->append(buffer, length);
  return length;
}

}  // namespace

Resultat decodificar(const QByteArray &bytes, QSize minim) {
  std::lock_guard<std::mutex> lock(mutexWmf());
  Resultat resultat;
  QByteArray png;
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
    // Each side is clamped to 1 << 20 so that converting the unsigned size to int stays in range.
    resultat.midaPropia =
        QSize(int(std::min<unsigned>(w, 1u << 20)), int(std::min<unsigned>(h, 1u << 20)));
    double s = 1.0;
    // Example: a 1000x500 metafile with minim 300x300 gives s = max(0.3, 0.6) = 0.6, drawn at
    // 600x300. Without minim, an 8000x2000 metafile gets s = 4096 / 8000 and is drawn at
    // 4096x1024.
    if (minim.isValid()) s = std::max(double(minim.width()) / w, double(minim.height()) / h);
    s = std::min(s, double(kCostatMaxim) / std::max(w, h));
    const int rw = std::max(1, int(std::lround(w * s)));
    const int rh = std::max(1, int(std::lround(h * s)));
    // The drawing comes out as PNG through a sink: the picture libwmf hands out directly
    // could not be released afterwards.
    wmf_gd_t *device = WMF_GD_GetData(api);
    device->type = wmf_gd_png;
    device->width = static_cast<unsigned>(rw);
    device->height = static_cast<unsigned>(rh);
    device->bbox = bbox;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->sink.context = &png;
    device->sink.function = &afegir;
    ok = wmf_play(api, 0, &bbox) == wmf_E_None;
  }
  if (obert) wmf_mem_close(api);
  wmf_api_destroy(api);
  if (!ok) return {};
  resultat.imatge = DecodificadorPng::decodificar(png);
  if (resultat.imatge.isNull()) return {};
  return resultat;
}

}  // namespace DecodificadorWmf
