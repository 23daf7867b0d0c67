/*
 * Gives access to the global workshop and sets the sensitivity of a widget in one of its
 * containers. SetSensitivity walks from the workshop to the container, the starter, its
 * representation and at last the widget; a missing link gives E_FAIL and changes nothing.
 */
#include "ZEMCmdHeaderSensitivityMngt.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDialog.h"

HRESULT ZEMCmdHeaderSensitivityMngt::GetSensitivityManager(ZEMBaseUnknown*& out) {
  ZEMCmdContainer* global = ZEMAfrFrameServices::Get().GetGlobalWorkshop();
  out = global;
  return global ? S_OK : E_FAIL;
}

HRESULT ZEMCmdHeaderSensitivityMngt::SetSensitivity(ZEMString& container, ZEMString& starter, unsigned long state) {
  ZEMCmdContainer* global = ZEMAfrFrameServices::Get().GetGlobalWorkshop();
  if (!global) return E_FAIL;
  ZEMCmdContainer* toolbar = ZEMAfrFrameServices::Get().GetContainer(global, container);
  if (!toolbar) return E_FAIL;
  ZEMCmdAccess* child = toolbar->GetChild(starter);
  if (!child) return E_FAIL;
  ZEMCmdRep* rep = child->GetRep();
  if (!rep) return E_FAIL;
  ZEMDialog* widget = rep->GetDialog();
  if (!widget) return E_FAIL;
  widget->SetSensitivity(state);
  return S_OK;
}
