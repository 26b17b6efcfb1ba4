#pragma once

#include <QString>

// The message boxes the user must see. The program installs the Qt backend; tools print to
// standard error; tests install a recorder, so nothing blocks on a modal box.
class MessageBoxes {
 public:
  enum class Answer { Yes, No, Cancel, Ok };

  virtual ~MessageBoxes() = default;
  // Information icon, caption "Morvek 2022 - VOSTRIMAL", one OK button.
  virtual void Informacio(const QString &text) = 0;
  // A plain box with no icon, same caption.
  virtual void Simple(const QString &text) = 0;
  // Warning icon, one OK button (the guessing game's score).
  virtual void Avis(const QString &text) { Informacio(text); }
  // Warning icon, Yes and No.
  virtual Answer PreguntaSiNo(const QString &text) = 0;
  // Before a file is replaced: warning icon, Yes and No (and Cancel when asked for), with No
  // as the default button so that a hurried Enter keeps the file.
  virtual Answer PreguntaSubstituir(const QString &text, bool ambCancel) {
    (void)ambCancel;
    return PreguntaSiNo(text);
  }

  // Boxes with a caption of their own: an error icon, or the information icon. Backends that
  // show no caption take the text alone.
  virtual void Error(const QString &caption, const QString &text) {
    (void)caption;
    Informacio(text);
  }
  virtual void InformacioAmbTitol(const QString &caption, const QString &text) {
    (void)caption;
    Informacio(text);
  }
  // A box with a caption of its own: warning icon, or the error icon when `error`, one OK
  // button (the sound input's failures).
  virtual void AvisAmbTitol(const QString &titol, const QString &text, bool error) {
    (void)titol;
    (void)error;
    Informacio(text);
  }

  static MessageBoxes &current();
  // Installs `boxes` (not owned); nullptr restores the standard-error backend.
  static void install(MessageBoxes *boxes);
};
