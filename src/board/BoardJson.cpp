/*
 * Turns a board model into compact JSON with keys in a fixed order, through a small streaming
 * writer that decides where commas go. `toJson` writes the grid size, frame colour, position, grid
 * font and options, then one object per cell numbered 1 to Columns × Rows, each with its column
 * and row from the `TPlafo` helpers. Strings are escaped per JSON and encoded to UTF-8; the output
 * has no whitespace.
 */
#include "board/BoardJson.h"

#include "board/TPlafo.h"

namespace BoardJson {
namespace {

// The comma rule: `pendingComma_` is set after a value or a closing bracket and cleared after a
// key or an opening bracket, so `comma()` adds "," only when an item already precedes in the same
// container.
class Writer {
 public:
  void raw(const char *text) { out_ += text; }
  void key(const char *name) {
    comma();
    str(QString::fromLatin1(name));
    out_ += ':';
    // Cleared so the value written after the colon gets no comma before it.
    pendingComma_ = false;
  }
  void begin(char c) {
    comma();
    out_ += c;
    pendingComma_ = false;
  }
  void end(char c) {
    out_ += c;
    pendingComma_ = true;
  }
  void number(int v) {
    comma();
    out_ += QByteArray::number(v);
    pendingComma_ = true;
  }
  void boolean(bool v) {
    comma();
    out_ += v ? "true" : "false";
    pendingComma_ = true;
  }
  void string(const QString &s) {
    comma();
    str(s);
    pendingComma_ = true;
  }
  // Called once, at the end, to hand over the finished bytes.
  QByteArray take() { return std::move(out_); }

 private:
  void comma() {
    if (pendingComma_) out_ += ',';
  }
  void str(const QString &s) {
    // Escaped as UTF-16 and encoded once at the end: a character beyond the basic plane is a
    // pair of code units that must reach the encoder together.
    QString escaped;
    escaped.reserve(s.size() + 2);
    escaped += u'"';
    for (const QChar ch : s) {
      const char16_t u = ch.unicode();
      switch (u) {
        case u'"': escaped += u"\\\""; break;
        case u'\\': escaped += u"\\\\"; break;
        case u'\r': escaped += u"\\r"; break;
        case u'\n': escaped += u"\\n"; break;
        case u'\t': escaped += u"\\t"; break;
        case u'\b': escaped += u"\\b"; break;
        case u'\f': escaped += u"\\f"; break;
        default:
          if (u < 0x20) {
            escaped += QStringLiteral("\\u%1").arg(int(u), 4, 16, QChar(u'0'));
          } else {
            escaped += ch;
          }
      }
    }
    escaped += u'"';
    out_ += escaped.toUtf8();
  }

  QByteArray out_;
  bool pendingComma_ = false;
};

void font(Writer &w, const CellFont &f) {
  w.begin('{');
  w.key("charset"); w.number(f.charset);
  w.key("color"); w.number(f.color);
  w.key("height"); w.number(f.height);
  w.key("name"); w.string(f.name);
  w.key("size"); w.number(f.size);
  w.key("bold"); w.boolean(f.bold);
  w.key("italic"); w.boolean(f.italic);
  w.key("underline"); w.boolean(f.underline);
  w.key("strikeOut"); w.boolean(f.strikeOut);
  w.end('}');
}

}  // namespace

QByteArray toJson(const TPlafo &p) {
  Writer w;
  w.begin('{');
  w.key("columns"); w.number(p.Columns);
  w.key("rows"); w.number(p.Rows);
  w.key("frameColor"); w.number(p.FrameColor);
  w.key("position");
  w.begin('{');
  w.key("left"); w.number(p.Left);
  w.key("top"); w.number(p.Top);
  w.key("width"); w.number(p.Width);
  w.key("height"); w.number(p.Height);
  w.end('}');
  w.key("gridFont"); font(w, p.GridFont);
  w.key("options");
  w.begin('{');
  w.key("centerCaptions"); w.boolean(p.CenterCaptions);
  w.key("wordWrap"); w.boolean(p.WordWrap);
  w.key("showButtonBar"); w.boolean(p.ShowButtonBar);
  w.key("showMessageBar"); w.boolean(p.ShowMessageBar);
  w.key("writeOnlyLettersOrWords"); w.boolean(p.WriteOnlyLettersOrWords);
  w.key("menuEscriureTextALlegir"); w.boolean(p.MenuEscriureTextALlegir);
  w.key("alwaysVisible"); w.boolean(p.AlwaysVisible);
  w.key("sendToExternWindow"); w.boolean(p.SendToExternWindow);
  w.key("menuPlaForcingBeOnTop"); w.boolean(p.MenuPlaForcingBeOnTop);
  w.key("menuPlaPosition"); w.number(p.MenuPlaPosition);
  w.end('}');
  w.key("cells");
  w.begin('[');
  // One object per cell of the grid in number order: a 3-column, 2-row board gives cells 1 to 6,
  // each with its column and row as worked out from its number and the column count.
  for (int n = 1; n <= p.Columns * p.Rows; ++n) {
    const int column = TPlafo::ColumnaDeNumero(n, p.Columns);
    const int row = TPlafo::FilaDeNumero(n, p.Columns);
    const TCasella &c = p.casella(column, row);
    w.begin('{');
    w.key("number"); w.number(n);
    w.key("column"); w.number(column);
    w.key("row"); w.number(row);
    w.key("picture"); w.string(c.Picture);
    w.key("caption"); w.string(c.Caption);
    w.key("read"); w.string(c.Read);
    w.key("link"); w.string(c.Link);
    w.key("specialFunction"); w.string(c.SpecialFunction);
    w.key("frameCellColor"); w.number(c.FrameCellColor);
    w.key("font"); font(w, c.Font);
    w.key("visible"); w.string(c.Visible);
    w.end('}');
  }
  w.end(']');
  w.end('}');
  return w.take();
}

}  // namespace BoardJson
