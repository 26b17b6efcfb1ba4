#pragma once

#include <QByteArray>
#include <QString>
#include <unordered_map>
#include <vector>

// An INI text held in memory in file order. Section and key names compare without regard
// to case; the first of repeated sections or keys is the one that counts, and a key set
// later goes to the end of its section, as the Windows profile functions do.
//
// Parsing: lines are trimmed; empty lines, lines starting with ";" and lines before the first
// section are dropped; "[name]" opens a section; "key=value" splits at the first "=", the key
// losing trailing blanks and the value leading blanks; a line without "=" is a key with an
// empty value.
class IniDocument {
 public:
  struct Entry {
    QString key;
    QString value;
  };
  struct Section {
    QString name;
    std::vector<Entry> entries;
  };

  static IniDocument parse(const QString &text);

  // The value, or nullptr when the section or key does not exist.
  const QString *find(const QString &section, const QString &key) const;
  QString value(const QString &section, const QString &key, const QString &fallback) const;
  void set(const QString &section, const QString &key, const QString &value);
  bool hasSection(const QString &section) const;
  void removeSection(const QString &section);
  void removeKey(const QString &section, const QString &key);
  void clear() {
    sections_.clear();
    index_.clear();
  }

  const std::vector<Section> &sections() const { return sections_; }

  // "[name]", then "key=value" lines, then one empty line after each section; CR LF ends.
  QString toText() const;

 private:
  Section *findSection(const QString &name);
  const Section *findSection(const QString &name) const;
  Section &addSection(const QString &name);

  // Section names hashed and compared without regard to case, as lookups compare them.
  struct NameHash {
    size_t operator()(const QString &name) const;
  };
  struct SameName {
    bool operator()(const QString &a, const QString &b) const;
  };

  std::vector<Section> sections_;
  // Where each section lies in `sections_`: a board has hundreds of sections and a
  // configuration may have thousands, so a scan per lookup would make reading quadratic.
  std::unordered_map<QString, size_t, NameHash, SameName> index_;
};
