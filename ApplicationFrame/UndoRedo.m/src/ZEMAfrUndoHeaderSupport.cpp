#include "ZEMAfrUndoHeaderSupport.h"

#include <cstdint>
#include <memory>
#include <vector>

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

namespace {

// A layout's editor activations, passed on to the followers of one editor
// only while it is the current one: an activation reaches that editor's
// headers, not every editor's. The relay leaves the layout with its last
// follower.
class ActivationRelay : public ZEMEventSubscriber {
public:
  ActivationRelay(ZEMCallbackManager* layout, ZEMFrmEditor* editor) : _layout(layout), _editor(editor) {
    AddCallback(layout, ZEMFrmEditor::EDITOR_ACTIVATED(),
                [this](const char* name, void* sender, ZEMNotification* notification, void*, int) {
                  if (!_editor.Get() || ZEMFrmEditor::GetCurrentEditor() != _editor.Get()) return;
                  ZEMHandle<ActivationRelay> hold(this);
                  if (ZEMCallbackManager* followers = GetExistingCallbackManager())
                    followers->DispatchCallbacks(name, notification, sender);
                });
  }
  bool Serves(const ZEMCallbackManager* layout, const ZEMFrmEditor* editor) const {
    return !_left && _layout.Get() == layout && _editor.Get() == editor;
  }
  // Left, or its editor or layout is gone.
  bool Idle() const { return _left || !_editor.Get() || !_layout.Get(); }

  // Held by each follower's callback: the last one to go takes the relay
  // off the layout.
  struct Follower {
    explicit Follower(ActivationRelay* relay) : relay(relay) { ++relay->_followers; }
    ~Follower() {
      if (ActivationRelay* r = relay.Get(); r && --r->_followers == 0) {
        r->_left = true;
        r->RemoveAllSubscriptions();
      }
    }
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;
    ZEMWeakRef<ActivationRelay> relay;
  };

private:
  ZEMWeakRef<ZEMCallbackManager> _layout;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _followers = 0;
  bool _left = false;
};

ActivationRelay* RelayFor(ZEMCallbackManager* layout, ZEMFrmEditor* editor) {
  // Kept to the end of the process: the last headers may end after every
  // other static.
  static auto* relays = new std::vector<ZEMHandle<ActivationRelay>>();
  for (const ZEMHandle<ActivationRelay>& relay : *relays)
    if (relay->Serves(layout, editor)) return relay.get();
  std::erase_if(*relays, [](const ZEMHandle<ActivationRelay>& relay) { return relay->Idle(); });
  relays->push_back(ZEMHandle<ActivationRelay>::Take(new ActivationRelay(layout, editor)));
  return relays->back().get();
}

}  // namespace

void ZEMAfrFollowEditorActivation(ZEMCommandHeader* header, ZEMFrmEditor* editor, std::function<void()> refresh) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMCallbackManager* manager = layout && header && editor ? layout->GetCallbackManager() : nullptr;
  if (!manager) return;
  ZEMWeakRef<ZEMFrmEditor> own(editor);
  ActivationRelay* relay = RelayFor(manager, editor);
  auto follower = std::make_shared<ActivationRelay::Follower>(relay);
  header->AddCallback(relay->GetCallbackManager(), ZEMFrmEditor::EDITOR_ACTIVATED(),
                      [header, own, refresh, follower](const char*, void*, ZEMNotification*, void*, int) {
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
