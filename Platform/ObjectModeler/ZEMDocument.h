#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMTime.h"
#include "ZEMUnicodeString.h"

// An open document of the object modeler. Document types derive from it: the
// class name (IsA) is the document's type. The frame counts the editors
// open on it through ChangeEditorCount (+1 when an editor is built, -1 when
// it closes).
class ExportedByZEMObjectModeler ZEMDocument : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMDocument(const ZEMUnicodeString& storageName = ZEMUnicodeString());
  ~ZEMDocument() override;

  // Where the document is stored; empty for a new document.
  const ZEMUnicodeString& StorageName() const { return _storageName; }
  void SetStorageName(const ZEMUnicodeString& name) { _storageName = name; }
  // The name shown for the document (its title in a container); empty
  // until set.
  const ZEMUnicodeString& displayName() const { return _displayName; }
  void SetDisplayName(const ZEMUnicodeString& name) { _displayName = name; }

  // 1 once the document was made by a creation command.
  void SetCreationMode(int mode) { _creationMode = mode; }
  int GetCreationMode() const { return _creationMode; }

  // Adds delta to the number of editors; answers the new number.
  virtual int ChangeEditorCount(int delta);
  int GetEditorCount() const { return _editorCount; }

  // Writes the document under name (ZEMDocumentServices::SaveAs). This base
  // records the name and answers S_OK; types that really write override it.
  virtual HRESULT SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode);

  // Marks the document modified, with the moment given.
  virtual void SetModificationTimer(const ZEMTime& time);
  // 1 once SetModificationTimer was called since ClearModified.
  int IsModified() const { return _modified; }
  const ZEMTime& GetModificationTimer() const { return _modificationTime; }
  void ClearModified() { _modified = 0; }

private:
  ZEMUnicodeString _storageName;
  ZEMUnicodeString _displayName;
  ZEMTime _modificationTime;
  int _modified = 0;
  int _creationMode = 0;
  int _editorCount = 0;
};
