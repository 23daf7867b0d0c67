#include "ZEMFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool StatPath(std::string_view path, struct stat& st, bool follow) {
  if (path.empty()) return false;
  std::string native = ZEMNativePath(path);
  return (follow ? ::stat(native.c_str(), &st) : ::lstat(native.c_str(), &st)) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectoryOf(const std::string& native) {
  auto slash = native.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}
}  // namespace

std::string ZEMNativePath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

ZEMString ZEMPathJoin(std::string_view a, std::string_view b) {
  while (!b.empty() && IsSeparator(b.front())) b.remove_prefix(1);
  std::string out(a);
  if (!out.empty() && !IsSeparator(out.back()) && !b.empty()) out.push_back('/');
  out.append(b);
  return ZEMString(std::move(out));
}

bool ZEMFileExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st, false);
}

bool ZEMIsRegularFile(std::string_view path) {
  struct stat st;
  return StatPath(path, st, true) && S_ISREG(st.st_mode);
}

bool ZEMIsDirectory(std::string_view path) {
  struct stat st;
  return StatPath(path, st, true) && S_ISDIR(st.st_mode);
}

HRESULT ZEMCreateDirectory(std::string_view path, unsigned mode) {
  if (path.empty()) return E_INVALIDARG;
  std::string native = ZEMNativePath(path);
  // Every prefix ending before a separator, then the whole path.
  for (std::size_t pos = 1; pos <= native.size(); ++pos) {
    if (pos < native.size() && native[pos] != '/') continue;
    if (native[pos - 1] == '/') continue;
    std::string prefix = native.substr(0, pos);
    if (::mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return E_FAIL;
  }
  return ZEMIsDirectory(native) ? S_OK : E_FAIL;
}

HRESULT ZEMReadFile(std::string_view path, std::string& bytes, std::size_t maxBytes) {
  if (path.empty()) return E_INVALIDARG;
  std::string native = ZEMNativePath(path);
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return E_FAIL;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return E_FAIL;
  }
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return E_FAIL;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    if (data.size() > maxBytes) {  // grew while we read
      ::close(fd);
      return E_FAIL;
    }
  }
  ::close(fd);
  bytes = std::move(data);
  return S_OK;
}

std::string ZEMAtomicTempPath(std::string_view path) { return ZEMNativePath(path) + ".tmp"; }

HRESULT ZEMAtomicWriteFile(std::string_view path, std::string_view bytes, unsigned mode) {
  if (path.empty() || IsSeparator(path.back())) return E_INVALIDARG;
  std::string native = ZEMNativePath(path);
  std::string temp = ZEMAtomicTempPath(path);
  // A stale temporary (an earlier crash) is removed; O_EXCL then refuses
  // whatever could not be removed, links included.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return E_FAIL;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), native.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return E_FAIL;
  }
  SyncDirectoryOf(native);
  return S_OK;
}

HRESULT ZEMRenameNoReplace(std::string_view from, std::string_view to) {
  if (from.empty() || to.empty()) return E_INVALIDARG;
  std::string a = ZEMNativePath(from);
  std::string b = ZEMNativePath(to);
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) return S_OK;
  if (errno != EINVAL && errno != ENOSYS) return E_FAIL;
  // File system without the flag: single-threaded, so check then rename.
  if (ZEMFileExists(b)) return E_FAIL;
  return ::rename(a.c_str(), b.c_str()) == 0 ? S_OK : E_FAIL;
}

bool ZEMIsUsableFileName(const char* name) {
  if (!name || !*name || *name == '.') return false;
  std::size_t length = 0;
  for (const char* p = name; *p; ++p, ++length) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return length <= 200;
}
