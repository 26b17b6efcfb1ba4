/*
 * Parses INI text into ordered sections of ordered entries, reads and changes values, and writes
 * the document back with CR LF line ends. Section and key names compare without regard to case.
 * Sections are found through index_, which maps a name to its position in sections_ using the
 * matching NameHash and SameName; keys are found by a linear scan of their section.
 */
#include "base/IniDocument.h"

#include <QHash>
#include <QStringView>
#include <utility>

namespace {

bool sameName(const QString &a, const QString &b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blanks here are what the profile functions trim: spaces and tabs.
bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

QStringView trimmedBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

}  // namespace

IniDocument IniDocument::parse(const QString &text) {
  IniDocument doc;
  Section *current = nullptr;
  qsizetype start = 0;
  const qsizetype n = text.size();
  // The <= lets a final line without a line break still be read; text that ends in a break yields
  // one last empty line, which is skipped.
  while (start <= n) {
    qsizetype end = start;
    while (end < n && text[end] != u'\n' && text[end] != u'\r') ++end;
    const QStringView line = trimmedBlanks(QStringView(text).mid(start, end - start));
    // CR LF, lone LF and lone CR all end a line.
    if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ++end;
    start = end + 1;

    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const QString name = trimmedBlanks(line.mid(1, line.size() - 2)).toString();
      // A section named twice is merged: later entries are added to the first one.
      current = doc.findSection(name);
      if (!current) current = &doc.addSection(name);
      continue;
    }
    // Entries before the first section header are dropped.
    if (!current) continue;
    const qsizetype eq = line.indexOf(u'=');
    Entry entry;
    if (eq < 0) {
      // A line with no '=' is kept as a key with an empty value.
      entry.key = line.toString();
    } else {
      entry.key = trimmedBlanks(line.left(eq)).toString();
      QStringView value = line.mid(eq + 1);
      while (!value.isEmpty() && isBlank(value.front())) value = value.mid(1);
      entry.value = value.toString();
    }
    // Duplicate keys are all kept and written back, but find answers with the first one.
    current->entries.push_back(std::move(entry));
  }
  return doc;
}

size_t IniDocument::NameHash::operator()(const QString &name) const {
  // Names are almost always ASCII and are folded in place; any other name is folded by Qt
  // first, so that the hash agrees with the case-insensitive comparison (the Kelvin sign
  // folds to "k").
  const auto fold = [](QStringView text) {
    size_t h = 1469598103934665603ull;
    for (QChar c : text) {
      char16_t u = c.unicode();
      if (u >= u'A' && u <= u'Z') u = char16_t(u + (u'a' - u'A'));
      h = (h ^ u) * 1099511628211ull;
    }
    return h;
  };
  for (QChar c : name)
    if (c.unicode() >= 0x80) return fold(name.toCaseFolded());
  return fold(name);
}

bool IniDocument::SameName::operator()(const QString &a, const QString &b) const {
  return sameName(a, b);
}

IniDocument::Section *IniDocument::findSection(const QString &name) {
  return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? nullptr : &sections_[it->second];
}

IniDocument::Section &IniDocument::addSection(const QString &name) {
  sections_.push_back(Section{name, {}});
  index_.emplace(name, sections_.size() - 1);
  return sections_.back();
}

const QString *IniDocument::find(const QString &section, const QString &key) const {
  const Section *s = findSection(section);
  if (!s) return nullptr;
  for (const Entry &e : s->entries)
    if (sameName(e.key, key)) return &e.value;
  return nullptr;
}

QString IniDocument::value(const QString &section, const QString &key,
                           const QString &fallback) const {
  const QString *v = find(section, key);
  return v ? *v : fallback;
}

void IniDocument::set(const QString &section, const QString &key, const QString &value) {
  Section *s = findSection(section);
  if (!s) s = &addSection(section);
  for (Entry &e : s->entries) {
    if (sameName(e.key, key)) {
      e.value = value;
      return;
    }
  }
  // A new key goes at the end of its section, so toText writes it after the keys that were already
  // there.
  s->entries.push_back(Entry{key, value});
}

bool IniDocument::hasSection(const QString &section) const {
  return findSection(section);
}

void IniDocument::removeSection(const QString &section) {
  if (std::erase_if(sections_, [&](const Section &s) { return sameName(s.name, section); }) == 0)
    return;
  // Erasing shifts the later sections, so every stored position is rebuilt.
  index_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) index_.emplace(sections_[i].name, i);
}

void IniDocument::removeKey(const QString &section, const QString &key) {
  if (Section *s = findSection(section))
    std::erase_if(s->entries, [&](const Entry &e) { return sameName(e.key, key); });
}

QString IniDocument::toText() const {
  QString out;
  qsizetype size = 0;
  for (const Section &s : sections_) {
    // The 6 covers '[', ']', the header's CR LF and the blank line's CR LF; the 3 per entry covers
    // '=' and its CR LF.
    size += s.name.size() + 6;
    for (const Entry &e : s.entries) size += e.key.size() + e.value.size() + 3;
  }
  out.reserve(size);
  for (const Section &s : sections_) {
    out += u'[';
    out += s.name;
    out += u"]\r\n";
    for (const Entry &e : s.entries) {
      out += e.key;
      out += u'=';
      out += e.value;
      out += u"\r\n";
    }
    out += u"\r\n";
  }
  return out;
}
