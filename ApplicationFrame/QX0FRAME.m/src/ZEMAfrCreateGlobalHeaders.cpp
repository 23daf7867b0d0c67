/*
 * Builds the application's global command headers from constant tables. Each Row names a header
 * class, an identifier, a command to load and some flags; Make looks the class up in
 * kBuiltClasses, calls the matching constructor form, then Treat applies availability, visibility
 * and the representation enabler. ZEMAfrCreateGlobalHeaders runs the groups in a fixed order, with
 * one reading of the record and replay state shared by the groups that depend on it. Check, radio
 * and trap manager headers refer to other headers by identifier, so those identifiers must match
 * rows made in the same run. Environment variables, the development stage and the UI class add or
 * remove rows.
 */
#include "ZEMAfrCreateGlobalHeaders.h"

#include <algorithm>
#include <initializer_list>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMApplicationFrame.h"
#include "ZEMAfrDumpToDeclarativeHdr.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMDebugHeader.h"
#include "ZEMEnvironment.h"
#include "ZEMFileHeader.h"
#include "ZEMFileMRUHeader.h"
#include "ZEMFrameHeader.h"
#include "ZEMFrmCheckHeader.h"
#include "ZEMFrmCmdHeader.h"
#include "ZEMFrmNavigHeader.h"
#include "ZEMFrmNamedViewsRadioHeader.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMGlobalUndo.h"
#include "ZEMGroundHeader.h"
#include "ZEMIPDMInteropToolbar.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMessageLogHeader.h"
#include "ZEMMetaClass.h"
#include "ZEMNewFromHeader.h"
#include "ZEMObject.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMPDMCmdHeader.h"
#include "ZEMPrintPermanentHeader.h"
#include "ZEMPrjMngtCmdHeader.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRecord.h"
#include "ZEMSelectHeader.h"
#include "ZEMSettingRepository.h"
#include "ZEMStandardNamedViews.h"
#include "l_ZEMApplicationFrame.h"
#include "ZEMAfrStatusHeader.h"
#include "ZEMCCPEditHeader.h"
#include "ZEMCenterGraphHeader.h"
#include "ZEMCmdHdrExamineFly.h"
#include "ZEMCommandHeaderForInsert.h"
#include "ZEMCommandHeaderForSave.h"
#include "ZEMCommandHeaderWithCSO.h"
#include "ZEMCommandHeaderWithCSOSimple.h"
#include "ZEMCommandHeaderWithDocument.h"
#include "ZEMCommandOptionsHeader.h"
#include "ZEMConfigurationHeader.h"
#include "ZEMEditPropertiesHeader.h"
#include "ZEMEditTranslateHeader.h"
#include "ZEMFileHeaderForZEMIA.h"
#include "ZEMFrameJournalHeader.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMHeaderGraphicProperties.h"
#include "ZEMLastCommandHeader.h"
#include "ZEMMarketSolutionHeader.h"
#include "ZEMOtherSelectionHeader.h"
#include "ZEMRedoHeader.h"
#include "ZEMRedoHistoryHeader.h"
#include "ZEMSelectArrowHeader.h"
#include "ZEMSelectBoxHeader.h"
#include "ZEMSelectBoxHeader2.h"
#include "ZEMSpaceCommandHeader.h"
#include "ZEMTechnologicalPackageCommandHeader.h"
#include "ZEMToolbarsHeader.h"
#include "ZEMTrapOnGeometryHeader.h"
#include "ZEMTrapSelectionHeader.h"
#include "ZEMTrapSelectionManagerHeader.h"
#include "ZEMUndoHeader.h"
#include "ZEMUndoHistoryHeader.h"
#include "ZEMUndoRedoHistoryHeader.h"
#include "ZEMUnstackWorkbenchHeader.h"
#include "ZEMUserCategoryHeader.h"
#include "ZEMVisuModeHeader.h"
#include "ZEMVisuPerfoLODToolHeader.h"
#include "ZEMVisuPerfoPCullingToolHeader.h"
#include "ZEMWindowChooserHeader.h"
#include "ZEMWorkButtonHeader.h"
#include "ZEMWorkbenchHeader.h"
#include "ZEMWorkbenchTlbHeader.h"

namespace {

// What a row hands to its command when it is created.
enum class Arg : unsigned char {
  // The command receives a null pointer. Some command classes serve two headers that differ just
  // by this and One, as with SpaceCameraPrev and SpaceCameraNext.
  None,
  Text,          // a ZEMString of the row's text, made once per process
  Identifier,    // a ZEMString of the identifier, made once per process
  // Unlike Text, no ZEMString is made: the command gets the address of the literal itself and must
  // not write to it.
  Chars,         // the plain character text
  One,           // the pointer value 1, pointing to nothing
  EmptyUnicode,  // a process-wide empty ZEMUnicodeString
  Int,           // a process-wide int holding the row's text as a number (0 to 3)
};

// Treatments right after the construction.
constexpr unsigned kGranted = 1;  // availability bits 8 and 16 set on the header
// The header is still constructed and can still be named by check, radio and trap mode headers; it
// just gets SetVisibility(0).
constexpr unsigned kHidden = 2;
constexpr unsigned kEnabler = 4;  // representations always allowed
// Constructor forms other than (id, library, class, argument, state).
constexpr unsigned kIdOnly = 8;
// Tested by FullOrLibrary alone, so it has an effect just on ZEMFrameHeader and
// ZEMCommandHeaderWithEditor rows. Traces, NoCmd and UserCmd use it because they have no command
// class.
constexpr unsigned kIdLibState = 16;

// One header as plain data. The pointers refer to string literals, which lets most tables be
// static constexpr and cost nothing to set up. Which fields count depends on the maker chosen by
// cls: a field the maker does not read is silently ignored, so check the maker before filling in a
// column.
struct Row {
  const char* cls;
  const char* id;
  const char* library;
  const char* command;
  Arg arg;
  // Read according to arg: text for Text, a digit for Int, raw characters for Chars. With the
  // other kinds it is not read and may be null.
  const char* text;
  unsigned flags;
  // Passed on by Full, FullOrLibrary, IdState and Status; the other makers drop it. SelectionSave
  // is the one row that sets 0 here, and its class goes through FullOrLibrary, so the 0 does reach
  // the constructor.
  int state;
  int kind = 0;  // the edit mode, journal kind or status kind of the rows of those classes
};

// The general row. The flags come before the argument so that the many rows without an argument or
// a special state can stop there; kind is 0.
constexpr Row R(const char* cls, const char* id, const char* library, const char* command, unsigned flags,
                Arg arg = Arg::None, const char* text = nullptr, int state = 1) {
  return Row{cls, id, library, command, arg, text, flags, state, 0};
}
// For the classes whose constructor takes an extra number: ZEMCCPEditHeader, ZEMFrameJournalHeader
// and ZEMAfrStatusHeader. Argument and state keep their defaults, none and 1.
constexpr Row K(const char* cls, const char* id, const char* library, const char* command, unsigned flags, int kind) {
  return Row{cls, id, library, command, Arg::None, nullptr, flags, 1, kind};
}
// Library and command stay null, so this form fits only classes whose maker reads neither:
// ByIdentifier, IdState, or GraphicProperties, which is steered by the kIdOnly bit added here.
constexpr Row IdOnly(const char* cls, const char* id, unsigned flags) {
  return Row{cls, id, nullptr, nullptr, Arg::None, nullptr, flags | kIdOnly, 1, 0};
}

// Handed to SetRepEnabler as a function pointer for kEnabler rows; it answers 1 whatever the state
// of the application.
int AlwaysEnabled() { return 1; }

// Argument objects live as long as the process; a second run of the table
// reuses them. Never destroyed, so that no header outlives its argument.
void* TextArgument(const std::string& key, const char* text) {
  static auto* texts = new std::map<std::string, ZEMString*>();
  // The slot is taken by reference: operator[] inserts a null pointer for a new key, the next line
  // fills it in place, and later calls with the same key get the same ZEMString back.
  ZEMString*& slot = (*texts)[key];
  if (!slot) slot = new ZEMString(text);
  return slot;
}

// Turns the row's argument kind into the pointer given to the header constructor. Each result
// outlives the call: it is null, the number 1, a literal, or an object with process lifetime.
void* Argument(const Row& row) {
  switch (row.arg) {
    case Arg::None:
      return nullptr;
    case Arg::Text:
      // The identifier is part of the key, so rows that share a text still get separate objects:
      // FeatureTreeLevelOnNode1 and FeatureTreeLevelOnNode2 both carry "vNULL" but hold two
      // ZEMStrings. The newline keeps identifier and text apart, so "ab" with "c" cannot meet "a"
      // with "bc".
      return TextArgument(std::string(row.id) + '\n' + row.text, row.text);
    case Arg::Identifier:
      // The identifier serves as key and as text, for example "ZoomIn", newline, "ZoomIn". This is
      // how one command class such as ZEMFrmViewCmd can tell which of its many headers started it.
      return TextArgument(std::string(row.id) + '\n' + row.id, row.id);
    case Arg::Chars:
      // The cast only fits the untyped argument; the characters remain a read-only literal.
      return const_cast<char*>(row.text);
    case Arg::One:
      // A flag in the shape of a pointer. Receivers may compare it with null or with 1 but must
      // not dereference it.
      return reinterpret_cast<void*>(std::uintptr_t{1});
    case Arg::EmptyUnicode: {
      static auto* empty = new ZEMUnicodeString();
      return empty;
    }
    case Arg::Int: {
      // Static, because headers keep the address and not the number. Rows with the same digit
      // share an element: FeatureTreeLevel1 and DragDropCustomizeDirectAccess both point at
      // values[1].
      static int values[] = {0, 1, 2, 3};
      // Just the first character counts. "3" gives '3' - '0' = 3 and so the address of values[3];
      // a missing text, or a character outside '0' to '3', falls back to element 0 and never
      // indexes past the array.
      const int n = row.text ? row.text[0] - '0' : 0;
      return &values[n >= 0 && n <= 3 ? n : 0];
    }
  }
  // Reached only if arg holds a value that is none of the enumerators.
  return nullptr;
}

// A row of a class of the (id, library, command class, argument, state) form.
template <class Header>
ZEMCommandHeader* Full(const Row& row) {
  // A missing command becomes an empty name, but the library is used as it stands, so rows of
  // these classes must name one. Allocation failure yields null, which Treat accepts.
  return new (std::nothrow) Header(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command ? row.command : ""),
                                   Argument(row), row.state);
}

// A row of a class that also has the (id, library, state) form.
template <class Header>
ZEMCommandHeader* FullOrLibrary(const Row& row) {
  // This form has no place for a command or an argument, so both columns are ignored. NoCmd and
  // UserCmd, whose command is null, take this path.
  if (row.flags & kIdLibState) return new (std::nothrow) Header(ZEMString(row.id), ZEMString(row.library), row.state);
  return Full<Header>(row);
}

// Reads the identifier and nothing else of the row. MakeCheck can therefore pass empty library and
// command names without effect, while the flags still count because Treat applies them afterwards.
template <class Header>
ZEMCommandHeader* ByIdentifier(const Row& row) {
  return new (std::nothrow) Header(ZEMString(row.id));
}

// (id, library, command class, argument) with state 1.
template <class Header>
ZEMCommandHeader* Four(const Row& row) {
  // The state is left to the constructor's default, so a different value in the row would have no
  // effect. Library and command are used without a null test and must both be given.
  return new (std::nothrow) Header(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command), Argument(row));
}

// (id, library, command class) with no argument and state 1.
template <class Header>
ZEMCommandHeader* Three(const Row& row) {
  // As in Four, the state column is dropped, and so is the argument: a row of these classes cannot
  // hand anything to its command.
  return new (std::nothrow) Header(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command));
}

// For the two visualisation tool headers. Their rows come from IdOnly(), so the state passed is 1.
template <class Header>
ZEMCommandHeader* IdState(const Row& row) {
  return new (std::nothrow) Header(ZEMString(row.id), row.state);
}

// The graphic properties headers come with or without their command.
ZEMCommandHeader* GraphicProperties(const Row& row) {
  // ZEMChangeColorHdr and its like are made with IdOnly() and stop here; ZEMPainterHdr and
  // ZEMGraphicPropertiesWizardHdr name a library and a command and go on to the longer form.
  if (row.flags & kIdOnly) return ByIdentifier<ZEMHeaderGraphicProperties>(row);
  return Four<ZEMHeaderGraphicProperties>(row);
}

ZEMCommandHeader* Status(const Row& row) {
  // The one maker that passes both state and kind. MemoryReport arrives with state 1 and kind 1,
  // DbgICPrototype with state 1 and kind 0.
  return new (std::nothrow) ZEMAfrStatusHeader(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command),
                                               Argument(row), row.state, row.kind);
}

ZEMCommandHeader* EditOfSelection(const Row& row) {
  // The row's number is cast unchecked to the edit mode, so it must be a valid CCP_MODE value. The
  // rows use 0 for Copy, 1 for Cut, 2 for both Paste and PasteSpecial, 3 for Link and 4 for
  // Delete.
  return new (std::nothrow) ZEMCCPEditHeader(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command),
                                             static_cast<ZEMCCPEditHeader::CCP_MODE>(row.kind));
}

ZEMCommandHeader* Journal(const Row& row) {
  // Here kind is passed as a plain number; the macro rows use 1 to stop recording, 3 for VBE and 2
  // for the rest.
  return new (std::nothrow) ZEMFrameJournalHeader(ZEMString(row.id), ZEMString(row.library), ZEMString(row.command),
                                                  row.kind);
}

// Every class the table names, with the constructor form its rows take.
struct BuiltClass {
  const char* name;
  ZEMCommandHeader* (*make)(const Row&);
};
// The names must match the cls strings of the rows character for character. A new header class
// needs an entry here, and the maker chosen decides which Row columns take effect: moving a class
// from Full to Four, for instance, would make its rows lose their state.
constexpr BuiltClass kBuiltClasses[] = {
    {"ZEMFrameHeader", FullOrLibrary<ZEMFrameHeader>},
    {"ZEMCommandHeaderWithEditor", FullOrLibrary<ZEMCommandHeaderWithEditor>},
    {"ZEMFrmCmdHeader", Full<ZEMFrmCmdHeader>},
    {"ZEMFrmNavigHeader", Full<ZEMFrmNavigHeader>},
    {"ZEMFileHeader", Full<ZEMFileHeader>},
    {"ZEMFileMRUHeader", Full<ZEMFileMRUHeader>},
    {"ZEMDebugHeader", Full<ZEMDebugHeader>},
    {"ZEMPDMCmdHeader", Full<ZEMPDMCmdHeader>},
    {"ZEMPrintPermanentHeader", Full<ZEMPrintPermanentHeader>},
    {"ZEMSelectHeader", Full<ZEMSelectHeader>},
    {"ZEMStandardNamedViews", Full<ZEMStandardNamedViews>},
    {"ZEMNewFromHeader", Full<ZEMNewFromHeader>},
    {"ZEMPrjMngtCmdHeader", Full<ZEMPrjMngtCmdHeader>},
    {"ZEMAfrDumpToDeclarativeHdr", Full<ZEMAfrDumpToDeclarativeHdr>},
    {"ZEMCommandHeaderWithCSO", Full<ZEMCommandHeaderWithCSO>},
    {"ZEMCommandHeaderWithCSOSimple", Full<ZEMCommandHeaderWithCSOSimple>},
    {"ZEMCommandHeaderWithDocument", Full<ZEMCommandHeaderWithDocument>},
    {"ZEMCommandHeaderForInsert", Full<ZEMCommandHeaderForInsert>},
    {"ZEMEditTranslateHeader", Full<ZEMEditTranslateHeader>},
    {"ZEMEditPropertiesHeader", Full<ZEMEditPropertiesHeader>},
    {"ZEMTechnologicalPackageCommandHeader", Full<ZEMTechnologicalPackageCommandHeader>},
    {"ZEMCmdHdrExamineFly", Full<ZEMCmdHdrExamineFly>},
    {"ZEMCommandHeaderForSave", Four<ZEMCommandHeaderForSave>},
    {"ZEMCenterGraphHeader", Four<ZEMCenterGraphHeader>},
    {"ZEMLastCommandHeader", Four<ZEMLastCommandHeader>},
    {"ZEMOtherSelectionHeader", Four<ZEMOtherSelectionHeader>},
    {"ZEMSelectArrowHeader", Four<ZEMSelectArrowHeader>},
    {"ZEMSpaceCommandHeader", Four<ZEMSpaceCommandHeader>},
    {"ZEMHeaderGraphicProperties", GraphicProperties},
    {"ZEMWorkButtonHeader", Three<ZEMWorkButtonHeader>},
    {"ZEMFileHeaderForZEMIA", Three<ZEMFileHeaderForZEMIA>},
    {"ZEMVisuPerfoLODToolHeader", IdState<ZEMVisuPerfoLODToolHeader>},
    {"ZEMVisuPerfoPCullingToolHeader", IdState<ZEMVisuPerfoPCullingToolHeader>},
    {"ZEMAfrStatusHeader", Status},
    {"ZEMCCPEditHeader", EditOfSelection},
    {"ZEMFrameJournalHeader", Journal},
    {"ZEMFrmCheckHeader", ByIdentifier<ZEMFrmCheckHeader>},
    {"ZEMGroundHeader", ByIdentifier<ZEMGroundHeader>},
    {"ZEMMessageLogHeader", ByIdentifier<ZEMMessageLogHeader>},
    {"ZEMRedoOrRepeatHeader", ByIdentifier<ZEMRedoOrRepeatHeader>},
    {"ZEMFrmNamedViewsRadioHeader", ByIdentifier<ZEMFrmNamedViewsRadioHeader>},
    {"ZEMFrmRadioHeader", ByIdentifier<ZEMFrmRadioHeader>},
    {"ZEMVisuModeHeader", ByIdentifier<ZEMVisuModeHeader>},
    {"ZEMSelectBoxHeader", ByIdentifier<ZEMSelectBoxHeader>},
    {"ZEMSelectBoxHeader2", ByIdentifier<ZEMSelectBoxHeader2>},
    {"ZEMTrapOnGeometryHeader", ByIdentifier<ZEMTrapOnGeometryHeader>},
    {"ZEMTrapSelectionManagerHeader", ByIdentifier<ZEMTrapSelectionManagerHeader>},
    {"ZEMUnstackWorkbenchHeader", ByIdentifier<ZEMUnstackWorkbenchHeader>},
    {"ZEMWorkbenchHeader", ByIdentifier<ZEMWorkbenchHeader>},
    {"ZEMWorkbenchTlbHeader", ByIdentifier<ZEMWorkbenchTlbHeader>},
    {"ZEMUserCategoryHeader", ByIdentifier<ZEMUserCategoryHeader>},
    {"ZEMMarketSolutionHeader", ByIdentifier<ZEMMarketSolutionHeader>},
    {"ZEMCommandOptionsHeader", ByIdentifier<ZEMCommandOptionsHeader>},
    {"ZEMConfigurationHeader", ByIdentifier<ZEMConfigurationHeader>},
    {"ZEMToolbarsHeader", ByIdentifier<ZEMToolbarsHeader>},
    {"ZEMUndoHeader", ByIdentifier<ZEMUndoHeader>},
    {"ZEMRedoHeader", ByIdentifier<ZEMRedoHeader>},
    {"ZEMUndoHistoryHeader", ByIdentifier<ZEMUndoHistoryHeader>},
    {"ZEMRedoHistoryHeader", ByIdentifier<ZEMRedoHistoryHeader>},
    {"ZEMUndoRedoHistoryHeader", ByIdentifier<ZEMUndoRedoHistoryHeader>},
    {"ZEMFrmActivateHeader", ByIdentifier<ZEMFrmActivateHeader>},
    {"ZEMWindowChooserHeader", ByIdentifier<ZEMWindowChooserHeader>},
};

// The plain header rows (made only under "ZEMDefaultGraphicalProperties").
ZEMCommandHeader* Construct(const Row& row) {
  // A linear search that stops at the first match. The table is short and each row is looked up
  // once per run, so order matters only if a name were entered twice.
  for (const BuiltClass& built : kBuiltClasses)
    if (std::strcmp(built.name, row.cls) == 0) return built.make(row);
  // Any name absent from the table ends here, not just "ZEMCommandHeader": a row whose class has
  // no entry becomes a plain header without a message. The dynamic_casts in MakeCheck and its
  // neighbours then give null and their extra setup is left out.
  return new (std::nothrow) ZEMCommandHeader(ZEMString(row.id), ZEMString(row.library),
                                             ZEMString(row.command ? row.command : ""), Argument(row), row.state);
}

// Applies the flags after construction and passes the header through, so that calls can be nested.
// The steps touch separate properties of the header, and flags that are not set leave the
// constructor's defaults alone.
ZEMCommandHeader* Treat(ZEMCommandHeader* header, unsigned flags) {
  if (!header) return nullptr;  // the row is skipped with its treatment
  if (flags & kGranted) {
    header->SetAvailability(8, 1);
    header->SetAvailability(16, 1);
  }
  if (flags & kHidden) header->SetVisibility(0);
  if (flags & kEnabler) header->SetRepEnabler(&AlwaysEnabled);
  return header;
}

// The usual way to create a header. The result is null when allocation failed, so callers that go
// on to use it must test it first.
ZEMCommandHeader* Make(const Row& row) { return Treat(Construct(row), row.flags); }

// The array is taken by reference so that its length N is deduced; a pointer to rows would not
// compile. Headers are created in table order, and the returned pointers are dropped because these
// rows need no further setup.
template <std::size_t N>
void MakeAll(const Row (&rows)[N]) {
  for (const Row& row : rows) Make(row);
}

// Makes a two-state header that switches between two others. Both names are header identifiers,
// not command classes: CompassDisplay gets CompassDisplayOn for checking and CompassDisplayOff for
// unchecking. The cast also covers a failed allocation, since casting null gives null.
void MakeCheck(const char* id, const char* check, const char* uncheck) {
  if (auto* header = dynamic_cast<ZEMFrmCheckHeader*>(Make(R("ZEMFrmCheckHeader", id, "", "", kGranted)))) {
    header->SetCheckCommand(ZEMString(check));
    header->SetUncheckCommand(ZEMString(uncheck));
  }
}

// Tests presence, not content: a variable set to "0" still counts as set. Variables whose value
// matters are read in another way, as in SaveCommandsDisabled.
bool IsSet(const char* name) { return ZEMGetEnv(name) != nullptr; }

// Read at the first run and kept for the process.
bool FreeHandNotOccluded() {
  // The static is initialised on the first call, so a later change to the environment is not seen.
  static const bool set = IsSet("FreeHandNotOccludedSelectionTrap");
  return set;
}

// Compares the value without regard to case: "TRUE" is lowered to "true" and disables the
// commands, as do "yes" and "1". An unset variable becomes an empty text, which matches none of
// them, so the commands stay.
bool SaveCommandsDisabled() {
  static const bool disabled = [] {
    const char* value = ZEMGetEnv("XEB_Disable_ZEMIA_FileSave_Commands");
    std::string text = value ? value : "";
    // The parameter is unsigned char because std::tolower is defined only for values in that range
    // and EOF; a negative plain char would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" || text == "yes" || text == "1";
  }();
  return disabled;
}

bool DefaultGraphicalProperties() {
  static const bool set = IsSet("ZEMDefaultGraphicalProperties");
  return set;
}

// A snapshot of the recorder, passed by reference to the groups. The defaults describe a session
// with no recorder: level 0, no replay, no capture. Level 0 alone therefore says nothing, and the
// groups test it together with replay.
struct RecordState {
  int level = 0;
  bool replay = false;
  bool capture = false;
};

RecordState ReadRecordState() {
  RecordState state;
  if (ZEMRecord* record = ZEMRecord::GetMain()) {
    // The level lets a replay rebuild the headers that its recording expects;
    // MakeToolsAndHelpGroups and MakeDisplayGroups compare it with their own thresholds.
    state.level = record->GetSoftwareRecordLevel("IADRecordLevel");
    state.replay = record->IsReplay() != 0;
    state.capture = record->IsCapture() != 0;
  }
  return state;
}

// True in repository mode 'a' whatever the settings hold. Otherwise the ZEMDisplaySharing
// repository must exist and contain a HostName; the test is > 0, so a zero or negative answer
// counts as absent.
bool SupportCommandWanted() {
  if (ZEMSettingRepository::GetMode() == 'a') return true;
  const ZEMSettingRepository* sharing = ZEMSettingRepository::FindRepository("ZEMDisplaySharing");
  return sharing && sharing->IsPresent("HostName", "ZEMUnicodeString") > 0;
}

// Gives an empty string when there is no application frame yet, so both title functions can use
// the result without a test.
ZEMUnicodeString ReleaseName() {
  ZEMUnicodeString release;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->GetReleaseName(release);
  return release;
}

// Puts the release name into the header's title through the message catalog. Without a header, a
// catalog or a usable message it returns early and leaves the title the header already has.
void TitleHelpOnCurrentCommand(ZEMCommandHeader* header) {
  if (!header) return;
  const ZEMUnicodeString release = ReleaseName();
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrameHeader");
  if (!catalog) return;
  const char* key = "ZEMFrameHeader.ZEMHelpOnCurrentCommand.PartialTitle";
  ZEMUnicodeString partial;
  // This lookup is a probe: a nonzero result or an empty message means that the key cannot be
  // used. The text read is then discarded, because BuildMessage fetches it again with the release
  // filled in.
  if (catalog->GetMessage(key, partial) != 0 || partial.IsEmpty()) return;
  header->SetTitle(catalog->BuildMessage(key, {release}));
}

// Appends the release name to the title the header already has. No separator is added, so any
// space must come from the title itself; with no frame the title keeps its text.
void TitleHelpAbout(ZEMCommandHeader* header) {
  if (!header) return;
  const ZEMUnicodeString release = ReleaseName();
  header->SetTitle(ZEMUnicodeString::FromUTF8(header->GetTitle().ToUTF8() + release.ToUTF8()));
}

// kFrame fills the class column of the tables, while kIAFrame and kAppFrame fill the library
// column. They are easily swapped, since all are strings and the compiler accepts either order.
constexpr const char* kFrame = "ZEMFrameHeader";
constexpr const char* kIAFrame = "ZEMIAApplicationFrame";
constexpr const char* kAppFrame = "ZEMApplicationFrame";
// Short forms for the flag column. They combine with | where a row needs all three bits: FileMRU
// uses GH | kEnabler and ZEMScriptBatchCmd uses GE | kHidden, which come to the same value.
constexpr unsigned G = kGranted;
constexpr unsigned GH = kGranted | kHidden;
constexpr unsigned GE = kGranted | kEnabler;
constexpr unsigned H = kHidden;

// The start-up group, made whatever the start mode.
void MakeStartUpGroup(const RecordState& record) {
  Make(R(kFrame, "AutoInit", "ZEMZafAutostart", "RegisterZEMIAApplicationCmd", GH));
  // Each row passes its own identifier to ZEMFrmStWinCmd. The On and Off headers stay hidden,
  // since the CompassDisplay check header made next stands for the pair.
  static constexpr Row compass[] = {
      R("ZEMFrmNavigHeader", "CompassDisplayOn", kIAFrame, "ZEMFrmStWinCmd", GH, Arg::Identifier),
      R("ZEMFrmNavigHeader", "CompassDisplayOff", kIAFrame, "ZEMFrmStWinCmd", GH, Arg::Identifier),
      R("ZEMFrmNavigHeader", "CompassReset", kIAFrame, "ZEMFrmStWinCmd", G, Arg::Identifier),
  };
  MakeAll(compass);
  MakeCheck("CompassDisplay", "CompassDisplayOn", "CompassDisplayOff");
  // One of two classes takes the identifier SelectHeader: the second version in ordinary sessions,
  // the first during replay or capture. Whoever refers to SelectHeader need not know which one was
  // made.
  if (!record.replay && !record.capture) Make(IdOnly("ZEMSelectBoxHeader2", "SelectHeader", 0));
  else Make(IdOnly("ZEMSelectBoxHeader", "SelectHeader", 0));
  Make(R("ZEMSelectArrowHeader", "Select", kIAFrame, "ZEMSelect", GH));
}

// Makes the project rows, the selection traps, the trap modes and their manager. The trap headers
// come first because the modes name them, and the modes come before the manager because it lists
// them.
void MakeSelectionGroups() {
  static constexpr Row rows[] = {
      R("ZEMPrjMngtCmdHeader", "ZEMPrjMngtCmd", "PrjMngtUI", "ZEMPrjMngtCmd", 0),
      R("ZEMPrjMngtCmdHeader", "ZEMSetPDMProperties", "ZEMPrdPalvirG7Command", "ZEMPSRqmSaveCmd", 0, Arg::Chars,
        "SetPDM"),
      R("ZEMPrjMngtCmdHeader", "ZEMPublishPDMInterface", "ZEMPDMInteropCommand", "ZEMPDMPubForBBCmd", 0),
      IdOnly("ZEMUnstackWorkbenchHeader", "UnstackWorkbench", G),
      R("ZEMSelectHeader", "TrapSelect", kIAFrame, "ZEMTrapSelect", GH),
      R("ZEMSelectHeader", "TrapSelectIntersect", kIAFrame, "ZEMTrapSelectIntersect", GH),
      R("ZEMSelectHeader", "TrapSelectPolygon", kIAFrame, "ZEMPolygonSelect", GH),
      R("ZEMSelectHeader", "TrapSelectLasso", kIAFrame, "ZEMLassoSelect", GH),
      R("ZEMSelectHeader", "TrapSelectLassoNotOccluded", kIAFrame, "ZEMLassoNotOccludedSelect", GH),
      R("ZEMSelectHeader", "TrapSelectOutside", kIAFrame, "ZEMTrapSelectOutside", GH),
      R("ZEMSelectHeader", "TrapSelectNoInside", kIAFrame, "ZEMTrapSelectNoInside", GH),
      R("ZEMSelectArrowHeader", "SelectRotate", kIAFrame, "ZEMSelect", G, Arg::Text, "Rotate"),
      IdOnly("ZEMTrapOnGeometryHeader", "TrapSelectionOnGeometry", G),
  };
  MakeAll(rows);
  // Trap modes: the trap command, the multi-selection behaviour, the trap
  // style and whether the trap starts at once belong to the mode header.
  struct TrapMode {
    const char* id;
    // Identifier of a trap header from the table before, not a command class.
    const char* trap;
    int behaviour;
    int style;
    int startsAtOnce;
  };
  // Not constexpr like the other tables, because the FreeHand style is decided at run time: 5 when
  // FreeHandNotOccludedSelectionTrap is set, otherwise 3. With 5 it has the style of
  // TrapSelectModeFreeHandNotOccluded but still uses TrapSelectLasso. Polygon is the one mode that
  // starts at once.
  const TrapMode modes[] = {
      {"TrapSelectModeInside", "TrapSelect", 1, 1, 0},
      {"TrapSelectModeInsideIntersecting", "TrapSelectIntersect", 2, 1, 0},
      {"TrapSelectModeOutside", "TrapSelectOutside", 3, 1, 0},
      {"TrapSelectModeOutsideIntersecting", "TrapSelectNoInside", 4, 1, 0},
      {"TrapSelectModeFreeHand", "TrapSelectLasso", 1, FreeHandNotOccluded() ? 5 : 3, 0},
      {"TrapSelectModeFreeHandNotOccluded", "TrapSelectLassoNotOccluded", 1, 5, 0},
      {"TrapSelectModePolygon", "TrapSelectPolygon", 1, 2, 1},
  };
  // Constructed directly, then sent through Treat so that the modes get the same availability bits
  // and null handling as table rows.
  for (const TrapMode& mode : modes)
    Treat(new (std::nothrow) ZEMTrapSelectionHeader(ZEMString(mode.id), ZEMString(mode.trap), mode.behaviour, mode.style,
                                                    static_cast<unsigned char>(mode.startsAtOnce)),
          G);
  // The manager is hidden, as are the individual trap headers. If it could not be made, the modes
  // still exist but are not registered with it.
  if (auto* manager = dynamic_cast<ZEMTrapSelectionManagerHeader*>(
          Make(IdOnly("ZEMTrapSelectionManagerHeader", "TrapSelectionManager", GH)))) {
    // Walks the same array that created the modes, so the manager's list and the headers cannot
    // drift apart when a mode is added.
    for (const TrapMode& mode : modes) manager->AddTrapHeader(ZEMString(mode.id));
    // Must be one of the identifiers just added; renaming that mode means changing this string as
    // well.
    manager->SetDefaultHeader(ZEMString("TrapSelectModeInside"));
  }
}

void MakeEditAndFileGroups() {
  // The six ZEMFecLinkManageCom rows, from Synchronize to OpenPointedDoc, share one command and
  // differ by the identifier passed as argument. The three ZEMCenterGraphCmd rows do the same with
  // a text naming the kind of selection. Dropping the argument would make such rows
  // indistinguishable to their command.
  static constexpr Row rows[] = {
      R(kFrame, "SelectActiveObjectBatch", kAppFrame, "ZEMSelActObjCmd", GH),
      R("ZEMLastCommandHeader", "LastCommand", kAppFrame, "ZEMLastCommand", GH),
      K("ZEMCCPEditHeader", "Copy", "ZEMFileMenu", "ZEMCCP_CopyCom", G, 0),
      K("ZEMCCPEditHeader", "Cut", "ZEMFileMenu", "ZEMCCP_CutCom", G, 1),
      K("ZEMCCPEditHeader", "Delete", "ZEMFileMenu", "ZEMCCP_DeleteCom", G, 4),
      K("ZEMCCPEditHeader", "Paste", "ZEMFileMenu", "ZEMCCP_PasteCom", G, 2),
      K("ZEMCCPEditHeader", "PasteSpecial", "ZEMFileMenu", "ZEMCCP_SpecialCom", G, 2),
      K("ZEMCCPEditHeader", "Link", "ZEMFileMenu", "ZEMCCP_LinkCom", G, 3),
      R("ZEMCenterGraphHeader", "CenterGraph", kIAFrame, "ZEMCenterGraphCmd", G, Arg::Text, "OnHSO"),
      R("ZEMCenterGraphHeader", "ZEMZafCenterGraphOnPSOHdr", kIAFrame, "ZEMCenterGraphCmd", GH, Arg::Text, "OnPSO"),
      R("ZEMCenterGraphHeader", "ZEMZafCenterGraphOnCSOHdr", kIAFrame, "ZEMCenterGraphCmd", GH, Arg::Text, "OnCSO"),
      R("ZEMCommandHeaderForInsert", "Object", "ZEMFeatureCommands", "ZEMInsertCmd", G),
      R("ZEMCommandHeaderWithEditor", "Links", "ZEMFeatureCommands", "ZEMEditZEMLinksCmd", G),
      R("ZEMCommandHeaderForInsert", "OLEConvert", "ZEMFeatureCommands", "ZEMEditObjectCmd", G),
      R("ZEMCommandHeaderWithEditor", "OLELinks", "ZEMFeatureCommands", "ZEMEditLinksCmd", GH),
      R("ZEMFileHeader", "Synchronize", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "Load", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "Isolate", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "Activate", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "Deactivate", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "OpenPointedDoc", "ZEMFeatureCommands", "ZEMFecLinkManageCom", GH, Arg::Identifier),
      R("ZEMFileHeader", "OpenInNewWnd", "ZEMFileMenu", "ZEMFmuOpenInNewWndCmd", GH, Arg::Identifier),
      R(kFrame, "OpenNewSubTree", "ZEMSubTree", "ZEMSubTreeCmd", GH),
  };
  MakeAll(rows);
  // Two independent switches remove the four save headers: one is judged by its value, the other
  // by being set at all. FileClose and the rest of the file commands are made either way.
  if (!SaveCommandsDisabled() && !IsSet("MyNoSaveEnvVariable")) {
    static constexpr Row save[] = {
        R("ZEMCommandHeaderForSave", "FileSave", "ZEMFileMenu", "SaveBox", GE),
        R("ZEMCommandHeaderForSave", "FileSaveAs", "ZEMFileMenu", "SavAsBox", GE),
        R("ZEMCommandHeaderForSave", "FileSaveAll", "ZEMFileMenu", "ZEMSaveAllCmd", GE),
        R("ZEMCommandHeaderForSave", "FileSaveAllAs", "ZEMFileMenu", "ZEMSaveAllAsCmd", GE),
    };
    MakeAll(save);
  }
  // Rows that share a command rely on the argument here too: SpaceCameraNext passes One and
  // SpaceCameraPrev passes null to ZEMSpaceCmdCamera, and SpaceConfigNext3Dx and
  // SpaceConfigPrev3Dx repeat that pattern. ImmediatSwapHideShow and SwapHideShow differ by the
  // text "contextual".
  static constexpr Row more[] = {
      R(kFrame, "ImmediatSwapHideShow", kIAFrame, "ZEMCmdShow", GH, Arg::Text, "contextual"),
      R(kFrame, "SwapHideShow", kIAFrame, "ZEMCmdShow", G),
      R("ZEMCommandHeaderWithEditor", "FileProperties", "ZEMFileMenu", "ZEMFileProperties", G),
      R("ZEMCommandHeaderWithEditor", "FileClose", "ZEMFileMenu", "ZEMCloseBox", GE),
      R("ZEMNewFromHeader", "NewFrom", "ZEMFileMenu", "ZEMNewFromCommand", GE),
      R("ZEMCommandHeaderWithEditor", "Print", "ZEMZafPrint", "Print", G),
      R("ZEMCommandHeaderWithEditor", "ImmediatePrint", "ZEMZafPrint", "ImmediatePrint", G),
      R(kFrame, "CommandsList", kAppFrame, "ZEMCommandsList", G),
      R("ZEMSpaceCommandHeader", "ShowButtonMapping", kAppFrame, "ZEMSpaceCmdShowMapping", G),
      R("ZEMSpaceCommandHeader", "ShowButtonMapping3Dx", kAppFrame, "ZEMSpaceCmdShowMapping", G),
      R("ZEMSpaceCommandHeader", "SpaceTranslationToggle", kAppFrame, "ZEMSpaceCmdTranslationToggle", G),
      R("ZEMSpaceCommandHeader", "SpaceRotationToggle", kAppFrame, "ZEMSpaceCmdRotationToggle", G),
      R("ZEMSpaceCommandHeader", "SpaceDominantToggle", kAppFrame, "ZEMSpaceCmdDominantToggle", G),
      R("ZEMSpaceCommandHeader", "SpaceSensitivityIncrease", kAppFrame, "ZEMSpaceCmdSensitivityIncrease", G),
      R("ZEMSpaceCommandHeader", "SpaceSensitivityDecrease", kAppFrame, "ZEMSpaceCmdSensitivityDecrease", G),
      R("ZEMSpaceCommandHeader", "SpaceSensitivityReset", kAppFrame, "ZEMSpaceCmdSensitivityReset", G),
      R("ZEMSpaceCommandHeader", "SpaceFastZoomToggle", kAppFrame, "ZEMSpaceCmdFastZoomToggle", G),
      R("ZEMSpaceCommandHeader", "ViewpointToggle", kAppFrame, "ZEMViewpointToggle", G),
      R("ZEMSpaceCommandHeader", "ViewpointToggle3Dx", kAppFrame, "ZEMViewpointToggle", G),
      R("ZEMSpaceCommandHeader", "SpaceCameraNext", kAppFrame, "ZEMSpaceCmdCamera", G, Arg::One),
      R("ZEMSpaceCommandHeader", "SpaceCameraPrev", kAppFrame, "ZEMSpaceCmdCamera", G),
      R("ZEMSpaceCommandHeader", "SpaceConfigNext3Dx", kAppFrame, "ZEMSpaceCmdConfig", G, Arg::One),
      R("ZEMSpaceCommandHeader", "SpaceConfigPrev3Dx", kAppFrame, "ZEMSpaceCmdConfig", G),
  };
  MakeAll(more);
}

// Headers for development and checking. Nothing in this group may be needed by the other groups,
// since the whole of it can be absent.
void MakeDevelopmentGroup(const RecordState& record) {
  // A zero answer leaves before any row is made, so the conditions further down only refine a
  // session that is already in the development stage.
  if (!ZEMDevelopmentStage(0)) return;
  // Level 0 is also the default without a recorder, so replay must be tested with it; otherwise
  // ordinary sessions would get these rows.
  if (record.replay && record.level == 0) {
    static constexpr Row rows[] = {
        IdOnly("ZEMConfigurationHeader", "ViewConfigurations", 0),
        R(kFrame, "CustomizeToolBars", "AFrameCommands", "ZEMCustomizeToolBars", H),
        R(kFrame, "NewWorkshop", "AFrameCommands", "ZEMNewWorkshop", H),
        R("ZEMDebugHeader", "QX03FRAM", "QX03FRAM", "QX03FRAM", H),
        R("ZEMDebugHeader", "TSTComm", "TSTCOMM", "TSTComm", H),
        R("ZEMDebugHeader", "TSTComm2", "TSTCOMM", "TSTComm2", H),
        R("ZEMDebugHeader", "TSTCommSleep", "TSTCOMM", "TSTCommSleep", H),
        R("ZEMDebugHeader", "TSTCommOK", "TSTCOMM", "TSTCommOK", H),
    };
    MakeAll(rows);
  }
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  // The frame may not exist, hence the null test before asking whether it is advanced. The rows
  // are workshop editing commands; SaveAsWorkshop and SaveAsWorkbench run the same command and are
  // told apart by their text.
  if (letter && letter->IsAdvanced()) {
    static constexpr Row rows[] = {
        R(kFrame, "SaveAsWorkshop", "CfgSave", "SaveAsWorkshop", 0, Arg::Text, "Workshop"),
        R(kFrame, "SaveAsWorkbench", "CfgSave", "SaveAsWorkshop", 0, Arg::Text, "Workbench"),
        R(kFrame, "AddIn", "AFrameCommands", "ZEMSaveAddin", 0),
        R(kFrame, "SearchCommand", "AFrameCommands", "ZEMListCommands", H, Arg::Text, "Search"),
        R(kFrame, "ViewToolBars", "AFrameCommands", "ZEMViewToolBars", H),
        R(kFrame, "SaveWorkshop", "AFrameCommands", "ZEMSaveWorkshop", H, Arg::Text, "Save"),
        R(kFrame, "RestoreWorkshop", kAppFrame, "ZEMRestoreToolBar", H, Arg::Text, "Restore"),
    };
    MakeAll(rows);
  }
  // Made for every development session that gets this far, whatever the record state.
  // DebugVisuManager, DebugGlobalHSO and DebugGlobalPSO share ZEMDebugVisManager and select its
  // subject by text.
  static constexpr Row always[] = {
      R(kFrame, "StartCommand", "AFrameCommands", "ZEMListCommands", H, Arg::Text, "Start"),
      // The trace command of the platform's trace services; no command class.
      R(kFrame, "Traces", "ZEMSysTraces", nullptr, GH | kIdLibState),
      R("ZEMDebugHeader", "MemoryDump", "ZEMPhysicalMemoryDump", "ZEMPhysicalMemoryDumpCmd", H),
      R("ZEMDebugHeader", "StartSpecEditor", "SE0WSHP", "ZEMBSpecStartCmd", G),
      R("ZEMDebugHeader", "StartMMI", "SE0WSHP", "ZEMStartSpecMMICmd", G),
      R("ZEMSelectHeader", "SpecChecker", "CheckServices", "ZEMCheckCmd", GH),
      R("ZEMSelectHeader", "DebugSO", "DebugSO", "ZEMDebugSO", GH),
      R("ZEMSelectHeader", "CmdAccessGraph", "AccessGraph", "ZEMCmdAccessGraph", H),
      R("ZEMSelectHeader", "CmdAccessHeaderIdGraph", "AccessGraph", "ZEMCmdAccessHeaderIdGraph", H),
      R("ZEMSelectHeader", "StateCommandViewer", "ZEMDegDebugger", "ZEMDegCmdDbgStarter", GH),
      R("ZEMDebugHeader", "DialogEngineChecker", "DegTest", "ZEMDegCheckerCmd", GH),
      R("ZEMSelectHeader", "OldDebugRepTree", "DebugVisu", "ZEMDbgVisCmdRepTree", GH),
      R("ZEMSelectHeader", "DebugRepInstance", "DebugVisu", "ZEMDebugRepInstance", GH),
      R("ZEMSelectHeader", "DebugSaveAsZGR", "DebugVisu", "ZEMDebugSaveAsZGR", GH),
      R("ZEMSelectHeader", "DebugViewTriangles", "DebugVisu", "ZEMDebugViewTriangles", GH),
      R("ZEMSelectHeader", "DebugViewBE", "DebugVisu", "ZEMDebugViewBE", GH),
      R("ZEMSelectHeader", "DebugViewTC", "DebugVisu", "ZEMDebugViewTC", GH),
      R("ZEMSelectHeader", "DebugViewGA", "DebugVisu", "ZEMDebugViewGA", GH),
      R("ZEMSelectHeader", "DebugViewFace", "DebugVisu", "ZEMDebugViewFACE", GH),
      R("ZEMSelectHeader", "DebugCheckUp", "DebugVisu", "ZEMVisCheckUpCmd", GH),
      R("ZEMDebugHeader", "DebugVisuManager", "DebugVisu", "ZEMDebugVisManager", GH, Arg::Text, "TableRep"),
      R("ZEMDebugHeader", "DebugGlobalHSO", "DebugVisu", "ZEMDebugVisManager", GH, Arg::Text, "GlobalHSO"),
      R("ZEMDebugHeader", "DebugGlobalPSO", "DebugVisu", "ZEMDebugVisManager", GH, Arg::Text, "GlobalPSO"),
  };
  MakeAll(always);
  // The snapshot command is offered just while a session is being replayed or captured.
  if (ZEMRecord::GetMain() && (record.replay || record.capture))
    Make(R("ZEMSelectHeader", "VDTSnapshot", "DebugVisu", "ZEMDebugSnapShot", H));
  static constexpr Row last[] = {
      R("ZEMDebugHeader", "AsmLoadMode", "ZEMAssCommands", "ZEMAsmCmdLoadMode", H),
      R("ZEMDebugHeader", "SelectFeature", "MechUICom", "ZEMSelectFeatureCmd", H),
      R("ZEMDebugHeader", "DebugPart", "MF0CstTst", "DebugPanel", H),
      R("ZEMFileHeaderForZEMIA", "Contents", "AC0FileContents", "ContentsCmd", H),
      R("ZEMDebugHeader", "CompassChecker", "Glider", "ZEMCompassCheckerCmd", H),
      R("ZEMDebugHeader", "ViewpointChecker", "Glider", "ZEMViewpointCheckerCmd", H),
      R("ZEMDebugHeader", "CSOChecker", "Glider", "ZEMCSOCheckerCmd", H),
      R("ZEMDebugHeader", "KeyboardEmulator", "Glider", "ZEMKeyboardEmulator", GH),
      R("ZEMDebugHeader", "DumpCommandsState", "ZEMDumpWkbchCmd", "ZEMDumpWkbchCmd", GH),
  };
  MakeAll(last);
}

void MakeToolsAndHelpGroups(const RecordState& record) {
  Make(R(kFrame, "InteractionCostPrototype", "ZEMZafSoftKeyboard", "ZEMInteractionCostPrototype", GH));
  // Neither status header is made unless the variable is set.
  if (IsSet("ZEMSysToolbar")) {
    static constexpr Row rows[] = {
        K("ZEMAfrStatusHeader", "MemoryReport", "MemoryReport", "MemoryReport", G, 1),
        K("ZEMAfrStatusHeader", "DbgICPrototype", "MemoryReport", "ZEMCmdICProto", G, 0),
    };
    MakeAll(rows);
  }
  // FileOpen and FileMRU run the same OpenBox command, but FileOpen hands it the shared empty
  // Unicode string while FileMRU passes null and is hidden. GE keeps the representations of rows
  // such as FileNew, FileExit and FileOpen enabled through AlwaysEnabled.
  static constexpr Row files[] = {
      R("ZEMEditPropertiesHeader", "OpenProperty", kIAFrame, "OpenProperty", G),
      R("ZEMFileHeader", "Desk", "ZEMFeatureCommands", "ZEMDeskCommand", G),
      R("ZEMFileHeader", "FileNew", "ZEMFileMenu", "NewBox", GE),
      R("ZEMFileHeader", "SearchOrder", "ZEMFileMenu", "ZEMFmuSearchOrder", G),
      R("ZEMFileHeader", "FileExit", "ZEMFileMenu", "ZEMExitBox", GE),
      R(kFrame, "AutoBackupHeader", "ZEMObjectModelerBase", "ZEMAutoBackupCmd", G),
      R("ZEMFileHeader", "WarmStart", "ZEMFileMenu", "ZEMCommRoll", GH),
      R("ZEMFileHeader", "FileOpen", "ZEMFileMenu", "OpenBox", GE, Arg::EmptyUnicode),
      R("ZEMFileMRUHeader", "FileMRU", "ZEMFileMenu", "OpenBox", GH | kEnabler),
      R(kFrame, "PerformanceGauge", "ZEMZafVisuOptions", "ZEMCmdGauge", G),
      R(kFrame, "TrianglesCount", "ZEMZafVisuOptions", "ZEMCmdTrianglesCount", G),
  };
  MakeAll(files);
  // A replay recorded below level 26 gets one plain ScalePlane command. A replay at level 25 takes
  // this branch; one at 26, and any session that is not a replay, gets the check header with its
  // On and Off commands. ScalePlane exists as an identifier in both cases.
  if (record.replay && record.level < 26) {
    Make(R(kFrame, "ScalePlane", "ZEMZafVisuOptions", "ZEMCmdScalePlane", G));
  } else {
    Make(R(kFrame, "ScalePlaneOn", "ZEMZafVisuOptions", "ZEMCmdScalePlane", GH, Arg::Text, "vNULL"));
    Make(R(kFrame, "ScalePlaneOff", "ZEMZafVisuOptions", "ZEMCmdScalePlane", GH, Arg::Text, "vNULL"));
    // Uses the two hidden headers just made; they share one command class, and their arguments
    // have equal text but are separate objects.
    MakeCheck("ScalePlane", "ScalePlaneOn", "ScalePlaneOff");
  }
  static constexpr Row settings[] = {
      R(kFrame, "MigrateGP", kIAFrame, "ZEMCmdMigrateGraphicProperties", G),
      R(kFrame, "OpenSettings", kIAFrame, "OpenSettings2", G),
      R(kFrame, "OpenStandard", "ZEMFecStandardEditor", "ZEMStdEditorCommand", G),
      R(kFrame, "ZEMContextualHelpCommand", kAppFrame, "ZEMContextualHelpCommand", G),
  };
  MakeAll(settings);
  // The one row here with flags 0: it gets neither availability bits nor hiding from Treat.
  if (SupportCommandWanted()) Make(R(kFrame, "ZEMSupportCommand", "ZEMDisplaySharingUI", "ZEMSupportCommand", 0));
  Make(R(kFrame, "ZEMAfrMentorixHdr", kAppFrame, "ZEMMentorixStart", G));
  Make(R(kFrame, "ZEMMentorixBB", kAppFrame, "ZEMMentorixBB", GH));
  // Make's result goes straight into the title function, which does nothing for null, so a failed
  // allocation needs no test here.
  TitleHelpOnCurrentCommand(Make(R(kFrame, "ZEMHelpOnCurrentCommand", kAppFrame, "ZEMHelpOnCurrentCommand", G)));
  TitleHelpAbout(Make(R(kFrame, "ZEMHelpAboutCommand", kAppFrame, "ZEMHelpAboutCommand", G)));
  static constexpr Row help[] = {
      R(kFrame, "WebBrowser", kAppFrame, "ZEMNebulon", G),
      R(kFrame, "HelpTopics", kAppFrame, "ZEMHtmlHelpCommand", 0, Arg::Text, "ZEMFrame.HelpTopics"),
      R(kFrame, "GenXmlWorkshop", "ZEMGenXmlWorkshop", "ZEMGenWorkshop", H),
  };
  MakeAll(help);
}

// Makes the macro, window and graphic property headers, then the optional default properties
// switch.
void MakeMacroAndWindowGroups() {
  // The journal rows carry a kind; the window rows share ZEMFrmWindowCmd and pass their identifier
  // to it. Graphic property rows appear in both forms, with IdOnly() for those that need no
  // command class.
  static constexpr Row rows[] = {
      K("ZEMFrameJournalHeader", "MacroOn", "ZEMAutoUI", "ZEMScriptStartRecordingCmd", GE, 2),
      K("ZEMFrameJournalHeader", "MacroEdit", "ZEMAutoUI", "ZEMScriptMacrosCmd", GE, 2),
      K("ZEMFrameJournalHeader", "MacroOff", "ZEMAutoUI", "ZEMScriptStopRecordingCmd", GE, 1),
      K("ZEMFrameJournalHeader", "VBE", "ZEMAutoUI", "ZEMScriptVBACmd", GE, 3),
      K("ZEMFrameJournalHeader", "MacroContainers", "ZEMAutoUI", "ZEMScriptContainersCmd", GE, 2),
      K("ZEMFrameJournalHeader", "ZEMScriptBatchCmd", "ZEMAutoUI", "ZEMScriptBatchCmd", GE | kHidden, 2),
      IdOnly("ZEMFrmActivateHeader", "FrmActivate", GH),
      R("ZEMFrmCmdHeader", "DeleteWin", kAppFrame, "ZEMFrmWindowCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "NewWindow", kAppFrame, "ZEMFrmWindowCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "CascadeWin", kAppFrame, "ZEMFrmWindowCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "TileWinH", kAppFrame, "ZEMFrmWindowCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "TileWinV", kAppFrame, "ZEMFrmWindowCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ArrangeIcon", kAppFrame, "ZEMFrmWindowCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "MaximizeWin", kAppFrame, "ZEMFrmWindowCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "MinimizeWin", kAppFrame, "ZEMFrmWindowCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "RestoreWin", kAppFrame, "ZEMFrmWindowCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "PlaneAcquisition", kIAFrame, "ZEMPlaneAcquisitionCmd", GH, Arg::Text,
        "PlaneAcquisition"),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeColorHdr", G),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeDashedHdr", G),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeWeightHdr", G),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeOpacityHdr", G),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeSymbolHdr", G),
      IdOnly("ZEMHeaderGraphicProperties", "ZEMChangeRenderingStyleHdr", G),
      R("ZEMHeaderGraphicProperties", "ZEMPainterHdr", kIAFrame, "ZEMCmdVPPainter", G),
      IdOnly("ZEMHeaderGraphicProperties", "ChangeLayer", G),
      R("ZEMHeaderGraphicProperties", "ZEMGraphicPropertiesWizardHdr", "GraphicPropertiesWizard",
        "ZEMGraphicPropertiesWizardCmd", G),
  };
  MakeAll(rows);
  if (DefaultGraphicalProperties()) {
    // Built step by step and not through MakeCheck: the check header comes first, and each command
    // header is made before its name is attached. The pointer is kept because it is used twice and
    // may be null.
    auto* check = dynamic_cast<ZEMFrmCheckHeader*>(Make(R("ZEMFrmCheckHeader", "ZEMDefaultVPActivationHdr", "", "", G)));
    // On and Off run the same command class. On receives the pointer value 1 and Off receives
    // null, so the argument alone carries the new state.
    Make(R("ZEMCommandHeader", "ZEMCmdDefaultVPActivationOnHdr", kIAFrame, "ZEMCmdDefaultVPActivation", GH, Arg::One));
    if (check) check->SetCheckCommand(ZEMString("ZEMCmdDefaultVPActivationOnHdr"));
    Make(R("ZEMCommandHeader", "ZEMCmdDefaultVPActivationOffHdr", kIAFrame, "ZEMCmdDefaultVPActivation", GH));
    if (check) check->SetUncheckCommand(ZEMString("ZEMCmdDefaultVPActivationOffHdr"));
  }
}

// Fills a radio header with the identifiers of the headers it offers, in the order given. Radio is
// the class that supplies BeginItem and AddItem; a null header, or one of another class, makes the
// cast null and nothing is added.
template <typename Radio>
void AddItems(ZEMCommandHeader* header, std::initializer_list<const char*> items) {
  auto* radio = dynamic_cast<Radio*>(header);
  if (!radio || items.size() == 0) return;
  bool first = true;
  for (const char* item : items) {
    // The first item opens the list and the others extend it: {"ConicView", "CylindricView"} gives
    // BeginItem("ConicView"), then AddItem("CylindricView").
    if (first) radio->BeginItem(ZEMString(item));
    else radio->AddItem(ZEMString(item));
    first = false;
  }
}

void MakeViewGroups() {
  constexpr const char* kView = "ZEMFrmViewCmd";
  // Nearly all rows run ZEMFrmViewCmd and depend on the identifier argument to say which view
  // action is meant. Many of these identifiers are items of the radio headers in
  // MakeDisplayGroups, so a rename here must be repeated there.
  static constexpr Row views[] = {
      R("ZEMFrmCmdHeader", "FScreen", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Reframe", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ResetViewpoint", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ZoomIn", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ZoomOut", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Translate", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Rotate", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "RotateAroundAxis", kIAFrame, "ZEMRotateAroundAxisCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "DirectFly", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "DirectWalk", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "MoreSpeed", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "LessSpeed", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Viewpoint", kAppFrame, "ZEMFrmUndefCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "LookAt", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "TurnHead", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Zoom", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ZoomArea", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Hlr", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Nhr", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Hrd", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Shading", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ShadingWithEdges", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ShadingWithEdgesAndHiddenEdges", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ShadingWithTexture", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ShadingWithTextureAndEdges", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ShadingWithEdgesWithoutSmoothEdges", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "CustomerViewOption", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "CustomizeViewMode", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "IsoView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "FrontView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "BackView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "LeftView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "RightView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "TopView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "BottomView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMStandardNamedViews", "Iso2View", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "RollLeft", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "RollRight", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "CustomizeStdView", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "MultiViewWizard", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "StopViewpointChange", kAppFrame, kView, GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ConicView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "CylindricView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "ReframeOnHSO", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMCommandHeaderWithEditor", "ZEMAfrReframeOnPSOHdr", kAppFrame, "ZEMFrmReframeOnPSO", GH),
      R("ZEMFrmCmdHeader", "ReverseView", kAppFrame, kView, G, Arg::Identifier),
  };
  MakeAll(views);

  // The cast gives null when the main application is absent or not interactive; the UI class is
  // then taken as 0, which leads to the desktop rows.
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  const int uiClass = application ? application->GetUIClass() : 0;
  // Both branches make SetNoGround and SetHorizontalGround, with different libraries and commands.
  // The Ground check header in MakeDisplayGroups names these two identifiers, so either branch
  // must keep supplying them.
  if (uiClass >= 3) {
    static constexpr Row immersive[] = {
        R("ZEMFrmCmdHeader", "SetNoGround", "K3Frame", "ZEMK3GroundCmd", GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "SetHorizontalGround", "K3Frame", "ZEMK3GroundCmd", GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "StopGridAnimation", "K3Frame", "ZEMFixGridCmd", GH, Arg::Identifier),
        R(kFrame, "ShowImmersiveUI", "ZEMImmersiveDialog", "ZEMShowImmersiveUICmd", GH),
        R(kFrame, "HideImmersiveUI", "ZEMImmersiveDialog", "ZEMHideImmersiveUICmd", GH),
        R(kFrame, "ToggleImmersiveUI", "ZEMImmersiveDialog", "ZEMToggleImmersiveUICmd", G),
    };
    MakeAll(immersive);
  } else {
    // K3On and K3Off, and SetCuboidRoom, exist just in this branch, so other headers cannot count
    // on them.
    static constexpr Row desktop[] = {
        R("ZEMFrmCmdHeader", "SetNoGround", kAppFrame, kView, GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "SetHorizontalGround", kAppFrame, kView, GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "SetCuboidRoom", kAppFrame, kView, GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "K3On", "K3Frame", "ZEMK3OnOffCmd", GH, Arg::Identifier),
        R("ZEMFrmCmdHeader", "K3Off", "K3Frame", "ZEMK3OnOffCmd", GH, Arg::Identifier),
    };
    MakeAll(desktop);
  }
  static constexpr Row always[] = {
      R("ZEMFrmCmdHeader", "K3GridOn", "K3Frame", "ZEMK3GridOnOffCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "K3GridOff", "K3Frame", "ZEMK3GridOnOffCmd", GH, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Lighting", kAppFrame, "ZEMFrmUndefCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "VisuSpeed", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "DepthEffect", kAppFrame, "ZEMFrmUndefCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Magnifier", kAppFrame, "ZEMFrmUndefCmd", G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "PreviousView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "NextView", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Examine", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Walk", kAppFrame, kView, G, Arg::Identifier),
      R("ZEMFrmCmdHeader", "Fly", kAppFrame, kView, G, Arg::Identifier),
  };
  MakeAll(always);
  // Withdrawn right after creation. The G flag has already set the availability bits in Treat, so
  // this call must come after Make to have the last word.
  if (ZEMCommandHeader* normal =
          Make(R("ZEMFrmCmdHeader", "NormalViewHeader", kIAFrame, "ZEMNormalViewCmd", G, Arg::Identifier)))
    normal->BecomeUnavailable();
  // Runs the same command as NormalViewHeader but stays available; the identifier argument is what
  // separates them.
  Make(R("ZEMFrmCmdHeader", "PerpendicularView", kIAFrame, "ZEMNormalViewCmd", G, Arg::Identifier));
  Make(R("ZEMFrmCmdHeader", "SeeShown", kIAFrame, "ZEMCmdSwapShowSpace", G));
}

// Makes the display toggles, the feature tree levels, the radio headers and the check headers. It
// relies on MakeViewGroups having supplied the identifiers that the radio headers list.
void MakeDisplayGroups(const RecordState& record) {
  // Nine On and Off pairs and four single commands. The check loop at the end of the function
  // rebuilds the pair names by adding "On" and "Off", so both spellings must stay in step.
  const char* const toggles[] = {"Navig2DOverviewOn", "Navig2DOverviewOff", "Overview3DOn",      "Overview3DOff",
                                 "BKGColor",          "Stereoscopic",       "TestVisuPerfoDraw", "HSOViewer",
                                 "NormalDisplayOn",   "NormalDisplayOff",   "MirrorDisplayOn",   "MirrorDisplayOff",
                                 "ViewpointSnapOn",   "ViewpointSnapOff",   "MultiViewpointOn",  "MultiViewpointOff",
                                 "TreeDisplayOn",     "TreeDisplayOff",     "SubTreeDisplayOn",  "SubTreeDisplayOff",
                                 "GeometryDisplayOn", "GeometryDisplayOff"};
  // Stereoscopic is the one visible entry. It is compared as std::string because comparing the
  // char pointers would compare addresses and not text.
  for (const char* id : toggles)
    Make(R("ZEMFrmNavigHeader", id, kIAFrame, "ZEMFrmStWinCmd", std::string(id) == "Stereoscopic" ? G : GH,
           Arg::Identifier));
  // How deep the feature tree is shown, for the whole tree or from the
  // selected node. Identifiers and command classes are the feature
  // modules' names, kept as they are: customisations and -e refer to them.
  static constexpr Row levels[] = {
      R("ZEMFrmCmdHeader", "FeatureTreeLevel1", kIAFrame, "ZEMZafFeatureTreeLevelCmd", G, Arg::Int, "1"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevel2", kIAFrame, "ZEMZafFeatureTreeLevelCmd", G, Arg::Int, "2"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevel3", kIAFrame, "ZEMZafFeatureTreeLevelCmd", G, Arg::Int, "3"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelAll", kIAFrame, "ZEMZafFeatureTreeLevelCmd", G, Arg::Int, "0"),
      R("ZEMCommandHeaderWithCSO", "FeatureTreeLevelSelect", kIAFrame, "ZEMZafFeatureTreeLevelCmd", G),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelOnNode1", kIAFrame, "ZEMZafFeatureTreeLevelOnNodeCmd", G, Arg::Text,
        "vNULL"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelOnNode2", kIAFrame, "ZEMZafFeatureTreeLevelOnNodeCmd", G, Arg::Text,
        "vNULL"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelOnNode3", kIAFrame, "ZEMZafFeatureTreeLevelOnNodeCmd", G, Arg::Text,
        "vNULL"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelOnNodeAll", kIAFrame, "ZEMZafFeatureTreeLevelOnNodeCmd", G,
        Arg::Text, "vNULL"),
      R("ZEMFrmCmdHeader", "FeatureTreeLevelOnNodeSelect", kIAFrame, "ZEMZafFeatureTreeLevelOnNodeCmd", G,
        Arg::Text, "vNULL"),
      R("ZEMCommandHeaderWithCSOSimple", "ReorderChildren", kIAFrame, "ZEMReorderChildrenGraphCmd", G),
      R("ZEMFrmCmdHeader", "ReorderElement", kIAFrame, "ZEMReorderElementGraphCmd", G),
  };
  MakeAll(levels);

  Make(IdOnly("ZEMFrmRadioHeader", "WindowMode", H));
  ZEMCommandHeader* viewMode = Make(IdOnly("ZEMVisuModeHeader", "ViewModeOption", G));
  // The items offered follow the level of the recording being replayed. Level 0 takes the first
  // list, 1 to 9 the second, 10 to 12 the third; level 13 and above, and sessions that are not
  // replays, take the last. Changing the order or content of an older list would change what
  // existing recordings find.
  if (record.replay && record.level == 0) {
    AddItems<ZEMFrmRadioHeader>(viewMode, {"Nhr", "Hlr", "Hrd", "Shading", "ShadingWithEdges", "CustomerViewOption"});
    // This is the one branch that sets a selection; in the others the header keeps whatever it
    // starts with.
    if (auto* radio = dynamic_cast<ZEMRadioHeader*>(viewMode)) radio->SetSelect(4, 1);
  } else if (record.replay && record.level < 10) {
    AddItems<ZEMFrmRadioHeader>(viewMode, {"Nhr", "Hrd", "Shading", "ShadingWithEdges",
                                           "ShadingWithEdgesAndHiddenEdges", "CustomerViewOption"});
  } else if (record.replay && record.level < 13) {
    AddItems<ZEMFrmRadioHeader>(viewMode, {"Shading", "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges",
                                           "ShadingWithEdgesAndHiddenEdges", "ShadingWithTexture",
                                           "CustomizeViewMode"});
  } else {
    AddItems<ZEMFrmRadioHeader>(viewMode, {"Shading", "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges",
                                           "ShadingWithEdgesAndHiddenEdges", "ShadingWithTexture", "Nhr",
                                           "CustomizeViewMode"});
  }
  // Hidden once the items are in place; the row itself uses G and not GH. The same pattern follows
  // for the quick view, projection and navigation headers, each with its own null test.
  if (viewMode) viewMode->SetVisibility(0);
  ZEMCommandHeader* quick = Make(IdOnly("ZEMFrmNamedViewsRadioHeader", "QuickView", G));
  // The template argument must be the class that Make built, or the cast in AddItems yields null
  // and the list stays empty. Seven items are standard named views; Viewpoint is an ordinary
  // command header.
  AddItems<ZEMFrmNamedViewsRadioHeader>(
      quick, {"IsoView", "FrontView", "BackView", "LeftView", "RightView", "TopView", "BottomView", "Viewpoint"});
  if (quick) quick->SetVisibility(0);
  ZEMCommandHeader* projection = Make(IdOnly("ZEMFrmRadioHeader", "ProjectionType", G));
  AddItems<ZEMFrmRadioHeader>(projection, {"ConicView", "CylindricView"});
  if (projection) projection->SetVisibility(0);
  ZEMCommandHeader* navigation = Make(IdOnly("ZEMFrmRadioHeader", "NavigationMode", G));
  AddItems<ZEMFrmRadioHeader>(navigation, {"Examine", "Walk", "Fly"});
  if (navigation) navigation->SetVisibility(0);
  // ZEMGroundHeader is handled through ZEMFrmCheckHeader. It cannot use MakeCheck, which builds
  // the plain check class and does not hide it.
  if (auto* ground = dynamic_cast<ZEMFrmCheckHeader*>(Make(IdOnly("ZEMGroundHeader", "Ground", GH)))) {
    ground->SetCheckCommand(ZEMString("SetHorizontalGround"));
    ground->SetUncheckCommand(ZEMString("SetNoGround"));
  }
  // One check header for each pair made at the start of the function: TreeDisplay receives
  // TreeDisplayOn and TreeDisplayOff. The strings on and off live to the end of the pass, so their
  // c_str() pointers hold during the call.
  for (const char* id : {"Navig2DOverview", "Overview3D", "TreeDisplay", "SubTreeDisplay", "NormalDisplay",
                         "MirrorDisplay", "ViewpointSnap", "MultiViewpoint", "GeometryDisplay"}) {
    const std::string on = std::string(id) + "On";
    const std::string off = std::string(id) + "Off";
    MakeCheck(id, on.c_str(), off.c_str());
    if (std::string(id) == "MirrorDisplay")
      if (ZEMCommandHeader* mirror = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)) mirror->SetVisibility(0);
  }
}

void MakeToolGroups() {
  // DragDropCustomizeDirectAccess and DragDropCustomize share a command; the first passes the
  // address of a 1, the second null. SelectionSave spells out its missing argument and text in
  // order to reach the last parameter, state 0.
  static constexpr Row rows[] = {
      IdOnly("ZEMVisuPerfoLODToolHeader", "FastEditLOD", G),
      IdOnly("ZEMVisuPerfoPCullingToolHeader", "FastEditPCulling", G),
      R(kFrame, "DragDropCustomizeDirectAccess", kAppFrame, "ZEMDnDCustomize", GH | kEnabler, Arg::Int, "1"),
      R(kFrame, "DragDropCustomize", kAppFrame, "ZEMDnDCustomize", GE),
      R(kFrame, "ZEMBatchMonitorCmd", "BatchMonitor", "ZEMBatchMonitorCmd", G),
      R(kFrame, "NoCmd", "NoCmd", nullptr, GH | kIdLibState),
      R(kFrame, "UserCmd", "UserCmd", nullptr, GH | kIdLibState),
      IdOnly("ZEMMessageLogHeader", "MessageLog", G),
      IdOnly("ZEMCommandOptionsHeader", "ZEMAfrCommandOptionsHdr", GH),
      R("ZEMOtherSelectionHeader", "OtherSelectionHeader", kAppFrame, "ZEMOtherSelectionHeader", GH),
      R("ZEMPrintPermanentHeader", "PrinterManager", "ZEMZafPrint", "PrinterManager", G),
      R("ZEMPrintPermanentHeader", "Album", "ZEMZafPrint", "Album", G),
      R("ZEMPrintPermanentHeader", "Capture", "ZEMZafPrint", "Capture", G),
      R("ZEMPrintPermanentHeader", "Video", "ZEMZafPrint", "Video", G),
      R("ZEMCommandHeaderWithEditor", "SelectionSave", "ZEMFecGroupSelection", "ZEMFecSetEditorCmd", G, Arg::None,
        nullptr, 0),
      R("ZEMCommandHeaderWithEditor", "SelectionLoad", "ZEMFecGroupSelection", "ZEMFecSetSelectorCmd", G),
      R("ZEMCommandHeaderWithEditor", "SelectionSetOwner", "ZEMFecGroupSelection", "ZEMFecSetOwnerCmd", G),
      R("ZEMCommandHeaderWithCSO", "OtherSelections", kIAFrame, "ZEMOtherSelections", GH),
      R("ZEMCommandHeaderWithEditor", "Search", "ZEMZafSearchUI", "ZEMSearchDialog", G),
      R("ZEMCommandHeaderWithDocument", "VisuFilters", kIAFrame, "ZEMVisuFilters", G),
      IdOnly("ZEMToolbarsHeader", "ViewToolbars", GH),
      IdOnly("ZEMUndoHeader", "Undo", G),
      IdOnly("ZEMRedoHeader", "Redo", G),
      IdOnly("ZEMRedoOrRepeatHeader", "RedoOrRepeat", G),
      R("ZEMCommandHeaderWithEditor", "PurgeUndo", "ZEMFecGroupSelection", "ZEMFecClearHistory", G),
  };
  MakeAll(rows);
  // Either one combined history header or two separate ones, never both sets. Code that looks a
  // history up by identifier has to allow for UndoRedoHistory as well as UndoHistory and
  // RedoHistory.
  if (ZEMGlobalUndo) {
    Make(IdOnly("ZEMUndoRedoHistoryHeader", "UndoRedoHistory", G));
  } else {
    Make(IdOnly("ZEMUndoHistoryHeader", "UndoHistory", G));
    Make(IdOnly("ZEMRedoHistoryHeader", "RedoHistory", G));
  }
  static constexpr Row workbench[] = {
      IdOnly("ZEMWindowChooserHeader", "WindowList", G),
      IdOnly("ZEMWorkbenchHeader", "Workbenches", GH),
      IdOnly("ZEMWorkbenchTlbHeader", "ZEMAfrWorkbenchesTlbHdr", GH),
  };
  MakeAll(workbench);
  // Needs two settings that the row flags cannot express together, since no flag exists for
  // repeatability. Both are applied just when the header was really made.
  if (ZEMCommandHeader* current =
          Make(R("ZEMWorkButtonHeader", "CurrentWorkbench", kAppFrame, "ZEMFrmWorkbenchPanel", G))) {
    current->SetRepeatability(0);
    current->SetVisibility(0);
  }
  static constexpr Row more[] = {
      R("ZEMEditTranslateHeader", "EditTranslation", "ZEMFecGroupSelection", "ZEMManipPanel", GH),
      R(kFrame, "EditCompass", "ZEMFecGroupSelection", "ZEMCompassPanel", GH),
      R(kFrame, "AnalyserCmd", kIAFrame, "ZEMAnalyserCommand", GH),
      R(kFrame, "SpeechEnd", "Speech", "ZEMSpeechEndCmd", H),
      IdOnly("ZEMUserCategoryHeader", "UserCategories", GH),
      IdOnly("ZEMMarketSolutionHeader", "MarketSolutions", GH),
  };
  MakeAll(more);
  // The same variable that removes the save headers also removes the two that send or copy files.
  if (!IsSet("MyNoSaveEnvVariable")) {
    Make(R("ZEMFileHeader", "Mail", "ZEMDASendTo", "SendFilesToMailCmd", G));
    Make(R("ZEMFileHeader", "Directory", "ZEMDASendTo", "CopyFilesToDirCmd", G));
  }
  // Here the variable works in reverse: setting it takes the header away. MPCulling does not
  // depend on it.
  if (!IsSet("ZEMMPKConfig")) Make(R(kFrame, "MPConfig", "MPConfig", "ZEMMPConfig", G));
  Make(R(kFrame, "MPCulling", "ZEMZafVisuOptions", "ZEMMPCullingCmd", G));
}

void MakeImmersiveAndLastGroups(const RecordState& record) {
  constexpr const char* kImmersive = "ZEMImmersiveUI";
  // Variants of a command are again chosen by text. ZEMVRScale gets "1", "show" or null, and the
  // "1" is a ZEMString, not the pointer value of Arg::One or the number of Arg::Int. The
  // ZEMVRSetRotationCenter rows use "screen", "onthefly" or null.
  static constexpr Row rows[] = {
      R(kFrame, "ViewAngle", kIAFrame, "ZEMFsCmdViewAngleManip", G),
      R(kFrame, "ViewSelector", kIAFrame, "ZEMZafCmdViewSelector", G),
      R(kFrame, "ViewAlignment", kIAFrame, "ZEMCmdQuickSnapView", G),
      R(kFrame, "StartCluster", kImmersive, "ZEMCmdGLCluster", G),
      R(kFrame, "ToggleClusterMouse", kImmersive, "ZEMCmdMouseGLCluster", G),
      R(kFrame, "ToggleClusterOverlays", kImmersive, "ZEMCmdOverlayGLCluster", G),
      R("ZEMCmdHdrExamineFly", "VRExamineFly", kImmersive, "ZEMVRExamineFlyCmd", G, Arg::Text, "VRExamineFly"),
      R(kFrame, "VRViewTracking", kIAFrame, "ZEMVRViewTracking", G),
      R(kFrame, "VRMonitor", kIAFrame, "ZEMVRMonitor", G),
      R(kFrame, "VRCursor", kImmersive, "ZEM3DPickingOnOffCmd", G),
      R(kFrame, "VRSetRotationCenter", kImmersive, "ZEMVRSetRotationCenter", G),
      R(kFrame, "VRSetRotationCenterOnScreen", kImmersive, "ZEMVRSetRotationCenter", G, Arg::Text, "screen"),
      R(kFrame, "VRSetRotationCenterOnTheFly", kImmersive, "ZEMVRSetRotationCenter", G, Arg::Text, "onthefly"),
      R(kFrame, "VRSendToScreenPlane", kImmersive, "ZEMVRSendToScreenPlane", G),
      R(kFrame, "VRSendToScreenPlaneOnTheFly", kImmersive, "ZEMVRSendToScreenPlane", G, Arg::Text, "onthefly"),
      R(kFrame, "VRSetImmersiveFlySpeed", kImmersive, "ZEMVRSetImmersiveFlySpeedCmd", G),
      R(kFrame, "VRCmdPositionReset", kImmersive, "ZEMVRCmdPositionReset", G),
      R(kFrame, "VRScaleOne", kImmersive, "ZEMVRScale", G, Arg::Text, "1"),
      R(kFrame, "VRScaleShow", kImmersive, "ZEMVRScale", G, Arg::Text, "show"),
      R(kFrame, "VRScale", kImmersive, "ZEMVRScale", G),
      R(kFrame, "VRJoystick", "ZEMVRJoystick", "ZEMVRJoyCmd", G),
      R(kFrame, "ZEMAfrWksExpositionHdr", kAppFrame, "ZEMAfrWksExpositionCmd", G),
      R(kFrame, "FrameStructure", "AFrameCommands", "ZEMAfrAccessesAndHeadersExpositionCmd", G),
      R("ZEMPDMCmdHeader", "PalvirG7Save", "ZEMPrdPalvirG7Command", "ZEMPSRqmSaveCmd", 0),
      R("ZEMPDMCmdHeader", "Ctxt", "ZEMPDMBaseUI", "ZEMCtxtCommand", 0),
      R("ZEMPDMCmdHeader", "LogPublication", "ZEMPDMBaseUI", "ZEMPDMLogPublicationCmd", 0),
      R(kFrame, "ZEMAfrCommandTester", "ZEMCommandTester", "ZEMCommandTester", H),
  };
  MakeAll(rows);
  // Zero is the result that creates the header here, whereas the IsSet tests look for a pointer
  // that is not null.
  if (ZEMGetEnvValue("PURGE_PART", nullptr) == 0) Make(R(kFrame, "MmuPurgePart", "ZEMMmuCommands", "ZEMMmuPurgePartCom", H));
  if (ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartEnv()) {
    Make(R(kFrame, "AutoSaveHeader", "ZEMFecAutoSave", "ZEMAutoSaveCmd", GH));
    Make(R(kFrame, "WarmStartHeader", "ZEMFecAutoSave", "ZEMWarmStartCmd", GH));
  }
  // The debug variable is enough by itself. Without it, the auto save setting must be on and the
  // session must be a replay or a capture.
  if (IsSet("ZEMWarmStartDebug") ||
      (ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartSetting() && (record.replay || record.capture)))
    Make(R(kFrame, "WarmStartKillSessionHeader", "ZEMFecAutoSave", "ZEMKillSessionCmd", G));
  if (IsSet("PDM_MERGE_TOOLBAR")) {
    // Lets each class that supports the interop toolbar interface add headers of its own, so the
    // set made here is open-ended and depends on what is installed.
    for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass("ZEMIPDMInteropToolbar")) {
      if (name.IsNull()) continue;
      auto* object = new ZEMObject(name.ConvertToChar());
      void* out = nullptr;
      // Both the result code and the pointer are tested before use, and out starts as null. A
      // class that does not deliver the interface is passed over.
      if (SUCCEEDED(object->QueryInterface(IID_ZEMIPDMInteropToolbar, &out)) && out) {
        auto* contribution = static_cast<ZEMIPDMInteropToolbar*>(out);
        contribution->CreateHeaders();
        // Gives back the reference from QueryInterface; the object's own reference is released
        // separately below, also when the query failed.
        contribution->Release();
      }
      object->Release();
    }
  }
  // OpenFromWebTop passes the text "0" as a ZEMString, so its command receives a real object and
  // not a null argument.
  static constexpr Row last[] = {
      R(kFrame, "StartWorkbench", kAppFrame, "ZEMStartWorkbench", GH),
      R(kFrame, "ResetSelectionFilter", "ZEMDialogEngine", "ZEMSelectionFilterResetCmd", G),
      R(kFrame, "RecordInfo", kAppFrame, "ZEMRecordInfoCmd", G),
      R("ZEMTechnologicalPackageCommandHeader", "ZEMAfrTechnologicalPackageHdr", "ZEMTPUI", "ZEMTPUICreationCmd", G),
      R(kFrame, "OpenFromWebTop", "ZEMCmdPALVIRWebDoc", "ZEMWebTopOpenCmd", GH, Arg::Text, "0"),
  };
  MakeAll(last);
  if (IsSet("ZEMAfrDeclarativeDump"))
    Make(R("ZEMAfrDumpToDeclarativeHdr", "DAfrDumpToDeclarativeFileHdr", kAppFrame, "ZEMAfrDumpToDeclarativeCmd", 0));
}

}  // namespace

// Entry point. A second run creates the headers again but reuses the argument objects and the
// cached environment switches, while the record state and the variables tested with IsSet in the
// groups are read afresh.
void ZEMAfrCreateGlobalHeaders() {
  // The result is dropped on purpose: the call fixes the cached value now, even when the start
  // mode ends the function before the trap modes are reached.
  FreeHandNotOccluded();
  // Read once and handed on, so that all groups of a run decide on the same level, replay and
  // capture values.
  const RecordState record = ReadRecordState();
  MakeStartUpGroup(record);
  // With any other start mode just the start-up group exists, so its headers must not depend on
  // the groups below.
  if (ZEMApplicationStartMode != 0) return;
  MakeSelectionGroups();
  MakeEditAndFileGroups();
  MakeDevelopmentGroup(record);
  MakeToolsAndHelpGroups(record);
  MakeMacroAndWindowGroups();
  // Comes before MakeDisplayGroups, whose radio and ground headers list identifiers created here.
  MakeViewGroups();
  MakeDisplayGroups(record);
  MakeToolGroups();
  MakeImmersiveAndLastGroups(record);
}
