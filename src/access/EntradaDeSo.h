#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "access/InterruptorSo.h"

class AudioInput;

// The sound switch's capture: the first input device (or the WAV source of tests) recorded in
// the level or the stereo format, each buffer measured on the audio thread as it arrives. Only
// the switch's events cross to the thread that owns this object, as queued signals: a buffer
// never waits for the user interface, and the interface never waits for the device.
//
// Two users share one capture: scanning opens the switch (its events are emitted), and the
// input-level window opens a reading (levels only). The switch's type wins when both differ.
class EntradaDeSo : public QObject {
  Q_OBJECT

 public:
  enum class Tipus { Nivell, Estereo };
  using Fabrica = std::function<std::unique_ptr<AudioInput>()>;

  // `fabrica` makes the input device once, when first needed.
  explicit EntradaDeSo(Fabrica fabrica, QObject *parent = nullptr);
  ~EntradaDeSo() override;

  // ObrirEntradaDeSo and ObrirEntradaEstereo: start the switch. Already open with this type:
  // nothing. False when no input could be opened.
  bool Obrir(Tipus tipus);
  // TancarEntradaDeSo and TancarEntradaEstereo: nothing when the switch is not of this type.
  void Tancar(Tipus tipus);
  bool oberta(Tipus tipus) const { return interruptor_ && tipus_ == tipus; }

  // The input-level window's reading: of the switch's input when it is open, else its own
  // capture of `tipus`.
  bool ObrirLectura(Tipus tipus);
  void TancarLectura();
  bool capturant() const { return capturant_; }
  Tipus tipus() const { return tipus_; }

  // The last buffer's levels (the level switch's in `esquerre`); 0 when nothing is captured.
  InterruptorSo::Nivells darrersNivells() const;

  // The device is taken as lost when no buffer arrives for this long while capturing.
  void setSilenciMaximMs(int ms) { silenciMaximMs_ = ms; }

  // The switch's press rules, as the capture leaves them (tests read them once it stopped).
  const InterruptorSo::Nivell &reglaNivell() const { return nivell_; }
  const InterruptorSo::Estereo &reglaEstereo() const { return estereo_; }

  // The texts and captions of the boxes when the input cannot be opened.
  static QString MissatgeNoObert(Tipus tipus);
  static QString TitolNoObert(Tipus tipus);

 signals:
  // The level switch was pressed: one click at the pointer is due.
  void clic();
  // The stereo switch: 1 (left channel, choose) or 2 (right channel, next).
  void esdeveniment(int codi);
  // The device stopped delivering: the capture was closed (the switch too, when open).
  void entradaPerduda(EntradaDeSo::Tipus tipus);

 private:
  bool iniciar(Tipus tipus);
  void aturar();
  void vigilar();
  void mesurar(const std::int16_t *frames, std::size_t frameCount);

  Fabrica fabrica_;
  std::unique_ptr<AudioInput> input_;
  Tipus tipus_ = Tipus::Nivell;
  bool interruptor_ = false;  // scanning has the switch open
  bool lectura_ = false;      // the input-level window reads
  bool capturant_ = false;
  // Read on the audio thread: whether buffers may press the switch, and the switch's opening
  // they belong to (events posted before a close are dropped on arrival).
  std::atomic<bool> armat_{false};
  std::atomic<unsigned> generacio_{0};
  std::atomic<unsigned> buffers_{0};
  std::atomic<int> nivellEsquerre_{0};
  std::atomic<int> nivellDret_{0};
  // Used only by the running capture's thread (the device stops before another starts).
  InterruptorSo::Nivell nivell_;
  InterruptorSo::Estereo estereo_;
  QTimer vigilant_;
  unsigned buffersVistos_ = 0;
  int msSenseBuffers_ = 0;
  int silenciMaximMs_ = 1500;
};
