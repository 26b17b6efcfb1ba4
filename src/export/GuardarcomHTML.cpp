/*
 * Builds the HTML page of one board and writes the sound files its cells need. LiniesPaginaWeb
 * writes the head, the program title inside a comment, an optional playSound script for non-HTML5
 * pages, then one table row per board row. Each cell is chosen by its link or sound. Text cells
 * are synthesised as they are reached, and cancellation is checked at each row and after each
 * synthesis. GuardarcomHTML joins the lines and writes the page atomically, or removes the page
 * file when the build was cancelled. A single synthesis counter is shared by all pages for the
 * life of the process.
 */
#include "export/GuardarcomHTML.h"

#include <QDir>
#include <QFile>
#include <atomic>

#include "activation/TextsLectura.h"
#include "base/AtomicWrite.h"
#include "base/Tools.h"
#include "board/TPlafo.h"
#include "export/NomsExportacio.h"

namespace {

using namespace NomsExportacio;

// std::atomic lets the export's thread increment the counter while comptadorSons reads it from
// another thread.
std::atomic<int> g_comptadorSons{0};

bool cancellat(const PaginaWeb &p) {
  return p.cancellar && p.cancellar();
}

// The element id is `x`, and the cell's onclick plays the element with that id, so both must be
// built from the same name. The src is `x` plus the extension `e`, as a relative URL.
QString liniaAudio(const QString &x, const QString &e) {
  const QString src = EscaparHtml(UrlRelativa(x + e));
  return QStringLiteral("<audio id=\"%1\" src=\"%2\" preload=\"auto\"></audio>")
      .arg(EscaparHtml(x), src);
}

// Makes the sound file of a text cell. A failed synthesis leaves the cell without its sound.
bool sintetitzar(const PaginaWeb &p, const QString &n, const QString &r) {
  // Empty text, or no synthesiser, counts as success, so no missing sound is recorded for such
  // cells.
  const QString text = Tools::SaltsAEspais(r);
  if (text.isEmpty() || !p.sintetitzador) return true;
  // The number is taken before synthesis, so failed attempts are counted too.
  const int numero = ++g_comptadorSons;
  if (p.sintetitzant) {
    p.sintetitzant(QStringLiteral("Estic Sintetitzant (%1): %2 a: %3%4.wav")
                       .arg(numero)
                       .arg(text, QDir(p.carpeta).absolutePath() + u'/', n));
  }
  std::vector<int16_t> mostres;
  int rate = 0;
  // A failed synthesis, or a non-positive sample rate, leaves no file and reports failure.
  if (!p.sintetitzador->sintetitzar(text, mostres, rate) || rate <= 0) return false;
  // The sound is written beside the page under `n`. The extension follows the mp3 option and
  // matches the one the cell's HTML refers to.
  const QString fitxer = QDir(p.carpeta).filePath(n + (p.opcions.mp3 ? ".mp3" : ".wav"));
  return SonsExportacio::escriure(fitxer, mostres, rate, p.opcions.mp3);
}

}  // namespace

int Exportacio::comptadorSons() {
  return g_comptadorSons.load();
}

QStringList LiniesPaginaWeb(const PaginaWeb &p, ResultatPagina &res) {
  const TPlafo &plafo = *p.plafo;
  const LayoutPlafo &layout = *p.layout;
  const bool html5 = p.opcions.html5;
  const bool mp3 = p.opcions.mp3;
  const QString fontObre = p.opcions.lletraPetita ? QStringLiteral("<font size=\"1\">") : QString();
  const QString fontTanca = p.opcions.lletraPetita ? QStringLiteral("</font>") : QString();
  QString titol = p.nomPagina;
  if (titol.endsWith(QLatin1String(".htm"))) titol.chop(4);

  QStringList l{
      QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
      QStringLiteral("<META charset=\"utf-8\">"),
      QStringLiteral("<TITLE>") + EscaparHtml(titol) + QStringLiteral("</TITLE>"),
      QStringLiteral("</HEAD>"),
      QStringLiteral(
          "<BODY language=Javascript onLoad=\"OnLoad()\" BGCOLOR=\"#FFFFFF\" topmargin=0>"),
      QString(), QStringLiteral("<!--"),
      // A comment ends at the first "--".
      EscaparHtml(p.opcions.titolPrograma).replace(QLatin1String("--"), QLatin1String("- -")),
      QStringLiteral("-->"), QString()};
  if (!html5) {
    l << QStringLiteral("<SCRIPT language=Javascript>") << QString()
      << QStringLiteral("function playSound(soundfile)") << QStringLiteral("{")
      << QStringLiteral(
             "  document.getElementById(\"dummy\").innerHTML=\"<embed src=\\\"\"+"
             "soundfile+\"\\\" hidden=\\\"true\\\" autostart=\\\"true\\\" "
             "loop=\\\"false\\\" />\";")
      << QStringLiteral("}") << QString() << QStringLiteral("</SCRIPT>") << QString()
      << QStringLiteral("<span id=\"dummy\"></span>") << QString();
  }
  // For example, a first frame 106 wide on a 4-column board gives (106 - 6) * 4 - 20 = 380.
  const int amplada = (layout.casella(1, 1).marc.rect.width - 6) * plafo.Columns - 20;
  l << QStringLiteral("<TABLE BORDER CELLSPACING=0 CELLPADDING=0 WIDTH=%1>").arg(amplada);

  // Every cell uses the same width percentage, taken from ArrodonirAParell(100, Columns).
  const int pct = ArrodonirAParell(100, plafo.Columns);
  const QString head = QStringLiteral("<TD WIDTH=\"%1%\" VALIGN=\"TOP\">").arg(pct);
  for (int row = 1; row <= plafo.Rows; ++row) {
    // Stopping mid-table returns the lines built so far, which GuardarcomHTML then discards.
    if (cancellat(p)) {
      res.cancellada = true;
      return l;
    }
    l << QStringLiteral("<TR>");
    for (int col = 1; col <= plafo.Columns; ++col) {
      const TCasella &c = plafo.casella(col, row);
      const CasellaLayout &cl = layout.casella(col, row);
      const QString nomImatge = UrlRelativa(c.Picture);
      const QString img = nomImatge.isEmpty()
                              ? QString()
                              : QStringLiteral("<IMG SRC=\"%1\" WIDTH=%2 HEIGHT=%3 BORDER=0>")
                                    .arg(EscaparHtml(nomImatge))
                                    .arg(cl.imatge.rect.width)
                                    .arg(cl.imatge.rect.height);
      const QString cap = fontObre + EscaparHtml(cl.textCaption) + fontTanca;
      const QString r = TextsLectura::TreureClaus(c.Read);
      const QString so = NomDinsCarpeta(r);
      // This drops the four-character extension, so "hola.wav" gives "hola". qMax keeps names
      // shorter than four characters from giving a negative length.
      const QString base = so.left(qMax<qsizetype>(0, so.size() - 4));
      auto cellaHtml5 = [&](const QString &x) {
        return head + cap +
               QStringLiteral("<BR><CENTER><a href=\"#\" onclick=\"document.getElementById('") +
               EscaparJsEnAtribut(x) + QStringLiteral("').play(); return false;\">") + img +
               QStringLiteral("</a></CENTER></TD>");
      };
      auto cellaScript = [&](const QString &s) {
        return head + cap + QStringLiteral("<BR><CENTER><a href=\"javascript:playSound('") +
               EscaparJsEnAtribut(UrlRelativa(s)) + QStringLiteral("');\">") + img +
               QStringLiteral("</a></CENTER></TD>");
      };

      // A link takes priority over any sound: the whole cell points to the linked board's page.
      if (!c.Link.isEmpty()) {
        const QString pagina = UrlRelativa(NomPagina(NomDinsCarpeta(c.Link)));
        l << head + QStringLiteral("<a HREF=\"") + EscaparHtml(pagina) + QStringLiteral("\">") +
                 cap + QStringLiteral("<BR><CENTER>") + img + QStringLiteral("</CENTER></a></TD>");
      } else if (TextsLectura::EsWav(r) && !html5) {
        l << cellaScript(so);
      } else if (TextsLectura::EsWav(r)) {
        // With mp3 on, a WAV found beside the page is converted and then deleted. If it cannot be
        // converted and no MP3 exists, the sound is recorded as missing. The audio element points
        // at the .mp3 either way.
        if (mp3) {
          const QString wav = QDir(p.carpeta).filePath(so);
          const QString mp3File = QDir(p.carpeta).filePath(base + QStringLiteral(".mp3"));
          if (QFile::exists(wav) && SonsExportacio::convertirAMp3(wav, mp3File))
            QFile::remove(wav);
          else if (!QFile::exists(mp3File))
            res.sonsFallits << so;
        }
        l << liniaAudio(base, mp3 ? QStringLiteral(".mp3") : QStringLiteral(".wav"))
          << cellaHtml5(base);
      } else if (TextsLectura::EsMp3(r) && !html5) {
        l << cellaScript(so);
      } else if (TextsLectura::EsMp3(r)) {
        l << liniaAudio(base, QStringLiteral(".mp3")) << cellaHtml5(base);
      } else if (Tools::TreureFinsA(r).isEmpty() || NomSoWeb(r).isEmpty()) {
        // Nothing to say, or a text with no letter or digit to name its sound after ("?!").
        l << head + cap + QStringLiteral("<BR><CENTER>") + img + QStringLiteral("</CENTER></TD>");
      } else {
        // The page refers to the sound by this name before the file is made, so a failed synthesis
        // leaves a reference to a missing file.
        const QString n = NomSoWeb(r);
        const QString e = mp3 ? QStringLiteral(".mp3") : QStringLiteral(".wav");
        if (html5)
          l << liniaAudio(n, e) << cellaHtml5(n);
        else
          l << cellaScript(n + e);
        if (!sintetitzar(p, n, r)) res.sonsFallits << n + e;
        if (cancellat(p)) {
          res.cancellada = true;
          return l;
        }
      }
    }
    l << QStringLiteral("</TR>");
  }
  l << QStringLiteral("</TABLE>");
  // Each comment line is escaped and followed by a line break, after a blank break below the
  // table.
  if (!p.opcions.comentaris.isEmpty()) {
    l << QStringLiteral("<BR>");
    for (const QString &c : p.opcions.comentaris) l << EscaparHtml(c) + QStringLiteral("<BR>");
  }
  l << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return l;
}

ResultatPagina GuardarcomHTML(const PaginaWeb &p) {
  ResultatPagina res;
  const QStringList linies = LiniesPaginaWeb(p, res);
  // A cancelled page removes whatever file already sits at its path, so no partial or older page
  // is left under that name.
  const QString path = QDir(p.carpeta).filePath(NomDinsCarpeta(p.nomPagina));
  if (res.cancellada) {
    QFile::remove(path);
    return res;
  }
  const QByteArray bytes =
      QByteArray("\xEF\xBB\xBF") + linies.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
  res.escrita = AtomicWrite::replaceFile(path, bytes);
  return res;
}
