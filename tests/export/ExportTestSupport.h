#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "export/SonsExportacio.h"

namespace ExportTest {

// A board of `columns` x `rows`, cells filled by the caller.
inline TPlafo plafo(int columns, int rows) {
  TPlafo p;
  p.Columns = columns;
  p.Rows = rows;
  p.Width = 632;
  p.Height = 452;
  return p;
}

inline bool desar(const TPlafo &p, const QString &path) {
  FitxerIniPla f;
  return BoardFile::EscriurePla(p, f, path);
}

// Records each text and gives a short tone, so the files are real sound without eSpeak NG.
class SintetitzadorProva : public SonsExportacio::Sintetitzador {
 public:
  QStringList textos;
  std::function<void()> enSintetitzar;
  bool sintetitzar(const QString &text, std::vector<int16_t> &mostres, int &rate) override {
    textos << text;
    if (enSintetitzar) enSintetitzar();
    rate = 22050;
    mostres.assign(2205, 0);
    for (size_t i = 0; i < mostres.size(); ++i) mostres[i] = static_cast<int16_t>((i % 50) * 400);
    return true;
  }
};

}  // namespace ExportTest
