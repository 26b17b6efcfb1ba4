#include "game/JocSaberQuinEs.h"

#include "activation/TextsLectura.h"
#include "board/TPlafo.h"
#include "game/HostJoc.h"

const QString JocSaberQuinEs::kMenu = QStringLiteral("MenuExerciciDeSaberQuinEs");
const QString JocSaberQuinEs::kMostrarCaption = QStringLiteral("MenuJocMostrarQuadreCaption");
const QString JocSaberQuinEs::kMostrarPictograma = QStringLiteral("MenuJocMostrarQuadrePictograma");
const QString JocSaberQuinEs::kActivarLinks = QStringLiteral("MenuJocActivarLinks");
const QString JocSaberQuinEs::kSoCorrecte = QStringLiteral("moltbeanemperunaaltre.wav");
const QString JocSaberQuinEs::kSoIncorrecte = QStringLiteral("noesaquestaanemperunaaltre.wav");

JocSaberQuinEs::JocSaberQuinEs(HostJoc &host, std::unique_ptr<FontAleatoria> atzar)
    : host_(host), atzar_(std::move(atzar)) {}

JocSaberQuinEs::~JocSaberQuinEs() = default;

bool JocSaberQuinEs::enJoc() const {
  return host_.Marcat(kMenu);
}

void JocSaberQuinEs::MenuExerciciDeSaberQuinEsClick() {
  // The item has already switched its tick: the command follows it.
  if (enJoc()) {
    host_.Marcar(kMenu, false);
    Iniciar();
  } else {
    host_.Marcar(kMenu, true);
    Aturar();
  }
}

QString JocSaberQuinEs::TextDeLaCasella(const TPlafo &plafo, int column, int row) {
  if (column < 1 || row < 1 || column > plafo.Columns || row > plafo.Rows ||
      column > TPlafo::kMaxGrid || row > TPlafo::kMaxGrid)
    return QString();
  const TCasella &cell = plafo.casella(column, row);
  // A hidden cell cannot be chosen: asking it would leave no right answer.
  if (!cell.visible()) return QString();
  return TextsLectura::TreureClaus(cell.Read);
}

bool JocSaberQuinEs::HiHaCasellaPerPreguntar(bool excloureAnterior) const {
  const TPlafo &plafo = host_.plafo();
  for (int c = 1; c <= plafo.Columns && c <= TPlafo::kMaxGrid; ++c) {
    for (int r = 1; r <= plafo.Rows && r <= TPlafo::kMaxGrid; ++r) {
      if (excloureAnterior && anterior_ == QPoint(c, r)) continue;
      if (!TextDeLaCasella(plafo, c, r).isEmpty()) return true;
    }
  }
  return false;
}

bool JocSaberQuinEs::TriarObjectiu() {
  const TPlafo &plafo = host_.plafo();
  if (!TPlafo::gridInRange(plafo.Columns, plafo.Rows) || !HiHaCasellaPerPreguntar(false))
    return false;
  // The previous target is asked again only when no other cell can be: otherwise a board whose
  // one readable cell was just asked would never give a question.
  const bool excloureAnterior =
      anterior_.has_value() && plafo.Columns * plafo.Rows > 1 && HiHaCasellaPerPreguntar(true);
  for (;;) {
    const int column = atzar_->entre(1, plafo.Columns);
    const int row = atzar_->entre(1, plafo.Rows);
    if (excloureAnterior && anterior_ == QPoint(column, row)) continue;
    if (TextDeLaCasella(plafo, column, row).isEmpty()) continue;
    objectiu_ = QPoint(column, row);
    return true;
  }
}

void JocSaberQuinEs::Preguntar(const QString &text, int column, int row) {
  const bool caption = host_.Marcat(kMostrarCaption);
  const bool pictograma = host_.Marcat(kMostrarPictograma);
  if (caption || pictograma) host_.MostrarPregunta(column, row, caption, pictograma);
  host_.ReproduirOLlegir(text);
  host_.EsperarMs(kEsperaPreguntaMs);
  if (caption || pictograma) host_.AmagarPregunta();
}

void JocSaberQuinEs::PreguntarObjectiu() {
  const QPoint target = *objectiu_;
  anterior_ = target;
  Preguntar(TextDeLaCasella(host_.plafo(), target.x(), target.y()), target.x(), target.y());
}

void JocSaberQuinEs::Iniciar() {
  if (enJoc()) return;
  if (!HiHaCasellaPerPreguntar(false)) {
    host_.AvisarSenseCasellesAmbText();
    return;
  }
  host_.Marcar(kMenu, true);
  const int partida = ++partida_;
  objectiu_.reset();
  anterior_.reset();
  correctes_ = 0;
  incorrectes_ = 0;
  host_.EsperarMs(kEsperaInicialMs);
  if (partida != partida_) return;
  // A board loaded during the wait may have nothing to ask.
  if (!TriarObjectiu()) {
    host_.Marcar(kMenu, false);
    ++partida_;
    host_.AvisarSenseCasellesAmbText();
    return;
  }
  PreguntarObjectiu();
}

QString JocSaberQuinEs::TextPuntuacio() const {
  return host_.Missatge(kSlotDe) + QString::number(correctes_ + incorrectes_) +
         host_.Missatge(kSlotPreguntes) + QString::number(correctes_) +
         host_.Missatge(kSlotCorrectes);
}

void JocSaberQuinEs::Aturar() {
  if (!enJoc()) return;
  host_.Marcar(kMenu, false);
  ++partida_;
  objectiu_.reset();
  const QString text = TextPuntuacio();
  host_.Parlar(text);
  host_.MostrarPuntuacio(text);
}

void JocSaberQuinEs::CarregaAcabada() {
  if (!iniciarDespresDeCarregar_) return;
  iniciarDespresDeCarregar_ = false;
  Iniciar();
}

void JocSaberQuinEs::CasellaTriada(int column, int row) {
  if (!enJoc() || !objectiu_ || responent_) return;
  responent_ = true;
  const int partida = partida_;
  const QPoint target = *objectiu_;
  // Copied now: a link followed below replaces the board.
  const QString link = host_.plafo().casella(target.x(), target.y()).Link;

  // 1. The right cell is shown.
  host_.ResaltarMarc(target.x(), target.y());
  // 2-4. Any element of the target cell is right; another cell or a slot is wrong.
  if (QPoint(column, row) == target) {
    ++correctes_;
    if (!host_.ReproduirSoDelPrograma(kSoCorrecte)) host_.LlegirSync(host_.Missatge(kSlotMoltBe));
    host_.EsperarMs(kEsperaCorrecteMs);
    if (partida == partida_ && host_.Marcat(kActivarLinks)) {
      host_.EsperarMs(kEsperaAbansEnllacMs);
      if (partida == partida_ && !link.isEmpty()) host_.SeguirEnllac(link);
    }
  } else {
    ++incorrectes_;
    if (!host_.ReproduirSoDelPrograma(kSoIncorrecte))
      host_.LlegirSync(host_.Missatge(kSlotNoEsAquesta));
    host_.EsperarMs(kEsperaIncorrecteMs);
  }
  // 5. The frame's own look again.
  host_.RestaurarMarc(target.x(), target.y());
  // 6. The next question, unless the game was stopped (or started again) meanwhile.
  if (partida == partida_ && enJoc()) {
    if (TriarObjectiu()) {
      responent_ = false;
      PreguntarObjectiu();
      return;
    }
    // The board now shown (a link) has nothing to ask: the game ends with its score.
    Aturar();
  }
  responent_ = false;
}
