/*
 * Carries out an activation of the single selected element, either by making it UI-active or by
 * starting its edition. Activate makes the selected path active and compares the UI-active leaf
 * before and after. If it did not change, the object's edit interface is started, unless
 * protection or a veto stops it. If it changed, the activation is enough, or an edited object that
 * is not UI-activable is put into the selection. The command runs once and asks for its own
 * destruction at the start.
 */
#include "ZEMFrmActivateCommand.h"

#include <string>

#include "ZEMActiveObject.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMEnvironment.h"
#include "ZEMExtIEdit.h"
#include "ZEMExtIUIActivate.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmNotify.h"
#include "ZEMI3DDBackground.h"
#include "ZEMIDocExternalView.h"
#include "ZEMIEdit.h"
#include "ZEMIEditVeto.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectProtection.h"
#include "ZEMIUIActivate.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMsgCatalog.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMRecord.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmActivateCommand, Component, ZEMCommand, "ApplicationFrame");

namespace {
ZEMBaseUnknown* fctCreateZEMFrmActivateCommand(void*) { return new ZEMFrmActivateCommand(); }
// Its initialisation registers the factory, so the command can be created by name before other
// code here has run.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmActivateCommand", &fctCreateZEMFrmActivateCommand);

const ZEMTrace& Trace() {
  static const ZEMTrace trace("ACTIVEOBJECT", "Active Object");
  return trace;
}

constexpr unsigned long long kWarningStyle = 0x8040200ULL;

ZEMBaseUnknown* ImplOf(ZEMBaseUnknown* object) { return object ? object->GetImpl(0) : nullptr; }

ZEMBaseUnknown* LeafImpl(const ZEMPathElement& path) {
  return path.GetSize() > 0 ? ImplOf(path[path.GetSize() - 1]) : nullptr;
}

std::string ClassOf(ZEMBaseUnknown* element) {
  ZEMBaseUnknown* impl = ImplOf(element);
  if (auto* object = dynamic_cast<ZEMObject*>(impl)) return object->GetType();
  return impl ? impl->IsA() : "";
}

// The workbench's late-typed edit component of object: only a type the
// process registered answers; a name never loads anything.
ZEMIEdit_var WorkbenchEdit(const ZEMString& workbench, ZEMBaseUnknown* object) {
  // Workbench "Foo" and an object of class Pad give the type "Foo_Pad".
  const std::string type = workbench.str() + "_" + ClassOf(object);
  if (!ZEMInterfaceDictionary::IsImplemented(type.c_str(), IID_ZEMIEdit)) return nullptr;
  auto component = ZEMHandle<ZEMObject>::Take(new ZEMObject(type.c_str()));
  return ZEMIEdit_var(static_cast<ZEMBaseUnknown*>(component.get()));
}

template <class Interface>
bool Answers(ZEMBaseUnknown* object) {
  return static_cast<bool>(ZEMHandle<Interface>(object));
}
}  // namespace

ZEMFrmActivateCommand::ZEMFrmActivateCommand() : ZEMCommand(ZEMString(""), ZEMCommandModeExclusive) {
  RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
}

ZEMFrmActivateCommand::~ZEMFrmActivateCommand() = default;

// Chooses between the older behaviour, 0, and the newer one, 1. A capture writes 1 into its record
// and a replay reads the level back, so a session recorded at 0 replays as it ran. Normal use
// gives 1, and a missing main record 0.
int ZEMFrmActivateCommand::GetActivationParadigmLevel() {
  ZEMRecord* record = ZEMRecord::GetMain();
  int level = 0;
  if (record) {
    if (record->IsCapture()) {
      record->SetSoftwareRecordLevel("AfrNewUIActivationParadigm", 1);
      level = 1;
    } else if (record->IsReplay()) {
      level = record->GetSoftwareRecordLevel("AfrNewUIActivationParadigm");
    } else {
      level = 1;
    }
  }
  // Tested last, so the variable, when set, overrides the record's level.
  if (ZEMGetEnv("NUL_ACTIVATION_RB")) level = 0;
  return level;
}

int ZEMFrmActivateCommand::IsProtected(ZEMIEdit* edit, ZEMPathElement* path) {
  if (!edit) return 0;
  if (path) {
    const ZEMPathElement copy(*path);
    // An external view anywhere in the path lifts the protection, so the check ends before the
    // document is looked at.
    for (int i = 0; i < copy.GetSize(); ++i)
      if (Answers<ZEMIDocExternalView>(copy[i])) return 0;
  }
  ZEMILinkableObject_var linkable(static_cast<ZEMBaseUnknown*>(edit));
  ZEMBaseUnknown* document = linkable ? linkable->GetDocumentOfObject() : nullptr;
  ZEMIObjectProtection_var protection(document);
  int level = 0;
  // An object without a document, a document without protection and a failed query all count as
  // unprotected; only a level above 0 brings up the warning.
  if (!protection || FAILED(protection->GetProtectionLevel(level)) || level <= 0) return 0;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  auto* box = new ZEMFrmNotify(frame ? frame->GetMainWindow() : nullptr, ZEMString("EditWarning"), kWarningStyle);
  box->DisplayBlocked(ZEMGetCatalogMessage("ZEMFrmActivateCommand", "WarningText"),
                      ZEMGetCatalogMessage("ZEMFrmActivateCommand", "WarningTitle"));
  box->RequestDelayedDestruction();
  return 1;
}

int ZEMFrmActivateCommand::Activate(ZEMCommand*, ZEMNotification*) {
  // Asked for first, so that each early return below still ends the command.
  RequestDelayedDestruction();
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection || selection->GetSize() != 1) return 0;
  auto* element = dynamic_cast<ZEMPathElement*>(selection->GetElement(1));
  if (!element) return 0;
  ZEMHandle<ZEMFrmEditor> holdEditor(editor);
  // The selection may change under the calls below.
  auto selected = ZEMHandle<ZEMPathElement>::Take(element->Clone());
  selected->SetOpenLevel(element->GetOpenLevel());

  ZEMActiveObject* active = editor->InternalGetActiveObject();
  // Any answer but 0 refuses the path.
  if (active && active->IsPathAuthorized(selected.get()) != 0) return 0;

  // Taken before ChangePathToActivate may alter selected, so activableSub keeps the path as it was
  // first selected.
  auto activableSub = ZEMHandle<ZEMPathElement>::Take(selected->GetSubPath(ZEMIUIActivate::ClassName()));
  if (activableSub && activableSub->GetSize() > 0)
    if (ZEMIUIActivate_var activable((*activableSub)[activableSub->GetSize() - 1]); activable)
      activable->ChangePathToActivate(selected.get());

  if (!active) return 0;
  // Compared with after further down: the same leaf means the object was already UI-active and
  // this activation asks for its edition.
  ZEMBaseUnknown* before = LeafImpl(editor->GetUIActiveObject());
  const long result = editor->SetActivePath(selected.get(), 1);
  // Fetched anew, because the activation may have taken the editor's active object away.
  if (!editor->InternalGetActiveObject()) return 0;
  ZEMBaseUnknown* after = LeafImpl(editor->GetUIActiveObject());
  if (result != 0 && result != -1111) {
    if (Trace().IsActive()) Trace().Trace("\t ... INFO: can not ui-activate. returning\n");
    return 0;
  }

  for (int i = 0; i < selected->GetSize(); ++i)
    if (ZEMHandle<ZEMI3DDBackground> background((*selected)[i]); background) {
      if (background->GetBackgroundState() != ZEMI3DDBackground::EditableState) return 0;
      break;
    }

  // The edit interface, from the leaf up: the workbench's component of the
  // object first, then the object itself.
  const ZEMString workbench =
      ZEMApplicationFrame::GetFrame() ? ZEMApplicationFrame::GetFrame()->GetCurrentWorkbench() : ZEMString("");
  ZEMIEdit_var edit;
  ZEMBaseUnknown* edited = nullptr;
  for (int i = selected->GetSize() - 1; i >= 0 && !edited; --i) {
    ZEMBaseUnknown* object = (*selected)[i];
    if (!workbench.IsEmpty()) edit = WorkbenchEdit(workbench, object);
    if (!edit) edit = ZEMIEdit_var(object);
    if (edit) {
      // One warning for a protected object, then nothing is edited.
      if (IsProtected(edit.get(), selected.get())) return 0;
      edited = object;
    } else if (after && ImplOf(object) == after) {
      edited = object;
    }
  }
  if (!edit || !edited) return 0;
  if (Answers<ZEMIUIActivate>(edited) && std::string(ImplOf(edited)->IsA()) == "ArrPathway") return 0;

  if (after == before) {
    ZEMFrmAbendInfo::SetCommand(ZEMExtIUIActivate::CrashContextText("Edition", *selected), ZEMString(), ZEMString(),
                                ZEMString());
    // The veto is asked before edit->Activate, so a refusal leaves no command to undo.
    if (ZEMHandle<ZEMIEditVeto> veto(edited); veto && veto->CanEdit(selected.get()) == 0) {
      if (Trace().IsActive()) Trace().Trace("UI-Activation refused (ZEMIEditVeto interface). Returning\n");
      return 0;
    }
    ZEMCommand* command = edit->Activate(selected.get());
    if (!command) return 0;
    // The edit interface may be a separate object from its implementation, so both are tried.
    auto* extension = dynamic_cast<ZEMExtIEdit*>(edit.get());
    if (!extension) extension = dynamic_cast<ZEMExtIEdit*>(edit->GetImpl(0));
    if (extension) {
      // A ZEMExtIEdit restores the active path itself when the command ends, so the path is not
      // touched here.
      extension->DeactivateOnEnd(command);
      return 0;
    }
    auto activeSub =
        ZEMHandle<ZEMPathElement>::Take(editor->GetActivePath().GetSubPath(ZEMIUIActivate::ClassName()));
    if (!activeSub) return 0;
    // At the newer level a path that already ends at the selected UI-activable object needs no
    // second SetActivePath.
    if (GetActivationParadigmLevel() && activableSub && *activeSub == *activableSub) return 0;
    editor->SetActivePath(*activeSub);
    return 0;
  }

  // The UI-active object has changed. If the edited one is UI-activable, that change was the whole
  // effect wanted.
  if (Answers<ZEMIUIActivate>(edited)) return 0;
  auto editSub = ZEMHandle<ZEMPathElement>::Take(selected->GetSubPath(ZEMIEdit::ClassName()));
  if (!editSub) return 0;
  editSub->SetOpenLevel(-1);
  ZEMCSO* cso = editor->GetCSO();
  if (!cso) return 0;
  // Locate gives 0 when nothing matches. The loop takes out every equal path, so the selection
  // holds editSub once after it is added.
  for (int at = cso->Locate(editSub.get()); at != 0; at = cso->Locate(editSub.get()))
    cso->RemoveElement(cso->GetElement(at), 0);
  cso->AddElement(editSub.get(), 1);
  return 0;
}
