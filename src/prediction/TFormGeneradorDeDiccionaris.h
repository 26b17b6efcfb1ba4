#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QAction;
class QPlainTextEdit;

// The dictionary editor: a text on the left from which a word list is generated, the
// dictionary on the right, one word per line, with its commands (open, save, sort, remove
// redundancies, find a root, upper or lower case). Shown modally.
class TFormGeneradorDeDiccionaris : public QDialog {
  Q_OBJECT

 public:
  explicit TFormGeneradorDeDiccionaris(QWidget *parent = nullptr);

  // The file dialogs and the root question, replaceable in tests; each returns the chosen path
  // or text, or an empty text when cancelled.
  std::function<QString()> dialegObrirText;
  std::function<QString()> dialegObrirDiccionari;
  std::function<QString()> dialegDesarDiccionari;
  std::function<QString()> demanarArrel;
  // The text of a message slot in the interface language; unset or empty keeps the designed
  // text.
  std::function<QString(int slot)> missatge;

  // The menu commands.
  void MenuObrirFitxerTxtClick();
  void MenuGenerarFitxerDiccionariClick();
  void MenuObrirFitxerDicClick();
  void MenuGuardarFitxerDiccionariClick();
  void MenuOrdenarAlfabeticamentFitxerDiccionariClick();
  void MenuTreureRedundanciesClick();
  void MenuCercarArrelClick();
  void MenuPassarAMajusculesClick();
  void MenuPassarAMinusculesClick();

  QPlainTextEdit *RichEditObrir = nullptr;
  QPlainTextEdit *RichEditDiccionari = nullptr;

  // The right area's lines.
  QStringList LiniesDiccionari() const;

  // The dialogs' titles and name filters.
  static QString Titol(const QString &rest);
  static const QString kFiltreText;
  static const QString kFiltreDiccionari;

 private:
  QString text(int slot, const QString &dissenyat) const;
  void setLiniesDiccionari(const QStringList &lines);
};
