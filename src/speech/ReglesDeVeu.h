#pragma once

#include <QString>
#include <array>

// The fixed rules and tables of speaking that need no engine.
namespace ReglesDeVeu {

// The speed a UPCTV engine is given for a speed-bar position -10..10: 100 is normal, each
// step above adds 15, each step below takes 10, and the slowest is 10 (-10 -> 10, -5 -> 50,
// 0 -> 100, 3 -> 145, 5 -> 175, 10 -> 250).
int VelocitatUpcTv(int posicio);

// The two changes every utterance undergoes before it is spoken: each CR LF becomes one
// blank, and the text is lower-cased.
QString PrepararText(const QString &text);

// The four UPCTV entries of the voice list, in order, with what applying each one sets.
struct VeuUpcTv {
  const char16_t *entrada;
  int llengua;
  int locutor;
};
const std::array<VeuUpcTv, 4> &VeusUpcTv();
// The UPCTV library's normal speed, given whenever it is (re)loaded.
constexpr int kVelocitatUpcTvNormal = 100;

// The entry of the Basque speech program.
QString EntradaEuskera();

// The speech language that goes with an interface language as "Llengua" names it
// ("Català" -> "ca", "English" -> "en-gb", ...); anything else is Spanish, as the interface
// is.
QString LlenguaDeParla(const QString &llengua);
// The voice language used for `language` when eSpeak NG has no voice of its own for it:
// Galician speaks with the Portuguese voice.
QString LlenguaDeReserva(const QString &language);

}  // namespace ReglesDeVeu
