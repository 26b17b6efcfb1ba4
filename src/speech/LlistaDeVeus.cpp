/*
 * Builds one flat voice list from the engines' groups and maps any index back to its group and its
 * place in that group. Omplir appends the groups in a fixed order and records each count, and
 * TipusDe reads those counts as consecutive ranges. IndexDinsDelGrup and IndexDe both rely on
 * TipusDe. NomGrup and GrupDeNom turn a kind into its stored group name and back.
 */
#include "speech/LlistaDeVeus.h"

#include "speech/ReglesDeVeu.h"

void LlistaDeVeus::Omplir(const QStringList &veusMsp, const QStringList &veusSapi, bool upcTv,
                          bool euskera, const QStringList &veusFestival) {
  // The order MSP, SAPI, Festival, UPCTV, Basque is what TipusDe's range checks assume.
  entrades_ = veusMsp;
  for (const QString &veu : veusSapi) entrades_ << QStringLiteral("SAPI - ") + veu;
  entrades_ << veusFestival;
  numMsp_ = static_cast<int>(veusMsp.size());
  numSapi_ = static_cast<int>(veusSapi.size());
  numFestival_ = static_cast<int>(veusFestival.size());
  upcTv_ = upcTv;
  if (upcTv)
    for (const ReglesDeVeu::VeuUpcTv &veu : ReglesDeVeu::VeusUpcTv())
      entrades_ << QString::fromUtf16(veu.entrada);
  if (euskera) entrades_ << ReglesDeVeu::EntradaEuskera();
}

LlistaDeVeus::Tipus LlistaDeVeus::TipusDe(int index) const {
  if (index < 0 || index >= Count()) return Tipus::Cap;
  // The Basque entry is found by its text, before the ranges are checked, because it comes after
  // the UPCTV entries and would otherwise read as UpcTv, or as Cap without UPCTV.
  if (entrades_[index] == ReglesDeVeu::EntradaEuskera()) return Tipus::Euskera;
  if (index < numMsp_) return Tipus::Msp;
  if (index < numMsp_ + numSapi_) return Tipus::Sapi;
  if (index < numMsp_ + numSapi_ + numFestival_) return Tipus::Festival;
  // Example: with 3 MSP, 2 SAPI, 0 Festival and UPCTV present, index 4 is Sapi and indices 5 to 8
  // are UpcTv.
  return upcTv_ ? Tipus::UpcTv : Tipus::Cap;
}

int LlistaDeVeus::IndexDinsDelGrup(int index) const {
  switch (TipusDe(index)) {
    case Tipus::Msp:
      return index;
    case Tipus::Sapi:
      return index - numMsp_;
    case Tipus::Festival:
      return index - numMsp_ - numSapi_;
    case Tipus::UpcTv:
      // With those counts, index 7 gives 7 - 3 - 2 - 0 = 2.
      return index - numMsp_ - numSapi_ - numFestival_;
    default:
      return -1;
  }
}

QString LlistaDeVeus::TextTipus(Tipus tipus) {
  switch (tipus) {
    case Tipus::Msp:
      return QStringLiteral("MSP");
    case Tipus::Sapi:
      return QStringLiteral("SAPI");
    case Tipus::UpcTv:
      return QStringLiteral("UPCTV");
    default:
      return QString();
  }
}

int LlistaDeVeus::IndexDe(Tipus tipus, const QString &entrada) const {
  if (tipus == Tipus::Cap) return -1;
  for (int i = 0; i < Count(); ++i)
    if (entrades_[i] == entrada && TipusDe(i) == tipus) return i;
  return -1;
}

QString LlistaDeVeus::NomGrup(Tipus tipus) {
  if (tipus == Tipus::Euskera) return QStringLiteral("Euskera");
  if (tipus == Tipus::Festival) return QStringLiteral("Festival");
  return TextTipus(tipus);
}

LlistaDeVeus::Tipus LlistaDeVeus::GrupDeNom(const QString &nom) {
  // Only names that NomGrup produces map back; any other name falls through to Cap.
  for (const Tipus tipus :
       {Tipus::Msp, Tipus::Sapi, Tipus::UpcTv, Tipus::Euskera, Tipus::Festival})
    if (nom == NomGrup(tipus)) return tipus;
  return Tipus::Cap;
}
