/*
 * Looks up the release title and the icon name in the catalogue that the application frame names.
 * Both functions go through CatalogName, whose null result (no frame, or an empty name) makes them
 * return an empty text.
 */
#include "ZEMFrmFrameTexts.h"

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationFrame.h"
#include "ZEMRscCatalog.h"

namespace {
const ZEMString* CatalogName() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame || frame->GetCatalogName().IsEmpty()) return nullptr;
  return &frame->GetCatalogName();
}
}  // namespace

ZEMUnicodeString ZEMFrmGetReleaseName() {
  const ZEMString* catalog = CatalogName();
  return catalog ? ZEMAfrGetCatalogMsg(catalog->ConvertToChar(), "ApplicationFrame.Title") : ZEMUnicodeString();
}

ZEMString ZEMFrmGetApplicationIcon() {
  const ZEMString* catalog = CatalogName();
  if (!catalog) return ZEMString("");
  return ZEMGetCatalogResource(catalog->ConvertToChar(), "ApplicationFrame.Icon.Name");
}
