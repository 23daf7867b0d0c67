#pragma once
#include "ZEMApplicationFrameExport.h"

// The simple command server that other processes reach. Until its channel
// is built it accepts no peer at all; it only keeps whether it is connected.
class ExportedByZEMApplicationFrame ZEMSimpleCommandServer {
public:
  // 1 when connected (always, while nothing can reach it).
  static unsigned char Connect();
  static void Disconnect();
  static int IsConnected() { return _connected; }
  static int GetConnectCount() { return _connects; }
  static void ResetForTests();

private:
  static int _connected;
  static int _connects;
};
