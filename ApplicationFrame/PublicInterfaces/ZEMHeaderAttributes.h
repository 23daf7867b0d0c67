#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The record of one header a user made (a macro or another command): its
// identifier, the module and class of its command, its argument, icon,
// accelerator, category, title and user alias. Records form a chain, each
// owning the next one: releasing the head releases the whole chain. The
// frame keeps the chain of the session's user headers.
class ExportedByZEMApplicationFrame ZEMHeaderAttributes : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // Every text empty, no next record.
  ZEMHeaderAttributes();
  // Icon name, accelerator and user alias empty, no next record.
  ZEMHeaderAttributes(const ZEMString& id, const ZEMString& loadName, const ZEMString& className,
                      const ZEMString& argument, const ZEMUnicodeString& category, const ZEMUnicodeString& title);
  ~ZEMHeaderAttributes() override;

  ZEMString GetID() const { return _id; }
  // The module of the command class.
  ZEMString GetLoadName() const { return _loadName; }
  // The command class.
  ZEMString GetClassNameW() const { return _className; }
  ZEMString GetArgument() const { return _argument; }
  ZEMString GetIconName() const { return _iconName; }
  void SetIconName(const ZEMString& name) { _iconName = name; }
  ZEMUnicodeString GetAccelerator() const { return _accelerator; }
  void SetAccelerator(const ZEMUnicodeString& accelerator) { _accelerator = accelerator; }
  ZEMUnicodeString GetCategory2() const { return _category; }
  ZEMUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZEMUnicodeString& title) { _title = title; }
  ZEMUnicodeString GetUserAlias() const { return _userAlias; }
  void SetUserAlias(const ZEMUnicodeString& alias) { _userAlias = alias; }

  // The next record, owned: SetNext takes over the caller's reference and
  // changes no count; to unlink a record, its predecessor takes its next and
  // its own next is set to null before it is released.
  ZEMHeaderAttributes* GetNext() const { return _next; }
  void SetNext(ZEMHeaderAttributes* next) { _next = next; }

  // The first record of the chain from head with that identifier, or null.
  static ZEMHeaderAttributes* Find(ZEMHeaderAttributes* head, const ZEMString& id);

private:
  // Its marshalled form reads and writes the fields.
  friend class ZEMMarshallableHeaderAttributes;
  ZEMString _id;
  ZEMString _loadName;
  ZEMString _className;
  ZEMString _argument;
  ZEMString _iconName;
  ZEMUnicodeString _accelerator;
  ZEMUnicodeString _category;
  ZEMUnicodeString _title;
  ZEMUnicodeString _userAlias;
  ZEMHeaderAttributes* _next = nullptr;
};
