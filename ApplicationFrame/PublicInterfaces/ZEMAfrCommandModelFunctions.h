#pragma once
// Free functions of the command model: availability bits withdrawn from or
// granted to every header at once, the editor of a document, the undo/redo
// mode of a UI activation, and the available command sets of the moment
// with their headers.
//
// A command-set description is a text "<name>|<type>", the type one of
// "Global Workshop", "Global Addin", "Current Workshop", "Workshop Addin",
// "Current Workbench" and "Workbench Addin"; the workshop and workbench
// types name their access by its title, the others an add-in by its class.
#include "ZEMAfrGetEditorFromDocument.h"
#include "ZEMApplicationFrameExport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;
class ZEMFrmEditor;

using ZEMListPtrZEMCommandHeader = ZEMListPtrT<ZEMCommandHeader>;

// Without an editor: the availability status of the current workshop (else
// the global one) takes the mask bits in (value 0) or out (any other
// value), and the headers of the current list whose own mask lacks them
// re-announce their availability. With an editor: the same announcement on
// the editor's list of the workshop its UI-active object asks for, no
// status changed. Nothing with ExtremeScale_InactivateIconDisabling set;
// a call made during the walk changes the status but walks nothing.
ExportedByZEMApplicationFrame void ZEMAfrApplyHeaderAvailability(unsigned int mask, unsigned char value,
                                                                 ZEMFrmEditor* editor);
// Whether an undo or a redo replays the UI activation under way (idle
// until set).
ExportedByZEMApplicationFrame ZEMDiaNoEngine::UndoRedoMode ZEMAfrGetUIActivationContext();
ExportedByZEMApplicationFrame void ZEMAfrSetUIActivationContext(ZEMDiaNoEngine::UndoRedoMode mode);

// The headers of the command set described, in list order. Writes
// " Name, Type = <name>, <type>" on standard output, and an error line for
// an unknown type. The name is what comes before the last "|"; a text
// without "|" describes no set.
ExportedByZEMApplicationFrame ZEMListPtrZEMCommandHeader GetAccessCommandHeaders(ZEMUnicodeString const& description);
// The classes that implement the interface named, in registration order.
ExportedByZEMApplicationFrame ZEMListValZEMUnicodeString GetAddinNames(char const* interfaceName);
// The global workshop and its add-ins, the current workshop and its
// add-ins, the current workbench and its add-ins, as descriptions.
ExportedByZEMApplicationFrame ZEMListValZEMUnicodeString GetAvailableCommandSets();
