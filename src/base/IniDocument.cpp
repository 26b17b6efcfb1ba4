#include "base/IniDocument.h"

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
      current = doc.findSection(name);
      if (!current) {
        doc.sections_.push_back(Section{name, {}});
        current = &doc.sections_.back();
      }
      continue;
    }
    if (!current) continue;
    const qsizetype eq = line.indexOf(u'=');
    Entry entry;
    if (eq < 0) {
      entry.key = line.toString();
    } else {
      entry.key = trimmedBlanks(line.left(eq)).toString();
      QStringView value = line.mid(eq + 1);
      while (!value.isEmpty() && isBlank(value.front())) value = value.mid(1);
      entry.value = value.toString();
    }
    current->entries.push_back(std::move(entry));
  }
  return doc;
}

IniDocument::Section *IniDocument::findSection(const QString &name) {
  return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const {
  if (lastSection_ < sections_.size() && sameName(sections_[lastSection_].name, name))
    return &sections_[lastSection_];
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (sameName(sections_[i].name, name)) {
      lastSection_ = i;
      return &sections_[i];
    }
  }
  return nullptr;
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
  if (!s) {
    sections_.push_back(Section{section, {}});
    lastSection_ = sections_.size() - 1;
    s = &sections_.back();
  }
  for (Entry &e : s->entries) {
    if (sameName(e.key, key)) {
      e.value = value;
      return;
    }
  }
  s->entries.push_back(Entry{key, value});
}

bool IniDocument::hasSection(const QString &section) const {
  return findSection(section);
}

void IniDocument::removeSection(const QString &section) {
  std::erase_if(sections_, [&](const Section &s) { return sameName(s.name, section); });
}

void IniDocument::removeKey(const QString &section, const QString &key) {
  if (Section *s = findSection(section))
    std::erase_if(s->entries, [&](const Entry &e) { return sameName(e.key, key); });
}

QString IniDocument::toText() const {
  QString out;
  qsizetype size = 0;
  for (const Section &s : sections_) {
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
