#pragma once

#include <QString>
#include <optional>

// The file exchange with the outside sentence-expansion program (Jocomunico), in the program
// folder: we write the request "vesk.txt" and poll for its answer "jocomunico.txt".
class IntercanviExpansio {
 public:
  static constexpr int kIntervalMs = 500;  // `TimerVesk`

  explicit IntercanviExpansio(const QString &directoriPrograma)
      : directoriPrograma_(directoriPrograma) {}

  QString camiPeticio() const;
  QString camiResposta() const;

  // The request is one line, CR LF at its end, UTF-8; it replaces any earlier one.
  bool EscriurePeticio(const QString &peticio) const;
  // The answer when "jocomunico.txt" exists: read (UTF-8, or Windows-1252 when it is not valid
  // UTF-8; line breaks become blanks) and deleted. Nothing while the program has not answered.
  std::optional<QString> LlegirResposta() const;

 private:
  QString directoriPrograma_;
};
