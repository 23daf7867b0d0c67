/*
 * Builds a notification around one message number, in the mode that deletes it after dispatch.
 */
#include "ZEMCommandStandardMsg.h"

ZEMImplementClass(ZEMCommandStandardMsg, Component, ZEMNotification, "Command");

ZEMCommandStandardMsg::ZEMCommandStandardMsg(int message)
    : ZEMNotification(nullptr, DeleteAfterDispatch), _message(message) {}
ZEMCommandStandardMsg::~ZEMCommandStandardMsg() = default;
