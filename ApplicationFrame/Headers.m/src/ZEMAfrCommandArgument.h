#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMNotification.h"
#include "ZEMString.h"

class ZEMCommand;

// The copy of a header's text argument that one command receives: it lives
// until that command is deleted, whatever becomes of the header meanwhile.
class ZEMAfrCommandArgument : public ZEMEventSubscriber {
public:
  explicit ZEMAfrCommandArgument(const ZEMString& text) : _text(text) {}

  // What the command's creation is given.
  ZEMString* GetText() { return &_text; }
  // Kept until command's deletion; released at once without a command.
  void KeepFor(ZEMCommand* command);

private:
  void CommandDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  ZEMString _text;
};
