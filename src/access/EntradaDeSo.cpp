/*
 * Runs one audio capture shared by two users: the switch, through Obrir and Tancar, and the
 * input-level reading, through ObrirLectura and TancarLectura. The capture stops only when neither
 * of them still holds it. iniciar makes the device through the factory when it is first needed and
 * starts it, and every aturar raises the generation counter. On the audio thread, mesurar stores
 * each buffer's levels in atomics and posts a queued lambda only for an armed press; that lambda
 * checks the generation again before it emits. A 250 ms timer counts buffers and closes everything
 * once they stop arriving.
 */
#include "access/EntradaDeSo.h"

#include "platform/audio/AudioInput.h"

namespace {

// With the default silenciMaximMs_ of 1500, six ticks in a row without a new buffer make the
// device count as lost.
constexpr int kPeriodeVigilantMs = 250;

}  // namespace

EntradaDeSo::EntradaDeSo(Fabrica fabrica, QObject *parent)
    : QObject(parent), fabrica_(std::move(fabrica)) {
  vigilant_.setInterval(kPeriodeVigilantMs);
  connect(&vigilant_, &QTimer::timeout, this, &EntradaDeSo::vigilar);
}

// Stops the device and the timer before the members they use are destroyed.
EntradaDeSo::~EntradaDeSo() {
  aturar();
}

QString EntradaDeSo::MissatgeNoObert(Tipus tipus) {
  if (tipus == Tipus::Estereo) return QStringLiteral("NO puc obrir els dispositiu d'entrada");
  return QStringLiteral(
      "No és possible obrir el dispositiu d'entrada de so. O no hi ha tarja de so o hi ha una "
      "altre aplicació que la fa servir. Si és així pareu aquesta aplicació i torneu-ho a "
      "provar.");
}

QString EntradaDeSo::TitolNoObert(Tipus tipus) {
  if (tipus == Tipus::Estereo) return QStringLiteral("Captura so del micròfon");
  return QStringLiteral("Control del valor màxim detectat en el micròfon");
}

bool EntradaDeSo::Obrir(Tipus tipus) {
  // Opening again with the same type does nothing; any other case may restart the device.
  if (interruptor_ && tipus_ == tipus) return true;
  // A capture that is running for the reading in another type is restarted in the switch's type,
  // so the reading then sees the switch's levels. A capture already of this type is reused as it
  // is.
  if (!capturant_ || tipus_ != tipus) {
    if (!iniciar(tipus)) return false;
  }
  interruptor_ = true;
  // Armed only after iniciar, because iniciar's own aturar clears armat_.
  armat_.store(true);
  return true;
}

void EntradaDeSo::Tancar(Tipus tipus) {
  if (!interruptor_ || tipus_ != tipus) return;
  interruptor_ = false;
  armat_.store(false);
  // Stale events of this capture are dropped even when the window keeps reading it.
  generacio_.fetch_add(1);
  // While the reading is still open, the device keeps running, disarmed.
  if (!lectura_) aturar();
}

bool EntradaDeSo::ObrirLectura(Tipus tipus) {
  lectura_ = true;
  // The reading joins an open switch of either type, or a running capture of its own type;
  // anything else starts a capture of `tipus`.
  if (capturant_ && (interruptor_ || tipus_ == tipus)) return true;
  if (iniciar(tipus)) return true;
  // A failed start leaves no reading recorded.
  lectura_ = false;
  return false;
}

void EntradaDeSo::TancarLectura() {
  if (!lectura_) return;
  lectura_ = false;
  // An open switch keeps the device running.
  if (!interruptor_) aturar();
}

InterruptorSo::Nivells EntradaDeSo::darrersNivells() const {
  if (!capturant_) return {};
  return {nivellEsquerre_.load(), nivellDret_.load()};
}

bool EntradaDeSo::iniciar(Tipus tipus) {
  // Only one stream runs at a time, so nivell_ and estereo_ are only ever touched by one audio
  // thread.
  aturar();
  // A null result from the factory leaves input_ empty, and the factory is tried again on the next
  // start.
  if (!input_ && fabrica_) input_ = fabrica_();
  if (!input_) return false;
  AudioFormat format;
  format.sampleRate = InterruptorSo::kMostresPerSegon;
  std::size_t frames = 0;
  if (tipus == Tipus::Estereo) {
    format.channels = 2;
    frames = InterruptorSo::FramesEstereo(format.sampleRate);
  } else {
    format.channels = 1;
    // The level format uses kBytesNivell as its frame count: 1024 one-channel frames per buffer.
    frames = InterruptorSo::kBytesNivell;
  }
  // Set before start so that the first callback already measures with the new type.
  tipus_ = tipus;
  nivellEsquerre_.store(0);
  nivellDret_.store(0);
  const bool ok = input_->start(format, frames,
                                [this](const std::int16_t *f, std::size_t n) { mesurar(f, n); });
  // On failure capturant_ stays false and the timer stays stopped, although tipus_ has already
  // changed.
  if (!ok) return false;
  capturant_ = true;
  // The silence count starts from the counter's present value.
  buffersVistos_ = buffers_.load();
  msSenseBuffers_ = 0;
  vigilant_.start();
  return true;
}

void EntradaDeSo::aturar() {
  vigilant_.stop();
  armat_.store(false);
  if (capturant_ && input_) input_->stop();
  // Whatever is still queued from this capture arrives to a newer generation, and is dropped.
  generacio_.fetch_add(1);
  capturant_ = false;
  nivellEsquerre_.store(0);
  nivellDret_.store(0);
}

void EntradaDeSo::mesurar(const std::int16_t *frames, std::size_t frameCount) {
  // The audio thread: measure, press, and let only the press cross.
  buffers_.fetch_add(1);
  // 0 means nothing happened; 1 or 2 is a stereo event; a level press is mapped to 1.
  int codi = 0;
  if (tipus_ == Tipus::Estereo) {
    const InterruptorSo::Nivells n = InterruptorSo::NivellsEstereo(frames, frameCount);
    nivellEsquerre_.store(n.esquerre);
    nivellDret_.store(n.dret);
    codi = estereo_.Mesura(n);
  } else {
    const int n = InterruptorSo::NivellDeSo(frames, frameCount);
    nivellEsquerre_.store(n);
    codi = nivell_.Mesura(n) ? 1 : 0;
  }
  // The press rules run even when disarmed, so a sound still held when the switch opens does not
  // press until it has gone quiet.
  if (codi == 0 || !armat_.load()) return;
  const bool estereo = tipus_ == Tipus::Estereo;
  // Read when the event is posted; a Tancar or aturar before it arrives makes it stale.
  const unsigned generacio = generacio_.load();
  QMetaObject::invokeMethod(
      this,
      [this, generacio, codi, estereo] {
        // Runs on the owner's thread, where interruptor_ can be read.
        if (generacio != generacio_.load() || !interruptor_) return;
        if (estereo)
          emit esdeveniment(codi);
        else
          emit clic();
      },
      Qt::QueuedConnection);
}

void EntradaDeSo::vigilar() {
  if (!capturant_) return;
  const unsigned ara = buffers_.load();
  if (ara != buffersVistos_) {
    buffersVistos_ = ara;
    msSenseBuffers_ = 0;
    return;
  }
  msSenseBuffers_ += kPeriodeVigilantMs;
  if (msSenseBuffers_ < silenciMaximMs_) return;
  const Tipus tipus = tipus_;
  // Both users are cleared, so that oberta reports closed and later calls to Tancar or
  // TancarLectura do nothing.
  interruptor_ = false;
  lectura_ = false;
  aturar();
  emit entradaPerduda(tipus);
}
