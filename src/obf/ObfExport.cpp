/*
 * Exports a board, and every board it links to in the root board's folder or below, as an OBZ
 * package of OBF JSON. exportar() runs Exportador in two passes. First, llegirConjunt() walks the
 * links breadth-first from the root, loading each board and queuing targets through enllac(). Then
 * escriure() builds each loaded board's JSON with plafoJson(), which collects pictures and sounds
 * through media(), and writes the manifest, boards and media into the archive. Problems with
 * single boards, links or files become warnings; only an unreadable or invalid root, or a failed
 * write, is an error.
 */
#include "obf/ObfExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "activation/TextsLectura.h"
#include "base/RegularFile.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/FileNames.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "obf/MediaSniff.h"
#include "obf/ObfActions.h"
#include "obf/ObfShared.h"
#include "obf/ObzArchive.h"
#include "platform/audio/SoundFile.h"

namespace ObfExport {
namespace {

using namespace ObfShared;

// One board of the set; model stays null for a board that could not be read, and escriure() skips
// such boards.
struct Plafo {
  QString path;     // absolute
  QString relatiu;  // below the set's folder, "/" separators
  QString id;       // the relative path without ".pla"
  std::unique_ptr<TPlafo> model;
};

// A picture or sound named by cells, shared by every cell that names the same canonical file.
struct Media {
  QString id;
  QString entrada;  // the entry inside the package
  QString contentType;
  int width = 0, height = 0;
  QString fitxer;  // below the set's folder; empty for a file outside it
  QString path;    // read by libzip as the package is written, so pictures are never all in memory
  double seconds = 0;  // sounds: their length, when libsndfile can tell it
};

// How much of a picture or sound is read to tell what it is (a JPEG's size may follow a large
// block of camera data).
constexpr qint64 kCap = qint64(1) * 1024 * 1024;

// Drops the last four characters when Tools::EsFitxerPla accepts the name: "a/b.pla" gives "a/b".
QString sensePla(const QString &relatiu) {
  return Tools::EsFitxerPla(relatiu) ? relatiu.left(relatiu.size() - 4) : relatiu;
}

// The canonical path resolves links, so two spellings of one file share one key; for a missing
// file it falls back to the cleaned absolute path.
QString canonic(const QString &path) {
  const QFileInfo info(path);
  const QString c = info.canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
}

class Exportador {
 public:
  Exportador(const Opcions &o, Resultat &r) : opcions_(o), r_(r) {}

  bool llegirConjunt(const QString &arrel);
  QJsonObject plafoJson(const Plafo &p);
  bool escriure(const QString &sortida);

 private:
  // The board a cell's link opens, when it belongs to the set; queues it the first time.
  const Plafo *enllac(const Plafo &from, const QString &link, bool queue);
  Media *media(const QString &fitxer, bool imatge, const Plafo &p, const QString &nom);

  const Opcions &opcions_;
  Resultat &r_;
  QString carpeta_;
  // A deque keeps pointers to existing elements valid when more are appended, and enllac() and
  // media() hand out such pointers.
  std::deque<Plafo> plafons_;
  QHash<QString, size_t> perCami_;  // canonical path -> index
  std::deque<Media> medias_;
  // A null value remembers a file that failed, so that it is warned about only once.
  QHash<QString, Media *> mediaPerCami_;
  QSet<QString> entrades_;  // lower-cased, so no two differ only in case
  // Board and link pairs already warned about, so a repeated broken link is reported once per
  // board.
  QSet<QString> sensePlafo_;
  int imatges_ = 0, sons_ = 0;
};

const Plafo *Exportador::enllac(const Plafo &from, const QString &link, bool queue) {
  QString target = link;
  const qsizetype hash = target.indexOf(u'#');
  if (hash >= 0) target.remove(hash, 1);
  // A link made only of '#' and spaces counts as no link.
  if (target.trimmed().isEmpty()) return nullptr;
  const QString folder = QFileInfo(from.path).absolutePath();
  const QString resolved = FileNames::resolve(target, folder);
  const QFileInfo info(resolved);
  const QString relatiu = relatiuA(carpeta_, resolved);
  // An empty relative path is treated as outside the folder, as the warning text says.
  if (!info.isFile() || relatiu.isEmpty() || !Tools::EsFitxerPla(resolved)) {
    if (queue && !sensePlafo_.contains(from.relatiu + u'\n' + link)) {
      sensePlafo_.insert(from.relatiu + u'\n' + link);
      r_.avisos << QStringLiteral(
                       "%1: the link \"%2\" leads to no board in %3 or below; it is "
                       "kept as written")
                       .arg(from.relatiu, link, carpeta_);
    }
    return nullptr;
  }
  const QString key = canonic(resolved);
  const auto found = perCami_.constFind(key);
  if (found != perCami_.constEnd()) return &plafons_[*found];
  // With queue false, as while writing, an unknown target is not added, so the set is fixed once
  // llegirConjunt() ends.
  if (!queue) return nullptr;
  // The index is recorded before push_back, so it is the new board's position.
  perCami_.insert(key, plafons_.size());
  plafons_.push_back({info.absoluteFilePath(), relatiu, sensePla(relatiu), nullptr});
  return &plafons_.back();
}

bool Exportador::llegirConjunt(const QString &arrel) {
  const QFileInfo info(arrel);
  if (RegularFile::check(arrel) != RegularFile::Estat::Ok) {
    r_.codi = 1;
    r_.error = QStringLiteral("%1 cannot be read").arg(arrel);
    return false;
  }
  // The set's folder is the root board's folder; links that leave it are not followed.
  carpeta_ = canonic(info.absolutePath());
  plafons_.push_back(
      {info.absoluteFilePath(), info.fileName(), sensePla(info.fileName()), nullptr});
  perCami_.insert(canonic(arrel), 0);
  // plafons_ grows during this loop as enllac() queues targets, so size() is read on each pass.
  // Each board is read once, because perCami_ holds its key from the moment it is queued.
  for (size_t i = 0; i < plafons_.size(); ++i) {
    Plafo &p = plafons_[i];
    auto model = std::make_unique<TPlafo>();
    FitxerIniPla fitxer;
    // Only regular files of a sane size: a link may name a FIFO or a device.
    const BoardFile::ReadResult read = RegularFile::check(p.path) == RegularFile::Estat::Ok
                                           ? BoardFile::LlegirPla(*model, fitxer, p.path)
                                           : BoardFile::ReadResult::Unreadable;
    model->Carregant = false;
    if (read != BoardFile::ReadResult::Read) {
      const QString why = read == BoardFile::ReadResult::Unreadable
                              ? QStringLiteral("cannot be read")
                          : read == BoardFile::ReadResult::GridOutOfRange
                              ? QStringLiteral("has a grid outside 1..21")
                              : QStringLiteral(
                                    "is not a current board file (a "
                                    "legacy board is converted when "
                                    "the program opens it)");
      // Only a failure of the root board ends the export: code 1 when it cannot be read, code 2
      // when it is not a valid board.
      if (i == 0) {
        r_.codi = read == BoardFile::ReadResult::Unreadable ? 1 : 2;
        r_.error = QStringLiteral("%1 %2").arg(p.path, why);
        return false;
      }
      r_.avisos << QStringLiteral("%1 %2; it is left out").arg(p.relatiu, why);
      continue;
    }
    const int count = model->Columns * model->Rows;
    // Cells are numbered from 1: a 3 x 4 board queues the links of cells 1 to 12.
    for (int n = 1; n <= count; ++n) enllac(p, model->casellaNumero(n).Link, true);
    p.model = std::move(model);
  }
  return true;
}

// Returns the shared entry for a file, creating it on first use, or null when the file cannot be
// read; the null is cached too.
Media *Exportador::media(const QString &nom, bool imatge, const Plafo &p, const QString &cell) {
  const QString folder = QFileInfo(p.path).absolutePath();
  const QString resolved = FileNames::resolve(nom, folder);
  const QString key = canonic(resolved);
  if (const auto found = mediaPerCami_.constFind(key); found != mediaPerCami_.constEnd())
    return *found;
  // The head is enough to tell the kind and the size; libzip reads the rest at the end.
  QByteArray head;
  if (RegularFile::check(resolved) == RegularFile::Estat::Ok) {
    QFile file(resolved);
    // At most kCap bytes are read; head stays null when the check fails or the file cannot be
    // opened.
    if (file.open(QIODevice::ReadOnly)) head = file.read(kCap);
  }
  if (head.isNull()) {
    r_.avisos << QStringLiteral(
                     "%1, %2: the %3 \"%4\" cannot be read (missing, not a file, or above 64 MB); "
                     "its name is kept")
                     .arg(p.relatiu, cell,
                          imatge ? QStringLiteral("picture") : QStringLiteral("sound"), nom);
    mediaPerCami_.insert(key, nullptr);
    return nullptr;
  }
  Media m;
  const MediaSniff::Tipus tipus = imatge ? MediaSniff::imatge(head) : MediaSniff::so(head);
  // The sniffed type comes first, then the extension, then application/octet-stream.
  m.contentType = tipus.valid() ? tipus.contentType : MediaSniff::tipusPerNom(resolved);
  if (m.contentType.isEmpty()) m.contentType = QStringLiteral("application/octet-stream");
  m.width = tipus.width;
  m.height = tipus.height;
  // Pictures and sounds are numbered separately, in the order cells first name them: image_1,
  // image_2, and so on.
  m.id =
      imatge ? QStringLiteral("image_%1").arg(++imatges_) : QStringLiteral("sound_%1").arg(++sons_);
  m.fitxer = relatiuA(carpeta_, resolved);
  // Entries keep the file's own name, made unique: readers show names to their users.
  const QString base = QFileInfo(resolved).completeBaseName();
  const QString suffix = QFileInfo(resolved).suffix();
  const QString folderEntry = imatge ? QStringLiteral("images/") : QStringLiteral("sounds/");
  QString entrada;
  // Names are compared in lower case: a second "Cat.png" becomes "images/Cat_2.png".
  for (int k = 1;; ++k) {
    const QString name = k == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(k);
    entrada = folderEntry + name + (suffix.isEmpty() ? QString() : u'.' + suffix);
    if (!entrades_.contains(entrada.toLower())) break;
  }
  entrades_.insert(entrada.toLower());
  m.entrada = entrada;
  m.path = resolved;
  if (!imatge) {
    SoundFile so;
    // The length stays 0 when the file does not open as sound or reports no sample rate, which
    // also avoids dividing by zero.
    if (so.open(QFile::encodeName(resolved).toStdString()) && so.format().sampleRate > 0)
      m.seconds = double(so.frames()) / so.format().sampleRate;
  }
  medias_.push_back(std::move(m));
  mediaPerCami_.insert(key, &medias_.back());
  return &medias_.back();
}

QJsonObject mediaJson(const Media &m, bool imatge) {
  QJsonObject json{{"id", m.id}, {"path", m.entrada}, {"content_type", m.contentType}};
  if (imatge && m.width > 0 && m.height > 0) {
    json.insert(QLatin1String("width"), m.width);
    json.insert(QLatin1String("height"), m.height);
  }
  if (!imatge && m.seconds > 0)
    json.insert(QLatin1String("duration"), std::round(m.seconds * 1000) / 1000);
  // Only files inside the set's folder carry their relative name.
  if (!m.fitxer.isEmpty()) json.insert(Ext::File, m.fitxer);
  return json;
}

QJsonObject Exportador::plafoJson(const Plafo &p) {
  const TPlafo &model = *p.model;
  QJsonArray buttons, order, images, sounds;
  QSet<QString> imatgesDelPlafo, sonsDelPlafo;
  for (int row = 1; row <= model.Rows; ++row) {
    QJsonArray fila;
    for (int column = 1; column <= model.Columns; ++column) {
      const TCasella &cell = model.casella(column, row);
      // Empty cells become null in the grid order and get no button.
      if (esBuida(cell, model)) {
        fila.append(QJsonValue::Null);
        continue;
      }
      // The button id is the cell's number from TPlafo::NumeroDeCasella, so it matches the ids in
      // the order grid.
      const QString id = QString::number(TPlafo::NumeroDeCasella(column, row, model.Columns));
      const QString nomCela = QStringLiteral("cell %1").arg(id);
      fila.append(id);
      QJsonObject b{{"id", id}, {"label", labelDeCaption(cell.Caption)}};

      // Picture.
      if (!cell.Picture.isEmpty()) {
        b.insert(Ext::Picture, cell.Picture);
        if (const Media *m = media(cell.Picture, true, p, nomCela)) {
          b.insert(QLatin1String("image_id"), m->id);
          // A picture used by several cells is listed once per board.
          if (!imatgesDelPlafo.contains(m->id)) {
            imatgesDelPlafo.insert(m->id);
            images.append(mediaJson(*m, true));
          }
        }
      }

      // What it says: a sound file, or a text that differs from the caption.
      const QString spoken = TextsLectura::TextAParlar(cell.Read);
      const bool esSo = TextsLectura::EsWav(spoken) || TextsLectura::EsMp3(spoken);
      const QString accio = ObfActions::accioDe(cell.SpecialFunction);
      QString nomSo;
      const QString *vocalization = nullptr;
      if (esSo) {
        if (const Media *m = media(spoken, false, p, nomCela)) {
          b.insert(QLatin1String("sound_id"), m->id);
          nomSo = m->entrada;  // never equal to a Read, so the text always travels
          if (!sonsDelPlafo.contains(m->id)) {
            sonsDelPlafo.insert(m->id);
            sounds.append(mediaJson(*m, false));
          }
        }
      } else if (spoken != readDeCamps(b.value(QLatin1String("label")).toString(), nullptr,
                                       !accio.isEmpty(), QString())) {
        b.insert(QLatin1String("vocalization"), spoken);
        vocalization = &spoken;
      }
      // Read is kept as written whenever the exported fields would not rebuild it exactly.
      if (cell.Read !=
          readDeCamps(labelDeCaption(cell.Caption), vocalization, !accio.isEmpty(), nomSo))
        b.insert(Ext::Read, cell.Read);

      // Link.
      if (!cell.Link.isEmpty()) {
        b.insert(Ext::Link, cell.Link);
        // With queue false nothing is added while writing; a link to a board that failed to load
        // gets no load_board.
        if (const Plafo *target = enllac(p, cell.Link, false); target && target->model) {
          b.insert(QLatin1String("load_board"),
                   QJsonObject{{"id", target->id},
                               {"name", QFileInfo(target->relatiu).completeBaseName()},
                               {"path", QStringLiteral("boards/%1.obf").arg(target->id)}});
        }
      }

      // Special functions: the standard action when there is one, and the whole field.
      if (!accio.isEmpty()) b.insert(QLatin1String("action"), accio);
      if (!cell.SpecialFunction.isEmpty()) b.insert(Ext::SpecialFunction, cell.SpecialFunction);

      // Colours, font, visibility.
      b.insert(QLatin1String("border_color"), ObfActions::colorCss(cell.FrameCellColor));
      // Values outside 0..0xFFFFFF do not fit the CSS form, so the raw value is kept as well.
      if (cell.FrameCellColor < 0 || cell.FrameCellColor > 0xFFFFFF)
        b.insert(Ext::FrameCellColor, cell.FrameCellColor);
      b.insert(QLatin1String("background_color"), ObfActions::colorCss(opcions_.colorFons));
      if (!(cell.Font == model.GridFont)) b.insert(Ext::Font, fontJson(cell.Font));
      // A Visible value other than "true" or "false" is kept as written in the extension.
      if (cell.Visible == QLatin1String("false"))
        b.insert(QLatin1String("hidden"), true);
      else if (cell.Visible != QLatin1String("true"))
        b.insert(Ext::Visible, cell.Visible);
      buttons.append(b);
    }
    order.append(fila);
  }
  return QJsonObject{
      {"format", kFormat},
      {"id", p.id},
      {"locale", opcions_.locale},
      {"name", QFileInfo(p.relatiu).completeBaseName()},
      {"grid", QJsonObject{{"rows", model.Rows}, {"columns", model.Columns}, {"order", order}}},
      {"buttons", buttons},
      {"images", images},
      {"sounds", sounds},
      {Ext::File, p.relatiu},
      {Ext::Board, ObfShared::plafoJson(model)},
  };
}

bool Exportador::escriure(const QString &sortida) {
  QJsonObject boards, imagesPaths, soundsPaths;
  std::vector<std::pair<QString, QByteArray>> entrades;
  for (const Plafo &p : plafons_) {
    // Boards that failed to load are left out of both the package and the manifest.
    if (!p.model) continue;
    const QString entrada = QStringLiteral("boards/%1.obf").arg(p.id);
    boards.insert(p.id, entrada);
    entrades.emplace_back(entrada, QJsonDocument(plafoJson(p)).toJson(QJsonDocument::Indented));
    ++r_.plafons;
  }
  for (const Media &m : medias_)
    (m.id.startsWith(QLatin1String("image")) ? imagesPaths : soundsPaths).insert(m.id, m.entrada);
  const QJsonObject manifest{
      {"format", kFormat},
      {"root", QStringLiteral("boards/%1.obf").arg(plafons_.front().id)},
      {"paths", QJsonObject{{"boards", boards}, {"images", imagesPaths}, {"sounds", soundsPaths}}}};

  ObzWriter zip;
  // ok short-circuits, so after the first failure no more entries are added.
  bool ok = zip.open(sortida) && zip.add(QStringLiteral("manifest.json"),
                                         QJsonDocument(manifest).toJson(QJsonDocument::Indented));
  for (const auto &[name, bytes] : entrades) ok = ok && zip.add(name, bytes);
  for (const Media &m : medias_) {
    // Pictures and sounds are compressed already, all but bitmaps, metafiles and WAV.
    const bool compress = m.contentType == QLatin1String("image/bmp") ||
                          m.contentType == QLatin1String("image/wmf") ||
                          m.contentType == QLatin1String("audio/wav") ||
                          m.contentType == QLatin1String("image/svg+xml");
    // The archive writer reads each media file from its path on disk here.
    ok = ok && zip.addFile(m.entrada, m.path, compress);
  }
  ok = ok && zip.close();
  if (!ok) {
    r_.codi = 1;
    r_.error = QStringLiteral("%1 cannot be written: %2").arg(sortida, zip.error());
  }
  return ok;
}

}  // namespace

Resultat exportar(const QString &plafo, const QString &sortida, const Opcions &opcions) {
  Resultat r;
  Exportador e(opcions, r);
  if (!e.llegirConjunt(plafo)) return r;
  // Building the boards finds the pictures and sounds, and may add warnings.
  if (!e.escriure(sortida)) return r;
  // Code 5 marks a package that was written but has warnings; codes 1 and 2 come from the failures
  // above.
  if (!r.avisos.isEmpty()) r.codi = 5;
  return r;
}

}  // namespace ObfExport
