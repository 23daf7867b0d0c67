/*
 * Hands the call on to the widget's own Deletion member.
 */
#include "ZEMDialogProtected.h"

#include "ZEMDialog.h"

void ZEMDialogProtected::Deletion(ZEMDialog* widget) {
  if (widget) widget->Deletion();
}
