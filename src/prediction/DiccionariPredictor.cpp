#include "prediction/DiccionariPredictor.h"

#include <QFile>

#include "prediction/LlistaDiccionari.h"

namespace {

int valorHex(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

}  // namespace

std::optional<QByteArray> DiccionariPredictor::LlegirBytes(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read one byte past the limit: a file that grows while it is read is still refused.
  QByteArray bytes = file.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes || file.error() != QFile::NoError) return std::nullopt;
  return bytes;
}

std::optional<QStringList> DiccionariPredictor::LlegirLinies(const QString &path) {
  const std::optional<QByteArray> bytes = LlegirBytes(path);
  if (!bytes) return std::nullopt;
  return LiniesDeBytes(*bytes);
}

QStringList DiccionariPredictor::LiniesDeBytes(const QByteArray &bytes) {
  return LlistaDiccionari::Linies(LlistaDiccionari::Decodificar(bytes));
}

bool DiccionariPredictor::EsComptador(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t')) ++i;
  bool negatiu = false;
  if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
    negatiu = text.at(i) == u'-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text.at(i) == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text.at(i) == u'0' &&
             (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  qint64 value = 0;
  for (; i < text.size(); ++i) {
    const int digit = valorHex(text.at(i));
    if (digit < 0 || digit >= base) return false;
    value = value * base + digit;
    if (value > qint64(0xFFFFFFFF)) return false;
  }
  // Decimal counts are signed 32-bit; hex ones may fill all 32 bits.
  if (base == 10) return negatiu ? value <= qint64(1) << 31 : value < qint64(1) << 31;
  return true;
}

bool DiccionariPredictor::Carregar(const QString &path) {
  const std::optional<QStringList> lines = LlegirLinies(path);
  if (!lines) {
    Buidar();
    return false;
  }
  return CarregarLinies(*lines, path);
}

bool DiccionariPredictor::EsEntradaValida(const QString &line) {
  const qsizetype bar = line.indexOf(u'|');
  return bar < 0 || EsComptador(QStringView(line).sliced(bar + 1));
}

bool DiccionariPredictor::CarregarLinies(const QStringList &lines, const QString &path) {
  Buidar();
  const qsizetype count = qMin<qsizetype>(lines.size(), kMaxParaules);
  paraules_.reserve(size_t(count));
  for (qsizetype i = 0; i < count; ++i) {
    const QString &line = lines.at(i);
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0) {
      paraules_.push_back(line);
      continue;
    }
    if (!EsComptador(QStringView(line).sliced(bar + 1))) {
      Buidar();
      return false;
    }
    paraules_.push_back(line.left(bar));
  }
  linies_ = lines;
  fitxer_ = path;
  carregat_ = true;
  return true;
}

void DiccionariPredictor::Buidar() {
  paraules_.clear();
  linies_.clear();
  fitxer_.clear();
  carregat_ = false;
}

int DiccionariPredictor::Buscar(const QString &prefix, int from) const {
  for (int i = qMax(0, from); i < NumParaules(); ++i)
    if (paraules_[size_t(i)].startsWith(prefix)) return i;
  return -1;
}

bool DiccionariPredictor::Comenca(int index, const QString &prefix) const {
  return index >= 0 && index < NumParaules() && paraules_[size_t(index)].startsWith(prefix);
}
