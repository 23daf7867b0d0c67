#pragma once
// Objects of selected paths for the edit entry and its commands: each
// answers the interfaces a test gives it (UI-activable, edited by a command,
// with a sub-menu, named, linked into a document, a reference, a 3D
// background, shown from an external view, with an edit veto), under a
// class name of the test's.
#include <optional>
#include <string>
#include <vector>

#include "UIActivationTestSupport.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommand.h"
#include "ZEMI3DDBackground.h"
#include "ZEMIAlias.h"
#include "ZEMIContextualSubMenu.h"
#include "ZEMIDocExternalView.h"
#include "ZEMIEdit.h"
#include "ZEMIEditVeto.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectProtection.h"
#include "ZEMIReferenceDocument.h"

// A command an edit interface answers: it logs its making and ends at the
// end of the turn, unless it is told to last (its test ends it).
class TstEditCommand : public ZEMCommand {
public:
  // The entry is written during construction, so it directly follows the ".Edit" of the object
  // that made the command. With lasts set no destruction is requested, and whoever created the
  // command must end it.
  TstEditCommand(CallLog* log, const std::string& name, bool lasts = false) : ZEMCommand(ZEMString("TstEditCommand")) {
    log->push_back(name + ".Activate");
    if (!lasts) RequestDelayedDestruction();
  }
};

// A document protected against changes at the level given.
class TstProtectedDocument : public ZEMDocument, public ZEMIObjectProtection {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIObjectProtection>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
  HRESULT GetProtectionLevel(int& value) override {
    value = level;
    return S_OK;
  }
  // Protected by default; a test sets 0 to lift the protection without changing the links to the
  // document.
  int level = 1;
};

class TstObject : public ZEMTstUIActivable,
                  public ZEMIEdit,
                  public ZEMIContextualSubMenu,
                  public ZEMIAlias,
                  public ZEMILinkableObject,
                  public ZEMIReferenceDocument,
                  public ZEMI3DDBackground,
                  public ZEMIDocExternalView,
                  public ZEMIEditVeto {
public:
  // The setters return the Kind itself so that calls can be chained on a temporary, as in
  // Kind().Activable().Edit(). The result is copied into a by-value parameter before that
  // temporary ends. The document pointers are not owned and must stay valid while the object is
  // used.
  struct Kind {
    bool activable = false;
    bool edit = false;
    bool subMenu = false;
    std::string alias;
    ZEMBaseUnknown* linkDocument = nullptr;
    ZEMDocument* referencedDocument = nullptr;
    std::optional<int> background;
    bool externalView = false;
    // Optional keeps "no veto interface" apart from a veto that answers 0: Veto(0) is asked and
    // refuses, while an unset veto is never found by QueryInterface. The background state works
    // the same way.
    std::optional<unsigned char> veto;
    Kind& Activable() { activable = true; return *this; }
    Kind& Edit() { edit = true; return *this; }
    Kind& SubMenu() { subMenu = true; return *this; }
    Kind& Alias(std::string name) { alias = std::move(name); return *this; }
    Kind& Link(ZEMBaseUnknown* document) { linkDocument = document; return *this; }
    Kind& Reference(ZEMDocument* document) { referencedDocument = document; return *this; }
    Kind& Background(int state) { background = state; return *this; }
    Kind& ExternalView() { externalView = true; return *this; }
    Kind& Veto(unsigned char answer) { veto = answer; return *this; }
  };
  TstObject(std::string name, std::string className, Kind kind, CallLog* log)
      : name(std::move(name)), className(std::move(className)), kind(std::move(kind)), log(log) {}
  ~TstObject() override {
    if (subMenu) subMenu->Release();
  }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The class inherits all these interfaces whatever its kind, so this test is what hides the
    // ones not asked for. With Kind().Edit(), IID_ZEMIEdit is answered, while IID_ZEMIUIActivate
    // sets the output to null and returns E_NOINTERFACE.
    const bool answers = (iid == IID_ZEMIUIActivate && kind.activable) || (iid == IID_ZEMIEdit && kind.edit) ||
                         (iid == IID_ZEMIContextualSubMenu && kind.subMenu) ||
                         (iid == IID_ZEMIAlias && !kind.alias.empty()) ||
                         (iid == IID_ZEMILinkableObject && kind.linkDocument) ||
                         (iid == IID_ZEMIReferenceDocument && kind.referencedDocument) ||
                         (iid == IID_ZEMI3DDBackground && kind.background) ||
                         (iid == IID_ZEMIDocExternalView && kind.externalView) ||
                         (iid == IID_ZEMIEditVeto && kind.veto);
    if (answers &&
        ZEMAnswerInterfaces<ZEMIUIActivate, ZEMIEdit, ZEMIContextualSubMenu, ZEMIAlias, ZEMILinkableObject,
                            ZEMIReferenceDocument, ZEMI3DDBackground, ZEMIDocExternalView, ZEMIEditVeto>(this, iid,
                                                                                                        out))
      return S_OK;
    if (out) *out = nullptr;
    return iid == IID_ZEMBaseUnknown ? ZEMBaseUnknown::QueryInterface(iid, out) : E_NOINTERFACE;
  }
  const char* IsA() const override { return className.c_str(); }

  void UIActivate(ZEMPathElement& path) override {
    log->push_back(name + ".UIActivate(" + std::to_string(path.GetSize()) + ")");
    ZEMTstUIActivable::UIActivate(path);
  }
  void UIDeactivate() override { log->push_back(name + ".UIDeactivate"); }
  void ChangePathToActivate(ZEMPathElement* path) override {
    // A null path is logged as -1, so it cannot be confused with an empty path, logged as 0.
    log->push_back(name + ".ChangePathToActivate(" + std::to_string(path ? path->GetSize() : -1) + ")");
  }
  ZEMCommand* Activate(ZEMPathElement*) override {
    log->push_back(name + ".Edit");
    return editMakesCommand ? new TstEditCommand(log, name) : nullptr;
  }
  ZEMDlgFrame* GetPanelItem(ZEMDialog*, const ZEMString&) override { return nullptr; }
  ZEMDlgFrame* GetInPanelEditor() override { return nullptr; }
  ZEMCmdAccess* GetContextualSubMenu() override { return subMenu; }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString::FromUTF8(kind.alias); }
  ZEMBaseUnknown* GetDocumentOfObject() override { return kind.linkDocument; }
  ZEMDocument* GetReferencedDocument() override { return kind.referencedDocument; }
  int GetBackgroundState() override { return kind.background.value_or(0); }
  unsigned char CanEdit(ZEMPathElement*) override {
    log->push_back(name + ".CanEdit");
    // Reading the optional requires a veto to be set. Callers that come through QueryInterface
    // meet this, as the interface is answered only then.
    return *kind.veto;
  }

  // Sub-menu entries: "S:<command>" a starter, "-" a separator, "C:<name>" a
  // container.
  void SetSubMenu(const std::vector<std::string>& entries) {
    if (subMenu) subMenu->Release();
    // Cleared before the rebuild because the loop takes a null head to mean that the next entry
    // starts the chain. An empty list therefore leaves the object with no sub-menu.
    subMenu = nullptr;
    ZEMCmdAccess* last = nullptr;
    for (const std::string& entry : entries) {
      ZEMCmdAccess* access = nullptr;
      // The counter runs on over later calls, so separator names do not repeat within one object:
      // Sep1, Sep2 and so on. An entry that is neither "-" nor starts with "C:" becomes a starter
      // with its first two characters dropped, so it needs at least two.
      if (entry == "-") access = new ZEMCmdSeparator(ZEMString(("Sep" + std::to_string(++separators)).c_str()),
                                                     ZEMCmdAccess::Dynamic);
      else if (entry.rfind("C:", 0) == 0) access = new ZEMCmdContainer(ZEMString(entry.substr(2).c_str()), ZEMCmdAccess::Dynamic);
      else access = new ZEMCmdStarter(ZEMString(entry.substr(2).c_str()), ZEMCmdAccess::Dynamic);
      if (!subMenu) subMenu = access;
      else last->SetNext(access);
      last = access;
    }
  }

  std::string name;
  std::string className;
  Kind kind;
  CallLog* log;
  bool editMakesCommand = true;
  ZEMCmdAccess* subMenu = nullptr;
  int separators = 0;
};

// The names of the sub-menu chain: starters by command, "-" separators.
inline std::string ChainText(ZEMCmdAccess* chain) {
  std::string text;
  // A null chain gives an empty text. Separators print as "-" whatever their name, and an access
  // that is neither starter nor separator prints its name in brackets, so a container made from
  // "C:More" reads "[More]".
  for (ZEMCmdAccess* access = chain; access; access = access->GetNext()) {
    if (!text.empty()) text += " ";
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(access)) text += starter->GetCommand().str();
    else if (dynamic_cast<ZEMCmdSeparator*>(access)) text += "-";
    else text += "[" + access->GetName().str() + "]";
  }
  return text;
}
