#pragma once

#include <QString>
#include <QStringList>

// The voice list of the speech window: the eSpeak NG voices (stored kind "MSP"), the
// speech-dispatcher voices ("SAPI - " followed by the description; kind "SAPI"), the Festival
// voices ("Festival - " and the voice's name), the four UPCTV entries when the library is
// present, and the Basque entry when its program is. An index is read by ranges: below the
// first count an eSpeak NG voice, below the sum a speech-dispatcher voice, then a Festival
// voice, above that a UPCTV entry; the Basque entry is known by its text.
class LlistaDeVeus {
 public:
  enum class Tipus { Cap, Msp, Sapi, UpcTv, Euskera, Festival };

  void Omplir(const QStringList &veusMsp, const QStringList &veusSapi, bool upcTv, bool euskera,
              const QStringList &veusFestival = {});

  const QStringList &Entrades() const { return entrades_; }
  int Count() const { return static_cast<int>(entrades_.size()); }
  int NumMsp() const { return numMsp_; }
  int NumSapi() const { return numSapi_; }
  int NumFestival() const { return numFestival_; }
  bool UpcTvPresent() const { return upcTv_; }

  // The kind of the entry at `index`; Cap outside the list.
  Tipus TipusDe(int index) const;
  // The index within its group: the voice's number for eSpeak NG and speech-dispatcher, 0..3
  // for UPCTV.
  int IndexDinsDelGrup(int index) const;
  // The index of the entry `entrada` of the group `tipus`; -1 when it is not listed.
  int IndexDe(Tipus tipus, const QString &entrada) const;
  // "MSP", "SAPI" or "UPCTV" as "parlartts.ini" stores them; empty for the others.
  static QString TextTipus(Tipus tipus);
  // The group's name where the chosen voice is stored ("MSP", "SAPI", "Festival", "UPCTV",
  // "Euskera"),
  // and back; Cap for anything else.
  static QString NomGrup(Tipus tipus);
  static Tipus GrupDeNom(const QString &nom);

 private:
  QStringList entrades_;
  int numMsp_ = 0;
  int numSapi_ = 0;
  int numFestival_ = 0;
  bool upcTv_ = false;
};
