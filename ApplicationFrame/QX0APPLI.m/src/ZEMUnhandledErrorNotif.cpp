/*
 * Defines a notification that gives its base a null first argument and DeleteAfterDispatch.
 */
#include "ZEMUnhandledErrorNotif.h"

ZEMImplementClass(ZEMUnhandledErrorNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMUnhandledErrorNotif::ZEMUnhandledErrorNotif() : ZEMNotification(nullptr, DeleteAfterDispatch) {}

ZEMUnhandledErrorNotif::~ZEMUnhandledErrorNotif() = default;
