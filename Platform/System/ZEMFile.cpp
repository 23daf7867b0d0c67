#include "ZEMFile.h"

#include "ZEMReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

std::string DirectoryOf(const std::string& native) {
  auto slash = native.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectoryOf(const std::string& native) {
  const std::string dir = DirectoryOf(native);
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

std::string_view ZEMPathFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int ZEMFileAccess(std::string_view path, int mode) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return -1;
  return ::access(ZEMNativePath(path).c_str(), mode) == 0 ? 0 : -1;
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

HRESULT ZEMReadFile(std::string_view path, std::string& bytes, std::size_t maxBytes, std::string* reason,
                    int* error) {
  if (error) *error = 0;
  auto fail = [reason, error](const char* why, int number = 0) {
    if (reason) *reason = why;
    if (error) *error = number;
    return E_FAIL;
  };
  auto failErrno = [&fail](int number) { return fail(std::strerror(number), number); };
  if (path.empty()) return E_INVALIDARG;
  std::string native = ZEMNativePath(path);
  // Looked at before it is opened: opening a pipe waits for a writer, and
  // opening a device may act on it.
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return failErrno(errno);
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return failErrno(errno);
  // What was opened may not be what was looked at.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("too large");
  }
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int number = errno;
      ::close(fd);
      return failErrno(number);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    if (data.size() > maxBytes) {  // grew while we read
      ::close(fd);
      return fail("too large");
    }
  }
  ::close(fd);
  bytes = std::move(data);
  return S_OK;
}

namespace {
std::atomic<ZEMAtomicWriteSeam> theSeam{nullptr};
std::atomic<bool> theFlush{true};

int AtSeam(ZEMAtomicWriteStep step, const std::string& path) {
  ZEMAtomicWriteSeam seam = theSeam.load();
  return seam ? seam(step, path) : 0;
}

// The advisory lock of one path, held while it lives. flock rather than
// fcntl: two descriptors of one process exclude each other too, and closing
// another descriptor of the file does not drop it. Opened without waiting:
// a lock that is a named pipe would wait for a writer for ever; anything but
// a regular file is refused.
class SaveLock {
public:
  explicit SaveLock(const std::string& native) {
    const std::string lockPath = native + ".lock";
    _fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (_fd < 0) {
      _error = errno;
      return;
    }
    struct stat st;
    if (::fstat(_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      _error = kNotRegular;
      ::close(_fd);
      _fd = -1;
      return;
    }
    while (::flock(_fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      _error = errno;
      ::close(_fd);
      _fd = -1;
      return;
    }
  }
  ~SaveLock() {
    if (_fd < 0) return;
    // Explicitly: a forked child may still hold a copy of the descriptor.
    (void)::flock(_fd, LOCK_UN);
    ::close(_fd);
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  int Error() const { return _fd < 0 ? _error : 0; }
  static constexpr int kNotRegular = -1;

private:
  int _fd = -1;
  int _error = 0;
};

// "<pid>-<n>": what CreateTemporary appends, and nothing else.
bool IsTemporarySuffix(const char* rest) {
  auto digits = [&rest] {
    const char* start = rest;
    while (*rest >= '0' && *rest <= '9') ++rest;
    return rest > start;
  };
  return digits() && *rest++ == '-' && digits() && *rest == '\0';
}

// Under the lock no other saver of the path is at work, so every temporary
// of it still there was left by one that died.
void RemoveStaleTemporaries(const std::string& native) {
  const std::string dir = DirectoryOf(native);
  const std::string full = ZEMAtomicTempPrefix(native);
  const auto slash = full.rfind('/');
  const std::string prefix = slash == std::string::npos ? full : full.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const int dirFd = ::dirfd(d);
  while (const dirent* entry = ::readdir(d))
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0 && IsTemporarySuffix(entry->d_name + prefix.size()))
      (void)::unlinkat(dirFd, entry->d_name, 0);
  ::closedir(d);
}

// A name no other saver uses: the process and a counter; a clash with a
// leftover of an earlier process of the same number is passed over.
int CreateTemporary(const std::string& native, unsigned mode, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = ZEMAtomicTempPrefix(native) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                    static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}
}  // namespace

std::string ZEMAtomicTempPrefix(std::string_view path) { return ZEMNativePath(path) + ".tmp-"; }

ZEMAtomicWriteSeam ZEMSetAtomicWriteSeam(ZEMAtomicWriteSeam seam) { return theSeam.exchange(seam); }

bool ZEMSetAtomicWriteFlush(bool flush) { return theFlush.exchange(flush); }

namespace {
std::string ErrorText(int error) { return error == SaveLock::kNotRegular ? "not a regular file" : std::strerror(error); }

// The file a path names once its links are followed: a saved settings file
// that is a link stays one, its target is what gets replaced. A link that
// dangles names the file it would point to; a loop leaves the path as given.
std::string FollowLinks(const std::string& native) {
  std::string path = native;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    const std::string to(target, static_cast<std::size_t>(n));
    path = to.front() == '/' ? to : DirectoryOf(path) + "/" + to;
  }
  return native;
}

// The temporary beside native, written, flushed and renamed over it. With
// keepMode the file keeps the permissions of the one it replaces (a new one
// gets mode less the umask).
HRESULT ReplaceThroughTemporary(const std::string& native, std::string_view bytes, unsigned mode, bool keepMode,
                                std::string* reason) {
  auto fail = [reason](const char* what, int error) {
    if (reason) *reason = std::string(what) + ": " + ErrorText(error);
    return E_FAIL;
  };
  struct stat existing {};
  const bool replacing = keepMode && ::stat(native.c_str(), &existing) == 0;
  std::string temp;
  int fd = CreateTemporary(native, mode, temp);
  if (fd < 0) return fail("cannot create a temporary file beside it", errno);
  auto discard = [&](const char* what, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return fail(what, error);
  };
  if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) return discard("cannot keep its mode", errno);
  if (int error = AtSeam(ZEMAtomicWriteStep::Created, native)) return discard("cannot write it", error);
  if (!WriteAll(fd, bytes)) return discard("cannot write it", errno);
  if (int error = AtSeam(ZEMAtomicWriteStep::Written, native)) return discard("cannot write it", error);
  if (theFlush.load() && ::fsync(fd) != 0) return discard("cannot flush it", errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return discard("cannot flush it", errno);
  if (int error = AtSeam(ZEMAtomicWriteStep::Closed, native)) return discard("cannot replace it", error);
  if (::rename(temp.c_str(), native.c_str()) != 0) return discard("cannot replace it", errno);
  if (theFlush.load()) SyncDirectoryOf(native);
  // Past the rename the new file is in place: the seam can no longer fail it.
  (void)AtSeam(ZEMAtomicWriteStep::Renamed, native);
  return S_OK;
}
}  // namespace

HRESULT ZEMWithFileLock(std::string_view path, const std::function<void()>& action, std::string* reason) {
  if (path.empty() || IsSeparator(path.back())) return E_INVALIDARG;
  const std::string native = FollowLinks(ZEMNativePath(path));
  auto fail = [reason](int error) {
    if (reason) *reason = "cannot lock it: " + ErrorText(error);
    return E_FAIL;
  };
  if (int error = AtSeam(ZEMAtomicWriteStep::Locking, native)) return fail(error);
  SaveLock lock(native);
  if (int error = lock.Error()) return fail(error);
  action();
  return S_OK;
}

HRESULT ZEMAtomicWriteFile(std::string_view path, std::string_view bytes, unsigned mode, std::string* reason) {
  if (path.empty() || IsSeparator(path.back())) return E_INVALIDARG;
  const std::string native = FollowLinks(ZEMNativePath(path));
  auto fail = [reason](const char* what, int error) {
    if (reason) *reason = std::string(what) + ": " + ErrorText(error);
    return E_FAIL;
  };
  if (int error = AtSeam(ZEMAtomicWriteStep::Locking, native)) return fail("cannot lock it", error);
  SaveLock lock(native);
  if (int error = lock.Error()) return fail("cannot lock it", error);
  if (int error = AtSeam(ZEMAtomicWriteStep::Locked, native)) return fail("cannot lock it", error);
  RemoveStaleTemporaries(native);
  return ReplaceThroughTemporary(native, bytes, mode, false, reason);
}

HRESULT ZEMReplaceFile(std::string_view path, std::string_view bytes, std::string* reason) {
  if (path.empty() || IsSeparator(path.back())) return E_INVALIDARG;
  return ReplaceThroughTemporary(ZEMNativePath(path), bytes, 0666, true, reason);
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
