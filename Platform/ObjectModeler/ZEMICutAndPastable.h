#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMFormat.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMICutAndPastable);

// The cut-and-paste face of a container (or of a clipboard object): which
// formats it offers or accepts and what exactly it extracts, pastes, links
// or removes. Each operation may raise ZEMError.
class ExportedByZEMObjectModeler ZEMICutAndPastable : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICutAndPastable);

public:
  // Formats in which the objects can be extracted.
  virtual ZEMListPtrZEMFormat ListExtractFormats() = 0;
  // Fills out with what an extraction of in takes (the boundary); 0 when it fails.
  virtual int BoundaryExtract(ZEMListValZEMBaseUnknown_var& out, const ZEMListValZEMBaseUnknown_var& in,
                              const ZEMFormat* format) = 0;
  // The data object of objects in format (one reference for the caller), or null.
  virtual ZEMBaseUnknown* Extract(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) = 0;
  virtual ZEMListPtrZEMFormat ListPasteFormats() = 0;
  // Pastes clipboard objects into targets; answers the objects made.
  virtual ZEMListValZEMBaseUnknown_var Paste(const ZEMListValZEMBaseUnknown_var& clipboardObjects,
                                             const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) = 0;
  virtual ZEMListPtrZEMFormat ListLinkFormats() = 0;
  // Links the list holding the link object into targets; answers the objects made.
  virtual ZEMListValZEMBaseUnknown_var Link(const ZEMListValZEMBaseUnknown_var& linkObjects,
                                            const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) = 0;
  virtual ZEMListPtrZEMFormat ListRemoveFormats() = 0;
  // Fills toRemove with what removing selected takes; 0 when it refuses.
  virtual int BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                             const ZEMFormat* format) = 0;
  // Removes the objects; answers how many went.
  virtual int Remove(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) = 0;
};
using ZEMICutAndPastable_var = ZEMHandle<ZEMICutAndPastable>;
