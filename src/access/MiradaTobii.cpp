#include "access/MiradaTobii.h"

namespace MiradaTobii {

namespace {

// The digits before the first "," of a part; a part without "," is not a number.
std::optional<int> coordenada(QStringView part) {
  const qsizetype coma = part.indexOf(u',');
  if (coma < 0) return std::nullopt;
  bool ok = false;
  const int valor = part.left(coma).toInt(&ok);
  if (!ok) return std::nullopt;
  return valor;
}

int arrodonirAParell(int num) {
  // num / 2 with a half going to the even integer.
  const int k = (num - (num & 1)) / 2;  // floor
  if ((num & 1) == 0) return k;
  return k % 2 == 0 ? k : k + 1;
}

}  // namespace

std::optional<QPoint> LlegirMissatge(const QString &text, QSize pantalla) {
  const QLatin1StringView prefix(kPrefix);
  if (!text.startsWith(prefix)) return std::nullopt;
  const QStringView resta = QStringView(text).mid(prefix.size());
  const qsizetype puntIComa = resta.indexOf(u';');
  if (puntIComa < 0) return std::nullopt;
  const std::optional<int> x = coordenada(resta.left(puntIComa));
  const std::optional<int> y = coordenada(resta.mid(puntIComa + 1));
  if (!x || !y) return std::nullopt;
  if (*x > pantalla.width() || *y > pantalla.height()) return std::nullopt;
  return QPoint(*x, *y);
}

ModesRatoli::Casella CasellaA(QPoint p, const Entrada &in) {
  if (!in.marc) return {};
  for (int c = 1; c <= in.columnes; ++c) {
    for (int r = 1; r <= in.files; ++r) {
      const QRect m = in.marc(c, r);
      const int left = m.x();
      const int top = m.y();
      // Strict on every side: a point on a frame's border line belongs to no cell.
      if (left < p.x() && p.x() < left + m.width() && top < p.y() && p.y() < top + m.height())
        return {c, r};
    }
  }
  return {};
}

Resultat VostrimalTobiiMove(QPoint punt, const Entrada &in, ModesRatoli &modes) {
  using T = ModesRatoli::Tipus;
  Resultat r;
  // 1.
  if (punt == modes.DarreraPosicioRatoli()) return r;
  // 2. The magnet records the cell first, so a gaze reaching a new cell with the magnet on
  // draws the pointer there and neither frames nor reads it.
  if (in.imant && !in.escaneig) {
    const ModesRatoli::Casella c = CasellaA(punt, in);
    if (c.esCasella()) {
      modes.setCasellaDelRatoli(c);
      r.moureRatoliA = in.marc(c.columna, c.fila).center();
    }
  }
  // 3.
  const ModesRatoli::Casella c = CasellaA(punt, in);
  // 4.
  const ModesRatoli::Casella abans = modes.CasellaDelRatoli();
  if (c.esCasella() && !(c == abans)) {
    if (!in.escaneig && abans.esCasella()) r.accions.push_back({T::RestaurarMarc, abans});
    modes.setCasellaDelRatoli(c);
    if (!in.escaneig) r.accions.push_back({T::Emmarcar, c});
    if (in.llegir && !in.escaneig) {
      if (!in.parlar || in.lecturaPermesa) r.accions.push_back({T::Llegir, c});
      if (in.parlar) r.accions.push_back({T::PermetreLectura, {}});
    }
  }
  // 6.
  modes.setDarreraPosicioRatoli(punt);
  return r;
}

QPoint Centrada(QSize pantalla, QSize finestra) {
  return {arrodonirAParell(pantalla.width() - finestra.width()),
          arrodonirAParell(pantalla.height() - finestra.height())};
}

}  // namespace MiradaTobii
