#pragma once
// What the undo, redo, repeat and history headers share: the binding to the
// editor current when a header is made, the text their representations
// show, the crash-context record of a step and the end of a start.
#include <functional>

#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;
class ZEMDiaNoEngine;
class ZEMFrmEditor;

// The editor current when a header is made and that editor's engine. Both
// are followed, not held: the engine goes with its editor, and a header left
// behind then changes no more, as one made with no current editor. The
// engine ends while its editor is destroyed, after the editor's own
// headers: a header outside them (the frame's copy of a workshop's list)
// no longer hears it then.
class ZEMAfrUndoBinding {
public:
  ZEMAfrUndoBinding();
  ZEMAfrUndoBinding(const ZEMAfrUndoBinding&) = delete;
  ZEMAfrUndoBinding& operator=(const ZEMAfrUndoBinding&) = delete;

  ZEMDiaNoEngine* Engine() const { return _editor.Get() ? _engine.Get() : nullptr; }
  ZEMFrmEditor* Editor() const { return _editor.Get(); }

private:
  ZEMWeakRef<ZEMDiaNoEngine> _engine;
  ZEMWeakRef<ZEMFrmEditor> _editor;
};

// When the header's editor becomes current again, the menus and toolbars
// that show another editor's copy of it show this one, and refresh brings
// their availability and title up to date. Nothing without a layout.
void ZEMAfrFollowEditorActivation(ZEMCommandHeader* header, ZEMFrmEditor* editor, std::function<void()> refresh);

// The header's representations show text in place of its title (the
// header's own title is left as it is).
void ZEMAfrShowDisplayedTitle(ZEMCommandHeader* header, const ZEMUnicodeString& text);

// "I_" becomes "IF_" (the focused icon), "IF_" becomes "IP_" (the pressed
// one); a name without them is kept.
ZEMString ZEMAfrFocusedIconName(const ZEMString& normal);
ZEMString ZEMAfrPressedIconName(const ZEMString& focused);

// The texts and icons of source given to target.
void ZEMAfrCopyHelpsAndIcons(ZEMCommandHeader* target, ZEMCommandHeader* source);

// The crash context of one step started from a header: the step is
// recorded under title and the header's identifier, with an identity of
// its own, as the current command; the busy cursor shows. Answers the
// identity, for ZEMAfrEndUndoStep.
const void* ZEMAfrBeginUndoStep(ZEMCommandHeader* header, const ZEMUnicodeString& title);
// The step's record is "OFF".
void ZEMAfrEndUndoStep(const void* identity);

// Before an exclusive step (the top request of the undo, or redo, stack),
// the editor's repeated command is forgotten.
void ZEMAfrForgetRepeatBeforeStep(ZEMDiaNoEngine* engine, ZEMFrmEditor* editor, bool redo);

// Undoes (or redoes) one step of engine as the Undo (Redo) header does:
// the editor's repeated command is forgotten before an exclusive step.
// Answers whether a step was made.
bool ZEMAfrPerformUndoStep(ZEMDiaNoEngine* engine, ZEMFrmEditor* editor, bool redo);

// The end of a header's start: a step made (or a dialog opened) is a
// command that started and ended; nothing made is a failed start.
void ZEMAfrEndHeaderStart(ZEMCommandHeader* header, bool made);
