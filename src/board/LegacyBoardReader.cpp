#include "board/LegacyBoardReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "base/AtomicWrite.h"
#include "base/Identity.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/ColorIndex.h"
#include "board/FitxerIniPla.h"
#include "platform/MessageBoxes.h"

namespace {

const QString kCarpetaCopia = QStringLiteral("BackupOldPla");
const QString kLinia2005 = QStringLiteral("VOSTRIMAL (C)Quimbort -  Projecte MORVEK 2005 - 294");
const QString kLinia2013 = QStringLiteral("VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682");
// First lines with every blank removed.
const QString kSignatura2001 = QStringLiteral("VOSTRIMAL(C)Quimbort-ProjecteMORVEK2001");
const QString kSignatura = QStringLiteral("VOSTRIMAL(C)Quimbort-ProjecteMORVEK");

const QString kSi = QStringLiteral("SÍ");
const QString kNo = QStringLiteral("NO");

// The Catalan texts of the `StringsMissatges` slots the reader shows.
struct TextDeMissatge {
  int slot;
  const char16_t *catala;
};
constexpr TextDeMissatge kMissatges[] = {
    {8,
     u"No és un fitxer amb el format VOSTRIMAL o bé és un format .pla antic. En aquest cas "
     u"necessita actualitzar Vostrimal:"},
    {9, u"La segona fila ha d'indicar el número de columnes, COLUMNES=*"},
    {10, u"El número de columnes no és adequat"},
    {11, u"No trobo la línia on és defineix el número de columnes"},
    {12, u"La segona fila ha d'indicar el número de files, FILES=*"},
    {13, u"El número de files no és adequat"},
    {14, u"No trobo la línia on és defineix el número de files"},
    {15, u"La tercera fila ha d'indicar el número de color dels marcs, COLOR=*"},
    {18, u"Hi ha un PICTURE=\"\" mal formatat"},
    {19, u"Hi ha un CAPTION=\"\" mal formatat"},
    {20, u"Hi ha un READ=\"\" mal formatat"},
    {21, u"Hi ha un LINK=\"\" mal formatat"},
    {22, u"No trobo aquest fitxer"},
};

const QString kSenseCopia = QStringLiteral(
    "No he pogut fer la còpia de seguretat d'aquest plafó antic a la carpeta BackupOldPla. El "
    "plafó es mostra tal com és, però no s'ha convertit al format nou i el fitxer no s'ha "
    "modificat.");

const QString kNoPucGuardar = QStringLiteral(
    "No puc guardar el fitxer i no s'han desat les modificacions. Torna a provar de fer-les.");

QString siNo(bool yes) {
  return yes ? kSi : kNo;
}

// Lines end at CR LF, at a lone CR or at a lone LF; a break at the very end adds no line.
QStringList partirLinies(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

// A cell-line field: one blank, the key, "=", and the value between double quotes.
QString camp(const QString &key, const QString &value) {
  return u' ' + key + QStringLiteral("=\"") + value + u'"';
}

// Looks for `key` with "=" and its opening quote in `line` from `pos` on. When found and
// closed, yields the value and moves `pos` past the closing quote.
enum class EstatCamp { Absent, SenseTancar, Llegit };
EstatCamp extreureCamp(const QString &line, qsizetype &pos, const QString &key, QString *value) {
  const QString open = key + QStringLiteral("=\"");
  const qsizetype at = line.indexOf(open, pos);
  if (at < 0) return EstatCamp::Absent;
  const qsizetype from = at + open.size();
  const qsizetype close = line.indexOf(u'"', from);
  if (close < 0) return EstatCamp::SenseTancar;
  *value = line.mid(from, close - from);
  pos = close + 1;
  return EstatCamp::Llegit;
}

template <typename F>
void crida(const std::function<F> &hook) {
  if (hook) hook();
}

}  // namespace

LegacyBoardReader::LegacyBoardReader(TPlafo &plafo, FitxerIniPla &fitxer)
    : LegacyBoardReader(plafo, fitxer, Finestra{}, EstatFinestra{}) {}

LegacyBoardReader::LegacyBoardReader(TPlafo &plafo, FitxerIniPla &fitxer, Finestra finestra,
                                     EstatFinestra estat)
    : plafo_(plafo), fitxer_(fitxer), finestra_(std::move(finestra)), estatInicial_(estat) {}

LegacyBoardReader::Resultat LegacyBoardReader::CarregarDadesFitxerAntic(const QString &path) {
  model_ = plafo_;
  estat_ = estatInicial_;
  text_.clear();
  codificacio_ = Codificacio::Utf8AmbMarca;
  NumeroDeLiniesNoFitxes = 4;
  casellesLlegides_ = 0;
  textsDeCaselles_.clear();
  missatgeMostrat_.clear();
  missatgeSlot_ = 0;
  senseCopia_ = false;

  auto resultat = [this](Estat estat, bool desat) {
    Resultat r;
    r.estat = estat;
    r.missatge = missatgeMostrat_;
    r.missatgeSlot = missatgeSlot_;
    r.desat = desat;
    r.casellesLlegides = casellesLlegides_;
    r.finestra = estat_;
    r.textTreball = text_;
    r.senseCopia = senseCopia_;
    return r;
  };

  // 1. Reset the scanning; only ".pla" files are boards.
  crida(finestra_.reiniciarPosicioEscaneig);
  if (!Tools::EsFitxerPla(path)) {
    mostrarMissatge(kNoEsFormatVostrimal);
    return resultat(Estat::Refusat, false);
  }
  if (finestra_.carregaAcabada) finestra_.carregaAcabada(false);
  FoNe = FoIt = FoSu = FoTa = kNo;

  try {
    // 3. The previous board; the file's lines become the working text.
    if (!plafo_.NomFitxerActual.startsWith(QLatin1String("vostrimal_menu_")) &&
        finestra_.nomFitxerAnterior)
      finestra_.nomFitxerAnterior(plafo_.NomFitxerActual);
    const QByteArray bytes = llegirText(path);
    model_.NomFitxerActual = path;

    // 2. A copy of the file as it is now, taken from the bytes just read. Only a legacy text
    // is copied: anything else is refused at step 4 and must never replace an older copy.
    // Without a copy the board is read and shown, but the file is left as it is.
    if (!nomesMemoria_ && linia(0).startsWith(QLatin1String("VOSTRIMAL")))
      senseCopia_ = !ferCopiaDeSeguretat(path, bytes);

    // 4. Identification.
    if (!linia(0).startsWith(QLatin1String("VOSTRIMAL"))) throw Refus{kNoEsFormatVostrimal};

    // 5. The 2001 and 2005 first lines become the 2013 one.
    actualitzarCapcalera();

    // 6. Comment lines.
    treureComentaris();

    // 7. Columns, rows and frame colour.
    llegirQuadricula();

    // 8. The header lines read so far.
    NumeroDeLiniesNoFitxes = 4;
    crida(finestra_.habilitarFontICentrar);

    // 9. Header without the caption and font lines: insert them from the current font.
    afegirLiniesDeFont();

    // 10. Caption and font lines.
    llegirLiniesDeFont();

    // 11. The caption font reaches the caption controls.
    if (finestra_.fontDeCaptions) finestra_.fontDeCaptions(model_.GridFont);

    // 12. Header without the bar and placement lines: insert them from the window.
    afegirLiniesDeBarres();

    // 13. Bar lines.
    llegirLiniesDeBarres();

    // 14. Placement lines.
    llegirColocacio();

    // 15. Cell lines without "MC" or without the font fields get them.
    actualitzarLiniesDeCasella();

    // 16. Cells.
    llegirCaselles();

    // 17. Window options after the cells; the board becomes the caller's and is shown.
    llegirOpcionsDeFinestra();
    omplirCaselles();
    const Colocacio usada = colocacioDinsPantalla(estat_.placement, estat_.pantalla);
    estat_.placement = usada;
    plafo_.Left = usada.left;
    plafo_.Top = usada.top;
    plafo_.Width = usada.width;
    plafo_.Height = usada.height;
    if (finestra_.mostrarPlafo) finestra_.mostrarPlafo(usada);
  } catch (const Refus &refus) {
    mostrarMissatge(refus.slot);
    if (finestra_.carregaAcabada) finestra_.carregaAcabada(true);
    return resultat(Estat::Refusat, false);
  } catch (...) {
    // An unreadable value (or anything else that went wrong): the board is not converted.
    if (casellesLlegides_ == 0) mostrarMissatge(kNoTroboFitxer);
    if (finestra_.directoriActual) finestra_.directoriActual(QFileInfo(path).absolutePath());
    // 18.
    crida(finestra_.acabarCarrega);
    return resultat(Estat::ErrorInesperat, false);
  }

  // 18. The end of a load.
  crida(finestra_.acabarCarrega);

  // 19. The board in the current format replaces the legacy file, only when a copy of it is
  // kept; otherwise the user is told, once, why it was not converted.
  if (nomesMemoria_) return resultat(Estat::Convertit, false);
  if (senseCopia_) {
    missatgeMostrat_ = kSenseCopia;
    caixes().Informacio(kSenseCopia);
    return resultat(Estat::Convertit, false);
  }
  return resultat(Estat::Convertit, desarFormatActual());
}

bool LegacyBoardReader::DesarFitxerFormatVell() {
  // Without a copy of the legacy file nothing is written over it.
  if (senseCopia_ || nomesMemoria_) return false;
  if (text_.isEmpty()) {
    if (finestra_.senseDialegObert) finestra_.senseDialegObert(false);
    caixes().Simple(kNoPucGuardar);
    if (finestra_.senseDialegObert) finestra_.senseDialegObert(true);
    return false;
  }
  QString joined;
  for (const QString &line : std::as_const(text_)) joined += line + QStringLiteral("\r\n");
  QByteArray bytes;
  switch (codificacio_) {
    case Codificacio::Utf8AmbMarca:
      bytes = QByteArrayLiteral("\xEF\xBB\xBF") + joined.toUtf8();
      break;
    case Codificacio::Utf8:
      bytes = joined.toUtf8();
      break;
    case Codificacio::Windows1252:
      bytes = TextEncoding::toWindows1252(joined);
      break;
  }
  return AtomicWrite::replaceFile(model_.NomFitxerActual, bytes);
}

QString LegacyBoardReader::textCatala(int slot) {
  for (const TextDeMissatge &m : kMissatges) {
    if (m.slot != slot) continue;
    QString text = QString::fromUtf16(m.catala);
    if (slot == kNoEsFormatVostrimal) text += u' ' + Identity::WebAddress();
    return text;
  }
  return {};
}

LegacyBoardReader::Colocacio LegacyBoardReader::colocacioDinsPantalla(const Colocacio &p,
                                                                      const QSize &screen) {
  if (screen.isEmpty()) return p;
  qint64 left = p.left;
  qint64 top = p.top;
  if (left + p.width > screen.width()) left = qint64(screen.width()) - p.width;
  if (top + p.height > screen.height()) top = qint64(screen.height()) - p.height;
  left = std::clamp<qint64>(left, 0, INT32_MAX);
  top = std::clamp<qint64>(top, 0, INT32_MAX);
  return {static_cast<int>(left), static_cast<int>(top), p.width, p.height};
}

MessageBoxes &LegacyBoardReader::caixes() const {
  return caixes_ ? *caixes_ : MessageBoxes::current();
}

QString LegacyBoardReader::missatge(int slot) const {
  QString text = finestra_.stringsMissatges ? finestra_.stringsMissatges(slot) : QString();
  if (text.isEmpty()) return textCatala(slot);
  if (slot == kNoEsFormatVostrimal) text += u' ' + Identity::WebAddress();
  return text;
}

void LegacyBoardReader::mostrarMissatge(int slot) {
  missatgeMostrat_ = missatge(slot);
  missatgeSlot_ = slot;
  caixes().Informacio(missatgeMostrat_);
}

int LegacyBoardReader::enter(const QString &text) const {
  int value = 0;
  if (!FitxerIniPla::parseInteger(text.trimmed(), &value)) throw ValorIlegible{};
  return value;
}

QString LegacyBoardReader::linia(qsizetype index) const {
  return index >= 0 && index < text_.size() ? text_[index] : QString();
}

QString LegacyBoardReader::liniaSenseEspais(qsizetype index) const {
  return Tools::TreureEspais(linia(index));
}

void LegacyBoardReader::aplicar(Opcio opcio, bool on) {
  // In the order of `Opcio`.
  static constexpr bool EstatFinestra::*kTicks[] = {
      &EstatFinestra::centrarCaptions, &EstatFinestra::barraDeBotons,
      &EstatFinestra::barraMissatges,  &EstatFinestra::wordWrap,
      &EstatFinestra::missatgeEscrit,  &EstatFinestra::enviarFinestraExterna,
      &EstatFinestra::maximitzar,      &EstatFinestra::sempreVisible,
  };
  estat_.*kTicks[static_cast<int>(opcio)] = on;
  if (finestra_.aplicarOpcio) finestra_.aplicarOpcio(opcio, on);
}

// Step 2. The copy replaces an older one only once it is whole. It stays inside the board's
// folder: a "BackupOldPla" that is a link is not used, and a link at the copy's own name is
// replaced, never written through. False when no copy could be made.
bool LegacyBoardReader::ferCopiaDeSeguretat(const QString &path, const QByteArray &bytes) {
  const QFileInfo info(path);
  QDir folder = info.absoluteDir();
  const QFileInfo copyFolder(folder.filePath(kCarpetaCopia));
  if (copyFolder.isSymLink()) return false;
  if (!folder.mkpath(kCarpetaCopia)) return false;
  return AtomicWrite::replaceFileNoFollow(folder.filePath(kCarpetaCopia + u'/' + info.fileName()),
                                          bytes);
}

// Step 3. A file that cannot be read (or is not a regular file of at most 64 MB) is an
// unexpected error. Returns the bytes read, for the copy of step 2.
QByteArray LegacyBoardReader::llegirText(const QString &path) {
  const RegularFile::Lectura in = RegularFile::read(path);
  if (!in.ok()) throw ValorIlegible{};
  const QByteArray &bytes = in.bytes;
  // UTF-16 text (only when it could not be re-encoded first) is written back as UTF-8 with
  // the mark, which loses nothing.
  if (TextEncoding::hasUtf8Bom(bytes) ||
      TextEncoding::utf16Bom(bytes) != TextEncoding::Utf16Bom::None)
    codificacio_ = Codificacio::Utf8AmbMarca;
  else if (TextEncoding::isValidUtf8(bytes))
    codificacio_ = Codificacio::Utf8;
  else
    codificacio_ = Codificacio::Windows1252;
  text_ = partirLinies(TextEncoding::decodeUtf8OrWindows1252(bytes));
  return bytes;
}

// Step 5. The first line is tested as it was: a 2001 line becomes the 2005 line and stays so.
void LegacyBoardReader::actualitzarCapcalera() {
  const QString first = Tools::TreureEspais(linia(0));
  if (first == kSignatura2001) {
    text_[0] = kLinia2005;
    DesarFitxerFormatVell();
  }
  if (!first.contains(kSignatura)) throw Refus{kNoEsFormatVostrimal};
  if (first.contains(QLatin1String("294"))) {
    text_[0] = kLinia2013;
    DesarFitxerFormatVell();
  }
}

// Step 6.
void LegacyBoardReader::treureComentaris() {
  if (text_.size() < 2) return;
  text_.erase(
      std::remove_if(text_.begin() + 1, text_.end(),
                     [](const QString &line) { return line.startsWith(QLatin1String("//")); }),
      text_.end());
}

// Step 7.
void LegacyBoardReader::llegirQuadricula() {
  const QString columns = liniaSenseEspais(1);
  if (!columns.startsWith(QLatin1String("COLUMNES="))) throw Refus{kFilaColumnes};
  int value = 0;
  if (!FitxerIniPla::parseInteger(columns.mid(9), &value)) throw Refus{kColumnesNoNumero};
  if (value < 1 || value > TPlafo::kMaxGrid) throw Refus{kColumnesNoAdequat};
  model_.Columns = value;

  const QString rows = liniaSenseEspais(2);
  if (!rows.startsWith(QLatin1String("FILES="))) throw Refus{kFilaFiles};
  if (!FitxerIniPla::parseInteger(rows.mid(6), &value)) throw Refus{kFilesNoNumero};
  if (value < 1 || value > TPlafo::kMaxGrid) throw Refus{kFilesNoAdequat};
  model_.Rows = value;

  const QString color = liniaSenseEspais(3);
  if (!color.startsWith(QLatin1String("COLOR=")) ||
      !FitxerIniPla::parseInteger(color.mid(6), &value))
    throw Refus{kFilaColor};
  model_.FrameColor = value;
}

// Step 9.
void LegacyBoardReader::afegirLiniesDeFont() {
  if (liniaSenseEspais(4).startsWith(QLatin1String("CAPTIONCENTRAT="))) return;
  const CellFont &font = model_.GridFont;
  QString name = font.name;
  name.replace(u'\r', u' ').replace(u'\n', u' ');
  const QStringList lines = {
      QStringLiteral("CAPTION CENTRAT = ") + siNo(estat_.centrarCaptions),
      QStringLiteral("Font Charset = ") + QString::number(font.charset),
      QStringLiteral("Font Color = ") + QString::number(font.color),
      QStringLiteral("Font Height = ") + QString::number(font.height),
      QStringLiteral("Font Name = ") + name,
      QStringLiteral("Font Size = ") + QString::number(font.size),
      QStringLiteral("Font Negreta = ") + siNo(font.bold),
      QStringLiteral("Font Itàlica = ") + siNo(font.italic),
      QStringLiteral("Font Subrratllat = ") + siNo(font.underline),
      QStringLiteral("Font Tatxat = ") + siNo(font.strikeOut),
  };
  inserirLinies(4, lines);
  DesarFitxerFormatVell();
}

// The lines go in as one block: the text after them moves once, however long it is.
void LegacyBoardReader::inserirLinies(qsizetype at, const QStringList &lines) {
  at = std::min(at, text_.size());
  text_.insert(at, lines.size(), QString());
  std::copy(lines.begin(), lines.end(), text_.begin() + at);
}

// Step 10. Each item is tried once, at the current header line; a line that begins with the
// item's key applies it and moves on to the next line, otherwise the item is skipped.
void LegacyBoardReader::llegirLiniesDeFont() {
  CellFont &font = model_.GridFont;
  qsizetype &n = NumeroDeLiniesNoFitxes;
  auto item = [&](const QString &key) -> std::optional<QString> {
    const QString line = liniaSenseEspais(n);
    if (!line.startsWith(key)) return std::nullopt;
    ++n;
    return line;
  };

  if (auto line = item(QStringLiteral("CAPTIONCENTRAT=")))
    aplicar(Opcio::CentrarCaptions, esSi(line->mid(15)));
  if (auto line = item(QStringLiteral("FontCharset="))) font.charset = enter(line->mid(12));
  if (auto line = item(QStringLiteral("FontColor="))) font.color = enter(line->mid(10));
  if (auto line = item(QStringLiteral("FontHeight="))) font.height = enter(line->mid(11));
  // The font name keeps its blanks.
  const QString nameKey = QStringLiteral("Font Name = ");
  if (linia(n).startsWith(nameKey)) font.name = linia(n++).mid(nameKey.size());
  if (auto line = item(QStringLiteral("FontSize="))) font.size = enter(line->mid(9));
  if (auto line = item(QStringLiteral("FontNegreta="))) {
    font.bold = font.italic = font.underline = font.strikeOut = false;
    if (esSi(line->mid(12))) {
      font.bold = true;
      FoNe = kSi;
    }
  }
  // "FontItàlica=": the accented letter is not compared.
  if (auto line = item(QStringLiteral("FontIt"))) {
    if (esSi(line->mid(12))) {
      font.italic = true;
      FoIt = kSi;
    }
  }
  if (auto line = item(QStringLiteral("FontSubrratllat="))) {
    if (esSi(line->mid(16))) {
      font.underline = true;
      FoSu = kSi;
    }
  }
  if (auto line = item(QStringLiteral("FontTatxat="))) {
    if (esSi(line->mid(11))) {
      font.strikeOut = true;
      FoTa = kSi;
    }
  }
}

// Step 12. The lines go where the header reading stopped, which is line 14 in every layout
// that has the caption and font block.
void LegacyBoardReader::afegirLiniesDeBarres() {
  const qsizetype at = NumeroDeLiniesNoFitxes;
  if (liniaSenseEspais(at).startsWith(QLatin1String("BARRABOTONS="))) return;
  const Colocacio &p = estat_.placement;
  const QStringList lines = {
      QStringLiteral("BARRA BOTONS = ") + siNo(estat_.barraDeBotons),
      QStringLiteral("BARRA MISSATGE = ") + siNo(estat_.barraMissatges),
      QStringLiteral("WORDWRAP = ") + siNo(estat_.wordWrap),
      QStringLiteral("NÓMES LLETRES = ") + siNo(estat_.missatgeEscrit),
      QStringLiteral("ENVIAR FINESTRA EXTERNA = ") + siNo(estat_.enviarFinestraExterna),
      QStringLiteral("POSICIÓ LEFT = ") + QString::number(p.left),
      QStringLiteral("POSICIÓ WIDTH = ") + QString::number(p.width),
      QStringLiteral("POSICIÓ TOP = ") + QString::number(p.top),
      QStringLiteral("POSICIÓ HEIGHT = ") + QString::number(p.height),
  };
  inserirLinies(at, lines);
  DesarFitxerFormatVell();
}

// Step 13, read like step 10.
void LegacyBoardReader::llegirLiniesDeBarres() {
  qsizetype &n = NumeroDeLiniesNoFitxes;
  auto item = [&](const QString &key) -> std::optional<QString> {
    const QString line = liniaSenseEspais(n);
    if (!line.startsWith(key)) return std::nullopt;
    ++n;
    return line.mid(key.size());
  };
  const bool llegirBarres = !(estat_.noLlegirEstatBarres && !model_.NomFitxerInicial.isEmpty());

  if (auto value = item(QStringLiteral("BARRABOTONS=")))
    if (llegirBarres) aplicar(Opcio::BarraDeBotons, !value->startsWith(QLatin1String("NO")));
  if (auto value = item(QStringLiteral("BARRAMISSATGE=")))
    if (llegirBarres) aplicar(Opcio::BarraMissatges, esSi(*value));
  if (auto value = item(QStringLiteral("WORDWRAP="))) aplicar(Opcio::WordWrap, esSi(*value));
  // "NÓMES LLETRES = " without its blanks; the accented letter is not compared.
  if (const QString line = liniaSenseEspais(n); line.mid(2, 11) == u"MESLLETRES=") {
    ++n;
    aplicar(Opcio::MissatgeEscrit, esSi(line.mid(13)));
  }
  if (auto value = item(QStringLiteral("ENVIARFINESTRAEXTERNA=")))
    if (llegirBarres) aplicar(Opcio::EnviarFinestraExterna, esSi(*value));
}

// Step 14. "POSICIÓ" is not compared: the key after its seven characters decides.
void LegacyBoardReader::llegirColocacio() {
  crida(finestra_.prohibirGuardarPosicio);
  Colocacio &p = estat_.placement;
  const bool llegir =
      model_.NomFitxerInicial.isEmpty() || !(estat_.noLlegirEstatBarres || estat_.sempreMaximitzat);
  struct Item {
    const char *key;
    int Colocacio::*field;
  };
  static constexpr Item kItems[] = {{"LEFT=", &Colocacio::left},
                                    {"WIDTH=", &Colocacio::width},
                                    {"TOP=", &Colocacio::top},
                                    {"HEIGHT=", &Colocacio::height}};
  for (const Item &item : kItems) {
    const QString rest = liniaSenseEspais(NumeroDeLiniesNoFitxes).mid(7);
    const QLatin1String key(item.key);
    if (!rest.startsWith(key)) continue;
    ++NumeroDeLiniesNoFitxes;
    if (llegir) p.*item.field = enter(rest.mid(key.size()));
  }
  if (estat_.sempreMaximitzat && !estat_.pantalla.isEmpty())
    p = {0, 0, estat_.pantalla.width(), estat_.pantalla.height()};
}

// Step 15. The first cell line decides for every line from there to the end.
void LegacyBoardReader::actualitzarLiniesDeCasella() {
  const QString first = linia(NumeroDeLiniesNoFitxes);
  const bool teMarc = first.contains(QLatin1String("MC=\""));
  if (teMarc && first.contains(QLatin1String("FCHARSET=\""))) return;
  const CellFont &font = model_.GridFont;
  QString fields;
  if (!teMarc) fields += camp(QStringLiteral("MC"), QString::number(model_.FrameColor));
  fields += camp(QStringLiteral("FCHARSET"), QString::number(font.charset));
  fields += camp(QStringLiteral("FCOLOR"), QString::number(font.color));
  fields += camp(QStringLiteral("FHEIGHT"), QString::number(font.height));
  fields += camp(QStringLiteral("FNAME"), font.name);
  fields += camp(QStringLiteral("FSIZE"), QString::number(font.size));
  fields += camp(QStringLiteral("FNEGRETA"), FoNe);
  fields += camp(QStringLiteral("FITALICA"), FoIt);
  fields += camp(QStringLiteral("FSUBR"), FoSu);
  fields += camp(QStringLiteral("FTATXAT"), FoTa);
  // Only the cell lines get the fields: they are the only lines step 16 reads them from, and
  // step 17 compares the lines after the cells as they were. Giving the fields to every line
  // to the end of the text made the work and memory grow with the file's line count times the
  // fields (a 10 MB file of empty lines took gigabytes).
  const qsizetype end = std::min<qsizetype>(
      text_.size(), NumeroDeLiniesNoFitxes + qsizetype(model_.Columns) * model_.Rows);
  for (qsizetype i = NumeroDeLiniesNoFitxes; i < end; ++i) text_[i] += fields;
  DesarFitxerFormatVell();
}

// Step 16. Texts are kept aside until every line is read; frame colours and fonts go to the
// cells at once.
void LegacyBoardReader::llegirCaselles() {
  struct Obligatori {
    const char *key;
    int slot;
    QString TextsDeCasella::*field;
  };
  static const Obligatori kObligatoris[] = {
      {"PICTURE", kPictureMalFormatat, &TextsDeCasella::picture},
      {"CAPTION", kCaptionMalFormatat, &TextsDeCasella::caption},
      {"READ", kReadMalFormatat, &TextsDeCasella::read},
      {"LINK", kLinkMalFormatat, &TextsDeCasella::link},
  };

  const int count = model_.Columns * model_.Rows;
  for (int k = 1; k <= count; ++k) {
    const QString line = linia(NumeroDeLiniesNoFitxes + k - 1);
    qsizetype pos = 0;
    QString value;

    // 16.1 A missing field is as badly formed as an unclosed one.
    TextsDeCasella texts;
    for (const Obligatori &field : kObligatoris) {
      if (extreureCamp(line, pos, QLatin1String(field.key), &value) != EstatCamp::Llegit)
        throw Refus{field.slot};
      texts.*field.field = value;
    }

    // 16.2
    TCasella &cell = model_.casellaNumero(k);
    cell.FrameCellColor = model_.FrameColor;
    cell.Font = model_.GridFont;
    cell.Font.bold = cell.Font.italic = cell.Font.underline = cell.Font.strikeOut = false;

    // 16.3 and 16.4 An optional field that is present must be closed.
    auto optional = [&](const char *key) -> std::optional<QString> {
      switch (extreureCamp(line, pos, QLatin1String(key), &value)) {
        case EstatCamp::Absent:
          return std::nullopt;
        case EstatCamp::SenseTancar:
          throw ValorIlegible{};
        case EstatCamp::Llegit:
          break;
      }
      return value;
    };
    if (auto mc = optional("MC")) {
      model_.FrameColor = enter(*mc);
      cell.FrameCellColor = ColorIndex::ColorDeIndex(model_.FrameColor);
    }
    CellFont &font = cell.Font;
    if (auto v = optional("FCHARSET")) font.charset = enter(*v);
    if (auto v = optional("FCOLOR")) font.color = enter(*v);
    if (auto v = optional("FHEIGHT")) font.height = enter(*v);
    if (auto v = optional("FNAME")) font.name = *v;
    if (auto v = optional("FSIZE")) font.size = enter(*v);
    if (auto v = optional("FNEGRETA")) font.bold = esSi(*v);
    if (auto v = optional("FITALICA"); v && esSi(*v)) font.italic = true;
    if (auto v = optional("FSUBR"); v && esSi(*v)) font.underline = true;
    if (auto v = optional("FTATXAT"); v && esSi(*v)) font.strikeOut = true;

    textsDeCaselles_.append(texts);
    ++casellesLlegides_;
  }
}

// Steps 17.1 and 17.2. The lines after the cells are as the file has them (step 15 gives the
// fields to the cell lines only).
void LegacyBoardReader::llegirOpcionsDeFinestra() {
  aplicar(Opcio::Maximitzar, false);
  aplicar(Opcio::SempreVisible, false);
  model_.MenuPlaPosition = 0;
  for (qsizetype i = NumeroDeLiniesNoFitxes + model_.Columns * model_.Rows; i < text_.size(); ++i) {
    const QString &line = text_[i];
    if (line.isEmpty()) break;
    if (line == u"PlafoMAXIMIZED") {
      if (!estat_.noLlegirEstatBarres && !estat_.sempreMaximitzat && !estat_.pantalla.isEmpty())
        estat_.placement = {0, 0, estat_.pantalla.width(), estat_.pantalla.height()};
      aplicar(Opcio::Maximitzar, true);
      model_.MenuPlaPosition = 1;
    } else if (line == u"PlafoALWAYSVISIBLE") {
      aplicar(Opcio::SempreVisible, true);
    }
  }
}

// Step 17.3. The cells get their texts, and the board read becomes the caller's board: its
// grid, font, cells of rows 1..21 and file name. Row 0, the message bar, is not touched.
void LegacyBoardReader::omplirCaselles() {
  model_.netejarTextos();
  for (int k = 1; k <= textsDeCaselles_.size(); ++k) {
    const TextsDeCasella &texts = textsDeCaselles_[k - 1];
    TCasella &cell = model_.casellaNumero(k);
    cell.Picture = texts.picture;
    cell.Caption = texts.caption;
    cell.Read = texts.read;
    cell.Link = texts.link;
    cell.SpecialFunction = Tools::TokenDe(texts.read);
  }
  plafo_.Columns = model_.Columns;
  plafo_.Rows = model_.Rows;
  plafo_.FrameColor = model_.FrameColor;
  plafo_.GridFont = model_.GridFont;
  plafo_.MenuPlaPosition = model_.MenuPlaPosition;
  plafo_.NomFitxerActual = model_.NomFitxerActual;
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c)
    for (int r = 1; r <= TPlafo::kMaxGrid; ++r) plafo_.Caselles[c][r] = model_.Caselles[c][r];
}

// Step 19, as `DesarFitxer` does it: the board options from the window, then the file.
bool LegacyBoardReader::desarFormatActual() {
  plafo_.CenterCaptions = estat_.centrarCaptions;
  plafo_.ShowButtonBar = estat_.barraDeBotons;
  plafo_.ShowMessageBar = estat_.barraMissatges;
  plafo_.WordWrap = estat_.wordWrap;
  plafo_.WriteOnlyLettersOrWords = estat_.missatgeEscrit;
  plafo_.MenuEscriureTextALlegir = estat_.escriureTextALlegir;
  plafo_.SendToExternWindow = estat_.enviarFinestraExterna;
  plafo_.AlwaysVisible = estat_.sempreVisible;
  return BoardFile::EscriurePla(plafo_, fitxer_, plafo_.NomFitxerActual);
}
