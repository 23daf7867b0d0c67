#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ZEMBaseUnknown.h"
#include "ZEMMessageBusExport.h"
#include "ZEMString.h"

class ZEMICommMsg;
class ZEMICreateInstance;
class ZEMIMessageReceiver;

// A connection to a bus. Applications are declared on it by name; a message
// sent to a declared application is delivered to the receiver associated
// with (application, message class):
//   - in this process, at once, to a new message of the class (made by the
//     class's ZEMICreateInstance, filled from the sent message's block), so
//     that sender and receiver never share an object;
//   - in another process of the same user, over the local channel
//     "bus-<application>" (ZEMLocalChannel): a frame
//       [int class length][class][int sender length][sender][int flags][block]
//     (ints as ZEMBBDataMessage writes them), answered, when flag 8 asks
//     for it, by a frame [int class length][class][block] (an empty frame:
//     no answer). The channel is watched by the event loop, so receivers
//     run on its thread.
// One process holds an application's channel: a second declaration of a
// name that a live process holds fails.
class ExportedByZEMMessageBus ZEMBBCommunicator : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMBBCommunicator(const ZEMString& bus);
  ~ZEMBBCommunicator() override;

  HRESULT DeclareApplication(const char* application);
  HRESULT DeclareMessageClass(const char* messageClass);
  HRESULT AssociateReceiver(const char* application, const char* messageClass, ZEMIMessageReceiver* receiver);
  HRESULT RemoveReceiver(const char* application, const char* messageClass);
  // Sends message to application: the message's SetMessageAttributes,
  // then delivery. E_FAIL when no one has declared that application (or
  // the connection is closed).
  HRESULT SendRequest(ZEMICommMsg* message, const char* application);
  // The answer to a message sent with flag 8, waited for up to timeoutMs
  // (negative: without end); E_FAIL when none comes in time.
  HRESULT WaitForAnswer(ZEMICommMsg* message, int timeoutMs, ZEMICommMsg** answer);
  // Closes the connection: its applications and channels go.
  HRESULT Disconnect();
  bool IsConnected() const { return _connected; }

  // For the channel's watch and for tests: handles the waiting peers of
  // every application of this process; answers how many.
  static int ServeWaiting();

  struct Application;

private:
  ZEMString _bus;
  bool _connected = true;
  std::set<std::string> _applications;
  std::set<std::string> _classes;
  // Awaited answers: in this process, the answer itself; across, the
  // connection it will come on.
  std::map<ZEMICommMsg*, ZEMICommMsg*> _answers;
  std::map<ZEMICommMsg*, int> _pending;
};

// The default bus's name, and a connection to it (one reference, the
// caller's), null when none can be made.
ExportedByZEMMessageBus ZEMString ZEMGetDefaultBus();
ExportedByZEMMessageBus ZEMBBCommunicator* ZEMGetBackboneConnection(const ZEMString& bus, int mode);

// The communicator factory's connection (the same as above).
class ExportedByZEMMessageBus ZEMBBCommunicatorFactory {
public:
  static ZEMBBCommunicator* Connect(const ZEMString& bus);
  // While set, no connection can be made (tests of the set-up failures).
  static void RefuseConnections(bool refuse);
};

// Which ZEMICreateInstance makes the messages of a class (a reference is
// kept; null removes it). Answers 0.
ExportedByZEMMessageBus HRESULT ZEMBBRegisterMessageFactory(const char* messageClass, ZEMICreateInstance* factory);
