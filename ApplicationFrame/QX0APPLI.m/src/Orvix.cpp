/*
 * Takes the interactive application from its arguments to its exit. BeginApplication reads the
 * options, builds the frame and the layout, and queues start commands in two parallel lists,
 * _startIds and _startArgs. Idle steps then work through these lists: auto save first, then the
 * start workbench with its document, then one command per idle call. Starts travel as
 * notifications that AnalyseNotification turns into header starts. As an OLE server, the
 * application counts locks and ends by a timer once it is hidden and unlocked. Unhandled errors
 * arrive as a notification too and end the run with code 1.
 */
#include "Orvix.h"

#include <cstdio>
#include <utility>

#include "CClassFactory.h"
#include "ZEMAfrDllMeasure.h"
#include "ZEMAfrStartOptions.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgNotify.h"
#include "ZEMEnvironment.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalArgument.h"
#include "ZEMHandle.h"
#include "ZEMIAAppImpl.h"
#include "ZEMFrmLayout.h"
#include "ZEMIARegister.h"
#include "ZEMIInitialize.h"
#include "ZEMInitCommandNotification.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMSettingRepository.h"
#include "ZEMSimpleCommandServer.h"
#include "ZEMSysCallInitializer.h"
#include "ZEMSpaceDriver.h"
#include "ZEMUnhandledErrorNotif.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMVRLauncher.h"
#include "ZEMWorkbench.h"
#include "ZEMWorkbenchServices.h"
#include "ZEMWinMainWindow.h"
#include "VBAScriptInfra.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(Orvix, Component, ZEMInteractiveApplication, "ApplicationFrame");

namespace {
// Message box styles: the information and the error icon.
constexpr ZEMDlgStyle kInformationIcon = 0x1;
constexpr ZEMDlgStyle kErrorIcon = 0x2;

// The start workbench as typed, compared with the titles.
ZEMUnicodeString& TypedStartWorkbench() {
  // Kept apart from _startWorkbench because OnIdleWs replaces that one with the class name it
  // finds, while titles must still be compared with the words as typed.
  static ZEMUnicodeString typed;
  return typed;
}

// The 8-bit argument handed to headers during a start.
ZEMString& StartArgumentText() {
  // Static because headers are given its address: after a start the header still points at this
  // text, so it must outlive AnalyseNotification.
  static ZEMString text;
  return text;
}

void ShowBox(ZEMInteractiveApplication* application, const char* name, const ZEMUnicodeString& title,
             const ZEMUnicodeString& text, ZEMDlgStyle style) {
  auto* box = new ZEMDlgNotify(application, ZEMString(name), style);
  box->DisplayBlocked(text, title);
  ZEMCommandDeletion(box);
}

// The title of a workshop or workbench class: "<class>.Title" of the
// catalogue named after it, empty when none.
ZEMUnicodeString ClassTitle(const ZEMString& className) {
  // For a class "Abc" this reads the key "Abc.Title" in the catalogue "Abc". An empty answer means
  // no title, and callers must test for it before comparing, or an empty typed name would match
  // each class without a title.
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(className.ConvertToChar());
  if (!catalog) return ZEMUnicodeString();
  return catalog->BuildMessage((className + ".Title").ConvertToChar(), {}, ZEMUnicodeString());
}

// Empty when there is no frame or no current workshop; OnIdleWs then sees a name different from
// its target and makes the transition.
ZEMString CurrentWorkbenchName() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter ? letter->GetCurrentWorkshop() : nullptr;
  return workshop ? workshop->GetCurrentWorkbenchName() : ZEMString("");
}

// The platform's virtual-reality launcher and 3D mouse driver object, from
// the start of the application to its end.
ZEMVRLauncher*& VRLauncher() {
  // Returned by reference so that BeginApplication can fill the slot and EndApplication can empty
  // it.
  static ZEMVRLauncher* launcher = nullptr;
  return launcher;
}
ZEMSpaceDriver*& SpaceDriver() {
  static ZEMSpaceDriver* driver = nullptr;
  return driver;
}

ZEMString CurrentWorkshopName() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  return letter ? letter->GetCurrentWorkshopName() : ZEMString("");
}
}  // namespace

Orvix::Orvix(const ZEMString& applicationName)
    : ZEMInteractiveApplication(ZEMString("Orvix")), _applicationName(applicationName) {
  AddAnalyseNotificationCB(this, ZEMUnhandledErrorNotif::ClassName(), ZEMCommandMethodCast(&Orvix::OnErrorCB));
  // A callback that fails inside the loop is this application's runtime error.
  ZEMEventLoop::Get().SetUnhandledErrorHandler([](const char*) {
    // The lambda captures nothing and looks up the main application at each call, so it holds no
    // pointer that could outlive the object. When the main application is absent or of another
    // class, the error is not reported here.
    if (auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication()))
      application->SendNotification(application, new ZEMUnhandledErrorNotif());
  });
  // A file dropped on the main window starts through the application.
  ZEMApplicationDocument::SetCommandStarter([](ZEMCommandHeader* header, const ZEMUnicodeString& argument) {
    if (auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication()))
      application->StartCommand(header, argument);
  });
}

Orvix::~Orvix() {
  // The window pointer and the two handlers below live in objects that outlast this one, so they
  // are reset before the layout and the frame go.
  AfxGetThread()->SetMainWindow(nullptr);
  ZEMApplicationDocument::SetCommandStarter(nullptr);
  ZEMEventLoop::Get().SetUnhandledErrorHandler(nullptr);
  // Outside a main window the layout is a top-level widget: its maker ends it.
  if (ZEMFrmLayout* layout = _layout.Get(); layout && !layout->GetParent() && !layout->IsDestroyed())
    ZEMCommandDeletion(layout);
  // The member is cleared before the release, so code reached from Release through this object
  // finds no frame instead of one being destroyed.
  if (ZEMApplicationFrame* frame = _frame) {
    _frame = nullptr;
    frame->Release();
  }
}

ZEMFrmLayout* Orvix::GetLayout() const { return _layout.Get(); }

// _ended is set before the exit so that BeginApplication does nothing if it is called again.
// Callers leave at once with "return End(...)", so no later start step runs even if ZEMExit
// returns.
void Orvix::End(int code) {
  _ended = 1;
  ZEMExit(code);
}

void Orvix::BeginApplication() {
  if (_frame || _ended) return;  // once
  const ZEMListValZEMString& args = GetArgs();
  // Positions count from 1, and the option loops begin at 2, so the first argument is never taken
  // for an option.
  const int n = args.Size();
  // 1. Registration acts at once.
  for (int i = 2; i <= n; ++i) {
    // The exit code is 0 on success and 1 on failure. The first registration option met ends the
    // start, and at this point no frame, server or driver has been made.
    if (ZEMAfrStartOptions::IsOption(args[i], "regserver")) return End(SUCCEEDED(ZEMIARegister(1, nullptr)) ? 0 : 1);
    if (ZEMAfrStartOptions::IsOption(args[i], "unregserver")) return End(SUCCEEDED(ZEMIAUnregister()) ? 0 : 1);
  }
  // 2. Virtual reality and the 3D mouse.
  if (!VRLauncher()) VRLauncher() = ZEMVRLauncher::Start();
  if (VRLauncher()->IsVirtualRealityActive()) ZEMVRButtonDispatcher::Instantiate();
  if (!SpaceDriver()) SpaceDriver() = ZEMSpaceDriver::Start();
  SetAutomaticContextualHelp();
  // 3. Usage, batch, OLE server.
  for (int i = 2; i <= n; ++i) {
    const ZEMString& arg = args[i];
    if (ZEMAfrStartOptions::IsOption(arg, "h") || ZEMAfrStartOptions::IsOption(arg, "help") ||
        ZEMAfrStartOptions::IsOption(arg, "?")) {
      ShowBox(this, "Usage", ZEMUnicodeString::FromUTF8(_applicationName.view()),
              ZEMAfrStartOptions::GetUsageText(_applicationName), kInformationIcon);
      return End(0);
    }
    // Batch and embedding only set flags, so they can be combined and the loop goes on; a usage
    // option placed after them still ends the start.
    if (ZEMAfrStartOptions::IsOption(arg, "batch")) {
      _batch = 1;
      _visible = 0;
    }
    if (ZEMAfrStartOptions::IsOption(arg, "embedding")) {
      _oleServer = 1;
      _visible = 0;
    }
  }
  // The OLE class factories and the command server, unless in batch.
  if (!_batch) {
    // Decided after the whole loop, since the batch option may be the last argument.
    CClassFactory::DeclareAllTheOLEClassFactories(this);
    ZEMSimpleCommandServer::Connect();
  }
  // 5. The frame.
  _frame = new ZEMApplicationFrame(this, ZEMString("Orvix"));
  _frame->SetApplicationName(ZEMUnicodeString::FromUTF8(_applicationName.view()));
  // No forbidden library loaded by the global add-ins.
  if (ZEMDevelopmentStage() && !CheckForbiddenLibraries(ZEMAfrForbiddenLibraries())) {
    ShowBox(this, "ForbiddenLibraries", ZEMUnicodeString::FromUTF8(_applicationName.view()),
            ZEMUnicodeString::FromUTF8("A global addin loads some libraries which must not be loaded at this time.\n"
                                       "An addin should load only one or two small libraries.\n"
                                       "The process is exiting.\n"),
            kErrorIcon);
    return End(28);
  }
  // Batch: nothing shown, no alerts.
  if (_batch) {
    _visible = 0;
    // OnErrorCB reads this mode: at 0 it returns before its box, so an unhandled error neither
    // waits for an answer nor ends the run there.
    _frame->SetDisplayAlertsMode(0);
  } else if (_visible) {
    _frame->GetSplashScreen(_splashScreen);
  }
  // 8. The layout in the main window's viewer frame.
  ZEMApplicationDocument* mainWindow = _frame->GetApplicationDocument();
  // Without a main window the layout gets no parent; that is the case in which the destructor has
  // to delete it.
  auto* layout = new ZEMFrmLayout(mainWindow ? static_cast<ZEMDialog*>(mainWindow->GetViewerFrame()) : nullptr);
  _layout = layout;
  // Through the frame, so that the window comes back where the user left it.
  _frame->SetViewer(layout);
  // The thread's main window, which open editing brings to the front.
  AfxGetThread()->SetMainWindow(mainWindow);
  _frame->SetVisibility(_visible ? ZEMDlgShow : ZEMDlgHide);
  // Whether a start document is wanted.
  const bool noStartDocument = ZEMGetEnv("ZEMNoStartDocument") != nullptr;
  // 10. Auto save or warm start.
  bool fullPass = true;
  // identifiers and arguments are read at the same position later, so each append to one needs an
  // append to the other, with an empty text where a command takes no argument.
  ZEMAfrStartOptions::StartCommands start;
  if (!_batch && !_oleServer) {
    auto* main = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
    const bool product = main && main->GetApplicationName() == "ZEMIA";
    if (ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartSetting() && product) {
      int needWarmStart = 0;
      // A missing repository or a failed read counts as 0, which means no warm start.
      if (ZEMSettingRepository* warm = ZEMSettingRepository::GetRepository("WarmStart"))
        if (FAILED(warm->ReadSetting("NeedWarmStart", needWarmStart))) needWarmStart = 0;
      // With 0 the queue gets AutoSaveHeader and the pass stays full. With any other value it gets
      // WarmStartHeader and fullPass becomes false, which also keeps QueueStartDocument from
      // adding a document unless ZEMNormalStart is set.
      start.identifiers.Append(ZEMString(needWarmStart == 0 ? "AutoSaveHeader" : "WarmStartHeader"));
      start.arguments.Append(ZEMUnicodeString());
      fullPass = needWarmStart == 0;
    }
    // Otherwise a roll start would ask for "WarmStart"; there is no roll
    // manager on this system, so the pass runs in full.
  }
  // 11. The start commands.
  ZEMAfrStartOptions::ReadStartCommands(args, !fullPass, start);
  // Copied into members because the idle steps use them up after this method has returned.
  _startIds = start.identifiers;
  _startArgs = start.arguments;
  _startWorkbench = start.startWorkbench;
  TypedStartWorkbench() = ZEMUnicodeString::FromUTF8(start.startWorkbench.view());
  // The start document.
  QueueStartDocument(fullPass, start.macro, noStartDocument);
  // 13. The idle chain, then the modules' initializers.
  Subscribe(2, this, nullptr, &Orvix::OnIdleAutoSaveCB);
  // Called last, so that the initializers find the frame, the layout and the start lists in place.
  ZEMSysCallInitializer(IID_ZEMIInitialize);
}

void Orvix::QueueStartDocument(bool fullPass, bool macro, bool noStartDocument) {
  // ZEMNormalStart overrides all the conditions of plain: with it set, the document is queued even
  // in batch, in a warm start or beside a FileOpen.
  const bool normal = ZEMGetEnv("ZEMNormalStart") != nullptr;
  const bool opening = _startIds.Locate(ZEMString("FileOpen")) || _startIds.Locate(ZEMString("FileNew")) ||
                       _startIds.Locate(ZEMString("ZEMInsertExistingComponent"));
  const bool plain = !_batch && !_oleServer && !macro && fullPass && !opening && !ZEMGetEnv("VBL_VDT_IN") &&
                     !noStartDocument;
  if (!plain && !normal) return;
  _startIds.Append(ZEMString("FileNew"));
  _startArgs.Append(ZEMUnicodeString::FromUTF8(_applicationName == "TARVEN" ? "Process" : "Product"));
  // Queued behind FileNew because OnIdleCmd takes commands from the front, so the selection is
  // started after the new document is asked for.
  _startIds.Append(ZEMString("SelectActiveObjectBatch"));
  _startArgs.Append(ZEMUnicodeString());
  int noShowAtStart = 0;
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
    if (FAILED(general->ReadSetting("WorkbenchPanel_NoShowAtStart", noShowAtStart))) noShowAtStart = 0;
  // A setting that cannot be read counts as 0, so CurrentWorkbench is queued by default, provided
  // that this is not a batch run and there is at least one favourite workbench.
  if (noShowAtStart == 0 && !_batch && !ZEMWorkbench::GetFavWorkbenches(1).IsEmpty()) {
    _startIds.Append(ZEMString("CurrentWorkbench"));
    _startArgs.Append(ZEMUnicodeString());
  }
}

// Each slot is emptied before its object is released, so a second call releases nothing twice. The
// revocation also does nothing if OnTimer has already made it. The answer is 1 after a failed
// batch command or a reported runtime error, as both set _returnCode.
int Orvix::EndApplication() {
  CClassFactory::RevokeAllTheOLEClassFactories();
  ZEMSimpleCommandServer::Disconnect();
  if (ZEMSpaceDriver* driver = std::exchange(SpaceDriver(), nullptr)) driver->Release();
  if (ZEMVRLauncher* launcher = std::exchange(VRLauncher(), nullptr)) launcher->Release();
  if (ZEMVRButtonDispatcher::GetInstance()) ZEMVRButtonDispatcher::Destroy();
  return _returnCode;
}

// ---------------------------------------------------------------- starts

void Orvix::StartCommand(ZEMCommandHeader* header, const ZEMUnicodeString& argument) {
  // A null header is ignored. Nothing starts directly here: the request is sent to the application
  // itself, so dropped files and the idle steps share the argument handling of
  // AnalyseNotification.
  if (!header) return;
  SendNotification(this, new ZEMInitCommandNotification(header, argument));
}

// Handles start requests itself and leaves other notifications to the base class. The header's
// argument is replaced for the length of one start and then reset, so the words of this request do
// not reach the next one.
int Orvix::AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) {
  if (!notification) return ZEMNotifDontTransmitToFather;
  auto* request = dynamic_cast<ZEMInitCommandNotification*>(notification);
  if (!request) return ZEMInteractiveApplication::AnalyseNotification(sender, notification);
  ZEMCommandHeader* header = request->GetHeader();
  if (!header) return ZEMNotifDontTransmitToFather;
  // Keeps the header alive through the start: its argument is reset and its name may be read after
  // StartCommand, when the command may have let go of it.
  ZEMHandle<ZEMCommandHeader> hold(header);
  // File names keep their characters: FileOpen gets the text itself, as
  // does any header whose command class reads a Unicode text; one whose
  // class reads an 8-bit text gets that, whatever its identifier.
  bool unicode = header->GetID() == "FileOpen";
  if (!header->GetClass().IsEmpty())
    switch (ZEMExternalArgumentForm(header->GetClass().ConvertToChar(), header->GetName().ConvertToChar())) {
      case ZEMArgumentForm::UnicodeText: unicode = true; break;
      case ZEMArgumentForm::Text: unicode = false; break;
      case ZEMArgumentForm::Untyped: break;
    }
  const bool fileOpen = header->GetID() == "FileOpen";
  // Any other header that reads a Unicode text keeps its own argument after.
  void* const ownPointer = header->GetPtrArgument();
  ZEMUnicodeString argument = request->GetArgument();
  ZEMString& text = StartArgumentText();
  // Without words the header's own argument stays: for many headers it
  // names what their command does ("NewWindow", "TileWinH"...). A header
  // without any still gets the empty text.
  const bool ownArgument = !unicode && argument.IsEmpty() && header->GetPtrArgument();
  ZEMCommand* command = nullptr;
  if (ownArgument) {
    command = header->StartCommand();
  } else {
    if (unicode) {
      header->SetArgument(static_cast<void*>(&argument));
    } else {
      // Converted into the static text, not a local one, because the header keeps the pointer set
      // below. Headers started this way share this one text, and each start overwrites it.
      text = argument.ConvertToChar();
      header->SetArgument(text);
      header->SetArgument(static_cast<void*>(&text));
    }
    command = header->StartCommand();
    header->SetArgument(ZEMString(""));
    if (unicode) {
      // argument is a local variable, so its address must not stay in the header: FileOpen goes
      // back to a null pointer, any other header to the pointer it had before.
      header->SetArgument(fileOpen ? nullptr : ownPointer);
    } else {
      // The header goes on pointing at the shared text, which is emptied so that the words just
      // used are not read again.
      text = ZEMString("");
      header->SetArgument(static_cast<void*>(&text));
    }
  }
  if (_batch && !command) {
    // A batch run that cannot do what it was asked fails.
    ShowBox(this, "UnaccessibleCommand", ZEMUnicodeString::FromUTF8(_applicationName.view()),
            ZEMUnicodeString::FromUTF8(std::string(header->GetName().view()) + " is an unaccessible command. \n"),
            kErrorIcon);
    // Set before the exit so that EndApplication answers the same code as ZEMExit.
    _returnCode = 1;
    ZEMExit(1);
  }
  return ZEMNotifDontTransmitToFather;
}

// ---------------------------------------------------------------- idle chain

void Orvix::RemoveStartCommand(int position) {
  // Both lists lose the same position; otherwise each command behind it would be started with its
  // neighbour's argument.
  _startIds.RemovePosition(position);
  _startArgs.RemovePosition(position);
}

void Orvix::SubscribeCommandStep() {
  // Both OnIdleAutoSave and OnIdleWs lead here. The flag keeps the step from being subscribed
  // twice, and OnIdleCmd clears it when it unsubscribes.
  if (_startIds.IsEmpty() || _commandStepSubscribed) return;
  _commandStepSubscribed = true;
  Subscribe(2, this, nullptr, &Orvix::OnIdleCmdCB);
}

// First idle step, which runs once because it removes its own subscription. It takes at most one
// AutoSaveHeader out of the queue, even when no header of that name exists; WarmStartHeader is not
// looked for and waits for OnIdleCmd. A start workbench leads on to OnIdleNew, otherwise the
// commands follow directly.
void Orvix::OnIdleAutoSave() {
  RemoveSubscribe(2, this, nullptr, &Orvix::OnIdleAutoSaveCB);
  for (int i = _startIds.Size(); i >= 1; --i) {
    if (!(_startIds[i] == "AutoSaveHeader")) continue;
    if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(_startIds[i], 0))
      StartCommand(header, _startArgs[i]);
    RemoveStartCommand(i);
    break;
  }
  if (!_startWorkbench.IsEmpty()) Subscribe(2, this, nullptr, &Orvix::OnIdleNewCB);
  else SubscribeCommandStep();
}

// Searches from the end, and the last FileNew or FileOpen decides. With FileOpen at 1 and FileNew
// at 2, FileNew is dropped, the workbench is started at once, and FileOpen stays queued for
// OnIdleCmd.
void Orvix::OnIdleNew() {
  RemoveSubscribe(2, this, nullptr, &Orvix::OnIdleNewCB);
  for (int i = _startIds.Size(); i >= 1; --i) {
    if (_startIds[i] == "FileNew") {
      // The workbench brings its own document.
      RemoveStartCommand(i);
      return OnIdleWs();
    }
    if (_startIds[i] == "FileOpen") {
      // Copied, and the header looked up, before the entry is removed: afterwards position i no
      // longer holds this command.
      const ZEMUnicodeString argument = _startArgs[i];
      ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(_startIds[i], 0);
      RemoveStartCommand(i);
      if (header) StartCommand(header, argument);
      // The workbench waits for another idle call, so that the request to open the file goes out
      // before the transition.
      Subscribe(2, this, nullptr, &Orvix::OnIdleWsCB);
      return;
    }
  }
  OnIdleWs();
}

// Looks for the start workbench among the workshops, then among their workbenches, by class name
// or by title. It is also called directly from OnIdleNew, and then there is no subscription to
// remove.
void Orvix::OnIdleWs() {
  RemoveSubscribe(2, this, nullptr, &Orvix::OnIdleWsCB);
  ZEMString target = _startWorkbench;
  const ZEMUnicodeString& typed = TypedStartWorkbench();
  bool matched = false;
  ZEMListValZEMString workshops;
  // 1. The workshops; a match ends the search.
  for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass("ZEMIWorkshop")) {
    if (!(name == target)) {
      const ZEMUnicodeString title = ClassTitle(name);
      // A title match turns target into the class name, so the name test below succeeds. If
      // "Sketch" was typed and class "Abc" has that title, target becomes "Abc" and the search
      // ends there.
      if (!title.IsEmpty() && title == typed) target = name;
    }
    if (name == target && _frame) {
      matched = true;
      _startWorkshop = name;
      // The name counts as matched even when no transition is made, because it is already current
      // or is transient. A workshop is passed as its own workbench, hence target twice.
      if (!(CurrentWorkbenchName() == target) && !ZEMWorkbench::IsTransient(target.ConvertToChar()))
        ZEMWorkbenchServices::DoTransition(CurrentWorkshopName(), CurrentWorkbenchName(), target, target);
      break;
    }
    // Holds the workshops passed over so far. It is complete when nothing matched, which is the
    // only case in which the loops below use it.
    workshops.Append(name);
  }
  // 2. Their workbenches.
  for (int w = 1; !matched && w <= workshops.Size(); ++w) {
    // For a workshop "Abc" the workbenches are the classes that support "ZEMIAbcConfiguration".
    const ZEMString interfaceName = "ZEMI" + workshops[w] + "Configuration";
    for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass(interfaceName.ConvertToChar())) {
      if (!(name == target)) {
        const ZEMUnicodeString title = ClassTitle(name);
        if (!title.IsEmpty() && title == typed) target = name;
      }
      if (!(name == target)) continue;
      matched = true;
      _startWorkshop = workshops[w];
      if (!(CurrentWorkbenchName() == target) && !ZEMWorkbench::IsTransient(target.ConvertToChar()))
        ZEMWorkbenchServices::DoTransition(CurrentWorkshopName(), CurrentWorkbenchName(), workshops[w], target);
      break;
    }
  }
  // From here on _startWorkbench holds the class name, also when a title was typed.
  if (matched) _startWorkbench = target;
  // 3. Not found: what could have been named.
  if (!matched) {
    std::fputs(" --- List of supported workbenches ---\n", stdout);
    std::fflush(stdout);
    for (const ZEMString& workshop : workshops) {
      const ZEMString interfaceName = "ZEMI" + workshop + "Configuration";
      const ZEMListValZEMString workbenches = ZEMMetaClass::ListOfSupportedClass(interfaceName.ConvertToChar());
      // A workshop without workbenches is listed under its own title. DisplayWb prints nothing: it
      // gathers the titles, and the loop below writes them out.
      if (workbenches.IsEmpty()) DisplayWb(workshop);
      for (const ZEMString& workbench : workbenches) DisplayWb(workbench);
    }
    for (const ZEMUnicodeString& title : _workbenchTitles) {
      std::fputs((title.ToUTF8() + "\n").c_str(), stdout);
      std::fflush(stdout);
    }
    std::fputs(" --- End of list of supported workbenches ---\n", stdout);
    std::fflush(stdout);
  }
  // Reached whether or not the workbench was found, so an unknown name does not hold up the
  // remaining start commands.
  SubscribeCommandStep();
}

void Orvix::DisplayWb(const ZEMString& className) {
  // Keeps _workbenchTitles sorted and free of duplicates by stopping at the first title that is
  // not smaller. Adding B to A, C stops at C and gives A, B, C; adding C again finds it equal and
  // changes nothing. Transient and untitled classes are left out.
  if (ZEMWorkbench::IsTransient(className.ConvertToChar())) return;
  const ZEMUnicodeString title = ClassTitle(className);
  if (title.IsEmpty()) return;
  for (int i = 1; i <= _workbenchTitles.Size(); ++i) {
    if (_workbenchTitles[i] == title) return;
    if (!(_workbenchTitles[i] < title)) {
      _workbenchTitles.InsertAt(i, title);
      return;
    }
  }
  _workbenchTitles.Append(title);
}

// Starts one command per idle call. The size is tested before the removal: with two entries the
// first call keeps the subscription, and the second, finding one entry, unsubscribes and then
// starts it.
void Orvix::OnIdleCmd() {
  if (_startIds.Size() < 2) {
    RemoveSubscribe(2, this, nullptr, &Orvix::OnIdleCmdCB);
    _commandStepSubscribed = false;
  }
  if (_startIds.IsEmpty()) return;
  const ZEMString identifier = _startIds[1];
  const ZEMUnicodeString argument = _startArgs[1];
  // Removed before the start, so that an idle call made while the command is starting goes on to
  // the next entry instead of repeating this one.
  RemoveStartCommand(1);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(identifier, 0);
  // Unlike the earlier steps, which drop a command whose header is not found, this one makes a
  // header from the identifier, so the request still reaches AnalyseNotification.
  if (!header) header = new ZEMCommandHeader(identifier, 1);
  StartCommand(header, argument);
}

// The idle callbacks expect the command they are handed to be the application and ignore any other
// class.
void Orvix::OnIdleAutoSaveCB(ZEMCommand* command, void*) {
  if (auto* application = dynamic_cast<Orvix*>(command)) application->OnIdleAutoSave();
}
void Orvix::OnIdleNewCB(ZEMCommand* command, void*) {
  if (auto* application = dynamic_cast<Orvix*>(command)) application->OnIdleNew();
}
void Orvix::OnIdleWsCB(ZEMCommand* command, void*) {
  if (auto* application = dynamic_cast<Orvix*>(command)) application->OnIdleWs();
}
void Orvix::OnIdleCmdCB(ZEMCommand* command, void*) {
  if (auto* application = dynamic_cast<Orvix*>(command)) application->OnIdleCmd();
}

// ---------------------------------------------------------------- OLE server

unsigned long Orvix::AddRef2() {
  // A new lock cancels a pending exit: if the count fell to 0 and the timer is running, the next
  // AddRef2 brings it to 1 and removes the timer.
  ++_oleLocks;
  if (_timerArmed) {
    RemoveTimeOut(OleServerExitDelay, this);
    _timerArmed = 0;
  }
  return static_cast<unsigned long>(_oleLocks);
}

unsigned long Orvix::Release2() {
  // The new count is checked before it is stored, so a release without a matching AddRef2 leaves
  // _oleLocks at 0.
  const int _Count = _oleLocks - 1;
  ZEMCheckReturn(_Count >= 0, 0);
  _oleLocks = _Count;
  // The exit is delayed, not immediate, which leaves time for another lock. It is armed only for a
  // hidden OLE server without locks, at most once at a time, and not while ZEMOLESERVERDEBUG is
  // set.
  if (_oleServer && _oleLocks == 0 && !_visible && !ZEMGetEnv("ZEMOLESERVERDEBUG") && !_timerArmed) {
    AddTimeOut(OleServerExitDelay, this, nullptr, &Orvix::TimerCallBack);
    _timerArmed = 1;
  }
  return static_cast<unsigned long>(_oleLocks);
}

void Orvix::TimerCallBack(ZEMCommand*, void*) {
  if (auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication())) application->OnTimer();
}

void Orvix::OnTimer() {
  // Cleared first, so that a later Release2 can arm the timer again if this call decides to stay.
  _timerArmed = 0;
  if (_oleLocks != 0 || _visible) return;
  ZEMApplicationDocument* document = _frame ? _frame->GetApplicationDocument() : nullptr;
  // The main window is asked as well, since _visible records only what this class did and the
  // window may have been shown in another way.
  if (document && document->GetVisibility() != ZEMDlgHide) return;
  CClassFactory::RevokeAllTheOLEClassFactories();
  Destroy();
  ZEMExit(0);
}

// The value passed is ignored: a call shows the application and cannot hide it, and further calls
// do nothing. It needs the frame, so BeginApplication must have run.
void Orvix::SetVisibility(int) {
  ZEMCheckReturnVoid(_frame);
  if (_visible) return;
  // Also keeps an OLE server running: Release2 no longer arms the exit timer, and OnTimer returns
  // without ending.
  _visible = 1;
  // A hidden start skipped the splash screen in BeginApplication, so it is fetched here.
  _frame->GetSplashScreen(_splashScreen);
  _frame->SetVisibility(ZEMDlgShow);
  // The main window shown is the active one.
  SendActivation();
}

// ---------------------------------------------------------------- automation

HRESULT Orvix::GetVBAApplicationObject(IDispatch*& application, ZEMUnicodeString& name,
                                       ZEMUnicodeString& typeLibrary) {
  // The three answers are set before anything can fail, so the name and the type library are given
  // even when no object is.
  application = nullptr;
  name = ZEMUnicodeString::FromUTF8("ZEMIA G7");
  typeLibrary = ZEMUnicodeString(g_ZEMIAAppTypeLibName);
  // Success with a null application: callers must test the pointer as well as the result.
  if (VBAScriptInfra::Is_BW_VBAIntegration_OutProcess()) return S_OK;
  CComObject<ZEMIAAppImpl>* object = nullptr;
  const HRESULT created = CComObject<ZEMIAAppImpl>::CreateInstance(&object);
  // A success code without an object is turned into E_OUTOFMEMORY, so the null pointer is not used
  // below.
  if (FAILED(created) || !object) return FAILED(created) ? created : E_OUTOFMEMORY;
  ZEMIAAppImpl::SetLastCreated(object);
  // Without the caller's reference the object goes with the failed answer.
  object->AddRef();
  // CreateInstance gives an object with no reference. The count goes from 0 to 1 with AddRef, to 2
  // when the query succeeds, and back to 1 with Release, which leaves the caller's reference.
  const HRESULT answered = object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application));
  object->Release();
  return answered;
}

// ---------------------------------------------------------------- errors

void Orvix::OnErrorCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCheckReturnVoid(_frame);
  // With alerts off the error is passed over here: no box, no return code, and the application
  // goes on.
  if (!_frame->GetDisplayAlertsMode()) return;
  ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("Runtime exception");
  ZEMUnicodeString text = ZEMUnicodeString::FromUTF8("Click OK to terminate");
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMAfrErrorCatcher")) {
    // The English texts are handed in as defaults, so they remain when the catalogue lacks a key,
    // just as when there is no catalogue.
    title = catalog->BuildMessage("Title", {}, title);
    text = catalog->BuildMessage("Text", {}, text);
  }
  ZEMDialog* parent = _frame->GetApplicationDocument();
  // Without a main window the application itself is the parent, so the box can still be made.
  auto* box = parent ? new ZEMDlgNotify(parent, ZEMString("ErrorCatcher"), kErrorIcon)
                     : new ZEMDlgNotify(this, ZEMString("ErrorCatcher"), kErrorIcon);
  box->DisplayBlocked(text, title);
  ZEMCommandDeletion(box);
  // The box says OK terminates: it does.
  _returnCode = 1;
  Destroy();
  ZEMExit(1);
}
