#include "external/GravadorTecles.h"

QString GravadorTecles::afegir(QChar tipus, int codi) {
  if (codi <= 0 || entrades_.size() >= kMaxEntrades) return {};
  const QString entrada = tipus + QString::number(codi);
  if (entrades_.contains(entrada)) return {};
  entrades_.append(entrada);
  return entrada;
}

QString GravadorTecles::Resultat() const {
  QString out;
  for (const QString &entrada : entrades_) out += entrada + u',';
  return out;
}
