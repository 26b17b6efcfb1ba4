/*
 * Shows modal Qt message boxes for each MessageBoxes call, each parented to whichever window is
 * active, and each call blocks until the user closes the box. Boxes without a caption argument
 * take the program's identity string as caption. Questions turn the pressed button into a
 * MessageBoxes answer.
 */
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "base/Identity.h"

namespace {

// With no active window this is null, and the box then appears without a parent.
QWidget *parentWindow() {
  return QApplication::activeWindow();
}

}  // namespace

void QtMessageBoxes::Informacio(const QString &text) {
  QMessageBox::information(parentWindow(), Identity::StringVostrimal(), text);
}

void QtMessageBoxes::Simple(const QString &text) {
  QMessageBox box(QMessageBox::NoIcon, Identity::StringVostrimal(), text, QMessageBox::Ok,
                  parentWindow());
  box.exec();
}

void QtMessageBoxes::Avis(const QString &text) {
  QMessageBox::warning(parentWindow(), Identity::StringVostrimal(), text);
}

MessageBoxes::Answer QtMessageBoxes::PreguntaSiNo(const QString &text) {
  const auto button = QMessageBox::warning(parentWindow(), Identity::StringVostrimal(), text,
                                           QMessageBox::Yes | QMessageBox::No);
  // Any way of closing the box other than Yes, including Escape or the close button, counts as No.
  return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

MessageBoxes::Answer QtMessageBoxes::PreguntaSubstituir(const QString &text, bool ambCancel) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (ambCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Warning, Identity::StringVostrimal(), text, buttons, parentWindow());
  // No is the default button so pressing Enter never replaces anything by accident; the switch
  // maps every result other than Yes and Cancel to No.
  box.setDefaultButton(QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      return Answer::No;
  }
}

void QtMessageBoxes::Error(const QString &caption, const QString &text) {
  QMessageBox::critical(parentWindow(), caption, text);
}

void QtMessageBoxes::InformacioAmbTitol(const QString &caption, const QString &text) {
  QMessageBox::information(parentWindow(), caption, text);
}

void QtMessageBoxes::AvisAmbTitol(const QString &titol, const QString &text, bool error) {
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Warning, titol, text,
                  QMessageBox::Ok, parentWindow());
  box.exec();
}
