#include "editing/EdicioCasella.h"

#include <QDir>
#include <QFileInfo>

#include "board/BoardFile.h"
#include "board/ColorIndex.h"
#include "board/FileNames.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "display/CarregarImatge.h"
#include "editing/FitxersEditor.h"
#include "editing/FuncionsEspecials.h"
#include "editing/ReglesEdicio.h"
#include "platform/MessageBoxes.h"

using namespace ReglesEdicio;

namespace {

// Message slots, with the designed texts they start with.
constexpr int kTitol = 5;
constexpr int kNoHePogutDesar = 23;
constexpr int kCalNom = 26;
constexpr int kJaExisteix = 27;
constexpr int kSubstituir = 28;
constexpr int kSenseGrafic = 29;

}  // namespace

EdicioCasella::EdicioCasella(HostEdicio &host) : host_(host) {}

bool EdicioCasella::Obrir(int column, int row) {
  const TPlafo &plafo = host_.plafo();
  if (column < 1 || column > plafo.Columns || row < 1 || row > plafo.Rows) return false;
  columna_ = column;
  fila_ = row;
  const TCasella &cell = plafo.casella(column, row);
  camps.colorMarc = ColorIndex::IndexDeColor(cell.FrameCellColor);
  camps.font = cell.Font;
  return true;
}

QString EdicioCasella::missatge(int slot, const QString &dissenyat) const {
  const QString text = host_.Missatge(slot);
  return text.isEmpty() ? dissenyat : text;
}

QString EdicioCasella::preguntaSubstituir(const QString &name) const {
  return name + QStringLiteral("\n\n") +
         missatge(kJaExisteix, QStringLiteral("Aquest fitxer ja existeix")) +
         QStringLiteral("\n\n") + missatge(kSubstituir, QStringLiteral(" El voleu substituir?"));
}

// A failed copy or write is told, naming the file: the user must not believe it was stored.
void EdicioCasella::noHePogutDesar(const QString &path) const {
  MessageBoxes::current().Informacio(
      missatge(
          kNoHePogutDesar,
          QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?")) +
      QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
}

QString EdicioCasella::Titol() const {
  return missatge(kTitol, QStringLiteral("Edició d'un Plafó. Casella: ")) +
         QString::number(columna_) + QStringLiteral(" , ") + QString::number(fila_);
}

QString EdicioCasella::aLaCarpeta(const QString &name) const {
  return QDir(host_.DirectoriActual()).filePath(name);
}

void EdicioCasella::Mostrar() {
  const TCasella &cell = host_.plafo().casella(columna_, fila_);
  // 1.
  heApretatDacord_ = false;
  campRefusat_ = Camp::Cap;
  // 2, 3.
  if (host_.Arrossegant())
    omplirDelRegistreArrossegat();
  else
    omplirDeLaCasella();
  // 4. A sound is shown by its bare name; where it lies is remembered for the copy.
  fitxerSoOrigen_.clear();
  fitxerSoDesti_.clear();
  if (EsSo(camps.read)) {
    fitxerSoOrigen_ = camps.read;
    fitxerSoDesti_ = NomNu(camps.read);
    camps.read = fitxerSoDesti_;
  }
  // 6.
  extensioImatge_ = Extensio(camps.nomFitxer);
  // 7. A name with a folder is a link to where the file is; a bare name is a copy beside the
  // board. (The sound is bare by now, so it always starts as a copy.)
  vincular_ = EsVinculat(camps.nomFitxer);
  vincularWav_ = EsVinculat(camps.read);
  // 8.
  imatgeEnganxada_ = false;
  imatgeDescarregada_ = false;
  // 9.
  host_.AcabarArrossegar();
  // 10.
  camps.visible = cell.Visible != QLatin1String("false");
}

void EdicioCasella::omplirDeLaCasella() {
  const TCasella &cell = host_.plafo().casella(columna_, fila_);
  QString caption = cell.Caption;
  camps.caption = caption.replace(u'\r', u'|');
  camps.read = cell.Read;
  camps.specialFunction = cell.SpecialFunction;
  camps.link = cell.Link;
  camps.nomFitxer = cell.Picture;
  imatgeCasella_ = cell.Picture.isEmpty() || !cell.TeImatge
                       ? QString()
                       : FileNames::resolve(cell.Picture, host_.DirectoriActual());
  hiHaDibuix_ = false;
  fitxerImatgeOrigen_ = camps.nomFitxer;
  fitxerImatgeDesti_ = NomNu(camps.nomFitxer);
  enganxada_ = QImage();
}

// A cell dragged from elsewhere: its picture is copied into this board's folder on OK.
void EdicioCasella::omplirDelRegistreArrossegat() {
  auto valor = [this](const char *key, const QString &fallback = QString()) {
    return host_.ValorArrossegat(QString::fromLatin1(key), fallback);
  };
  // 3.1
  camps.caption = valor("CAPTION").replace(u'\r', u'|');
  camps.read = valor("READ");
  camps.link = valor("LINK");
  camps.nomFitxer = valor("PICTURE");
  camps.specialFunction = valor("SpecialFunction");
  // 3.2 The picture counts only when it loads.
  imatgeCasella_ = FileNames::resolve(camps.nomFitxer, host_.DirectoriActual());
  hiHaDibuix_ = !camps.nomFitxer.isEmpty() && CarregarImatge(imatgeCasella_, OpcionsCarrega{}).ok;
  if (!hiHaDibuix_) imatgeCasella_.clear();
  enganxada_ = QImage();
  // 3.3
  fitxerImatgeOrigen_ = camps.nomFitxer;
  fitxerImatgeDesti_ = NomNu(camps.nomFitxer);
  camps.nomFitxer = fitxerImatgeDesti_;
  // 3.4
  int number = 0;
  camps.colorMarc = ColorIndex::IndexDeColor(
      FitxerIniPla::parseInteger(valor("Frame cell color", QStringLiteral("0")), &number) ? number
                                                                                          : 0);
  // 3.5
  auto enter = [&](const char *key, const char *fallback) {
    int value = 0;
    return FitxerIniPla::parseInteger(valor(key, QString::fromLatin1(fallback)), &value) ? value
                                                                                         : 0;
  };
  CellFont &font = camps.font;
  font.charset = enter("Font Charset", "0");
  font.color = enter("Font Color", "0");
  font.height = enter("Font Height", "12");
  font.name = valor("Font Name", font.name);
  font.size = enter("Font Size", "12");
  auto estil = [&](const char *key) {
    return valor(key, QStringLiteral("false")) == QLatin1String("true");
  };
  font.bold = estil("Font fsBold");
  font.italic = estil("Font fsItalic");
  font.underline = estil("Font fsUnderline");
  font.strikeOut = estil("Font sStrikeOut");
}

void EdicioCasella::SortirCaption() {
  if (!camps.caption.isEmpty() && hiHaDibuix_ && camps.nomFitxer.isEmpty())
    camps.nomFitxer = NomFitxerSegur(camps.caption);
}

void EdicioCasella::EntrarRead() {
  if (camps.read.isEmpty()) camps.read = camps.caption;
}

void EdicioCasella::FuncioTriada(int index) {
  const auto llista = FuncionsEspecials::Llista();
  if (index < 0 || index >= static_cast<int>(llista.size())) return;
  camps.specialFunction = QString::fromUtf8(llista[index]);
}

bool EdicioCasella::TriarFitxer(const QString &path) {
  if (path.isEmpty()) return false;
  if (!EsSo(path)) {
    // 2. A picture.
    fitxerImatgeOrigen_ = path;
    fitxerImatgeDesti_ = NomNu(path);
    camps.nomFitxer = vincular_ ? path : fitxerImatgeDesti_;
    hiHaDibuix_ = true;
    imatgeEnganxada_ = false;
    enganxada_ = QImage();
    extensioImatge_ = Extensio(path);
    if (camps.caption.isEmpty()) camps.caption = SenseExtensio(camps.nomFitxer);
    // A sound of the same name beside the picture comes with it.
    const QString so = SoAparellat(path);
    if (!so.isEmpty()) {
      fitxerSoOrigen_ = so;
      fitxerSoDesti_ = NomNu(so);
      camps.read = fitxerSoDesti_;
    }
    return true;
  }
  // 3. A sound.
  fitxerSoOrigen_ = path;
  fitxerSoDesti_ = NomNu(path);
  camps.read = vincularWav_ ? path : fitxerSoDesti_;
  if (camps.caption.isEmpty() && camps.read.size() >= 4 &&
      camps.read[camps.read.size() - 4] == u'.')
    camps.caption = SenseExtensio(camps.read);
  return false;
}

void EdicioCasella::Esborrar() {
  camps.caption.clear();
  camps.read.clear();
  camps.specialFunction.clear();
  camps.link.clear();
  camps.nomFitxer.clear();
  hiHaDibuix_ = false;
  imatgeEnganxada_ = false;
  enganxada_ = QImage();
  fitxerImatgeOrigen_.clear();
  fitxerImatgeDesti_.clear();
  extensioImatge_.clear();
  fitxerSoOrigen_.clear();
  fitxerSoDesti_.clear();
}

bool EdicioCasella::Enganxar(const QImage &image) {
  if (image.isNull()) {
    MessageBoxes::current().Informacio(missatge(
        kSenseGrafic,
        QStringLiteral(
            "No hi ha un gràfic a la carpeta o bé el gràfic que voleu copiar no te format BMP. En "
            "aquest cas per poder-lo copiar, copieu-lo primer al Windows Paintbrush, "
            "seleccioneu-lo , copieu-lo a la carpeta i finalment torne-ho-lo a enganxar aquí.")));
    return false;
  }
  enganxada_ = image;
  if (!camps.caption.isEmpty() && camps.nomFitxer.isEmpty())
    camps.nomFitxer = NomFitxerSegur(camps.caption);
  hiHaDibuix_ = true;
  imatgeEnganxada_ = true;
  fitxerImatgeOrigen_ = camps.nomFitxer;
  fitxerImatgeDesti_ = NomNu(camps.nomFitxer);
  return true;
}

void EdicioCasella::SoGravat(const QString &path) {
  const QString nom = QFileInfo(path).fileName();
  camps.read = nom;
  fitxerSoDesti_ = nom;
  fitxerSoOrigen_ = FitxersEditor::MateixFitxer(path, aLaCarpeta(nom)) ? nom : path;
  vincularWav_ = false;
}

EdicioCasella::Resultat EdicioCasella::refusar(Camp camp) {
  campRefusat_ = camp;
  heApretatDacord_ = false;
  return Resultat::Refusat;
}

// Step 4.3 of accepting: the picture goes beside the board. False after telling the user
// why, when the window must stay open.
bool EdicioCasella::desarImatge() {
  MessageBoxes &boxes = MessageBoxes::current();
  // Only a name inside the board's folder: a caption, a typed name or the path of a picture
  // the cell linked to before never writes elsewhere.
  QString name = NomFitxerSegur(NomNu(camps.nomFitxer));
  if (name.isEmpty()) {
    boxes.Informacio(missatge(kCalNom, QStringLiteral("Cal escriure el nom d'un fitxer")));
    return false;
  }
  // 4.3.1 A name without a picture extension takes one: the chosen file's own kind, or PNG
  // for a picture that exists only in memory.
  if (!EsExtensioImatge(Extensio(name))) {
    const QString propia = Extensio(fitxerImatgeOrigen_);
    name += !imatgeEnganxada_ && EsExtensioImatge(propia) ? u'.' + propia.toLower()
                                                          : QStringLiteral(".png");
  }
  camps.nomFitxer = name;
  const QString desti = aLaCarpeta(name);
  const QString origen = imatgeEnganxada_
                             ? QString()
                             : FileNames::resolve(fitxerImatgeOrigen_, host_.DirectoriActual());
  // A picture chosen from the board's own folder under its own name is already there.
  if (!imatgeEnganxada_ && FitxersEditor::MateixFitxer(origen, desti)) return true;
  // 4.3.2
  if (!imatgeDescarregada_ && QFileInfo::exists(desti)) {
    switch (boxes.PreguntaSubstituir(preguntaSubstituir(name), true)) {
      case MessageBoxes::Answer::Yes:
        break;
      case MessageBoxes::Answer::Cancel:
        return false;
      default:
        return true;  // the file that is there stays, and the cell names it
    }
  }
  if (imatgeDescarregada_) return true;
  // 4.3.3
  if (!FitxersEditor::DesarImatge(origen, enganxada_, desti)) {
    noHePogutDesar(desti);
    return false;
  }
  return true;
}

// Step 6 of accepting: a sound chosen from another place is copied beside the board.
EdicioCasella::Desa EdicioCasella::desarSo() {
  if (!EsSo(camps.read) || vincularWav_ || fitxerSoOrigen_ == fitxerSoDesti_) return Desa::Fet;
  QString name = NomFitxerSegur(NomNu(camps.read));
  if (name.isEmpty()) return Desa::Fet;
  camps.read = name;
  const QString origen = FileNames::resolve(fitxerSoOrigen_, host_.DirectoriActual());
  const QString desti = aLaCarpeta(name);
  // A sound that is not where the cell said (a board from another machine) cannot be copied;
  // the cell keeps naming it beside the board, as before.
  if (!QFileInfo(origen).isFile() || FitxersEditor::MateixFitxer(origen, desti)) return Desa::Fet;
  if (QFileInfo::exists(desti) && MessageBoxes::current().PreguntaSubstituir(
                                      preguntaSubstituir(name), false) != MessageBoxes::Answer::Yes)
    return Desa::Refusat;
  if (!FitxersEditor::CopiarFitxer(origen, desti)) {
    noHePogutDesar(desti);
    return Desa::Refusat;
  }
  return Desa::Fet;
}

EdicioCasella::Resultat EdicioCasella::Acceptar() {
  // 1.
  if (heApretatDacord_) return Resultat::Ignorat;
  heApretatDacord_ = true;
  campRefusat_ = Camp::Cap;
  // 2.
  if (camps.specialFunction == QStringLiteral("<ESPAI DE PREDICCIÓ>") ||
      camps.specialFunction == QStringLiteral("<ESPAI DE PREDICCIO>"))
    camps.caption = QStringLiteral(" ");
  // 3. Bare names are taken in the board's folder (`aLaCarpeta`).
  // 4. The picture.
  if (hiHaDibuix_) {
    if (camps.nomFitxer.isEmpty()) {
      MessageBoxes::current().Informacio(
          missatge(kCalNom, QStringLiteral("Cal escriure el nom d'un fitxer")));
      return refusar(Camp::NomFitxer);
    }
    fitxerImatgeDesti_ = camps.nomFitxer;
    extensioImatge_ = Extensio(camps.nomFitxer);
    if ((!vincular_ || imatgeEnganxada_) && !desarImatge()) return refusar(Camp::NomFitxer);
  }
  // 5.
  camps.link = AmbExtensioPla(camps.link);
  // 6.
  if (desarSo() == Desa::Refusat) return refusar(Camp::Read);

  // 7, 8. The cell is written first and changed in memory only once it is on disk.
  TPlafo &plafo = host_.plafo();
  TCasella cell = plafo.casella(columna_, fila_);
  cell.Picture = camps.nomFitxer;
  cell.Caption = camps.caption;
  cell.Caption.replace(u'|', u'\r');
  cell.Read = camps.read;
  cell.SpecialFunction = camps.specialFunction;
  cell.Link = camps.link;
  cell.FrameCellColor = ColorIndex::ColorDeIndex(camps.colorMarc);
  cell.Font = camps.font;
  cell.Visible = camps.visible ? QStringLiteral("true") : QStringLiteral("false");
  host_.PrendreUndo();
  const int number = TPlafo::NumeroDeCasella(columna_, fila_, plafo.Columns);
  if (!BoardFile::EscriureSeccioCasella(host_.fitxerPla(), plafo.NomFitxerActual, number, cell)) {
    noHePogutDesar(plafo.NomFitxerActual);
    return refusar(Camp::Cap);
  }
  plafo.casella(columna_, fila_) = cell;
  // 9.
  host_.Recarregar();
  // 10.
  imatgeDescarregada_ = false;
  return Resultat::Acceptat;
}
