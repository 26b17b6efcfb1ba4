#pragma once

#include <QImage>
#include <QString>

#include "board/CellFont.h"

class FitxerIniPla;
struct TPlafo;

// What the cell editor needs from the window that opens it.
class HostEdicio {
 public:
  virtual ~HostEdicio() = default;
  virtual TPlafo &plafo() = 0;
  // The loaded board's folder: bare names are found, and copies are put, there.
  virtual QString DirectoriActual() const = 0;
  virtual FitxerIniPla &fitxerPla() = 0;
  // The one-level undo copy: the board file's text as it was loaded.
  virtual void PrendreUndo() = 0;
  // Loads `NomFitxerActual` again, so that what is shown is what is on disk.
  virtual void Recarregar() = 0;

  // A cell dragged onto the edited one (drag-and-drop editing): true while its record, section
  // "Arrossegar" of the configuration, is to fill the editor ("ESTIC ARROSSEGANT" is "SI" and
  // "Permet edició Drag/Drop" is on).
  virtual bool Arrossegant() const = 0;
  virtual QString ValorArrossegat(const QString &key, const QString &fallback) const = 0;
  // The record has been used: "ESTIC ARROSSEGANT" becomes "NO".
  virtual void AcabarArrossegar() = 0;
  // The text of a message slot in the interface language; empty keeps the designed text.
  virtual QString Missatge(int slot) const {
    (void)slot;
    return {};
  }
};

// The cell editor without its window: the fields, the rules that fill and change them, and
// accepting (storing the picture and the sound beside the board, rewriting the cell's section
// of the board file and reloading). The window shows these fields and forwards the user's
// actions; the rules hold whatever the window looks like.
class EdicioCasella {
 public:
  explicit EdicioCasella(HostEdicio &host);

  // The fields as the window shows them.
  struct Camps {
    QString caption;  // a line break shows as "|"
    QString read;
    QString specialFunction;
    QString link;
    QString nomFitxer;
    int colorMarc = 0;  // index into the frame colour table
    CellFont font;
    bool visible = true;
  };
  Camps camps;

  // Opening for the cell at `column`, `row` (1-based); false, doing nothing, for a cell
  // outside the loaded grid.
  bool Obrir(int column, int row);
  // "Edició d'un Plafó. Casella: " + column + " , " + row.
  QString Titol() const;
  // Fills the fields from the cell; every showing starts here.
  void Mostrar();

  // The picture the board shows for the cell (empty when it has none).
  QString ImatgeDeLaCasella() const { return imatgeCasella_; }

  // Field helpers.
  void SortirCaption();
  void EntrarRead();
  void FuncioTriada(int index);  // an entry of FuncionsEspecials::Llista()

  // A file chosen with "Obrir...". True when it is a picture (the window shows it).
  bool TriarFitxer(const QString &path);
  // "Esborrar": empties the texts and forgets the chosen files.
  void Esborrar();
  // "Enganxar": a picture from the clipboard; false (after the message) when there is none.
  bool Enganxar(const QImage &image);

  // A recording saved at `path`: the cell reads its bare name. Saved beside the board, OK
  // copies nothing; saved elsewhere, OK copies it beside the board like a chosen sound.
  void SoGravat(const QString &path);
  // Pictures from outside the file dialog (EdicioCasella_Imatges.cpp). A file dropped on the
  // window: a picture fills the picture fields (the window shows it), a sound the text to
  // read, anything else becomes "<EXECUTAR path>".
  enum class Deixat { Imatge, So, Executar };
  Deixat DeixarFitxer(const QString &path);
  // A picture the search downloaded into the board folder under `bareName`: it is the cell's
  // picture and is not copied again on OK.
  void ImatgeBaixada(const QString &bareName);
  QString CarpetaDelPlafo() const { return host_.DirectoriActual(); }
  // The question asked before `name` is replaced, in the interface language.
  QString TextSubstituir(const QString &name) const { return preguntaSubstituir(name); }
  // A message slot's text in the interface language; `dissenyat`, the designed Catalan text,
  // when the window that opened the editor gives none.
  QString Missatge(int slot, const QString &dissenyat) const { return missatge(slot, dissenyat); }
  // Tells that `path` could not be written (message slot 23, naming the file).
  void NoHePogutDesar(const QString &path) const { noHePogutDesar(path); }

  enum class Resultat {
    Acceptat,  // written and reloaded: the window closes
    Refusat,   // the window stays open; `campRefusat()` names the field to focus
    Ignorat,   // an OK already being processed
  };
  enum class Camp { Cap, NomFitxer, Read };
  Resultat Acceptar();
  Camp campRefusat() const { return campRefusat_; }

  // State the window reads (names as the program refers to them).
  int Fila() const { return fila_; }
  int columna() const { return columna_; }
  bool HiHaDibuix() const { return hiHaDibuix_; }
  bool ImatgeEnganxada() const { return imatgeEnganxada_; }
  bool Vincular() const { return vincular_; }
  bool VincularWav() const { return vincularWav_; }
  void setVincular(bool value) { vincular_ = value; }
  void setVincularWav(bool value) { vincularWav_ = value; }
  QString FitxerImatgeOrigen() const { return fitxerImatgeOrigen_; }
  QString FitxerSoOrigen() const { return fitxerSoOrigen_; }
  QString FitxerSoDesti() const { return fitxerSoDesti_; }
  // A picture downloaded straight into the board folder: nothing to copy.
  void setImatgeDescarregada(bool value) { imatgeDescarregada_ = value; }

 private:
  void omplirDeLaCasella();
  void omplirDelRegistreArrossegat();
  Resultat refusar(Camp camp);
  bool desarImatge();
  enum class Desa { Fet, Refusat };
  Desa desarSo();
  QString aLaCarpeta(const QString &name) const;
  QString missatge(int slot, const QString &dissenyat) const;
  QString preguntaSubstituir(const QString &name) const;
  void noHePogutDesar(const QString &path) const;

  HostEdicio &host_;
  int fila_ = 1;
  int columna_ = 1;
  bool hiHaDibuix_ = false;
  bool heApretatDacord_ = false;
  QString fitxerImatgeOrigen_;
  QString fitxerImatgeDesti_;
  QString extensioImatge_;
  QString fitxerSoOrigen_;
  QString fitxerSoDesti_;
  bool imatgeEnganxada_ = false;
  bool imatgeDescarregada_ = false;
  bool vincular_ = false;
  bool vincularWav_ = false;
  QImage enganxada_;
  QString imatgeCasella_;
  Camp campRefusat_ = Camp::Cap;
};
