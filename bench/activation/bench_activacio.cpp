// From a choice to the call that starts its speech: the activation's share of the
// choice-to-sound budget, on a full 21 x 21 board whose cell holds text the token chain must
// read through.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include "../../tests/activation/HostDeProva.h"
#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"

namespace {

struct Banc {
  Banc() : barra(host.plafo()), activacio(host, barra, timer) {
    TPlafo &plafo = host.plafo();
    plafo.Columns = TPlafo::kMaxGrid;
    plafo.Rows = TPlafo::kMaxGrid;
    TCasella &cell = plafo.casella(21, 21);
    cell.Caption = QStringLiteral("Vull beure aigua");
    cell.Read = QStringLiteral("<veu>{clau}Vull beure aigua, si us plau");
    cell.SpecialFunction = QStringLiteral("<ORLUNE_KEY_SHIFT><ORLUNE_MENU_PRINCIPAL>");
    barra.setMaxFitxes(21);
  }
  HostDeProva host;
  TBarraMissatges barra;
  QTimer timer;
  Activacio activacio;
};

void BM_TriarCasellaParlada(benchmark::State &state) {
  Banc b;
  b.host.marcats.remove(QStringLiteral("MenuEscriureElMissatge"));
  for (auto _ : state) {
    b.activacio.PlafonsSHaClicat(21, 21);
    b.host.crides.clear();
  }
}
BENCHMARK(BM_TriarCasellaParlada)->Unit(benchmark::kMicrosecond);

void BM_TriarCasellaEscrita(benchmark::State &state) {
  Banc b;
  int n = 0;
  for (auto _ : state) {
    b.activacio.PlafonsSHaClicat(21, 21);
    b.host.crides.clear();
    if (++n % 20 == 0) b.barra.EsborrarBarraMissatges();
  }
}
BENCHMARK(BM_TriarCasellaEscrita)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
