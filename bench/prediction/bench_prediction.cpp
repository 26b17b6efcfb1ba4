// Word prediction: from a chosen letter to the proposals being shown, through the main window
// (activation, the predictor, the text box or the prediction cells and the board's layout), on a
// 10000-word dictionary; and generating a dictionary from 1 MB of text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "prediction/GeneradorDiccionari.h"
#include "prediction/LlistaDiccionari.h"
#include "prediction/Predictor.h"

namespace {

// Distinct made-up words of two to four syllables, in a fixed order.
QStringList vocabulari(int count, quint32 seed) {
  static const char *const syllables[] = {"ca",  "sa",  "ma", "te", "ro", "li", "nu", "pe",
                                          "do",  "fi",  "ga", "zu", "bo", "ve", "ti", "xa",
                                          "qui", "llu", "ny", "ço", "rà", "mé", "sí", "tò"};
  QRandomGenerator random(seed);
  QStringList out;
  QSet<QString> seen;
  while (out.size() < count) {
    QString word;
    const int n = 2 + int(random.bounded(3));
    for (int i = 0; i < n; ++i) word += QString::fromUtf8(syllables[random.bounded(24)]);
    if (!seen.contains(word)) {
      seen.insert(word);
      out << word;
    }
  }
  return out;
}

struct Finestra {
  Finestra(bool caselles) {
    config.Obrir(QDir(home.path()).filePath(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, home.path() + u'/');
    form->resize(1024, 768);
    form->show();
    // The store in file order, sorted as the editor leaves it; "zu" words stand near its end,
    // so the lookup reads most of it.
    QStringList words = vocabulari(10000, 7);
    LlistaDiccionari::Ordenar(words);
    const QString dic = QDir(home.path()).filePath(QStringLiteral("paraules.dic"));
    LlistaDiccionari::Desar(dic, words);
    form->CarregarDiccionariPredictor(dic, false);

    TPlafo plafo;
    plafo.reiniciar();
    plafo.Columns = 6;
    plafo.Rows = 5;
    plafo.ShowMessageBar = true;
    plafo.WriteOnlyLettersOrWords = true;
    for (int n = 1; n <= 24; ++n) plafo.casellaNumero(n).Caption = QStringLiteral("zu");
    for (int c = 1; c <= 6; ++c) {
      plafo.casella(c, 5).Caption = QStringLiteral(" ");
      plafo.casella(c, 5).SpecialFunction = QStringLiteral("<ESPAI DE PREDICCIO>");
    }
    FitxerIniPla file;
    const QString path = QDir(home.path()).filePath(QStringLiteral("lletres.pla"));
    BoardFile::EscriurePla(plafo, file, path);
    form->CarregarDades(path);
    while (!form->CarregaAcabada()) Tools::EsperarMs(10);
    if (caselles) form->menus().run(QStringLiteral("MenuPosarLaParaulaSuggeridaEnLaCasella"));
    QApplication::processEvents();
  }
  QTemporaryDir home;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

void triarLletra(benchmark::State &state, bool caselles) {
  Finestra f(caselles);
  TBarraMissatges &barra = *f.form->barraMissatges();
  for (auto _ : state) {
    state.PauseTiming();
    barra.BuidarText();
    f.form->predictor().ReiniciarParaulaPredictor(true);
    state.ResumeTiming();
    f.form->PlafonsSHaClicat(1, 1);
  }
  // Inline, the rest of the word follows the letters; otherwise the first cell holds a word.
  const bool proposed = caselles ? f.form->plafo().casella(1, 5).Caption != QStringLiteral(" ")
                                 : barra.Text().size() > 2;
  if (!proposed) state.SkipWithError("no proposal was made");
}

void BM_LletraACaselles(benchmark::State &state) {
  triarLletra(state, true);
}
BENCHMARK(BM_LletraACaselles)->Unit(benchmark::kMicrosecond);

void BM_LletraEnLinia(benchmark::State &state) {
  triarLletra(state, false);
}
BENCHMARK(BM_LletraEnLinia)->Unit(benchmark::kMicrosecond);

// 1 MB of text from 6000 words, with capitals, punctuation and numbers among them.
QString text1Mb() {
  const QStringList words = vocabulari(6000, 11);
  QRandomGenerator random(3);
  QString text;
  text.reserve(1 << 20);
  while (text.toUtf8().size() < (1 << 20) - 64) {
    for (int i = 0; i < 1000; ++i) {
      QString w = words.at(int(random.bounded(6000)));
      const quint32 r = random.bounded(20);
      if (r == 0) w[0] = w[0].toUpper();
      if (r == 1) w = QString::number(random.bounded(2000));
      text += w;
      text += r == 2   ? QStringLiteral(", ")
              : r == 3 ? QStringLiteral(".\r\n")
                       : QStringLiteral(" ");
    }
  }
  return text;
}

void BM_Generar1Mb(benchmark::State &state) {
  const QString text = text1Mb();
  for (auto _ : state) {
    const GeneradorDiccionari::Resultat r = GeneradorDiccionari::Generar(text);
    if (r.massaParaules || r.paraules.size() < 5000) state.SkipWithError("not a full list");
    benchmark::DoNotOptimize(r.paraules.size());
  }
}
BENCHMARK(BM_Generar1Mb)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes on window hints would fall between the figure lines.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
  QApplication app(argc, argv);
  RecordingMessageBoxes boxes;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
