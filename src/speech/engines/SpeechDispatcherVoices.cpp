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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextEncoding.h"

namespace {

// speech-dispatcher's callbacks carry no pointer of ours; the engine that owns the
// connection registers here.
std::mutex registryMutex;
SpeechDispatcherVoices *registered = nullptr;

void onEvent(size_t messageId, size_t, SPDNotificationType) {
  std::lock_guard lock(registryMutex);
  if (registered != nullptr) registered->messageEnded(static_cast<int>(messageId));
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

// How long start-up and speaking wait, at most, for the server's first answer.
constexpr auto kFirstListLimit = std::chrono::seconds(5);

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

}  // namespace

SpeechDispatcherVoices::SpeechDispatcherVoices(const QString &listFile) : listFile_(listFile) {
  worker_ = std::thread([this] { connectAndList(); });
}

SpeechDispatcherVoices::~SpeechDispatcherVoices() {
  bool finished = false;
  {
    std::unique_lock lock(mutex_);
    finished = changed_.wait_for(lock, std::chrono::seconds(3), [this] { return listed_; });
  }
  if (!finished) {
    // Still inside libspeechd, waiting for a server that does not answer: the program is
    // ending, and it must not hang on it. The thread stays blocked there until the end.
    worker_.detach();
    return;
  }
  worker_.join();
  {
    std::lock_guard lock(registryMutex);
    if (registered == this) registered = nullptr;
  }
  if (connection_ != nullptr) {
    auto *connection = static_cast<SPDConnection *>(connection_);
    spd_cancel(connection);
    spd_close(connection);
  }
}

void SpeechDispatcherVoices::connectAndList() {
  // The connection that speaks first: the server is started here when it is not running.
  SPDConnection *connection = serverUsable() ? open("speech") : nullptr;
  if (connection != nullptr) {
    connection->callback_end = &onEvent;
    connection->callback_cancel = &onEvent;
    spd_set_notification_on(connection, SPD_END);
    spd_set_notification_on(connection, SPD_CANCEL);
    std::lock_guard lock(registryMutex);
    registered = this;
  }
  {
    std::lock_guard lock(mutex_);
    connection_ = connection;
    connectionTried_ = true;
  }
  changed_.notify_all();

  // The list, on a connection of its own so that speaking does not wait for it.
  QList<Voice> voices;
  auto add = [&voices](const char *name, const char *language, const char *variant) {
    if (variant != nullptr && *variant != '\0' && qstrcmp(variant, "none") != 0) return;
    voices.append(Voice{QString::fromUtf8(name), QString::fromUtf8(language)});
  };
  if (connection != nullptr) {
    if (const auto list = listOverSocket()) {
      for (const auto &fields : *list) add(fields[0].c_str(), fields[1].c_str(), fields[2].c_str());
    } else if (SPDConnection *lister = open("voices")) {
      if (SPDVoice **list = spd_list_synthesis_voices(lister)) {
        for (int i = 0; list[i] != nullptr; ++i)
          add(list[i]->name, list[i]->language, list[i]->variant);
        free_spd_voices(list);
      }
      spd_close(lister);
    }
  }
  if (!listFile_.isEmpty()) writeList(listFile_, voices);
  {
    std::lock_guard lock(mutex_);
    fresh_ = voices;
    listed_ = true;
  }
  changed_.notify_all();
}

QList<SpeechDispatcherVoices::Voice> SpeechDispatcherVoices::readList(const QString &path,
                                                                      bool *found) {
  QList<Voice> voices;
  *found = false;
  if (path.isEmpty()) return voices;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return voices;
  *found = true;
  const QString text = TextEncoding::decodeUtf8(file.readAll());
  for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.trimmed().split(u'\t');
    if (fields.size() >= 2 && !fields[0].isEmpty()) voices.append(Voice{fields[0], fields[1]});
  }
  return voices;
}

void SpeechDispatcherVoices::writeList(const QString &path, const QList<Voice> &voices) {
  QByteArray text;
  for (const Voice &voice : voices) text += (voice.name + u'\t' + voice.language + u'\n').toUtf8();
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && current.readAll() == text) return;
  current.close();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(text);
  file.commit();
}

QStringList SpeechDispatcherVoices::voices() {
  std::unique_lock lock(mutex_);
  if (!shownFixed_) {
    bool found = false;
    const QList<Voice> saved = readList(listFile_, &found);
    if (found) {
      shown_ = saved;
    } else {
      // Only a first run, with no list kept yet, waits; a server that takes longer leaves
      // the group empty for this run (its list is saved for the next one).
      if (changed_.wait_for(lock, kFirstListLimit, [this] { return listed_; })) shown_ = fresh_;
    }
    shownFixed_ = true;
  }
  QStringList result;
  for (const Voice &voice : shown_)
    result << voice.name + QStringLiteral(" (") + voice.language + u')';
  return result;
}

bool SpeechDispatcherVoices::selectVoice(int index) {
  voices();
  std::lock_guard lock(mutex_);
  if (index < 0 || index >= shown_.size()) return false;
  selectedName_ = shown_[index].name;
  return true;
}

void SpeechDispatcherVoices::setRate(int rate) {
  std::lock_guard lock(mutex_);
  rate_ = std::clamp(rate, -10, 10);
}

bool SpeechDispatcherVoices::waitForConnection() {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, kFirstListLimit, [this] { return connectionTried_; })) return false;
  return connection_ != nullptr;
}

void SpeechDispatcherVoices::speak(const QString &text) {
  if (!waitForConnection()) return;
  QByteArray name;
  int rate = 0;
  {
    std::lock_guard lock(mutex_);
    name = selectedName_.toUtf8();
    rate = rate_;
  }
  auto *connection = static_cast<SPDConnection *>(connection_);
  if (!name.isEmpty()) spd_set_synthesis_voice(connection, name.constData());
  spd_set_voice_rate(connection, rate * 10);
  const int id = spd_say(connection, SPD_TEXT, text.toUtf8().constData());
  if (id <= 0) return;
  std::lock_guard lock(mutex_);
  // A short message may have ended before its number came back.
  if (endedEarly_.erase(id) == 0) pending_.insert(id);
  lastEvent_ = std::chrono::steady_clock::now();
}

void SpeechDispatcherVoices::messageEnded(int messageId) {
  std::lock_guard lock(mutex_);
  if (pending_.erase(messageId) == 0) endedEarly_.insert(messageId);
  lastEvent_ = std::chrono::steady_clock::now();
}

bool SpeechDispatcherVoices::speaking() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty() && std::chrono::steady_clock::now() - lastEvent_ < kSilentServerLimit;
}

void SpeechDispatcherVoices::skipAll() {
  {
    std::lock_guard lock(mutex_);
    if (!connectionTried_ || connection_ == nullptr) return;
  }
  spd_cancel(static_cast<SPDConnection *>(connection_));
  std::lock_guard lock(mutex_);
  pending_.clear();
  endedEarly_.clear();
}

void SpeechDispatcherVoices::waitForRefresh() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return listed_; });
}
