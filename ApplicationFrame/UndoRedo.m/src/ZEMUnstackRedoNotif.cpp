/*
 * A notification built without arguments; CreateItself hands the caller a new instance.
 */
#include "ZEMUnstackRedoNotif.h"

ZEMImplementClass(ZEMUnstackRedoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMUnstackRedoNotif::ZEMUnstackRedoNotif() : ZEMNotification(nullptr) {}

ZEMUnstackRedoNotif::~ZEMUnstackRedoNotif() = default;

ZEMUnstackRedoNotif* ZEMUnstackRedoNotif::CreateItself() { return new ZEMUnstackRedoNotif(); }
