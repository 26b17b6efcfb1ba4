#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the button bar, drawn at start-up from the colour-emoji font when the
// machine has it, otherwise as plain symbols, so that no picture file has to ship.
namespace ButtonPictures {

enum class Kind {
  Home, Back, ReadLast, Read, EraseLast, EraseWord, EraseAll, Mute, Speak, Print, Gaze,
  BlackBackground,
};

QIcon icon(Kind kind);
// A small neutral picture for windows that show one before a real picture is loaded.
QPixmap placeholder(int size);

}  // namespace ButtonPictures
