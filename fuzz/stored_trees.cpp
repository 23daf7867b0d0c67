// The stored menus and toolbars ("FrameConfiguration") and user header
// records ("FrameCommands") as the frame reads them from the settings. The
// first byte chooses the reader and the stored version (9, 11 or 12); the
// rest is the stream. Any bytes read without harm, and what was read, once
// written, reads back and writes the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFuzzSupport.h"
#include "ZEMHandle.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMMarshal.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The frame letter that read the version the reader follows.
void UseVersion(int version) {
  static int current = 0;
  static l_ZEMApplicationFrame* letter = nullptr;
  if (version == current) return;
  if (letter) {
    letter->Release();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMEventLoop::Get().RunUntilIdle();
  }
  static const std::string dir = [] {
    const std::string path = ZEMFuzzFreshDir("settings");
    ::setenv("ZEM_SETTINGS_DIR", path.c_str(), 1);
    return path;
  }();
  ZEMSettingRepository::ResetForTests();
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ZEM_FUZZ_CHECK(config);
  config->WriteSetting("Version", version);
  ZEM_FUZZ_CHECK(SUCCEEDED(config->SaveRepository()));
  ZEMSettingRepository::ResetForTests();
  letter = new l_ZEMApplicationFrame();
  ZEM_FUZZ_CHECK(l_ZEMApplicationFrame::GetCurrentVersion() == version);
  current = version;
}

template <class T, class Make>
ZEMHandle<T> Read(const Bytes& bytes, Make make) {
  ZEMHandle<T> into = ZEMHandle<T>::Take(make());
  ZEMMarshal archive(bytes);
  const bool read = archive.ReadObject(into.get()) != nullptr;
  ZEMEventLoop::Get().RunUntilIdle();
  return read ? into : ZEMHandle<T>();
}

Bytes Write(ZEMBaseUnknown* object) {
  ZEMMarshal archive;
  ZEM_FUZZ_CHECK(SUCCEEDED(archive.WriteObject(object)));
  return archive.GetBytes();
}

template <class T, class Make>
void RoundTrip(const Bytes& stream, Make make, bool writtenFormReads) {
  ZEMHandle<T> read = Read<T>(stream, make);
  if (!read) return;
  const Bytes once = Write(read.get());
  if (!writtenFormReads) return;
  ZEMHandle<T> again = Read<T>(once, make);
  ZEM_FUZZ_CHECK(again);
  ZEM_FUZZ_CHECK(Write(again.get()) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZEMFuzzInput input(data, size);
  const std::uint8_t choice = input.Byte();
  const int versions[] = {9, 11, 12};
  const int version = versions[(choice >> 1) % 3];
  UseVersion(version);
  const std::string_view rest = input.Rest();
  const Bytes stream(rest.begin(), rest.end());
  if (choice & 1) {
    RoundTrip<ZEMHeaderAttributes>(stream, [] { return new ZEMHeaderAttributes(); }, true);
  } else {
    // The writer always writes the current layout, which a reader of
    // version 9 does not take.
    RoundTrip<ZEMCmdWorkshop>(
        stream, [] { return new ZEMCmdWorkshop(ZEMString("Preferences"), ZEMCmdAccess::User); }, version >= 10);
  }
  return 0;
}
