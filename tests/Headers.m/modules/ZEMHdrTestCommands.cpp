// Test module: commands created by name by the header tests. Each command
// tells what happened to it through its name, which the tests read:
// "<class>:<argument text at creation>", then ":active" appended at each
// activation; the argument text is read again at activation, so that a
// pointer that went stale shows (or crashes under the sanitizer).
#include <string>

#include "ZEMAfrCommandHeaderRep.h"
#include "ZEMAfrDialogCommandHeader.h"
#include "ZEMBaseUnknown.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMIAfrCommandHeaderArgument.h"
#include "ZEMIAfrCommandHeaderRep.h"
#include "ZEMIHelp.h"
#include "ZEMIRepeatableCommand.h"

namespace {
std::string Text(void* argument) {
  const auto* text = static_cast<const ZEMString*>(argument);
  return text ? text->str() : "<null>";
}
}  // namespace

// mode: the start mode; ask: whether the constructor asks for activation.
template <int Mode, bool Ask>
class ZEMHdrTstCommandT : public ZEMCommand, public ZEMIHelp {
public:
  ZEMHdrTstCommandT(const char* className, void* argument)
      : ZEMCommand(ZEMString(std::string(className) + ":" + Text(argument)), Mode),
        _className(className),
        _argument(argument) {
    if (Ask) RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIHelp>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  int Activate(ZEMCommand*, ZEMNotification*) override {
    SetName(ZEMString(_className + ":" + Text(_argument) + ":active"));
    return 0;
  }
  ZEMUnicodeString GetContextualHelp() override { return _help; }
  HRESULT SetContextualHelp(const ZEMUnicodeString& helpId) override {
    _help = helpId;
    return S_OK;
  }

private:
  std::string _className;
  void* _argument;
  ZEMUnicodeString _help;
};

// Shared mode, activation asked at once.
class ZEMHdrTstCommand : public ZEMHdrTstCommandT<ZEMCommandModeShared, true> {
  ZEMDeclareClass;
  explicit ZEMHdrTstCommand(void* argument) : ZEMHdrTstCommandT("ZEMHdrTstCommand", argument) {}
};
ZEMImplementClass(ZEMHdrTstCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstCommand);

// Named like the module: what a header whose class is empty starts.
class ZEMHdrTestCommands : public ZEMHdrTstCommandT<ZEMCommandModeShared, true> {
  ZEMDeclareClass;
  explicit ZEMHdrTestCommands(void* argument) : ZEMHdrTstCommandT("ZEMHdrTestCommands", argument) {}
};
ZEMImplementClass(ZEMHdrTestCommands, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTestCommands);

// Never asks for activation by itself.
class ZEMHdrTstLazyCommand : public ZEMHdrTstCommandT<ZEMCommandModeShared, false> {
  ZEMDeclareClass;
  explicit ZEMHdrTstLazyCommand(void* argument) : ZEMHdrTstCommandT("ZEMHdrTstLazyCommand", argument) {}
};
ZEMImplementClass(ZEMHdrTstLazyCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstLazyCommand);

class ZEMHdrTstBackgroundCommand : public ZEMHdrTstCommandT<ZEMCommandModeBackground, true> {
  ZEMDeclareClass;
  explicit ZEMHdrTstBackgroundCommand(void* argument) : ZEMHdrTstCommandT("ZEMHdrTstBackgroundCommand", argument) {}
};
ZEMImplementClass(ZEMHdrTstBackgroundCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstBackgroundCommand);

class ZEMHdrTstExclusiveCommand : public ZEMHdrTstCommandT<ZEMCommandModeExclusive, true> {
  ZEMDeclareClass;
  explicit ZEMHdrTstExclusiveCommand(void* argument) : ZEMHdrTstCommandT("ZEMHdrTstExclusiveCommand", argument) {}
};
ZEMImplementClass(ZEMHdrTstExclusiveCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstExclusiveCommand);

// Its argument is a header's ZEMIAfrCommandHeaderArgument: its name ends
// with the class of the object behind it.
class ZEMHdrTstArgumentCommand : public ZEMCommand {
  ZEMDeclareClass;
  explicit ZEMHdrTstArgumentCommand(void* argument) : ZEMCommand(ZEMString("ZEMHdrTstArgumentCommand")) {
    auto* header = static_cast<ZEMIAfrCommandHeaderArgument*>(argument);
    SetName(ZEMString(std::string("ZEMHdrTstArgumentCommand:") + (header ? header->IsA() : "<null>")));
  }
};
ZEMImplementClass(ZEMHdrTstArgumentCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstArgumentCommand);

// Repeats itself: the name counts the repeats.
class ZEMHdrTstRepeatableCommand : public ZEMCommand, public ZEMIRepeatableCommand {
  ZEMDeclareClass;
  ZEMHdrTstRepeatableCommand() : ZEMCommand(ZEMString("repeats:0"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIRepeatableCommand>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  HRESULT Repeat() override {
    SetName(ZEMString("repeats:" + std::to_string(++_repeats)));
    return S_OK;
  }

private:
  int _repeats = 0;
};
ZEMImplementClass(ZEMHdrTstRepeatableCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstRepeatableCommand);

// Registered like a command, but is none.
class ZEMHdrTstNotACommand : public ZEMBaseUnknown {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMHdrTstNotACommand, Component, ZEMBaseUnknown, "Tests");
ZEMDeclareExternalFactory(ZEMHdrTstNotACommand);

// The widgets a dialog header of this module draws: one item in a menu,
// one check button on a toolbar.
class ZEMHdrTstDialogWidgets : public ZEMAfrCommandHeaderRep {
public:
  ZEMHdrTstDialogWidgets(const ZEMDialog* parent, bool toolbar)
      : ZEMAfrCommandHeaderRep(parent, ZEMString("TstDialogWidgets")), _toolbar(toolbar) {}
  void Build() override {
    const ZEMDialog* parent = nullptr;
    if (GetDialogParent(&parent) != 0) return;
    auto* into = const_cast<ZEMDialog*>(parent);
    if (_toolbar) new ZEMDlgCheckButton(into, ZEMString("TstDialogButton"));
    else new ZEMDlgPushItem(into, ZEMString("TstDialogItem"));
  }

private:
  bool _toolbar;
};

// A dialog command header of this module; its contextual-menu widgets fail.
class ZEMHdrTstDialogHeader : public ZEMAfrDialogCommandHeader, public ZEMIAfrCommandHeaderRep {
public:
  ZEMHdrTstDialogHeader() : ZEMAfrDialogCommandHeader(ZEMString("TstDialogHdr"), 1) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrCommandHeaderRep>(this, iid, out)) return S_OK;
    return ZEMAfrDialogCommandHeader::QueryInterface(iid, out);
  }
  HRESULT CreateToolbarRep(const ZEMDialog* parent, ZEMAfrCommandHeaderRep*& rep) override {
    rep = new ZEMHdrTstDialogWidgets(parent, true);
    return 0;
  }
  HRESULT CreateMenuRep(const ZEMDialog* parent, ZEMAfrCommandHeaderRep*& rep) override {
    rep = new ZEMHdrTstDialogWidgets(parent, false);
    return 0;
  }
  HRESULT CreateCtxMenuRep(const ZEMDialog*, ZEMAfrCommandHeaderRep*& rep) override {
    rep = nullptr;
    return E_FAIL;
  }
  using ZEMAfrDialogCommandHeader::CreateCtxMenuRep;
  using ZEMAfrDialogCommandHeader::CreateMenuRep;
  using ZEMAfrDialogCommandHeader::CreateToolbarRep;
};
ZEMDeclareExternalFactory(ZEMHdrTstDialogHeader);

