/*
 * Runs the four exports of a folder of boards. exportar checks the source folder and creates the
 * target folder inside it. It then builds a Context holding the result, both folders and the
 * source's file list, and hands it to the routine for the chosen edition. The web export copies
 * and converts every file, then reads each board in the target folder, lays it out without a
 * screen and writes its page through GuardarcomHTML. The Android, Mac and Java exports share
 * copiarIConvertir, which copies every file under the edition's name and then converts them one by
 * one. Failures are gathered as "file: reason" strings instead of stopping the export, and the
 * cancel callback is polled between items.
 */
#include "export/Exportacio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "base/AtomicWrite.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/FileNames.h"
#include "board/FitxerIniPla.h"
#include "board/LegacyBoardReader.h"
#include "board/TPlafo.h"
#include "display/CarregarImatge.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptions.h"
#include "editing/ReglesParametres.h"
#include "export/CodificadorJpeg.h"
#include "export/GuardarcomHTML.h"
#include "export/NomsExportacio.h"
#include "export/RescripturaPlafo.h"
#include "export/TextPla.h"
#include "platform/MessageBoxes.h"

namespace {

using namespace NomsExportacio;

// Pages are laid out without a screen: a caption is as high as its lines.
class MesuraLinies : public MesuraCaptions {
 public:
  // Line breaks are counted by '\r'. For example, "a\rb" has two lines and is 32 high; the other
  // arguments are ignored.
  int alcada(int, int, const QString &text, int, bool) const override {
    return 16 * static_cast<int>(text.count(u'\r') + 1);
  }
};

// A picture's own size: read from its header when the format says it there, else decoded.
QSize midaPropia(const QString &path) {
  // Formats that record their size in the header report it without decoding. Otherwise the picture
  // is fully loaded, and an unreadable file gives an invalid QSize.
  QImageReader reader(path);
  const QSize mida = reader.size();
  if (mida.isValid()) return mida;
  const ImatgeCarregada im = CarregarImatge(path, {});
  return im.ok ? im.midaPropia : QSize();
}

// Returns the last three characters in lowercase, without looking for a dot. "Casa.BMP" gives
// "bmp", and a name shorter than three characters comes back whole.
QString extensio3(const QString &nom) {
  return nom.right(3).toLower();
}

// Reads the whole source into memory. Returns false if the source cannot be opened or the atomic
// write fails.
bool copiar(const QString &origen, const QString &desti) {
  QFile f(origen);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return AtomicWrite::replaceFile(desti, f.readAll());
}

// A picture the edition cannot show, as a JPEG: metafiles are drawn stretched on a white
// 389 x 389 square, as the preview of the dialogs does.
bool convertirImatge(const QString &origen, const QString &desti, const QString &copia,
                     int qualitat) {
  // Any picture that CarregarImatge can load is accepted here. A load failure or a null image is
  // reported as a failed conversion before anything is written.
  ImatgeCarregada c = CarregarImatge(origen, OpcionsCarrega{});
  if (!c.ok || c.imatge.isNull()) return false;
  QImage imatge = c.imatge;
  if (c.tipus == TipusImatge::Wmf)
    imatge = imatge.scaled(389, 389, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QByteArray jpeg = CodificadorJpeg::codificar(imatge, qualitat);
  if (jpeg.isEmpty()) return false;
  // Once the JPEG exists, the plain copy made earlier under the copied name is removed, unless it
  // is the target itself. A failed conversion therefore leaves that copy in place.
  if (copia != desti) QFile::remove(copia);
  return AtomicWrite::replaceFile(desti, jpeg);
}

// Shared by every step of one export. `res` and `exp` are references, so failures, written files
// and the cancel flag go straight into the caller's result.
struct Context {
  Exportacio &exp;
  ResultatExportacio &res;
  QDir origen;
  QDir desti;
  QStringList fitxers;  // the source folder's files, in the file list's order

  void falla(const QString &fitxer, const QString &motiu) {
    res.fallits << fitxer + QStringLiteral(": ") + motiu;
  }
  // With no cancel callback set, the export never cancels.
  bool cancellat() { return exp.cancellar && exp.cancellar(); }
  void progres(int index, int total, const QString &fitxer, const QString &linia) {
    if (exp.progres) exp.progres(ProgresExportacio{index, total, fitxer, linia});
  }
};

// Reads the board text from the source folder, not from the copy, and applies `regla` to its
// lines. The result is written under `nomDesti` in the target folder, replacing the plain copy
// there. Either failure is recorded before returning false.
bool rescriure(Context &c, const QString &f, const QString &nomDesti,
               void (*regla)(QStringList &)) {
  TextPla text;
  if (!text.llegir(c.origen.filePath(f))) {
    c.falla(f, QStringLiteral("cannot be read"));
    return false;
  }
  regla(text.linies);
  if (!text.desar(c.desti.filePath(nomDesti))) {
    c.falla(f, QStringLiteral("cannot be written"));
    return false;
  }
  return true;
}

// The copy and conversions the web dialog makes before the pages are written.
void prepararWeb(Context &c) {
  // Every file is copied before any conversion, because the conversions below replace or remove
  // those copies.
  for (const QString &f : c.fitxers) {
    if (!copiar(c.origen.filePath(f), c.desti.filePath(NomCopiat(f))))
      c.falla(f, QStringLiteral("cannot be copied"));
  }
  for (const QString &f : c.fitxers) {
    const QString ext = extensio3(f);
    if (ext == QLatin1String("bmp") || ext == QLatin1String("ico") || ext == QLatin1String("wmf")) {
      // BMP files are encoded at quality 100; ICO and WMF use libjpeg's default of 75.
      const int q = ext == QLatin1String("bmp") ? 100 : CodificadorJpeg::kQualitatPerDefecte;
      if (!convertirImatge(c.origen.filePath(f), c.desti.filePath(NomImatgeConvertida(f)),
                           c.desti.filePath(NomCopiat(f)), q))
        c.falla(f, QStringLiteral("picture cannot be converted"));
    } else if (ext == QLatin1String("pla")) {
      // rescriure has already recorded any failure, so its result is not needed here.
      rescriure(c, f, NomCopiat(f), RescripturaPlafo::PerWeb);
    }
  }
}

// The legacy reader's messages, kept as the reasons a board failed: the export runs on a
// worker thread, where no box may be shown, and the tool lists failures itself.
class MissatgesDelPlafo final : public MessageBoxes {
 public:
  // All three kinds of message are only collected. A yes/no question is answered No, so the reader
  // never waits for a user.
  void Informacio(const QString &text) override { textos << text; }
  void Simple(const QString &text) override { textos << text; }
  Answer PreguntaSiNo(const QString &text) override {
    textos << text;
    return Answer::No;
  }
  QStringList textos;
};

// A board of the export's copy, in the current format or the legacy one. A legacy board is
// read in memory (the copy stays as it is, no "BackupOldPla" in the export), and its file
// names are folded as the rewrite folds those of a current board.
bool llegirPlafo(Context &c, const QString &f, TPlafo &plafo) {
  // The board is read from the target folder, where prepararWeb has just rewritten it. A
  // current-format board is used as read. A board that is broken but not of the NotABoard kind
  // fails. NotABoard moves on to the legacy reader.
  FitxerIniPla fitxer;
  const QString path = c.desti.filePath(f);
  const BoardFile::ReadResult r = BoardFile::LlegirPla(plafo, fitxer, path);
  if (r == BoardFile::ReadResult::Read) return true;
  if (r != BoardFile::ReadResult::NotABoard) {
    c.falla(f, QStringLiteral("not a readable board"));
    return false;
  }
  MissatgesDelPlafo missatges;
  LegacyBoardReader lector(plafo, fitxer);
  lector.setNomesMemoria(true);
  lector.setMessageBoxes(&missatges);
  const LegacyBoardReader::Resultat lectura = lector.CarregarDadesFitxerAntic(path);
  if (lectura.estat != LegacyBoardReader::Estat::Convertit) {
    c.falla(f, missatges.textos.isEmpty() ? QStringLiteral("not a readable board")
                                          : missatges.textos.join(u' '));
    return false;
  }
  // Cells are numbered from 1 up to Rows and Columns inclusive. The Read field is folded only when
  // it names a .wav or .mp3 file, so spoken text keeps its accents.
  for (int row = 1; row <= plafo.Rows; ++row) {
    for (int col = 1; col <= plafo.Columns; ++col) {
      TCasella &cell = plafo.casella(col, row);
      cell.Picture = Tools::TreureAccents(cell.Picture);
      cell.Link = Tools::TreureAccents(cell.Link);
      const QString so = cell.Read.right(4).toLower();
      if (so == QLatin1String(".wav") || so == QLatin1String(".mp3"))
        cell.Read = Tools::TreureAccents(cell.Read);
    }
  }
  return true;
}

void escriurePagines(Context &c, const OpcionsExportacio &opcions,
                     SonsExportacio::Sintetitzador *sintetitzador) {
  QStringList plafons;
  // Boards are taken from the target folder, in case-insensitive name order. After prepararWeb,
  // that folder holds the rewritten copies.
  for (const QString &f : c.desti.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (extensio3(f) == QLatin1String("pla")) plafons << f;

  int index = 0;
  for (const QString &f : plafons) {
    ++index;
    // Cancellation is checked before each board, and progress is reported with a 1-based index
    // over the boards only.
    if (c.cancellat()) {
      c.res.cancellat = true;
      return;
    }
    c.progres(index, plafons.size(), f, QString());
    TPlafo plafo;
    if (!llegirPlafo(c, f, plafo)) continue;
    plafo.Carregant = false;

    // Picture sizes are indexed [col][row]. Cells without a picture keep the value-initialised
    // entry.
    MidesImatges mides{};
    for (int row = 1; row <= plafo.Rows; ++row) {
      for (int col = 1; col <= plafo.Columns; ++col) {
        const QString &nom = plafo.casella(col, row).Picture;
        if (nom.isEmpty()) continue;
        mides[col][row] =
            midaPropia(FileNames::resolve(NomDinsCarpeta(nom), c.desti.absolutePath()));
      }
    }
    EntradaLayout in;
    in.plafo = &plafo;
    in.midesImatges = &mides;
    in.opcions.CentrarCaptions = plafo.CenterCaptions;
    in.opcions.WordWrap = plafo.WordWrap;
    // The main window's client area at the chosen window size (frame and menu bar taken off).
    const int w = opcions.resolucioHoritzontal > 0 ? opcions.resolucioHoritzontal : plafo.Width;
    const int h = opcions.resolucioVertical > 0 ? opcions.resolucioVertical : plafo.Height;
    // For example, an 800 x 600 window gives a client area of 784 x 540. qMax keeps both sizes at
    // least 1 for tiny windows.
    in.client = QSize(qMax(1, w - 16), qMax(1, h - 60));
    const LayoutPlafo layout = CalcularGrandariaPlafons(in, MesuraLinies());

    PaginaWeb pagina;
    pagina.plafo = &plafo;
    pagina.layout = &layout;
    pagina.carpeta = c.desti.absolutePath();
    pagina.nomPagina = NomPagina(f);
    pagina.opcions = opcions;
    pagina.sintetitzador = sintetitzador;
    // The lambda captures `index` and `f` by reference, so each synthesis line is reported against
    // the current board. It is used only during the GuardarcomHTML call below.
    pagina.sintetitzant = [&](const QString &linia) { c.progres(index, plafons.size(), f, linia); };
    pagina.cancellar = c.exp.cancellar;
    const ResultatPagina r = GuardarcomHTML(pagina);
    // Missing sounds are recorded even when the page was then cancelled.
    for (const QString &so : r.sonsFallits) c.falla(f, QStringLiteral("no sound for ") + so);
    // A cancelled page has not been written (GuardarcomHTML removes it), and no further board is
    // started.
    if (r.cancellada) {
      c.res.cancellat = true;
      return;
    }
    if (r.escrita)
      c.res.escrits << pagina.nomPagina;
    else
      c.falla(f, QStringLiteral("page cannot be written"));
  }
}

// The editions' conversions: every file of the folder is copied under the name the edition
// uses, then each is converted in turn (`convertir` gets the file and its place in the list),
// until a cancel.
template <class Nom, class Convertir>
void copiarIConvertir(Context &c, Nom nom, Convertir convertir) {
  // The copy loop is not checked for cancellation. Cancellation is checked before each conversion,
  // and `index` counts every file, not only the boards.
  for (const QString &f : c.fitxers) {
    if (!copiar(c.origen.filePath(f), c.desti.filePath(nom(f))))
      c.falla(f, QStringLiteral("cannot be copied"));
  }
  int index = 0;
  for (const QString &f : c.fitxers) {
    ++index;
    if (c.cancellat()) {
      c.res.cancellat = true;
      return;
    }
    convertir(f, index);
  }
}

// The Android edition's settings beside the boards.
void escriureParametresAndroid(Context &c, const QString &parametres) {
  // A settings file that is given and exists overwrites the target's copy. Otherwise, a file
  // already in the target, such as one copied from the boards' folder, is kept. Only when there is
  // none are the defaults written.
  const QString nom = QString::fromLatin1(ReglesParametres::FitxerAndroid::kNom);
  const QString desti = c.desti.filePath(nom);
  if (!parametres.isEmpty() && QFileInfo(parametres).isFile()) {
    if (!copiar(parametres, desti)) c.falla(nom, QStringLiteral("cannot be written"));
    return;
  }
  if (QFileInfo::exists(desti)) return;
  if (!AtomicWrite::replaceFile(desti, ReglesParametres::FitxerAndroid::perDefecte()))
    c.falla(nom, QStringLiteral("cannot be written"));
}

void exportarAndroid(Context &c) {
  // Only the last four characters, the extension, are lowercased before NomCopiat. For example,
  // "Casa.PLA" is copied as NomCopiat("Casa.pla").
  const auto nom = [](const QString &f) {
    return NomCopiat(f.left(f.size() - 4) + f.right(4).toLower());
  };
  copiarIConvertir(c, nom, [&c](const QString &f, int index) {
    const QString ext = f.right(4).toLower();
    const QString plegat = NomCopiat(f).toLower();
    if (ext == QLatin1String(".ico") || ext == QLatin1String(".wmf")) {
      const QString jpg = plegat.left(plegat.size() - 4) + QStringLiteral(".jpg");
      // The copy path is built the same way as `nom` above, so the plain .ico or .wmf copy is the
      // one removed. The JPEG name is the lowercased copied name with ".jpg" in place of the
      // extension.
      if (!convertirImatge(c.origen.filePath(f), c.desti.filePath(jpg),
                           c.desti.filePath(NomCopiat(f.left(f.size() - 4) + ext)),
                           CodificadorJpeg::kQualitatPerDefecte))
        c.falla(f, QStringLiteral("picture cannot be converted"));
    } else if (ext == QLatin1String(".pla")) {
      // Progress is reported only for boards, using the position among all files.
      c.progres(index, c.fitxers.size(), f, QString());
      if (rescriure(c, f, NomCopiat(f), RescripturaPlafo::PerAndroid))
        c.res.escrits << NomCopiat(f);
    }
  });
}

void exportarMac(Context &c) {
  // Only boards are rewritten; every other file stays exactly as copied.
  copiarIConvertir(c, NomCopiat, [&c](const QString &f, int index) {
    if (extensio3(f) != QLatin1String("pla")) return;
    c.progres(index, c.fitxers.size(), f, QString());
    if (rescriure(c, f, NomCopiat(f), RescripturaPlafo::PerMac)) c.res.escrits << NomCopiat(f);
  });
}

void exportarJava(Context &c) {
  copiarIConvertir(c, NomJava, [&c](const QString &f, int index) {
    const QString ext = extensio3(f);
    const QString plegat = NomJava(f);
    // The JPEG name replaces the last four characters of the NomJava name. For ".jpeg" or other
    // five-character extensions this would cut into the base name, but only bmp, ico and wmf use
    // it.
    const QString jpg = plegat.left(plegat.size() - 4) + QStringLiteral(".jpg");
    if (ext == QLatin1String("bmp") || ext == QLatin1String("ico") || ext == QLatin1String("wmf")) {
      const int q = ext == QLatin1String("bmp") ? 100 : CodificadorJpeg::kQualitatPerDefecte;
      if (!convertirImatge(c.origen.filePath(f), c.desti.filePath(jpg), c.desti.filePath(plegat),
                           q))
        c.falla(f, QStringLiteral("picture cannot be converted"));
    } else if (ext == QLatin1String("pla")) {
      c.progres(index, c.fitxers.size(), f, QString());
      // The Java edition reads only the legacy line format: a current board is written in it.
      TPlafo plafo;
      FitxerIniPla fitxer;
      const BoardFile::ReadResult r = BoardFile::LlegirPla(plafo, fitxer, c.origen.filePath(f));
      if (r == BoardFile::ReadResult::Read) {
        TextPla text;
        text.linies = RescripturaPlafo::LiniesFormatVell(plafo);
        RescripturaPlafo::PerJava(text.linies);
        if (text.desar(c.desti.filePath(plegat)))
          c.res.escrits << plegat;
        else
          c.falla(f, QStringLiteral("cannot be written"));
      } else if (r == BoardFile::ReadResult::NotABoard) {
        if (rescriure(c, f, plegat, RescripturaPlafo::PerJava)) c.res.escrits << plegat;
      } else {
        // An unreadable board is removed from the export, so no unconverted copy is left behind.
        QFile::remove(c.desti.filePath(plegat));
        c.falla(f, QStringLiteral("not a readable board"));
      }
    }
  });
}

}  // namespace

// The suffix becomes part of the target folder's name. A value outside the enum gives an empty
// string.
QString Exportacio::sufix(TipusExportacio tipus) {
  switch (tipus) {
    case TipusExportacio::Web:
      return QStringLiteral(" to WEB");
    case TipusExportacio::Android:
      return QStringLiteral(" to Android");
    case TipusExportacio::Java:
      return QStringLiteral(" to JAVA");
    case TipusExportacio::Mac:
      return QStringLiteral(" to Mac");
  }
  return {};
}

ResultatExportacio Exportacio::exportar(TipusExportacio tipus, const QString &carpeta,
                                        const OpcionsExportacio &opcions,
                                        SonsExportacio::Sintetitzador *sintetitzador) {
  ResultatExportacio res;
  const QFileInfo info(carpeta);
  QDir origen(info.absoluteFilePath());
  // An empty path or a folder that is missing or unreadable returns with carpetaLlegible false,
  // before anything is created.
  if (carpeta.isEmpty() || !info.isDir() || !info.isReadable() || !origen.isReadable()) return res;
  const QString nomDesti = CarpetaDesti(origen.absolutePath(), sufix(tipus));
  // mkpath resolves the relative name inside the source folder. An empty name or a failed creation
  // also returns without doing anything.
  if (nomDesti.isEmpty() || !origen.mkpath(nomDesti)) return res;
  res.carpetaLlegible = true;
  res.carpetaDesti = origen.filePath(nomDesti);
  Context c{*this, res, origen, QDir(res.carpetaDesti),
            origen.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)};
  switch (tipus) {
    case TipusExportacio::Web:
      prepararWeb(c);
      escriurePagines(c, opcions, sintetitzador);
      break;
    case TipusExportacio::Android:
      exportarAndroid(c);
      // After a cancel, no settings file is added.
      if (!res.cancellat) escriureParametresAndroid(c, opcions.parametresAndroid);
      break;
    case TipusExportacio::Java:
      exportarJava(c);
      break;
    case TipusExportacio::Mac:
      exportarMac(c);
      break;
  }
  return res;
}
