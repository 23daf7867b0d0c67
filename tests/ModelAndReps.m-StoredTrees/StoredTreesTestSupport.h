#pragma once
// Fixture of the stored trees: isolated settings holding the version the
// reader is to follow, a frame letter that read them, and helpers that write
// an object into archive bytes and read bytes back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEventLoop.h"
#include "ZEMFrameLetterSupport.h"
#include "ZEMHandle.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCorba.h"
#include "ZEMPalette.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

using Bytes = std::vector<std::uint8_t>;

class StoredTreesTest : public ZEMIsolatedTest {
protected:
  StoredTreesTest() { UseVersion(12); }
  ~StoredTreesTest() override {
    _letter.reset();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The frame letter reads the version from "FrameConfig" when it is made.
  void UseVersion(int version) {
    _letter.reset();
    ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
    config->WriteSetting("Version", version);
    ASSERT_EQ(config->SaveRepository(), S_OK);
    ResetPlatformCaches();
    _letter = std::make_unique<ZEMScopedFrameLetter>();
  }
  l_ZEMApplicationFrame* Letter() const { return _letter->get(); }

  static Bytes Write(ZEMBaseUnknown* object) {
    ZEMMarshal archive;
    EXPECT_EQ(archive.WriteObject(object), S_OK);
    return archive.GetBytes();
  }
  // Reads bytes into a new object of T made by make; null when it could
  // not be read. The caller holds the answer.
  template <class T, class Make>
  static ZEMHandle<T> Read(const Bytes& bytes, Make make, std::vector<ZEMMarshal::Error>* errors = nullptr) {
    ZEMHandle<T> into = ZEMHandle<T>::Take(make());
    ZEMMarshal archive(bytes);
    const bool read = archive.ReadObject(into.get()) != nullptr;
    if (errors) *errors = archive.GetErrors();
    ZEMEventLoop::Get().RunUntilIdle();
    return read ? into : ZEMHandle<T>();
  }
  static ZEMHandle<ZEMCmdWorkshop> ReadWorkshop(const Bytes& bytes, std::vector<ZEMMarshal::Error>* errors = nullptr) {
    return Read<ZEMCmdWorkshop>(bytes, [] { return new ZEMCmdWorkshop(ZEMString("Preferences"), ZEMCmdAccess::User); },
                                errors);
  }
  static ZEMHandle<ZEMHeaderAttributes> ReadRecords(const Bytes& bytes) {
    return Read<ZEMHeaderAttributes>(bytes, [] { return new ZEMHeaderAttributes(); });
  }

  // "name<Class>" for each node of the chain, blank-separated.
  static std::string Shape(const ZEMCmdAccess* first) {
    std::string out;
    for (const ZEMCmdAccess* node = first; node; node = node->GetNext())
      out += (out.empty() ? "" : " ") + node->GetName().str() + "<" + node->IsA() + ">";
    return out;
  }
  static std::string Names(const ZEMCmdAccess* first) {
    std::string out;
    for (const ZEMCmdAccess* node = first; node; node = node->GetNext())
      out += (out.empty() ? "" : " ") + node->GetName().str();
    return out;
  }
  static int Count(const ZEMCmdAccess* first) {
    int count = 0;
    for (const ZEMCmdAccess* node = first; node; node = node->GetNext()) ++count;
    return count;
  }

private:
  std::unique_ptr<ZEMScopedFrameLetter> _letter;
};

// A record written by hand, for streams the writers of this library do not
// make (older layouts, classes no link accepts, back-references).
class HandRecord : public ZEMMarshallableCorba {
public:
  using Body = void (*)(int stream, HandRecord* self);
  explicit HandRecord(Body body) : _body(body) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  int Marshal(int stream, int) override {
    _body(stream, this);
    return 0;
  }
  ZEMBaseUnknown* Unmarshal(int, ZEMBaseUnknown*, int) override { return nullptr; }
  ZEMBaseUnknown* next = nullptr;

private:
  Body _body;
};

inline void Text(int stream, const char* text) { ExportMarshalBuffer(stream, text, std::char_traits<char>::length(text)); }
// The access items of a node named name without texts, next as given.
inline void AccessPart(int stream, HandRecord* self, const char* name) {
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  ZEMMakeMarshalIdent(stream, 1, "ZEMCmdAccess", self);
  for (const char* item : {name, "NoIcon", "NoLabel", name, "NM", "NA"}) Text(stream, item);
  ZEMMarshalReference(self->next, stream);
  ZEMMakeMarshalEnd("ZEMCmdAccess", self, stream);
}
