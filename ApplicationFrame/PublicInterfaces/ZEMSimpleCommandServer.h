#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDdeml.h"
#include "ZEMUnicodeString.h"

class ZEMBBCommunicator;
class ZEMIMessageReceiver;

// The simple command server: other programs of the user drive the running
// application with bracketed text commands ("[OPEN(a.orvix)]") on the
// execute channel (service "ZEMIA", topic "System") and, when the
// environment variable ZEMSimpleCommandServer is set, on the message bus
// (application "ZEMIASimpleCommandServer", class "ZEMSimpleCommandMessage").
// Nothing is answered on either channel.
class ExportedByZEMApplicationFrame ZEMSimpleCommandServer {
public:
  // The execute side's result (1 when its service is registered), whatever
  // the bus side answers.
  static unsigned char Connect();
  static unsigned char Disconnect();
  // 2 without a bus connection, else 0.
  static int ConnectBackboneServer();
  static int DisconnectBackboneServer();

  // 1 with code and parameter set for a valid command string; else 0 and
  // one line on standard output.
  static unsigned char ParseExecuteString(const ZEMUnicodeString& text, int& code, ZEMUnicodeString& parameter);
  // Has the application start the command of code (1..7) with parameter.
  static void StartCommand(int code, ZEMUnicodeString& parameter);

  // --- state, for the start-up and tests ------------------------------------
  // Connect was called and Disconnect not since.
  static int IsConnected() { return _connected; }
  static int GetConnectCount() { return _connects; }
  static void ResetForTests();
  static DWORD GetDdeInstance();
  static HSZ GetServiceHandle();
  static HSZ GetTopicHandle();
  static ZEMBBCommunicator* GetBusConnection();
  static ZEMIMessageReceiver* GetBusReceiver();
  // The text of the last bus message unstreamed.
  static ZEMUnicodeString& LastBusText();

private:
  static int _connected;
  static int _connects;
};

// The execute side.
ExportedByZEMApplicationFrame HDDEDATA DdeServerCallback(UINT type, UINT format, HCONV conversation, HSZ string1,
                                                         HSZ string2, HDDEDATA data, ULONG_PTR data1,
                                                         ULONG_PTR data2);
ExportedByZEMApplicationFrame int DdeServerConnect();
ExportedByZEMApplicationFrame int DdeServerDisconnect();
