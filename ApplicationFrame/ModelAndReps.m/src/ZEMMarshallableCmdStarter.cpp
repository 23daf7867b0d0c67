/*
 * Stores a starter as an access record followed by two strings, its command and its header origin.
 * Write puts out both every time, while Read takes the origin only from version 10 on. Reading
 * just stores the strings on the node, and the interface methods pass through the
 * ZEMAfrMarshalNode skeleton.
 */
#include "ZEMMarshallableCmdStarter.h"

#include <cstdio>
#include <string>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdStarter.h"

ZEMImplementExtension(ZEMMarshallableCmdStarter, DataExtension, ZEMExtension, ZEMCmdStarter, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdStarter, ZEMMarshallableCmdStarter);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallableCmdStarter, ZEMCmdStarter>;
}  // namespace

HRESULT ZEMMarshallableCmdStarter::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallableCmdStarter::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallableCmdStarter::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  return Skeleton::Unmarshal(stream, into, flag, "ZEMCmdStarter");
}

bool ZEMMarshallableCmdStarter::Write(int stream, int flag, ZEMCmdStarter* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdStarter", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdStarter %s\n", node->GetName().ConvertToChar());
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  if (!ZEMMarshallableCmdAccess::WriteAccess(stream, 1, node)) return false;
  // A starter without a command still writes a word, so that the origin stays the second string.
  // Read knows NoCommand and then sets no command.
  ZEMMarshallableCmdAccess::WriteString(stream, node->HasCommand() ? node->GetCommand() : ZEMString("NoCommand"));
  ZEMMarshallableCmdAccess::WriteString(stream, node->GetHeaderOrigin());
  ZEMMakeMarshalEnd("ZEMCmdStarter", node, stream);
  return true;
}

bool ZEMMarshallableCmdStarter::Read(int stream, ZEMCmdStarter* node, int flag) {
  if (!ZEMCreateBegin(stream, flag, "ZEMCmdStarter", node)) return false;
  if (!ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdAccess") ||
      !ZEMMarshallableCmdAccess::ReadAccess(stream, node, 1))
    return false;
  std::string command;
  // The access record has already been applied to the node by now, so a failure from here on
  // leaves it partly filled and the false result must be heeded.
  if (!ImportMarshalBuffer(stream, command)) return false;
  ZEMAfrFrameTrace().Trace("Unmarshal ZEMCmdStarter %s\n", command.c_str());
  // Stored as it is: no header is looked up or made here.
  if (!command.empty() && command != "NoCommand") node->SetCommandOnly(ZEMString(command));
  // Below version 10 no origin is expected: at version 9 the end of the record is read right after
  // the command, and the node keeps the origin it had.
  if (ZEMAfrFrameServices::Get().GetCurrentVersion() >= 10) {
    std::string origin;
    if (!ImportMarshalBuffer(stream, origin)) return false;
    if (!origin.empty() && origin != "NoOrigin") node->SetHeaderOrigin(ZEMString(origin));
  }
  return ZEMMakeUnmarshalEnd(stream) != 0;
}
