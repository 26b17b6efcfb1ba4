/*
 * Parses the tab-separated caption table into rows, each with a parsed target and an optional text
 * per language. Every problem is collected as a line-numbered message instead of stopping the
 * parse. The program's own table is read once from the resource file and kept in a static; lookups
 * by name scan the rows in order.
 */
#include "i18n/TaulaCaptions.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

// Examples: "W:title" is a title, "W.C" a caption, "W.C:hint" a tooltip, "W.C:3" list item 3, and
// "StringsMissatges:12" message slot 12 with no window. A window with neither a control nor
// ":title", or a suffix of other letters, is rejected.
std::optional<ObjectiuCaption> ObjectiuCaption::llegir(const QString &nom) {
  // WINDOW[.CONTROL][:title|:hint|:N]; names are identifiers.
  static const QRegularExpression forma(QStringLiteral(
      R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\.([A-Za-z_][A-Za-z0-9_]*))?(?::([a-z]+|\d+))?$)"));
  const QRegularExpressionMatch m = forma.match(nom);
  if (!m.hasMatch()) return std::nullopt;
  ObjectiuCaption o;
  o.finestra = m.captured(1);
  o.control = m.captured(2);
  const QString sufix = m.captured(3);
  bool esNumero = false;
  // An absent suffix gives an empty string, which toInt rejects, so esNumero is false.
  const int numero = sufix.toInt(&esNumero);

  if (o.finestra == QLatin1String("StringsMissatges")) {
    if (!o.control.isEmpty() || !esNumero) return std::nullopt;
    o.finestra.clear();
    o.tipus = Tipus::Missatge;
    o.index = numero;
    return o;
  }
  if (o.control.isEmpty()) {
    if (sufix != QLatin1String("title")) return std::nullopt;
    o.tipus = Tipus::Titol;
    return o;
  }
  if (sufix.isEmpty()) {
    o.tipus = Tipus::Text;
  } else if (sufix == QLatin1String("hint")) {
    o.tipus = Tipus::Hint;
  } else if (esNumero) {
    o.tipus = Tipus::Element;
    o.index = numero;
  } else {
    return std::nullopt;
  }
  return o;
}

TaulaCaptions TaulaCaptions::llegir(const QByteArray &tsv) {
  TaulaCaptions taula;
  const QString text = QString::fromUtf8(tsv);
  const QStringList linies = text.split(u'\n');
  bool capcalera = false;
  QHash<QString, int> vistes;
  for (int i = 0; i < linies.size(); ++i) {
    QString linia = linies[i];
    if (linia.endsWith(u'\r')) linia.chop(1);
    // Counted before blank and comment lines are skipped, so the messages name the file's own
    // line.
    const int numero = i + 1;
    if (linia.trimmed().isEmpty() || linia.startsWith(u'#')) continue;
    const QStringList camps = linia.split(u'\t');
    auto error = [&](const QString &que) {
      taula.errors_.append(QStringLiteral("line %1: %2").arg(numero).arg(que));
    };

    // The first line that is neither blank nor a comment is taken as the header. A wrong header is
    // reported, but the later lines are still read as rows.
    if (!capcalera) {
      capcalera = true;
      bool bona = camps.size() == 1 + Llengues::kNombre && camps[0] == QLatin1String("target");
      for (const Llengues::Dades &d : Llengues::totes())
        bona = bona && camps.value(1 + Llengues::columna(d.llengua)) == QLatin1String(d.codi);
      if (!bona) error(QStringLiteral("the header must be: target ca es eu gl pt en fr"));
      continue;
    }
    if (camps.size() != 1 + Llengues::kNombre) {
      error(QStringLiteral("%1 columns instead of 8").arg(camps.size()));
      continue;
    }
    FilaCaption fila;
    fila.nom = camps[0];
    fila.linia = numero;
    const auto objectiu = ObjectiuCaption::llegir(fila.nom);
    if (!objectiu) {
      error(QStringLiteral("\"%1\" is not a target").arg(fila.nom));
      continue;
    }
    fila.objectiu = *objectiu;
    // A repeated name is dropped, and the message points to the line of the row that was kept.
    if (vistes.contains(fila.nom)) {
      error(QStringLiteral("\"%1\" is already on line %2").arg(fila.nom).arg(vistes[fila.nom]));
      continue;
    }
    // An empty cell rejects the whole row, while the kNoDefinit marker leaves that language unset,
    // so the row then changes nothing in that language.
    bool completa = true;
    for (int c = 0; c < Llengues::kNombre; ++c) {
      const QString &cel = camps[1 + c];
      if (cel == QLatin1String(kNoDefinit)) continue;
      if (cel.isEmpty()) {
        error(QStringLiteral("\"%1\" has no %2 text (write %3 to leave it as it is)")
                  .arg(fila.nom, QLatin1String(Llengues::totes()[c].codi),
                       QLatin1String(kNoDefinit)));
        completa = false;
        continue;
      }
      fila.textos[c] = cel;
    }
    if (!completa) continue;
    // Recorded only for accepted rows, so a rejected first row does not make a later correct one a
    // duplicate.
    vistes.insert(fila.nom, numero);
    taula.files_.push_back(std::move(fila));
  }
  if (!capcalera) taula.errors_.append(QStringLiteral("the table is empty"));
  return taula;
}

const TaulaCaptions &TaulaCaptions::delPrograma() {
  static const TaulaCaptions taula = [] {
    QFile fitxer(QStringLiteral(":/i18n/captions.tsv"));
    fitxer.open(QIODevice::ReadOnly);
    return llegir(fitxer.readAll());
  }();
  return taula;
}

const FilaCaption *TaulaCaptions::fila(const QString &nom) const {
  for (const FilaCaption &f : files_)
    if (f.nom == nom) return &f;
  return nullptr;
}

std::optional<QString> TaulaCaptions::text(const QString &nom, Llengua llengua) const {
  const FilaCaption *f = fila(nom);
  if (!f) return std::nullopt;
  return f->textos[static_cast<size_t>(Llengues::columna(llengua))];
}
