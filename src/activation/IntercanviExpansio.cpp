/*
 * Both exchange paths are built from the program folder. The answer file is deleted once read, so
 * each answer is delivered only once.
 */
#include "activation/IntercanviExpansio.h"

#include <QDir>
#include <QFile>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"

QString IntercanviExpansio::camiPeticio() const {
  return QDir(directoriPrograma_).filePath(QStringLiteral("vesk.txt"));
}

QString IntercanviExpansio::camiResposta() const {
  return QDir(directoriPrograma_).filePath(QStringLiteral("jocomunico.txt"));
}

bool IntercanviExpansio::EscriurePeticio(const QString &peticio) const {
  return AtomicWrite::replaceFile(camiPeticio(), (peticio + QStringLiteral("\r\n")).toUtf8());
}

std::optional<QString> IntercanviExpansio::LlegirResposta() const {
  QFile in(camiResposta());
  if (!in.exists() || !in.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = TextEncoding::decodeUtf8OrWindows1252(in.readAll());
  in.close();
  in.remove();
  while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\n', u' ');
  return text;
}
