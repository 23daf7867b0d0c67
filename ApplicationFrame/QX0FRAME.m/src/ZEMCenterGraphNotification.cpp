/*
 * A notification that carries one text, the type given to it at construction.
 */
#include "ZEMCenterGraphNotification.h"

ZEMImplementClass(ZEMCenterGraphNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMCenterGraphNotification::ZEMCenterGraphNotification(const ZEMString& type) : _type(type) {}

ZEMCenterGraphNotification::~ZEMCenterGraphNotification() = default;
