// The accelerator editor's check against the headers of a started Orvix, its
// key composition, the commands list dialog in both modes and the toolbar
// commands list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AccelModifNotification.h"
#include "OrvixTestSupport.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDnDCustomize.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMIScriptServices.h"
#include "ZEMSettingRepository.h"
#include "ZEMToolbarCommandsList.h"
#include "l_ZEMApplicationFrame.h"
#include "ZEMRuntimeHeader.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the accelerator editor, the commands lists and the customize dialog against a started
// Orvix, and compares fields, list lines, headers and stored records with tables. User actions go
// through Act, which also lets the event loop finish what they trigger before anything is checked.
// Headers, settings, the script library and the frame's user records outlive a table row, so rows
// either restore them first or build on what earlier rows left. Lists that hand over a choice do
// so through a callback registered on an opener dialog, which runs when OK is notified.
class EditorTest : public OrvixTest {
protected:
  void SetUp() override {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
  }
  // The script library is shared by the whole process, so programs and failing steps set by one
  // test must not reach the next.
  void TearDown() override { ZEMResetScriptLibrary(); }
  static void Act(const std::function<void()>& action) {
    // The action runs as an analysis of the event loop, and the loop then runs on until idle, so
    // that dialogs opened or closed by the action have settled before the caller looks at them.
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  // A visible run-time header of the test library with that title.
  static ZEMCommandHeader* Header(const char* id, const char* title, const char* accelerator, int visible = 1,
                                  const char* className = "ZEMAccTstCmd") {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0);
    // A header already known by this id is reused, and className then has no effect. Pointers from
    // an earlier call therefore stay good when a test calls Header again to restore a title or an
    // accelerator.
    if (!header) header = new ZEMRuntimeHeader(ZEMString(id), ZEMString("ZEMAccTstLib"), ZEMString(className), nullptr, 1);
    // The header is made visible while its title and accelerator are set, and gets its final
    // visibility last. Hiding moves the accelerator aside: afterwards GetAccelerator is empty and
    // GetHiddenAccelerator holds the text.
    header->SetVisibility(1);
    header->SetTitle(ZEMUStr(title));
    header->SetAccelerator(ZEMUStr(accelerator));
    header->SetVisibility(visible);
    return header;
  }
};

// Puts an accelerator frame in a dialog of its own and counts the modification notifications it
// sends to that dialog. The starting accelerator is set after the callback is registered, yet the
// tables expect 0 notifications for unchanged text, so setting it from outside must not notify.
// Deleting the father ends the frame too.
struct Fixture {
  ZEMDlgDialog* father = nullptr;
  ZEMAcceleratorFrame* frame = nullptr;
  int notifications = 0;
  Fixture(ZEMCommandHeader* edited, const char* current) {
    father = new ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), ZEMString("AccTstBox"));
    father->SetVisibility(ZEMDlgShow);
    frame = new ZEMAcceleratorFrame(father, edited);
    father->AddAnalyseNotificationCB(frame, frame->GetAccelModifNotification()->IsA(),
                                     ZEMAnalyseFunction([this](ZEMCommand*, ZEMNotification*, void*) { ++notifications; }));
    frame->SetAccelerator(ZEMUStr(current));
  }
  ~Fixture() { father->Deletion(); }
  ZEMDlgNotify* Warning() const {
    // A closed warning can still be known to the frame, so a destroyed box counts as no warning.
    ZEMDlgNotify* box = frame->GetWarning();
    return box && !box->IsDestroyed() ? box : nullptr;
  }
  std::string Field() const { return frame->GetEditor()->GetText().ToUTF8(); }
};

// As the field's modify notification does after a keystroke.
void Typed(Fixture& f, const char* text) {
  // The callback is given no text, only the editor, so the field must hold the new text before the
  // call.
  f.frame->GetEditor()->SetText(ZEMUStr(text));
  f.frame->CheckAcceleratorCB(f.frame->GetEditor(), f.frame->GetEditor()->GetEditModifyNotification(), nullptr);
}

TEST_F(EditorTest, TheCheckDecidesBeforeAnyHeaderGivesItsAcceleratorUp) {
  ZEMCommandHeader* edited = Header("AccTstEdited", "Edited", "Ctrl+E");
  ZEMCommandHeader* twin = Header("AccTstTwin", "Edited", "Ctrl+T");  // same command by key 1
  ZEMCommandHeader* holder = Header("AccTstHolder", "Holder", "Ctrl+H");
  ZEMCommandHeader* hidden = Header("AccTstHidden", "Hidden", "Ctrl+K", 0);
  ZEMCommandHeader* sameTitle = Header("AccTstTitle", "Edited", "Ctrl+M", 1, "ZEMAccTstOther");
  ASSERT_EQ(hidden->GetAccelerator().ToUTF8(), "");
  ASSERT_EQ(hidden->GetHiddenAccelerator().ToUTF8(), "Ctrl+K");
  struct Case {
    const char* typed;
    const char* warning;  // start of the warning text, null when accepted
    const char* field;    // just after the check
    const char* current;  // after the warning's OK
    Strings after;        // edited, twin, holder, hidden, same title
  };
  // The state when no header gives anything up. It is also expected for accepted texts such as
  // "ctrl + q", because the frame only holds the new accelerator and the edited header keeps
  // Ctrl+E.
  const Strings kept{"Ctrl+E", "Ctrl+T", "Ctrl+H", "Ctrl+K", "Ctrl+M"};
  // The text is cleaned before it is judged: "ctrl + q" loses its spaces and keeps its case.
  // Malformed or reserved combinations empty the field at once, while Esc, Shift+A and a
  // combination held by another command stay visible until the warning is answered. An empty text
  // is accepted and clears the edited header, its twin and the header of the same title, but
  // leaves the holder and the hidden header alone.
  const Case cases[] = {
      {"ctrl + q", nullptr, "ctrl+q", "ctrl+q", kept},
      {"Ctrl+E", nullptr, "Ctrl+E", "Ctrl+E", kept},  // the current one: nothing happens
      {"alt+F6", "ALT+F6 is a reserved", "", "Ctrl+E", kept},
      {"Home", nullptr, "Home", "Home", kept},
      {"Ctrl+Home", "Home touch", "", "Ctrl+E", kept},
      {"Shift_L", "Left and right", "", "Ctrl+E", kept},
      {"A+Ctrl", "Accelerator string cannot begin", "", "Ctrl+E", kept},
      {"Ctrl+A+A", "Same key", "", "Ctrl+E", kept},
      {"Ctrl+S+Shift", "Same key", "", "Ctrl+E", kept},
      {"+F1", "Simple key combination", "", "Ctrl+E", kept},
      {"Ctrl+", nullptr, "Ctrl+", "Ctrl+", kept},
      {"Esc", "Esc is already used", "Esc", "Ctrl+E", kept},
      {"Shift+A", "Shift cannot be only", "Shift+A", "Ctrl+E", kept},
      {"Shift+F1", nullptr, "Shift+F1", "Shift+F1", kept},
      {"ctrl+h", "This accelerator is already used", "ctrl+h", "Ctrl+E", kept},
      // The edited command's other header, a same-title header and a hidden
      // holder give it up, only now that it is accepted.
      {"Ctrl+T", nullptr, "Ctrl+T", "Ctrl+T", {"Ctrl+E", "", "Ctrl+H", "Ctrl+K", "Ctrl+M"}},
      {"Ctrl+K", nullptr, "Ctrl+K", "Ctrl+K", {"Ctrl+E", "Ctrl+T", "Ctrl+H", "", "Ctrl+M"}},
      {"Ctrl+M", nullptr, "Ctrl+M", "Ctrl+M", {"Ctrl+E", "Ctrl+T", "Ctrl+H", "Ctrl+K", ""}},
      {"", nullptr, "", "", {"", "", "Ctrl+H", "Ctrl+K", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // An accepted row may have taken accelerators away, so all five headers are restored before
    // the next one.
    Header("AccTstEdited", "Edited", "Ctrl+E");
    Header("AccTstTwin", "Edited", "Ctrl+T");
    Header("AccTstHolder", "Holder", "Ctrl+H");
    Header("AccTstHidden", "Hidden", "Ctrl+K", 0);
    Header("AccTstTitle", "Edited", "Ctrl+M", 1, "ZEMAccTstOther");
    Fixture f(edited, "Ctrl+E");
    Act([&] { Typed(f, c.typed); });
    EXPECT_EQ(f.Field(), c.field);
    ZEMDlgNotify* warning = f.Warning();
    EXPECT_EQ(warning != nullptr, c.warning != nullptr);
    // A notification means a new accepted accelerator. Refused texts send none, and neither does
    // Ctrl+E, which is already the current one.
    EXPECT_EQ(f.notifications, c.warning ? 0 : (std::string(c.typed) == "Ctrl+E" ? 0 : 1));
    if (warning) {
      // rfind limited to position 0 finds the text only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(warning->GetText().ToUTF8().rfind(c.warning, 0), 0u) << warning->GetText().ToUTF8();
      Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(warning), S_OK); });
      EXPECT_EQ(f.Field(), "Ctrl+E") << "the last accepted text is back";
    }
    EXPECT_EQ(f.frame->GetCurrentAccelerator().ToUTF8(), c.current);
    Strings after;
    // The hidden header is read through its other getter, since its normal accelerator is empty
    // whether or not it gave the combination up.
    for (ZEMCommandHeader* h : {edited, twin, holder, hidden, sameTitle})
      after.push_back((h == hidden ? h->GetHiddenAccelerator() : h->GetAccelerator()).ToUTF8());
    EXPECT_EQ(after, c.after);
  }
}

// Without a header, or with one whose long help and title are empty, the
// empty keys take no other header for the edited command.
TEST_F(EditorTest, EmptyIdentityKeysMatchNoHeader) {
  ZEMCommandHeader* blank = Header("AccTstBlank", "", "Ctrl+B");
  Header("AccTstBlank2", "", "Ctrl+Y", 1, "ZEMAccTstOther");
  // AccTstBlank2 has an empty title as well. If empty keys counted as a match, Ctrl+Y would be
  // treated as the edited command's own, accepted and taken away, instead of raising the warning.
  for (ZEMCommandHeader* edited : {static_cast<ZEMCommandHeader*>(nullptr), blank}) {
    Fixture f(nullptr, "");
    f.frame->SetHeader(edited);
    Act([&] { Typed(f, "Ctrl+Y"); });
    EXPECT_NE(f.Warning(), nullptr) << "Ctrl+Y stays another command's";
    EXPECT_EQ(f.notifications, 0);
  }
}

TEST_F(EditorTest, KeysAreAddedAtTheCaretOrInPlaceOfTheSelection) {
  struct Case {
    const char* text;
    int start, end;
    const char* key;
    const char* after;
  };
  // In "Ctrl+F2" a caret at 4 stands after Ctrl, so Shift goes in between with its own plus sign.
  // The selection 4 to 7 covers "+F2" and is replaced, plus included. A caret at 0 in a filled
  // field adds at the end, a caret past the end (9 in a text of 4) counts as the end, and no plus
  // is written when nothing is left before the key.
  for (const Case& c : {Case{"F2", 0, 0, "Ctrl", "F2+Ctrl"}, Case{"F2", 2, 2, "Ctrl", "F2+Ctrl"},
                        Case{"F2", 0, 2, "Ctrl", "Ctrl"}, Case{"", 0, 0, "Alt", "Alt"},
                        Case{"Ctrl+F2", 4, 4, "Shift", "Ctrl+Shift+F2"}, Case{"Ctrl+F2", 4, 7, "Shift", "Ctrl+Shift"},
                        Case{"Ctrl", 9, 9, "Alt", "Ctrl+Alt"}}) {
    SCOPED_TRACE(std::string(c.text) + " " + c.key);
    Fixture f(nullptr, "");
    f.frame->GetEditor()->SetText(ZEMUStr(c.text));
    f.frame->GetEditor()->SetSelection(c.start, c.end);
    const ZEMUnicodeString key = ZEMUStr(c.key);
    // The callback gets the key as a pointer to the string, so key has to live until Act has
    // returned.
    Act([&] { f.frame->AddKeyCB(nullptr, nullptr, const_cast<ZEMUnicodeString*>(&key)); });
    EXPECT_EQ(f.Field(), c.after);
  }
  // The key list offers no left or right variant, and adds the chosen key.
  Fixture f(nullptr, "");
  f.frame->GetEditor()->SetText(ZEMUStr("Ctrl"));
  Act([&] { f.frame->OtherCB(nullptr, nullptr, nullptr); });
  ZEMDlgSelectorList* keys = f.frame->GetKeyListLines();
  ASSERT_NE(keys, nullptr);
  int f5 = -1;
  for (int i = 0; i < keys->GetLineCount(); ++i) {
    const std::string line = keys->GetLine(i).ToUTF8();
    EXPECT_EQ(line.find("_L"), std::string::npos);
    EXPECT_EQ(line.find("_R"), std::string::npos);
    if (line == "F5") f5 = i;
  }
  ASSERT_GE(f5, 0);
  // Picking the line only marks it. The key reaches the field when the list's OK is pressed, and
  // it is joined to the "Ctrl" already there.
  Act([&] { ZEMDialogDriver::SelectListLine(keys, f5, 0); });
  Act([&] { ZEMDialogDriver::PressOK(f.frame->GetKeyList()); });
  EXPECT_EQ(f.Field(), "Ctrl+F5");
  EXPECT_EQ(f.notifications, 1);
}

Strings Lines(const ZEMDlgSelectorList* list) {
  Strings lines;
  // Dialog lines count from 0, while the ZEM value lists in these tests count from 1. A null list
  // gives no lines.
  for (int i = 0; list && i < list->GetLineCount(); ++i) lines.push_back(list->GetLine(i).ToUTF8());
  return lines;
}

int Count(const Strings& lines, const std::string& line) { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

TEST_F(EditorTest, TheCommandsListShowsEachVisibleCommandOnceInTitleOrder) {
  WriteMsgCatalog("ZEMDnDCustomize", "Macros.Category.Title = \"Macros\";\n");
  Header("AccTstZeta", "Zeta Tool", "");
  Header("AccTstZeta2", "Zeta Tool", "");  // the same command again
  Header("AccTstGone", "Gone Tool", "", 0);
  // The id joins the library, a backslash, the program name and "ID". "Lib\RunID" matches program
  // Run of the library set below and is listed, while "Other\StaleID" belongs to no current
  // program and is left out although it has the same category.
  ZEMCommandHeader* macro = Header("Lib\\RunID", "Run", "");
  macro->SetCategory2(ZEMUStr("Macros"));
  ZEMCommandHeader* foreign = Header("Other\\StaleID", "Stale", "", 1, "ZEMAccTstMacro");
  foreign->SetCategory2(ZEMUStr("Macros"));
  ZEMSetScriptLibrary(ZEMUStr("Lib"), {{ZEMUStr("Run"), ZEMUStr("/macros/Run"), true}});
  Declare("AccTstStart", 'A');
  ZEMCommandHeader* starter = ZEMCommandHeader::GetHeaderFromList(ZEMString("AccTstStart"), 0);
  ASSERT_NE(starter, nullptr);
  starter->SetTitle(ZEMUStr("Start Me"));
  starter->SetHelp(ZEMUStr("Starts the test command"));
  ZEMCommandsList* list = nullptr;
  // 0 makes the list that starts the picked command itself and then closes. With 1 it only offers
  // its choice and stays open.
  Act([&] { list = new ZEMCommandsList(0); });
  ASSERT_NE(list, nullptr);
  const Strings lines = Lines(list->GetList());
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  EXPECT_EQ(Count(lines, "Zeta Tool"), 1);
  EXPECT_EQ(Count(lines, "Gone Tool"), 0);
  EXPECT_EQ(Count(lines, "Run"), 1) << macro->GetCategory2().ToUTF8() << " " << IsMacroCommandId(macro->GetID(), 1);
  EXPECT_EQ(Count(lines, "Stale"), 0);
  EXPECT_EQ(Count(lines, "Start Me"), 1);
  ASSERT_EQ(list->GetIdentifiers().Size(), static_cast<int>(lines.size()));
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(list->GetIdentifiers()[k + 1], 0)->GetTitle().ToUTF8(), lines[k]);

  // OK is insensitive until a line is picked; then it starts the command.
  EXPECT_EQ(list->GetButtonSensitivity(ZEMDlgDialog::OKButton), ZEMDlgDisable);
  // With nothing picked this list answers null, unlike the toolbar list, which answers an empty
  // list.
  EXPECT_EQ(list->GetSelectedCommands(), nullptr);
  const std::size_t before = Log().size();
  const int line = static_cast<int>(std::find(lines.begin(), lines.end(), "Start Me") - lines.begin());
  Act([&] { list->GetList()->SetSelect(line, 1); });
  EXPECT_EQ(list->GetButtonSensitivity(ZEMDlgDialog::OKButton), ZEMDlgEnable);
  EXPECT_EQ(list->GetHelpText()->GetText().ToUTF8(), "Starts the test command");
  // OK destroys the list, so the raw pointer must not be used after the next call. The weak
  // reference reads null once the list is gone.
  ZEMWeakRef<ZEMCommandsList> held(list);
  Act([&] { list->OKCB(list, list->GetDiaOKNotification(), nullptr); });
  EXPECT_GT(Log().size(), before) << "started";
  EXPECT_EQ(held.Get(), nullptr) << "closed";
}

// The opener's part: at the list's OK, the identifiers it hands over.
template <class List>
void ChosenOnOK(ZEMDlgDialog* opener, List* list, Strings& chosen) {
  // The selection is read inside the callback, while the list still exists. GetSelectedCommands
  // returns a list the caller owns, hence the delete, and a null answer adds nothing. Identifiers
  // are appended to chosen, so a caller that presses OK twice has to clear it in between, and
  // chosen must live as long as OK can still be notified.
  opener->AddAnalyseNotificationCB(list, list->GetDiaOKNotification()->IsA(),
                                   ZEMAnalyseFunction([list, &chosen](ZEMCommand*, ZEMNotification*, void*) {
                                     ZEMListValZEMString* ids = list->GetSelectedCommands();
                                     for (int i = 1; ids && i <= ids->Size(); ++i) chosen.push_back((*ids)[i].str());
                                     delete ids;
                                   }));
}

TEST_F(EditorTest, TheChooserHandsItsLinesToItsFatherAndStaysOpen) {
  ZEMDlgDialog* opener = new ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), ZEMString("AccTstOpener"));
  ZEMCommandsList* list = nullptr;
  Act([&] { list = new ZEMCommandsList(1); });
  list->SetFather(opener);
  Strings chosen;
  ChosenOnOK(opener, list, chosen);
  const int lines[] = {3, 1};
  Act([&] { list->GetList()->SetSelect(lines, 2, 1); });
  Act([&] { list->OKCB(list, list->GetDiaOKNotification(), nullptr); });
  EXPECT_EQ(chosen, (Strings{list->GetIdentifiers()[2].str(), list->GetIdentifiers()[4].str()})) << "in line order";
  EXPECT_FALSE(list->IsDestroyed());
  opener->Deletion();
}

}  // namespace

namespace {

// One setting to write: a text when text is set, otherwise the number.
struct Stored {
  const char* key;
  const char* text;  // null: an int
  int number;
};

TEST_F(EditorTest, CatalogueCommandsFollowTheStoredCatalogues) {
  // The count comes first, then path and alias by turns. The last key is a third path, listed so
  // that it is removed between rows as well.
  const char* const keys[] = {"NumberOfCatalogPath",    "PublishingCatalogPath1", "PublishingCatalogAlias1",
                              "PublishingCatalogPath2", "PublishingCatalogAlias2", "PublishingCatalogPath3"};
  struct Case {
    const char* label;
    std::vector<Stored> stored;
    HRESULT answer;
    Strings paths;
    Strings lines;  // listed by the catalogue refill
  };
  // Must outlive the table, which keeps only a pointer to its characters. At 310 characters it
  // also shows that a long path comes back uncut.
  const std::string longPath = "/catalogs/" + std::string(300, 'x');
  // A failed reading still returns the paths found so far. With a count of 2 and the second alias
  // missing, both paths are read, but the answer is E_FAIL and the refill adds no line, not even
  // for the complete first pair. A count of 1000000 fails in the same way after the one stored
  // path, and a negative count reads as none, with S_OK.
  const Case cases[] = {
      {"none", {}, S_OK, {}, {}},
      {"two complete",
       {{keys[0], nullptr, 2}, {keys[1], "/c/parts", 0}, {keys[2], "Parts", 0}, {keys[3], "/c/tools", 0}, {keys[4], "Outils é", 0}},
       S_OK, {"/c/parts", "/c/tools"}, {"Parts", "Outils é"}},
      {"an alias key missing",
       {{keys[0], nullptr, 2}, {keys[1], "/c/a", 0}, {keys[2], "A", 0}, {keys[3], "/c/b", 0}},
       E_FAIL, {"/c/a", "/c/b"}, {}},
      {"a count above the keys", {{keys[0], nullptr, 1000000}, {keys[1], "/c/q", 0}, {keys[2], "Q", 0}}, E_FAIL, {"/c/q"}, {}},
      {"a negative count", {{keys[0], nullptr, -5}}, S_OK, {}, {}},
      {"a long path", {{keys[0], nullptr, 1}, {keys[1], longPath.c_str(), 0}, {keys[2], "Long", 0}}, S_OK, {longPath}, {"Long"}},
  };
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("SettingsPublishCatalogPath");
  ASSERT_NE(repository, nullptr);
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Settings persist in the repository, so a key left by the previous row would complete a pair
    // that this row wants incomplete.
    for (const char* key : keys) repository->RemoveSetting(key);
    for (const Stored& s : c.stored) {
      if (s.text) repository->WriteSetting(s.key, ZEMUStr(s.text));
      else repository->WriteSetting(s.key, s.number);
    }
    ZEMListValZEMUnicodeString pathList, aliasList;
    ZEMListValZEMUnicodeString* paths = &pathList;
    ZEMListValZEMUnicodeString* aliases = &aliasList;
    EXPECT_EQ(ZEMDnDCustomize::ReadAllPublishingCatalogPath(paths, aliases), c.answer);
    Strings read;
    for (int i = 1; i <= pathList.Size(); ++i) read.push_back(pathList[i].ToUTF8());
    EXPECT_EQ(read, c.paths);

    ZEMDnDCustomize* dialog = nullptr;
    Act([&] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
    dialog = ZEMCurrentCustomizeDialog;
    ASSERT_NE(dialog, nullptr);
    int count = 0;
    // The dialog opens with commands of its own, so only the lines behind this count belong to the
    // refill.
    const std::size_t before = Lines(dialog->GetCommandsList()).size();
    Act([&] { dialog->UpdateComListWithCatalogs(count); });
    EXPECT_EQ(count, static_cast<int>(c.lines.size()));
    const Strings all = Lines(dialog->GetCommandsList());
    EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.lines) << "appended";
    for (const std::string& path : c.paths) {
      ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(path + "ID"), 0);
      // A failed reading gives paths but makes no commands, so there is no header to look for.
      if (c.lines.empty()) continue;
      ASSERT_NE(header, nullptr);
      // The new command is found by the path with "ID" appended. It carries the path as its long
      // help and is also recorded among the frame's user headers.
      EXPECT_EQ(header->GetClass(), "ZEMCatalogLaunchObjectCmd");
      EXPECT_EQ(header->GetDialogLongHelp().ToUTF8(), path);
      EXPECT_NE(ZEMHeaderAttributes::Find(l_ZEMApplicationFrame::GetFrame()->GetUserHeaders(), ZEMString(path + "ID")),
                nullptr);
      ++made;
    }
    Act([&] { ZEMDialogDriver::PressOK(dialog); });
  }
  // Two headers from "two complete" and one from "a long path". The total shows that the skip
  // above did not pass over the rows that matter.
  EXPECT_EQ(made, 3);
  // A changed alias only retitles the header made before.
  for (const char* key : keys) repository->RemoveSetting(key);
  // This part relies on the "two complete" row, which made the header for /c/parts. Since the
  // command exists already, the refill counts 0 new lines and changes the title from "Parts" to
  // "Pieces".
  repository->WriteSetting(keys[0], 1);
  repository->WriteSetting(keys[1], ZEMUStr("/c/parts"));
  repository->WriteSetting(keys[2], ZEMUStr("Pieces"));
  Act([&] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
  int count = 0;
  Act([&] { ZEMCurrentCustomizeDialog->UpdateComListWithCatalogs(count); });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("/c/partsID"), 0)->GetTitle().ToUTF8(), "Pieces");
  Act([&] { ZEMDialogDriver::PressOK(ZEMCurrentCustomizeDialog); });
}

}  // namespace

namespace {

// Walks the frame's linked records from the head, so the ids come in chain order.
Strings RecordIds() {
  Strings ids;
  for (ZEMHeaderAttributes* r = l_ZEMApplicationFrame::GetFrame()->GetUserHeaders(); r; r = r->GetNext())
    ids.push_back(r->GetID().str());
  return ids;
}

TEST_F(EditorTest, MacroCommandsFollowTheCurrentLibrary) {
  // Records of another library, and without or starting with a backslash.
  for (const char* id : {"Other\\XID", "LibID", "\\LibID"}) {
    auto* record = new ZEMHeaderAttributes(ZEMString(id), ZEMString("ZEMAutoUI"), ZEMString("ZEMScriptReplayCmd2"),
                                           ZEMString("ref"), ZEMUStr("Macros"), ZEMUStr(id));
    // Each record is put in front of the chain, so the three end up in the reverse of the order in
    // which they are made, as others lists them. The old head gets a further reference before the
    // frame is given its new head.
    record->SetNext(l_ZEMApplicationFrame::GetFrame()->GetUserHeaders());
    if (ZEMHeaderAttributes* head = l_ZEMApplicationFrame::GetFrame()->GetUserHeaders()) head->AddRef();
    l_ZEMApplicationFrame::GetFrame()->SetUserHeaders(record);
  }
  const Strings others{"\\LibID", "LibID", "Other\\XID"};
  struct Case {
    const char* label;
    std::vector<ZEMScriptProgramEntry> programs;
    ZEMScriptStep failing;
    bool fails;
    Strings lines;
    Strings records;  // after the records of other libraries
  };
  const ZEMUnicodeString ref = ZEMUStr("/m/ref");
  // The rows build on each other, because records stay with the frame. The first leaves A and B,
  // the second drops B for C, and the third drops C and adds no D, whose reference is missing. The
  // three failing rows list nothing but keep the record of A: a library that cannot be read must
  // not pass for an empty one. Only the last row, which reads an empty library successfully,
  // removes A.
  const Case cases[] = {
      {"two programs", {{ZEMUStr("A"), ref, true}, {ZEMUStr("B"), ref, true}}, ZEMScriptStep::Services, false,
       {"A", "B"}, {"Lib\\AID", "Lib\\BID"}},
      {"B renamed C", {{ZEMUStr("A"), ref, true}, {ZEMUStr("C"), ref, true}}, ZEMScriptStep::Services, false,
       {"A", "C"}, {"Lib\\AID", "Lib\\CID"}},
      {"a reference missing", {{ZEMUStr("A"), ref, true}, {ZEMUStr("D"), ref, false}}, ZEMScriptStep::Services, false,
       {"A"}, {"Lib\\AID"}},
      {"no services", {{ZEMUStr("A"), ref, true}}, ZEMScriptStep::Services, true, {}, {"Lib\\AID"}},
      {"no library set", {{ZEMUStr("A"), ref, true}}, ZEMScriptStep::LibrarySet, true, {}, {"Lib\\AID"}},
      {"no container", {{ZEMUStr("A"), ref, true}}, ZEMScriptStep::Container, true, {}, {"Lib\\AID"}},
      {"every program removed", {}, ZEMScriptStep::Services, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The reset comes first, then the programs and the failing step of this row, so that no
    // failure set for an earlier row remains.
    ZEMResetScriptLibrary();
    ZEMSetScriptLibrary(ZEMUStr("Lib"), c.programs);
    ZEMSetScriptStepFails(c.failing, c.fails);
    Act([&] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
    ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog;
    ASSERT_NE(dialog, nullptr);
    int count = 0;
    const std::size_t before = Lines(dialog->GetCommandsList()).size();
    Act([&] { dialog->UpdateComListWithNewMacros(count); });
    const Strings all = Lines(dialog->GetCommandsList());
    EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.lines);
    EXPECT_EQ(count, static_cast<int>(c.lines.size()));
    // Records outside the current library stay in front and untouched in every row. An id without
    // a backslash, or starting with one, names no library and must not be taken for a removed
    // macro.
    Strings expected = others;
    expected.insert(expected.end(), c.records.begin(), c.records.end());
    EXPECT_EQ(RecordIds(), expected);
    Act([&] { ZEMDialogDriver::PressOK(dialog); });
  }
  ZEMResetScriptLibrary();
  ZEMSetScriptLibrary(ZEMUStr("Lib"), {{ZEMUStr("A"), ref, true}});
  // With 1 the program names are read again, with 0 the names of the last reading are used. The
  // order of the calls matters: after the library is emptied, 0 still finds A, and only the
  // following call with 1 notices that it is gone.
  EXPECT_EQ(IsMacroCommandId(ZEMString("Lib\\AID"), 1), S_OK);
  ZEMSetScriptLibrary(ZEMUStr("Lib"), {});
  EXPECT_EQ(IsMacroCommandId(ZEMString("Lib\\AID"), 0), S_OK) << "the names read last";
  EXPECT_EQ(IsMacroCommandId(ZEMString("Lib\\AID"), 1), E_FAIL);
}

}  // namespace

namespace {

// A toolbar of starters in a made-up order, with what gives no line: a
// separator, a submenu (and its starter), a starter whose header is missing.
TEST_F(EditorTest, TheToolbarListShowsTheToolbarsCommandsInItsOrderAndHandsTheChosenOnes) {
  Header("AccTstGamma", "Gamma", "");
  Header("AccTstAlpha", "Alpha", "")->SetHelp(ZEMUStr("Alpha help"));
  ZEMCommandHeader* beta = Header("AccTstBeta", "Beta", "");
  auto* bar = new ZEMCmdContainer(ZEMString("AccTstBar"), ZEMCmdAccess::Declared);
  const auto starter = [](const char* name, const char* command) {
    auto* node = new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Declared);
    node->SetCommandOnly(ZEMString(command));
    return node;
  };
  auto* submenu = new ZEMCmdContainer(ZEMString("AccTstSub"), ZEMCmdAccess::Declared);
  ASSERT_EQ(submenu->AddChild(starter("InSub", "AccTstAlpha")), S_OK);
  // Six children give three lines: the separator, the missing header and the submenu add none.
  // AccTstAlpha is also named inside the submenu but appears once, through starter A, so submenus
  // are not searched.
  for (ZEMCmdAccess* node : std::initializer_list<ZEMCmdAccess*>{
           starter("G", "AccTstGamma"), new ZEMCmdSeparator(ZEMString("Sep"), ZEMCmdAccess::Declared),
           starter("Missing", "AccTstNoSuchHeader"), starter("A", "ZEMCommandHeader:AccTstAlpha"), submenu,
           starter("B", "AccTstBeta")})
    ASSERT_EQ(bar->AddChild(node), S_OK);

  ZEMDlgDialog* opener = new ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), ZEMString("AccTstOpener"));
  ZEMToolbarCommandsList* list = nullptr;
  Act([&] { list = new ZEMToolbarCommandsList(bar); });
  list->SetFather(opener);
  EXPECT_EQ(Lines(list->GetList()), (Strings{"Gamma", "Alpha", "Beta"}));
  ASSERT_EQ(list->GetIdentifiers().Size(), 3);
  EXPECT_EQ(list->GetIdentifiers()[2].str(), "AccTstAlpha") << "without the prefix";
  EXPECT_EQ(list->GetButtonSensitivity(ZEMDlgDialog::OKButton), ZEMDlgDisable);
  // The caller owns the returned list even when it is empty, hence the delete.
  ZEMListValZEMString* none = list->GetSelectedCommands();
  ASSERT_NE(none, nullptr) << "an empty list, not null";
  EXPECT_EQ(none->Size(), 0);
  delete none;

  Strings chosen;
  ChosenOnOK(opener, list, chosen);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::SelectListLines(list->GetList(), {2, 1}), S_OK); });
  EXPECT_EQ(list->GetButtonSensitivity(ZEMDlgDialog::OKButton), ZEMDlgEnable);
  EXPECT_EQ(list->GetHelpText()->GetTitle().ToUTF8(), "Alpha help") << "the first selected line's";
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(list), S_OK); });
  EXPECT_EQ(chosen, (Strings{"AccTstAlpha", "AccTstBeta"})) << "in line order";
  EXPECT_FALSE(list->IsDestroyed()) << "the opener closes it";

  // A header gone since the fill is skipped.
  beta->Release();
  ASSERT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("AccTstBeta"), 0), nullptr);
  // The callback appends, so the first choice must go before OK is pressed again.
  chosen.clear();
  Act([&] { ZEMDialogDriver::PressOK(list); });
  EXPECT_EQ(chosen, (Strings{"AccTstAlpha"}));

  // Cancel destroys the list, so from here on only the weak reference may be asked about it.
  ZEMWeakRef<ZEMToolbarCommandsList> held(list);
  Act([&] { ZEMDialogDriver::PressCancel(list); });
  EXPECT_EQ(held.Get(), nullptr) << "Cancel ends it";

  // Separators and submenus only: no line.
  auto* empty = new ZEMCmdContainer(ZEMString("AccTstEmptyBar"), ZEMCmdAccess::Declared);
  ASSERT_EQ(empty->AddChild(new ZEMCmdSeparator(ZEMString("Sep"), ZEMCmdAccess::Declared)), S_OK);
  ZEMToolbarCommandsList* emptyList = nullptr;
  Act([&] { emptyList = new ZEMToolbarCommandsList(empty); });
  EXPECT_EQ(emptyList->GetList()->GetLineCount(), 0);
  Act([&] { ZEMDialogDriver::PressCancel(emptyList); });
  opener->Deletion();
  // The toolbars are released last, after both lists built on them have been closed.
  bar->Release();
  empty->Release();
}

}  // namespace
