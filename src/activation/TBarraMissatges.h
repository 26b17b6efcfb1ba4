#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

#include "board/TCasella.h"
#include "board/TPlafo.h"

// The message bar, without its widgets: the symbol slots (row 0 of the board's cell store), the
// typed text of `EditEscriure` with its caret, the pending dead-key accent, the text/symbol mode
// and the enabled state of the commands that act on the message. The widgets show this state and
// follow its signals; text typed into `EditEscriure` comes back through `setText`.
class TBarraMissatges : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFitxes = TPlafo::kMaxGrid;  // slots 1..21
  static constexpr int kMaxFitxesInicial = 6;

  // The commands whose buttons (and menu items) the bar enables.
  enum class Boto {
    EsborraUltim,           // "Últim"
    EsborrarUltimaParaula,  // "Paraula"
    Esborrar,               // "Esborrar"
    Imprimir,               // "Imprimir"
    Llegir,                 // "Llegir"
    LlegirUltimaParaula,    // "Última"
    MenuEsborrarMissatge,   // "Esborr&ar missatge"
    MenuLlegirMissatge,     // "Llegir &missatge"
  };

  explicit TBarraMissatges(TPlafo &plafo, QObject *parent = nullptr);

  // --- Symbol slots ---
  int NumFitxes() const { return numFitxes_; }
  // Slots whose frame is shown: the symbols, and erased ones until a symbol overwrites them or
  // the whole bar is erased.
  int NumMarcs() const { return numMarcs_; }
  int MaxFitxes() const { return maxFitxes_; }
  bool Plena() const { return numFitxes_ >= maxFitxes_; }
  // Slot n, 1..21.
  const TCasella &Fitxa(int n) const { return plafo_.casella(n, 0); }
  // The board cell slot n was copied from when it was added (its picture is a copy of that
  // cell's picture at that moment).
  QPoint OrigenFitxa(int n) const { return origen_[n]; }

  // Fills the next free slot with the cell's `Read`, `Caption` and frame colour. False, with
  // nothing changed, when the bar is full.
  bool AfegirFitxa(const TCasella &cell, int column, int row);
  // Clears the picture and caption of the last slot in use; its `Read` stays stored until it is
  // overwritten. False when the bar has no symbol.
  bool EsborrarUltimaFitxa();
  // `EsborrarBarraMissatges`: no symbols, the texts of slots 1..MaxFitxes emptied, the text box
  // empty.
  void EsborrarBarraMissatges();

  // Leaving the slot-count field: a whole number 1..21 becomes `MaxFitxes` (slots in use above
  // it stay); anything else is refused. Returns what the field must show afterwards.
  QString CanviarMaxFitxes(const QString &text);
  void setMaxFitxes(int n);

  // --- The text box ---
  const QString &Text() const { return text_; }
  int PosicioCursor() const { return cursor_; }
  // The other end of the selection; the caret's own position when nothing is selected.
  int Ancora() const { return ancora_; }
  // What the user typed into the text box (no signal back).
  void setText(const QString &text, int cursor, int ancora = -1);
  void setPosicioCursor(int cursor, int ancora = -1);
  // Replaces the text, the caret and the selection, as the predictor's completions do.
  void setTextISeleccio(const QString &text, int cursor, int ancora);
  // Appends a chosen cell's text: a lone accent waits for the next letter; a pending accent
  // followed by a vowel gives the accented vowel, followed by anything else gives both as they
  // are. The caret goes to the end.
  void AfegirText(const QString &text);
  const QString &AccentPendent() const { return accentPendent_; }
  // Empties the text box (the symbols stay).
  void BuidarText();
  // Removes the last character (a whole surrogate pair). False when the box was empty.
  bool EsborrarUltimaLletra();
  // From the start of the last word to the end: what Shift+Ctrl+Left from the end selects.
  QString UltimaParaula() const;
  bool EsborrarUltimaParaula();
  // The line that holds the caret.
  QString LiniaDelCursor() const;
  // The line (0-based) holding character `index`; the last line for any index past the end.
  int LiniaDeIndex(int index) const;
  QString Linia(int line) const;
  // Replaces the text of one line (the line keeps its place); the caret goes to its end.
  void SubstituirLinia(int line, const QString &text);

  // --- Mode and commands ---
  bool ModeText() const { return modeText_; }
  // Shows the text box (true) or the slots; the read, erase and print commands are enabled when
  // the newly shown store is not empty.
  void setModeText(bool modeText, bool hiHaSo);
  // After adding to a bar whose "Últim" was disabled: the erase and print commands, and with a
  // sound device the reading commands.
  void HabilitarComandes(bool hiHaSo);
  // "Desactivar botons": a ticked option keeps its button disabled.
  void setDesactivat(Boto boto, bool desactivat);
  bool Habilitat(Boto boto) const;

 signals:
  void fitxaAfegida(int n, int column, int row);
  void fitxaEsborrada(int n);
  void barraBuidada();
  void textCanviat();
  void maxFitxesCanviat(int maxFitxes);
  void modeTextCanviat(bool modeText);
  void botonsCanviats();

 private:
  void canviarText(const QString &text, int cursor);
  int iniciUltimaParaula() const;

  TPlafo &plafo_;
  int numFitxes_ = 0;
  int numMarcs_ = 0;
  int maxFitxes_ = kMaxFitxesInicial;
  std::array<QPoint, kFitxes + 1> origen_{};
  QString text_;
  int cursor_ = 0;
  int ancora_ = 0;
  QString accentPendent_;
  bool modeText_ = false;
  // Enabled by content; "Paraula" is never disabled by content.
  std::array<bool, 8> perContingut_{false, true, false, false, false, false, false, false};
  std::array<bool, 8> desactivat_{};
};
