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
class MessageBoxes;

// The start-up sequence, the message loop and the shut-down that follows it.
class Startup {
 public:
  // `boxes` (not owned): where the program's message boxes go; null, Qt's.
  explicit Startup(MessageBoxes *boxes = nullptr);
  ~Startup();

  // The exit code when the main window could not be made for want of memory.
  static constexpr int kSenseMemoria = 1;

  // Runs the program with the command-line arguments (without the program name); returns the
  // exit code.
  int run(const QStringList &arguments);

  // The open-or-new dialog speaks the interface language, and its language buttons run the
  // language items as the menu does.
  static void connectarIdioma(TFormPrincipal &principal, TFormPreguntarObrirONou &preguntar);

 private:
  // The first start of an installed program: offers the sample boards, copies them into the
  // program folder and opens the home board; returns it, or empty when nothing was opened.
  QString obrirPlafonsExemple(bool configuracioExistia, const QString &directoriPrograma);

  FitxerConfiguracio config_;
  MessageBoxes *boxesTriades_ = nullptr;
  std::unique_ptr<QtMessageBoxes> boxes_;
  std::unique_ptr<TFormAbout> about_;
  std::unique_ptr<TFormPrincipal> principal_;
  std::unique_ptr<TFormPreguntarObrirONou> preguntar_;
  std::unique_ptr<TFormDiccionariExcepcions> excepcions_;
  std::unique_ptr<TFormTTS> tts_;
  std::unique_ptr<TerminationSignals> senyals_;
};
