#include "speech/DiccionariExcepcions.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "base/FitxerConfiguracio.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"

namespace {

const QString kSeccio = QStringLiteral("FormDiccionariExcepcions");
const QString kHiHa = QStringLiteral("HiHaDiccionariExcepcions");
const QString kNom = QStringLiteral("NomFitxerDiccionariExcepcions");

bool esLimit(QChar c) {
  return c == u' ' || c == u'.' || c == u',' || c == u';';
}

// Whether `word` (already in ASCII capitals) stands at `position` of `upper` as a whole word.
bool paraulaSencera(const QString &upper, qsizetype position, const QString &word) {
  if (upper.mid(position, word.size()) != word) return false;
  const qsizetype end = position + word.size();
  const bool abans = position == 0 || esLimit(upper[position - 1]);
  const bool despres = end == upper.size() || esLimit(upper[end]);
  return abans && despres;
}

}  // namespace

DiccionariExcepcions::DiccionariExcepcions(FitxerConfiguracio &config) : config_(config) {}

void DiccionariExcepcions::Iniciar() {
  parelles_.clear();
  enVigor_ = false;
  // Remembered so that a file that cannot be read now is tried again at the next start.
  nomFitxer_ = config_.Llegir(kSeccio, kNom, QString());
  if (config_.Llegir(kSeccio, kHiHa, QStringLiteral("NO")) == QLatin1String("SI") &&
      !nomFitxer_.isEmpty())
    CarregarDiccionari(nomFitxer_);
}

void DiccionariExcepcions::CarregarDiccionari(const QString &path) {
  // 1. Empty the list; out of force.
  parelles_.clear();
  enVigor_ = false;

  // 5. A file that cannot be read keeps the earlier file for the next start.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    config_.Escriure(kSeccio, kHiHa, QStringLiteral("SI"));
    config_.Escriure(kSeccio, kNom, nomFitxer_);
    return;
  }

  // 2. One pair per line, up to the list's room.
  const QString text = Descodificar(file.readAll());
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (const QString &line : lines) {
    if (static_cast<int>(parelles_.size()) >= kMaxParelles) break;
    if (const std::optional<Parella> parella = LlegirLinia(line)) parelles_.push_back(*parella);
  }

  // 3. In force with at least one pair.
  if (!parelles_.empty()) {
    enVigor_ = true;
    nomFitxer_ = path;
  }

  // 4. The configuration follows.
  config_.Escriure(kSeccio, kHiHa, enVigor_ ? QStringLiteral("SI") : QStringLiteral("NO"));
  config_.Escriure(kSeccio, kNom, enVigor_ ? path : QString());
}

std::optional<DiccionariExcepcions::Parella> DiccionariExcepcions::LlegirLinia(
    const QString &line) {
  qsizetype separador = -1;
  for (QChar candidat : {QChar(u' '), QChar(u','), QChar(u';'), QChar(u'\t')}) {
    separador = line.indexOf(candidat);
    if (separador >= 0) break;
  }
  if (separador < 0) return std::nullopt;
  const QString paraula = Tools::TreureEspais(line.left(separador));
  const QString substitucio = Tools::TreureEspais(line.mid(separador + 1));
  if (paraula.isEmpty() || substitucio.isEmpty()) return std::nullopt;
  return Parella{paraula, substitucio};
}

QString DiccionariExcepcions::Descodificar(const QByteArray &bytes) {
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return decoder(bytes.mid(2));
  }
  return TextEncoding::decodeUtf8OrWindows1252(bytes);
}

QString DiccionariExcepcions::AplicarExcepcions(const QString &text) const {
  return enVigor_ ? Aplicar(text, parelles_) : text;
}

QString DiccionariExcepcions::Aplicar(const QString &text, const std::vector<Parella> &parelles) {
  QString result = text;
  for (const Parella &parella : parelles) {
    const QString word = Tools::MajusculesAscii(parella.paraula);
    QString upper = Tools::MajusculesAscii(result);
    qsizetype from = 0;
    // 3. The word at the very start of the text.
    if (paraulaSencera(upper, 0, word)) {
      result.replace(0, word.size(), parella.substitucio);
      upper = Tools::MajusculesAscii(result);
      from = parella.substitucio.size();
    }
    // 4. Every further occurrence, the search going on after each inserted replacement so
    // that a replacement holding its own word cannot make the search run forever.
    for (qsizetype at = upper.indexOf(word, from); at >= 0; at = upper.indexOf(word, from)) {
      if (!paraulaSencera(upper, at, word)) {
        from = at + 1;
        continue;
      }
      result.replace(at, word.size(), parella.substitucio);
      upper = Tools::MajusculesAscii(result);
      from = at + parella.substitucio.size();
    }
  }
  return result;
}
