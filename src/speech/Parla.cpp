#include "speech/Parla.h"

#include <QDir>
#include <algorithm>

#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "speech/ReglesDeVeu.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/EuskeraProgram.h"
#include "speech/engines/SpeechDispatcherVoices.h"
#include "speech/engines/UpcTvLibrary.h"
#include "speech/engines/VoiceEngine.h"

namespace {

const QString kTts = QStringLiteral("tts");
const QString kNumeroSintetitzador = QStringLiteral("Numero sintetitzador");
const QString kVelocitat = QStringLiteral("velocitat");
const QString kEsticLlegint = QStringLiteral("ESTIC LLEGINT");
const QString kTipus = QStringLiteral("Tipus de sintetitzador");
const QString kSintetitzador = QStringLiteral("Sintetitzador");
const QString kSpeed = QStringLiteral("SPEED");

// How often a wait for speech looks whether the engine has finished.
constexpr int kPollEngineMs = 10;
constexpr int kPollUpcTvFirstMs = 200;
constexpr int kPollUpcTvSecondMs = 100;

}  // namespace

Parla::Motors::Motors() = default;
Parla::Motors::Motors(Motors &&) noexcept = default;
Parla::Motors &Parla::Motors::operator=(Motors &&) noexcept = default;
Parla::Motors::~Motors() = default;

Parla::Motors Parla::MotorsDelSistema(AudioOutput &output, const QString &directoriExecutable,
                                      const QString &directoriPrograma, const QString &llengua) {
  Motors motors;
  const QString language = ReglesDeVeu::LlenguaDeParla(llengua);
  motors.msp =
      std::make_unique<EspeakVoices>(output, language, ReglesDeVeu::LlenguaDeReserva(language));
  motors.sapi = std::make_unique<SpeechDispatcherVoices>(
      QDir(directoriPrograma).filePath(QStringLiteral("vostrimal-speechd-voices.txt")));
  motors.upcTv =
      std::make_unique<UpcTvLibrary>(UpcTvLibrary::standardCandidates(directoriExecutable));
  // The text for the Basque program goes to the program folder, which is writable, rather
  // than to the board's folder, which may not be.
  motors.euskera = std::make_unique<EuskeraProgram>(
      EuskeraProgram::standardProgram(directoriExecutable), directoriPrograma);
  return motors;
}

Parla::Parla(FitxerConfiguracio &config, const QString &directoriPrograma, AudioOutput &output,
             Motors motors)
    : config_(config),
      motors_(std::move(motors)),
      so_(output),
      excepcions_(config),
      parlarTts_(directoriPrograma) {}

Parla::~Parla() {
  if (motors_.upcTv) motors_.upcTv->Stop();
}

void Parla::ConstruirLlista() {
  // 1, 2. The eSpeak NG voices, then the speech-dispatcher voices.
  const QStringList msp = motors_.msp ? motors_.msp->voices() : QStringList();
  const QStringList sapi = motors_.sapi ? motors_.sapi->voices() : QStringList();
  // 3, 4. (The test controls that step 3 disables are never shown; our UPCTV library opens
  // no window that would need removing.)
  // 5. The UPCTV library, at its normal speed.
  const bool upcTv = motors_.upcTv && motors_.upcTv->Load();
  if (upcTv) motors_.upcTv->SetSpeed(ReglesDeVeu::kVelocitatUpcTvNormal);
  // 6. The Basque program.
  const bool euskera = motors_.euskera && motors_.euskera->present();
  llista_.Omplir(msp, sapi, upcTv, euskera);

  // 7. The saved choice. "-1" (nothing chosen yet) highlights entry 0 without applying it; so
  // does a number beyond the list (voices removed since it was saved).
  seleccionada_ = -1;
  euskeraTriat_ = false;
  if (llista_.Count() > 0) {
    bool ok = false;
    const int saved = config_.Llegir(kTts, kNumeroSintetitzador, QStringLiteral("-1")).toInt(&ok);
    if (ok && saved >= 0 && saved < llista_.Count())
      TriarVeu(saved);
    else
      seleccionada_ = 0;
  }

  // 9. The speed.
  bool ok = false;
  const int speed = config_.Llegir(kTts, kVelocitat, QStringLiteral("0")).toInt(&ok);
  velocitat_ = ok ? std::clamp(speed, -10, 10) : 0;
  if (!euskeraTriat_) AplicarVelocitat(velocitat_);
}

void Parla::TriarVeu(int index) {
  seleccionada_ = index;
  // 1. The Basque entry sends all speech to its program; its speed is its own.
  euskeraTriat_ = false;
  const LlistaDeVeus::Tipus tipus = llista_.TipusDe(index);
  if (tipus == LlistaDeVeus::Tipus::Euskera) {
    euskeraTriat_ = true;
    return;
  }
  const int dinsDelGrup = llista_.IndexDinsDelGrup(index);
  switch (tipus) {
    case LlistaDeVeus::Tipus::Msp:  // 2.
      parlarTts_.Escriure(kTipus, QStringLiteral("MSP"));
      parlarTts_.Escriure(kSintetitzador, QString::number(dinsDelGrup));
      motors_.msp->selectVoice(dinsDelGrup);
      break;
    case LlistaDeVeus::Tipus::Sapi:  // 3.
      parlarTts_.Escriure(kTipus, QStringLiteral("SAPI"));
      parlarTts_.Escriure(kSintetitzador, QString::number(dinsDelGrup));
      motors_.sapi->selectVoice(dinsDelGrup);
      break;
    case LlistaDeVeus::Tipus::UpcTv:  // 4. Reloading is slow: only for a different voice.
      parlarTts_.Escriure(kTipus, QStringLiteral("UPCTV"));
      if (dinsDelGrup != veuUpcTvActual_) {
        AplicarVeuUpcTv(dinsDelGrup);
        veuUpcTvActual_ = dinsDelGrup;
      }
      break;
    default:
      break;
  }
  // 5.
  AplicarVelocitat(velocitat_);
}

void Parla::AplicarVeuUpcTv(int entrada) {
  const ReglesDeVeu::VeuUpcTv &veu = ReglesDeVeu::VeusUpcTv()[static_cast<std::size_t>(entrada)];
  UpcTvLibrary &upcTv = *motors_.upcTv;
  upcTv.Stop();
  upcTv.Load();
  upcTv.SetSpeed(ReglesDeVeu::kVelocitatUpcTvNormal);
  upcTv.SetLanguage(veu.llengua);
  upcTv.SetSpeaker(veu.locutor);
}

void Parla::AplicarVelocitat(int posicio) {
  velocitat_ = std::clamp(posicio, -10, 10);
  switch (llista_.TipusDe(seleccionada_)) {
    case LlistaDeVeus::Tipus::Msp:
      motors_.msp->setRate(velocitat_);
      break;
    case LlistaDeVeus::Tipus::Sapi:
      motors_.sapi->setRate(velocitat_);
      break;
    case LlistaDeVeus::Tipus::UpcTv:
      motors_.upcTv->SetSpeed(ReglesDeVeu::VelocitatUpcTv(velocitat_));
      break;
    default:
      break;
  }
  parlarTts_.Escriure(kSpeed, QString::number(velocitat_));
}

void Parla::TancarFinestra() {
  FitxerConfiguracio::Batch batch(config_);
  if (llista_.NumMsp() + llista_.NumSapi() > 0 || llista_.UpcTvPresent()) {
    config_.Escriure(kTts, kNumeroSintetitzador, QString::number(seleccionada_));
    const LlistaDeVeus::Tipus tipus = llista_.TipusDe(seleccionada_);
    // The Basque entry leaves the kind as it was.
    if (!LlistaDeVeus::TextTipus(tipus).isEmpty())
      parlarTts_.Escriure(kTipus, LlistaDeVeus::TextTipus(tipus));
  }
  config_.Escriure(kTts, kVelocitat, QString::number(velocitat_));
}

VoiceEngine *Parla::MotorTriat() const {
  switch (llista_.TipusDe(seleccionada_)) {
    case LlistaDeVeus::Tipus::Msp:
      return motors_.msp.get();
    case LlistaDeVeus::Tipus::Sapi:
      return motors_.sapi.get();
    default:
      return nullptr;
  }
}

void Parla::EscriureEsticLlegint(bool value) {
  config_.Escriure(kTts, kEsticLlegint, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void Parla::LlegirSync(const QString &text) {
  Llegir(text, Espera::Sync);
}

void Parla::LlegirAsync(const QString &text) {
  Llegir(text, Espera::Async);
}

void Parla::Llegir(const QString &original, Espera espera) {
  // 1. The Basque program: the caller waits for it on both paths; no exceptions, no flag.
  if (euskeraTriat_) {
    if (motors_.euskera) motors_.euskera->Parlar(original);
    return;
  }

  // 2.
  const bool sync = espera == Espera::Sync;
  if (sync) EscriureEsticLlegint(true);
  const QString text = excepcions_.AplicarExcepcions(original);
  if (sync) esticLlegint_ = true;

  // 3. eSpeak NG or speech-dispatcher.
  if (VoiceEngine *motor = MotorTriat()) {
    motor->speak(text);
    if (sync)
      while (motor->speaking()) Tools::EsperarMs(kPollEngineMs);
  }

  // 4. UPCTV: the text in lower case with a blank at its end; both paths wait for the end.
  if (llista_.TipusDe(seleccionada_) == LlistaDeVeus::Tipus::UpcTv) {
    UpcTvLibrary &upcTv = *motors_.upcTv;
    upcTv.Stop();
    upcTv.Read(text.toLower() + u' ');
    for (int status = upcTv.Status(); status > 0; status = upcTv.Status())
      Tools::EsperarMs(kPollUpcTvFirstMs);
    if (sync)
      for (int status = upcTv.Status(); status > 0; status = upcTv.Status())
        Tools::EsperarMs(kPollUpcTvSecondMs);
  }

  // 5.
  if (sync) {
    esticLlegint_ = false;
    EscriureEsticLlegint(false);
  }
}

void Parla::CallarAsync() {
  if (VoiceEngine *motor = MotorTriat()) motor->skipAll();
  if (llista_.TipusDe(seleccionada_) == LlistaDeVeus::Tipus::UpcTv) motors_.upcTv->Stop();
  esticLlegint_ = false;
  EscriureEsticLlegint(false);
}

void Parla::DirSync(const QString &text) {
  const QString prepared = ReglesDeVeu::PrepararText(text);
  if (!prepared.isEmpty()) LlegirSync(prepared);
}

void Parla::ReproduirOLlegir(const QString &text) {
  if (ReproduccioSo::EsWav(text))
    so_.ReproduirWave(text, true);
  else if (ReproduccioSo::EsMp3(text))
    so_.ReproduirMedia(text, true);
  else
    DirSync(text);
}

void Parla::AturarSo() {
  so_.AturarSo();
}
