/*
 * Turns catalogue text into a map of keys to values, and works out the folders and the language to
 * look in. Load walks a list of candidates and hands the text of the first readable file to Parse,
 * which cuts it into lines and gives each one to a LineReader. The reader moves a single cursor,
 * pos, forward through the line and answers false as soon as the grammar is broken, so a bad line
 * is dropped without stopping the rest.
 */
#include "ZEMCatalogFile.h"

#include <cstdio>
#include <cstdlib>

#include "ZEMFile.h"
#include "ZEMInstallation.h"


namespace {
constexpr std::size_t kMaxCatalogSize = 16u * 1024u * 1024u;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct LineReader {
  std::string_view s;
  std::size_t pos = 0;

  void SkipBlanks() {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Expects a code point that Escape has already checked: no surrogate, at most 0x10FFFF. The lead
  // byte carries the top bits and each later byte six more, so U+00E9 becomes 0xC0 | 3 = 0xC3,
  // then 0x80 | 0x29 = 0xA9.
  static void AppendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Entered with pos just past the backslash. On false, pos may have moved and out keeps what was
  // read before, so the caller must give up the whole line.
  bool Escape(std::string& out) {
    if (pos >= s.size()) return false;
    char e = s[pos++];
    switch (e) {
      case 'n': out += '\n'; return true;
      case 't': out += '\t'; return true;
      case 'r': out += '\r'; return true;
      case 'a': out += '\a'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'v': out += '\v'; return true;
      case '\\': out += '\\'; return true;
      case '"': out += '"'; return true;
      case '\'': out += '\''; return true;
      case '?': out += '?'; return true;
      case 'x': {
        int value = 0, digits = 0;
        // Stops after two digits, unlike C, so the value fits one byte: \x414 gives 'A' and then a
        // plain '4'.
        while (digits < 2 && pos < s.size() && Hex(s[pos]) >= 0) {
          value = value * 16 + Hex(s[pos++]);
          ++digits;
        }
        if (digits == 0) return false;
        out += static_cast<char>(value);
        return true;
      }
      case 'u':
      case 'U': {
        int need = e == 'u' ? 4 : 8;
        // Checked once for all the digits, so the loop below can read without testing for the end.
        if (pos + static_cast<std::size_t>(need) > s.size()) return false;
        char32_t cp = 0;
        for (int k = 0; k < need; ++k) {
          int d = Hex(s[pos++]);
          if (d < 0) return false;
          cp = cp * 16 + static_cast<char32_t>(d);
        }
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        AppendUTF8(out, cp);
        return true;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          // The first digit is already in value. \101 goes 1, 8, 65 and gives 'A'; \400 reaches
          // 256 and is refused below.
          while (digits < 3 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7') {
            value = value * 8 + (s[pos++] - '0');
            ++digits;
          }
          if (value > 0xFF) return false;
          out += static_cast<char>(value);
          return true;
        }
        return false;
    }
  }

  // Appends to out without clearing it, which is how Entry joins adjacent strings. A line that
  // ends before the closing quote fails.
  bool Quoted(std::string& out) {
    if (pos >= s.size() || s[pos] != '"') return false;
    for (++pos; pos < s.size();) {
      char c = s[pos++];
      if (c == '"') return true;
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else {
        out += c;
      }
    }
    return false;
  }

  // Escapes are read in a quoted key only; a bare key is taken byte for byte. An empty key fails
  // in both forms.
  bool Key(std::string& key) {
    if (pos < s.size() && s[pos] == '"') return Quoted(key) && !key.empty();
    std::size_t start = pos;
    while (pos < s.size() && !IsBlank(s[pos]) && s[pos] != '=' && s[pos] != '"' && s[pos] != ';') ++pos;
    key.assign(s.substr(start, pos - start));
    return !key.empty();
  }

  bool Entry(std::string& key, std::string& value) {
    if (!Key(key)) return false;
    SkipBlanks();
    if (pos >= s.size() || s[pos] != '=') return false;
    ++pos;
    SkipBlanks();
    if (!Quoted(value)) return false;
    for (;;) {
      SkipBlanks();
      if (pos < s.size() && s[pos] == '"') {
        if (!Quoted(value)) return false;
      } else {
        break;
      }
    }
    if (pos >= s.size() || s[pos] != ';') return false;
    ++pos;
    SkipBlanks();
    // Only blanks or a comment may follow the ';', so two entries on one line make the whole line
    // malformed.
    return pos == s.size() || s.substr(pos).starts_with("//");
  }
};
}  // namespace

ZEMCatalogFile::Result ZEMCatalogFile::Parse(std::string_view text) {
  Result result;
  // A UTF-8 byte order mark would otherwise be read as part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines count too, so the reported number matches the line in the file.
    ++number;
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // Without a final newline nl is npos, and npos + 1 wraps to 0: removing that would leave text
    // unchanged and the loop would never end.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineReader r{line};
    r.SkipBlanks();
    if (r.pos == line.size() || line.substr(r.pos).starts_with("//")) continue;
    // New strings for each line, because Quoted appends and a failed line can leave partial text
    // in them.
    std::string key, value;
    if (r.Entry(key, value)) {
      result.entries.insert_or_assign(std::move(key), std::move(value));
    } else {
      if (result.malformedLines++ == 0) result.firstMalformedLine = number;
    }
  }
  return result;
}

std::vector<std::string> ZEMCatalogFile::SearchFolders() {
  std::vector<std::string> folders;
  if (const char* path = std::getenv("ZEM_RESOURCE_PATH")) {
    std::string_view rest(path);
    while (!rest.empty()) {
      // Empty segments are dropped, so "a::b;" gives a and b. A value made only of separators
      // gives nothing and falls back on the resource folder.
      auto cut = rest.find_first_of(":;");
      std::string_view segment = rest.substr(0, cut);
      if (!segment.empty()) folders.emplace_back(segment);
      if (cut == std::string_view::npos) break;
      rest.remove_prefix(cut + 1);
    }
  }
  if (folders.empty()) folders.push_back(ZEMInstallation::ResourceFolder());
  // A module folder carries the catalogues of its modules.
  for (std::string& folder : ZEMInstallation::ModuleFolders()) folders.push_back(std::move(folder));
  return folders;
}

std::string ZEMCatalogFile::Language() {
  const char* language = std::getenv("ZEM_LANGUAGE");
  return ZEMIsUsableFileName(language) ? std::string(language) : std::string("English");
}


// The order of candidates is their priority, and catalogues are not merged. path and result are
// written only on success; malformed lines do not make a file fail.
bool ZEMCatalogFile::Load(const std::vector<std::string>& candidates, const char* kind, std::string& path,
                          Result& result) {
  for (const auto& candidate : candidates) {
    if (!ZEMIsRegularFile(candidate)) continue;
    std::string text;
    if (FAILED(ZEMReadFile(candidate, text, kMaxCatalogSize))) {
      std::fprintf(stderr, "%s: %s cannot be read, skipped\n", kind, candidate.c_str());
      continue;
    }
    result = Parse(text);
    path = candidate;
    if (result.malformedLines > 0)
      std::fprintf(stderr, "%s: %s: %d malformed line(s) skipped, the first is line %d\n", kind, candidate.c_str(),
                   result.malformedLines, result.firstMalformedLine);
    return true;
  }
  return false;
}
