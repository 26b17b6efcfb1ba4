#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class FitxerConfiguracio;

// Pronunciation exceptions: pairs (word, replacement) read from a text file and applied to
// every utterance as whole-word replacements, so that an engine that mispronounces a name is
// given a spelling it reads well.
class DiccionariExcepcions {
 public:
  struct Parella {
    QString paraula;
    QString substitucio;
    friend bool operator==(const Parella &, const Parella &) = default;
  };

  static constexpr int kMaxParelles = 1000;

  explicit DiccionariExcepcions(FitxerConfiguracio &config);

  // Start-up: the list is out of force; when "HiHaDiccionariExcepcions" is "SI" the file named
  // by "NomFitxerDiccionariExcepcions" is loaded.
  void Iniciar();

  // Loads an exceptions file (see the .cpp for the steps) and writes the two configuration keys.
  void CarregarDiccionari(const QString &path);

  // The text with the exceptions applied; the text unchanged when the list is not in force.
  QString AplicarExcepcions(const QString &text) const;

  bool HiHaDiccionariExcepcions() const { return enVigor_; }
  // Puts the list out of force for the rest of the run; the configuration is not changed.
  void TreureDeVigor() { enVigor_ = false; }
  const std::vector<Parella> &Parelles() const { return parelles_; }
  const QString &NomFitxer() const { return nomFitxer_; }

  // The pair a line of the file gives: split at the first blank, else the first ",", else
  // the first ";", else the first tab; every blank removed from both halves; none when there
  // is no separator or a half is left empty.
  static std::optional<Parella> LlegirLinia(const QString &line);
  // The file's text: a UTF-8 or UTF-16 byte-order mark decides; without one, UTF-8 when the
  // bytes are valid UTF-8, else Windows-1252.
  static QString Descodificar(const QByteArray &bytes);
  // Whole-word replacement of every pair in order, ASCII letter case ignored; an occurrence
  // counts when a blank, ".", ",", ";" or the start or end of the text stands on each side.
  static QString Aplicar(const QString &text, const std::vector<Parella> &parelles);

 private:
  FitxerConfiguracio &config_;
  std::vector<Parella> parelles_;
  bool enVigor_ = false;
  QString nomFitxer_;
};
