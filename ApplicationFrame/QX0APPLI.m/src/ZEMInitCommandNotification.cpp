/*
 * Carries a command header and a text argument in a notification built with DeleteAfterDispatch.
 * GetHeader casts the held reference back and gives null when it is no ZEMCommandHeader.
 */
#include "ZEMInitCommandNotification.h"

#include "ZEMCommandHeader.h"

ZEMImplementClass(ZEMInitCommandNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMInitCommandNotification::ZEMInitCommandNotification(ZEMCommandHeader* header, const ZEMUnicodeString& argument)
    : ZEMNotification(nullptr, DeleteAfterDispatch), _header(header), _argument(argument) {}

ZEMInitCommandNotification::~ZEMInitCommandNotification() = default;

ZEMCommandHeader* ZEMInitCommandNotification::GetHeader() const {
  return dynamic_cast<ZEMCommandHeader*>(_header.Get());
}
