/*
 * Tests where a command header's titles, helps, icons, accelerators and aliases come from, and
 * what happens when they are changed. A getter prefers the user's settings, then goes through the
 * catalogue files that GetResourceFile names, and ends at a default such as the identifier; the
 * GetDefault getters leave the user's settings out. The fixture writes the catalogues once per
 * test, and the tests add settings before they create headers. Setters are checked for what they
 * store, what they save to a file and which events they send, with and without the customise mode,
 * which is a global flag.
 */
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeadersStartSupport.h"
#include "ZEMDnDCustomize.h"
#include "ZEMFile.h"
#include "ZEMHelpNotify.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "l_ZEMCommandHeader.h"

namespace {

// A family below TstFamily: "TstSub" first, then TstFamily's files.
class TstSubHeader : public TstFamilyHeader {
  ZEMDeclareClass;

public:
  TstSubHeader(const char* identifier) : TstFamilyHeader(ZEMString(identifier), 1) {}
  // Index 0 is this family's own file and the others shift by one, so index 1 here asks
  // TstFamilyHeader for its index 0. A family derived from this one would have to shift in the
  // same way to keep the base files reachable.
  ZEMString GetResourceFile(int index) override {
    return index <= 0 ? ZEMString("TstSub") : TstFamilyHeader::GetResourceFile(index - 1);
  }
};
ZEMImplementClass(TstSubHeader, Component, TstFamilyHeader, "ApplicationFrameTests");

// A chain that repeats its only file: searched once.
class TstLoopHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  TstLoopHeader(const char* identifier) : ZEMCommandHeader(ZEMString(identifier), 1) {}
  // The same name comes back whatever the index, so this chain has no end of its own: a lookup
  // that waited for an empty name would not finish.
  ZEMString GetResourceFile(int) override { return ZEMString("TstLoop"); }
};
ZEMImplementClass(TstLoopHeader, Component, ZEMCommandHeader, "ApplicationFrameTests");

// The customise dialog open for the scope.
class Customizing {
public:
  // The mode is global, so it is tied to a scope: the destructor clears it on an early return too,
  // and the next case does not start in customise mode. It is set to 0 and not to its former
  // value, so an inner scope would end the mode for an outer one.
  Customizing() { ZEMCustomizeMode = 1; }
  ~Customizing() { ZEMCustomizeMode = 0; }
};

// Fixture whose catalogues mix entries for one identifier, such as TstFamily.Chained.Title, with
// entries for the whole family, such as TstFamily.Title. A header called "Chained" can find both
// kinds, one with another identifier just the second, so the value returned tells which step of
// the lookup answered.
class HeadersTextsTest : public HeadersTest {
protected:
  HeadersTextsTest() {
    // Title stands in both forms to show which one wins. Help and Category exist for the family
    // alone; ShortHelp, LongHelp and UserAlias exist for "Chained" alone, so other identifiers
    // fall through to the default.
    WriteMsgCatalog("TstFamily",
                    "TstFamily.Chained.Title = \"Specific title\";\n"
                    "TstFamily.Title = \"General title\";\n"
                    "TstFamily.Help = \"General help\";\n"
                    "TstFamily.Chained.ShortHelp = \"Specific tip\";\n"
                    "TstFamily.Category = \"Tools\";\n"
                    "TstFamily.Chained.LongHelp = \"Long story\";\n"
                    "TstFamily.Chained.UserAlias = \"chn\";\n");
    // The normal icon is given for "Chained" alone and the pressed one for the family alone. The
    // focused icon is left out, so it must come back empty.
    WriteRscCatalog("TstFamily",
                    "TstFamily.Chained.Icon.Normal = \"I_Chained\";\n"
                    "TstFamily.Icon.Pressed = \"IP_General\";\n"
                    "TstFamily.Chained.Accelerator = \"Ctrl+K\";\n"
                    "TstFamily.Chained.LongHelpId = \"Chained.Doc\";\n"
                    "TstFamily.OptionPage = \"Options.Page\";\n");
    // Never searched: the chain ends before "ZEMCommandHeader".
    WriteMsgCatalog("ZEMCommandHeader", "ZEMCommandHeader.Chained.Help = \"never\";\nZEMCommandHeader.Help = \"never\";\n");
    // Focused is the icon state missing from the TstFamily file, so a lookup that went on to this
    // catalogue would give itself away by returning "never".
    WriteRscCatalog("ZEMCommandHeader", "ZEMCommandHeader.Icon.Focused = \"never\";\n");
  }

  // Puts value under identifier in the nested repository key of "FrameGeneral".
  template <class Value>
  static void WriteUserSetting(const char* nestedKey, const char* identifier, const Value& value) {
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    ZEMSettingRepository nested;
    // Reading first keeps the entries already under this key: a title written for "Other" must not
    // drop the one written for "Chained" before it. The result is not checked, because the key may
    // not exist yet at the first write.
    general->ReadSetting(nestedKey, nested);
    nested.WriteSetting(identifier, value);
    general->WriteSetting(nestedKey, nested);
  }
  // The nested repository key of "FrameGeneral", as it is in memory.
  static ZEMSettingRepository Nested(const char* nestedKey) {
    ZEMSettingRepository nested;
    ZEMSettingRepository::GetRepository("FrameGeneral")->ReadSetting(nestedKey, nested);
    return nested;
  }
  // Settings are stored with either string type, icons as ZEMString and titles as
  // ZEMUnicodeString, so both are tried. The marker "<absent>" keeps a missing entry apart from
  // one stored as an empty text.
  static std::string Read(const ZEMSettingRepository& repository, const char* key) {
    ZEMString text;
    if (SUCCEEDED(repository.ReadSetting(key, text))) return text.str();
    ZEMUnicodeString unicode;
    if (SUCCEEDED(repository.ReadSetting(key, unicode))) return unicode.ToUTF8();
    return "<absent>";
  }
  // A value can be in the repository in memory without having been saved; the existence of the
  // file tells the two apart. This works as long as no earlier case has left its file behind.
  bool Saved(const char* repository) const { return ZEMFileExists(SettingsFilePath(repository)); }
};

// ---------------------------------------------------------------- catalogues

TEST_F(HeadersTextsTest, AFamilyLooksUpItsIdentifierThenItsFileAndNothingElse) {
  auto* chained = new TstFamilyHeader(ZEMString("Chained"), 1);
  auto* other = new TstFamilyHeader(ZEMString("Other"), 1);
  auto* plain = new ZEMCommandHeader(ZEMString("Plain"), 1);
  struct Case {
    const char* what;
    std::function<std::string(ZEMCommandHeader*)> get;
    const char* chained;  // "F.<id>.K" wins
    const char* other;    // only "F.K", else the default
  };
  // For the title, "Chained" finds TstFamily.Chained.Title, while "Other" has no such entry and
  // takes TstFamily.Title, "General title". For the short help "Other" finds neither form and gets
  // its identifier, not its catalogue title. Icon states are numbers here: 0 is normal, 2 pressed
  // and 4 focused.
  for (const Case& c : {
           Case{"title", [](ZEMCommandHeader* h) { return h->GetTitle().ToUTF8(); }, "Specific title", "General title"},
           Case{"help", [](ZEMCommandHeader* h) { return h->GetHelp().ToUTF8(); }, "General help", "General help"},
           Case{"short help", [](ZEMCommandHeader* h) { return h->GetShortHelp().ToUTF8(); }, "Specific tip", "Other"},
           Case{"category", [](ZEMCommandHeader* h) { return h->GetCategory2().ToUTF8(); }, "Tools", "Tools"},
           Case{"long help", [](ZEMCommandHeader* h) { return h->GetDialogLongHelp().ToUTF8(); }, "Long story", ""},
           Case{"user alias", [](ZEMCommandHeader* h) { return h->GetUserAlias().ToUTF8(); }, "chn", ""},
           Case{"normal icon", [](ZEMCommandHeader* h) { return h->GetIconName(0).str(); }, "I_Chained", ""},
           Case{"pressed icon", [](ZEMCommandHeader* h) { return h->GetIconName(2).str(); }, "IP_General", "IP_General"},
           Case{"focused icon", [](ZEMCommandHeader* h) { return h->GetIconName(4).str(); }, "", ""},
           Case{"accelerator", [](ZEMCommandHeader* h) { return h->GetAccelerator().ToUTF8(); }, "Ctrl+K", ""},
           Case{"help identifier", [](ZEMCommandHeader* h) { return h->GetContextualHelp().ToUTF8(); }, "Chained.Doc",
                ""},
           Case{"option page", [](ZEMCommandHeader* h) { return h->GetOptionPage().str(); }, "Options.Page",
                "Options.Page"},
           Case{"default title", [](ZEMCommandHeader* h) { return h->GetDefaultTitle().ToUTF8(); }, "Specific title",
                "General title"},
           Case{"default normal icon", [](ZEMCommandHeader* h) { return h->GetDefaultIconName(0).str(); }, "I_Chained",
                ""},
       }) {
    EXPECT_EQ(c.get(chained), c.chained) << c.what;
    EXPECT_EQ(c.get(other), c.other) << c.what;
  }
  // A plain header's chain has no file: its texts stay the identifier's.
  EXPECT_EQ(plain->GetTitle(), ZEMUStr("Plain"));
  // The ZEMCommandHeader catalogue does hold a Help entry, so this would read "never" if the
  // class's own name were searched as a file.
  EXPECT_EQ(plain->GetHelp(), ZEMUStr("Plain"));
  EXPECT_TRUE(plain->GetIconName(0).IsEmpty());
}

TEST_F(HeadersTextsTest, TheChainGoesThroughTheBaseFamiliesAndStopsAtARepeat) {
  WriteMsgCatalog("TstSub", "TstSub.Title = \"Sub title\";\n");
  WriteMsgCatalog("TstLoop", "TstLoop.Title = \"Loop title\";\n");
  auto* sub = new TstSubHeader("Chained");
  // TstFamily has an entry for exactly this identifier, "Specific title", and still loses to the
  // general entry in TstSub: both forms are tried in one file before the next file is opened.
  EXPECT_EQ(sub->GetTitle(), ZEMUStr("Sub title")) << "its own file first";
  EXPECT_EQ(sub->GetHelp(), ZEMUStr("General help")) << "then the base family's";
  auto* loop = new TstLoopHeader("Looping");
  EXPECT_EQ(loop->GetTitle(), ZEMUStr("Loop title"));
  // Help is missing from TstLoop and the next file is TstLoop again, so the search ends there and
  // the identifier is the answer.
  EXPECT_EQ(loop->GetHelp(), ZEMUStr("Looping"));
}

TEST_F(HeadersTextsTest, ResourceValuesAnswerFoundOrNotFoundNeverSuccessWithoutData) {
  auto* chained = new TstFamilyHeader(ZEMString("Chained"), 1);
  ZEMString resource("untouched");
  ZEMUnicodeString message = ZEMUStr("untouched");
  // The type of the result selects the catalogue: a ZEMString is looked up in the resource file,
  // which holds OptionPage, and a ZEMUnicodeString in the message file, which holds Title. The
  // call returns 0 for found and 1 for not found, and the text "untouched" shows whether the
  // result was written.
  EXPECT_EQ(chained->GetResourceValue(ZEMString("OptionPage"), resource), 0);
  EXPECT_EQ(resource, "Options.Page");
  EXPECT_EQ(chained->GetResourceValue(ZEMString("Title"), message), 0);
  EXPECT_EQ(message, ZEMUStr("Specific title"));

  resource = ZEMString("untouched");
  message = ZEMUStr("untouched");
  EXPECT_EQ(chained->GetResourceValue(ZEMString("Nothing"), resource), 1);
  EXPECT_EQ(chained->GetResourceValue(ZEMString("Nothing"), message), 1);
  // No per-identifier data: not found, the result as it was.
  auto* bare = new ZEMCommandHeader();
  EXPECT_EQ(bare->GetResourceValue(ZEMString("OptionPage"), resource), 1);
  EXPECT_EQ(bare->GetResourceValue(ZEMString("Title"), message), 1);
  EXPECT_EQ(resource, "untouched");
  EXPECT_EQ(message, ZEMUStr("untouched"));
  bare->Release();
}

// ---------------------------------------------------------------- the user's settings

TEST_F(HeadersTextsTest, TheUsersSettingsWinOverTheCataloguesWhichStillGiveTheDefaults) {
  WriteUserSetting("Titles", "Chained", ZEMUStr("My title"));
  WriteUserSetting("Titles", "Other", ZEMUStr("Other title"));
  WriteUserSetting("Icons", "Chained", ZEMString("I_Stem"));
  // "ZEMAfrNull" is stored for an accelerator the user removed. With no entry at all, the
  // catalogue's Ctrl+K would come back.
  WriteUserSetting("Accelerators", "Chained", ZEMString("ZEMAfrNull"));
  WriteUserSetting("Accelerators", "Plain", ZEMString("ZEMAfrNull"));
  ZEMSettingRepository::GetRepository("FrameUserAliases")->WriteSetting("Chained", ZEMUStr("mine"));

  auto* chained = new TstFamilyHeader(ZEMString("Chained"), 1);
  auto* other = new TstFamilyHeader(ZEMString("Other"), 1);
  auto* plain = new ZEMCommandHeader(ZEMString("Plain"), 1);
  EXPECT_EQ(chained->GetTitle(), ZEMUStr("My title"));
  EXPECT_EQ(chained->GetDefaultTitle(), ZEMUStr("Specific title"));
  EXPECT_EQ(chained->GetShortHelp(), ZEMUStr("Specific tip")) << "its catalogue has a short help";
  // Without a user title the same header answers with its identifier, so the stored title comes
  // before the identifier but after a catalogue short help.
  EXPECT_EQ(other->GetShortHelp(), ZEMUStr("Other title")) << "no short help: the user's title";
  EXPECT_EQ(chained->GetUserAlias(), ZEMUStr("mine"));
  EXPECT_EQ(chained->GetIconName(0), "I_Stem");
  // Just the normal icon is stored; the other states are derived from it by changing the prefix.
  // "I_Stem" gives "IF_Stem" for state 4 and "IP_Stem" for state 2, and the derived name also
  // beats the catalogue's "IP_General".
  EXPECT_EQ(chained->GetIconName(4), "IF_Stem");
  EXPECT_EQ(chained->GetIconName(2), "IP_Stem");
  EXPECT_EQ(chained->GetDefaultIconName(0), "I_Chained");
  EXPECT_EQ(chained->GetDefaultIconName(2), "IP_General");
  // A removed accelerator is empty, for plain headers too, and no catalogue
  // value takes its place.
  EXPECT_TRUE(chained->GetAccelerator().IsEmpty());
  EXPECT_EQ(chained->GetDefaultAccelerator(), ZEMUStr("Ctrl+K"));
  EXPECT_TRUE(plain->GetAccelerator().IsEmpty());
}

TEST_F(HeadersTextsTest, HidingAHeaderClearsItsAcceleratorInMemoryOnly) {
  WriteUserSetting("Accelerators", "Mine", ZEMString("Ctrl+U"));
  auto* mine = new TstFamilyHeader(ZEMString("Mine"), 1);
  auto* chained = new TstFamilyHeader(ZEMString("Chained"), 1);  // the catalogue gives Ctrl+K
  EventRecorder events;
  events.Listen(chained, ZEMCommandHeader::SetAcceleratorEvent());
  mine->SetVisibility(0);
  chained->SetVisibility(0);
  // Nobody has asked for the accelerator before the hiding, so the header must find out by itself
  // that it had one, Ctrl+K from the catalogue, and announce its loss.
  EXPECT_EQ(events.Count(ZEMCommandHeader::SetAcceleratorEvent()), 1);
  // Read after the hiding: neither the user's nor the catalogue's comes back.
  EXPECT_TRUE(mine->GetAccelerator().IsEmpty());
  EXPECT_TRUE(chained->GetAccelerator().IsEmpty());
  EXPECT_EQ(chained->GetDefaultAccelerator(), ZEMUStr("Ctrl+K"));
  // Nothing written: the user's accelerator stays, no empty entry shadows
  // the catalogue at the next start.
  EXPECT_EQ(Read(Nested("Accelerators"), "Mine"), "Ctrl+U");
  EXPECT_EQ(Read(Nested("Accelerators"), "Chained"), "<absent>");
  // Shown again, it takes an accelerator as before.
  chained->SetVisibility(1);
  chained->SetAccelerator(ZEMUStr("Ctrl+J"));
  EXPECT_EQ(chained->GetAccelerator(), ZEMUStr("Ctrl+J"));
}

// An empty stored title (bad settings, or an empty alias written while
// customising) never blanks a command: its catalogue title stays.
TEST_F(HeadersTextsTest, AnEmptyStoredTitleIsPassedOver) {
  WriteUserSetting("Titles", "Chained", ZEMUStr(""));
  auto* chained = new TstFamilyHeader(ZEMString("Chained"), 1);
  EXPECT_EQ(chained->GetTitle(), ZEMUStr("Specific title"));
  chained->SetTitle(ZEMUStr("Set by a program"));
  // Called for its effect and not for its result: it makes the header consult its texts after
  // SetTitle, which must bring back neither the empty stored title nor "Specific title".
  chained->GetHelp();
  EXPECT_EQ(chained->GetTitle(), ZEMUStr("Set by a program")) << "a later read of the resources keeps it";
}

TEST_F(HeadersTextsTest, OnlyCustomisingWritesTitlesIconsAndAliasesToTheSettings) {
  struct Case {
    const char* what;
    bool customizing;
    std::function<void(ZEMCommandHeader*)> act;
    const char* repository;  // where the value shows, with its key "Chained"
    const char* nested;      // the key of "FrameGeneral" holding it, or null
    const char* stored;
    bool saved;
    std::function<std::string(ZEMCommandHeader*)> defaultValue;
    const char* expectedDefault;
  };
  auto defaultTitle = [](ZEMCommandHeader* h) { return h->GetDefaultTitle().ToUTF8(); };
  // This reads the normal icon, in the pressed icon case too: "I_Chained" there shows that setting
  // state 2 leaves the default of state 0 alone.
  auto defaultIcon = [](ZEMCommandHeader* h) { return h->GetDefaultIconName(0).str(); };
  auto defaultAccelerator = [](ZEMCommandHeader* h) { return h->GetDefaultAccelerator().ToUTF8(); };
  auto defaultAlias = [](ZEMCommandHeader* h) { return h->GetDefaultUserAlias().ToUTF8(); };
  // While customising, the new value goes to the settings and the default stays the catalogue's:
  // "Renamed" is stored and the default title remains "Specific title". A program's change
  // replaces the default instead: nothing is stored for the title, and the default becomes
  // "Renamed". Among the icons just the normal one is stored, so a pressed icon set while
  // customising leaves no entry and no file.
  for (const Case& c : {
           Case{"title, customising", true, [](ZEMCommandHeader* h) { h->SetTitle(ZEMUStr("Renamed")); },
                "FrameGeneral", "Titles", "Renamed", true, defaultTitle, "Specific title"},
           Case{"title, by a program", false, [](ZEMCommandHeader* h) { h->SetTitle(ZEMUStr("Renamed")); },
                "FrameGeneral", "Titles", "<absent>", false, defaultTitle, "Renamed"},
           Case{"normal icon, customising", true, [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("I_New"), 0); },
                "FrameGeneral", "Icons", "I_New", true, defaultIcon, "I_Chained"},
           Case{"pressed icon, customising", true,
                [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("IP_New"), 2); }, "FrameGeneral", "Icons",
                "<absent>", false, defaultIcon, "I_Chained"},
           Case{"normal icon, by a program", false,
                [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("I_New"), 0); }, "FrameGeneral", "Icons",
                "<absent>", false, defaultIcon, "I_New"},
           Case{"user alias, customising", true, [](ZEMCommandHeader* h) { h->SetUserAlias(ZEMUStr("nick")); },
                "FrameUserAliases", nullptr, "nick", true, defaultAlias, "chn"},
           Case{"user alias, by a program", false, [](ZEMCommandHeader* h) { h->SetUserAlias(ZEMUStr("nick")); },
                "FrameUserAliases", nullptr, "<absent>", false, defaultAlias, "nick"},
           // Accelerators are stored in both cases, saved with the frame's
           // preferences; a removed one as the marker.
           Case{"accelerator removed, customising", true,
                [](ZEMCommandHeader* h) { h->SetAccelerator(ZEMUnicodeString()); }, "FrameGeneral", "Accelerators",
                "ZEMAfrNull", false, defaultAccelerator, "Ctrl+K"},
           Case{"accelerator, by a program", false, [](ZEMCommandHeader* h) { h->SetAccelerator(ZEMUStr("Ctrl+1")); },
                "FrameGeneral", "Accelerators", "Ctrl+1", false, defaultAccelerator, "Ctrl+1"},
       }) {
    ResetPlatformCaches();  // the catalogue files stay; the settings are read again
    auto* header = new TstFamilyHeader(ZEMString("Chained"), 1);
    header->GetTitle();  // texts read before the change
    {
      // The optional makes the mode depend on the case and still ends it at the closing brace,
      // before the results are read.
      std::optional<Customizing> customizing;
      if (c.customizing) customizing.emplace();
      c.act(header);
    }
    ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(c.repository);
    // Aliases lie directly in their own repository, while the other values lie one level deeper in
    // "FrameGeneral"; a null nested key selects the direct read.
    const std::string stored = c.nested ? Read(Nested(c.nested), "Chained") : Read(*repository, "Chained");
    EXPECT_EQ(stored, c.stored) << c.what;
    EXPECT_EQ(Saved(c.repository), c.saved) << c.what;
    EXPECT_EQ(c.defaultValue(header), c.expectedDefault) << c.what;
    Global()->Unsubscribe(header);
    header->Release();
    // Resetting the caches is not enough between cases: a file left by the title case would be
    // read again, and the next case would find "Renamed" where it expects no entry and no file.
    std::remove(SettingsFilePath(c.repository).c_str());
  }
}

TEST_F(HeadersTextsTest, WhatTheUserCustomisedComesBackInTheNextSession) {
  {
    auto* header = new TstFamilyHeader(ZEMString("Chained"), 1);
    Customizing customizing;
    // This has to come before the icon and the title: removing an accelerator saves nothing by
    // itself, but the two setters below save "FrameGeneral" while customising, and the marker goes
    // to the file with them.
    header->SetAccelerator(ZEMUnicodeString());  // stored, saved with the next save
    header->SetIconName(ZEMString("I_Mine"), 0);
    header->SetTitle(ZEMUStr("Mine"));
    Global()->Unsubscribe(header);
    header->Release();  // the last header: the table and the settings read go
  }
  ResetPlatformCaches();  // a new session reads the files again
  auto* header = new TstFamilyHeader(ZEMString("Chained"), 1);
  EXPECT_EQ(header->GetTitle(), ZEMUStr("Mine"));
  EXPECT_EQ(header->GetIconName(0), "I_Mine");
  // The pressed icon was not set in the first session. It is derived again from the stored
  // "I_Mine", ahead of the catalogue's "IP_General".
  EXPECT_EQ(header->GetIconName(2), "IP_Mine");
  EXPECT_TRUE(header->GetAccelerator().IsEmpty()) << "removed, not the catalogue's Ctrl+K";
}

TEST_F(HeadersTextsTest, TheHelpIdentifierIsTracedOnTheHelpChannel) {
  ZEMScopedEnv trace("ZEM_TRACE", "HelpCmd");
  // The reset follows the change of the variable, so that the trace takes the new value into
  // account.
  ZEMTrace::ResetActivation();
  struct Case {
    const char* identifier;
    const char* shown;
  };
  for (const Case& c : {Case{"Chained", "Chained.Doc"}, Case{"Other", "NONE..."}}) {
    auto* header = new TstFamilyHeader(ZEMString(c.identifier), 1);
    ::testing::internal::CaptureStderr();
    // The header is created before the capture starts, so the text compared below is what this one
    // call prints.
    header->GetContextualHelp();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Without documentation the lookup of an identifier shows its error box.
    const std::string box = std::string(c.shown) == "NONE..."
                                ? ""
                                : "Message box NoDocNotify: \nThe Documentation installation path is not correctly set.\n";
    // The dashed lines differ in length, 61 at the top and 59 at the bottom. "Other" has no help
    // identifier, so nothing is looked up and no box text stands between the two lines; the URL is
    // "NONE..." in both cases.
    EXPECT_EQ(printed, std::string(61, '-') + "\nCommand help identifier : " + c.shown + "\n" + box +
                           "Command help URL : NONE...\n" + std::string(59, '-') + "\n")
        << c.identifier;
    // The box shown for "Chained" would otherwise still be there in the next case.
    for (ZEMHelpNotify* shown : ZEMHelpNotify::GetShown()) ZEMCommandDeletion(shown);
  }
  ZEMTrace::ResetActivation();
}

// ---------------------------------------------------------------- events

TEST_F(HeadersTextsTest, ATextChangeIsAnnouncedOnceAndOnlyWhenItChanges) {
  struct Case {
    const char* what;
    std::function<void(ZEMCommandHeader*)> act;
    std::function<const char*()> event;
  };
  // Events are shared between texts: both icon states send SetIconEvent, and a new short help
  // sends SetTitleEvent. A listener cannot tell from the event alone which text has changed.
  for (const Case& c : {
           Case{"user alias", [](ZEMCommandHeader* h) { h->SetUserAlias(ZEMUStr("same")); },
                &ZEMCommandHeader::SetUserAliasEvent},
           Case{"normal icon", [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("I_Same"), 0); },
                &ZEMCommandHeader::SetIconEvent},
           Case{"focused icon", [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("IF_Same"), 4); },
                &ZEMCommandHeader::SetIconEvent},
           Case{"short help", [](ZEMCommandHeader* h) { h->SetShortHelp(ZEMUStr("Same tip")); },
                &ZEMCommandHeader::SetTitleEvent},
       }) {
    // The catalogues have no entry for "Evented", and none of the values set below equals what it
    // starts with, so the first call is a real change.
    auto* header = new TstFamilyHeader(ZEMString("Evented"), 1);
    EventRecorder events;
    events.Listen(header, c.event());
    c.act(header);
    // The second call sets the value already there. A count of 2 would mean that equal values are
    // announced again, and 0 that the first change was missed.
    c.act(header);
    EXPECT_EQ(events.Count(c.event()), 1) << c.what;
    Global()->Unsubscribe(header);
    header->Release();
  }
}

}  // namespace
