#pragma once

// Who waits, and on which channel, when a cell's text is played or spoken. One row per
// situation; the callers (activation, the message bar, scanning, the guessing game) name their
// situation and Parla::Reproduir follows the row.
enum class SituacioSo {
  TriarCasella,                  // choosing a cell
  TriarCasellaAmbRepos,          // choosing a cell that holds the rest token
  LlegirUltimSimbol,             // reading the last symbol of the message
  LlegirMissatge,                // reading the message, one utterance per symbol
  LlegirMissatgeNomesSintetics,  // the same with "only synthetic messages or .WAV"
  ReproduirOLlegir,              // the shared play-or-speak operation
  JocDeSaberQuinEs,              // the guessing game's feedback sounds
};

enum class ModeSo { Res, SenseEsperar, Esperant };
enum class ModeText { Res, ReglaDeParla, Sincron };

struct ReglaReproduccio {
  SituacioSo situacio;
  bool aturarAbans;  // both channels are stopped first
  ModeSo wav;
  ModeSo mp3;
  ModeText text;
  int pausaDespresDeSoMs;  // a pause after a played sound, with the interface alive
};

inline constexpr ReglaReproduccio kTaulaReproduccio[] = {
    {SituacioSo::TriarCasella, true, ModeSo::Esperant, ModeSo::SenseEsperar, ModeText::ReglaDeParla, 0},
    {SituacioSo::TriarCasellaAmbRepos, true, ModeSo::SenseEsperar, ModeSo::SenseEsperar, ModeText::ReglaDeParla, 0},
    {SituacioSo::LlegirUltimSimbol, true, ModeSo::SenseEsperar, ModeSo::SenseEsperar, ModeText::ReglaDeParla, 0},
    {SituacioSo::LlegirMissatge, false, ModeSo::Esperant, ModeSo::Esperant, ModeText::Sincron, 100},
    {SituacioSo::LlegirMissatgeNomesSintetics, false, ModeSo::Esperant, ModeSo::Esperant, ModeText::Res, 100},
    {SituacioSo::ReproduirOLlegir, false, ModeSo::Esperant, ModeSo::Esperant, ModeText::Sincron, 0},
    {SituacioSo::JocDeSaberQuinEs, false, ModeSo::Esperant, ModeSo::Res, ModeText::Res, 0},
};

constexpr const ReglaReproduccio &ReglaDe(SituacioSo situacio) {
  for (const ReglaReproduccio &regla : kTaulaReproduccio)
    if (regla.situacio == situacio) return regla;
  return kTaulaReproduccio[0];
}
