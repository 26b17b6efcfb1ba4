#pragma once

#include <QByteArray>

struct TPlafo;

// The board model as JSON, keys in a fixed order (for `vostrimal-tool dump` and for tests).
namespace BoardJson {

QByteArray toJson(const TPlafo &plafo);

}  // namespace BoardJson
