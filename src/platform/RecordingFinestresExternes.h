/*
 * A scripted desktop for tests: the test fills the public fields, the overrides read them, and
 * each action call appends one line to `accions` for the test to compare. Whether a window exists
 * is decided by `titols` alone, and the foreground and the rectangles change only for windows
 * listed there.
 */
#pragma once

#include <QHash>
#include <QStringList>

#include "platform/FinestresExternes.h"

// A desktop of pretend windows for tests: titles and rectangles are set by the test, the
// foreground follows `PortarAlDavant`, and every action is recorded as a line in `accions`
// ("davant 7", "tecles ffe3+ff57", "tecla ffe1 avall", "text Hola", "colocar 7 0,0 300x200").
class RecordingFinestresExternes : public FinestresExternes {
 public:
  // Returned by FinestraActiva; PortarAlDavant replaces it only with a window that has a title.
  quint64 activa = 0;
  quint64 sotaElPunter = 0;
  QHash<quint64, QString> titols;
  // Read by RectangleExterior, where an unknown window gives an empty QRect; Colocar writes here
  // only for windows listed in `titols`.
  QHash<quint64, QRect> rectangles;
  QSize midaMaximitzada{1280, 1000};
  QStringList accions;

  quint64 FinestraActiva() override { return activa; }
  quint64 FinestraSotaElPunter() override { return sotaElPunter; }
  QString Titol(quint64 finestra) override { return titols.value(finestra); }
  // A window that has a rectangle but no title counts as missing.
  bool Existeix(quint64 finestra) override { return titols.contains(finestra); }
  void PortarAlDavant(quint64 finestra) override {
    accions << QStringLiteral("davant %1").arg(finestra);
    if (Existeix(finestra)) activa = finestra;
  }
  void Tancar(quint64 finestra) override { accions << QStringLiteral("tancar %1").arg(finestra); }
  QRect RectangleExterior(quint64 finestra) override { return rectangles.value(finestra); }
  void Colocar(quint64 finestra, const QRect &r) override {
    accions << QStringLiteral("colocar %1 %2,%3 %4x%5")
                   .arg(finestra)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    if (Existeix(finestra)) rectangles[finestra] = r;
  }
  QSize MidaMaximitzada() override { return midaMaximitzada; }
  void PremerTecles(const QList<quint32> &keysyms) override {
    QStringList keys;
    // Keysyms are written in hexadecimal with no prefix, so 65507 becomes "ffe3", and several keys
    // are joined with "+".
    for (quint32 k : keysyms) keys << QString::number(k, 16);
    accions << QStringLiteral("tecles ") + keys.join(u'+');
  }
  void PremerTecla(quint32 keysym, bool premuda) override {
    accions << QStringLiteral("tecla %1 %2")
                   .arg(QString::number(keysym, 16),
                        premuda ? QStringLiteral("avall") : QStringLiteral("amunt"));
  }
  void EscriureText(const QString &text) override { accions << QStringLiteral("text ") + text; }
  void TornarCodisLliures() override { accions << QStringLiteral("tornar codis"); }
};
