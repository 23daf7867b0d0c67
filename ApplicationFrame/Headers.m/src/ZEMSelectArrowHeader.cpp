/*
 * Starts a selection command for the editor that the header belongs to. If that editor is not the
 * current one, the command is fetched through the header's selection interface; otherwise the base
 * launch runs.
 */
#include "ZEMSelectArrowHeader.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCommand.h"
#include "ZEMICmdSelect.h"

ZEMAfrImplementHeaderClass(ZEMSelectArrowHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectArrowHeader, ZEMCommandHeader, "ZEMSelectArrowHeader")

ZEMSelectArrowHeader::ZEMSelectArrowHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMSelectArrowHeader::ZEMSelectArrowHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}

ZEMCommand* ZEMSelectArrowHeader::ExecuteCommand() {
  ZEMFrmEditor* editor = GetEditor();
  if (editor && editor != ZEMAfrFrameServices::Get().GetCurrentEditor()) {
    ZEMCommand* command = nullptr;
    // When the interface is not answered, the result is null: there is no fall back to the base
    // launch.
    if (ZEMICmdSelect_var select = ZEMICmdSelect_var(static_cast<ZEMBaseUnknown*>(this))) {
      // A failure in either call clears the pointer, so a doubtful result is neither released nor
      // returned.
      if (select->SetEditor(editor, 0) < 0 || select->GetCommand(&command) < 0) command = nullptr;
    }
    // The command tree holds the command; the reference answered is dropped.
    if (command) command->Release();
    return command;
  }
  SetLastCommandFlag(0);
  return ZEMCommandHeader::ExecuteCommand();
}
