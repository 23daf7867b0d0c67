#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMRadioHeader.h"

// A radio header of the frame whose items are other headers, named by
// identifier: selecting an item starts that item's header. Items take their
// texts and the normal and focused icons of their header.
class ExportedByZEMApplicationFrame ZEMFrmRadioHeader : public ZEMRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMFrmRadioHeader(const ZEMString& identifier);
  ~ZEMFrmRadioHeader() override;

  ZEMCommandHeader* Clone() override;

  // The command list becomes identifier alone: one item.
  void BeginItem(const ZEMString& identifier);
  // One more item, for identifier.
  void AddItem(const ZEMString& identifier);
  // A copy of the command list.
  ZEMListValZEMString GetCmdList() const { return _cmdList; }
  // Removes the identifier's item: its position leaves the command list,
  // every text and icon list and every representation. An identifier that
  // is not an item changes nothing.
  void RemoveItem(const ZEMString& identifier);

  // Starts the selected item's header (loading workbenches to find it);
  // nothing outside the items or for an unknown identifier.
  ZEMCommand* StartCommand() override;
  // Level 0: the class name; deeper: the radio header's.
  ZEMString GetResourceFile(int level) override;

protected:
  explicit ZEMFrmRadioHeader(ZEMFrmRadioHeader* source);

private:
  ZEMListValZEMString _cmdList;
};
