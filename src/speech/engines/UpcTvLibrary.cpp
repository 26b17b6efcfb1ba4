/*
 * Loads a UPCTV speech library from a fixed list of full paths and wraps its exports as member
 * calls. Load keeps the first candidate that opens and resolves each export by name. An export the
 * library lacks leaves its pointer null, and its wrapper then returns -1 without calling anything.
 * Unload closes the library and nulls every pointer, so later calls also return -1.
 */
#include "speech/engines/UpcTvLibrary.h"

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>

namespace {

// A name that dlsym does not find gives a null pointer of the export's type.
template <typename Function>
Function lookUp(void *handle, const char *name) {
  return reinterpret_cast<Function>(dlsym(handle, name));
}

}  // namespace

UpcTvLibrary::UpcTvLibrary(QStringList candidates) : candidates_(std::move(candidates)) {}

UpcTvLibrary::~UpcTvLibrary() {
  Unload();
}

// cleanPath folds the "..": for a folder /opt/v/bin and a library folder of lib, the second path
// is /opt/v/lib/vostrimal/libupctv.so.
QStringList UpcTvLibrary::standardCandidates(const QString &executableFolder) {
  const QDir folder(executableFolder);
  return {folder.filePath(QStringLiteral("libupctv.so")),
          QDir::cleanPath(folder.filePath(
              QStringLiteral("../" VOSTRIMAL_INSTALL_LIBDIR "/vostrimal/libupctv.so")))};
}

bool UpcTvLibrary::Load() {
  // Unloading first means a failed Load leaves no library loaded, rather than the earlier one.
  Unload();
  for (const QString &candidate : candidates_) {
    if (!QFileInfo(candidate).isFile()) continue;
    // RTLD_NOW makes a library with unresolved symbols fail here instead of at its first call.
    // RTLD_LOCAL keeps its symbols from resolving libraries loaded later.
    void *handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    handle_ = handle;
    path_ = candidate;
    break;
  }
  if (handle_ == nullptr) return false;
  ++loadCount_;
  read_ = lookUp<UpcTvReadFunction>(handle_, "upcTVRead");
  stop_ = lookUp<UpcTvNoArgumentFunction>(handle_, "upcTVStop");
  setLanguage_ = lookUp<UpcTvIntegerFunction>(handle_, "upcTVSetLanguage");
  setSpeed_ = lookUp<UpcTvIntegerFunction>(handle_, "upcTVSetSpeed");
  setSpeaker_ = lookUp<UpcTvIntegerFunction>(handle_, "upcTVSetSpeaker");
  status_ = lookUp<UpcTvIntegerFunction>(handle_, "upcTVStatus");
  about_ = lookUp<UpcTvNoArgumentFunction>(handle_, "upcTVAbout");
  readFile_ = lookUp<UpcTvReadFunction>(handle_, "upcTVReadFile");
  pause_ = lookUp<UpcTvNoArgumentFunction>(handle_, "upcTVPause");
  resume_ = lookUp<UpcTvNoArgumentFunction>(handle_, "upcTVResume");
  prepare_ = lookUp<UpcTvReadFunction>(handle_, "upcTVPrepare");
  return true;
}

void UpcTvLibrary::Unload() {
  if (handle_ == nullptr) return;
  dlclose(handle_);
  handle_ = nullptr;
  read_ = nullptr;
  stop_ = nullptr;
  setLanguage_ = setSpeed_ = setSpeaker_ = status_ = nullptr;
  about_ = pause_ = resume_ = nullptr;
  readFile_ = nullptr;
  prepare_ = nullptr;
}

int UpcTvLibrary::Read(const QString &text) {
  if (read_ == nullptr) return -1;
  return read_(reinterpret_cast<const char16_t *>(text.utf16()));
}

int UpcTvLibrary::Stop() {
  return stop_ != nullptr ? stop_() : -1;
}
int UpcTvLibrary::SetLanguage(int code) {
  return setLanguage_ != nullptr ? setLanguage_(code) : -1;
}
int UpcTvLibrary::SetSpeed(int value) {
  return setSpeed_ != nullptr ? setSpeed_(value) : -1;
}
int UpcTvLibrary::SetSpeaker(int number) {
  return setSpeaker_ != nullptr ? setSpeaker_(number) : -1;
}
int UpcTvLibrary::Status() {
  // The status export's argument is always passed as 0.
  return status_ != nullptr ? status_(0) : -1;
}
int UpcTvLibrary::Prepare(const QStringList &texts) {
  if (prepare_ == nullptr) return -1;
  // The bundled library splits this buffer back at each newline, so a text that contains a newline
  // arrives as several.
  const QString joined = texts.join(u'\n');
  return prepare_(reinterpret_cast<const char16_t *>(joined.utf16()));
}
