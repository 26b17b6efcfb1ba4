#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "speech/DiccionariExcepcions.h"
#include "speech/FitxerParlarTts.h"
#include "speech/LlistaDeVeus.h"
#include "speech/ReproduccioSo.h"
#include "speech/engines/VoiceEngine.h"

class AudioOutput;
class EuskeraProgram;
class FitxerConfiguracio;
class UpcTvLibrary;

// The speech service: every spoken output and every played sound of the program goes through
// it. It holds the voice list and the chosen voice and speed of the speech window, speaks
// through the chosen engine (LlegirSync, LlegirAsync, CallarAsync), applies the pronunciation
// exceptions, and plays the sounds named in cells. The main window owns it; the speech window
// shows and changes its state. All calls come from the user-interface thread; the waits keep
// the interface alive.
class Parla {
 public:
  // The engines. Each may be missing: its group of the voice list is then empty.
  struct Motors {
    std::unique_ptr<VoiceEngine> msp;   // eSpeak NG, in-process
    std::unique_ptr<VoiceEngine> sapi;  // speech-dispatcher
    std::unique_ptr<UpcTvLibrary> upcTv;
    std::unique_ptr<EuskeraProgram> euskera;
    std::unique_ptr<VoiceEngine> festival;  // Festival, in-process, when installed
    Motors();
    Motors(Motors &&) noexcept;
    Motors &operator=(Motors &&) noexcept;
    ~Motors();
  };

  // The engines of this machine: the outside engines are looked for beside the executable;
  // `llengua` (the configuration's "Llengua") chooses eSpeak NG's voice until one is chosen.
  static Motors MotorsDelSistema(AudioOutput &output, const QString &directoriExecutable,
                                 const QString &directoriPrograma, const QString &llengua);

  Parla(FitxerConfiguracio &config, const QString &directoriPrograma, AudioOutput &output,
        Motors motors);
  ~Parla();
  Parla(const Parla &) = delete;
  Parla &operator=(const Parla &) = delete;

  // Building the list, when the speech window is created. Never waits for a speech server:
  // the speech-dispatcher group fills in when its server answers (ActualitzarLlista).
  void ConstruirLlista();
  const LlistaDeVeus &Llista() const { return llista_; }
  // The selected entry of the voice list; -1 when the list is empty or the chosen voice is
  // not listed yet (VeuPendent).
  int Seleccionada() const { return seleccionada_; }
  // The chosen speech-dispatcher voice (its entry) while its server has not listed it: it
  // stays the choice, and is used as soon as it is listed; meanwhile eSpeak NG speaks in the
  // interface language. Empty otherwise.
  const QString &VeuPendent() const { return veuPendent_; }
  // Whether the speech-dispatcher group is known yet, or its server does not answer.
  VoiceEngine::ListState EstatSapi() const;
  // The speech-dispatcher group has changed: the list is rebuilt around the same choice.
  // Runs on the user-interface thread when the engine says so.
  void ActualitzarLlista();
  // Told after every ActualitzarLlista (the speech window refills its list).
  void setLlistaCanviada(std::function<void()> observer) { llistaCanviada_ = std::move(observer); }
  // Choosing a voice: a click on the list.
  void TriarVeu(int index);
  bool EuskeraTriat() const { return euskeraTriat_; }
  // Speed -10..10.
  int Velocitat() const { return velocitat_; }
  void AplicarVelocitat(int posicio);
  // Closing the speech window: the choice is written to the configuration.
  void TancarFinestra();

  // Speak and return when the speech has ended.
  void LlegirSync(const QString &text);
  // Start speaking and return (the UPCTV and Basque engines still wait).
  void LlegirAsync(const QString &text);
  // Texts that may be spoken soon (a board's cells, as the speaking rule prepares them): a
  // voice that is slow to synthesise makes them ahead, so that they play at once.
  void PrepararLectures(const QStringList &texts);
  // Why some voices cannot be used, in one line (the speech window shows it); empty if none.
  QString ProblemaVeus() const;
  // The voice that writes sound files (the web export) to sound like the chosen voice:
  // "festival:NAME" for a Festival voice (also for the UPCTV Catalan female speaker, which
  // speaks with Festival's Ona where it is installed), else an eSpeak NG voice identifier; for
  // a voice that cannot write to a file, eSpeak NG's voice for `llenguaDeParla`.
  QString VeuDeFitxers(const QString &llenguaDeParla) const;
  void CallarAsync();
  // A synchronous utterance is being spoken (automatic scanning holds its step meanwhile).
  bool EsticLlegint() const { return esticLlegint_; }

  // The speaking rule in its second form: CR LF to a blank, lower case, always synchronous.
  // Empty text is not spoken.
  void DirSync(const QString &text);

  // Plays a named sound and waits for its end, or speaks the text synchronously (reading the
  // first cell after a load, auditory scanning, the cell under the pointer or the gaze, the
  // guessing game's prompt). A missing ".mp3" does nothing.
  void ReproduirOLlegir(const QString &text);
  // Stops both sound channels.
  void AturarSo();

  ReproduccioSo &So() { return so_; }
  DiccionariExcepcions &Excepcions() { return excepcions_; }
  FitxerParlarTts &ParlarTts() { return parlarTts_; }
  UpcTvLibrary *UpcTv() { return motors_.upcTv.get(); }
  // 0..3, or -1 before a UPCTV voice was applied.
  int VeuUpcTvActual() const { return veuUpcTvActual_; }

 private:
  enum class Espera { Sync, Async };
  void Llegir(const QString &text, Espera espera);
  VoiceEngine *MotorTriat() const;
  // The kind that speaks: the selected entry's, or eSpeak NG while the choice is pending.
  LlistaDeVeus::Tipus TipusQueParla() const;
  void OmplirLlista();
  // Selects the voice `tipus`/`entrada`, or keeps it pending; false when it is neither.
  bool TriarPerIdentitat(LlistaDeVeus::Tipus tipus, const QString &entrada);
  void AplicarVeuUpcTv(int entrada);
  void EscriureEsticLlegint(bool value);

  FitxerConfiguracio &config_;
  Motors motors_;
  ReproduccioSo so_;
  DiccionariExcepcions excepcions_;
  FitxerParlarTts parlarTts_;
  LlistaDeVeus llista_;
  bool llistaConstruida_ = false;
  // The texts last made ahead: made again for a new voice or speed.
  QStringList lecturesPrevistes_;
  bool upcTvPresent_ = false;
  bool euskeraPresent_ = false;
  int seleccionada_ = -1;
  QString veuPendent_;
  std::function<void()> llistaCanviada_;
  // Brings the engine's news to the user-interface thread.
  QObject fil_;
  bool euskeraTriat_ = false;
  int veuUpcTvActual_ = -1;
  int velocitat_ = 0;
  bool esticLlegint_ = false;
};
