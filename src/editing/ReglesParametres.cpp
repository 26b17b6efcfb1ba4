/*
 * Holds the two parameter dialogs' field tables and the Android settings file. PrimerRefusat
 * checks a dialog's texts against its table, field by field, through Accepta and Enter.
 * FitxerAndroid keeps the file as a list of lines, plus the encoding and line-end style noted by
 * llegir. valor and posar find keys from the third line on, and desar writes the lines back in the
 * style they were read in.
 */
#include "editing/ReglesParametres.h"

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"

namespace ReglesParametres {
namespace {

// Each row is {edit, minim, maxim, slot, missatge, sufix, reset}, with inclusive bounds. For
// EditNumeroFitxesMissatges the message is followed by the sufix "21".
constexpr Camp kParametres[] = {
    {"TextDecimesScan", 1, 100, 30, "El valor ha de ser més gran que 0 i més petit que 100", "",
     "15"},
    {"EditNumeroFitxesMissatges", 1, 21, 31, "El valor ha de ser més gran que 1 i més petit que ",
     "21", "6"},
    {"EditIntervalEntreClics", 0, 60000, 32,
     "El valor ha de ser més gran o igual que 0 i més petit que 60000", "", "0"},
    {"EditGruixudariaMarc", 1, 100, 30, "El valor ha de ser més gran que 0 i més petit que 100", "",
     "2"},
    {"EditSeparacioEntreCaselles", 0, 100, 30,
     "El valor ha de ser més gran que 0 i més petit que 100", "", "2"},
    {"EditGruixudariaMarcEscaneig", 1, 1000, 33,
     "El valor ha de ser més gran que 0 i més petit que 1001", "", "2"},
    {"EditMilisegonsClicAutomatic", 1, INT_MAX, 34, "El valor ha de ser més gran que 0", "",
     "1000"},
    {"EditDecimesDeSegonClicALEstarElMouseDownEnUnaCasella", 1, INT_MAX, 34,
     "El valor ha de ser més gran que 0", "", "10"},
};

// Slot -1 means no message slot; the missatge text here is the range hint shown as it stands.
constexpr CampAndroid kAndroid[] = {
    {{"TextDecimesScan", 500, 10001, -1, "499 < x < 10001", "", "1500"}, "timerEscaneigInterval"},
    {{"EditNumeroFitxesMissatges", 1, 21, 31, "El valor ha de ser més gran que 1 i més petit que ",
      "21", "6"},
     "NumeroMaximMissatgesBarra"},
    {{"EditGruixudariaMarc", 1, 10, -1, "0 < x < 11", "", "2"}, "GruixudariaMarc"},
    {{"EditTempsTimerMenu", 1000, 10000, -1, "999 < x < 10000", "", "2000"}, "tempsTimerMenu"},
    {{"EditAmpladaButoActivarMenu", 50, 400, -1, "49 < x < 401", "", "50"},
     "ampladaButoActivarMenu"},
    {{"EditFontEditorText", 6, 200, -1, "5 < x < 201", "", "18"}, "AlturaFontEditorText"},
    {{"EditAlturaBarraMenuAndroid", 0, 200, -1, "-1 < x < 201", "", "0"},
     "AlturaBarraMenuSistemaAndroid"},
};

// The two lines a new or short file gets before its first key. Index n fills line n.
const QString kComentaris[] = {QStringLiteral("; AndroidVostrimal"),
                               QStringLiteral("; key=value from the third line on")};

}  // namespace

std::span<const Camp> CampsParametres() {
  return kParametres;
}

std::span<const CampAndroid> CampsAndroid() {
  return kAndroid;
}

bool Enter(const QString &text, int *value) {
  bool ok = false;
  // Leading and trailing blanks are ignored. Example: " 42 " gives 42, while "4.2", "" or a number
  // beyond int's range are refused.
  const int v = text.trimmed().toInt(&ok, 10);
  if (ok && value) *value = v;
  return ok;
}

bool Accepta(const Camp &camp, const QString &text) {
  int v = 0;
  return Enter(text, &v) && v >= camp.minim && v <= camp.maxim;
}

int PrimerRefusat(std::span<const Camp> camps, const QStringList &texts) {
  for (std::size_t i = 0; i < camps.size(); ++i)
    if (!Accepta(camps[i], texts.value(static_cast<qsizetype>(i)))) return static_cast<int>(i);
  return -1;
}

int PrimerRefusat(std::span<const CampAndroid> camps, const QStringList &texts) {
  for (std::size_t i = 0; i < camps.size(); ++i)
    if (!Accepta(camps[i].camp, texts.value(static_cast<qsizetype>(i)))) return static_cast<int>(i);
  return -1;
}

bool FitxerAndroid::llegir(const QString &path) {
  // Resets every flag before reading, so a failed read leaves the state of a new file, which desar
  // writes as UTF-8 without a mark.
  linies.clear();
  existia_ = false;
  utf8_ = true;
  marca_ = false;
  crlf_ = true;
  const RegularFile::Lectura in = RegularFile::read(path);
  if (!in.ok()) return false;
  existia_ = true;
  marca_ = TextEncoding::hasUtf8Bom(in.bytes);
  utf8_ = marca_ || TextEncoding::isValidUtf8(in.bytes);
  // A file with no "\n" at all, one line or empty, counts as CRLF.
  crlf_ = in.bytes.contains("\r\n") || !in.bytes.contains('\n');
  QString text = TextEncoding::decodeUtf8OrWindows1252(in.bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  linies = text.split(u'\n');
  // The last line end leaves an empty piece that is not a line.
  if (!linies.isEmpty() && linies.last().isEmpty()) linies.removeLast();
  return true;
}

// Keys start at the third line; a key matches whatever its letter case, as an INI reader's.
qsizetype FitxerAndroid::liniaDeClau(const QString &clau) const {
  for (qsizetype i = 2; i < linies.size(); ++i) {
    const qsizetype igual = linies[i].indexOf(u'=');
    // `igual > 0` skips lines starting with "=" as keyless. The comparison ignores letter case, as
    // the lookup does.
    if (igual > 0 && linies[i].left(igual).trimmed().compare(clau, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

QString FitxerAndroid::valor(const QString &clau, const QString &perDefecte) const {
  const qsizetype i = liniaDeClau(clau);
  if (i < 0) return perDefecte;
  // Only the first "=" splits; a value may itself contain "=".
  return linies[i].mid(linies[i].indexOf(u'=') + 1).trimmed();
}

void FitxerAndroid::posar(const QString &clau, const QString &valor) {
  const qsizetype i = liniaDeClau(clau);
  QString text = valor;
  // Line breaks in a value are removed, so one key always stays on one line.
  text.remove(u'\r');
  text.remove(u'\n');
  if (i >= 0) {
    // The key and the blanks around "=" stay as written; only the value changes.
    const QString &l = linies[i];
    qsizetype inici = l.indexOf(u'=') + 1;
    while (inici < l.size() && l[inici].isSpace()) ++inici;
    // Example: "Key = 5" set to "6" becomes "Key = 6". An unchanged value leaves the line exactly
    // as read.
    if (l.mid(inici).trimmed() != text) linies[i] = l.left(inici) + text;
    return;
  }
  // The first two lines are never keys: a short or new file gets its comment lines first.
  for (qsizetype n = linies.size(); n < 2; ++n) linies << kComentaris[n];
  linies << clau + u'=' + text;
}

bool FitxerAndroid::desar(const QString &path) const {
  const QString fi = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
  QString text;
  // Every line, the last included, ends with the remembered line end.
  for (const QString &l : linies) text += l + fi;
  QByteArray bytes;
  // A new file or a UTF-8 file is written as UTF-8, keeping a mark only if it had one. Otherwise
  // the text goes back to Windows-1252.
  if (!existia_ || utf8_)
    bytes = (marca_ ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
  else
    bytes = TextEncoding::toWindows1252(text);
  return AtomicWrite::replaceFile(path, bytes);
}

QByteArray FitxerAndroid::perDefecte() {
  // posar on an empty object adds the two comment lines before the first key. This output is
  // always UTF-8 without a mark, with CRLF line ends.
  FitxerAndroid f;
  for (const CampAndroid &c : kAndroid)
    f.posar(QString::fromLatin1(c.clau), QString::fromLatin1(c.camp.reset));
  QString text;
  for (const QString &l : f.linies) text += l + QStringLiteral("\r\n");
  return text.toUtf8();
}

}  // namespace ReglesParametres
