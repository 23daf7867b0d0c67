/*
 * Keeps a shared connected flag and a count of Connect calls; Disconnect clears the flag but
 * leaves the count.
 */
#include "ZEMSimpleCommandServer.h"

int ZEMSimpleCommandServer::_connected = 0;
int ZEMSimpleCommandServer::_connects = 0;

unsigned char ZEMSimpleCommandServer::Connect() {
  ++_connects;
  _connected = 1;
  return 1;
}

void ZEMSimpleCommandServer::Disconnect() { _connected = 0; }

void ZEMSimpleCommandServer::ResetForTests() {
  _connected = 0;
  _connects = 0;
}
