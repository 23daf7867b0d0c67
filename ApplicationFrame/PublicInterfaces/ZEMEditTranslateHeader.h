#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMList.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMBaseUnknown;

// The header of the edit and translate command, unavailable until a command
// makes it available. It keeps the command's agents (not owned), the
// selected agent and the selection command (forgotten when it goes), and a hold flag:
// while held, QueryStopCommand leaves the command running. It announces a
// new selection command and a hold through its own events, on its
// callback manager with the header as data.
class ExportedByZEMApplicationFrame ZEMEditTranslateHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMEditTranslateHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                         ZEMFrmState state);
  ~ZEMEditTranslateHeader() override;

  // "ZEMEditTranslateHeaderSelectCommandChangedEventEvt" and
  // "ZEMEditTranslateHeaderHoldManipPanelEventEvt".
  static const char* SelectCommandChangedEvent();
  static const char* HoldManipPanelEvent();

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  void SetAgentList(ZEMListPtrZEMBaseUnknown* agents) { _agents = agents; }
  ZEMListPtrZEMBaseUnknown* GetAgentList() const { return _agents; }
  void SetSelectedAgentIndex(int index) { _selectedAgent = index; }
  int GetSelectedAgentIndex() const { return _selectedAgent; }
  // Clears the hold; a command is announced.
  void SetSelectCommand(ZEMCommand* command);
  ZEMCommand* GetSelectCommand() const { return _selectCommand.Get(); }
  void HoldCommand();
  int IsHeld() const { return _hold; }
  // Stops the command unless it is held.
  void QueryStopCommand();

protected:
  // For Clone and the copies of derived classes: nothing kept.
  explicit ZEMEditTranslateHeader(ZEMCommandHeader* source);

private:
  void Announce(const char* eventName);

  ZEMListPtrZEMBaseUnknown* _agents = nullptr;
  int _selectedAgent = 0;
  ZEMWeakRef<ZEMCommand> _selectCommand;
  int _hold = 0;
};
