#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct CellFont;
struct TCasella;
struct TPlafo;

// The rules both directions share, so that an export read back gives the same boards: what an
// imported button becomes from the format's own fields, and what a null place of the grid is.
namespace ObfShared {

inline const QString kFormat = QStringLiteral("open-board-0.1");

// This program's extension keys ("ext_" + application + "_"): the board file's fields that
// have no field in the format.
namespace Ext {
inline const QString Board = QStringLiteral("ext_vostrimal_board");  // object: options, font
inline const QString File = QStringLiteral("ext_vostrimal_file");    // path below the set's folder
inline const QString Picture = QStringLiteral("ext_vostrimal_picture");
inline const QString Read = QStringLiteral("ext_vostrimal_read");
inline const QString Link = QStringLiteral("ext_vostrimal_link");
inline const QString SpecialFunction = QStringLiteral("ext_vostrimal_special_function");
inline const QString Font = QStringLiteral("ext_vostrimal_font");
inline const QString Visible = QStringLiteral("ext_vostrimal_visible");
inline const QString FrameCellColor = QStringLiteral("ext_vostrimal_frame_cell_color");
}  // namespace Ext

// Ids may be strings or numbers: both are taken as text ("7", not "7.0"); anything else is
// no id.
QString idText(const QJsonValue &value);

// A caption's line break (one CR) as the format's "\n", and back (CR LF, LF or CR).
QString labelDeCaption(const QString &caption);
QString captionDeLabel(const QString &label);

// The `Read` an imported button gets from the format's fields: its sound file, else its
// vocalization, else nothing for a button that acts, else its label spoken.
QString readDeCamps(const QString &label, const QString *vocalization, bool teAccio,
                    const QString &nomSo);

// What a null place of the grid becomes on import; an exported cell equal to it is written as
// null.
TCasella casellaBuida(const TPlafo &plafo);
bool esBuida(const TCasella &cell, const TPlafo &plafo);

// A font, and the board's fields the format has no place for (placement, frame colour index,
// grid font, options), as the objects of the extension keys. Reading takes each key that is
// there with the type it should have and leaves the rest as they were.
QJsonObject fontJson(const CellFont &font);
void fontDeJson(const QJsonObject &json, CellFont &font);
QJsonObject plafoJson(const TPlafo &plafo);
void plafoDeJson(const QJsonObject &json, TPlafo &plafo);

// `path`, a file below `folder`, as a relative name with "/" ("sub/x.png"); empty when it is
// not below `folder`.
QString relatiuA(const QString &folder, const QString &path);

}  // namespace ObfShared
