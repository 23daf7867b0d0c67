#pragma once
// What the fuzz targets share: a reader of the input bytes, a private
// folder, the check that turns a broken promise into a finding, and the
// comparison of two repositories' values through the public calls.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ZEMSettingRepository.h"

// A finding: the reason on standard error, then abort, which libFuzzer and
// the replay test both report as a failure.
#define ZEM_FUZZ_CHECK(condition)                                                           \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

// Takes the input apart from the front; past the end everything reads as
// zero or empty.
class ZEMFuzzInput {
public:
  ZEMFuzzInput(const std::uint8_t* data, std::size_t size)
      : _rest(reinterpret_cast<const char*>(data), size) {}
  bool Empty() const { return _rest.empty(); }
  std::uint8_t Byte() {
    if (_rest.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(_rest.front());
    _rest.remove_prefix(1);
    return b;
  }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return static_cast<std::int32_t>(v);
  }
  // A length byte, then up to that many bytes.
  std::string Bytes() {
    // The length byte first: the size must be the one left after it.
    const std::size_t length = Byte();
    const std::size_t n = std::min<std::size_t>(length, _rest.size());
    std::string bytes(_rest.substr(0, n));
    _rest.remove_prefix(n);
    return bytes;
  }
  std::u16string Units() {
    const std::string bytes = Bytes();
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
      units += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) << 8 | static_cast<std::uint8_t>(bytes[i + 1]));
    return units;
  }
  std::string_view Rest() const { return _rest; }

private:
  std::string_view _rest;
};

// A folder of the process's own, removed at exit.
inline const std::string& ZEMFuzzPrivateDir() {
  // Never destroyed: the removal at exit still needs it.
  static const std::string* dir = [] {
    const char* base = std::getenv("TMPDIR");
    auto* path = new std::string(std::string(base && *base ? base : "/tmp") + "/zem-fuzz-XXXXXX");
    if (!::mkdtemp(path->data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    return path;
  }();
  static const int removal = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(*dir, ec);
  });
  (void)removal;
  return *dir;
}

// Empties a folder of the private one (made when missing) and answers its path.
inline std::string ZEMFuzzFreshDir(const std::string& name) {
  const std::string dir = ZEMFuzzPrivateDir() + "/" + name;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// Whether two repositories hold the same keys, in the same order, with the
// same types and values, nested repositories included.
inline bool ZEMFuzzSameValues(const ZEMSettingRepository& a, const ZEMSettingRepository& b) {
  const std::vector<ZEMString> keys = a.ListKeys();
  if (!(keys == b.ListKeys())) return false;
  for (const ZEMString& key : keys) {
    // A key read from a file may hold a NUL; no call can name it, and its
    // place in the key list is all there is to compare (the same for the
    // class name of a marshalled value).
    if (key.view().find('\0') != std::string_view::npos) continue;
    const char* k = key.ConvertToChar();
    const ZEMString type = a.GetTypeName(k);
    if (!(type == b.GetTypeName(k))) return false;
    if (type == "int") {
      std::vector<int> x, y;
      if (FAILED(a.ReadSetting(k, x)) || FAILED(b.ReadSetting(k, y)) || x != y) return false;
    } else if (type == "double") {
      // Bit for bit: a NaN equals itself and -0 differs from 0.
      std::vector<double> x, y;
      if (FAILED(a.ReadSetting(k, x)) || FAILED(b.ReadSetting(k, y)) || x.size() != y.size() ||
          (!x.empty() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) != 0))
        return false;
    } else if (type == "ZEMString") {
      std::vector<ZEMString> x, y;
      if (FAILED(a.ReadSetting(k, x)) || FAILED(b.ReadSetting(k, y)) || x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!(x[i] == y[i]) || x[i].IsNull() != y[i].IsNull()) return false;
    } else if (type == "ZEMUnicodeString") {
      ZEMUnicodeString x, y;
      const HRESULT hx = a.ReadSetting(k, x), hy = b.ReadSetting(k, y);
      if (hx != hy || !(x == y)) return false;
    } else if (type == "ZEMSettingRepository") {
      ZEMSettingRepository x, y;
      if (FAILED(a.ReadSetting(k, x)) || FAILED(b.ReadSetting(k, y)) || !ZEMFuzzSameValues(x, y)) return false;
    } else if (type.view().find('\0') == std::string_view::npos) {  // else no call can name the class
      std::vector<std::uint8_t> x, y;
      if (FAILED(a.ReadMarshalled(k, type.ConvertToChar(), x)) || FAILED(b.ReadMarshalled(k, type.ConvertToChar(), y)) ||
          x != y)
        return false;
    }
  }
  return true;
}
