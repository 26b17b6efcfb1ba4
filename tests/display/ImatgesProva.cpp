#include "ImatgesProva.h"

#include <QImageWriter>
#include <vector>

namespace ImatgesProva {
namespace {

void le16(QByteArray &b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void le32(QByteArray &b, unsigned v) {
  le16(b, int(v & 0xFFFF));
  le16(b, int(v >> 16));
}

// LZW data that clears the table before every pixel, so every code stays 3 bits wide.
QByteArray lzw(const std::vector<int> &pixels) {
  std::vector<int> codes;
  for (int p : pixels) {
    codes.push_back(4);  // clear
    codes.push_back(p);
  }
  codes.push_back(5);  // end of information
  QByteArray bytes;
  unsigned acc = 0;
  int bits = 0;
  for (int c : codes) {
    acc |= unsigned(c) << bits;
    bits += 3;
    while (bits >= 8) {
      bytes.append(char(acc & 0xFF));
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) bytes.append(char(acc & 0xFF));
  QByteArray out;
  out.append(char(2));  // minimum code size
  out.append(char(bytes.size()));
  out.append(bytes);
  out.append(char(0));
  return out;
}

QByteArray frame(const std::vector<int> &pixels) {
  QByteArray b;
  // Graphic control: transparent index 0, 10 hundredths of a second.
  b.append("\x21\xF9\x04\x01", 4);
  le16(b, 10);
  b.append(char(0));
  b.append(char(0));
  b.append(char(0x2C));
  le16(b, 0);
  le16(b, 0);
  le16(b, 2);
  le16(b, 2);
  b.append(char(0));
  b.append(lzw(pixels));
  return b;
}

QByteArray gif(bool animat) {
  QByteArray b("GIF89a");
  le16(b, 2);
  le16(b, 2);
  b.append(char(0x81));  // global palette of 4 colours
  b.append(char(0));
  b.append(char(0));
  b.append("\xFF\xFF\xFF\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
  if (animat) {
    b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  }
  // Pixels row by row: top-left, top-right, bottom-left, bottom-right.
  b.append(frame({1, 1, 0, 1}));
  if (animat) b.append(frame({2, 2, 2, 2}));
  b.append(char(0x3B));
  return b;
}

}  // namespace

QByteArray gifAnimat() {
  return gif(true);
}
QByteArray gifFix() {
  return gif(false);
}

QByteArray wmfRectangle() {
  // Records, each: size in 16-bit words, function, parameters.
  QByteArray records;
  auto record = [&](int function, std::vector<int> params) {
    le32(records, unsigned(3 + params.size()));
    le16(records, function);
    for (int p : params) le16(records, p);
  };
  record(0x020B, {0, 0});       // SetWindowOrg(y, x)
  record(0x020C, {720, 1440});  // SetWindowExt(y, x)
  le32(records, 7);             // CreateBrushIndirect: solid red
  le16(records, 0x02FC);
  le16(records, 0);
  le32(records, 0x000000FF);
  le16(records, 0);
  record(0x012D, {0});                // SelectObject(brush)
  record(0x041B, {720, 1440, 0, 0});  // Rectangle(bottom, right, top, left)
  record(0x0000, {});                 // end

  QByteArray header;
  le16(header, 1);  // in memory
  le16(header, 9);  // header words
  le16(header, 0x0300);
  le32(header, unsigned((18 + records.size()) / 2));
  le16(header, 1);  // objects
  le32(header, 7);  // largest record
  le16(header, 0);

  QByteArray placeable;
  le32(placeable, 0x9AC6CDD7u);
  le16(placeable, 0);
  le16(placeable, 0);
  le16(placeable, 0);
  le16(placeable, 1440);
  le16(placeable, 720);
  le16(placeable, 1440);  // units per inch
  le32(placeable, 0);
  int checksum = 0;
  for (int i = 0; i < 20; i += 2)
    checksum ^= (uchar(placeable[i]) | (uchar(placeable[i + 1]) << 8));
  le16(placeable, checksum);
  return placeable + header + records;
}

bool desar(const QImage &image, const QString &path, const char *format, int quality) {
  QImageWriter writer(path, format);
  writer.setQuality(quality);
  return writer.write(image);
}

}  // namespace ImatgesProva
