/*
 * Hands its argument text to the current window as a command. All of it happens in the
 * constructor, after which the object asks for its own destruction.
 */
#include "ZEMFrmUndefCmd.h"

#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"

ZEMImplementClass(ZEMFrmUndefCmd, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMFrmUndefCmd);

ZEMFrmUndefCmd::ZEMFrmUndefCmd(void* argument)
    : ZEMCommand(ZEMString("ZEMFrmUndefCmd"), ZEMCommandModeBackground) {
  // The argument, if given, must point to a ZEMString; null or empty falls back to the current
  // argument.
  const auto* text = static_cast<const ZEMString*>(argument);
  _argument = text && !text->IsEmpty() ? *text : ZEMCommandHeader::GetCurrentArgument();
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    if (ZEMFrmWindow* window = layout->GetCurrentWindow()) window->ExecuteCommand(_argument);
  RequestDelayedDestruction();
}

ZEMFrmUndefCmd::~ZEMFrmUndefCmd() = default;
