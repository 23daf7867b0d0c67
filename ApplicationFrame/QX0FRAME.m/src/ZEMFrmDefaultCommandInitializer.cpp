/*
 * Starts an editor's default command from within the command tree, then removes itself. The
 * constructor asks for exclusive mode, and the work is done in the first Activate. A deferred
 * initializer only creates a second, undeferred one under the same father; that one starts the
 * command and reports it to the tracker and the editor.
 */
#include "ZEMFrmDefaultCommandInitializer.h"

#include "ZEMActiveObject.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandSelector.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmRollAvailabilityTracker.h"
#include "ZEMHandle.h"
#include "ZEMIInteractiveCommand.h"

ZEMImplementClass(ZEMFrmDefaultCommandInitializer, Component, ZEMCommand, "ApplicationFrame");

ZEMFrmDefaultCommandInitializer::ZEMFrmDefaultCommandInitializer(ZEMCommand* father, const ZEMString& identifier,
                                                                 int onceDeferred, ZEMCommandHeader* header,
                                                                 ZEMFrmEditor* editor)
    : ZEMCommand(father, ZEMString("FrmDefaultCommandInitializer")),
      _identifier(identifier),
      _onceDeferred(onceDeferred),
      _header(header),
      _editor(editor) {
  RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
}

ZEMFrmDefaultCommandInitializer::~ZEMFrmDefaultCommandInitializer() {
  _header.Reset();
  _editor.Reset();
}

int ZEMFrmDefaultCommandInitializer::Activate(ZEMCommand*, ZEMNotification*) {
  // A resumed initializer has done its work already.
  if (_done) return 0;
  // Set before any work, so that an activation arriving during the start does not start the
  // command twice.
  _done = true;
  ZEMFrmEditor* editor = _editor.Get();
  if (_onceDeferred) {
    // Passing 0 makes the successor start the command itself, so the start is put off once and no
    // more.
    new ZEMFrmDefaultCommandInitializer(GetFather(), _identifier, 0, _header.Get(), editor);
  } else {
    // A pending change of the active object is announced before the command starts.
    if (editor)
      if (ZEMActiveObject* active = editor->InternalGetActiveObject(); active && active->HasUIActiveObjectChanged() == 1)
        active->NotifyNewUIActiveObject();
    ZEMCommandHeader* header = _header.Get();
    // Without a header the command is started by its identifier.
    ZEMCommand* started = header ? header->StartCommand() : ZEMCommandHeader::StartCommand(_identifier);
    // The editor may have gone with what the command did.
    editor = _editor.Get();
    if (ZEMFrmRollAvailabilityTracker* tracker = ZEMFrmRollAvailabilityTracker::Find())
      tracker->SetDefaultCommand(editor, started);
    if (editor) editor->DefaultCommandStarted(_identifier, started);
    // Only an editor that is not the current one has its selector mode set here, and only while
    // the started command still lives.
    if (editor && editor != ZEMFrmEditor::GetCurrentEditor() && started && !started->IsDestroyed()) {
      if (ZEMHandle<ZEMIInteractiveCommand> modes(started); modes) {
        // A command whose modes hold bit 2 wants selector mode 1; any other interactive command
        // wants mode 2.
        const int wanted = modes->HasMode(2) ? 1 : 2;
        if (ZEMCommandSelector* selector = editor->GetCommandSelector())
          if (selector->GetSelectorMode() != wanted) selector->SetSelectorMode(wanted);
      }
    }
  }
  _onceDeferred = 0;
  RequestDelayedDestruction();
  return 0;
}
