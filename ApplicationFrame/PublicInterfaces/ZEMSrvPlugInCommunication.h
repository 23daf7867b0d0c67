#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

class ZEMBBCommunicator;
class ZEMICommMsg;
class ZEMIMessageReceiver;
class ZEMSrvPlugInMessage;
class ZEMSrvPlugInStream;

// The plug-in server's connection to the default bus (one per process):
// the application "ZEMIAG7" receives "ZEMSrvPlugInStream" messages (1
// presence, answered 5 "1"; 3 open a path, with "SINGLE" closing the open
// documents first; 4 close a document by name) and modules send such
// messages to the learning desktop "MENTORIX_DESKTOP".
class ExportedByZEMApplicationFrame ZEMSrvPlugInCommunication {
public:
  ~ZEMSrvPlugInCommunication();

  // The connection, set up on first use; E_FAIL (and null) when it cannot
  // be, and the next call tries again.
  static HRESULT GetConnection(ZEMSrvPlugInCommunication** out);

  HRESULT Execute(ZEMICommMsg* message);
  // Sends stream to the application its peer names and waits for the
  // answer (one reference in *answer).
  HRESULT SendAndWait(ZEMSrvPlugInStream* stream, ZEMICommMsg** answer);
  // Sends stream to "MENTORIX_DESKTOP"; with wait, the answer that comes is
  // handled by Execute and that result answered.
  HRESULT SendMessageW(ZEMSrvPlugInStream* stream, int wait);
  // The record of the last message handled, which the caller takes.
  ZEMSrvPlugInMessage* GetLastMsg();
  HRESULT Disconnect();

  // How long the waits for an answer last (ms): the environment variable
  // ZEMPlugInAnswerTimeout when it holds a positive number, else 30000.
  // The wait that passes it answers E_FAIL.
  static int GetAnswerTimeout();
  // For tests: forgets the process's connection (deleting it).
  static void ResetForTests();
  ZEMBBCommunicator* GetCommunicator() const { return _communicator.get(); }

private:
  ZEMSrvPlugInCommunication();
  void SetLast(ZEMSrvPlugInMessage* record);

  ZEMHandle<ZEMBBCommunicator> _communicator;
  ZEMHandle<ZEMIMessageReceiver> _receiver;
  ZEMSrvPlugInMessage* _last = nullptr;
};
