#include "speech/engines/SpeechDispatcherVoices.h"

#include <speech-dispatcher/libspeechd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextEncoding.h"

struct SpeechDispatcherVoices::State {
  struct Voice {
    QString name;
    QString language;
  };

  QString listFile;
  mutable std::mutex mutex;
  std::condition_variable changed;
  ListState listState = ListState::Waiting;
  bool listed = false;  // the list has come, or the server was given up
  bool quit = false;    // the engine has gone: the thread closes the connection and ends
  // What the user-interface thread asks of the server, carried out by the engine's thread:
  // a server may stop answering at any time, and nothing the user does may wait for it.
  struct Command {
    bool cancel = false;
    QByteArray text;
    QByteArray voice;
    int rate = 0;
    uint64_t generation = 0;
  };
  std::deque<Command> commands;
  int queued = 0;           // utterances asked for and not yet handed to the server
  uint64_t generation = 0;  // moves on at each stop: what was asked before is not counted
  SPDConnection *connection = nullptr;
  QList<Voice> voices;
  QString selectedName;
  int rate = 0;
  std::set<int> pending;
  std::set<int> endedEarly;
  // When the last message was said or ended: a server that has gone sends no end, and a wait
  // for speech must not last for ever.
  std::chrono::steady_clock::time_point lastEvent;

  std::mutex observerMutex;
  std::function<void()> observer;

  void notify() {
    changed.notify_all();
    std::lock_guard lock(observerMutex);
    if (observer) observer();
  }

  // From speech-dispatcher's thread, when a message has ended or was cancelled.
  void messageEnded(int messageId) {
    std::lock_guard lock(mutex);
    if (pending.erase(messageId) == 0) endedEarly.insert(messageId);
    lastEvent = std::chrono::steady_clock::now();
  }
};

namespace {

using State = SpeechDispatcherVoices::State;

// speech-dispatcher's callbacks carry no pointer of ours; the engine that owns the
// connection registers here. Never destroyed: a detached engine thread may still use them
// while the program exits.
std::mutex &registryMutex = *new std::mutex;
std::shared_ptr<State> &registered = *new std::shared_ptr<State>;

void onEvent(size_t messageId, size_t, SPDNotificationType) {
  std::shared_ptr<State> state;
  {
    std::lock_guard lock(registryMutex);
    state = registered;
  }
  if (state) state->messageEnded(static_cast<int>(messageId));
}

// The voice list straight from the server's socket. libspeechd gathers a reply by searching
// the whole text received so far for every new line, which takes seconds for the eSpeak NG
// module's thirteen thousand voice-and-variant lines; reading the reply once is quick.
// Each line of the reply is "249-NAME<tab>LANGUAGE<tab>VARIANT"; the last starts "249 ".
std::optional<std::vector<std::array<std::string, 3>>> listOverSocket() {
  char *error = nullptr;
  SPDConnectionAddress *address = spd_get_default_address(&error);
  free(error);
  if (address == nullptr) return std::nullopt;
  std::string path;
  if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name != nullptr)
    path = address->unix_socket_name;
  SPDConnectionAddress__free(address);
  sockaddr_un where{};
  if (path.empty() || path.size() >= sizeof where.sun_path) return std::nullopt;
  where.sun_family = AF_UNIX;
  std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::array<std::string, 3>>> result;
  const std::string request =
      "SET SELF CLIENT_NAME vostrimal:vostrimal:voices\r\nLIST SYNTHESIS_VOICES\r\nQUIT\r\n";
  if (connect(fd, reinterpret_cast<sockaddr *>(&where), sizeof where) == 0 &&
      write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
    // A server that stops answering is given up rather than waited for.
    const timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string reply;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      const std::size_t searchFrom = reply.size() < 8 ? 0 : reply.size() - 8;
      reply.append(buffer, static_cast<std::size_t>(n));
      if (reply.find("\n249 ", searchFrom) != std::string::npos) break;
    }
    std::vector<std::array<std::string, 3>> voices;
    bool complete = false;
    std::size_t start = 0;
    for (std::size_t end; (end = reply.find("\r\n", start)) != std::string::npos; start = end + 2) {
      const std::string_view line(reply.data() + start, end - start);
      if (line.size() < 4 || line.substr(0, 3) != "249") continue;
      if (line[3] == ' ') {
        complete = true;
        break;
      }
      std::array<std::string, 3> fields;
      std::size_t from = 4;
      for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t tab = i < 2 ? line.find('\t', from) : std::string_view::npos;
        fields[i] =
            std::string(line.substr(from, tab == std::string_view::npos ? line.npos : tab - from));
        if (tab == std::string_view::npos) break;
        from = tab + 1;
      }
      voices.push_back(std::move(fields));
    }
    if (complete) result = std::move(voices);
  }
  close(fd);
  return result;
}

// No message of ours lasts this long without a word from the server.
constexpr auto kSilentServerLimit = std::chrono::minutes(2);

// Whether a connection may be opened without hanging: true when no server runs yet (it is
// started on demand), or when the running one answers within a few seconds. A server that
// accepts connections but never answers would block libspeechd's open for ever, and with it
// the voice list that start-up shows.
bool serverUsable() {
  char *error = nullptr;
  SPDConnectionAddress *address = spd_get_default_address(&error);
  free(error);
  if (address == nullptr) return false;
  std::string path;
  if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name != nullptr)
    path = address->unix_socket_name;
  SPDConnectionAddress__free(address);
  sockaddr_un where{};
  if (path.empty() || path.size() >= sizeof where.sun_path) return true;
  where.sun_family = AF_UNIX;
  std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool usable = true;  // nobody listening: libspeechd starts a server of its own
  if (connect(fd, reinterpret_cast<sockaddr *>(&where), sizeof where) == 0) {
    const timeval timeout{3, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const std::string request = "QUIT\r\n";
    char reply[64];
    usable = write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()) &&
             read(fd, reply, sizeof reply) > 0;
  }
  close(fd);
  return usable;
}

SPDConnection *open(const char *connectionName) {
  char *error = nullptr;
  SPDConnection *connection =
      spd_open2("vostrimal", connectionName, nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  free(error);
  return connection;
}

QList<State::Voice> readList(const QString &path) {
  QList<State::Voice> voices;
  if (path.isEmpty()) return voices;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return voices;
  const QString text = TextEncoding::decodeUtf8(file.readAll());
  for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.trimmed().split(u'\t');
    if (fields.size() >= 2 && !fields[0].isEmpty())
      voices.append(State::Voice{fields[0], fields[1]});
  }
  return voices;
}

void writeList(const QString &path, const QList<State::Voice> &voices) {
  if (path.isEmpty()) return;
  QByteArray text;
  for (const State::Voice &voice : voices)
    text += (voice.name + u'\t' + voice.language + u'\n').toUtf8();
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && current.readAll() == text) return;
  current.close();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(text);
  file.commit();
}

QStringList descriptions(const QList<State::Voice> &voices) {
  QStringList result;
  for (const State::Voice &voice : voices)
    result << voice.name + QStringLiteral(" (") + voice.language + u')';
  return result;
}

// The list as the server gives it, or nothing when it did not give it whole.
std::optional<QList<State::Voice>> fetchList() {
  QList<State::Voice> voices;
  auto add = [&voices](const char *name, const char *language, const char *variant) {
    if (variant != nullptr && *variant != '\0' && qstrcmp(variant, "none") != 0) return;
    voices.append(State::Voice{QString::fromUtf8(name), QString::fromUtf8(language)});
  };
  if (const auto list = listOverSocket()) {
    for (const auto &fields : *list) add(fields[0].c_str(), fields[1].c_str(), fields[2].c_str());
    return voices;
  }
  SPDConnection *lister = open("voices");
  if (lister == nullptr) return std::nullopt;
  SPDVoice **list = spd_list_synthesis_voices(lister);
  if (list != nullptr) {
    for (int i = 0; list[i] != nullptr; ++i)
      add(list[i]->name, list[i]->language, list[i]->variant);
    free_spd_voices(list);
  }
  spd_close(lister);
  if (list == nullptr) return std::nullopt;
  return voices;
}

void closeConnection(SPDConnection *connection) {
  if (connection == nullptr) return;
  spd_cancel(connection);
  spd_close(connection);
}

// Hands the commands to the server until the engine goes.
void serve(const std::shared_ptr<State> &state, SPDConnection *connection) {
  for (;;) {
    State::Command command;
    {
      std::unique_lock lock(state->mutex);
      state->changed.wait(lock, [&] { return state->quit || !state->commands.empty(); });
      if (state->quit) return;
      command = std::move(state->commands.front());
      state->commands.pop_front();
    }
    if (command.cancel) {
      spd_cancel(connection);
      continue;
    }
    if (!command.voice.isEmpty()) spd_set_synthesis_voice(connection, command.voice.constData());
    spd_set_voice_rate(connection, command.rate * 10);
    const int id = spd_say(connection, SPD_TEXT, command.text.constData());
    std::lock_guard lock(state->mutex);
    if (command.generation == state->generation) --state->queued;
    // A short message may have ended before its number came back.
    if (id > 0 && state->endedEarly.erase(id) == 0) state->pending.insert(id);
    state->lastEvent = std::chrono::steady_clock::now();
  }
}

// The engine's thread: connects, lists, tells the observer how it went, then speaks.
void connectAndList(const std::shared_ptr<State> &state) {
  // The connection that speaks: the server is started here when it is not running.
  SPDConnection *connection = serverUsable() ? open("speech") : nullptr;
  std::optional<QList<State::Voice>> voices;
  if (connection != nullptr) {
    connection->callback_end = &onEvent;
    connection->callback_cancel = &onEvent;
    spd_set_notification_on(connection, SPD_END);
    spd_set_notification_on(connection, SPD_CANCEL);
    {
      std::lock_guard lock(registryMutex);
      registered = state;
    }
    // On a connection of its own, so that speaking never waits for it.
    voices = fetchList();
  }
  // Only a list that was received replaces the kept one.
  if (voices) writeList(state->listFile, *voices);

  {
    std::lock_guard lock(state->mutex);
    if (voices) state->voices = *voices;
    state->listState = voices ? VoiceEngine::ListState::Ready : VoiceEngine::ListState::Unavailable;
  }
  // The observer first: whoever waits for the list then finds its news already posted.
  state->notify();
  {
    std::lock_guard lock(state->mutex);
    state->connection = connection;
    state->listed = true;
  }
  state->changed.notify_all();
  if (connection == nullptr) return;
  serve(state, connection);
  {
    std::lock_guard lock(registryMutex);
    if (registered == state) registered.reset();
  }
  closeConnection(connection);
}

}  // namespace

SpeechDispatcherVoices::SpeechDispatcherVoices(const QString &listFile)
    : state_(std::make_shared<State>()) {
  state_->listFile = listFile;
  worker_ = std::thread([state = state_] { connectAndList(state); });
}

SpeechDispatcherVoices::~SpeechDispatcherVoices() {
  {
    std::lock_guard lock(state_->observerMutex);
    state_->observer = nullptr;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->quit = true;
    state_->commands.clear();
  }
  state_->changed.notify_all();
  // The thread may be waiting for a server that does not answer: the program must not wait
  // with it. It keeps only the shared state, and closes what it opened when it is done.
  worker_.detach();
}

QStringList SpeechDispatcherVoices::voices() {
  std::lock_guard lock(state_->mutex);
  return descriptions(state_->voices);
}

VoiceEngine::ListState SpeechDispatcherVoices::listState() const {
  std::lock_guard lock(state_->mutex);
  return state_->listState;
}

void SpeechDispatcherVoices::setListObserver(std::function<void()> observer) {
  std::lock_guard lock(state_->observerMutex);
  state_->observer = std::move(observer);
}

QStringList SpeechDispatcherVoices::earlierVoices() {
  if (!earlierRead_) {
    earlier_ = descriptions(readList(state_->listFile));
    earlierRead_ = true;
  }
  return earlier_;
}

bool SpeechDispatcherVoices::selectVoice(int index) {
  std::lock_guard lock(state_->mutex);
  if (index < 0 || index >= state_->voices.size()) return false;
  state_->selectedName = state_->voices[index].name;
  return true;
}

void SpeechDispatcherVoices::setRate(int rate) {
  std::lock_guard lock(state_->mutex);
  state_->rate = std::clamp(rate, -10, 10);
}

void SpeechDispatcherVoices::speak(const QString &text) {
  {
    std::lock_guard lock(state_->mutex);
    // Nothing is said before the server has answered, nor to one that did not.
    if (!state_->listed || state_->connection == nullptr || state_->quit) return;
    state_->commands.push_back(State::Command{false, text.toUtf8(), state_->selectedName.toUtf8(),
                                              state_->rate, state_->generation});
    ++state_->queued;
    state_->lastEvent = std::chrono::steady_clock::now();
  }
  state_->changed.notify_all();
}

bool SpeechDispatcherVoices::speaking() const {
  std::lock_guard lock(state_->mutex);
  return (state_->queued > 0 || !state_->pending.empty()) &&
         std::chrono::steady_clock::now() - state_->lastEvent < kSilentServerLimit;
}

void SpeechDispatcherVoices::skipAll() {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->listed || state_->connection == nullptr || state_->quit) return;
    // What was not handed to the server yet is dropped here; the rest is cancelled there.
    std::erase_if(state_->commands, [](const State::Command &c) { return !c.cancel; });
    state_->queued = 0;
    ++state_->generation;
    state_->commands.push_back(State::Command{true, {}, {}, 0, state_->generation});
    state_->pending.clear();
    state_->endedEarly.clear();
  }
  state_->changed.notify_all();
}

void SpeechDispatcherVoices::waitForList() {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait(lock, [this] { return state_->listed; });
}
