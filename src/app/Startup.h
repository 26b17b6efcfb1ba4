#pragma once

#include <QStringList>
#include <memory>

#include "base/FitxerConfiguracio.h"

class TFormAbout;
class TFormDiccionariExcepcions;
class TFormPrincipal;
class TFormPreguntarObrirONou;
class TFormTTS;
class QtMessageBoxes;
class TerminationSignals;

// The start-up sequence, the message loop and the shut-down that follows it.
class Startup {
 public:
  Startup();
  ~Startup();

  // Runs the program with the command-line arguments (without the program name); returns the
  // exit code.
  int run(const QStringList &arguments);

 private:
  FitxerConfiguracio config_;
  std::unique_ptr<QtMessageBoxes> boxes_;
  std::unique_ptr<TFormAbout> about_;
  std::unique_ptr<TFormPrincipal> principal_;
  std::unique_ptr<TFormPreguntarObrirONou> preguntar_;
  std::unique_ptr<TFormDiccionariExcepcions> excepcions_;
  std::unique_ptr<TFormTTS> tts_;
  std::unique_ptr<TerminationSignals> senyals_;
};
