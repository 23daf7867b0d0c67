#include "ZEMAfrUndoHeaderSupport.h"

#include <cstdint>

#include "ZEMAfrEvents.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommandHeader.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMMetaClass.h"
#include "ZEMUndoRequest.h"

ZEMAfrUndoBinding::ZEMAfrUndoBinding()
    : _engine(ZEMDiaNoEngine::GetNoEngine()), _editor(ZEMFrmEditor::GetCurrentEditor()) {}

void ZEMAfrFollowEditorActivation(ZEMCommandHeader* header, ZEMFrmEditor* editor, std::function<void()> refresh) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMCallbackManager* manager = layout && header && editor ? layout->GetCallbackManager() : nullptr;
  if (!manager) return;
  ZEMWeakRef<ZEMFrmEditor> own(editor);
  header->AddCallback(manager, ZEMFrmEditor::EDITOR_ACTIVATED(),
                      [header, own, refresh](const char*, void*, ZEMNotification*, void*, int) {
                        if (!own.Get() || ZEMFrmEditor::GetCurrentEditor() != own.Get()) return;
                        header->TakeRepresentationsOfIdentifier();
                        refresh();
                      });
}

void ZEMAfrShowDisplayedTitle(ZEMCommandHeader* header, const ZEMUnicodeString& text) {
  ZEMCallbackManager* manager = header ? header->GetCallbackManager() : nullptr;
  if (!manager) return;
  ZEMHandle<ZEMFrameMessageNotification> notification =
      ZEMHandle<ZEMFrameMessageNotification>::Take(new ZEMFrameMessageNotification());
  notification->SetMessage(text);
  manager->DispatchCallbacks(ZEMCommandHeader::SetTitleEvent(), notification.get(),
                             static_cast<ZEMEventSubscriber*>(header));
}

namespace {
ZEMString ReplacePrefix(const ZEMString& name, const char* from, const char* to) {
  std::string text = name.str();
  if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, std::string(from).size(), to);
  return ZEMString(text.c_str());
}
}  // namespace

ZEMString ZEMAfrFocusedIconName(const ZEMString& normal) { return ReplacePrefix(normal, "I_", "IF_"); }
ZEMString ZEMAfrPressedIconName(const ZEMString& focused) { return ReplacePrefix(focused, "IF_", "IP_"); }

void ZEMAfrCopyHelpsAndIcons(ZEMCommandHeader* target, ZEMCommandHeader* source) {
  if (!target || !source) return;
  target->SetDialogLongHelp(source->GetDialogLongHelp());
  target->SetUserAlias(source->GetUserAlias());
  target->SetHelp(source->GetHelp());
  target->SetShortHelp(source->GetShortHelp());
  const ZEMString normal = source->GetIconName(0);
  if (normal.IsEmpty()) return;
  // Set to another name first: the same name again would tell nobody.
  target->SetIconName(ZEMString("toto"), 0);
  target->SetIconName(normal, 0);
  target->SetIconName(source->GetIconName(4), 4);
  target->SetIconName(source->GetIconName(2), 2);
}

namespace {
// Each step has an identity of its own in the crash context, never null and
// never the address of a command.
std::uintptr_t stepIdentity = 0;
}  // namespace

const void* ZEMAfrBeginUndoStep(ZEMCommandHeader* header, const ZEMUnicodeString& title) {
  ZEMFrmAbendInfo::SetCommand(title, header ? header->GetID() : ZEMString(""), ZEMString(""), ZEMString(""));
  stepIdentity += 40;
  const auto* identity = reinterpret_cast<const ZEMCommand*>(stepIdentity);
  ZEMFrmAbendInfo::UpdateCurrentCommand(identity);
  ZEMApplicationFrame::SetBusyCursor();
  return identity;
}

void ZEMAfrEndUndoStep(const void* identity) {
  ZEMFrmAbendInfo::UpdateCommandState(static_cast<const ZEMCommand*>(identity), ZEMFrmAbendInfo::Off);
}

void ZEMAfrForgetRepeatBeforeStep(ZEMDiaNoEngine* engine, ZEMFrmEditor* editor, bool redo) {
  ZEMUndoRequest* top = !engine ? nullptr : redo ? engine->GetLastRedoRequest() : engine->GetLastUndoRequest();
  if (top && top->IsExclusive() && editor && editor->GetRepeatedCommand()) editor->UnsetRepeatedCommand();
}

bool ZEMAfrPerformUndoStep(ZEMDiaNoEngine* engine, ZEMFrmEditor* editor, bool redo) {
  if (!engine) return false;
  // Held, so that a new request can never take the place of this one.
  ZEMHandle<ZEMUndoRequest> top(redo ? engine->GetLastRedoRequest() : engine->GetLastUndoRequest());
  ZEMAfrForgetRepeatBeforeStep(engine, editor, redo);
  if (redo) engine->HandleRedo();
  else engine->HandleNo(1, 1);
  if (!top) return false;
  ZEMUndoRequest* now = redo ? engine->GetLastRedoRequest() : engine->GetLastUndoRequest();
  // An exclusive step goes on in a temporary command of its own.
  return now != top.get() || engine->GetUndoTempCommand() != nullptr;
}

void ZEMAfrEndHeaderStart(ZEMCommandHeader* header, bool made) {
  ZEMCallbackManager* manager = header ? header->GetCallbackManager() : nullptr;
  if (!manager) return;
  auto send = [&](const char* event) {
    manager->DispatchCallbacks(nullptr, ZEMAfrEventNotification(ZEMMetaClass::Find(event)),
                               static_cast<ZEMEventSubscriber*>(header));
  };
  if (!made) return send(ZEMCommandHeader::CommandFailed());
  send(ZEMCommandHeader::CommandStarted());
  // The step is over at once: its representations are released as after any
  // command that ended.
  send(ZEMCommandHeader::Delete());
}
