// speech_say TEXT: speaks TEXT with the in-process eSpeak NG voices through the machine's
// default PortAudio device, as the program does, and exits when it has been played. The
// end-to-end test records the sound server while this runs. Exit status 2: no sound output.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/FitxerConfiguracio.h"
#include "platform/audio/AudioOutput.h"
#include "speech/Parla.h"
#include "speech/engines/EspeakVoices.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  std::unique_ptr<AudioOutput> output = AudioOutput::create();
  if (!output->available()) return 2;
  QTemporaryDir home;
  FitxerConfiguracio config;
  config.Obrir(QDir(home.path()).filePath(QStringLiteral("vostrimal.ini")));
  Parla::Motors motors;
  motors.msp = std::make_unique<EspeakVoices>(*output, QStringLiteral("ca"));
  {
    Parla parla(config, home.path() + u'/', *output, std::move(motors));
    parla.ConstruirLlista();
    parla.LlegirSync(arguments.join(u' '));
  }
  return 0;
}
