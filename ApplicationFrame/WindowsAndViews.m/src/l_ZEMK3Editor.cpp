/*
 * Manages the K3 commands of one editor. It puts a K3 selector under the editor's command selector
 * and a TOM selector under that, and listens to the K3 selector's events. Activated commands are
 * kept in order in _active; when one is cancelled, the first remaining one may be resumed or, with
 * none left, the level is ended. While K3 commands are disabled, the editor's default command is
 * replaced by the K3 one, and it is put back on enabling.
 */
#include "l_ZEMK3Editor.h"

#include <algorithm>

#include "ZEMCallbackManager.h"
#include "ZEMCommandSelectorK3.h"
#include "ZEMCommandSelectorTOM.h"
#include "ZEMFrmEditor.h"
#include "ZEMK3Editor.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(l_ZEMK3Editor, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
const char* const kK3DefaultCommand = "ZEMK3DefaultCmd";
}  // namespace

l_ZEMK3Editor::l_ZEMK3Editor(ZEMFrmEditor* editor) {
  if (!editor) return;
  _editor = editor;
  ZEMCommandSelector* selector = editor->GetCommandSelector();
  if (!selector) return;
  auto* k3 = new ZEMCommandSelectorK3(ZEMString("CommandSelectorK3"), selector);
  _k3Selector = k3;
  _tomSelector = new ZEMCommandSelectorTOM(ZEMString("CommandSelectorTOM"), k3);
  _selectorCallbacks[0] = AddCallback(k3, ZEMCommandSelector::NoMoreActivatedZEMCommand(),
                                      ZEMSubscriberMethodCast(&l_ZEMK3Editor::NoMoreCommandsCB));
  _selectorCallbacks[1] =
      AddCallback(k3, ZEMCommandSelectorK3::K3CommandsDisabled(), ZEMSubscriberMethodCast(&l_ZEMK3Editor::DisabledCB));
  _selectorCallbacks[2] =
      AddCallback(k3, ZEMCommandSelectorK3::K3CommandsEnabled(), ZEMSubscriberMethodCast(&l_ZEMK3Editor::EnabledCB));
  _selectorCallbacks[3] = AddCallback(k3, ZEMCommandSelectorK3::K3CommandActivated(),
                                      ZEMSubscriberMethodCast(&l_ZEMK3Editor::ActivatedCB));
  _selectorCallbacks[4] =
      AddCallback(k3, ZEMCommandSelectorK3::K3CommandCanceled(), ZEMSubscriberMethodCast(&l_ZEMK3Editor::CanceledCB));
}

l_ZEMK3Editor::~l_ZEMK3Editor() {
  // The selectors may already have gone with the editor's selector.
  if (ZEMCommandSelectorK3* k3 = _k3Selector.Get(); k3 && !k3->IsDestroyed()) {
    for (int& cookie : _selectorCallbacks)
      if (cookie) RemoveCallback(k3, std::exchange(cookie, 0));
    // The TOM selector was created under the K3 one, so its destruction is requested first.
    if (ZEMCommandSelectorTOM* tom = _tomSelector.Get(); tom && !tom->IsDestroyed()) tom->RequestDelayedDestruction();
    k3->RequestDelayedDestruction();
  }
  if (ZEMFrmEditor* editor = _editor.Get(); editor && _uiActivationCallback)
    RemoveCallback(editor, _uiActivationCallback);
  _uiActivationCallback = 0;
  _editor.Reset();
  _active.clear();
  _savedDefault = ZEMString();
}

std::vector<ZEMCommand*> l_ZEMK3Editor::GetActiveK3Commands() const {
  std::vector<ZEMCommand*> commands;
  for (const ZEMWeakRef<ZEMCommand>& command : _active)
    if (ZEMCommand* c = command.Get(); c && !c->IsDestroyed()) commands.push_back(c);
  return commands;
}

void l_ZEMK3Editor::Prune() {
  std::erase_if(_active, [](const ZEMWeakRef<ZEMCommand>& c) { return !c.Get() || c.Get()->IsDestroyed(); });
}

void l_ZEMK3Editor::EndLevel() {
  // A dispatched callback may release this object, so it is held to the end, and the selector is
  // looked up after the dispatch.
  ZEMKeepAlive hold(this);
  if (_envelope)
    if (ZEMCallbackManager* manager = _envelope->GetCallbackManager())
      manager->DispatchCallbacks(ZEMK3Editor::DestroyK3Commands(), nullptr, nullptr);
  if (ZEMCommandSelectorK3* k3 = _k3Selector.Get(); k3 && !k3->IsDestroyed()) k3->EndK3Level();
}

void l_ZEMK3Editor::ResumeFirst() {
  Prune();
  // Prune has just removed dead references, so front() can be used without a null check. It is the
  // earliest activated command among those left.
  if (!_active.empty()) _active.front().Get()->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
}

void l_ZEMK3Editor::ActivatedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCommandSelectorK3* k3 = _k3Selector.Get();
  ZEMCommand* command = k3 ? k3->GetRememberedCommand() : nullptr;
  if (!command) return;
  Prune();
  // A command activated again keeps its place, so ResumeFirst still favours the oldest.
  if (std::none_of(_active.begin(), _active.end(), [command](const auto& c) { return c.Get() == command; }))
    _active.emplace_back(command);
}

void l_ZEMK3Editor::CanceledCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCommandSelectorK3* k3 = _k3Selector.Get();
  ZEMCommand* command = k3 ? k3->GetRememberedCommand() : nullptr;
  Prune();
  for (auto it = _active.rbegin(); command && it != _active.rend(); ++it)
    if (it->Get() == command) {
      // Turns the reverse iterator into a forward one to the same element: in [A, B, C] with it at
      // B, it.base() is C and std::next(it).base() is B.
      _active.erase(std::next(it).base());
      break;
    }
  if (_active.empty()) {
    EndLevel();
    return;
  }
  // The first command is resumed only if the cancelled one was the selector's activated command;
  // otherwise the activated one is left undisturbed.
  if (command && k3 && command == k3->GetActivatedCommand()) ResumeFirst();
}

void l_ZEMK3Editor::NoMoreCommandsCB(const char*, void*, ZEMNotification*, void*, int) {
  Prune();
  if (_active.empty()) EndLevel();
  else ResumeFirst();
}

void l_ZEMK3Editor::SaveDefault() {
  ZEMFrmEditor* editor = _editor.Get();
  // Copied before the default is changed. A null default is kept as an empty string, which
  // EnabledCB takes as a request to unset it. Callers must have checked _editor.
  const ZEMString* current = editor->GetDefaultCommand();
  _savedDefault = current ? *current : ZEMString();
  _defaultSaved = true;
  editor->SetDefaultCommand(ZEMString(kK3DefaultCommand));
}

void l_ZEMK3Editor::DisabledCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = _editor.Get();
  // A second disabling must not save again, or the K3 default would overwrite the remembered one.
  if (editor && !_defaultSaved) SaveDefault();
  if (_envelope)
    if (ZEMCallbackManager* manager = _envelope->GetCallbackManager())
      manager->DispatchCallbacks(ZEMK3Editor::DisableK3Commands(), nullptr, nullptr);
  // The editor is looked up again because the dispatch may have ended it.
  if ((editor = _editor.Get()) && !_uiActivationCallback)
    _uiActivationCallback = AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                                        ZEMSubscriberMethodCast(&l_ZEMK3Editor::UIActivationCompletedCB));
}

void l_ZEMK3Editor::EnabledCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = _editor.Get();
  if (editor && _defaultSaved) {
    if (_savedDefault.IsEmpty()) editor->UnsetDefaultCommand();
    else editor->SetDefaultCommand(_savedDefault);
    _savedDefault = ZEMString();
    _defaultSaved = false;
  }
  if (_envelope)
    if (ZEMCallbackManager* manager = _envelope->GetCallbackManager())
      manager->DispatchCallbacks(ZEMK3Editor::EnableK3Commands(), nullptr, nullptr);
  if ((editor = _editor.Get()) && _uiActivationCallback) RemoveCallback(editor, _uiActivationCallback);
  _uiActivationCallback = 0;
}

void l_ZEMK3Editor::UIActivationCompletedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor) return;
  const ZEMString* current = editor->GetDefaultCommand();
  // If the K3 default is still set, saving would lose the remembered one. A different default
  // found after the UI-active object changed becomes the one to restore, and the K3 default is set
  // again.
  if (current && *current == ZEMString(kK3DefaultCommand)) return;
  SaveDefault();
}
