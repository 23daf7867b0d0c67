// The user header records: their marshalled chain, the frame's
// "FrameCommands" read at start and written at the save, and bad records.
#include "StoredTreesTestSupport.h"
#include "ZEMCommandHeader.h"

namespace {

ZEMHeaderAttributes* Record(const char* id, const char* title) {
  auto* record = new ZEMHeaderAttributes(ZEMString(id), ZEMString("TstModule"), ZEMString("TstClass"),
                                         ZEMString(std::string("arg-") + id), ZEMUnicodeString::FromUTF8("Macros"),
                                         ZEMUnicodeString::FromUTF8(title));
  record->SetIconName(ZEMString("I_Icon"));
  record->SetAccelerator(ZEMUnicodeString::FromUTF8("Ctrl+U"));
  record->SetUserAlias(ZEMUnicodeString::FromUTF8("alias"));
  return record;
}

ZEMHeaderAttributes* ThreeRecords() {
  ZEMHeaderAttributes* head = Record("TstOne", "Un \xC3\xA9");
  head->SetNext(Record("TstTwo", "Deux"));
  head->GetNext()->SetNext(Record("TstThree", "Trois"));
  return head;
}

std::string Ids(const ZEMHeaderAttributes* head) {
  std::string out;
  for (const ZEMHeaderAttributes* r = head; r; r = r->GetNext()) out += (out.empty() ? "" : " ") + r->GetID().str();
  return out;
}

TEST_F(StoredTreesTest, AChainOfRecordsComesBackWithoutIconAcceleratorAndAlias) {
  ZEMHandle<ZEMHeaderAttributes> written = ZEMHandle<ZEMHeaderAttributes>::Take(ThreeRecords());
  ZEMHandle<ZEMHeaderAttributes> read = ReadRecords(Write(written.get()));
  ASSERT_TRUE(read);
  EXPECT_EQ(Ids(read.get()), "TstOne TstTwo TstThree");
  for (const ZEMHeaderAttributes* r = read.get(); r; r = r->GetNext()) {
    EXPECT_EQ(r->GetLoadName(), "TstModule");
    EXPECT_EQ(r->GetClassNameW(), "TstClass");
    EXPECT_EQ(r->GetArgument().str(), "arg-" + r->GetID().str());
    EXPECT_EQ(r->GetCategory2().ToUTF8(), "Macros");
    // Not part of the stored form.
    EXPECT_TRUE(r->GetIconName().IsEmpty());
    EXPECT_TRUE(r->GetAccelerator().u16().empty());
    EXPECT_TRUE(r->GetUserAlias().u16().empty());
  }
  EXPECT_EQ(read->GetTitle().ToUTF8(), "Un \xC3\xA9");

  ZEMHandle<ZEMHeaderAttributes> single = ZEMHandle<ZEMHeaderAttributes>::Take(Record("TstAlone", "Seul"));
  ZEMHandle<ZEMHeaderAttributes> back = ReadRecords(Write(single.get()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetNext(), nullptr);
}

TEST_F(StoredTreesTest, BadRecordsEndTheChainAndCutsReadWithoutHarm) {
  ZEMHandle<ZEMHeaderAttributes> written = ZEMHandle<ZEMHeaderAttributes>::Take(ThreeRecords());
  const Bytes whole = Write(written.get());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ZEMHandle<ZEMHeaderAttributes> read = ReadRecords(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
    // A next record cut short is not read: what comes back is a shorter chain.
    if (read) {
      EXPECT_TRUE(std::string("TstOne TstTwo").starts_with(Ids(read.get()))) << "cut at " << size;
    }
  }
  // The second record's class name damaged: the chain ends at the first.
  Bytes damaged = whole;
  const std::string marker = "TstTwo";
  for (std::size_t i = 0; i + marker.size() <= damaged.size(); ++i)
    if (std::string(damaged.begin() + static_cast<std::ptrdiff_t>(i),
                    damaged.begin() + static_cast<std::ptrdiff_t>(i + marker.size())) == marker) {
      // The aggregate's class name before the id: "ZEMString" becomes "ZEMStrinX".
      damaged[i - 6] = 'X';
      break;
    }
  testing::internal::CaptureStdout();
  ZEMHandle<ZEMHeaderAttributes> read = ReadRecords(damaged);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(read);
  EXPECT_EQ(Ids(read.get()), "TstOne");
  EXPECT_NE(out.find("UnmarshalAggregate DL_uuname_class:ZEMStrinX\n"), std::string::npos) << out;
}

// "FrameCommands" at start: a first record without identifier means none;
// the records make their headers. At the save, no user header removes the
// key, so that deleting the last one is kept.
TEST_F(StoredTreesTest, TheFrameReadsItsUserHeadersAndStoresTheirDeletion) {
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ZEMHandle<ZEMHeaderAttributes> empty = ZEMHandle<ZEMHeaderAttributes>::Take(new ZEMHeaderAttributes());
  config->WriteMarshalled("FrameCommands", "ZEMHeaderAttributes", Write(empty.get()));
  ASSERT_EQ(config->SaveRepository(), S_OK);
  UseVersion(12);
  EXPECT_EQ(Letter()->GetUserHeaders(), nullptr);

  ZEMHandle<ZEMHeaderAttributes> three = ZEMHandle<ZEMHeaderAttributes>::Take(ThreeRecords());
  config = ZEMSettingRepository::GetRepository("FrameConfig");
  config->WriteMarshalled("FrameCommands", "ZEMHeaderAttributes", Write(three.get()));
  ASSERT_EQ(config->SaveRepository(), S_OK);
  UseVersion(12);
  EXPECT_EQ(Ids(Letter()->GetUserHeaders()), "TstOne TstTwo TstThree");
  ZEMCommandHeader* made = ZEMCommandHeader::GetHeaderFromList(ZEMString("TstTwo"), 0);
  ASSERT_NE(made, nullptr) << "each record makes its header";
  EXPECT_EQ(made->GetTitle().ToUTF8(), "Deux");

  Letter()->SetUserHeaders(nullptr);
  l_ZEMApplicationFrame::ConfigurationModified = 1;
  ASSERT_EQ(Letter()->SavePreferences(), S_OK);
  UseVersion(12);
  EXPECT_EQ(Letter()->GetUserHeaders(), nullptr) << "the deletion of the last user header was stored";
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameConfig")->IsPresent("FrameCommands"), 0);
}

}  // namespace
