/*
 * Keeps typed settings by key in memory and moves them to and from a text file for each named
 * repository. GetRepository makes a repository once, loads its file and keeps it in a process-wide
 * registry; reads and writes then touch memory only, and SaveRepository writes the whole text
 * back. Each write or removal that takes effect goes through Put or Remove and then tells the
 * callbacks. A file that cannot be read whole is moved aside or protected, so that a later save
 * does not destroy it. Copies and nested repositories carry values only.
 */
#include "ZEMSettingRepository.h"

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <variant>

#include "ZEMCallbackManager.h"
#include "ZEMFile.h"
#include "ZEMHandle.h"
#include "ZEMSettingNotif.h"
#include "ZEMSettingText.h"

namespace {
constexpr const char* kExtension = ".ZEMSettings";
// Bounds the search for a free copy name, in Load and in KeepFileCopyAside.
constexpr int kMaxCorruptCopies = 1000;
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "ZEMString";
constexpr const char* kTypeUnicode = "ZEMUnicodeString";
constexpr const char* kTypeRepository = "ZEMSettingRepository";
constexpr const char* kTypeDouble = "double";

// These names are reserved for the built-in kinds: a marshalled object using one of them could not
// be told from such a value by IsPresent or GetTypeName.
bool IsBuiltInType(std::string_view name) {
  return name == kTypeInt || name == kTypeString || name == kTypeUnicode || name == kTypeRepository ||
         name == kTypeDouble;
}


// State shared by all repositories of the process. The map owns the repositories, and entries
// leave it only in ResetForTests, so the pointers handed out stay valid until then.
struct Registry {
  std::map<std::string, std::unique_ptr<ZEMSettingRepository>> repositories;
  bool admin = false;
  std::set<std::string> unsaved;   // last save failed
  std::set<std::string> reported;  // told once a session
  ZEMSettingRepository::SaveFailureReporter reporter;
};

// Never destroyed: callers keep repository pointers in their own statics.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

// "-admin" or "/admin", the name in any case (ASCII, whatever the locale).
bool IsAdminOption(const char* arg) {
  if (!arg || (arg[0] != '-' && arg[0] != '/')) return false;
  const char* name = "admin";
  // Setting bit 0x20 turns an ASCII capital into its small letter: 'A' is 0x41 and becomes 0x61,
  // 'a'.
  for (++arg; *name; ++arg, ++name)
    if (*arg == '\0' || (*arg | 0x20) != *name) return false;
  // The argument must end with the name: "-administrator" is no match.
  return *arg == '\0';
}

// The count is that of the top-level settings; a nested repository counts as one.
void ReportUnreadableFile(const std::string& path, const std::string& keptAs, int recovered) {
  if (keptAs.empty())
    std::fprintf(stderr,
                 "ZEMSettingRepository: %s cannot be read whole and could not be moved aside; "
                 "%d settings recovered, the file will not be overwritten\n",
                 path.c_str(), recovered);
  else
    std::fprintf(stderr, "ZEMSettingRepository: %s cannot be read whole; kept as %s, %d settings recovered\n",
                 path.c_str(), keptAs.c_str(), recovered);
}
}  // namespace

// The values of one repository, apart from its name, path and callbacks. Copying, moving and
// parsing can thus replace all values at once by exchanging the Impl, while the repository object
// that callers point to stays where it is.
struct ZEMSettingRepository::Impl {
  // Holds a repository as a value inside the variant. The pointer is needed because the type would
  // otherwise contain itself; copying clones the whole tree, so two repositories share no nested
  // one.
  struct Nested {
    std::unique_ptr<ZEMSettingRepository> repository;
    explicit Nested(ZEMSettingRepository&& r) : repository(std::make_unique<ZEMSettingRepository>(std::move(r))) {}
    Nested(const Nested& other) : repository(std::make_unique<ZEMSettingRepository>(*other.repository)) {}
    Nested& operator=(const Nested& other) {
      repository = std::make_unique<ZEMSettingRepository>(*other.repository);
      return *this;
    }
    Nested(Nested&&) = default;
    Nested& operator=(Nested&&) = default;
  };
  // A marshalled object: its bytes are kept and given back as they are, and className is the only
  // check on who may read them.
  struct Object {
    std::string className;
    std::vector<std::uint8_t> bytes;
  };
  using Value =
      std::variant<std::vector<int>, std::vector<ZEMString>, std::vector<ZEMUnicodeString>, Nested, Object, std::vector<double>>;
  struct Entry {
    std::string key;
    Value value;
  };

  // entries keeps the order in which keys first came, which is the order of the file and of
  // ListKeys. index gives each key's position there, so each change of entries must be matched in
  // index.
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> index;

  const Value* Find(const char* key) const {
    if (!key) return nullptr;
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].value;
  }

  void Put(std::string key, Value value) {
    auto it = index.find(key);
    if (it != index.end()) {
      // An overwritten setting keeps its place, though its type may change.
      entries[it->second].value = std::move(value);
      return;
    }
    // index takes a copy of the key and the position before push_back; the key may be moved only
    // after that.
    index.emplace(key, entries.size());
    entries.push_back(Entry{std::move(key), std::move(value)});
  }

  // key must not be null here; RemoveSetting checks it.
  bool Remove(const char* key) {
    auto it = index.find(key);
    if (it == index.end()) return false;
    std::size_t at = it->second;
    index.erase(it);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    // The entries behind the removed one have moved down by one: with a, b, c and b removed, c
    // goes from position 2 to 1.
    for (std::size_t i = at; i < entries.size(); ++i) index[entries[i].key] = i;
    return true;
  }

  // Levels of repositories nested below this one.
  int Depth() const {
    // 0 without nested repositories, 1 when one holds no further one, and so on; the deepest
    // branch counts.
    int depth = 0;
    for (const auto& e : entries)
      if (auto* n = std::get_if<Nested>(&e.value)) depth = std::max(depth, 1 + n->repository->_impl->Depth());
    return depth;
  }

  static std::string TypeName(const Value& v) {
    // The numbers are the positions of the types in Value; Object, number 4, takes the default
    // branch. A type added to Value needs a case here, else std::get<Object> throws.
    switch (v.index()) {
      case 0: return kTypeInt;
      case 1: return kTypeString;
      case 2: return kTypeUnicode;
      case 3: return kTypeRepository;
      case 5: return kTypeDouble;
      default: return std::get<Object>(v).className;
    }
  }

  void Serialize(std::string& out, int depth) const;
  struct Parser;
};

// ---------------------------------------------------------------------------
// File text

void ZEMSettingRepository::Impl::Serialize(std::string& out, int depth) const {
  for (const auto& e : entries) {
    // The indentation is for human readers; the parser trims it and goes by the entry counts.
    out.append(static_cast<std::size_t>(2 * depth), ' ');
    if (auto* ints = std::get_if<std::vector<int>>(&e.value)) {
      out += "int ";
      ZEMSettingText::QuoteBytes(out, e.key);
      for (int v : *ints) {
        out += ' ';
        out += std::to_string(v);
      }
    } else if (auto* doubles = std::get_if<std::vector<double>>(&e.value)) {
      out += "dbl ";
      ZEMSettingText::QuoteBytes(out, e.key);
      for (double v : *doubles) {
        char text[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, whatever the locale.
        auto [end, ec] = std::to_chars(text, text + sizeof text, v);
        out += ' ';
        out.append(text, ec == std::errc() ? end : text);
      }
    } else if (auto* strings = std::get_if<std::vector<ZEMString>>(&e.value)) {
      out += "str ";
      ZEMSettingText::QuoteBytes(out, e.key);
      for (const auto& s : *strings) {
        out += ' ';
        // A null string is written as a bare '-', an empty one as a pair of quotes, so that the
        // two stay different after a reload.
        if (s.IsNull()) out += '-';
        else ZEMSettingText::QuoteBytes(out, s.view());
      }
    } else if (auto* texts = std::get_if<std::vector<ZEMUnicodeString>>(&e.value)) {
      out += "ustr ";
      ZEMSettingText::QuoteBytes(out, e.key);
      for (const auto& t : *texts) {
        out += ' ';
        ZEMSettingText::QuoteText(out, t.u16());
      }
    } else if (auto* nested = std::get_if<Nested>(&e.value)) {
      out += "repo ";
      ZEMSettingText::QuoteBytes(out, e.key);
      out += ' ';
      // Counts direct entries only: a repository holding an int and a repository of three entries
      // writes 2, and the inner one writes its own 3.
      out += std::to_string(nested->repository->_impl->entries.size());
      out += '\n';
      nested->repository->_impl->Serialize(out, depth + 1);
      // The line was ended before the nested entries, so the common newline below must be left
      // out.
      continue;
    } else {
      const auto& object = std::get<Object>(e.value);
      out += "obj ";
      ZEMSettingText::QuoteBytes(out, e.key);
      out += ' ';
      ZEMSettingText::QuoteBytes(out, object.className);
      out += " \"";
      out += ZEMSettingText::EncodeBase64(object.bytes);
      out += '"';
    }
    out += '\n';
  }
}

// Reads what it can: a line that does not parse is skipped and marks the text
// bad; a nested block cut short keeps the entries read so far.
struct ZEMSettingRepository::Impl::Parser {
  // Limits the recursion of Block and Entry on a file's nesting; WriteSetting refuses whatever
  // would go beyond it.
  static constexpr int kMaxDepth = 32;
  // Views into the text given to the constructor, which must outlive the parser.
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  bool bad = false;

  explicit Parser(std::string_view text) {
    while (!text.empty()) {
      auto nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      // Accepts files whose lines end in CR LF.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      // A final newline adds no empty line: "a\n" and "a" both give one line.
      if (nl == std::string_view::npos) break;
      text.remove_prefix(nl + 1);
    }
  }

  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  // Reads the header, the entries and the "end" line. bad only records that something was wrong;
  // reading goes on, so top receives what could be understood.
  void Run(Impl& top) {
    if (lines.empty() || lines[0] != ZEMSettingText::kHeader) {
      bad = true;
      // Another version's header is skipped; anything else may be an entry.
      if (!lines.empty() && lines[0].starts_with(ZEMSettingText::kHeaderWord)) pos = 1;
    } else {
      pos = 1;
    }
    // The top level has no count, so the largest one is given and the block runs until "end".
    // Anything but true means that the text stopped before it, as a truncated file does.
    bool ended = Block(top, std::numeric_limits<std::uint64_t>::max(), 0);
    if (!ended) bad = true;
    // Only blank lines may follow "end".
    for (; pos < lines.size(); ++pos)
      if (!Trim(lines[pos]).empty()) bad = true;
  }

  // Answers true when the top-level "end" line was met.
  bool Block(Impl& into, std::uint64_t count, int depth) {
    std::uint64_t taken = 0;
    while (taken < count) {
      if (pos >= lines.size()) {
        bad = true;
        return false;
      }
      std::string_view line = Trim(lines[pos]);
      if (line.empty()) {
        ++pos;
        continue;
      }
      if (line == "end") {
        if (depth == 0) {
          ++pos;
          return true;
        }
        bad = true;  // nested block cut short
        // pos stays on "end", so the enclosing blocks meet it too and the top level can finish
        // properly.
        return false;
      }
      ++pos;
      ++taken;
      Entry(into, line, depth);
    }
    return false;
  }

  // Stores the setting only when its whole line is good; otherwise the line adds nothing and a
  // value already read under that key stays. When a key comes twice in good lines, the later value
  // wins in the earlier one's place.
  void Entry(Impl& into, std::string_view line, int depth) {
    ZEMSettingText::Cursor c{line};
    std::string_view kind = c.Word();
    std::string key;
    if (!c.Space() || !c.Quoted(key)) {
      bad = true;
      return;
    }
    if (kind == "int") {
      std::vector<int> values;
      while (c.Space()) {
        int v = 0;
        // Here a separator was read, so a value must follow. The loop ends where no separator is
        // left, and AtEnd then makes sure that nothing else is either.
        if (!c.Int(v)) {
          bad = true;
          return;
        }
        values.push_back(v);
      }
      if (!c.AtEnd()) bad = true;
      else into.Put(std::move(key), std::move(values));
    } else if (kind == "dbl") {
      std::vector<double> values;
      while (c.Space()) {
        double v = 0;
        if (!c.Double(v)) {
          bad = true;
          return;
        }
        values.push_back(v);
      }
      if (!c.AtEnd()) bad = true;
      else into.Put(std::move(key), std::move(values));
    } else if (kind == "str") {
      std::vector<ZEMString> values;
      while (c.Space()) {
        std::string s;
        if (c.Dash()) values.emplace_back();
        else if (c.Quoted(s)) values.emplace_back(std::move(s));
        else {
          bad = true;
          return;
        }
      }
      if (!c.AtEnd()) bad = true;
      else into.Put(std::move(key), std::move(values));
    } else if (kind == "ustr") {
      std::vector<ZEMUnicodeString> values;
      while (c.Space()) {
        std::u16string t;
        if (!c.QuotedText(t)) {
          bad = true;
          return;
        }
        values.emplace_back(std::move(t));
      }
      if (!c.AtEnd()) bad = true;
      else into.Put(std::move(key), std::move(values));
    } else if (kind == "obj") {
      Object object;
      std::string encoded;
      // Refuses the same class names as WriteMarshalled does.
      if (!c.Space() || !c.Quoted(object.className) || !c.Space() || !c.Quoted(encoded) || !c.AtEnd() ||
          object.className.empty() || IsBuiltInType(object.className) ||
          !ZEMSettingText::DecodeBase64(encoded, object.bytes)) {
        bad = true;
        return;
      }
      into.Put(std::move(key), std::move(object));
    } else if (kind == "repo") {
      std::uint64_t count = 0;
      if (!c.Space() || !c.Count(count) || !c.AtEnd() || depth + 1 > kMaxDepth) {
        bad = true;
        return;
      }
      ZEMSettingRepository nested;
      // The answer is not needed: a block cut short has set bad already, and the entries it did
      // read are kept below.
      Block(*nested._impl, count, depth + 1);
      into.Put(std::move(key), Nested(std::move(nested)));
    } else {
      bad = true;
    }
  }
};

// ---------------------------------------------------------------------------
// Values

ZEMSettingRepository::ZEMSettingRepository() : _impl(std::make_unique<Impl>()) {}

ZEMSettingRepository::ZEMSettingRepository(const char* name, std::string path)
    : _impl(std::make_unique<Impl>()), _name(name), _path(std::move(path)) {}

// Takes the values only. The copy has no name, path or callback manager, so it cannot be saved or
// watched.
ZEMSettingRepository::ZEMSettingRepository(const ZEMSettingRepository& other)
    : _impl(std::make_unique<Impl>(*other._impl)) {}

ZEMSettingRepository& ZEMSettingRepository::operator=(const ZEMSettingRepository& other) {
  // The values are replaced without telling the callbacks; name, path and manager stay. The copy
  // is complete before the old values go, so other may lie inside this repository.
  if (this != &other) _impl = std::make_unique<Impl>(*other._impl);
  return *this;
}

ZEMSettingRepository::ZEMSettingRepository(ZEMSettingRepository&& other) : _impl(std::make_unique<Impl>()) {
  // Swapping leaves other with an empty Impl and not with a null pointer, which its methods would
  // dereference.
  _impl.swap(other._impl);
}

ZEMSettingRepository& ZEMSettingRepository::operator=(ZEMSettingRepository&& other) {
  if (this != &other) {
    // Takes the values out of other before the old ones are destroyed, since other may be nested
    // in them.
    auto fresh = std::make_unique<Impl>();
    fresh.swap(other._impl);
    _impl = std::move(fresh);
  }
  return *this;
}

ZEMSettingRepository::~ZEMSettingRepository() {
  if (_manager) _manager->Release();
}

const char* ZEMSettingRepository::Repository_Modified() { return "Repository_Modified"; }

ZEMCallbackManager* ZEMSettingRepository::GetCallbackManager() {
  // Without a name there is no manager: copies and nested repositories send nothing.
  if (_name.IsEmpty()) return nullptr;
  if (!_manager) _manager = new ZEMCallbackManager(this);
  return _manager;
}

void ZEMSettingRepository::NotifyModified(const std::string& text) {
  // Stops before a notification is built when nobody listens.
  if (!_manager || _manager->GetCallbackCount(Repository_Modified()) == 0) return;
  ZEMHandle<ZEMSettingNotif> notification = ZEMHandle<ZEMSettingNotif>::Take(new ZEMSettingNotif(text));
  // The manager may go with the repository inside a callback.
  ZEMHandle<ZEMCallbackManager> manager(_manager);
  manager->DispatchCallbacks(Repository_Modified(), notification.get());
}

// Called once the change is in memory, so callbacks read the new value. A callback may end the
// repository, so no member is touched after NotifyModified. Writing an equal value notifies as
// well.
HRESULT ZEMSettingRepository::Modified(HRESULT hr, const char* key) {
  if (hr == S_OK && _manager) NotifyModified(std::string(key) + "\t");
  return hr;
}

int ZEMSettingRepository::IsPresent(const char* key, const char* typeName) const {
  const Impl::Value* v = _impl->Find(key);
  if (!v) return 0;
  if (!typeName) return 1;
  // The type must match exactly; for a marshalled object it is the class name it was written with.
  return Impl::TypeName(*v) == typeName ? 1 : 0;
}

ZEMString ZEMSettingRepository::GetTypeName(const char* key) const {
  const Impl::Value* v = _impl->Find(key);
  return v ? ZEMString(Impl::TypeName(*v)) : ZEMString();
}

namespace {
// V is deduced, so this helper need not name Impl::Value. It answers null both for a missing key
// and for a value of another type: an int setting is not read as a double.
template <class T, class V>
const std::vector<T>* FindArray(const V* value) {
  return value ? std::get_if<std::vector<T>>(value) : nullptr;
}
}  // namespace

HRESULT ZEMSettingRepository::ReadSetting(const char* key, int& value) const {
  auto* a = FindArray<int>(_impl->Find(key));
  // The single-value reads take the first element and fail on an empty array, while the vector
  // reads answer S_OK with no values. On failure the output is left as it was.
  if (!a || a->empty()) return E_FAIL;
  value = a->front();
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, std::vector<int>& values) const {
  auto* a = FindArray<int>(_impl->Find(key));
  if (!a) return E_FAIL;
  values = *a;
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, double& value) const {
  auto* a = FindArray<double>(_impl->Find(key));
  if (!a || a->empty()) return E_FAIL;
  value = a->front();
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, std::vector<double>& values) const {
  auto* a = FindArray<double>(_impl->Find(key));
  if (!a) return E_FAIL;
  values = *a;
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, ZEMString& value) const {
  auto* a = FindArray<ZEMString>(_impl->Find(key));
  if (!a || a->empty()) return E_FAIL;
  value = a->front();
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, std::vector<ZEMString>& values) const {
  auto* a = FindArray<ZEMString>(_impl->Find(key));
  if (!a) return E_FAIL;
  values = *a;
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, ZEMUnicodeString& value) const {
  auto* a = FindArray<ZEMUnicodeString>(_impl->Find(key));
  if (!a || a->empty()) return E_FAIL;
  value = a->front();
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadSetting(const char* key, ZEMSettingRepository& nested) const {
  const Impl::Value* v = _impl->Find(key);
  auto* n = v ? std::get_if<Impl::Nested>(v) : nullptr;
  if (!n) return E_FAIL;
  // Copy first: nested may be this repository or lie inside it.
  auto copy = std::make_unique<Impl>(*n->repository->_impl);
  nested._impl = std::move(copy);
  return S_OK;
}

HRESULT ZEMSettingRepository::ReadMarshalled(const char* key, const char* className,
                                             std::vector<std::uint8_t>& bytes) const {
  const Impl::Value* v = _impl->Find(key);
  auto* o = v ? std::get_if<Impl::Object>(v) : nullptr;
  if (!o || !className || o->className != className) return E_FAIL;
  bytes = o->bytes;
  return S_OK;
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, int value) {
  // Stored as an array of one; the vector form notifies, so this one must not do so again.
  return WriteSetting(key, std::vector<int>{value});
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const std::vector<int>& values) {
  if (!key) return E_POINTER;
  _impl->Put(key, values);
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, double value) {
  return WriteSetting(key, std::vector<double>{value});
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const std::vector<double>& values) {
  if (!key) return E_POINTER;
  _impl->Put(key, values);
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const ZEMString& value) {
  return WriteSetting(key, std::vector<ZEMString>{value});
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const std::vector<ZEMString>& values) {
  if (!key) return E_POINTER;
  _impl->Put(key, values);
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const ZEMUnicodeString& value) {
  if (!key) return E_POINTER;
  _impl->Put(key, std::vector<ZEMUnicodeString>{value});
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::WriteSetting(const char* key, const ZEMSettingRepository& nested) {
  if (!key) return E_POINTER;
  // Deeper nesting than the reader accepts would not come back from the file.
  if (nested._impl->Depth() + 1 > Impl::Parser::kMaxDepth) return E_INVALIDARG;
  // Copied before Put changes the entries, so a repository can be stored inside itself as a
  // picture of its values at that moment.
  ZEMSettingRepository copy(nested);
  _impl->Put(key, Impl::Nested(std::move(copy)));
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::WriteMarshalled(const char* key, const char* className,
                                              const std::vector<std::uint8_t>& bytes) {
  if (!key || !className) return E_POINTER;
  if (!*className || IsBuiltInType(className)) return E_INVALIDARG;
  _impl->Put(key, Impl::Object{className, bytes});
  return Modified(S_OK, key);
}

HRESULT ZEMSettingRepository::RemoveSetting(const char* key) {
  if (!key) return E_POINTER;
  // Removing a missing key answers S_FALSE, which counts as success, and sends nothing.
  return _impl->Remove(key) ? Modified(S_OK, key) : S_FALSE;
}

void ZEMSettingRepository::RemoveAll() {
  // The keys are gathered before the values go, and one notification names them all, as in
  // "a\tb\t". Callbacks find the repository empty.
  std::string keys;
  if (_manager)
    for (const auto& e : _impl->entries) keys += e.key + "\t";
  _impl = std::make_unique<Impl>();
  if (!keys.empty()) NotifyModified(keys);
}

std::vector<ZEMString> ZEMSettingRepository::ListKeys() const {
  std::vector<ZEMString> keys;
  keys.reserve(_impl->entries.size());
  for (const auto& e : _impl->entries) keys.emplace_back(e.key);
  return keys;
}

int ZEMSettingRepository::GetSize() const { return static_cast<int>(_impl->entries.size()); }

std::string ZEMSettingRepository::Serialize() const {
  std::string out(ZEMSettingText::kHeader);
  out += '\n';
  _impl->Serialize(out, 0);
  out += "end\n";
  return out;
}

// Replaces all values by those of text, also when E_FAIL is answered: the repository then holds
// what could be read. No callback is told.
HRESULT ZEMSettingRepository::Parse(std::string_view text) {
  auto fresh = std::make_unique<Impl>();
  Impl::Parser parser(text);
  parser.Run(*fresh);
  _impl = std::move(fresh);
  return parser.bad ? E_FAIL : S_OK;
}

// ---------------------------------------------------------------------------
// Files

std::string ZEMSettingRepository::GetSettingsDirectory() {
  const char* dir = std::getenv("ZEM_SETTINGS_DIR");
  if (dir && *dir) return dir;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory specification asks.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return ZEMPathJoin(xdg, "Orvix").str();
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // Without HOME the user database is asked; when that fails too, the empty answer leaves
    // repositories without a path, so they work in memory but cannot be saved.
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || !*home) return std::string();
  return ZEMPathJoin(home, ".config/Orvix").str();
}

std::string ZEMSettingRepository::GetRepositoryPath(const char* name) {
  if (!ZEMIsUsableFileName(name)) return std::string();
  std::string dir = GetSettingsDirectory();
  if (dir.empty()) return std::string();
  return ZEMPathJoin(dir, std::string(name) + kExtension).str();
}

namespace {
enum class ReadOutcome { Good, Bad, Denied };

ReadOutcome ReadRepositoryFile(ZEMSettingRepository& repository, const std::string& path) {
  std::string text;
  int error = 0;
  // A lack of permission is kept apart from other failures, because such a file may be sound and
  // must not be moved aside.
  if (FAILED(ZEMReadFile(path, text, ZEMDefaultMaxFileSize, nullptr, &error)))
    return error == EACCES || error == EPERM ? ReadOutcome::Denied : ReadOutcome::Bad;
  return SUCCEEDED(repository.Parse(text)) ? ReadOutcome::Good : ReadOutcome::Bad;
}
}  // namespace

// A missing file simply leaves the repository empty. After a bad read the values that could be
// recovered stay in use, and _fileProtected tells whether later saves must keep away from the
// file.
void ZEMSettingRepository::Load() {
  if (_path.empty() || !ZEMFileExists(_path)) return;
  ReadOutcome outcome = ReadRepositoryFile(*this, _path);
  if (outcome == ReadOutcome::Good) return;
  // Never overwrite what we could not read: move it aside first. Only under
  // the lock of its savers, and after reading it again there: another
  // session may have replaced the broken file by a good one meanwhile.
  std::string keptAs;
  const HRESULT locked = ZEMWithFileLock(_path, [&] {
    if (outcome != ReadOutcome::Denied) outcome = ReadRepositoryFile(*this, _path);
    if (outcome != ReadOutcome::Bad || !ZEMFileExists(_path)) return;
    // For "/s/A.ZEMSettings" the copies are "/s/A.corrupt-1", "/s/A.corrupt-2" and so on; the
    // first free one is taken.
    const std::string stem = _path.substr(0, _path.size() - std::strlen(kExtension));
    for (int n = 1; n <= kMaxCorruptCopies && keptAs.empty(); ++n) {
      std::string candidate = stem + ".corrupt-" + std::to_string(n);
      if (ZEMFileExists(candidate)) continue;
      // The rename does not replace, so a copy made by another process since the test above is
      // kept, and the next number is tried.
      if (SUCCEEDED(ZEMRenameNoReplace(_path, candidate))) keptAs = candidate;
      else if (!ZEMFileExists(candidate)) break;  // not a name clash: give up
    }
  });
  if (SUCCEEDED(locked) && outcome == ReadOutcome::Good) return;
  // A file the user may not read is theirs all the same: it stays where it
  // is, and no save replaces it.
  if (outcome == ReadOutcome::Denied) {
    // Drops what an earlier bad read may have recovered before access was refused.
    RemoveAll();
    _fileProtected = true;
    std::fprintf(stderr,
                 "ZEMSettingRepository: %s cannot be read: %s; it is left in place and will not be overwritten\n",
                 _path.c_str(), std::strerror(EACCES));
    return;
  }
  if (SUCCEEDED(locked) && keptAs.empty() && !ZEMFileExists(_path)) return;  // gone meanwhile
  // No copy was made, so the file in place is the only one left.
  _fileProtected = keptAs.empty();
  ReportUnreadableFile(_path, keptAs, GetSize());
}

HRESULT ZEMSettingRepository::KeepFileCopyAside(const char* tag, std::string* keptAs) const {
  // A '/' in the tag would lead the copy into another folder.
  if (!tag || !*tag || std::strchr(tag, '/')) return E_FAIL;
  if (_path.empty() || !ZEMFileExists(_path)) return S_FALSE;
  std::string bytes;
  if (FAILED(ZEMReadFile(_path, bytes))) return E_FAIL;
  std::string stem = _path.substr(0, _path.size() - std::strlen(kExtension));
  for (int n = 1; n <= kMaxCorruptCopies; ++n) {
    std::string candidate = stem + "." + tag + "-" + std::to_string(n);
    if (ZEMFileExists(candidate)) continue;
    // Written as a copy and not renamed: the repository's file stays in place. Unlike in Load, a
    // failed write ends the search at once.
    if (FAILED(ZEMAtomicWriteFile(candidate, bytes, 0600))) return E_FAIL;
    if (keptAs) *keptAs = candidate;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZEMSettingRepository::WriteFile(std::string& reason) {
  if (_fileProtected) {
    if (ZEMFileExists(_path)) {
      reason = "an unreadable file is kept there";
      return E_FAIL;
    }
    // The protected file has been taken away by someone, so there is nothing left to keep and
    // saving works again.
    _fileProtected = false;
  }
  auto slash = _path.rfind('/');
  // The folder is made for its user alone, 0700, as the file is with 0600. A path directly under
  // the root needs no folder.
  if (slash != std::string::npos && slash > 0 && FAILED(ZEMCreateDirectory(_path.substr(0, slash), 0700))) {
    reason = "the settings folder " + _path.substr(0, slash) + " cannot be made";
    return E_FAIL;
  }
  return ZEMAtomicWriteFile(_path, Serialize(), 0600, &reason);
}

HRESULT ZEMSettingRepository::SaveRepository() {
  if (_path.empty()) return E_FAIL;
  std::string reason;
  const HRESULT result = WriteFile(reason);
  Registry& registry = TheRegistry();
  const std::string name = _name.IsNull() ? std::string() : _name.str();
  if (SUCCEEDED(result)) {
    // reported is not cleared here: a repository that fails again later is listed as unsaved but
    // not reported a second time.
    registry.unsaved.erase(name);
    return result;
  }
  registry.unsaved.insert(name);
  // insert answers true only for a name not yet there, which gives one report for each repository.
  if (registry.reported.insert(name).second) {
    const SaveFailure failure{name, _path, reason.empty() ? std::string("cannot write it") : reason};
    if (registry.reporter) registry.reporter(failure);
    else std::fprintf(stderr, "%s\n", DescribeSaveFailure(failure).c_str());
  }
  return result;
}

ZEMSettingRepository::SaveFailureReporter ZEMSettingRepository::SetSaveFailureReporter(SaveFailureReporter reporter) {
  // Answers the former reporter, so that a caller can put it back. With an empty one, failures go
  // to stderr.
  return std::exchange(TheRegistry().reporter, std::move(reporter));
}

std::string ZEMSettingRepository::DescribeSaveFailure(const SaveFailure& failure) {
  return "The settings \"" + failure.name + "\" could not be saved to " + failure.path + ": " + failure.reason +
         ". The file there is left as it was.";
}

std::vector<std::string> ZEMSettingRepository::GetUnsavedRepositories() {
  const auto& unsaved = TheRegistry().unsaved;
  return std::vector<std::string>(unsaved.begin(), unsaved.end());
}

ZEMSettingRepository* ZEMSettingRepository::GetRepository(const char* name) {
  if (!ZEMIsUsableFileName(name)) return nullptr;
  auto& repositories = TheRegistry().repositories;
  auto it = repositories.find(name);
  if (it != repositories.end()) return it->second.get();
  // A new repository enters the registry only after Load, and does so even when there is no file
  // or no folder for it.
  std::unique_ptr<ZEMSettingRepository> repository(new ZEMSettingRepository(name, GetRepositoryPath(name)));
  repository->Load();
  return repositories.emplace(name, std::move(repository)).first->second.get();
}

ZEMSettingRepository* ZEMSettingRepository::FindRepository(const char* name) {
  if (!ZEMIsUsableFileName(name)) return nullptr;
  auto& repositories = TheRegistry().repositories;
  auto it = repositories.find(name);
  if (it != repositories.end()) return it->second.get();
  // Unlike GetRepository, makes no empty repository when there is no file; one that is already
  // open is answered even without a file.
  std::string path = GetRepositoryPath(name);
  if (path.empty() || !ZEMFileExists(path)) return nullptr;
  return GetRepository(name);
}

namespace {
std::vector<void (*)()>& ResetListeners() {
  static std::vector<void (*)()> listeners;
  return listeners;
}
}  // namespace

void ZEMSettingRepository::AddResetListener(void (*listener)()) {
  if (listener) ResetListeners().push_back(listener);
}

ZEMSettingRepository::SavedValues ZEMSettingRepository::SaveValuesForTests() {
  SavedValues saved;
  for (const auto& [name, repository] : TheRegistry().repositories) saved.emplace_back(name, *repository);
  return saved;
}

void ZEMSettingRepository::RestoreForTests(const SavedValues& saved) {
  // Assigns into the open repositories, so pointers to them stay valid. Those opened since the
  // values were saved become empty, and no callback is told.
  for (const auto& open : TheRegistry().repositories) {
    const std::string& name = open.first;
    const auto it = std::find_if(saved.begin(), saved.end(), [&name](const auto& entry) { return entry.first == name; });
    *open.second = it != saved.end() ? it->second : ZEMSettingRepository();
  }
  TheRegistry().unsaved.clear();
  TheRegistry().reported.clear();
}

void ZEMSettingRepository::ResetForTests() {
  // The listeners run first, while the repositories still exist, so that they can let go of
  // pointers that the next step makes invalid.
  for (void (*listener)() : ResetListeners()) listener();
  TheRegistry().repositories.clear();
  TheRegistry().admin = false;
  TheRegistry().unsaved.clear();
  TheRegistry().reported.clear();
}

char ZEMSettingRepository::GetMode() { return TheRegistry().admin ? 'a' : 'u'; }

void ZEMSettingRepository::SetAdminMode(bool admin) { TheRegistry().admin = admin; }

void ZEMSettingRepository::SetCommandLine(int argc, const char* const* argv) {
  bool admin = false;
  // Starts after the program name. A command line without the option sets the mode back to user.
  for (int i = 1; argv && i < argc; ++i)
    if (IsAdminOption(argv[i])) admin = true;
  SetAdminMode(admin);
}
