// vostrimal-euskera: the Basque speech program. It reads "vostrimaleuskera.txt" from its
// working directory, speaks it with eSpeak NG's Basque voice through the audio layer, and
// exits when the speech has been played. Exit status: 0 spoken, 1 no text file, 2 no voice
// or no sound output.

#include <QByteArray>
#include <QFile>
#include <QString>

#include "base/TextEncoding.h"
#include "platform/audio/AudioOutput.h"
#include "speech/engines/EspeakNg.h"

int main() {
  QFile file(QStringLiteral("vostrimaleuskera.txt"));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const std::string text = TextEncoding::decodeUtf8OrWindows1252(file.readAll()).toStdString();
  file.close();

  EspeakNg &engine = EspeakNg::instance();
  const std::string voice = engine.voiceForLanguage("eu");
  if (!engine.ready() || voice.empty()) return 2;
  std::unique_ptr<AudioOutput> output = AudioOutput::create();
  std::unique_ptr<AudioStream> stream =
      output->open(AudioFormat{engine.sampleRate(), 1}, "euskera");
  if (!stream) return 2;
  engine.synthesize(voice, EspeakNg::kDefaultWordsPerMinute, text,
                    [&stream](const int16_t *samples, std::size_t count) {
                      return stream->write(samples, count);
                    });
  stream->waitUntilPlayed();
  stream.reset();
  return 0;
}
