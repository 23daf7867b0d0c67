/*
 * Offers an insert command only while the current document provides ZEMIOleInsertion and the
 * header's declared state allows it. Construction from an identifier and construction from another
 * header both end in Check, which applies the rule through CheckEditor. The document is fetched
 * afresh at each check and never stored, so a change of document takes effect at the next check.
 */
#include "ZEMCommandHeaderForInsert.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMDocument.h"
#include "ZEMIOleInsertion.h"

ZEMImplementClass(ZEMCommandHeaderForInsert, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderForInsert, ZEMCommandHeader, "ZEMCommandHeaderForInsert")

ZEMCommandHeader* ZEMCommandHeaderForInsert::Clone() { return new (std::nothrow) ZEMCommandHeaderForInsert(this); }

ZEMCommandHeaderForInsert::ZEMCommandHeaderForInsert(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  Check();
}

ZEMCommandHeaderForInsert::ZEMCommandHeaderForInsert(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Check(); }

ZEMCommandHeaderForInsert::~ZEMCommandHeaderForInsert() = default;

void ZEMCommandHeaderForInsert::Check() {
  CheckEditor();
}

void ZEMCommandHeaderForInsert::CheckEditor() {
  ZEMDocument* document = ZEMAfrFrameServices::Get().GetCurrentDocument();
  ZEMIOleInsertion_var insertion(document);
  // The declared state is consulted only once the document is known to offer the interface.
  if (insertion && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
