// The header classes whose whole content is their name: identity for the
// object model, the first file of their resource chain, clones of their own
// class.
#include <functional>
#include <string>
#include <vector>

#include "HeadersStartSupport.h"
#include "ZEMAfrDumpToDeclarativeHdr.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMDebugHeader.h"
#include "ZEMFileHeader.h"
#include "ZEMFileMRUHeader.h"
#include "ZEMFrameHeader.h"
#include "ZEMFrmCmdHeader.h"
#include "ZEMFrmNavigHeader.h"
#include "ZEMMetaClass.h"
#include "ZEMNewFromHeader.h"
#include "ZEMPDMCmdHeader.h"
#include "ZEMPrintPermanentHeader.h"
#include "ZEMPrjMngtCmdHeader.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMSelectHeader.h"
#include "ZEMStandardNamedViews.h"

namespace {

// One row of expectations for a header class, plus the way to build one. name, base and size are
// compared with what the class's metaobject reports, so a row must be changed together with the
// class it describes.
struct Family {
  const char* name;
  const char* base;
  std::size_t size;
  // A header of the class with identifier id, library "TstLib" and command
  // class "TstCmd"; the current list owns it.
  std::function<ZEMCommandHeader*(const char* id)> make;
};

// Header is fixed at compile time, so the size and the constructor in a row come from the same
// class. The strings are passed separately and are not derived from it: a wrong name or base shows
// up as a failed expectation, not as a compile error.
template <class Header>
Family Of(const char* name, const char* base) {
  // The lambda captures nothing; its conversion to ZEMCommandHeader* lets one std::function type
  // serve all the classes. nullptr stands for no argument and 1 makes the header available.
  return Family{name, base, sizeof(Header), [](const char* id) -> ZEMCommandHeader* {
                  return new Header(ZEMString(id), ZEMString("TstLib"), ZEMString("TstCmd"), nullptr, 1);
                }};
}

// The static vector is built at the first call and the same one is returned afterwards. Nested
// loops over it therefore see the same name pointers, which the sibling test relies on. Adding a
// row here puts a class through all the tests that loop over the families.
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      Of<ZEMFrameHeader>("ZEMFrameHeader", "ZEMCommandHeader"),
      Of<ZEMRuntimeHeader>("ZEMRuntimeHeader", "ZEMCommandHeader"),
      Of<ZEMFileHeader>("ZEMFileHeader", "ZEMCommandHeader"),
      Of<ZEMFileMRUHeader>("ZEMFileMRUHeader", "ZEMFileHeader"),
      Of<ZEMDebugHeader>("ZEMDebugHeader", "ZEMCommandHeader"),
      Of<ZEMPDMCmdHeader>("ZEMPDMCmdHeader", "ZEMCommandHeader"),
      Of<ZEMPrintPermanentHeader>("ZEMPrintPermanentHeader", "ZEMCommandHeader"),
      Of<ZEMSelectHeader>("ZEMSelectHeader", "ZEMCommandHeader"),
      Of<ZEMStandardNamedViews>("ZEMStandardNamedViews", "ZEMCommandHeader"),
      Of<ZEMNewFromHeader>("ZEMNewFromHeader", "ZEMCommandHeader"),
      Of<ZEMPrjMngtCmdHeader>("ZEMPrjMngtCmdHeader", "ZEMCommandHeader"),
      Of<ZEMAfrDumpToDeclarativeHdr>("ZEMAfrDumpToDeclarativeHdr", "ZEMCommandHeader"),
      Of<ZEMFrmCmdHeader>("ZEMFrmCmdHeader", "ZEMCommandHeaderWithEditor"),
      Of<ZEMFrmNavigHeader>("ZEMFrmNavigHeader", "ZEMCommandHeaderWithEditor"),
      Of<ZEMCommandHeaderWithEditor>("ZEMCommandHeaderWithEditor", "ZEMCommandHeader"),
  };
  return families;
}

// The files 0..4 of a chain, blank-separated.
std::string Chain(ZEMCommandHeader* header) {
  std::string chain;
  // Level 0 gets no leading blank, so the result has exactly four separators and can be compared
  // with ExpectedChain as one string.
  for (int level = 0; level <= 4; ++level) chain += (level ? " " : "") + header->GetResourceFile(level).str();
  return chain;
}

// Builds the five names Chain should give. ZEMFileMRUHeader yields "ZEMFileMRUHeader
// ZEMFileHeader" and then three times "ZEMCommandHeader"; ZEMDebugHeader yields its own name and
// then four times "ZEMCommandHeader". Only one class between the family and ZEMCommandHeader is
// provided for.
std::string ExpectedChain(const Family& family) {
  std::string chain = family.name;
  int levels = 1;
  // A direct child of ZEMCommandHeader adds nothing here, because the loop below already supplies
  // that name from level 1 on.
  if (std::string(family.base) != "ZEMCommandHeader") {
    chain += std::string(" ") + family.base;
    ++levels;
  }
  // Levels past the root repeat the root's file: the chain does not end in an empty name.
  for (; levels <= 4; ++levels) chain += " ZEMCommandHeader";
  return chain;
}

class HeaderFamiliesTest : public HeadersTest {};

// Checks the runtime type answers of an instance against its row, then against all other rows,
// then the metaobject behind them.
TEST_F(HeaderFamiliesTest, EachClassIsItsOwnKindOfItsBaseAndOfNoSibling) {
  for (const Family& family : Families()) {
    ZEMCommandHeader* header = family.make(family.name);
    EXPECT_STREQ(header->IsA(), family.name);
    EXPECT_TRUE(header->IsAKindOf(family.name)) << family.name;
    EXPECT_TRUE(header->IsAKindOf(family.base)) << family.name;
    EXPECT_TRUE(header->IsAKindOf("ZEMCommandHeader")) << family.name;
    // ZEMCheckHeader is not in the table, so this covers a header class that the loop below would
    // miss.
    EXPECT_FALSE(header->IsAKindOf("ZEMCheckHeader")) << family.name;
    for (const Family& other : Families()) {
      // The names can be compared by address because both rows come from the same static vector.
      // The base is a separate literal whose address may differ, so it is compared by content. The
      // exemption runs one way: ZEMFileMRUHeader is not tested against ZEMFileHeader, but
      // ZEMFileHeader must still deny being a ZEMFileMRUHeader.
      if (other.name != family.name && other.name != std::string(family.base)) {
        EXPECT_FALSE(header->IsAKindOf(other.name)) << family.name << " is no " << other.name;
      }
    }

    ZEMMetaClass* meta = header->GetMetaObject();
    ASSERT_NE(meta, nullptr) << family.name;
    // The instance and the lookup by name must reach the same metaobject, not merely two with
    // equal contents.
    EXPECT_EQ(meta, ZEMMetaClass::Find(family.name)) << family.name;
    EXPECT_STREQ(meta->GetName(), family.name);
    EXPECT_STREQ(meta->GetBaseName(), family.base) << family.name;
    EXPECT_EQ(meta->GetKind(), ZEMMetaClass::Component) << family.name;
    EXPECT_STREQ(meta->GetExtendedTypeName(), "ZEMNull") << family.name;
    EXPECT_STREQ(meta->GetFrameworkName(), "ApplicationFrame") << family.name;
    // The size was taken with sizeof in Of, so a class registered with the size of its base is
    // noticed once it has members of its own.
    EXPECT_EQ(meta->GetSize(), family.size) << family.name;
  }
  EXPECT_STREQ(ZEMFrameHeader::ClassName(), "ZEMFrameHeader");
  EXPECT_STREQ(ZEMRuntimeHeader::ClassName(), "ZEMRuntimeHeader");
  // Distinct identifiers show that a class has its own ClassId and does not just inherit the one
  // of a sibling's base or of ZEMBaseUnknown.
  EXPECT_NE(ZEMFrameHeader::ClassId(), ZEMRuntimeHeader::ClassId());
  EXPECT_NE(ZEMFrameHeader::ClassId(), ZEMBaseUnknown::ClassId());
}

TEST_F(HeaderFamiliesTest, ResourceChainStartsWithTheClassNameAtLevelZeroOrBelow) {
  for (const Family& family : Families()) {
    ZEMCommandHeader* header = family.make(family.name);
    EXPECT_EQ(Chain(header), ExpectedChain(family));
    // Negative levels are clamped to the class's own file: -1 and -100 answer the same as 0.
    for (int level : {-1, -100})
      EXPECT_EQ(header->GetResourceFile(level), family.name) << family.name << " level " << level;
  }
}

TEST_F(HeaderFamiliesTest, CloneKeepsClassIdentifierCommandAndChain) {
  for (const Family& family : Families()) {
    // The identifier differs from the class name, for example "SrcZEMFileHeader", so a clone that
    // took its class name for its identifier would fail.
    const std::string id = std::string("Src") + family.name;
    ZEMCommandHeader* source = family.make(id.c_str());
    ZEMCommandHeader* clone = source->Clone();  // the list owns it too
    ASSERT_NE(clone, nullptr) << family.name;
    EXPECT_NE(clone, source);
    EXPECT_STREQ(clone->IsA(), family.name);
    EXPECT_EQ(clone->GetID(), id);
    // GetName answers the library given to the constructor, not the identifier; GetClass answers
    // the command class.
    EXPECT_EQ(clone->GetName(), "TstLib") << family.name;
    EXPECT_EQ(clone->GetClass(), "TstCmd") << family.name;
    EXPECT_EQ(Chain(clone), Chain(source));
    // The pointers are compared, not the texts: source and clone share one letter object, so a
    // title set through either is seen by both.
    EXPECT_EQ(clone->GetLetterObject(), source->GetLetterObject()) << family.name << ": one set of texts";
  }
}

// A family reads its texts from its own catalogue first, then from the files
// after it; the plain header's file is never searched.
TEST_F(HeaderFamiliesTest, TextsComeFromTheFilesOfTheChainInOrder) {
  // A key is made of the file's class, the header's identifier and the field. The catalogues have
  // to be written before the headers ask for their texts.
  WriteMsgCatalog("ZEMDebugHeader", "ZEMDebugHeader.Dbg.Title = \"Debug title\";\n");
  WriteMsgCatalog("ZEMFrmCmdHeader", "ZEMFrmCmdHeader.Win.Title = \"Window title\";\n");
  // The key without an identifier is a default for headers that have no title of their own; the
  // help belongs to "Win" alone.
  WriteMsgCatalog("ZEMCommandHeaderWithEditor",
                  "ZEMCommandHeaderWithEditor.Title = \"Editor title\";\n"
                  "ZEMCommandHeaderWithEditor.Win.Help = \"Editor help\";\n");
  WriteMsgCatalog("ZEMCommandHeader", "ZEMCommandHeader.Title = \"Never\";\n");
  struct Case {
    std::function<ZEMCommandHeader*()> make;
    const char* title;
    const char* help;
  };
  // "Win" finds its title in its own file and its help one file further on. "Nav" has no catalogue
  // of its own: it takes the default title, but no default help exists, so the identifier "Nav"
  // stands in. "Sel" gets its identifier for both, although the plain header's catalogue offers a
  // default title.
  const Case cases[] = {
      {[] { return new ZEMDebugHeader(ZEMString("Dbg"), ZEMString("L"), ZEMString("C"), nullptr, 1); }, "Debug title",
       "Dbg"},
      {[] { return new ZEMFrmCmdHeader(ZEMString("Win"), ZEMString("L"), ZEMString("C"), nullptr, 1); },
       "Window title", "Editor help"},
      {[] { return new ZEMFrmNavigHeader(ZEMString("Nav"), ZEMString("L"), ZEMString("C"), nullptr, 1); },
       "Editor title", "Nav"},
      {[] { return new ZEMSelectHeader(ZEMString("Sel"), ZEMString("L"), ZEMString("C"), nullptr, 1); }, "Sel",
       "Sel"},
  };
  for (const Case& c : cases) {
    ZEMCommandHeader* header = c.make();
    EXPECT_EQ(header->GetTitle().ToUTF8(), c.title) << header->IsA();
    EXPECT_EQ(header->GetHelp().ToUTF8(), c.help) << header->IsA();
  }
}

// The forms of four and three arguments are the command header's own.
TEST_F(HeaderFamiliesTest, ShortFormsAreTheCommandHeaderForms) {
  struct Case {
    std::function<ZEMCommandHeader*()> make;
    const char* library;
    const char* command;
    const char* argument;
    int available;
  };
  // With three arguments the second is the library; with four the third is the argument text, not
  // the command class. With two, the identifier doubles as the library, as "E2" shows.
  const Case cases[] = {
      {[] { return new ZEMRuntimeHeader(ZEMString("R3"), ZEMString("RtLib"), 1); }, "RtLib", "", "", 1},
      {[] { return new ZEMFrameHeader(ZEMString("F3"), ZEMString("FrLib"), 0); }, "FrLib", "", "", 0},
      {[] { return new ZEMRuntimeHeader(ZEMString("R4"), ZEMString("RtLib"), ZEMString("text"), 1); }, "RtLib", "",
       "text", 1},
      // No editor is current: the editor-dependent header starts unavailable.
      {[] { return new ZEMCommandHeaderWithEditor(ZEMString("E3"), ZEMString("EdLib"), 1); }, "EdLib", "", "", 0},
      {[] { return new ZEMCommandHeaderWithEditor(ZEMString("E2"), 1); }, "E2", "", "", 0},
  };
  for (const Case& c : cases) {
    ZEMCommandHeader* header = c.make();
    const std::string label = header->GetID().str();
    EXPECT_EQ(header->GetName(), c.library) << label;
    EXPECT_EQ(header->GetClass(), c.command) << label;
    EXPECT_EQ(header->GetArgument(), c.argument) << label;
    EXPECT_EQ(header->GetAvailability(1), c.available) << label;
  }
}

class HeaderFamiliesStartTest : public HeadersStartTest {};

// Unlike a plain header, a family is refused while unavailable; with no
// command class the library names the command started.
TEST_F(HeaderFamiliesStartTest, RuntimeHeaderOfLibraryStartsTheClassOfThatName) {
  // No command class is given, so the module name in the library position is all that Press has to
  // go on.
  auto* runtime = new ZEMRuntimeHeader(ZEMString("UserHdr"), ZEMString(kTestModule), 1);
  EXPECT_EQ(runtime->GetClass(), "");
  ZEMCommand* command = Press(runtime);
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->IsA(), kTestModule);

  struct Case {
    std::function<ZEMCommandHeader*()> make;
    bool starts;
  };
  // All three headers are created unavailable, so only their class decides the outcome. The debug
  // header names a command class as well, which shows that its refusal does not come from having
  // nothing to start.
  const Case cases[] = {
      {[] { return new ZEMCommandHeader(ZEMString("Plain0"), ZEMString(kTestModule), 0); }, true},
      {[] { return new ZEMRuntimeHeader(ZEMString("Runtime0"), ZEMString(kTestModule), 0); }, false},
      {[] {
         return new ZEMDebugHeader(ZEMString("Debug0"), ZEMString(kTestModule), ZEMString("ZEMHdrTstCommand"), nullptr,
                                   0);
       },
       false},
  };
  for (const Case& c : cases) {
    ZEMCommandHeader* header = c.make();
    EXPECT_EQ(Press(header) != nullptr, c.starts) << header->GetID().str();
  }
}

}  // namespace
