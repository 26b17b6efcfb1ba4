#include "speech/Parla.h"

#include <QDir>
#include <algorithm>

#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "speech/ReglesDeVeu.h"
#include "speech/engines/EspeakNg.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/EuskeraProgram.h"
#ifdef VOSTRIMAL_HAVE_FESTIVAL
#include "speech/engines/FestivalNg.h"
#include "speech/engines/FestivalVoices.h"
#endif
#include "speech/engines/SpeechDispatcherVoices.h"
#include "speech/engines/UpcTvLibrary.h"
#include "speech/engines/VoiceEngine.h"

namespace {

const QString kTts = QStringLiteral("tts");
const QString kNumeroSintetitzador = QStringLiteral("Numero sintetitzador");
// The chosen voice by what it is (its group and its entry), beside the number: a number
// moves when a group before it changes length, or when the order of a group changes.
const QString kGrupVeuTriada = QStringLiteral("Grup veu triada");
const QString kVeuTriada = QStringLiteral("Veu triada");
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
#ifdef VOSTRIMAL_HAVE_FESTIVAL
  if (FestivalNg::instance().present())
    motors.festival = std::make_unique<FestivalVoices>(output);
#endif
  return motors;
}

Parla::Parla(FitxerConfiguracio &config, const QString &directoriPrograma, AudioOutput &output,
             Motors motors)
    : config_(config),
      motors_(std::move(motors)),
      so_(output),
      excepcions_(config),
      parlarTts_(directoriPrograma) {
  for (VoiceEngine *motor : {motors_.sapi.get(), motors_.festival.get()})
    if (motor)
      motor->setListObserver([this] {
        QMetaObject::invokeMethod(
            &fil_, [this] { ActualitzarLlista(); }, Qt::QueuedConnection);
      });
}

Parla::~Parla() {
  if (motors_.sapi) motors_.sapi->setListObserver({});
  if (motors_.festival) motors_.festival->setListObserver({});
  if (motors_.upcTv) motors_.upcTv->Stop();
}

VoiceEngine::ListState Parla::EstatSapi() const {
  return motors_.sapi ? motors_.sapi->listState() : VoiceEngine::ListState::Ready;
}

void Parla::OmplirLlista() {
  const QStringList msp = motors_.msp ? motors_.msp->voices() : QStringList();
  const QStringList sapi = motors_.sapi ? motors_.sapi->voices() : QStringList();
  const QStringList festival = motors_.festival ? motors_.festival->voices() : QStringList();
  llista_.Omplir(msp, sapi, upcTvPresent_, euskeraPresent_, festival);
}

bool Parla::TriarPerIdentitat(LlistaDeVeus::Tipus tipus, const QString &entrada) {
  const int index = llista_.IndexDe(tipus, entrada);
  if (index >= 0) {
    TriarVeu(index);
    return true;
  }
  if (tipus != LlistaDeVeus::Tipus::Sapi || !motors_.sapi) return false;
  // Not listed (yet): kept as the choice; eSpeak NG speaks in the interface language.
  seleccionada_ = -1;
  euskeraTriat_ = false;
  veuPendent_ = entrada;
  if (motors_.msp) motors_.msp->selectDefaultVoice();
  AplicarVelocitat(velocitat_);
  return true;
}

void Parla::ActualitzarLlista() {
  if (!llistaConstruida_) return;
  const LlistaDeVeus::Tipus tipus =
      veuPendent_.isEmpty() ? llista_.TipusDe(seleccionada_) : LlistaDeVeus::Tipus::Sapi;
  const QString entrada = veuPendent_.isEmpty()
                              ? (seleccionada_ >= 0 ? llista_.Entrades()[seleccionada_] : QString())
                              : veuPendent_;
  OmplirLlista();
  if (tipus == LlistaDeVeus::Tipus::Sapi) {
    TriarPerIdentitat(tipus, entrada);
  } else if (tipus != LlistaDeVeus::Tipus::Cap) {
    // The other groups keep their entries; only their place may have moved.
    seleccionada_ = llista_.IndexDe(tipus, entrada);
    // A Festival voice that failed to load left the list: eSpeak NG speaks in the interface
    // language, its first entry highlighted.
    if (seleccionada_ < 0 && llista_.NumMsp() > 0) {
      seleccionada_ = 0;
      motors_.msp->selectDefaultVoice();
      AplicarVelocitat(velocitat_);
    }
  }
  if (llistaCanviada_) llistaCanviada_();
}

void Parla::ConstruirLlista() {
  // 1, 2. The eSpeak NG voices, then the speech-dispatcher voices its server has listed so far
  // (none at start-up: they follow when it answers).
  // 3, 4. (The test controls that step 3 disables are never shown; our UPCTV library opens
  // no window that would need removing.)
  // 5. The UPCTV library, at its normal speed.
  upcTvPresent_ = motors_.upcTv && motors_.upcTv->Load();
  if (upcTvPresent_) motors_.upcTv->SetSpeed(ReglesDeVeu::kVelocitatUpcTvNormal);
  // 6. The Basque program.
  euskeraPresent_ = motors_.euskera && motors_.euskera->present();
  OmplirLlista();
  llistaConstruida_ = true;

  // 9 (first part). The speed, so that a voice chosen below starts at it.
  bool ok = false;
  const int speed = config_.Llegir(kTts, kVelocitat, QStringLiteral("0")).toInt(&ok);
  velocitat_ = ok ? std::clamp(speed, -10, 10) : 0;

  // 7. The saved choice, by its group and entry; a choice saved by number alone is read
  // against the list as it was numbered then. Nothing chosen yet highlights entry 0 without
  // applying it: the interface language's voice, which eSpeak NG lists first. So does a voice
  // no longer installed.
  seleccionada_ = -1;
  veuPendent_.clear();
  euskeraTriat_ = false;
  if (llista_.Count() > 0 || motors_.sapi) {
    LlistaDeVeus::Tipus tipus = LlistaDeVeus::GrupDeNom(config_.Llegir(kTts, kGrupVeuTriada, {}));
    QString entrada = config_.Llegir(kTts, kVeuTriada, {});
    if (tipus == LlistaDeVeus::Tipus::Cap || entrada.isEmpty()) {
      const int saved = config_.Llegir(kTts, kNumeroSintetitzador, QStringLiteral("-1")).toInt(&ok);
      LlistaDeVeus abans;
      abans.Omplir(motors_.msp ? motors_.msp->earlierVoices() : QStringList(),
                   motors_.sapi ? motors_.sapi->earlierVoices() : QStringList(), upcTvPresent_,
                   euskeraPresent_);
      tipus = ok ? abans.TipusDe(saved) : LlistaDeVeus::Tipus::Cap;
      entrada = tipus != LlistaDeVeus::Tipus::Cap ? abans.Entrades()[saved] : QString();
    }
    if (!TriarPerIdentitat(tipus, entrada) && llista_.Count() > 0) seleccionada_ = 0;
  }

  // 9. The speed.
  if (!euskeraTriat_) AplicarVelocitat(velocitat_);
}

void Parla::TriarVeu(int index) {
  seleccionada_ = index;
  veuPendent_.clear();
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
    case LlistaDeVeus::Tipus::Festival:
      motors_.festival->selectVoice(dinsDelGrup);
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
  switch (TipusQueParla()) {
    case LlistaDeVeus::Tipus::Msp:
      motors_.msp->setRate(velocitat_);
      break;
    case LlistaDeVeus::Tipus::Sapi:
      motors_.sapi->setRate(velocitat_);
      break;
    case LlistaDeVeus::Tipus::Festival:
      motors_.festival->setRate(velocitat_);
      break;
    case LlistaDeVeus::Tipus::UpcTv:
      motors_.upcTv->SetSpeed(ReglesDeVeu::VelocitatUpcTv(velocitat_));
      break;
    default:
      break;
  }
  parlarTts_.Escriure(kSpeed, QString::number(velocitat_));
  // Every voice change ends here: what was made ahead is made again for the new voice.
  if (!lecturesPrevistes_.isEmpty()) PrepararLectures(lecturesPrevistes_);
}

void Parla::TancarFinestra() {
  FitxerConfiguracio::Batch batch(config_);
  // A pending choice is still the one saved: it is left as it is.
  if (veuPendent_.isEmpty() &&
      (llista_.NumMsp() + llista_.NumSapi() > 0 || llista_.UpcTvPresent())) {
    config_.Escriure(kTts, kNumeroSintetitzador, QString::number(seleccionada_));
    const LlistaDeVeus::Tipus tipus = llista_.TipusDe(seleccionada_);
    if (tipus != LlistaDeVeus::Tipus::Cap) {
      config_.Escriure(kTts, kGrupVeuTriada, LlistaDeVeus::NomGrup(tipus));
      config_.Escriure(kTts, kVeuTriada, llista_.Entrades()[seleccionada_]);
    }
    // The Basque entry leaves the kind as it was.
    if (!LlistaDeVeus::TextTipus(tipus).isEmpty())
      parlarTts_.Escriure(kTipus, LlistaDeVeus::TextTipus(tipus));
  }
  config_.Escriure(kTts, kVelocitat, QString::number(velocitat_));
}

LlistaDeVeus::Tipus Parla::TipusQueParla() const {
  if (!veuPendent_.isEmpty()) return LlistaDeVeus::Tipus::Msp;
  return llista_.TipusDe(seleccionada_);
}

VoiceEngine *Parla::MotorTriat() const {
  switch (TipusQueParla()) {
    case LlistaDeVeus::Tipus::Msp:
      return motors_.msp.get();
    case LlistaDeVeus::Tipus::Sapi:
      return motors_.sapi.get();
    case LlistaDeVeus::Tipus::Festival:
      return motors_.festival.get();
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
  if (TipusQueParla() == LlistaDeVeus::Tipus::UpcTv) {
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

void Parla::PrepararLectures(const QStringList &texts) {
  lecturesPrevistes_ = texts;
  // Only the slow voices make readings ahead; the others would drop them, so a load with
  // eSpeak NG or speech-dispatcher does no work here.
  const LlistaDeVeus::Tipus tipus = TipusQueParla();
  if (euskeraTriat_ || texts.isEmpty() ||
      (tipus != LlistaDeVeus::Tipus::Festival && tipus != LlistaDeVeus::Tipus::UpcTv))
    return;
  QStringList prepared;
  prepared.reserve(texts.size());
  for (const QString &text : texts) {
    const QString spoken = excepcions_.AplicarExcepcions(text);
    if (!spoken.isEmpty() && !prepared.contains(spoken)) prepared << spoken;
  }
  if (VoiceEngine *motor = MotorTriat()) {
    motor->prepare(prepared);
  } else if (tipus == LlistaDeVeus::Tipus::UpcTv) {
    // The library reads lower-cased text (see Llegir).
    for (QString &text : prepared) text = text.toLower();
    motors_.upcTv->Prepare(prepared);
  }
}

QString Parla::ProblemaVeus() const {
  return motors_.festival ? motors_.festival->problem() : QString();
}

QString Parla::VeuDeFitxers(const QString &llenguaDeParla) const {
  const int triada = veuPendent_.isEmpty() ? seleccionada_ : -1;
  const QString entrada = triada >= 0 ? llista_.Entrades()[triada] : QString();
  switch (llista_.TipusDe(triada)) {
    case LlistaDeVeus::Tipus::Msp:
      // The list is in its own order (the interface language first): the voice by its name.
      for (const EspeakNg::Voice &voice : EspeakNg::instance().voices())
        if (entrada == QStringLiteral("eSpeak NG - ") + QString::fromStdString(voice.name))
          return QString::fromStdString(voice.identifier);
      break;
#ifdef VOSTRIMAL_HAVE_FESTIVAL
    case LlistaDeVeus::Tipus::Festival:
      return QStringLiteral("festival:") + entrada.section(QStringLiteral(" - "), 1);
    case LlistaDeVeus::Tipus::UpcTv: {
      const int i = llista_.IndexDinsDelGrup(triada);
      const ReglesDeVeu::VeuUpcTv &veu = ReglesDeVeu::VeusUpcTv()[static_cast<std::size_t>(i)];
      constexpr int kCatala = 99;  // the library's language code
      constexpr int kDona = 2;     // its Catalan female speaker
      if (veu.llengua == kCatala && veu.locutor == kDona &&
          FestivalNg::instance().hasVoice("upc_ca_ona_hts"))
        return QStringLiteral("festival:upc_ca_ona_hts");
      break;
    }
#endif
    default:
      break;
  }
  return llenguaDeParla;
}

void Parla::CallarAsync() {
  if (VoiceEngine *motor = MotorTriat()) motor->skipAll();
  if (TipusQueParla() == LlistaDeVeus::Tipus::UpcTv) motors_.upcTv->Stop();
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
