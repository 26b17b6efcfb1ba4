/*
 * Reads an Open Board board (.obf) or package (.obz) and writes it into a target folder as this
 * program's .pla boards, plus the pictures and sounds they use. Importador works in the order
 * importar keeps. llegir loads the JSON boards, either from a zip package with its manifest or
 * from one lone file. comprovarGraelles settles each board's rows and columns and rejects the
 * whole import if any is out of range. planificar reserves a relative path for every board, and
 * escriure converts each board through model, which also gathers its media, then moves all files
 * in from a hidden staging folder. All steps share one Resultat, whose codi and error hold the
 * fatal failure and whose avisos collect deduplicated, capped warnings.
 */
#include "obf/ObfImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "base/RegularFile.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/TPlafo.h"
#include "editing/ReglesEdicio.h"
#include "obf/MediaSniff.h"
#include "obf/ObfActions.h"
#include "obf/ObfShared.h"
#include "obf/ObzArchive.h"

namespace ObfImport {
namespace {

using namespace ObfShared;

// A board's JSON, a picture or a sound: each well below what a package may inflate to.
constexpr qint64 kMaxEntry = RegularFile::kMaxBytes;

// One board read from the input. columns and rows stay zero until comprovarGraelles sets them, and
// relatiu stays empty until planificar reserves it. plafons_ is a deque, so push_back never moves
// earlier boards and pointers to them stay valid.
struct Plafo {
  QString entrada;  // the entry in the package ("" for a lone .obf)
  QString id;
  QJsonObject json;
  int columns = 0, rows = 0;
  QString relatiu;         // where it is written, below the target folder
  bool alSeuLloc = false;  // written where the exporting program had it
};

// One picture or sound as planned. Only entries with escrit set are written or linked from cells.
struct Media {
  bool imatge = true;
  QByteArray bytes;
  QString relatiu;
  bool alSeuLloc = false;
  bool escrit = false;  // found, checked and planned
  bool jaHiEs = false;  // the same bytes are in the folder already under that name
};

// A number or a numeric text as an integer; nullopt for anything else.
std::optional<qint64> enter(const QJsonValue &v) {
  // Strings are trimmed and parsed as doubles, so " 12 " and "12.7" are both accepted.
  double d = 0;
  if (v.isDouble()) {
    d = v.toDouble();
  } else if (v.isString()) {
    bool ok = false;
    d = v.toString().trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // NaN is refused here, but infinities pass. Clamping to ±1e12 before flooring keeps the qint64
  // cast in range: 12.7 gives 12, -0.5 gives -1, and +inf gives 1000000000000.
  if (std::isnan(d)) return std::nullopt;
  return qint64(std::floor(std::clamp(d, -1e12, 1e12)));
}

// Only a JSON string counts; a number, object or missing key yields an empty string, which callers
// treat as absent.
QString text(const QJsonObject &o, const QString &key) {
  const QJsonValue v = o.value(key);
  return v.isString() ? v.toString() : QString();
}

// "data:[type][;base64],payload" decoded; nullopt when it is not a data URI.
std::optional<QByteArray> dataUri(const QString &uri) {
  // The header is the text between "data:" and the first comma; for "data:text/plain,a%20b" the
  // header is "text/plain" and the payload decodes to "a b".
  if (!uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) return std::nullopt;
  const qsizetype comma = uri.indexOf(u',');
  if (comma < 0) return std::nullopt;
  const QString header = uri.mid(5, comma - 5);
  const QByteArray payload = uri.mid(comma + 1).toLatin1();
  if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
    // Spaces and line breaks are stripped first. Any other bad base64 character aborts the decode,
    // and the URI is then refused rather than partly decoded.
    auto decoded = QByteArray::fromBase64Encoding(
        QByteArray(payload).replace(' ', "").replace('\n', "").replace('\r', ""),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
  }
  // Without ";base64" the payload is percent-decoded. The Latin-1 conversion keeps one byte per
  // character.
  return QByteArray::fromPercentEncoding(payload);
}

// A relative path written by this program's export, checked before it is used as a place on
// disk: plain names only, no "..", no links on the way.
bool camiSegur(const QString &relatiu) {
  // Depth is capped at eight parts. An empty part refuses "a//b" and a leading or trailing slash.
  // Each part must come back unchanged from NomFitxerSegur.
  const QStringList parts = relatiu.split(u'/');
  if (parts.size() > 8) return false;
  for (const QString &part : parts)
    if (part.isEmpty() || ReglesEdicio::NomFitxerSegur(part) != part) return false;
  return true;
}

// Holds the whole import's state between steps. The public methods run in the order llegir,
// comprovarGraelles, planificar, escriure. model and media are reached only from escriure, after
// every board already has its path.
class Importador {
 public:
  Importador(Resultat &r, const QString &carpeta) : r_(r), carpeta_(carpeta) {}

  bool llegir(const QString &fitxer);
  bool comprovarGraelles();
  void planificar();
  bool escriure();

 private:
  bool llegirPaquet(const QString &fitxer);
  bool afegirPlafo(const QString &entrada, const QByteArray &bytes, bool sol);
  const Plafo *plafoEnllacat(const QJsonObject &loadBoard) const;
  Media *media(const Plafo &p, const QString &id, bool imatge);
  QString reservar(const QString &desitjat, const QString &alternatiu, bool *alSeuLloc);
  bool lliure(const QString &relatiu);
  bool jaAlDisc(const QString &relatiu, const QByteArray &bytes) const;
  TPlafo model(const Plafo &p);
  QString relatiuDes(const Plafo &from, const QString &to) const;
  // A file with thousands of faults gives a list a person can still read.
  static constexpr int kMaxAvisos = 100;
  // The set keeps every text, also those past the cap, so a repeated warning is neither listed
  // twice nor counted in mesAvisos_.
  void avis(const QString &text) {
    if (avisos_.contains(text)) return;
    avisos_.insert(text);
    if (r_.avisos.size() < kMaxAvisos)
      r_.avisos << text;
    else
      ++mesAvisos_;
  }

 public:
  // Called after writing, so the count line comes last: with 130 distinct warnings the list holds
  // 100, then "... and 30 more".
  void acabarAvisos() {
    if (mesAvisos_ > 0) r_.avisos << QStringLiteral("... and %1 more").arg(mesAvisos_);
  }

 private:
  int mesAvisos_ = 0;

  Resultat &r_;
  QString carpeta_;
  // Stays open after llegirPaquet, because media reads pictures and sounds from the package later.
  ObzReader zip_;
  bool esPaquet_ = false;
  QJsonObject manifest_;
  std::deque<Plafo> plafons_;
  // Index in plafons_ of the board reported as the root.
  size_t arrel_ = 0;
  std::map<QString, Media> medias_;  // by kind and id; nodes stay where they are
  QSet<QString> reservats_;          // lower-cased relative paths
  QSet<QString> avisos_;
};

// A document counts as a board only if it is an object with a "buttons" array or a "grid" object.
// With sol (a lone file), a failure is fatal with codi 2. Inside a package it only warns, so one
// broken board does not stop the others.
bool Importador::afegirPlafo(const QString &entrada, const QByteArray &bytes, bool sol) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  const QString nom = entrada.isEmpty() ? QStringLiteral("the file") : entrada;
  QString motiu;
  if (doc.isNull()) {
    motiu = QStringLiteral("%1 is not valid JSON (%2 at byte %3)")
                .arg(nom, error.errorString())
                .arg(error.offset);
  } else if (!doc.isObject() || (!doc.object().value(QLatin1String("buttons")).isArray() &&
                                 !doc.object().value(QLatin1String("grid")).isObject())) {
    motiu = QStringLiteral("%1 is not an Open Board board (no buttons and no grid)").arg(nom);
  }
  if (!motiu.isEmpty()) {
    if (sol) {
      r_.codi = 2;
      r_.error = motiu;
    } else {
      avis(motiu + QStringLiteral("; it is left out"));
    }
    return false;
  }
  Plafo p;
  p.entrada = entrada;
  p.json = doc.object();
  p.id = idText(p.json.value(QLatin1String("id")));
  // A board with a duplicate id is still added. plafoEnllacat returns the first match, which is
  // the earlier board.
  for (const Plafo &other : plafons_)
    if (!p.id.isEmpty() && other.id == p.id)
      avis(QStringLiteral("%1 and %2 have the same id \"%3\"; links to it open %1")
               .arg(other.entrada, entrada, p.id));
  plafons_.push_back(std::move(p));
  return true;
}

bool Importador::llegirPaquet(const QString &fitxer) {
  // Unreadable is an input/output failure (codi 1); NotZip means the bytes are not a package (codi
  // 2).
  switch (zip_.open(fitxer)) {
    case ObzReader::Obertura::Ok:
      break;
    case ObzReader::Obertura::Unreadable:
      r_.codi = 1;
      r_.error = QStringLiteral("%1 %2").arg(fitxer, zip_.error());
      return false;
    case ObzReader::Obertura::NotZip:
      r_.codi = 2;
      r_.error = QStringLiteral("%1 is not an Open Board package: %2").arg(fitxer, zip_.error());
      return false;
  }
  QStringList entrades;
  QString arrel;
  // The manifest is optional. When present but unreadable or not a JSON object, the whole import
  // stops.
  if (zip_.has(QStringLiteral("manifest.json"))) {
    QByteArray bytes;
    if (!zip_.read(QStringLiteral("manifest.json"), bytes, kMaxEntry)) {
      r_.codi = 2;
      r_.error = QStringLiteral("manifest.json: %1").arg(zip_.error());
      return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (!doc.isObject()) {
      r_.codi = 2;
      r_.error = QStringLiteral("manifest.json is not a JSON object (%1)").arg(error.errorString());
      return false;
    }
    manifest_ = doc.object();
    const QJsonObject boards = manifest_.value(QLatin1String("paths"))
                                   .toObject()
                                   .value(QLatin1String("boards"))
                                   .toObject();
    // Board paths are queued in manifest order, normalised with normalName. Empty paths are
    // skipped, and paths absent from the zip only warn.
    for (auto it = boards.begin(); it != boards.end(); ++it) {
      const QString path = it.value().toString();
      if (path.isEmpty()) continue;
      if (!zip_.has(path)) {
        avis(QStringLiteral("manifest.json names the board \"%1\", which is not in the package")
                 .arg(path));
        continue;
      }
      entrades << ObzReader::normalName(path);
    }
    // A missing "root" leaves arrel empty, and then the first board read stays the root.
    arrel = ObzReader::normalName(text(manifest_, QStringLiteral("root")));
  }
  // Every board of the package, also those the manifest forgets.
  for (const QString &name : zip_.names())
    if (name.endsWith(QLatin1String(".obf"), Qt::CaseInsensitive) && !entrades.contains(name))
      entrades << name;
  if (entrades.isEmpty()) {
    r_.codi = 2;
    r_.error = QStringLiteral("%1 holds no Open Board board").arg(fitxer);
    return false;
  }
  // Entries that cannot be read or are not boards are skipped with a warning, so plafons_ can be
  // shorter than entrades.
  for (const QString &entrada : entrades) {
    QByteArray bytes;
    if (!zip_.read(entrada, bytes, kMaxEntry)) {
      avis(zip_.error() + QStringLiteral("; that board is left out"));
      continue;
    }
    afegirPlafo(entrada, bytes, false);
  }
  // When no board survives, the collected warnings are appended to the error, so the reason each
  // board failed reaches the caller.
  if (plafons_.empty()) {
    r_.codi = 2;
    r_.error = QStringLiteral("%1 holds no board that can be read").arg(fitxer);
    if (!r_.avisos.isEmpty()) r_.error += u'\n' + r_.avisos.join(u'\n');
    return false;
  }
  // If several boards match the root's entry, the loop keeps the last. A root that is named but
  // not found falls back to index 0 with a warning.
  arrel_ = 0;
  bool trobada = arrel.isEmpty();
  for (size_t i = 0; i < plafons_.size(); ++i)
    if (!arrel.isEmpty() && plafons_[i].entrada == arrel) {
      arrel_ = i;
      trobada = true;
    }
  if (!trobada)
    avis(QStringLiteral("the root board \"%1\" is not in the package; %2 is taken as the first")
             .arg(arrel, plafons_.front().entrada));
  return true;
}

bool Importador::llegir(const QString &fitxer) {
  // This limit applies to the whole file, since a package is read entry by entry; a lone .obf is
  // then held to kMaxEntry below.
  const RegularFile::Estat estat = RegularFile::check(fitxer, qint64(4) * 1024 * 1024 * 1024);
  if (estat != RegularFile::Estat::Ok) {
    r_.codi = 1;
    r_.error = QStringLiteral("%1 cannot be read").arg(fitxer);
    return false;
  }
  QFile head(fitxer);
  QByteArray magic;
  // If the file cannot be opened here, magic stays empty and the file is treated as a lone board,
  // whose read below reports the failure.
  if (head.open(QIODevice::ReadOnly)) magic = head.read(4);
  head.close();
  // Told by what it holds, not by its name: a package renamed ".obf" still opens.
  if (magic.startsWith("PK\x03\x04") || magic.startsWith("PK\x05\x06")) {
    // esPaquet_ later decides how media keys are built and whether a media path can be read from
    // the zip.
    esPaquet_ = true;
    return llegirPaquet(fitxer);
  }
  const RegularFile::Lectura in = RegularFile::read(fitxer, kMaxEntry);
  if (!in.ok()) {
    r_.codi = 1;
    r_.error = in.estat == RegularFile::Estat::TooLarge
                   ? QStringLiteral("%1 is larger than 64 MB").arg(fitxer)
                   : QStringLiteral("%1 cannot be read").arg(fitxer);
    return false;
  }
  // Only the first 64 bytes are looked at, after any UTF-8 byte order mark. A .pla board gets a
  // message naming the right command instead of a JSON parse error.
  QByteArray start = in.bytes.left(64);
  if (start.startsWith("\xEF\xBB\xBF")) start = start.mid(3);
  if (start.startsWith("[Vostrimal]") || start.startsWith("VOSTRIMAL")) {
    r_.codi = 2;
    r_.error = QStringLiteral(
                   "%1 is a Vostrimal board (.pla), not an Open Board file: open it "
                   "with \"Obrir\"")
                   .arg(fitxer);
    return false;
  }
  // An empty entry marks the lone file; messages then say "the file" or "the board".
  return afegirPlafo(QString(), in.bytes, true);
}

// Rows and columns come from grid.rows and grid.columns. Otherwise they come from grid.order: rows
// is its length and columns its widest row. Every board is checked before failing, so the codi 3
// error lists all boards that do not fit.
bool Importador::comprovarGraelles() {
  QStringList fora;
  for (Plafo &p : plafons_) {
    const QJsonObject grid = p.json.value(QLatin1String("grid")).toObject();
    const QJsonArray order = grid.value(QLatin1String("order")).toArray();
    std::optional<qint64> rows = enter(grid.value(QLatin1String("rows")));
    std::optional<qint64> columns = enter(grid.value(QLatin1String("columns")));
    if (!rows && !order.isEmpty()) rows = order.size();
    if (!columns && !order.isEmpty()) {
      qint64 widest = 0;
      for (const QJsonValue &row : order) widest = std::max<qint64>(widest, row.toArray().size());
      columns = widest;
    }
    // Example: 10 buttons and no usable grid give ceil(sqrt 10) = 4 columns and (10+3)/4 = 3 rows.
    // A board with zero buttons still gets 1 by 1. The grid is removed so model places the buttons
    // in list order.
    if (!rows || !columns) {
      // No grid: the buttons in their order, as square as possible.
      const qint64 n = std::max<qint64>(1, p.json.value(QLatin1String("buttons")).toArray().size());
      columns = qint64(std::ceil(std::sqrt(double(n))));
      rows = (n + *columns - 1) / *columns;
      avis(QStringLiteral("%1 has no grid; its buttons are laid out in their order")
               .arg(p.entrada.isEmpty() ? QStringLiteral("the board") : p.entrada));
      p.json.remove(QLatin1String("grid"));
    }
    // Clamping before the int cast makes huge or negative counts reach gridInRange as 1000 or -1
    // instead of wrapping. The message still shows the true numbers.
    if (!TPlafo::gridInRange(int(std::clamp<qint64>(*columns, -1, 1000)),
                             int(std::clamp<qint64>(*rows, -1, 1000)))) {
      fora << QStringLiteral("%1 (\"%2\") has %3 rows and %4 columns")
                  .arg(p.entrada.isEmpty() ? QStringLiteral("the board") : p.entrada,
                       text(p.json, QStringLiteral("name")))
                  .arg(*rows)
                  .arg(*columns);
      continue;
    }
    // Only boards in range get rows and columns. Any board out of range stops the whole import, so
    // none is ever written half set.
    p.rows = int(*rows);
    p.columns = int(*columns);
  }
  if (fora.isEmpty()) return true;
  r_.codi = 3;
  r_.error = QStringLiteral(
                 "This program shows boards of at most 21 rows and 21 columns; "
                 "nothing was imported:\n") +
             fora.join(u'\n');
  return false;
}

// Says whether relatiu may be created under carpeta_: it must not be reserved earlier in this run,
// and each part is checked against the disk. Example: for "Pics/a.png" with a folder "pics"
// present, the differing case refuses the path. If no folder of that name exists, the name passes,
// since nothing can clash inside it.
bool Importador::lliure(const QString &relatiu) {
  if (reservats_.contains(relatiu.toLower())) return false;
  // The folders on the way must be real folders (never links) or not exist yet, and no file
  // of the same name in any letter case may be there already.
  QString cami = carpeta_;
  const QStringList parts = relatiu.split(u'/');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QDir dir(cami);
    const QStringList noms =
        dir.exists()
            ? dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            : QStringList();
    const QString part = parts[i];
    QString existent;
    for (const QString &n : noms)
      if (n.compare(part, Qt::CaseInsensitive) == 0) existent = n;
    const bool ultim = i == parts.size() - 1;
    // For the last part, any existing entry, file or folder, of the same name in any letter case
    // makes the name taken.
    if (ultim) return existent.isEmpty();
    if (!existent.isEmpty()) {
      const QFileInfo info(cami + u'/' + existent);
      if (info.isSymLink() || !info.isDir() || existent != part) return false;
    }
    cami += u'/' + part;
  }
  return false;
}

// First tries desitjat, the path this program's export recorded, as it stands. Otherwise it builds
// a name from alternatiu and adds _2, _3 and so on until lliure accepts one: "Casa.pla" taken
// gives "Casa_2.pla". The lower-cased reservation keeps later calls off the name before anything
// is written.
QString Importador::reservar(const QString &desitjat, const QString &alternatiu, bool *alSeuLloc) {
  *alSeuLloc = false;
  if (!desitjat.isEmpty() && camiSegur(desitjat) && lliure(desitjat)) {
    *alSeuLloc = true;
    reservats_.insert(desitjat.toLower());
    return desitjat;
  }
  // The extension is kept whole however long the name: a board must end in ".pla".
  const qsizetype dot = alternatiu.lastIndexOf(u'.');
  QString base = alternatiu, suffix;
  // A dot counts as an extension only within the last six characters and with no slash after it:
  // "notes.v2/x" keeps its whole text as the base.
  if (dot >= 0 && alternatiu.size() - dot <= 6 && !alternatiu.mid(dot).contains(u'/') &&
      !alternatiu.mid(dot).contains(u'\\')) {
    base = alternatiu.left(dot);
    suffix = ReglesEdicio::NomFitxerSegur(alternatiu.mid(dot + 1));
  }
  // The counter is added after the 120-character cut, so numbered names can exceed it. Trimming
  // removes spaces the cut leaves at the end.
  base = ReglesEdicio::NomFitxerSegur(base).left(120).trimmed();
  if (base.isEmpty()) base = QStringLiteral("plafo");
  for (int k = 1;; ++k) {
    const QString candidat = (k == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(k)) +
                             (suffix.isEmpty() ? QString() : u'.' + suffix);
    if (lliure(candidat)) {
      reservats_.insert(candidat.toLower());
      return candidat;
    }
  }
}

// True only for a regular file, not a link, whose canonical path lies inside carpeta_ and whose
// size and bytes equal bytes. The size is compared first, so a mismatch needs no read.
bool Importador::jaAlDisc(const QString &relatiu, const QByteArray &bytes) const {
  if (!camiSegur(relatiu)) return false;
  const QString path = carpeta_ + u'/' + relatiu;
  const QFileInfo info(path);
  // Never through a link, and never a file outside the folder.
  if (info.isSymLink() || !info.isFile() || info.size() != bytes.size() ||
      !info.canonicalFilePath().startsWith(QFileInfo(carpeta_).canonicalFilePath() + u'/'))
    return false;
  const RegularFile::Lectura in = RegularFile::read(path, kMaxEntry);
  return in.ok() && in.bytes == bytes;
}

// Matches by package path first, then by id, taking the first board found. A lone board has an
// empty entrada, so only an id can reach it.
const Plafo *Importador::plafoEnllacat(const QJsonObject &loadBoard) const {
  const QString path = ObzReader::normalName(text(loadBoard, QStringLiteral("path")));
  if (!path.isEmpty())
    for (const Plafo &p : plafons_)
      if (p.entrada == path) return &p;
  const QString id = idText(loadBoard.value(QLatin1String("id")));
  if (!id.isEmpty())
    for (const Plafo &p : plafons_)
      if (p.id == id) return &p;
  return nullptr;
}

// Finds, checks and places one picture or sound for board p, and returns null when it cannot be
// used.
Media *Importador::media(const Plafo &p, const QString &id, bool imatge) {
  if (id.isEmpty()) return nullptr;
  // Ids are unique across a package, so a picture shared by boards is written once.
  const QString key = (imatge ? QStringLiteral("i:") : QStringLiteral("s:")) +
                      (esPaquet_ ? QString() : p.entrada + u'\n') + id;
  // Each key is worked out once. Later calls return the stored entry if escrit is set, else null
  // without repeating the warnings.
  if (auto found = medias_.find(key); found != medias_.end())
    return found->second.escrit ? &found->second : nullptr;
  // The entry is created before any check, so a failure below leaves it with escrit false and the
  // id is not tried again.
  Media &m = medias_[key];
  m.imatge = imatge;
  const QString kind = imatge ? QStringLiteral("picture") : QStringLiteral("sound");
  const QString on = p.entrada.isEmpty() ? QStringLiteral("the board") : p.entrada;

  // The description is the first object in the board's images or sounds array with that id; none
  // leaves obj empty.
  QJsonObject obj;
  for (const QJsonValue &v :
       p.json.value(imatge ? QLatin1String("images") : QLatin1String("sounds")).toArray())
    if (v.isObject() && idText(v.toObject().value(QLatin1String("id"))) == id) {
      obj = v.toObject();
      break;
    }
  // A package's manifest may name the file when the board does not.
  QString path = text(obj, QStringLiteral("path"));
  if (path.isEmpty() && esPaquet_)
    path = manifest_.value(QLatin1String("paths"))
               .toObject()
               .value(imatge ? QLatin1String("images") : QLatin1String("sounds"))
               .toObject()
               .value(id)
               .toString();

  // Sources in the format's order of preference: data, path, url.
  QByteArray bytes;
  bool found = false;
  // A data value that is not a data URI warns but still lets the path be tried.
  const QString data = text(obj, QStringLiteral("data"));
  if (!data.isEmpty()) {
    if (auto decoded = dataUri(data)) {
      bytes = *decoded;
      found = true;
    } else {
      avis(QStringLiteral("%1: the %2 \"%3\" has data that is not a data URI").arg(on, kind, id));
    }
  }
  // A lone board cannot reach package files, so a path there only warns.
  if (!found && !path.isEmpty()) {
    if (!esPaquet_) {
      avis(QStringLiteral("%1: the %2 \"%3\" is a file of a package (\"%4\"); a lone board "
                          "does not carry it")
               .arg(on, kind, id, path));
    } else if (zip_.read(path, bytes, kMaxEntry)) {
      found = true;
    } else {
      avis(QStringLiteral("%1: the %2 \"%3\": %4").arg(on, kind, id, zip_.error()));
    }
  }
  // The url is never fetched. Which warning is given depends on which of data, path and url the
  // description had.
  if (!found) {
    const QString url = text(obj, QStringLiteral("url"));
    if (!url.isEmpty() && data.isEmpty() && path.isEmpty())
      avis(QStringLiteral("%1: the %2 \"%3\" is only on the web (%4); it was not fetched")
               .arg(on, kind, id, url));
    else if (obj.isEmpty())
      avis(QStringLiteral("%1: the %2 \"%3\" is not described").arg(on, kind, id));
    else if (data.isEmpty() && path.isEmpty())
      avis(QStringLiteral("%1: the %2 \"%3\" has no file").arg(on, kind, id));
    return nullptr;
  }
  // The bytes' content decides the type, so a picture under a wrong name is kept and a file that
  // is neither is refused.
  const MediaSniff::Tipus tipus = imatge ? MediaSniff::imatge(bytes) : MediaSniff::so(bytes);
  if (!tipus.valid()) {
    avis(QStringLiteral("%1: the %2 \"%3\" is not a %2 this program can %4")
             .arg(on, kind, id, imatge ? QStringLiteral("show") : QStringLiteral("play")));
    return nullptr;
  }
  // A name that says what the file is: the program loads pictures by their extension.
  QString nom = QFileInfo(path).fileName();
  if (nom.isEmpty()) nom = id;
  const QString suffix = QFileInfo(nom).suffix().toLower();
  const bool jpeg = tipus.extensio == QLatin1String(".jpg") &&
                    (suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe"));
  if (u'.' + suffix != tipus.extensio && !jpeg)
    nom = QFileInfo(nom).completeBaseName() + tipus.extensio;
  // escrit is set before placing, so an entry found already on disk is reused by later buttons
  // too.
  m.escrit = true;
  // A picture or sound that is already in the folder, byte for byte, is used where it is: a
  // set imported twice, or beside boards that share pictures, does not fill up with copies.
  const QString desitjat = text(obj, Ext::File);
  // The exported path is tried before the cleaned name; alSeuLloc is true only when the exported
  // path matched.
  for (const QString &candidat : {desitjat, ReglesEdicio::NomFitxerSegur(nom)}) {
    if (!candidat.isEmpty() && jaAlDisc(candidat, bytes)) {
      m.relatiu = candidat;
      m.alSeuLloc = candidat == desitjat;
      m.jaHiEs = true;
      return &m;
    }
  }
  // Otherwise a new place is reserved and the bytes are kept for escriure. reservar may return
  // desitjat or a renamed, numbered variant.
  m.relatiu = reservar(desitjat, nom, &m.alSeuLloc);
  m.bytes = bytes;
  return &m;
}

// A cell's path is relative to its own board's folder: a board at "a/b.pla" pointing to
// "img/x.png" gets "../img/x.png".
QString Importador::relatiuDes(const Plafo &from, const QString &to) const {
  const QDir dir(QFileInfo(carpeta_ + u'/' + from.relatiu).absolutePath());
  return dir.relativeFilePath(carpeta_ + u'/' + to);
}

// Boards are reserved in plafons_ order, so with two boards named "Casa" the earlier gets
// "Casa.pla" and the later "Casa_2.pla". A recorded path is tried only if Tools::EsFitxerPla
// accepts it. Media are reserved later, inside model, so boards get their names first.
void Importador::planificar() {
  for (size_t i = 0; i < plafons_.size(); ++i) {
    Plafo &p = plafons_[i];
    QString nom = text(p.json, QStringLiteral("name"));
    // A name that cleans to nothing falls back to the id, then to "plafo".
    if (ReglesEdicio::NomFitxerSegur(nom).isEmpty()) nom = p.id;
    if (ReglesEdicio::NomFitxerSegur(nom).isEmpty()) nom = QStringLiteral("plafo");
    const QString desitjat = text(p.json, Ext::File);
    p.relatiu = reservar(Tools::EsFitxerPla(desitjat) ? desitjat : QString(),
                         nom + QStringLiteral(".pla"), &p.alSeuLloc);
  }
}

// Builds the .pla model for one board. A board with this program's own block is restored from it.
// The exported picture, sound text and link are kept only when the board and what they point to
// both landed at their original places, so their relative paths still hold. Otherwise they are
// rebuilt from the import.
TPlafo Importador::model(const Plafo &p) {
  TPlafo m;
  const QJsonValue ext = p.json.value(Ext::Board);
  if (ext.isObject()) {
    plafoDeJson(ext.toObject(), m);
  } else {
    // Boards of other programs are used with a sentence bar and readable captions.
    m.ShowMessageBar = m.ShowButtonBar = m.CenterCaptions = m.WordWrap = true;
    m.GridFont.size = 14;
  }
  // nostre decides whether the Open Board border colour is trusted as the frame colour.
  const bool nostre = ext.isObject();
  m.Columns = p.columns;
  m.Rows = p.rows;
  m.netejarTextos();
  const QString on = p.entrada.isEmpty() ? QStringLiteral("the board") : p.entrada;

  // Buttons without an id cannot be placed and are skipped without a warning.
  QHash<QString, QJsonObject> buttons;
  QStringList ordre;
  for (const QJsonValue &v : p.json.value(QLatin1String("buttons")).toArray()) {
    const QJsonObject b = v.toObject();
    const QString id = idText(b.value(QLatin1String("id")));
    if (id.isEmpty()) continue;
    if (buttons.contains(id)) {
      avis(QStringLiteral("%1: two buttons have the id \"%2\"; the first is used").arg(on, id));
      continue;
    }
    buttons.insert(id, b);
    ordre << id;
  }
  // Each place of the grid: a button id, or nothing.
  std::vector<QString> llocs(size_t(m.Columns * m.Rows));
  const QJsonValue gridValue = p.json.value(QLatin1String("grid"));
  if (gridValue.isObject()) {
    const QJsonArray order = gridValue.toObject().value(QLatin1String("order")).toArray();
    for (int row = 0; row < m.Rows && row < order.size(); ++row) {
      const QJsonArray fila = order[row].toArray();
      for (int column = 0; column < m.Columns && column < fila.size(); ++column)
        llocs[size_t(row * m.Columns + column)] = idText(fila[column]);
    }
  } else {
    for (size_t k = 0; k < llocs.size() && k < size_t(ordre.size()); ++k)
      llocs[k] = ordre[qsizetype(k)];
  }
  QSet<QString> usats;
  // Cells are numbered from 1 in reading order, so cell n uses llocs[n-1]. Every cell first takes
  // its frame, font and visibility from casellaBuida, so unused places look empty.
  for (int n = 1; n <= m.Columns * m.Rows; ++n) {
    TCasella &cell = m.casellaNumero(n);
    const TCasella buida = casellaBuida(m);
    cell.FrameCellColor = buida.FrameCellColor;
    cell.Font = buida.Font;
    cell.Visible = buida.Visible;
    const QString id = llocs[size_t(n - 1)];
    if (id.isEmpty()) continue;
    if (!buttons.contains(id)) {
      avis(QStringLiteral("%1: the grid names the button \"%2\", which the board lacks")
               .arg(on, id));
      continue;
    }
    usats.insert(id);
    const QJsonObject b = buttons.value(id);
    const QString label = text(b, QStringLiteral("label"));
    cell.Caption = captionDeLabel(label);

    // Special functions: this program's own field, else the actions it has tokens for.
    const QJsonArray actions = b.value(QLatin1String("actions")).toArray();
    const QString action = text(b, QStringLiteral("action"));
    const bool teAccio = !action.isEmpty() || !actions.isEmpty();
    // Each token is appended at most once, so "action" and "actions" naming the same function add
    // it once.
    if (b.value(Ext::SpecialFunction).isString()) {
      cell.SpecialFunction = text(b, Ext::SpecialFunction);
    } else {
      QStringList totes;
      if (!action.isEmpty()) totes << action;
      for (const QJsonValue &a : actions) totes << a.toString();
      for (const QString &a : totes) {
        const QString token = ObfActions::tokenDe(a);
        if (!token.isEmpty() && !cell.SpecialFunction.contains(token))
          cell.SpecialFunction += token;
      }
    }

    // Picture.
    const Media *imatge = media(p, idText(b.value(QLatin1String("image_id"))), true);
    // The picture's path is rebuilt relative to the board unless the exported path can stand. If
    // the picture could not be loaded, the exported path is still used as it stands.
    const bool extPicture = b.value(Ext::Picture).isString();
    if (imatge && !(extPicture && imatge->alSeuLloc && p.alSeuLloc))
      cell.Picture = relatiuDes(p, imatge->relatiu);
    else if (extPicture)
      cell.Picture = text(b, Ext::Picture);

    // What it says.
    const Media *so = media(p, idText(b.value(QLatin1String("sound_id"))), false);
    // The exported text is kept when there is no usable sound, or when the sound and board both
    // kept their places. Otherwise readDeCamps builds it from the label, vocalization, whether the
    // button has an action, and the sound's path.
    const QJsonValue vocalization = b.value(QLatin1String("vocalization"));
    const QString vocalitzacio = vocalization.toString();
    if (b.value(Ext::Read).isString() && (!so || (so->alSeuLloc && p.alSeuLloc)))
      cell.Read = text(b, Ext::Read);
    else
      cell.Read = readDeCamps(label, vocalization.isString() ? &vocalitzacio : nullptr, teAccio,
                              so ? relatiuDes(p, so->relatiu) : QString());

    // Link.
    const QJsonValue loadBoard = b.value(QLatin1String("load_board"));
    // A "#" in the exported link is carried over to the rebuilt one. A load_board that matches no
    // board keeps the exported link if there is one, else warns.
    const Plafo *target = loadBoard.isObject() ? plafoEnllacat(loadBoard.toObject()) : nullptr;
    const QString extLink = text(b, Ext::Link);
    if (target && !(b.value(Ext::Link).isString() && target->alSeuLloc && p.alSeuLloc))
      cell.Link = relatiuDes(p, target->relatiu) +
                  (extLink.contains(u'#') ? QStringLiteral("#") : QString());
    else if (b.value(Ext::Link).isString())
      cell.Link = extLink;
    else if (loadBoard.isObject())
      avis(QStringLiteral("%1: the button \"%2\" opens a board that is not in the file")
               .arg(on, label.isEmpty() ? id : label));

    // Colours, font, visibility.
    const QJsonValue frame = b.value(Ext::FrameCellColor);
    const auto border = ObfActions::colorDeCss(text(b, QStringLiteral("border_color")));
    const auto background = ObfActions::colorDeCss(text(b, QStringLiteral("background_color")));
    // True when all three colour bytes are above 240, as for 0xF8F8F8; such near-white backgrounds
    // are not taken as a frame.
    const auto clar = [](int c) {
      return (c & 0xFF) > 240 && ((c >> 8) & 0xFF) > 240 && ((c >> 16) & 0xFF) > 240;
    };
    // Precedence: this program's numeric frame, then the border for its own boards, then a
    // background that is not light, then the border. With none of them, the empty cell's frame
    // stays.
    if (frame.isDouble())
      cell.FrameCellColor = frame.toInt();
    else if (nostre && border)
      cell.FrameCellColor = *border;
    // Other programs' colour coding is in the background; this program's cells show it as
    // their frame.
    else if (background && !clar(*background))
      cell.FrameCellColor = *background;
    else if (border)
      cell.FrameCellColor = *border;
    if (b.value(Ext::Font).isObject()) fontDeJson(b.value(Ext::Font).toObject(), cell.Font);
    // "hidden" wins over the exported Visible text.
    if (b.value(QLatin1String("hidden")).toBool())
      cell.Visible = QStringLiteral("false");
    else if (b.value(Ext::Visible).isString())
      cell.Visible = text(b, Ext::Visible);
  }
  // usats is a set, so a button placed twice counts once and fora counts buttons listed but placed
  // nowhere.
  const qsizetype fora = ordre.size() - usats.size();
  if (fora > 0)
    avis(QStringLiteral("%1: %2 buttons are not on the grid and were left out").arg(on).arg(fora));
  return m;
}

// Every board is converted, and every new media file written, into the staging folder first, so a
// write failure leaves the target untouched; the staging folder is deleted when staging goes out
// of scope. Files are then renamed into place one by one. If one rename fails, the files already
// moved and the folders made for them are removed again, newest first.
bool Importador::escriure() {
  // Everything is made in a hidden folder inside the target, then moved into place.
  QTemporaryDir staging(carpeta_ + QStringLiteral("/.vostrimal-obz-XXXXXX"));
  if (!staging.isValid()) {
    r_.codi = 1;
    r_.error = QStringLiteral("%1 cannot be written").arg(carpeta_);
    return false;
  }
  std::vector<std::pair<QString, QByteArray>> fitxers;
  // model runs here, so media lookups and their reservations happen only now, after every board
  // path is fixed.
  for (const Plafo &p : plafons_) fitxers.emplace_back(p.relatiu, BoardFile::TextPla(model(p)));
  // Media already on disk with the same bytes are linked but not written again.
  for (const auto &[key, m] : medias_)
    if (m.escrit && !m.jaHiEs) fitxers.emplace_back(m.relatiu, m.bytes);

  for (const auto &[relatiu, bytes] : fitxers) {
    const QString path = staging.filePath(relatiu);
    QFile out(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !out.open(QIODevice::WriteOnly) ||
        out.write(bytes) != bytes.size() || !out.flush()) {
      r_.codi = 1;
      r_.error = QStringLiteral("%1 cannot be written in %2").arg(relatiu, carpeta_);
      return false;
    }
  }
  QStringList moguts, carpetesNoves;
  for (const auto &[relatiu, bytes] : fitxers) {
    const QString desti = carpeta_ + u'/' + relatiu;
    QString dir = QFileInfo(desti).absolutePath();
    // The folders missing above the destination, down from but not including carpeta_, are noted
    // before mkpath so they can be removed on failure.
    QStringList noves;
    for (QString d = dir; !QFileInfo::exists(d) && d.startsWith(carpeta_ + u'/');
         d = QFileInfo(d).absolutePath())
      noves.prepend(d);
    // QFile::rename never replaces a file that appeared meanwhile.
    if (!QDir().mkpath(dir) || !QFile::rename(staging.filePath(relatiu), desti)) {
      for (const QString &f : moguts) QFile::remove(f);
      for (auto it = carpetesNoves.crbegin(); it != carpetesNoves.crend(); ++it) QDir().rmdir(*it);
      for (auto it = noves.crbegin(); it != noves.crend(); ++it) QDir().rmdir(*it);
      r_.codi = 1;
      r_.error = QStringLiteral("%1 cannot be written").arg(desti);
      return false;
    }
    carpetesNoves << noves;
    moguts << desti;
  }
  // Paths are reported in plafons_ order, and the root board's path separately.
  for (const Plafo &p : plafons_) r_.plafons << carpeta_ + u'/' + p.relatiu;
  r_.arrel = carpeta_ + u'/' + plafons_[arrel_].relatiu;
  return true;
}

}  // namespace

// A target that exists but is not a folder stops at once. A missing one is made only after the
// input is read and every grid accepted, so a refused file leaves no empty folder.
Resultat importar(const QString &fitxer, const QString &carpeta) {
  Resultat r;
  const QFileInfo info(carpeta);
  if (info.exists() && !info.isDir()) {
    r.codi = 1;
    r.error = QStringLiteral("%1 is not a folder").arg(carpeta);
    return r;
  }
  // The folder is made absolute and cleaned, so the prefix check in escriure compares absolute
  // paths.
  Importador imp(r, QDir::cleanPath(info.absoluteFilePath()));
  if (!imp.llegir(fitxer) || !imp.comprovarGraelles()) return r;
  if (!QDir().mkpath(carpeta)) {
    r.codi = 1;
    r.error = QStringLiteral("%1 cannot be made").arg(carpeta);
    return r;
  }
  imp.planificar();
  const bool escrit = imp.escriure();
  // The count of dropped warnings is added even after a failed write.
  imp.acabarAvisos();
  // Warnings turn a successful import into codi 5. A failure code set earlier is kept, and a clean
  // import stays 0.
  if (escrit && !r.avisos.isEmpty()) r.codi = 5;
  return r;
}

}  // namespace ObfImport
