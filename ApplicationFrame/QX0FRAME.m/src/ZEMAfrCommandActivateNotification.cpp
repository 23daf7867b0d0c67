/*
 * Carries an activation kind and a command pointer to whoever receives the notification; the
 * destructor clears that pointer without deleting the command.
 */
#include "ZEMAfrCommandActivateNotification.h"

ZEMImplementClass(ZEMAfrCommandActivateNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMAfrCommandActivateNotification::ZEMAfrCommandActivateNotification(ActivationNotifType type, ZEMCommand* command)
    : ZEMNotification(nullptr, -1), _type(type), _command(command) {}

ZEMAfrCommandActivateNotification::~ZEMAfrCommandActivateNotification() { _command = nullptr; }
