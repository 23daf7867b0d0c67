/*
 * Presents the application frame as an envelope around a letter, the l_ZEMApplicationFrame that
 * does the window work. Window calls fetch the letter through GetLetter and, when there is none,
 * do nothing or return null, zero or an empty text. The names of images, titles and documentation
 * files are kept here instead: SetApplicationName chooses a catalogue, getters read from it and
 * keep the result, and setters replace it. The first frame built is the one GetFrame returns until
 * it is destroyed.
 */
#include "ZEMApplicationFrame.h"

#include "ZEMAfrAddTraceForMissingCmdUndoTitle.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrmContext.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "Orvix.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMApplicationFrame, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
// The first frame constructed; later ones leave it alone, and only its own destructor clears it.
ZEMApplicationFrame* theEnvelope = nullptr;
int busyCursorCount = 0;
// Upper limit of _messages; at 256 entries the oldest makes room for the next.
constexpr std::size_t kKeptMessages = 256;

// The long name of the packaged version, the parameter of the copyright.
constexpr const char* kPackagingVersionLongName = "Orvix Version 1 Release 0";

// The resource key of the catalogue catalog, empty when either is missing.
ZEMString ReadResource(const ZEMString& catalog, const char* key) {
  ZEMString value("");
  if (const ZEMRscCatalog* resources = ZEMRscCatalog::Get(catalog.ConvertToChar())) resources->GetResource(key, value);
  return value;
}

ZEMUnicodeString ReadMessage(const ZEMString& catalog, const char* key,
                             const std::vector<ZEMUnicodeString>& parameters = {}) {
  // A missing catalogue gives an empty text, which the getters take as not yet read.
  if (const ZEMMsgCatalog* messages = ZEMMsgCatalog::Get(catalog.ConvertToChar()))
    return messages->BuildMessage(key, parameters, ZEMUnicodeString());
  return ZEMUnicodeString();
}

const ZEMString& EmptyText() {
  // A static object, so that functions returning a reference have an empty text that outlives the
  // call.
  static const ZEMString empty("");
  return empty;
}
}  // namespace

ZEMApplicationFrame::ZEMApplicationFrame() {
  if (!theEnvelope) theEnvelope = this;
}

ZEMApplicationFrame::ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString& name)
    : _application(application) {
  // Registered first, so that GetFrame already answers for whatever the rest of the constructor
  // calls.
  if (!theEnvelope) theEnvelope = this;
  // The product's application names the catalogues of the frame.
  if (auto* orvix = dynamic_cast<Orvix*>(application))
    SetApplicationName(ZEMUnicodeString::FromUTF8(orvix->GetApplicationName().view()));
  // The images of the application, when its catalogues name them.
  ZEMString image;
  // The image getters read nothing until _catalogName is set, so the application name has to be
  // given before this point. Each getter overwrites image, which lets one variable serve all
  // three.
  GetApplicationLogo(image);
  if (!image.IsEmpty() && application) application->SetApplicationLogo(image);
  GetBackgroundImage(image);
  if (!image.IsEmpty() && application) application->SetApplicationBackground(image);
  GetDialogBoxBottom(image);
  if (!image.IsEmpty() && application)
    application->SetDialogBitmapName(application->GetUIClass() >= 2 ? 6 : 7, image);
  _ownLetter = new l_ZEMApplicationFrame(application, name);
  if (application && application->GetUIClass() >= 2) {
    // This start must not become the command that repeats.
    const ZEMString lastArgument = ZEMCommandHeader::LastCommandArgument;
    const ZEMString lastName = ZEMCommandHeader::LastCommandName;
    // Both values are saved above because they are static and shared by all command headers.
    ZEMCommandHeader::LastCommandArgument = ZEMString("#ZEMAfrNoRepeat#");
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::StartCommand(ZEMString("AnalyserCmd"));
    // Put back only after the start, so that whatever it wrote to them is lost and a repeat still
    // means the earlier command.
    ZEMCommandHeader::LastCommandArgument = lastArgument;
    ZEMCommandHeader::LastCommandName = lastName;
  }
}

ZEMApplicationFrame::~ZEMApplicationFrame() {
  // In an ordinary shutdown the main window has released the letter already.
  if (l_ZEMApplicationFrame* letter = _ownLetter) {
    // Cleared before the release, so that code run while the letter goes away cannot reach it
    // through this member.
    _ownLetter = nullptr;
    // A null answer means the letter is gone already, and the saved pointer must then not be
    // touched.
    if (l_ZEMApplicationFrame::GetFrame()) letter->Release();
  }
  // The end of the run: state commands without undo title fail it.
  if (theEnvelope == this) ZEMAfrAssertAndDumpMissingCmdUndoTitles();
  if (theEnvelope == this) theEnvelope = nullptr;
}

ZEMApplicationFrame* ZEMApplicationFrame::GetFrame() { return theEnvelope; }

l_ZEMApplicationFrame* ZEMApplicationFrame::GetLetter() const {
  // While the main window closes the letter is withheld even if it still exists, which turns the
  // forwarded calls into no-ops.
  if (ZEMAfrMainWindowClosing) return nullptr;
  // A frame without a letter of its own, such as one from the default constructor, works through
  // the registered one.
  return _ownLetter ? _ownLetter : l_ZEMApplicationFrame::GetFrame();
}

void ZEMApplicationFrame::Destroy() {
  // Goes out before the letter is destroyed, and also when there is no letter.
  InvokeChangeComponentState(0, 2);
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->Destroy();
}

void ZEMApplicationFrame::CreateMainWindow(ZEMInteractiveApplication* application) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->CreateMainWindow(application);
}

void ZEMApplicationFrame::ShowPalette(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->ShowPalette(name, 0);
}

void ZEMApplicationFrame::HidePalette(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->HidePalette(name);
}

void ZEMApplicationFrame::ShowKeyboard() {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->ShowKeyboard();
}

void ZEMApplicationFrame::HideKeyboard() {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->HideKeyboard();
}

ZEMCallbackManager* ZEMApplicationFrame::GetDispatcher() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetDispatcher() : nullptr;
}

int ZEMApplicationFrame::GetDisplayAlertsMode() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetDisplayAlertsMode() : 0;
}

void ZEMApplicationFrame::SetDisplayAlertsMode(int mode) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetDisplayAlertsMode(mode);
}

ZEMString ZEMApplicationFrame::GetCurrentWorkshop() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetCurrentWorkshopName() : ZEMString("");
}

void ZEMApplicationFrame::SetCurrentWorkshop(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetCurrentWorkshop(name);
}

void ZEMApplicationFrame::UnsetCurrentWorkshop() {
  // Uses the overload that takes a pointer, with null for no workshop.
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetCurrentWorkshop(nullptr, 0);
}

const ZEMString& ZEMApplicationFrame::GetAccessUnderConstruction() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  // The result is a reference, so the fallback has to be the static empty text and not a
  // temporary.
  return letter ? letter->GetAccessUnderConstruction() : EmptyText();
}

void ZEMApplicationFrame::SetAccessUnderConstruction(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetAccessUnderConstruction(name);
}

void ZEMApplicationFrame::SetMessage(MessageType type, const ZEMUnicodeString& text) {
  l_ZEMApplicationFrame* letter = GetLetter();
  // Without a letter the message is dropped altogether; it is not kept for later either.
  if (!letter) return;
  // Makes room before adding: with 256 kept, the oldest goes, the new one comes in and the count
  // is 256 again.
  if (_messages.size() >= kKeptMessages) _messages.erase(_messages.begin());
  _messages.push_back(Message{type, text});
  letter->SetMessage(type, text);
}

const ZEMString& ZEMApplicationFrame::GetCurrentWorkbench() const {
  // Taken from the current context and not from the letter, so it does not depend on GetLetter.
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  return context ? context->GetWorkbenchName() : EmptyText();
}

HRESULT ZEMApplicationFrame::GetApplicationName(ZEMUnicodeString& name) {
  // The default is stored as if it had been set, but _catalogName stays as it is, so asking for
  // the name does not give the resource getters a catalogue.
  if (_applicationName.IsEmpty()) _applicationName = ZEMUnicodeString::FromUTF8("ZEMIA");
  name = _applicationName;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetApplicationName(const ZEMUnicodeString& name) {
  // The full name is kept for GetApplicationName; the shortening below concerns the catalogue name
  // only.
  _applicationName = name;
  std::string text = name.ToUTF8();
  // Only the characters before the blank are kept.
  const std::size_t blank = text.find(' ');
  // The first blank cuts only from position 2 on. "Orvix Two" has it at 5 and gives "Orvix"; "A
  // Two" has it at 1 and stays whole.
  if (blank != std::string::npos && blank >= 2) text.resize(blank);
  // Values already read stay cached when the catalogue changes, so the name should be set before
  // the getters are used.
  _catalogName = ZEMString(text);
  return S_OK;
}

void ZEMApplicationFrame::SetBusyCursor() { ++busyCursorCount; }

int ZEMApplicationFrame::GetBusyCursorCount() { return busyCursorCount; }

ZEMApplicationDocument* ZEMApplicationFrame::GetApplicationDocument() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetApplicationDocument() : nullptr;
}

ZEMDialog* ZEMApplicationFrame::GetMainWindow() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetMainWindow() : nullptr;
}

ZEMDialog* ZEMApplicationFrame::GetPermanentDialogArea() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetPermanentDialogArea() : nullptr;
}

ZEMDialog* ZEMApplicationFrame::GetViewer() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetViewer() : nullptr;
}

ZEMDlgFrame* ZEMApplicationFrame::GetViewerFrame() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetViewerFrame() : nullptr;
}

void ZEMApplicationFrame::SetViewer(ZEMDialog* viewer) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetViewer(viewer);
}

void ZEMApplicationFrame::SetVisibility(unsigned long visibility) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetVisibility(visibility);
}

// ---------------------------------------------------------------- resources

HRESULT ZEMApplicationFrame::GetApplicationIcon(ZEMString& name) {
  // Read on first need. A name set earlier wins, and an empty result does not count as read, so
  // the next call asks the catalogue again. The other cached getters follow the same pattern.
  if (_applicationIcon.IsEmpty() && !_catalogName.IsEmpty())
    _applicationIcon = ReadResource(_catalogName, "ApplicationFrame.Icon.Name");
  name = _applicationIcon;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetApplicationLogo(ZEMString& name) {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
  // The key depends on the UI class, so without an interactive application nothing is read and the
  // kept name, possibly empty, is returned with S_OK.
  if (application && _applicationLogo.IsEmpty() && !_catalogName.IsEmpty()) {
    // UI class 3 reads the K3 logo, every other class the K2 one.
    const char* key = application->GetUIClass() == 3 ? "ApplicationLogo.K3.NT" : "ApplicationLogo.K2.NT";
    _applicationLogo = ReadResource(_catalogName, key);
  }
  name = _applicationLogo;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetBackgroundImage(ZEMString& name) {
  // One key serves all UI classes, so no application is needed here.
  if (_backgroundImage.IsEmpty() && !_catalogName.IsEmpty())
    _backgroundImage = ReadResource(_catalogName, "BackgroundImage.NT");
  name = _backgroundImage;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetDialogBoxBottom(ZEMString& name) {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
  // The split lies at 2: class 1 reads the K1 image, classes 2 and 3 the K2 image.
  if (application && _dialogBoxBottom.IsEmpty() && !_catalogName.IsEmpty())
    _dialogBoxBottom =
        ReadResource(_catalogName, application->GetUIClass() < 2 ? "DialogBoxBottom.K1" : "DialogBoxBottom.K2");
  name = _dialogBoxBottom;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetDocAccessDir(ZEMString& directory) {
  if (_docAccessDir.IsEmpty() && !_catalogName.IsEmpty())
    _docAccessDir = ReadResource(_catalogName, "DocAccess.Directory");
  directory = _docAccessDir;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetSplashScreen(ZEMString& name) {
  if (_splashScreen.IsEmpty() && !_catalogName.IsEmpty()) {
    _splashScreen = ReadResource(_catalogName, "ApplicationSplashScreen.Name");
    // The second key is tried only when the first gives nothing.
    if (_splashScreen.IsEmpty()) _splashScreen = ReadResource(_catalogName, "SplashScreen.Name");
  }
  name = _splashScreen;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetReleaseName(ZEMUnicodeString& name) {
  if (_releaseName.IsEmpty() && !_catalogName.IsEmpty())
    _releaseName = ReadMessage(_catalogName, "ApplicationFrame.Title");
  name = _releaseName;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetCopyrightInfo(ZEMUnicodeString& text) {
  // The version name goes to the message as its one parameter. A notice set through
  // SetCopyrightInfo is returned as it stands, without it.
  if (_legalNotice.IsEmpty() && !_catalogName.IsEmpty())
    _legalNotice = ReadMessage(_catalogName, "ApplicationFrame.Copyright",
                               {ZEMUnicodeString::FromUTF8(kPackagingVersionLongName)});
  text = _legalNotice;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetDocURLMappingFile(ZEMString& file, const char* key) {
  // The key comes from the caller, so the message is read anew on each call and replaces what was
  // kept, including a file set before. With a null key or no catalogue the kept file is returned
  // unchanged.
  if (!_catalogName.IsEmpty() && key) _docURLMappingFile = ZEMString(ReadMessage(_catalogName, key).ToUTF8());
  file = _docURLMappingFile;
  return S_OK;
}

HRESULT ZEMApplicationFrame::GetDocURLUserMappingFile(ZEMString& file, const char* key) {
  // Works like GetDocURLMappingFile, on a value of its own.
  if (!_catalogName.IsEmpty() && key) _docURLUserMappingFile = ZEMString(ReadMessage(_catalogName, key).ToUTF8());
  file = _docURLUserMappingFile;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetApplicationIcon(const ZEMString& name) {
  // Only kept for GetApplicationIcon; the application is not told, unlike with the logo.
  _applicationIcon = name;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetApplicationLogo(const ZEMString& name) {
  // Kept even when the call then returns E_FAIL for want of an application. SetBackgroundImage and
  // SetDialogBoxBottom check first and change nothing on failure.
  _applicationLogo = name;
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
  if (!application) return E_FAIL;
  application->SetApplicationLogo(name);
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetBackgroundImage(const ZEMString& name) {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
  if (!application) return E_FAIL;
  _backgroundImage = name;
  application->SetApplicationBackground(name);
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetDialogBoxBottom(const ZEMString& name) {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
  if (!application) return E_FAIL;
  _dialogBoxBottom = name;
  // Must match the choice in the constructor: 7 for UI classes below 2, 6 from 2 on.
  application->SetDialogBitmapName(application->GetUIClass() < 2 ? 7 : 6, name);
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetCopyrightInfo(const ZEMUnicodeString& text) {
  // An empty text undoes the setting, since GetCopyrightInfo then reads the catalogue again. The
  // same holds for the release name, splash screen and documentation directory.
  _legalNotice = text;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetReleaseName(const ZEMUnicodeString& name) {
  _releaseName = name;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetSplashScreen(const ZEMString& name) {
  _splashScreen = name;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetDocAccessDir(const ZEMString& directory) {
  _docAccessDir = directory;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetDocURLMappingFile(const ZEMString& file) {
  // Lasts until GetDocURLMappingFile is called with a key while a catalogue is named.
  _docURLMappingFile = file;
  return S_OK;
}
